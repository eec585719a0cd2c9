#pragma once
// Asks what to do with an output whose target already exists in the output folder: overwrite, save under
// a free "Copy(n)_" name, or skip, for this file or for all further ones. Answers go to the state record.
#include <QDialog>
#include <QPoint>

namespace Ui {
class AlreadyExistFileDlg;
}

class AlreadyExistFileDlg : public QDialog {
    Q_OBJECT

public:
    explicit AlreadyExistFileDlg(QWidget* parent);
    ~AlreadyExistFileDlg() override;

    // Fills the name fields for the current target and shows or hides the "All" buttons.
    void PrepareNames();
    void ApplyLanguageLayout();

public slots:
    void OnOverwriteAllButton();
    void OnRenameAllButton();
    void OnRenameButton();
    void OnSkipAllButton();
    void OnSkipButton();
    void OnWriteButton();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ApplyTitle();

    Ui::AlreadyExistFileDlg* m_pUi;
    QPoint m_ptDragOffset;
    bool m_bDragging = false;
};
