// The platform layer: the private temporary folder, the settings path, the single-instance guard, and
// saving below a chosen folder without following links.
#include "platform/PlatformCore.h"
#include "platform/PlatformFiles.h"
#include "platform/SingleInstanceGuard.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

// Checks the platform layer against real folders, links, files and processes instead of mocks.
// Each test function and each of its data rows runs between init and cleanup, which point TMPDIR
// at a fresh folder and put it back. The tests of saving and inspecting plant entries from their
// row below a folder named "chosen" and run one operation there. The saving tests also compare the
// result and the trees with snapshots taken before. Rows that need an entry of another user are
// skipped unless the test runs as root. The two metatype declarations let the enums travel as data
// columns.
Q_DECLARE_METATYPE(platform::PlaceResult)
Q_DECLARE_METATYPE(platform::EntryKind)

namespace {

// Uses lstat, so a link reports its own mode and not that of its target. A path that cannot be
// read gives 0, which equals none of the modes the tests expect, so a missing folder fails the
// comparison.
mode_t ModeOf(const QString& path) {
    struct stat info;
    return lstat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & 0777) : 0;
}

// Builds the name apart from the code under test: with TMPDIR at /tmp/x and user id 1000 it is
// /tmp/x/CorvaneLumivex-1000.
QString ExpectedPrivatePath(const QString& tmp) {
    return tmp + QStringLiteral("/CorvaneLumivex-") + QString::number(getuid());
}

// Every entry below root, each as what it is without following a link: "dir", "link -> target", or the
// file's bytes, and for entries that are not this user's also "(uid n)".
QMap<QString, QString> Snapshot(const QString& root) {
    QMap<QString, QString> tree;
    // Without the System flag Qt leaves dangling links out of the listing, and a link planted or
    // left behind would go unnoticed. Subdirectories alone does not follow links, so the walk
    // stays below root.
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat info;
        // An entry that vanished between listing and lstat is left out of the tree.
        if (lstat(QFile::encodeName(path).constData(), &info) != 0)
            continue;
        QString what;
        // The link test works because info comes from lstat; stat would describe the target and a
        // planted link would look like a plain folder or file.
        if (S_ISLNK(info.st_mode))
            what = QStringLiteral("link -> ") + QFile::symLinkTarget(path);
        else if (S_ISDIR(info.st_mode))
            what = QStringLiteral("dir");
        else {
            QFile file(path);
            what = file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QStringLiteral("?");
        }
        // The owner becomes part of the description, so a change of owner shows up as a changed
        // entry even if the bytes stay the same.
        if (info.st_uid != getuid())
            what += QStringLiteral(" (uid %1)").arg(info.st_uid);
        tree.insert(QDir(root).relativeFilePath(path), what);
    }
    return tree;
}

// Gives up after `good` bytes, as a source file on a failing disk would.
class FailingSource : public QIODevice {
public:
    // Opens itself, so it can be handed over as a readable source at once. A negative count would
    // fail on the first read.
    explicit FailingSource(qint64 good) : m_good(good) { open(QIODevice::ReadOnly); }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        // With 3000000 good bytes and reads of 2000000, the first call gives 2000000, the second
        // the remaining 1000000, and the third returns -1. That reports an error, where 0 would
        // look like a source with nothing more to give.
        const qint64 n = qMin(maxSize, m_good - m_given);
        if (n <= 0)
            return -1;
        memset(data, 'x', size_t(n));
        m_given += n;
        return n;
    }
    // QIODevice declares this pure virtual, so it has to exist although the device is opened for
    // reading only.
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    qint64 m_good;
    // Bytes handed out so far; it grows up to m_good and is never reset, so one object serves a
    // single pass.
    qint64 m_given = 0;
};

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
    void savingBelowChosenFolder_data();
    void savingBelowChosenFolder();
    void inspectingBelowChosenFolder_data();
    void inspectingBelowChosenFolder();

private:
    // Owned here, made in init and deleted in cleanup. Qt calls the _data functions before init,
    // so they must not use it; that is why the rows hold relative paths.
    QTemporaryDir* m_tmp = nullptr;
    QByteArray m_savedTmpdir;
};

void PlatformTest::init() {
    // The old value has to be read before the line below overwrites it. The new folder is also
    // made before TMPDIR changes, so it lies in the usual temporary folder.
    m_savedTmpdir = qgetenv("TMPDIR");
    m_tmp = new QTemporaryDir;
    qputenv("TMPDIR", QFile::encodeName(m_tmp->path()));
}

void PlatformTest::cleanup() {
    // Also undoes what privateFolderBecomesTemporaryFolder does to the temporary folder of this
    // process; otherwise the next init would create its folder inside one that is about to be
    // deleted.
    qputenv("TMPDIR", m_savedTmpdir);
    // Deleting the object removes the folder with everything the test put into it.
    delete m_tmp;
    m_tmp = nullptr;
}

void PlatformTest::privateTempCreatedForUserOnly() {
    const QString path = platform::PrivateTempPath();
    QCOMPARE(path, ExpectedPrivatePath(m_tmp->path()));
    QVERIFY(QFileInfo(path).isDir());
    // The comparison is exact: an extra bit for group or others fails as much as a missing one for
    // the user.
    QCOMPARE(ModeOf(path), mode_t(0700));
    QCOMPARE(platform::PrivateTempPath(), path); // the second call takes the existing folder
}

void PlatformTest::privateTempTightensLooseMode() {
    const QString path = ExpectedPrivatePath(m_tmp->path());
    QVERIFY(QDir().mkpath(path));
    // mkpath applies the umask, so the loose mode has to be set by chmod, which does not. The
    // folder is the user's own, so it is to be tightened to 0700 and accepted, not refused.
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

// Puts something unacceptable at the exact path the private folder would take, then expects an
// empty path instead of a folder made or repaired there.
void PlatformTest::privateTempRefused() {
    QFETCH(QString, kind);
    const QString path = ExpectedPrivatePath(m_tmp->path());
    const QString elsewhere = m_tmp->filePath(QStringLiteral("elsewhere"));
    if (kind == QLatin1String("link")) {
        QVERIFY(QDir().mkpath(elsewhere));
        // The link leads to a real folder of the user's, so a check that follows links would find
        // nothing wrong with it.
        QVERIFY(QFile::link(elsewhere, path));
    } else if (kind == QLatin1String("file")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else {
        // Giving a folder away needs root. Once its owner differs from getuid(), the folder must
        // be refused even though root could still change it.
        if (getuid() != 0)
            QSKIP("needs root to give a folder to another user");
        QVERIFY(QDir().mkpath(path));
        QCOMPARE(chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
    }
    QCOMPARE(platform::PrivateTempPath(), QString());
}

void PlatformTest::privateFolderBecomesTemporaryFolder() {
    QVERIFY(platform::UsePrivateTempFolder());
    // Built from m_tmp and not from QDir::tempPath(), which has already changed at this point. A
    // nested result would repeat the last part, as in CorvaneLumivex-1000/CorvaneLumivex-1000.
    const QString expected = ExpectedPrivatePath(m_tmp->path());
    QCOMPARE(QDir::tempPath(), expected);
    // Asked again, the private folder is the temporary folder itself, not a folder inside it.
    QCOMPARE(platform::PrivateTempPath(), expected);
    // Repeating the call has to succeed and leave the same folder in place.
    QVERIFY(platform::UsePrivateTempFolder());
    QCOMPARE(QDir::tempPath(), expected);
}

void PlatformTest::settingsFileUnderConfigHome() {
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_tmp->path()));
    const QString path = platform::SettingsFilePath();
    // Restored before the checks, because a failing QCOMPARE returns from the function at once and
    // would leave the changed variable to the tests that follow.
    qputenv("XDG_CONFIG_HOME", saved);
    QCOMPARE(path, m_tmp->path() + QStringLiteral("/Corvane Vestrane/Corvane Lumivex.ini"));
    QVERIFY(!path.contains(QLatin1Char('\\')));
}

void PlatformTest::executableNames_data() {
    QTest::addColumn<QString>("windowsName");
    QTest::addColumn<QString>("expected");
    QTest::newRow("with .exe") << "CorvaneQuorvel.exe"
                               << "CorvaneQuorvel";
    // The suffix is dropped whatever its case, while the rest of the name keeps its own.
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
        // Both guards use the same key and folder, which is what makes them compete. The inner
        // block ends their lifetime, so the guard after it shows that the lock goes away with its
        // holder and leaves nothing that blocks a later start.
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
    // The bare name has to be found through PATH. The exit code 3 is deliberate: a result taken
    // from the exit code would turn this row false.
    QTest::newRow("a program that exists") << "sh" << QStringList{"-c", "exit 3"} << true;
    QTest::newRow("a missing program") << "/nonexistent/CorvaneQuorvel" << QStringList() << false;
}

void PlatformTest::startingPrograms() {
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(bool, started);
    // Started means started: a program that runs and fails still counts, one that cannot run does not.
    QCOMPARE(platform::RunProgramAndWait(program, arguments), started);
    // The same expectation holds for both functions, so a missing program must be reported by this
    // one too.
    QCOMPARE(platform::StartProgram(program, arguments), started);
}

// Entries below a folder by relative path, each as Snapshot describes it.
using Tree = QMap<QString, QString>;

// What a test puts below the chosen folder before the operation: path -> "dir", "file:<bytes>",
// "link:<target>" (relative to the test's folder), with " foreign" for an entry of another user.
using Plants = QList<QPair<QString, QString>>;

namespace {

// Works through the list in order and stops at the first failure, so a parent has to come before
// what lies in it. A kind that matches no branch leaves made false and fails the test's set-up
// instead of being ignored.
bool Plant(const QString& root, const QString& base, const Plants& plants) {
    for (const auto& [relative, what] : plants) {
        const QString path = base + QLatin1Char('/') + relative;
        // The ending is 8 characters with its space: "file:theirs foreign" becomes "file:theirs",
        // and mid(5) then leaves the bytes "theirs".
        const bool foreign = what.endsWith(QLatin1String(" foreign"));
        const QString kind = foreign ? what.chopped(8) : what;
        bool made = false;
        if (kind == QLatin1String("dir")) {
            // mkpath makes missing parents as well, so a row may plant "out/sub" alone; the other
            // kinds need the parent to exist.
            made = QDir().mkpath(path);
        } else if (kind.startsWith(QLatin1String("file:"))) {
            QFile file(path);
            made = file.open(QIODevice::WriteOnly) && file.write(kind.mid(5).toLatin1()) >= 0;
        } else if (kind.startsWith(QLatin1String("link:"))) {
            // The link gets an absolute target below the test's folder. symlink does not ask
            // whether the target exists, which is how the dangling link is made.
            made = symlink(QFile::encodeName(root + QLatin1Char('/') + kind.mid(5)).constData(),
                           QFile::encodeName(path).constData()) == 0;
        } else if (kind.startsWith(QLatin1String("hardlink:"))) {
            // A hard link needs an existing file, so the test writes theirs.jpg before it plants
            // anything.
            made = link(QFile::encodeName(root + QLatin1Char('/') + kind.mid(9)).constData(),
                        QFile::encodeName(path).constData()) == 0;
        }
        if (!made)
            return false;
        // lchown changes the entry itself; chown would follow a link and give away its target.
        if (foreign && lchown(QFile::encodeName(path).constData(), 65534, 65534) != 0)
            return false;
    }
    return true;
}

// Asked before anything is planted, so a row that cannot be set up is skipped and not reported as
// a failure.
bool NeedsRoot(const Plants& plants) {
    for (const auto& plant : plants)
        if (plant.second.endsWith(QLatin1String(" foreign")))
            return true;
    return false;
}

} // namespace

// Each operation below the chosen folder "chosen" with what was planted there; "elsewhere" stands for a
// folder that is not the user's to change. Nothing there ever changes, and below "chosen" only what the
// operation may do happens.
void PlatformTest::savingBelowChosenFolder_data() {
    using R = platform::PlaceResult;
    QTest::addColumn<Plants>("plants");
    QTest::addColumn<QString>("operation"); // make, new, replace
    QTest::addColumn<QString>("relative");
    QTest::addColumn<qint64>("goodSourceBytes"); // -1: the source reads to its end
    QTest::addColumn<R>("result");
    QTest::addColumn<Tree>("changes"); // below chosen: what each changed entry becomes

    // These two starting states are shared by several rows; the other rows spell out their own.
    const Plants out{{"out", "dir"}};
    const Plants outWithA{{"out", "dir"}, {"out/a.jpg", "file:old"}};
    QTest::newRow("make: both levels new")
        << Plants{} << "make"
        << "out/sub" << qint64(-1) << R::Done << Tree{{"out", "dir"}, {"out/sub", "dir"}};
    // Leading, doubled and trailing slashes count for nothing: the path means out/sub, and as both
    // levels exist the change list is empty.
    QTest::newRow("make: own folders already there") << Plants{{"out/sub", "dir"}} << "make"
                                                     << "/out//sub/" << qint64(-1) << R::Done << Tree{};
    QTest::newRow("make: link to a folder") << Plants{{"out", "link:elsewhere"}} << "make"
                                            << "out/sub" << qint64(-1) << R::NotOwn << Tree{};
    QTest::newRow("make: link as the last level")
        << Plants{{"out", "dir"}, {"out/sub", "link:elsewhere"}} << "make"
        << "out/sub" << qint64(-1) << R::NotOwn << Tree{};
    QTest::newRow("make: another user's folder") << Plants{{"out", "dir foreign"}} << "make"
                                                 << "out/sub" << qint64(-1) << R::NotOwn << Tree{};
    // The entry belongs to the user, so the answer is Failed and not NotOwn, and the file must
    // stay as it is.
    QTest::newRow("make: a file of the user's in the way") << Plants{{"out", "file:x"}} << "make"
                                                           << "out/sub" << qint64(-1) << R::Failed << Tree{};
    QTest::newRow("make: dot-dot leaves the chosen folder")
        << Plants{} << "make"
        << "../escaped" << qint64(-1) << R::Failed << Tree{};

    QTest::newRow("new: written") << out << "new"
                                  << "out/a.jpg" << qint64(-1) << R::Done << Tree{{"out/a.jpg", "new bytes"}};
    QTest::newRow("new: link in its place")
        << Plants{{"out", "dir"}, {"out/a.jpg", "link:elsewhere/theirs.jpg"}} << "new"
        << "out/a.jpg" << qint64(-1) << R::Taken << Tree{};
    // A check that follows links would call this name free, and writing through the link would
    // create none.jpg in the other folder.
    QTest::newRow("new: dangling link in its place")
        << Plants{{"out", "dir"}, {"out/a.jpg", "link:elsewhere/none.jpg"}} << "new"
        << "out/a.jpg" << qint64(-1) << R::Taken << Tree{};
    QTest::newRow("new: folder is a link") << Plants{{"out", "link:elsewhere"}} << "new"
                                           << "out/a.jpg" << qint64(-1) << R::NotOwn << Tree{};
    QTest::newRow("new: folder of another user") << Plants{{"out", "dir foreign"}} << "new"
                                                 << "out/a.jpg" << qint64(-1) << R::NotOwn << Tree{};
    // The source gives 3000000 bytes before it fails, so part of the file may already be written
    // by then; the empty change list demands that no trace remains, not even under another name.
    QTest::newRow("new: source fails, no half file") << out << "new"
                                                     << "out/a.jpg" << qint64(3000000) << R::Failed << Tree{};

    QTest::newRow("replace: own file")
        << outWithA << "replace"
        << "out/a.jpg" << qint64(-1) << R::Done << Tree{{"out/a.jpg", "new bytes"}};
    // A file that has disappeared is no obstacle to replacing it: the new one is simply put there.
    QTest::newRow("replace: gone meanwhile")
        << out << "replace"
        << "out/a.jpg" << qint64(-1) << R::Done << Tree{{"out/a.jpg", "new bytes"}};
    QTest::newRow("replace: link to another file")
        << Plants{{"out", "dir"}, {"out/a.jpg", "link:elsewhere/theirs.jpg"}} << "replace"
        << "out/a.jpg" << qint64(-1) << R::NotOwn << Tree{};
    QTest::newRow("replace: another user's file")
        << Plants{{"out", "dir"}, {"out/a.jpg", "file:theirs foreign"}} << "replace"
        << "out/a.jpg" << qint64(-1) << R::NotOwn << Tree{};
    QTest::newRow("replace: a folder") << Plants{{"out/a.jpg", "dir"}} << "replace"
                                       << "out/a.jpg" << qint64(-1) << R::NotOwn << Tree{};
    // The other name of the old file keeps the old bytes: nothing is written into the old file.
    QTest::newRow("replace: own file with a second name")
        << Plants{{"out", "dir"}, {"out/a.jpg", "hardlink:elsewhere/theirs.jpg"}} << "replace"
        << "out/a.jpg" << qint64(-1) << R::Done << Tree{{"out/a.jpg", "new bytes"}};
    // The old bytes must survive a source that breaks off midway, so they may not be given up
    // before the new ones are complete.
    QTest::newRow("replace: source fails, old file stays")
        << outWithA << "replace"
        << "out/a.jpg" << qint64(3000000) << R::Failed << Tree{};
}

void PlatformTest::savingBelowChosenFolder() {
    QFETCH(Plants, plants);
    QFETCH(QString, operation);
    QFETCH(QString, relative);
    QFETCH(qint64, goodSourceBytes);
    QFETCH(platform::PlaceResult, result);
    QFETCH(Tree, changes);
    if (NeedsRoot(plants) && getuid() != 0)
        QSKIP("needs root to give an entry to another user");
    const QString root = m_tmp->path(), chosen = root + QStringLiteral("/chosen");
    const QString elsewhere = root + QStringLiteral("/elsewhere");
    QVERIFY(QDir().mkpath(chosen) && QDir().mkpath(elsewhere));
    QFile theirs(elsewhere + QStringLiteral("/theirs.jpg"));
    QVERIFY(theirs.open(QIODevice::WriteOnly) && theirs.write("theirs") == 6);
    // Closing flushes the bytes to disk before the snapshot reads them.
    theirs.close();
    QVERIFY(Plant(root, chosen, plants));
    // Both snapshots come after planting and before the operation, so later differences are the
    // operation's own doing.
    const auto elsewhereBefore = Snapshot(elsewhere);
    auto expected = Snapshot(chosen);
    // The expected tree is the planted one with the row's changes laid over it. An insert adds or
    // overwrites, so an entry that disappears cannot be expressed and fails the comparison.
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        expected.insert(it.key(), it.value());

    // A fixed mask makes the modes below predictable: 0777 without 022 is 0755, and 0666 without
    // 022 is 0644. It is put back before the first check that could leave the function.
    const mode_t mask = umask(022);
    QByteArray bytes("new bytes");
    QBuffer whole(&bytes);
    whole.open(QIODevice::ReadOnly);
    FailingSource failing(goodSourceBytes);
    // The cast gives both branches the common base type. For "make" rows the source is chosen but
    // not used.
    QIODevice& source = goodSourceBytes < 0 ? static_cast<QIODevice&>(whole) : failing;
    platform::PlaceResult got = platform::PlaceResult::Failed;
    if (operation == QLatin1String("make"))
        got = platform::MakeFoldersBelow(chosen, relative);
    else if (operation == QLatin1String("new"))
        got = platform::WriteNewFileBelow(chosen, relative, source);
    else
        got = platform::ReplaceOwnFileBelow(chosen, relative, source);
    umask(mask);

    QCOMPARE(got, result);
    // Catches writing through a link, and for the hard-linked file also writing in place, since
    // theirs.jpg would then hold the new bytes.
    QCOMPARE(Snapshot(elsewhere), elsewhereBefore);
    QCOMPARE(Snapshot(chosen), expected);
    // This path lies beside both snapshot folders, so neither comparison would notice it.
    QVERIFY(!QFileInfo::exists(root + QStringLiteral("/escaped")));
    // What is made gets the mode any new folder or file of the user's gets; a replaced file keeps its own.
    for (auto it = changes.cbegin(); it != changes.cend(); ++it) {
        const QString path = chosen + QLatin1Char('/') + it.key();
        const mode_t made = it.value() == QLatin1String("dir") ? 0755 : 0644;
        QCOMPARE(ModeOf(path), made);
    }
}

void PlatformTest::inspectingBelowChosenFolder_data() {
    using K = platform::EntryKind;
    QTest::addColumn<Plants>("plants");
    QTest::addColumn<QString>("relative");
    QTest::addColumn<K>("kind");
    QTest::newRow("missing") << Plants{} << "out/a.jpg" << K::Missing;
    QTest::newRow("own folder") << Plants{{"out", "dir"}} << "out" << K::OwnFolder;
    QTest::newRow("own file") << Plants{{"out", "dir"}, {"out/a.jpg", "file:x"}} << "out/a.jpg" << K::OwnFile;
    QTest::newRow("link to a folder") << Plants{{"out", "link:elsewhere"}} << "out" << K::Other;
    // The file behind the link exists, but the way to it leads through a link, so the answer is
    // Other and not OwnFile.
    QTest::newRow("below a link to a folder")
        << Plants{{"out", "link:elsewhere"}} << "out/theirs.jpg" << K::Other;
    // Nothing can exist below a plain file, so the path is Missing; Other is not used here because
    // the file is the user's own.
    QTest::newRow("below a file of the user's") << Plants{{"out", "file:x"}} << "out/a.jpg" << K::Missing;
    QTest::newRow("another user's folder") << Plants{{"out", "dir foreign"}} << "out" << K::Other;
    // The target exists and belongs to the user, yet a path that climbs out of the chosen folder
    // is not described as the user's own.
    QTest::newRow("dot-dot") << Plants{} << "../elsewhere" << K::Other;
}

void PlatformTest::inspectingBelowChosenFolder() {
    QFETCH(Plants, plants);
    QFETCH(QString, relative);
    QFETCH(platform::EntryKind, kind);
    if (NeedsRoot(plants) && getuid() != 0)
        QSKIP("needs root to give an entry to another user");
    const QString root = m_tmp->path(), chosen = root + QStringLiteral("/chosen");
    QVERIFY(QDir().mkpath(chosen) && QDir().mkpath(root + QStringLiteral("/elsewhere")));
    QFile theirs(root + QStringLiteral("/elsewhere/theirs.jpg"));
    QVERIFY(theirs.open(QIODevice::WriteOnly));
    // The file stays empty; here its existence matters, not its bytes.
    theirs.close();
    QVERIFY(Plant(root, chosen, plants));
    QCOMPARE(platform::InspectBelow(chosen, relative), kind);
}

// Runs on a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(PlatformTest)
#include "tst_platform.moc"
