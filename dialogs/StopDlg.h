#pragma once
// The stop confirmation: OkBtn_2 is Yes, OkBtn is No. The main window connects both to its own slots.
#include "ui_StopDlg.h"

#include <QDialog>
#include <QPoint>

class StopDlg : public QDialog, public Ui::StopDialog {
    Q_OBJECT

public:
    explicit StopDlg(QWidget* parent);

    // Whether pos (dialog coordinates) lies in the title strip the dialog is dragged by.
    bool IsInTitleBar(const QPoint& pos) const;

public slots:
    void OnCancle();

protected:
    void changeEvent(QEvent* event) override;
    // Dragged by the strip along its top edge.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ApplyTexts();
    void ApplyLanguageLayout();

    QPoint m_ptDragOffset;
};
