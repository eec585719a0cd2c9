// The main window's picture sets: style sheets and pixmaps chosen by the window factor.
#include "app/GlobalData.h"
#include "mainwindow/BrowseRepairDlg.h"

#include <QPixmap>

#include <initializer_list>

namespace {

// Turns the window factor in g_data.m_fDpiScale into Qt style sheets and pixmaps for the main
// window. A factor is first mapped to a picture set, the set to a resource folder, and the folder
// plus a list of states to the text of a sheet. The form widgets and the separate buttons use
// different mappings that can disagree: 1.1 gives the form the 144-DPI set but gives the add-files
// button none. Two of the members write straight onto widgets, which must already exist, and the
// other two only return text for the caller to apply. No result is cached, so a changed factor
// shows only after these members run again.
enum class PictureSet { None, Dpi96, Dpi120, Dpi144 };

// The form widgets: 1.0 and 1.25 have their own sets; factors above 2 and below 2.5 have none; every
// other factor takes the 144-DPI set.
PictureSet FormPictureSet(float s) {
    // The exact tests must come first: 1.0 and 1.25 also satisfy the `<= 2.0f` test below and
    // would otherwise land in the 144-DPI set.
    if (s == 1.0f)
        return PictureSet::Dpi96;
    // 1.0, 1.25 and 1.5 are exact in binary, so comparing floats with == works for factors set to
    // these values. A computed 1.2499 would miss and take the 144-DPI set.
    if (s == 1.25f)
        return PictureSet::Dpi120;
    // Both limits belong to the set: 2.0 and 2.5 match, 2.25 does not. Factors below 1.0, such as
    // 0.75, match too.
    if (s == 1.5f || s <= 2.0f || s >= 2.5f)
        return PictureSet::Dpi144;
    return PictureSet::None;
}

// The add-files picture, the language button and the More Tools button: 1.0, 1.25, or at least 1.5.
PictureSet ButtonPictureSet(float s) {
    if (s == 1.0f)
        return PictureSet::Dpi96;
    if (s == 1.25f)
        return PictureSet::Dpi120;
    // There is no gap above 1.5 here, so 2.25 gives the 144-DPI set although the form gets none.
    // Factors such as 1.1 or 1.4 fall through to None.
    if (s >= 1.5f)
        return PictureSet::Dpi144;
    return PictureSet::None;
}

// The result ends in a slash because callers append the bare file name. None gives a null string,
// which would leave a path without a folder, so callers test for None before they build a path.
QString Folder(PictureSet set) {
    switch (set) {
    case PictureSet::Dpi96:
        return QStringLiteral(":/images/96-DPI/");
    case PictureSet::Dpi120:
        return QStringLiteral(":/images/120-DPI/");
    case PictureSet::Dpi144:
        return QStringLiteral(":/images/144-DPI/");
    case PictureSet::None:
        break;
    }
    return QString();
}

// One picture per state; an empty state is the button's plain look.
struct StatePicture {
    // The text after the colon in a Qt selector, such as hover or disabled. Both members point to
    // string literals and own nothing.
    const char* state;
    const char* picture;
};

// 96 and 120 DPI: rules on the object name drawing the picture with `image`, without a border.
QString ObjectNameRules(const QString& name, const QString& folder,
                        std::initializer_list<StatePicture> states) {
    QString sheet;
    // Rules come out in list order, and among equally specific rules Qt lets the last one win. A
    // button under the mouse is hovered as well as pressed, so Pressed has to follow hover in the
    // list.
    for (const StatePicture& entry : states) {
        const QString state = QLatin1String(entry.state);
        const QString selector = QStringLiteral("QPushButton#") + name +
                                 (state.isEmpty() ? QString() : QLatin1Char(':') + state) +
                                 (state == QLatin1String("Pressed") ? QStringLiteral(" ") : QString());
        // For CloseBtn in the 96-DPI set the hover entry becomes
        // `QPushButton#CloseBtn:hover{image: url(:/images/96-DPI/close-2.png);border: none;}`.
        sheet += selector + QStringLiteral("{image: url(") + folder + QLatin1String(entry.picture) +
                 QStringLiteral(");border: none;}");
    }
    return sheet;
}

// 144 DPI: rules without the object name stretching the picture with `border-image`.
QString BorderImageRules(const QString& folder, std::initializer_list<StatePicture> states) {
    QString sheet;
    for (const StatePicture& entry : states) {
        const QString state = QLatin1String(entry.state);
        // The plain look is written as `:enabled`, which is as specific as `:hover`, so the empty
        // state must stand first in the list or it would override the others. A disabled button
        // does not match this rule and needs its own disabled entry to get a picture.
        if (state.isEmpty())
            sheet += QStringLiteral("QPushButton:enabled {border-image: url(");
        else
            sheet += QStringLiteral("QPushButton:") + state + QStringLiteral(" { border-image: url(");
        sheet += folder + QLatin1String(entry.picture) + QStringLiteral(");}");
    }
    return sheet;
}

// The name matters only for the 96 and 120 sets; the 144-DPI rules ignore it.
QString ButtonRules(PictureSet set, const QString& name, std::initializer_list<StatePicture> states) {
    const QString folder = Folder(set);
    return set == PictureSet::Dpi144 ? BorderImageRules(folder, states)
                                     : ObjectNameRules(name, folder, states);
}

QString CheckBoxRules(const QString& folder) {
    return QStringLiteral("QCheckBox::indicator:checked {image: url(") + folder +
           QStringLiteral("img_SelectCheckBox.png);}QCheckBox::indicator:unchecked {image: url(") + folder +
           QStringLiteral("img_UnSelectCheckBox.png);}QCheckBox::indicator:indeterminate {image: url(") +
           folder + QStringLiteral("img_PartiallyCheckBox.png);}");
}

} // namespace

void BrowseRepairDlg::ApplyDpiStyleSheets() {
    // Set before the factor is examined, so the progress bar gets this look even when no picture
    // set applies.
    progressBar->setStyleSheet(QStringLiteral(
        "QProgressBar:horizontal {border: 1px solid gray;border-radius: 2px;background: white;padding: "
        "0px;text-align: right;}QProgressBar::chunk:horizontal {background: qlineargradient(x1: 0, y1: "
        "0.5, x2: 1, y2: 0.5, stop: 0 green);}"));

    // With a factor such as 2.25 the method stops here, and the other widgets keep whatever sheets
    // and pixmaps they had.
    const PictureSet set = FormPictureSet(g_data.m_fDpiScale);
    if (set == PictureSet::None)
        return;
    const QString folder = Folder(set);
    const bool dpi96 = set == PictureSet::Dpi96;
    const bool dpi144 = set == PictureSet::Dpi144;
    // setStyleSheet replaces the button's earlier sheet, so one call has to carry every state of
    // that button. The object name must be set beforehand, since the 96 and 120 rules select by
    // it.
    const auto rules = [set](QPushButton* button, std::initializer_list<StatePicture> states) {
        button->setStyleSheet(ButtonRules(set, button->objectName(), states));
    };

    for (QCheckBox* box : {checkBox1, checkBox1_2, ThumbChkbx})
        box->setStyleSheet(CheckBoxRules(folder));
    for (QPushButton* button : {AbutBtn, AbutBtn_2})
        rules(button, {{"", "info 1.bmp"}, {"hover", "info 2.bmp"}, {"Pressed", "info 2.bmp"}});
    for (QPushButton* button : {HelpBtn, HelpBtn_2})
        rules(button,
              {{"", "img_Help.bmp"}, {"hover", "img_HelpHover.bmp"}, {"Pressed", "img_HelpHover.bmp"}});
    // Neither list has a hover entry, so the normal face stays under the mouse until the button is
    // pressed. AddFilesProcess puts the translated caption on this button.
    if (set == PictureSet::Dpi120)
        rules(AddFilesBtnN, {{"", "Cancel- Normal.png"}, {"Pressed", "add 2.png"}});
    else
        rules(AddFilesBtnN, {{"", "add 1.png"}, {"Pressed", "add 2.png"}});
    for (QPushButton* button : {CloseBtn, CloseBtn_2}) {
        // File names do not carry over between sets: the resting face is close-1.png at 96 DPI and
        // close_2.png in the others.
        if (dpi96)
            rules(button, {{"", "close-1.png"}, {"hover", "close-2.png"}, {"Pressed", "close_1.png"}});
        else
            rules(button, {{"", "close_2.png"}, {"hover", "close.png"}, {"Pressed", "close_1.png"}});
    }
    for (QPushButton* button : {MinimiseBtn, MinimiseBtn_2}) {
        // Written out because ButtonRules cannot emit the minimum size. The plain `QPushButton`
        // selector also keeps the picture when the button is disabled.
        if (dpi144)
            button->setStyleSheet(
                QStringLiteral("QPushButton{min-height: 20px;min-width: 20px; border-image: "
                               "url(:/images/144-DPI/minimize-1.png)}QPushButton:hover { border-image: "
                               "url(:/images/144-DPI/minimize-2.png)}QPushButton:pressed { border-image: "
                               "url(:/images/144-DPI/minimize-2.png);}"));
        else
            rules(button,
                  {{"", "minimize-1.png"}, {"hover", "minimize-2.png"}, {"Pressed", "minimize-2.png"}});
    }
    for (QPushButton* button : {MenuBtn, MenuBtn_2}) {
        if (set == PictureSet::Dpi120)
            rules(button,
                  {{"", "img_Menu.bmp"}, {"hover", "img_MenuHover.bmp"}, {"Pressed", "img_MenuHover.bmp"}});
        else if (dpi144)
            rules(button,
                  {{"", "img_Menu.png"}, {"hover", "img_MenuHover.png"}, {"Pressed", "img_MenuPress.png"}});
        else
            rules(button,
                  {{"", "img_Menu.png"}, {"hover", "img_MenuHover.png"}, {"Pressed", "img_MenuHover.png"}});
    }
    // The remove button keeps the object-name form in every set.
    RemovFileBtnN->setStyleSheet(ObjectNameRules(
        RemovFileBtnN->objectName(), folder,
        {{"", "Remove File 1.png"}, {"hover", "Remove File 2.png"}, {"Pressed", "Remove File 3.png"}}));
    for (QPushButton* button : {UpdateBtn, UpdateBtn_2}) {
        // The resting rule has no state here, so the hover, pressed and disabled rules each
        // override it.
        if (dpi144)
            button->setStyleSheet(QStringLiteral(
                "QPushButton{border-image: url(:/images/144-DPI/update-1.BMP)}QPushButton:hover { "
                "border-image: url(:/images/144-DPI/update-2.BMP)}QPushButton:pressed { border-image: "
                "url(:/images/144-DPI/update-2.BMP);}QPushButton:disabled { border-image: "
                "url(:/images/144-DPI/update-3.BMP);}"));
        else if (dpi96)
            rules(button, {{"", "update-1.BMP"},
                           {"hover", "update-2.BMP"},
                           {"disabled", "update-3.BMP"},
                           {"Pressed", "update-2.BMP"}});
        else
            rules(button, {{"", "update-2.BMP"},
                           {"hover", "update-1.BMP"},
                           {"disabled", "update-3.BMP"},
                           {"Pressed", "update-1.BMP"}});
    }
    // The 96-DPI set has no hover entry and shows back_b.bmp both pressed and disabled. The other
    // sets have no pressed entry, so a press under the mouse keeps the hover picture.
    if (dpi96)
        rules(BackBtn, {{"", "back_a.bmp"}, {"Pressed", "back_b.bmp"}, {"disabled", "back_b.bmp"}});
    else
        rules(BackBtn, {{"", "Back_Nor.bmp"}, {"hover", "Back_H.bmp"}, {"disabled", "Back-Disable.bmp"}});
    // The save button's sheets are written without the object name, with border-image, in every set.
    if (dpi144)
        SaveRepairBtn->setStyleSheet(
            QStringLiteral("QPushButton:enabled {border-image: url(:/images/144-DPI/save 3.png);}"
                           "QPushButton:disabled { border-image: url(:/images/144-DPI/save 2.png);}"));
    else
        SaveRepairBtn->setStyleSheet(QStringLiteral("QPushButton::enabled{border-image: url(") + folder +
                                     (dpi96 ? QStringLiteral("save 1.png") : QStringLiteral("save 3.png")) +
                                     QStringLiteral(");}QPushButton:disabled{border-image: url(") + folder +
                                     QStringLiteral("save 2.png);}"));
    rules(StartRepairFilesBtnN, {{"", "Repair 1.png"}, {"disabled", "Repair 2.png"}});
    // At 96 and 120 DPI this single rule covers the disabled button too; at 144 DPI it becomes an
    // `:enabled` rule and does not.
    rules(StopRepairProcessBtn, {{"", "stop-1.png"}});

    // Loaded once for all the labels; QPixmap is implicitly shared, so handing it to each label
    // does not copy the image.
    const QPixmap separator(folder + QStringLiteral("img_MenuSeperator.png"));
    for (QLabel* label : {SeperateLbl, SeperateLbl_2, SeperateLbl_3, SeperateLbl_4, SeperateLbl_5,
                          SeperateLbl_6, SeperateLbl_7, SeperateLbl_8})
        label->setPixmap(separator);
    const QPixmap ribbon(folder + QStringLiteral("top ribbon.png"));
    topBar->setPixmap(ribbon);
    topBar_2->setPixmap(ribbon);
    const QPixmap icon(folder + QStringLiteral("16.png"));
    label_5->setPixmap(icon);
    label_6->setPixmap(icon);
    image_labelN->setPixmap(QPixmap(folder + QStringLiteral("Product Name.png")));
}

// Picks the add-files picture by language as well as by factor. The first entry whose flag is
// non-zero wins, so table order decides if several are set.
void BrowseRepairDlg::SetAddFileButtonStyle() {
    const PictureSet set = ButtonPictureSet(g_data.m_fDpiScale);
    const struct {
        // A pointer to a data member lets the loop read each flag from g_data; it fits only
        // members of type int.
        int GlobalData::*flag;
        const char* code;
    } codes[] = {
        {&GlobalData::m_bLangEnglish, "EN"},  {&GlobalData::m_bLangGerman, "GR"},
        {&GlobalData::m_bLangFrench, "FR"},   {&GlobalData::m_bLangItalian, "IT"},
        {&GlobalData::m_bLangSpanish, "ES"},  {&GlobalData::m_bLangChinese, "CN"},
        {&GlobalData::m_bLangJapanese, "JA"}, {&GlobalData::m_bLangKorean, "KO"},
        {&GlobalData::m_bLangDutch, "DU"},    {&GlobalData::m_bLangBrazil, "BR"},
        {&GlobalData::m_bLangHindi, "HI"},
    };
    QString sheet;
    for (const auto& entry : codes) {
        // Without a picture set every entry is skipped, and the sheet stays empty.
        if (set == PictureSet::None || !(g_data.*entry.flag))
            continue;
        const QString code = QLatin1String(entry.code);
        QString folder = Folder(set);
        // Korean pictures have their own tree: at 1.0 the folder becomes :/images/Korean/96-DPI/
        // and the resting face Add fileKO.png inside it.
        if (code == QLatin1String("KO"))
            folder.replace(QStringLiteral(":/images/"), QStringLiteral(":/images/Korean/"));
        sheet = QStringLiteral("QPushButton:enabled {border-image: url(") + folder +
                QStringLiteral("Add file") + code +
                QStringLiteral(".png);}QPushButton:hover { border-image: url(") + folder +
                QStringLiteral("Add file hot") + code +
                QStringLiteral(".png);}QPushButton:pressed {border-image: url(") + folder +
                QStringLiteral("Add filepress") + code + QStringLiteral(".png)}");
        break;
    }
    // Also runs with an empty sheet, which clears a picture left from an earlier language or
    // factor.
    m_pAddFilesImageBtn->setStyleSheet(sheet);
}

// Returns the sheet without applying it, and a null string when no set fits. The sheets are
// spelled out whole because the file names differ from set to set. Hover follows enabled so that
// it wins under the mouse, and the last rule hides the arrow Qt draws on a button with a menu.
QString BrowseRepairDlg::LanguageButtonStyle() const {
    switch (ButtonPictureSet(g_data.m_fDpiScale)) {
    case PictureSet::Dpi96:
        return QStringLiteral(
            "QPushButton:enabled {border-image: url(:/images/96-DPI/Lang- Flag 1.bmp);}"
            "QPushButton:hover { border-image: url(:/images/96-DPI/Lang- FlagHover.bmp);}"
            "QPushButton:disabled { border-image: url(:/images/96-DPI/Lang- Flag disable.bmp);}"
            "QPushButton::menu-indicator{image:none;}");
    case PictureSet::Dpi120:
        return QStringLiteral(
            "QPushButton:enabled {border-image: url(:/images/120-DPI/Lang- Flag 120 hot.bmp);}"
            "QPushButton:hover { border-image: url(:/images/120-DPI/Lang- Flag hover.bmp);}"
            "QPushButton:disabled { border-image: url(:/images/120-DPI/Lang- Flag disable "
            "hot.bmp);}QPushButton::menu-indicator{image:none;}");
    case PictureSet::Dpi144:
        return QStringLiteral(
            "QPushButton:enabled {border-image: url(:/images/144-DPI/Lang- Flag N.bmp);}"
            "QPushButton:hover { border-image: url(:/images/144-DPI/Lang- Flag 150 hot.bmp);}"
            "QPushButton:disabled { border-image: url(:/images/144-DPI/Lang- Flag disable 150 "
            "hot.bmp);}QPushButton::menu-indicator{image:none;}");
    case PictureSet::None:
        break;
    }
    return QString();
}

QString BrowseRepairDlg::MoreToolsButtonStyle() const {
    const PictureSet set = ButtonPictureSet(g_data.m_fDpiScale);
    // Leaves before Folder is used, since None would give picture paths without a folder.
    if (set == PictureSet::None)
        return QString();
    const QString folder = Folder(set);
    // The first rule has no state, so the icon also serves the pressed and disabled button; only
    // hover swaps it.
    return QStringLiteral("QPushButton{border-image: url(") + folder +
           QStringLiteral("img_MenuIcon.png)}QPushButton:hover { border-image: url(") + folder +
           QStringLiteral("img_MenuIconHover.png);}QPushButton::menu-indicator{ image:none;}");
}
