// The extractors on real files: byte-identical to exiftool where both reach a preview through the file's
// directories, and no crash or hang on any sample file, its truncations and single-byte corruptions.
#include "RawTestRunner.h"
#include "support/RequireTestData.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

class TestRawRealFiles : public QObject {
    Q_OBJECT
private slots:
    void matchesExiftool_data();
    void matchesExiftool();
    void cutShortOnlyWhereItIs_data();
    void cutShortOnlyWhereItIs();
    void everyFileThroughEveryExtractor();

private:
    rawtest::Runner m_runner;
};

void TestRawRealFiles::matchesExiftool_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("exiftoolTag");
    QTest::addColumn<QString>("ourOutput");
    // CR3 thumbnails are written at the length the THMB box states, which in this camera's file is one
    // byte less than the rest of the box that exiftool takes.
    QTest::addColumn<int>("shorterBy");
    QTest::newRow("ARW IFD1 thumbnail") << "file-type/fixture-sony-zv-e10.arw"
                                        << "ThumbnailImage"
                                        << "fixture-sony-zv-e10_2.jpg" << 0;
    QTest::newRow("CR3 THMB thumbnail") << "file-type/fixture.cr3"
                                        << "ThumbnailImage"
                                        << "fixture_3.jpg" << 1;
    // This sample's previews are text stand-ins; CR3 previews are written without a JPEG check, so they
    // show that the box walk reaches the PRVW box and the first track's sample.
    QTest::newRow("CR3 PRVW stand-in") << "exiftool/CanonRaw.cr3"
                                       << "PreviewImage"
                                       << "CanonRaw_2.jpg" << 0;
    QTest::newRow("CR3 full-size stand-in") << "exiftool/CanonRaw.cr3"
                                            << "JpgFromRaw"
                                            << "CanonRaw_1.jpg" << 0;
    QTest::newRow("RAF header preview") << "exiftool/FujiFilm.raf"
                                        << "PreviewImage"
                                        << "FujiFilm_1.jpg" << 0;
    QTest::newRow("RAF IFD1 thumbnail") << "exiftool/FujiFilm.raf"
                                        << "ThumbnailImage"
                                        << "FujiFilm_2.jpg" << 0;
}

void TestRawRealFiles::matchesExiftool() {
    QFETCH(QString, file);
    QFETCH(QString, exiftoolTag);
    QFETCH(QString, ourOutput);
    QFETCH(int, shorterBy);
    const QString exiftool = QStandardPaths::findExecutable("exiftool");
    if (exiftool.isEmpty())
        QSKIP("exiftool is not installed");
    LUMIVEX_REQUIRE_TESTDATA(file);
    const QString path = testsupport::sharedTestData(file);
    QProcess p;
    p.start(exiftool, {"-m", "-b", "-" + exiftoolTag, path});
    QVERIFY(p.waitForFinished(60000));
    const QByteArray expected = p.readAllStandardOutput();
    QVERIFY2(!expected.isEmpty(), "exiftool extracted nothing");

    m_runner.reset();
    const QStringList names = m_runner.extractFile(path, QFileInfo(path).suffix());
    QVERIFY2(names.contains(ourOutput), qPrintable(names.join(", ")));
    QCOMPARE(m_runner.output(ourOutput), expected.left(expected.size() - shorterBy));
}

void TestRawRealFiles::cutShortOnlyWhereItIs_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("cutShort");
    // Whole files, though their writer replaced their previews and image data with stand-ins.
    for (const char* file :
         {"exiftool/CanonRaw.cr2", "exiftool/CanonRaw.cr3", "exiftool/CanonRaw.crw", "exiftool/DNG.dng",
          "exiftool/ExifTool.tif", "exiftool/FujiFilm.raf", "exiftool/KyoceraRaw.raw", "exiftool/Minolta.mrw",
          "exiftool/Nikon.nef", "exiftool/Panasonic.rw2"})
        QTest::newRow(file) << file << false;
    // Cut to 100 000 or 131 072 bytes by their upstream, their larger previews and raw data with them.
    for (const char* file :
         {"file-type/fixture-sony-zv-e10.arw", "file-type/fixture-Leica-M10.dng", "file-type/fixture.cr3"})
        QTest::newRow(file) << file << true;
}

// A real file is taken for cut short where it is, and only there.
void TestRawRealFiles::cutShortOnlyWhereItIs() {
    QFETCH(QString, file);
    QFETCH(bool, cutShort);
    LUMIVEX_REQUIRE_TESTDATA(file);
    const QString path = testsupport::sharedTestData(file);
    m_runner.reset();
    m_runner.extractFile(path, QFileInfo(path).suffix());
    QCOMPARE(m_runner.lastCutShort(), cutShort);
}

void TestRawRealFiles::everyFileThroughEveryExtractor() {
    // Whole files, then for the small ones truncations and single-byte corruptions at spread positions.
    LUMIVEX_REQUIRE_TESTDATA("");
    QVector<QByteArray> inputs;
    QDirIterator it(testsupport::sharedTestData(""), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QByteArray bytes = testsupport::readFile(it.next());
        inputs.append(bytes);
        if (bytes.size() > 150000)
            continue;
        for (int cut : {8, 64, bytes.size() / 3, bytes.size() / 2, bytes.size() - 1})
            if (cut > 0 && cut < bytes.size())
                inputs.append(bytes.left(cut));
        for (int k = 1; k <= 6; ++k) {
            QByteArray corrupt = bytes;
            const int pos = int((qint64(bytes.size()) * k * 7919 / 9) % qMax(1, bytes.size()));
            if (pos < corrupt.size())
                corrupt[pos] = char(uchar(corrupt[pos]) ^ (k & 1 ? 0xFF : 0x80));
            inputs.append(corrupt);
        }
    }
    QVERIFY(inputs.size() > 30);
    QElapsedTimer timer;
    timer.start();
    QStringList suffixes = rawtest::extractorsBySuffix().keys();
    suffixes.removeOne("TIF"); // the same extractor as TIFF
    const QString path = m_runner.inputPath("sample.bin");
    QDir().mkpath(QFileInfo(path).path());
    for (const QByteArray& input : inputs) {
        QVERIFY(testsupport::writeFile(path, input));
        for (const QString& suffix : suffixes) {
            m_runner.reset();
            m_runner.extractFile(path, suffix);
        }
    }
    qInfo("%d inputs through every extractor in %lld ms", int(inputs.size()), timer.elapsed());
}

QTEST_GUILESS_MAIN(TestRawRealFiles)
#include "tst_raw_real_files.moc"
