// Tile scan, layout classification, header rebuild from templates and from a sample, and the tile copy,
// on small synthetic HEIC grids.
#include "app/GlobalData.h"
#include "heic/HeicLayout.h"
#include "heic/HeicOrientation.h"
#include "heic/HeicReconstruction.h"
#include "support/IsoBoxBuilder.h"
#include "support/RequireTestData.h"
#include "tests/heic/HeicTestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

using testsupport::SyntheticHeic;
using testsupport::SyntheticTile;

// Allows whole synthetic files as table columns in checkAndRebuild and in the sample tests.
Q_DECLARE_METATYPE(SyntheticHeic)

namespace {

// Returns the positions of the set flags in ascending order, so expected lists must be ascending
// too: {2, 9}, not {9, 2}.
QList<int> setFlags() {
    QList<int> flags;
    for (int i = 0; i < kHeicLayoutCount; ++i)
        if (g_data.m_bHeicLayout[i])
            flags << i;
    return flags;
}

// itemCount is the number called E in the row names. It is independent of slices, so a header can
// be made to disagree with the tiles behind it.
SyntheticHeic metaFirst(int slices, int itemCount) {
    SyntheticHeic h;
    h.slices = slices;
    h.itemCount = itemCount;
    return h;
}

// Same contents as metaFirst, but with the tile data in front of the meta box.
SyntheticHeic mdatFirst(int slices, int itemCount) {
    SyntheticHeic h = metaFirst(slices, itemCount);
    h.mdatFirst = true;
    return h;
}

} // namespace

// Two roads are tested. The standard one runs CheckHeic, RebuildHeic and CopyHeicImageData on one
// object. The sample one runs ClassifyHeicLayout and then RebuildHeicFromSample and
// CopyHeicImageData, often on a second object, so the layout found travels through the flags in
// g_data rather than through members.
class TestHeic : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Shared by input and work folders and just counted up, so no folder name comes twice within a
    // run.
    int m_fileCounter = 0;

    // Gives each input a folder of its own, so files with the same name can exist side by side.
    // Returns an empty path when writing fails.
    QString writeInput(const QByteArray& bytes, const QString& name = QString()) {
        const QString folder = m_dir.path() + QStringLiteral("/in%1").arg(++m_fileCounter);
        QDir().mkpath(folder);
        const QString path = folder + "/" + (name.isEmpty() ? QStringLiteral("IMG_0042.HEIC") : name);
        if (!testsupport::writeFile(path, bytes))
            return {};
        return path;
    }
    // Worked out anew on each call because init, and one of the tests, change the path it is built
    // from.
    QString heicFolder() const { return g_data.m_strTempRepairedPath + "/HEIC_Repaired"; }
    // A folder that does not exist lists as empty, so a check for no files also holds when the
    // engine did not create the folder.
    QStringList outputFiles() const { return QDir(heicFolder()).entryList(QDir::Files); }

    // Every tile record must name exactly the bytes of that tile in the input; the grid is the primary
    // item and lies in idat; every item of iinf has a location; the box sizes are the sizes written.
    void verifyRebuilt(const QByteArray& out, const QByteArray& in, const std::vector<SyntheticTile>& tiles,
                       int expectedTileRecords, uint32_t expectedGridId) {
        // A failed check in here leaves this helper but not the test that called it; the row is
        // still recorded as failed.
        const heictest::ParsedHeic p = heictest::parseRebuilt(out);
        QVERIFY(p.ok);
        QCOMPARE(out.left(24), heic::ftypTemplate());
        QCOMPARE(p.primaryItem, expectedGridId);
        QCOMPARE(p.ilocSize, uint32_t(p.boxes.value("iloc").size()));
        // childOrder strings the four-letter types together, so this says that iloc is the last
        // box of meta.
        QVERIFY(p.childOrder.endsWith("iloc"));
        int tileRecords = 0;
        bool gridSeen = false;
        for (const heictest::IlocRecord& rec : p.records) {
            if (rec.id == expectedGridId) {
                // Method 1 means that the offset counts within idat and not from the start of the
                // file; the grid description there is 8 bytes long.
                QCOMPARE(rec.constructionMethod, uint16_t(1));
                QCOMPARE(rec.length, 8u);
                gridSeen = true;
            } else if (rec.length > 0) {
                // Item IDs start at 1 and the tile list at 0, so item 1 is tiles[0]. Records of
                // length 0 belong to neither the grid nor a tile and are passed over.
                QVERIFY(rec.id >= 1 && rec.id <= tiles.size());
                const SyntheticTile& tile = tiles[rec.id - 1];
                QCOMPARE(rec.length, uint32_t(tile.size));
                // Compares the bytes, not the offsets: the new header has its own length, so a
                // tile may lie at another position than in the input.
                QCOMPARE(out.mid(int(rec.offset), int(rec.length)), in.mid(tile.offset, tile.size));
                ++tileRecords;
            }
        }
        QVERIFY(gridSeen);
        QCOMPARE(tileRecords, expectedTileRecords);
        // The count follows 4 bytes each of size, type, and version with flags, so it sits in
        // bytes 12 and 13: 00 33 means 51 items.
        const int itemCount = uint8_t(p.boxes.value("iinf")[12]) << 8 | uint8_t(p.boxes.value("iinf")[13]);
        QCOMPARE(int(p.records.size()), itemCount);
        // The copied item boxes are the input's, byte for byte.
        for (const QByteArray& type :
             {QByteArray("iinf"), QByteArray("iref"), QByteArray("iprp"), QByteArray("idat")})
            QVERIFY2(in.contains(p.boxes.value(type)) && !p.boxes.value(type).isEmpty(), type.constData());
        // The first record belongs to a tile and must point behind the meta box, not into the new
        // header.
        QVERIFY(p.records.front().offset >= p.dataStart);
    }

    // Runs the standard road on one input; returns the listed output's bytes (empty when none).
    QByteArray standardRoad(const QString& path) {
        HeicReconstruction engine;
        // The check comes first because it finds the tiles and the layout from which the rebuild
        // works.
        if (!engine.CheckHeic(path))
            return {};
        const QString name = engine.RebuildHeic(path);
        if (!engine.CopyHeicImageData(name))
            return {};
        return testsupport::readFile(heicFolder() + "/" + name);
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void init() {
        // A fresh work folder for each row keeps outputs of earlier rows out of outputFiles and
        // out of the way of new names.
        g_data.m_strTempRepairedPath = m_dir.path() + QStringLiteral("/work%1").arg(++m_fileCounter);
        QDir().mkpath(g_data.m_strTempRepairedPath);
        g_data.m_listRepairOutputs.clear();
        g_data.m_runOutputNames.clear();
        // A stop request left by a failed stopEndsTheCheck would make CheckHeic return 0 in the
        // rows that follow.
        g_data.m_bStopRequested = 0;
    }

    void templates_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("size");
        QTest::addColumn<QByteArray>("head");
        // The first four bytes are the box size, and 0x18 is 24, the length of the whole template.
        QTest::newRow("ftyp") << heic::ftypTemplate() << 24 << QByteArray::fromHex("0000001866747970");
        // This head starts at the type and leaves out the size field of meta. Its 92 bytes are 4
        // of type, 4 of version and flags, hdlr with 34, dinf with 36 and pitm with 14. With hdlr
        // 33 the sum is 91.
        QTest::newRow("meta head, hdlr 34")
            << heic::metaHeadTemplate(34) << 92 << QByteArray::fromHex("6D6574610000000000000022");
        QTest::newRow("meta head, hdlr 33")
            << heic::metaHeadTemplate(33) << 91 << QByteArray::fromHex("6D6574610000000000000021");
        // Here just hdlr follows the first 8 bytes: 8 + 34 = 42.
        QTest::newRow("mdat-first meta head")
            << heic::mdatFirstMetaHead() << 42 << QByteArray::fromHex("6D6574610000000000000022");
        QTest::newRow("pitm") << heic::pitmTemplate() << 14 << QByteArray::fromHex("0000000E7069746D");
    }
    void templates() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, size);
        QFETCH(QByteArray, head);
        QCOMPARE(bytes.size(), size);
        QVERIFY(bytes.startsWith(head));
    }

    void templateBoxesAreWellFormed() {
        // Each box inside the meta heads must end exactly where the next begins.
        for (const QByteArray& head : {heic::metaHeadTemplate(34), heic::metaHeadTemplate(33)}) {
            lumivex::ByteReader r(reinterpret_cast<const uint8_t*>(head.constData()), size_t(head.size()));
            // Steps over the type and the version with flags to the first child box; there is no
            // size field in front of them.
            r.skip(8);
            QByteArray types;
            while (r.ok() && !r.atEnd()) {
                // A box size counts its own four bytes, which have been read by now, so size - 4
                // leads to the next box. The type is peeked at without moving.
                const uint32_t size = r.u32be();
                types += QByteArray(reinterpret_cast<const char*>(r.peek(4)), 4);
                QVERIFY(r.skip(size - 4));
            }
            QCOMPARE(types, QByteArray("hdlrdinfpitm"));
        }
    }

    // The tile count alone decides, so a count shared by two camera formats sets two flags.
    void classification_data() {
        QTest::addColumn<int>("slices");
        QTest::addColumn<QList<int>>("flags");
        QTest::addColumn<QString>("word");
        QTest::newRow("48 standard") << 48 << QList<int>{1} << "standard";
        // 36 tiles fit layouts 2 and 9, and the word names both possibilities.
        QTest::newRow("36 two flags")
            << 36 << QList<int>{2, 9} << "square_Iphone_OR_selfieThreeRatioFour_Android";
        QTest::newRow("25 two flags") << 25 << QList<int>{3, 12} << "square_selfieIphone_OR_FullPhotoAndroid";
        // A flag does not imply a word: 42 and 55 are known layouts with an empty word.
        QTest::newRow("42 flag without word") << 42 << QList<int>{4} << "";
        QTest::newRow("55 flag without word") << 55 << QList<int>{0} << "";
        QTest::newRow("7 no layout") << 7 << QList<int>{} << "";
        QTest::newRow("433 high MP") << 433 << QList<int>{14} << "High_MP_Camera";
        QTest::newRow("440 beyond the table") << 440 << QList<int>{} << "";
    }
    void classification() {
        QFETCH(int, slices);
        QFETCH(QList<int>, flags);
        QFETCH(QString, word);
        const QString path = writeInput(testsupport::buildSyntheticHeic(metaFirst(slices, 51)));
        g_data.m_bHeicLayout[15] = 1; // left from an earlier file
        HeicReconstruction engine;
        // Both entry points must give the same count. Flag 15 was set above and no row expects it,
        // so classification has to clear old flags as well as set new ones.
        QCOMPARE(engine.ClassifyHeicLayout(path), slices);
        QCOMPARE(engine.ClassifySampleHeic(path), slices);
        QCOMPARE(setFlags(), flags);
        QCOMPARE(heic::layoutWordForCount(uint32_t(slices)), word);
    }

    // Counting goes on for all 440 tiles, while sizes are kept for the first kTileTableSize of
    // them. The copy position is the start of the first tile.
    void tileTable() {
        std::vector<SyntheticTile> tiles;
        const QByteArray in = testsupport::buildSyntheticHeic(metaFirst(440, 51), &tiles);
        HeicReconstruction engine;
        QCOMPARE(engine.m_nHeicTileCount, 0u);
        engine.ScanHeicTiles(writeInput(in));
        QCOMPARE(engine.m_nHeicTileCount, 440u);
        for (int i = 0; i < HeicReconstruction::kTileTableSize; ++i)
            QCOMPARE(engine.m_nTileSizes[i], uint32_t(tiles[size_t(i)].size));
        QCOMPARE(engine.m_nCopyPos, uint32_t(tiles.front().offset));
    }

    // A 0 in the last two columns means that the check may pass but no output may appear. In the
    // meta-first rows that succeed, the grid follows the tiles directly: 48 tiles, grid ID 49.
    void checkAndRebuild_data() {
        QTest::addColumn<SyntheticHeic>("heic");
        QTest::addColumn<int>("check");
        QTest::addColumn<int>("metaToIinf");
        QTest::addColumn<int>("tileRecords"); // 0: no rebuild
        QTest::addColumn<int>("gridId");

        QTest::newRow("meta-first 48, E 51") << metaFirst(48, 51) << 1 << 100 << 48 << 49;
        QTest::newRow("meta-first 48, E 67") << metaFirst(48, 67) << 1 << 100 << 48 << 49;
        // A handler box one byte shorter moves iinf one byte closer, from 100 to 99.
        SyntheticHeic hdlr33 = metaFirst(48, 51);
        hdlr33.hdlrSize = 33;
        QTest::newRow("meta-first 48, hdlr 33") << hdlr33 << 1 << 99 << 48 << 49;
        SyntheticHeic withGrpl = metaFirst(48, 52);
        withGrpl.grpl = true;
        QTest::newRow("meta-first 48 with grpl") << withGrpl << 1 << 100 << 48 << 49;
        // The extra unit must not be counted as a tile, and the records behind it must still point
        // at the right bytes.
        SyntheticHeic unitBetween = metaFirst(48, 51);
        unitBetween.unitAfterFirstTile = QByteArray::fromHex("4E0105FFFFFF") + QByteArray(20, '\x11');
        QTest::newRow("meta-first 48, other unit between tiles") << unitBetween << 1 << 100 << 48 << 49;
        // The meta-first copy runs to the end of the file, so these 100 bytes are expected in the
        // output too.
        SyntheticHeic trailer = metaFirst(48, 51);
        trailer.trailer = QByteArray(100, '\x5A');
        QTest::newRow("meta-first 48, 100 bytes behind") << trailer << 1 << 100 << 48 << 49;
        QTest::newRow("meta-first 36") << metaFirst(36, 39) << 1 << 100 << 36 << 37;
        QTest::newRow("meta-first 25") << metaFirst(25, 28) << 1 << 100 << 25 << 26;
        QTest::newRow("meta-first 28") << metaFirst(28, 31) << 1 << 100 << 28 << 29;
        QTest::newRow("meta-first 6, E 9") << metaFirst(6, 9) << 1 << 100 << 6 << 7;
        QTest::newRow("meta-first 35, E 38") << metaFirst(35, 38) << 1 << 100 << 35 << 36;
        // The layout's records would not describe the tiles found: no output.
        QTest::newRow("meta-first 35, E 9: grid ID among tiles") << metaFirst(35, 9) << 1 << 100 << 0 << 0;
        QTest::newRow("meta-first 55, E 52: grid ID among tiles") << metaFirst(55, 52) << 1 << 100 << 0 << 0;
        QTest::newRow("meta-first 42: 40 records for 42 tiles") << metaFirst(42, 45) << 1 << 100 << 0 << 0;
        // For 48 tiles the table has 51, 52 with grpl and 67 as accepted item counts. 60 passes
        // the check, which goes by tiles, and is turned down in the rebuild.
        QTest::newRow("meta-first 48, E 60 not accepted") << metaFirst(48, 60) << 1 << 100 << 0 << 0;
        // 49 tiles are a known layout, but one with mdat in front; the order in the file must fit
        // the layout.
        QTest::newRow("meta-first 49: mdat-first layout") << metaFirst(49, 51) << 1 << 100 << 0 << 0;
        // Without the 36 bytes of dinf the distance is 100 - 36 = 64, and no head template fits
        // that.
        SyntheticHeic noDinf = metaFirst(48, 51);
        noDinf.withDinf = false;
        QTest::newRow("meta-first, distance 64: no head") << noDinf << 1 << 64 << 0 << 0;
        // An unknown tile count fails in the check already, unlike the rows above, which fail in
        // the rebuild.
        QTest::newRow("7 tiles: no layout") << metaFirst(7, 9) << 0 << 0 << 0 << 0;
        QTest::newRow("440 tiles: no layout") << metaFirst(440, 51) << 0 << 0 << 0 << 0;

        // In mdat-first layouts the last tile found gets no record: 49 found, 48 described, grid
        // ID 49. The distance column is not compared for these files.
        QTest::newRow("mdat-first 49, iref first") << mdatFirst(49, 51) << 1 << 0 << 48 << 49;
        SyntheticHeic idatFirst = mdatFirst(49, 51);
        idatFirst.idatBeforeIref = true;
        QTest::newRow("mdat-first 49, idat first") << idatFirst << 1 << 0 << 48 << 49;
        QTest::newRow("mdat-first 36") << mdatFirst(36, 38) << 1 << 0 << 35 << 36;
        QTest::newRow("mdat-first 25") << mdatFirst(25, 27) << 1 << 0 << 24 << 25;
        QTest::newRow("mdat-first 433") << mdatFirst(433, 435) << 1 << 0 << 432 << 433;
        QTest::newRow("mdat-first 25, E 35: records past the tiles") << mdatFirst(25, 35) << 1 << 0 << 0 << 0;
        QTest::newRow("mdat-first 48: meta-first layout") << mdatFirst(48, 50) << 1 << 0 << 0 << 0;
    }
    void checkAndRebuild() {
        QFETCH(SyntheticHeic, heic);
        QFETCH(int, check);
        QFETCH(int, metaToIinf);
        QFETCH(int, tileRecords);
        QFETCH(int, gridId);
        std::vector<SyntheticTile> tiles;
        const QByteArray in = testsupport::buildSyntheticHeic(heic, &tiles);
        const QString path = writeInput(in, "IMG_7.HEIC");

        HeicReconstruction engine;
        QCOMPARE(engine.CheckHeic(path), check);
        QCOMPARE(g_data.m_bHeicCheckOk, check);
        // The count can be read here, between check and copy; the copy sets it back to 0.
        QCOMPARE(engine.m_nHeicTileCount, uint32_t(heic.slices));
        // Tells an unsupported layout from other failures: of the counts in this table, 7 and 440
        // raise the flag.
        QCOMPARE(g_data.m_bHeicUnsupported, heic.slices == 7 || heic.slices == 440 ? 1 : 0);
        if (!check)
            return;
        QCOMPARE(engine.m_bHeicMetaBeforeMdat, !heic.mdatFirst);
        QCOMPARE(engine.m_bHeicMdatBeforeMeta, heic.mdatFirst);
        if (!heic.mdatFirst)
            QCOMPARE(engine.m_nHeicMetaToIinf, uint32_t(metaToIinf));

        const QString name = engine.RebuildHeic(path);
        // Called even when the name is empty, because this step also resets the object for the
        // next file.
        const bool listed = engine.CopyHeicImageData(name);
        QCOMPARE(listed, tileRecords > 0);
        // Order flags and tile count must be cleared whether or not an output was made; otherwise
        // they would affect the next file on this object.
        QVERIFY(!engine.m_bHeicMetaBeforeMdat && !engine.m_bHeicMdatBeforeMeta);
        QCOMPARE(engine.m_nHeicTileCount, 0u);
        // A refused rebuild leaves no trace: no name, no list entry and no partly written file.
        if (tileRecords == 0) {
            QVERIFY(name.isEmpty());
            QVERIFY(g_data.m_listRepairOutputs.isEmpty());
            QVERIFY(outputFiles().isEmpty());
            return;
        }
        // The standard road writes the extension in small letters, whereas the sample road keeps
        // the input's own spelling.
        QCOMPARE(name, QStringLiteral("IMG_7.heic"));
        QCOMPARE(g_data.m_listRepairOutputs, QStringList{name});
        const QByteArray out = testsupport::readFile(heicFolder() + "/" + name);
        verifyRebuilt(out, in, tiles, tileRecords, uint32_t(gridId));
        // For mdat-first files tiles[tileRecords] is the first tile without a record. With 49
        // tiles and 48 records that is tiles[48], and its offset less that of tiles[0] is the
        // number of bytes that must follow the header.
        if (!heic.mdatFirst) // everything from the first tile to the end of the file follows the header
            QVERIFY(out.endsWith(in.mid(tiles.front().offset)));
        else // only the described tiles follow
            QCOMPARE(out.size(), heictest::parseRebuilt(out).dataStart +
                                     int(in.mid(tiles.front().offset,
                                                tiles[size_t(tileRecords)].offset - tiles.front().offset)
                                             .size()));
        // The extra box must be kept, and at its place directly in front of idat.
        if (heic.grpl)
            QVERIFY(heictest::parseRebuilt(out).childOrder.contains("grplidat"));
    }

    void hostileInputs_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = testsupport::buildSyntheticHeic(metaFirst(48, 51));
        // The slice pattern follows a four-byte length, so the tile begins four bytes before it.
        const int firstTile = good.indexOf(testsupport::heicSliceStart(0)) - 4;
        QByteArray hugeLength = good;
        hugeLength.replace(firstTile + 40, 4, QByteArray::fromHex("FFFFFFF0"));
        QTest::newRow("tile length FFFFFFF0") << hugeLength;
        QByteArray firstLength = good;
        // A length this near the 32-bit limit wraps when added to a 32-bit position: 0xFFFFFFF0 +
        // 16 gives 0.
        firstLength.replace(firstTile, 4, QByteArray::fromHex("FFFFFFF0"));
        QTest::newRow("first tile length FFFFFFF0") << firstLength;
        // With the pattern at position 0 there is no room for the four-byte length that should
        // precede it.
        QTest::newRow("pattern in the first four bytes") << (QByteArray::fromHex("2801AF84") + good.mid(4));
        QByteArray zeroChain = good;
        // A walk that steps forward by the box size would stay on the same spot for ever at a size
        // of 0.
        zeroChain.replace(good.indexOf("iinf") - 4, 4, QByteArray(4, '\0'));
        QTest::newRow("box size 0 in the box chain") << zeroChain;
        QByteArray zeroFtyp = good;
        zeroFtyp.replace(0, 4, QByteArray(4, '\0'));
        QTest::newRow("ftyp size 0") << zeroFtyp;
        QByteArray hugeIref = good;
        hugeIref.replace(good.indexOf("iref") - 4, 4, QByteArray::fromHex("FFFFFFFF"));
        QTest::newRow("iref size FFFFFFFF") << hugeIref;
        // Many "grpl" types (with no valid box size) inside iprp, in front of idat.
        QByteArray manyGrpl = good;
        const int iprp = good.indexOf("iprp") - 4;
        const QByteArray blob = QByteArray("grpl").repeated(50000);
        // iprp is the start of that box, so adding its size gives its end, and the 200,000 bytes
        // land right behind it. The size field is then raised by as much, written as 8 hex digits,
        // to make them part of the box. A search for grpl now meets 50,000 false hits.
        manyGrpl.insert(iprp + int(qFromBigEndian<quint32>(good.constData() + iprp)), blob);
        manyGrpl.replace(iprp, 4,
                         QByteArray::fromHex(
                             QByteArray::number(
                                 qFromBigEndian<quint32>(good.constData() + iprp) + uint32_t(blob.size()), 16)
                                 .rightJustified(8, '0')));
        QTest::newRow("many grpl types before idat") << manyGrpl;
        QTest::newRow("truncated in the tiles") << good.left(good.size() - 100);
        // Cuts right before the type, so the last thing in the file is a box size with nothing
        // behind it.
        QTest::newRow("truncated in meta") << good.left(good.indexOf("iprp"));
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("patterns only") << testsupport::heicSliceStart(0).repeated(1000);
    }
    // No particular verdict is asked for. Each input must be got through without a crash or a
    // hang, and then leave either a complete output or none.
    void hostileInputs() {
        QFETCH(QByteArray, bytes);
        const QString path = writeInput(bytes);
        HeicReconstruction engine;
        if (engine.CheckHeic(path)) {
            const QString name = engine.RebuildHeic(path);
            const bool listed = engine.CopyHeicImageData(name);
            // Whatever is listed is complete and its locations stay inside it.
            if (listed) {
                const QByteArray out = testsupport::readFile(heicFolder() + "/" + name);
                const heictest::ParsedHeic p = heictest::parseRebuilt(out);
                QVERIFY(p.ok);
                // The sum is formed in 64 bits, so a large offset plus a large length cannot wrap
                // and pass. Method 1 records are exempt because their offsets count within idat.
                for (const heictest::IlocRecord& rec : p.records)
                    QVERIFY(rec.constructionMethod == 1 ||
                            quint64(rec.offset) + rec.length <= quint64(out.size()));
            } else {
                QVERIFY(outputFiles().isEmpty());
            }
        }
        // Run on each input, also when the check refused it; the result does not matter, just that
        // the call returns.
        engine.ClassifyHeicLayout(path);
    }

    // The later steps are called although the check failed, and have to answer with an empty name
    // and false.
    void missingInput() {
        HeicReconstruction engine;
        const QString path = m_dir.path() + "/does-not-exist.heic";
        QCOMPARE(engine.CheckHeic(path), 0);
        QCOMPARE(engine.ClassifyHeicLayout(path), 0);
        QCOMPARE(engine.RebuildHeic(path), QString());
        QVERIFY(!engine.CopyHeicImageData(QString()));
        QVERIFY(g_data.m_listRepairOutputs.isEmpty());
    }

    void sameNameInputsKeepBothOutputs() {
        const QByteArray in = testsupport::buildSyntheticHeic(metaFirst(48, 51));
        // Both inputs are called x.heic but lie in different folders, so the clash arises in the
        // shared output folder.
        const QByteArray first = standardRoad(writeInput(in, "x.heic"));
        const QByteArray second = standardRoad(writeInput(in, "x.heic"));
        QVERIFY(!first.isEmpty());
        QCOMPARE(second, first);
        // The list keeps the order of creation, while the folder listing below is sorted by name,
        // where the space in "x (2)" comes before the dot in "x.heic".
        QCOMPARE(g_data.m_listRepairOutputs, (QStringList{"x.heic", "x (2).heic"}));
        QCOMPARE(outputFiles(), (QStringList{"x (2).heic", "x.heic"}));
    }

    void outputFolderCannotBeCreated() {
        // A plain file stands where the work folder should be, so no folder can be made beneath
        // it.
        const QString blocker = m_dir.path() + "/blocker";
        QVERIFY(testsupport::writeFile(blocker, "not a folder"));
        g_data.m_strTempRepairedPath = blocker;
        const QString path = writeInput(testsupport::buildSyntheticHeic(metaFirst(48, 51)));
        HeicReconstruction engine;
        QCOMPARE(engine.CheckHeic(path), 1);
        const QString name = engine.RebuildHeic(path);
        QVERIFY(name.isEmpty());
        QVERIFY(!engine.CopyHeicImageData(name));
        QVERIFY(g_data.m_listRepairOutputs.isEmpty());
        // The flag must be cleared on this failure too, which happens at the output folder and not
        // in the input.
        QVERIFY(!engine.m_bHeicMetaBeforeMdat);
    }

    void sampleOfSameFileGivesTemplateOutput_data() {
        QTest::addColumn<SyntheticHeic>("heic");
        QTest::newRow("meta-first 48") << metaFirst(48, 51);
        // The grpl box goes with one item more: 40 instead of the 39 used for 36 tiles without it.
        SyntheticHeic withGrpl = metaFirst(36, 40);
        withGrpl.grpl = true;
        QTest::newRow("meta-first 36 with grpl") << withGrpl;
        QTest::newRow("mdat-first 49") << mdatFirst(49, 51);
    }
    // When a file serves as its own sample, its boxes describe exactly its tiles, so both roads
    // must give the same bytes. The first output is read into memory before the second is made.
    void sampleOfSameFileGivesTemplateOutput() {
        QFETCH(SyntheticHeic, heic);
        const QString path = writeInput(testsupport::buildSyntheticHeic(heic), "IMG_7.HEIC");
        const QByteArray fromTemplates = standardRoad(path);
        QVERIFY(!fromTemplates.isEmpty());

        HeicReconstruction classifier;
        // Has to run before the rebuild from a sample, since CheckHeic is not called on this road.
        QCOMPARE(classifier.ClassifyHeicLayout(path), heic.slices);
        HeicReconstruction engine;
        const QString name = engine.RebuildHeicFromSample(path, path);
        QCOMPARE(name, QStringLiteral("IMG_7.HEIC"));
        QVERIFY(engine.CopyHeicImageData(name));
        QCOMPARE(testsupport::readFile(heicFolder() + "/" + name), fromTemplates);
    }

    void realGridAsItsOwnSample() {
        LUMIVEX_REQUIRE_TESTDATA("file-type/fixture-heic.heic");
        const QString path = testsupport::sharedTestData("file-type/fixture-heic.heic");
        // Worked out, that is 4413 + 1294650 = 1299063 bytes: the 18773 bytes in front of the
        // first tile are replaced by a header of 4413.
        const QByteArray fromTemplates = standardRoad(path);
        // A header as long as the original one (ftyp and meta end at 4413), then all from the first tile on.
        QCOMPARE(fromTemplates.size(), 4413 + (1313423 - 18773));
        HeicReconstruction classifier;
        QCOMPARE(classifier.ClassifyHeicLayout(path), 48);
        HeicReconstruction engine;
        const QString name = engine.RebuildHeicFromSample(path, path);
        QVERIFY(engine.CopyHeicImageData(name));
        QCOMPARE(testsupport::readFile(heicFolder() + "/" + name), fromTemplates);
    }

    void sampleGivesBoxesDamagedGivesTiles() {
        // The sample carries a grpl box the damaged file lacks, and tiles of other sizes.
        SyntheticHeic sampleHeic = metaFirst(48, 51);
        sampleHeic.grpl = true;
        // Moves the sample's later tiles, so offsets taken from the sample would not fit the
        // damaged file.
        sampleHeic.unitAfterFirstTile = QByteArray(9, '\x33');
        std::vector<SyntheticTile> tiles;
        const QByteArray damaged = testsupport::buildSyntheticHeic(metaFirst(48, 51), &tiles);
        const QString damagedPath = writeInput(damaged, "IMG_8.HEIC");
        const QString samplePath = writeInput(testsupport::buildSyntheticHeic(sampleHeic), "sample.heic");

        HeicReconstruction classifier;
        QCOMPARE(classifier.ClassifyHeicLayout(damagedPath), 48);
        HeicReconstruction engine;
        engine.m_bHeicMdatBeforeMeta = true; // left by a check of another file on this object
        const QString name = engine.RebuildHeicFromSample(damagedPath, samplePath);
        QVERIFY(engine.CopyHeicImageData(name));
        const QByteArray out = testsupport::readFile(heicFolder() + "/" + name);
        // The tiles come from the damaged file and the item boxes from the sample, so both are
        // searched as one block. The damaged file has to be first, because the tile offsets count
        // from its start.
        verifyRebuilt(out, damaged + testsupport::readFile(samplePath), tiles, 48, 49);
        QVERIFY(heictest::parseRebuilt(out).childOrder.contains("grplidat"));
    }

    // Each row breaks one condition of the sample road: the sample can be read, its box order is
    // known, and that order fits the layout of the damaged file.
    void sampleRoadFailures_data() {
        QTest::addColumn<QString>("sampleName");
        QTest::addColumn<int>("damagedSlices");
        QTest::newRow("sample missing") << "missing.heic" << 48;
        QTest::newRow("sample with no known box order") << "garbage.heic" << 48;
        QTest::newRow("meta-first sample, mdat-first layout") << "sample.heic" << 49;
    }
    void sampleRoadFailures() {
        QFETCH(QString, sampleName);
        QFETCH(int, damagedSlices);
        const QString damagedPath = writeInput(testsupport::buildSyntheticHeic(metaFirst(damagedSlices, 51)));
        // A good sample is written in all rows; the next lines then remove it or overwrite it with
        // one repeated byte.
        QString samplePath = writeInput(testsupport::buildSyntheticHeic(metaFirst(48, 51)), sampleName);
        if (sampleName == "missing.heic")
            QFile::remove(samplePath);
        if (sampleName == "garbage.heic")
            testsupport::writeFile(samplePath, QByteArray(4096, '\x42'));
        HeicReconstruction classifier;
        classifier.ClassifyHeicLayout(damagedPath);
        HeicReconstruction engine;
        const QString name = engine.RebuildHeicFromSample(damagedPath, samplePath);
        QVERIFY(!engine.CopyHeicImageData(name));
        QVERIFY(g_data.m_listRepairOutputs.isEmpty());
        QVERIFY(outputFiles().isEmpty());
        // The flags may not survive a failure, or the next file on this object would start with
        // the wrong order.
        QVERIFY(!engine.m_bHeicMetaBeforeMdat && !engine.m_bHeicMdatBeforeMeta);
    }

    // The same kind of file passes the check elsewhere with 1, so the 0 here comes from the stop
    // request.
    void stopEndsTheCheck() {
        const QString path = writeInput(testsupport::buildSyntheticHeic(metaFirst(48, 51)));
        g_data.m_bStopRequested = 1;
        HeicReconstruction engine;
        QCOMPARE(engine.CheckHeic(path), 0);
        g_data.m_bStopRequested = 0;
    }

    // The turn and mirror taken from an Exif Orientation value show the picture as a JPEG reader shows it
    // when it applies the same value.
    void exifOrientationAsTurnAndMirror_data() {
        QTest::addColumn<int>("value");
        for (int value = 1; value <= 8; ++value)
            QTest::newRow(qPrintable(QString::number(value))) << value;
    }
    void exifOrientationAsTurnAndMirror() {
        QFETCH(int, value);
        // Red differs left and right, green top and bottom, and the sides are unequal, so each of
        // the eight orientations gives another picture.
        QImage picture(32, 16, QImage::Format_RGB32);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 32; ++x)
                picture.setPixel(x, y, qRgb(x < 16 ? 250 : 10, y < 8 ? 240 : 20, (x + y) % 8 < 4 ? 200 : 40));
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(picture.save(&buffer, "JPG", 100));
        testsupport::ByteWriter tiff;
        // A big-endian TIFF block with one directory at offset 8. Its single entry is tag 0x0112
        // as one 16-bit value, which fills the first half of the four-byte value field; the zero
        // after it pads the rest, and the last one says that no directory follows.
        tiff.bytes("MM").u16(42).u32(8).u16(1).u16(0x0112).u16(3).u32(1).u16(uint16_t(value)).u16(0).u32(0);
        // The length 6 is given because the text contains two zero bytes, at which a plain C
        // string would end.
        const QByteArray exif = QByteArray("Exif\0\0", 6) + tiff.data();
        testsupport::ByteWriter app1;
        // The segment length counts its own two bytes but not the marker: 6 + 26 bytes of Exif
        // data give 34.
        app1.u8(0xFF).u8(0xE1).u16(uint16_t(exif.size() + 2)).bytes(exif);
        // Position 2 is right behind the two-byte start marker of the JPEG.
        jpeg.insert(2, app1.data());

        // Both pictures are decoded from the same JPEG, so compression losses are equal in them
        // and an exact comparison is possible.
        auto read = [&](bool applyOrientation) {
            QBuffer in(&jpeg);
            QImageReader reader(&in, "jpeg");
            reader.setAutoTransform(applyOrientation);
            return reader.read().convertToFormat(QImage::Format_RGB32);
        };
        const QImage stored = read(false);
        const heic::Orientation o = heic::orientationFromExif(value);
        QVERIFY(o.known);
        // rotation counts quarter turns counter-clockwise, while QTransform turns clockwise for
        // positive angles; a rotation of 1 therefore becomes -90 degrees.
        QImage shown = stored.transformed(QTransform().rotate(-90.0 * o.rotation));
        // Mirroring comes after the turn, and swapping the two would give other pictures for the
        // values that need both. 0 swaps left and right, 1 swaps top and bottom, and a negative
        // value means no mirroring.
        if (o.mirror >= 0)
            shown = shown.mirrored(o.mirror == 0, o.mirror == 1);
        QCOMPARE(shown, read(true));
    }

    void readU16() {
        const uint8_t bytes[] = {0x12, 0x34};
        // A second argument of 1 reads the high byte first, and 0 reads the low byte first.
        QCOMPARE(HeicReconstruction::ReadU16(bytes, 1), uint16_t(0x1234));
        QCOMPARE(HeicReconstruction::ReadU16(bytes, 0), uint16_t(0x3412));
    }
};

// QImage and its reader work without a GUI application, so these tests need no display.
QTEST_GUILESS_MAIN(TestHeic)
#include "tst_heic.moc"
