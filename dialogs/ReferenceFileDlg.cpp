/*
 * Lets the user pick a sample file of the same kind as the current file and records the choice in
 * g_data. The constructor resets the widgets and the recorded path, so Repair starts disabled.
 * Browse then filters by the current suffix, stores the chosen path with a mode flag for its kind,
 * and enables Repair only when a path came back.
 */
#include "dialogs/ReferenceFileDlg.h"

#include "app/GlobalData.h"
#include "app/UiScale.h"

#include <QFileDialog>

#include <initializer_list>

ReferenceFileDlg::ReferenceFileDlg(QWidget* owner, const QString& savedPath) : QDialog(nullptr) {
    Q_UNUSED(owner);
    setupUi(this);
    setWindowFlags(Qt::SplashScreen);
    const float s = g_data.m_fDpiScale;
    setFixedSize(ScaleDesignValue(514.0f, s), ScaleDesignValue(232.0f, s));
    g_data.m_strSavedPath = savedPath;
    g_data.m_bApplySampleToAll = 0;
    g_data.m_strReferenceFile.clear();
    RefPath_Edit->clear();
    refe_CheckBox->setChecked(false);
    // Stays off until a Browse for a JPEG enables it.
    refe_CheckBox->setEnabled(false);
    RefRepairBtn->setEnabled(false);
    connect(RefBrowse_Btn, SIGNAL(clicked()), this, SLOT(OnBrowseRefrenceFile()));
    connect(cancle, SIGNAL(clicked()), this, SLOT(OnCancle()));
}

void ReferenceFileDlg::OnBrowseRefrenceFile() {
    // Emptied first, so a suffix that matches neither list opens no file dialog and leaves Repair
    // disabled below.
    g_data.m_strReferenceFile.clear();
    const QString& suffix = g_data.m_strCurrentSuffix;
    const auto isOneOf = [&suffix](std::initializer_list<const char*> names) {
        // The comparison is exact and case sensitive, which is why each spelling is listed.
        for (const char* name : names)
            if (suffix == QLatin1String(name))
                return true;
        return false;
    };
    if (isOneOf({"JPG", "JPEG", "jpg", "jpeg"})) {
        g_data.m_strReferenceFile = QFileDialog::getOpenFileName(
            this, tr("Add File"), QStringLiteral("/home"), tr("Images (*.JPEG *.JPG *.jpg *.jpeg )"));
        g_data.m_bApplySampleToAll = 0;
        g_data.m_bJpegReferenceMode = 1;
        refe_CheckBox->show();
        refe_CheckBox->setEnabled(true);
    } else if (isOneOf({"HEIC", "heic", "HEIF", "heif"})) {
        g_data.m_strReferenceFile = QFileDialog::getOpenFileName(
            this, tr("Add File"), QStringLiteral("/home"), tr("Images (*.HEIC *.HEIF *.heic *.heif)"));
        g_data.m_bHeicReferenceMode = 1;
        // The HEIC branch takes the apply-to-all box off the dialog.
        refe_CheckBox->hide();
        refe_Label->hide();
    }
    if (!g_data.m_strReferenceFile.isEmpty()) {
        RefPath_Edit->setText(g_data.m_strReferenceFile);
        RefRepairBtn->setEnabled(true);
    } else {
        RefRepairBtn->setEnabled(false);
    }
}

void ReferenceFileDlg::OnCancle() {
    close();
}
