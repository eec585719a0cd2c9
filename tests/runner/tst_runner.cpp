// The headless runner as its callers meet it: two processes at once over the same inputs, what another
// local user can plant in a shared temporary folder, a file named like an option among the inputs, the
// rules for the work folder it is given, its result lines, files of a kind it does not repair, unreadable
// inputs, a huge sparse input, a sample read only as far as its header, and outputs that cannot be written
// (a small temporary file system, a file-size limit, names too long).
#include "platform/ProcessFolder.h"
#include "support/FolderSnapshot.h"
#include "support/HeldLock.h"
#include "support/IsoBoxBuilder.h"
#include "support/JpegFixtures.h"
#include "support/OtherUsers.h"
#include "support/RequireTestData.h"
#include "support/Sanitizers.h"
#include "support/TestData.h"
#include "support/TiffBuilder.h"

#include <QBuffer>
#include <QImageReader>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <QDeadlineTimer>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace jpegtest;

namespace {

QString RunnerPath() {
    return qEnvironmentVariable("LUMIVEX_BINARY_DIR") + QStringLiteral("/tools/repair-run");
}

struct Result {
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QByteArray out, err;
};

// The runner with TMPDIR as given, whether or not it names a folder.
QProcess* StartWithTmpdir(const QStringList& args, const QString& cwd, const QString& tmpdir,
                          const QString& program = RunnerPath()) {
    auto* process = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), tmpdir);
    process->setProcessEnvironment(env);
    process->setWorkingDirectory(cwd);
    process->start(program, args);
    return process;
}

// The runner with a temporary folder of the test's, made where missing.
QProcess* Start(const QStringList& args, const QString& cwd, const QString& tmpdir,
                const QString& program = RunnerPath()) {
    QDir().mkpath(tmpdir);
    return StartWithTmpdir(args, cwd, tmpdir, program);
}

Result Finish(QProcess* process) {
    Result result;
    if (process->waitForFinished(120000)) {
        result.status = process->exitStatus();
        result.code = process->exitCode();
    }
    result.out = process->readAllStandardOutput();
    result.err = process->readAllStandardError();
    delete process;
    return result;
}

Result Run(const QStringList& args, const QString& cwd, const QString& tmpdir) {
    return Finish(Start(args, cwd, tmpdir));
}

// Starts the runner as a child of this process, in `cwd` with TMPDIR `tmpdir`, its standard output on
// `outFd` and its standard error into the file `errPath`, its address space limited to `addressSpace` bytes
// where that is not 0. Its process ID, or -1.
pid_t SpawnRunner(const QStringList& args, const QString& cwd, const QString& tmpdir, int outFd,
                  const QString& errPath, int64_t addressSpace = 0) {
    QList<QByteArray> argBytes{QFile::encodeName(RunnerPath())};
    for (const QString& arg : args)
        argBytes << QFile::encodeName(arg);
    std::vector<char*> argv;
    for (QByteArray& arg : argBytes)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    const QByteArray dir = QFile::encodeName(cwd), tmp = QFile::encodeName(tmpdir),
                     err = QFile::encodeName(errPath);
    const pid_t pid = fork();
    if (pid == 0) {
        const int errFd = open(err.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (errFd < 0 || chdir(dir.constData()) != 0 || dup2(outFd, STDOUT_FILENO) < 0 ||
            dup2(errFd, STDERR_FILENO) < 0)
            _exit(127);
        setenv("TMPDIR", tmp.constData(), 1);
        const struct rlimit limit = {rlim_t(addressSpace), rlim_t(addressSpace)};
        if (addressSpace > 0 && setrlimit(RLIMIT_AS, &limit) != 0)
            _exit(127);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

// The runner as this process's one child, its output in files beside the temporary folder, so that
// wait4 gives its peak memory (`peakKb`) and that of nothing else; its address space limited to
// `addressSpace` bytes where that is not 0.
Result RunAlone(const QStringList& args, const QString& cwd, const QString& tmpdir, long& peakKb,
                int64_t addressSpace = 0) {
    Result result;
    peakKb = -1;
    const QString outPath = tmpdir + ".out", errPath = tmpdir + ".err";
    const int outFd = QDir().mkpath(tmpdir) ? open(QFile::encodeName(outPath).constData(),
                                                   O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600)
                                            : -1;
    if (outFd < 0)
        return result;
    const pid_t pid = SpawnRunner(args, cwd, tmpdir, outFd, errPath, addressSpace);
    close(outFd);
    int status = 0;
    struct rusage usage;
    if (pid <= 0 || wait4(pid, &status, 0, &usage) != pid)
        return result;
    if (WIFEXITED(status)) {
        result.status = QProcess::NormalExit;
        result.code = WEXITSTATUS(status);
    }
    peakKb = usage.ru_maxrss;
    result.out = testsupport::readFile(outPath);
    result.err = testsupport::readFile(errPath);
    return result;
}

bool Write(const QString& path, const QByteArray& bytes) {
    return QDir().mkpath(QFileInfo(path).path()) && testsupport::writeFile(path, bytes);
}

constexpr int64_t kMiB = int64_t(1) << 20;

// Whether the runner, in `root`, lists `input` repaired under an address-space limit of `limit` bytes.
bool ListedUnder(const QString& input, int64_t limit, const QString& root) {
    const QString work = root + "/limit-work";
    QDir(work).removeRecursively();
    long peakKb = 0;
    const Result result = RunAlone({"--work", work, input}, root, root + "/limit-tmp", peakKb, limit);
    return result.status == QProcess::NormalExit && result.code == 0 && result.out.contains("\t5\t");
}

// The lowest address-space limit, in whole MiB above `lowMiB` (which it does not need to pass) and up to
// `highMiB`, under which the runner lists `input` repaired; -1 where it is not listed under `highMiB`.
int64_t LowestLimitListing(const QString& input, int64_t lowMiB, int64_t highMiB, const QString& root) {
    if (!ListedUnder(input, highMiB * kMiB, root))
        return -1;
    while (highMiB - lowMiB > 1) {
        const int64_t middle = (lowMiB + highMiB) / 2;
        (ListedUnder(input, middle * kMiB, root) ? highMiB : lowMiB) = middle;
    }
    return highMiB * kMiB;
}

// A photo made progressive in 93 scans (the luminance's AC one coefficient a scan up to 59, the chrominance's
// in bands of four) with a restart marker behind every block: over three million markers. Every marker cut
// out, and every marker renumbered; all empty where cjpeg is not installed.
struct LostMarkersPhotos {
    QByteArray sound, lost, renumbered;
};
const LostMarkersPhotos& LostMarkers() {
    static const LostMarkersPhotos photos = [] {
        LostMarkersPhotos made;
        QTemporaryFile scans;
        QByteArray script = "0 1 2: 0 0 0 0;\n";
        for (int k = 1; k < 60; ++k)
            script += QByteArray("0: ") + QByteArray::number(k) + ' ' + QByteArray::number(k) + " 0 0;\n";
        script += "0: 60 63 0 0;\n";
        for (const char* component : {"1", "2"}) {
            for (int k = 1; k < 64; k += 4)
                script += QByteArray(component) + ": " + QByteArray::number(k) + ' ' +
                          QByteArray::number(std::min(k + 3, 63)) + " 0 0;\n";
        }
        if (!scans.open() || scans.write(script) != script.size() || !scans.flush())
            return made;
        made.sound = cjpegJpeg(testImage(2000, 1500), {"-restart", "1B", "-scans", scans.fileName()});
        if (!made.sound.isEmpty()) {
            made.lost = restartMarkersDamaged(made.sound, "every lost");
            made.renumbered = restartRenumbered(made.sound, restartMarkers(made.sound));
        }
        return made;
    }();
    return photos;
}

QByteArray Photo() {
    return withApp1(qtJpeg(120, 80), qtJpeg(32, 24));
}

// The picture of a JPEG at a small size: two files that show the same photo give the same glance.
QImage Glance(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setScaledSize(QSize(400, 300));
    return reader.read();
}

// Whether this process may mount a file system of its own in a mount namespace nobody else sees.
bool CanMountPrivately(const QString& probeFolder) {
    if (!QDir().mkpath(probeFolder))
        return false;
    QProcess probe;
    probe.start(QStringLiteral("unshare"),
                {"-m", "sh", "-c", "mount -t tmpfs -o size=1m lumivex-probe \"$0\"", probeFolder});
    return probe.waitForFinished(30000) && probe.exitStatus() == QProcess::NormalExit &&
           probe.exitCode() == 0;
}

// The runner's line for a file that failed because an output could not be written.
QByteArray WriteFailureLine(const QString& input, const QString& why, const QString& output) {
    return QFile::encodeName(QStringLiteral("repair-run: %1: %2%3 (").arg(input, why, output));
}

// A runner whose standard output is a pipe that the test empties only when it chooses: once the pipe is
// full the runner waits in its next write, in the middle of its files, for as long as the test wants.
// What happens to it meanwhile (a signal, a second run) happens while it works, whatever the machine's
// speed.
class HeldRunner {
public:
    ~HeldRunner() {
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        if (m_out >= 0)
            close(m_out);
    }

    bool start(const QStringList& args, const QString& cwd, const QString& tmpdir, const QString& errPath) {
        int fds[2];
        if (!QDir().mkpath(tmpdir) || pipe2(fds, O_CLOEXEC) != 0)
            return false;
        m_pid = SpawnRunner(args, cwd, tmpdir, fds[1], errPath);
        close(fds[1]);
        m_out = fds[0];
        return m_pid > 0;
    }

    // The pipe's size: a runner that has more than twice this to print cannot end while the test does
    // not read.
    int capacity() const { return fcntl(m_out, F_GETPIPE_SZ); }

    // True once half the pipe is waiting to be read: the runner is in the middle of its files, and stays
    // there, at the latest in a write, until the test reads. False when it ended first (a hang guard
    // ends the wait too).
    bool waitUntilUnderWay() {
        const QDeadlineTimer guard(120000);
        while (!guard.hasExpired()) {
            int waiting = 0;
            if (ioctl(m_out, FIONREAD, &waiting) != 0 || waitpid(m_pid, nullptr, WNOHANG) != 0)
                return false;
            if (waiting >= capacity() / 2)
                return true;
            usleep(5000);
        }
        return false;
    }

    bool signal(int signalNumber) { return kill(m_pid, signalNumber) == 0; }

    // Everything the runner writes until it ends, and how it ended.
    QByteArray finish(int& waitStatus) {
        QByteArray out;
        char buffer[65536];
        for (ssize_t n; (n = read(m_out, buffer, sizeof buffer)) != 0;) {
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                break;
            out.append(buffer, int(n));
        }
        waitStatus = -1;
        waitpid(m_pid, &waitStatus, 0);
        m_pid = -1;
        return out;
    }

private:
    pid_t m_pid = -1;
    int m_out = -1;
};

// A name long enough that a few hundred result lines fill a pipe several times over: a line names it
// three times.
QString LongName() {
    return QString(200, QLatin1Char('p')) + QStringLiteral(".jpg");
}
constexpr int kManyFiles = 400;
constexpr int kShortestLine = 600;

// The same photo kManyFiles times, after the options.
QStringList ManyFiles(const QStringList& options) {
    QStringList args = options;
    for (int i = 0; i < kManyFiles; ++i)
        args << LongName();
    return args;
}

// The command before the runner's that runs it as the user nobody; empty, with why in `why`, when that
// cannot be: setpriv is missing, or nobody may not pass through a folder on the way to one of `needed`
// (only folders the test made are opened to it).
QStringList AsNobody(const QStringList& needed, QString& why) {
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (setpriv.isEmpty()) {
        why = QStringLiteral("setpriv is missing to run as another user");
        return {};
    }
    for (const QString& path : needed) {
        const QString closed = testsupport::folderClosedToOthers(path);
        if (!closed.isEmpty()) {
            why = QStringLiteral("the user nobody cannot pass through %1 to %2").arg(closed, path);
            return {};
        }
    }
    return {setpriv, "--reuid=65534", "--regid=65534", "--clear-groups"};
}

// The test's own folder, where it and its runners keep their temporary files.
QString TestFolderTemplate() {
    return QDir::tempPath() + QStringLiteral("/tst_runner-XXXXXX");
}

} // namespace

class RunnerTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_tmp{TestFolderTemplate()};

private slots:
    void initTestCase();
    void hugeSparseInputIsRefusedInLittleMemory();
    void twoRunnersAtOnceShareNothing();
    void plantedLinksInTheTemporaryFolder_data();
    void plantedLinksInTheTemporaryFolder();
    void temporaryFolderRules_data();
    void temporaryFolderRules();
    void fileNamedLikeAnOption_data();
    void fileNamedLikeAnOption();
    void workFolderRules_data();
    void workFolderRules();
    void resultLinesAreEscaped_data();
    void resultLinesAreEscaped();
    void nameThatIsNotTextIsAFailedRow();
    void unreadableInputIsAFailedRow();
    void endSignalsStopTheRun_data();
    void endSignalsStopTheRun();
    void startWaitingForTheLockEndsBySignal_data();
    void startWaitingForTheLockEndsBySignal();
    void foldersOfEarlierRuns_data();
    void foldersOfEarlierRuns();
    void heldWorkFolderIsRefused();
    void workFolderHoldingOthersFilesIsRefused_data();
    void workFolderHoldingOthersFilesIsRefused();
    void workFolderListReachesNothingOutside_data();
    void workFolderListReachesNothingOutside();
    void killedRunsLeftoversAreTaken_data();
    void killedRunsLeftoversAreTaken();
    void killedWhileWritingLeavesNoOutputCutShort_data();
    void killedWhileWritingLeavesNoOutputCutShort();
    void helpPrintsUsage_data();
    void helpPrintsUsage();
    void sampleIsNamedOnStandardError_data();
    void sampleIsNamedOnStandardError();
    void sampleThatCannotBeOneIsRefused_data();
    void sampleThatCannotBeOneIsRefused();
    void sampleIsReadAsFarAsItsHeader_data();
    void sampleIsReadAsFarAsItsHeader();
    void photosThatDoNotFit_data();
    void photosThatDoNotFit();
    void outputsThatCannotBeWritten_data();
    void outputsThatCannotBeWritten();
    void everyFailedRowSaysWhy_data();
    void everyFailedRowSaysWhy();
    void sampleOnlyAdds_data();
    void sampleOnlyAdds();
    void fileOfAKindItDoesNotRepairFails_data();
    void fileOfAKindItDoesNotRepairFails();
    void brokenApp1ListsEachImageOnce();
    void memoryItCannotGet_data();
    void memoryItCannotGet();
};

void RunnerTest::initTestCase() {
    QVERIFY(m_tmp.isValid());
    QVERIFY2(QFileInfo(RunnerPath()).isExecutable(), qPrintable(RunnerPath()));
    // Every temporary folder of the test, and of every runner it starts, lies in a folder the test made
    // fresh: what other processes keep in the shared temporary folder cannot get in the way. Others may
    // pass through it (the run as another user below), not list it.
    const QString temporary = m_tmp.filePath("tmp");
    QVERIFY(QDir().mkpath(temporary));
    for (const QString& folder : {m_tmp.path(), temporary})
        QVERIFY(QFile::setPermissions(folder, QFileDevice::Permissions(0x7711)));
    qputenv("TMPDIR", QFile::encodeName(temporary));
    QCOMPARE(QDir::tempPath(), temporary);
}

// A 2 GB file that holds 4 KB: refused before it is read, so the runner stays small. The size is just
// under what the engines could address, where a mapped input once made a 2 GB output.
void RunnerTest::hugeSparseInputIsRefusedInLittleMemory() {
    const QString input = m_tmp.filePath("sparse/huge.jpg");
    QVERIFY(Write(input, Photo()));
    QVERIFY(QFile::resize(input, (qint64(1) << 31) - 4096));
    const QString work = m_tmp.filePath("sparse/work");
    long peakKb = 0;
    const Result result =
        RunAlone({"--work", work, input}, m_tmp.path(), m_tmp.filePath("sparse/tmp"), peakKb);
    QCOMPARE(result.status, QProcess::NormalExit);
    QCOMPARE(result.code, 1);
    QCOMPARE(result.out, QFile::encodeName(input) + "\t2\t\n");
    QVERIFY2(peakKb < 100 * 1024, qPrintable(QString::number(peakKb) + " KB"));
    QCOMPARE(QDir(work).entryList(QDir::Files), QStringList());
    QVERIFY(QFile::remove(input));
}

// The same 200 files through two runner processes at once, three times (once under the sanitizers): both
// finish normally and each lists, and leaves in its work folder, exactly what one process alone does.
void RunnerTest::twoRunnersAtOnceShareNothing() {
    const QString in = m_tmp.filePath("pair/in"), tmpdir = m_tmp.filePath("pair/tmp");
    QVERIFY(QDir().mkpath(tmpdir));
    QList<QByteArray> kinds = {Photo(), withApp1(qtJpeg(200, 150), qtJpeg(48, 36)), qtJpeg(90, 60)};
    QStringList suffixes = {"jpg", "jpg", "jpeg"};
    for (const char* sample : {"exiftool/Canon1DmkIII.jpg", "exiftool/ExifTool.jpg", "exiftool/Nikon.nef",
                               "file-type/fixture-heic.heic", "gdk-pixbuf-tests/premature-end.jpg"}) {
        if (testsupport::missingTestData(sample).isEmpty()) {
            kinds << testsupport::readFile(testsupport::sharedTestData(sample));
            suffixes << QFileInfo(sample).suffix();
        }
    }
    QStringList inputs;
    for (int i = 0; i < 200; ++i) {
        inputs << QStringLiteral("./f%1.%2").arg(i, 3, 10, QLatin1Char('0')).arg(suffixes[i % kinds.size()]);
        QVERIFY(Write(in + "/" + inputs.last(), kinds[i % kinds.size()]));
    }
    const QString alone = m_tmp.filePath("pair/alone");
    const Result base = Run(QStringList{"--work", alone} + inputs, in, tmpdir);
    QCOMPARE(base.status, QProcess::NormalExit);
    QCOMPARE(base.out.count('\n'), 200);
    const auto baseFiles = testsupport::folderSnapshot(alone);
    QVERIFY(baseFiles.size() > 200);
    for (int round = 0; round < (testsupport::kUnderSanitizers ? 1 : 3); ++round) {
        const QString a = m_tmp.filePath(QStringLiteral("pair/a%1").arg(round));
        const QString b = m_tmp.filePath(QStringLiteral("pair/b%1").arg(round));
        QProcess* first = Start(QStringList{"--work", a} + inputs, in, tmpdir);
        QProcess* second = Start(QStringList{"--work", b} + inputs, in, tmpdir);
        for (const Result& result : {Finish(first), Finish(second)}) {
            QCOMPARE(result.status, QProcess::NormalExit);
            QCOMPARE(result.code, base.code);
            QCOMPARE(result.out, base.out);
        }
        QVERIFY(testsupport::folderSnapshot(a) == baseFiles);
        QVERIFY(testsupport::folderSnapshot(b) == baseFiles);
    }
}

// Another local user can make names in a shared temporary folder before the victim runs the runner
// without --work. Whatever is planted, the victim's photos keep their bytes and nothing is written through
// what was planted; a private folder that is not the victim's own is passed by for a stand-in.
void RunnerTest::plantedLinksInTheTemporaryFolder_data() {
    QTest::addColumn<QString>("planted");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("scratch folder name is a link to the attacker's folder") << "scratch link" << 0;
    QTest::newRow("scratch folder open to all, holding a link named like the photo") << "scratch open" << 0;
    QTest::newRow("work folder name is a link") << "work link" << 0;
    QTest::newRow("work folder holds a second name of another photo") << "work hardlink" << 0;
    // The private folder's name taken: a stand-in folder of the run's own, beside it, serves instead.
    QTest::newRow("private folder name is a link") << "private link" << 0;
    QTest::newRow("private folder made by another user") << "private foreign" << 0;
}

void RunnerTest::plantedLinksInTheTemporaryFolder() {
    QFETCH(QString, planted);
    QFETCH(int, exitCode);
    QTemporaryDir root;
    const QString home = root.filePath("home"), tmp = root.filePath("tmp"),
                  attacker = root.filePath("attacker");
    QVERIFY(QDir().mkpath(tmp) && QDir().mkpath(attacker));
    QVERIFY(Write(home + "/photo.jpg", Photo()) && Write(home + "/other.jpg", Photo()));
    const QString privateFolder = tmp + "/CorvaneLumivex-" + QString::number(getuid());
    if (planted == "scratch link") {
        QVERIFY(QDir().mkpath(attacker + "/Corvane"));
        QVERIFY(QFile::link(home + "/photo.jpg", attacker + "/Corvane/photo.jpg"));
        QVERIFY(QFile::link(attacker + "/Corvane", tmp + "/Corvane"));
    } else if (planted == "scratch open") {
        QVERIFY(QDir().mkpath(tmp + "/Corvane"));
        QVERIFY(QFile::setPermissions(tmp + "/Corvane", QFileDevice::Permissions(0x7777)));
        QVERIFY(QFile::link(home + "/photo.jpg", tmp + "/Corvane/photo.jpg"));
    } else if (planted == "work link") {
        QVERIFY(QDir().mkpath(attacker + "/RepairedFiles"));
        QVERIFY(QFile::link(home + "/other.jpg", attacker + "/RepairedFiles/photo.jpg"));
        QVERIFY(QFile::link(attacker + "/RepairedFiles", tmp + "/RepairedFiles"));
    } else if (planted == "work hardlink") {
        QVERIFY(QDir().mkpath(tmp + "/RepairedFiles"));
        QCOMPARE(link(QFile::encodeName(home + "/other.jpg").constData(),
                      QFile::encodeName(tmp + "/RepairedFiles/photo.jpg").constData()),
                 0);
    } else if (planted == "private link") {
        QVERIFY(QFile::link(home, privateFolder));
    } else {
        if (getuid() != 0)
            QSKIP("needs root to give a folder to another user");
        QVERIFY(QDir().mkpath(privateFolder));
        QCOMPARE(chown(QFile::encodeName(privateFolder).constData(), 65534, 65534), 0);
    }
    const auto homeBefore = testsupport::folderSnapshot(home),
               attackerBefore = testsupport::folderSnapshot(attacker);

    const Result result = Run({"photo.jpg"}, home, tmp);
    QCOMPARE(result.status, QProcess::NormalExit);
    QCOMPARE(result.code, exitCode);
    QVERIFY(testsupport::folderSnapshot(home) == homeBefore);
    QVERIFY(testsupport::folderSnapshot(attacker) == attackerBefore);
    if (exitCode == 0) {
        QCOMPARE(result.out, QByteArray("photo.jpg\t5\tphoto.jpg|Thumbnail Repaired/photo_[T1].jpg\n"));
        // The outputs lie in a folder of this run inside the victim's private folder, or its stand-in.
        const QString inside = privateFolder + (planted.startsWith("private") ? "-" : "/");
        QVERIFY2(result.err.contains(QFile::encodeName(inside)), result.err.constData());
    } else {
        QVERIFY(result.out.isEmpty());
        QVERIFY(!result.err.isEmpty());
    }
}

// TMPDIR as the runner finds it: a name that is no folder is refused by that name, with nothing made
// anywhere (not at the file system's root, nor in the temporary folder the test was given, also without
// XDG_RUNTIME_DIR); another user's folder is used as far as the system lets this user make a folder of its
// own in it.
void RunnerTest::temporaryFolderRules_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("asNobody");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("why"); // the end of the refusal, after the name
    QTest::newRow("missing") << "missing" << false << 2 << " (TMPDIR) does not exist";
    QTest::newRow("below a file") << "below a file" << false << 2 << " (TMPDIR) does not exist";
    QTest::newRow("a file") << "file" << false << 2 << " (TMPDIR) is not a folder";
    QTest::newRow("the file system's root")
        << "root" << false << 2 << " (TMPDIR) is the file system's root, not a temporary folder";
    QTest::newRow("another user's folder, open to all") << "other 0777" << false << 0 << QString();
    // Root may make a folder in any folder.
    QTest::newRow("another user's folder, closed") << "other 0700" << false << 0 << QString();
    QTest::newRow("run as nobody, a folder closed to it")
        << "own 0700" << true << 2 << " (TMPDIR) cannot be used safely";
}

void RunnerTest::temporaryFolderRules() {
    QFETCH(QString, kind);
    QFETCH(bool, asNobody);
    QFETCH(int, exitCode);
    QFETCH(QString, why);
    QTemporaryDir root;
    const QString in = root.filePath("in");
    QVERIFY(Write(in + "/photo.jpg", Photo()));
    QString tmpdir = root.filePath("tmp");
    if (kind == "file") {
        QVERIFY(Write(tmpdir, "not a folder"));
    } else if (kind == "below a file") {
        QVERIFY(Write(tmpdir, "not a folder"));
        tmpdir += "/tmp";
    } else if (kind == "root") {
        tmpdir = "/";
    } else if (kind != "missing") {
        if (getuid() != 0)
            QSKIP("needs root to give a folder to another user, or to run as one");
        QVERIFY(QDir().mkpath(tmpdir));
        const bool open = kind == "other 0777";
        QVERIFY(QFile::setPermissions(tmpdir, open ? QFileDevice::Permissions(0x7777)
                                                   : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                         QFileDevice::ExeOwner));
        if (kind.startsWith("other"))
            QCOMPARE(chown(QFile::encodeName(tmpdir).constData(), testsupport::kNobody, testsupport::kNobody),
                     0);
    }
    QStringList args{RunnerPath(), "photo.jpg"};
    if (asNobody) {
        QVERIFY(QFile::setPermissions(root.path(), QFileDevice::Permissions(0x7755)));
        QString why;
        const QStringList prefix = AsNobody({root.path(), RunnerPath()}, why);
        if (prefix.isEmpty())
            QSKIP(qPrintable(why));
        args = prefix + args;
    }
    args = QStringList{QStandardPaths::findExecutable("env"), "-u", "XDG_RUNTIME_DIR"} + args;
    const auto before = testsupport::folderSnapshot(root.path());
    const auto listing = [](const QString& folder) {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    };
    const QStringList rootBefore = listing("/"), tempBefore = listing(QDir::tempPath());

    const Result result = Finish(StartWithTmpdir(args.mid(1), in, tmpdir, args.first()));
    QCOMPARE(result.status, QProcess::NormalExit);
    QCOMPARE(result.code, exitCode);
    if (exitCode == 2) {
        QVERIFY(result.out.isEmpty());
        QCOMPARE(result.err, QFile::encodeName("repair-run: the temporary folder " + tmpdir + why + "\n"));
        QVERIFY(testsupport::folderSnapshot(root.path()) == before);
        QCOMPARE(listing("/"), rootBefore);
        QCOMPARE(listing(QDir::tempPath()), tempBefore);
    } else {
        QCOMPARE(result.out, QByteArray("photo.jpg\t5\tphoto.jpg|Thumbnail Repaired/photo_[T1].jpg\n"));
        const QString inside = tmpdir + "/CorvaneLumivex-" + QString::number(getuid()) + "/session-";
        QVERIFY2(result.err.contains(QFile::encodeName(inside)), result.err.constData());
    }
}

// A file named "--work" among the files of a folder, given as the shell gives "*": it must not make the
// next name the work folder to empty. After "--" every argument is a file.
void RunnerTest::fileNamedLikeAnOption_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("lines");
    QTest::newRow("*") << QStringList() << 2 << QByteArray();
    QTest::newRow("-- *") << QStringList{"--"} << 1
                          << QByteArray("--work\t2\t\nalbum\t2\t\nphoto.jpg\t5\tphoto.jpg|Thumbnail "
                                        "Repaired/photo_[T1].jpg\n");
}

void RunnerTest::fileNamedLikeAnOption() {
    QFETCH(QStringList, before);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, lines);
    QTemporaryDir root;
    const QString folder = root.filePath("photos");
    QVERIFY(Write(folder + "/--work", QByteArray()));
    QVERIFY(Write(folder + "/album/b.jpg", Photo()) && Write(folder + "/album/notes.txt", "notes"));
    QVERIFY(Write(folder + "/photo.jpg", Photo()));
    const auto snapshot = testsupport::folderSnapshot(folder);
    QStringList star = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    QCOMPARE(star.first(), QStringLiteral("--work"));

    const Result result = Run(before + star, folder, root.filePath("tmp"));
    QCOMPARE(result.status, QProcess::NormalExit);
    QCOMPARE(result.code, exitCode);
    QCOMPARE(result.out, lines);
    QVERIFY(testsupport::folderSnapshot(folder) == snapshot);
}

// --work takes a new folder, an empty one, or one an earlier run made; anything else is refused with a
// message and exit status 2, and stays as it was.
void RunnerTest::workFolderRules_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("new") << "new" << 0;
    QTest::newRow("empty") << "empty" << 0;
    QTest::newRow("made by an earlier run") << "earlier" << 0;
    QTest::newRow("holds the user's files") << "user" << 2;
    QTest::newRow("link to an empty folder") << "link" << 2;
    QTest::newRow("a file") << "file" << 2;
}

void RunnerTest::workFolderRules() {
    QFETCH(QString, kind);
    QFETCH(int, exitCode);
    // The temporary folder lies outside root: the runner makes its private folder there before it looks at
    // the work folder.
    QTemporaryDir root, temporary;
    const QString work = root.filePath("work"), tmp = temporary.path();
    QVERIFY(Write(root.filePath("in/photo.jpg"), Photo()) &&
            Write(root.filePath("in/old.jpg"), qtJpeg(30, 20)));
    if (kind == "empty") {
        QVERIFY(QDir().mkpath(work));
    } else if (kind == "earlier") {
        QCOMPARE(Run({"--work", work, "old.jpg"}, root.filePath("in"), tmp).code, 0);
        QVERIFY(QFileInfo::exists(work + "/old.jpg"));
    } else if (kind == "user") {
        QVERIFY(Write(work + "/holiday.jpg", Photo()));
    } else if (kind == "link") {
        QVERIFY(QDir().mkpath(root.filePath("empty")));
        QVERIFY(QFile::link(root.filePath("empty"), work));
    } else if (kind == "file") {
        QVERIFY(Write(work, "a file"));
    }
    const auto before = testsupport::folderSnapshot(root.path());

    const Result result = Run({"--work", work, "photo.jpg"}, root.filePath("in"), tmp);
    QCOMPARE(result.status, QProcess::NormalExit);
    QCOMPARE(result.code, exitCode);
    if (exitCode == 0) {
        QCOMPARE(result.out, QByteArray("photo.jpg\t5\tphoto.jpg|Thumbnail Repaired/photo_[T1].jpg\n"));
        QStringList left = QDir(work).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        left.sort();
        QCOMPARE(left, (QStringList{".repair-run-work", "Thumbnail Repaired", "photo.jpg"}));
    } else {
        QVERIFY(result.out.isEmpty());
        QVERIFY2(result.err.contains("--work"), result.err.constData());
        QVERIFY(testsupport::folderSnapshot(root.path()) == before);
    }
}

// Tab, newline, '|' and backslash in a name cannot break a line or its list of outputs.
void RunnerTest::resultLinesAreEscaped_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("field");
    QTest::newRow("tab") << "a\tb.jpg" << QByteArray("a\\tb.jpg");
    QTest::newRow("newline") << "a\nb.jpg" << QByteArray("a\\nb.jpg");
    QTest::newRow("bar") << "a|b.jpg" << QByteArray("a\\|b.jpg");
    QTest::newRow("backslash") << "a\\nb.jpg" << QByteArray("a\\\\nb.jpg");
    QTest::newRow("leading dash") << "-x.jpg" << QByteArray("-x.jpg");
    QTest::newRow("not ASCII") << QString::fromUtf8("été.jpg") << QByteArray("été.jpg");
}

void RunnerTest::resultLinesAreEscaped() {
    QFETCH(QString, name);
    QFETCH(QByteArray, field);
    QTemporaryDir root;
    QVERIFY(Write(root.filePath("in/") + name, qtJpeg(40, 30)));
    const Result result =
        Run({"--work", root.filePath("work"), "--", name}, root.filePath("in"), root.path());
    QCOMPARE(result.code, 0);
    QCOMPARE(result.out, field + "\t5\t" + field + "\n");
}

// A name that is not UTF-8 text cannot be opened as given: a failed row names it, the run goes on.
void RunnerTest::nameThatIsNotTextIsAFailedRow() {
    QTemporaryDir root;
    const QString in = root.filePath("in");
    QVERIFY(Write(in + "/good.jpg", qtJpeg(40, 30)));
    const QByteArray bad = QFile::encodeName(in) + "/bad\xff\xe9.jpg";
    const int fd = open(bad.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    QVERIFY(fd >= 0);
    close(fd);
    // QTemporaryDir cannot remove a name that is not text; left behind, it would keep the folder too.
    const auto removeBad = qScopeGuard([&bad] { unlink(bad.constData()); });
    // The shell hands the name over as the bytes it is.
    const Result result =
        Finish(Start({"-c", "exec \"$0\" --work \"$1\" -- *", RunnerPath(), root.filePath("work")}, in,
                     root.path(), QStringLiteral("/bin/sh")));
    QCOMPARE(result.status, QProcess::NormalExit);
    QCOMPARE(result.code, 1);
    QCOMPARE(result.out, QByteArray("bad\\xff\\xe9.jpg\t2\t\ngood.jpg\t5\tgood.jpg\n"));
    QVERIFY2(result.err.contains("repair-run: bad\\xff\\xe9.jpg: not a name this system can open\n"),
             result.err.constData());
}

// A file the runner's user may not read is a failed row, not one without output. Root reads every file,
// so as root the runner runs as the user "nobody".
void RunnerTest::unreadableInputIsAFailedRow() {
    QTemporaryDir root;
    QVERIFY(QFile::setPermissions(root.path(), QFileDevice::Permissions(0x7755)));
    QStringList prefix;
    uid_t runnerUid = getuid();
    if (getuid() == 0) {
        QString why;
        prefix = AsNobody({root.path(), RunnerPath()}, why);
        if (prefix.isEmpty())
            QSKIP(qPrintable("root reads every file, and " + why));
        runnerUid = testsupport::kNobody;
    }
    const QString in = root.filePath("in"), own = root.filePath("own"), tmp = root.filePath("tmp");
    QVERIFY(Write(in + "/locked.jpg", qtJpeg(40, 30)) && Write(in + "/open.jpg", qtJpeg(40, 30)));
    QVERIFY(QFile::setPermissions(in + "/locked.jpg", QFileDevice::Permissions()));
    // The runner's user gets a folder for its work and a temporary folder of its own, both new.
    for (const QString& folder : {own, tmp}) {
        QVERIFY(QDir().mkpath(folder));
        QCOMPARE(chown(QFile::encodeName(folder).constData(), runnerUid, runnerUid), 0);
    }
    QVERIFY(
        QFile::setPermissions(tmp, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const QStringList args = QStringList{RunnerPath(), "--work", own + "/work", "locked.jpg", "open.jpg"};
    const Result result = Finish(Start(prefix.isEmpty() ? args.mid(1) : prefix.mid(1) + args, in, tmp,
                                       prefix.isEmpty() ? RunnerPath() : prefix.first()));
    QCOMPARE(result.status, QProcess::NormalExit);
    QCOMPARE(result.code, 1);
    QCOMPARE(result.out, QByteArray("locked.jpg\t2\t\nopen.jpg\t5\topen.jpg\n"));
    QCOMPARE(result.err, QByteArray("repair-run: locked.jpg: cannot be read (Permission denied)\n"));
    QFile::setPermissions(in + "/locked.jpg", QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// SIGTERM, SIGHUP and SIGINT while the runner works on many files: the file under way ends, it and every
// later file are listed as stopped, the process folder goes, and the status names the signal.
void RunnerTest::endSignalsStopTheRun_data() {
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<bool>("withWork");
    QTest::newRow("SIGTERM") << int(SIGTERM) << false;
    QTest::newRow("SIGTERM, --work") << int(SIGTERM) << true;
    QTest::newRow("SIGHUP") << int(SIGHUP) << false;
    QTest::newRow("SIGINT, --work") << int(SIGINT) << true;
}

void RunnerTest::endSignalsStopTheRun() {
    QFETCH(int, signalNumber);
    QFETCH(bool, withWork);
    QTemporaryDir root;
    const QString in = root.filePath("in"), tmp = root.filePath("tmp"), work = root.filePath("work");
    QVERIFY(Write(in + "/" + LongName(), Photo()) && QDir().mkpath(tmp));
    HeldRunner runner;
    QVERIFY(runner.start(ManyFiles(withWork ? QStringList{"--work", work} : QStringList()), in, tmp,
                         root.filePath("err.txt")));
    QVERIFY(2 * runner.capacity() < kManyFiles * kShortestLine);
    QVERIFY2(runner.waitUntilUnderWay(), "the runner ended before it had printed half a pipe");
    const QStringList folders = testsupport::processFoldersBelow(tmp);
    QCOMPARE(folders.size(), 1);

    QVERIFY(runner.signal(signalNumber));
    int waitStatus = 0;
    const QList<QByteArray> lines = runner.finish(waitStatus).split('\n');
    QVERIFY(WIFEXITED(waitStatus));
    QCOMPARE(WEXITSTATUS(waitStatus), 128 + signalNumber);

    // One line per file: those done with their outputs, then the stopped ones, without any.
    QCOMPARE(lines.size(), kManyFiles + 1);
    QVERIFY(lines.last().isEmpty());
    int done = 0;
    QStringList outputs{".repair-run-work"};
    for (; done < kManyFiles && lines[done].split('\t').value(1) == "5"; ++done)
        outputs << QString::fromUtf8(lines[done].split('\t').value(2)).split('|');
    QVERIFY2(done > 0 && done < kManyFiles, qPrintable(QString::number(done)));
    for (int i = done; i < kManyFiles; ++i)
        QCOMPARE(lines[i], QFile::encodeName(LongName()) + "\t1\t");
    // The process folder is gone, outputs and all when they lay in it; a work folder of the caller's
    // keeps the outputs that were listed, and nothing of the file that was stopped.
    QVERIFY(!QFileInfo::exists(folders.first()));
    QCOMPARE(testsupport::processFoldersBelow(tmp), QStringList());
    if (withWork) {
        outputs.sort();
        QCOMPARE(testsupport::filesBelow(work), outputs);
    }
}

// Another start holds the private folder's lock (sweeping what ended processes left, which can take a
// while): a start waiting for it ends at once on an end signal, with nothing made, while the lock is
// still held.
void RunnerTest::startWaitingForTheLockEndsBySignal_data() {
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<bool>("withWork");
    QTest::newRow("SIGTERM") << int(SIGTERM) << false;
    QTest::newRow("SIGINT, --work") << int(SIGINT) << true;
    QTest::newRow("SIGHUP") << int(SIGHUP) << false;
}

void RunnerTest::startWaitingForTheLockEndsBySignal() {
    QFETCH(int, signalNumber);
    QFETCH(bool, withWork);
    QTemporaryDir root;
    const QString in = root.filePath("in"), tmp = root.filePath("tmp");
    QVERIFY(Write(in + "/photo.jpg", Photo()));
    const QString privateFolder = tmp + "/CorvaneLumivex-" + QString::number(getuid());
    testsupport::HeldLock lock(privateFolder + "/" + platform::kPrivateLockName);
    QVERIFY(lock.held());
    const auto before = testsupport::folderSnapshot(root.path());

    QStringList args{"photo.jpg"};
    if (withWork)
        args = QStringList{"--work", root.filePath("work")} + args;
    std::unique_ptr<QProcess> runner(Start(args, in, tmp)); // killed by its end if the test fails first
    QVERIFY(runner->waitForStarted());
    QVERIFY2(lock.waitUntilOpenedBy(*runner), "the runner did not come to the lock");
    QCOMPARE(kill(pid_t(runner->processId()), signalNumber), 0);
    const Result result = Finish(runner.release());
    QVERIFY(lock.stillHeld());
    QCOMPARE(result.status, QProcess::NormalExit);
    QCOMPARE(result.code, 128 + signalNumber);
    QVERIFY(result.out.isEmpty());
    QVERIFY(testsupport::folderSnapshot(root.path()) == before);
}

// A run without --work keeps its folder for its caller, and no later start takes it for one left
// behind; a killed run's folder is removed by the next start, a stopped run removes its own.
void RunnerTest::foldersOfEarlierRuns_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("stays");
    QTest::newRow("ended normally") << "ended" << true;
    QTest::newRow("killed with SIGKILL") << "killed" << false;
    QTest::newRow("stopped with SIGTERM") << "stopped" << false;
}

void RunnerTest::foldersOfEarlierRuns() {
    QFETCH(QString, how);
    QFETCH(bool, stays);
    QTemporaryDir root;
    const QString in = root.filePath("in"), tmp = root.filePath("tmp");
    QVERIFY(Write(in + "/photo.jpg", Photo()) && Write(in + "/" + LongName(), Photo()) && QDir().mkpath(tmp));
    QString folder;
    if (how == "ended") {
        const Result result = Run({"photo.jpg"}, in, tmp);
        QCOMPARE(result.code, 0);
        QCOMPARE(testsupport::processFoldersBelow(tmp).size(), 1);
        folder = testsupport::processFoldersBelow(tmp).first();
        QVERIFY2(result.err.contains(QFile::encodeName(folder + "/RepairedFiles")), result.err.constData());
        QVERIFY(QFileInfo::exists(folder + "/RepairedFiles/photo.jpg"));
    } else {
        HeldRunner runner;
        QVERIFY(runner.start(ManyFiles({}), in, tmp, root.filePath("err.txt")));
        QVERIFY(runner.waitUntilUnderWay());
        QCOMPARE(testsupport::processFoldersBelow(tmp).size(), 1);
        folder = testsupport::processFoldersBelow(tmp).first();
        QVERIFY(runner.signal(how == "killed" ? SIGKILL : SIGTERM));
        int waitStatus = 0;
        runner.finish(waitStatus);
        // Killed, it had no chance: its folder and outputs lie there until the next start.
        QCOMPARE(QFileInfo::exists(folder + "/RepairedFiles"), how == "killed");
    }
    const auto before = testsupport::folderSnapshot(folder);

    const Result next = Run({"photo.jpg"}, in, tmp);
    QCOMPARE(next.code, 0);
    QCOMPARE(QFileInfo::exists(folder), stays);
    if (stays)
        QVERIFY(testsupport::folderSnapshot(folder) == before);
    QCOMPARE(testsupport::processFoldersBelow(tmp).size(),
             stays ? 2 : 1); // the next run's kept folder beside it
}

// A second run given the work folder a first run is using is refused and changes nothing; the first
// run's outputs are all there, whole, when it ends.
void RunnerTest::heldWorkFolderIsRefused() {
    QTemporaryDir root;
    const QString in = root.filePath("in"), tmp = root.filePath("tmp"), work = root.filePath("work");
    QVERIFY(Write(in + "/" + LongName(), Photo()) && QDir().mkpath(tmp));
    HeldRunner first;
    QVERIFY(first.start(ManyFiles({"--work", work}), in, tmp, root.filePath("err.txt")));
    QVERIFY(2 * first.capacity() < kManyFiles * kShortestLine);
    QVERIFY(first.waitUntilUnderWay());

    const Result second = Run({"--work", work, LongName()}, in, tmp);
    QCOMPARE(second.status, QProcess::NormalExit);
    QCOMPARE(second.code, 2);
    QVERIFY(second.out.isEmpty());
    QVERIFY2(second.err.contains("--work") && second.err.contains("in use"), second.err.constData());

    int waitStatus = 0;
    const QList<QByteArray> lines = first.finish(waitStatus).split('\n');
    QVERIFY(WIFEXITED(waitStatus));
    QCOMPARE(WEXITSTATUS(waitStatus), 0);
    QCOMPARE(lines.size(), kManyFiles + 1);
    QStringList outputs;
    for (int i = 0; i < kManyFiles; ++i) {
        QCOMPARE(lines[i].split('\t').value(1), QByteArray("5"));
        outputs << QString::fromUtf8(lines[i].split('\t').value(2)).split('|');
    }
    QCOMPARE(outputs.size(), 2 * kManyFiles);
    const QByteArray photo = testsupport::readFile(work + "/" + outputs[0]);
    const QByteArray thumbnail = testsupport::readFile(work + "/" + outputs[1]);
    QVERIFY(!photo.isEmpty() && !thumbnail.isEmpty());
    for (const QString& output : outputs)
        QCOMPARE(testsupport::readFile(work + "/" + output),
                 output.startsWith("Thumbnail Repaired/") ? thumbnail : photo);
    outputs << ".repair-run-work";
    outputs.sort();
    QCOMPARE(testsupport::filesBelow(work), outputs);
}

// A work folder an earlier run made is emptied only of what that run wrote; anything else in it refuses
// it untouched, also when the shell made a file named "--work" its option.
void RunnerTest::workFolderHoldingOthersFilesIsRefused_data() {
    QTest::addColumn<QString>("planted");
    QTest::newRow("a photo of the user's beside the outputs") << "photo";
    QTest::newRow("a photo of the user's in the thumbnail folder") << "thumbnail";
    QTest::newRow("an empty folder of the user's") << "folder";
    QTest::newRow("a list that names nothing, from an older runner") << "old list";
    QTest::newRow("repair-run * with a file named --work") << "star";
    QTest::newRow("a list file that is a link to a file of the user's") << "list link";
    QTest::newRow("a list file with a second name elsewhere") << "list hardlink";
    QTest::newRow("a hidden photo of the user's named like an unfinished output") << "hidden photo";
    QTest::newRow("a hidden file of the user's that begins like an unfinished output") << "hidden notes";
}

void RunnerTest::workFolderHoldingOthersFilesIsRefused() {
    QFETCH(QString, planted);
    QTemporaryDir root;
    const QString in = root.filePath("in"), tmp = root.filePath("tmp");
    const QString work = planted == "star" ? in + "/album" : root.filePath("work");
    QVERIFY(Write(in + "/photo.jpg", Photo()) && Write(in + "/old.jpg", qtJpeg(30, 20)));
    QCOMPARE(Run({"--work", work, "old.jpg"}, in, tmp).code, 0);
    QVERIFY(QFileInfo::exists(work + "/old.jpg"));
    if (planted == "photo" || planted == "star") {
        QVERIFY(Write(work + "/holiday.jpg", Photo()));
    } else if (planted == "thumbnail") {
        QVERIFY(Write(work + "/Thumbnail Repaired/holiday.jpg", Photo()));
    } else if (planted == "hidden photo") {
        QVERIFY(Write(work + "/.lumivex-cafe.jpg", Photo()));
    } else if (planted == "hidden notes") {
        QVERIFY(Write(work + "/.lumivex-notes", "the user's"));
    } else if (planted == "folder") {
        QVERIFY(QDir().mkpath(work + "/trip"));
    } else if (planted == "old list") {
        QVERIFY(Write(work + "/.repair-run-work",
                      "Made by repair-run: a run given this folder with --work empties it.\n"));
    } else if (planted == "list link" || planted == "list hardlink") {
        // The list names the user's photo: a run must neither cut the file it points at nor remove it.
        QVERIFY(Write(root.filePath("notes.txt"), "Made by repair-run.\nholiday.jpg\n"));
        QVERIFY(Write(work + "/holiday.jpg", Photo()));
        QVERIFY(QFile::remove(work + "/.repair-run-work"));
        if (planted == "list link")
            QVERIFY(QFile::link(root.filePath("notes.txt"), work + "/.repair-run-work"));
        else
            QCOMPARE(link(QFile::encodeName(root.filePath("notes.txt")).constData(),
                          QFile::encodeName(work + "/.repair-run-work").constData()),
                     0);
    }
    QStringList args{"--work", work, "photo.jpg"};
    if (planted == "star") {
        QVERIFY(Write(in + "/--work", QByteArray()));
        args = QDir(in).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
        QCOMPARE(args.mid(0, 2), (QStringList{"--work", "album"}));
    }
    const auto before = testsupport::folderSnapshot(root.path());

    const Result result = Run(args, in, tmp);
    QCOMPARE(result.status, QProcess::NormalExit);
    QCOMPARE(result.code, 2);
    QVERIFY(result.out.isEmpty());
    QVERIFY2(result.err.contains("--work"), result.err.constData());
    QVERIFY(testsupport::folderSnapshot(root.path()) == before);
}

// The list in a work folder may come from anywhere (a copied folder): a name in it that leads out of the
// folder removes nothing there.
void RunnerTest::workFolderListReachesNothingOutside_data() {
    QTest::addColumn<QString>("listed");
    QTest::newRow("through ..") << "../outside.txt";
    QTest::newRow("through .. below a subfolder") << "Thumbnail Repaired/../../outside.txt";
    QTest::newRow("absolute") << "%1/outside.txt";
}

void RunnerTest::workFolderListReachesNothingOutside() {
    QFETCH(QString, listed);
    QTemporaryDir root;
    const QString in = root.filePath("in"), work = root.filePath("work");
    QVERIFY(Write(in + "/photo.jpg", Photo()) && Write(root.filePath("outside.txt"), "the user's"));
    QVERIFY(QDir().mkpath(work + "/Thumbnail Repaired"));
    QVERIFY(Write(work + "/.repair-run-work",
                  "Made by repair-run.\n" + QFile::encodeName(QString(listed).replace("%1", root.path())) +
                      "\n"));

    const Result result = Run({"--work", work, "photo.jpg"}, in, root.filePath("tmp"));
    QCOMPARE(result.code, 0);
    QCOMPARE(result.out, QByteArray("photo.jpg\t5\tphoto.jpg|Thumbnail Repaired/photo_[T1].jpg\n"));
    QCOMPARE(testsupport::readFile(root.filePath("outside.txt")), QByteArray("the user's"));
}

// What a run killed outright leaves in its work folder is the next run's to remove: every file it wrote
// there is in the folder's list from before the file was made, half written or not begun at all, or is
// still under the hidden name an output has until it is whole.
void RunnerTest::killedRunsLeftoversAreTaken_data() {
    QTest::addColumn<QString>("left");
    QTest::newRow("killed as its first output appears") << "killed";
    QTest::newRow("photo listed, half written") << "half photo";
    QTest::newRow("thumbnail listed, half written in its folder") << "half thumbnail";
    QTest::newRow("listed, not made yet") << "listed only";
    QTest::newRow("half written under their hidden names") << "hidden halves";
    QTest::newRow("a list as older runs wrote it: outputs listed once written") << "older list";
}

void RunnerTest::killedRunsLeftoversAreTaken() {
    QFETCH(QString, left);
    QTemporaryDir root;
    const QString in = root.filePath("in"), tmp = root.filePath("tmp"), work = root.filePath("work");
    QVERIFY(Write(in + "/photo.jpg", Photo()) && Write(in + "/other.jpg", qtJpeg(64, 48)));
    const QByteArray header =
        "Made by repair-run. Below, one a line, what its runs wrote into this folder; a "
        "run given this folder with --work removes them first.\n";
    const QByteArray half = Photo().left(Photo().size() / 2);
    if (left == "killed") {
        // Killed the moment anything besides its list appears in the folder: the file has just been made.
        QVERIFY(QDir().mkpath(work));
        const int watch = inotify_init1(IN_CLOEXEC);
        QVERIFY(watch >= 0);
        const auto closeWatch = qScopeGuard([watch] { close(watch); });
        QVERIFY(inotify_add_watch(watch, QFile::encodeName(work).constData(), IN_CREATE) >= 0);
        QProcess* killed = Start({"--work", work, "photo.jpg", "other.jpg"}, in, tmp);
        QVERIFY(killed->waitForStarted());
        bool made = false;
        alignas(inotify_event) char events[4096];
        while (!made) {
            const ssize_t n = read(watch, events, sizeof events); // blocks until something is made
            QVERIFY(n > 0);
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                made = made || (event->len > 0 && QByteArray(event->name) != ".repair-run-work");
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        // (On a machine slow to react the run may have ended first; what follows holds either way.)
        kill(pid_t(killed->processId()), SIGKILL);
        Finish(killed);
    } else if (left == "older list") {
        QVERIFY(Write(work + "/.repair-run-work", header + "photo.jpg\nThumbnail Repaired/photo_[T1].jpg\n"));
        QVERIFY(Write(work + "/photo.jpg", Photo()) &&
                Write(work + "/Thumbnail Repaired/photo_[T1].jpg", half));
    } else {
        const QByteArray listed = left == "half thumbnail" ? "photo.jpg\nThumbnail Repaired/photo_[T1].jpg\n"
                                                           : QByteArray("photo.jpg\n");
        QVERIFY(Write(work + "/.repair-run-work", header + listed));
        if (left == "half photo")
            QVERIFY(Write(work + "/photo.jpg", half));
        if (left == "half thumbnail")
            QVERIFY(Write(work + "/photo.jpg", Photo()) &&
                    Write(work + "/Thumbnail Repaired/photo_[T1].jpg", half));
        if (left == "hidden halves")
            QVERIFY(Write(work + "/.lumivex-3f2a9c01", half) &&
                    Write(work + "/Thumbnail Repaired/.lumivex-7", half));
    }

    const Result next = Run({"--work", work, "other.jpg", "photo.jpg"}, in, tmp);
    QCOMPARE(next.status, QProcess::NormalExit);
    QVERIFY2(next.code == 0, next.err.constData());
    QCOMPARE(next.out, QByteArray("other.jpg\t5\tother.jpg\nphoto.jpg\t5\tphoto.jpg|Thumbnail "
                                  "Repaired/photo_[T1].jpg\n"));
    QCOMPARE(
        testsupport::filesBelow(work),
        (QStringList{".repair-run-work", "Thumbnail Repaired/photo_[T1].jpg", "other.jpg", "photo.jpg"}));
    QCOMPARE(Glance(testsupport::readFile(work + "/photo.jpg")), Glance(Photo()));
    // The list names what this run wrote, and nothing twice.
    const QList<QByteArray> lines = testsupport::readFile(work + "/.repair-run-work").split('\n');
    QCOMPARE(lines.mid(1),
             (QList<QByteArray>{"other.jpg", "photo.jpg", "Thumbnail Repaired/photo_[T1].jpg", ""}));
}

namespace {

// A photo of about 10 MB: noise, which JPEG cannot make small.
QByteArray LargePhoto() {
    QImage image(2600, 2000, QImage::Format_RGB32);
    QRandomGenerator noise(62);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = 0xFF000000u | (noise.generate() & 0xFFFFFFu);
    }
    return qtJpeg(image, 100);
}

// The sizes below work of the files a run may write, the list file left out.
QMap<QString, qint64> OutputFileSizes(const QString& work) {
    QMap<QString, qint64> sizes;
    for (QDirIterator it(work, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        struct stat info;
        if (it.fileName() != ".repair-run-work" && lstat(QFile::encodeName(path).constData(), &info) == 0)
            sizes.insert(QDir(work).relativeFilePath(path), qint64(info.st_size));
    }
    return sizes;
}

} // namespace

void RunnerTest::killedWhileWritingLeavesNoOutputCutShort_data() {
    QTest::addColumn<int>("eighths"); // the run is killed once its output's file holds this many 8ths
    QTest::newRow("as the file appears") << 0;
    QTest::newRow("an eighth in") << 1;
    QTest::newRow("half way") << 4;
    QTest::newRow("nearly whole") << 7;
    QTest::newRow("whole") << 8;
}

// A run killed outright while it writes a large output: whatever it left, no file stands under an output's
// name that is not the whole output. The file being written is hidden until whole, and the next run
// given the folder removes it and writes the output anew. The kill comes once the file, under whatever
// name, has grown that far (or once the run has ended, on a machine too quick for the poll); what is
// asserted holds wherever it came.
void RunnerTest::killedWhileWritingLeavesNoOutputCutShort() {
    QFETCH(int, eighths);
    static const QByteArray photo = LargePhoto();
    QVERIFY(photo.size() > 8 << 20);
    QTemporaryDir root;
    const QString in = root.filePath("in"), tmp = root.filePath("tmp"), work = root.filePath("work");
    QVERIFY(Write(in + "/big.jpg", photo) && QDir().mkpath(tmp));
    const Result whole = Run({"--work", root.filePath("whole"), "big.jpg"}, in, tmp);
    QCOMPARE(whole.out, QByteArray("big.jpg\t5\tbig.jpg\n"));
    const QByteArray output = testsupport::readFile(root.filePath("whole/big.jpg"));
    QVERIFY(output.size() > 8 << 20);

    const int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
    QVERIFY(devNull >= 0);
    const pid_t pid = SpawnRunner({"--work", work, "big.jpg"}, in, tmp, devNull, root.filePath("err"));
    close(devNull);
    QVERIFY(pid > 0);
    const qint64 killAt = qMax<qint64>(1, output.size() * eighths / 8);
    const QDeadlineTimer hangGuard(120000);
    for (bool grown = false; !grown && waitpid(pid, nullptr, WNOHANG) == 0 && !hangGuard.hasExpired();) {
        for (const qint64 size : OutputFileSizes(work))
            grown = grown || size >= killAt;
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);

    const QMap<QString, qint64> left = OutputFileSizes(work);
    for (auto file = left.begin(); file != left.end(); ++file) {
        if (!QFileInfo(file.key()).fileName().startsWith('.'))
            QVERIFY2(testsupport::readFile(work + "/" + file.key()) == output,
                     qPrintable(QStringLiteral("%1 holds %2 of %3 bytes")
                                    .arg(file.key())
                                    .arg(file.value())
                                    .arg(output.size())));
    }
    const Result next = Run({"--work", work, "big.jpg"}, in, tmp);
    QCOMPARE(next.out, QByteArray("big.jpg\t5\tbig.jpg\n"));
    QCOMPARE(testsupport::filesBelow(work), (QStringList{".repair-run-work", "big.jpg"}));
    QVERIFY(testsupport::readFile(work + "/big.jpg") == output);
}

// --help prints the usage, the options, the row statuses, the exit statuses and where a run without
// --work leaves its folder, on standard output, and does nothing else. After "--" it is a file.
void RunnerTest::helpPrintsUsage_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("help");
    QTest::newRow("--help") << QStringList{"--help"} << true;
    QTest::newRow("among the options") << QStringList{"--work", "w", "--help", "photo.jpg"} << true;
    QTest::newRow("after --") << QStringList{"--", "--help"} << false;
}

void RunnerTest::helpPrintsUsage() {
    QFETCH(QStringList, args);
    QFETCH(bool, help);
    QTemporaryDir root;
    const QString in = root.filePath("in"), tmp = root.filePath("tmp");
    QVERIFY(QDir().mkpath(in) && QDir().mkpath(tmp));
    const Result result = Run(args, in, tmp);
    QCOMPARE(result.status, QProcess::NormalExit);
    if (!help) {
        QCOMPARE(result.code, 1);
        QCOMPARE(result.out, QByteArray("--help\t2\t\n"));
        return;
    }
    QCOMPARE(result.code, 0);
    QVERIFY(result.err.isEmpty());
    const QString privateFolder = tmp + "/CorvaneLumivex-" + QString::number(getuid());
    for (const QString& part :
         {QString("usage: repair-run [--work DIR] [--sample FILE] [--] FILE..."), QString("--work DIR"),
          QString("--sample FILE"), QString("--help"), QString("Row statuses:"), QString("  5  "),
          QString("  3  "), QString("  2  "), QString("  1  stopped"), QString("Exit statuses:"),
          QString("  0 "), QString("  1 "), QString("  2 "), QString("128+N"), QString("SIGTERM 143"),
          privateFolder + "/session-XXXXXX/RepairedFiles", QString("stays when the run ends"),
          QString("(\"the photo needs more memory than it could get\")")})
        QVERIFY2(result.out.contains(part.toUtf8()), qPrintable(part));
    // Nothing made: no folder of its own, no work folder.
    QCOMPARE(QDir(tmp).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    QCOMPARE(QDir(in).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

void RunnerTest::sampleOnlyAdds_data() {
    QTest::addColumn<QString>("made"); // what x.jpg is: "" the damaged bytes, a folder, a pipe, over 1 GiB
    QTest::addColumn<QByteArray>("damaged");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("why");
    const QByteArray photo = Photo();
    const QByteArray failed("x.jpg\t2\t\n");
    // Not read as a photo: the sample is not tried, and the file fails as it does without one.
    QTest::newRow("a folder named x.jpg")
        << "folder" << QByteArray() << failed << QByteArray("repair-run: x.jpg: is a folder\n");
    QTest::newRow("a pipe") << "pipe" << QByteArray() << failed
                            << QByteArray("repair-run: x.jpg: is not a regular file\n");
    QTest::newRow("a photo over 1 GiB")
        << "sparse" << QByteArray() << failed << QByteArray("repair-run: x.jpg: is larger than 1 GiB\n");
    QTest::newRow("missing") << "missing" << QByteArray() << failed
                             << QByteArray("repair-run: x.jpg: not found\n");
    QTest::newRow("cut right before its first scan")
        << "" << photo.left(photo.lastIndexOf("\xFF\xDA"))
        << QByteArray("x.jpg\t2\tThumbnail Repaired/x_[T1].jpg\n")
        << QByteArray("repair-run: x.jpg: the file ends before its photo: it was cut short\n");
    const int frame = photo.lastIndexOf("\xFF\xC0");
    const int frameEnd = frame + 2 + ((uchar(photo[frame + 2]) << 8) | uchar(photo[frame + 3]));
    QTest::newRow("without its frame header")
        << "" << photo.left(frame) + photo.mid(frameEnd)
        << QByteArray("x.jpg\t5\tThumbnail Repaired/x_[T1].jpg|x.jpg\n") << QByteArray();
}

// With a sample, a file keeps what its repair without one gives: its thumbnail and why it failed. The
// sample adds the photo where the file holds its image data; a file not read as a photo fails as it does
// without one, with nothing written.
void RunnerTest::sampleOnlyAdds() {
    QFETCH(QString, made);
    QFETCH(QByteArray, damaged);
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, why);
    QTemporaryDir root;
    const QString in = root.filePath("in"), file = in + "/x.jpg";
    QVERIFY(Write(in + "/sample.jpg", Photo()));
    if (made == "folder")
        QVERIFY(QDir().mkpath(file));
    else if (made == "pipe")
        QCOMPARE(mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    else if (made == "sparse")
        QVERIFY(Write(file, Photo()) && QFile::resize(file, (qint64(1) << 30) + 1));
    else if (made.isEmpty())
        QVERIFY(Write(file, damaged));
    const Result result =
        Run({"--work", root.filePath("work"), "--sample", "sample.jpg", "x.jpg"}, in, root.filePath("tmp"));
    QCOMPARE(result.out, line);
    QCOMPARE(result.err, "repair-run: sample sample.jpg\n" + why);
    QCOMPARE(result.code, why.isEmpty() ? 0 : 1);
    if (line == "x.jpg\t2\t\n")
        QCOMPARE(QDir(root.filePath("work")).entryList(QDir::Files), QStringList());
}

// The sample in use is named on standard error: a file named "--sample" that the shell put first takes
// the next file as the sample, and the message shows it.
void RunnerTest::sampleIsNamedOnStandardError_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("named");
    QTest::addColumn<QByteArray>("lines");
    // A sound photo comes out as it does without a sample: a sample only adds a photo where none was made.
    const QByteArray repaired = "b.jpg\t5\tb.jpg|Thumbnail Repaired/b_[T1].jpg\n";
    QTest::newRow("given") << QStringList{"--sample", "a.jpg", "b.jpg"}
                           << QByteArray("repair-run: sample a.jpg\n") << repaired;
    QTest::newRow("a file named --sample, by *")
        << QStringList{"*"} << QByteArray("repair-run: sample a.jpg\n") << repaired;
    QTest::newRow("none") << QStringList{"b.jpg"} << QByteArray() << repaired;
}

void RunnerTest::sampleIsNamedOnStandardError() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, named);
    QFETCH(QByteArray, lines);
    QTemporaryDir root;
    const QString in = root.filePath("in");
    QVERIFY(Write(in + "/a.jpg", Photo()) && Write(in + "/b.jpg", Photo()) &&
            Write(in + "/--sample", QByteArray()));
    if (args == QStringList{"*"})
        args = QDir(in).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    const Result result = Run(QStringList{"--work", root.filePath("work")} + args, in, root.filePath("tmp"));
    QCOMPARE(result.code, 0);
    QCOMPARE(result.out, lines);
    QCOMPARE(result.err.contains("sample"), !named.isEmpty());
    QVERIFY2(result.err.contains(named), result.err.constData());
}

// A sample that is missing, a folder, empty, or neither a JPEG nor a HEIC or HEIF file by its bytes would
// fail every file: the run is refused before anything is made, with one line that names the sample and
// says why. A JPEG, and a file whose ftyp box names a HEIF brand, are taken whatever their names.
void RunnerTest::sampleThatCannotBeOneIsRefused_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("withWork"); // --work DIR, a folder not yet made; else the run's own folder
    QTest::addColumn<QString>("why");   // empty: taken
    QTest::newRow("missing") << "missing" << true << "not found";
    QTest::newRow("missing, without --work") << "missing" << false << "not found";
    QTest::newRow("a folder") << "folder" << true << "is a folder";
    QTest::newRow("empty") << "empty" << true << "is empty";
    QTest::newRow("a text file") << "text" << true << "is neither a JPEG nor a HEIC or HEIF photo";
    QTest::newRow("an ISO file of another brand, without --work")
        << "crx" << false << "is neither a JPEG nor a HEIC or HEIF photo";
    QTest::newRow("a JPEG") << "jpeg" << true << "";
    QTest::newRow("a HEIF brand among the compatible ones") << "heif" << true << "";
}

void RunnerTest::sampleThatCannotBeOneIsRefused() {
    QFETCH(QString, kind);
    QFETCH(bool, withWork);
    QFETCH(QString, why);
    QTemporaryDir root;
    const QString in = root.filePath("in"), tmp = root.filePath("tmp"), sample = in + "/sample.jpg";
    QVERIFY(Write(in + "/b.jpg", Photo()) && QDir().mkpath(tmp));
    const QHash<QString, QByteArray> kinds{
        {"empty", QByteArray()},
        {"text", QByteArray("not a photo at all\n").repeated(40)},
        {"crx", testsupport::box("ftyp", QByteArray("crx ") + QByteArray(4, '\0') + "crx isom")},
        {"jpeg", Photo()},
        {"heif", testsupport::box("ftyp", QByteArray("isom") + QByteArray(4, '\0') + "isommsf1") +
                     QByteArray(100, '\0')}};
    if (kind == "folder")
        QVERIFY(QDir().mkpath(sample));
    else if (kind != "missing")
        QVERIFY(Write(sample, kinds.value(kind)));
    QStringList args{"--sample", sample, "b.jpg"};
    if (withWork)
        args = QStringList{"--work", root.filePath("work")} + args;
    const auto before = testsupport::folderSnapshot(root.path());

    const Result result = Run(args, in, tmp);
    QCOMPARE(result.status, QProcess::NormalExit);
    if (why.isEmpty()) {
        QVERIFY(result.code != 2);
        QVERIFY2(result.err.contains(QFile::encodeName("repair-run: sample " + sample + "\n")),
                 result.err.constData());
        QVERIFY(!result.err.contains("--sample"));
        return;
    }
    QCOMPARE(result.code, 2);
    QVERIFY(result.out.isEmpty());
    QCOMPARE(result.err, QFile::encodeName("repair-run: --sample " + sample + ": " + why + "\n"));
    // No work folder, no folder of the run in the temporary folder, no output: nothing at all.
    QVERIFY(testsupport::folderSnapshot(root.path()) == before);
}

// A sample is read as far as its photo's header goes: 900 MB behind it (a hole in the file) change
// neither what the row gives nor the runner's peak memory, whether it is repaired or its header holds more
// segments than any photo's and it fails. Its Exif thumbnail's own tables (another size, another
// quality) are never the photo's, and first bytes zeroed do not keep it from serving. (The peak of a
// child counts its parent's at the fork, so the runs are compared with each other, not with a bound.)
void RunnerTest::sampleIsReadAsFarAsItsHeader_data() {
    QTest::addColumn<QByteArray>("sample");
    QTest::addColumn<bool>("repaired");
    const QByteArray thumbnail = qtJpeg(32, 24, 40);
    const QByteArray photo = qtJpeg(testImage(120, 80).mirrored(true, false));
    const QByteArray camera = withApp1(photo, thumbnail);
    QByteArray zeroed = camera;
    zeroed[0] = zeroed[1] = '\0';
    // Huffman segments for a table no scan reads (AC table 3), many times over: the scan header behind
    // them is the photo's all the same.
    const QByteArray unread = segment(0xC4, QByteArray::fromHex("13") + QByteArray(15, '\0') +
                                                QByteArray::fromHex("01") + QByteArray(1, '\0'))
                                  .repeated(5000);
    const int scan = camera.lastIndexOf(QByteArray::fromHex("ffda"));
    QTest::newRow("an Exif thumbnail with its own tables") << camera << true;
    QTest::newRow("first two bytes zeroed") << zeroed << true;
    QTest::newRow("5000 Huffman segments between the photo's tables and its scan header")
        << camera.left(scan) + unread + camera.mid(scan) << false;
    QTest::newRow("5000 Huffman segments before the photo's header")
        << camera.left(2) + unread + camera.mid(2) << false;
    QTest::newRow("5000 Huffman segments behind the photo's scan header")
        << camera.left(scan + 14) + unread + camera.mid(scan + 14) << true;
}

void RunnerTest::sampleIsReadAsFarAsItsHeader() {
    QFETCH(QByteArray, sample);
    QFETCH(bool, repaired);
    QTemporaryDir root;
    const QString in = root.filePath("in"), samplePath = in + "/sample.jpg";
    // The same camera's photo, everything before its scan header zeroed.
    QByteArray damaged = qtJpeg(120, 80);
    const int scan = damaged.lastIndexOf(QByteArray::fromHex("ffda"));
    damaged.replace(0, scan, QByteArray(scan, '\0'));
    QVERIFY(Write(in + "/b.jpg", damaged) && Write(samplePath, sample));
    long peakKb[2] = {0, 0};
    for (const int hole : {0, 1}) {
        if (hole)
            QVERIFY(QFile::resize(samplePath, sample.size() + (qint64(900) << 20)));
        const QString work = root.filePath(QStringLiteral("work%1").arg(hole));
        const Result result = RunAlone({"--work", work, "--sample", samplePath, "b.jpg"}, in,
                                       root.filePath(QStringLiteral("tmp%1").arg(hole)), peakKb[hole]);
        QCOMPARE(result.status, QProcess::NormalExit);
        QVERIFY2(result.err.contains(QFile::encodeName("repair-run: sample " + samplePath + "\n")),
                 result.err.constData());
        if (!repaired) {
            QCOMPARE(result.code, 1);
            QCOMPARE(result.out, QByteArray("b.jpg\t2\t\n"));
            QVERIFY2(result.err.contains(
                         "repair-run: b.jpg: no sound photo could be made of it with the sample\n"),
                     result.err.constData());
            QCOMPARE(QDir(work).entryList(QDir::Files), QStringList());
        } else {
            QCOMPARE(result.code, 0);
            QCOMPARE(result.out, QByteArray("b.jpg\t5\tb.jpg\n"));
            QCOMPARE(Glance(testsupport::readFile(work + "/b.jpg")), Glance(qtJpeg(120, 80)));
        }
    }
    QVERIFY2(peakKb[1] < peakKb[0] + 50 * 1024,
             qPrintable(QStringLiteral("%1 KB with the hole, %2 KB without").arg(peakKb[1]).arg(peakKb[0])));
}

// Six camera photos and a small one, with the temporary folder on a small file system (in a mount
// namespace of the run's own, so that nothing outside sees it) or with a limit on the size of a file: a
// photo that does not fit fails its row with the reason, and neither it nor its thumbnail is listed or left
// behind; a photo that fits comes out whole with its thumbnail.
void RunnerTest::photosThatDoNotFit_data() {
    QTest::addColumn<QString>("limit"); // the tmpfs size, or "file size"
    QTest::addColumn<int>("repaired");  // camera photos that come out
    QTest::newRow("temporary folder on a 2 MB file system") << "2m" << 0;
    QTest::newRow("temporary folder on a 6 MB file system") << "6m" << 1;
    QTest::newRow("a file may not pass 1 MB") << "file size" << 0;
}

void RunnerTest::photosThatDoNotFit() {
    QFETCH(QString, limit);
    QFETCH(int, repaired);
    QTemporaryDir root;
    const QString in = root.filePath("in"), tmp = root.filePath("tmp"), left = root.filePath("left");
    QVERIFY(QDir().mkpath(tmp) && QDir().mkpath(left));
    const QByteArray camera = cameraPhoto();
    QVERIFY2(camera.size() > 3000000 && camera.size() < 5000000, qPrintable(QString::number(camera.size())));
    QStringList files;
    for (int i = 0; i < 6; ++i) {
        files << QStringLiteral("IMG_%1.JPG").arg(i, 4, 10, QLatin1Char('0'));
        QVERIFY(Write(in + "/" + files.last(), camera));
    }
    files << "small.jpg";
    QVERIFY(Write(in + "/small.jpg", Photo()));

    Result result;
    QString kept = tmp; // where what the run left in its temporary folder can be seen
    if (limit == "file size") {
        // 2048 blocks of 512 bytes (1024 bytes where sh is bash): far below the photo, above the rest.
        result = Finish(Start(QStringList{"-c", "ulimit -f 2048; exec \"$0\" \"$@\"", RunnerPath()} + files,
                              in, tmp, QStringLiteral("/bin/sh")));
    } else {
        if (!CanMountPrivately(root.filePath("probe")))
            QSKIP("no private mount namespace here (unshare -m and mount need root)");
        const QString mount = root.filePath("mnt");
        QVERIFY(QDir().mkpath(mount));
        const QString script = "mount -t tmpfs -o \"size=$1\" lumivex-test \"$2\" || exit 99\n"
                               "mnt=\"$2\" r=\"$3\" keep=\"$4\"; shift 4\n"
                               "TMPDIR=\"$mnt\" \"$r\" \"$@\"; code=$?\n"
                               "cp -a \"$mnt/.\" \"$keep\" && exit $code\n";
        result = Finish(
            Start(QStringList{"-m", "sh", "-c", script, "sh", limit, mount, RunnerPath(), left} + files, in,
                  tmp, QStringLiteral("unshare")));
        kept = left;
        result.err.replace(QFile::encodeName(mount), QFile::encodeName(left));
    }
    QCOMPARE(result.status, QProcess::NormalExit);
    QCOMPARE(result.code, 1);
    const QList<QByteArray> lines = result.out.split('\n');
    QCOMPARE(lines.size(), files.size() + 1);
    const int at = result.err.indexOf("repair-run: outputs in ");
    QVERIFY2(at >= 0, result.err.constData());
    const int end = result.err.indexOf('\n', at);
    const QString work = QFile::decodeName(result.err.mid(at + 23, end - at - 23));

    QStringList listed;
    int photos = 0;
    for (int i = 0; i < files.size(); ++i) {
        const QString& name = files[i];
        const QString thumbnail = "Thumbnail Repaired/" + QFileInfo(name).completeBaseName() + "_[T1].jpg";
        const QList<QByteArray> fields = lines[i].split('\t');
        QCOMPARE(fields.size(), 3);
        QCOMPARE(QFile::decodeName(fields[0]), name);
        if (fields[1] == "5") {
            QCOMPARE(QString::fromUtf8(fields[2]), name + "|" + thumbnail);
            listed << name << thumbnail;
            QCOMPARE(Glance(testsupport::readFile(work + "/" + name)),
                     Glance(testsupport::readFile(in + "/" + name)));
            photos += name != "small.jpg";
            QVERIFY(!result.err.contains("repair-run: " + QFile::encodeName(name) + ":"));
        } else {
            QCOMPARE(fields[1], QByteArray("2"));
            QCOMPARE(fields[2], QByteArray());
            QVERIFY2(
                result.err.contains(WriteFailureLine(name, "no space left in the work folder for ", name)),
                result.err.constData());
        }
    }
    QCOMPARE(photos, repaired);
    QVERIFY(listed.contains("small.jpg"));
    // Nothing else is left in the temporary folder: no partial photo, no scratch file; only the marks by
    // which the kept process folder and the private folder around it are held.
    QStringList expected;
    for (const QString& output : listed)
        expected << QDir(kept).relativeFilePath(work + "/" + output);
    const QString processFolder = QFileInfo(work).path();
    for (const QString& mark :
         {processFolder + "/" + platform::kProcessLockName, processFolder + "/" + platform::kKeptMarkName,
          QFileInfo(processFolder).path() + "/" + platform::kPrivateLockName})
        expected << QDir(kept).relativeFilePath(mark);
    expected.sort();
    QCOMPARE(testsupport::filesBelow(kept), expected);
}

// Outputs the file system cannot take: a name longer than it allows (the second of two inputs of 255
// bytes needs " (2)"; a thumbnail's or a preview's name grows), or a file larger than a file may be (a
// rebuilt HEIC file, a RAW preview). The input fails with the reason on standard error and nothing of
// it is left; the others come out as usual. A JPEG thumbnail that cannot be written is only left out:
// its photo comes out, and standard error says what was left out and why.
void RunnerTest::outputsThatCannotBeWritten_data() {
    QTest::addColumn<QStringList>("inputs");  // below in/, each "path=kind": photo, camera, heic or raw
    QTest::addColumn<int>("blocks");          // the file-size limit in blocks of 512 bytes; 0: none
    QTest::addColumn<QStringList>("lines");   // per input: its status and outputs
    QTest::addColumn<QStringList>("reasons"); // per input: what its stderr line says, or nothing

    const auto named = [](int bytes, const QString& suffix) {
        return QString(bytes - suffix.size(), 'n') + suffix;
    };
    const QString n255 = named(255, ".jpg"), n251 = named(251, ".jpg"), n250 = named(250, ".jpg");
    const QString tooLong = QStringLiteral("name too long for the work folder's file system: ");
    QTest::newRow("the second of two 255-byte names needs \" (2)\"")
        << QStringList{"a/" + n255 + "=photo", "b/" + n255 + "=photo"} << 0
        << QStringList{"5\t" + n255, "2\t"} << QStringList{"", tooLong + named(259, " (2).jpg")};
    QTest::newRow("the thumbnail of a 251-byte name")
        << QStringList{n251 + "=camera"} << 0 << QStringList{"5\t" + n251}
        << QStringList{"repaired without a thumbnail: " + tooLong + "Thumbnail Repaired/" +
                       named(256, "_[T1].jpg")};
    QTest::newRow("the thumbnail of a 250-byte name just fits")
        << QStringList{n250 + "=camera"} << 0
        << QStringList{"5\t" + n250 + "|Thumbnail Repaired/" + named(255, "_[T1].jpg")} << QStringList{""};
    QTest::newRow("the preview of a 255-byte RAW name")
        << QStringList{named(255, ".ARW") + "=raw", "x.jpg=photo"} << 0 << QStringList{"2\t", "5\tx.jpg"}
        << QStringList{tooLong + named(257, "_1.jpg"), ""};
    const QString noSpace = QStringLiteral("no space left in the work folder for ");
    QTest::newRow("a rebuilt HEIC file larger than a file may be")
        << QStringList{"h.heic=heic", "x.jpg=photo"} << 3 << QStringList{"2\t", "5\tx.jpg"}
        << QStringList{noSpace + "HEIC_Repaired/h.heic", ""};
    QTest::newRow("a RAW preview larger than a file may be")
        << QStringList{"r.ARW=raw", "x.jpg=photo"} << 8 << QStringList{"2\t", "5\tx.jpg"}
        << QStringList{noSpace + "r_1.jpg", ""};
}

void RunnerTest::outputsThatCannotBeWritten() {
    QFETCH(QStringList, inputs);
    QFETCH(int, blocks);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, reasons);
    QTemporaryDir root;
    const QString in = root.filePath("in"), work = root.filePath("work");
    testsupport::SyntheticHeic heic;
    heic.slices = 49;
    heic.mdatFirst = true;
    const QByteArray preview = qtJpeg(400, 300);
    const QByteArray raw = testsupport::TiffBuilder()
                               .header()
                               .ifd(8, {{0x0201, 200}, {0x0202, uint32_t(preview.size())}})
                               .bytes(200, preview)
                               .build(200 + preview.size() + 16);
    const QHash<QString, QByteArray> kinds{{"photo", qtJpeg(64, 48)},
                                           {"camera", Photo()},
                                           {"heic", testsupport::buildSyntheticHeic(heic)},
                                           {"raw", raw}};
    QStringList paths;
    for (const QString& input : inputs) {
        paths << input.section('=', 0, 0);
        QVERIFY(Write(in + "/" + paths.last(), kinds.value(input.section('=', 1))));
    }
    const QString limit = blocks > 0 ? QStringLiteral("ulimit -f %1; ").arg(blocks) : QString();
    const Result result =
        Finish(Start(QStringList{"-c", limit + "exec \"$0\" \"$@\"", RunnerPath(), "--work", work} + paths,
                     in, root.filePath("tmp"), QStringLiteral("/bin/sh")));
    QCOMPARE(result.status, QProcess::NormalExit);
    QCOMPARE(result.code, lines.filter(QRegularExpression("^2\t")).isEmpty() ? 0 : 1);
    QByteArray expected;
    QStringList listed{".repair-run-work"};
    for (int i = 0; i < paths.size(); ++i) {
        expected += QFile::encodeName(paths[i] + "\t" + lines[i] + "\n");
        const QString outputs = lines[i].section('\t', 1);
        if (!outputs.isEmpty())
            listed << outputs.split('|');
        if (reasons[i].isEmpty())
            QVERIFY2(!result.err.contains("repair-run: " + QFile::encodeName(paths[i]) + ":"),
                     result.err.constData());
        else
            QVERIFY2(result.err.contains(WriteFailureLine(paths[i], reasons[i], "")), result.err.constData());
    }
    QCOMPARE(result.out, expected);
    listed.sort();
    QCOMPARE(testsupport::filesBelow(work), listed);
}

// Each kind of input that fails, alone in a run: its row fails, and standard error holds exactly one line
// that names it as its result line does and says why.
void RunnerTest::everyFailedRowSaysWhy_data() {
    QTest::addColumn<QString>("input"); // below in/
    QTest::addColumn<QString>("kind");  // what is made there
    QTest::addColumn<int>("blocks");    // the file-size limit in blocks of 512 bytes; 0: none
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("outputs");
    QTest::addColumn<QString>("why");

    QTest::newRow("missing path") << "gone.jpg"
                                  << "nothing" << 0 << 2 << ""
                                  << "not found";
    QTest::newRow("a folder") << "folder.jpg"
                              << "folder" << 0 << 2 << ""
                              << "is a folder";
    QTest::newRow("an empty file") << "empty.jpg"
                                   << "empty" << 0 << 2 << ""
                                   << "is empty";
    QTest::newRow("an empty HEIC file") << "empty.heic"
                                        << "empty" << 0 << 2 << ""
                                        << "is empty";
    QTest::newRow("a HEIC file of a single image")
        << "single.heic"
        << "single heic" << 0 << 2 << ""
        << "no grid of tiles of a known layout was found in it: only tiled HEIC photos are rebuilt";
    QTest::newRow("a text file named .jpg") << "notes.jpg"
                                            << "text" << 0 << 2 << ""
                                            << "holds no JPEG structure";
    QTest::newRow("a file over 1 GiB") << "huge.jpg"
                                       << "huge" << 0 << 2 << ""
                                       << "is larger than 1 GiB";
    QTest::newRow("a file nobody may read") << "locked.jpg"
                                            << "locked" << 0 << 2 << ""
                                            << "cannot be read (Permission denied)";
    QTest::newRow("a pipe") << "pipe.jpg"
                            << "pipe" << 0 << 2 << ""
                            << "is not a regular file";
    QTest::newRow("a photo larger than a file may be")
        << "big.jpg"
        << "photo" << 2 << 2 << ""
        << "no space left in the work folder for big.jpg (File too large)";
    QTest::newRow("a few hundred bytes that declare 16384 x 16384")
        << "claims.jpg"
        << "claims" << 0 << 2 << ""
        << "the image declares more than its file can hold";
    QTest::newRow("a progressive image too large to be checked")
        << "flat.jpg"
        << "too large" << 0 << 2 << ""
        << "the image is too large to be checked here: its check would take more memory than allowed";
    QTest::newRow("a camera photo cut right behind its thumbnail")
        << "cut.jpg"
        << "cut camera" << 0 << 2 << "Thumbnail Repaired/cut_[T1].jpg"
        << "the file ends before its photo: it was cut short";
    QTest::newRow("a DNG cut before its preview") << "cut.dng"
                                                  << "cut dng" << 0 << 2 << ""
                                                  << "the file ends before its preview: it was cut short";
    QTest::newRow("a HEIC photo cut short") << "cut.heic"
                                            << "cut heic" << 0 << 2 << ""
                                            << "the file ends before its image data: it was cut short";
    QTest::newRow("a name with a tab, cut before its photo")
        << "a\tb.jpg"
        << "no scan" << 0 << 2 << ""
        << "the file ends before its photo: it was cut short";
    // Repaired, not failed: one line all the same, for what was left out.
    const QString name = QString(247, 'n') + ".jpg";
    QTest::newRow("a photo whose thumbnail's name is too long")
        << name << "camera" << 0 << 5 << name
        << "repaired without a thumbnail: name too long for the work folder's file system: Thumbnail "
           "Repaired/" +
               name.left(247) + "_[T1].jpg (File name too long)";
}

void RunnerTest::everyFailedRowSaysWhy() {
    QFETCH(QString, input);
    QFETCH(QString, kind);
    QFETCH(int, blocks);
    QFETCH(int, status);
    QFETCH(QString, outputs);
    QFETCH(QString, why);
    if (kind == "locked" && geteuid() == 0)
        QSKIP("root reads every file (unreadableInputIsAFailedRow runs the runner as another user)");
    QTemporaryDir root;
    const QString in = root.filePath("in"), path = in + "/" + input;
    QVERIFY(QDir().mkpath(in));
    if (kind == "folder") {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == "empty") {
        QVERIFY(Write(path, QByteArray()));
    } else if (kind == "text") {
        QVERIFY(Write(path, QByteArray("not a photo at all\n").repeated(40)));
    } else if (kind == "single heic") {
        testsupport::SyntheticHeic single;
        single.slices = 1;
        single.itemCount = 3;
        QVERIFY(Write(path, testsupport::buildSyntheticHeic(single)));
    } else if (kind == "no scan") {
        const QByteArray photo = qtJpeg(40, 30);
        QVERIFY(Write(path, photo.left(findMarker(photo, 0xDA))));
    } else if (kind == "huge") {
        // A sparse file one byte past the limit: a photo at its start, then nothing.
        QVERIFY(Write(path, Photo()));
        QVERIFY(QFile::resize(path, (qint64(1) << 30) + 1));
    } else if (kind == "locked") {
        QVERIFY(Write(path, Photo()));
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
    } else if (kind == "pipe") {
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == "claims") {
        QVERIFY(Write(path, emptyProgressive(16384, 16384, 3, 10)));
    } else if (kind == "too large") {
        // 1 MB that holds 512 MiB of coefficients: more than one check may hold, and than 1 MB pays for.
        QVERIFY(Write(path, everyBlockCoded(16384, 16384, 1)));
    } else if (kind == "photo") {
        QVERIFY(Write(path, qtJpeg(400, 300)));
    } else if (kind == "camera") {
        QVERIFY(Write(path, Photo()));
    } else if (kind == "cut camera") {
        const QByteArray photo = Photo();
        QVERIFY(Write(path, photo.left(4 + ((uchar(photo[4]) << 8) | uchar(photo[5])))));
    } else if (kind == "cut heic") {
        const QByteArray grid = testsupport::buildSyntheticHeic({});
        QVERIFY(Write(path, grid.left(grid.size() * 9 / 10)));
    } else if (kind == "cut dng") {
        // Its first directory points to the preview 5000 bytes in.
        QVERIFY(
            Write(path, testsupport::TiffBuilder(true).header(0x12).ifd(0x12, {{0x0111, 5000}}).build(200)));
    }
    const QString limit = blocks > 0 ? QStringLiteral("ulimit -f %1; ").arg(blocks) : QString();
    const Result result = Finish(Start(
        QStringList{"-c", limit + "exec \"$0\" \"$@\"", RunnerPath(), "--work", root.filePath("work"), input},
        in, root.filePath("tmp"), QStringLiteral("/bin/sh")));
    QCOMPARE(result.status, QProcess::NormalExit);
    QCOMPARE(result.code, status == 2 ? 1 : 0);
    QString field = input;
    field.replace("\t", "\\t");
    QCOMPARE(QString::fromUtf8(result.out), field + "\t" + QString::number(status) + "\t" + outputs + "\n");
    const QStringList lines = QString::fromUtf8(result.err).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines, QStringList{"repair-run: " + field + ": " + why});
}

// A file of a kind the program does not repair, told by its name as the road chooses its engine, fails
// with its reason and makes the run's exit status 1; the healthy photo given after it is repaired as
// ever. A HEIF file (which the window's list does not take) and a TIFF file without previews are not
// of that kind: the one is rebuilt, the other gives nothing without failing.
void RunnerTest::fileOfAKindItDoesNotRepairFails_data() {
    QTest::addColumn<QString>("input"); // below in/
    QTest::addColumn<QString>("kind");  // what is made there
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("outputs");
    QTest::addColumn<bool>("failed"); // with its line on standard error

    QTest::newRow("a text file") << "notes.txt"
                                 << "text" << 2 << "" << true;
    QTest::newRow("a PNG") << "picture.png"
                           << "png" << 2 << "" << true;
    QTest::newRow("a video") << "clip.mp4"
                             << "video" << 2 << "" << true;
    QTest::newRow("a HEIF file") << "tiles.HEIF"
                                 << "heic" << 5 << "HEIC_Repaired/tiles.heic" << false;
    QTest::newRow("a TIFF file without previews") << "scan.tif"
                                                  << "tiff" << 3 << "" << false;
}

void RunnerTest::fileOfAKindItDoesNotRepairFails() {
    QFETCH(QString, input);
    QFETCH(QString, kind);
    QFETCH(int, status);
    QFETCH(QString, outputs);
    QFETCH(bool, failed);
    QTemporaryDir root;
    const QString in = root.filePath("in"), work = root.filePath("work"), path = in + "/" + input;
    QVERIFY(QDir().mkpath(in));
    if (kind == "text") {
        QVERIFY(Write(path, QByteArray("not a photo at all\n").repeated(40)));
    } else if (kind == "png") {
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QVERIFY(picture.save(path, "PNG"));
    } else if (kind == "video") {
        const QByteArray ftyp = testsupport::box("ftyp", QByteArray("isom\0\0\x02\0isomiso2avc1mp41", 24));
        QVERIFY(Write(path, ftyp + testsupport::box("mdat", QByteArray(4096, '\x5a'))));
    } else if (kind == "heic") {
        testsupport::SyntheticHeic heic;
        heic.slices = 49;
        heic.mdatFirst = true;
        QVERIFY(Write(path, testsupport::buildSyntheticHeic(heic)));
    } else if (kind == "tiff") {
        // A width and a height, and no preview anywhere.
        const QByteArray tiff =
            testsupport::TiffBuilder().header().ifd(8, {{0x0100, 64}, {0x0101, 48}}).build(256);
        QVERIFY(Write(path, tiff));
    }
    QVERIFY(Write(in + "/photo.jpg", Photo()));
    const auto snapshot = testsupport::folderSnapshot(in);

    const Result result = Run({"--work", work, input, "photo.jpg"}, in, root.filePath("tmp"));
    QCOMPARE(result.status, QProcess::NormalExit);
    QCOMPARE(result.code, failed ? 1 : 0);
    const QString photoLine = "photo.jpg\t5\tphoto.jpg|Thumbnail Repaired/photo_[T1].jpg\n";
    QCOMPARE(QString::fromUtf8(result.out),
             input + "\t" + QString::number(status) + "\t" + outputs + "\n" + photoLine);
    const QStringList lines = QString::fromUtf8(result.err).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines, failed ? QStringList{"repair-run: " + input +
                                         ": is not a kind of file it repairs (JPEG, HEIC or HEIF, camera "
                                         "RAW or TIFF)"}
                           : QStringList());
    // Nothing was made of the failed file; the photo and its thumbnail were.
    QStringList made{".repair-run-work", "photo.jpg", "Thumbnail Repaired/photo_[T1].jpg"};
    if (!outputs.isEmpty())
        made << outputs;
    made.sort();
    QCOMPARE(testsupport::filesBelow(work), made);
    QVERIFY(testsupport::folderSnapshot(in) == snapshot);
}

// A real file whose APP1 length is set to FF FF reads as several images one behind another: its JFXX
// thumbnail (in APP0) and its FlashPix image (in APP2) are listed once each, beside the rebuilt photo.
void RunnerTest::brokenApp1ListsEachImageOnce() {
    LUMIVEX_REQUIRE_TESTDATA("exiftool/ExifTool.jpg");
    QByteArray bytes = testsupport::readFile(testsupport::sharedTestData("exiftool/ExifTool.jpg"));
    bytes.replace(4, 2, QByteArray::fromHex("ffff"));
    QTemporaryDir root;
    QVERIFY(Write(root.filePath("in/x.jpg"), bytes));
    const QString work = root.filePath("work");
    const Result result =
        Run(QStringList{"--work", work, "x.jpg"}, root.filePath("in"), root.filePath("tmp"));
    QCOMPARE(result.status, QProcess::NormalExit);
    QCOMPARE(result.code, 0);
    const QStringList outputs{"Thumbnail Repaired/x_[T1].jpg", "Thumbnail Repaired/x_[T2].jpg", "x.jpg"};
    QCOMPARE(QString::fromUtf8(result.out), "x.jpg\t5\t" + outputs.join('|') + "\n");
    QSet<QByteArray> made;
    for (const QString& output : outputs)
        made.insert(testsupport::readFile(work + "/" + output));
    QCOMPARE(made.size(), outputs.size());
    QCOMPARE(QImage(work + "/" + outputs[0]).size(), QSize(45, 60));
    QCOMPARE(QImage(work + "/" + outputs[1]).size(), QSize(288, 192));
}

void RunnerTest::memoryItCannotGet_data() {
    QTest::addColumn<QString>("limit");
    QTest::addColumn<QSize>("behind"); // the sound photo behind the damaged one; empty: a small one
    QTest::newRow("4 MiB above what a small sound photo takes") << "small photo and 4 MiB" << QSize();
    QTest::newRow("twice what the copy with its markers renumbered takes") << "twice renumbered" << QSize();
    // The damaged file fails, and the photo behind it takes no more than it does alone: what the failed file
    // read and made in memory is not kept for it.
    QTest::newRow("the least a 2048 x 1536 photo behind it is listed under alone")
        << "photo behind alone" << QSize(2048, 1536);
}

// A photo that lost every restart marker, one behind every block, costs a few bytes for each marker put back:
// no more than twice what the same photo with its markers renumbered costs. Where the system refuses it the
// memory, that file fails with the reason and nothing of it left, and the sound photo behind it is repaired
// as it is alone.
void RunnerTest::memoryItCannotGet() {
    if (testsupport::kUnderSanitizers)
        QSKIP("AddressSanitizer's shadow memory takes more address space than any limit here leaves");
    QFETCH(QString, limit);
    QFETCH(QSize, behind);
    const LostMarkersPhotos& photos = LostMarkers();
    if (photos.sound.isEmpty())
        QSKIP("cjpeg is not installed");
    QVERIFY2(!photos.lost.isEmpty() && photos.lost.size() < photos.sound.size() / 2,
             qPrintable(QString("%1 of %2").arg(photos.lost.size()).arg(photos.sound.size())));
    QTemporaryDir root;
    const QString in = root.filePath("in");
    const QByteArray sound = behind.isEmpty() ? Photo() : qtJpeg(behind.width(), behind.height());
    QVERIFY(Write(in + "/lost.jpg", photos.lost) && Write(in + "/renumbered.jpg", photos.renumbered) &&
            Write(in + "/sound.jpg", sound));
    // What the runner takes itself: the least limit it repairs the sound photo under, alone.
    const int64_t own = LowestLimitListing(in + "/sound.jpg", 16, 1024, root.path());
    QVERIFY(own > 0);
    const bool fits = limit == "twice renumbered";
    // Behind the damaged file the sound photo is given a MiB above its own least, for what the run keeps of
    // one more file (its name, its line), not for anything the damaged file read or made.
    int64_t under = own + (limit == "photo behind alone" ? 1 : 4) * kMiB;
    if (fits) {
        // The copy renumbered takes some 20 MiB more.
        int64_t renumbered =
            LowestLimitListing(in + "/renumbered.jpg", own / kMiB, own / kMiB + 128, root.path());
        if (renumbered < 0)
            renumbered =
                LowestLimitListing(in + "/renumbered.jpg", own / kMiB + 128, own / kMiB + 1024, root.path());
        QVERIFY(renumbered > 0);
        under = own + 2 * (renumbered - own);
    }
    const QString work = root.filePath("work");
    long peakKb = 0;
    const Result result =
        RunAlone({"--work", work, "lost.jpg", "sound.jpg"}, in, root.filePath("tmp"), peakKb, under);
    const QString said =
        QStringLiteral("under %1 MiB, the sound photo's own %2").arg(under / kMiB).arg(own / kMiB);
    QVERIFY2(result.status == QProcess::NormalExit, qPrintable(said));
    const QList<QByteArray> lines = result.out.split('\n');
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[1], behind.isEmpty()
                           ? QByteArray("sound.jpg\t5\tsound.jpg|Thumbnail Repaired/sound_[T1].jpg")
                           : QByteArray("sound.jpg\t5\tsound.jpg"));
    QVERIFY(QFileInfo(work + "/sound.jpg").isFile());
    if (fits) {
        QVERIFY2(result.code == 0, qPrintable(said + ": " + result.err));
        QCOMPARE(lines[0], QByteArray("lost.jpg\t5\tlost.jpg"));
        QCOMPARE(decode(testsupport::readFile(work + "/lost.jpg")), decode(photos.sound));
        return;
    }
    // Exit status 1, as the help says: at least one file failed.
    QVERIFY2(result.code == 1, qPrintable(said));
    QCOMPARE(lines[0], QByteArray("lost.jpg\t2\t"));
    QCOMPARE(result.err, QByteArray("repair-run: lost.jpg: the photo needs more memory than it could get\n"));
    for (const QString& left : QDir(work).entryList(QDir::Files | QDir::Hidden))
        QVERIFY2(!left.contains("lost") && !left.startsWith(".lumivex-"), qPrintable(left));
}

QTEST_GUILESS_MAIN(RunnerTest)
#include "tst_runner.moc"
