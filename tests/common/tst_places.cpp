/*
 * This program plays two parts: run plainly it is the test runner, but with
 * LUMIVEX_PRINT_PROCESS_FOLDER set it makes its own process folder, prints the path and ends
 * without testing. The first tests check, from tables, how suffixes and names map to file kinds
 * and output paths. The later ones start the program again as a child under a fresh TMPDIR, read
 * the path it prints, and look at the disk while the child lives or after it has ended. Snapshots
 * of the temporary folder, taken before and after, show what a child changed. Rows that act for
 * another user are skipped unless the test runs as root.
 */
#include "common/FileKind.h"
#include "common/OutputPlaces.h"
#include "support/FolderSnapshot.h"
#include "support/OtherUsers.h"

#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using lumivex::FileKind;
using lumivex::places::OutputFolder;

// QFETCH carries each table value in a QVariant, so a type used in addColumn has to be known to
// the meta-type system.
Q_DECLARE_METATYPE(FileKind)
Q_DECLARE_METATYPE(Qt::CaseSensitivity)

class TestPlaces : public QObject {
    Q_OBJECT
    QTemporaryDir m_tmp;
private slots:
    // The process's own folder is made below TMPDIR: this test's folder, not the shared one.
    void initTestCase() { qputenv("TMPDIR", QFile::encodeName(m_tmp.path())); }
    // Qt Test pairs these by name: the _data slot fills the table first, then the slot of the same
    // name runs once for each row.
    void suffixKinds_data();
    void suffixKinds();
    void kindOfNameTakesTheLastSuffix();
    void outputRelativePaths_data();
    void outputRelativePaths();
    void eachProcessHasItsOwnFolder();
    void foldersOfEndedProcessesAreSwept_data();
    void foldersOfEndedProcessesAreSwept();
    void takenPrivateFolderNameIsPassedBy_data();
    void takenPrivateFolderNameIsPassedBy();
};

namespace {

// This test program again, as a process that makes its own folder. mode "print" prints the folder and
// ends; "hold" prints it and lives until its standard input closes; "keep" marks it kept and ends. With
// asUser, the child runs as that user (the test runs as root then).
std::unique_ptr<QProcess> StartChild(const QString& tmpdir, const QString& mode, uid_t asUser = getuid()) {
    auto child = std::make_unique<QProcess>();
    // The child inherits the whole environment, so it finds its libraries as this process does;
    // just the temporary folder and the mode differ.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TMPDIR", tmpdir);
    env.insert("LUMIVEX_PRINT_PROCESS_FOLDER", mode);
    child->setProcessEnvironment(env);
    if (asUser == getuid()) {
        child->start(QCoreApplication::applicationFilePath(), QStringList());
    } else {
        // setpriv replaces itself with the test program, so the QProcess still holds the right
        // process: its pipes reach the program and kill() ends the program, not a wrapper. Root's
        // extra groups are dropped, so the child has no more access than that user.
        const QString id = QString::number(asUser);
        child->start(
            QStandardPaths::findExecutable("setpriv"),
            {"--reuid=" + id, "--regid=" + id, "--clear-groups", QCoreApplication::applicationFilePath()});
    }
    return child;
}

// The folder a child printed; empty when it printed none.
QString ChildFolder(QProcess& child) {
    child.waitForStarted(30000);
    // Waits for a whole line, since the first bytes to arrive may be just part of the path. A
    // child that ends without printing also ends the loop, and the read below then gives an empty
    // string.
    while (!child.canReadLine() && child.state() == QProcess::Running)
        child.waitForReadyRead(30000); // a hang guard only
    return QString::fromLocal8Bit(child.readLine()).trimmed();
}

// Makes missing parent folders and replaces earlier content. Empty bytes count as success (0
// written of 0) and leave an empty file, which is how the lock files are planted.
bool WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Gives root and everything below it to the user, whose number also serves as the group's. Hidden
// entries are included, so .process-lock changes owner too. Entries below root go through lchown,
// which changes a link itself and not its target.
bool ChownTree(const QString& root, uid_t user) {
    bool ok = chown(QFile::encodeName(root).constData(), user, user) == 0;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    // The call stands before "&& ok", so after one failure the remaining entries are still changed
    // and the failure is still reported.
    while (it.hasNext())
        ok = lchown(QFile::encodeName(it.next()).constData(), user, user) == 0 && ok;
    return ok;
}

using testsupport::kNobody;

} // namespace

void TestPlaces::suffixKinds_data() {
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<Qt::CaseSensitivity>("cs");
    // kind is expected from kindOfSuffix and listedKind from listedKindOfSuffix; the two differ in
    // the heif row alone.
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
    // The exact rows show that case-sensitive matching is against upper-case suffixes: "JPEG" is
    // found, while "jpeg" and "Heic" are not.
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

// Dots in a folder name or earlier in the file name do not count: "/a.b/trip.day1.JPG" is judged
// by "JPG". A name without a dot has no suffix, so "heic" alone is not a HEIC file.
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
    // The mark needs a number after the T: "_[T1]" and "_[t12]" lead to the thumbnail folder,
    // "_[T]" does not.
    QTest::newRow("not a pass mark") << "x_[T].jpg" << FileKind::Jpeg << "x_[T].jpg";
    QTest::newRow("rebuilt HEIC") << "x.heic" << FileKind::Heic << "HEIC_Repaired/x.heic";
    QTest::newRow("HEIC named like a thumbnail")
        << "x_[T1].heic" << FileKind::Heic << "HEIC_Repaired/x_[T1].heic";
    // The kind is passed in, not read from the name: here a .jpg name comes with RawOrTiff and
    // stays at the top of the work folder.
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
    // Any value that is neither "keep" nor "hold" makes the child print its folder and end.
    env.insert("LUMIVEX_PRINT_PROCESS_FOLDER", "1");
    child.setProcessEnvironment(env);
    // Gives an empty string when the child hangs or fails, which then fails the path comparison
    // below.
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
    // The runs follow one another and the first folder is already gone, so this shows that a name
    // is not simply used again once it is free.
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
    // This folder lies below m_tmp, not temp, because initTestCase pointed this process's TMPDIR
    // there.
    QCOMPARE(QFileInfo(own).path(), m_tmp.path() + "/CorvaneLumivex-" + QString::number(getuid()));
    QCOMPARE(lumivex::places::workFolderPath(), own + "/RepairedFiles");
    QCOMPARE(lumivex::places::scratchFolderPath(), own + "/Corvane");
}

// A folder left in the private folder is removed by the next process that makes its folder when its
// process has ended; a folder in use, a kept one, and anything that is not a process folder of this user
// stay as they are.
void TestPlaces::foldersOfEndedProcessesAreSwept_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("swept");
    QTest::newRow("its process was killed") << "killed" << true;
    // This row and "no lock file" are planted alike except for an empty .process-lock; that file
    // alone decides between swept and left.
    QTest::newRow("its process ended, lock file left") << "unheld" << true;
    QTest::newRow("its process is running") << "running" << false;
    QTest::newRow("kept by its process") << "kept" << false;
    QTest::newRow("without a lock file: an older copy may use it") << "no lock file" << false;
    QTest::newRow("a link named like a process folder") << "link" << false;
    QTest::newRow("another user's folder in ours") << "foreign" << false;
    QTest::newRow("ended process of another user, in that user's private folder") << "other user" << false;
}

void TestPlaces::foldersOfEndedProcessesAreSwept() {
    QFETCH(QString, kind);
    QFETCH(bool, swept);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    // Qt's flags take one hex digit each for owner, current user, group and others. The temporary
    // folder starts out private to this user, and the child run as another user must be able to
    // make its folder in it.
    QVERIFY(QFile::setPermissions(temp.path(), QFileDevice::Permissions(0x7777))); // a shared /tmp
    const QString privateFolder = temp.path() + "/CorvaneLumivex-" + QString::number(getuid());
    QString folder; // the one left behind
    std::unique_ptr<QProcess> holder;
    if (kind == "killed" || kind == "running") {
        // ChildFolder returns once the path is printed, and the child prints after making its
        // folder, so the checks below do not race with it.
        holder = StartChild(temp.path(), "hold");
        folder = ChildFolder(*holder);
        QVERIFY(QFileInfo(folder).isDir());
        QVERIFY(QFileInfo::exists(folder + "/.process-lock"));
        QVERIFY(WriteFile(folder + "/RepairedFiles/private.jpg", "a repaired photo"));
        if (kind == "killed") {
            // kill() gives the child no chance to clean up, so its folder and lock file stay
            // behind. Waiting makes sure it has ended before the sweeper starts, and the reset
            // keeps this row out of the holder block at the end.
            holder->kill();
            QVERIFY(holder->waitForFinished(30000));
            holder.reset();
        }
    } else if (kind == "kept") {
        auto child = StartChild(temp.path(), "keep");
        folder = ChildFolder(*child);
        QVERIFY(child->waitForFinished(30000));
        QCOMPARE(child->exitCode(), 0);
    } else if (kind == "other user") {
        if (getuid() != 0)
            QSKIP("needs root to act for another user");
        // That user must reach the temporary folder through this test's own, and whatever holds it.
        QVERIFY(QFile::setPermissions(m_tmp.path(), QFileDevice::Permissions(0x7755)));
        // The other user must be able to reach both the folder and this program's file; otherwise
        // the child could not start and the row would fail for a reason of its own.
        for (const QString& needed : {temp.path(), QCoreApplication::applicationFilePath()}) {
            const QString closed = testsupport::folderClosedToOthers(needed);
            if (!closed.isEmpty())
                QSKIP(qPrintable("the user nobody cannot pass through " + closed + " to " + needed));
        }
        auto child = StartChild(temp.path(), "hold", kNobody);
        folder = ChildFolder(*child);
        // A child that failed to start gives an empty path, which this check catches too. The
        // folder lies in a private folder named after the other user's number, beside the
        // sweeper's own.
        QVERIFY2(folder.startsWith(temp.path() + "/CorvaneLumivex-65534/session-"), qPrintable(folder));
        child->kill();
        QVERIFY(child->waitForFinished(30000));
    } else {
        if (kind == "foreign" && getuid() != 0)
            QSKIP("needs root to give a folder to another user");
        QVERIFY(QDir().mkpath(privateFolder));
        // The name has the form of a real process folder, for example "session-u12345" for
        // "unheld", so the name alone does not keep it from being swept.
        folder = privateFolder + "/session-" + kind.left(1) + "12345";
        // For "link" the files lie in elsewhere and only a link stands in the private folder. A
        // sweep that followed the link would delete them, and the snapshots would show it.
        const QString content = kind == "link" ? temp.path() + "/elsewhere" : folder;
        QVERIFY(WriteFile(content + "/RepairedFiles/private.jpg", "a repaired photo"));
        if (kind != "no lock file")
            QVERIFY(WriteFile(content + "/.process-lock", QByteArray()));
        if (kind == "link")
            QVERIFY(QFile::link(content, folder));
        // Ownership changes last, once the tree is complete, so the photo and the lock file belong
        // to the other user as well.
        if (kind == "foreign")
            QVERIFY(ChownTree(folder, kNobody));
    }
    const auto before = testsupport::folderSnapshot(temp.path());

    // The sweep is a side effect of this child making its own folder; it is given no other task.
    auto sweeper = StartChild(temp.path(), "print");
    const QString own = ChildFolder(*sweeper);
    // The sweeper must have ended before its exit code is read and the disk compared, as its own
    // folder goes only then.
    QVERIFY(sweeper->waitForFinished(30000));
    QCOMPARE(sweeper->exitCode(), 0);
    QVERIFY(own.startsWith(privateFolder + "/session-"));
    QVERIFY(!QFileInfo::exists(own));

    QCOMPARE(!QFileInfo::exists(folder), swept);
    if (!swept) {
        // Not a byte changed, the lock file and the kept mark included. (The sweeper made the private
        // folder and its own lock file where no process of this user had made them before.)
        auto after = testsupport::folderSnapshot(temp.path());
        const QString privateName = QFileInfo(privateFolder).fileName();
        // With "no lock file" the private folder was planted but .folders-lock was not, so just
        // the lock is left out. With "other user" neither may exist beforehand, so both are.
        for (const QString& made : {privateName, privateName + "/.folders-lock"}) {
            if (!before.contains(made))
                after.remove(made);
        }
        // The names are compared first, so a lost or extra entry is reported by itself before the
        // contents are compared.
        QCOMPARE(after.keys(), before.keys());
        QVERIFY(after == before);
    }
    // Reached with a child just in the "running" row. Closing its input ends its read loop, and it
    // leaves by the normal way out.
    if (holder) {
        holder->closeWriteChannel();
        QVERIFY(holder->waitForFinished(30000));
        QCOMPARE(holder->exitCode(), 0);
        QVERIFY(!QFileInfo::exists(folder)); // its own end removes it
    }
}

// Another user holding the private folder's name keeps nobody from working: the process makes a folder
// of its own with a name nobody could guess beside it, and removes it when it ends.
void TestPlaces::takenPrivateFolderNameIsPassedBy_data() {
    QTest::addColumn<QString>("taken");
    QTest::newRow("a link") << "link";
    QTest::newRow("a file") << "file";
    QTest::newRow("another user's folder") << "foreign";
}

void TestPlaces::takenPrivateFolderNameIsPassedBy() {
    QFETCH(QString, taken);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString name = "CorvaneLumivex-" + QString::number(getuid());
    const QString privateFolder = temp.path() + "/" + name;
    QVERIFY(QDir().mkpath(temp.path() + "/elsewhere"));
    if (taken == "link") {
        QVERIFY(QFile::link(temp.path() + "/elsewhere", privateFolder));
    } else if (taken == "file") {
        QVERIFY(WriteFile(privateFolder, "not a folder"));
    } else {
        if (getuid() != 0)
            QSKIP("needs root to give a folder to another user");
        QVERIFY(QDir().mkpath(privateFolder));
        QVERIFY(ChownTree(privateFolder, kNobody));
    }
    const auto before = testsupport::folderSnapshot(temp.path());

    auto holder = StartChild(temp.path(), "hold");
    const QString folder = ChildFolder(*holder);
    // The process folder's parent takes the private folder's place. It must lie directly in the
    // temporary folder, and its name must go on with "-" after the taken name, so it cannot be the
    // taken entry itself.
    const QString standIn = QFileInfo(folder).path();
    QCOMPARE(QFileInfo(standIn).path(), temp.path());
    QVERIFY2(QFileInfo(standIn).fileName().startsWith(name + "-"), qPrintable(standIn));
    struct stat info;
    // lstat does not follow links, so a link in this place would fail the folder check below
    // instead of passing as its target.
    QCOMPARE(lstat(QFile::encodeName(standIn).constData(), &info), 0);
    QVERIFY(S_ISDIR(info.st_mode));
    QCOMPARE(info.st_mode & 0777, mode_t(0700));
    QCOMPARE(info.st_uid, getuid());

    holder->closeWriteChannel();
    QVERIFY(holder->waitForFinished(30000));
    QCOMPARE(holder->exitCode(), 0);
    QVERIFY(testsupport::folderSnapshot(temp.path()) ==
            before); // the stand-in is gone, the name's holder untouched
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The mode is looked at before any test is set up, so a child never runs the tests and cannot
    // start children of its own.
    const QByteArray mode = qgetenv("LUMIVEX_PRINT_PROCESS_FOLDER");
    if (!mode.isEmpty()) {
        const QString folder = lumivex::places::processFolderPath();
        // If marking fails, the child ends with 1 and prints nothing, so the parent sees an empty
        // folder and a failed exit code.
        if (mode == "keep" && !lumivex::places::keepProcessFolder())
            return 1;
        std::printf("%s\n", qPrintable(folder));
        // Standard output is a pipe here and is buffered. Without the flush a "hold" child would
        // wait for its input to close while the parent waited for the line.
        std::fflush(stdout);
        if (mode == "hold") {
            std::string line;
            // Lines are read and dropped; only the end of the input matters, which comes when the
            // parent closes its write channel.
            while (std::getline(std::cin, line)) {
            }
        }
        // No folder could be made when the path is empty; the exit code tells the parent, which
        // has then read an empty line.
        return folder.isEmpty() ? 1 : 0;
    }
    TestPlaces test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_places.moc"
