#pragma once
// Asks what to do when the output folder of a save already exists: save into a new folder under a free
// "Copy(n)_" name, write into the existing folder, or cancel. Answers go to the state record.
#include "ui_FolderExist.h"

#include <QDialog>
#include <QPoint>

class FolderExist : public QDialog, public Ui::Dialog {
    Q_OBJECT

public:
    FolderExist();

    // Shows the output folder's name and proposes the first free "Copy(n)_" name beside it.
    void ProposeNewName();
    void ApplyLanguageLayout();

public slots:
    void RenameProc();
    void OverWriteProc();
    void CancelProc();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ApplyTitle();

    QPoint m_ptDragOffset;
    bool m_bDragging = false;
};
