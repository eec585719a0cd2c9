#pragma once
// The sample-file dialog of an advanced repair: a top-level window without a Qt parent that lives until
// the process ends. Its choices go to the state record (sample path, mode flag, apply-to-all).
#include "ui_ReferenceFileDlg.h"

#include <QDialog>

class ReferenceFileDlg : public QDialog, public Ui::ReferenceFileDlg {
    Q_OBJECT

public:
    // owner is the main window; it is deliberately not the Qt parent.
    ReferenceFileDlg(QWidget* owner, const QString& savedPath);

public slots:
    void OnBrowseRefrenceFile();
    void OnCancle();
};
