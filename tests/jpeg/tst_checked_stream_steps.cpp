// The order in which the check of the photo's stream meets its steps (writeCheckedStream), pinned for small
// damaged photos whose damages take different roads: which steps ran and what each decided. A step moved
// before another, or one that no longer runs where it did, changes a row.
#include "support/GrainyImage.h"
#include "support/JpegFixtures.h"

#include "jpeg/JpegJob.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace jpegtest;
using lumivex::jpeg::CheckedStreamStep;
using lumivex::jpeg::JpegJob;
using lumivex::jpeg::StepOutcome;

namespace {

QString nameOf(CheckedStreamStep step) {
    using S = CheckedStreamStep;
    switch (step) {
    case S::Written:
        return "written";
    case S::RestartIntervalTheDataShows:
        return "restart interval shown";
    case S::ScanHeaderBreakingTheScript:
        return "scan header off the script";
    case S::TableNearAKnownOne:
        return "table near a known one";
    case S::StandInsForDamagedTables:
        return "stand-ins for damaged tables";
    case S::LooseTableBeforeItsScan:
        return "loose table before its scan";
    case S::FrameSizeOneBitOff:
        return "frame size one bit off";
    case S::EndOfUndecodableData:
        return "end of undecodable data";
    case S::SymbolOfSoundTable:
        return "symbol of a sound table";
    case S::StandInForSoundTable:
        return "stand-in for a sound table";
    case S::TableSelectorOneBitOff:
        return "table selector one bit off";
    case S::SymbolOneBitOffBeforeMarkers:
        return "symbol one bit off before markers";
    case S::PictureOfThePhoto:
        return "picture of the photo";
    case S::EndWhereThePhotosDataEnds:
        return "end where the photo's data ends";
    case S::RestartMarkersInOrder:
        return "restart markers in order";
    case S::FilesOwnTables:
        return "file's own tables";
    }
    return "?";
}

QString nameOf(StepOutcome outcome) {
    switch (outcome) {
    case StepOutcome::NoneFound:
        return "none found";
    case StepOutcome::Dropped:
        return "dropped";
    case StepOutcome::Kept:
        return "kept";
    case StepOutcome::NothingKept:
        return "nothing kept";
    case StepOutcome::WriteFailed:
        return "write failed";
    }
    return "?";
}

// The photo cut `fraction` into its image data, not right behind an FF.
QByteArray cutInItsData(const QByteArray& jpeg, double fraction) {
    const auto [from, to] = imageDataRange(jpeg);
    int at = from + int((to - from) * fraction);
    while (uchar(jpeg[at - 1]) == 0xFF)
        ++at;
    return jpeg.left(at);
}

// The first symbol of an AC table of the header made, by one bit, a copy of another symbol of that table.
QByteArray symbolListedTwice(const QByteArray& jpeg) {
    const QList<int> tables = huffmanTables(jpeg);
    for (int t = 0; t < tables.size(); ++t) {
        const int at = tables[t];
        if (uchar(jpeg[at - 17]) >> 4 != 1)
            continue;
        const QByteArray symbols = jpeg.mid(at, tableSymbolCount(jpeg, t));
        for (int i = 0; i < symbols.size(); ++i) {
            for (int bit = 0; bit < 8; ++bit) {
                if (symbols.contains(char(uchar(symbols[i]) ^ (1 << bit))))
                    return huffmanBitFlipped(jpeg, t, i, bit);
            }
        }
    }
    return QByteArray();
}

// One code of Huffman table `table` (in header order) of length `length` moved to the next length: its counts
// still add up, its codes read other symbols.
QByteArray codeMovedToNextLength(const QByteArray& jpeg, int table, int length) {
    const int at = huffmanTables(jpeg).value(table, -1);
    const int count = at - 17 + length; // the counts of lengths 1 to 16 stand right before the symbols
    if (at < 0 || uchar(jpeg[count]) == 0)
        return QByteArray();
    QByteArray out = jpeg;
    out[count] = char(uchar(out[count]) - 1);
    out[count + 1] = char(uchar(out[count + 1]) + 1);
    return out;
}

// The frame header's height with bit `bit` flipped.
QByteArray frameHeightFlipped(const QByteArray& jpeg, int bit) {
    const int sof = findMarker(jpeg, 0xC0);
    if (sof < 0)
        return QByteArray();
    QByteArray out = jpeg;
    const int at = sof + 5 + (bit < 8 ? 1 : 0);
    out[at] = char(uchar(out[at]) ^ (1 << (bit % 8)));
    return out;
}

// A restart marker halfway through the data cut out.
QByteArray middleMarkerLost(const QByteArray& jpeg) {
    const QList<int> markers = restartMarkers(jpeg);
    if (markers.isEmpty())
        return QByteArray();
    QByteArray out = jpeg;
    return out.remove(markers[markers.size() / 2], 2);
}

// 24 bytes halfway through the image data overwritten with seeded bytes that are no FF.
QByteArray dataOverwritten(const QByteArray& jpeg) {
    const auto [from, to] = imageDataRange(jpeg);
    int at = from + (to - from) / 2;
    while (uchar(jpeg[at - 1]) == 0xFF)
        ++at;
    QByteArray out = jpeg;
    quint32 seed = 7;
    for (int i = 0; i < 24; ++i) {
        seed = seed * 1103515245u + 12345u;
        out[at + i] = char((seed >> 16) % 255);
    }
    return out;
}

// The first DHT segment between a progressive photo's scans moved behind its last scan, right before its EOI.
QByteArray laterTableMovedBehindTheScans(const QByteArray& jpeg) {
    const QList<int> header = photoHeaderSegments(jpeg);
    const int firstScan = header.last();
    for (const int at : streamSegmentsOf(jpeg, 0xC4)) {
        if (at < firstScan)
            continue;
        const int length = 2 + (uchar(jpeg[at + 2]) << 8 | uchar(jpeg[at + 3]));
        const QByteArray table = jpeg.mid(at, length);
        QByteArray out = jpeg;
        out.remove(at, length);
        return out.insert(out.lastIndexOf("\xFF\xD9"), table);
    }
    return QByteArray();
}

} // namespace

class TestCheckedStreamSteps : public QObject {
    Q_OBJECT
    QTemporaryDir m_tmp;

private slots:
    void initTestCase() { QVERIFY(m_tmp.isValid()); }
    void stepsInOrder_data();
    void stepsInOrder();
};

void TestCheckedStreamSteps::stepsInOrder_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("steps"); // "step: outcome", in the order they ran

    const QImage picture = grainy(320, 240);
    const QByteArray sound = cjpegJpeg(picture, {"-optimize"});
    const QByteArray withMarkers = cjpegJpeg(picture, {"-optimize", "-restart", "1"});
    const QByteArray progressive = cjpegJpeg(picture, {"-progressive"});
    const QByteArray other = cjpegJpeg(picture.mirrored(), {"-optimize", "-quality", "50"});
    if (sound.isEmpty() || withMarkers.isEmpty() || progressive.isEmpty() || other.isEmpty())
        QSKIP("cjpeg is not installed");
    const QString written = "written: kept", scanHeader = "scan header off the script: none found";
    // Data that decodes and reads wrong with tables that look sound.
    const QStringList soundTablesReadWrong{
        scanHeader, "loose table before its scan: none found", "symbol of a sound table: none found",
        "stand-in for a sound table: none found", "table selector one bit off: none found"};

    QTest::newRow("a healthy photo") << sound << QStringList{written, scanHeader};
    QTest::newRow("cut halfway through its data")
        << cutInItsData(sound, 0.5) << QStringList{written, scanHeader, "frame size one bit off: none found"};
    QTest::newRow("its frame's height one bit off")
        << frameHeightFlipped(sound, 9) << QStringList{written, scanHeader, "frame size one bit off: kept"};
    QTest::newRow("its restart interval lost")
        << restartIntervalDamaged(withMarkers, "remove")
        << QStringList{written, "restart interval shown: kept", scanHeader};
    QTest::newRow("a restart marker lost")
        << middleMarkerLost(withMarkers)
        << QStringList{written, scanHeader, "restart markers in order: kept"};
    QTest::newRow("stray bytes before every restart marker")
        << restartMarkersDamaged(withMarkers, "junk before every")
        << QStringList{written, scanHeader, "symbol one bit off before markers: none found"};
    QTest::newRow("an AC symbol listed twice")
        << symbolListedTwice(sound) << QStringList{written, scanHeader, "stand-ins for damaged tables: kept"};
    QTest::newRow("the symbols of its tables damaged")
        << huffmanSymbolsDamaged(sound)
        << QStringList{written, scanHeader, "stand-ins for damaged tables: nothing kept"};
    QTest::newRow("a DC code of the standard table moved to the next length")
        << codeMovedToNextLength(cjpegJpeg(picture, {}), 0, 3)
        << QStringList{written, scanHeader, "end of undecodable data: none found"};
    QTest::newRow("a table between its scans moved behind them")
        << laterTableMovedBehindTheScans(progressive)
        << QStringList{written, scanHeader, "loose table before its scan: kept"};
    QTest::newRow("a DC symbol one bit off")
        << huffmanBitFlipped(sound, 0, 0, 2)
        << QStringList{written, scanHeader, "loose table before its scan: none found",
                       "symbol of a sound table: kept"};
    QTest::newRow("24 bytes of its data overwritten")
        << dataOverwritten(sound)
        << QStringList{written} + soundTablesReadWrong +
               QStringList{"picture of the photo: kept", "end where the photo's data ends: kept"};
    QTest::newRow("another photo's data behind its header")
        << sound.left(imageDataRange(sound).first) + other.mid(imageDataRange(other).first)
        << QStringList{written} + soundTablesReadWrong + QStringList{"picture of the photo: nothing kept"};
}

void TestCheckedStreamSteps::stepsInOrder() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, steps);
    QVERIFY(!bytes.isEmpty());
    JpegJob job(
        lumivex::ByteReader(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())));
    job.fileName = QStringLiteral("/x.jpg");
    job.workFolder = m_tmp.path() + "/" + QTest::currentDataTag();
    QVERIFY(QDir().mkpath(job.workFolder));
    QStringList met;
    job.photoStreamTrace = [&met](CheckedStreamStep step, StepOutcome outcome) {
        met << nameOf(step) + ": " + nameOf(outcome);
    };
    lumivex::jpeg::repairJpeg(job);
    QVERIFY2(met == steps, qPrintable("met: " + met.join(", ") + "\nexpected: " + steps.join(", ")));
    QDir(job.workFolder).removeRecursively();
}

QTEST_GUILESS_MAIN(TestCheckedStreamSteps)
#include "tst_checked_stream_steps.moc"
