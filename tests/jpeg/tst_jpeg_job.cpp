// The repair of one JPEG as a value: a job holds the file's bytes and everything its work shares, and
// runs without the program-wide state record. An output checked in memory and one written on into its
// file and checked there come out the same.
#include "support/FileSizeLimit.h"
#include "support/JpegFixtures.h"
#include "support/TestData.h"

#include "app/GlobalData.h"
#include "jpeg/JpegJob.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QtTest>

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

} // namespace

class TestJpegJob : public QObject {
    Q_OBJECT
    QTemporaryDir m_tmp;

    // A job over `bytes` named x.jpg, writing below a folder of its own.
    JpegJob jobFor(const QByteArray& bytes, const QString& folder) {
        JpegJob job;
        job.input =
            lumivex::ByteReader(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
        job.fileName = QStringLiteral("/x.jpg");
        job.workFolder = folder + "/work";
        QDir().mkpath(job.workFolder);
        return job;
    }

private slots:
    void jobsRunWithoutTheRecord_data();
    void jobsRunWithoutTheRecord();
    void outputThatCannotBeWrittenEndsTheJob_data();
    void outputThatCannotBeWrittenEndsTheJob();
};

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
        << QStringList{"Thumbnail Repaired/x_[T1].jpg", "Thumbnail Repaired/x_[T2].jpg",
                       "Thumbnail Repaired/x_[T3].jpg", "x.jpg"}
        << "TTTP" << 1 << 4;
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

QTEST_GUILESS_MAIN(TestJpegJob)
#include "tst_jpeg_job.moc"
