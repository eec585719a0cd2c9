// The main road through the real window: files in through the file-dialog seam, Repair, the worker
// running the real engines, and the final repair tree; stops, repeated presses and the preview.
#include "support/JpegFixtures.h"

#include "app/GlobalData.h"
#include "common/OutputPlaces.h"
#include "dialogs/repairFinishDialog.h"
#include "mainwindow/BrowseRepairDlg.h"
#include "mainwindow/MyTreeWidget.h"
#include "mainwindow/RepairTree.h"
#include "support/RequireTestData.h"
#include "support/WorkerHold.h"

#include <QDirIterator>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidgetItemIterator>
#include <QtTest>

#include <atomic>
#include <functional>
#include <memory>

using namespace jpegtest;

namespace {

// How long a wait for an event (a box shown, a row listed) may take before the test fails: far beyond any
// machine's delay. The waits end as soon as the event comes.
constexpr int kEventsMs = 60000;

// Paths the next chooser call hands back. The value stays until it is overwritten, so code that
// triggers Add sets it first, either through addFiles or directly.
QStringList g_chosen;
// A test that counts chooser calls sets this back to 0 itself; init() leaves it alone.
int g_chooserCalls = 0;

// Takes the place of the modal file dialog, which would block a test. It ignores the parent and
// both strings and returns at once with whatever g_chosen holds.
QStringList ChooseForTest(QWidget*, const QString&, const QString&) {
    ++g_chooserCalls;
    return g_chosen;
}

// One line per row: file rows "name status check link", output rows indented with type and resolution.
QStringList DumpTree(QTreeWidget* tree, const QList<RowLink*>* = nullptr) {
    // The iterator visits a file row first and then its children, so each file's outputs follow it
    // directly. The expected lists in the tests rely on that order.
    QStringList lines;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        QTreeWidgetItem* row = *it;
        // A row that never got a check state returns an invalid variant here, which is not the
        // same as unchecked. "none" means the row has no box at all, "off" means the box is there
        // but clear.
        const QVariant check = row->data(RepairTreeColumn::Name, Qt::CheckStateRole);
        const QString box = !check.isValid()               ? QStringLiteral("none")
                            : check.toInt() == Qt::Checked ? QStringLiteral("on")
                                                           : QStringLiteral("off");
        const QString status = row->text(RepairTreeColumn::Status);
        // Only output rows have a parent. An empty resolution is written as "-" so the line keeps
        // its five parts, as in "  g.heic Repaired - 4 on".
        if (row->parent()) {
            // The multi-argument arg() fills all markers in one pass, so a file name that itself
            // contains something like "%2" is left as it is.
            lines << QStringLiteral("  %1 %2 %3 %4 %5")
                         .arg(row->text(RepairTreeColumn::Name), row->text(RepairTreeColumn::Type),
                              row->text(RepairTreeColumn::Resolution).isEmpty()
                                  ? QStringLiteral("-")
                                  : row->text(RepairTreeColumn::Resolution),
                              status, box);
            continue;
        }
        // A row without a button in this column gives "nolink". isHidden() is used rather than
        // isVisible() because it reports only an explicit hide: many tests never show the window,
        // and there isVisible() would be false for every widget.
        auto* link = qobject_cast<QPushButton*>(tree->itemWidget(row, RepairTreeColumn::Type));
        QString linkText = QStringLiteral("nolink");
        if (link)
            linkText = link->isHidden() ? QStringLiteral("hidden")
                                        : QStringLiteral("'%1'%2").arg(link->text(),
                                                                       link->isEnabled() ? "" : "(disabled)");
        lines << QStringLiteral("%1 %2 %3 %4")
                     .arg(row->text(RepairTreeColumn::Name), status.isEmpty() ? QStringLiteral("-") : status,
                          box, linkText);
    }
    return lines;
}

// With LUMIVEX_SCREENSHOTS naming a folder, the window is saved there at the main steps, for a person to
// look at (run under a real X server to see the real fonts and pictures).
void Snapshot(QWidget& window, const char* name) {
    // With the variable unset or empty nothing is grabbed or written. The result of save() is not
    // checked, so a picture that can't be written does not fail the test.
    const QString folder = qEnvironmentVariable("LUMIVEX_SCREENSHOTS");
    if (!folder.isEmpty())
        window.grab().save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

} // namespace

// Each test builds its own window and writes its inputs below its own subfolder of m_tmp. What the
// tests share is g_data, the chooser globals and the running m_boxCloser, so a test that changes
// one of these must leave it usable for the next.
class MainRoadTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_tmp;
    // Runs from initTestCase on. A test that wants to read a message box itself has to stop this
    // timer first, or the box may be closed before its text is read.
    QTimer m_boxCloser;
    // Counts each repairFinishDialog that m_boxCloser answers, not just the one at the end of a
    // run: the "already added" message uses the same class and would raise it too.
    int m_completionBoxes = 0;
    // Starts as an empty string so it can be read before any question was asked.
    // answerNextQuestion replaces the pointer, and the old string lives on as long as its timer
    // still holds it.
    std::shared_ptr<QString> m_lastAsked = std::make_shared<QString>();

    // Writes an input below "in/" and returns its full path. For "stop/a.jpg" the missing folder
    // "in/stop" is made first; subfolders are also what lets two inputs share one file name.
    QString fixture(const QString& relative, const QByteArray& bytes) {
        const QString file = m_tmp.path() + "/in/" + relative;
        QDir().mkpath(QFileInfo(file).absolutePath());
        testsupport::writeFile(file, bytes);
        return file;
    }
    // Copies a shared sample into the temporary folder under the name given, so the window works
    // on the copy and not on the shared file.
    QString sample(const QString& relative, const QString& as) {
        return fixture(as, testsupport::readFile(testsupport::sharedTestData(relative)));
    }
    // Looks the tree up by its object name. findChild returns null for an unknown name, and
    // callers use the result directly, so a rename in the window has to be repeated here.
    static MyTreeWidget* repairTree(BrowseRepairDlg& w) {
        return w.findChild<MyTreeWidget*>(QStringLiteral("m_pRepairTree"));
    }
    static MyTreeWidget* fileList(BrowseRepairDlg& w) {
        return w.findChild<MyTreeWidget*>(QStringLiteral("m_pFileList"));
    }
    // The slot runs directly because the window lives in the calling thread, so the list is
    // complete when this returns. The call goes by name and not through the button, which means a
    // disabled Add button does not stop it.
    static void addFiles(BrowseRepairDlg& w, const QStringList& files) {
        g_chosen = files;
        QMetaObject::invokeMethod(&w, "AddFilesProcess");
    }
    // Presses Repair and waits until the run has ended and its completion box has been answered.
    bool runToEnd(BrowseRepairDlg& w, QSignalSpy& ended) {
        // The spy must exist before the press, or a fast run could end unrecorded. It also has to
        // be empty: a signal left from an earlier run makes the wait return true at once. The
        // caller picks the ending it expects by passing the completed or the aborted spy.
        w.StartRepairFilesBtnN->click();
        return QTest::qWaitFor([&ended] { return ended.count() > 0; }, kEventsMs);
    }

private slots:
    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        // The tests compare English texts, such as "file 2 " in the progress line and the message
        // about a name already added.
        g_data.m_bLangEnglish = 1;
        BrowseRepairDlg::SetChooseFilesFunction(&ChooseForTest);
        // The completion message is modal; answer it like a user would.
        connect(&m_boxCloser, &QTimer::timeout, this, [this] {
            // The modal box runs its own event loop, in which this timer keeps firing. The cast
            // limits it to repairFinishDialog, so the stop, back and close questions stay open for
            // the test that asked for them.
            if (auto* box = qobject_cast<repairFinishDialog*>(QApplication::activeModalWidget())) {
                ++m_completionBoxes;
                box->OkBtn->click();
            }
        });
        m_boxCloser.start(5);
    }
    // Runs before each test function and each data row, so the counts start at 0 every time;
    // within one row they add up over several runs.
    void init() { m_completionBoxes = 0; }

    void finalTree_data();
    void finalTree();
    void stopInTheMiddle();
    void stopButtonAsksFirst_data();
    void stopButtonAsksFirst();
    void secondRepairPressDoesNothing();
    void closingDuringARunWaitsForTheWorker();
    void fileListRefusesDuplicatesAndOtherSuffixes();
    void clicksWhileAddingDoNotTouchTheList_data();
    void clicksWhileAddingDoNotTouchTheList();
    void endToEndPreview_data();
    void endToEndPreview();
    void resultsPageBoxes();
    void backAfterARun_data();
    void backAfterARun();
    void closeAsksFirst_data();
    void closeAsksFirst();
    void closeYesDuringARunWaitsForTheWorker();
    void spaceInTheTreesTicksNothing();

private:
    // Answers the next modal question with a button's object name or "escape"; the class of the question
    // asked is left in m_lastAsked.
    void answerNextQuestion(const QString& answer, std::function<void()> before = {});
    // Names of every file below a folder, relative to it.
    static QStringList filesBelow(const QString& folder);
};

// The "tree" column holds lines exactly as DumpTree writes them. A file row reads name, status,
// box, link; an output row is indented by two spaces and reads name, type, resolution, status,
// box.
void MainRoadTest::finalTree_data() {
    QTest::addColumn<QStringList>("inputs"); // "relative name=source": source "gen:<kind>" or a shared sample
    QTest::addColumn<QStringList>("tree");

    QTest::newRow("sound JPEG with a thumbnail")
        << QStringList{"a/x.jpg=gen:thumb"}
        << QStringList{"x.jpg 5 none hidden", "  x.jpg Repaired 150x100 4 on",
                       "  x_[T1].jpg Thumbnail 40x30 4 on"};
    QTest::newRow("only the header rebuild repairs it")
        << QStringList{"a/z.jpg=gen:zeroed"}
        << QStringList{"z.jpg 5 none hidden", "  z.jpg Repaired 150x100 4 on"};
    // No JPEG in it: nothing a sample completes, and no link to one.
    QTest::newRow("hopeless file") << QStringList{"a/h.jpg=gen:hopeless"}
                                   << QStringList{"h.jpg 2 none hidden"};
    QTest::newRow("RAW with two previews: the wider one is the extracted image")
        << QStringList{"a/FujiFilm.raf=exiftool/FujiFilm.raf"}
        << QStringList{"FujiFilm.raf 5 none hidden", "  FujiFilm_1.jpg Thumbnail 8x8 4 on",
                       "  FujiFilm_2.jpg Extracted 160x120 4 on"};
    QTest::newRow("RAW whose previews are text stand-ins: no rows, nothing to save")
        << QStringList{"a/CanonRaw.cr3=exiftool/CanonRaw.cr3"} << QStringList{"CanonRaw.cr3 3 on hidden"};
    // The second input is built without a thumbnail, so it gives one output. Its expected name is
    // "x (2).jpg" because the first input's output already has the name x.jpg.
    QTest::newRow("same name from two folders: each row keeps its own output")
        << QStringList{"a/x.jpg=gen:thumb", "b/x.jpg=gen:zeroed"}
        << QStringList{"x.jpg 5 none hidden", "  x.jpg Repaired 150x100 4 on",
                       "  x_[T1].jpg Thumbnail 40x30 4 on", "x.jpg 5 none hidden",
                       "  x (2).jpg Repaired 150x100 4 on"};
    QTest::newRow("HEIC grid") << QStringList{"a/g.heic=file-type/fixture-heic.heic"}
                               << QStringList{"g.heic 5 none hidden", "  g.heic Repaired - 4 on"};
    QTest::newRow("input named like a thumbnail")
        << QStringList{"a/trip_[T1].jpg=gen:thumb"}
        << QStringList{"trip_[T1].jpg 5 none hidden", "  trip_[T1].jpg Repaired 150x100 4 on",
                       "  trip_[T1]_[T1].jpg Thumbnail 40x30 4 on"};
    QTest::newRow("mixed batch") << QStringList{"a/h.jpg=gen:hopeless", "a/x.jpg=gen:thumb"}
                                 << QStringList{"h.jpg 2 none hidden", "x.jpg 5 none hidden",
                                                "  x.jpg Repaired 150x100 4 on",
                                                "  x_[T1].jpg Thumbnail 40x30 4 on"};
}

void MainRoadTest::finalTree() {
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, tree);
    const QByteArray sound = qtJpeg(150, 100);
    QByteArray zeroed = sound;
    // A JPEG starts with the two-byte start-of-image marker, and only that is blanked here. The
    // array is a copy, so "sound" stays whole for the thumbnail fixture built next.
    zeroed[0] = zeroed[1] = '\0';
    // The keys are what follows "gen:" in a row. An unknown key would give an empty file and no
    // error, so a new kind has to be added here as well as in the data.
    const QHash<QString, QByteArray> generated{{"thumb", withApp1(sound, qtJpeg(40, 30, 70))},
                                               {"zeroed", zeroed},
                                               {"hopeless", QByteArray(5000, 'a')}};
    QStringList files;
    for (const QString& input : inputs) {
        // For "a/x.jpg=gen:thumb" the name is "a/x.jpg" and the source "gen:thumb". The source
        // takes everything after the first "=", and mid(4) later cuts off "gen:".
        const QString name = input.section('=', 0, 0);
        const QString source = input.section('=', 1);
        if (!source.startsWith("gen:"))
            LUMIVEX_REQUIRE_TESTDATA(source);
        // The row's tag serves as the top folder, which keeps the rows apart; "a/" and "b/" below
        // it keep same-named inputs of one row apart.
        files << (source.startsWith("gen:")
                      ? fixture(QTest::currentDataTag() + QString("/") + name, generated.value(source.mid(4)))
                      : sample(source, QTest::currentDataTag() + QString("/") + name));
    }

    BrowseRepairDlg w;
    addFiles(w, files);
    QCOMPARE(fileList(w)->topLevelItemCount(), files.size());
    QSignalSpy completed(w.RepairThread(), &QRepairThread::ProcessCompleted);
    QSignalSpy aborted(w.RepairThread(), &QRepairThread::AbortProcess);
    QVERIFY(runToEnd(w, completed));
    // The worker's signal and the box in the window are separate events, so the box is polled for
    // after the run has ended. It must also have been answered before the tree and buttons are
    // checked.
    QTRY_COMPARE_WITH_TIMEOUT(m_completionBoxes, 1, kEventsMs);
    QCOMPARE(aborted.count(), 0);
    QCOMPARE(DumpTree(repairTree(w)), tree);
    QCOMPARE(repairTree(w)->topLevelItem(0)->text(RepairTreeColumn::RowId), QStringLiteral("10000"));
    // Looks for an output status in the expected lines: "  x.jpg Repaired 150x100 4 on" contains "
    // 4 ", while "h.jpg 2 none hidden" does not. Save has to be enabled exactly when there is such
    // a row.
    const bool anyOutput = tree.join('\n').contains(" 4 ");
    QCOMPARE(w.SaveRepairBtn->isEnabled(), anyOutput);
    QVERIFY(w.StopRepairProcessBtn->isHidden());
    QVERIFY(w.BackBtn->isEnabled());
}

// Sets the stop flag directly, without the question that stopButtonAsksFirst covers. Of three
// equal files the first must come out complete, and the second and third must be marked as
// aborted.
void MainRoadTest::stopInTheMiddle() {
    const QByteArray jpeg = withApp1(qtJpeg(150, 100), qtJpeg(40, 30, 70));
    BrowseRepairDlg w;
    addFiles(w, {fixture("stop/a.jpg", jpeg), fixture("stop/b.jpg", jpeg), fixture("stop/c.jpg", jpeg)});
    // The stop arrives while the second file is being started, as if Yes were pressed just then.
    connect(
        &w, &BrowseRepairDlg::ShowProgressLabel, this,
        [](const QString& progress, const QString&) {
            // The direct connection runs this in the worker's own thread at the moment of the
            // signal, so the flag is set before the worker goes on with the file. A queued call
            // would arrive at some later point. The space after the 2 keeps "file 20" from
            // matching.
            if (progress.contains(QLatin1String("file 2 ")))
                g_data.m_bStopRequested = 1;
        },
        Qt::DirectConnection);
    QSignalSpy completed(w.RepairThread(), &QRepairThread::ProcessCompleted);
    QSignalSpy aborted(w.RepairThread(), &QRepairThread::AbortProcess);
    QVERIFY(runToEnd(w, aborted));
    QTRY_COMPARE_WITH_TIMEOUT(m_completionBoxes, 1, kEventsMs);
    // A run ends with one of the two signals, never both here: a stopped batch must not also
    // report itself as completed.
    QCOMPARE(completed.count(), 0);
    QCOMPARE(DumpTree(repairTree(w)),
             (QStringList{"a.jpg 5 none hidden", "  a.jpg Repaired 150x100 4 on",
                          "  a_[T1].jpg Thumbnail 40x30 4 on", "b.jpg 1 on 'Aborted'(disabled)",
                          "c.jpg 1 on 'Aborted'(disabled)"}));
    // After a stop the window has to be usable again: stop button and progress bar gone, Back and
    // the tree enabled, and the running flag at 0.
    QVERIFY(w.StopRepairProcessBtn->isHidden());
    QVERIFY(w.progressBar->isHidden());
    QVERIFY(w.BackBtn->isEnabled());
    QVERIFY(repairTree(w)->isEnabled());
    QCOMPARE(g_data.m_bRepairRunning.load(), 0);
}

void MainRoadTest::stopButtonAsksFirst_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("stops");
    // In this dialog OkBtn_2 is Yes and OkBtn is No, so the names must not be taken from the
    // completion box, where OkBtn just closes it.
    QTest::newRow("Yes stops the run") << "OkBtn_2" << true;
    QTest::newRow("No lets it go on") << "OkBtn" << false;
    QTest::newRow("Escape lets it go on") << "escape" << false;
}

void MainRoadTest::stopButtonAsksFirst() {
    QFETCH(QString, answer);
    QFETCH(bool, stops);
    BrowseRepairDlg w;
    addFiles(w, {fixture("ask/a.jpg", qtJpeg(60, 40)), fixture("ask/b.jpg", qtJpeg(60, 40))});
    // The worker waits in its first file while the question is asked and answered.
    testsupport::WorkerHold hold;
    // The handler runs in the worker's thread because of the direct connection, and that is what
    // makes holdHere() block the worker and not the window.
    connect(
        &w, &BrowseRepairDlg::ShowProgressLabel, this,
        [&hold](const QString&, const QString&) { hold.holdHere(); }, Qt::DirectConnection);
    QSignalSpy completed(w.RepairThread(), &QRepairThread::ProcessCompleted);
    QSignalSpy aborted(w.RepairThread(), &QRepairThread::AbortProcess);
    w.StartRepairFilesBtnN->click();
    QVERIFY(hold.waitUntilEntered());
    // Delivers what the worker has already queued for the window, so the question is asked while
    // the window is in its running state.
    QCoreApplication::processEvents();

    QStringList asked;
    // Has to be set up before StopProcess, which does not return while its question is open; the
    // shot fires inside the dialog's event loop. If no question came up, "asked" would still be
    // empty afterwards and the comparison would fail.
    QTimer::singleShot(20, this, [&asked, answer] {
        QWidget* box = QApplication::activeModalWidget();
        QVERIFY(box);
        asked << box->metaObject()->className();
        if (answer == QLatin1String("escape"))
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->findChild<QPushButton*>(answer)->click();
    });
    QMetaObject::invokeMethod(&w, "StopProcess");
    QCOMPARE(asked, QStringList{"StopDlg"});
    // One pass for each of the two files, since both can bring the worker to the hold. The later
    // check of ranOut() shows the worker went on because of this and not because its hold expired.
    hold.release(2);
    QSignalSpy& ended = stops ? aborted : completed;
    // Polled: the worker may end before a wait() would start, and wait() only sees later signals.
    QTRY_VERIFY_WITH_TIMEOUT(ended.count() > 0, kEventsMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_completionBoxes, 1, kEventsMs);
    QCOMPARE(hold.ranOut(), 0);
    QCOMPARE(aborted.count(), stops ? 1 : 0);
    QCOMPARE(completed.count(), stops ? 0 : 1);
    // The second file tells the two outcomes apart: it was not started when the question came, so
    // it reads "1" after a stop and "5" if the run went on.
    QCOMPARE(repairTree(w)->topLevelItem(1)->text(RepairTreeColumn::Status), stops ? "1" : "5");
}

void MainRoadTest::secondRepairPressDoesNothing() {
    BrowseRepairDlg w;
    addFiles(w, {fixture("twice/a.jpg", qtJpeg(60, 40)), fixture("twice/b.jpg", qtJpeg(60, 40))});
    // Hold the worker inside its first file until both second starts have been tried. A start that waited
    // for the batch would be let go only by the hold running out, which is counted.
    testsupport::WorkerHold hold;
    connect(
        &w, &BrowseRepairDlg::ShowProgressLabel, this,
        [&hold](const QString&, const QString&) { hold.holdHere(); }, Qt::DirectConnection);
    QSignalSpy completed(w.RepairThread(), &QRepairThread::ProcessCompleted);
    w.StartRepairFilesBtnN->click();
    QVERIFY(hold.waitUntilEntered());
    QCoreApplication::processEvents();
    Snapshot(w, "2-run-in-progress");

    // Two ways into a second start: through the window's slot and straight at the worker with an
    // empty list. Both must return while the first run is still held, without adding rows to the
    // tree or clearing it.
    QMetaObject::invokeMethod(&w, "OnSaveWindow");
    w.RepairThread()->StartProcess({});
    QCOMPARE(repairTree(w)->topLevelItemCount(), 2);

    hold.release(2);
    QTRY_VERIFY_WITH_TIMEOUT(completed.count() > 0, kEventsMs);
    QVERIFY2(hold.ranOut() == 0, "a start during a run waited for the run");
    QTRY_COMPARE_WITH_TIMEOUT(m_completionBoxes, 1, kEventsMs);
    // Gives a second run that was wrongly queued time to show itself before the counts are checked
    // again.
    QTest::qWait(100);
    QCOMPARE(completed.count(), 1);
    QCOMPARE(repairTree(w)->topLevelItemCount(), 2);
}

void MainRoadTest::closingDuringARunWaitsForTheWorker() {
    QStringList files;
    for (int i = 0; i < 6; ++i)
        files << fixture(QStringLiteral("close/%1.jpg").arg(i), withApp1(qtJpeg(300, 200), qtJpeg(40, 30)));
    // Made on the heap so the test decides when the window is destroyed. The worker must not be
    // used after the delete; the spy keeps its own record and can still be read.
    auto* w = new BrowseRepairDlg;
    addFiles(*w, files);
    QRepairThread* worker = w->RepairThread();
    QSignalSpy finished(worker, &QThread::finished);
    // Let the worker into its second file, then close and destroy the window under it.
    QSemaphore inSecondFile;
    connect(
        w, &BrowseRepairDlg::ShowProgressLabel, this,
        [&inSecondFile](const QString& progress, const QString&) {
            if (progress.contains(QLatin1String("file 2 ")))
                inSecondFile.release();
        },
        Qt::DirectConnection);
    w->StartRepairFilesBtnN->click();
    // Blocks this thread without running events, so nothing the worker queues for the window is
    // handled before the delete. Six files are listed so that work remains when the window goes in
    // the second one.
    QVERIFY(inSecondFile.tryAcquire(1, kEventsMs));
    delete w;
    // The worker was stopped and joined inside the destructor, before any of the window went away.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(g_data.m_bRepairRunning.load(), 0);
}

void MainRoadTest::fileListRefusesDuplicatesAndOtherSuffixes() {
    BrowseRepairDlg w;
    const QString jpeg = fixture("list/a.jpg", qtJpeg(20, 20));
    const QString heif = fixture("list/b.heif", QByteArray(100, 'x'));
    addFiles(w, {jpeg, heif});
    // The .heif file is dropped because of its suffix. Column 1 of the list holds the full path,
    // which the next check reads.
    QCOMPARE(fileList(w)->topLevelItemCount(), 1);
    QCOMPARE(fileList(w)->topLevelItem(0)->text(1), jpeg);

    // The same path in other letters is refused with its message.
    QStringList messages;
    QTimer answer;
    connect(&answer, &QTimer::timeout, [&messages] {
        if (auto* box = qobject_cast<repairFinishDialog*>(QApplication::activeModalWidget())) {
            messages << box->repairedLabl->text();
            box->OkBtn->click();
        }
    });
    // The shared closer is paused so that only the local timer answers the box and its text is
    // recorded before OK is pressed. It must be started again, since later tests depend on it.
    m_boxCloser.stop();
    answer.start(5);
    // Only the file name changes case, the folder stays as it is. The message is expected to show
    // the name as chosen now, "A.JPG", not the one already listed.
    addFiles(w, {jpeg.toUpper() == jpeg ? jpeg : QString(jpeg).replace("a.jpg", "A.JPG")});
    answer.stop();
    m_boxCloser.start(5);
    QCOMPARE(fileList(w)->topLevelItemCount(), 1);
    QCOMPARE(messages, QStringList{"A.JPG\nFile name already added to list."});
    QVERIFY(w.AddFilesBtnN->isEnabled());
    QVERIFY(w.StartRepairFilesBtnN->isEnabled());
    QVERIFY(!w.RemovFileBtnN->isHidden());
    QVERIFY(w.RemovFileBtnN->isEnabled());
    QCOMPARE(w.checkBox1->checkState(), Qt::Checked);

    // Removal works on the ticked rows, so the tick is set explicitly. With the list empty, both
    // Repair and the select-all box have to go off.
    fileList(w)->topLevelItem(0)->setCheckState(0, Qt::Checked);
    QMetaObject::invokeMethod(&w, "RemoveFrmListProcess");
    QCOMPARE(fileList(w)->topLevelItemCount(), 0);
    QVERIFY(!w.StartRepairFilesBtnN->isEnabled());
    QVERIFY(!w.checkBox1->isEnabled());
}

void MainRoadTest::clicksWhileAddingDoNotTouchTheList_data() {
    QTest::addColumn<QString>("action");
    QTest::newRow("Add button") << "add";
    // click() on a disabled button does nothing, so "add" checks the button's state. This row
    // calls the slot directly and so checks that the slot itself refuses to run twice.
    QTest::newRow("Add delivered before the button went off") << "addSlot";
    QTest::newRow("Remove button") << "remove";
    QTest::newRow("Repair button") << "repair";
}

void MainRoadTest::clicksWhileAddingDoNotTouchTheList() {
    QFETCH(QString, action);
    const QString dir = QStringLiteral("reenter/") + QTest::currentDataTag() + QLatin1Char('/');
    BrowseRepairDlg w;
    const QString listed = fixture(dir + "listed.jpg", qtJpeg(20, 20));
    addFiles(w, {listed});
    QStringList batch;
    for (int i = 0; i < 12; ++i)
        batch << fixture(dir + QStringLiteral("%1.jpg").arg(i), qtJpeg(20, 20));

    // While the batch is being listed, the action happens once a few of its rows are in; a second Add
    // would choose another file.
    const QString other = fixture(dir + "other.jpg", qtJpeg(20, 20));
    int rowsAtAction = -1;
    // Puts itself back into the event queue until four rows are listed, then acts once. It can
    // only get in early because the listing handles events between rows; otherwise it would see
    // all 13 rows, and the range check below would fail.
    std::function<void()> poke = [&] {
        if (fileList(w)->topLevelItemCount() < 4) {
            QMetaObject::invokeMethod(this, poke, Qt::QueuedConnection);
            return;
        }
        rowsAtAction = fileList(w)->topLevelItemCount();
        g_chosen = QStringList{other};
        if (action == QLatin1String("add"))
            w.AddFilesBtnN->click();
        else if (action == QLatin1String("addSlot"))
            QMetaObject::invokeMethod(&w, "AddFilesProcess");
        else if (action == QLatin1String("remove"))
            w.RemovFileBtnN->click();
        else
            w.StartRepairFilesBtnN->click();
    };
    // Reset after the first addFiles, so only the batch's own chooser call is counted. A second
    // Add must give up before it asks for files, which keeps the count at 1.
    g_chooserCalls = 0;
    // Queued before the batch is added, because addFiles does not return until the listing is
    // over.
    QMetaObject::invokeMethod(this, poke, Qt::QueuedConnection);
    addFiles(w, batch);

    QVERIFY2(rowsAtAction > 0 && rowsAtAction < 1 + batch.size(), "the action came after the walk");
    QCOMPARE(g_chooserCalls, 1);
    QStringList paths;
    for (int i = 0; i < fileList(w)->topLevelItemCount(); ++i)
        paths << fileList(w)->topLevelItem(i)->text(1);
    // The earlier file comes first, then the batch in its order. "other.jpg" missing shows the
    // second Add had no effect, and the full length shows Remove had none.
    QCOMPARE(paths, QStringList{listed} + batch);
    QCOMPARE(m_completionBoxes, 0);                  // no "already added" message either
    QCOMPARE(repairTree(w)->topLevelItemCount(), 0); // no run was queued over part of the batch
    QCOMPARE(g_data.m_bRepairRunning.load(), 0);
    for (QPushButton* button : {w.AddFilesBtnN, w.RemovFileBtnN, w.StartRepairFilesBtnN})
        QVERIFY(button->isEnabled());
}

void MainRoadTest::endToEndPreview_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("photo.jpg") << "photo.jpg";
    // Its photo lies at the top of the work folder, never in the thumbnail folder its name suggests.
    QTest::newRow("named like a thumbnail") << "trip_[T1].jpg";
}

void MainRoadTest::endToEndPreview() {
    QFETCH(QString, name);
    const QByteArray jpeg = withApp1(qtJpeg(150, 100), qtJpeg(40, 30, 70));
    BrowseRepairDlg w;
    w.show();
    // Mouse clicks and isVisible() need a window that is really on screen, unlike the tests that
    // call slots and click() on a hidden one.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    g_chosen = QStringList{fixture(QStringLiteral("e2e/%1/").arg(QTest::currentDataTag()) + name, jpeg)};
    QPushButton* bigAdd = w.findChild<QPushButton*>(QStringLiteral("m_pAddFilesImageBtn"));
    QVERIFY(bigAdd && bigAdd->isVisible());
    QTest::mouseClick(bigAdd, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(fileList(w)->topLevelItemCount(), 1, kEventsMs);
    QVERIFY(w.StartRepairFilesBtnN->isVisible());
    Snapshot(w, "1-file-list");

    QSignalSpy completed(w.RepairThread(), &QRepairThread::ProcessCompleted);
    QTest::mouseClick(w.StartRepairFilesBtnN, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(completed.count() > 0, kEventsMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_completionBoxes, 1, kEventsMs);
    QTRY_VERIFY_WITH_TIMEOUT(w.frame2->isVisible(), kEventsMs);

    // Each output row shows its own file: the photo, then its thumbnail.
    MyTreeWidget* tree = repairTree(w);
    QCOMPARE(tree->topLevelItem(0)->childCount(), 2);
    QCOMPARE(tree->topLevelItem(0)->child(0)->text(RepairTreeColumn::Name), name);
    // Same order as the rows: photo, then thumbnail. The arguments must match those used to build
    // the input, since the preview is compared with these pictures.
    const QList<QByteArray> sources{qtJpeg(150, 100), qtJpeg(40, 30, 70)};
    for (int i = 0; i < 2; ++i) {
        QTreeWidgetItem* output = tree->topLevelItem(0)->child(i);
        // Scrolling comes first because the rectangle is given in viewport coordinates and a row
        // out of sight could not be hit. The click goes to the viewport, which is where an item
        // view receives the mouse.
        tree->scrollToItem(output);
        const QRect rect = tree->visualItemRect(output);
        QVERIFY(rect.isValid());
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
        QTRY_VERIFY_WITH_TIMEOUT(w.graphicsView->isVisible(), kEventsMs);
        QVERIFY(w.Preview_Label->isHidden());
        const QList<QGraphicsItem*> items = w.graphicsView->scene()->items();
        // Exactly one item also on the second pass: a new preview has to replace the one before
        // it, not lie on top of it.
        QCOMPARE(items.size(), 1);
        auto* shown = dynamic_cast<QGraphicsPixmapItem*>(items.first());
        QVERIFY(shown);
        // Both pictures are brought to the same 16-bit format, so the colour depth of the pixmap
        // does not matter. One middle pixel is compared: (75, 50) for the photo and (20, 15) for
        // the thumbnail.
        const QImage expected = decode(sources[i]).convertToFormat(QImage::Format_RGB16);
        QCOMPARE(shown->pixmap().size(), expected.size());
        const QPoint middle(expected.width() / 2, expected.height() / 2);
        QCOMPARE(shown->pixmap().toImage().convertToFormat(QImage::Format_RGB16).pixel(middle),
                 expected.pixel(middle));
        if (i == 0)
            Snapshot(w, "3-results-with-preview");
    }
}

void MainRoadTest::resultsPageBoxes() {
    const QByteArray jpeg = withApp1(qtJpeg(150, 100), qtJpeg(40, 30, 70));
    BrowseRepairDlg w;
    addFiles(w, {fixture("boxes/p.jpg", jpeg), fixture("boxes/h.jpg", QByteArray(3000, 'a'))});
    QSignalSpy completed(w.RepairThread(), &QRepairThread::ProcessCompleted);
    QVERIFY(runToEnd(w, completed));
    QTRY_COMPARE_WITH_TIMEOUT(m_completionBoxes, 1, kEventsMs);
    QTreeWidgetItem* photo = repairTree(w)->topLevelItem(0);
    QCOMPARE(photo->childCount(), 2);

    // Hiding thumbnails keeps each file's first output in sight.
    w.ThumbChkbx->click();
    QVERIFY(!w.ThumbChkbx->isChecked());
    QVERIFY(!photo->child(0)->isHidden());
    QVERIFY(photo->child(1)->isHidden());
    w.ThumbChkbx->click();
    QVERIFY(!photo->child(1)->isHidden());

    // Select-all: failed and repaired file rows never get a box; Save follows the checked outputs.
    QVERIFY(w.SaveRepairBtn->isEnabled());
    w.checkBox1_2->click();
    QVERIFY(!w.checkBox1_2->isChecked());
    // With all outputs unticked there is nothing to save. The tree dump that follows shows the
    // boxes as "off" for outputs and still "none" for both file rows.
    QVERIFY(!w.SaveRepairBtn->isEnabled());
    QCOMPARE(DumpTree(repairTree(w)),
             (QStringList{"p.jpg 5 none hidden", "  p.jpg Repaired 150x100 4 off",
                          "  p_[T1].jpg Thumbnail 40x30 4 off", "h.jpg 2 none hidden"}));
    w.checkBox1_2->click();
    QVERIFY(w.SaveRepairBtn->isEnabled());
    QCOMPARE(photo->child(0)->checkState(0), Qt::Checked);
}

// Must be called before the action that opens the question, because that action blocks until it is
// answered. A timer looks for a modal box every 5 ms and leaves completion boxes to m_boxCloser.
void MainRoadTest::answerNextQuestion(const QString& answer, std::function<void()> before) {
    auto asked = std::make_shared<QString>();
    auto* poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, [poll, asked, answer, before] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box || qobject_cast<repairFinishDialog*>(box))
            return;
        // Stopped before anything else, since the steps below may run events and let the timer
        // fire again. deleteLater() is used because the timer's own handler is still running and
        // needs its captures.
        poll->stop();
        poll->deleteLater();
        *asked = box->metaObject()->className();
        // Runs while the question is still open and just before it is answered, which lets a test
        // free a held worker at that moment.
        if (before)
            before();
        if (answer == QLatin1String("escape"))
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->findChild<QPushButton*>(answer)->click();
    });
    poll->start(5);
    m_lastAsked = asked;
}

QStringList MainRoadTest::filesBelow(const QString& folder) {
    QStringList names;
    // Hidden and system files are included, so a leftover dot file is noticed too. Folders are not
    // listed, and a folder that doesn't exist gives an empty list just like an empty one.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        names << QDir(folder).relativeFilePath(it.next());
    // The iterator promises no order, so the names are sorted for comparison. Capitals sort first,
    // which puts "Thumbnail Repaired/..." before "first.jpg".
    names.sort();
    return names;
}

void MainRoadTest::backAfterARun_data() {
    QTest::addColumn<QString>("answer");
    QTest::newRow("Yes") << "YesBtn";
    QTest::newRow("No") << "NoBtn";
    QTest::newRow("Escape") << "escape";
}

// Yes clears the results and the work folder and shows the file list again, ready for a second batch
// without a restart; No and Escape change nothing.
void MainRoadTest::backAfterARun() {
    QFETCH(QString, answer);
    const bool yes = answer == QLatin1String("YesBtn");
    const QByteArray jpeg = withApp1(qtJpeg(150, 100), qtJpeg(40, 30, 70));
    BrowseRepairDlg w;
    addFiles(w, {fixture("back/first.jpg", jpeg), fixture("back/second.jpg", qtJpeg(60, 40))});
    QSignalSpy completed(w.RepairThread(), &QRepairThread::ProcessCompleted);
    QVERIFY(runToEnd(w, completed));
    QTRY_COMPARE_WITH_TIMEOUT(m_completionBoxes, 1, kEventsMs);
    const QString work = g_data.m_strTempRepairedPath;
    const QStringList outputs{"Thumbnail Repaired/first_[T1].jpg", "first.jpg", "second.jpg"};
    QCOMPARE(filesBelow(work), outputs);
    const QStringList tree = DumpTree(repairTree(w));
    // An earlier Yes must not answer this question.
    g_data.m_strExitAnswer = QStringLiteral("YesBtn");

    answerNextQuestion(answer);
    QVERIFY(w.BackBtn->isEnabled());
    w.BackBtn->click();
    QCOMPARE(*m_lastAsked, QStringLiteral("BackApplicationDlg"));
    // frame is the page with the file list and frame2 the page with the results; exactly one of
    // them is shown after each answer.
    QCOMPARE(w.frame->isHidden(), !yes);
    QCOMPARE(w.frame2->isHidden(), yes);
    QCOMPARE(g_data.m_bResultsShown.load(), yes ? 0 : 1);
    if (!yes) {
        QCOMPARE(DumpTree(repairTree(w)), tree);
        QCOMPARE(filesBelow(work), outputs);
        return;
    }
    QCOMPARE(repairTree(w)->topLevelItemCount(), 0);
    // Back empties the work folder but keeps it. This has to be checked on its own, because
    // filesBelow gives an empty list for a missing folder as well.
    QVERIFY(QFileInfo(work).isDir());
    QCOMPARE(filesBelow(work), QStringList());
    QCOMPARE(fileList(w)->topLevelItemCount(), 2);
    QVERIFY(!w.StartRepairFilesBtnN->isHidden() && w.StartRepairFilesBtnN->isEnabled());

    // A second batch, of the second file only, lists only its own results.
    fileList(w)->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    // Without this the first run's signal would still be counted and runToEnd would return before
    // the second run has ended.
    completed.clear();
    QVERIFY(runToEnd(w, completed));
    // The box count is not reset within a test, so the second run brings it to 2.
    QTRY_COMPARE_WITH_TIMEOUT(m_completionBoxes, 2, kEventsMs);
    QCOMPARE(DumpTree(repairTree(w)),
             (QStringList{"second.jpg 5 none hidden", "  second.jpg Repaired 60x40 4 on"}));
    // Row ids start again from the same number after Back, rather than going on from the first
    // batch.
    QCOMPARE(repairTree(w)->topLevelItem(0)->text(RepairTreeColumn::RowId), QStringLiteral("10000"));
    QCOMPARE(filesBelow(work), QStringList{"second.jpg"});
}

void MainRoadTest::closeAsksFirst_data() {
    QTest::addColumn<QString>("answer");
    QTest::newRow("Yes") << "YesBtn";
    QTest::newRow("No") << "NoBtn";
    QTest::newRow("Escape") << "escape";
}

// Yes removes the work folder with its subfolders and nothing else; No and Escape keep everything.
void MainRoadTest::closeAsksFirst() {
    QFETCH(QString, answer);
    const bool yes = answer == QLatin1String("YesBtn");
    const QString input = fixture("close-ask/photo.jpg", withApp1(qtJpeg(150, 100), qtJpeg(40, 30, 70)));
    // A folder beside the work folder with a similar name. It would be lost if the wipe went by
    // the start of the name or took the whole parent folder.
    const QString neighbour =
        lumivex::places::processFolderPath() + QStringLiteral("/RepairedFiles-neighbour/keep.txt");
    QDir().mkpath(QFileInfo(neighbour).absolutePath());
    testsupport::writeFile(neighbour, "kept");
    BrowseRepairDlg w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    addFiles(w, {input});
    QSignalSpy completed(w.RepairThread(), &QRepairThread::ProcessCompleted);
    QVERIFY(runToEnd(w, completed));
    QTRY_COMPARE_WITH_TIMEOUT(m_completionBoxes, 1, kEventsMs);
    const QString work = g_data.m_strTempRepairedPath;
    QCOMPARE(work, lumivex::places::workFolderPath());
    const QStringList outputs = filesBelow(work);
    QCOMPARE(outputs.size(), 2);
    const QStringList tree = DumpTree(repairTree(w));
    g_data.m_strExitAnswer = QStringLiteral("YesBtn");

    answerNextQuestion(answer);
    // close() returns true only if the window accepted it, and it comes back only after the
    // question has been answered by the timer set up just before.
    QCOMPARE(w.close(), yes);
    QCOMPARE(*m_lastAsked, QStringLiteral("CloseApplicationDlg"));
    QCOMPARE(w.isVisible(), !yes);
    QCOMPARE(QFileInfo::exists(work), !yes);
    QVERIFY(QFileInfo::exists(input));
    QCOMPARE(testsupport::readFile(neighbour), QByteArray("kept"));
    if (yes) {
        // After Yes the stored path and the count of saved items are cleared along with the folder
        // itself.
        QVERIFY(g_data.m_strTempRepairedPath.isEmpty());
        QCOMPARE(g_data.m_nSavedItemCount, uint16_t(0));
    } else {
        QCOMPARE(filesBelow(work), outputs);
        QCOMPARE(DumpTree(repairTree(w)), tree);
        QCOMPARE(g_data.m_strTempRepairedPath, work);
    }
}

// Yes while a batch writes into the work folder: the batch is stopped and joined before the wipe, and what
// it still queued for the window (its completion box) is dropped.
void MainRoadTest::closeYesDuringARunWaitsForTheWorker() {
    QStringList files;
    for (int i = 0; i < 6; ++i)
        files << fixture(QStringLiteral("close-run/%1.jpg").arg(i),
                         withApp1(qtJpeg(300, 200), qtJpeg(40, 30)));
    auto w = std::make_unique<BrowseRepairDlg>();
    addFiles(*w, files);
    QRepairThread* worker = w->RepairThread();
    QSignalSpy finished(worker, &QThread::finished);
    // The worker waits in its second file until the question is answered, so Yes is pressed mid-run.
    testsupport::WorkerHold hold;
    connect(
        w.get(), &BrowseRepairDlg::ShowProgressLabel, this,
        [&hold](const QString& progress, const QString&) {
            if (progress.contains(QLatin1String("file 2 ")))
                hold.holdHere();
        },
        Qt::DirectConnection);
    w->StartRepairFilesBtnN->click();
    QVERIFY(hold.waitUntilEntered());
    QVERIFY(worker->isRunning());
    // The worker is let go while the question is still open. It can't be done after close(),
    // because Yes waits there for the worker, which would still be held.
    answerNextQuestion(QStringLiteral("YesBtn"), [&hold] { hold.release(); });
    QVERIFY(w->close());
    QVERIFY(!worker->isRunning());
    QCOMPARE(finished.count(), 1);
    QVERIFY(!QFileInfo::exists(lumivex::places::workFolderPath()));
    QCOMPARE(g_data.m_bRepairRunning.load(), 0);
    // Lets events still queued by the worker be delivered, so that a completion box that was not
    // dropped would show up in the count.
    QTest::qWait(100);
    QCOMPARE(m_completionBoxes, 0);
    // Destroys the window before the hold and the spy. Left to the end of the scope, the order
    // would be reversed, because the window was created first and its signal handler refers to the
    // hold.
    w.reset();
}

// Space goes past the trees to the window: it neither ticks a file for repair nor an output for saving.
void MainRoadTest::spaceInTheTreesTicksNothing() {
    BrowseRepairDlg w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    addFiles(w, {fixture("space/a.jpg", qtJpeg(20, 20))});
    MyTreeWidget* list = fileList(w);
    QTreeWidgetItem* row = list->topLevelItem(0);
    list->setCurrentItem(row);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Space);
    // A newly added file is ticked from the start, so an unchanged tick means the key did nothing.
    QCOMPARE(row->checkState(0), Qt::Checked);
    QVERIFY(w.StartRepairFilesBtnN->isEnabled());

    // A plain tree would have unticked it.
    QTreeWidget plain;
    auto* plainRow = new QTreeWidgetItem(&plain, {QStringLiteral("a.jpg")});
    plainRow->setCheckState(0, Qt::Checked);
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    plain.setCurrentItem(plainRow);
    QTest::keyClick(&plain, Qt::Key_Space);
    // Shows that a Space sent this way does reach a tree and toggle its current row. Without this,
    // the check above would also pass if the key never arrived.
    QCOMPARE(plainRow->checkState(0), Qt::Unchecked);
}

int main(int argc, char** argv) {
    // The work folder lies below the temporary folder; keep it inside this test's own folder.
    QTemporaryDir temp;
    // Has to come before anything asks for the temporary folder, so a plain main() is used here.
    // The test object's own QTemporaryDir is made later and ends up below this folder as well.
    // "temp" is declared first and is therefore removed last.
    qputenv("TMPDIR", temp.path().toLocal8Bit());
    QApplication app(argc, argv);
    MainRoadTest test;
    const int result = QTest::qExec(&test, argc, argv);
    // The icons sit in a global that outlives the application object. Qt needs that object while
    // pixmaps are in use, so they are released here while it still exists.
    g_data.m_iconJpeg = g_data.m_iconHeic = g_data.m_iconOther = QIcon();
    return result;
}

#include "tst_mainroad.moc"
