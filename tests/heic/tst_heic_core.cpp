// The HEIC core on bytes alone (linked without the state record): a header built from a file and put
// in front of the file's tile data gives a file whose own rebuild is the same header, byte for byte,
// and whose tile table is the input's.
#include "heic/HeicBoxes.h"
#include "heic/HeicHeader.h"
#include "heic/HeicOrientation.h"
#include "support/IsoBoxBuilder.h"

#include <QtTest>

using heic::BoxOrder;
using heic::Orientation;
using lumivex::ByteReader;
using testsupport::SyntheticHeic;

// Builds small HEIC files, iprp boxes and Exif blocks in memory and checks the tile scan, header
// build and orientation code on them. A synthetic file goes through a helper that scans it, builds
// a header and joins that header to the tile data; the tests then scan or rebuild the output
// again. The orientation tables compare either a whole rewritten box or a turn read from damaged
// bytes. Both types are declared as metatypes so that test tables can carry them as columns.
Q_DECLARE_METATYPE(SyntheticHeic)
Q_DECLARE_METATYPE(heic::Orientation)

namespace {

ByteReader reader(const QByteArray& bytes) {
    return ByteReader(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
}

struct Rebuilt {
    heic::TileScan scan;
    heic::BuiltHeader header;
    QByteArray file; // header + tile data
};

// The scan comes first: its count sets the layout flags, and its result feeds both the header and
// the tile ranges.
Rebuilt rebuild(const QByteArray& in) {
    Rebuilt r;
    const ByteReader bytes = reader(in);
    r.scan = heic::scanTiles(bytes, {});
    int flags[heic::kLayoutCount] = {};
    heic::setLayoutFlagsForCount(r.scan.count, flags);
    const heic::BoxOrderResult order = heic::testBoxOrder(bytes, {});
    r.header = heic::buildHeader(bytes, order.order, order.metaToIinf, r.scan, flags, {});
    // The scan stays filled in and the file stays empty, so a caller can still check what was
    // counted.
    if (r.header.bytes.isEmpty())
        return r;
    r.file = r.header.bytes;
    // The ranges are offsets into the input, not into the new header, and are appended in the
    // order given.
    for (const heic::Range& range : heic::tileDataRanges(r.header, r.scan, uint64_t(in.size())))
        r.file += in.mid(int(range.offset), int(range.length));
    return r;
}

// Rotation is the irot value, in quarter turns anticlockwise; mirror is the imir value, with -1
// for no mirroring, since 0 is a real axis.
Orientation turn(int rotation, int mirror) {
    Orientation o;
    o.known = true;
    o.rotation = uint8_t(rotation);
    o.mirror = int8_t(mirror);
    return o;
}

QByteArray propertyBox(const char* type, uint8_t value) {
    return testsupport::box(type, QByteArray(1, char(value)));
}

// An ipma (version 0, narrow indices) from "item:index,index*" lists, * marking an essential property.
QByteArray ipma(const QStringList& entries) {
    // For example "49:2,3*" becomes the item ID 00 31, the count 02 and the indices 02 and 83. The
    // top bit of each index byte marks essential, which leaves seven bits, so 127 is the highest
    // index this can write.
    testsupport::ByteWriter w;
    w.u32(uint32_t(entries.size()));
    for (const QString& entry : entries) {
        const QStringList parts = entry.split(':');
        const QStringList indices = parts.value(1).split(',', Qt::SkipEmptyParts);
        w.u16(uint16_t(parts[0].toUInt())).u8(uint8_t(indices.size()));
        for (QString index : indices) {
            const bool essential = index.endsWith('*');
            // The star has to go before the conversion, because toUInt gives 0 for text such as
            // "3*".
            index.remove('*');
            w.u8(uint8_t(index.toUInt() | (essential ? 0x80 : 0)));
        }
    }
    return testsupport::fullBox("ipma", 0, 0, w.data());
}

// Associations refer to properties by their position in the list, counted from 1, so reordering
// the list changes what each index means.
QByteArray iprp(const QList<QByteArray>& properties, const QStringList& associations) {
    QByteArray ipco;
    for (const QByteArray& p : properties)
        ipco += p;
    return testsupport::box("iprp", testsupport::box("ipco", ipco) + ipma(associations));
}

// A TIFF structure with an Orientation entry in its first directory, behind "Exif\0\0".
QByteArray exifBlock(int orientation, bool bigEndian) {
    testsupport::ByteWriter w(bigEndian);
    w.bytes(bigEndian ? "MM" : "II").u16(42).u32(8).u16(2);
    // This entry stands before the Orientation one, so a reader has to step over it to find the
    // value.
    w.u16(0x010F).u16(2).u32(4).u32(0x41424300); // Make
    // A 16-bit value sits at the start of the four-byte value field; the zero after it fills the
    // rest.
    w.u16(0x0112).u16(3).u32(1).u16(uint16_t(orientation)).u16(0);
    w.u32(0);
    // The explicit length keeps the two zero bytes, which a plain C string would lose.
    return QByteArray("Exif\0\0", 6) + w.data();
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
        // A 33-byte hdlr brings iinf one byte nearer to meta, hence 99 where the other rows have
        // 100.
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
        // The output must be recognised as meta-first with the same distance to iinf, or a second
        // rebuild would start from a different layout.
        const heic::BoxOrderResult order = heic::testBoxOrder(reader(first.file), {});
        QCOMPARE(int(order.order), int(BoxOrder::MetaFirst));
        QCOMPARE(order.metaToIinf, uint32_t(metaToIinf));

        const Rebuilt second = rebuild(first.file);
        // The count is checked before the loop, as a failed comparison leaves the test and keeps
        // the index within the sizes found.
        QCOMPARE(second.scan.count, uint32_t(tiles));
        for (int k = 0; k < tiles; ++k)
            QCOMPARE(second.scan.sizes[k], first.scan.sizes[k]);
        QCOMPARE(second.header.bytes, first.header.bytes);
        QCOMPARE(second.file, first.file);
    }

    // The thumbnail behind the grid's tiles is left out; the tiles the header describes follow it.
    void mdatFirstKeepsTheDescribedTiles() {
        // The 49 slices are 48 grid tiles plus the thumbnail, so the header must describe one
        // slice fewer than the input holds.
        SyntheticHeic mdat;
        mdat.mdatFirst = true;
        mdat.slices = 49;
        const Rebuilt r = rebuild(testsupport::buildSyntheticHeic(mdat));
        QCOMPARE(r.header.tileRecords, 48u);
        const heic::TileScan out = heic::scanTiles(reader(r.file), {});
        QCOMPARE(out.count, 48u);
        // The first tile must start right where the header ends, with no gap or overlap.
        QCOMPARE(out.copyPos, uint32_t(r.header.bytes.size()));
        for (int k = 0; k < 48; ++k)
            QCOMPARE(out.sizes[k], r.scan.sizes[k]);
    }

    void noTilesNoHeader() {
        // The first 200 bytes hold the start of the boxes but no tile, so the scan counts 0 and no
        // header is built.
        const QByteArray bytes = testsupport::buildSyntheticHeic(SyntheticHeic{}).left(200);
        const Rebuilt r = rebuild(bytes);
        QCOMPARE(r.scan.count, 0u);
        QVERIFY(r.header.bytes.isEmpty());
        QCOMPARE(int(r.header.order), int(BoxOrder::None));
    }

    void orientationIsSetForTheItem_data() {
        QTest::addColumn<QByteArray>("iprp");
        QTest::addColumn<Orientation>("orientation");
        QTest::addColumn<QByteArray>("expected"); // empty: the box cannot be rewritten
        const QByteArray ispe = testsupport::fullBox("ispe", 0, 0, QByteArray(8, '\x01'));
        const QByteArray colr = testsupport::box("colr", QByteArray("nclx", 4) + QByteArray(7, '\0'));
        const QByteArray portrait =
            iprp({colr, ispe, propertyBox("irot", 3)}, {"1:1*,2", "49:2,3*", "50:1*,3*"});
        // Item 49 is the one being turned. The new irot becomes property 3 and is tied as
        // essential, while item 1 keeps its entry.
        QTest::newRow("landscape sample, portrait photo: the irot is added and tied")
            << iprp({colr, ispe}, {"1:1*,2", "49:2"}) << turn(3, -1)
            << iprp({colr, ispe, propertyBox("irot", 3)}, {"1:1*,2", "49:2,3*"});
        // The irot stays in ipco although item 49 drops it: item 50 still uses it, and removing a
        // property would shift the indices behind it.
        QTest::newRow("portrait sample, landscape photo: the grid's irot is untied, the thumbnail's kept")
            << portrait << turn(0, -1)
            << iprp({colr, ispe, propertyBox("irot", 3)}, {"1:1*,2", "49:2", "50:1*,3*"});
        QTest::newRow("the sample's own turn: the same box") << portrait << turn(3, -1) << portrait;
        // No irot with value 1 exists, so it is appended as property 4 and the imir as 5; index 3
        // leaves item 49 but stays with item 50.
        QTest::newRow("another turn and a mirror: both added, the turn first")
            << portrait << turn(1, 0)
            << iprp({colr, ispe, propertyBox("irot", 3), propertyBox("irot", 1), propertyBox("imir", 0)},
                    {"1:1*,2", "49:2,4*,5*", "50:1*,3*"});
        // A property with the wanted value is reused, so ipco does not grow and the item gains
        // index 2.
        QTest::newRow("mirror property already there")
            << iprp({ispe, propertyBox("imir", 1)}, {"49:1"}) << turn(0, 1)
            << iprp({ispe, propertyBox("imir", 1)}, {"49:1,2*"});
        QTest::newRow("no entry for the item") << iprp({ispe}, {"1:1"}) << turn(3, -1) << QByteArray();
        // The stray index 7 is kept as it is. The new property is numbered from the one property
        // really in ipco, which gives 2 and not 8.
        QTest::newRow("an index past ipco")
            << iprp({ispe}, {"49:1,7"}) << turn(3, -1) << iprp({ispe, propertyBox("irot", 3)}, {"49:1,7,2*"});
        QByteArray cut = portrait;
        cut.chop(3);
        QTest::newRow("cut short") << cut << turn(3, -1) << QByteArray();
        // 127 properties before: the new one needs the wide index form.
        QList<QByteArray> many;
        for (int i = 0; i < 127; ++i)
            many << ispe;
        // Index 128 does not fit in seven bits, so flag 1 switches the box to 16-bit indices with
        // 0x8000 as the essential bit. The old index 1 is widened too.
        testsupport::ByteWriter wide;
        wide.u32(1).u16(49).u8(2).u16(1).u16(0x8000 | 128);
        QTest::newRow("the 128th property")
            << iprp(many, {"49:1"}) << turn(2, -1)
            << testsupport::box(
                   "iprp", testsupport::box("ipco", QList<QByteArray>(many).join() + propertyBox("irot", 2)) +
                               testsupport::fullBox("ipma", 0, 1, wide.data()));
    }
    void orientationIsSetForTheItem() {
        // This local variable hides the helper function of the same name inside the test.
        QFETCH(QByteArray, iprp);
        QFETCH(Orientation, orientation);
        QFETCH(QByteArray, expected);
        QCOMPARE(heic::withOrientation(iprp, 49, orientation).toHex(), expected.toHex());
    }

    void orientationOfADamagedFile_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Orientation>("expected");
        const QByteArray ispe = testsupport::fullBox("ispe", 0, 0, QByteArray(8, '\x01'));
        const QByteArray pitm49 = testsupport::fullBox("pitm", 0, 0, QByteArray::fromHex("0031"));
        const QByteArray props =
            iprp({ispe, propertyBox("irot", 3), propertyBox("imir", 1)}, {"1:1", "49:1,2*", "50:1,3*"});
        const QByteArray tiles(64, '\x55');
        QTest::newRow("item properties") << pitm49 + props + tiles << turn(3, -1);
        // The file's own pitm wins over the ID passed by the test: 0x0032 is item 50, whose imir
        // gives the mirror.
        QTest::newRow("item properties, primary item 50")
            << testsupport::fullBox("pitm", 0, 0, QByteArray::fromHex("0032")) + props << turn(0, 1);
        QTest::newRow("item properties without pitm: the grid's") << props + tiles << turn(3, -1);
        // Surviving item properties that carry no turn mean upright, and the Exif value 6 does not
        // override them.
        QTest::newRow("item properties without a turn, Exif saying 6")
            << pitm49 + iprp({ispe}, {"49:1"}) + exifBlock(6, true) << turn(0, -1);
        // Exif 6 is shown by turning 90 degrees clockwise, which is three quarter turns
        // anticlockwise, so rotation 3.
        QTest::newRow("meta gone, Exif 6 (MM)") << tiles + exifBlock(6, true) + tiles << turn(3, -1);
        QTest::newRow("meta gone, Exif 8 (II)") << tiles + exifBlock(8, false) << turn(1, -1);
        QTest::newRow("meta gone, Exif 5") << exifBlock(5, true) << turn(1, 1);
        // The first "Exif" is followed by no TIFF header, so the search must go on to the real
        // block behind the tiles.
        QTest::newRow("an item name Exif first, then the block")
            << QByteArray("Exif\0\0\0\0iref", 12) + tiles + exifBlock(3, true) << turn(2, -1);
        // Exif orientations run from 1 to 8; a 9 counts as nothing found.
        QTest::newRow("Exif 9") << exifBlock(9, true) << Orientation();
        QTest::newRow("nothing left") << tiles << Orientation();
    }
    void orientationOfADamagedFile() {
        QFETCH(QByteArray, bytes);
        QFETCH(Orientation, expected);
        const heic::FileOrientation own(reader(bytes), {});
        // The 49 is the item to fall back on when the bytes hold no pitm.
        QCOMPARE(own.forPhoto(49), expected);
    }

    void stopEndsTheScan() {
        // The padding puts ftyp a mebibyte in, so a raised stop flag has to be noticed before the
        // search gets there.
        QByteArray big(1 << 20, '\0');
        big += testsupport::buildSyntheticHeic(SyntheticHeic{});
        const std::atomic<int> stop{1};
        QCOMPARE(heic::scanTiles(reader(big), lumivex::StopPoll(&stop)).count, 0u);
        QCOMPARE(heic::findType(reader(big), 0, "ftyp", lumivex::StopPoll(&stop)), int64_t(-1));
        // The same search without a stop finds the box, which shows that the -1 above came from
        // the flag.
        QVERIFY(heic::findType(reader(big), 0, "ftyp", {}) > 0);
    }
};

QTEST_GUILESS_MAIN(TestHeicCore)
#include "tst_heic_core.moc"
