#pragma once
// Shown at the end of a save that copied at least one file: tells how it went and offers to open the
// folder the outputs went to.
#include "ui_SavingFinishDlg.h"

#include <QDialog>
#include <QPoint>

class SavingFinishDlg : public QDialog, public Ui::SavingFinishDlg {
    Q_OBJECT

public:
    SavingFinishDlg(QWidget* parent, const QString& savedPath);

    // A save in which some copies failed says how many were saved and how many were not.
    void SetSaveCounts(int saved, int failed);

    void ApplyLanguageLayout();
    bool IsInTitleBar(const QPoint& pos) const;

public slots:
    void OnOK();
    void ShowDestPath();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ApplyTexts();

    QPoint m_ptDragOffset;
    int m_nSaved = 0;
    int m_nFailed = 0;
};
