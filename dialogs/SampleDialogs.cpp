// The two dialogs of an advanced repair: the explanation with Next, and the sample-file choice.
#include "app/GlobalData.h"
#include "common/FileKind.h"
#include "dialogs/AdvancedRepairDlg.h"
#include "dialogs/DialogLayout.h"
#include "dialogs/ReferenceFileDlg.h"
#include "dialogs/WindowDragging.h"
#include "layout/ScaledGeometry.h"

#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QMouseEvent>

namespace {

// Widths of the strips the two dialogs are dragged by, in design units.
constexpr int kAdvancedStripWidth = 500;
constexpr int kSampleStripWidth = 514;

// One bold 10-point font shared by the titles and buttons of both dialogs.
QFont BoldFont() {
    return QFont(QStringLiteral("Segoe UI Semibold"), 10, QFont::Bold);
}

// A style rule naming a picture of the window factor's set; none when the set lacks it, which would draw
// nothing anyway.
QString PictureRule(const QString& selector, const QString& property, const QString& picture,
                    const QString& more = QString()) {
    const QString folder = ImageSetFolder(g_data.m_fDpiScale);
    // The extra declarations go in front of the picture, so they must end in a semicolon. They
    // survive a missing picture: a QPushButton rule with "color:white;" and no file becomes
    // "QPushButton{color:white;}".
    QString body = more;
    if (!folder.isEmpty() && QFile::exists(folder + picture))
        body += property + QStringLiteral(":url(") + folder + picture + QStringLiteral(");");
    // With neither extras nor a picture the result is empty, so callers can join several rules
    // without checking each one.
    return body.isEmpty() ? QString() : selector + QLatin1Char('{') + body + QLatin1Char('}');
}

void StyleTitle(QLabel* title) {
    title->setStyleSheet(QStringLiteral("background-color:white;"));
    title->setFont(BoldFont());
    title->setAlignment(Qt::AlignCenter);
}

void StyleIcon(QLabel* icon) {
    // The background is passed as an extra declaration, so the label keeps its colour even when
    // the picture is not in the set.
    icon->setStyleSheet(PictureRule(QStringLiteral("QLabel"), QStringLiteral("image"),
                                    QStringLiteral("16.png"),
                                    QStringLiteral("background-color:rgb(249,249,249);")));
}

bool IsJpegSuffix(const QString& suffix) {
    return lumivex::kindOfSuffix(suffix) == lumivex::FileKind::Jpeg;
}

// HEIC or HEIF.
bool IsHeicSuffix(const QString& suffix) {
    return lumivex::kindOfSuffix(suffix) == lumivex::FileKind::Heic;
}

// QFileDialog::getOpenFileName has further defaulted parameters, so its address does not fit
// ChooseFileFunction; this wrapper has the exact signature.
QString NativeChooseFile(QWidget* parent, const QString& caption, const QString& folder,
                         const QString& filter) {
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

// Shared by all sample dialogs. It is never null, because SetChooseFileFunction turns a null
// argument back into the native dialog, so Browse calls it unchecked.
ReferenceFileDlg::ChooseFileFunction g_chooseFile = &NativeChooseFile;

} // namespace

// ---- Sample-file dialog

void ReferenceFileDlg::SetChooseFileFunction(ChooseFileFunction chooser) {
    g_chooseFile = chooser ? chooser : &NativeChooseFile;
}

// Builds the form, fixes its geometry, resets the recorded choice and connects Browse and Cancel.
// Repair is not connected here, and its look and text are set before each showing by
// PrepareForChoice and the advanced-repair dialog's Next.
ReferenceFileDlg::ReferenceFileDlg(QWidget* owner, const QString& savedPath) : QDialog(nullptr) {
    Q_UNUSED(owner);
    setupUi(this);
    // A frameless dialog rather than a splash screen: under X a hidden modal splash screen leaves its
    // modal loop running.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Needs the widgets that setupUi creates, so it cannot come earlier.
    ApplyLanguageLayout();
    g_data.m_strSavedPath = savedPath;
    g_data.m_bApplySampleToAll = 0;
    connect(RefBrowse_Btn, &QPushButton::clicked, this, &ReferenceFileDlg::OnBrowseRefrenceFile);
    connect(cancle, &QPushButton::clicked, this, &ReferenceFileDlg::OnCancle);

    // The rule names the frame object because QLabel derives from QFrame; a plain QFrame rule
    // would also colour labels inside the frame.
    frame->setStyleSheet(QStringLiteral("QFrame#frame{background-color:rgb(249,249,249);}"));
    StyleIcon(label_4);
    label_3->setStyleSheet(QStringLiteral("background-color:white;"));
    // The 144-DPI set names its two Browse pictures the other way round.
    const bool swapped = g_data.m_fDpiScale >= 1.5f;
    // At a factor of 1.0 the resting picture is "Browser 2.png" and the pressed one "Browser
    // 1.png"; at 1.5 and above the two trade places.
    const QString normal = swapped ? QStringLiteral("Browser 1.png") : QStringLiteral("Browser 2.png");
    const QString pressed = swapped ? QStringLiteral("Browser 2.png") : QStringLiteral("Browser 1.png");
    RefBrowse_Btn->setStyleSheet(
        PictureRule(QStringLiteral("QPushButton"), QStringLiteral("border-image"), normal) +
        PictureRule(QStringLiteral("QPushButton:pressed"), QStringLiteral("border-image"), pressed));
    cancle->setStyleSheet(PictureRule(QStringLiteral("QPushButton"), QStringLiteral("border-image"),
                                      QStringLiteral("Cancel- Normal.png")));
    refe_CheckBox->setStyleSheet(
        PictureRule(QStringLiteral("QCheckBox::indicator:checked"), QStringLiteral("image"),
                    QStringLiteral("img_SelectCheckBox.png")) +
        PictureRule(QStringLiteral("QCheckBox::indicator:unchecked"), QStringLiteral("image"),
                    QStringLiteral("img_UnSelectCheckBox.png")));
    ApplyTexts();

    RefPath_Edit->clear();
    refe_CheckBox->setChecked(false);
    refe_CheckBox->setEnabled(false);
    RefRepairBtn->setEnabled(false);
    g_data.m_strReferenceFile.clear();
}

// Called at construction and again after each language change, because retranslateUi puts the
// form's own texts back. The prompt in label and the Repair text are not set here; they depend on
// the showing and come from OnclickedNextDialog.
void ReferenceFileDlg::ApplyTexts() {
    StyleTitle(label_8);
    label_8->setText(tr("Corvane Lumivex "));
    RefBrowse_Btn->setFont(BoldFont());
    RefBrowse_Btn->setText(tr("Browse"));
    cancle->setFont(BoldFont());
    cancle->setText(tr("Cancel"));
    label_2->setFont(BoldFont());
    label_2->setText(tr("Apply to all JPEG of same format."));
}

void ReferenceFileDlg::ApplyLanguageLayout() {
    using namespace lang;
    // Rectangles are x, y, width and height in design units for a 514 by 232 dialog. In the listed
    // languages the apply-to-all text is 401 units wide instead of 351, to hold longer wording.
    ApplyDialogLayout(this, 514, 232,
                      {{String_label, {24, 45, 381, 21}},
                       {RefBrowse_Btn, {401, 80, 101, 25}},
                       {RefRepairBtn, {296, 193, 96, 29}},
                       {cancle, {404, 193, 96, 29}},
                       {label, {30, 43, 321, 21}},
                       {frame, {1, 0, 513, 231}},
                       {label_3, {1, 185, 510, 45}},
                       {RefPath_Edit, {30, 80, 351, 22}},
                       {label_8, {1, 1, 511, 25}},
                       {label_4, {10, 2, 24, 24}},
                       {refe_CheckBox, {30, 140, 20, 27}},
                       {label_2, ForLanguage({55, 140, 351, 27},
                                             {{DE | FR | IT | ES | JA | CN | KO, {55, 140, 401, 27}}})}});
}

bool ReferenceFileDlg::IsInTitleBar(const QPoint& pos) const {
    // The strip is as wide as the dialog's design width, so the whole top edge can be used for
    // dragging.
    return dragging::IsInTitleStrip(pos, kSampleStripWidth, g_data.m_fDpiScale);
}

// Resets widgets only; the path and flags in g_data are changed by Browse, DropChoice and the
// constructor. It does not decide whether the apply-to-all box is visible, which the caller does
// by file kind.
void ReferenceFileDlg::PrepareForChoice() {
    RefPath_Edit->clear();
    refe_CheckBox->setChecked(false);
    refe_CheckBox->setEnabled(false);
    // Undoes LockForRun, which is the one place that disables Browse.
    RefBrowse_Btn->setEnabled(true);
    RefRepairBtn->setEnabled(false);
    // The disabled state gets its own rule with the second picture, and the white text is repeated
    // there so that the button reads the same in both states.
    RefRepairBtn->setStyleSheet(PictureRule(QStringLiteral("QPushButton"), QStringLiteral("border-image"),
                                            QStringLiteral("Repair 1.png"), QStringLiteral("color:white;")) +
                                PictureRule(QStringLiteral("QPushButton:disabled"),
                                            QStringLiteral("border-image"), QStringLiteral("Repair 2.png"),
                                            QStringLiteral("color:white;")));
    QPalette palette = RefRepairBtn->palette();
    // All three colour groups are set, so the text stays white when the window loses focus or the
    // button is disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::ButtonText, Qt::white);
    RefRepairBtn->setPalette(palette);
    RefRepairBtn->setFont(BoldFont());
}

void ReferenceFileDlg::LockForRun() {
    RefBrowse_Btn->setEnabled(false);
    RefRepairBtn->setEnabled(false);
}

void ReferenceFileDlg::CloseForRun() {
    // Calls done directly instead of close or reject, since closing a visible dialog leads to
    // reject, which would clear the mode flags the starting run needs. The dialog's exec returns
    // Accepted.
    QDialog::done(QDialog::Accepted);
}

// Each Browse starts a new choice: only a chosen file sets its kind's mode, and the other kind's mode
// goes, so a cancelled or earlier choice never decides which routine the next run takes.
void ReferenceFileDlg::OnBrowseRefrenceFile() {
    // Emptied before the kind is checked, so a suffix that is neither JPEG nor HEIC ends with no
    // path and Repair disabled.
    g_data.m_strReferenceFile.clear();
    label->setFont(BoldFont());
    const QString& suffix = g_data.m_strCurrentSuffix;
    if (IsJpegSuffix(suffix)) {
        // Both flags go down before the file dialog opens; the chosen kind's flag is raised only
        // after a path has come back.
        g_data.m_bHeicReferenceMode = 0;
        g_data.m_bJpegReferenceMode = 0;
        g_data.m_strReferenceFile = g_chooseFile(this, tr("Add File"), QStringLiteral("/home"),
                                                 tr("Images (*.JPEG *.JPG *.jpg *.jpeg )"));
        // The apply-to-all choice belongs to one sample, so a new Browse starts without it.
        g_data.m_bApplySampleToAll = 0;
        // The tick must say what the flag holds.
        refe_CheckBox->setChecked(false);
        if (!g_data.m_strReferenceFile.isEmpty())
            g_data.m_bJpegReferenceMode = 1;
        refe_CheckBox->show();
        refe_CheckBox->setEnabled(true);
    } else if (IsHeicSuffix(suffix)) {
        g_data.m_bJpegReferenceMode = 0;
        g_data.m_bHeicReferenceMode = 0;
        g_data.m_strReferenceFile = g_chooseFile(this, tr("Add File"), QStringLiteral("/home"),
                                                 tr("Images (*.HEIC *.HEIF *.heic *.heif)"));
        if (!g_data.m_strReferenceFile.isEmpty())
            g_data.m_bHeicReferenceMode = 1;
        // Apply-to-all is offered for JPEG only, so its box and its text are hidden together.
        refe_CheckBox->hide();
        label_2->hide();
    }
    // Both kinds meet here. Repair follows the path alone: enabled with a file, disabled after a
    // cancelled choice.
    if (!g_data.m_strReferenceFile.isEmpty()) {
        RefPath_Edit->setPlainText(g_data.m_strReferenceFile);
        RefRepairBtn->setEnabled(true);
    } else {
        RefRepairBtn->setEnabled(false);
    }
}

// Withdraws the choice by clearing the mode and apply-to-all flags. The path itself stays in
// g_data until the next Browse empties it.
void ReferenceFileDlg::DropChoice() {
    g_data.m_bJpegReferenceMode = 0;
    g_data.m_bHeicReferenceMode = 0;
    g_data.m_bApplySampleToAll = 0;
    RefRepairBtn->setEnabled(false);
}

void ReferenceFileDlg::OnCancle() {
    // Closing a visible dialog also passes through reject, which drops the choice a second time;
    // that is harmless, as it only sets the same values again. The direct call covers a dialog
    // that is already hidden.
    DropChoice();
    close();
}

void ReferenceFileDlg::reject() {
    // The flags must be cleared before the base class ends the modal loop, so code that resumes
    // after exec already sees the choice withdrawn.
    DropChoice();
    QDialog::reject();
}

void ReferenceFileDlg::mousePressEvent(QMouseEvent* event) {
    // Stores the grab offset in this dialog, while the fact that a drag is running is kept in the
    // program-wide flag.
    dragging::TitleStripPress(this, event, kSampleStripWidth, m_ptDragOffset);
    QDialog::mousePressEvent(event);
}

void ReferenceFileDlg::mouseMoveEvent(QMouseEvent* event) {
    // The base handler runs first because QWidget's version ignores the event; TitleStripMove can
    // then accept it during a drag and have the last word.
    QDialog::mouseMoveEvent(event);
    dragging::TitleStripMove(this, event, m_ptDragOffset);
}

void ReferenceFileDlg::mouseReleaseEvent(QMouseEvent* event) {
    QDialog::mouseReleaseEvent(event);
    // Ends the drag whichever button was released and wherever the pointer is.
    dragging::TitleStripRelease();
}

void ReferenceFileDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // The order matters: retranslateUi restores the form's texts, ApplyTexts replaces those
        // that differ, and the layout then picks rectangles for the new language.
        retranslateUi(this);
        ApplyTexts();
        ApplyLanguageLayout();
    }
    QDialog::changeEvent(event);
}

// ---- Advanced-repair dialog

AdvancedRepairDlg::AdvancedRepairDlg(QWidget* parent, const QString& savedPath,
                                     ReferenceFileDlg* sampleDialog)
    : QDialog(nullptr), m_pReferenceFileDlg(sampleDialog) {
    // The parent is not passed to QDialog, so Qt does not delete this dialog along with it. The
    // sample dialog is held as a plain pointer and may be null, which Next checks.
    Q_UNUSED(parent);
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Must follow setupUi, since it places the widgets created there.
    ApplyLanguageLayout();
    g_data.m_strSavedPath = savedPath;
    connect(NextBtn, &QPushButton::clicked, this, &AdvancedRepairDlg::OnclickedNextDialog);
    connect(cancle, &QPushButton::clicked, this, &AdvancedRepairDlg::OnCancle);

    frame->setStyleSheet(QStringLiteral("QFrame#frame{background-color:rgb(249,249,249);}"));
    StyleIcon(label_4);
    label_3->setStyleSheet(QStringLiteral("background-color:white;"));
    ApplyTitle();
    label_2->setStyleSheet(PictureRule(QStringLiteral("QLabel"), QStringLiteral("image"),
                                       QStringLiteral("Advance-repair-updated-icon.png")));
    NextBtn->setStyleSheet(PictureRule(QStringLiteral("QPushButton"), QStringLiteral("border-image"),
                                       QStringLiteral("next.png"), QStringLiteral("color:white;")));
    cancle->setStyleSheet(PictureRule(QStringLiteral("QPushButton"), QStringLiteral("border-image"),
                                      QStringLiteral("Cancel - Hot.png")));
    QPalette palette = NextBtn->palette();
    // As with the Repair button, each colour group is set so the text stays white in every state.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::ButtonText, Qt::white);
    NextBtn->setPalette(palette);
    NextBtn->setFont(BoldFont());
    NextBtn->setText(tr("Next"));
    cancle->setFont(BoldFont());
    cancle->setText(tr("Cancel"));
}

// Kept apart from the constructor so that changeEvent can repeat it after retranslateUi has reset
// the title.
void AdvancedRepairDlg::ApplyTitle() {
    StyleTitle(label_8);
    label_8->setText(tr("Corvane Lumivex "));
}

void AdvancedRepairDlg::ApplyLanguageLayout() {
    using namespace lang;
    // String_label keeps the form's rectangle.
    ApplyDialogLayout(this, 502, 275,
                      {{NextBtn, {290, 240, 90, 26}},
                       {cancle, {393, 240, 90, 26}},
                       {label, ForLanguage({140, 40, 345, 160}, {{DE | DU | BR | HI, {140, 30, 345, 180}},
                                                                 {FR, {140, 40, 345, 170}},
                                                                 {ES, {140, 30, 345, 190}}})},
                       {frame, {1, 0, 501, 275}},
                       {label_3, {1, 232, 498, 40}},
                       {label_8, {1, 1, 498, 25}},
                       {label_4, {13, 2, 24, 24}},
                       {label_2, {20, 50, 104, 99}}});
}

bool AdvancedRepairDlg::IsInTitleBar(const QPoint& pos) const {
    // The strip is 500 of the dialog's 502 design units wide; at a factor of 1 it covers x from 0
    // to 499 and y from 0 to 29.
    return dragging::IsInTitleStrip(pos, kAdvancedStripWidth, g_data.m_fDpiScale);
}

// Hands over from the explanation to the sample choice: hides this dialog, resets the sample
// dialog, fits its prompt to the current file kind and runs it modally from within this slot.
// Without a sample dialog it stops after hiding and setting the flag.
void AdvancedRepairDlg::OnclickedNextDialog() {
    // Hiding ends this dialog's modal run once the sample dialog's own run has returned.
    hide();
    // Goes back to 0 in OnCancle; nothing in this slot resets it after the sample dialog closes.
    g_data.m_bPhaseAdvancedDialog = 1;
    ReferenceFileDlg* sample = m_pReferenceFileDlg;
    if (!sample)
        return;
    // Comes before the texts and visibility below, so every showing starts with an empty path
    // field and Repair disabled, whatever the previous one left behind.
    sample->PrepareForChoice();
    sample->RefRepairBtn->setText(tr("Repair"));
    const QString& suffix = g_data.m_strCurrentSuffix;
    if (IsJpegSuffix(suffix)) {
        sample->label->setText(tr("Add a sample JPEG:"));
        // Shown explicitly because the dialog is reused, and an earlier HEIC showing will have
        // hidden both widgets.
        sample->refe_CheckBox->show();
        sample->label_2->show();
    } else if (IsHeicSuffix(suffix)) {
        sample->refe_CheckBox->hide();
        sample->label_2->hide();
        sample->label->setText(tr("Add a sample HEIC :"));
    }
    // A hidden widget keeps its geometry, so the sample dialog appears centred where this one
    // stood.
    CenterWidgetInRect(sample, geometry());
    // Blocks until the sample dialog is cancelled, closed or released for a run by CloseForRun.
    sample->exec();
}

void AdvancedRepairDlg::OnCancle() {
    close();
    g_data.m_bPhaseAdvancedDialog = 0;
}

void AdvancedRepairDlg::mousePressEvent(QMouseEvent* event) {
    // Uses this dialog's narrower strip width; a press outside the strip leaves the stored offset
    // unchanged.
    dragging::TitleStripPress(this, event, kAdvancedStripWidth, m_ptDragOffset);
    QDialog::mousePressEvent(event);
}

void AdvancedRepairDlg::mouseMoveEvent(QMouseEvent* event) {
    // Base handler first, so that the accept made during a drag is not undone.
    QDialog::mouseMoveEvent(event);
    dragging::TitleStripMove(this, event, m_ptDragOffset);
}

void AdvancedRepairDlg::mouseReleaseEvent(QMouseEvent* event) {
    QDialog::mouseReleaseEvent(event);
    dragging::TitleStripRelease();
}

void AdvancedRepairDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // Restores the form's texts first, then the title and the rectangles for the new language.
        retranslateUi(this);
        ApplyTitle();
        ApplyLanguageLayout();
    }
    QDialog::changeEvent(event);
}
