/*
 * Asks what to do when a save meets an existing file or an existing folder. Neither dialog touches
 * the disk content itself: a button stores its answer as a flag in g_data, with the new name where
 * there is one, and closes. In the file dialog the answers for one file are cleared at every show,
 * while the answers for all files are cleared only at construction, so they survive repeated shows
 * of the same object. Free names come from the saving helpers, and both windows can be dragged by
 * any point.
 */
#include "app/GlobalData.h"
#include "dialogs/AlreadyExistFileDlg.h"
#include "dialogs/DialogLayout.h"
#include "dialogs/FolderExist.h"
#include "dialogs/SaveNames.h"
#include "dialogs/WindowDragging.h"
#include "ui_AlreadyExistFileDlg.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>

namespace {

void StyleTitle(QLabel* title, const QString& text) {
    title->setStyleSheet(QStringLiteral("background-color:white;"));
    title->setFont(QFont(QStringLiteral("Segoe UI Semibold"), 10, QFont::Bold));
    title->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    title->setText(text);
}

} // namespace

// The form object is allocated here and owned through a raw pointer, unlike the dialogs that
// inherit their form; every widget is reached through m_pUi.
AlreadyExistFileDlg::AlreadyExistFileDlg(QWidget* parent)
    : QDialog(parent), m_pUi(new Ui::AlreadyExistFileDlg) {
    m_pUi->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    ApplyLanguageLayout();
    m_pUi->lower_barlabel->setStyleSheet(QStringLiteral("background-color:white;"));
    ApplyTitle();
    g_data.m_bOverwriteThis = g_data.m_bRenameThis = g_data.m_bSkipThis = 0;
    // The answers for all files are reset only here, so constructing a new dialog also forgets an
    // earlier choice made for all files.
    g_data.m_bOverwriteAll = g_data.m_bRenameAll = g_data.m_bSkipAll = 0;
    connect(m_pUi->RenameBtn, &QPushButton::clicked, this, &AlreadyExistFileDlg::OnRenameButton);
    connect(m_pUi->OverwriteBtn, &QPushButton::clicked, this, &AlreadyExistFileDlg::OnWriteButton);
    connect(m_pUi->SkipBtn, &QPushButton::clicked, this, &AlreadyExistFileDlg::OnSkipButton);
    connect(m_pUi->RenameAllBtn, &QPushButton::clicked, this, &AlreadyExistFileDlg::OnRenameAllButton);
    connect(m_pUi->OverwriteAllBtn, &QPushButton::clicked, this, &AlreadyExistFileDlg::OnOverwriteAllButton);
    connect(m_pUi->SkipAllBtn, &QPushButton::clicked, this, &AlreadyExistFileDlg::OnSkipAllButton);
}

// Frees only the form object, which is a set of pointers. The widgets are children of the dialog
// and are deleted by Qt with it.
AlreadyExistFileDlg::~AlreadyExistFileDlg() {
    delete m_pUi;
}

void AlreadyExistFileDlg::ApplyTitle() {
    StyleTitle(m_pUi->label_8, tr("File Exists"));
}

void AlreadyExistFileDlg::ApplyLanguageLayout() {
    using namespace lang;
    const Ui::AlreadyExistFileDlg& ui = *m_pUi;
    // One mask for the languages that share a rectangle: Dutch (128) matches because its bit is in
    // the mask, Italian does not and gets its own entry. It has to stay a compile-time constant:
    // wideLabels | IT is an int, and brace initialization narrows it to uint16_t only for a
    // constant that fits.
    const uint16_t wideLabels = DE | FR | ES | JA | DU | BR | HI;
    // Wider buttons have to fit both their neighbour and the dialog. In German, Overwrite All
    // spans 190 to 320 and Skip All 340 to 470, inside the width of 476; in English they span 190
    // to 291 and 350 to 451.
    ApplyDialogLayout(
        this, 476, 259,
        {{ui.lower_barlabel, {2, 229, 472, 27}},
         {ui.frame, {1, 0, 474, 259}},
         {ui.label_8, {2, 2, 470, 25}},
         {ui.label_3, {10, 2, 24, 24}},
         {ui.FileNameText,
          ForLanguage({143, 45, 311, 25}, {{wideLabels, {155, 45, 311, 25}}, {IT, {140, 45, 311, 25}}})},
         {ui.RenameFileText, ForLanguage({147, 85, 311, 25}, {{wideLabels, {155, 85, 311, 25}},
                                                              {IT, {140, 85, 311, 25}},
                                                              {CN | KO, {143, 85, 311, 25}}})},
         {ui.RenameBtn, ForLanguage({40, 135, 101, 27}, {{DE | JA, {40, 135, 110, 27}}})},
         {ui.SkipAllBtn, ForLanguage({350, 190, 101, 27}, {{DE, {340, 190, 130, 27}},
                                                           {JA | DU | BR, {350, 190, 120, 27}},
                                                           {HI, {340, 190, 120, 27}}})},
         {ui.label_2, ForLanguage({40, 45, 71, 20}, {{wideLabels | IT, {20, 45, 130, 20}}})},
         {ui.RenameAllBtn, ForLanguage({40, 190, 101, 27}, {{DE, {40, 190, 110, 27}},
                                                            {ES, {40, 190, 130, 27}},
                                                            {JA | DU | BR, {40, 190, 120, 27}},
                                                            {HI, {40, 190, 140, 27}}})},
         {ui.OverwriteBtn, ForLanguage({190, 135, 101, 27}, {{DE | JA, {190, 135, 110, 27}}})},
         {ui.label_4, ForLanguage({40, 85, 81, 20}, {{DE | FR | IT | ES | DU | BR | HI, {20, 85, 110, 20}},
                                                     {JA, {20, 85, 140, 20}}})},
         {ui.OverwriteAllBtn, ForLanguage({190, 190, 101, 27}, {{DE | JA | DU | BR, {190, 190, 130, 27}},
                                                                {IT, {200, 190, 120, 27}},
                                                                {ES, {200, 190, 130, 27}},
                                                                {HI, {190, 190, 140, 27}}})},
         {ui.SkipBtn, ForLanguage({350, 135, 101, 27}, {{DE | JA, {350, 135, 110, 27}}})}});
}

// The proposal is always a name nobody uses yet, so Rename never lands on another existing file.
void AlreadyExistFileDlg::PrepareNames() {
    const QString& name = g_data.m_strTargetFileName;
    m_pUi->FileNameText->setText(name);
    // The name is appended without a separator, so the folder text has to bring its own at the
    // end.
    const QString folder = saving::CurrentTargetFolder();
    QString proposal = name;
    // A name that is still free is proposed unchanged. Otherwise the search gets the shared copy
    // counter, which the OK button of SavingFinishDlg sets back to 0.
    if (saving::IsTaken(folder + name))
        proposal = saving::NextFreeCopyName(folder, name, g_data.m_nCopyCounter);
    m_pUi->RenameFileText->setText(proposal);

    const QFont buttonFont(QStringLiteral("Segoe UI"), 10);
    // With exactly one item there is nothing to apply a choice to beyond it, so the three buttons
    // for all files are hidden. Visibility is set on every call because the same dialog can be
    // shown again with another count.
    const bool showAll = g_data.m_nSavedItemCount != 1;
    for (QPushButton* button : {m_pUi->RenameBtn, m_pUi->OverwriteBtn, m_pUi->SkipBtn})
        button->setFont(buttonFont), button->show();
    for (QPushButton* button : {m_pUi->RenameAllBtn, m_pUi->OverwriteAllBtn, m_pUi->SkipAllBtn})
        button->setFont(buttonFont), button->setVisible(showAll);
}

// Takes the name as it stands in the box at the click, not the proposal. An unacceptable name only
// beeps: no flag is set and the dialog stays open for another try.
void AlreadyExistFileDlg::OnRenameButton() {
    const QString name = m_pUi->RenameFileText->text();
    if (!saving::IsAcceptableName(name)) {
        QApplication::beep();
        return;
    }
    g_data.m_strRenameTo = name;
    g_data.m_bRenameThis = 1;
    close();
}

void AlreadyExistFileDlg::OnWriteButton() {
    g_data.m_bOverwriteThis = 1;
    close();
}

void AlreadyExistFileDlg::OnSkipButton() {
    g_data.m_bSkipThis = 1;
    close();
}

// Sets only the flag for all files, not m_bOverwriteThis, so whoever reads the answer has to look
// at both. Rename All works the same way.
void AlreadyExistFileDlg::OnOverwriteAllButton() {
    g_data.m_bOverwriteAll = 1;
    close();
}

void AlreadyExistFileDlg::OnRenameAllButton() {
    g_data.m_bRenameAll = 1;
    close();
}

// Sets both flags, so the current file counts as skipped as well as the ones after it.
void AlreadyExistFileDlg::OnSkipAllButton() {
    g_data.m_bSkipAll = 1;
    g_data.m_bSkipThis = 1;
    close();
}

// Clears just the three answers for one file; a choice for all files stays. If the dialog is
// closed without a button, these three remain 0. The names are prepared before the base call, so
// the window opens with the current file.
void AlreadyExistFileDlg::showEvent(QShowEvent* event) {
    g_data.m_bOverwriteThis = g_data.m_bRenameThis = g_data.m_bSkipThis = 0;
    PrepareNames();
    QDialog::showEvent(event);
}

void AlreadyExistFileDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ApplyTitle();
        ApplyLanguageLayout();
    }
    QDialog::changeEvent(event);
}

// The whole window is the handle here. m_bDragging is shared by press and release, and the offset
// by all three mouse handlers.
void AlreadyExistFileDlg::mousePressEvent(QMouseEvent* event) {
    dragging::AnywherePress(this, event, m_bDragging, m_ptDragOffset);
}

void AlreadyExistFileDlg::mouseMoveEvent(QMouseEvent* event) {
    dragging::AnywhereMove(this, event, m_ptDragOffset);
}

void AlreadyExistFileDlg::mouseReleaseEvent(QMouseEvent* event) {
    dragging::AnywhereRelease(this, event, m_bDragging, m_ptDragOffset);
}

// Has no parent, so no other widget deletes it: its creator owns it.
FolderExist::FolderExist() : QDialog(nullptr) {
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    ApplyLanguageLayout();
    lower_barlabel->setStyleSheet(QStringLiteral("background-color:white;"));
    ApplyTitle();
    g_data.m_bFolderCancel = 0;
    g_data.m_bFolderRename = 0;
    ProposeNewName();
    connect(RenameBtn, &QPushButton::clicked, this, &FolderExist::RenameProc);
    connect(OverwriteBtn, &QPushButton::clicked, this, &FolderExist::OverWriteProc);
    connect(CancelBtn, &QPushButton::clicked, this, &FolderExist::CancelProc);
}

void FolderExist::ApplyTitle() {
    StyleTitle(label_8, tr("Folder Exists"));
}

// In the shifted languages label_2 grows to 142 units from x 20 and ends at 162, so the folder
// name moves from 157 to 167 and the new name from 156 to 166. Change label and text positions
// together.
void FolderExist::ApplyLanguageLayout() {
    using namespace lang;
    const uint16_t shifted = ES | JA | DU | BR | HI;
    ApplyDialogLayout(
        this, 500, 212,
        {{lower_barlabel, {2, 180, 494, 29}},
         {frame, {1, 0, 497, 211}},
         {label, {130, 80, 261, 31}},
         {label_8, {2, 2, 493, 25}},
         {label_3, ForLanguage({10, 2, 24, 24}, {{shifted, {10, 2, 32, 24}}})},
         {label_2, ForLanguage({40, 40, 91, 20}, {{DE | FR | shifted, {20, 40, 142, 20}}})},
         {CancelBtn, {351, 140, 101, 32}},
         {FolderNameTxt, ForLanguage({157, 40, 295, 25}, {{shifted, {167, 40, 295, 25}}})},
         {RenameToText, ForLanguage({156, 80, 295, 25}, {{shifted, {166, 80, 295, 25}}})},
         {label_4, ForLanguage({40, 80, 81, 20},
                               {{DE | FR | ES | DU | BR | HI, {20, 80, 115, 20}}, {JA, {20, 80, 142, 20}}})},
         {RenameBtn, {110, 140, 101, 32}},
         {OverwriteBtn, {229, 140, 101, 32}}});
}

// A plain file of the candidate's name counts as taken too: a folder could not be made there.
void FolderExist::ProposeNewName() {
    FolderNameTxt->setText(g_data.m_strFolderName);
    const QString parent = g_data.m_strDestinationDir + QLatin1Char('/');
    // A local counter starting at 0 restarts the numbering on every call and keeps folder names
    // from using up the counter shared by the file copies.
    int32_t counter = 0;
    RenameToText->setText(saving::NextFreeCopyName(parent, g_data.m_strFolderName, counter));
}

// Stores the new name in the same field that ProposeNewName reads, so after a rename the next show
// would present the new name as the existing folder. A refused name changes nothing and leaves the
// dialog open.
void FolderExist::RenameProc() {
    const QString name = RenameToText->text();
    if (!saving::IsAcceptableName(name)) {
        QApplication::beep();
        return;
    }
    g_data.m_bFolderRename = 1;
    g_data.m_strFolderName = name;
    close();
}

void FolderExist::OverWriteProc() {
    // Takes back an earlier rename answer, so that rename and overwrite are not both set after
    // this click.
    g_data.m_bFolderRename = 0;
    g_data.m_bFolderOverwrite = 1;
    close();
}

void FolderExist::CancelProc() {
    g_data.m_bFolderCancel = 1;
    close();
}

void FolderExist::showEvent(QShowEvent* event) {
    // The folder name may have changed since construction, so the proposal is worked out again;
    // this also replaces text left in the box from an earlier show.
    ProposeNewName();
    QDialog::showEvent(event);
}

void FolderExist::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // The form's texts are restored first, then the title is set over them.
        retranslateUi(this);
        ApplyTitle();
        ApplyLanguageLayout();
    }
    QDialog::changeEvent(event);
}

void FolderExist::mousePressEvent(QMouseEvent* event) {
    dragging::AnywherePress(this, event, m_bDragging, m_ptDragOffset);
}

void FolderExist::mouseMoveEvent(QMouseEvent* event) {
    dragging::AnywhereMove(this, event, m_ptDragOffset);
}

void FolderExist::mouseReleaseEvent(QMouseEvent* event) {
    dragging::AnywhereRelease(this, event, m_bDragging, m_ptDragOffset);
}
