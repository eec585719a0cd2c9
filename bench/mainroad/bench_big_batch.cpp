// A big batch through the real main window, offscreen: how long adding the files takes, how far the
// window falls behind the worker, when each of them finishes, and how long a Stop click waits for its
// question; then repair-run on the same files, and how many times longer the road through the window
// took than the engine alone. Run by hand (see bench/README.md); it measures, it asserts nothing.
//
//   QT_QPA_PLATFORM=offscreen build/bench/mainroad/bench_big_batch [--files 3000] [--repair-run PATH]
#include "support/JpegFixtures.h"

#include "app/GlobalData.h"
#include "dialogs/StopDlg.h"
#include "dialogs/repairFinishDialog.h"
#include "mainwindow/BrowseRepairDlg.h"
#include "mainwindow/MyTreeWidget.h"

#include <QApplication>
#include <QAtomicInt>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMouseEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {

QStringList g_files;

QStringList ChooseAll(QWidget*, const QString&, const QString&) {
    return g_files;
}

// Answers the completion box and the stop question as they appear, and times them.
class Watcher : public QObject {
public:
    QElapsedTimer clock;
    qint64 completionShownAt = -1;
    std::atomic<qint64> clickPostedAt{-1};
    QList<qint64> stopLatencies;

    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Show)
            return false;
        if (auto* box = qobject_cast<repairFinishDialog*>(o)) {
            if (completionShownAt < 0)
                completionShownAt = clock.elapsed();
            QTimer::singleShot(0, box->OkBtn, &QPushButton::click);
        } else if (auto* stop = qobject_cast<StopDlg*>(o)) {
            const qint64 posted = clickPostedAt.exchange(-1);
            if (posted >= 0)
                stopLatencies << clock.elapsed() - posted;
            // No: the run goes on.
            QTimer::singleShot(0, stop->OkBtn, &QPushButton::click);
        }
        return false;
    }
};

// A click as input brings it: queued behind whatever the window has queued already. Posted from a
// thread of its own, since a window that lags behind also lags with its timers.
void PostClick(QWidget* button, const QPoint& local, const QPoint& global) {
    QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonPress, local, global,
                                                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonRelease, local, global,
                                                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

// The headless runner over the same files into a work folder of its own: its wall time in ms, or -1
// when it did not end normally.
qint64 TimeRepairRun(const QString& runner, const QString& work, const QStringList& files) {
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(runner, QStringList{QStringLiteral("--work"), work, QStringLiteral("--")} + files);
    if (!process.waitForFinished(3600 * 1000) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    return clock.elapsed();
}

// Runs the event loop as the program's own does, blocking until events come, and stops once `done` says
// so. QTest::qWaitFor would sleep 10 ms between its passes, and the window would handle the run's
// requests only about a hundred times a second.
template <typename Predicate> bool RunEventLoopUntil(Predicate done, int timeoutMs) {
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    poll.start(20);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}

QString ArgumentAfter(const QStringList& args, const QString& option, const QString& fallback) {
    const int at = args.indexOf(option);
    return at >= 0 && at + 1 < args.size() ? args.at(at + 1) : fallback;
}

int FileIndexOf(const QString& progress) {
    // "Repairing file N of T"
    const QStringList words = progress.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return words.size() >= 3 ? words.at(2).toInt() : 0;
}

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir temp;
    qputenv("TMPDIR", temp.path().toLocal8Bit());
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int count = ArgumentAfter(args, QStringLiteral("--files"), QStringLiteral("3000")).toInt();
    const QString runner =
        ArgumentAfter(args, QStringLiteral("--repair-run"), QStringLiteral(LUMIVEX_REPAIR_RUN));

    // Small JPEGs, each with an Exif thumbnail: two output rows per file.
    const QByteArray jpeg = jpegtest::withApp1(jpegtest::qtJpeg(96, 64), jpegtest::qtJpeg(32, 24, 70));
    QDir().mkpath(temp.path() + "/in");
    for (int i = 0; i < count; ++i) {
        const QString path = temp.path() + QStringLiteral("/in/p%1.jpg").arg(i, 5, 10, QLatin1Char('0'));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(jpeg) != jpeg.size())
            return 2;
        g_files << path;
    }

    g_data.m_bLangEnglish = 1;
    BrowseRepairDlg::SetChooseFilesFunction(&ChooseAll);
    BrowseRepairDlg w;
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        return 3;

    QElapsedTimer addClock;
    addClock.start();
    QMetaObject::invokeMethod(&w, "AddFilesProcess");
    const qint64 addMs = addClock.elapsed();
    auto* list = w.findChild<MyTreeWidget*>(QStringLiteral("m_pFileList"));
    std::printf("files listed:                   %d\n", list ? list->topLevelItemCount() : -1);
    std::printf("adding %d files:              %lld ms (%.0f ms per 1000)\n", count, addMs,
                count ? addMs * 1000.0 / count : 0.0);

    Watcher watcher;
    app.installEventFilter(&watcher);

    // The worker's file index, and the one the window has shown.
    QAtomicInt workerIndex(0), shownIndex(0), maxLag(0);
    QAtomicInteger<qint64> engineDoneAt(-1);
    QObject::connect(
        &w, &BrowseRepairDlg::ShowProgressLabel, &w,
        [&](const QString& progress, const QString&) {
            const int n = FileIndexOf(progress);
            workerIndex.storeRelease(n);
            const int lag = n - shownIndex.loadAcquire();
            if (lag > maxLag.loadAcquire())
                maxLag.storeRelease(lag);
        },
        Qt::DirectConnection);
    QObject::connect(
        &w, &BrowseRepairDlg::CompletionMsgBox, &w,
        [&] { engineDoneAt.storeRelease(watcher.clock.elapsed()); }, Qt::DirectConnection);
    QObject::connect(
        &w, &BrowseRepairDlg::ShowProgressLabel, &watcher,
        [&](const QString& progress, const QString&) { shownIndex.storeRelease(FileIndexOf(progress)); });

    // Stop clicks (answered No) every second of the run, each once the last one was answered.
    std::atomic<bool> runOver{false};
    std::atomic<int> clicksPosted{0};
    QPushButton* stopButton = w.StopRepairProcessBtn;
    const QPoint local(stopButton->width() / 2, stopButton->height() / 2);
    const QPoint global = stopButton->mapToGlobal(local);
    std::thread clicker([&] {
        while (!runOver.load()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1000));
            if (runOver.load() || engineDoneAt.loadAcquire() >= 0 || watcher.clickPostedAt.load() >= 0)
                continue;
            watcher.clickPostedAt = watcher.clock.elapsed();
            PostClick(stopButton, local, global);
            ++clicksPosted;
        }
    });

    QSignalSpy completed(w.RepairThread(), &QRepairThread::ProcessCompleted);
    watcher.clock.start();
    w.StartRepairFilesBtnN->click();
    const bool ended = RunEventLoopUntil(
        [&] { return completed.count() > 0 && watcher.completionShownAt >= 0; }, 3600 * 1000);
    runOver = true;
    clicker.join();
    if (!ended)
        return 4;
    // Clicks still queued at the end are handled before the figures are taken.
    QTest::qWait(500);
    const qint64 windowDoneAt = watcher.completionShownAt;

    qint64 maxStop = 0;
    for (qint64 l : watcher.stopLatencies)
        maxStop = std::max(maxStop, l);
    const int unanswered = clicksPosted.load() - watcher.stopLatencies.size();
    std::printf("engine finished:                %lld ms\n", engineDoneAt.loadAcquire());
    std::printf("window finished (completion):   %lld ms\n", windowDoneAt);
    std::printf("window behind engine:           %lld ms\n", windowDoneAt - engineDoneAt.loadAcquire());
    std::printf("largest file-index lag:         %d files\n", maxLag.loadAcquire());
    std::printf("stop clicks answered:           %d of %d (a click handled after the batch asks nothing)\n",
                int(watcher.stopLatencies.size()), clicksPosted.load());
    std::printf("stop click to question, max:    %lld ms%s\n", maxStop,
                unanswered > 0 ? " (clicks left unanswered)" : "");
    if (!watcher.stopLatencies.isEmpty()) {
        QList<qint64> sorted = watcher.stopLatencies;
        std::sort(sorted.begin(), sorted.end());
        std::printf("stop click to question, median: %lld ms\n", sorted.at(sorted.size() / 2));
    }

    const qint64 runnerMs = TimeRepairRun(runner, temp.path() + QStringLiteral("/runner-work"), g_files);
    if (runnerMs <= 0) {
        std::printf("repair-run (%s) did not finish\n", qPrintable(runner));
        return 5;
    }
    std::printf("repair-run, same files:         %lld ms\n", runnerMs);
    std::printf("window / repair-run:            %.2f (goal at most 1.5)\n", double(windowDoneAt) / runnerMs);
    return 0;
}
