// The preview extractors on synthetic files: one table per format family with the expected output names
// and bytes, then the output-writing rules (names, failed writes, zero-filled tails).
#include "RawFixtures.h"
#include "RawTestRunner.h"
#include "support/CiffBuilder.h"
#include "support/IsoBoxBuilder.h"
#include "support/Sanitizers.h"
#include "support/StopRequest.h"
#include "support/TiffBuilder.h"

#include <QtTest>

#include <atomic>

using namespace testsupport;
using rawfixtures::jpegStartingWith;

namespace {

// Distinct small JPEG streams; the letter says what follows FF D8.
const QByteArray& db1() {
    static const QByteArray j = jpegStartingWith(0xDB, 16, 16);
    return j;
}
const QByteArray& db2() {
    static const QByteArray j = jpegStartingWith(0xDB, 24, 8);
    return j;
}
const QByteArray& db3() {
    static const QByteArray j = jpegStartingWith(0xDB, 8, 24);
    return j;
}
const QByteArray& c4() {
    static const QByteArray j = jpegStartingWith(0xC4, 16, 16);
    return j;
}
const QByteArray& c4b() {
    static const QByteArray j = jpegStartingWith(0xC4, 24, 8);
    return j;
}
QByteArray e0(int width = 16) {
    return jpegStartingWith(0xE0, width, 16);
}
const QByteArray& ee() {
    static const QByteArray j = jpegStartingWith(0xEE, 16, 16);
    return j;
}
// A JPEG beginning FF D8 FF E1 whose APP1 segment carries db1() as its thumbnail.
const QByteArray& withThumb() {
    static const QByteArray j = rawfixtures::jpegWithThumbnail(db1());
    return j;
}

QByteArray pad(int n, char c = 'x') {
    return QByteArray(n, c);
}
uint32_t len(const QByteArray& b) {
    return uint32_t(b.size());
}

// The stored form of a preview whose first byte is damaged.
QByteArray damagedFirstByte(const QByteArray& jpeg, char first) {
    QByteArray b = jpeg;
    b[0] = first;
    return b;
}

void addColumns() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QByteArrayList>("contents");
}

// CR3 boxes: ftyp, moov (Canon uuid with CNCV, CMT1-4 and THMB; movie header; first track with stsz and
// co64), the PRVW uuid box and mdat holding the full-size image.
struct Cr3Parts {
    QByteArray thumbnail = db1();
    QByteArray preview = db2();
    QByteArray fullSize = db3();
    bool uuidFirstInMoov = true;
    uint32_t thumbnailLength = 0; // 0: the thumbnail's own length
    uint32_t cmt2Size = 0;        // 0: the box's real size
};

QByteArray cr3File(const Cr3Parts& p) {
    const QByteArray ftyp = box("ftyp", QByteArray("crx ") + QByteArray("\0\0\0\1", 4) + "crx isom");
    const QByteArray cncv = box("CNCV", "CanonCR3_001/00.09.00/00.00.00");
    QByteArray cmt2 = box("CMT2", pad(16, '\0'));
    if (p.cmt2Size)
        cmt2 = boxWithSize(p.cmt2Size, "CMT2", pad(16, '\0'));
    ByteWriter thmb;
    thmb.u32(0)
        .u16(160)
        .u16(120)
        .u32(p.thumbnailLength ? p.thumbnailLength : len(p.thumbnail))
        .u32(0x00010000);
    const QByteArray canonUuid =
        box("uuid", pad(16, '\x85') + cncv + box("CMT1", pad(16, '\0')) + cmt2 + box("CMT3", pad(8, '\0')) +
                        box("CMT4", pad(8, '\0')) + box("THMB", thmb.data() + p.thumbnail));
    const QByteArray mvhd = box("mvhd", pad(100, '\0'));
    ByteWriter prvw;
    prvw.u32(0).u16(1).u16(320).u16(240).u16(1).u32(len(p.preview));
    const QByteArray prvwUuid =
        box("uuid", pad(16, '\xEA') + pad(8, '\0') + box("PRVW", prvw.data() + p.preview));

    auto moovWith = [&](uint64_t fullOffset) {
        const QByteArray stbl =
            box("stbl", fullBox("stsz", 0, 0, ByteWriter().u32(len(p.fullSize)).u32(1).data()) +
                            fullBox("co64", 0, 0, ByteWriter().u32(1).u64(fullOffset).data()));
        const QByteArray trak = box("trak", box("tkhd", pad(84, '\0')) + box("mdia", box("minf", stbl)));
        // Without the uuid box first, a free box keeps "CanonCR3" where the file type test reads it.
        if (p.uuidFirstInMoov)
            return box("moov", canonUuid + mvhd + trak);
        return box("moov", box("free", pad(24, '\0') + "CanonCR3") + canonUuid + mvhd + trak);
    };
    const int mdatStart = ftyp.size() + moovWith(0).size() + prvwUuid.size();
    return ftyp + moovWith(uint64_t(mdatStart) + 8) + prvwUuid + box("mdat", p.fullSize + pad(32, '\0'));
}

// Files of the format tables that more than one test reads or cuts short.

// ARW: IFD0's pair names db1() at 200 with the length given, IFD1's names db2() behind it.
uint32_t arwSecondAt() {
    return 200 + len(db1()) + 16;
}
TiffBuilder arwTwoPairs(uint32_t length1) {
    return TiffBuilder()
        .header()
        .ifd(8, {{0x0100, 16}, {0x0201, 200}, {0x0202, length1}}, 100)
        .ifd(100, {{0x0201, arwSecondAt()}, {0x0202, len(db2())}})
        .bytes(200, db1())
        .bytes(arwSecondAt(), db2());
}

// BAY: its TIFF structure behind 512 bytes, IFD1 at 40 and db1() at 100, counted from its header.
QByteArray bayFile(bool big, const QVector<TiffEntry>& ifd1) {
    return TiffBuilder(big, pad(512, '\x11'))
        .header()
        .ifd(8, {{0x0100, 1}}, 40)
        .ifd(40, ifd1)
        .bytes(100, db1())
        .build(100 + db1().size() + 16);
}

// CR2: the strip (db1() at 200) named in IFD0 at 16, IFD1 at 60, db2() behind the strip.
uint32_t cr2ThumbnailAt() {
    return 200 + len(db1()) + 8;
}
QByteArray cr2File(const QVector<TiffEntry>& ifd1) {
    return TiffBuilder()
        .header(16)
        .bytes(8, QByteArray("CR\x02\x00", 4))
        .ifd(16, {{0x0111, 200}, {0x0117, len(db1())}}, 60)
        .ifd(60, ifd1)
        .bytes(200, db1())
        .bytes(cr2ThumbnailAt(), db2())
        .build(cr2ThumbnailAt() + len(db2()) + 8);
}

QByteArray crwFile() {
    return CiffBuilder().value(4, db1()).entry(0x300A, 0, 0).entry(0x2007, len(db1()), 4).build();
}

// DNG: DNGPrivateData at 100 holds `maker`, a TIFF structure 20 bytes in.
QByteArray dngWithPrivateData(const QByteArray& maker) {
    return TiffBuilder(true)
        .header()
        .ifd(8, {{0xC634, 100}})
        .bytes(100, "Adobe\0MakN")
        .bytes(120, maker)
        .build(120 + maker.size() + 8);
}

// ERF and MRW: IFD0 at 8 names the Exif directory at 40, which names the maker note at 80.
TiffBuilder exifChain(bool big, uint32_t base) {
    return TiffBuilder(big, pad(int(base), '\0')).header().ifd(8, {{0x8769, 40}}).ifd(40, {{0x927C, 80}});
}
// The maker note's preview (db1() at 200) stored EE D8.
QByteArray erfFile() {
    return exifChain(false, 0)
        .bytes(80, QByteArray("EPSON\0\x01\0", 8))
        .ifd(88, {{0x0280, 200, len(db1()) - 1}})
        .bytes(200, damagedFirstByte(db1(), '\xEE'))
        .build(200 + db1().size() + 8);
}
// The maker note's thumbnail (db1() at 200) stored 00 D8, the TIFF structure behind a 16-byte block.
QByteArray mrwFile() {
    return exifChain(false, 16)
        .ifd(80, {{0x0088, 200}, {0x0089, len(db1()) - 1}})
        .bytes(200, damagedFirstByte(db1(), '\0'))
        .build(16 + 200 + db1().size() + 8);
}

// NEF: Exif at 40, maker note at 80 ("Nikon", embedded header at 90 = B); its 0x0011 directory at B + 40
// holds the preview at B + 200, db2() behind it.
QByteArray nefFile(bool big, const QVector<TiffEntry>& previewDir) {
    const QByteArray inner = TiffBuilder(big)
                                 .bytes(0, QByteArray("II*\0\x08\0\0\0", 8))
                                 .ifd(8, {{0x0001, 0}, {0x0011, 40}})
                                 .ifd(40, previewDir)
                                 .bytes(200, db1())
                                 .bytes(200 + len(db1()) + 8, db2())
                                 .build();
    return TiffBuilder(big)
        .header()
        .ifd(8, {{0x0100, 1}, {0x8769, 40}})
        .ifd(40, {{0x927C, 80}})
        .bytes(80, QByteArray("Nikon\0\x02\x10\0\0", 10))
        .bytes(90, inner)
        .build(90 + inner.size() + 8);
}

// NRW: IFD0's JPEG pair (db1() at 300) behind its SubIFDs entry, whose first SubIFD at 220 names db2().
uint32_t nrwSecondAt() {
    return 300 + len(db1()) + 8;
}
QByteArray nrwFile() {
    return TiffBuilder()
        .header()
        .ifd(8, {{0x0201, 999}, {0x014A, 200}, {0x0201, 300}, {0x0202, len(db1())}})
        .u32(200, 220)
        .u32(204, 999)
        .ifd(220, {{0x0201, nrwSecondAt()}, {0x0202, len(db2())}})
        .bytes(300, db1())
        .bytes(nrwSecondAt(), db2())
        .build(nrwSecondAt() + len(db2()) + 8);
}

// ORF: IFD1 at 80, db1() at 200 and db2() behind it.
QByteArray orfFile(const QVector<TiffEntry>& ifd1) {
    return TiffBuilder()
        .header()
        .bytes(0, "IIRO")
        .ifd(8, {{0x0100, 1}, {0x0101, 1}, {0x0102, 1}, {0x0103, 1}, {0x0106, 1}}, 80)
        .ifd(80, ifd1)
        .bytes(200, db1())
        .bytes(200 + len(db1()) + 8, db2())
        .build(200 + len(db1()) + 8 + len(db2()) + 8);
}

// PEF: IFD1 at 40 naming db2(), Exif at 80, maker note "AOC" at 120 with its entries from 128; db1() at 300.
uint32_t pefSecondAt() {
    return 300 + len(db1()) + 8;
}
QByteArray pefFile(bool big, const QVector<TiffEntry>& makerEntries) {
    return TiffBuilder(big)
        .header()
        .ifd(8, {{0x0100, 1}, {0x8769, 80}}, 40)
        .ifd(40, {{0x0201, pefSecondAt()}, {0x0202, len(db2())}})
        .ifd(80, {{0x927C, 120}})
        .bytes(120, QByteArray("AOC\0MM", 6))
        .ifd(126, makerEntries)
        .bytes(300, db1())
        .bytes(pefSecondAt(), db2())
        .build(pefSecondAt() + len(db2()) + 8);
}

// RAF: a header block naming a JPEG at 160 whose Exif block holds the first TIFF header, with db2() as the
// thumbnail in IFD1.
QByteArray rafJpeg() {
    const QByteArray exif = TiffBuilder()
                                .header()
                                .ifd(8, {{0x0100, 1}}, 26)
                                .ifd(26, {{0x0201, 60}, {0x0202, len(db2())}})
                                .bytes(60, db2())
                                .build();
    return rawfixtures::jpegStartingWith(0xE1, 24, 24, QByteArray("Exif\0\0", 6) + exif);
}
QByteArray rafFile() {
    QByteArray raf = QByteArray("FUJIFILMCCD-RAW 0201FF383501").leftJustified(84, '\0');
    raf += ByteWriter().u32(160).u32(len(rafJpeg())).data();
    return raf.leftJustified(160, '\0') + rafJpeg() + pad(16, '\0');
}

// Panasonic RAW: IFD0's 0x002E entry names an APP1 JPEG with a thumbnail at 100, db2() behind it.
QByteArray panasonicRawFile() {
    const uint32_t behind = 100 + len(withThumb()) + 8;
    return TiffBuilder()
        .bytes(0, QByteArray("IIU\0\x08\0\0\0", 8))
        .ifd(8, {{0x0100, 1}, {0x002E, 100}})
        .bytes(100, withThumb())
        .bytes(behind, db2())
        .build(behind + len(db2()) + 8);
}

// RW2: IFD1's count 0, an APP1 JPEG with a thumbnail behind it.
QByteArray rw2File() {
    return TiffBuilder()
        .header()
        .ifd(8, {{0x0100, 1}}, 40)
        .u16(40, 0)
        .bytes(101, withThumb())
        .build(101 + withThumb().size() + 8);
}

// SR2: IFD0 at 8 (the header may give any offset: the finder does not read it) and IFD1 at 80 name db1()
// and db2().
uint32_t sr2SecondAt() {
    return 200 + len(db1()) + 8;
}
QByteArray sr2File(uint32_t headerIfd0 = 0x1234) {
    return TiffBuilder()
        .header(headerIfd0)
        .ifd(8, {{0x0201, 200}, {0x0202, len(db1())}}, 80)
        .ifd(80, {{0x0201, sr2SecondAt()}, {0x0202, len(db2())}})
        .bytes(200, db1())
        .bytes(sr2SecondAt(), db2())
        .build(sr2SecondAt() + len(db2()) + 8);
}

// SRF: IFD1 at 40, db1() at 100 and `tail` bytes behind it.
QByteArray srfFile(const QVector<TiffEntry>& ifd1, int tail) {
    return TiffBuilder()
        .header()
        .ifd(8, {{0x0100, 1}}, 40)
        .ifd(40, ifd1)
        .bytes(100, db1())
        .build(100 + db1().size() + tail);
}

// TIFF: IFD0 at 0x2000 names the Photoshop resources at 0x100, whose thumbnail resource `id` holds db1(),
// and an Exif directory (by default past the end of the file, which the finder does not read).
QByteArray tiffWithResource(bool big, const char* id, uint32_t exifAt = 0x3000) {
    const QByteArray resource = QByteArray("8BIM", 4) + QByteArray(id, 2) + pad(34, '\0') + db1() +
                                pad(20, '\x55') + QByteArray("\xFF\xD9", 2) + pad(8, '\x55');
    return TiffBuilder(big)
        .header(0x2000)
        .ifd(0x2000, {{0x0100, 1}, {0x8649, 0x100}, {0x8769, exifAt}})
        .bytes(0x100, resource)
        .build(0x2100);
}

} // namespace

class TestRawPreviews : public QObject {
    Q_OBJECT
private slots:
    void init() { m_runner.reset(); }

    void arwAndFrame_data();
    void arwAndFrame() { runRow(); }
    void bay_data();
    void bay() { runRow(); }
    void bayTakesByteOrderFromItsHeader_data();
    void bayTakesByteOrderFromItsHeader();
    void cr2_data();
    void cr2() { runRow(); }
    void cr3_data();
    void cr3() { runRow(); }
    void crw_data();
    void crw() { runRow(); }
    void dng_data();
    void dng() { runRow(); }
    void erfAndMrw_data();
    void erfAndMrw() { runRow(); }
    void nefAndNrw_data();
    void nefAndNrw() { runRow(); }
    void orfRafRw2Sr2Srf_data();
    void orfRafRw2Sr2Srf() { runRow(); }
    void pef_data();
    void pef() { runRow(); }
    void rawAndSrw_data();
    void rawAndSrw() { runRow(); }
    void tiff_data();
    void tiff() { runRow(); }

    void stopRequestEndsEveryScan_data();
    void stopRequestEndsEveryScan();
    void stopDuringALongScanEndsItPromptly_data();
    void stopDuringALongScanEndsItPromptly();
    void sameBaseNamesInOneRunGetCounters_data();
    void sameBaseNamesInOneRunGetCounters();
    void failedWriteLeavesNoFileAndNoName();
    void cr3ListsOnlyItsOwnOutputs();
    void previewPastTheEnd_data();
    void previewPastTheEnd();
    void everyFinderSeesAFileCutShort_data();
    void everyFinderSeesAFileCutShort();

private:
    void runRow();
    QString longScanInput();
    rawtest::Runner m_runner;
    QString m_longScanInput;
};

void TestRawPreviews::runRow() {
    QFETCH(QString, fileName);
    QFETCH(QByteArray, input);
    QFETCH(QStringList, names);
    QFETCH(QByteArrayList, contents);
    // LUMIVEX_DUMP_CORPUS=<folder> saves every row's input there, as seeds for the fuzz target.
    const QString dump = qEnvironmentVariable("LUMIVEX_DUMP_CORPUS");
    if (!dump.isEmpty())
        writeFile(dump + "/" + QString(QTest::currentTestFunction()) + "-" +
                      QString(QTest::currentDataTag()).replace(QRegularExpression("[^A-Za-z0-9]+"), "_") +
                      "." + fileName.section('.', -1),
                  input);
    QCOMPARE(m_runner.extract(fileName, input), names);
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(m_runner.output(names[i]), contents.value(i));
    QStringList sorted = names;
    sorted.sort();
    QCOMPARE(m_runner.filesInWorkFolder(), sorted);
}

void TestRawPreviews::arwAndFrame_data() {
    addColumns();
    const uint32_t p2 = arwSecondAt();
    QTest::newRow("IFD0 and IFD1 pairs")
        << "trip.day1.ARW" << arwTwoPairs(len(db1())).build(p2 + len(db2()) + 16)
        << QStringList{"trip_1.jpg", "trip_2.jpg"} << QByteArrayList{db1(), db2()};
    QTest::newRow("IFD0 preview fails the check: IFD1 alone, no scan")
        << "a.ARW" << arwTwoPairs(len(db1())).bytes(200, pad(4, '\0')).build(p2 + len(db2()) + 16)
        << QStringList{"a_2.jpg"} << QByteArrayList{db2()};
    // A length near 4 GiB would wrap to a small end in 32 bits.
    QTest::newRow("length not below the file size is skipped")
        << "a.ARW" << arwTwoPairs(0xFFFFFF00u).build(p2 + len(db2()) + 16) << QStringList{"a_2.jpg"}
        << QByteArrayList{db2()};
    // Zeros in its place would decode as image data; the decoder shows what the file holds.
    QTest::newRow("a preview the file ends inside is written as far as the file goes")
        << "a.ARW"
        << TiffBuilder().header().ifd(8, {{0x0201, 200}, {0x0202, len(db1()) + 10}}).bytes(200, db1()).build()
        << QStringList{"a_1.jpg"} << QByteArrayList{db1()};
    QTest::newRow("no header: two streams by the scan")
        << "x.ARW" << pad(16) + db1() + pad(8) + db2() + pad(8) << QStringList{"x_1.jpg", "x_2.jpg"}
        << QByteArrayList{db1(), db2()};
    QTest::newRow("no header: the third stream is the second output")
        << "x.ARW" << pad(16) + db1() + pad(8) + db2() + pad(8) + c4() + pad(8) + db3() + pad(8)
        << QStringList{"x_1.jpg", "x_2.jpg"} << QByteArrayList{db1(), c4()};
    QTest::newRow("stream ending 4 bytes before the end is not written")
        << "x.ARW" << pad(16) + db1() + pad(4) << QStringList{} << QByteArrayList{};
    QTest::newRow("APP1 stream is not found by the scan")
        << "x.ARW" << pad(16) + jpegStartingWith(0xE1) + pad(8) << QStringList{} << QByteArrayList{};
    QTest::newRow("file without JPEG") << "x.ARW" << TiffBuilder().header().ifd(8, {{0x0100, 1}}).build(300)
                                       << QStringList{} << QByteArrayList{};
    QTest::newRow("empty file") << "x.ARW" << QByteArray() << QStringList{} << QByteArrayList{};
}

void TestRawPreviews::bay_data() {
    addColumns();
    QTest::newRow("MM header behind 512 bytes")
        << "b.BAY" << bayFile(true, {{0x0201, 100}, {0x0202, len(db1())}}) << QStringList{"b_1.jpg"}
        << QByteArrayList{db1()};
    QTest::newRow("II header") << "b.BAY" << bayFile(false, {{0x0201, 100}, {0x0202, len(db1())}})
                               << QStringList{"b_1.jpg"} << QByteArrayList{db1()};
    QTest::newRow("0x0201 without 0x0202: nothing, no scan")
        << "b.BAY" << bayFile(false, {{0x0201, 100}, {0x0100, 5}}) << QStringList{} << QByteArrayList{};
    QTest::newRow("II: BitsPerSample taken as the offset entry")
        << "b.BAY" << bayFile(false, {{0x0102, 100}, {0x0202, len(db1())}}) << QStringList{"b_1.jpg"}
        << QByteArrayList{db1()};
    QTest::newRow("no header: one-preview scan") << "b.BAY" << pad(10) + db2() + pad(8) + db1() + pad(8)
                                                 << QStringList{"b_1.jpg"} << QByteArrayList{db2()};
}

void TestRawPreviews::bayTakesByteOrderFromItsHeader_data() {
    QTest::addColumn<bool>("big");
    QTest::newRow("II") << false;
    QTest::newRow("MM") << true;
}

void TestRawPreviews::bayTakesByteOrderFromItsHeader() {
    QFETCH(bool, big);
    m_runner.extract("b.BAY", TiffBuilder(big, pad(33)).header().ifd(8, {{0x0100, 1}}).build(64));
    QCOMPARE(m_runner.lastBigEndian(), big ? 1 : 0);
}

void TestRawPreviews::cr2_data() {
    addColumns();
    const uint32_t thumb = cr2ThumbnailAt();
    QTest::newRow("strip and IFD1 thumbnail")
        << "c.CR2" << cr2File({{0x0201, thumb}, {0x0202, len(db2())}}) << QStringList{"c_1.jpg", "c_2.jpg"}
        << QByteArrayList{db1(), db2()};
    QVector<TiffEntry> long1{{0x0201, thumb}, {0x0202, len(db2())}};
    while (long1.size() < 60)
        long1.append(TiffEntry{0x0100});
    QTest::newRow("IFD1 of 60 entries: strip only")
        << "c.CR2" << cr2File(long1) << QStringList{"c_1.jpg"} << QByteArrayList{db1()};
    const QByteArray plainTiff = TiffBuilder().header().build(16);
    QTest::newRow("plain TIFF header: second stream first")
        << "c.CR2" << plainTiff + db1() + pad(3) + c4() + pad(3) << QStringList{"c_1.jpg", "c_2.jpg"}
        << QByteArrayList{c4(), db1()};
    QTest::newRow("plain TIFF header: single stream")
        << "c.CR2" << plainTiff + db1() + pad(3) << QStringList{"c_2.jpg"} << QByteArrayList{db1()};
    QTest::newRow("single stream without end: nothing, no scan")
        << "c.CR2" << plainTiff + db1().chopped(2) + pad(9) << QStringList{} << QByteArrayList{};
}

void TestRawPreviews::cr3_data() {
    addColumns();
    const Cr3Parts complete;
    QTest::newRow("complete: listed 1, 2, 3")
        << "IMG.CR3" << cr3File(complete) << QStringList{"IMG_1.jpg", "IMG_2.jpg", "IMG_3.jpg"}
        << QByteArrayList{db3(), db2(), db1()};
    Cr3Parts noUuid;
    noUuid.uuidFirstInMoov = false;
    QTest::newRow("moov without uuid first: no full-size image, no scan")
        << "IMG.CR3" << cr3File(noUuid) << QStringList{"IMG_2.jpg", "IMG_3.jpg"}
        << QByteArrayList{db2(), db1()};
    Cr3Parts zeroCmt2;
    zeroCmt2.cmt2Size = 0x10000000; // lands past the end; the search goes on byte by byte
    QTest::newRow("CMT2 with a wrong size: the walk still ends")
        << "IMG.CR3" << cr3File(zeroCmt2) << QStringList{"IMG_1.jpg", "IMG_2.jpg"}
        << QByteArrayList{db3(), db2()};
    Cr3Parts wrapping;
    wrapping.thumbnailLength = 0xFFFFFFF0u; // start plus length wraps in 32 bits
    QTest::newRow("thumbnail length near 4 GiB is not written")
        << "IMG.CR3" << cr3File(wrapping) << QStringList{"IMG_1.jpg", "IMG_2.jpg"}
        << QByteArrayList{db3(), db2()};
    const QByteArray a = e0(16), b = e0(24), c = e0(32);
    QTest::newRow("no CanonCR3: three streams, first as _3")
        << "IMG.CR3" << pad(9) + a + pad(2) + b + pad(2) + c + pad(1)
        << QStringList{"IMG_1.jpg", "IMG_2.jpg", "IMG_3.jpg"} << QByteArrayList{c, b, a};
    QTest::newRow("no CanonCR3: single stream")
        << "IMG.CR3" << pad(9) + db1() + pad(1) << QStringList{"IMG_3.jpg"} << QByteArrayList{db1()};
    QTest::newRow("box types in the first four bytes")
        << "IMG.CR3" << QByteArray("ftypmoovuuid") + db1() + pad(1) << QStringList{"IMG_3.jpg"}
        << QByteArrayList{db1()};
}

void TestRawPreviews::crw_data() {
    addColumns();
    QTest::newRow("root 0x2007 entry")
        << "k.CRW" << crwFile() << QStringList{"k_1.jpg"} << QByteArrayList{db1()};
    QTest::newRow("JPEG only in a sub-heap: scan")
        << "k.CRW" << CiffBuilder().value(0, db1() + pad(8)).entry(0x300A, len(db1()), 0).build()
        << QStringList{"k_1.jpg"} << QByteArrayList{db1()};
    QTest::newRow("MM file: scan") << "k.CRW" << QByteArray("MM") + pad(30) + db1() + pad(8)
                                   << QStringList{"k_1.jpg"} << QByteArrayList{db1()};
    QTest::newRow("77 root entries: not searched")
        << "k.CRW" << CiffBuilder().value(0, e0()).entry(0x2007, len(e0()), 0).declaredCount(77).build()
        << QStringList{} << QByteArrayList{};
}

void TestRawPreviews::dng_data() {
    addColumns();
    const QByteArray le = TiffBuilder().header().ifd(8, {{0x0100, 1}}).build(100);
    QTest::newRow("LE: the FF D8 FF EE stream only")
        << "d.DNG" << le + ee() + pad(8) + db1() + pad(8) << QStringList{"d_1.jpg"} << QByteArrayList{ee()};
    QTest::newRow("LE: no EE stream, scan")
        << "d.DNG" << le + db1() + pad(8) << QStringList{"d_1.jpg"} << QByteArrayList{db1()};
    // DNGPrivateData at 100 holds a maker header 20 bytes in, whose 0x0011 directory holds the preview.
    const QByteArray maker = TiffBuilder(true)
                                 .header()
                                 .ifd(8, {{0x0011, 40}})
                                 .ifd(40, {{0x0201, 200}, {0x0202, len(db1())}})
                                 .bytes(200, db1())
                                 .bytes(200 + len(db1()) + 4, ee())
                                 .build();
    QTest::newRow("BE: maker preview directory and the EE stream behind")
        << "d.DNG" << dngWithPrivateData(maker) << QStringList{"d_1.jpg", "d_2.jpg"}
        << QByteArrayList{ee(), db1()};
    QTest::newRow("plain JPEG file: whole file, not written")
        << "d.DNG" << e0() << QStringList{} << QByteArrayList{};
    QTest::newRow("unknown header: first stream")
        << "d.DNG" << pad(20) + e0() + pad(1) << QStringList{"d_1.jpg"} << QByteArrayList{e0()};
}

void TestRawPreviews::previewPastTheEnd_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("pastEnd"); // the file points to a preview at or past its end

    const QByteArray maker = TiffBuilder(true)
                                 .header()
                                 .ifd(8, {{0x0011, 40}})
                                 .ifd(40, {{0x0201, 5000}, {0x0202, len(db1())}})
                                 .build();
    QTest::newRow("DNG: the maker's preview directory points past the end")
        << "d.DNG" << dngWithPrivateData(maker) << QStringList{} << true;
    QTest::newRow("DNG: its first directory points past the end")
        << "d.DNG" << TiffBuilder(true).header(0x12).ifd(0x12, {{0x0111, 5000}}).build(200) << QStringList{}
        << true;
    // The thumbnail is still there: the file gives it.
    QTest::newRow("ARW: the preview past the end, the thumbnail inside")
        << "a.ARW"
        << TiffBuilder()
               .header()
               .ifd(8, {{0x0201, 5000}, {0x0202, 4000}}, 100)
               .ifd(100, {{0x0201, 200}, {0x0202, len(db2())}})
               .bytes(200, db2())
               .build(200 + len(db2()) + 16)
        << QStringList{"a_2.jpg"} << true;
    Cr3Parts cut;
    const QByteArray cr3 = cr3File(cut);
    QTest::newRow("CR3: the full-size image past the end")
        << "c.CR3" << cr3.left(cr3.lastIndexOf("mdat") + 4) << QStringList{"c_2.jpg", "c_3.jpg"} << true;
    QTest::newRow("ARW: a preview that starts inside and runs past the end")
        << "a.ARW"
        << TiffBuilder().header().ifd(8, {{0x0201, 200}, {0x0202, len(db1()) + 10}}).bytes(200, db1()).build()
        << QStringList{"a_1.jpg"} << true;
    QTest::newRow("TIFF without a preview")
        << "t.tif" << TiffBuilder().header().ifd(8, {{0x0100, 64}, {0x0101, 48}}).build(256) << QStringList{}
        << false;
}

// A file whose own structure points to its preview at or past its end was cut short before it: the
// extractor says so, whether or not it found another preview, and only then.
void TestRawPreviews::previewPastTheEnd() {
    QFETCH(QString, fileName);
    QFETCH(QByteArray, input);
    QFETCH(QStringList, names);
    QFETCH(bool, pastEnd);
    QCOMPARE(m_runner.extract(fileName, input), names);
    QCOMPARE(m_runner.lastCutShort(), pastEnd);
}

void TestRawPreviews::everyFinderSeesAFileCutShort_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("whole");
    QTest::addColumn<int>("cut"); // bytes kept

    // One file of each finder, its largest preview, and a place inside a directory or box it reads (-1:
    // none; then the file is cut inside its preview only, as a scan cannot tell a file cut before a
    // stream from one without it).
    struct Whole {
        QString fileName;
        QByteArray bytes;
        QByteArray preview;
        int directory;
    };
    QVector<Whole> files;
    auto add = [&](const QString& name, const QByteArray& bytes, const QByteArray& preview, int directory) {
        files.append({name, bytes, preview, directory});
    };
    add("a.ARW", arwTwoPairs(len(db1())).build(arwSecondAt() + len(db2()) + 16), db1(), 8);
    add("b.BAY", bayFile(false, {{0x0201, 100}, {0x0202, len(db1())}}), db1(), 512 + 40);
    add("c.CR2", cr2File({{0x0201, cr2ThumbnailAt()}, {0x0202, len(db2())}}), db1(), 60);
    const QByteArray cr3 = cr3File(Cr3Parts{});
    add("c.CR3", cr3, db3(), cr3.indexOf("moov") + 8);
    const QByteArray crw = crwFile();
    add("k.CRW", crw, db1(), crw.size() - 12);
    // The preview's directory, a sub-directory of IFD0, names it as a strip.
    add("d.DNG",
        TiffBuilder()
            .header()
            .ifd(8, {{0x0100, 1}, {0x014A, 60}})
            .ifd(60, {{0x0111, 100}, {0x0117, len(ee())}})
            .bytes(100, ee())
            .build(100 + len(ee()) + 8),
        ee(), 60);
    const QByteArray maker = TiffBuilder(true)
                                 .header()
                                 .ifd(8, {{0x0011, 40}})
                                 .ifd(40, {{0x0201, 200}, {0x0202, len(db1())}})
                                 .bytes(200, db1())
                                 .build();
    add("b.DNG", dngWithPrivateData(maker), db1(), 120 + 40);
    add("e.ERF", erfFile(), db1(), 88);
    add("m.MRW", mrwFile(), db1(), 16 + 80);
    add("n.NEF", nefFile(false, {{0x0201, 200}, {0x0202, len(db1())}}), db1(), 90 + 40);
    add("r.NRW", nrwFile(), db1(), 8);
    add("o.ORF", orfFile({{0x0201, 200}, {0x0202, len(db1())}}), db1(), 80);
    add("x.PEF", pefFile(true, {{0x0001}, {0x0002}, {0x0003, len(db1())}, {0x0004, 300}}), db1(), 126);
    add("f.RAF", rafFile(), rafJpeg(), 86);
    add("k.RAW", panasonicRawFile(), db1(), 8);
    add("p.RW2", rw2File(), db1(), 8);
    add("s.SR2", sr2File(8), db1(), 80);
    add("s.SRF", srfFile({{0x0201, 100}, {0x0202, len(db1())}}, 8), db1(), 40);
    // IFD1 names the preview the SRW search finds.
    add("w.SRW",
        TiffBuilder(true)
            .header()
            .ifd(8, {{0x0100, 1}}, 40)
            .ifd(40, {{0x0201, 100}, {0x0202, len(db1())}})
            .bytes(100, db1())
            .build(100 + len(db1()) + 8),
        db1(), 40);
    add("t.TIF", tiffWithResource(false, "\x04\x0C", 0x100), db1(), 0x2000);
    add("x.ARW", pad(16) + db1() + pad(8), db1(), -1);

    for (const Whole& w : files) {
        // Where the preview's bytes start (a damaged first byte kept as the file stores it).
        const int at = w.bytes.indexOf(w.preview.mid(1)) - 1;
        QVERIFY2(at >= 0, qPrintable(w.fileName));
        const QString format = w.fileName.section('.', -1);
        QTest::newRow(qPrintable(format + ": whole")) << w.fileName << w.bytes << w.bytes.size();
        if (w.directory >= 0)
            QTest::newRow(qPrintable(format + ": before its preview")) << w.fileName << w.bytes << at;
        QTest::newRow(qPrintable(format + ": inside its preview"))
            << w.fileName << w.bytes << at + w.preview.size() / 2;
        if (w.directory >= 0)
            QTest::newRow(qPrintable(format + ": inside a directory it reads"))
                << w.fileName << w.bytes << w.directory + 4;
    }
}

// Each finder sees a file cut short, before its preview, inside it or inside a directory or box on the way
// to it, and no whole file is taken for one. What a cut file gives is a preview of the whole file, or one
// the file ends inside, written as far as it goes.
void TestRawPreviews::everyFinderSeesAFileCutShort() {
    QFETCH(QString, fileName);
    QFETCH(QByteArray, whole);
    QFETCH(int, cut);
    const QStringList wholeNames = m_runner.extract(fileName, whole);
    QVERIFY(!wholeNames.isEmpty());
    QVERIFY(!m_runner.lastCutShort());
    QByteArrayList previews;
    for (const QString& name : wholeNames)
        previews << m_runner.output(name);
    if (cut == whole.size())
        return;

    m_runner.reset();
    const QStringList names = m_runner.extract(fileName, whole.left(cut));
    QVERIFY(m_runner.lastCutShort());
    for (const QString& name : names) {
        const QByteArray bytes = m_runner.output(name);
        if (m_runner.lastShortPreviews().contains(name)) {
            QVERIFY2(std::any_of(
                         previews.begin(), previews.end(),
                         [&](const QByteArray& p) { return p.size() > bytes.size() && p.startsWith(bytes); }),
                     qPrintable(name));
        } else {
            QVERIFY2(previews.contains(bytes), qPrintable(name));
        }
    }
}

void TestRawPreviews::erfAndMrw_data() {
    addColumns();
    QTest::newRow("ERF maker note preview stored EE D8")
        << "e.ERF" << erfFile() << QStringList{"e_1.jpg"} << QByteArrayList{db1()};
    QTest::newRow("ERF without the EPSON signature: scan") << "e.ERF"
                                                           << exifChain(true, 0)
                                                                  .bytes(80, "NOTEPSON")
                                                                  .bytes(200, damagedFirstByte(db1(), '\xEE'))
                                                                  .build(200 + db1().size())
                                                           << QStringList{"e_1.jpg"} << QByteArrayList{db1()};
    QTest::newRow("MRW preview stored 00 D8, header behind a block")
        << "m.MRW" << mrwFile() << QStringList{"m_1.jpg"} << QByteArrayList{db1()};
    QTest::newRow("MRW intact stream: scan")
        << "m.MRW" << pad(40) + c4() + pad(2) << QStringList{"m_1.jpg"} << QByteArrayList{c4()};
    QTest::newRow("MRW without D8 FF DB/C4: nothing")
        << "m.MRW" << pad(40) + e0() << QStringList{} << QByteArrayList{};
}

void TestRawPreviews::nefAndNrw_data() {
    addColumns();
    const QVector<TiffEntry> pair{{0x0201, 200}, {0x0202, len(db1())}};
    QTest::newRow("NEF maker note preview and the stream behind")
        << "n.NEF" << nefFile(false, pair) << QStringList{"n_1.jpg", "n_2.jpg"}
        << QByteArrayList{db2(), db1()};
    QTest::newRow("NEF big-endian, embedded header says II")
        << "n.NEF" << nefFile(true, pair) << QStringList{"n_1.jpg", "n_2.jpg"}
        << QByteArrayList{db2(), db1()};
    QTest::newRow("NEF 0x0201 without length: the preview as _1")
        << "n.NEF" << nefFile(false, {{0x0201, 200}, {0x0100, 1}}) << QStringList{"n_1.jpg"}
        << QByteArrayList{db1()};
    QTest::newRow("NRW IFD0 behind SubIFDs and first SubIFD")
        << "r.NRW" << nrwFile() << QStringList{"r_1.jpg", "r_2.jpg"} << QByteArrayList{db1(), db2()};
    QTest::newRow("NRW scan: two DQT-led streams")
        << "r.NRW" << pad(10) + db1() + pad(9) + db2() + pad(9) << QStringList{"r_1.jpg", "r_2.jpg"}
        << QByteArrayList{db1(), db2()};
    QTest::newRow("NRW scan: APP0 stream not found")
        << "r.NRW" << pad(10) + e0() + pad(9) << QStringList{} << QByteArrayList{};
}

void TestRawPreviews::orfRafRw2Sr2Srf_data() {
    addColumns();
    QTest::newRow("ORF IFD1 pair and the stream behind")
        << "o.ORF" << orfFile({{0x0201, 200}, {0x0202, len(db1())}}) << QStringList{"o_1.jpg", "o_2.jpg"}
        << QByteArrayList{db2(), db1()};
    QTest::newRow("ORF 0x0201 without length")
        << "o.ORF" << orfFile({{0x0201, 200}}) << QStringList{"o_1.jpg"} << QByteArrayList{db1()};

    QTest::newRow("RAF header JPEG and the thumbnail of its Exif block")
        << "f.RAF" << rafFile() << QStringList{"f_1.jpg", "f_2.jpg"} << QByteArrayList{rafJpeg(), db2()};

    QTest::newRow("RW2 IFD1 count 0: the APP1 stream's thumbnail")
        << "p.RW2" << rw2File() << QStringList{"p_2.jpg"} << QByteArrayList{db1()};

    QTest::newRow("SR2 IFD0 and IFD1 pairs, any IFD0 offset in the header")
        << "s.SR2" << sr2File() << QStringList{"s_1.jpg", "s_2.jpg"} << QByteArrayList{db1(), db2()};
    QTest::newRow("SRF IFD1 pair") << "s.SRF" << srfFile({{0x0201, 100}, {0x0202, len(db1())}}, 8)
                                   << QStringList{"s_1.jpg"} << QByteArrayList{db1()};
    QTest::newRow("SRF preview fails the check: scan takes an end near the file end")
        << "s.SRF" << srfFile({{0x0201, 90}, {0x0202, 10}}, 2) << QStringList{"s_1.jpg"}
        << QByteArrayList{db1()};
    QTest::newRow("SRF 0x0201 without length: nothing, no scan")
        << "s.SRF" << srfFile({{0x0201, 100}}, 8) << QStringList{} << QByteArrayList{};
}

void TestRawPreviews::pef_data() {
    addColumns();
    QTest::newRow("BE: tag 3 as third entry, and IFD1")
        << "x.PEF" << pefFile(true, {{0x0001}, {0x0002}, {0x0003, len(db1())}, {0x0004, 300}})
        << QStringList{"x_1.jpeg", "x_2.jpeg"} << QByteArrayList{db1(), db2()};
    QTest::newRow("BE: tag 3 as fourth entry")
        << "x.PEF" << pefFile(true, {{0x0001}, {0x0002}, {0x0005}, {0x0003, len(db1())}, {0x0004, 300}})
        << QStringList{"x_1.jpeg", "x_2.jpeg"} << QByteArrayList{db1(), db2()};
    QTest::newRow("LE: tag 3 stored 03 00 is not recognised")
        << "x.PEF" << pefFile(false, {{0x0001}, {0x0002}, {0x0003, len(db1())}, {0x0004, 300}})
        << QStringList{"x_2.jpeg"} << QByteArrayList{db2()};
    QTest::newRow("scan: end in the last bytes")
        << "x.PEF" << pad(10) + db1() + pad(1) << QStringList{"x_1.jpeg"} << QByteArrayList{db1()};
    QTest::newRow("scan: DQT followed by DHT is not found")
        << "x.PEF" << pad(10) + c4() + pad(9) << QStringList{} << QByteArrayList{};
}

void TestRawPreviews::rawAndSrw_data() {
    addColumns();
    QTest::newRow("RAW 0x002E JPEG: its thumbnail and the stream behind")
        << "k.RAW" << panasonicRawFile() << QStringList{"k_1.jpg", "k_2.jpg"} << QByteArrayList{db2(), db1()};
    QTest::newRow("RAW without header: a JPEG with an Exif thumbnail")
        << "k.RAW" << withThumb() << QStringList{"k_2.jpg"} << QByteArrayList{db1()};
    QTest::newRow("SRW MM: first FF D8 behind IFD1's count, stream behind it")
        << "w.SRW"
        << TiffBuilder(true)
               .header()
               .ifd(8, {{0x0100, 1}}, 40)
               .ifd(40, {{0x0100, 1}})
               .bytes(100, db1())
               .bytes(100 + len(db1()) + 8, db2())
               .build(100 + len(db1()) + 8 + len(db2()) + 8)
        << QStringList{"w_1.jpg", "w_2.jpg"} << QByteArrayList{db2(), db1()};
    const QByteArray leHeader = TiffBuilder().header().build(16);
    QTest::newRow("SRW II: two DQT streams give the second as _2")
        << "w.SRW" << leHeader + db1() + pad(8) + db2() + pad(8) << QStringList{"w_2.jpg"}
        << QByteArrayList{db2()};
    QTest::newRow("SRW II: two DHT streams, by the scan")
        << "w.SRW" << leHeader + c4() + pad(8) + c4b() + pad(8) << QStringList{"w_1.jpg", "w_2.jpg"}
        << QByteArrayList{c4(), c4b()};
}

void TestRawPreviews::tiff_data() {
    addColumns();
    QTest::newRow("LE, IFD0 at 0x2000, resource 0x040C")
        << "t.TIFF" << tiffWithResource(false, "\x04\x0C") << QStringList{"t_1.jpg"} << QByteArrayList{db1()};
    QTest::newRow("older resource 0x0409")
        << "t.TIF" << tiffWithResource(false, "\x04\x09") << QStringList{"t_1.jpg"} << QByteArrayList{db1()};
    QTest::newRow("BE") << "t.TIF" << tiffWithResource(true, "\x04\x0C") << QStringList{"t_1.jpg"}
                        << QByteArrayList{db1()};
    QTest::newRow("no resource, no stream")
        << "t.TIF" << TiffBuilder().header().ifd(8, {{0x0100, 1}}).build(500) << QStringList{}
        << QByteArrayList{};
}

void TestRawPreviews::stopRequestEndsEveryScan_data() {
    QTest::addColumn<QString>("suffix");
    for (const QString& suffix : rawtest::extractorsBySuffix().keys())
        QTest::newRow(qPrintable(suffix)) << suffix;
}

void TestRawPreviews::stopRequestEndsEveryScan() {
    // Streams every extractor's scan finds (ERF's needs the EE D8 start); with a stop request before the
    // extractor starts, every search ends at its first poll and nothing is written.
    QFETCH(QString, suffix);
    const QByteArray input = pad(16) + db1() + pad(8) + damagedFirstByte(db2(), '\xEE') + pad(8);
    QVERIFY(!m_runner.extract("s." + suffix, input).isEmpty());
    m_runner.reset();
    g_data.m_bStopRequested = 1;
    const QStringList names = m_runner.extract("s." + suffix, input);
    g_data.m_bStopRequested = 0;
    QCOMPARE(names, QStringList{});
    QCOMPARE(m_runner.filesInWorkFolder(), QStringList{});
}

// 16 MiB of FF EE D8 FF (8 MiB under the sanitizers, where every byte costs several times more): every
// search meets the first byte of its pattern every few bytes (FF, EE D8, D8) but never a JPEG start, so
// each extractor needs over 50 ms to reach the streams behind it, which all of them find. Written once for
// the whole table.
QString TestRawPreviews::longScanInput() {
    if (m_longScanInput.isEmpty()) {
        const QString path = m_runner.inputPath("long.bin");
        QDir().mkpath(QFileInfo(path).path());
        const QByteArray block = QByteArray("\xFF\xEE\xD8\xFF").repeated(16 << 10); // 64 KiB
        const QByteArray streams = pad(16) + db1() + pad(8) + damagedFirstByte(db2(), '\xEE') + pad(8);
        QFile f(path);
        bool written = f.open(QIODevice::WriteOnly) && f.write(pad(16)) == 16;
        const int blocks = testsupport::kUnderSanitizers ? 128 : 256;
        for (int i = 0; written && i < blocks; ++i)
            written = f.write(block) == block.size();
        if (written && f.write(streams) == streams.size())
            m_longScanInput = path;
    }
    return m_longScanInput;
}

void TestRawPreviews::stopDuringALongScanEndsItPromptly_data() {
    stopRequestEndsEveryScan_data();
}

void TestRawPreviews::stopDuringALongScanEndsItPromptly() {
    // The stop arrives from another thread while the extractor is deep in its scan: it must return at
    // once and write nothing, though the streams at the end would have been found. Counted in polls, not
    // in time: the whole scan polls over a hundred times (once per 64 KiB searched); after the
    // request each search still running may ask once more, and nothing may go on searching.
    QFETCH(QString, suffix);
    const QString input = longScanInput();
    QVERIFY(!input.isEmpty());
    std::atomic<int> stop{0};
    std::atomic<uint64_t> polls{0};
    QVERIFY(!m_runner.extractFileWith(input, suffix, lumivex::StopPoll(&stop, &polls)).isEmpty());
    const uint64_t pollsOfTheScan = polls.load();

    // The request goes out once 16 polls have passed (1 MiB into the scan).
    constexpr uint64_t kDeep = 16, kAskedAfterTheStop = 64;
    QStringList names;
    m_runner.reset();
    testsupport::StopRequest request(kDeep);
    const testsupport::StopRequestPolls counted =
        request.during([&] { names = m_runner.extractFileWith(input, suffix, request.poll()); });
    const uint64_t pollsAtStop = counted.atTheRequest, pollsInAll = counted.inAll;
    QVERIFY2(pollsAtStop < pollsOfTheScan / 4,
             qPrintable(QStringLiteral("the stop request came only after %1 polls").arg(pollsAtStop)));
    QVERIFY2(pollsInAll - pollsAtStop <= kAskedAfterTheStop,
             qPrintable(QStringLiteral("%1 polls after the stop request").arg(pollsInAll - pollsAtStop)));
    QCOMPARE(names, QStringList{});
    QCOMPARE(m_runner.filesInWorkFolder(), QStringList{});
}

void TestRawPreviews::sameBaseNamesInOneRunGetCounters_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QByteArray>("secondInput");
    QTest::addColumn<QStringList>("secondNames");
    QTest::newRow("trip.day1.ARW, trip.day2.ARW")
        << "trip.day1.ARW"
        << "trip.day2.ARW" << pad(16) + c4() + pad(8) << QStringList{"trip_1 (2).jpg"};
    QTest::newRow("IMG_1.CR2, IMG_1.CR3")
        << "IMG_1.CR2"
        << "IMG_1.CR3" << pad(16) + c4() + pad(8) + c4b() + pad(8) + e0() + pad(8)
        << QStringList{"IMG_1_1 (2).jpg", "IMG_1_2 (2).jpg", "IMG_1_3.jpg"};
}

void TestRawPreviews::sameBaseNamesInOneRunGetCounters() {
    // Both inputs have the same base name; the second one's previews must not replace the first one's.
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QByteArray, secondInput);
    QFETCH(QStringList, secondNames);
    const QStringList firstNames = m_runner.extract(first, pad(16) + db1() + pad(8) + db2() + pad(8));
    QCOMPARE(firstNames.size(), 2);
    const QByteArray firstOutput1 = m_runner.output(firstNames[0]),
                     firstOutput2 = m_runner.output(firstNames[1]);
    QCOMPARE(m_runner.extract(second, secondInput), secondNames);
    QCOMPARE(m_runner.output(firstNames[0]), firstOutput1);
    QCOMPARE(m_runner.output(firstNames[1]), firstOutput2);
    QCOMPARE(m_runner.filesInWorkFolder().size(), 2 + secondNames.size());
}

void TestRawPreviews::failedWriteLeavesNoFileAndNoName() {
    // A work folder that cannot be created (its parent is a file): nothing is listed.
    const QString saved = g_data.m_strTempRepairedPath;
    const QString blocker = m_runner.inputPath("blocker");
    QDir().mkpath(QFileInfo(blocker).path());
    QVERIFY(writeFile(blocker, "x"));
    g_data.m_strTempRepairedPath = blocker + "/RepairedFiles";
    const QStringList names = m_runner.extract("w.ARW", pad(16) + db1() + pad(8));
    g_data.m_strTempRepairedPath = saved;
    QCOMPARE(names, QStringList{});
    // The name was given back: the next input with this base name gets it unchanged.
    QCOMPARE(m_runner.extract("w.ARW", pad(16) + db1() + pad(8)), QStringList{"w_1.jpg"});
}

void TestRawPreviews::cr3ListsOnlyItsOwnOutputs() {
    m_runner.extract("A.CR3", cr3File(Cr3Parts{}));
    QCOMPARE(m_runner.extract("B.CR3", pad(64)), QStringList{});
    QVERIFY(g_data.m_strCr3Preview1Name.isEmpty());
}

QTEST_GUILESS_MAIN(TestRawPreviews)
#include "tst_raw_previews.moc"
