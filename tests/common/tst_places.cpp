#include "common/FileKind.h"
#include "common/OutputPlaces.h"

#include <QProcess>
#include <QtTest>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

using lumivex::FileKind;
using lumivex::places::OutputFolder;

Q_DECLARE_METATYPE(FileKind)
Q_DECLARE_METATYPE(Qt::CaseSensitivity)

class TestPlaces : public QObject {
    Q_OBJECT
    QTemporaryDir m_tmp;
private slots:
    // The process's own folder is made below TMPDIR: this test's folder, not the shared one.
    void initTestCase() { qputenv("TMPDIR", QFile::encodeName(m_tmp.path())); }
    void suffixKinds_data();
    void suffixKinds();
    void kindOfNameTakesTheLastSuffix();
    void outputRelativePaths_data();
    void outputRelativePaths();
    void eachProcessHasItsOwnFolder();
};

void TestPlaces::suffixKinds_data() {
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<Qt::CaseSensitivity>("cs");
    QTest::addColumn<FileKind>("kind");
    QTest::addColumn<FileKind>("listedKind");
    const auto any = Qt::CaseInsensitive;
    const auto exact = Qt::CaseSensitive;
    QTest::newRow("jpg") << "jpg" << any << FileKind::Jpeg << FileKind::Jpeg;
    QTest::newRow("JpEg") << "JpEg" << any << FileKind::Jpeg << FileKind::Jpeg;
    QTest::newRow("HEIC") << "HEIC" << any << FileKind::Heic << FileKind::Heic;
    QTest::newRow("heif goes the HEIC way but is not listed")
        << "heif" << any << FileKind::Heic << FileKind::NotRepairable;
    QTest::newRow("ARW") << "ARW" << any << FileKind::RawOrTiff << FileKind::RawOrTiff;
    QTest::newRow("tif") << "tif" << any << FileKind::RawOrTiff << FileKind::RawOrTiff;
    QTest::newRow("Cr3") << "Cr3" << any << FileKind::RawOrTiff << FileKind::RawOrTiff;
    QTest::newRow("raw") << "raw" << any << FileKind::RawOrTiff << FileKind::RawOrTiff;
    QTest::newRow("png") << "png" << any << FileKind::NotRepairable << FileKind::NotRepairable;
    QTest::newRow("empty") << "" << any << FileKind::NotRepairable << FileKind::NotRepairable;
    QTest::newRow("longer") << "jpgx" << any << FileKind::NotRepairable << FileKind::NotRepairable;
    QTest::newRow("with dot") << ".jpg" << any << FileKind::NotRepairable << FileKind::NotRepairable;
    QTest::newRow("upper-cased, exact") << "JPEG" << exact << FileKind::Jpeg << FileKind::Jpeg;
    QTest::newRow("lower case, exact")
        << "jpeg" << exact << FileKind::NotRepairable << FileKind::NotRepairable;
    QTest::newRow("mixed case, exact")
        << "Heic" << exact << FileKind::NotRepairable << FileKind::NotRepairable;
}

void TestPlaces::suffixKinds() {
    QFETCH(QString, suffix);
    QFETCH(Qt::CaseSensitivity, cs);
    QFETCH(FileKind, kind);
    QFETCH(FileKind, listedKind);
    QCOMPARE(lumivex::kindOfSuffix(suffix, cs), kind);
    QCOMPARE(lumivex::listedKindOfSuffix(suffix, cs), listedKind);
}

void TestPlaces::kindOfNameTakesTheLastSuffix() {
    QCOMPARE(lumivex::kindOfName("/a.b/trip.day1.JPG"), FileKind::Jpeg);
    QCOMPARE(lumivex::kindOfName("x.jpg.txt"), FileKind::NotRepairable);
    QCOMPARE(lumivex::kindOfName("heic"), FileKind::NotRepairable);
    QCOMPARE(lumivex::kindOfName("x.Heif"), FileKind::Heic);
}

void TestPlaces::outputRelativePaths_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<FileKind>("kind");
    QTest::addColumn<QString>("relative");
    QTest::newRow("repaired JPEG") << "x.jpg" << FileKind::Jpeg << "x.jpg";
    QTest::newRow("thumbnail") << "x_[T1].jpg" << FileKind::Jpeg << "Thumbnail Repaired/x_[T1].jpg";
    QTest::newRow("thumbnail of a later pass, lower case")
        << "x_[t12].jpeg" << FileKind::Jpeg << "Thumbnail Repaired/x_[t12].jpeg";
    QTest::newRow("not a pass mark") << "x_[T].jpg" << FileKind::Jpeg << "x_[T].jpg";
    QTest::newRow("rebuilt HEIC") << "x.heic" << FileKind::Heic << "HEIC_Repaired/x.heic";
    QTest::newRow("HEIC named like a thumbnail")
        << "x_[T1].heic" << FileKind::Heic << "HEIC_Repaired/x_[T1].heic";
    QTest::newRow("RAW preview") << "a_1.jpg" << FileKind::RawOrTiff << "a_1.jpg";
}

void TestPlaces::outputRelativePaths() {
    QFETCH(QString, name);
    QFETCH(FileKind, kind);
    QFETCH(QString, relative);
    QCOMPARE(lumivex::places::outputRelativePath(name, kind), relative);
    QCOMPARE(lumivex::places::outputPath("/w", name, kind), "/w/" + relative);
}

// Every process has a folder of its own, fresh, for this user only, inside the user's private folder
// below the temporary folder; it holds the work and scratch folders and goes when the process ends.
void TestPlaces::eachProcessHasItsOwnFolder() {
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TMPDIR", temp.path());
    env.insert("LUMIVEX_PRINT_PROCESS_FOLDER", "1");
    child.setProcessEnvironment(env);
    const auto runChild = [&child] {
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        return child.waitForFinished(30000) && child.exitCode() == 0
                   ? QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed()
                   : QString();
    };
    const QString first = runChild(), second = runChild();
    const QString privateFolder = temp.path() + "/CorvaneLumivex-" + QString::number(getuid());
    for (const QString& folder : {first, second}) {
        QCOMPARE(QFileInfo(folder).path(), privateFolder);
        QVERIFY2(!QFileInfo::exists(folder), qPrintable(folder)); // gone with its process
    }
    QVERIFY(first != second);
    struct stat info;
    QCOMPARE(stat(QFile::encodeName(privateFolder).constData(), &info), 0);
    QCOMPARE(info.st_mode & 0777, mode_t(0700));

    // This process's own, while it runs.
    const QString own = lumivex::places::processFolderPath();
    QVERIFY(!own.isEmpty());
    QCOMPARE(stat(QFile::encodeName(own).constData(), &info), 0);
    QCOMPARE(info.st_mode & 0777, mode_t(0700));
    QCOMPARE(info.st_uid, getuid());
    QCOMPARE(QFileInfo(own).path(), m_tmp.path() + "/CorvaneLumivex-" + QString::number(getuid()));
    QCOMPARE(lumivex::places::workFolderPath(), own + "/RepairedFiles");
    QCOMPARE(lumivex::places::scratchFolderPath(), own + "/Corvane");
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("LUMIVEX_PRINT_PROCESS_FOLDER")) {
        std::printf("%s\n", qPrintable(lumivex::places::processFolderPath()));
        return lumivex::places::processFolderPath().isEmpty() ? 1 : 0;
    }
    TestPlaces test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_places.moc"
