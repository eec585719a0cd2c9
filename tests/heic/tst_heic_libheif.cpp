// Real HEIC photos whose header was damaged are rebuilt and must decode in libheif's heif-convert to the
// same pixels as the undamaged file.
#include "app/GlobalData.h"
#include "heic/HeicReconstruction.h"
#include "support/TestData.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class TestHeicLibheif : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_converter;

    QByteArray m_expected; // the undamaged grid, decoded

    // The decoded picture as raw YUV planes (y4m), which heif-convert writes far faster than PNG; equal
    // bytes mean equal pixels.
    QByteArray decode(const QString& heicPath, const QString& name) {
        const QString y4mPath = m_dir.path() + "/" + name + ".y4m";
        QFile::remove(y4mPath);
        QProcess process;
        process.start(m_converter, {"--quiet", heicPath, y4mPath});
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0)
            return {};
        return testsupport::readFile(y4mPath);
    }

    // Zeroes what the rebuild writes anew: the ftyp brands, the meta size, version and flags, the boxes in
    // front of iinf (hdlr, dinf, pitm) and the item locations.
    static QByteArray damageHeader(QByteArray bytes) {
        const int iinf = bytes.indexOf("iinf") - 4;
        const int iloc = bytes.indexOf("iloc") - 4;
        const int ilocSize = int(qFromBigEndian<quint32>(bytes.constData() + iloc));
        bytes.replace(8, 16, QByteArray(16, '\0'));
        bytes.replace(24, 4, QByteArray(4, '\0'));
        bytes.replace(32, iinf - 32, QByteArray(iinf - 32, '\0'));
        bytes.replace(iloc + 8, ilocSize - 8, QByteArray(ilocSize - 8, '\0'));
        return bytes;
    }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        m_converter = QStandardPaths::findExecutable("heif-convert");
        if (m_converter.isEmpty())
            QSKIP("heif-convert (libheif-examples) is not installed");
        m_expected = decode(testsupport::sharedTestData("file-type/fixture-heic.heic"), "original");
        QVERIFY(m_expected.startsWith("YUV4MPEG2 W3024 H4032"));
    }

    void init() {
        g_data.m_strTempRepairedPath = m_dir.path() + "/work";
        QDir().mkpath(g_data.m_strTempRepairedPath);
        g_data.m_listRepairOutputs.clear();
        g_data.m_runOutputNames.clear();
        g_data.m_bStopRequested = 0;
    }

    void gridRoundTrip_data() {
        QTest::addColumn<bool>("withSample");
        QTest::newRow("template rebuild") << false;
        QTest::newRow("sample rebuild") << true;
    }
    void gridRoundTrip() {
        QFETCH(bool, withSample);
        const QString original = testsupport::sharedTestData("file-type/fixture-heic.heic");
        const QByteArray bytes = testsupport::readFile(original);
        QVERIFY(!bytes.isEmpty());
        const QString damaged = m_dir.path() + "/fixture-heic.heic";
        QVERIFY(testsupport::writeFile(damaged, damageHeader(bytes)));
        QVERIFY(decode(damaged, "damaged").isEmpty());

        HeicReconstruction engine;
        QString name;
        if (withSample) {
            HeicReconstruction classifier;
            QCOMPARE(classifier.ClassifyHeicLayout(damaged), 48);
            name = engine.RebuildHeicFromSample(damaged, original);
        } else {
            QCOMPARE(engine.CheckHeic(damaged), 1);
            name = engine.RebuildHeic(damaged);
        }
        QVERIFY(engine.CopyHeicImageData(name));
        QCOMPARE(g_data.m_listRepairOutputs, QStringList{name});

        const QByteArray rebuilt = decode(g_data.m_strTempRepairedPath + "/HEIC_Repaired/" + name, "rebuilt");
        QCOMPARE(rebuilt.size(), m_expected.size());
        QVERIFY(rebuilt == m_expected);
    }

    // Single images carry no grid tiles that the rebuild knows: the check refuses them and nothing is
    // written.
    void singleImagesAreRefused_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("rainbow") << "libheif/rainbow-451x461.heic";
        QTest::newRow("example") << "libheif/example.heic";
        QTest::newRow("mif1") << "file-type/fixture-mif1.heic";
    }
    void singleImagesAreRefused() {
        QFETCH(QString, file);
        HeicReconstruction engine;
        QCOMPARE(engine.CheckHeic(testsupport::sharedTestData(file)), 0);
        QCOMPARE(g_data.m_bHeicUnsupported, 1);
        QVERIFY(engine.RebuildHeic(testsupport::sharedTestData(file)).isEmpty());
        QVERIFY(!engine.CopyHeicImageData(QString()));
        QVERIFY(g_data.m_listRepairOutputs.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestHeicLibheif)
#include "tst_heic_libheif.moc"
