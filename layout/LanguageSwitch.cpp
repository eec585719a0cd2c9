// The two language menus of the main window and the switch of the interface language at run time.
#include "app/GlobalData.h"
#include "app/Startup.h"
#include "app/UiScale.h"
#include "layout/ScaledGeometry.h"
#include "mainwindow/BrowseRepairDlg.h"
#include "platform/PlatformCore.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QSettings>

namespace {

// LanguageType values (the index into the start-up's language table).
constexpr int kEnglish = 0, kGerman = 1, kFrench = 2, kItalian = 3, kSpanish = 4, kJapanese = 5, kChinese = 6,
              kKorean = 7, kDutch = 8, kBrazil = 9, kHindi = 10;

} // namespace

// The start page's menu, made once. The actions are children of the window so that they go with it.
void BrowseRepairDlg::CreateLanguageMenu() {
    // The factor is read at each call rather than kept, so the menu buttons use the same scale as
    // the rest of the window.
    const float s = g_data.m_fDpiScale;
    m_pLanguageBtn->setToolTip(tr("Languages"));
    // The design rectangle {70, 40, 20, 20} is multiplied by the factor; at 1.5 the button stands
    // at (105, 60) and measures 30 by 30.
    ApplyScaledGeometry(m_pLanguageBtn, mainlayout::kLanguageBtn, s);
    m_pLanguageBtn->show();

    int count = 0;
    const LanguageMenuEntry* entries = LanguageMenuEntries(&count);
    m_pLanguageMenu = new QMenu(this);
    m_pLanguageMenu->setObjectName(QStringLiteral("m_pLanguageMenu"));
    for (int i = 0; i < count; ++i) {
        // The table holds the untranslated text, so the lookup here gives the entry in the
        // language whose translator is installed at this moment.
        QAction* action = new QAction(BrowseRepairDlg::tr(entries[i].text), this);
        action->setObjectName(QLatin1String(entries[i].member));
        // Qt ignores setChecked on an action that is not checkable, so this must come before any
        // check mark is set.
        action->setCheckable(true);
        action->setChecked(false);
        // The pointer to member stores the action in the window's own field for this language,
        // where MarkLanguageAction finds it later through the same table.
        this->*entries[i].action = action;
        if (entries[i].listed)
            m_pLanguageMenu->addAction(action);
        // Unlisted entries are connected too. The slot takes no arguments, so Qt drops the checked
        // state that triggered carries.
        connect(action, &QAction::triggered, this, entries[i].slot);
    }
    // setMenu does not make the button the menu's owner; the menu belongs to the window, which was
    // given as its parent.
    m_pLanguageBtn->setMenu(m_pLanguageMenu);

    // The results page's button exists from the start, disabled; its menu is made at every Repair press.
    m_pLanguageBtn2->setToolTip(tr("Languages"));
    ApplyScaledGeometry(m_pLanguageBtn2, mainlayout::kLanguageBtn2, s);
    m_pLanguageBtn2->setEnabled(false);
}

// The results page's menu, made anew at every Repair press in the language of that moment, with no entry
// checked. Its button stays disabled, so the menu never opens; the previous menu and actions go.
void BrowseRepairDlg::CreateLanguageMenu2() {
    const float s = g_data.m_fDpiScale;
    m_pLanguageBtn2->setToolTip(tr("Languages"));
    ApplyScaledGeometry(m_pLanguageBtn2, mainlayout::kLanguageBtn2, s);
    m_pLanguageBtn2->setEnabled(false);
    m_pLanguageBtn2->show();

    int count = 0;
    const LanguageMenuEntry* entries = LanguageMenuEntries(&count);
    // On the first call the action2 fields are null and nothing is released. Later the old action
    // goes through deleteLater, which waits for the event loop, so it still exists while the old
    // menu is attached; the field is overwritten in the same pass and never keeps a pointer to a
    // deleted action.
    for (int i = 0; i < count; ++i) {
        if (QAction* old = this->*entries[i].action2)
            old->deleteLater();
        QAction* action = new QAction(BrowseRepairDlg::tr(entries[i].text), this);
        // The added 2 keeps the object names of the two menus apart: m_pActLangGerman in the
        // first, m_pActLangGerman2 here.
        action->setObjectName(QLatin1String(entries[i].member) + QLatin1Char('2'));
        this->*entries[i].action2 = action;
    }
    m_pLanguageBtn2->setStyleSheet(LanguageButtonStyle());
    for (int i = 0; i < count; ++i) {
        (this->*entries[i].action2)->setCheckable(true);
        (this->*entries[i].action2)->setChecked(false);
    }
    QMenu* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("m_pLanguageMenu2"));
    for (int i = 0; i < count; ++i) {
        if (entries[i].listed)
            menu->addAction(this->*entries[i].action2);
    }
    // The new menu is attached before the old one is scheduled for deletion, so the button goes
    // straight from one living menu to the other. On the first call there is no old menu, hence
    // the null test that follows.
    m_pLanguageBtn2->setMenu(menu);
    if (m_pLanguageMenu2)
        m_pLanguageMenu2->deleteLater();
    m_pLanguageMenu2 = menu;
    m_pLanguageBtn2->show();
    m_pLanguageBtn2->setEnabled(false);
    for (int i = 0; i < count; ++i)
        connect(this->*entries[i].action2, &QAction::triggered, this, entries[i].slot2);
}

// The check mark of menu 1 for the start-up language (English when no flag is set).
void BrowseRepairDlg::CheckCurrentLanguageAction() {
    MarkLanguageAction(false);
}

// Unchecks every action of one menu and checks the one of the language whose flag is set.
void BrowseRepairDlg::MarkLanguageAction(bool secondMenu) {
    // Pairs each language flag in the global data with its LanguageType. English has no row
    // because it is what remains when no flag is set.
    const struct {
        int GlobalData::*flag;
        int type;
    } flags[] = {
        {&GlobalData::m_bLangGerman, kGerman},   {&GlobalData::m_bLangFrench, kFrench},
        {&GlobalData::m_bLangItalian, kItalian}, {&GlobalData::m_bLangSpanish, kSpanish},
        {&GlobalData::m_bLangChinese, kChinese}, {&GlobalData::m_bLangJapanese, kJapanese},
        {&GlobalData::m_bLangKorean, kKorean},   {&GlobalData::m_bLangDutch, kDutch},
        {&GlobalData::m_bLangBrazil, kBrazil},   {&GlobalData::m_bLangHindi, kHindi},
    };
    int current = kEnglish;
    // The first flag found set wins, in table order: if the German and French flags were both set,
    // German would be marked.
    for (const auto& entry : flags) {
        if (g_data.*entry.flag) {
            current = entry.type;
            break;
        }
    }
    int count = 0;
    const LanguageMenuEntry* entries = LanguageMenuEntries(&count);
    for (int i = 0; i < count; ++i) {
        // Both menus share one table, so only the choice of member pointer differs between them.
        QAction* action = secondMenu ? this->*entries[i].action2 : this->*entries[i].action;
        // The action2 fields are null until CreateLanguageMenu2 has run once. One pass both clears
        // and sets the marks, and it also repairs the toggle Qt makes on a click: choosing Dutch
        // while Dutch is current unchecks it first, and 8 == 8 checks it again here. setChecked
        // does not emit triggered, so marking cannot start another switch.
        if (action)
            action->setChecked(entries[i].type == current);
    }
}

// Reads the language from the global flags, so the flags must already name the new language when
// this is called.
void BrowseRepairDlg::UpdateLanguageMenu() {
    MarkLanguageAction(false);
    ApplyLanguageLayout();
}

// Does the same for the results page; only the actions of menu 2 are marked, while the layout step
// is shared.
void BrowseRepairDlg::UpdateLanguageMenu2() {
    MarkLanguageAction(true);
    ApplyLanguageLayout();
}

// Sets the flag, stores the choice for the next start, marks the slot's own menu and swaps the
// translators; installing them sends every window the language change that re-texts it.
void BrowseRepairDlg::SwitchLanguage(int languageType, int menu) {
    // This has to come first, because the marking below takes the language from the flags and not
    // from the languageType argument.
    startup::SelectLanguage(languageType);
    {
        // The inner block ends the life of the settings object at once, and its destructor writes
        // pending changes, so the choice is handed to storage before menus and translators are
        // touched.
        QSettings settings(g_data.m_strSettingsRegistryPath, platform::kSettingsFormat);
        settings.setValue(QStringLiteral("LanguageType"), languageType);
    }
    // Any value other than 2 is treated as the start page's menu.
    if (menu == 2)
        UpdateLanguageMenu2();
    else
        UpdateLanguageMenu();
    // Comes last, so that code reacting to the language change already finds the new flags and the
    // stored choice.
    startup::SwapLanguageTranslators(startup::ProgramDir(), languageType);
}

// The triggered signal does not say which language was chosen, so each language has its own slot
// per menu, and the slot supplies both numbers. German from the start page becomes
// SwitchLanguage(1, 1).
void BrowseRepairDlg::LoadEnglishLanguages() {
    SwitchLanguage(kEnglish, 1);
}
void BrowseRepairDlg::LoadGermanLanguages() {
    SwitchLanguage(kGerman, 1);
}
void BrowseRepairDlg::LoadFrenchLanguages() {
    SwitchLanguage(kFrench, 1);
}
void BrowseRepairDlg::LoadItalianLanguages() {
    SwitchLanguage(kItalian, 1);
}
void BrowseRepairDlg::LoadSpanishLanguages() {
    SwitchLanguage(kSpanish, 1);
}
void BrowseRepairDlg::LoadJapaneseLanguages() {
    SwitchLanguage(kJapanese, 1);
}
// No menu lists the action for this slot, so it runs only when the action is triggered, or the
// slot called, from code.
void BrowseRepairDlg::LoadChineseLanguages() {
    SwitchLanguage(kChinese, 1);
}
void BrowseRepairDlg::LoadKoreanLanguages() {
    SwitchLanguage(kKorean, 1);
}
void BrowseRepairDlg::LoadDutchLanguages() {
    SwitchLanguage(kDutch, 1);
}
void BrowseRepairDlg::LoadBrazilLanguages() {
    SwitchLanguage(kBrazil, 1);
}
void BrowseRepairDlg::LoadHindiLanguages() {
    SwitchLanguage(kHindi, 1);
}
// From here on come the slots of the results page's menu. They differ from the first group only in
// passing 2, which decides whose check marks are updated; German becomes SwitchLanguage(1, 2).
void BrowseRepairDlg::LoadEnglishLanguages2() {
    SwitchLanguage(kEnglish, 2);
}
void BrowseRepairDlg::LoadGermanLanguages2() {
    SwitchLanguage(kGerman, 2);
}
void BrowseRepairDlg::LoadFrenchLanguages2() {
    SwitchLanguage(kFrench, 2);
}
void BrowseRepairDlg::LoadItalianLanguages2() {
    SwitchLanguage(kItalian, 2);
}
void BrowseRepairDlg::LoadSpanishLanguages2() {
    SwitchLanguage(kSpanish, 2);
}
void BrowseRepairDlg::LoadJapaneseLanguages2() {
    SwitchLanguage(kJapanese, 2);
}
void BrowseRepairDlg::LoadChineseLanguages2() {
    SwitchLanguage(kChinese, 2);
}
void BrowseRepairDlg::LoadKoreanLanguages2() {
    SwitchLanguage(kKorean, 2);
}
void BrowseRepairDlg::LoadDutchLanguages2() {
    SwitchLanguage(kDutch, 2);
}
void BrowseRepairDlg::LoadBrazilLanguages2() {
    SwitchLanguage(kBrazil, 2);
}
void BrowseRepairDlg::LoadHindiLanguages2() {
    SwitchLanguage(kHindi, 2);
}

// Menu order; Chinese is made and connected like the others but offered in neither menu.
const BrowseRepairDlg::LanguageMenuEntry* BrowseRepairDlg::LanguageMenuEntries(int* count) {
    // The table is static, so the returned pointer stays valid for the whole run, and count comes
    // from the array's size, 11 entries here. A row's position is not its LanguageType: Korean
    // stands at index 6 with type 7, and Chinese at index 10 with type 6, so callers must compare
    // the type field. QT_TRANSLATE_NOOP only marks a text for translation under the class's
    // context; the menu builders do the lookup.
    static const LanguageMenuEntry kEntries[] = {
        {QT_TRANSLATE_NOOP("BrowseRepairDlg", "English"), kEnglish, "m_pActLangEnglish",
         &BrowseRepairDlg::m_pActLangEnglish, &BrowseRepairDlg::m_pActLangEnglish2,
         &BrowseRepairDlg::LoadEnglishLanguages, &BrowseRepairDlg::LoadEnglishLanguages2, true},
        {QT_TRANSLATE_NOOP("BrowseRepairDlg", "German"), kGerman, "m_pActLangGerman",
         &BrowseRepairDlg::m_pActLangGerman, &BrowseRepairDlg::m_pActLangGerman2,
         &BrowseRepairDlg::LoadGermanLanguages, &BrowseRepairDlg::LoadGermanLanguages2, true},
        {QT_TRANSLATE_NOOP("BrowseRepairDlg", "French"), kFrench, "m_pActLangFrench",
         &BrowseRepairDlg::m_pActLangFrench, &BrowseRepairDlg::m_pActLangFrench2,
         &BrowseRepairDlg::LoadFrenchLanguages, &BrowseRepairDlg::LoadFrenchLanguages2, true},
        {QT_TRANSLATE_NOOP("BrowseRepairDlg", "Italian"), kItalian, "m_pActLangItalian",
         &BrowseRepairDlg::m_pActLangItalian, &BrowseRepairDlg::m_pActLangItalian2,
         &BrowseRepairDlg::LoadItalianLanguages, &BrowseRepairDlg::LoadItalianLanguages2, true},
        {QT_TRANSLATE_NOOP("BrowseRepairDlg", "Spanish"), kSpanish, "m_pActLangSpanish",
         &BrowseRepairDlg::m_pActLangSpanish, &BrowseRepairDlg::m_pActLangSpanish2,
         &BrowseRepairDlg::LoadSpanishLanguages, &BrowseRepairDlg::LoadSpanishLanguages2, true},
        {QT_TRANSLATE_NOOP("BrowseRepairDlg", "Japanese"), kJapanese, "m_pActLangJapanese",
         &BrowseRepairDlg::m_pActLangJapanese, &BrowseRepairDlg::m_pActLangJapanese2,
         &BrowseRepairDlg::LoadJapaneseLanguages, &BrowseRepairDlg::LoadJapaneseLanguages2, true},
        {QT_TRANSLATE_NOOP("BrowseRepairDlg", "Korean"), kKorean, "m_pActLangKorean",
         &BrowseRepairDlg::m_pActLangKorean, &BrowseRepairDlg::m_pActLangKorean2,
         &BrowseRepairDlg::LoadKoreanLanguages, &BrowseRepairDlg::LoadKoreanLanguages2, true},
        {QT_TRANSLATE_NOOP("BrowseRepairDlg", "Dutch"), kDutch, "m_pActLangDutch",
         &BrowseRepairDlg::m_pActLangDutch, &BrowseRepairDlg::m_pActLangDutch2,
         &BrowseRepairDlg::LoadDutchLanguages, &BrowseRepairDlg::LoadDutchLanguages2, true},
        {QT_TRANSLATE_NOOP("BrowseRepairDlg", "Portuguese Brazil"), kBrazil, "m_pActLangBrazil",
         &BrowseRepairDlg::m_pActLangBrazil, &BrowseRepairDlg::m_pActLangBrazil2,
         &BrowseRepairDlg::LoadBrazilLanguages, &BrowseRepairDlg::LoadBrazilLanguages2, true},
        {QT_TRANSLATE_NOOP("BrowseRepairDlg", "Hindi"), kHindi, "m_pActLangHindi",
         &BrowseRepairDlg::m_pActLangHindi, &BrowseRepairDlg::m_pActLangHindi2,
         &BrowseRepairDlg::LoadHindiLanguages, &BrowseRepairDlg::LoadHindiLanguages2, true},
        {QT_TRANSLATE_NOOP("BrowseRepairDlg", "Chinese"), kChinese, "m_pActLangChinese",
         &BrowseRepairDlg::m_pActLangChinese, &BrowseRepairDlg::m_pActLangChinese2,
         &BrowseRepairDlg::LoadChineseLanguages, &BrowseRepairDlg::LoadChineseLanguages2, false},
    };
    *count = int(sizeof kEntries / sizeof kEntries[0]);
    return kEntries;
}
