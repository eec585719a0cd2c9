#include "app/GlobalData.h"
#include "app/UiScale.h"
#include "dialogs/BackApplicationDlg.h"
#include "dialogs/CloseApplicationDlg.h"
#include "dialogs/StopDlg.h"

namespace {

// Splash-screen windows of a fixed design size, scaled by the window factor.
void PrepareConfirmation(QDialog* dialog, int designWidth, int designHeight) {
    dialog->setWindowFlags(Qt::FramelessWindowHint);
    dialog->setWindowFlags(Qt::SplashScreen);
    const float s = g_data.m_fDpiScale;
    dialog->setFixedSize(ScaleDesignValue(float(designWidth), s), ScaleDesignValue(float(designHeight), s));
}

} // namespace

CloseApplicationDlg::CloseApplicationDlg(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    PrepareConfirmation(this, 494, 176);
    connect(YesBtn, SIGNAL(clicked()), this, SLOT(CloseApplication()));
    connect(NoBtn, SIGNAL(clicked()), this, SLOT(CloseApplication()));
}

void CloseApplicationDlg::CloseApplication() {
    g_data.m_strExitAnswer = sender() ? sender()->objectName() : QString();
    close();
}

BackApplicationDlg::BackApplicationDlg(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    PrepareConfirmation(this, 494, 176);
    connect(YesBtn, SIGNAL(clicked()), this, SLOT(CloseApplication()));
    connect(NoBtn, SIGNAL(clicked()), this, SLOT(CloseApplication()));
}

void BackApplicationDlg::CloseApplication() {
    g_data.m_strExitAnswer = sender() ? sender()->objectName() : QString();
    close();
}

StopDlg::StopDlg(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    PrepareConfirmation(this, 498, 174);
    connect(OkBtn, SIGNAL(clicked()), this, SLOT(OnCancle()));
}

void StopDlg::OnCancle() {
    close();
}
