// Data that is not the photo's is never its picture, end to end on real cameras' photos. Most cameras write
// the same standard tables, so another camera's image data reads cleanly behind a photo's header, and so do
// zero bytes: what decides is where the data ends against the frame, how its rows go on, runs of zero bytes
// and the photo's own thumbnail. Another photo's data, zeroed or random bytes from the first byte fail, and
// the row lists the thumbnails the file holds; the photo's own data up to a place is listed as far as it
// goes; data that reads cleanly and ends where its frame does is the photo, whatever it holds.
#include "support/CameraExif.h"
#include "support/JpegFixtures.h"
#include "support/RequireTestData.h"
#include "support/TestData.h"

#include "runs/RepairRoad.h"

#include <QTemporaryDir>
#include <QtTest>

#include <random>
#include <tuple>

using namespace jpegtest;
using lumivex::runs::RoadResult;
using lumivex::runs::RowStatus;

namespace {

enum class Outcome {
    Failed,     // no photo; the file's own thumbnails are listed
    Exact,      // the photo, pixel for pixel
    AsTheCutIs, // the photo as far as its own data goes: no more than 1 dB under that data ended there
    OwnCut,     // the photo as its file cut short holds it, pixel for pixel as a decoder shows that file
                // (ownUpTo > 0: that file's scans up to where its last, cut segment begins)
    AsItStands, // the photo listed, no more than 0.5 dB under the file as a decoder shows it
};

// The camera photos of the test data: one with an Exif thumbnail (1600x900, sampling 2x1), two of one
// size without (600x450, sampling 1x1 and 2x2), and a small progressive one with an Exif thumbnail.
const char kWithThumbnail[] = "camera-jpeg/tests-45-gps_ifd.jpg";
const char kSampled11[] = "camera-jpeg/orientation-landscape_1.jpg";
const char kSampled22[] = "camera-jpeg/orientation-landscape_3.jpg";
const char kProgressive[] = "camera-jpeg/tests-32-lens_data.jpeg";
const char kOtherSoftware[] = "gdk-pixbuf-tests/valid.1.jpeg";
// Two cameras' photos whose progressive copies (libjpeg's script of ten scans) take damaged scan headers.
const char kOlympus[] = "camera-jpeg-makes/Olympus_C2040Z.jpg";
const char kFujifilm[] = "camera-jpeg-makes/FujiFilm_FinePixS2Pro.jpg";

QByteArray imageData(const QByteArray& jpeg) {
    const auto [from, to] = imageDataRange(jpeg);
    return jpeg.mid(from, to - from);
}

// The photo's header with `data` behind it and an EOI.
QByteArray withData(const QByteArray& photo, const QByteArray& data) {
    return photo.left(imageDataRange(photo).first) + data + QByteArray("\xFF\xD9", 2);
}

// A place `fraction` into the image data, not right behind an FF.
int placeIn(const QByteArray& jpeg, double fraction) {
    const auto [from, to] = imageDataRange(jpeg);
    int at = from + int((to - from) * fraction);
    while (uchar(jpeg[at - 1]) == 0xFF)
        ++at;
    return at;
}

QByteArray testFile(const char* relative) {
    return testsupport::readFile(testsupport::sharedTestData(relative));
}

// A bit of the data of the `scan`th scan (1 for the first) flipped, `fraction` into that data.
QByteArray scanDataBitFlipped(const QByteArray& jpeg, int scan, double fraction) {
    int at = 2, scans = 0;
    while (at + 4 <= jpeg.size() && uchar(jpeg[at]) == 0xFF) {
        const int marker = uchar(jpeg[at + 1]);
        const int length = uchar(jpeg[at + 2]) << 8 | uchar(jpeg[at + 3]);
        at += 2 + length;
        if (marker != 0xDA)
            continue;
        int end = at;
        while (end + 1 < jpeg.size() && !(uchar(jpeg[end]) == 0xFF && uchar(jpeg[end + 1]) != 0 &&
                                          (uchar(jpeg[end + 1]) & 0xF8) != 0xD0))
            ++end;
        if (++scans == scan) {
            int flip = at + int((end - at) * fraction);
            while (uchar(jpeg[flip - 1]) == 0xFF || uchar(jpeg[flip]) == 0xFF)
                ++flip;
            QByteArray out = jpeg;
            out[flip] = char(uchar(out[flip]) ^ 0x10);
            return out;
        }
        at = end;
    }
    return QByteArray();
}

bool holdsThumbnail(const QByteArray& photo) {
    return photo == testFile(kWithThumbnail) || photo == testFile(kProgressive);
}

} // namespace

Q_DECLARE_METATYPE(Outcome)

class TestPhotoData : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_tmp;
    QString work() const { return m_tmp.path() + "/RepairedFiles"; }

private slots:
    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        qputenv("TMPDIR", m_tmp.path().toLocal8Bit());
    }
    void init() { lumivex::runs::BeginRun(work()); }
    void cleanup() { lumivex::runs::EndRun(); }
    void outcome_data();
    void outcome();
    void flatPhotoCutInsideItsZeros_data();
    void flatPhotoCutInsideItsZeros();
    void sampleAddsNoOtherPhotosData();
};

void TestPhotoData::outcome_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("original"); // the sound photo the bytes were made of
    QTest::addColumn<Outcome>("expected");
    QTest::addColumn<int>("ownUpTo"); // AsTheCutIs: where the photo's own data ends

    LUMIVEX_REQUIRE_TESTDATA(kWithThumbnail);
    LUMIVEX_REQUIRE_TESTDATA(kSampled11);
    LUMIVEX_REQUIRE_TESTDATA(kSampled22);
    LUMIVEX_REQUIRE_TESTDATA(kProgressive);
    LUMIVEX_REQUIRE_TESTDATA(kOtherSoftware);
    LUMIVEX_REQUIRE_TESTDATA(kOlympus);
    LUMIVEX_REQUIRE_TESTDATA(kFujifilm);
    const QByteArray photo = testFile(kWithThumbnail);
    const QByteArray sampled11 = testFile(kSampled11);
    const QByteArray sampled22 = testFile(kSampled22);
    const QByteArray progressive = testFile(kProgressive);
    const int dataSize = imageData(photo).size();

    QTest::newRow("another camera's data of another size and sampling from the first byte")
        << withData(photo, imageData(sampled22)) << photo << Outcome::Failed << 0;
    // No thumbnail to tell: the data reads right with its own layout of the blocks, not the frame's.
    QTest::newRow("another camera's data of another size and sampling, no thumbnail")
        << withData(sampled22, imageData(photo)) << sampled22 << Outcome::Failed << 0;
    QTest::newRow("another camera's data of the same size and another sampling from the first byte")
        << withData(sampled11, imageData(sampled22)) << sampled11 << Outcome::Failed << 0;
    // A sequential photo's data behind a progressive photo's header: more bytes than its DC scan holds.
    QTest::newRow("another photo's sequential data behind a small progressive photo's header")
        << withData(progressive, imageData(testFile(kOtherSoftware))) << progressive << Outcome::Failed << 0;
    // A larger photo's data of the same width and sampling: it reads in step through every MCU of the frame
    // and runs on far past them, and the thumbnail shows another picture.
    const QByteArray taller = cjpegJpeg(testImage(1600, 1800), {"-sample", "2x1", "-quality", "85"});
    if (!taller.isEmpty())
        QTest::newRow("a taller photo's data of the same width and sampling, running on past the frame")
            << withData(photo, imageData(taller)) << photo << Outcome::Failed << 0;
    QTest::newRow("zero bytes from the first byte, the EOI kept")
        << withData(photo, QByteArray(dataSize, '\0')) << photo << Outcome::Failed << 0;
    std::mt19937 random(59);
    QByteArray noise(dataSize, '\0');
    for (char& byte : noise)
        byte = char(random());
    QTest::newRow("random bytes from the first byte, the EOI kept")
        << withData(photo, noise) << photo << Outcome::Failed << 0;

    // Clusters mixed up: the photo's own data up to a place, then another camera's from inside its stream,
    // the file as long as it was.
    for (const double own : {0.3, 0.6}) {
        const int cut = placeIn(sampled11, own), from = placeIn(photo, 0.4);
        const QByteArray spliced = sampled11.left(cut) + photo.mid(from, sampled11.size() - cut);
        QCOMPARE(spliced.size(), sampled11.size());
        QTest::newRow(qPrintable(
            QString("own data to %1 %, then another camera's from inside its stream").arg(own * 100)))
            << spliced << sampled11 << Outcome::AsTheCutIs << cut;
    }
    // A wiped cluster in the middle, the file's last cluster whole: the photo as far as the zeros.
    const int zeroed = placeIn(photo, 0.5);
    QTest::newRow("64 KiB zeroed in the middle of the data")
        << photo.left(zeroed) + QByteArray(65536, '\0') + photo.mid(zeroed + 65536) << photo
        << Outcome::AsTheCutIs << zeroed;

    // Cut short inside its image data, no EOI (a copy or a download that stopped), a few MCUs in or half-way:
    // what its data holds is the photo's, whatever its thumbnail says, to its last byte.
    for (const auto& [name, sound] :
         {std::pair{kWithThumbnail, photo}, std::pair{kSampled11, sampled11},
          std::pair{kSampled22, sampled22}, std::pair{kProgressive, progressive}}) {
        for (const double at : {0.05, 0.5})
            QTest::newRow(qPrintable(QString("%1 cut at %2 % of its data").arg(name).arg(at * 100)))
                << sound.left(placeIn(sound, at)) << sound << Outcome::OwnCut << 0;
    }

    // A picture of one colour, its optimised tables coding each block behind the first MCU in zero bits: cut
    // short inside those zero bytes, baseline or inside its progressive DC scan, it is listed as any cut is.
    // Only its first byte before the zeros is what a photo wiped from its second byte on leaves: that fails.
    QImage flat(1024, 768, QImage::Format_RGB32);
    flat.fill(QColor(51, 102, 204));
    const QByteArray flatBaseline = cjpegJpeg(flat, {"-optimize"});
    const QByteArray flatProgressive = cjpegJpeg(flat, {"-progressive"});
    if (!flatBaseline.isEmpty() && !flatProgressive.isEmpty()) {
        QVERIFY(imageData(flatBaseline).contains(QByteArray(512, '\0')));
        for (const double at : {0.2, 0.5})
            QTest::newRow(qPrintable(QString("a flat photo cut at %1 % of its data").arg(at * 100)))
                << flatBaseline.left(placeIn(flatBaseline, at)) << flatBaseline << Outcome::OwnCut << 0;
        QTest::newRow("a flat progressive photo cut inside its DC scan")
            << flatProgressive.left(placeIn(flatProgressive, 0.2)) << flatProgressive << Outcome::OwnCut << 0;
        const int dataStart = imageDataRange(flatBaseline).first, cut = placeIn(flatBaseline, 0.5);
        QTest::newRow("a flat photo wiped from its second byte on, cut short")
            << flatBaseline.left(dataStart + 1) + QByteArray(cut - dataStart - 1, '\0') << flatBaseline
            << Outcome::Failed << 0;
    }

    // A progressive copy with a bit of a later scan's data flipped: that scan's data from where it went out
    // of step is cut, and the scans behind it stay, each reading its own data.
    const QByteArray progressiveCopy =
        jpegtranJpeg(testsupport::sharedTestData(kSampled22), {"-copy", "all", "-progressive"});
    if (!progressiveCopy.isEmpty()) {
        for (const int scan : {3, 9})
            QTest::newRow(qPrintable(QString("progressive copy, a bit of scan %1's data").arg(scan)))
                << scanDataBitFlipped(progressiveCopy, scan, 0.6) << progressiveCopy << Outcome::AsItStands
                << 0;
        // Cut inside a table or a scan header between its scans: the scans before it are whole.
        const int firstScan = streamSegmentsOf(progressiveCopy, 0xDA).first();
        QList<int> between;
        for (const int at : streamSegmentsOf(progressiveCopy, 0xC4)) {
            if (at > firstScan)
                between << at;
        }
        const QList<int> scans = streamSegmentsOf(progressiveCopy, 0xDA);
        QVERIFY(between.size() >= 2 && scans.size() >= 3);
        for (const auto& [what, at, into] : {std::tuple{"a table", between[between.size() / 2], 9},
                                             std::tuple{"the last table", between.last(), 3},
                                             std::tuple{"a scan header", scans[scans.size() / 2], 6}})
            QTest::newRow(qPrintable(QString("progressive copy cut inside %1 between its scans").arg(what)))
                << progressiveCopy.left(at + into) << progressiveCopy << Outcome::OwnCut << at;
    }

    // Progressive copies with one bit of a scan header flipped (scans: 1 the DC, 2 the luminance band 1 to 5,
    // 3 and 4 the chrominance bands 1 to 63, 5 the luminance band 6 to 63, 6 to 10 the refinements): the
    // headers of the other scans, or the data, tell the bit, and the photo comes back whole.
    const QByteArray olympus =
        jpegtranJpeg(testsupport::sharedTestData(kOlympus), {"-copy", "all", "-progressive"});
    const QByteArray fujifilm =
        jpegtranJpeg(testsupport::sharedTestData(kFujifilm), {"-copy", "all", "-progressive"});
    if (!olympus.isEmpty() && !fujifilm.isEmpty()) {
        const struct {
            const char* what;
            const QByteArray& photo;
            int scan, which, bit;
        } headerBits[] = {
            {"Olympus, a chrominance band's end 63 read as 59", olympus, 4, kSpectralEnd, 2},
            {"Olympus, a luminance band's end 63 read as 59", olympus, 5, kSpectralEnd, 2},
            {"Fujifilm, a luminance band's end 63 read as 59", fujifilm, 5, kSpectralEnd, 2},
            // A decoder reads the last refinement's band made shorter without a word.
            {"Olympus, the last refinement's band end 63 read as 59", olympus, 10, kSpectralEnd, 2},
            {"Olympus, a first pass's point transform one bit off", olympus, 4, kApproximation, 0},
            {"Fujifilm, a refinement of two bits, which decoders refuse", fujifilm, 8, kApproximation, 0},
            // A table the file does not define: the standard one is put in for it, and does not count.
            {"Olympus, an AC table selector naming a table not yet defined", olympus, 2, 1, 0},
            {"Olympus, an AC table selector naming another table", olympus, 3, 1, 0},
            {"Fujifilm, the first scan's DC table selector naming another table", fujifilm, 1, 1, 4},
        };
        for (const auto& flip : headerBits)
            QTest::newRow(qPrintable(QString("progressive copy of %1").arg(flip.what)))
                << scanHeaderBitFlipped(flip.photo, flip.scan, flip.which, flip.bit) << flip.photo
                << Outcome::Exact << 0;
        // A script written by hand breaks the rules encoders keep, and its data reads right as it stands: the
        // luminance's AC ends a bit above its DC.
        QTemporaryDir scripts;
        QVERIFY(scripts.isValid());
        const QString script = scripts.filePath("scans.txt");
        QVERIFY(
            testsupport::writeFile(script, "0 1 2: 0 0 0 0;\n0: 1 63 0 1;\n1: 1 63 0 0;\n2: 1 63 0 0;\n"));
        const QByteArray handMade = jpegtranJpeg(testsupport::sharedTestData(kOlympus), {"-scans", script});
        QVERIFY(!handMade.isEmpty());
        QTest::newRow("a progressive photo of a hand-made script whose bands end at different bits")
            << handMade << handMade << Outcome::Exact << 0;
    }

    // Sound photos stay as they are: a black photo whose optimised tables give its commonest codes all zero
    // bits (its data is zero bytes), and the photo turned losslessly with its old thumbnail kept.
    QImage black(640, 480, QImage::Format_RGB32);
    black.fill(Qt::black);
    const QByteArray blackPhoto = cjpegJpeg(black, {"-optimize"});
    if (!blackPhoto.isEmpty()) {
        QVERIFY(imageData(blackPhoto).contains(QByteArray(512, '\0')));
        QTest::newRow("a black photo whose data is zero bytes")
            << blackPhoto << blackPhoto << Outcome::Exact << 0;
    }
    const QByteArray turned =
        jpegtranJpeg(testsupport::sharedTestData(kWithThumbnail), {"-rotate", "90", "-copy", "all"});
    if (!turned.isEmpty())
        QTest::newRow("the photo turned, its old thumbnail kept") << turned << turned << Outcome::Exact << 0;
}

void TestPhotoData::outcome() {
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, original);
    QFETCH(Outcome, expected);
    QFETCH(int, ownUpTo);
    const QString input = m_tmp.path() + "/in/p.jpg";
    QDir().mkpath(m_tmp.path() + "/in");
    QVERIFY(testsupport::writeFile(input, bytes));
    const RoadResult result = lumivex::runs::RepairOneFile(input);
    const QStringList listed = lumivex::relativePathsOf(result.outputs);
    const QImage repaired = decodeFile(work() + "/p.jpg"), sound = decode(original);
    switch (expected) {
    case Outcome::Failed:
        QVERIFY2(!listed.contains("p.jpg"),
                 qPrintable(QString("listed at %1 dB").arg(psnr(repaired, sound))));
        QCOMPARE(result.status, RowStatus::Failed);
        QCOMPARE(result.reason.reason, lumivex::Reason::ImageDataDamaged);
        // The file's own thumbnail, where it holds one.
        QCOMPARE(listed.contains("Thumbnail Repaired/p_[T1].jpg"), holdsThumbnail(original));
        {
            // A sample brings a header and tables, not data: no link to one, and the photo's own original
            // as the sample adds nothing.
            QVERIFY(!lumivex::sampleMayHelp(result.reason.reason));
            const QString sample = m_tmp.path() + "/in/sample.jpg";
            QVERIFY(testsupport::writeFile(sample, original));
            lumivex::runs::EndRun();
            lumivex::runs::BeginRun(work());
            const RoadResult withSample = lumivex::runs::RepairOneFile(input, sample);
            QCOMPARE(withSample.status, RowStatus::Failed);
            QVERIFY(!lumivex::relativePathsOf(withSample.outputs).contains("p.jpg"));
            QCOMPARE(withSample.reason.reason, lumivex::Reason::ImageDataDamaged);
        }
        break;
    case Outcome::Exact:
        QCOMPARE(result.status, RowStatus::Outputs);
        QVERIFY(listed.contains("p.jpg"));
        QCOMPARE(repaired, sound);
        break;
    case Outcome::OwnCut:
        QCOMPARE(result.status, RowStatus::Outputs);
        QVERIFY(listed.contains("p.jpg"));
        QCOMPARE(repaired, decode(ownUpTo > 0 ? bytes.left(ownUpTo) + QByteArray("\xFF\xD9", 2) : bytes));
        break;
    case Outcome::AsItStands: {
        QCOMPARE(result.status, RowStatus::Outputs);
        QVERIFY(listed.contains("p.jpg"));
        const double asItStands = psnr(decode(bytes), sound);
        QVERIFY2(psnr(repaired, sound) >= asItStands - 0.5,
                 qPrintable(QString("%1 dB, as it stands %2 dB").arg(psnr(repaired, sound)).arg(asItStands)));
        break;
    }
    case Outcome::AsTheCutIs: {
        QCOMPARE(result.status, RowStatus::Outputs);
        QVERIFY(listed.contains("p.jpg"));
        const double cut = psnr(decode(bytes.left(ownUpTo) + QByteArray("\xFF\xD9", 2)), sound);
        QVERIFY2(psnr(repaired, sound) >= cut - 1,
                 qPrintable(QString("%1 dB, the honest cut %2 dB").arg(psnr(repaired, sound)).arg(cut)));
        break;
    }
    }
}

void TestPhotoData::flatPhotoCutInsideItsZeros_data() {
    QTest::addColumn<QImage>("thumbnail"); // its Exif thumbnail; none where null
    QTest::addColumn<bool>("listed");
    QImage black(160, 120, QImage::Format_RGB32);
    black.fill(Qt::black);
    QImage grey = black;
    grey.fill(QColor(128, 128, 128));
    QTest::newRow("a black thumbnail") << black << true;
    QTest::newRow("no thumbnail") << QImage() << false;
    QTest::newRow("a thumbnail of a real picture") << testImage(160, 120) << false;
    QTest::newRow("a grey thumbnail") << grey << false;
    QTest::newRow("a black thumbnail of another shape") << black.scaled(90, 120) << false;
}

// An all-black progressive photo whose DC scan codes its first block in the data's first byte and every
// other block in zero bits, cut short inside those zeros: a photo wiped from its second byte on looks the
// same. Where its own thumbnail shows the black picture the zeros paint, it is listed as any cut is, pixel
// for pixel as a decoder shows the cut file; where the thumbnail shows anything else, or there is none, it
// fails, its thumbnail listed.
void TestPhotoData::flatPhotoCutInsideItsZeros() {
    QFETCH(QImage, thumbnail);
    QFETCH(bool, listed);
    // A DC quantizer of 3 and the point transform of 1 code the black block's difference, -171, in 8 bits
    // behind its 2-bit size code: the first byte, and two zero bits of the next.
    QTemporaryDir tables;
    QVERIFY(tables.isValid());
    const QString quantizers = tables.filePath("q.txt");
    QVERIFY(testsupport::writeFile(quantizers, "3" + QByteArray(" 16").repeated(63) + "\n"));
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(Qt::black);
    const QByteArray plain =
        cjpegJpeg(picture, {"-quality", "50", "-qtables", quantizers, "-sample", "1x1", "-progressive"});
    if (plain.isEmpty())
        QSKIP("cjpeg is not installed");
    testsupport::CameraExif exif;
    exif.thumbnail = thumbnail.isNull() ? QByteArray() : qtJpeg(thumbnail, 90);
    const QByteArray photo = thumbnail.isNull()
                                 ? plain
                                 : plain.left(2) + testsupport::cameraExifSegment(exif).bytes + plain.mid(2);
    const int dataStart = imageDataRange(photo).first, cut = placeIn(photo, 0.2);
    QCOMPARE(photo.mid(dataStart, 2), QByteArray("\x95\0", 2));
    QCOMPARE(photo.mid(dataStart + 1, cut - dataStart - 1), QByteArray(cut - dataStart - 1, '\0'));
    QVERIFY(cut - dataStart > 512);

    const QString input = m_tmp.path() + "/in/p.jpg";
    QDir().mkpath(m_tmp.path() + "/in");
    QVERIFY(testsupport::writeFile(input, photo.left(cut)));
    const RoadResult result = lumivex::runs::RepairOneFile(input);
    const QStringList outputs = lumivex::relativePathsOf(result.outputs);
    QCOMPARE(outputs.contains("Thumbnail Repaired/p_[T1].jpg"), !thumbnail.isNull());
    if (!listed) {
        QCOMPARE(result.status, RowStatus::Failed);
        QVERIFY(!outputs.contains("p.jpg"));
        QCOMPARE(result.reason.reason, lumivex::Reason::ImageDataDamaged);
        return;
    }
    QCOMPARE(result.status, RowStatus::Outputs);
    QVERIFY(outputs.contains("p.jpg"));
    QCOMPARE(decodeFile(work() + "/p.jpg"), decode(photo.left(cut)));
}

// A sample from the same camera brings its header, never a picture of data that is not the damaged photo's:
// another photo's data written with the same tables reads cleanly behind the sample's header, up to that
// photo's own end. The photo's own data comes back with it.
void TestPhotoData::sampleAddsNoOtherPhotosData() {
    const QByteArray sample = cjpegJpeg(testImage(640, 480), {"-quality", "85"});
    if (sample.isEmpty())
        QSKIP("cjpeg is not installed");
    const QByteArray own = cjpegJpeg(testImage(640, 480).mirrored(true, false), {"-quality", "85"});
    const QByteArray smaller = cjpegJpeg(testImage(320, 240).mirrored(true, true), {"-quality", "85"});
    // The damaged photo: its header wiped up to its scan header, its thumbnail kept in an Exif segment.
    auto headerWiped = [&](const QByteArray& data) {
        QByteArray photo = withApp1(own.left(imageDataRange(own).first),
                                    qtJpeg(testImage(640, 480).mirrored(true, false).scaled(160, 120), 75)) +
                           data + QByteArray("\xFF\xD9", 2);
        const int app1End = 4 + (uchar(photo[4]) << 8 | uchar(photo[5]));
        const int scan = photoHeaderSegments(photo).last();
        for (int i = app1End; i < scan; ++i)
            photo[i] = '\0';
        return photo;
    };
    const QString sampleFile = m_tmp.path() + "/in/sample.jpg";
    QDir().mkpath(m_tmp.path() + "/in");
    QVERIFY(testsupport::writeFile(sampleFile, sample));
    for (const bool ownData : {true, false}) {
        const QString input = m_tmp.path() + "/in/p.jpg";
        QVERIFY(testsupport::writeFile(input, headerWiped(imageData(ownData ? own : smaller))));
        const RoadResult result = lumivex::runs::RepairOneFile(input, sampleFile);
        const QStringList listed = lumivex::relativePathsOf(result.outputs);
        QCOMPARE(listed.contains("p.jpg"), ownData);
        if (ownData)
            QCOMPARE(decodeFile(work() + "/p.jpg"), decode(own));
        lumivex::runs::EndRun();
        lumivex::runs::BeginRun(work());
    }
}

QTEST_GUILESS_MAIN(TestPhotoData)
#include "tst_photo_data.moc"
