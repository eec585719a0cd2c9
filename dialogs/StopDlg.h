#pragma once
// The stop confirmation: OkBtn_2 is Yes, OkBtn is No. The main window connects both to its own slots.
#include "ui_StopDlg.h"

#include <QDialog>

class StopDlg : public QDialog, public Ui::StopDialog {
    Q_OBJECT

public:
    explicit StopDlg(QWidget* parent);

public slots:
    void OnCancle();

protected:
    void changeEvent(QEvent* event) override;

private:
    void ApplyTexts();
};
