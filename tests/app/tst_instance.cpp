// The real program started twice: the second instance shows its notice and exits with 0 while the first
// runs, also when an earlier first instance was killed without a chance to clean up.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <csignal>
#include <unistd.h>

namespace {

const QByteArray kStarted = "Application started successfully.";

QString ProgramPath() {
    return qEnvironmentVariable("LUMIVEX_BINARY_DIR") + QStringLiteral("/app/exe/CorvaneLumivex");
}

} // namespace

class InstanceTest : public QObject {
    Q_OBJECT

private slots:
    void secondInstanceExitsZero_data();
    void secondInstanceExitsZero();
    void passesPlantedTemporaryFolderBy();
    void refusesTemporaryFolderThatIsNoFolder_data();
    void refusesTemporaryFolderThatIsNoFolder();

private:
    // TMPDIR is home's folder unless tmpdir is given. Without a runtime folder, XDG_RUNTIME_DIR is not set
    // for the program: Qt then takes one below the temporary folder.
    std::unique_ptr<QProcess> Start(const QTemporaryDir& home, bool autoClose,
                                    const QString& tmpdir = QString(), bool runtimeFolder = true);
    bool WaitUntilStarted(QProcess& process);
};

std::unique_ptr<QProcess> InstanceTest::Start(const QTemporaryDir& home, bool autoClose,
                                              const QString& tmpdir, bool runtimeFolder) {
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!runtimeFolder)
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    env.insert(QStringLiteral("TMPDIR"), tmpdir.isEmpty() ? home.path() : tmpdir);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (autoClose)
        env.insert(QStringLiteral("LUMIVEX_AUTOCLOSE_MESSAGES"), QStringLiteral("1"));
    process->setProcessEnvironment(env);
    process->start(ProgramPath(), QStringList());
    return process;
}

bool InstanceTest::WaitUntilStarted(QProcess& process) {
    QByteArray output;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 20000 && process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(200);
        output += process.readAllStandardError();
        if (output.contains(kStarted))
            return true;
    }
    return false;
}

void InstanceTest::secondInstanceExitsZero_data() {
    QTest::addColumn<bool>("killEarlierInstance");
    QTest::newRow("first instance running") << false;
    QTest::newRow("after an instance was killed with SIGKILL") << true;
}

void InstanceTest::secondInstanceExitsZero() {
    QFETCH(bool, killEarlierInstance);
    QVERIFY2(QFileInfo(ProgramPath()).isExecutable(), qPrintable(ProgramPath()));
    QTemporaryDir home;

    if (killEarlierInstance) {
        auto earlier = Start(home, false);
        QVERIFY(WaitUntilStarted(*earlier));
        earlier->kill(); // SIGKILL: the guard is left behind
        QVERIFY(earlier->waitForFinished(10000));
    }

    auto first = Start(home, false);
    QVERIFY2(WaitUntilStarted(*first), "the first instance did not start");

    auto second = Start(home, true);
    QVERIFY(second->waitForFinished(20000));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QVERIFY(!second->readAllStandardError().contains(kStarted));
    QCOMPARE(first->state(), QProcess::Running);

    first->terminate();
    QVERIFY(first->waitForFinished(10000));
}

// Someone else's link where the private folder belongs must not receive our files, nor keep the program
// from starting: it works in a stand-in folder of its own beside the name, gone when it ends.
void InstanceTest::passesPlantedTemporaryFolderBy() {
    QTemporaryDir home;
    const QString name = QStringLiteral("CorvaneLumivex-") + QString::number(getuid());
    QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("elsewhere"))));
    QVERIFY(QFile::link(home.filePath(QStringLiteral("elsewhere")), home.filePath(name)));

    auto program = Start(home, true);
    QVERIFY2(WaitUntilStarted(*program), "the program did not start");
    const QStringList standIns = QDir(home.path()).entryList({name + QStringLiteral("-*")}, QDir::Dirs);
    QCOMPARE(standIns.size(), 1);
    QVERIFY(!QDir(home.filePath(standIns.first()))
                 .entryList({QStringLiteral("session-*")}, QDir::Dirs)
                 .isEmpty());

    program->terminate();
    QVERIFY(program->waitForFinished(20000));
    QCOMPARE(program->exitCode(), 128 + SIGTERM);
    QVERIFY(QDir(home.filePath(QStringLiteral("elsewhere"))).isEmpty());
    QVERIFY(!QFileInfo::exists(home.filePath(standIns.first())));
}

// A TMPDIR that names no folder, or the file system's root: the program says so, naming it, and ends.
// Nothing is made, neither there, nor beside it (where its settings go too), nor at the root, nor in the
// temporary folder it was started from; not even the runtime folder Qt makes below the temporary folder
// where XDG_RUNTIME_DIR is not set.
void InstanceTest::refusesTemporaryFolderThatIsNoFolder_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("runtimeFolder"); // XDG_RUNTIME_DIR set
    QTest::newRow("missing") << "missing" << true;
    QTest::newRow("a file") << "file" << true;
    QTest::newRow("missing, no runtime folder") << "missing" << false;
    QTest::newRow("a file, no runtime folder") << "file" << false;
    QTest::newRow("the root, no runtime folder") << "root" << false;
}

void InstanceTest::refusesTemporaryFolderThatIsNoFolder() {
    QFETCH(QString, kind);
    QFETCH(bool, runtimeFolder);
    QTemporaryDir home;
    const QString tmpdir = kind == "root" ? QStringLiteral("/") : home.filePath(QStringLiteral("tmp"));
    if (kind == "file") {
        QFile file(tmpdir);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const auto listing = [](const QString& folder) {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    };
    const QStringList places{QStringLiteral("/"), home.path(), QDir::tempPath()};
    QList<QStringList> before;
    for (const QString& place : places)
        before << listing(place);

    auto program = Start(home, true, tmpdir, runtimeFolder);
    QVERIFY(program->waitForFinished(60000));
    QCOMPARE(program->exitStatus(), QProcess::NormalExit);
    QCOMPARE(program->exitCode(), 1);
    const QByteArray err = program->readAllStandardError();
    QVERIFY2(err.contains(QFile::encodeName("The temporary folder " + tmpdir + " cannot be used safely.")),
             err.constData());
    QVERIFY(!err.contains(kStarted));
    QCOMPARE(
        QDir(home.path()).entryList({QStringLiteral("CorvaneLumivex*")}, QDir::AllEntries | QDir::Hidden),
        QStringList());
    QCOMPARE(QFileInfo::exists(tmpdir), kind != "missing");
    for (int i = 0; i < places.size(); ++i)
        QCOMPARE(listing(places[i]), before[i]);
}

QTEST_GUILESS_MAIN(InstanceTest)
#include "tst_instance.moc"
