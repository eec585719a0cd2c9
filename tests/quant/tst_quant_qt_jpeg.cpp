// End to end with a real encoder: Qt writes JPEGs with quality-scaled tables; their values past the
// compared prefix are damaged, the matcher restores them as the stream writers do, and the restored file
// decodes to exactly the pixels of the undamaged one.
#include "QuantTestSupport.h"
#include "support/RequireTestData.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QtTest>

using namespace quanttest;

namespace {

struct DqtSegment {
    int offset; // of the marker
    int length; // the length field
};

QList<DqtSegment> dqtSegments(const QByteArray& jpeg) {
    QList<DqtSegment> found;
    int i = 2;
    while (jpeg.size() - i >= 4 && uchar(jpeg[i]) == 0xFF && uchar(jpeg[i + 1]) != 0xDA) {
        const int length = (uchar(jpeg[i + 2]) << 8) | uchar(jpeg[i + 3]);
        if (uchar(jpeg[i + 1]) == 0xDB)
            found.append({i, length});
        i += 2 + length;
    }
    return found;
}

QImage decode(const QByteArray& jpeg) {
    return QImage::fromData(jpeg, "JPEG").convertToFormat(QImage::Format_RGB32);
}

QByteArray encode(int quality) {
    QImage image(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 37 + y * 11) & 0xFF, ((x ^ y) * 23) & 0xFF, (x * y * 7) & 0xFF));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    return writer.write(image) ? bytes : QByteArray();
}

// Every table's values from position 25 on are overwritten, as a damaged file might have them.
QByteArray damageTables(QByteArray jpeg) {
    for (const DqtSegment& s : dqtSegments(jpeg)) {
        for (int t = 0; t < (s.length - 2) / 65; ++t) {
            for (int i = 25; i < 64; ++i)
                jpeg[s.offset + 5 + 65 * t + i] = char(1 + (i % 3));
        }
    }
    return jpeg;
}

// The writers' use of the matcher: one-table segments by their position, others whole.
QByteArray restoreTables(QByteArray jpeg) {
    const QList<DqtSegment> segments = dqtSegments(jpeg);
    int oneTableCount = 0;
    for (const DqtSegment& s : segments) {
        if (s.length == 67 && oneTableCount < 3)
            std::memcpy(g_data.m_bufDqtPrefixes[oneTableCount++], jpeg.constData() + s.offset + 5, 25);
    }
    g_data.m_nDqtSegmentCount = oneTableCount;
    g_data.m_nDqtRebuildIndex = 0;
    g_data.m_bQuantTwoTableFilled = 0;
    g_data.m_bQuantThreeTableFilled = 0;
    for (const DqtSegment& s : segments) {
        g_data.m_nDqtMode = s.length;
        g_data.m_bQuantLookupPending = 1;
        if (s.length != 67) {
            for (int t = 0; t < 3 && t < (s.length - 2) / 65; ++t)
                std::memcpy(g_data.m_bufDqtPrefixes[t], jpeg.constData() + s.offset + 5 + 65 * t, 25);
        }
        Quantization().MatchStandardTable();
        if (g_data.m_bQuantLookupPending == 0) {
            if (s.length == 67)
                jpeg.replace(s.offset + 5, 64, reinterpret_cast<const char*>(g_data.m_bufDqtOut67) + 5, 64);
            else if (s.length == 132)
                jpeg.replace(s.offset, 134, reinterpret_cast<const char*>(g_data.m_bufDqtOut132), 134);
            else
                jpeg.replace(s.offset, 199, reinterpret_cast<const char*>(g_data.m_bufDqtOut197), 199);
        }
        if (s.length == 67)
            ++g_data.m_nDqtRebuildIndex;
    }
    return jpeg;
}

QList<QByteArray> tablesOf(const QByteArray& jpeg) {
    QList<QByteArray> tables;
    for (const DqtSegment& s : dqtSegments(jpeg)) {
        for (int t = 0; t < (s.length - 2) / 65; ++t)
            tables.append(jpeg.mid(s.offset + 5 + 65 * t, 64));
    }
    return tables;
}

} // namespace

class TestQuantQtJpeg : public QObject {
    Q_OBJECT

private slots:
    void damagedTablesComeBack_data() {
        QTest::addColumn<int>("quality");
        for (int q : {95, 90, 75, 50})
            QTest::newRow(qPrintable(QString("quality %1").arg(q))) << q;
    }
    void damagedTablesComeBack() {
        QFETCH(int, quality);
        const QByteArray original = encode(quality);
        QVERIFY(!original.isEmpty());
        QCOMPARE(tablesOf(original), (QList<QByteArray>{lum(quality), chroma(quality)}));

        const QByteArray damaged = damageTables(original);
        QVERIFY(decode(damaged) != decode(original));

        const QByteArray restored = restoreTables(damaged);
        QCOMPARE(tablesOf(restored), (QList<QByteArray>{lum(quality), chroma(quality)}));
        QCOMPARE(restored, original);
        QCOMPARE(decode(restored), decode(original));
    }

    // Real files from other encoders whose tables are quality-rule tables the catalogue holds: the
    // rewrite leaves their table segments exactly as they are.
    void realFilesKeepCatalogueTables_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("quality");
        QTest::newRow("quality 75") << "gdk-pixbuf-tests/valid.1.jpeg" << 75;
        QTest::newRow("quality 90") << "gdk-pixbuf-tests/issue205.jpg" << 90;
    }
    void realFilesKeepCatalogueTables() {
        QFETCH(QString, path);
        QFETCH(int, quality);
        LUMIVEX_REQUIRE_TESTDATA(path);
        const QByteArray original = testsupport::readFile(testsupport::sharedTestData(path));
        QCOMPARE(tablesOf(original), (QList<QByteArray>{lum(quality), chroma(quality)}));
        QCOMPARE(restoreTables(damageTables(original)), original);
    }
};

QTEST_GUILESS_MAIN(TestQuantQtJpeg)
#include "tst_quant_qt_jpeg.moc"
