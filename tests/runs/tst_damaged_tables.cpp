// Damaged Huffman tables end to end: a table that no encoder writes, or that cannot read the data the file
// holds whole, is never the reason for a photo called repaired. The photo comes back exact, with a known
// table near the damaged one or the standard table of its class, or it fails and says its table is
// damaged. Damage in the image data keeps its partial repair.
#include "support/JpegFixtures.h"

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
}

void TestDamagedTables::outcome() {
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, original);
    QFETCH(Outcome, expected);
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
