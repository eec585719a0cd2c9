// The program asked to end by the system - SIGTERM, SIGHUP when the user logs out, SIGINT from a terminal -
// ends as after a confirmed close, without asking: a running repair is stopped first, the process folder
// is removed, and the exit status names the signal (128 + its number).
#include "support/FolderSnapshot.h"
#include "support/HeldLock.h"
#include "support/JpegFixtures.h"

#include "app/GlobalData.h"
#include "common/OutputPlaces.h"
#include "mainwindow/BrowseRepairDlg.h"
#include "platform/EndSignals.h"
#include "platform/PlatformCore.h"
#include "platform/ProcessFolder.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <memory>

#include <unistd.h>

namespace {

const QByteArray kStarted = "Application started successfully.";
const char kChildInputs[] = "LUMIVEX_END_SIGNAL_CHILD_INPUTS";
constexpr int kFiles = 30;

QString ProgramPath() {
    return qEnvironmentVariable("LUMIVEX_BINARY_DIR") + QStringLiteral("/app/exe/CorvaneLumivex");
}

std::unique_ptr<QProcess> Start(const QString& program, const QTemporaryDir& home,
                                const QString& inputs = QString()) {
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!inputs.isEmpty())
        env.insert(QLatin1String(kChildInputs), inputs);
    process->setProcessEnvironment(env);
    process->start(program, QStringList());
    return process;
}

// Reads the channel until it holds `text` (a hang guard ends the wait); what it read, empty when the
// text never came.
QByteArray WaitFor(QProcess& process, QProcess::ProcessChannel channel, const QByteArray& text) {
    process.setReadChannel(channel);
    QByteArray seen;
    const QDeadlineTimer guard(60000);
    while (!guard.hasExpired() && process.state() != QProcess::NotRunning && !seen.contains(text)) {
        process.waitForReadyRead(200);
        seen += process.readAll();
    }
    seen += process.readAll();
    return seen.contains(text) ? seen : QByteArray();
}

QStringList g_childFiles;
QStringList ChooseChildFiles(QWidget*, const QString&, const QString&) {
    return g_childFiles;
}

// The window in a process of its own, started as main starts it, with a repair of many files going. The
// run waits at its second file until the window has raised the stop flag, so it cannot end by itself
// before the signal has done its work. Prints the process folder once the run is under way, and at the
// end how many files the run began.
int RunWindowWithRepair(int argc, char** argv, const QString& inputs) {
    platform::UsePrivateTempFolder();
    platform::CatchEndSignals(nullptr);
    QApplication app(argc, argv);
    g_data.m_bLangEnglish = 1;
    for (const QString& name : QDir(inputs).entryList(QDir::Files, QDir::Name))
        g_childFiles << inputs + QLatin1Char('/') + name;
    BrowseRepairDlg::SetChooseFilesFunction(&ChooseChildFiles);
    auto* window = new BrowseRepairDlg(nullptr);
    platform::WatchEndSignals(&app, [window](int) { window->EndWithoutAsking(); });
    std::atomic<uint> begun{0};
    QObject::connect(
        window, &BrowseRepairDlg::SetOverAllProgressOne, window,
        [&begun](uint file) {
            begun = file;
            if (file != 2)
                return;
            std::printf("under way %s\n", qPrintable(lumivex::places::processFolderPath()));
            std::fflush(stdout);
            for (const QDeadlineTimer guard(120000);
                 g_data.m_bStopRequested.load() == 0 && !guard.hasExpired();)
                QThread::msleep(1);
        },
        Qt::DirectConnection);
    window->show();
    QMetaObject::invokeMethod(window, "AddFilesProcess");
    window->StartRepairFilesBtnN->click();
    const int result = window->IsEnding() ? 0 : app.exec();
    window->StopRepairWorker();
    std::printf("begun %u of %d\n", begun.load(), g_childFiles.size());
    const int signalNumber = platform::CaughtEndSignal();
    return signalNumber ? platform::EndSignalExitStatus(signalNumber) : result;
}

} // namespace

class EndSignalsTest : public QObject {
    Q_OBJECT

private slots:
    void idleProgramEnds_data();
    void idleProgramEnds();
    void runningRepairIsStopped_data();
    void runningRepairIsStopped();
    void startWaitingForTheLockEnds_data();
    void startWaitingForTheLockEnds();
};

void EndSignalsTest::idleProgramEnds_data() {
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGHUP") << int(SIGHUP);
    QTest::newRow("SIGINT") << int(SIGINT);
}

// The real program, waiting on its start page.
void EndSignalsTest::idleProgramEnds() {
    QFETCH(int, signalNumber);
    QVERIFY2(QFileInfo(ProgramPath()).isExecutable(), qPrintable(ProgramPath()));
    QTemporaryDir home;
    auto program = Start(ProgramPath(), home);
    QVERIFY2(!WaitFor(*program, QProcess::StandardError, kStarted).isEmpty(), "the program did not start");
    const QStringList folders = testsupport::processFoldersBelow(home.path());
    QCOMPARE(folders.size(), 1);

    QCOMPARE(kill(pid_t(program->processId()), signalNumber), 0);
    QVERIFY(program->waitForFinished(60000));
    QCOMPARE(program->exitStatus(), QProcess::NormalExit);
    QCOMPARE(program->exitCode(), 128 + signalNumber);
    QVERIFY(!QFileInfo::exists(folders.first()));
    QCOMPARE(testsupport::processFoldersBelow(home.path()), QStringList());
}

void EndSignalsTest::runningRepairIsStopped_data() {
    idleProgramEnds_data();
}

// The window with a repair going: the repair stops at the file it was on, and no later file begins.
void EndSignalsTest::runningRepairIsStopped() {
    QFETCH(int, signalNumber);
    QTemporaryDir home;
    const QString inputs = home.filePath(QStringLiteral("in"));
    QVERIFY(QDir().mkpath(inputs));
    for (int i = 0; i < kFiles; ++i) {
        QFile file(inputs + QStringLiteral("/photo%1.jpg").arg(i, 2, 10, QLatin1Char('0')));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(jpegtest::withApp1(jpegtest::qtJpeg(120, 80), jpegtest::qtJpeg(32, 24)));
    }
    auto child = Start(QCoreApplication::applicationFilePath(), home, inputs);
    const QByteArray underWay = WaitFor(*child, QProcess::StandardOutput, "\n");
    QVERIFY2(underWay.startsWith("under way "), underWay.constData());
    const QString folder = QString::fromLocal8Bit(underWay.mid(10).trimmed());
    QVERIFY(QFileInfo(folder + QStringLiteral("/RepairedFiles")).isDir());

    QCOMPARE(kill(pid_t(child->processId()), signalNumber), 0);
    QVERIFY(child->waitForFinished(60000));
    QCOMPARE(child->exitStatus(), QProcess::NormalExit);
    QCOMPARE(child->exitCode(), 128 + signalNumber);
    QCOMPARE(child->readAllStandardOutput().trimmed(),
             QByteArray("begun 2 of ") + QByteArray::number(kFiles));
    QVERIFY(!QFileInfo::exists(folder));
    QCOMPARE(testsupport::processFoldersBelow(home.path()), QStringList());
}

void EndSignalsTest::startWaitingForTheLockEnds_data() {
    idleProgramEnds_data();
}

// The program starting while another start holds the private folder's lock (a long sweep): it ends on
// the signal at once, as a normal end does, though the lock is still held, with no folder of its own made.
void EndSignalsTest::startWaitingForTheLockEnds() {
    QFETCH(int, signalNumber);
    QVERIFY2(QFileInfo(ProgramPath()).isExecutable(), qPrintable(ProgramPath()));
    QTemporaryDir home;
    testsupport::HeldLock lock(home.filePath(
        QStringLiteral("CorvaneLumivex-%1/%2").arg(getuid()).arg(QLatin1String(platform::kPrivateLockName))));
    QVERIFY(lock.held());

    auto program = Start(ProgramPath(), home);
    QVERIFY(program->waitForStarted());
    QVERIFY2(lock.waitUntilOpenedBy(*program), "the program did not come to the lock");
    QCOMPARE(kill(pid_t(program->processId()), signalNumber), 0);
    QVERIFY(program->waitForFinished(60000));
    QVERIFY(lock.stillHeld());
    QCOMPARE(program->exitStatus(), QProcess::NormalExit);
    QCOMPARE(program->exitCode(), 128 + signalNumber);
    QVERIFY(!program->readAllStandardError().contains(kStarted));
    QCOMPARE(testsupport::processFoldersBelow(home.path()), QStringList());
}

int main(int argc, char** argv) {
    const QString inputs = qEnvironmentVariable(kChildInputs);
    if (!inputs.isEmpty())
        return RunWindowWithRepair(argc, argv, inputs);
    QApplication app(argc, argv);
    EndSignalsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_end_signals.moc"
