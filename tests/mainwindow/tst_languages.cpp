// Switching the interface language from the two menus: the flags, the stored setting, the check marks, the
// translator pairs that end up installed and what the windows then show.
#include "app/GlobalData.h"
#include "app/Startup.h"
#include "dialogs/BackApplicationDlg.h"
#include "dialogs/ReferenceFileDlg.h"
#include "mainwindow/BrowseRepairDlg.h"
#include "mainwindow/PopupMenu.h"

#include <QAction>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Builds a main window in one language, triggers another language's menu action and compares the
// program's state before and after. A language type is an index shared by kLanguageWords, Flag()
// and the startup functions, so their orders must agree. The start language is selected, and where
// texts matter its translators installed, before the window is built. Flags, translators and the
// program folder belong to the whole process, so init() and cleanup() reset what the rows touch.
// The popup placement test shares this setup but checks coordinates only.
const char* const kLanguageWords[] = {"English", "German", "French", "Italian", "Spanish", "Japanese",
                                      "Chinese", "Korean", "Dutch",  "Brazil",  "Hindi"};

// Takes 0 to 10, in the order of kLanguageWords, so Flag(7) is Korean. The pointer leads to the
// global flag itself and stays valid after the local array is gone.
int* Flag(int type) {
    int* const flags[] = {&g_data.m_bLangEnglish, &g_data.m_bLangGerman,  &g_data.m_bLangFrench,
                          &g_data.m_bLangItalian, &g_data.m_bLangSpanish, &g_data.m_bLangJapanese,
                          &g_data.m_bLangChinese, &g_data.m_bLangKorean,  &g_data.m_bLangDutch,
                          &g_data.m_bLangBrazil,  &g_data.m_bLangHindi};
    return flags[type];
}

// Pairs of Qt's own translator and the program's, one pair per language. cleanup() removes the
// whole list because removing one that is not installed merely returns false.
QList<QTranslator*> AllTranslators() {
    return {&g_trQtEnglish,  &g_trAppEnglish,  &g_trQtGerman,   &g_trAppGerman,  &g_trQtFrench,
            &g_trAppFrench,  &g_trQtItalian,   &g_trAppItalian, &g_trQtSpanish,  &g_trAppSpanish,
            &g_trQtJapanese, &g_trAppJapanese, &g_trQtChinese,  &g_trAppChinese, &g_trQtKorean,
            &g_trAppKorean,  &g_trQtDutch,     &g_trAppDutch,   &g_trQtBrazil,   &g_trAppBrazil,
            &g_trQtHindi,    &g_trAppHindi};
}

// The check marks of one menu, by the language word of the action's name ("German", ...).
QStringList Checked(BrowseRepairDlg* window, bool secondMenu) {
    // Actions are found by object name, so German gives "m_pActLangGerman" or "m_pActLangGerman2".
    // A name that is not found counts as unchecked.
    QStringList checked;
    for (const char* word : kLanguageWords) {
        const QString name = QStringLiteral("m_pActLang") + QLatin1String(word) +
                             (secondMenu ? QStringLiteral("2") : QString());
        auto* action = window->findChild<QAction*>(name);
        if (action && action->isChecked())
            checked << QLatin1String(word);
    }
    return checked;
}

} // namespace

class LanguageSwitchTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void menuOrder();
    void resultsMenuIsDisabledAndNew();
    void switchLanguage_data();
    void switchLanguage();
    void popupMenuPlacement_data();
    void popupMenuPlacement();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_programDir;
};

void LanguageSwitchTest::init() {
    // A new folder for each data row, so a LanguageType stored by one row cannot be read by the
    // next.
    m_dir = std::make_unique<QTemporaryDir>();
    g_data.m_strSettingsRegistryPath = m_dir->filePath(QStringLiteral("settings.ini"));
    m_programDir = qEnvironmentVariable("LUMIVEX_BINARY_DIR") + QStringLiteral("/app/exe");
    startup::SetProgramDir(m_programDir);
    g_fScreenDpiScale = 1.0f;
}

void LanguageSwitchTest::cleanup() {
    delete g_data.m_pReferenceFileDlg;
    g_data.m_pReferenceFileDlg = nullptr;
    // Translators stay installed on the application after the window is gone and would translate
    // the next row's texts.
    for (QTranslator* translator : AllTranslators())
        QCoreApplication::removeTranslator(translator);
    startup::SelectLanguage(-1);
    startup::SetProgramDir(QString());
}

void LanguageSwitchTest::menuOrder() {
    startup::SelectLanguage(0);
    BrowseRepairDlg window;
    QMenu* menu = window.m_pLanguageBtn->menu();
    QVERIFY(menu);
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << action->text();
    // Ten entries for eleven languages: Chinese, type 6, is left out, so from Korean on the menu
    // position is one less than the type. The Chinese action still has to exist, as the next check
    // shows.
    QCOMPARE(texts, QStringList({"English", "German", "French", "Italian", "Spanish", "Japanese", "Korean",
                                 "Dutch", "Portuguese Brazil", "Hindi"}));
    QVERIFY(window.m_pActLangChinese && window.m_pActLangChinese->isCheckable());
}

// Every Repair press gives the results page a new menu with nothing checked, behind a disabled button.
void LanguageSwitchTest::resultsMenuIsDisabledAndNew() {
    startup::SelectLanguage(1);
    BrowseRepairDlg window;
    window.CreateLanguageMenu2();
    QPointer<QMenu> first = window.m_pLanguageBtn2->menu();
    QPointer<QAction> firstGerman = window.m_pActLangGerman2;
    window.CreateLanguageMenu2();
    QVERIFY(window.m_pLanguageBtn2->menu() != first);
    QVERIFY(window.m_pActLangGerman2 != firstGerman);
    QVERIFY(!window.m_pLanguageBtn2->isEnabled());
    QCOMPARE(window.m_pLanguageBtn2->menu()->actions().size(), 10);
    QCOMPARE(Checked(&window, true), QStringList());
    QCOMPARE(Checked(&window, false), QStringList({"German"}));
    // No event loop runs in this test, so the deferred deletions are carried out by hand. The null
    // pointers then prove that the replaced menu and its actions do not pile up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());
    QVERIFY(firstGerman.isNull());
}

// "German again" matters because triggering a checked action outside an exclusive group switches
// it off; the mark must stay. The Korean row starts with German translators installed, so its
// English texts also prove that the old pair was removed although no new one was found.
void LanguageSwitchTest::switchLanguage_data() {
    QTest::addColumn<int>("startType");
    QTest::addColumn<int>("menu");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<bool>("folderMissing");
    QTest::addColumn<QString>("cancel");    // Qt's own text
    QTest::addColumn<QString>("yes");       // the back confirmation's button
    QTest::addColumn<QString>("selectAll"); // a label of the main window's form
    QTest::addColumn<int>("selectAllWidth");
    QTest::newRow("English to German, menu 1") << 0 << 1 << 1 << false << "Abbrechen"
                                               << "Ja"
                                               << "Alle ausw\u00e4hlen" << 95;
    QTest::newRow("English to German, menu 2") << 0 << 2 << 1 << false << "Abbrechen"
                                               << "Ja"
                                               << "Alle ausw\u00e4hlen" << 95;
    QTest::newRow("German again") << 1 << 1 << 1 << false << "Abbrechen"
                                  << "Ja"
                                  << "Alle ausw\u00e4hlen" << 95;
    QTest::newRow("Chinese to English") << 6 << 1 << 0 << false << "Cancel"
                                        << "Yes"
                                        << "Select All" << 55;
    // Korean's own rectangle, English texts.
    QTest::newRow("German to Korean without its folder") << 1 << 1 << 7 << true << "Cancel"
                                                         << "Yes"
                                                         << "Select All" << 50;
}

void LanguageSwitchTest::switchLanguage() {
    QFETCH(int, startType);
    QFETCH(int, menu);
    QFETCH(int, chosen);
    QFETCH(bool, folderMissing);
    QFETCH(QString, cancel);
    QFETCH(QString, yes);
    QFETCH(QString, selectAll);
    QFETCH(int, selectAllWidth);

    startup::SelectLanguage(startType);
    // Two means that both translators of the start language were loaded; otherwise the later text
    // checks would say nothing about the switch.
    QCOMPARE(startup::InstallLanguageTranslators(m_programDir), 2);
    BrowseRepairDlg window;
    window.CreateLanguageMenu2();
    const QStringList menu1Before = Checked(&window, false);
    const QStringList menu2Before = Checked(&window, true);
    QCOMPARE(menu1Before, QStringList(QLatin1String(kLanguageWords[startType])));
    // Done after the start language is installed, so only the switch itself meets the folder
    // without translations.
    if (folderMissing) // a program folder without PhotoTranslation
        startup::SetProgramDir(m_dir->path());

    const QString action = QStringLiteral("m_pActLang") + QLatin1String(kLanguageWords[chosen]) +
                           (menu == 2 ? QStringLiteral("2") : QString());
    QVERIFY(window.findChild<QAction*>(action));
    window.findChild<QAction*>(action)->trigger();
    // Qt posts the language change to the windows, so without this call the text and width checks
    // would still see the old language.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);

    for (int type = 0; type < 11; ++type)
        QCOMPARE(*Flag(type), type == chosen ? 1 : 0);
    QCOMPARE(QSettings(g_data.m_strSettingsRegistryPath, QSettings::IniFormat).value("LanguageType").toInt(),
             chosen);
    const QStringList mark(QLatin1String(kLanguageWords[chosen]));
    QCOMPARE(Checked(&window, menu == 2), mark);
    // Only the menu that was used moves its mark. From English to German by menu 2, menu 1 still
    // shows English; by menu 1, menu 2 still shows nothing.
    QCOMPARE(Checked(&window, menu != 2), menu == 2 ? menu1Before : menu2Before);

    // This text comes from Qt's translator and the button's from the program's, so the two checks
    // cover both halves of the pair.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
    auto* back = window.findChild<BackApplicationDlg*>();
    QVERIFY(back);
    QCOMPARE(back->YesBtn->text(), yes);
    QCOMPARE(window.label_2->text(), selectAll);
    // Text and rectangle change independently: Korean without its folder has the English text in a
    // label 50 wide, not 55.
    QCOMPARE(window.label_2->width(), selectAllWidth);
    // The add-files picture follows the language; Korean has its own set.
    const QString picture = chosen == 7   ? QStringLiteral(":/images/Korean/96-DPI/Add fileKO.png")
                            : chosen == 1 ? QStringLiteral(":/images/96-DPI/Add fileGR.png")
                                          : QStringLiteral(":/images/96-DPI/Add fileEN.png");
    QVERIFY2(window.m_pAddFilesImageBtn->styleSheet().contains(picture),
             qPrintable(window.m_pAddFilesImageBtn->styleSheet()));
}

// The drop is 12 times the factor, so 1.25 gives 15. For the inset at 1.25, a window 850 wide at x
// 10 ends at 860; 860 - 22.5 leaves 837.5, truncated to 837, which is 23 inside.
void LanguageSwitchTest::popupMenuPlacement_data() {
    QTest::addColumn<float>("factor");
    QTest::addColumn<bool>("rightAlign");
    QTest::addColumn<bool>("windowShown");
    QTest::addColumn<int>("inset"); // from the window's right edge to the menu's, -1: x as Qt put it
    QTest::addColumn<int>("drop");
    QTest::newRow("1.25, right-aligned") << 1.25f << true << true << 23 << 15;
    QTest::newRow("1, right-aligned") << 1.0f << true << true << 18 << 12;
    QTest::newRow("1.5, left as placed") << 1.5f << false << true << -1 << 18;
    QTest::newRow("window hidden: where Qt put it") << 1.25f << true << false << -1 << 0;
}

// The drop-down opens lower than Qt places it and, when asked, with its right edge just inside the main
// window's; sums are truncated once, so 1.25 gives 22.5 + width and a right edge 23 pixels inside.
void LanguageSwitchTest::popupMenuPlacement() {
    QFETCH(float, factor);
    QFETCH(bool, rightAlign);
    QFETCH(bool, windowShown);
    QFETCH(int, inset);
    QFETCH(int, drop);
    startup::SelectLanguage(0);
    BrowseRepairDlg window;
    window.move(10, 20);
    if (windowShown) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    // Set after the window is built, because its constructor stores a factor of its own.
    g_data.m_fDpiScale = factor;
    // Declared after the window and so destroyed before it; the window then no longer has this
    // stack object among the children it deletes.
    PopupMenu menu(window.m_pMoreToolsBtn, rightAlign, &window);
    menu.addAction(QStringLiteral("Quorvel"));
    const QPoint at(100, 100);
    menu.popup(at);
    QTRY_VERIFY(menu.isVisible());
    QCOMPARE(menu.y(), at.y() + drop);
    if (inset < 0)
        QCOMPARE(menu.x(), at.x());
    else
        QCOMPARE(window.x() + window.width() - (menu.x() + menu.sizeHint().width()), inset);
    menu.hide();
}

QTEST_MAIN(LanguageSwitchTest)
#include "tst_languages.moc"
