#pragma once
// The program's generic one-button message box: a title, a symbol, a message and OK. Callers replace
// the title (label_8), the symbol (label_2) and the message (repairedLabl) and run it modally.
#include "ui_repairFinishDialog.h"

#include <QDialog>
#include <QPoint>

class repairFinishDialog : public QDialog, public Ui::repairFinishDialog {
    Q_OBJECT

public:
    explicit repairFinishDialog(QWidget* parent);

    void ApplyLanguageLayout();
    bool IsInTitleBar(const QPoint& pos) const;

public slots:
    void OnOK();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ApplyTitle();

    QPoint m_ptDragOffset;
};
