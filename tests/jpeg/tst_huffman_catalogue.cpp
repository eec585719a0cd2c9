// The known Huffman table catalogue on values, checked over every entry: presented whole, as a file with
// a single DHT segment presents it, each entry is found again, and Hoffmann (the state record's door)
// hands the writers the same bytes as the lookup on values.
#include "app/GlobalData.h"
#include "jpeg/Hoffmann.h"
#include "jpeg/HuffmanCatalogue.h"

#include <QtTest>

#include <cstring>

namespace {

using lumivex::jpeg::kDhtTableHeaderBytes;

struct Query {
    uint8_t prefix[29] = {};
    unsigned length = 0;
    int32_t offsets[3] = {};
    uint8_t headers[3][kDhtTableHeaderBytes] = {};
};

// The inputs the writer gathers from one DHT segment: its leading bytes and the headers of tables 2 to 4.
Query queryFor(const uint8_t* segment, int size) {
    Query q;
    q.length = unsigned(segment[2] << 8 | segment[3]);
    std::memcpy(q.prefix, segment, size_t(qMin(lumivex::jpeg::dhtPrefixSize(q.length), size)));
    int offset = 21;
    for (int i = 5; i < 21; ++i)
        offset += segment[i];
    for (int k = 0; k < 3; ++k) {
        if (offset + kDhtTableHeaderBytes > size) {
            q.offsets[k] = -1;
            continue;
        }
        q.offsets[k] = offset;
        std::memcpy(q.headers[k], segment + offset, kDhtTableHeaderBytes);
        int sum = 0;
        for (int i = 1; i <= 16; ++i)
            sum += segment[offset + i];
        offset += kDhtTableHeaderBytes + sum;
    }
    return q;
}

QByteArray bytesOf(const uint8_t* data, int size) {
    return QByteArray(reinterpret_cast<const char*>(data), size);
}

} // namespace

class TestHuffmanCatalogue : public QObject {
    Q_OBJECT

private slots:
    void everyEntry_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("dhtCount");
        for (int i = 0; i < lumivex::jpeg::knownDhtEntryCount(); ++i) {
            for (int count : {1, 2})
                QTest::newRow(qPrintable(QString("entry %1, %2 DHT").arg(i + 1).arg(count))) << i << count;
        }
    }
    void everyEntry() {
        QFETCH(int, index);
        QFETCH(int, dhtCount);
        int size = 0;
        const uint8_t* entry = lumivex::jpeg::knownDhtEntry(index, &size);
        QVERIFY(entry);
        const Query q = queryFor(entry, size);

        const lumivex::jpeg::DhtMatch match =
            lumivex::jpeg::findKnownDht(q.prefix, q.length, dhtCount, q.offsets, q.headers);
        QVERIFY(match);
        QCOMPARE(match.size, size);
        // With the header check every entry is told apart from the others of its length.
        if (dhtCount == 1)
            QCOMPARE(match.segment, entry);

        g_data.m_nDhtSegmentCount = dhtCount;
        std::memcpy(g_data.m_nDhtTableOffsets, q.offsets, sizeof q.offsets);
        std::memcpy(g_data.m_bufDhtTableHeaders, q.headers, sizeof q.headers);
        std::memset(g_data.m_bufDhtReplacement, 0xAB, sizeof g_data.m_bufDhtReplacement);
        Hoffmann().FixHuffmanTable(q.prefix, q.length);
        QCOMPARE(g_data.m_nDhtReplacementLength, match.size);
        QCOMPARE(bytesOf(g_data.m_bufDhtReplacement, size), bytesOf(match.segment, match.size));
    }
};

QTEST_GUILESS_MAIN(TestHuffmanCatalogue)
#include "tst_huffman_catalogue.moc"
