// The repair of one JPEG as a value: a job holds the file's bytes and everything its work shares, and
// runs without the program-wide state record. An output checked in memory and one written on into its
// file and checked there come out the same.
#include "support/FileSizeLimit.h"
#include "support/JpegFixtures.h"
#include "support/StopRequest.h"
#include "support/TestData.h"

#include "app/GlobalData.h"
#include "jpeg/JpegJob.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>

using namespace jpegtest;
using lumivex::OutputRole;
using lumivex::jpeg::JpegJob;

namespace {

// Every file below a folder, relative to it, with its bytes.
QMap<QString, QByteArray> FilesBelow(const QString& folder) {
    QMap<QString, QByteArray> files;
    for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), testsupport::readFile(path));
    }
    return files;
}

// The photo carrying `count` copies of `image`, each in an APP1 segment of its own.
QByteArray withApp1Images(const QByteArray& photo, const QByteArray& image, int count) {
    QByteArray segments;
    for (int i = 0; i < count; ++i)
        segments += segment(0xE1, QByteArray("Exif\0\0", 6) + image);
    return photo.left(2) + segments + photo.mid(2);
}

} // namespace

class TestJpegJob : public QObject {
    Q_OBJECT
    QTemporaryDir m_tmp;

    // A job over `bytes` named x.jpg, writing below a folder of its own.
    JpegJob jobFor(const QByteArray& bytes, const QString& folder) {
        JpegJob job(
            lumivex::ByteReader(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())));
        job.fileName = QStringLiteral("/x.jpg");
        job.workFolder = folder + "/work";
        QDir().mkpath(job.workFolder);
        return job;
    }

private slots:
    void streamsInTheirFileAreWalkedToo_data();
    void streamsInTheirFileAreWalkedToo();
    void jobsRunWithoutTheRecord_data();
    void jobsRunWithoutTheRecord();
    void outputThatCannotBeWrittenEndsTheJob_data();
    void outputThatCannotBeWrittenEndsTheJob();
    void photoPastTheBoundIsNotKept_data();
    void photoPastTheBoundIsNotKept();
    void photoPastTheCap_data();
    void photoPastTheCap();
    void embeddedImagesShareOneAllowance_data();
    void embeddedImagesShareOneAllowance();
    void stopDuringADecodeEndsTheJob_data();
    void stopDuringADecodeEndsTheJob();
    void everyEmbeddedImageIsOneOutput_data();
    void everyEmbeddedImageIsOneOutput();
};

void TestJpegJob::streamsInTheirFileAreWalkedToo_data() {
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("damage");
    for (const QString options : {"-progressive -restart 1", "-restart 4B"}) {
        QTest::newRow(qPrintable(options + ", its DRI's low bit flipped")) << options << "flip";
        QTest::newRow(qPrintable(options + ", its DRI removed")) << options << "remove";
    }
    QTest::newRow("-restart 1B, every tenth marker lost") << "-restart 1B" << "lost";
}

// An output too large to be held in memory goes on in its file: its data is walked there as it would be in
// memory, so the restart interval its markers show, and markers put in order, give a photo that large too.
void TestJpegJob::streamsInTheirFileAreWalkedToo() {
    QFETCH(QString, options);
    QFETCH(QString, damage);
    const QByteArray sound = cjpegJpeg(testImage(320, 240), options.split(' ') << "-optimize");
    if (sound.isEmpty())
        QSKIP("cjpeg is not installed");
    QByteArray bytes;
    if (damage == "lost") {
        bytes = restartMarkersRewritten(sound, restartMarkers(sound), [](int i, const QByteArray& marker) {
            return i % 10 == 9 ? QByteArray() : marker;
        });
    } else {
        bytes = restartIntervalDamaged(sound, damage);
    }
    for (const int64_t inMemory : {lumivex::limits::kOutputHeldInMemory, int64_t(0)}) {
        const QString folder = m_tmp.path() + "/" + QTest::currentDataTag() + QString::number(inMemory);
        JpegJob job = jobFor(bytes, folder);
        job.outputInMemoryUpTo = inMemory;
        lumivex::jpeg::repairJpeg(job);
        QCOMPARE(lumivex::relativePathsOf(job.outputs), QStringList{"x.jpg"});
        QCOMPARE(decodeFile(job.workFolder + "/x.jpg"), decode(sound));
    }
}

void TestJpegJob::jobsRunWithoutTheRecord_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("outputs"); // after the save stage and, when it ran, the header rebuild
    QTest::addColumn<QString>("roles");
    QTest::addColumn<int>("invalid");
    QTest::addColumn<int>("results"); // every result recorded, kept or not

    const QByteArray sound = qtJpeg(150, 100);
    const QByteArray thumb1 = qtJpeg(40, 30, 70), thumb2 = qtJpeg(24, 16, 60);
    const QByteArray gap(1, '\0');
    QTest::newRow("photo with a thumbnail")
        << withApp1(sound, thumb1) << QStringList{"x.jpg", "Thumbnail Repaired/x_[T1].jpg"} << "PT" << 0 << 2;
    QTest::newRow("three images: thumbnails, then the rebuilt photo")
        << sound + gap + thumb1 + gap + thumb2
        << QStringList{"Thumbnail Repaired/x_[T1].jpg", "Thumbnail Repaired/x_[T2].jpg", "x.jpg"} << "TTP"
        << 1 << 3;
    QTest::newRow("no JPEG at all") << QByteArray(5000, 'a') << QStringList{} << "" << 1 << 1;
}

void TestJpegJob::jobsRunWithoutTheRecord() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, outputs);
    QFETCH(QString, roles);
    QFETCH(int, invalid);
    QFETCH(int, results);

    QMap<QString, QByteArray> made[2];
    for (int spill = 0; spill < 2; ++spill) {
        const QString folder =
            m_tmp.path() + "/" + QTest::currentDataTag() + (spill ? "/spilled" : "/memory");
        JpegJob job = jobFor(bytes, folder);
        if (spill)
            job.outputInMemoryUpTo = 0;
        lumivex::jpeg::repairJpeg(job);
        QCOMPARE(job.invalidFiles, invalid);
        if (job.invalidFiles == 1)
            lumivex::jpeg::rebuildHeader(job);

        QCOMPARE(lumivex::relativePathsOf(job.outputs), outputs);
        QString rolesFound;
        for (const lumivex::RepairOutput& output : job.outputs) {
            rolesFound += output.role == OutputRole::Photo ? 'P' : 'T';
            QCOMPARE(output.size, decodeFile(job.workFolder + "/" + output.relativePath).size());
            QVERIFY(job.listedNames.contains("/" + output.fileName()));
        }
        QCOMPARE(rolesFound, roles);
        QCOMPARE(int(job.savedItemCount), results);
        made[spill] = FilesBelow(job.workFolder);
        QStringList sorted = outputs;
        sorted.sort();
        QCOMPARE(made[spill].keys(), sorted);
        // Nothing is written beside the work folder, and nothing but the outputs in it.
        QStringList everything;
        for (const QString& output : sorted)
            everything << "work/" + output;
        QCOMPARE(QStringList(FilesBelow(folder).keys()), everything);
    }
    // The same files, byte for byte, whether an output was checked in memory or in its file.
    QCOMPARE(made[1], made[0]);
    QCOMPARE(QSet<QByteArray>(made[0].cbegin(), made[0].cend()).size(), made[0].size());
    QCOMPARE(made[0].size(), outputs.size());
    // Nothing of the job reached the state record.
    QVERIFY(!g_data.m_pMarkerList.head && !g_data.m_pThumbMarkerList.head && !g_data.m_pStrayMarkerList.head);
    QVERIFY(g_data.m_listRepairOutputs.isEmpty());
    QCOMPARE(int(g_data.m_nSavedItemCount), 0);
    QCOMPARE(g_data.m_nInvalidFiles, 0);
}

void TestJpegJob::outputThatCannotBeWrittenEndsTheJob_data() {
    QTest::addColumn<bool>("spill"); // the stream goes on in its file instead of being held in memory
    QTest::newRow("held in memory") << false;
    QTest::newRow("written on in its file") << true;
}

// A photo larger than a file may be: the job keeps the reason and writes nothing more, neither the
// thumbnail nor the header rebuild, and leaves no file behind.
void TestJpegJob::outputThatCannotBeWrittenEndsTheJob() {
    QFETCH(bool, spill);
    const QByteArray photo = qtJpeg(400, 300);
    const QByteArray bytes = withApp1(photo, qtJpeg(40, 30, 70));
    const QString folder = m_tmp.path() + "/unwritable/" + QTest::currentDataTag();
    JpegJob job = jobFor(bytes, folder);
    if (spill)
        job.outputInMemoryUpTo = 0;
    {
        testsupport::FileSizeLimit limit(rlim_t(photo.size() / 2));
        QVERIFY(limit.isSet());
        lumivex::jpeg::repairJpeg(job);
        QVERIFY(!lumivex::jpeg::rebuildHeader(job));
    }
    QCOMPARE(job.writeError.failure, lumivex::WriteFailure::NoSpace);
    QCOMPARE(job.writeError.relativePath, QStringLiteral("x.jpg"));
    QVERIFY(job.outputs.isEmpty());
    QVERIFY(job.listedNames.isEmpty());
    QVERIFY(FilesBelow(folder).isEmpty());
}

void TestJpegJob::photoPastTheBoundIsNotKept_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("spill");
    QTest::addColumn<QStringList>("outputs"); // after the save stage and, when it ran, the header rebuild
    QTest::addColumn<bool>("overBound");      // the job says a decode passed the bound
    QTest::addColumn<int>("invalid");         // the photo was reported invalid: the header rebuild ran

    // 412 bytes that declare 16384 x 16384 in three components and ten empty scans: 1.6 GB of
    // coefficients for a decode that would walk 126 million blocks.
    const QByteArray empty = emptyProgressive(16384, 16384, 3, 10);
    QByteArray zeroed = empty;
    zeroed[0] = zeroed[1] = '\0';
    const QByteArray photo = progressiveJpeg(testImage(320, 240));
    for (bool spill : {false, true}) {
        const QString where = spill ? ", checked in its file" : ", checked in memory";
        QTest::newRow(qPrintable("16384 x 16384, ten empty scans" + where))
            << empty << spill << QStringList{} << true << 0;
        QTest::newRow(qPrintable("the same with an Exif thumbnail" + where))
            << withApp1(empty, qtJpeg(40, 30, 70)) << spill << QStringList{"Thumbnail Repaired/x_[T1].jpg"}
            << true << 0;
        QTest::newRow(qPrintable("the same, SOI zeroed: the header rebuild" + where))
            << zeroed << spill << QStringList{} << true << 1;
        QTest::newRow(qPrintable("progressive photo" + where))
            << photo << spill << QStringList{"x.jpg"} << false << 0;
    }
}

// A photo whose decode asks more work than its bytes can hold is no repair: nothing of it is kept or left
// in the work folder, its thumbnails are, and the job says why the photo is missing.
void TestJpegJob::photoPastTheBoundIsNotKept() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, spill);
    QFETCH(QStringList, outputs);
    QFETCH(bool, overBound);
    QFETCH(int, invalid);
    const QString folder = m_tmp.path() + "/bound/" + QTest::currentDataTag();
    JpegJob job = jobFor(bytes, folder);
    if (spill)
        job.outputInMemoryUpTo = 0;
    lumivex::jpeg::repairJpeg(job);
    QCOMPARE(job.invalidFiles, invalid);
    if (invalid == 1) {
        QVERIFY(!job.decodeOverBound);
        QVERIFY(!lumivex::jpeg::rebuildHeader(job));
    }
    QCOMPARE(lumivex::relativePathsOf(job.outputs), outputs);
    QCOMPARE(job.decodeOverBound, overBound);
    QStringList everything;
    for (const QString& output : outputs)
        everything << "work/" + output;
    QCOMPARE(QStringList(FilesBelow(folder).keys()), everything);
}

void TestJpegJob::photoPastTheCap_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("spill");
    QTest::addColumn<QStringList>("outputs"); // after the save stage and, when it ran, the header rebuild
    QTest::addColumn<bool>("tooLarge");       // the job says the photo is too large to be checked
    QTest::addColumn<QByteArray>("photo");    // what x.jpg shows, pixel for pixel; empty: no x.jpg

    // A 640 x 480 photo in 4:2:0 holds 900 KB of coefficients: with the cap lowered below them (see
    // photoPastTheCap), it stands for a photo of more than 67 MP in 4:4:4.
    const QByteArray photo = progressiveJpeg(testImage(640, 480));
    // The same frame in three components from a few hundred bytes: 1.8 MB.
    const QByteArray crafted = emptyProgressive(640, 480, 3, 10);
    QByteArray zeroed = crafted;
    zeroed[0] = zeroed[1] = '\0';
    for (bool spill : {false, true}) {
        const QString where = spill ? ", checked in its file" : ", checked in memory";
        QTest::newRow(qPrintable("sound progressive photo" + where))
            << photo << spill << QStringList{"x.jpg"} << false << photo;
        QTest::newRow(qPrintable("its frame in ten empty scans" + where))
            << crafted << spill << QStringList{} << true << QByteArray();
    }
    QTest::newRow("the same with an Exif thumbnail")
        << withApp1(crafted, qtJpeg(40, 30, 70)) << false << QStringList{"Thumbnail Repaired/x_[T1].jpg"}
        << true << QByteArray();
    QTest::newRow("the same, SOI zeroed: the header rebuild")
        << zeroed << false << QStringList{} << true << QByteArray();
    // An embedded image refused says nothing of the photo.
    const QByteArray small = qtJpeg(64, 48);
    QTest::newRow("a small photo carrying it in APP1")
        << withApp1Images(small, crafted, 1) << false << QStringList{"x.jpg"} << false << small;
}

// Past the cap on one decode's coefficients, a sound photo's own bytes pay for its check: it is repaired
// pixel-exact. A stream that asks as much from a few hundred bytes is refused before anything is
// allocated, and the job says the photo is too large to be checked, not that it declares more than its
// file can hold; its thumbnails are kept.
void TestJpegJob::photoPastTheCap() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, spill);
    QFETCH(QStringList, outputs);
    QFETCH(bool, tooLarge);
    QFETCH(QByteArray, photo);
    constexpr int64_t kCap = int64_t(256) << 10;
    const QString folder = m_tmp.path() + "/cap/" + QTest::currentDataTag();
    JpegJob job = jobFor(bytes, folder);
    job.decodeBudget = lumivex::jpeg::DecodeBudget(bytes.size(), kCap);
    if (spill)
        job.outputInMemoryUpTo = 0;
    lumivex::jpeg::repairJpeg(job);
    if (job.invalidFiles == 1)
        QVERIFY(!lumivex::jpeg::rebuildHeader(job));
    QCOMPARE(lumivex::relativePathsOf(job.outputs), outputs);
    QCOMPARE(job.photoTooLarge, tooLarge);
    QVERIFY(!job.decodeOverBound);
    QStringList everything;
    for (const QString& output : outputs)
        everything << "work/" + output;
    QCOMPARE(QStringList(FilesBelow(folder).keys()), everything);
    if (!photo.isEmpty())
        QCOMPARE(decodeFile(job.workFolder + "/x.jpg"), decode(photo));
    // Only the sound photo was checked, and its check held more than the cap.
    QCOMPARE(job.decodeBudget.spent().coefficientBytes > kCap, photo == bytes);
}

void TestJpegJob::embeddedImagesShareOneAllowance_data() {
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("allKept");

    // Each a picture as far as its data goes (a sixteenth of the blocks of its DC scan),
    // and claiming much more.
    // 8 MiB of coefficients each and few walks: the coefficient memory runs out.
    QTest::newRow("40 near-empty 1024 x 1024 CMYK images")
        << emptyProgressive(1024, 1024, 4, 6, 1024) << 40 << false;
    // Few coefficients, 250 scans of 16384 blocks each: the blocks walked run out.
    QTest::newRow("10 images of 250 empty scans") << emptyProgressive(1024, 1024, 1, 250, 256) << 10 << false;
    QTest::newRow("3 progressive thumbnails") << progressiveJpeg(testImage(160, 120)) << 3 << true;
}

// All the decodes of one input (its photo, each embedded image, each second look) draw on one allowance of
// the input's size: a small file of many images, each within what its own bytes may cost, cannot make
// every one of them cost the whole allowance again. The photo, checked first, comes out as it was.
void TestJpegJob::embeddedImagesShareOneAllowance() {
    QFETCH(QByteArray, image);
    QFETCH(int, count);
    QFETCH(bool, allKept);
    lumivex::jpeg::DecodeBudget alone(image.size());
    QVERIFY(alone.inspect(image).decodes());
    const QByteArray photo = progressiveJpeg(testImage(320, 240));
    const QByteArray bytes = withApp1Images(photo, image, count);
    JpegJob job = jobFor(bytes, m_tmp.path() + "/shared/" + QTest::currentDataTag());
    lumivex::jpeg::repairJpeg(job);

    const lumivex::jpeg::DecodeCost& spent = job.decodeBudget.spent();
    const lumivex::jpeg::DecodeCost& allowed = job.decodeBudget.allowed();
    QVERIFY(spent.blocksWalked > 0 && spent.coefficientBytes > 0);
    QVERIFY2(spent.coefficientBytes <= allowed.coefficientBytes && spent.blocksWalked <= allowed.blocksWalked,
             qPrintable(QString("spent %1 bytes, %2 blocks of %3, %4")
                            .arg(spent.coefficientBytes)
                            .arg(spent.blocksWalked)
                            .arg(allowed.coefficientBytes)
                            .arg(allowed.blocksWalked)));
    // Decoded each on its own, the images would cost more than the whole input may.
    const bool pastTheAllowance = alone.spent().coefficientBytes * count > allowed.coefficientBytes ||
                                  alone.spent().blocksWalked * count > allowed.blocksWalked;
    QCOMPARE(pastTheAllowance, !allKept);

    QVERIFY(!job.outputs.isEmpty());
    QCOMPARE(job.outputs.first().relativePath, QStringLiteral("x.jpg"));
    QCOMPARE(decodeFile(job.workFolder + "/x.jpg"), decode(photo));
    const int thumbnails = job.outputs.size() - 1;
    if (allKept) {
        QCOMPARE(thumbnails, count);
    } else {
        QVERIFY2(thumbnails >= 1 && thumbnails < count, qPrintable(QString::number(thumbnails)));
    }
    QCOMPARE(job.decodeOverBound, !allKept);
}

void TestJpegJob::stopDuringADecodeEndsTheJob_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("outputs"); // kept before the stop

    // Long, and within the bounds for a while: 2048 x 2048 in three components, its scans cut off only
    // after some forty walks of every block.
    QTest::newRow("one long decode") << progressiveHead(2048, 2048, 3) +
                                            progressiveDcScan(3, QByteArray(4, '\0')).repeated(200) + eoi()
                                     << QStringList{};
    // A small photo, then embedded images of 250 scans each, decoded until the file's allowance runs out.
    QTest::newRow("many embedded images")
        << withApp1Images(qtJpeg(64, 48), emptyProgressive(1024, 1024, 1, 250), 10) << QStringList{"x.jpg"};
}

// A stop request during the decode checks ends them and the job at once: counted in polls, not in time. The
// decodes ask thousands of times (before every row of blocks of every scan); after the request the job asks
// a few times more on its way out, starts no other decode and keeps nothing more.
void TestJpegJob::stopDuringADecodeEndsTheJob() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, outputs);
    const QString folder = m_tmp.path() + "/stop/" + QTest::currentDataTag();
    std::atomic<int> stop{0};
    std::atomic<uint64_t> polls{0};
    int64_t walkedWithoutTheStop = 0;
    {
        JpegJob job = jobFor(bytes, folder + "/whole");
        job.stop = lumivex::StopPoll(&stop, &polls);
        lumivex::jpeg::repairJpeg(job);
        walkedWithoutTheStop = job.decodeBudget.spent().blocksWalked;
    }
    const uint64_t pollsOfTheJob = polls.load();
    QVERIFY2(pollsOfTheJob > 5000, qPrintable(QString::number(pollsOfTheJob)));

    // The request goes out once 64 polls have passed: the small photo of the second row is checked by then.
    constexpr uint64_t kDeep = 64, kAskedAfterTheStop = 16;
    testsupport::StopRequest request(kDeep);
    JpegJob job = jobFor(bytes, folder + "/stopped");
    job.stop = request.poll();
    const testsupport::StopRequestPolls counted = request.during([&] { lumivex::jpeg::repairJpeg(job); });
    const uint64_t pollsAtStop = counted.atTheRequest, pollsInAll = counted.inAll;
    QVERIFY2(pollsAtStop < pollsOfTheJob / 4,
             qPrintable(QStringLiteral("the stop request came only after %1 polls").arg(pollsAtStop)));
    QVERIFY2(pollsInAll - pollsAtStop <= kAskedAfterTheStop,
             qPrintable(QStringLiteral("%1 polls after the stop request").arg(pollsInAll - pollsAtStop)));
    QVERIFY(job.decodeBudget.spent().blocksWalked < walkedWithoutTheStop);
    QCOMPARE(lumivex::relativePathsOf(job.outputs), outputs);
    QVERIFY(!job.decodeOverBound);
    QCOMPARE(QStringList(FilesBelow(job.workFolder).keys()), outputs);
}

void TestJpegJob::everyEmbeddedImageIsOneOutput_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArrayList>("embedded"); // the images the thumbnails show, in file order

    const QByteArray sound = qtJpeg(150, 100);
    const QByteArray thumb1 = qtJpeg(40, 30, 70), thumb2 = qtJpeg(24, 16, 60), thumb3 = qtJpeg(32, 24, 80);
    const QByteArray gap(1, '\0');
    QTest::newRow("two images behind the photo")
        << sound + gap + thumb1 + gap + thumb2 << QByteArrayList{thumb1, thumb2};
    // The APP1 segment's length reaches past the file: the file reads as several images one behind another.
    QByteArray broken = sound.left(2) + segment(0xE1, QByteArray("Exif\0\0", 6) + thumb1) +
                        segment(0xE2, "FPXR" + thumb2) + segment(0xE2, "FPXR" + thumb3) + sound.mid(2);
    broken.replace(4, 2, QByteArray::fromHex("ffff"));
    QTest::newRow("APP1 length FF FF over three thumbnails")
        << broken << QByteArrayList{thumb1, thumb2, thumb3};
}

// An image the file holds once is written out once, however many ways the damaged file offers to reach it,
// and none is left out for it.
void TestJpegJob::everyEmbeddedImageIsOneOutput() {
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArrayList, embedded);
    JpegJob job = jobFor(bytes, m_tmp.path() + "/once/" + QTest::currentDataTag());
    lumivex::jpeg::repairJpeg(job);
    if (job.invalidFiles == 1)
        lumivex::jpeg::rebuildHeader(job);

    QStringList thumbnails, expected;
    for (const lumivex::RepairOutput& output : job.outputs) {
        if (output.role == OutputRole::Thumbnail)
            thumbnails << output.relativePath;
    }
    for (int i = 1; i <= embedded.size(); ++i)
        expected << QStringLiteral("Thumbnail Repaired/x_[T%1].jpg").arg(i);
    QCOMPARE(thumbnails, expected);
    for (int i = 0; i < embedded.size(); ++i)
        QCOMPARE(decodeFile(job.workFolder + "/" + thumbnails[i]), decode(embedded[i]));
    QVERIFY(lumivex::relativePathsOf(job.outputs).contains(QStringLiteral("x.jpg")));
}

QTEST_GUILESS_MAIN(TestJpegJob)
#include "tst_jpeg_job.moc"
