// The platform layer: the private temporary folder, the settings path and the single-instance guard.
#include "platform/PlatformCore.h"
#include "platform/SingleInstanceGuard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

mode_t ModeOf(const QString& path) {
    struct stat info;
    return lstat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & 0777) : 0;
}

QString ExpectedPrivatePath(const QString& tmp) {
    return tmp + QStringLiteral("/CorvaneLumivex-") + QString::number(getuid());
}

} // namespace

class PlatformTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void privateTempCreatedForUserOnly();
    void privateTempTightensLooseMode();
    void privateTempRefused_data();
    void privateTempRefused();
    void privateFolderBecomesTemporaryFolder();
    void settingsFileUnderConfigHome();
    void executableNames_data();
    void executableNames();
    void secondGuardFailsWhileFirstHolds();
    void startingPrograms_data();
    void startingPrograms();

private:
    QTemporaryDir* m_tmp = nullptr;
    QByteArray m_savedTmpdir;
};

void PlatformTest::init() {
    m_savedTmpdir = qgetenv("TMPDIR");
    m_tmp = new QTemporaryDir;
    qputenv("TMPDIR", QFile::encodeName(m_tmp->path()));
}

void PlatformTest::cleanup() {
    qputenv("TMPDIR", m_savedTmpdir);
    delete m_tmp;
    m_tmp = nullptr;
}

void PlatformTest::privateTempCreatedForUserOnly() {
    const QString path = platform::PrivateTempPath();
    QCOMPARE(path, ExpectedPrivatePath(m_tmp->path()));
    QVERIFY(QFileInfo(path).isDir());
    QCOMPARE(ModeOf(path), mode_t(0700));
    QCOMPARE(platform::PrivateTempPath(), path); // the second call takes the existing folder
}

void PlatformTest::privateTempTightensLooseMode() {
    const QString path = ExpectedPrivatePath(m_tmp->path());
    QVERIFY(QDir().mkpath(path));
    QCOMPARE(chmod(QFile::encodeName(path).constData(), 0777), 0);
    QCOMPARE(platform::PrivateTempPath(), path);
    QCOMPARE(ModeOf(path), mode_t(0700));
}

void PlatformTest::privateTempRefused_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("symbolic link to a folder") << "link";
    QTest::newRow("plain file") << "file";
    QTest::newRow("folder of another user") << "foreign";
}

void PlatformTest::privateTempRefused() {
    QFETCH(QString, kind);
    const QString path = ExpectedPrivatePath(m_tmp->path());
    const QString elsewhere = m_tmp->filePath(QStringLiteral("elsewhere"));
    if (kind == QLatin1String("link")) {
        QVERIFY(QDir().mkpath(elsewhere));
        QVERIFY(QFile::link(elsewhere, path));
    } else if (kind == QLatin1String("file")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else {
        if (getuid() != 0)
            QSKIP("needs root to give a folder to another user");
        QVERIFY(QDir().mkpath(path));
        QCOMPARE(chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
    }
    QCOMPARE(platform::PrivateTempPath(), QString());
}

void PlatformTest::privateFolderBecomesTemporaryFolder() {
    QVERIFY(platform::UsePrivateTempFolder());
    const QString expected = ExpectedPrivatePath(m_tmp->path());
    QCOMPARE(QDir::tempPath(), expected);
    // Asked again, the private folder is the temporary folder itself, not a folder inside it.
    QCOMPARE(platform::PrivateTempPath(), expected);
    QVERIFY(platform::UsePrivateTempFolder());
    QCOMPARE(QDir::tempPath(), expected);
}

void PlatformTest::settingsFileUnderConfigHome() {
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_tmp->path()));
    const QString path = platform::SettingsFilePath();
    qputenv("XDG_CONFIG_HOME", saved);
    QCOMPARE(path, m_tmp->path() + QStringLiteral("/Corvane Vestrane/Corvane Lumivex.ini"));
    QVERIFY(!path.contains(QLatin1Char('\\')));
}

void PlatformTest::executableNames_data() {
    QTest::addColumn<QString>("windowsName");
    QTest::addColumn<QString>("expected");
    QTest::newRow("with .exe") << "CorvaneQuorvel.exe"
                               << "CorvaneQuorvel";
    QTest::newRow("upper-case suffix") << "CorvaneQuorvel.EXE"
                                       << "CorvaneQuorvel";
    QTest::newRow("without suffix") << "CorvaneLumivex"
                                    << "CorvaneLumivex";
}

void PlatformTest::executableNames() {
    QFETCH(QString, windowsName);
    QFETCH(QString, expected);
    QCOMPARE(platform::ExecutableFileName(windowsName), expected);
}

void PlatformTest::secondGuardFailsWhileFirstHolds() {
    const QString key = QStringLiteral("guard-test");
    {
        platform::SingleInstanceGuard first(key, m_tmp->path());
        QVERIFY(first.Acquire());
        platform::SingleInstanceGuard second(key, m_tmp->path());
        QVERIFY(!second.Acquire());
    }
    platform::SingleInstanceGuard afterwards(key, m_tmp->path());
    QVERIFY(afterwards.Acquire());
}

void PlatformTest::startingPrograms_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("started");
    QTest::newRow("a program that exists") << "sh" << QStringList{"-c", "exit 3"} << true;
    QTest::newRow("a missing program") << "/nonexistent/CorvaneQuorvel" << QStringList() << false;
}

void PlatformTest::startingPrograms() {
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(bool, started);
    // Started means started: a program that runs and fails still counts, one that cannot run does not.
    QCOMPARE(platform::RunProgramAndWait(program, arguments), started);
    QCOMPARE(platform::StartProgram(program, arguments), started);
}

QTEST_GUILESS_MAIN(PlatformTest)
#include "tst_platform.moc"
