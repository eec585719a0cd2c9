// The HEIC core on bytes alone (linked without the state record): a header built from a file and put
// in front of the file's tile data gives a file whose own rebuild is the same header, byte for byte,
// and whose tile table is the input's.
#include "heic/HeicBoxes.h"
#include "heic/HeicHeader.h"
#include "support/IsoBoxBuilder.h"

#include <QtTest>

using heic::BoxOrder;
using lumivex::ByteReader;
using testsupport::SyntheticHeic;

Q_DECLARE_METATYPE(SyntheticHeic)

namespace {

ByteReader reader(const QByteArray& bytes) {
    return ByteReader(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
}

struct Rebuilt {
    heic::TileScan scan;
    heic::BuiltHeader header;
    QByteArray file; // header + tile data
};

Rebuilt rebuild(const QByteArray& in) {
    Rebuilt r;
    const ByteReader bytes = reader(in);
    r.scan = heic::scanTiles(bytes, {});
    int flags[heic::kLayoutCount] = {};
    heic::setLayoutFlagsForCount(r.scan.count, flags);
    const heic::BoxOrderResult order = heic::testBoxOrder(bytes, {});
    r.header = heic::buildHeader(bytes, order.order, order.metaToIinf, r.scan, flags, {});
    if (r.header.bytes.isEmpty())
        return r;
    r.file = r.header.bytes;
    for (const heic::Range& range : heic::tileDataRanges(r.header, r.scan, uint64_t(in.size())))
        r.file += in.mid(int(range.offset), int(range.length));
    return r;
}

} // namespace

class TestHeicCore : public QObject {
    Q_OBJECT

private slots:
    void rebuildIsAFixedPoint_data() {
        QTest::addColumn<SyntheticHeic>("heic");
        QTest::addColumn<int>("tiles");
        QTest::addColumn<int>("metaToIinf");
        SyntheticHeic plain;
        QTest::newRow("meta-first 48") << plain << 48 << 100;
        SyntheticHeic hdlr33;
        hdlr33.hdlrSize = 33;
        QTest::newRow("meta-first 48, hdlr 33") << hdlr33 << 48 << 99;
        SyntheticHeic grpl;
        grpl.itemCount = 52;
        grpl.grpl = true;
        QTest::newRow("meta-first 48 with grpl") << grpl << 48 << 100;
        SyntheticHeic small;
        small.slices = 6;
        small.itemCount = 9;
        QTest::newRow("meta-first 6") << small << 6 << 100;
    }
    void rebuildIsAFixedPoint() {
        QFETCH(SyntheticHeic, heic);
        QFETCH(int, tiles);
        QFETCH(int, metaToIinf);
        const Rebuilt first = rebuild(testsupport::buildSyntheticHeic(heic));
        QVERIFY(!first.header.bytes.isEmpty());
        QCOMPARE(first.header.tileRecords, uint32_t(tiles));
        const heic::BoxOrderResult order = heic::testBoxOrder(reader(first.file), {});
        QCOMPARE(int(order.order), int(BoxOrder::MetaFirst));
        QCOMPARE(order.metaToIinf, uint32_t(metaToIinf));

        const Rebuilt second = rebuild(first.file);
        QCOMPARE(second.scan.count, uint32_t(tiles));
        for (int k = 0; k < tiles; ++k)
            QCOMPARE(second.scan.sizes[k], first.scan.sizes[k]);
        QCOMPARE(second.header.bytes, first.header.bytes);
        QCOMPARE(second.file, first.file);
    }

    // The thumbnail behind the grid's tiles is left out; the tiles the header describes follow it.
    void mdatFirstKeepsTheDescribedTiles() {
        SyntheticHeic mdat;
        mdat.mdatFirst = true;
        mdat.slices = 49;
        const Rebuilt r = rebuild(testsupport::buildSyntheticHeic(mdat));
        QCOMPARE(r.header.tileRecords, 48u);
        const heic::TileScan out = heic::scanTiles(reader(r.file), {});
        QCOMPARE(out.count, 48u);
        QCOMPARE(out.copyPos, uint32_t(r.header.bytes.size()));
        for (int k = 0; k < 48; ++k)
            QCOMPARE(out.sizes[k], r.scan.sizes[k]);
    }

    void noTilesNoHeader() {
        const QByteArray bytes = testsupport::buildSyntheticHeic(SyntheticHeic{}).left(200);
        const Rebuilt r = rebuild(bytes);
        QCOMPARE(r.scan.count, 0u);
        QVERIFY(r.header.bytes.isEmpty());
        QCOMPARE(int(r.header.order), int(BoxOrder::None));
    }

    void stopEndsTheScan() {
        QByteArray big(1 << 20, '\0');
        big += testsupport::buildSyntheticHeic(SyntheticHeic{});
        const std::atomic<int> stop{1};
        QCOMPARE(heic::scanTiles(reader(big), lumivex::StopPoll(&stop)).count, 0u);
        QCOMPARE(heic::findType(reader(big), 0, "ftyp", lumivex::StopPoll(&stop)), int64_t(-1));
        QVERIFY(heic::findType(reader(big), 0, "ftyp", {}) > 0);
    }
};

QTEST_GUILESS_MAIN(TestHeicCore)
#include "tst_heic_core.moc"
