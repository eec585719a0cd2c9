// The walk of a sequential stream's entropy-coded data, code by code: where the data goes wrong, and
// whether a table cannot read it or the data itself took a hit.
#include "support/JpegFixtures.h"

#include "jpeg/ScanCheck.h"
#include "jpeg/TableEvidence.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

using namespace jpegtest;
using lumivex::jpeg::ScanCheck;

namespace {

ScanCheck walk(const QByteArray& jpeg) {
    return lumivex::jpeg::checkScans(
        lumivex::ByteReader(reinterpret_cast<const uint8_t*>(jpeg.constData()), size_t(jpeg.size())));
}

QImage grey(int width, int height) {
    return testImage(width, height).convertToFormat(QImage::Format_Grayscale8);
}

// The photo with a bit of the size of one of its table's commonest symbols (its first) flipped such that
// the table still reads as sound: nothing but the data can tell. Empty where no such bit is found.
QByteArray commonestSymbolChanged(const QByteArray& jpeg, int table) {
    for (int flip = 0; flip < 12; ++flip) {
        const QByteArray flipped = huffmanBitFlipped(jpeg, table, flip / 4, flip % 4);
        for (const int at : photoHeaderSegments(flipped)) {
            const int end = at + 2 + (uchar(flipped[at + 2]) << 8 | uchar(flipped[at + 3]));
            const int tableAt = huffmanTables(flipped).value(table);
            if (uchar(flipped[at + 1]) != 0xC4 || tableAt < at || tableAt >= end)
                continue;
            if (!lumivex::jpeg::readHuffmanTables(reinterpret_cast<const uint8_t*>(flipped.constData()) + at,
                                                  end - at)
                     .damaged)
                return flipped;
        }
    }
    return QByteArray();
}

// The picture encoded by cjpeg with its own tables and a restart marker behind every row of MCUs; empty
// where cjpeg is not installed.
QByteArray withRestarts(const QImage& image) {
    const QString cjpeg = QStandardPaths::findExecutable("cjpeg");
    if (cjpeg.isEmpty())
        return QByteArray();
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    QByteArray ppm = QString("P6 %1 %2 255\n").arg(rgb.width()).arg(rgb.height()).toLatin1();
    for (int y = 0; y < rgb.height(); ++y)
        ppm += QByteArray(reinterpret_cast<const char*>(rgb.constScanLine(y)), rgb.width() * 3);
    QProcess process;
    process.start(cjpeg, {"-optimize", "-restart", "1"});
    process.write(ppm);
    process.closeWriteChannel();
    process.waitForFinished(30000);
    return process.exitCode() == 0 ? process.readAllStandardOutput() : QByteArray();
}

} // namespace

class TestScanCheck : public QObject {
    Q_OBJECT
private slots:
    void soundStreamsReadThrough_data();
    void soundStreamsReadThrough();
    void whereTheDataGoesWrong_data();
    void whereTheDataGoesWrong();
    void restartIntervals();
    void dataThatIsAllThereCannotEndEarly();
};

void TestScanCheck::soundStreamsReadThrough_data() {
    QTest::addColumn<QByteArray>("jpeg");
    QTest::addColumn<bool>("walked");
    QTest::addColumn<qint64>("mcus");
    QTest::newRow("4:2:0, standard tables") << qtJpeg(testImage(320, 240)) << true << qint64(20 * 15);
    QTest::newRow("4:2:0, tables of its own")
        << optimizedJpeg(testImage(320, 240)) << true << qint64(20 * 15);
    QTest::newRow("grey, a size no MCU fits") << qtJpeg(grey(101, 37)) << true << qint64(13 * 5);
    QTest::newRow("two stray bytes before the EOI")
        << qtJpeg(testImage(64, 48)).insert(qtJpeg(testImage(64, 48)).size() - 2, QByteArray("\x12\x34", 2))
        << true << qint64(4 * 3);
    QTest::newRow("progressive: not walked") << progressiveJpeg(testImage(64, 48)) << false << qint64(0);
    QTest::newRow("no JPEG") << QByteArray("not a photo") << false << qint64(0);
}

// A sound stream reads through without a single wrong place, whatever its tables and size.
void TestScanCheck::soundStreamsReadThrough() {
    QFETCH(QByteArray, jpeg);
    QFETCH(bool, walked);
    QFETCH(qint64, mcus);
    const ScanCheck check = walk(jpeg);
    QCOMPARE(check.walked, walked);
    QCOMPARE(check.mcus, mcus);
    QCOMPARE(check.firstWrong, qint64(-1));
    QCOMPARE(check.wrongPlaces, 0);
    QVERIFY(!check.endedEarly);
    QVERIFY(!check.tablesCannotRead());
}

void TestScanCheck::whereTheDataGoesWrong_data() {
    QTest::addColumn<QByteArray>("jpeg");
    QTest::addColumn<int>("wrong");      // -1: either (a hit in the data may leave every code readable)
    QTest::addColumn<int>("endedEarly"); // -1: either (a table read wrong may run out of data)
    QTest::addColumn<bool>("tablesCannotRead");
    const QByteArray own = optimizedJpeg(testImage(320, 240));
    // Tables: 0 DC luminance, 1 AC luminance, 2 DC chrominance, 3 AC chrominance (Qt's writer's order).
    QTest::newRow("a size category of the luminance DC table")
        << huffmanBitFlipped(own, 0, 2, 0) << 1 << -1 << true;
    QTest::newRow("an AC size of the luminance table") << huffmanBitFlipped(own, 1, 3, 1) << 1 << -1 << true;
    QTest::newRow("an AC size of the chrominance table")
        << huffmanBitFlipped(own, 3, 1, 0) << 1 << -1 << true;
    for (const double at : {0.1, 0.5, 0.9}) {
        QTest::newRow(qPrintable(QString("a bit of the data at %1 %").arg(int(at * 100))))
            << scanBitFlipped(own, at, 2) << -1 << 0 << false;
    }
    QByteArray cut = own.left(own.size() / 2) + eoi();
    QTest::newRow("cut short, its EOI put back") << cut << 0 << 1 << false;
    QTest::newRow("forty bytes left before the EOI")
        << QByteArray(own).insert(own.size() - 2, QByteArray(40, '\x11')) << 1 << 0 << false;
    // 16384 x 16384 declared over a few bytes of data: the walk ends where the data does.
    QByteArray claims = qtJpeg(testImage(16, 16));
    const int sof = findMarker(claims, 0xC0);
    claims.replace(sof + 5, 4, be16(16384) + be16(16384));
    QTest::newRow("a frame far larger than its data") << claims << 0 << 1 << false;
}

// A table that cannot read its data shows throughout the scan; one hit in the data, a photo cut short or a
// few bytes nothing read do not make its tables suspect.
void TestScanCheck::whereTheDataGoesWrong() {
    QFETCH(QByteArray, jpeg);
    QFETCH(int, wrong);
    QFETCH(int, endedEarly);
    QFETCH(bool, tablesCannotRead);
    QVERIFY(!jpeg.isEmpty());
    const ScanCheck check = walk(jpeg);
    QVERIFY(check.walked);
    if (wrong >= 0)
        QCOMPARE(check.firstWrong >= 0, wrong == 1);
    if (endedEarly >= 0)
        QCOMPARE(check.endedEarly, endedEarly == 1);
    QCOMPARE(check.tablesCannotRead(), tablesCannotRead);
}

// Restart markers set the data right again at every interval: a table that cannot read its data goes
// wrong in interval after interval, a hit in the data in its own alone.
void TestScanCheck::restartIntervals() {
    const QByteArray sound = withRestarts(testImage(320, 240));
    if (sound.isEmpty())
        QSKIP("cjpeg is not installed");
    const ScanCheck healthy = walk(sound);
    QVERIFY(healthy.walked && healthy.firstWrong < 0);
    // Tables from cjpeg: 1 AC luminance, 3 AC chrominance (the DC tables list every size category up to the
    // largest, so a flipped bit repeats one and the table itself shows it).
    for (const int table : {1, 3}) {
        const QByteArray changed = commonestSymbolChanged(sound, table);
        QVERIFY(!changed.isEmpty());
        QVERIFY2(walk(changed).tablesCannotRead(), qPrintable(QString("table %1").arg(table)));
    }
    for (const double at : {0.1, 0.5, 0.9}) {
        const ScanCheck check = walk(scanBitFlipped(sound, at, 2));
        QVERIFY(check.walked && !check.endedEarly && !check.tablesCannotRead());
        QVERIFY(check.wrongPlaces <= 1);
    }
}

// Where the file's own EOI ends the data, data that runs out before the image does was read wrong; where
// the writer put the EOI back, the photo was cut short.
void TestScanCheck::dataThatIsAllThereCannotEndEarly() {
    const QByteArray own = optimizedJpeg(testImage(320, 240));
    const QByteArray cut = own.left(own.size() / 2) + eoi();
    const auto walkWhole = [](const QByteArray& jpeg) {
        return lumivex::jpeg::checkScans(
            lumivex::ByteReader(reinterpret_cast<const uint8_t*>(jpeg.constData()), size_t(jpeg.size())),
            true);
    };
    QVERIFY(walk(cut).endedEarly && walk(cut).firstWrong < 0);
    QVERIFY(walkWhole(cut).endedEarly && walkWhole(cut).firstWrong >= 0);
    QVERIFY(!walkWhole(cut).tablesCannotRead()); // one place, at the end
    QVERIFY(!walkWhole(own).endedEarly && walkWhole(own).firstWrong < 0);
}

QTEST_GUILESS_MAIN(TestScanCheck)
#include "tst_scan_check.moc"
