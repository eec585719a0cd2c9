// Big batches through the real window: the worker never has more than a bounded number of requests
// waiting in the window's queue, so a Stop click is answered behind at most that many; a Stop click
// after the batch asks nothing; and rows tell the truth about inputs that vanished before their turn.
#include "support/JpegFixtures.h"

#include "app/GlobalData.h"
#include "dialogs/StopDlg.h"
#include "dialogs/repairFinishDialog.h"
#include "mainwindow/BrowseRepairDlg.h"
#include "mainwindow/MyTreeWidget.h"
#include "mainwindow/RepairTree.h"
#include "mainwindow/RequestPacer.h"
#include "support/TestData.h"

#include <QMouseEvent>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>

namespace {

QStringList g_chosen;

QStringList ChooseForTest(QWidget*, const QString&, const QString&) {
    return g_chosen;
}

// Posts a click on a button the way input reaches the window: behind whatever is queued already.
void PostClick(QWidget* button) {
    const QPoint centre = button->rect().center();
    const QPoint global = button->mapToGlobal(centre);
    QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonPress, centre, global,
                                                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonRelease, centre, global,
                                                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

} // namespace

// Counts every signal of the window as the worker emits it and again once the window has handled it
// (the second count is queued behind the window's own slot), so their difference bounds the requests
// still waiting in the window's queue.
class RequestCounter : public QObject {
    Q_OBJECT
public:
    std::atomic<int> emitted{0};
    std::atomic<int> handled{0};
    std::atomic<int> mostWaiting{0};

    void watch(BrowseRepairDlg& w) {
        const QMetaObject* mo = w.metaObject();
        const int onEmitted = metaObject()->indexOfSlot("onEmitted()");
        const int onHandled = metaObject()->indexOfSlot("onHandled()");
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
            if (mo->method(i).methodType() != QMetaMethod::Signal)
                continue;
            QMetaObject::connect(&w, i, this, onEmitted, Qt::DirectConnection);
            QMetaObject::connect(&w, i, this, onHandled, Qt::QueuedConnection);
        }
    }
    int waiting() const { return emitted.load() - handled.load(); }

public slots:
    void onEmitted() {
        const int now = ++emitted - handled.load();
        int most = mostWaiting.load();
        while (now > most && !mostWaiting.compare_exchange_weak(most, now)) {
        }
    }
    void onHandled() { ++handled; }
};

class BigBatchTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_tmp;
    QTimer m_boxCloser;
    int m_completionBoxes = 0;
    QStringList m_batch;

    QString fixture(const QString& relative, const QByteArray& bytes) {
        const QString file = m_tmp.path() + "/in/" + relative;
        QDir().mkpath(QFileInfo(file).absolutePath());
        testsupport::writeFile(file, bytes);
        return file;
    }
    static MyTreeWidget* repairTree(BrowseRepairDlg& w) {
        return w.findChild<MyTreeWidget*>(QStringLiteral("m_pRepairTree"));
    }
    static void addFiles(BrowseRepairDlg& w, const QStringList& files) {
        g_chosen = files;
        QMetaObject::invokeMethod(&w, "AddFilesProcess");
    }
    // Status column of every file row, run-length coded: "5x999 1x1001".
    static QString statusRuns(QTreeWidget* tree) {
        QStringList runs;
        QString last;
        int count = 0;
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            const QString status = tree->topLevelItem(i)->text(RepairTreeColumn::Status);
            if (status != last && count > 0) {
                runs << QStringLiteral("%1x%2").arg(last).arg(count);
                count = 0;
            }
            last = status;
            ++count;
        }
        if (count > 0)
            runs << QStringLiteral("%1x%2").arg(last).arg(count);
        return runs.join(' ');
    }

private slots:
    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        g_data.m_bLangEnglish = 1;
        BrowseRepairDlg::SetChooseFilesFunction(&ChooseForTest);
        connect(&m_boxCloser, &QTimer::timeout, this, [this] {
            if (auto* box = qobject_cast<repairFinishDialog*>(QApplication::activeModalWidget())) {
                ++m_completionBoxes;
                box->OkBtn->click();
            }
        });
        m_boxCloser.start(5);
        // 2000 names for one small JPEG with a thumbnail: two output rows per file.
        const QString original = fixture(
            "big/original.jpg", jpegtest::withApp1(jpegtest::qtJpeg(24, 16), jpegtest::qtJpeg(8, 8, 70)));
        for (int i = 0; i < 2000; ++i) {
            const QString name =
                m_tmp.path() + QStringLiteral("/in/big/p%1.jpg").arg(i, 4, 10, QLatin1Char('0'));
            QVERIFY(QFile::link(original, name));
            m_batch << name;
        }
    }
    void init() { m_completionBoxes = 0; }

    void requestsWaitingStayBounded();
    void stopAtFileThousandOfTwoThousand();
    void stopClickAfterTheEndAsksNothing();
    void vanishedInputIsAFailedRow_data();
    void vanishedInputIsAFailedRow();
};

void BigBatchTest::requestsWaitingStayBounded() {
    BrowseRepairDlg w;
    addFiles(w, m_batch);
    QCOMPARE(repairTree(w)->topLevelItemCount(), 0);
    RequestCounter counter;
    counter.watch(w);
    // The window stalls for a moment, as a busy window on a slow machine does: without the bound the
    // worker would fill its queue with hundreds of requests meanwhile.
    int outputRows = 0;
    connect(&w, &BrowseRepairDlg::AddOutputRow, this, [&outputRows] {
        if (++outputRows % 1000 == 10)
            QThread::msleep(200);
    });
    QSignalSpy completed(w.RepairThread(), &QRepairThread::ProcessCompleted);
    w.StartRepairFilesBtnN->click();
    QTRY_VERIFY_WITH_TIMEOUT(completed.count() > 0, 600000);
    QTRY_COMPARE(m_completionBoxes, 1);
    QVERIFY2(counter.emitted.load() > 2000 * 6, qPrintable(QString::number(counter.emitted.load())));
    QVERIFY2(counter.mostWaiting.load() <= RequestPacer::kBound,
             qPrintable(QStringLiteral("%1 requests waited").arg(counter.mostWaiting.load())));
    QCOMPARE(statusRuns(repairTree(w)), QStringLiteral("5x2000"));
    QTreeWidgetItem* last = repairTree(w)->topLevelItem(1999);
    QCOMPARE(last->childCount(), 2);
    QCOMPARE(last->child(0)->text(RepairTreeColumn::Name), QStringLiteral("p1999.jpg"));
}

void BigBatchTest::stopAtFileThousandOfTwoThousand() {
    BrowseRepairDlg w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    addFiles(w, m_batch);
    RequestCounter counter;
    counter.watch(w);

    // At file 1000 the worker clicks Stop and waits until the question is up, so what the window had
    // queued in front of the click is fixed when the question appears.
    QSemaphore asked;
    connect(
        &w, &BrowseRepairDlg::ShowProgressLabel, this,
        [&w, &asked](const QString& progress, const QString&) {
            if (!progress.contains(QLatin1String("file 1000 ")))
                return;
            PostClick(w.StopRepairProcessBtn);
            asked.tryAcquire(1, 60000);
        },
        Qt::DirectConnection);
    int questions = 0;
    int waitingAtQuestion = -1;
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
        auto* stop = qobject_cast<StopDlg*>(QApplication::activeModalWidget());
        if (!stop)
            return;
        ++questions;
        waitingAtQuestion = counter.waiting();
        stop->OkBtn_2->click(); // Yes
        asked.release();
    });
    answer.start(1);

    QSignalSpy completed(w.RepairThread(), &QRepairThread::ProcessCompleted);
    QSignalSpy aborted(w.RepairThread(), &QRepairThread::AbortProcess);
    w.StartRepairFilesBtnN->click();
    QTRY_VERIFY_WITH_TIMEOUT(aborted.count() > 0, 600000);
    QTRY_COMPARE(m_completionBoxes, 1);
    answer.stop();
    QCOMPARE(questions, 1);
    QVERIFY2(waitingAtQuestion >= 0 && waitingAtQuestion <= RequestPacer::kBound,
             qPrintable(QStringLiteral("%1 requests were still queued").arg(waitingAtQuestion)));
    QCOMPARE(completed.count(), 0);

    // The file the stop was seen at and every later one are stopped; the earlier ones keep their results.
    MyTreeWidget* tree = repairTree(w);
    QCOMPARE(statusRuns(tree), QStringLiteral("5x999 1x1001"));
    for (int row : {999, 1999}) {
        auto* link =
            qobject_cast<QPushButton*>(tree->itemWidget(tree->topLevelItem(row), RepairTreeColumn::Type));
        QVERIFY(link);
        QVERIFY(!link->isHidden());
        QCOMPARE(link->text(), QStringLiteral("Aborted"));
        QVERIFY(!link->isEnabled());
    }
    auto* done =
        qobject_cast<QPushButton*>(tree->itemWidget(tree->topLevelItem(998), RepairTreeColumn::Type));
    QVERIFY(done && done->isHidden());
    QCOMPARE(tree->topLevelItem(998)->childCount(), 2);
    QCOMPARE(tree->topLevelItem(999)->childCount(), 0);
    QVERIFY(w.StopRepairProcessBtn->isHidden());
    QVERIFY(w.BackBtn->isEnabled());
}

void BigBatchTest::stopClickAfterTheEndAsksNothing() {
    BrowseRepairDlg w;
    addFiles(w, m_batch.mid(0, 2));
    int questions = 0;
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&questions] {
        if (auto* stop = qobject_cast<StopDlg*>(QApplication::activeModalWidget())) {
            ++questions;
            stop->OkBtn->click();
        }
    });
    answer.start(1);
    // A click that reaches the window only after the worker has ended the batch, while the completion
    // box is up, and another after it was answered.
    connect(
        w.RepairThread(), &QRepairThread::ProcessCompleted, this, [&w] { PostClick(w.StopRepairProcessBtn); },
        Qt::DirectConnection);
    QSignalSpy completed(w.RepairThread(), &QRepairThread::ProcessCompleted);
    w.StartRepairFilesBtnN->click();
    QTRY_VERIFY_WITH_TIMEOUT(completed.count() > 0, 60000);
    QTRY_COMPARE(m_completionBoxes, 1);
    QVERIFY(w.RepairThread()->wait(10000));
    w.StopRepairProcessBtn->click();
    QTest::qWait(50);
    answer.stop();
    QCOMPARE(questions, 0);
    QCOMPARE(g_data.m_bStopRequested.load(), 0);
    QCOMPARE(statusRuns(repairTree(w)), QStringLiteral("5x2"));
}

void BigBatchTest::vanishedInputIsAFailedRow_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("JPEG") << "gone.jpg" << jpegtest::qtJpeg(40, 30);
    QTest::newRow("RAW") << "gone.cr2"
                         << testsupport::readFile(testsupport::sharedTestData("exiftool/FujiFilm.raf"));
    QTest::newRow("HEIC") << "gone.heic"
                          << testsupport::readFile(
                                 testsupport::sharedTestData("file-type/fixture-heic.heic"));
}

void BigBatchTest::vanishedInputIsAFailedRow() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    BrowseRepairDlg w;
    const QString kept =
        fixture(QStringLiteral("vanish/%1/kept.jpg").arg(QTest::currentDataTag()), jpegtest::qtJpeg(40, 30));
    const QString gone = fixture(QStringLiteral("vanish/%1/").arg(QTest::currentDataTag()) + name, bytes);
    addFiles(w, {gone, kept});
    QVERIFY(QFile::remove(gone));
    QSignalSpy completed(w.RepairThread(), &QRepairThread::ProcessCompleted);
    w.StartRepairFilesBtnN->click();
    QTRY_VERIFY_WITH_TIMEOUT(completed.count() > 0, 60000);
    QTRY_COMPARE(m_completionBoxes, 1);
    QTreeWidgetItem* row = repairTree(w)->topLevelItem(0);
    QCOMPARE(row->text(RepairTreeColumn::Status), QStringLiteral("2"));
    QCOMPARE(row->childCount(), 0);
    QVERIFY(!row->data(RepairTreeColumn::Name, Qt::CheckStateRole).isValid());
    auto* button = qobject_cast<QPushButton*>(repairTree(w)->itemWidget(row, RepairTreeColumn::Type));
    QVERIFY(button);
    // Nothing of it was read: a sample has nothing to complete, and the row does not lead to the advanced
    // repair, whatever its kind.
    QVERIFY(button->isHidden());
    // The file after it is repaired as usual, and Save has that output to save.
    QCOMPARE(repairTree(w)->topLevelItem(1)->text(RepairTreeColumn::Status), QStringLiteral("5"));
    QVERIFY(w.SaveRepairBtn->isEnabled());
}

int main(int argc, char** argv) {
    QTemporaryDir temp;
    qputenv("TMPDIR", temp.path().toLocal8Bit());
    QApplication app(argc, argv);
    BigBatchTest test;
    const int result = QTest::qExec(&test, argc, argv);
    g_data.m_iconJpeg = g_data.m_iconHeic = g_data.m_iconOther = QIcon();
    return result;
}

#include "tst_bigbatch.moc"
