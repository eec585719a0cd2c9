/*
 * Holds the notices shown after a repair and after a save, together with the layout functions that
 * other dialogs use as well. A dialog's ApplyLanguageLayout lists design rectangles, ForLanguage
 * picks the one for the current language, and ApplyDialogLayout scales them all by
 * g_data.m_fDpiScale. This runs at construction and again on a language change. The save notice
 * also keeps the saved path in g_data, for its button that opens the folder.
 */
#include "app/GlobalData.h"
#include "dialogs/DialogLayout.h"
#include "dialogs/SavingFinishDlg.h"
#include "dialogs/WindowDragging.h"
#include "dialogs/repairFinishDialog.h"
#include "layout/ScaledGeometry.h"
#include "platform/PlatformShell.h"

#include <QDebug>
#include <QEvent>
#include <QFileInfo>
#include <QMouseEvent>

namespace {

// Width of the strip both dialogs are dragged by, in design units.
constexpr int kStripWidth = 498;

// The image set of the window factor; no set (and so no pictures) for factors between the three.
QString ImageSet() {
    return ImageSetFolder(g_data.m_fDpiScale);
}

QFont TitleFont() {
    return QFont(QStringLiteral("Segoe UI Semibold"), 10, QFont::Bold);
}

// Frameless top-level window with the panel and bar colours both dialogs share.
template <typename Dialog> void PrepareFrame(Dialog* dialog) {
    // A template because the two dialogs get these widgets from separate form classes with no
    // common base for them; the names label_3, frame, label_8 and lower_barlabel have to exist in
    // both. Call it after setupUi, which creates them.
    dialog->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    dialog->ApplyLanguageLayout();
    dialog->label_3->setStyleSheet(QStringLiteral("background-color: rgb(249,249,249);"));
    dialog->frame->setStyleSheet(QStringLiteral("background-color: rgb(249,249,249);"));
    dialog->label_8->setStyleSheet(QStringLiteral("background-color:white;"));
    dialog->lower_barlabel->setStyleSheet(QStringLiteral("background-color:white;"));
}

// An empty set leaves the button's style untouched, so it stays a plain button. The set is used as
// a prefix of the file name and has to end with its separator.
void SetOkButtonImages(QPushButton* button, const QString& set, bool withHover) {
    if (set.isEmpty())
        return;
    QString sheet = QStringLiteral("QPushButton{border-image: url(%1OK- Normal.png);}").arg(set);
    // Hover and pressed share one picture. The rule is added to the same sheet because a second
    // setStyleSheet call would replace the first.
    if (withHover)
        sheet += QStringLiteral("QPushButton:hover,QPushButton:pressed{border-image: url(%1OK- Hot.png);}")
                     .arg(set);
    button->setStyleSheet(sheet);
}

} // namespace

// Walks a table of pointers to the flag members and returns the bit of the first flag that is set:
// with only the Italian flag set the result is 4. A new language needs a bit in lang and a row
// here; without the row its overrides would never match.
uint16_t CurrentLanguageBit() {
    const struct {
        int GlobalData::*flag;
        uint16_t bit;
    } languages[] = {
        {&GlobalData::m_bLangGerman, lang::DE},   {&GlobalData::m_bLangFrench, lang::FR},
        {&GlobalData::m_bLangItalian, lang::IT},  {&GlobalData::m_bLangSpanish, lang::ES},
        {&GlobalData::m_bLangJapanese, lang::JA}, {&GlobalData::m_bLangChinese, lang::CN},
        {&GlobalData::m_bLangKorean, lang::KO},   {&GlobalData::m_bLangDutch, lang::DU},
        {&GlobalData::m_bLangBrazil, lang::BR},   {&GlobalData::m_bLangHindi, lang::HI},
    };
    for (const auto& language : languages)
        if (g_data.*language.flag)
            return language.bit;
    return 0;
}

DesignRect ForLanguage(const DesignRect& english, std::initializer_list<LanguageRect> overrides) {
    const uint16_t current = CurrentLanguageBit();
    // English gives 0, which matches no mask, so the loop falls through to the base rectangle.
    // French (2) fails against BR | HI (768) and passes against DE | FR (3). The first match wins,
    // so order matters if two masks share a language.
    for (const LanguageRect& other : overrides)
        if (other.languages & current)
            return other.rect;
    return english;
}

void ApplyDialogLayout(QWidget* dialog, int designWidth, int designHeight,
                       std::initializer_list<PlacedWidget> widgets) {
    // Works from the design values and not from the widgets' present geometry, so repeated calls
    // do not add up, and a changed factor takes effect at the next call.
    const float s = g_data.m_fDpiScale;
    ApplyScaledFixedSize(dialog, designWidth, designHeight, s);
    for (const PlacedWidget& placed : widgets)
        ApplyScaledGeometry(placed.widget, placed.rect, s);
}

// Fills in everything but the result text in repairedLabl, which is not set here.
repairFinishDialog::repairFinishDialog(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    PrepareFrame(this);
    ApplyTitle();
    label_2->clear();
    const QString set = ImageSet();
    // Without a picture set the labels keep no picture, rather than being given a path that leads
    // nowhere.
    if (!set.isEmpty()) {
        label_3->setPixmap(QPixmap(set + QStringLiteral("16.png")));
        label_2->setPixmap(QPixmap(set + QStringLiteral("Mark.png")));
    }
    // This button gets the normal picture only; the save notice also asks for the hover one.
    SetOkButtonImages(OkBtn, set, false);
    OkBtn->setFont(TitleFont());
    OkBtn->setText(tr("OK"));
    connect(OkBtn, &QPushButton::clicked, this, &repairFinishDialog::OnOK);
}

void repairFinishDialog::ApplyTitle() {
    label_8->setFont(TitleFont());
    label_8->setAlignment(Qt::AlignCenter);
    label_8->setText(QString());
    label_8->setText(tr("Repair Complete"));
}

void repairFinishDialog::ApplyLanguageLayout() {
    using namespace lang;
    // Only w and h of this rectangle are used; it borrows ForLanguage to choose the window size.
    const DesignRect size =
        ForLanguage({0, 0, 498, 174}, {{DU, {0, 0, 520, 184}}, {BR | HI, {0, 0, 510, 184}}});
    // The window grows in Dutch, Portuguese and Hindi, and frame, bar and button have to grow with
    // it. In Dutch the window is 520 by 184, the bar ends at 516 and 178, and the OK button at 495
    // and 171, so it stays on the bar.
    ApplyDialogLayout(
        this, size.w, size.h,
        {{repairedLabl, ForLanguage({150, 38, 349, 89}, {{DE | FR | JA | CN | KO, {110, 38, 349, 89}},
                                                         {IT, {110, 38, 349, 91}},
                                                         {ES, {110, 30, 349, 110}},
                                                         {DU | BR | HI, {110, 25, 410, 120}}})},
         {lower_barlabel,
          ForLanguage({2, 135, 494, 37}, {{DU, {2, 135, 514, 43}}, {BR | HI, {2, 135, 504, 43}}})},
         {frame, ForLanguage({1, 0, 497, 173}, {{DU, {1, 0, 518, 183}}, {BR | HI, {1, 0, 508, 183}}})},
         {label, {130, 80, 261, 31}},
         {label_2, {20, 50, 66, 66}},
         {label_8, ForLanguage({2, 2, 493, 25}, {{DU | BR | HI, {2, 2, 504, 25}}})},
         {label_3, {10, 2, 24, 24}},
         {OkBtn,
          ForLanguage({395, 140, 90, 26}, {{DU, {395, 145, 100, 26}}, {BR | HI, {395, 140, 100, 26}}})}});
}

bool repairFinishDialog::IsInTitleBar(const QPoint& pos) const {
    return dragging::IsInTitleStrip(pos, kStripWidth, g_data.m_fDpiScale);
}

void repairFinishDialog::OnOK() {
    close();
}

void repairFinishDialog::mousePressEvent(QMouseEvent* event) {
    dragging::TitleStripPress(this, event, kStripWidth, m_ptDragOffset);
    // The strip helper sees the press before the base class does; for move and release the base
    // class comes first.
    QDialog::mousePressEvent(event);
}

void repairFinishDialog::mouseMoveEvent(QMouseEvent* event) {
    QDialog::mouseMoveEvent(event);
    dragging::TitleStripMove(this, event, m_ptDragOffset);
}

void repairFinishDialog::mouseReleaseEvent(QMouseEvent* event) {
    QDialog::mouseReleaseEvent(event);
    dragging::TitleStripRelease();
}

void repairFinishDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // Puts the form's texts back, so it has to come before the title and button texts are set
        // again below.
        retranslateUi(this);
        repairedLabl->clear();
        label_2->clear();
        label_8->setStyleSheet(QStringLiteral("background-color:white;"));
        ApplyTitle();
        OkBtn->setFont(TitleFont());
        OkBtn->setText(tr("OK"));
        ApplyLanguageLayout();
    }
    QDialog::changeEvent(event);
}

// ApplyTexts runs before anyone can call SetSaveCounts, so the summary is first built from the
// members' initial counts and rebuilt once the real ones arrive.
SavingFinishDlg::SavingFinishDlg(QWidget* parent, const QString& savedPath) : QDialog(parent) {
    setupUi(this);
    PrepareFrame(this);
    ApplyTexts();
    const QString set = ImageSet();
    if (!set.isEmpty()) {
        label_3->setPixmap(QPixmap(set + QStringLiteral("16.png")));
        label_2->setPixmap(QPixmap(set + QStringLiteral("logo_small.png")));
    }
    SetOkButtonImages(OkBtn, set, true);
    connect(OkBtn, &QPushButton::clicked, this, &SavingFinishDlg::OnOK);
    // The path is kept in the shared record and not in the dialog, so the button opens whatever
    // folder that field names at the time of the click.
    g_data.m_strSavedPath = savedPath;
    connect(ViewSavedFiles, &QPushButton::clicked, this, &SavingFinishDlg::ShowDestPath);
}

void SavingFinishDlg::ApplyTexts() {
    label_8->setFont(TitleFont());
    label_8->setAlignment(Qt::AlignCenter);
    label_8->setText(tr("Saving Complete"));
    label_5->setFont(TitleFont());
    // With no failures the counts are left out and the saved number is not shown. With 7 saved and
    // 2 failed the text reads "7 image(s) saved, 2 not saved."
    if (m_nFailed == 0)
        label_5->setText(tr("Image(s) saved successfully."));
    else
        label_5->setText(tr("%1 image(s) saved, %2 not saved.").arg(m_nSaved).arg(m_nFailed));
    OkBtn->setFont(TitleFont());
    OkBtn->setText(tr("OK"));
}

// Keeps the counts as members so that a language change can build the sentence again, then
// refreshes the texts at once; it can be called before or after the dialog is shown.
void SavingFinishDlg::SetSaveCounts(int saved, int failed) {
    m_nSaved = saved;
    m_nFailed = failed;
    ApplyTexts();
}

void SavingFinishDlg::ApplyLanguageLayout() {
    using namespace lang;
    // ViewSavedFiles and label_4 sit side by side: in English the button ends at 231 and the label
    // starts at 230. Both lists name all ten other languages, so their first rectangles serve
    // English alone, and a change to one list usually calls for the same in the other.
    ApplyDialogLayout(this, 498, 174,
                      {{lower_barlabel, {2, 135, 494, 37}},
                       {frame, {1, 0, 497, 173}},
                       {label, {130, 80, 261, 31}},
                       {label_2, {20, 50, 75, 66}},
                       {label_8, {2, 2, 493, 25}},
                       {label_3, {10, 2, 24, 24}},
                       {OkBtn, {395, 140, 90, 26}},
                       {ViewSavedFiles, ForLanguage({150, 94, 81, 21}, {{DE | FR, {132, 80, 120, 28}},
                                                                        {IT, {132, 84, 120, 28}},
                                                                        {ES, {132, 94, 120, 28}},
                                                                        {JA, {145, 94, 105, 28}},
                                                                        {CN, {150, 94, 81, 28}},
                                                                        {KO, {150, 94, 90, 28}},
                                                                        {DU | BR, {125, 94, 100, 21}},
                                                                        {HI, {150, 94, 100, 21}}})},
                       {label_4, ForLanguage({230, 80, 231, 50}, {{DE | FR, {245, 75, 231, 55}},
                                                                  {IT, {245, 70, 231, 55}},
                                                                  {ES, {245, 80, 270, 55}},
                                                                  {JA, {250, 80, 250, 65}},
                                                                  {CN, {230, 80, 231, 55}},
                                                                  {KO, {245, 80, 231, 55}},
                                                                  {DU, {210, 80, 231, 50}},
                                                                  {BR, {220, 80, 231, 50}},
                                                                  {HI, {255, 80, 231, 50}}})},
                       {label_5, ForLanguage({150, 60, 241, 31}, {{BR, {135, 60, 241, 31}}})}});
}

bool SavingFinishDlg::IsInTitleBar(const QPoint& pos) const {
    return dragging::IsInTitleStrip(pos, kStripWidth, g_data.m_fDpiScale);
}

void SavingFinishDlg::OnOK() {
    // Ends the numbering of this save: AlreadyExistFileDlg passes this counter on when it looks
    // for a free copy name, so the next save starts again from 0.
    g_data.m_nCopyCounter = 0;
    close();
}

// Only a folder is handed to the desktop's opener: a path that names a file (or nothing) must never
// start whatever that file would start.
void SavingFinishDlg::ShowDestPath() {
    qDebug() << g_data.m_strSavedPath;
    // Checked at the click and not when the path is stored, so a folder removed in the meantime
    // opens nothing. An empty path fails the test as well.
    if (QFileInfo(g_data.m_strSavedPath).isDir())
        platform::OpenFolder(g_data.m_strSavedPath);
}

void SavingFinishDlg::mousePressEvent(QMouseEvent* event) {
    // The strip width is given in design units, the same for both notices.
    dragging::TitleStripPress(this, event, kStripWidth, m_ptDragOffset);
    QDialog::mousePressEvent(event);
}

void SavingFinishDlg::mouseMoveEvent(QMouseEvent* event) {
    QDialog::mouseMoveEvent(event);
    dragging::TitleStripMove(this, event, m_ptDragOffset);
}

void SavingFinishDlg::mouseReleaseEvent(QMouseEvent* event) {
    QDialog::mouseReleaseEvent(event);
    dragging::TitleStripRelease();
}

void SavingFinishDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi(this);
        label_2->clear();
        label_8->setStyleSheet(QStringLiteral("background-color:white;"));
        lower_barlabel->setStyleSheet(QStringLiteral("background-color:white;"));
        // Builds the summary again from the stored counts, now in the new language; it has to
        // follow retranslateUi, which would otherwise overwrite it.
        ApplyTexts();
        ApplyLanguageLayout();
    }
    QDialog::changeEvent(event);
}
