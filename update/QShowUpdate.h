#pragma once
// The update-available window: one sentence naming the new version, Update and Cancel.
#include "ui_ShowUpdateAvail.h"

#include <QDialog>
#include <QPoint>

class QDownloadApp;

// The near-white background both update windows share.
void ApplyUpdateWindowPalette(QWidget* window);

class QShowUpdate : public QDialog, public Ui::ShowUpdateAvail {
    Q_OBJECT

public:
    explicit QShowUpdate(QWidget* parent);

    void ApplyLanguageLayout();
    void SetUpdateMessage();

    // The download window opened by Update, if any.
    QDownloadApp* DownloadWindow() const { return m_pDownloadApp; }

public slots:
    void DownloadApp();
    void CancelDownload();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QPoint m_ptDragOffset;
    QDownloadApp* m_pDownloadApp = nullptr;
};
