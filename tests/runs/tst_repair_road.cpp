// The per-file road end to end: save flows, the header-rebuild fallback, the sample repair, same-named
// inputs, stop, failed writes, and every real JPEG sample file.
#include "support/JpegFixtures.h"

#include "app/GlobalData.h"
#include "common/InputFile.h"
#include "common/OutputPlaces.h"
#include "jpeg/JpegRecord.h"
#include "jpeg/MissingTables.h"
#include "jpeg/jpg_repair.h"
#include "runs/RepairRoad.h"
#include "runs/TempCleaner.h"
#include "support/CiffBuilder.h"
#include "support/FileSizeLimit.h"
#include "support/FolderSnapshot.h"
#include "support/IsoBoxBuilder.h"
#include "support/RequireTestData.h"
#include "support/TiffBuilder.h"

#include <QDirIterator>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace jpegtest;
using lumivex::runs::RoadResult;

namespace {

// An ARW file whose IFD0 names `first` at `firstAt` and whose IFD1, at 100, names `second` at `secondAt`.
QByteArray arwFile(const QByteArray& first, uint32_t firstAt, const QByteArray& second, uint32_t secondAt) {
    return testsupport::TiffBuilder()
        .header()
        .ifd(8, {{0x0201, firstAt}, {0x0202, uint32_t(first.size())}}, 100)
        .ifd(100, {{0x0201, secondAt}, {0x0202, uint32_t(second.size())}})
        .bytes(firstAt, first)
        .bytes(secondAt, second)
        .build(std::max(int(firstAt) + first.size(), int(secondAt) + second.size()) + 16);
}

// Whether a stream defines every Huffman table its scans read.
bool holdsItsTables(const QByteArray& jpeg) {
    lumivex::jpeg::VectorSink sink;
    lumivex::jpeg::MissingTableFill fill(sink);
    return fill.write(reinterpret_cast<const uint8_t*>(jpeg.constData()), jpeg.size()) && fill.finish() &&
           fill.tablesAdded() == 0;
}

} // namespace
using lumivex::runs::RowStatus;

Q_DECLARE_METATYPE(RowStatus)
Q_DECLARE_METATYPE(lumivex::FileKind)
Q_DECLARE_METATYPE(lumivex::WriteFailure)
Q_DECLARE_METATYPE(lumivex::Reason)

class TestRepairRoad : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_tmp;
    QString work() const { return m_tmp.path() + "/RepairedFiles"; }
    QString fixture(const QString& relative, const QByteArray& bytes) {
        const QString file = m_tmp.path() + "/in/" + relative;
        QDir().mkpath(QFileInfo(file).absolutePath());
        testsupport::writeFile(file, bytes);
        return file;
    }
    static bool decodes(const QString& path) {
        QImageReader reader(path);
        QImage image;
        return reader.read(&image) && !image.isNull();
    }

private slots:
    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        m_tmp.setAutoRemove(qEnvironmentVariableIsEmpty("KEEP_TEST_FILES"));
        qputenv("TMPDIR", m_tmp.path().toLocal8Bit());
    }
    void init() { lumivex::runs::BeginRun(work()); }
    void cleanup() { lumivex::runs::EndRun(); }

    void outputsOfOneFile_data();
    void outputsOfOneFile();
    void sampleRepairUsesTheDamagedScanData();
    void sampleRepairTakesThePhotosTables_data();
    void sampleRepairTakesThePhotosTables();
    void sampleRepairNeedsScanData_data();
    void sampleRepairNeedsScanData();
    void realFileWithItsHeadZeroed_data();
    void realFileWithItsHeadZeroed();
    void photoBehindAnApp1EndingInSoi_data();
    void photoBehindAnApp1EndingInSoi();
    void heicRebuildThatWritesNothingLeavesNothingForTheNextFile();
    void heicThatFailsSaysWhy_data();
    void heicThatFailsSaysWhy();
    void sameNamedInputsKeepBothResults_data();
    void sameNamedInputsKeepBothResults();
    void stopWritesNothing();
    void headerRebuild_data();
    void headerRebuild();
    void blockedTargetIsNotListed();
    void outputThatCannotBeWrittenFailsTheFile_data();
    void outputThatCannotBeWrittenFailsTheFile();
    void thumbnailThatCannotBeWrittenIsLeftOut_data();
    void thumbnailThatCannotBeWrittenIsLeftOut();
    void fileOfTwoGibibytesIsRefused();
    void dispatchBySuffix_data();
    void dispatchBySuffix();
    void realSampleFiles();
    void wiperStaysInsideItsFolder();
    void rawPreviewsMustBeImages_data();
    void rawPreviewsMustBeImages();
    void vanishedInputFails();
    void wiperChangesNothingOutside_data();
    void wiperChangesNothingOutside();
    void workFolderThatIsNoFolderOfOursIsRefused_data();
    void workFolderThatIsNoFolderOfOursIsRefused();
    void inputChangedWhileRepairedFails_data();
    void inputChangedWhileRepairedFails();
    void unreadableInputFails_data();
    void unreadableInputFails();
    void photoPastTheBoundFails_data();
    void photoPastTheBoundFails();
    void photoNotMadeFailsAndASampleBringsItBack_data();
    void photoNotMadeFailsAndASampleBringsItBack();
    void rawFileCutShort_data();
    void rawFileCutShort();
    void heicFileCutShort_data();
    void heicFileCutShort();
    void sampleOnlyAdds_data();
    void sampleOnlyAdds();
};

void TestRepairRoad::outputsOfOneFile_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<RowStatus>("status");
    QTest::addColumn<QStringList>("outputs");
    QTest::addColumn<QString>("roles");              // one letter per output: P photo, T thumbnail
    QTest::addColumn<QByteArray>("mainImageSource"); // the encoded image the main output must match

    const QByteArray sound = qtJpeg(150, 100);
    const QByteArray thumb1 = qtJpeg(40, 30, 70);
    const QByteArray thumb2 = qtJpeg(24, 16, 60);
    QTest::newRow("sound") << sound << RowStatus::Outputs << QStringList{"x.jpg"} << "P" << sound;
    QTest::newRow("Exif thumbnail") << withApp1(sound, thumb1) << RowStatus::Outputs
                                    << QStringList{"x.jpg", "Thumbnail Repaired/x_[T1].jpg"} << "PT" << sound;
    QTest::newRow("two thumbnails in APP1")
        << withApp1(sound, thumb1 + QByteArray(1, '\0') + thumb2) << RowStatus::Outputs
        << QStringList{"x.jpg", "Thumbnail Repaired/x_[T1].jpg", "Thumbnail Repaired/x_[T2].jpg"} << "PTT"
        << sound;
    const QByteArray app2 = sound.left(2) + segment(0xE2, QByteArray("FPXR", 4) + thumb2) + sound.mid(2);
    QTest::newRow("thumbnails in APP1 and APP2")
        << withApp1(app2, thumb1) << RowStatus::Outputs
        << QStringList{"x.jpg", "Thumbnail Repaired/x_[T1].jpg", "Thumbnail Repaired/x_[T2].jpg"} << "PTT"
        << sound;
    const QByteArray gap(1, '\0');
    QTest::newRow("three images: scanned flow, then the header rebuild")
        << sound + gap + thumb1 + gap + thumb2 << RowStatus::Outputs
        << QStringList{"Thumbnail Repaired/x_[T1].jpg", "Thumbnail Repaired/x_[T2].jpg", "x.jpg"} << "TTP"
        << sound;
    QByteArray zeroed = sound;
    zeroed[0] = zeroed[1] = '\0';
    QTest::newRow("first bytes zeroed: header rebuild")
        << zeroed << RowStatus::Outputs << QStringList{"x.jpg"} << "P" << sound;
    QTest::newRow("no JPEG at all") << QByteArray(5000, 'a') << RowStatus::Failed << QStringList{} << ""
                                    << QByteArray();
}

void TestRepairRoad::outputsOfOneFile() {
    QFETCH(QByteArray, bytes);
    QFETCH(RowStatus, status);
    QFETCH(QStringList, outputs);
    QFETCH(QString, roles);
    QFETCH(QByteArray, mainImageSource);
    const RoadResult result = lumivex::runs::RepairOneFile(fixture("x.jpg", bytes));
    QCOMPARE(result.status, status);
    QCOMPARE(lumivex::relativePathsOf(result.outputs), outputs);
    QString rolesFound;
    for (const lumivex::RepairOutput& output : result.outputs) {
        QVERIFY2(decodes(work() + "/" + output.relativePath), qPrintable(output.relativePath));
        // The size the output carries is the one its file declares.
        QCOMPARE(output.size, QImageReader(work() + "/" + output.relativePath).size());
        rolesFound += output.role == lumivex::OutputRole::Photo ? 'P' : 'T';
        QCOMPARE(output.kind, lumivex::FileKind::Jpeg);
    }
    QCOMPARE(rolesFound, roles);
    if (!mainImageSource.isEmpty())
        QCOMPARE(decodeFile(work() + "/x.jpg"), decode(mainImageSource));
    // Nothing but the listed outputs is left in the work folder, and the scratch folder is empty.
    QStringList files;
    for (QDirIterator it(work(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        files << QDir(work()).relativeFilePath(it.next());
    files.sort();
    QStringList expected = outputs;
    expected.sort();
    QCOMPARE(files, expected);
    const QString scratch = lumivex::places::scratchFolderPath();
    QVERIFY(scratch.startsWith(m_tmp.path() + "/"));
    QVERIFY(QDir(scratch).entryList(QDir::Files).isEmpty());
}

void TestRepairRoad::sampleRepairUsesTheDamagedScanData() {
    // Same size and encoder settings, different content: the tables are the same, the scan data is not.
    const QByteArray sample = qtJpeg(96, 64);
    QImage other = testImage(96, 64).mirrored(true, false);
    QByteArray original;
    QBuffer buffer(&original);
    buffer.open(QIODevice::WriteOnly);
    other.save(&buffer, "JPG", 85);
    QByteArray damaged = original;
    const int sos = findMarker(damaged, 0xDA);
    for (int i = 0; i < sos; ++i)
        damaged[i] = '\0';
    const QString sampleFile = fixture("sample.jpg", sample);
    const RoadResult result = lumivex::runs::RepairOneFile(fixture("broken.jpg", damaged), sampleFile);
    QCOMPARE(result.status, RowStatus::Outputs);
    QCOMPARE(lumivex::relativePathsOf(result.outputs), QStringList{"broken.jpg"});
    QCOMPARE(result.outputs.first().kind, lumivex::FileKind::Jpeg);
    const QImage repaired = decodeFile(work() + "/broken.jpg");
    QCOMPARE(repaired.size(), QSize(96, 64));
    QCOMPARE(repaired, decode(original));
    // The inputs are read, never changed.
    QCOMPARE(testsupport::readFile(sampleFile), sample);

    // A damaged file whose last SOS lies within its last 14 bytes has no scan data to give: the sample's
    // headers alone decode to a blank picture of the sample's size, which is no repair.
    const QByteArray tail = QByteArray(100, 'a') + QByteArray::fromHex("ffda0001");
    const RoadResult none = lumivex::runs::RepairOneFile(fixture("short.jpg", tail), sampleFile);
    QCOMPARE(none.status, RowStatus::Failed);
    QVERIFY(none.outputs.isEmpty());
    QVERIFY(!QFile::exists(work() + "/short.jpg"));
}

namespace {

// A camera-like file: SOI, [APP0,] APP1 holding the Exif thumbnail, then the image's own segments.
QByteArray withExifThumbnail(const QByteArray& jpeg, const QByteArray& thumbnail, bool app0First) {
    const int app0End = 4 + ((uchar(jpeg[4]) << 8) | uchar(jpeg[5]));
    const QByteArray app1 = segment(0xE1, QByteArray("Exif\0\0MM\0*", 10) + QByteArray(20, '\0') + thumbnail);
    return jpeg.left(2) + (app0First ? jpeg.mid(2, app0End - 2) : QByteArray()) + app1 + jpeg.mid(app0End);
}

QByteArray zeroedBeforeScan(QByteArray jpeg) {
    const int sos = jpeg.lastIndexOf(QByteArray::fromHex("ffda"));
    jpeg.replace(0, sos, QByteArray(sos, '\0'));
    return jpeg;
}

} // namespace

void TestRepairRoad::sampleRepairTakesThePhotosTables_data() {
    QTest::addColumn<bool>("thumbnailWithApp0");
    QTest::addColumn<bool>("sampleApp0First");
    for (bool app0 : {false, true}) {
        for (bool first : {false, true})
            QTest::newRow(qPrintable(QString("%1 thumbnail, sample with %2")
                                         .arg(app0 ? "JFIF" : "bare", first ? "APP0 first" : "APP1 first")))
                << app0 << first;
    }
}

// The sample's photo tables go in front of the damaged photo's scan data, never its thumbnail's: the
// output is the photo at the sample's frame size.
void TestRepairRoad::sampleRepairTakesThePhotosTables() {
    QFETCH(bool, thumbnailWithApp0);
    QFETCH(bool, sampleApp0First);
    QByteArray thumbnail = qtJpeg(160, 107, 70);
    if (!thumbnailWithApp0)
        thumbnail = thumbnail.left(2) + thumbnail.mid(4 + 16);
    const QByteArray photo = qtJpeg(testImage(640, 480).mirrored(true, false));
    const QByteArray damaged = zeroedBeforeScan(withExifThumbnail(photo, thumbnail, false));
    const QByteArray sample = withExifThumbnail(qtJpeg(640, 480), thumbnail, sampleApp0First);
    const RoadResult result =
        lumivex::runs::RepairOneFile(fixture("broken.jpg", damaged), fixture("sample.jpg", sample));
    QCOMPARE(result.status, RowStatus::Outputs);
    QCOMPARE(lumivex::relativePathsOf(result.outputs), QStringList{"broken.jpg"});
    QCOMPARE(QImageReader(work() + "/broken.jpg").size(), QSize(640, 480));
    QCOMPARE(decodeFile(work() + "/broken.jpg"), decode(photo));
}

void TestRepairRoad::sampleRepairNeedsScanData_data() {
    QTest::addColumn<QByteArray>("damaged");
    const QByteArray photo = withExifThumbnail(qtJpeg(640, 480), qtJpeg(160, 107, 70), false);
    QTest::newRow("0-byte file") << QByteArray();
    QTest::newRow("text file") << QByteArray("not a photo at all\n").repeated(40);
    QTest::newRow("every byte zeroed") << QByteArray(photo.size(), '\0');
    QTest::newRow("no scan data: the photo's header alone") << photo.left(photo.lastIndexOf("\xFF\xDA"));
    QTest::newRow("the photo's scan header zeroed: the thumbnail's is not taken")
        << photo.left(photo.lastIndexOf("\xFF\xDA")) + QByteArray(14, '\0') +
               photo.mid(photo.lastIndexOf("\xFF\xDA") + 14);
}

// A file that gives no scan data of a photo gives no photo, whatever the sample's headers alone decode
// to: the row fails with what the repair without the sample gives (the thumbnail it holds), and nothing
// else is left in the work folder.
void TestRepairRoad::sampleRepairNeedsScanData() {
    QFETCH(QByteArray, damaged);
    const QByteArray sample = withExifThumbnail(qtJpeg(640, 480), qtJpeg(160, 107, 70), false);
    const QString input = fixture("x.jpg", damaged);
    const RoadResult alone = lumivex::runs::RepairOneFile(input);
    QVERIFY(lumivex::runs::BeginRun(work()));
    const RoadResult result = lumivex::runs::RepairOneFile(input, fixture("sample.jpg", sample));
    QCOMPARE(result.status, RowStatus::Failed);
    QCOMPARE(lumivex::relativePathsOf(result.outputs), lumivex::relativePathsOf(alone.outputs));
    QVERIFY(!QFile::exists(work() + "/x.jpg"));
    QStringList listed = lumivex::relativePathsOf(result.outputs);
    listed.sort();
    QCOMPARE(testsupport::filesBelow(work()), listed);
}

void TestRepairRoad::realFileWithItsHeadZeroed_data() {
    QTest::addColumn<QString>("file"); // below the shared test data
    QTest::addColumn<int>("zeroed");   // bytes zeroed from the start
    QTest::addColumn<bool>("withSample");
    // FlashPix images fill its APP2 segments, and one of them ends in FF D8 right before an APP3.
    QTest::newRow("ExifTool.jpg, first 4001 bytes zeroed, its original as sample")
        << "exiftool/ExifTool.jpg" << 4001 << true;
    QTest::newRow("ExifTool.jpg, first 4001 bytes zeroed, header rebuild")
        << "exiftool/ExifTool.jpg" << 4001 << false;
}

// A real file whose head is zeroed comes back as its photo to the pixel, with the FlashPix preview that
// still lies whole behind the zeroed bytes listed as a healthy copy lists it.
void TestRepairRoad::realFileWithItsHeadZeroed() {
    QFETCH(QString, file);
    QFETCH(int, zeroed);
    QFETCH(bool, withSample);
    LUMIVEX_REQUIRE_TESTDATA(file);
    const QString original = testsupport::sharedTestData(file);
    QByteArray damaged = testsupport::readFile(original);
    QVERIFY(damaged.size() > zeroed);
    damaged.replace(0, zeroed, QByteArray(zeroed, '\0'));
    const RoadResult result =
        lumivex::runs::RepairOneFile(fixture("broken.jpg", damaged), withSample ? original : QString());
    QCOMPARE(result.status, RowStatus::Outputs);
    QCOMPARE(lumivex::relativePathsOf(result.outputs),
             (QStringList{"broken.jpg", "Thumbnail Repaired/broken_[T1].jpg"}));
    QCOMPARE(decodeFile(work() + "/broken.jpg"), decodeFile(original));
}

namespace {

// A camera's layout: SOI, an Exif APP1 holding the thumbnail whose body ends in `tail` (FF D8 in some
// cameras' files), `between`, then the photo's tables and scan (its own SOI and JFIF segment dropped).
QByteArray cameraLayout(const QByteArray& photo, const QByteArray& thumbnail, const QByteArray& tail,
                        const QByteArray& between = QByteArray()) {
    return soi() + segment(0xE1, QByteArray("Exif\0\0MM\0*", 10) + QByteArray(20, '\0') + thumbnail + tail) +
           between + photo.mid(findMarker(photo, 0xDB));
}

QByteArray withApp1Length(QByteArray jpeg, int length) {
    jpeg.replace(4, 2, be16(length));
    return jpeg;
}

// A photo of fine texture, too large for an APP segment to hold.
QByteArray texturedPhoto(int width, int height) {
    QImage image(width, height, QImage::Format_RGB888);
    quint32 seed = 777;
    for (int y = 0; y < height; ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < width * 3; ++x) {
            seed = seed * 1664525u + 1013904223u;
            line[x] = uchar(seed >> 24);
        }
    }
    return qtJpeg(image, 90);
}

} // namespace

void TestRepairRoad::photoBehindAnApp1EndingInSoi_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("photo"); // the encoded photo
    QTest::addColumn<RowStatus>("status");
    QTest::addColumn<QStringList>("outputs");

    // The thumbnail is larger than the photo: sizes tell nothing.
    const QByteArray photo = qtJpeg(150, 91), thumbnail = qtJpeg(160, 120, 70);
    const QByteArray large = texturedPhoto(320, 240);
    QVERIFY(large.size() > 0x10000);
    const QByteArray ending = cameraLayout(photo, thumbnail, soi());
    const QStringList both{"x.jpg", "Thumbnail Repaired/x_[T1].jpg"};
    QTest::newRow("a genuine thumbnail")
        << cameraLayout(photo, thumbnail, QByteArray()) << photo << RowStatus::Outputs << both;
    QTest::newRow("APP1 ending in FF D8") << ending << photo << RowStatus::Outputs << both;
    QTest::newRow("APP1 ending in FF D8, length FF FF past the end")
        << withApp1Length(ending, 0xFFFF) << photo << RowStatus::Outputs << QStringList{"x.jpg"};
    QTest::newRow("APP1 ending in FF D8, length FF FF into the photo's scan data")
        << withApp1Length(cameraLayout(large, thumbnail, soi()), 0xFFFF) << large << RowStatus::Outputs
        << QStringList{"x.jpg"};
    QTest::newRow("a genuine thumbnail, length FF FF")
        << withApp1Length(cameraLayout(photo, thumbnail, QByteArray()), 0xFFFF) << photo << RowStatus::Outputs
        << QStringList{"x.jpg"};
    // An index of appended images: the last image may be one appended behind the photo, or the photo
    // behind a thumbnail. Nothing that may be the photo is listed.
    const QByteArray index = segment(0xE2, QByteArray("MPF\0", 4) + QByteArray(40, '\0'));
    QTest::newRow("APP1 ending in FF D8, length FF FF, an image appended behind the photo")
        << withApp1Length(cameraLayout(photo, thumbnail, soi(), index) + qtJpeg(64, 48), 0xFFFF) << photo
        << RowStatus::Failed << QStringList{};
    // Bytes of the camera's maker note read as an APP segment whose body runs into the photo's tables.
    const int photoTables = photo.size() - findMarker(photo, 0xDB);
    for (const uint8_t code : {0xEF, 0xE1, 0xE2, 0xED}) {
        const QByteArray laidOut = cameraLayout(photo, thumbnail + makerNote(code), soi());
        const QByteArray noted = makerNoteReaching(laidOut, laidOut.size() - photoTables + 40);
        const QString name = QString("APP1 ending in FF D8, a maker note's FF %1 reaching into the photo")
                                 .arg(QString::number(code, 16).toUpper());
        QTest::newRow(qPrintable(name)) << noted << photo << RowStatus::Outputs << both;
        QTest::newRow(qPrintable(name + ", length FF FF"))
            << withApp1Length(noted, 0xFFFF) << photo << RowStatus::Outputs << QStringList{"x.jpg"};
    }
    // The same before the thumbnail, with bytes behind the photo's EOI as some cameras pad their files:
    // the photo is not the last image to run to the end of the file, and nothing places it.
    const QByteArray padding(16, '\0');
    const QByteArray padded = cameraLayout(photo, makerNote(0xEF) + thumbnail, soi()) + padding;
    const QByteArray paddedNoted =
        makerNoteReaching(padded, padded.size() - padding.size() - photoTables + 40);
    QTest::newRow("padded, a maker note's FF EF reaching into the photo")
        << paddedNoted << photo << RowStatus::Outputs << both;
    QTest::newRow("padded, a maker note's FF EF reaching into the photo, length FF FF")
        << withApp1Length(paddedNoted, 0xFFFF) << photo << RowStatus::Failed << QStringList{};
}

// The photo behind an Exif segment that ends in FF D8 is told from the thumbnail by where it lies, also
// where the segment's length is broken: it is listed under its own name, to the pixel, or the row fails
// with nothing listed. It is never listed as a thumbnail.
void TestRepairRoad::photoBehindAnApp1EndingInSoi() {
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, photo);
    QFETCH(RowStatus, status);
    QFETCH(QStringList, outputs);
    const QSize photoSize = decode(photo).size();
    const RoadResult result = lumivex::runs::RepairOneFile(fixture("x.jpg", bytes));
    QCOMPARE(result.status, status);
    QCOMPARE(lumivex::relativePathsOf(result.outputs), outputs);
    for (const lumivex::RepairOutput& output : result.outputs) {
        const QImage image = decodeFile(work() + "/" + output.relativePath);
        if (output.role == lumivex::OutputRole::Photo)
            QCOMPARE(image, decode(photo));
        else
            QVERIFY2(image.size() != photoSize, qPrintable(output.relativePath));
    }
    if (status == RowStatus::Failed) {
        QVERIFY(!QDirIterator(work(), QDir::Files, QDirIterator::Subdirectories).hasNext());
        // With the photo's own original as the sample, its scan data is found all the same.
        const RoadResult sampled =
            lumivex::runs::RepairOneFile(fixture("x.jpg", bytes), fixture("s.jpg", photo));
        QCOMPARE(sampled.status, RowStatus::Outputs);
        QCOMPARE(lumivex::relativePathsOf(sampled.outputs), QStringList{"x.jpg"});
        QCOMPARE(decodeFile(work() + "/x.jpg"), decode(photo));
    }
}

// A meta-first file whose tile count is an mdat-first layout passes the check and gets no header; the
// box order it was checked in must not choose the next file's.
void TestRepairRoad::heicRebuildThatWritesNothingLeavesNothingForTheNextFile() {
    testsupport::SyntheticHeic first;
    first.slices = 49;
    testsupport::SyntheticHeic second = first;
    second.mdatFirst = true;
    const RoadResult a =
        lumivex::runs::RepairOneFile(fixture("a.heic", testsupport::buildSyntheticHeic(first)));
    QCOMPARE(a.status, RowStatus::Failed);
    const RoadResult b =
        lumivex::runs::RepairOneFile(fixture("b.heic", testsupport::buildSyntheticHeic(second)));
    QCOMPARE(b.status, RowStatus::Outputs);
    QCOMPARE(lumivex::relativePathsOf(b.outputs), QStringList{"HEIC_Repaired/b.heic"});
    QCOMPARE(b.outputs.first().kind, lumivex::FileKind::Heic);
}

void TestRepairRoad::heicThatFailsSaysWhy_data() {
    QTest::addColumn<QString>("input");  // a kind made here, or a real file below the shared test data
    QTest::addColumn<QString>("sample"); // the same; empty: the standard road
    QTest::addColumn<lumivex::Reason>("reason");
    using lumivex::Reason;
    QTest::newRow("a single image") << "single"
                                    << "" << Reason::HeicNotTiled;
    QTest::newRow("a single image, with a sample") << "single"
                                                   << "grid" << Reason::HeicNotTiled;
    QTest::newRow("no tile at all") << "text"
                                    << "" << Reason::HeicNotTiled;
    QTest::newRow("empty") << "empty"
                           << "" << Reason::Empty;
    // 49 tiles make a known grid, whose header the rebuild does not take in this box order.
    QTest::newRow("a grid the rebuild cannot head") << "grid"
                                                    << "" << Reason::NotRepaired;
    QTest::newRow("a grid the rebuild cannot head, with a sample of no boxes")
        << "grid"
        << "text" << Reason::NotRepairedWithSample;
    for (const char* file :
         {"libheif/example.heic", "libheif/rainbow-451x461.heic", "libheif/with-alpha-512x512.heic",
          "file-type/fixture-mif1.heic", "exiftool/QuickTime.heic"})
        QTest::newRow(file) << file << "" << Reason::HeicNotTiled;
}

// A HEIC file that fails says why: one that holds no grid of tiles of a known layout is not a tiled
// photo, and no sample helps it; a known grid that is not rebuilt may be, with a sample.
void TestRepairRoad::heicThatFailsSaysWhy() {
    QFETCH(QString, input);
    QFETCH(QString, sample);
    QFETCH(lumivex::Reason, reason);
    testsupport::SyntheticHeic single, grid;
    single.slices = 1;
    single.itemCount = 3;
    grid.slices = 49;
    const QHash<QString, QByteArray> kinds{{"single", testsupport::buildSyntheticHeic(single)},
                                           {"grid", testsupport::buildSyntheticHeic(grid)},
                                           {"text", QByteArray("not a photo at all\n").repeated(40)},
                                           {"empty", QByteArray()}};
    const auto made = [&](const QString& kind, const QString& name) {
        if (kinds.contains(kind))
            return fixture(name, kinds.value(kind));
        return fixture(name, testsupport::readFile(testsupport::sharedTestData(kind)));
    };
    if (!kinds.contains(input))
        LUMIVEX_REQUIRE_TESTDATA(input);
    const RoadResult result = lumivex::runs::RepairOneFile(
        made(input, "x.heic"), sample.isEmpty() ? QString() : made(sample, "sample/s.heic"));
    QCOMPARE(result.status, RowStatus::Failed);
    QCOMPARE(result.reason.reason, reason);
    QVERIFY(result.outputs.isEmpty());
    QVERIFY(!QDirIterator(work(), QDir::Files, QDirIterator::Subdirectories).hasNext());
}

void TestRepairRoad::sameNamedInputsKeepBothResults_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QStringList>("firstOutputs");
    QTest::addColumn<QStringList>("secondOutputs");
    QTest::newRow("same name in two folders")
        << "a/x.jpg"
        << "b/x.jpg" << QStringList{"x.jpg", "Thumbnail Repaired/x_[T1].jpg"}
        << QStringList{"x (2).jpg", "Thumbnail Repaired/x (2)_[T1].jpg"};
    QTest::newRow("names that differ in the case of the suffix give the same thumbnail name")
        << "a/x.jpg"
        << "b/x.JPG" << QStringList{"x.jpg", "Thumbnail Repaired/x_[T1].jpg"}
        << QStringList{"x.JPG", "Thumbnail Repaired/x_[T1] (2).jpg"};
    QTest::newRow("an input named like the next one's thumbnail")
        << "a/x_[T1].jpg"
        << "b/x.jpg" << QStringList{"x_[T1].jpg", "Thumbnail Repaired/x_[T1]_[T1].jpg"}
        << QStringList{"x.jpg", "Thumbnail Repaired/x_[T1].jpg"};
}

// Each input's outputs are its own files: every listed path holds that input's photo or thumbnail.
void TestRepairRoad::sameNamedInputsKeepBothResults() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QStringList, firstOutputs);
    QFETCH(QStringList, secondOutputs);
    const RoadResult a =
        lumivex::runs::RepairOneFile(fixture(first, withApp1(qtJpeg(80, 60), qtJpeg(20, 16))));
    const RoadResult b =
        lumivex::runs::RepairOneFile(fixture(second, withApp1(qtJpeg(64, 48), qtJpeg(16, 12))));
    QCOMPARE(lumivex::relativePathsOf(a.outputs), firstOutputs);
    QCOMPARE(lumivex::relativePathsOf(b.outputs), secondOutputs);
    const QList<QSize> firstSizes{QSize(80, 60), QSize(20, 16)}, secondSizes{QSize(64, 48), QSize(16, 12)};
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(decodeFile(work() + "/" + firstOutputs[i]).size(), firstSizes[i]);
        QCOMPARE(decodeFile(work() + "/" + secondOutputs[i]).size(), secondSizes[i]);
        QCOMPARE(a.outputs[i].size, firstSizes[i]);
        QCOMPARE(b.outputs[i].size, secondSizes[i]);
    }
}

// A stop requested before a file: the road ends before it begins the file (it names no current file,
// so no engine saw it) and writes nothing.
void TestRepairRoad::stopWritesNothing() {
    g_data.m_bStopRequested = 1;
    g_data.m_strSourcePath.clear();
    const RoadResult result =
        lumivex::runs::RepairOneFile(fixture("x.jpg", withApp1(qtJpeg(80, 60), qtJpeg(20, 16))));
    QCOMPARE(g_data.m_strSourcePath, QString());
    QVERIFY(result.outputs.isEmpty());
    QVERIFY(!QDirIterator(work(), QDir::Files, QDirIterator::Subdirectories).hasNext());
}

void TestRepairRoad::headerRebuild_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("rebuilt");
    QTest::addColumn<QByteArray>("expected"); // the rebuilt file

    QByteArray jfif = qtJpeg(60, 40);
    jfif[0] = jfif[1] = '\0';
    const int dqt = findMarker(jfif, 0xDB);
    QTest::newRow("APP0 then DQT") << jfif << true << soi() + jfif.mid(dqt);
    const QByteArray app1 = segment(0xE1, QByteArray("Exif\0\0", 6) + QByteArray(20, 'e'));
    const QByteArray app0ThenApp1 = jfif.left(dqt) + app1 + jfif.mid(dqt);
    QTest::newRow("APP0, APP1, then DQT") << app0ThenApp1 << true << soi() + jfif.mid(dqt);
    const QByteArray app1ThenApp0 = jfif.left(2) + app1 + jfif.mid(2);
    QTest::newRow("APP1 then APP0") << app1ThenApp0 << true << soi() + jfif.mid(2);
    // Without any APP marker the search from the end takes the last DQT and steps back over the table
    // segments that chain up to it, so that both tables are defined.
    const QByteArray bare = jfif.left(2) + jfif.mid(dqt);
    QVERIFY(findMarker(bare, 0xDB, dqt + 2) > 0);
    QTest::newRow("no APP marker") << bare << true << soi() + bare.mid(2);
    QTest::newRow("two bytes") << QByteArray("\xff\xdb", 2) << false << QByteArray();
}

void TestRepairRoad::headerRebuild() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, rebuilt);
    QFETCH(QByteArray, expected);
    g_data.m_listRepairOutputs.clear();
    const QString file = fixture("r.jpg", bytes);
    QCOMPARE(jpg_repair().RebuildJpegHeader(file), rebuilt);
    QCOMPARE(testsupport::readFile(work() + "/r.jpg"), expected);
    QCOMPARE(g_data.m_listRepairOutputs, rebuilt ? QStringList{"/r.jpg"} : QStringList{});
    QCOMPARE(testsupport::readFile(file), bytes); // the damaged file is never changed
}

void TestRepairRoad::blockedTargetIsNotListed() {
    // A folder where the output should go makes the write fail: the output is not listed, and the file
    // fails with the reason instead of passing for one without outputs.
    QDir().mkpath(work() + "/x.jpg");
    const RoadResult result = lumivex::runs::RepairOneFile(fixture("x.jpg", qtJpeg(50, 40)));
    QCOMPARE(result.status, RowStatus::Failed);
    QVERIFY(result.outputs.isEmpty());
    QCOMPARE(result.reason.reason, lumivex::Reason::OutputNotWritten);
    QCOMPARE(result.reason.write.failure, lumivex::WriteFailure::CannotWrite);
    QCOMPARE(result.reason.write.relativePath, QStringLiteral("x.jpg"));
    QVERIFY(QFileInfo(work() + "/x.jpg").isDir());
}

void TestRepairRoad::outputThatCannotBeWrittenFailsTheFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("sample"); // empty: the standard road
    QTest::addColumn<int>("sizeLimit");     // the size a file may have while the file is repaired
    QTest::addColumn<lumivex::WriteFailure>("failure");
    QTest::addColumn<QString>("failedOutput");
    QTest::addColumn<QStringList>("outputs"); // the same file repaired again without the limit

    using lumivex::WriteFailure;
    const QByteArray photo = qtJpeg(400, 300), thumbnail = qtJpeg(40, 30, 70);
    const int limit = 8000;
    QVERIFY(photo.size() > 2 * limit && thumbnail.size() < limit / 2);
    const QByteArray camera = withApp1(photo, thumbnail);
    QTest::newRow("photo larger than a file may be, thumbnail not")
        << "p.jpg" << camera << QByteArray() << limit << WriteFailure::NoSpace << "p.jpg"
        << QStringList{"p.jpg", "Thumbnail Repaired/p_[T1].jpg"};
    QByteArray zeroed = photo;
    zeroed[0] = zeroed[1] = '\0';
    QTest::newRow("header rebuild") << "z.jpg" << zeroed << QByteArray() << limit << WriteFailure::NoSpace
                                    << "z.jpg" << QStringList{"z.jpg"};
    QTest::newRow("sample repair") << "s.jpg" << zeroedBeforeScan(photo) << photo << limit
                                   << WriteFailure::NoSpace << "s.jpg" << QStringList{"s.jpg"};
    testsupport::SyntheticHeic heic;
    heic.slices = 49;
    heic.mdatFirst = true;
    QTest::newRow("HEIC rebuild") << "h.heic" << testsupport::buildSyntheticHeic(heic) << QByteArray() << 100
                                  << WriteFailure::NoSpace << "HEIC_Repaired/h.heic"
                                  << QStringList{"HEIC_Repaired/h.heic"};
    // The first preview is written and kept before the second cannot be.
    const QByteArray small = qtJpeg(16, 16);
    const uint32_t p1 = 300, p2 = p1 + uint32_t(small.size()) + 16;
    const QByteArray arw = arwFile(small, p1, photo, p2);
    QTest::newRow("second RAW preview") << "r.ARW" << arw << QByteArray() << limit << WriteFailure::NoSpace
                                        << "r_2.jpg" << QStringList{"r_1.jpg", "r_2.jpg"};
}

// One output of a file that cannot be written fails the file with the reason: nothing of it stays listed
// or in the work folder, and its names are free again for the next attempt.
void TestRepairRoad::outputThatCannotBeWrittenFailsTheFile() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, sample);
    QFETCH(int, sizeLimit);
    QFETCH(lumivex::WriteFailure, failure);
    QFETCH(QString, failedOutput);
    QFETCH(QStringList, outputs);
    const QString input = fixture(name, bytes);
    const QString sampleFile = sample.isEmpty() ? QString() : fixture("sample.jpg", sample);
    RoadResult result;
    {
        testsupport::FileSizeLimit limit(sizeLimit > 0 ? rlim_t(sizeLimit) : RLIM_INFINITY);
        QVERIFY(limit.isSet());
        result = lumivex::runs::RepairOneFile(input, sampleFile);
    }
    QCOMPARE(result.status, RowStatus::Failed);
    QVERIFY(result.outputs.isEmpty());
    QCOMPARE(result.reason.reason, lumivex::Reason::OutputNotWritten);
    QCOMPARE(result.reason.write.failure, failure);
    QCOMPARE(result.reason.write.relativePath, failedOutput);
    QVERIFY(!QDirIterator(work(), QDir::Files, QDirIterator::Subdirectories).hasNext());

    const RoadResult again = lumivex::runs::RepairOneFile(input, sampleFile);
    QCOMPARE(lumivex::relativePathsOf(again.outputs), outputs);
    QCOMPARE(again.status, outputs.isEmpty() ? RowStatus::Failed : RowStatus::Outputs);
}

// A thumbnail that cannot be written while its photo could: the photo stays, repaired, and the thumbnail
// alone is left out with its reason. Thumbnails can be larger than their photo, so the folder may fill up
// between the two.
void TestRepairRoad::thumbnailThatCannotBeWrittenIsLeftOut_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("photo"); // the encoded photo the repaired one must match
    QTest::addColumn<int>("sizeLimit");    // the size a file may have while the file is repaired
    QTest::addColumn<lumivex::WriteFailure>("failure");
    QTest::addColumn<QString>("leftOut");
    QTest::addColumn<QStringList>("outputs");

    using lumivex::WriteFailure;
    const QByteArray photo = qtJpeg(400, 300), thumbnail = qtJpeg(40, 30, 70);
    const QString longName = QString(247, 'n') + ".jpg";
    QTest::newRow("thumbnail name longer than the file system takes")
        << longName << withApp1(photo, thumbnail) << photo << 0 << WriteFailure::NameTooLong
        << "Thumbnail Repaired/" + longName.left(247) + "_[T1].jpg" << QStringList{longName};
    const QByteArray small = qtJpeg(48, 32), large = qtJpeg(400, 300, 90);
    const int limit = 2 * small.size();
    QVERIFY(large.size() > 2 * limit && thumbnail.size() < limit);
    QTest::newRow("the folder fills up between the photo and its thumbnail")
        << "f.jpg" << withApp1(small, large) << small << limit << WriteFailure::NoSpace
        << "Thumbnail Repaired/f_[T1].jpg" << QStringList{"f.jpg"};
    QTest::newRow("of two thumbnails, the one that does not fit")
        << "t.jpg" << withApp1(small, large + QByteArray(1, '\0') + thumbnail) << small << limit
        << WriteFailure::NoSpace << "Thumbnail Repaired/t_[T1].jpg"
        << QStringList{"t.jpg", "Thumbnail Repaired/t_[T2].jpg"};
}

void TestRepairRoad::thumbnailThatCannotBeWrittenIsLeftOut() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, photo);
    QFETCH(int, sizeLimit);
    QFETCH(lumivex::WriteFailure, failure);
    QFETCH(QString, leftOut);
    QFETCH(QStringList, outputs);
    const QString input = fixture(name, bytes);
    RoadResult result;
    {
        testsupport::FileSizeLimit limit(sizeLimit > 0 ? rlim_t(sizeLimit) : RLIM_INFINITY);
        QVERIFY(limit.isSet());
        result = lumivex::runs::RepairOneFile(input);
    }
    QCOMPARE(result.status, RowStatus::Outputs);
    QCOMPARE(lumivex::relativePathsOf(result.outputs), outputs);
    QCOMPARE(result.outputs.first().role, lumivex::OutputRole::Photo);
    QCOMPARE(decodeFile(work() + "/" + name), decode(photo));
    QCOMPARE(result.reason.reason, lumivex::Reason::ThumbnailLeftOut);
    QCOMPARE(result.reason.write.failure, failure);
    QCOMPARE(result.reason.write.relativePath, leftOut);
    // The work folder holds what is listed, and nothing of the thumbnail left out.
    QStringList files;
    for (QDirIterator it(work(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        files << QDir(work()).relativeFilePath(it.next());
    files.sort();
    QStringList listed = outputs;
    listed.sort();
    QCOMPARE(files, listed);
}

void TestRepairRoad::fileOfTwoGibibytesIsRefused() {
    // A sparse file: a JPEG at its start, then nothing up to 2 GiB.
    const QString file = fixture("huge.jpg", qtJpeg(50, 40));
    QVERIFY(QFile::resize(file, qint64(1) << 31));
    g_data.m_strSourcePath.clear();
    const RoadResult result = lumivex::runs::RepairOneFile(file);
    QCOMPARE(result.status, RowStatus::Failed);
    QVERIFY(result.outputs.isEmpty());
    // Refused before it was read: the road never made it the current file of an engine.
    QCOMPARE(g_data.m_strSourcePath, QString());
    QFile::remove(file);
}

void TestRepairRoad::realSampleFiles() {
    LUMIVEX_REQUIRE_TESTDATA("");
    const QString root = QString::fromLocal8Bit(qgetenv("LUMIVEX_TESTDATA"));
    QStringList files;
    for (QDirIterator it(root, {"*.jpg", "*.jpeg", "*.JPG"}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();)
        files << it.next();
    QVERIFY(files.size() >= 5);
    for (const QString& file : files) {
        const RoadResult result = lumivex::runs::RepairOneFile(file);
        for (const QString& output : lumivex::relativePathsOf(result.outputs))
            QVERIFY2(decodes(work() + "/" + output), qPrintable(file + ": " + output));
    }
}

void TestRepairRoad::dispatchBySuffix_data() {
    QTest::addColumn<QString>("sample"); // below the shared test data
    QTest::addColumn<QString>("name");
    QTest::addColumn<RowStatus>("status");
    QTest::addColumn<QStringList>("outputs");
    QTest::addColumn<lumivex::FileKind>("kind"); // the kind every output carries
    QTest::addColumn<int>("reads");              // times the input is read into memory: once, or not at all
    QTest::addColumn<lumivex::Reason>("reason");
    using lumivex::FileKind;
    using lumivex::Reason;
    QTest::newRow("ARW") << "file-type/fixture-sony-zv-e10.arw"
                         << "a.ARW" << RowStatus::Outputs << QStringList{"a_*"} << FileKind::Jpeg << 1
                         << Reason::None;
    QTest::newRow("arw") << "file-type/fixture-sony-zv-e10.arw"
                         << "b.arw" << RowStatus::Outputs << QStringList{"b_*"} << FileKind::Jpeg << 1
                         << Reason::None;
    QTest::newRow("jPeG") << "exiftool/IPTC.jpg"
                          << "c.jPeG" << RowStatus::Outputs << QStringList{"c.jPeG"} << FileKind::Jpeg << 1
                          << Reason::None;
    QTest::newRow("HEIC") << "file-type/fixture-heic.heic"
                          << "h.HEIC" << RowStatus::Outputs << QStringList{"HEIC_Repaired/h.heic"}
                          << FileKind::Heic << 1 << Reason::None;
    // The file list does not take HEIF, the road does: the HEIC way.
    QTest::newRow("HEIF") << "file-type/fixture-heic.heic"
                          << "f.heif" << RowStatus::Outputs << QStringList{"HEIC_Repaired/f.heic"}
                          << FileKind::Heic << 1 << Reason::None;
    // Whatever its bytes, a name of no kind the road repairs fails unread.
    QTest::newRow("unknown suffix") << "exiftool/IPTC.jpg"
                                    << "u.txt" << RowStatus::Failed << QStringList{} << FileKind::Jpeg << 0
                                    << Reason::NotRepairableKind;
    QTest::newRow("no suffix") << "exiftool/IPTC.jpg"
                               << "jpg" << RowStatus::Failed << QStringList{} << FileKind::Jpeg << 0
                               << Reason::NotRepairableKind;
}

namespace {

struct ReadCounter {
    static QString path;
    static int reads;
    static void hook(const QString& opened) {
        if (opened == path)
            ++reads;
    }
};
QString ReadCounter::path;
int ReadCounter::reads = 0;

} // namespace

void TestRepairRoad::dispatchBySuffix() {
    QFETCH(QString, sample);
    QFETCH(QString, name);
    QFETCH(RowStatus, status);
    QFETCH(QStringList, outputs);
    QFETCH(lumivex::FileKind, kind);
    QFETCH(int, reads);
    QFETCH(lumivex::Reason, reason);
    LUMIVEX_REQUIRE_TESTDATA(sample);
    const QString file = fixture(name, testsupport::readFile(testsupport::sharedTestData(sample)));
    ReadCounter::path = file;
    ReadCounter::reads = 0;
    lumivex::InputFile::setBeforeReadHook(&ReadCounter::hook);
    const RoadResult result = lumivex::runs::RepairOneFile(file);
    lumivex::InputFile::setBeforeReadHook(nullptr);
    QCOMPARE(result.status, status);
    QCOMPARE(result.reason.reason, reason);
    QCOMPARE(ReadCounter::reads, reads);
    for (const lumivex::RepairOutput& output : result.outputs)
        QCOMPARE(output.kind, kind);
    // "x_*": the previews of a RAW file, however many its extractor finds.
    if (outputs.size() == 1 && outputs[0].endsWith('*')) {
        QVERIFY(!result.outputs.isEmpty());
        for (const QString& output : lumivex::relativePathsOf(result.outputs))
            QVERIFY(output.startsWith(outputs[0].chopped(1)));
    } else {
        QCOMPARE(lumivex::relativePathsOf(result.outputs), outputs);
    }
}

void TestRepairRoad::wiperStaysInsideItsFolder() {
    const QString outside = m_tmp.path() + "/outside";
    const QString folder = m_tmp.path() + "/wipe";
    QDir().mkpath(outside + "/dir");
    QDir().mkpath(folder + "/sub");
    testsupport::writeFile(outside + "/keep.txt", "outside");
    testsupport::writeFile(outside + "/dir/keep.txt", "outside");
    testsupport::writeFile(folder + "/a.jpg", "inside");
    testsupport::writeFile(folder + "/sub/b.jpg", "inside");
    QVERIFY(QFile::link(outside + "/keep.txt", folder + "/link.txt"));
    QVERIFY(QFile::link(outside + "/dir", folder + "/linkdir"));
    TempCleaner::CleanFolder(folder);
    QCOMPARE(testsupport::readFile(outside + "/keep.txt"), QByteArray("outside"));
    QCOMPARE(testsupport::readFile(outside + "/dir/keep.txt"), QByteArray("outside"));
    QVERIFY(QFileInfo(folder + "/sub").isDir());
    QVERIFY(!QDirIterator(folder, QDir::Files | QDir::System | QDir::Hidden, QDirIterator::Subdirectories)
                 .hasNext());
    QVERIFY(!QFileInfo(folder + "/linkdir").exists() && !QFileInfo(folder + "/linkdir").isSymLink());
}

void TestRepairRoad::rawPreviewsMustBeImages_data() {
    QTest::addColumn<QString>("sample"); // below the shared test data
    QTest::addColumn<QStringList>("outputs");
    // Its three previews are text stand-ins: none is listed, none stays in the work folder.
    QTest::newRow("CR3 with stand-ins") << "exiftool/CanonRaw.cr3" << QStringList{};
    // Its upstream cut it short inside its preview, which shows its upper part beside the thumbnail.
    QTest::newRow("CR3 cut short, with a real thumbnail")
        << "file-type/fixture.cr3" << QStringList{"fixture_2.jpg", "fixture_3.jpg"};
    QTest::newRow("RAF with two previews")
        << "exiftool/FujiFilm.raf" << QStringList{"FujiFilm_1.jpg", "FujiFilm_2.jpg"};
}

void TestRepairRoad::rawPreviewsMustBeImages() {
    QFETCH(QString, sample);
    QFETCH(QStringList, outputs);
    if (const QString missing = testsupport::missingTestData(sample); !missing.isEmpty())
        QSKIP(qPrintable(missing));
    const QByteArray input = testsupport::readFile(testsupport::sharedTestData(sample));
    QVERIFY(!input.isEmpty());
    const QString file = fixture(QFileInfo(sample).fileName(), input);
    const RoadResult result = lumivex::runs::RepairOneFile(file);
    QCOMPARE(lumivex::relativePathsOf(result.outputs), outputs);
    QCOMPARE(result.status, outputs.isEmpty() ? RowStatus::NoOutput : RowStatus::Outputs);
    QStringList inFolder = QDir(work()).entryList(QDir::Files);
    QCOMPARE(inFolder, outputs);
    for (const QString& output : outputs) {
        // Kept as extracted: the preview's bytes as they stand in the input.
        const QByteArray bytes = testsupport::readFile(work() + "/" + output);
        QVERIFY(bytes.size() > 100);
        QVERIFY2(input.contains(bytes), qPrintable(output));
        QVERIFY(decodes(work() + "/" + output));
    }
}

void TestRepairRoad::vanishedInputFails() {
    const QString file = fixture("vanished.jpg", qtJpeg(40, 30));
    QVERIFY(QFile::remove(file));
    const RoadResult result = lumivex::runs::RepairOneFile(file);
    QCOMPARE(result.status, RowStatus::Failed);
    QVERIFY(result.outputs.isEmpty());
}

// One entry of the folder to wipe per row, set up by kind. Whatever is outside keeps its bytes; the
// entry's name is gone afterwards. An open descriptor shows what was done to the data itself: only a
// file of ours with no other name is cut to zero length first, anything else is never written.
void TestRepairRoad::wiperChangesNothingOutside_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("cut"); // the data behind the name was cut to zero length
    QTest::newRow("file of ours") << "own" << true;
    QTest::newRow("file with a second name outside") << "hardlink" << false;
    QTest::newRow("link to a file outside") << "filelink" << false;
    QTest::newRow("link to a folder outside") << "folderlink" << false;
    QTest::newRow("another user's file") << "foreign" << false;
    QTest::newRow("named pipe") << "fifo" << false;
}

void TestRepairRoad::wiperChangesNothingOutside() {
    QFETCH(QString, kind);
    QFETCH(bool, cut);
    QTemporaryDir root;
    const QString folder = root.path() + "/wipe", outside = root.path() + "/outside";
    QVERIFY(QDir().mkpath(folder + "/sub") && QDir().mkpath(outside + "/dir"));
    const QByteArray bytes("outside bytes");
    QVERIFY(testsupport::writeFile(outside + "/keep.jpg", bytes));
    QVERIFY(testsupport::writeFile(outside + "/dir/keep.jpg", bytes));
    const QString entry = folder + "/sub/x.jpg";
    const QByteArray entryName = QFile::encodeName(entry);
    if (kind == "own" || kind == "foreign") {
        QVERIFY(testsupport::writeFile(entry, bytes));
        if (kind == "foreign" && (getuid() != 0 || chown(entryName.constData(), 65534, 65534) != 0))
            QSKIP("needs root to give a file to another user");
    } else if (kind == "hardlink") {
        QCOMPARE(link(QFile::encodeName(outside + "/keep.jpg").constData(), entryName.constData()), 0);
    } else if (kind == "filelink") {
        QVERIFY(QFile::link(outside + "/keep.jpg", entry));
    } else if (kind == "folderlink") {
        QVERIFY(QFile::link(outside + "/dir", entry));
    } else {
        QCOMPARE(mkfifo(entryName.constData(), 0600), 0);
    }
    const int held = kind == "fifo" ? -1 : open(entryName.constData(), O_RDONLY);
    TempCleaner::CleanFolder(folder);

    QVERIFY(!QFileInfo(entry).exists() && !QFileInfo(entry).isSymLink());
    QVERIFY(QFileInfo(folder + "/sub").isDir());
    QCOMPARE(testsupport::readFile(outside + "/keep.jpg"), bytes);
    QCOMPARE(testsupport::readFile(outside + "/dir/keep.jpg"), bytes);
    if (held >= 0) {
        struct stat info;
        QCOMPARE(fstat(held, &info), 0);
        close(held);
        QCOMPARE(info.st_size == 0, cut);
    }
}

// A work folder that is a link, or that a link replaced during the run, is never written through: the
// run's files fail and a same-named file where the link points keeps its bytes.
void TestRepairRoad::workFolderThatIsNoFolderOfOursIsRefused_data() {
    QTest::addColumn<bool>("replacedDuringTheRun");
    QTest::newRow("a link from the start") << false;
    QTest::newRow("replaced by a link after the start") << true;
}

void TestRepairRoad::workFolderThatIsNoFolderOfOursIsRefused() {
    QFETCH(bool, replacedDuringTheRun);
    lumivex::runs::EndRun();
    const QString outside = m_tmp.path() + "/elsewhere", linked = m_tmp.path() + "/linked-work";
    QVERIFY(QDir().mkpath(outside));
    const QByteArray bytes("the user's own x.jpg");
    QVERIFY(testsupport::writeFile(outside + "/x.jpg", bytes));
    if (replacedDuringTheRun) {
        QVERIFY(lumivex::runs::BeginRun(linked));
        QVERIFY(QDir(linked).removeRecursively());
    }
    QVERIFY(QFile::link(outside, linked));
    if (!replacedDuringTheRun)
        QVERIFY(!lumivex::runs::BeginRun(linked));
    const RoadResult result = lumivex::runs::RepairOneFile(fixture("x.jpg", qtJpeg(60, 40)));
    QCOMPARE(result.status, RowStatus::Failed);
    QVERIFY(result.outputs.isEmpty());
    QCOMPARE(QDir(outside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"x.jpg"});
    QCOMPARE(testsupport::readFile(outside + "/x.jpg"), bytes);
    QVERIFY(QFile::remove(linked));
}

namespace {

// Changes the input the moment it is read, or the moment the engine announces it on the debug output
// (after the read), as another process could while the file is being repaired.
struct InputChanger {
    static QString path, change;
    static bool done;
    static void apply() {
        done = true;
        if (change.startsWith("removed"))
            QFile::remove(path);
        else if (change.startsWith("grown"))
            QFile::resize(path, QFileInfo(path).size() + 4096);
        else
            QFile::resize(path, QFileInfo(path).size() / 2);
    }
    static void handle(QtMsgType, const QMessageLogContext&, const QString& message) {
        if (!done && message.contains(path) && !change.endsWith("while read"))
            apply();
    }
    static void beforeRead(const QString& opened) {
        if (!done && opened == path && change.endsWith("while read"))
            apply();
    }
};
QString InputChanger::path, InputChanger::change;
bool InputChanger::done = false;

} // namespace

// Either change leaves a file the engines would repair (a halved JPEG keeps its header and thumbnail) or
// take as unreadable: only the look before and after tells that it is not the file that was listed.
void TestRepairRoad::inputChangedWhileRepairedFails_data() {
    QTest::addColumn<QString>("change");
    QTest::newRow("halved") << "halved";
    QTest::newRow("removed") << "removed";
    QTest::newRow("halved while read") << "halved while read";
    QTest::newRow("grown while read") << "grown while read";
    QTest::newRow("removed while read") << "removed while read";
}

void TestRepairRoad::inputChangedWhileRepairedFails() {
    QFETCH(QString, change);
    InputChanger::path = fixture("x.jpg", withApp1(qtJpeg(300, 200), qtJpeg(40, 30)));
    InputChanger::change = change;
    InputChanger::done = false;
    const QtMessageHandler previous = qInstallMessageHandler(&InputChanger::handle);
    lumivex::InputFile::setBeforeReadHook(&InputChanger::beforeRead);
    const RoadResult result = lumivex::runs::RepairOneFile(InputChanger::path);
    lumivex::InputFile::setBeforeReadHook(nullptr);
    qInstallMessageHandler(previous);
    QVERIFY2(InputChanger::done, "the input was not changed: neither read nor named on the debug output");
    QCOMPARE(result.status, RowStatus::Failed);
    QVERIFY(result.outputs.isEmpty());
    QCOMPARE(result.reason.reason, lumivex::Reason::ChangedMeanwhile);
    QVERIFY(!QDirIterator(work(), QDir::Files, QDirIterator::Subdirectories).hasNext());
}

// An input that cannot be read as a file is a failed row, not one without output.
void TestRepairRoad::unreadableInputFails_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<lumivex::Reason>("reason");
    QTest::newRow("no read permission") << "mode000" << lumivex::Reason::CannotRead;
    QTest::newRow("a folder") << "folder" << lumivex::Reason::Folder;
    QTest::newRow("a link to nothing") << "dangling" << lumivex::Reason::NotFound;
    QTest::newRow("a named pipe") << "fifo" << lumivex::Reason::NotAFile;
}

void TestRepairRoad::unreadableInputFails() {
    QFETCH(QString, kind);
    QFETCH(lumivex::Reason, reason);
    const QString path = m_tmp.path() + "/in/unreadable.jpg";
    QDir().mkpath(m_tmp.path() + "/in");
    if (kind == "mode000") {
        if (getuid() == 0)
            QSKIP("root reads a file whatever its mode (the runner's test drops to another user for it)");
        QVERIFY(testsupport::writeFile(path, qtJpeg(40, 30)));
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
    } else if (kind == "folder") {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == "dangling") {
        QVERIFY(QFile::link(m_tmp.path() + "/nothing.jpg", path));
    } else {
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
    const RoadResult result = lumivex::runs::RepairOneFile(path);
    QCOMPARE(result.status, RowStatus::Failed);
    QVERIFY(result.outputs.isEmpty());
    QCOMPARE(result.reason.reason, reason);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (QFileInfo(path).isDir())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

void TestRepairRoad::photoPastTheBoundFails_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("sample"); // empty: the standard road
    QTest::addColumn<lumivex::Reason>("reason");

    const auto declaresTooMuch = lumivex::Reason::DeclaresTooMuch;
    const auto tooLarge = lumivex::Reason::TooLargeToCheck;
    for (int components : {1, 3, 4})
        QTest::newRow(
            qPrintable(QString("16384 x 16384 in %1 component(s), ten empty scans").arg(components)))
            << emptyProgressive(16384, 16384, components, 10) << QByteArray() << declaresTooMuch;
    QTest::newRow("20000 scans of 4096 x 4096 in 360 KB")
        << progressiveHead(4096, 4096, 3) + progressiveDcScan(3, QByteArray(4, '\0')).repeated(20000) + eoi()
        << QByteArray() << declaresTooMuch;
    QByteArray zeroed = emptyProgressive(16384, 16384, 3, 10);
    zeroed[0] = zeroed[1] = '\0';
    QTest::newRow("the same, SOI zeroed: the header rebuild") << zeroed << QByteArray() << declaresTooMuch;
    // 1 MB that holds every block of 16384 x 16384: 512 MiB of coefficients, past the cap on one decode
    // and past what 1 MB pays for.
    const QByteArray coded = everyBlockCoded(16384, 16384, 1);
    QTest::newRow("16384 x 16384, every block coded") << coded << QByteArray() << tooLarge;
    QByteArray codedZeroed = coded;
    codedZeroed[0] = codedZeroed[1] = '\0';
    QTest::newRow("every block coded, SOI zeroed: the header rebuild")
        << codedZeroed << QByteArray() << tooLarge;
    // A sequential frame scanned one component at a time is decoded through whole-image buffers too: a
    // sample of 340 bytes that declares 16384 x 16384 in three such components.
    QByteArray sequential = progressiveHead(16384, 16384, 3);
    sequential[findMarker(sequential, 0xC2) + 1] = char(0xC0);
    sequential = sequential.left(2) + app0() + sequential.mid(2) +
                 segment(0xDA, QByteArray::fromHex("010100003f00")) + QByteArray(4, '\0') + eoi();
    QTest::newRow("repair with a sample that declares 16384 x 16384, one component a scan")
        << zeroedBeforeScan(sequential) << sequential << declaresTooMuch;
    // The same way, 8192 x 8192 in four components, with 512 KB of data: 512 MiB of coefficients that the
    // bytes can hold but do not pay for.
    QByteArray fourComponents = progressiveHead(8192, 8192, 4);
    fourComponents[findMarker(fourComponents, 0xC2) + 1] = char(0xC0);
    fourComponents = fourComponents.left(2) + app0() + fourComponents.mid(2) +
                     segment(0xDA, QByteArray::fromHex("010100003f00")) + QByteArray(512 << 10, '\0') + eoi();
    QTest::newRow("repair with a sample of 8192 x 8192 in CMYK, one component a scan")
        << zeroedBeforeScan(fourComponents) << fourComponents << tooLarge;
}

// A photo whose decode would take more work than its bytes can hold, or more memory than one check may,
// fails its row, whatever road it took, and leaves nothing behind; the engine says which of the two.
void TestRepairRoad::photoPastTheBoundFails() {
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, sample);
    QFETCH(lumivex::Reason, reason);
    const QString input = fixture("bound.jpg", bytes);
    const QString sampleFile = sample.isEmpty() ? QString() : fixture("bound-sample.jpg", sample);
    const RoadResult result = lumivex::runs::RepairOneFile(input, sampleFile);
    QCOMPARE(result.status, RowStatus::Failed);
    QCOMPARE(result.reason.reason, reason);
    QVERIFY(result.outputs.isEmpty());
    QVERIFY(!QDirIterator(work(), QDir::Files, QDirIterator::Subdirectories).hasNext());

    jpg_repair engine;
    if (sample.isEmpty()) {
        lumivex::InputFile file;
        QCOMPARE(file.open(input), lumivex::InputFile::OpenResult::Ok);
        lumivex::jpeg::JpegJob job = lumivex::jpeg::jobFromRecord(file.reader());
        engine.RepairJpegFile(input, job);
        if (job.invalidFiles == 1)
            QVERIFY(!engine.RebuildJpegHeader(job));
    } else {
        QVERIFY(!engine.RepairWithSampleJpeg(sampleFile, input));
    }
    QCOMPARE(engine.m_decodeOverBound, reason == lumivex::Reason::DeclaresTooMuch);
    QCOMPARE(engine.m_photoTooLarge, reason == lumivex::Reason::TooLargeToCheck);
    QVERIFY(engine.m_outputs.isEmpty());
}

void TestRepairRoad::photoNotMadeFailsAndASampleBringsItBack_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("original"); // the healthy photo, and the sample of the second repair
    QTest::addColumn<RowStatus>("status");
    QTest::addColumn<QStringList>("outputs");
    QTest::addColumn<lumivex::Reason>("reason");

    using lumivex::Reason;
    const QImage image = testImage(150, 100);
    const QByteArray own = optimizedJpeg(image), standard = qtJpeg(image);
    const QByteArray thumbnail = qtJpeg(40, 30, 70);
    const QStringList none, photo{"p.jpg"}, thumbnailOnly{"Thumbnail Repaired/p_[T1].jpg"};
    QTest::newRow("Huffman symbols damaged: nothing decodes")
        << huffmanSymbolsDamaged(own) << own << RowStatus::Failed << none << Reason::HuffmanTableDamaged;
    const QByteArray camera = withApp1(own, thumbnail);
    QTest::newRow("Huffman symbols damaged: only the thumbnail decodes")
        << huffmanSymbolsDamaged(camera) << camera << RowStatus::Failed << thumbnailOnly
        << Reason::HuffmanTableDamaged;
    for (const QByteArray& marker : {QByteArray::fromHex("fffe"), QByteArray::fromHex("fec4")}) {
        const QString dht = QStringLiteral("first DHT marker %1").arg(QString::fromLatin1(marker.toHex()));
        QTest::newRow(qPrintable(dht + ", the standard tables"))
            << firstDhtMarkerAs(standard, marker) << standard << RowStatus::Outputs << photo << Reason::None;
        // The table behind the broken marker stands where it stood: it comes back with its marker.
        QTest::newRow(qPrintable(dht + ", tables of its own"))
            << firstDhtMarkerAs(own, marker) << own << RowStatus::Outputs << photo << Reason::None;
    }
    // No table left where the marker was: the standard one does not fit an image's own tables.
    QTest::newRow("first DHT marker and length broken, tables of its own")
        << firstDhtGone(own) << own << RowStatus::Failed << none << Reason::HuffmanTableMissing;
    // Its first bytes lost, the photo's header is rebuilt with its tables as they stand. One of them with a
    // code count or a symbol a bit off is the file's own table, damaged, not one the file lacks: the tables
    // behind a count that grew are read from the wrong bytes.
    auto soiLost = [](QByteArray jpeg) {
        jpeg[0] = jpeg[1] = '\0';
        return jpeg;
    };
    const struct {
        const char* name;
        int table, symbol, bit; // a negative symbol: the count of codes of that length
    } rebuiltFlips[] = {
        {"DC chrominance, a count of 14 bits up", 2, -14, 2},
        {"DC chrominance, a count of 3 bits", 2, -3, 0},
        {"DC luminance, a size category made 16 or more", 0, 1, 4},
    };
    for (const auto& flip : rebuiltFlips)
        QTest::newRow(qPrintable(QString("first bytes lost, tables of its own: %1").arg(flip.name)))
            << soiLost(huffmanBitFlipped(own, flip.table, flip.symbol, flip.bit)) << own << RowStatus::Failed
            << none << Reason::HuffmanTableDamaged;
}

void TestRepairRoad::photoNotMadeFailsAndASampleBringsItBack() {
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, original);
    QFETCH(RowStatus, status);
    QFETCH(QStringList, outputs);
    QFETCH(lumivex::Reason, reason);
    const QString input = fixture("p.jpg", bytes);
    const RoadResult result = lumivex::runs::RepairOneFile(input);
    QCOMPARE(result.status, status);
    QCOMPARE(lumivex::relativePathsOf(result.outputs), outputs);
    QCOMPARE(result.reason.reason, reason);
    for (const lumivex::RepairOutput& output : result.outputs) {
        const QByteArray written = testsupport::readFile(work() + "/" + output.relativePath);
        QVERIFY2(holdsItsTables(written), qPrintable(output.relativePath));
    }
    if (status == RowStatus::Failed) {
        // The photo's own name is free for the repair with a sample, which brings it back; the window's
        // advanced repair adds it beside the thumbnails listed already.
        const RoadResult withSample = lumivex::runs::RepairOneFile(
            input, fixture("sample.jpg", original), lumivex::runs::EmbeddedImages::AlreadyListed);
        QCOMPARE(withSample.status, RowStatus::Outputs);
        QCOMPARE(lumivex::relativePathsOf(withSample.outputs), QStringList{"p.jpg"});
    }
    QCOMPARE(decodeFile(work() + "/p.jpg"), decode(original));
}

namespace {

// The JPEG without its segments of the given markers (between its SOI and its scan).
QByteArray withoutSegments(const QByteArray& jpeg, std::initializer_list<uint8_t> markers) {
    QByteArray out = jpeg.left(2);
    const QList<int> starts = photoHeaderSegments(jpeg);
    for (int i = 0; i < starts.size(); ++i) {
        const int end = i + 1 < starts.size() ? starts[i + 1] : jpeg.size();
        if (std::find(markers.begin(), markers.end(), uint8_t(jpeg[starts[i] + 1])) == markers.end())
            out += jpeg.mid(starts[i], end - starts[i]);
    }
    return out;
}

} // namespace

void TestRepairRoad::rawFileCutShort_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<RowStatus>("status");
    QTest::addColumn<QStringList>("outputs");
    QTest::addColumn<lumivex::Reason>("reason");
    QTest::addColumn<QByteArray>("preview"); // what every listed preview is, or begins with

    using lumivex::Reason;
    const QByteArray preview = qtJpeg(testImage(256, 192));
    const QByteArray thumbnail = qtJpeg(40, 30, 70);
    const uint32_t t = 200, p = t + uint32_t(thumbnail.size()) + 16;
    const QByteArray both = arwFile(preview, p, thumbnail, t);
    const QByteArray one = testsupport::TiffBuilder()
                               .header()
                               .ifd(8, {{0x0201, 200}, {0x0202, uint32_t(preview.size())}})
                               .bytes(200, preview)
                               .build(200 + preview.size() + 64);
    const int into = preview.size() * 3 / 5;
    const int scanData = findMarker(preview, 0xDA) + 2 + 12 + 4;
    QTest::newRow("whole: both previews as they stand")
        << "a.ARW" << both << RowStatus::Outputs << QStringList{"a_1.jpg", "a_2.jpg"} << Reason::None
        << preview;
    QTest::newRow("cut inside the preview: its upper part beside the whole thumbnail")
        << "a.ARW" << both.left(int(p) + into) << RowStatus::Outputs << QStringList{"a_1.jpg", "a_2.jpg"}
        << Reason::None << preview;
    QTest::newRow("cut before the preview: the whole thumbnail")
        << "a.ARW" << both.left(int(p)) << RowStatus::Outputs << QStringList{"a_2.jpg"} << Reason::None
        << thumbnail;
    QTest::newRow("one preview, cut inside it: failed, its upper part listed")
        << "a.ARW" << one.left(200 + into) << RowStatus::Failed << QStringList{"a_1.jpg"}
        << Reason::PreviewCutBeforeIt << preview;
    // Too little of its image data to show anything.
    QTest::newRow("one preview, cut right behind its scan header")
        << "a.ARW" << one.left(200 + scanData) << RowStatus::Failed << QStringList{}
        << Reason::PreviewCutBeforeIt << preview;
    QTest::newRow("one preview, cut before it") << "a.ARW" << one.left(200) << RowStatus::Failed
                                                << QStringList{} << Reason::PreviewCutBeforeIt << preview;
    QTest::newRow("cut inside its first directory") << "a.ARW" << one.left(14) << RowStatus::Failed
                                                    << QStringList{} << Reason::PreviewCutBeforeIt << preview;
    // Its directory, at the end, is gone; the scan finds a stream whose header reads and that no decoder
    // opens (its quantization tables are missing): it is not listed.
    QByteArray noTables = "\xFF\xD8";
    const QList<int> starts = photoHeaderSegments(preview);
    for (const uint8_t marker : {0xC4, 0xC0}) {
        for (int i = 0; i + 1 < starts.size(); ++i)
            if (uint8_t(preview[starts[i] + 1]) == marker)
                noTables += preview.mid(starts[i], starts[i + 1] - starts[i]);
    }
    noTables += preview.mid(findMarker(preview, 0xDA));
    const QByteArray crw = testsupport::CiffBuilder()
                               .value(4, noTables + QByteArray(64, '\0'))
                               .entry(0x2007, uint32_t(noTables.size()), 4)
                               .build();
    QTest::newRow("a stream no decoder opens, in a CRW cut short")
        << "k.CRW" << crw.left(crw.size() - 6) << RowStatus::Failed << QStringList{}
        << Reason::PreviewCutBeforeIt << preview;
}

// A RAW or TIFF file cut short is never taken for one without previews: it gives the previews that lie
// whole in it, and one it ends inside where the decoder shows the upper part of it; where none is whole,
// it failed as cut short. What is listed is the file's own bytes, and opens.
void TestRepairRoad::rawFileCutShort() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(RowStatus, status);
    QFETCH(QStringList, outputs);
    QFETCH(lumivex::Reason, reason);
    QFETCH(QByteArray, preview);
    const RoadResult result = lumivex::runs::RepairOneFile(fixture(name, bytes));
    QCOMPARE(result.status, status);
    QCOMPARE(result.reason.reason, reason);
    QCOMPARE(lumivex::relativePathsOf(result.outputs), outputs);
    for (const QString& output : outputs) {
        const QByteArray written = testsupport::readFile(work() + "/" + output);
        QVERIFY2(bytes.contains(written), qPrintable(output));
        QVERIFY2(decodes(work() + "/" + output), qPrintable(output));
        if (output.endsWith("_1.jpg"))
            QVERIFY(preview.startsWith(written));
    }
    QStringList inFolder = testsupport::filesBelow(work());
    QCOMPARE(inFolder, outputs);
}

void TestRepairRoad::heicFileCutShort_data() {
    QTest::addColumn<QByteArray>("whole");
    QTest::addColumn<int>("percent");     // kept
    QTest::addColumn<bool>("withSample"); // the whole file as the sample
    QTest::addColumn<RowStatus>("status");

    testsupport::SyntheticHeic metaFirst, mdatFirst;
    mdatFirst.mdatFirst = true;
    mdatFirst.slices = 49;
    for (const auto& kind :
         {std::make_pair("meta first", metaFirst), std::make_pair("mdat first", mdatFirst)}) {
        const QByteArray whole = testsupport::buildSyntheticHeic(kind.second);
        for (int percent : {10, 99})
            QTest::newRow(qPrintable(QStringLiteral("%1, cut at %2 %").arg(kind.first).arg(percent)))
                << whole << percent << false << RowStatus::Failed;
    }
    // The sample heads what the file holds of its tiles; the last of them is cut short.
    QTest::newRow("meta first, cut at 99 %, with a sample")
        << testsupport::buildSyntheticHeic(metaFirst) << 99 << true << RowStatus::Failed;
    // Its tiles lie whole in front of its boxes, where it was cut: the sample's boxes head them.
    QTest::newRow("mdat first, cut at 99 %, with a sample")
        << testsupport::buildSyntheticHeic(mdatFirst) << 99 << true << RowStatus::Outputs;
}

// A HEIC file whose boxes or tiles run past its end fails as cut short, not as a file of a kind that is
// not rebuilt nor as one a sample may help; a sample still heads the tiles it holds whole.
void TestRepairRoad::heicFileCutShort() {
    QFETCH(QByteArray, whole);
    QFETCH(int, percent);
    QFETCH(bool, withSample);
    QFETCH(RowStatus, status);
    const QString sample = withSample ? fixture("sample/s.heic", whole) : QString();
    const RoadResult result =
        lumivex::runs::RepairOneFile(fixture("x.heic", whole.left(whole.size() * percent / 100)), sample);
    QCOMPARE(result.status, status);
    if (status == RowStatus::Failed) {
        QCOMPARE(result.reason.reason, lumivex::Reason::ImageDataCutShort);
        QVERIFY(result.outputs.isEmpty());
        QVERIFY(!QDirIterator(work(), QDir::Files, QDirIterator::Subdirectories).hasNext());
    } else {
        QCOMPARE(lumivex::relativePathsOf(result.outputs), QStringList{"HEIC_Repaired/x.heic"});
    }
    // The whole file is rebuilt, from its own boxes whether or not a sample is given.
    const RoadResult rebuilt = lumivex::runs::RepairOneFile(fixture("w.heic", whole), sample);
    QCOMPARE(rebuilt.status, RowStatus::Outputs);
    QCOMPARE(lumivex::relativePathsOf(rebuilt.outputs), QStringList{"HEIC_Repaired/w.heic"});
}

void TestRepairRoad::sampleOnlyAdds_data() {
    QTest::addColumn<QByteArray>("damaged");
    QTest::addColumn<RowStatus>("status");
    QTest::addColumn<QStringList>("outputs");
    QTest::addColumn<lumivex::Reason>("reason");
    const QByteArray photo = withApp1(qtJpeg(testImage(160, 120)), qtJpeg(40, 30, 70));
    const QStringList thumbnail{"Thumbnail Repaired/o_[T1].jpg"};
    QTest::newRow("cut right before its first scan: no image data for a photo")
        << photo.left(photo.lastIndexOf("\xFF\xDA")) << RowStatus::Failed << thumbnail
        << lumivex::Reason::PhotoCutBeforeIt;
    QTest::newRow("without its frame header: the photo joins the thumbnail")
        << withoutSegments(photo, {0xC0}) << RowStatus::Outputs << (QStringList(thumbnail) << "o.jpg")
        << lumivex::Reason::None;
    QTest::newRow("sound: as without the sample")
        << photo << RowStatus::Outputs << (QStringList{"o.jpg"} << thumbnail) << lumivex::Reason::None;
}

// A repair with a sample keeps every output and reason the repair without it gives; the sample can only add
// the photo.
void TestRepairRoad::sampleOnlyAdds() {
    QFETCH(QByteArray, damaged);
    QFETCH(RowStatus, status);
    QFETCH(QStringList, outputs);
    QFETCH(lumivex::Reason, reason);
    const QByteArray original = withApp1(qtJpeg(testImage(160, 120)), qtJpeg(40, 30, 70));
    const QString input = fixture("o.jpg", damaged);
    const RoadResult alone = lumivex::runs::RepairOneFile(input);
    QVERIFY(lumivex::runs::BeginRun(work()));
    const RoadResult result = lumivex::runs::RepairOneFile(input, fixture("sample.jpg", original));
    QCOMPARE(result.status, status);
    QCOMPARE(lumivex::relativePathsOf(result.outputs), outputs);
    QCOMPARE(result.reason.reason, reason);
    for (const QString& output : lumivex::relativePathsOf(alone.outputs))
        QVERIFY2(outputs.contains(output), qPrintable(output));
    if (alone.status == RowStatus::Failed && status == RowStatus::Failed)
        QCOMPARE(result.reason.reason, alone.reason.reason);
    if (outputs.contains("o.jpg"))
        QCOMPARE(decodeFile(work() + "/o.jpg"), decode(original));
}

QTEST_GUILESS_MAIN(TestRepairRoad)
#include "tst_repair_road.moc"
