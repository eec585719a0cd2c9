#pragma once
// The back confirmation; answers like the exit confirmation, through g_data.m_strExitAnswer.
#include "ui_BackApplicationDlg.h"

#include <QDialog>

class BackApplicationDlg : public QDialog, public Ui::BackDlg {
    Q_OBJECT

public:
    explicit BackApplicationDlg(QWidget* parent);

public slots:
    void CloseApplication();
};
