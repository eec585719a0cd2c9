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

// The answer of a box closed without Yes: No. Yes is only ever the pressed Yes button.
void AnswerNo(QDialog* dialog) {
    g_data.m_strExitAnswer = QStringLiteral("NoBtn");
    dialog->QDialog::reject();
}

// Yes is accepted and No rejected directly: a plain close() would pass through reject() and turn a Yes
// into a No.
void AnswerBy(QDialog* dialog, const QObject* button) {
    g_data.m_strExitAnswer = button ? button->objectName() : QString();
    if (g_data.m_strExitAnswer == QLatin1String("YesBtn"))
        dialog->accept();
    else
        AnswerNo(dialog);
}

} // namespace

CloseApplicationDlg::CloseApplicationDlg(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    PrepareConfirmation(this, 494, 176);
    connect(YesBtn, SIGNAL(clicked()), this, SLOT(CloseApplication()));
    connect(NoBtn, SIGNAL(clicked()), this, SLOT(CloseApplication()));
}

void CloseApplicationDlg::CloseApplication() {
    AnswerBy(this, sender());
}

void CloseApplicationDlg::reject() {
    AnswerNo(this);
}

void CloseApplicationDlg::showEvent(QShowEvent* event) {
    g_data.m_strExitAnswer.clear();
    QDialog::showEvent(event);
}

BackApplicationDlg::BackApplicationDlg(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    PrepareConfirmation(this, 494, 176);
    connect(YesBtn, SIGNAL(clicked()), this, SLOT(CloseApplication()));
    connect(NoBtn, SIGNAL(clicked()), this, SLOT(CloseApplication()));
}

void BackApplicationDlg::CloseApplication() {
    AnswerBy(this, sender());
}

void BackApplicationDlg::reject() {
    AnswerNo(this);
}

void BackApplicationDlg::showEvent(QShowEvent* event) {
    g_data.m_strExitAnswer.clear();
    QDialog::showEvent(event);
}

StopDlg::StopDlg(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    PrepareConfirmation(this, 498, 174);
    connect(OkBtn, SIGNAL(clicked()), this, SLOT(OnCancle()));
}

void StopDlg::OnCancle() {
    close();
}
