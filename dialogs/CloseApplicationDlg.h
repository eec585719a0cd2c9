#pragma once
// The exit confirmation. The pressed button's object name ("YesBtn" or "NoBtn") is the answer, left in
// g_data.m_strExitAnswer for the caller to read once exec() returns.
#include "ui_CloseApplicationDlg.h"

#include <QDialog>

class CloseApplicationDlg : public QDialog, public Ui::CloseDlg {
    Q_OBJECT

public:
    explicit CloseApplicationDlg(QWidget* parent);

public slots:
    void CloseApplication();
};
