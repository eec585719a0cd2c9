// PhotoEvidence: whether image data is the photo's, told by what the walk read of it and by the photo's own
// thumbnail. Reading cleanly is no evidence; a picture of the photo is made of data read in step from its
// first byte, or of data its thumbnail shows to be the photo's.
#include "support/JpegFixtures.h"

#include "jpeg/JpegDecode.h"
#include "jpeg/PhotoEvidence.h"
#include "jpeg/ScanCheck.h"

#include <QPainter>
#include <QtTest>

#include <random>

using namespace jpegtest;
using lumivex::jpeg::judgePhotosData;
using lumivex::jpeg::PhotoDataVerdict;
using lumivex::jpeg::PictureSketch;
using lumivex::jpeg::ScanCheck;
using lumivex::jpeg::ThumbnailSays;

namespace {

ScanCheck walk(const QByteArray& jpeg, bool dataWhole = false) {
    return lumivex::jpeg::checkScans(
        lumivex::ByteReader(reinterpret_cast<const uint8_t*>(jpeg.constData()), size_t(jpeg.size())),
        dataWhole);
}

// A picture of soft blobs of many sizes and shades over a gradient, as photos hold detail at every scale;
// `seed` picks the blobs.
QImage blobs(int width, int height, unsigned seed) {
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, QColor(120, 160, 220));
    sky.setColorAt(1, QColor(90, 80, 60));
    painter.fillRect(image.rect(), sky);
    std::mt19937 random(seed);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 120; ++i) {
        const int size = int(random() % unsigned(width / 6)) + width / 60;
        painter.setBrush(QColor(int(random() % 256), int(random() % 256), int(random() % 256)));
        painter.drawEllipse(int(random() % unsigned(width)) - size / 2,
                            int(random() % unsigned(height)) - size / 2, size, size);
    }
    return image;
}

// The luminance of a JPEG as PictureSketch holds it, as the photo's thumbnail is read.
PictureSketch luminanceOf(const QByteArray& jpeg) {
    PictureSketch sketch;
    lumivex::jpeg::DecodeLimits limits;
    limits.maxPixels = limits.fullSizeUpTo = int64_t(1) << 22;
    lumivex::jpeg::decodeJpeg(reinterpret_cast<const uint8_t*>(jpeg.constData()), size_t(jpeg.size()), limits,
                              &sketch);
    return sketch;
}

} // namespace

Q_DECLARE_METATYPE(ThumbnailSays)

class TestPhotoEvidence : public QObject {
    Q_OBJECT

private slots:
    void whetherAPictureWasMade_data();
    void whetherAPictureWasMade();
    void thumbnailComparison_data();
    void thumbnailComparison();
};

namespace {

// The photo with its image data from `fraction` of it on replaced by `data`, and its EOI.
QByteArray dataReplaced(const QByteArray& jpeg, double fraction, const QByteArray& data) {
    const auto [start, end] = imageDataRange(jpeg);
    return jpeg.left(start + int((end - start) * fraction)) + data + QByteArray("\xFF\xD9", 2);
}

QByteArray imageDataOf(const QByteArray& jpeg) {
    const auto [from, to] = imageDataRange(jpeg);
    return jpeg.mid(from, to - from);
}

} // namespace

void TestPhotoEvidence::whetherAPictureWasMade_data() {
    QTest::addColumn<QByteArray>("jpeg");
    QTest::addColumn<bool>("picture");
    // Where the photo's own data stops, as a stream position; -1: it is the photo's to the end.
    QTest::addColumn<qint64>("ownUpTo");
    const QByteArray photo = optimizedJpeg(testImage(640, 480));
    const QImage picture = testImage(800, 600).mirrored(true, false);
    const QByteArray other = imageDataOf(optimizedJpeg(picture));
    const QByteArray otherProgressive = imageDataOf(progressiveJpeg(picture));
    QByteArray random(imageDataOf(photo).size(), '\0');
    for (int i = 0; i < random.size(); ++i)
        random[i] = char((i * 2654435761u) >> 13);
    auto ownUpTo = [&](double fraction) { return qint64(dataReplaced(photo, fraction, {}).size() - 2); };
    QTest::newRow("another photo's data from the start")
        << dataReplaced(photo, 0, other) << false << ownUpTo(0);
    QTest::newRow("a progressive photo's scans from the start")
        << dataReplaced(photo, 0, otherProgressive) << false << ownUpTo(0);
    QTest::newRow("random bytes from the start") << dataReplaced(photo, 0, random) << false << ownUpTo(0);
    QTest::newRow("right up to 10 %, then another photo's data")
        << dataReplaced(photo, 0.1, other) << true << ownUpTo(0.1);
    QTest::newRow("right up to 50 %, then random bytes")
        << dataReplaced(photo, 0.5, random) << true << ownUpTo(0.5);
    QTest::newRow("right up to 70 %, then a progressive photo's scans")
        << dataReplaced(photo, 0.7, otherProgressive) << true << ownUpTo(0.7);
    // The first bit at 20 % of the data that puts it out of step, for a while.
    int bit = 0;
    while (bit < 8 && walk(scanBitFlipped(photo, 0.2, bit), true).firstWrong < 0)
        ++bit;
    QVERIFY(bit < 8);
    QTest::newRow("a bit flipped at 20 %: back in step")
        << scanBitFlipped(photo, 0.2, bit) << true << qint64(-1);
    // A photo of a few MCUs tells nothing either way.
    QTest::newRow("a tiny photo, random bytes")
        << dataReplaced(optimizedJpeg(testImage(16, 16)), 0, random.left(40)) << true << qint64(-1);
}

// Data that reads wrong from its start and never comes back into step made no picture of the photo; a
// stretch that reads right, from the start or after a place that went wrong, made one. Where the data reads
// wrong and never comes back into step, the walk tells where the photo's own data stops, within a few MCUs.
void TestPhotoEvidence::whetherAPictureWasMade() {
    QFETCH(QByteArray, jpeg);
    QFETCH(bool, picture);
    QFETCH(qint64, ownUpTo);
    const ScanCheck check = walk(jpeg, true);
    QVERIFY(check.walked);
    QVERIFY(check.firstWrong >= 0);
    const PhotoDataVerdict verdict = judgePhotosData(check, nullptr);
    QCOMPARE(verdict.pictureMade, picture);
    if (!picture)
        return;
    if (ownUpTo < 0) {
        QCOMPARE(verdict.photosDataEndsAt, qint64(-1));
        return;
    }
    // An MCU of this photo takes some 90 bytes; data that is not its own reads wrong within a few.
    QVERIFY2(verdict.photosDataEndsAt >= ownUpTo - 128 && verdict.photosDataEndsAt <= ownUpTo + 1024,
             qPrintable(QString("own data up to %1, ends at %2").arg(ownUpTo).arg(verdict.photosDataEndsAt)));
}

void TestPhotoEvidence::thumbnailComparison_data() {
    QTest::addColumn<QImage>("thumbnail");
    QTest::addColumn<ThumbnailSays>("says");
    const QImage picture = blobs(1200, 800, 1);
    QTest::newRow("its own thumbnail") << picture.scaled(160, 107) << ThumbnailSays::Agrees;
    QImage barred(160, 120, QImage::Format_RGB32);
    barred.fill(Qt::black);
    QPainter(&barred).drawImage(0, 6, picture.scaled(160, 107));
    QTest::newRow("its own, with black bars above and below") << barred << ThumbnailSays::Agrees;
    QTest::newRow("its own, stretched to 4:3") << picture.scaled(160, 120) << ThumbnailSays::Agrees;
    QTest::newRow("another picture's") << blobs(1200, 800, 2).scaled(160, 107) << ThumbnailSays::Disagrees;
    // A thumbnail of another shape shows the photo as it was before it was turned: it tells nothing.
    QTest::newRow("its own, turned") << picture.scaled(160, 107).transformed(QTransform().rotate(90))
                                     << ThumbnailSays::Nothing;
    QImage flat(160, 107, QImage::Format_RGB32);
    flat.fill(QColor(128, 128, 128));
    QTest::newRow("one flat grey") << flat << ThumbnailSays::Nothing;
}

// The photo's own thumbnail agrees with the picture its data paints, whether it holds the picture with black
// bars or stretched; another picture's disagrees; one that shows too little detail or another shape tells
// nothing. Over the whole picture, and over a part of its rows.
void TestPhotoEvidence::thumbnailComparison() {
    QFETCH(QImage, thumbnail);
    QFETCH(ThumbnailSays, says);
    const ScanCheck check = walk(qtJpeg(blobs(1200, 800, 1), 90), true);
    QVERIFY(check.readsClean());
    QVERIFY(check.firstScan.picture);
    const PictureSketch& picture = *check.firstScan.picture;
    const PictureSketch theirs = luminanceOf(qtJpeg(thumbnail, 75));
    QVERIFY(!theirs.empty());
    QCOMPARE(lumivex::jpeg::compareWithThumbnail(picture, 0, picture.rows(), theirs).says, says);
    QCOMPARE(lumivex::jpeg::compareWithThumbnail(picture, picture.rows() / 2, picture.rows(), theirs).says,
             says);
}

QTEST_GUILESS_MAIN(TestPhotoEvidence)
#include "tst_photo_evidence.moc"
