// The decode check: libjpeg's own report on an output. A picture comes out of damaged data too, so the
// report says whether the data was whole.
#include "support/JpegFixtures.h"

#include "jpeg/DecodeCheck.h"
#include "support/TestData.h"

#include <QTemporaryDir>
#include <QtTest>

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

} // namespace

class TestDecodeCheck : public QObject {
    Q_OBJECT
    QTemporaryDir m_tmp;

private slots:
    void reports_data();
    void reports();
    void overBudgetIsNotDecoded();
};

void TestDecodeCheck::reports_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size"); // invalid: does not decode
    QTest::addColumn<bool>("clean");

    const QByteArray sound = qtJpeg(testImage(320, 240));
    const int sof = findMarker(sound, 0xC0);
    QVERIFY(sof > 0);
    const QSize full(320, 240);
    QTest::newRow("sound") << sound << full << true;
    QTest::newRow("above a million pixels, checked at an eighth")
        << qtJpeg(testImage(1280, 960)) << QSize(1280, 960) << true;
    QTest::newRow("an image appended behind its EOI") << sound + qtJpeg(40, 30) << full << true;
    QTest::newRow("bytes behind its EOI") << sound + QByteArray(300, 'x') << full << true;
    const QByteArray cut = cutInScan(sound, 0.5);
    QTest::newRow("cut in the scan, EOI put back") << cut + eoi() << full << false;
    QTest::newRow("cut in the scan, no EOI") << cut << full << false;
    QTest::newRow("bytes skipped before the EOI")
        << sound.left(sound.size() - 2) + QByteArray(5, '\x11') + eoi() << full << false;
    QByteArray taller = sound;
    taller.replace(sof + 5, 2, be16(480));
    QTest::newRow("frame taller than its data") << taller << QSize(320, 480) << false;
    QByteArray smaller = sound;
    smaller.replace(sof + 5, 2, be16(120));
    QTest::newRow("frame smaller than its data") << smaller << QSize(320, 120) << false;
    const int dc = dcLuminanceDht(sound);
    QVERIFY(dc > 0);
    QByteArray wrongTable = sound;
    wrongTable.replace(dc, dhtSegmentAt(sound, dc).size(), twoCodeDcTable());
    QTest::newRow("Huffman table of another image") << wrongTable << full << false;
    QTest::newRow("tables only, no scan") << sound.left(findMarker(sound, 0xDA)) + eoi() << QSize() << false;
    QTest::newRow("empty") << QByteArray() << QSize() << false;
    QTest::newRow("not a JPEG") << QByteArray("not a photo at all\n").repeated(40) << QSize() << false;
}

// What the check reports, from memory and from a file alike.
void TestDecodeCheck::reports() {
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    QFETCH(bool, clean);
    const QString path = m_tmp.path() + "/" + QTest::currentDataTag() + ".jpg";
    QVERIFY(testsupport::writeFile(path, bytes));
    DecodeBudget budget;
    for (const DecodeReport& report : {budget.inspect(bytes), budget.inspect(path)}) {
        QCOMPARE(report.size, size);
        QCOMPARE(report.clean(), clean);
    }
    QCOMPARE(budget.check(path), size);
    QCOMPARE(budget.checkComplete(path), clean ? size : QSize());
}

// An image that declares more pixels than allowed is not decoded, and costs nothing of the budget.
void TestDecodeCheck::overBudgetIsNotDecoded() {
    QByteArray bomb = qtJpeg(64, 48);
    const int sof = findMarker(bomb, 0xC0);
    bomb.replace(sof + 5, 4, be16(64250) + be16(64250));
    DecodeBudget budget;
    const int64_t before = budget.left();
    QVERIFY(!budget.inspect(bomb).decodes());
    QCOMPARE(budget.left(), before);
    // Within the limit of one image, but beyond what the input has left.
    QByteArray large = qtJpeg(64, 48);
    large.replace(sof + 5, 4, be16(16000) + be16(16000));
    QVERIFY(budget.inspect(large).size == QSize(16000, 16000));
    QVERIFY(!budget.inspect(large).decodes());
}

QTEST_GUILESS_MAIN(TestDecodeCheck)
#include "tst_decode_check.moc"
