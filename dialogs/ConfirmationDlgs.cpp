/*
 * Runs the three yes/no questions: exit, back and stop. Each constructor builds the form, gives it
 * the shared look through PrepareConfirmation, places the widgets, sets the texts and connects the
 * buttons; a language change repeats the text and layout steps. The exit and back boxes share one
 * answer field, g_data.m_strExitAnswer, cleared when either is shown and written when it is
 * answered, so one answer has to be read before the other box opens. StopDlg does not write that
 * field. Mouse events go to the title-strip helpers, so a box without a window frame can still be
 * moved.
 */
#include "app/GlobalData.h"
#include "app/UiScale.h"
#include "dialogs/BackApplicationDlg.h"
#include "dialogs/CloseApplicationDlg.h"
#include "dialogs/DialogLayout.h"
#include "dialogs/StopDlg.h"
#include "dialogs/WindowDragging.h"
#include "layout/ScaledGeometry.h"

#include <QEvent>
#include <QFile>
#include <QMouseEvent>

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
    // The file name is appended to the folder as it stands, so a folder that is not empty has to
    // end with its separator.
    const QString folder = PictureFolder();
    if (folder.isEmpty() || !QFile::exists(folder + picture))
        return QString();
    // Selector "QLabel", property "image" and picture "16.png" give
    // "QLabel{image:url(<folder>16.png);}". Complete rules like this can be joined into one sheet,
    // and an empty one drops out without harm.
    return selector + QLatin1Char('{') + property + QStringLiteral(":url(") + folder + picture +
           QStringLiteral(");}");
}

// Filled by position from the braces in the constructors, so the field order is part of the
// contract. Four of the fields are labels: swapping title, band, symbol or icon would still
// compile and only show as a wrong look.
struct ConfirmationParts {
    QFrame* frame;
    QLabel* title;
    QLabel* band;
    QLabel* symbol;
    QLabel* icon;
    QPushButton* yes;
    QPushButton* no;
};

// The look the three confirmations share; their sizes and places come from their layouts.
void PrepareConfirmation(QDialog* dialog, const ConfirmationParts& parts) {
    // A frameless dialog, not a splash-screen window: under X a hidden modal splash screen leaves its
    // modal loop running, so the answered question would freeze the window.
    dialog->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // The #frame selector is needed because QLabel derives from QFrame: a plain QFrame rule would
    // also colour the labels inside the frame.
    parts.frame->setStyleSheet(QStringLiteral("QFrame#frame{background-color:rgb(249,249,249);}"));
    // Background and picture go into one string because setStyleSheet replaces the earlier sheet.
    // Without a picture the background rule still applies.
    parts.icon->setStyleSheet(
        QStringLiteral("QLabel{background-color:rgb(249,249,249);}") +
        PictureRule(QStringLiteral("QLabel"), QStringLiteral("image"), QStringLiteral("16.png")));
    parts.title->setStyleSheet(QStringLiteral("background-color:white;"));
    parts.title->setAlignment(Qt::AlignCenter);
    parts.band->setStyleSheet(QStringLiteral("background-color:white;"));
    parts.symbol->setStyleSheet(
        PictureRule(QStringLiteral("QLabel"), QStringLiteral("image"), QStringLiteral("Help.png")));
    parts.yes->setStyleSheet(PictureRule(QStringLiteral("QPushButton"), QStringLiteral("border-image"),
                                         QStringLiteral("Yes.png")));
    // The normal and the pressed picture have to be set together; a second setStyleSheet call
    // would discard the first rule.
    parts.no->setStyleSheet(PictureRule(QStringLiteral("QPushButton"), QStringLiteral("border-image"),
                                        QStringLiteral("No-2.png")) +
                            PictureRule(QStringLiteral("QPushButton:pressed"), QStringLiteral("border-image"),
                                        QStringLiteral("No_select.png")));
    // These are plain pixels, not design units: the window factor does not change them.
    for (QPushButton* button : {parts.yes, parts.no})
        button->setMinimumSize(20, 20);
}

// The answer of a box closed without Yes: No. Yes is only ever the pressed Yes button.
void AnswerNo(QDialog* dialog) {
    // The qualified call is essential. The exit and back boxes override reject() to call this
    // function, so a virtual dialog->reject() would come straight back here and recurse without
    // end.
    g_data.m_strExitAnswer = QStringLiteral("NoBtn");
    dialog->QDialog::reject();
}

// Yes is accepted and No rejected directly: a plain close() would pass through reject() and turn a Yes
// into a No.
void AnswerBy(QDialog* dialog, const QObject* button) {
    // The answer is the object name given in the form, so renaming a button there changes what is
    // stored. A null button gives an empty name, which the test below turns into No.
    g_data.m_strExitAnswer = button ? button->objectName() : QString();
    // "YesBtn" stays in place and the dialog is accepted. Every other name, "NoBtn" or empty, goes
    // through AnswerNo, which writes "NoBtn", so an answered box leaves one of just two values.
    if (g_data.m_strExitAnswer == QLatin1String("YesBtn"))
        dialog->accept();
    else
        AnswerNo(dialog);
}

// Strip widths of the three confirmations, in design units.
constexpr int kStopStripWidth = 498;
// Shared by the exit and back boxes, both laid out 494 units wide; the stop box is 498 wide and
// has its own value.
constexpr int kQuestionStripWidth = 490;

} // namespace

// setupUi has to come first: it creates the widgets whose pointers are then copied into the parts
// list. Layout and texts follow as separate steps because a language change runs them again.
CloseApplicationDlg::CloseApplicationDlg(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    PrepareConfirmation(this, {frame, label_8, label_4, label_5, label_3, YesBtn, NoBtn});
    ApplyLanguageLayout();
    ApplyTexts();
    // Both buttons lead to the same slot, which tells them apart by sender().
    connect(YesBtn, &QPushButton::clicked, this, &CloseApplicationDlg::CloseApplication);
    connect(NoBtn, &QPushButton::clicked, this, &CloseApplicationDlg::CloseApplication);
}

// Relies on sender(), which is only set while a signal is being delivered. Called directly from
// code, it would see null and record No.
void CloseApplicationDlg::CloseApplication() {
    AnswerBy(this, sender());
}

// QDialog sends Escape and a window close through reject(), so both count as No instead of leaving
// the answer empty.
void CloseApplicationDlg::reject() {
    AnswerNo(this);
}

// Clears the answer of an earlier question, so an empty string means that this one is still open.
void CloseApplicationDlg::showEvent(QShowEvent* event) {
    g_data.m_strExitAnswer.clear();
    QDialog::showEvent(event);
}

// Wired like the exit box and answering through the same g_data field; only the texts, the
// question label and the symbol position differ.
BackApplicationDlg::BackApplicationDlg(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    PrepareConfirmation(this, {frame, label_8, label_4, label_5, label_3, YesBtn, NoBtn});
    ApplyLanguageLayout();
    ApplyTexts();
    connect(YesBtn, &QPushButton::clicked, this, &BackApplicationDlg::CloseApplication);
    connect(NoBtn, &QPushButton::clicked, this, &BackApplicationDlg::CloseApplication);
}

void BackApplicationDlg::CloseApplication() {
    AnswerBy(this, sender());
}

// Escape and a window close end here too, so leaving the box any other way than by Yes keeps the
// user on the current screen's side: No.
void BackApplicationDlg::reject() {
    AnswerNo(this);
}

void BackApplicationDlg::showEvent(QShowEvent* event) {
    g_data.m_strExitAnswer.clear();
    QDialog::showEvent(event);
}

// The names mislead here: OkBtn_2 is the Yes button and OkBtn is No, as ApplyTexts labels them.
// The parts list takes Yes before No, hence the order of the last two entries.
StopDlg::StopDlg(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    PrepareConfirmation(this, {frame, label_8, label_4, label_5, label_3, OkBtn_2, OkBtn});
    ApplyLanguageLayout();
    ApplyTexts();
    connect(OkBtn, &QPushButton::clicked, this, &StopDlg::OnCancle);
}

// Runs for the No button. It closes the box and leaves m_strExitAnswer as it was.
void StopDlg::OnCancle() {
    close();
}

// tr() looks a text up at the moment of the call, so this has to run again after each language
// change.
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
        // retranslateUi writes the form's own texts back, so it has to run before ApplyTexts; the
        // other way round the texts set there would be lost.
        retranslateUi(this);
        ApplyTexts();
        ApplyLanguageLayout();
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
        ApplyLanguageLayout();
    }
    QDialog::changeEvent(event);
}

// Unlike the other two boxes, only the title is bold here; the question, the note below it and
// both buttons use the normal weight.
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
        ApplyLanguageLayout();
    }
    QDialog::changeEvent(event);
}

// Rectangles are x, y, width, height in design units. Yes spans 289 to 377 and No 389 to 477,
// which leaves a gap of 12 between them and 17 to the right edge at 494.
void CloseApplicationDlg::ApplyLanguageLayout() {
    ApplyDialogLayout(this, 494, 176,
                      {{frame, {1, 0, 493, 175}},
                       {NoBtn, {389, 140, 88, 25}},
                       {label_2, {120, 60, 261, 41}},
                       {label_4, {1, 125, 491, 48}},
                       {label_5, {20, 45, 66, 66}},
                       {YesBtn, {289, 140, 88, 25}},
                       {label_8, {1, 2, 491, 25}},
                       {label_3, {10, 2, 24, 24}}});
}

// The back confirmation's question has two lines: a taller label, a little higher.
void BackApplicationDlg::ApplyLanguageLayout() {
    ApplyDialogLayout(this, 494, 176,
                      {{frame, {1, 0, 493, 175}},
                       {NoBtn, {389, 140, 88, 25}},
                       {label_2, {120, 42, 331, 61}},
                       {label_4, {1, 125, 491, 48}},
                       {label_5, {20, 40, 66, 66}},
                       {YesBtn, {289, 140, 88, 25}},
                       {label_8, {1, 2, 491, 25}},
                       {label_3, {10, 2, 24, 24}}});
}

void StopDlg::ApplyLanguageLayout() {
    using namespace lang;
    // Only the question label depends on the language: German, French and Italian get boxes 55, 49
    // and 50 high instead of 41. Other languages fall back to the first rectangle.
    ApplyDialogLayout(this, 498, 174,
                      {{frame, {0, 1, 497, 173}},
                       {label, {160, 40, 281, 41}},
                       {OkBtn, {390, 135, 90, 26}},
                       {label_2, ForLanguage({130, 30, 301, 41}, {{DE, {130, 40, 301, 55}},
                                                                  {FR, {130, 30, 301, 49}},
                                                                  {IT, {130, 30, 301, 50}}})},
                       {label_4, {1, 123, 494, 48}},
                       {label_5, {20, 35, 66, 66}},
                       {OkBtn_2, {290, 135, 90, 26}},
                       {label_6, {130, 80, 341, 41}},
                       {label_8, {1, 2, 495, 25}},
                       {label_3, {10, 2, 24, 24}}});
}

// The width is in design units while pos comes from the window, so the window factor is passed
// along.
bool CloseApplicationDlg::IsInTitleBar(const QPoint& pos) const {
    return dragging::IsInTitleStrip(pos, kQuestionStripWidth, g_data.m_fDpiScale);
}

void CloseApplicationDlg::mousePressEvent(QMouseEvent* event) {
    // m_ptDragOffset is the link between a press and the moves after it: both handlers pass the
    // same member.
    dragging::TitleStripPress(this, event, kQuestionStripWidth, m_ptDragOffset);
    QDialog::mousePressEvent(event);
}

void CloseApplicationDlg::mouseMoveEvent(QMouseEvent* event) {
    QDialog::mouseMoveEvent(event);
    dragging::TitleStripMove(this, event, m_ptDragOffset);
}

void CloseApplicationDlg::mouseReleaseEvent(QMouseEvent* event) {
    QDialog::mouseReleaseEvent(event);
    // Runs on every release, including one whose press was outside the strip.
    dragging::TitleStripRelease();
}

bool BackApplicationDlg::IsInTitleBar(const QPoint& pos) const {
    return dragging::IsInTitleStrip(pos, kQuestionStripWidth, g_data.m_fDpiScale);
}

void BackApplicationDlg::mousePressEvent(QMouseEvent* event) {
    dragging::TitleStripPress(this, event, kQuestionStripWidth, m_ptDragOffset);
    QDialog::mousePressEvent(event);
}

void BackApplicationDlg::mouseMoveEvent(QMouseEvent* event) {
    QDialog::mouseMoveEvent(event);
    dragging::TitleStripMove(this, event, m_ptDragOffset);
}

void BackApplicationDlg::mouseReleaseEvent(QMouseEvent* event) {
    QDialog::mouseReleaseEvent(event);
    dragging::TitleStripRelease();
}

bool StopDlg::IsInTitleBar(const QPoint& pos) const {
    return dragging::IsInTitleStrip(pos, kStopStripWidth, g_data.m_fDpiScale);
}

void StopDlg::mousePressEvent(QMouseEvent* event) {
    dragging::TitleStripPress(this, event, kStopStripWidth, m_ptDragOffset);
    QDialog::mousePressEvent(event);
}

void StopDlg::mouseMoveEvent(QMouseEvent* event) {
    QDialog::mouseMoveEvent(event);
    dragging::TitleStripMove(this, event, m_ptDragOffset);
}

void StopDlg::mouseReleaseEvent(QMouseEvent* event) {
    QDialog::mouseReleaseEvent(event);
    dragging::TitleStripRelease();
}
