// The main window's toolbar entries: the help page per screen and language, the about box per press, the
// fold and unfold animation driven tick by tick, and the More Tools menu starting the sibling program.
#include "app/GlobalData.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/ReferenceFileDlg.h"
#include "dialogs/repairFinishDialog.h"
#include "mainwindow/BrowseRepairDlg.h"
#include "mainwindow/PopupMenu.h"

#include <QAction>
#include <QDesktopServices>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The position in this table is the language number used by the help rows: it must stay in step
// with the codes in helpPage_data, so entry 7 is Korean and goes with "ko". The entries point into
// g_data, so writing through them changes the state the window reads.
int* const kLanguageFlags[] = {&g_data.m_bLangEnglish, &g_data.m_bLangGerman,  &g_data.m_bLangFrench,
                               &g_data.m_bLangItalian, &g_data.m_bLangSpanish, &g_data.m_bLangJapanese,
                               &g_data.m_bLangChinese, &g_data.m_bLangKorean,  &g_data.m_bLangDutch,
                               &g_data.m_bLangBrazil,  &g_data.m_bLangHindi};

// With no flag set the help page is expected in English, which the "no language flag" row relies
// on.
void ClearLanguageFlags() {
    for (int* flag : kLanguageFlags)
        *flag = 0;
}

// The help tests call this after the window is made, so that a phase flag set by then cannot
// decide which page opens.
void ClearPhases() {
    g_data.m_bPhaseStart = 0;
    g_data.m_bPhaseFilesListed = 0;
    g_data.m_bPhaseRepairing = 0;
    g_data.m_bPhaseResults = 0;
    g_data.m_bPhaseAdvancedDialog = 0;
}

// Sets one flag and leaves the others alone, so a caller that wants a single phase clears them
// first. An index outside 0 to 4 sets nothing.
void SetPhase(int index) {
    switch (index) {
    case 0:
        g_data.m_bPhaseStart = 1;
        break;
    case 1:
        g_data.m_bPhaseFilesListed = 1;
        break;
    case 2:
        g_data.m_bPhaseRepairing = 1;
        break;
    case 3:
        g_data.m_bPhaseResults = 1;
        break;
    case 4:
        g_data.m_bPhaseAdvancedDialog = 1;
        break;
    }
}

// Indexed by the same phase number as SetPhase: topic 3 belongs to the results flag. A change of
// order here needs the same change there.
const char* const kTopics[] = {"about-corvane-lumivex", "adding-files-for-repair", "repairing-corrupt-files",
                               "previewing-and-saving-files", "performing-advanced-repair"};

// Both places are filled by one arg() call, so "de" with topic 2 ends in
// "-de-repairing-corrupt-files.html".
QString HelpUrl(const char* code, const char* topic) {
    return QStringLiteral(
               "https://www.corvanevestrane.com/help/corvane-lumivex-8-windows-standard-%1-%2.html")
        .arg(QLatin1String(code), QLatin1String(topic));
}

// Which of the eight toolbar elements are shown, as a string of 0 and 1, left to right.
QString Shown(const QList<QWidget*>& elements) {
    // isHidden() looks at the element's own state, so the result holds even when the window itself
    // was never shown; isVisible() would then be false for every element.
    QString bits;
    for (QWidget* w : elements)
        bits += w->isHidden() ? QLatin1Char('0') : QLatin1Char('1');
    return bits;
}

} // namespace

// Takes the place of the desktop's browser: QDesktopServices calls open() by its name, so it has
// to remain a slot of a class with Q_OBJECT.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // In the order of the clicks that opened them; init() empties the list, so counts start at
    // zero for each test and each data row.
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.append(url); }
};

// QtTest runs init() and cleanup() around each test function and each data row. State that
// outlives a window, such as g_data, the URL handlers and files beside the executable, is
// therefore set up and undone there and not in the tests.
class ToolbarTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void helpPage_data();
    void helpPage();
    void helpPhasePrecedence();
    void helpWithoutPhaseReopensLast();
    void aboutPerPress();
    void foldAndUnfoldStartPage();
    void resultsPageTicks();
    void restartMidPass();
    void updateStaysDisabledDuringRun();
    void moreToolsMenu();
    void moreToolsMenuPlacement();
    void launchStartsSiblingAndCloses();
    void launchMissingSiblingStaysOpen_data();
    void launchMissingSiblingStaysOpen();

private:
    std::unique_ptr<BrowseRepairDlg> MakeWindow();
    QList<QWidget*> StartElements(BrowseRepairDlg* w) const;
    QList<QWidget*> ResultsElements(BrowseRepairDlg* w) const;

    // Replaced by init() each time, which removes the previous folder along with the settings,
    // records and work folders in it.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Registered by pointer as a URL handler, so it belongs to the test object and not to a single
    // test function.
    UrlCatcher m_catcher;
    // Files written next to the test executable, where m_dir does not reach; cleanup() deletes
    // them.
    QStringList m_createdFiles;
};

void ToolbarTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    // Gives each test its own settings file in a new folder, so one test's settings do not carry
    // over to the next.
    g_data.m_strSettingsRegistryPath = m_dir->filePath(QStringLiteral("settings.ini"));
    ClearLanguageFlags();
    g_fScreenDpiScale = 1.0f;
    m_catcher.urls.clear();
    // Handlers are chosen by URL scheme, so each scheme needs its own registration; an
    // unregistered one would go to the desktop.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_catcher, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_catcher, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_catcher, "open");
}

// Also runs after a failed check, which leaves the test function early; resets placed at the end
// of a test would be skipped then.
void ToolbarTest::cleanup() {
    // This dialog is held by g_data and not by the window. Setting the pointer to null keeps the
    // next cleanup from deleting it twice; deleting null does nothing.
    delete g_data.m_pReferenceFileDlg;
    g_data.m_pReferenceFileDlg = nullptr;
    for (const QString& file : m_createdFiles)
        QFile::remove(file);
    m_createdFiles.clear();
    ClearLanguageFlags();
    ClearPhases();
    g_fScreenDpiScale = 1.0f;
}

// The caller owns the window, so it is destroyed when the test function returns, before cleanup()
// resets the global state.
std::unique_ptr<BrowseRepairDlg> ToolbarTest::MakeWindow() {
    return std::make_unique<BrowseRepairDlg>(nullptr);
}

// Listed left to right: Shown() turns the position into a digit, and the animation tests compute
// from the same position when an element must change.
QList<QWidget*> ToolbarTest::StartElements(BrowseRepairDlg* w) const {
    return {w->SeperateLbl,   w->findChild<QWidget*>("m_pLanguageBtn"),
            w->SeperateLbl_3, w->AbutBtn,
            w->HelpBtn,       w->SeperateLbl_4,
            w->UpdateBtn,     w->SeperateLbl_5};
}

// The same positions as in StartElements, for the results page's own widgets, so both pages can be
// checked with similar formulas.
QList<QWidget*> ToolbarTest::ResultsElements(BrowseRepairDlg* w) const {
    return {w->SeperateLbl_2, w->findChild<QWidget*>("m_pLanguageBtn2"),
            w->SeperateLbl_6, w->AbutBtn_2,
            w->HelpBtn_2,     w->SeperateLbl_7,
            w->UpdateBtn_2,   w->SeperateLbl_8};
}

// Makes 5 x 11 rows plus one with language -1, which leaves every flag clear. The codes follow
// kLanguageFlags, not any standard list: entry 9, the Brazil flag, goes with "pt".
void ToolbarTest::helpPage_data() {
    QTest::addColumn<int>("phase");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("url");
    const char* const codes[] = {"en", "de", "fr", "it", "es", "jp", "cn", "ko", "nl", "pt", "hi"};
    for (int phase = 0; phase < 5; ++phase)
        for (int language = 0; language < 11; ++language)
            QTest::addRow("%s %s", codes[language], kTopics[phase])
                << phase << language << HelpUrl(codes[language], kTopics[phase]);
    QTest::newRow("no language flag") << 0 << -1 << HelpUrl("en", kTopics[0]);
}

// Odd phases press HelpBtn_2 and even ones HelpBtn, so the rows cover both buttons without being
// doubled.
void ToolbarTest::helpPage() {
    QFETCH(int, phase);
    QFETCH(int, language);
    QFETCH(QString, url);
    auto window = MakeWindow();
    ClearPhases();
    SetPhase(phase);
    // The row with -1 must not index the table.
    if (language >= 0)
        *kLanguageFlags[language] = 1;
    (phase % 2 ? window->HelpBtn_2 : window->HelpBtn)->click();
    QCOMPARE(m_catcher.urls.size(), 1);
    QCOMPARE(m_catcher.urls.first().toString(), url);
}

// The first set flag in the order start, files listed, repairing, results, advanced dialog wins.
void ToolbarTest::helpPhasePrecedence() {
    auto window = MakeWindow();
    ClearPhases();
    g_data.m_bPhaseResults = 1;
    g_data.m_bPhaseAdvancedDialog = 1;
    window->HelpBtn->click();
    // The flags add up: results and advanced dialog are still set, so repairing has to win over
    // both.
    g_data.m_bPhaseRepairing = 1;
    window->HelpBtn->click();
    // Now all five flags are set and the start page must win.
    g_data.m_bPhaseStart = 1;
    g_data.m_bPhaseFilesListed = 1;
    window->HelpBtn->click();
    QCOMPARE(m_catcher.urls.size(), 3);
    QCOMPARE(m_catcher.urls.at(0).toString(), HelpUrl("en", kTopics[3]));
    QCOMPARE(m_catcher.urls.at(1).toString(), HelpUrl("en", kTopics[2]));
    QCOMPARE(m_catcher.urls.at(2).toString(), HelpUrl("en", kTopics[0]));
}

// The whole address is remembered, language included: after the Korean page, a click with no phase
// but the German flag still opens the Korean one, and from the other button too. Before any page
// was opened, a click opens nothing.
void ToolbarTest::helpWithoutPhaseReopensLast() {
    auto window = MakeWindow();
    ClearPhases();
    window->HelpBtn->click();
    QVERIFY(m_catcher.urls.isEmpty());
    g_data.m_bPhaseFilesListed = 1;
    g_data.m_bLangKorean = 1;
    window->HelpBtn->click();
    ClearPhases();
    g_data.m_bLangKorean = 0;
    g_data.m_bLangGerman = 1;
    window->HelpBtn_2->click();
    QCOMPARE(m_catcher.urls.size(), 2);
    QCOMPARE(m_catcher.urls.at(1).toString(), HelpUrl("ko", kTopics[1]));
}

// Each press shows a new box; a closed box is freed, not kept hidden.
void ToolbarTest::aboutPerPress() {
    auto window = MakeWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->AbutBtn->click();
    QList<AboutDlg*> boxes = window->findChildren<AboutDlg*>();
    QCOMPARE(boxes.size(), 1);
    // Becomes null when the box is destroyed, which tells a freed box from one that is only
    // hidden.
    QPointer<AboutDlg> first = boxes.first();
    QVERIFY(first->isVisible());
    QVERIFY(first->isModal());
    QCOMPARE(first->geometry().center(), window->geometry().center());
    first->CloseButton->click();
    // Closing frees the box through a deferred delete; sending those events here carries it out
    // without returning to an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());
    window->AbutBtn_2->click();
    boxes = window->findChildren<AboutDlg*>();
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes.first()->isVisible());
    boxes.first()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window->findChildren<AboutDlg*>().isEmpty());
}

// At 0.05 per tick an element changes every second tick: folding hides the rightmost element first at
// progress 0.3 and the leftmost last at 1.0; unfolding shows them left to right from 0.1 to 0.8.
void ToolbarTest::foldAndUnfoldStartPage() {
    auto window = MakeWindow();
    const QList<QWidget*> elements = StartElements(window.get());
    // show() clears each element's hidden state even while the window is not shown, so the pass
    // starts from "11111111".
    for (QWidget* w : elements)
        w->show();
    QVERIFY(window->MenuBtn->isChecked());
    window->MenuBtn->click(); // folds
    QVERIFY(!window->MenuBtn->isChecked());
    QStringList folding;
    // A pass takes 20 ticks (1.0 / 0.05); the two extra ones check that nothing changes after its
    // end. The slot is called directly and no event loop runs in between, so the outcome does not
    // depend on time.
    for (int tick = 1; tick <= 22; ++tick) {
        window->OnToolBarTimerSlot();
        folding << Shown(elements);
    }
    QStringList expected;
    for (int tick = 1; tick <= 22; ++tick) {
        QString bits;
        // Element 7 goes at tick 20 - 14 = 6, which is 0.3, and element 0 at tick 20, which is
        // 1.0.
        for (int j = 0; j < 8; ++j)
            bits += tick >= 20 - 2 * j ? QLatin1Char('0') : QLatin1Char('1');
        expected << bits;
    }
    QCOMPARE(folding, expected);

    window->MenuBtn->click(); // unfolds
    QStringList unfolding;
    expected.clear();
    for (int tick = 1; tick <= 22; ++tick) {
        window->OnToolBarTimerSlot();
        unfolding << Shown(elements);
        QString bits;
        // Element 0 appears at tick 2 (0.1) and element 7 at tick 16 (0.8).
        for (int j = 0; j < 8; ++j)
            bits += tick >= 2 * (j + 1) ? QLatin1Char('1') : QLatin1Char('0');
        expected << bits;
    }
    QCOMPARE(unfolding, expected);
    QVERIFY(window->findChild<QWidget*>("m_pLanguageBtn")->isEnabled());
}

// The results page adds the step twice per tick: one element per tick, the language button stays
// disabled.
void ToolbarTest::resultsPageTicks() {
    auto window = MakeWindow();
    // No show() comes first here: the first expected entries are all ones, so the elements must
    // already count as shown in a new window.
    const QList<QWidget*> elements = ResultsElements(window.get());
    window->MenuBtn_2->click(); // folds
    QStringList folding, expected;
    for (int tick = 1; tick <= 11; ++tick) {
        window->OnToolBarTimerSlot2();
        folding << Shown(elements);
        QString bits;
        // At 0.1 per tick, element 7 goes at tick 3 and element 0 at tick 10.
        for (int j = 0; j < 8; ++j)
            bits += tick >= 10 - j ? QLatin1Char('0') : QLatin1Char('1');
        expected << bits;
    }
    QCOMPARE(folding, expected);
    window->MenuBtn_2->click();
    for (int tick = 1; tick <= 11; ++tick)
        window->OnToolBarTimerSlot2();
    QCOMPARE(Shown(elements), QStringLiteral("11111111"));
    QVERIFY(!window->findChild<QWidget*>("m_pLanguageBtn2")->isEnabled());
}

// A click during a pass starts over at 0 in the new direction; what the first pass hid stays hidden until
// the second pass reaches it.
void ToolbarTest::restartMidPass() {
    auto window = MakeWindow();
    const QList<QWidget*> elements = StartElements(window.get());
    for (QWidget* w : elements)
        w->show();
    window->MenuBtn->click();
    for (int tick = 0; tick < 8; ++tick) // up to 0.4: the two rightmost are hidden
        window->OnToolBarTimerSlot();
    QCOMPARE(Shown(elements), QStringLiteral("11111100"));
    window->MenuBtn->click();
    // The second pass has only reached elements 0 to 5, which were never hidden, so nothing seems
    // to change. Had it gone on from 0.4, twelve ticks would have reached 1.0 and shown all eight.
    for (int tick = 0; tick < 12; ++tick) // up to 0.6
        window->OnToolBarTimerSlot();
    QCOMPARE(Shown(elements), QStringLiteral("11111100"));
    // Element 6 returns at 0.7 and element 7 at 0.8.
    for (int tick = 0; tick < 4; ++tick) // up to 0.8
        window->OnToolBarTimerSlot();
    QCOMPARE(Shown(elements), QStringLiteral("11111111"));
}

// A run disables Update until it ends; folding and unfolding the toolbar meanwhile only shows and hides it.
void ToolbarTest::updateStaysDisabledDuringRun() {
    auto window = MakeWindow();
    window->UpdateBtn_2->setEnabled(false); // as a starting run leaves it
    window->MenuBtn_2->click();
    for (int tick = 0; tick < 11; ++tick)
        window->OnToolBarTimerSlot2();
    QVERIFY(window->UpdateBtn_2->isHidden());
    window->MenuBtn_2->click();
    for (int tick = 0; tick < 11; ++tick)
        window->OnToolBarTimerSlot2();
    // Both checks are needed: the button is back on screen, yet unfolding must not have enabled
    // it.
    QVERIFY(!window->UpdateBtn_2->isHidden());
    QVERIFY(!window->UpdateBtn_2->isEnabled());
    window->SwitchToOriginalState(); // the end of the run
    QVERIFY(window->UpdateBtn_2->isEnabled());
}

void ToolbarTest::moreToolsMenu() {
    auto window = MakeWindow();
    auto* button = window->findChild<QPushButton*>("m_pMoreToolsBtn");
    QVERIFY(button);
    QCOMPARE(button->toolTip(), QStringLiteral("More Tools"));
    QVERIFY(button->styleSheet().contains(QLatin1String(":/images/96-DPI/img_MenuIcon.png")));
    QMenu* menu = button->menu();
    QVERIFY(qobject_cast<PopupMenu*>(menu));
    QCOMPARE(menu->actions().size(), 1);
    QAction* action = menu->actions().first();
    // The launch tests trigger the action through g_data, which equals choosing the menu entry
    // only as long as both are the same object.
    QCOMPARE(action, g_data.m_pActQuorvel);
    QCOMPARE(action->text(), QStringLiteral("Quorvel"));
    QVERIFY(!action->icon().isNull());
    QCOMPARE(action->font().family(), QStringLiteral("Segoe UI"));
}

// At factor 1.25 the menu's right edge lies 23 pixels inside the window's and it drops 15 pixels.
void ToolbarTest::moreToolsMenuPlacement() {
    auto window = MakeWindow();
    g_data.m_fDpiScale = 1.25f; // the offscreen screen is too small for a window at 1.25 itself
    // A position away from the origin, so that leaving the window's own offset out of the menu's
    // place would show.
    window->move(100, 50);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QMenu* menu = window->findChild<QPushButton*>("m_pMoreToolsBtn")->menu();
    const QPoint asked(300, 200);
    menu->popup(asked);
    QTRY_VERIFY(menu->isVisible());
    const QRect area = window->geometry();
    // The x asked for plays no part: the menu is aligned to the window's right edge. Only y
    // follows the request, 200 + 15 = 215.
    QCOMPARE(menu->x(), area.x() + area.width() - menu->sizeHint().width() - 23);
    QCOMPARE(menu->y(), asked.y() + 15);
    menu->hide();
}

void ToolbarTest::launchStartsSiblingAndCloses() {
    const QString record = m_dir->filePath(QStringLiteral("record.txt"));
    const QString stub = QCoreApplication::applicationDirPath() + QStringLiteral("/CorvaneQuorvelStub");
    {
        // The inner block closes the file before the launch; Linux refuses to execute a file that
        // is still open for writing.
        QFile file(stub);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The script records its own path, its argument count and each argument. It writes to a
        // temporary name and renames it, so the record is complete as soon as it exists.
        file.write(QStringLiteral("#!/bin/sh\n{ printf '%s\\n' \"$0\" \"$#\"; for a in \"$@\"; do printf "
                                  "'[%s]\\n' \"$a\"; done; } "
                                  "> '%1.tmp'\n"
                                  "mv '%1.tmp' '%1'\n")
                       .arg(record)
                       .toUtf8());
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    m_createdFiles << stub;
    // The configured name ends in ".exe" while the stub on disk does not: the launch has to drop
    // the ending and look in the executable's folder.
    g_data.m_strQuorvelExe = QStringLiteral("CorvaneQuorvelStub.exe");
    const QString before = QDir::currentPath();
    QDir::setCurrent(m_dir->path()); // the program is found by its folder, not the current one
    auto window = MakeWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // A work folder left by a run: closing after the launch removes it as a confirmed exit does.
    const QString work = m_dir->filePath(QStringLiteral("RepairedFiles"));
    // Subfolders and a file, so that removing the work folder has to go through its contents.
    QVERIFY(QDir().mkpath(work + QStringLiteral("/Thumbnail Repaired")));
    QVERIFY(QDir().mkpath(work + QStringLiteral("/HEIC_Repaired")));
    QFile(work + QStringLiteral("/a.jpg")).open(QIODevice::WriteOnly);
    g_data.m_strTempRepairedPath = work;
    // Shared with the timer by value, since the timer may fire only after this function has
    // returned. It closes a question that would otherwise block trigger(), and notes that one
    // appeared.
    auto asked = std::make_shared<bool>(false);
    QTimer::singleShot(20, this, [asked] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            *asked = true;
            box->close();
        }
    });
    g_data.m_pActQuorvel->trigger();
    // Restored before the checks below, so a failure in them does not leave later tests in a
    // folder that is about to be deleted.
    QDir::setCurrent(before);
    QVERIFY(window->SiblingProgramStarted());
    QVERIFY(!window->isVisible());
    QVERIFY(!*asked);
    QVERIFY(!QDir(work).exists());
    // The stub runs as a separate process, so its record has to be waited for.
    QTRY_VERIFY(QFile::exists(record));
    QFile file(record);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    // The full path and a count of 0: the sibling is started without arguments.
    QCOMPARE(lines, QStringList({stub, QStringLiteral("0")}));
}

void ToolbarTest::launchMissingSiblingStaysOpen_data() {
    QTest::addColumn<bool>("presentNotExecutable");
    QTest::newRow("missing") << false;
    QTest::newRow("not executable") << true;
}

void ToolbarTest::launchMissingSiblingStaysOpen() {
    QFETCH(bool, presentNotExecutable);
    g_data.m_strQuorvelExe = QStringLiteral("CorvaneQuorvelAbsent.exe");
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/CorvaneQuorvelAbsent");
    // A file left by an interrupted run would turn the "missing" row into the other case.
    QFile::remove(program);
    if (presentNotExecutable) {
        // Created without execute permission, which is what this row needs.
        QFile file(program);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        m_createdFiles << program;
    }
    auto window = MakeWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QString message;
    QPointer<QWidget> seen;
    // Fires inside the message's modal loop, while trigger() is still running; pressing OK there
    // is what lets trigger() return.
    QTimer::singleShot(20, this, [&] {
        if (auto* box = qobject_cast<repairFinishDialog*>(QApplication::activeModalWidget())) {
            message = box->repairedLabl->text();
            seen = box;
            box->OkBtn->click();
        }
    });
    g_data.m_pActQuorvel->trigger();
    QVERIFY(message.contains(program));
    QVERIFY(window->isVisible());
    QVERIFY(!window->SiblingProgramStarted());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // This would also hold if no box had appeared; the check of the message text above shows that
    // one did.
    QVERIFY(seen.isNull());
}

QTEST_MAIN(ToolbarTest)
#include "tst_toolbar.moc"
