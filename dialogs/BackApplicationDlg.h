#pragma once
// The back confirmation; answers like the exit confirmation, through g_data.m_strExitAnswer.
#include "ui_BackApplicationDlg.h"

#include <QDialog>
#include <QPoint>

class BackApplicationDlg : public QDialog, public Ui::BackDlg {
    Q_OBJECT

public:
    explicit BackApplicationDlg(QWidget* parent);

    // Whether pos (dialog coordinates) lies in the title strip the dialog is dragged by.
    bool IsInTitleBar(const QPoint& pos) const;

public slots:
    void CloseApplication();
    // Escape, or closing the box any other way than by Yes, answers No.
    void reject() override;

protected:
    // Every question starts without an answer, so an earlier Yes is never read as this one's.
    void showEvent(QShowEvent* event) override;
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
