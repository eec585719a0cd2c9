#include "app/GlobalData.h"
#include "app/UiScale.h"
#include "dialogs/BackApplicationDlg.h"
#include "dialogs/CloseApplicationDlg.h"
#include "dialogs/StopDlg.h"
#include "layout/ScaledGeometry.h"

#include <QEvent>
#include <QFile>

namespace {

QFont BoldFont() {
    return QFont(QStringLiteral("Segoe UI Semibold"), 10, QFont::Bold);
}

QFont NormalFont() {
    return QFont(QStringLiteral("Segoe UI"), 10, QFont::Normal);
}

// The picture folder of the window factor; none at factors without their own set.
QString PictureFolder() {
    return ImageSetFolder(g_data.m_fDpiScale);
}

// A picture rule only for a picture the set holds; a missing one would draw nothing anyway.
QString PictureRule(const QString& selector, const QString& property, const QString& picture) {
    const QString folder = PictureFolder();
    if (folder.isEmpty() || !QFile::exists(folder + picture))
        return QString();
    return selector + QLatin1Char('{') + property + QStringLiteral(":url(") + folder + picture +
           QStringLiteral(");}");
}

struct ConfirmationParts {
    QFrame* frame;
    QLabel* title;
    QLabel* band;
    QLabel* symbol;
    QLabel* icon;
    QPushButton* yes;
    QPushButton* no;
};

// Windows of a fixed design size, scaled by the window factor, with the shared look.
void PrepareConfirmation(QDialog* dialog, int designWidth, int designHeight, const ConfirmationParts& parts) {
    // A frameless dialog, not a splash-screen window: under X a hidden modal splash screen leaves its
    // modal loop running, so the answered question would freeze the window.
    dialog->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    const float s = g_data.m_fDpiScale;
    dialog->setFixedSize(ScaleDesignValue(float(designWidth), s), ScaleDesignValue(float(designHeight), s));
    parts.frame->setStyleSheet(QStringLiteral("QFrame#frame{background-color:rgb(249,249,249);}"));
    parts.icon->setStyleSheet(
        QStringLiteral("background-color:rgb(249,249,249);") +
        PictureRule(QStringLiteral("QLabel"), QStringLiteral("image"), QStringLiteral("16.png")));
    parts.title->setStyleSheet(QStringLiteral("background-color:white;"));
    parts.title->setAlignment(Qt::AlignCenter);
    parts.band->setStyleSheet(QStringLiteral("background-color:white;"));
    parts.symbol->setStyleSheet(
        PictureRule(QStringLiteral("QLabel"), QStringLiteral("image"), QStringLiteral("Help.png")));
    parts.yes->setStyleSheet(PictureRule(QStringLiteral("QPushButton"), QStringLiteral("border-image"),
                                         QStringLiteral("Yes.png")));
    parts.no->setStyleSheet(PictureRule(QStringLiteral("QPushButton"), QStringLiteral("border-image"),
                                        QStringLiteral("No-2.png")) +
                            PictureRule(QStringLiteral("QPushButton:pressed"), QStringLiteral("border-image"),
                                        QStringLiteral("No_select.png")));
    for (QPushButton* button : {parts.yes, parts.no})
        button->setMinimumSize(20, 20);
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
    PrepareConfirmation(this, 494, 176, {frame, label_8, label_4, label_5, label_3, YesBtn, NoBtn});
    ApplyTexts();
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
    PrepareConfirmation(this, 494, 176, {frame, label_8, label_4, label_5, label_3, YesBtn, NoBtn});
    ApplyTexts();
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
    PrepareConfirmation(this, 498, 174, {frame, label_8, label_4, label_5, label_3, OkBtn_2, OkBtn});
    ApplyTexts();
    connect(OkBtn, SIGNAL(clicked()), this, SLOT(OnCancle()));
}

void StopDlg::OnCancle() {
    close();
}

void CloseApplicationDlg::ApplyTexts() {
    label_8->setFont(BoldFont());
    label_8->setText(tr("Exit"));
    label_2->setFont(BoldFont());
    label_2->setText(tr("Are you sure you want to exit?"));
    YesBtn->setFont(BoldFont());
    YesBtn->setText(tr("Yes"));
    NoBtn->setFont(BoldFont());
    NoBtn->setText(tr("No"));
}

void CloseApplicationDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi(this);
        ApplyTexts();
    }
    QDialog::changeEvent(event);
}

void BackApplicationDlg::ApplyTexts() {
    label_8->setFont(BoldFont());
    label_8->setText(tr("Back"));
    label_2->setFont(BoldFont());
    label_2->setText(
        tr("This action will clear repair results.\nDo you want to go back to previous screen?"));
    YesBtn->setFont(BoldFont());
    YesBtn->setText(tr("Yes"));
    NoBtn->setFont(BoldFont());
    NoBtn->setText(tr("No"));
}

void BackApplicationDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi(this);
        ApplyTexts();
    }
    QDialog::changeEvent(event);
}

void StopDlg::ApplyTexts() {
    label_8->setFont(BoldFont());
    label_8->setText(tr("Stop Repair"));
    label_2->setFont(NormalFont());
    label_2->setText(tr("Do you want to stop the current process?"));
    label_6->setFont(NormalFont());
    label_6->setText(tr("You can't resume the process from this point. All the changes will be discarded."));
    OkBtn_2->setFont(NormalFont());
    OkBtn_2->setText(tr("Yes"));
    OkBtn->setFont(NormalFont());
    OkBtn->setText(tr("No"));
}

void StopDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi(this);
        ApplyTexts();
    }
    QDialog::changeEvent(event);
}
