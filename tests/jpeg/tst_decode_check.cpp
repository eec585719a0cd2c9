// The decode check: libjpeg's own report on an output (a picture comes out of damaged data too, so the
// report says whether the data was whole), and the choice between the catalogue's tables and the file's
// own for a repaired stream.
#include "support/GrainyImage.h"
#include "support/JpegFixtures.h"

#include "common/Limits.h"
#include "jpeg/DecodeCheck.h"
#include "jpeg/JpegDecode.h"
#include "jpeg/JpegJob.h"
#include "jpeg/ScanCheck.h"
#include "support/RequireTestData.h"
#include "support/TestData.h"

#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <cstring>

using namespace jpegtest;
using lumivex::jpeg::DecodeBudget;
using lumivex::jpeg::DecodeReport;

namespace {

// The DHT segment of the luminance DC table (class 0, id 0) of a file that writes one table per segment.
int dcLuminanceDht(const QByteArray& jpeg) {
    for (int at = findMarker(jpeg, 0xC4); at >= 0; at = findMarker(jpeg, 0xC4, at + 2)) {
        if (at + 4 < jpeg.size() && jpeg[at + 4] == '\0')
            return at;
    }
    return -1;
}

QByteArray dhtSegmentAt(const QByteArray& jpeg, int at) {
    return jpeg.mid(at, 2 + ((uchar(jpeg[at + 2]) << 8) | uchar(jpeg[at + 3])));
}

// The file cut in its scan data at `fraction` of it, never right after an FF.
QByteArray cutInScan(const QByteArray& jpeg, double fraction) {
    const int data = findMarker(jpeg, 0xDA) + 14;
    int cut = data + int((jpeg.size() - data) * fraction);
    while (uchar(jpeg[cut - 1]) == 0xFF)
        ++cut;
    return jpeg.left(cut);
}

// A luminance DC table of two codes: data written with the usual tables meets codes it does not hold.
QByteArray twoCodeDcTable() {
    QByteArray counts(16, '\0');
    counts[1] = 2;
    return segment(0xC4, QByteArray(1, '\0') + counts + QByteArray::fromHex("0001"));
}

// A stream kept in memory, counting its decodes.
class MemoryOutput : public lumivex::jpeg::CheckedOutput {
public:
    bool write(const uint8_t* data, int64_t size) override {
        bytes.append(reinterpret_cast<const char*>(data), int(size));
        return true;
    }
    void restart() override { bytes.clear(); }
    bool finish() override { return true; }
    DecodeReport decode(DecodeBudget& budget, DecodeBudget::Charge charge, lumivex::StopPoll stop,
                        const lumivex::jpeg::ScanCheck* /*walked*/, const DecodeReport* decoded) override {
        if (decoded)
            return *decoded;
        ++decodes;
        return budget.inspect(bytes, charge, stop);
    }
    QByteArray bytes;
    int decodes = 0;
};

// Answers every lookup of a luminance DC table with one segment; knows no other table.
class AnsweringCatalogue : public lumivex::jpeg::TableCatalogues {
public:
    explicit AnsweringCatalogue(const QByteArray& answer) : m_answer(answer) {}
    bool lookupQuant(lumivex::jpeg::TableState& state) override {
        state.quantLookupPending = 1;
        return false;
    }
    void lookupHuffman(lumivex::jpeg::TableState& state, const uint8_t* segment, int64_t size,
                       uint16_t) override {
        state.dhtReplacementLength = 0;
        if (size > 4 && segment[4] == 0 && m_answer.size() <= int(sizeof state.dhtReplacement)) {
            std::memcpy(state.dhtReplacement, m_answer.constData(), size_t(m_answer.size()));
            state.dhtReplacementLength = m_answer.size();
        }
    }

private:
    QByteArray m_answer;
};

} // namespace

class TestDecodeCheck : public QObject {
    Q_OBJECT
    QTemporaryDir m_tmp;

private slots:
    void reports_data();
    void reports();
    void overBudgetIsNotDecoded();
    void boundedByWhatTheStreamHolds_data();
    void boundedByWhatTheStreamHolds();
    void bytesPayPastTheCap_data();
    void bytesPayPastTheCap();
    void everyLookIsCharged_data();
    void everyLookIsCharged();
    void stopEndsADecodeUnderWay();
    void tablesKept_data();
    void tablesKept();
    void borderSteps_data();
    void borderSteps();
    void borderStepsOnlyAlongBorders();
    void borderStepsOfRowsOfMcus_data();
    void borderStepsOfRowsOfMcus();
    void pictureReportsTheWholeStream_data();
    void pictureReportsTheWholeStream();
    void symbolListedTwiceCost_data();
    void symbolListedTwiceCost();
    void tableAsItStandsNotDecodedAgain();
};

void TestDecodeCheck::reports_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size"); // invalid: does not decode
    QTest::addColumn<bool>("clean");
    QTest::addColumn<bool>("cleanUntilItsEnd"); // nothing wrong but that the stream ends early

    const QByteArray sound = qtJpeg(testImage(320, 240));
    const int sof = findMarker(sound, 0xC0);
    QVERIFY(sof > 0);
    const QSize full(320, 240);
    QTest::newRow("sound") << sound << full << true << true;
    QTest::newRow("above a million pixels, checked at an eighth")
        << qtJpeg(testImage(1280, 960)) << QSize(1280, 960) << true << true;
    QTest::newRow("an image appended behind its EOI") << sound + qtJpeg(40, 30) << full << true << true;
    QTest::newRow("bytes behind its EOI") << sound + QByteArray(300, 'x') << full << true << true;
    const QByteArray cut = cutInScan(sound, 0.5);
    // An EOI within the data is no sign of a stream cut short: the frame may not fit the data.
    QTest::newRow("cut in the scan, EOI put back") << cut + eoi() << full << false << false;
    QTest::newRow("cut in the scan, no EOI") << cut << full << false << true;
    QTest::newRow("whole scan, no EOI") << sound.left(sound.size() - 2) << full << false << true;
    // A few stray bytes between the complete scan and its EOI were left over; many are data no code read.
    QTest::newRow("a few bytes skipped before the EOI")
        << sound.left(sound.size() - 2) + QByteArray(5, '\x11') + eoi() << full << false << true;
    QTest::newRow("many bytes skipped before the EOI")
        << sound.left(sound.size() - 2) + QByteArray(40, '\x11') + eoi() << full << false << false;
    QByteArray taller = sound;
    taller.replace(sof + 5, 2, be16(480));
    QTest::newRow("frame taller than its data") << taller << QSize(320, 480) << false << false;
    QByteArray smaller = sound;
    smaller.replace(sof + 5, 2, be16(120));
    QTest::newRow("frame smaller than its data") << smaller << QSize(320, 120) << false << false;
    QTest::newRow("frame smaller than its data, no EOI")
        << smaller.left(smaller.size() - 2) << QSize(320, 120) << false << false;
    const int dc = dcLuminanceDht(sound);
    QVERIFY(dc > 0);
    QByteArray wrongTable = sound;
    wrongTable.replace(dc, dhtSegmentAt(sound, dc).size(), twoCodeDcTable());
    QTest::newRow("Huffman table of another image") << wrongTable << full << false << false;
    QTest::newRow("Huffman table of another image, cut in the scan")
        << cutInScan(wrongTable, 0.5) << full << false << false;
    QTest::newRow("tables only, no scan")
        << sound.left(findMarker(sound, 0xDA)) + eoi() << QSize() << false << false;
    QTest::newRow("empty") << QByteArray() << QSize() << false << false;
    QTest::newRow("not a JPEG") << QByteArray("not a photo at all\n").repeated(40) << QSize() << false
                                << false;
}

// What the check reports, from memory and from a file alike.
void TestDecodeCheck::reports() {
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    QFETCH(bool, clean);
    QFETCH(bool, cleanUntilItsEnd);
    const QString path = m_tmp.path() + "/" + QTest::currentDataTag() + ".jpg";
    QVERIFY(testsupport::writeFile(path, bytes));
    DecodeBudget budget(bytes.size());
    for (const DecodeReport& report : {budget.inspect(bytes), budget.inspect(path)}) {
        QCOMPARE(report.size, size);
        QCOMPARE(report.clean(), clean);
        QCOMPARE(report.cleanUntilItsEnd(), cleanUntilItsEnd);
        QVERIFY(!report.overBound && !report.stopped);
    }
    QCOMPARE(budget.check(path), size);
    QCOMPARE(budget.checkComplete(path), clean ? size : QSize());
}

// An image that declares more pixels than allowed is not decoded, and costs nothing of the budget.
void TestDecodeCheck::overBudgetIsNotDecoded() {
    QByteArray bomb = qtJpeg(64, 48);
    const int sof = findMarker(bomb, 0xC0);
    bomb.replace(sof + 5, 4, be16(64250) + be16(64250));
    DecodeBudget budget(bomb.size());
    const int64_t before = budget.left();
    QVERIFY(!budget.inspect(bomb).decodes());
    QCOMPARE(budget.left(), before);
    // Two components (no picture the program can show), declared as large: not paid for either.
    QByteArray twoComponents = bomb;
    twoComponents.replace(sof + 2, 2, be16(8 + 3 * 2));
    twoComponents[sof + 9] = char(2);
    twoComponents.remove(sof + 10 + 2 * 3, 3);
    const int sos = findMarker(twoComponents, 0xDA);
    twoComponents.replace(sos + 2, 3, be16(6 + 2 * 2) + QByteArray(1, char(2)));
    twoComponents.remove(sos + 5 + 2 * 2, 2);
    QVERIFY(!budget.inspect(twoComponents).decodes());
    QCOMPARE(budget.left(), before);
    // Within the limit of one image, but beyond what the input has left.
    QByteArray large = qtJpeg(64, 48);
    large.replace(sof + 5, 4, be16(16000) + be16(16000));
    QVERIFY(budget.inspect(large).size == QSize(16000, 16000));
    QVERIFY(!budget.inspect(large).decodes());
}

namespace {

using lumivex::jpeg::JpegDecode;

JpegDecode decodeWithTheCheckLimits(const QByteArray& bytes, lumivex::StopPoll stop = lumivex::StopPoll()) {
    lumivex::jpeg::DecodeLimits limits;
    limits.maxPixels = lumivex::limits::kMaxDecodePixels;
    limits.fullSizeUpTo = lumivex::limits::kFullSizeCheckPixels;
    limits.stop = stop;
    return lumivex::jpeg::decodeJpeg(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                     size_t(bytes.size()), limits);
}

// `scans` first DC scans of every component, each followed by a few bytes of data.
QByteArray manyDcScans(int width, int height, int components, int scans) {
    return progressiveHead(width, height, components) +
           progressiveDcScan(components, QByteArray(4, '\0')).repeated(scans) + eoi();
}

} // namespace

void TestDecodeCheck::boundedByWhatTheStreamHolds_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("result"); // JpegDecode::Result
    QTest::addColumn<int>("scans");  // scans begun; -1: any within the bounds

    const int overBound = int(JpegDecode::Result::OverBound);
    const int tooLarge = int(JpegDecode::Result::TooLarge);
    for (int components : {1, 3, 4}) {
        const QByteArray bytes = emptyProgressive(16384, 16384, components, 10);
        QVERIFY(bytes.size() < 420);
        // Refused at its first scan header, before anything is allocated for the frame or a scan walked.
        QTest::newRow(qPrintable(QString("16384 x 16384 in %1 component(s), ten empty scans, %2 bytes")
                                     .arg(components)
                                     .arg(bytes.size())))
            << bytes << overBound << 0;
    }
    const QByteArray twentyThousand = manyDcScans(4096, 4096, 3, 20000);
    QVERIFY(twentyThousand.size() > 350000);
    // Its coefficients fit what 360 KB may hold; walking every block in every scan does not.
    QTest::newRow("20000 scans of 4096 x 4096 in 360 KB") << twentyThousand << overBound << -1;
    // Every block coded (4 MB): within what its bytes can hold, far past what any one decode may hold and
    // what its bytes pay for. Too large to be checked, not more than its file holds.
    const QByteArray flat = everyBlockCoded(16384, 16384, 4);
    const int64_t coefficients = int64_t(16384 / 8) * (16384 / 8) * 4 * 128; // 2 GiB
    QVERIFY(coefficients <= lumivex::limits::Decode::kCoefficientBytesPerByte * flat.size());
    QTest::newRow("16384 x 16384 in CMYK, every block coded") << flat << tooLarge << 0;
    QTest::newRow("more scans than any encoder writes, of a small picture")
        << manyDcScans(64, 64, 3, lumivex::limits::Decode::kMaxScans + 50) << overBound
        << lumivex::limits::Decode::kMaxScans + 1;
    // A small frame stays within the allowance: it decodes, empty scans and all.
    QTest::newRow("1024 x 1024, ten empty scans")
        << emptyProgressive(1024, 1024, 3, 10) << int(JpegDecode::Result::Decoded) << 10;
    QTest::newRow("progressive photo")
        << progressiveJpeg(testImage(640, 480)) << int(JpegDecode::Result::Decoded) << -1;
}

// A multi-scan decode never costs more than the stream's size allows: coefficient memory, blocks walked
// and scans stay within their bounds, and a stream past one is cut off with the reason, as not decodable.
void TestDecodeCheck::boundedByWhatTheStreamHolds() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, result);
    QFETCH(int, scans);
    const JpegDecode decoded = decodeWithTheCheckLimits(bytes);
    QCOMPARE(int(decoded.result), result);
    if (scans >= 0)
        QCOMPARE(decoded.scans, scans);
    QVERIFY(decoded.scans <= lumivex::limits::Decode::kMaxScans + 1);
    const int64_t size = bytes.size();
    QVERIFY(decoded.coefficientBytes > 0);
    if (decoded.scans > 0)
        QVERIFY(decoded.coefficientBytes <= lumivex::jpeg::coefficientBytesAllowed(size));
    // At most the scan that passed the bound was counted beyond it, never walked.
    const int64_t oneScan = decoded.coefficientBytes / 128;
    QVERIFY(decoded.blocksWalked <= lumivex::jpeg::blocksWalkedAllowed(size) + oneScan);

    // The check tells why the output did not decode, from memory and from a file alike.
    const QString path = m_tmp.path() + "/" + QTest::currentDataTag() + ".jpg";
    QVERIFY(testsupport::writeFile(path, bytes));
    DecodeBudget budget(bytes.size());
    for (const DecodeReport& report : {budget.inspect(bytes), budget.inspect(path)}) {
        QCOMPARE(report.overBound, result == int(JpegDecode::Result::OverBound));
        QCOMPARE(report.tooLarge, result == int(JpegDecode::Result::TooLarge));
        QCOMPARE(report.decodes(), result == int(JpegDecode::Result::Decoded));
        QVERIFY(!report.stopped);
    }
    // What was refused at its header was not decoded, and costs nothing of the input's budget.
    if (scans == 0) {
        QCOMPARE(budget.left(), DecodeBudget(bytes.size()).left());
        QCOMPARE(budget.spent().coefficientBytes, int64_t(0));
        QCOMPARE(budget.spent().blocksWalked, int64_t(0));
    }
}

namespace {

// `jpeg` with a comment right after its SOI that makes it `size` bytes long.
QByteArray paddedTo(const QByteArray& jpeg, int size) {
    const int comment = size - jpeg.size() - 4;
    return comment < 0 ? QByteArray() : soi() + segment(0xFE, QByteArray(comment, 'c')) + jpeg.mid(2);
}

} // namespace

void TestDecodeCheck::bytesPayPastTheCap_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("cap"); // on one decode's coefficients
    QTest::addColumn<int>("result"); // JpegDecode::Result

    const int decoded = int(JpegDecode::Result::Decoded);
    const int tooLarge = int(JpegDecode::Result::TooLarge);
    const int64_t perByte = lumivex::limits::Decode::kPaidCoefficientBytesPerByte;
    // A photo holds some 20 to 70 bytes of coefficients a byte: with the cap at a quarter of them, its
    // bytes pay for the rest.
    const QByteArray photo = progressiveJpeg(testImage(640, 480));
    const int64_t photoCoefficients = decodeWithTheCheckLimits(photo).coefficientBytes;
    QVERIFY(photoCoefficients > 8 * photo.size() && photoCoefficients < perByte * photo.size());
    const qint64 photoCap = photoCoefficients / 4;
    QTest::newRow("progressive photo, its bytes pay past the cap") << photo << photoCap << decoded;
    // The same frame from a few hundred bytes, or a quarter byte a block: no photo is made of that.
    QTest::newRow("the photo's frame in ten empty scans")
        << emptyProgressive(640, 480, 3, 10) << photoCap << tooLarge;
    QTest::newRow("the photo's frame, every block coded")
        << everyBlockCoded(640, 480, 3) << photoCap << tooLarge;
    // Where the bytes pay exactly, and one byte short: 16384 blocks of 128 bytes, paid for by 16 Ki bytes
    // at 128 a byte.
    const QByteArray empty = emptyProgressive(1024, 1024, 1, 10);
    const qint64 mebibyte = qint64(1) << 20;
    const int payingSize = int(int64_t(1024 / 8) * (1024 / 8) * 128 / perByte);
    QVERIFY(payingSize > empty.size() + 4);
    QTest::newRow("empty scans padded to what pays for them")
        << paddedTo(empty, payingSize) << mebibyte << decoded;
    QTest::newRow("empty scans a byte short of it")
        << paddedTo(empty, payingSize - 1) << mebibyte << tooLarge;
    // Past what its bytes can hold as well: that is what it says.
    QTest::newRow("16384 x 16384, ten empty scans, past both")
        << emptyProgressive(16384, 16384, 1, 10) << mebibyte << int(JpegDecode::Result::OverBound);
}

// One decode holds no more coefficients than the cap, unless the stream's own bytes pay for more: a sound
// photo is checked past the cap, a stream that asks as much from fewer bytes is refused before anything is
// allocated, as too large to be checked, unless it declares more than its bytes can hold at all.
void TestDecodeCheck::bytesPayPastTheCap() {
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, cap);
    QFETCH(int, result);
    const QString path = m_tmp.path() + "/" + QTest::currentDataTag() + ".jpg";
    QVERIFY(testsupport::writeFile(path, bytes));
    const int64_t pixelsOfAnInput = DecodeBudget(bytes.size()).left();
    for (bool fromFile : {false, true}) {
        DecodeBudget budget(bytes.size(), cap);
        const DecodeReport report = fromFile ? budget.inspect(path) : budget.inspect(bytes);
        QCOMPARE(report.decodes(), result == int(JpegDecode::Result::Decoded));
        QCOMPARE(report.tooLarge, result == int(JpegDecode::Result::TooLarge));
        QCOMPARE(report.overBound, result == int(JpegDecode::Result::OverBound));
        if (report.decodes()) {
            QVERIFY(budget.spent().coefficientBytes > cap);
        } else {
            QCOMPARE(budget.spent().coefficientBytes, int64_t(0));
            QCOMPARE(budget.spent().blocksWalked, int64_t(0));
            QCOMPARE(budget.left(), pixelsOfAnInput);
        }
    }
}

void TestDecodeCheck::everyLookIsCharged_data() {
    QTest::addColumn<bool>("paid"); // looked at as an image already paid for, as a second look is
    QTest::newRow("looks paid for") << false;
    QTest::newRow("second looks") << true;
}

// Every decode of an input draws on the work its size allows, a second look at an image already paid for
// too: once what is left cannot hold a decode's coefficients, it is refused before it allocates, and the
// input has spent no more than it may.
void TestDecodeCheck::everyLookIsCharged() {
    QFETCH(bool, paid);
    const QByteArray bytes = emptyProgressive(1024, 1024, 4, 6); // 8 MiB of coefficients
    DecodeBudget budget(bytes.size());
    const auto charge = paid ? DecodeBudget::Charge::AlreadyPaid : DecodeBudget::Charge::Pay;
    int decoded = 0;
    for (int look = 0; look < 20; ++look) {
        const lumivex::jpeg::DecodeCost before = budget.spent();
        const DecodeReport report = budget.inspect(bytes, charge);
        QCOMPARE(report.decodes(), !report.overBound);
        if (report.overBound) {
            QCOMPARE(budget.spent().coefficientBytes, before.coefficientBytes);
            QCOMPARE(budget.spent().blocksWalked, before.blocksWalked);
            continue;
        }
        ++decoded;
        QCOMPARE(budget.spent().coefficientBytes - before.coefficientBytes, int64_t(8) << 20);
        QVERIFY(budget.spent().blocksWalked > before.blocksWalked);
    }
    QVERIFY2(decoded >= 1 && decoded < 20, qPrintable(QString::number(decoded)));
    QVERIFY(budget.spent().coefficientBytes <= budget.allowed().coefficientBytes);
    QVERIFY(budget.spent().blocksWalked <= budget.allowed().blocksWalked);
}

namespace {

// A stream read in pieces of 64 bytes that asks for a stop once the decoder has read `stopAt` bytes.
struct StoppingStream {
    const QByteArray& bytes;
    int64_t stopAt;
    std::atomic<int> stop{0};
    std::atomic<uint64_t> polls{0};
    int64_t next = 0;
    uint64_t pollsAtTheStop = 0;
    int piecesAfterTheStop = 0;

    static size_t read(void* context, uint8_t* buffer, size_t capacity) {
        auto* s = static_cast<StoppingStream*>(context);
        if (s->stop.load() != 0)
            ++s->piecesAfterTheStop;
        const int64_t piece = std::min<int64_t>({int64_t(capacity), 64, s->bytes.size() - s->next});
        std::memcpy(buffer, s->bytes.constData() + s->next, size_t(piece));
        s->next += piece;
        if (s->next >= s->stopAt && s->stop.load() == 0) {
            s->pollsAtTheStop = s->polls.load();
            s->stop = 1;
        }
        return size_t(piece);
    }

    JpegDecode decode() {
        lumivex::jpeg::DecodeLimits limits;
        limits.maxPixels = lumivex::limits::kMaxDecodePixels;
        limits.fullSizeUpTo = lumivex::limits::kFullSizeCheckPixels;
        limits.streamSize = bytes.size();
        limits.stop = lumivex::StopPoll(&stop, &polls);
        return lumivex::jpeg::decodeJpeg(read, this, limits);
    }
};

} // namespace

// A stop request ends a long decode at its next question: counted in polls and pieces read, not in time.
// The decode asks before every row of blocks of every scan, so without the stop it asks thousands of
// times; with the stop it asks once more, and reads nothing more.
void TestDecodeCheck::stopEndsADecodeUnderWay() {
    const QByteArray bytes = manyDcScans(1024, 1024, 3, 2000);
    StoppingStream whole{bytes, bytes.size() + 1};
    QCOMPARE(whole.decode().result, JpegDecode::Result::OverBound); // cut off some 200 scans in
    QVERIFY2(whole.polls.load() > 10000, qPrintable(QString::number(whole.polls.load())));

    StoppingStream stopped{bytes, 2000}; // some 100 scans in
    QCOMPARE(stopped.decode().result, JpegDecode::Result::Stopped);
    QVERIFY(stopped.pollsAtTheStop > 0);
    QCOMPARE(stopped.polls.load() - stopped.pollsAtTheStop, uint64_t(1));
    QCOMPARE(stopped.piecesAfterTheStop, 0);
}

void TestDecodeCheck::tablesKept_data() {
    QTest::addColumn<QString>("damage"); // of the file's luminance DC table: "none", "harmless", "fatal"
    QTest::addColumn<bool>("cut");       // the scan data ends at 60 %
    QTest::addColumn<QString>("answer"); // the catalogue's: "right" (the table the data was written
                                         // with) or "wrong" (a table of two codes)
    QTest::addColumn<QString>("kept");   // "catalogue", "own", "none"
    QTest::addColumn<int>("decodes");

    QTest::newRow("restored table, sound data") << "harmless" << false << "right"
                                                << "catalogue" << 1;
    QTest::newRow("restored table, data cut short") << "harmless" << true << "right"
                                                    << "catalogue" << 2;
    QTest::newRow("broken table restored, data cut short") << "fatal" << true << "right"
                                                           << "catalogue" << 2;
    QTest::newRow("wrong table, sound data: the file's own") << "harmless" << false << "wrong"
                                                             << "own" << 2;
    QTest::newRow("wrong table, data cut short") << "harmless" << true << "wrong"
                                                 << "none" << 2;
    QTest::newRow("no table replaced, data cut short") << "none" << true << "wrong"
                                                       << "catalogue" << 1;
}

// The stream with the catalogue's tables stays unless those tables bring damage in; where the file's own
// tables decode without damage, they stay. A second decode only where the first shows damage.
void TestDecodeCheck::tablesKept() {
    QFETCH(QString, damage);
    QFETCH(bool, cut);
    QFETCH(QString, answer);
    QFETCH(QString, kept);
    QFETCH(int, decodes);

    const QByteArray sound = qtJpeg(testImage(320, 240));
    const int dc = dcLuminanceDht(sound);
    QVERIFY(dc > 0);
    const QByteArray table = dhtSegmentAt(sound, dc);
    QCOMPARE(table.size(), 33); // 12 symbols
    QByteArray file = sound;
    if (damage == "harmless") {
        // The last symbol (category 11, which this picture never uses) listed twice.
        file[dc + 4 + 17 + 11] = char(10);
    } else if (damage == "fatal") {
        // Five codes of length 2: no prefix code, and libjpeg refuses it.
        file[dc + 4 + 2] = char(5);
        file[dc + 4 + 3] = char(1);
    }
    if (cut)
        file = cutInScan(file, 0.6);
    const QByteArray ownTable = dhtSegmentAt(file, dc);
    const QByteArray answerTable = answer == "right" ? table : twoCodeDcTable();

    lumivex::jpeg::JpegJob job(
        lumivex::ByteReader(reinterpret_cast<const uint8_t*>(file.constData()), size_t(file.size())));
    job.analysedSize = file.size();
    lumivex::jpeg::scanImage(job, lumivex::jpeg::ScanKind::Full, job.input, 0);
    auto write = [&](lumivex::jpeg::ByteSink& sink, const lumivex::jpeg::StreamChoice& choice) {
        lumivex::jpeg::TableState state;
        AnsweringCatalogue catalogue(answerTable);
        lumivex::jpeg::OwnTables own;
        lumivex::jpeg::TableCatalogues& lookups = choice.tables == lumivex::jpeg::TableChoice::Own
                                                      ? static_cast<lumivex::jpeg::TableCatalogues&>(own)
                                                      : catalogue;
        return lumivex::jpeg::writeRepairedStream(job.input, lumivex::jpeg::wholeList(job.mainList),
                                                  job.strays, state, lookups, sink);
    };

    DecodeBudget budget(file.size());
    const int64_t before = budget.left();
    MemoryOutput out;
    const QSize size = lumivex::jpeg::writeCheckedStream(budget, out, write, lumivex::StopPoll()).size;
    QCOMPARE(out.decodes, decodes);
    QCOMPARE(size.isValid(), kept != "none");
    // The image is paid for once, however often it is looked at.
    QCOMPARE(budget.left(), before - 320 * 240);
    if (kept == "none")
        return;
    QCOMPARE(size, QSize(320, 240));
    QVERIFY(out.bytes.startsWith("\xFF\xD8"));
    if (damage != "none")
        QVERIFY(out.bytes.contains(kept == "own" ? ownTable : answerTable));
    if (!cut)
        QCOMPARE(decode(out.bytes), decode(sound));
}

namespace {

// A grey picture of 16 x 16 made of four flat 8 x 8 blocks (top left, top right, bottom left, bottom
// right), or with the left block column split down its middle; at quality 100 every quantizer is 1, and
// flat blocks come back exactly.
QByteArray greyBlocks(int topLeft, int topRight, int bottomLeft, int bottomRight, int splitAt = 8) {
    QImage image(16, 16, QImage::Format_Grayscale8);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const bool left = x < splitAt;
            image.scanLine(y)[x] =
                uchar(y < 8 ? (left ? topLeft : topRight) : (left ? bottomLeft : bottomRight));
        }
    }
    return qtJpeg(image, 100);
}

} // namespace

void TestDecodeCheck::borderSteps_data() {
    QTest::addColumn<QByteArray>("jpeg");
    QTest::addColumn<qint64>("steps");
    QTest::newRow("flat") << greyBlocks(90, 90, 90, 90) << qint64(0);
    QTest::newRow("left and right halves") << greyBlocks(100, 140, 100, 140) << qint64(16 * 40);
    // Across the column border: 16 rows of 20; across the row border: 16 columns of 40.
    QTest::newRow("four blocks") << greyBlocks(100, 120, 140, 160) << qint64(16 * 20 + 16 * 40);
}

// The steps across the borders of a picture's blocks, and only there; a byte of the stream read as another
// (the DC quantizer doubled) is read so.
void TestDecodeCheck::borderSteps() {
    QFETCH(QByteArray, jpeg);
    QFETCH(qint64, steps);
    const lumivex::ByteReader stream(reinterpret_cast<const uint8_t*>(jpeg.constData()), size_t(jpeg.size()));
    DecodeBudget budget(jpeg.size());
    QCOMPARE(budget.borderSteps(stream, {}), steps);
    const int dcQuantizer = jpeg.indexOf("\xFF\xDB") + 5;
    QCOMPARE(uchar(jpeg[dcQuantizer]), uchar(1));
    QCOMPARE(budget.borderSteps(stream, {dcQuantizer, 2}), 2 * steps);
}

// A step half-way across the blocks is none along their borders.
void TestDecodeCheck::borderStepsOnlyAlongBorders() {
    const QByteArray inside = greyBlocks(100, 140, 100, 140, 4);
    const lumivex::ByteReader stream(reinterpret_cast<const uint8_t*>(inside.constData()),
                                     size_t(inside.size()));
    DecodeBudget budget(inside.size());
    const int64_t steps = budget.borderSteps(stream, {});
    QVERIFY(steps >= 0);
    QVERIFY2(steps < 16 * 40 / 8, qPrintable(QString::number(steps)));
}

void TestDecodeCheck::borderStepsOfRowsOfMcus_data() {
    QTest::addColumn<QList<int>>("changedRows"); // the top pixel row of each 32 x 16 block changed
    QTest::addColumn<qint64>("first");
    QTest::addColumn<qint64>("last");
    QTest::addColumn<QList<qint64>>("around");
    QTest::addColumn<double>("madeOfTheWhole"); // the steps measured, at most this part of the whole's
    // 16 MCUs of 16 x 16 a row.
    QTest::newRow("a change in the seventh row, that row") << QList<int>{96} << qint64(6 * 16 + 2)
                                                           << qint64(6 * 16 + 3) << QList<qint64>{} << 0.25;
    QTest::newRow("from there to the end") << QList<int>{96} << qint64(6 * 16 + 2) << qint64(-1)
                                           << QList<qint64>{} << 1.0;
    QTest::newRow("changes in the third row and the thirteenth, around them")
        << QList<int>{32, 192} << qint64(2 * 16 + 2) << qint64(12 * 16 + 3)
        << QList<qint64>{2 * 16 + 2, 2 * 16 + 3, 12 * 16 + 3} << 0.5;
}

// Pictures that differ in a few rows of MCUs differ in their steps there only: measured over those rows (and
// the ones on either side), the steps differ as much as over the whole picture, and the rest is not made.
void TestDecodeCheck::borderStepsOfRowsOfMcus() {
    QFETCH(QList<int>, changedRows);
    QFETCH(qint64, first);
    QFETCH(qint64, last);
    QFETCH(QList<qint64>, around);
    QFETCH(double, madeOfTheWhole);
    const QImage photo = grainy(256, 256);
    QImage changed = photo;
    for (const int top : changedRows) {
        for (int y = top; y < top + 16; ++y) {
            for (int x = 32; x < 64; ++x)
                changed.setPixel(x, y, qRgb(255 - qRed(photo.pixel(x, y)), 40, 200));
        }
    }
    const QByteArray before = qtJpeg(photo), after = qtJpeg(changed);
    const lumivex::ByteReader beforeStream(reinterpret_cast<const uint8_t*>(before.constData()),
                                           size_t(before.size()));
    const lumivex::ByteReader afterStream(reinterpret_cast<const uint8_t*>(after.constData()),
                                          size_t(after.size()));
    DecodeBudget budget(before.size() + after.size());
    const int64_t wholeAfter = budget.borderSteps(afterStream, {});
    const int64_t whole = wholeAfter - budget.borderSteps(beforeStream, {});
    QVERIFY(whole != 0);
    lumivex::jpeg::McuSpan span(first, last);
    span.around.assign(around.begin(), around.end());
    const int64_t rowsAfter = budget.borderSteps(afterStream, {}, {}, span);
    QCOMPARE(rowsAfter - budget.borderSteps(beforeStream, {}, {}, span), whole);
    QVERIFY2(rowsAfter <= wholeAfter * madeOfTheWhole,
             qPrintable(QString("%1 of %2").arg(rowsAfter).arg(wholeAfter)));
}

void TestDecodeCheck::pictureReportsTheWholeStream_data() {
    QTest::addColumn<QByteArray>("jpeg");
    // Of a frame of one scan only the rows measured are made; all of a progressive frame's are.
    QTest::addColumn<bool>("oneScan");
    const QImage photo = grainy(320, 240);
    const QByteArray sound = qtJpeg(photo);
    const QByteArray withMarkers = cjpegJpeg(photo, {"-restart", "1"});
    if (withMarkers.isEmpty())
        QSKIP("cjpeg is not installed");
    QTest::newRow("sound") << sound << true;
    // A marker after each row of MCUs: one renumbered before the rows measured, one behind them.
    const QList<int> markers = restartMarkers(withMarkers);
    QVERIFY(markers.size() == 14);
    QTest::newRow("a restart marker renumbered before the rows measured")
        << restartRenumbered(withMarkers, {markers[0]}) << true;
    QTest::newRow("one renumbered behind them") << restartRenumbered(withMarkers, {markers[13]}) << true;
    QTest::newRow("cut behind them, no EOI") << cutInScan(sound, 0.97) << true;
    QTest::newRow("bytes before its EOI")
        << sound.left(sound.size() - 2) + QByteArray(40, '\x11') + eoi() << true;
    QTest::newRow("junk before every restart marker")
        << restartMarkersDamaged(withMarkers, "junk before every") << true;
    QTest::newRow("progressive, cut") << cutInScan(progressiveJpeg(photo), 0.7) << false;
}

// A picture of some rows of MCUs that reads on past them tells what a decode of the whole stream tells, and
// measures the same steps. It reads on only where a quarter of the frame or less is left.
void TestDecodeCheck::pictureReportsTheWholeStream() {
    QFETCH(QByteArray, jpeg);
    QFETCH(bool, oneScan);
    const lumivex::ByteReader stream(reinterpret_cast<const uint8_t*>(jpeg.constData()), size_t(jpeg.size()));
    DecodeBudget budget(jpeg.size());
    const DecodeReport decoded = budget.inspect(jpeg);
    QVERIFY(decoded.size.isValid());
    // 15 rows of 20 MCUs of 16 x 16, measured from the row before the first MCU's to the one behind the
    // last's: all of them; rows 2 to 12 (two left); rows 2 to 14; rows 2 to 6 (eight left).
    struct Span {
        int64_t first, last;
        bool readsOn;
    };
    const Span spans[] = {{0, -1, true}, {60, 230, true}, {60, -1, true}, {60, 110, false}};
    for (const Span& span : spans) {
        std::optional<DecodeReport> whole;
        const int64_t steps = budget.borderSteps(stream, {}, {}, {span.first, span.last}, &whole);
        QCOMPARE(steps, budget.borderSteps(stream, {}, {}, {span.first, span.last}));
        QCOMPARE(whole.has_value(), span.readsOn || !oneScan);
        if (!whole)
            continue;
        QCOMPARE(whole->size, decoded.size);
        QCOMPARE(whole->corruptData, decoded.corruptData);
        QCOMPARE(whole->dataEnded, decoded.dataEnded);
        QCOMPARE(whole->harmless, decoded.harmless);
        QCOMPARE(whole->firstScanGoneWrong, decoded.firstScanGoneWrong);
        QCOMPARE(whole->restartResyncs, decoded.restartResyncs);
        QVERIFY(whole->paid);
    }
}

void TestDecodeCheck::symbolListedTwiceCost_data() {
    QTest::addColumn<QByteArray>("jpeg");
    // A camera's own AC table (not in ascending order): a run bit makes a symbol a copy of another, the data
    // reads clean with both entries, and the walks do not tell the mends apart.
    const char camera[] = "camera-jpeg/orientation-landscape_1.jpg";
    LUMIVEX_REQUIRE_TESTDATA(camera);
    QByteArray photo = testsupport::readFile(testsupport::sharedTestData(camera));
    photo[1362] = char(uchar(photo[1362]) ^ 0x10);
    QTest::newRow("a camera's own AC table, a run bit") << photo;
    // A larger picture with grain, tables made for it: the symbol of its luminance AC table's longest code
    // (a rare one, read clean with many a bit of it changed) made a copy of another of its symbols.
    const QByteArray grain = optimizedJpeg(grainy(1600, 1200), 90);
    const int table = huffmanTables(grain).value(1);
    int symbols = 0;
    for (int length = 1; length <= 16; ++length)
        symbols += uchar(grain[table + length]);
    const int last = table + 17 + symbols - 1;
    const QByteArray listed = grain.mid(table + 17, symbols);
    int bit = 0;
    while (bit < 8 && !listed.contains(char(uchar(grain[last]) ^ (1 << bit))))
        ++bit;
    QVERIFY(bit < 8);
    QByteArray rare = grain;
    rare[last] = char(uchar(rare[last]) ^ (1 << bit));
    QTest::newRow("a larger picture with grain, its rarest symbol made a copy of another") << rare;
}

// The search for the mend of a symbol listed twice reads the data a few times and decodes a few pictures at
// most, however many mends read the data clean: each picture is a decode at full size, paid for by the
// input's budget.
void TestDecodeCheck::symbolListedTwiceCost() {
    QFETCH(QByteArray, jpeg);
    const lumivex::ByteReader stream(reinterpret_cast<const uint8_t*>(jpeg.constData()), size_t(jpeg.size()));
    const lumivex::jpeg::ScanCheck walked = lumivex::jpeg::checkScans(stream, true);
    QVERIFY(walked.walked && walked.damagedEntryUsed);
    DecodeBudget budget(jpeg.size());
    const int64_t before = budget.left();
    int pictures = 0;
    const lumivex::jpeg::PictureSteps steps = [&](const lumivex::jpeg::BytePatch& mend,
                                                  const lumivex::jpeg::McuSpan& span) {
        ++pictures;
        return budget.borderSteps(stream, mend, {}, span);
    };
    int64_t mcusWalked = 0;
    lumivex::jpeg::symbolOneBitOff(stream, true, {}, &walked, nullptr, steps, &mcusWalked);
    const QSize size = decode(jpeg).size();
    QVERIFY2(pictures <= 2, qPrintable(QString::number(pictures)));
    QCOMPARE(before - budget.left(), int64_t(pictures) * size.width() * size.height());
    // Two walks of the stream, and five of a small photo's 4,096 MCUs besides (every walk counted once more).
    QVERIFY2(mcusWalked <= 2 * walked.mcus + 5 * 4096 + 64,
             qPrintable(QString("%1 MCUs walked of %2").arg(mcusWalked).arg(walked.mcus)));
}

// A symbol listed twice whose search keeps no mend: the table as it stands stays, and what the decoder says
// of it is had from its picture among the search's. The repair decodes the stream as its segments say, and
// the search's two pictures, and nothing more.
void TestDecodeCheck::tableAsItStandsNotDecodedAgain() {
    const char camera[] = "camera-jpeg-makes/Canon_EOS_D60.jpg";
    LUMIVEX_REQUIRE_TESTDATA(camera);
    const QByteArray photo = testsupport::readFile(testsupport::sharedTestData(camera));
    const QByteArray damaged = huffmanBitFlipped(photo, 2, 72, 5);
    lumivex::jpeg::JpegJob job(
        lumivex::ByteReader(reinterpret_cast<const uint8_t*>(damaged.constData()), size_t(damaged.size())));
    job.fileName = QStringLiteral("/x.jpg");
    job.workFolder = m_tmp.path() + "/as-it-stands";
    QVERIFY(QDir().mkpath(job.workFolder));
    lumivex::jpeg::repairJpeg(job);
    QCOMPARE(job.outputs.size(), 1);
    QCOMPARE(job.decodeBudget.spent().decodes, int64_t(3));
    QDir(job.workFolder).removeRecursively();
}

QTEST_GUILESS_MAIN(TestDecodeCheck)
#include "tst_decode_check.moc"
