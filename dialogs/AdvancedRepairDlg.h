#pragma once
// The advanced-repair dialog: explains the repair with a sample file; Next hides it and runs the
// sample-file dialog, centred on it. Made without a Qt parent for every click on a row's link.
#include "ui_AdvancedRepairDlg.h"

#include <QDialog>
#include <QPoint>

class ReferenceFileDlg;

class AdvancedRepairDlg : public QDialog, public Ui::AdvancedRepair {
    Q_OBJECT

public:
    // parent is not used as the Qt parent; the text is kept as the saved path.
    AdvancedRepairDlg(QWidget* parent, const QString& savedPath, ReferenceFileDlg* sampleDialog);

    void ApplyLanguageLayout();
    bool IsInTitleBar(const QPoint& pos) const;

public slots:
    void OnclickedNextDialog();
    void OnCancle();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ApplyTitle();

    ReferenceFileDlg* m_pReferenceFileDlg = nullptr;
    QPoint m_ptDragOffset;
};
