#pragma once
// The about box: product, version, copyright, operating system, support link and the user licence. A
// frameless, application-modal window laid out per language and dragged by its title strip.
#include "ui_AboutDlg.h"

#include <QDialog>
#include <QPoint>

#include <cstdint>

class QGridLayout;
class QLabel;

// The about box's own drag flag: dragging it leaves the other windows' drag state alone.
extern bool g_bAboutDragging;

// Design units; every y is the same in all languages.
struct AboutLayoutTable {
    struct Cells {
        int32_t x, w, h;
    };
    int32_t windowWidth, windowHeight;
    int32_t pixmapX, pixmapY, pixmapW, pixmapH;
    int32_t frameX, frameY, frameW, frameH;
    int32_t mainFrameW, mainFrameH;
    Cells CloseButton, LicenseButton, label_18, label_20, label_6, label_17, label_16, label_22, OSLabel,
        label_15, VersionLabel, SupportBtn, label_12, line1, line2, m_pPixmapLabel;
};

class AboutDlg : public QDialog, public Ui::AboutDialog {
    Q_OBJECT

public:
    explicit AboutDlg(QWidget* parent);

    bool IsInTitleBar(const QPoint& pos) const;
    const AboutLayoutTable& LayoutTable() const { return m_layoutTable; }

    // The support label's rich text: one anchor, caption and address escaped; an address that is not
    // https or mailto gives the caption alone, without a link.
    static QString SupportLinkHtml(const QString& caption, const QString& address);
    // The licence document of the interface language in folder; English when that one is missing.
    static QString LicensePath(const QString& folder);

public slots:
    void OpenLicense();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ApplyLanguageLayout();
    void FillLayoutEnglish();
    void FillLayoutGerman();
    void FillLayoutFrench();
    void FillLayoutItalian();
    void FillLayoutSpanish();
    void FillLayoutChinese();
    void FillLayoutKorean();
    void FillLayoutDutch();
    void FillLayoutBrazil();
    void FillLayoutHindi();
    void FillLayoutJapanese();
    void FillLayoutColumn(int column);
    void FillSystemInfo();
    void BuildTitleStrip();
    void ApplyDpiStyleSheets();
    void SetupSupportLink();

    QPoint m_ptDragOffset;
    QGridLayout* m_pTitleLayout = nullptr;
    QGridLayout* m_pContentLayout = nullptr;
    QGridLayout* m_pMainLayout = nullptr;
    QLabel* m_pTitleLabel = nullptr;
    AboutLayoutTable m_layoutTable{};
};
