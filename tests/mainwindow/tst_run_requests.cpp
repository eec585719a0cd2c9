// The window's batch of a run's requests: kept in order while a run sends, applied together, and applied
// at once outside a run.
#include "mainwindow/RunRequestBatch.h"

#include <QtTest>

class TestRunRequests : public QObject {
    Q_OBJECT
private slots:
    void outsideARunRequestsApplyAtOnce();
    void duringARunRequestsApplyTogetherInOrder();
    void aRequestAfterAQuietMomentWaitsForOnePassOnly();
};

void TestRunRequests::outsideARunRequestsApplyAtOnce() {
    RunRequestBatch batch(nullptr);
    QStringList applied;
    batch.Keep([&] { applied << "a"; });
    QCOMPARE(applied, QStringList{"a"});
}

void TestRunRequests::duringARunRequestsApplyTogetherInOrder() {
    RunRequestBatch batch(nullptr);
    QStringList applied;
    batch.Begin();
    batch.Flush(); // a batch was just applied: the next ones wait for the interval
    for (const char* name : {"a", "b", "c"})
        batch.Keep([&applied, name] { applied << name; });
    QVERIFY(applied.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(applied, (QStringList{"a", "b", "c"}), 5000);

    // The run's end applies what is kept; a request after it comes after them.
    batch.Keep([&] { applied << "d"; });
    batch.End();
    batch.Keep([&] { applied << "e"; });
    QCOMPARE(applied, (QStringList{"a", "b", "c", "d", "e"}));
}

void TestRunRequests::aRequestAfterAQuietMomentWaitsForOnePassOnly() {
    RunRequestBatch batch(nullptr);
    QStringList applied;
    batch.Begin();
    batch.Keep([&] { applied << "first"; });
    QVERIFY(applied.isEmpty());
    // Started before the batch is applied, so a busy machine can only make what it measures longer.
    QElapsedTimer sinceBeforeBatch;
    sinceBeforeBatch.start();
    QCoreApplication::processEvents();
    QCOMPARE(applied, QStringList{"first"});
    // Right after a batch, the next request waits for the interval, however many passes come meanwhile.
    qint64 appliedAfter = -1;
    batch.Keep([&] {
        applied << "second";
        appliedAfter = sinceBeforeBatch.elapsed();
    });
    QCoreApplication::processEvents();
    QTRY_COMPARE_WITH_TIMEOUT(applied, (QStringList{"first", "second"}), 5000);
    // Not before the interval (a coarse timer may fire up to 5 % early); how much later is the machine's.
    QVERIFY2(appliedAfter >= RunRequestBatch::kIntervalMs * 9 / 10,
             qPrintable(QString::number(appliedAfter)));
    batch.End();
}

QTEST_GUILESS_MAIN(TestRunRequests)
#include "tst_run_requests.moc"
