// Real HEIC photos whose header was damaged are rebuilt and must decode in libheif's heif-convert to the
// same pixels as the undamaged file.
#include "app/GlobalData.h"
#include "heic/HeicReconstruction.h"
#include "support/IsoBoxBuilder.h"
#include "support/RequireTestData.h"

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

    static QByteArray boxOf(const QByteArray& bytes, const char* type) {
        const int at = bytes.indexOf(type) - 4;
        return bytes.mid(at, int(qFromBigEndian<quint32>(bytes.constData() + at)));
    }

    // The same grid in the other order phones write: ftyp, mdat (the tile items, then the thumbnail's
    // slice), meta (hdlr, iinf, pitm, iprp, iloc, iref, idat). The thumbnail stands in as a short slice of
    // its own, so 49 slices are counted for 51 items; Exif is left without data.
    static QByteArray mdatFirstArrangement(const QByteArray& real) {
        const int firstItem = 18738; // tile items 1 to 48 run from here to the end of the file
        const int mdatData = 24 + 8;
        const QByteArray thumbnail = QByteArray::fromHex("000000242801AF84") + QByteArray(32, '\x55');
        const QByteArray mdat = testsupport::box("mdat", real.mid(firstItem) + thumbnail);
        QByteArray iloc = boxOf(real, "iloc");
        for (int record = 16; record + 16 <= iloc.size(); record += 16) {
            const uint16_t id = qFromBigEndian<quint16>(iloc.constData() + record);
            const uint32_t offset = qFromBigEndian<quint32>(iloc.constData() + record + 8);
            testsupport::ByteWriter extent;
            if (id <= 48)
                extent.u32(offset - uint32_t(firstItem - mdatData))
                    .u32(qFromBigEndian<quint32>(iloc.constData() + record + 12));
            else if (id == 50)
                extent.u32(uint32_t(mdatData + real.size() - firstItem)).u32(uint32_t(thumbnail.size()));
            else if (id == 51)
                extent.u32(0).u32(0);
            if (extent.size())
                iloc.replace(record + 8, 8, extent.data());
        }
        const QByteArray meta =
            testsupport::fullBox("meta", 0, 0,
                                 boxOf(real, "hdlr") + boxOf(real, "iinf") + boxOf(real, "pitm") +
                                     boxOf(real, "iprp") + iloc + boxOf(real, "iref") + boxOf(real, "idat"));
        return real.left(24) + mdat + meta;
    }

    // The same photo shown landscape: its irot turns by 0 and its Exif Orientation says 1.
    static QByteArray landscape(QByteArray bytes) {
        const int irot = bytes.indexOf("irot");
        bytes[irot + 4] = '\0';
        const int tiff = bytes.indexOf(QByteArray("Exif\0\0MM", 8)) + 6;
        const int ifd = tiff + int(qFromBigEndian<quint32>(bytes.constData() + tiff + 4));
        const int entries = qFromBigEndian<quint16>(bytes.constData() + ifd);
        for (int k = 0; k < entries; ++k) {
            const int entry = ifd + 2 + 12 * k;
            if (qFromBigEndian<quint16>(bytes.constData() + entry) == 0x0112)
                bytes.replace(entry + 8, 2, QByteArray::fromHex("0001"));
        }
        return bytes;
    }

    static QByteArray zeroed(QByteArray bytes, int from, int to) {
        return bytes.replace(from, to - from, QByteArray(to - from, '\0'));
    }

    // Zeroes the ftyp brands and the content of hdlr, pitm and iloc in a file of that order.
    static QByteArray damageMdatFirst(QByteArray bytes) {
        bytes.replace(8, 16, QByteArray(16, '\0'));
        const int meta = bytes.lastIndexOf("meta") - 4;
        for (const char* type : {"hdlr", "pitm", "iloc"}) {
            const int at = bytes.indexOf(type, meta) - 4;
            const int size = int(qFromBigEndian<quint32>(bytes.constData() + at));
            bytes.replace(at + 8, size - 8, QByteArray(size - 8, '\0'));
        }
        return bytes;
    }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        m_converter = QStandardPaths::findExecutable("heif-convert");
        if (m_converter.isEmpty())
            QSKIP("heif-convert (libheif-examples) is not installed");
        LUMIVEX_REQUIRE_TESTDATA("file-type/fixture-heic.heic");
        m_expected = decode(testsupport::sharedTestData("file-type/fixture-heic.heic"), "original");
        QVERIFY(m_expected.startsWith("YUV4MPEG2 W3024 H4032"));
    }

    // Each case starts as a run does: an empty work folder and no names claimed.
    void init() {
        g_data.m_strTempRepairedPath = m_dir.path() + "/work";
        QDir(g_data.m_strTempRepairedPath).removeRecursively();
        QDir().mkpath(g_data.m_strTempRepairedPath);
        g_data.m_listRepairOutputs.clear();
        g_data.m_runOutputNames.clear();
        g_data.m_bStopRequested = 0;
    }

    void gridRoundTrip_data() {
        QTest::addColumn<bool>("mdatFirst");
        QTest::addColumn<bool>("withSample");
        QTest::newRow("meta-first, template rebuild") << false << false;
        QTest::newRow("meta-first, sample rebuild") << false << true;
        QTest::newRow("mdat-first, template rebuild") << true << false;
        QTest::newRow("mdat-first, sample rebuild") << true << true;
    }
    void gridRoundTrip() {
        QFETCH(bool, mdatFirst);
        QFETCH(bool, withSample);
        const QByteArray real =
            testsupport::readFile(testsupport::sharedTestData("file-type/fixture-heic.heic"));
        QVERIFY(!real.isEmpty());
        const QByteArray intact = mdatFirst ? mdatFirstArrangement(real) : real;
        const QString original = m_dir.path() + "/intact.heic";
        const QString damaged = m_dir.path() + "/fixture-heic.heic";
        QVERIFY(testsupport::writeFile(original, intact));
        QVERIFY(testsupport::writeFile(damaged, mdatFirst ? damageMdatFirst(intact) : damageHeader(intact)));
        if (mdatFirst) // the arrangement itself must show the same picture
            QCOMPARE(decode(original, "intact"), m_expected);
        QVERIFY(decode(damaged, "damaged").isEmpty());

        HeicReconstruction engine;
        QString name;
        if (withSample) {
            HeicReconstruction classifier;
            QCOMPARE(classifier.ClassifyHeicLayout(damaged), mdatFirst ? 49 : 48);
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

    // Repaired with a sample shown the other way round, the photo keeps its own turn wherever its item
    // properties or its Exif block survive.
    void sampleRebuildKeepsThePhotosTurn_data() {
        QTest::addColumn<bool>("portrait"); // the damaged photo; the sample is shown the other way
        QTest::addColumn<QString>("damage");
        for (bool portrait : {true, false}) {
            for (const char* damage :
                 {"ftyp zeroed", "meta size zeroed", "iloc zeroed", "first 4 KiB zeroed"})
                QTest::newRow(qPrintable(QString(portrait ? "portrait, " : "landscape, ") + damage))
                    << portrait << QString(damage);
        }
    }
    void sampleRebuildKeepsThePhotosTurn() {
        QFETCH(bool, portrait);
        QFETCH(QString, damage);
        const QByteArray real =
            testsupport::readFile(testsupport::sharedTestData("file-type/fixture-heic.heic"));
        QVERIFY(!real.isEmpty());
        const QByteArray photo = portrait ? real : landscape(real);
        const QByteArray sample = portrait ? landscape(real) : real;
        QByteArray damaged;
        if (damage == "ftyp zeroed") {
            damaged = zeroed(photo, 0, 24);
        } else if (damage == "meta size zeroed") {
            const int meta = photo.indexOf("meta") - 4;
            damaged = zeroed(photo, meta, meta + 4);
        } else if (damage == "iloc zeroed") {
            const int iloc = photo.indexOf("iloc") - 4;
            damaged = zeroed(photo, iloc, iloc + int(qFromBigEndian<quint32>(photo.constData() + iloc)));
        } else {
            damaged = zeroed(photo, 0, 4096);
        }
        const QString damagedPath = m_dir.path() + "/turned.heic";
        const QString samplePath = m_dir.path() + "/sample.heic";
        QVERIFY(testsupport::writeFile(damagedPath, damaged));
        QVERIFY(testsupport::writeFile(samplePath, sample));

        HeicReconstruction classifier;
        QCOMPARE(classifier.ClassifyHeicLayout(damagedPath), 48);
        HeicReconstruction engine;
        const QString name = engine.RebuildHeicFromSample(damagedPath, samplePath);
        QVERIFY(engine.CopyHeicImageData(name));
        const QByteArray rebuilt = decode(g_data.m_strTempRepairedPath + "/HEIC_Repaired/" + name, "turned");
        if (portrait) {
            QVERIFY(rebuilt.startsWith("YUV4MPEG2 W3024 H4032"));
            QVERIFY(rebuilt == m_expected);
        } else {
            QVERIFY(testsupport::writeFile(m_dir.path() + "/landscape.heic", photo));
            const QByteArray expected = decode(m_dir.path() + "/landscape.heic", "landscape");
            QVERIFY(expected.startsWith("YUV4MPEG2 W4032 H3024"));
            QVERIFY(rebuilt == expected);
        }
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
        LUMIVEX_REQUIRE_TESTDATA(file);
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
