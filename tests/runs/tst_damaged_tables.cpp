// Damaged Huffman tables end to end: a table that no encoder writes is never the reason for a photo called
// repaired. The photo comes back exact, with a known table near the damaged one, the standard table of its
// class, a count or a symbol mended a bit, or the table as it stands where the data never uses what is
// damaged in it; or it fails and says its table is damaged. Damage in the image data and in its restart
// markers keeps its partial repair and is never blamed on a table; a restart interval the data shows
// stands in for a damaged one.
#include "support/JpegFixtures.h"
#include "support/LibjpegEncoder.h"

#include "jpeg/HuffmanCatalogue.h"
#include "jpeg/JpegDecode.h"
#include "runs/RepairRoad.h"
#include "support/TestData.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace jpegtest;
using lumivex::runs::RoadResult;
using lumivex::runs::RowStatus;

namespace {

enum class Outcome {
    Exact,          // the photo, pixel for pixel
    ExactOrDamaged, // that, or failed because a table is damaged
    Listed,         // the photo listed, as damaged data leaves it
};

// A stream with one marker segment moved behind its last scan, before the EOI.
QByteArray movedBehindTheScans(const QByteArray& jpeg, int at) {
    const int length = 2 + (uchar(jpeg[at + 2]) << 8 | uchar(jpeg[at + 3]));
    const QByteArray moved = jpeg.mid(at, length);
    QByteArray out = jpeg;
    out.remove(at, length);
    return out.insert(out.lastIndexOf(QByteArray::fromHex("ffd9")), moved);
}

// The DHT segments of a stream, scans and all, from the `skip`th on.
QList<int> laterTables(const QByteArray& jpeg, int skip) {
    QList<int> tables;
    for (const int at : streamSegments(jpeg)) {
        if (uchar(jpeg[at + 1]) == 0xC4)
            tables << at;
    }
    return tables.mid(skip);
}

// The stream cut right behind the DHT segment at `at` (no EOI).
QByteArray cutBehind(const QByteArray& jpeg, int at) {
    return jpeg.left(at + 2 + (uchar(jpeg[at + 2]) << 8 | uchar(jpeg[at + 3])));
}

// The bytes of one bit of the table segment at `at` flipped: of its first table's count of codes of
// `length` bits, or of its symbol `symbol`.
QByteArray tableBitFlipped(const QByteArray& jpeg, int at, int length, int symbol, int bit) {
    QByteArray out = jpeg;
    const int byte = length > 0 ? at + 4 + length : at + 4 + 17 + symbol;
    out[byte] = char(uchar(out[byte]) ^ (1 << bit));
    return out;
}

lumivex::jpeg::JpegDecode decodeAll(const QByteArray& jpeg) {
    lumivex::jpeg::DecodeLimits limits;
    limits.maxPixels = limits.fullSizeUpTo = int64_t(1) << 28;
    return lumivex::jpeg::decodeJpeg(reinterpret_cast<const uint8_t*>(jpeg.constData()), size_t(jpeg.size()),
                                     limits);
}

// Whether every Huffman table of the photo's header is the standard table of its class and id.
bool holdsStandardTables(const QByteArray& jpeg) {
    const QList<int> tables = huffmanTables(jpeg);
    for (const int at : tables) {
        const lumivex::jpeg::DhtMatch standard =
            lumivex::jpeg::standardDht(uchar(jpeg[at]) >> 4, jpeg[at] & 0x0F);
        const int size = standard.size - 4;
        if (!standard ||
            jpeg.mid(at, size) != QByteArray(reinterpret_cast<const char*>(standard.segment) + 4, size))
            return false;
    }
    return !tables.isEmpty();
}

} // namespace

Q_DECLARE_METATYPE(Outcome)

class TestDamagedTables : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_tmp;
    QString work() const { return m_tmp.path() + "/RepairedFiles"; }

private slots:
    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        qputenv("TMPDIR", m_tmp.path().toLocal8Bit());
    }
    void init() { lumivex::runs::BeginRun(work()); }
    void cleanup() { lumivex::runs::EndRun(); }
    void outcome_data();
    void outcome();
    void restartMarkers_data();
    void restartMarkers();

private:
    void check(const QByteArray& bytes, const QByteArray& original, Outcome expected);
};

void TestDamagedTables::outcome_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<Outcome>("expected");
    const QImage image = testImage(320, 240);
    const QByteArray own = optimizedJpeg(image), standard = qtJpeg(image);

    // Tables in the header's order: 0 DC luminance, 1 AC luminance, 2 DC chrominance, 3 AC chrominance.
    // A symbol bit: its size, its run (the data stays in step), an end of block spelt with a run.
    const struct {
        const char* name;
        int table, symbol, bit;
    } ownFlips[] = {
        {"DC luminance, a size category", 0, 1, 1},
        {"DC chrominance, a size category", 2, 0, 2},
        {"AC luminance, a common size", 1, 2, 0},
        {"AC luminance, a rare size", 1, 40, 1},
        {"AC chrominance, a size", 3, 4, 3},
        {"AC luminance, a run into one listed", 1, 6, 6},
        {"AC luminance, its end of block spelt with a run", 1, 0, 4},
    };
    for (const auto& flip : ownFlips) {
        QTest::newRow(qPrintable(QString("tables of its own: %1").arg(flip.name)))
            << huffmanBitFlipped(own, flip.table, flip.symbol, flip.bit) << own << Outcome::ExactOrDamaged;
    }
    // A count one bit off no longer fills the table's extent: the one bit that makes it fill it again with
    // a sound table is put right, and where several would, the one whose table reads the data clean.
    const struct {
        const char* name;
        int table, length, bit;
    } ownCounts[] = {
        {"AC luminance, a count up", 1, 5, 0},        {"AC luminance, a count down", 1, 12, 1},
        {"DC luminance, a count", 0, 3, 1},           {"AC chrominance, a count", 3, 16, 2},
        {"DC chrominance, the first count", 2, 1, 0},
    };
    for (const auto& flip : ownCounts) {
        const QByteArray damaged = huffmanBitFlipped(own, flip.table, -flip.length, flip.bit);
        QTest::newRow(qPrintable(QString("tables of its own: %1").arg(flip.name)))
            << damaged << own << Outcome::Exact;
        // Its thumbnail's tables are the file's too: the photo behind it comes back as well.
        QTest::newRow(qPrintable(QString("tables of its own, with a thumbnail: %1").arg(flip.name)))
            << huffmanBitFlipped(withApp1(own, qtJpeg(40, 30)), flip.table, -flip.length, flip.bit)
            << withApp1(own, qtJpeg(40, 30)) << Outcome::Exact;
    }
    const struct {
        const char* name;
        int table, symbol, bit;
    } standardFlips[] = {
        {"DC luminance, a code count", 0, -2, 0},    {"AC luminance, a code count", 1, -4, 1},
        {"AC chrominance, a code count", 3, -16, 7}, {"DC chrominance, a symbol", 2, 5, 3},
        {"AC luminance, a symbol", 1, 30, 0},        {"AC chrominance, a symbol", 3, 100, 5},
    };
    for (const auto& flip : standardFlips) {
        QTest::newRow(qPrintable(QString("the standard tables: %1").arg(flip.name)))
            << huffmanBitFlipped(standard, flip.table, flip.symbol, flip.bit) << standard << Outcome::Exact;
    }

    const QByteArray progressive = progressiveJpeg(image);
    const QList<int> later = laterTables(progressive, 2);
    QVERIFY(later.size() >= 3);
    for (const int at : {later.first(), later[later.size() / 2], later.last()}) {
        const QString where = QString("progressive, the table at %1").arg(at);
        QTest::newRow(qPrintable(where + " moved behind the scans"))
            << movedBehindTheScans(progressive, at) << progressive << Outcome::Exact;
        QTest::newRow(qPrintable(where + ", its marker FF FE"))
            << QByteArray(progressive).replace(at + 1, 1, "\xfe") << progressive << Outcome::Exact;
        QTest::newRow(qPrintable(where + ", its marker FE C4"))
            << QByteArray(progressive).replace(at, 1, "\xfe") << progressive << Outcome::Exact;
    }

    for (const double at : {0.1, 0.5, 0.9}) {
        for (const auto& [name, photo] :
             {std::pair{"tables of its own", own}, std::pair{"standard tables", standard},
              std::pair{"progressive", progressive}})
            QTest::newRow(qPrintable(QString("%1: a bit of the data at %2 %").arg(name).arg(int(at * 100))))
                << scanBitFlipped(photo, at, 3) << photo << Outcome::Listed;
    }

    // No table in the file: the standard ones fit, and two stray bytes between the scan and its EOI
    // say nothing against them.
    QByteArray tableless = standard;
    const QList<int> header = photoHeaderSegments(standard);
    for (int i = header.size() - 1; i >= 0; --i) {
        const int at = header[i];
        if (uchar(standard[at + 1]) == 0xC4)
            tableless.remove(at, 2 + (uchar(standard[at + 2]) << 8 | uchar(standard[at + 3])));
    }
    tableless.insert(tableless.size() - 2, QByteArray("\x5a\xa5", 2));
    QTest::newRow("no tables, two stray bytes before the EOI") << tableless << standard << Outcome::Exact;

    // A full luminance AC table of 162 symbols in an order of its own (each code length's symbols the other
    // way round): no known table, and the standard one reads the data wrong. Its last code's symbol (FA)
    // and its neighbour's (F9) are codes this picture never uses.
    const lumivex::jpeg::DhtMatch standardAc = lumivex::jpeg::standardDht(1, 0);
    jpegtest::HuffmanTableBytes ownOrder;
    ownOrder.counts.assign(standardAc.segment + 5, standardAc.segment + 21);
    ownOrder.symbols.assign(standardAc.segment + 21, standardAc.segment + standardAc.size);
    for (int length = 0, at = 0; length < 16; at += ownOrder.counts[size_t(length)], ++length)
        std::reverse(ownOrder.symbols.begin() + at,
                     ownOrder.symbols.begin() + at + ownOrder.counts[size_t(length)]);
    const QByteArray fullTable = jpegtest::libjpegWithLuminanceAc(image, 85, ownOrder);
    QVERIFY(!fullTable.isEmpty());
    const int fullAc = huffmanTables(fullTable).value(1);
    const int lastCode = fullAc + 17 + 161 - 124; // the 16-bit codes run the other way: FA comes first
    QCOMPARE(uchar(fullTable[lastCode]), uchar(0xFA));
    QTest::newRow("a full table of its own order: a symbol no code of the data uses, out of range")
        << QByteArray(fullTable).replace(lastCode, 1, "\xfb") << fullTable << Outcome::Exact;
    QTest::newRow("a full table of its own order: a symbol no code of the data uses, listed twice")
        << QByteArray(fullTable).replace(lastCode, 1, "\xf9") << fullTable << Outcome::Exact;
    // Its commonest symbol (01, the second of the two 2-bit codes) made 03: listed twice, and used
    // everywhere. The bit that makes the data read clean is put back.
    QCOMPARE(uchar(fullTable[fullAc + 17 + 1]), uchar(0x01));
    QTest::newRow("a full table of its own order: its commonest symbol listed twice")
        << QByteArray(fullTable).replace(fullAc + 17 + 1, 1, "\x03") << fullTable << Outcome::Exact;

    // Tables between progressive scans get the header's checks: a count a bit off is put right.
    const QList<int> between = laterTables(progressive, 2);
    for (const int at : {between.first(), between[between.size() / 2], between.last()}) {
        const QString where = QString("progressive, the table at %1").arg(at);
        QTest::newRow(qPrintable(where + ", a count bit"))
            << tableBitFlipped(progressive, at, 3, 0, 0) << progressive << Outcome::Exact;
        QTest::newRow(qPrintable(where + ", a symbol bit"))
            << tableBitFlipped(progressive, at, 0, 1, 1) << progressive << Outcome::ExactOrDamaged;
        // A photo cut right behind a table between its scans keeps what its scans hold.
        QTest::newRow(qPrintable(where + ", the photo cut right behind it"))
            << cutBehind(progressive, at) << progressive << Outcome::Listed;
    }

    // Damage to the data is never blamed on the tables: a white picture with three bits of its data
    // flipped, a progressive one with a bit flipped early in a scan.
    QImage white(420, 300, QImage::Format_RGB32);
    white.fill(Qt::white);
    const QByteArray whitePhoto = optimizedJpeg(white);
    QByteArray threeBits = whitePhoto;
    for (const double at : {0.2, 0.5, 0.8})
        threeBits = scanBitFlipped(threeBits, at, 4);
    QTest::newRow("white, three bits of the data") << threeBits << whitePhoto << Outcome::Listed;
    QTest::newRow("progressive, a bit early in its first scan")
        << scanBitFlipped(progressive, 0.02, 5) << progressive << Outcome::Listed;
}

void TestDamagedTables::restartMarkers_data() {
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("damage");
    QTest::addColumn<Outcome>("expected");
    for (const QString options : {"-progressive -restart 1", "-progressive -restart 1B"}) {
        for (const QString damage : {"renumber first", "delete first", "renumber middle", "delete middle"})
            QTest::newRow(qPrintable(options + ", " + damage)) << options << damage << Outcome::Listed;
    }
    for (const QString options : {"-restart 1B", "-restart 4B"}) {
        QTest::newRow(qPrintable(options + ", every tenth deleted"))
            << options << "delete tenth" << Outcome::Listed;
        QTest::newRow(qPrintable(options + ", a hundred renumbered"))
            << options << "renumber hundred" << Outcome::Listed;
    }
    for (const QString options : {"-restart 1", "-restart 4B", "-progressive -restart 1"}) {
        QTest::newRow(qPrintable(options + ", its DRI's low bit flipped"))
            << options << "flip" << Outcome::Exact;
        QTest::newRow(qPrintable(options + ", its DRI removed")) << options << "remove" << Outcome::Exact;
    }
    QTest::newRow("no markers, a DRI put in") << ""
                                              << "add" << Outcome::Exact;
    QTest::newRow("progressive, no markers, a DRI put in") << "-progressive"
                                                           << "add" << Outcome::Exact;
}

// Restart markers renumbered or lost are damage to the markers: the photo is listed with what decoders make
// of them, never failed for its tables. A restart interval the markers in the data disagree with gives way
// to theirs.
void TestDamagedTables::restartMarkers() {
    QFETCH(QString, options);
    QFETCH(QString, damage);
    QFETCH(Outcome, expected);
    const QByteArray sound =
        cjpegJpeg(testImage(320, 240), options.split(' ', Qt::SkipEmptyParts) << "-optimize");
    if (sound.isEmpty())
        QSKIP("cjpeg is not installed");
    const QList<int> markers = jpegtest::restartMarkers(sound);
    QByteArray bytes = sound;
    if (damage.startsWith("renumber") || damage.startsWith("delete")) {
        QVERIFY(markers.size() >= 10);
        QList<int> chosen;
        if (damage.endsWith("first"))
            chosen << markers.first();
        else if (damage.endsWith("middle"))
            chosen << markers[markers.size() / 2];
        else if (damage.endsWith("tenth"))
            for (int i = 9; i < markers.size(); i += 10)
                chosen << markers[i];
        else
            chosen = markers.mid(0, 100);
        for (int i = chosen.size() - 1; i >= 0; --i)
            bytes = damage.startsWith("delete") ? bytes.remove(chosen[i], 2)
                                                : restartRenumbered(bytes, chosen[i]);
    } else {
        QVERIFY(damage != "add" || markers.isEmpty());
        bytes = restartIntervalDamaged(sound, damage);
    }
    check(bytes, sound, expected);
}

void TestDamagedTables::outcome() {
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, original);
    QFETCH(Outcome, expected);
    check(bytes, original, expected);
}

void TestDamagedTables::check(const QByteArray& bytes, const QByteArray& original, Outcome expected) {
    QVERIFY(!bytes.isEmpty() && bytes != original);
    const QString input = m_tmp.path() + "/in/p.jpg";
    QDir().mkpath(m_tmp.path() + "/in");
    QVERIFY(testsupport::writeFile(input, bytes));
    const RoadResult result = lumivex::runs::RepairOneFile(input);
    const QStringList listed = lumivex::relativePathsOf(result.outputs);
    const QByteArray repaired = testsupport::readFile(work() + "/p.jpg");
    const bool exact = listed.contains("p.jpg") && decode(repaired) == decode(original);
    const bool damaged = result.status == RowStatus::Failed &&
                         result.reason.reason == lumivex::Reason::HuffmanTableDamaged &&
                         !listed.contains("p.jpg");
    switch (expected) {
    case Outcome::Exact:
        QVERIFY(exact);
        QCOMPARE(result.status, RowStatus::Outputs);
        // A photo of the standard tables holds them, each whole.
        QCOMPARE(holdsStandardTables(repaired), holdsStandardTables(original));
        break;
    case Outcome::ExactOrDamaged:
        QVERIFY2(exact || damaged,
                 qPrintable(
                     QString("status %1, reason %2").arg(int(result.status)).arg(int(result.reason.reason))));
        break;
    case Outcome::Listed:
        QCOMPARE(result.status, RowStatus::Outputs);
        QVERIFY(listed.contains("p.jpg"));
        QVERIFY(decodeAll(repaired).decoded());
        break;
    }
}

QTEST_GUILESS_MAIN(TestDamagedTables)
#include "tst_damaged_tables.moc"
