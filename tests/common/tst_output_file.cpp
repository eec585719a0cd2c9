// The one way an output reaches the work folder: made new (never over another entry, never through a
// link), written whole under a hidden name and given its own only when kept, kept or removed with its
// claimed name, and every failure kept with its reason.
#include "common/OutputFile.h"
#include "platform/PlatformFiles.h"
#include "support/FileSizeLimit.h"
#include "support/FolderSnapshot.h"
#include "support/TestData.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QtTest>

using lumivex::OutputFile;
using lumivex::RunOutputNames;
using lumivex::WorkFolder;
using lumivex::WriteFailure;

Q_DECLARE_METATYPE(WriteFailure)

namespace {

// Puts `what` at work/x.jpg, where outside/x.jpg is a file not the test's to change: "file", a link to
// it ("link"), a link pointing nowhere ("dangling"), "folder"; or a link to outside at the thumbnail
// folder's place ("folder link"). Nothing for an empty `what`.
bool plant(const QString& what, const QString& work, const QString& outside) {
    const QString at = work + "/x.jpg";
    if (what == "file")
        return testsupport::writeFile(at, "earlier");
    if (what == "link")
        return QFile::link(outside + "/x.jpg", at);
    if (what == "dangling")
        return QFile::link(outside + "/none.jpg", at);
    if (what == "folder")
        return QDir().mkdir(at);
    if (what == "folder link")
        return QFile::link(outside, work + "/Thumbnail Repaired");
    return what.isEmpty();
}

} // namespace

class TestOutputFile : public QObject {
    Q_OBJECT
    QTemporaryDir m_tmp;

private slots:
    void initTestCase() { QVERIFY(m_tmp.isValid()); }
    void madeNewOrRefused_data();
    void madeNewOrRefused();
    void notKeptLeavesNothing_data();
    void notKeptLeavesNothing();
    void hiddenUntilKept_data();
    void hiddenUntilKept();
    void takenNameIsNeverReplaced_data();
    void takenNameIsNeverReplaced();
};

void TestOutputFile::madeNewOrRefused_data() {
    QTest::addColumn<QString>("planted"); // what lies in the work folder before
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<int>("sizeLimit"); // the size a file may have; 0: none
    QTest::addColumn<WriteFailure>("failure");

    const QString subfolder = QStringLiteral("Thumbnail Repaired/");
    QTest::newRow("new file") << ""
                              << "x.jpg" << 0 << WriteFailure::None;
    QTest::newRow("new file in a folder made on the way")
        << "" << subfolder + "x.jpg" << 0 << WriteFailure::None;
    QTest::newRow("a file of that name") << "file"
                                         << "x.jpg" << 0 << WriteFailure::CannotWrite;
    QTest::newRow("a link of that name to a file outside") << "link"
                                                           << "x.jpg" << 0 << WriteFailure::CannotWrite;
    QTest::newRow("a link of that name pointing nowhere") << "dangling"
                                                          << "x.jpg" << 0 << WriteFailure::CannotWrite;
    QTest::newRow("the folder on the way is a link to a folder outside")
        << "folder link" << subfolder + "x.jpg" << 0 << WriteFailure::CannotWrite;
    QTest::newRow("a name of 256 bytes")
        << "" << QString(252, 'n') + ".jpg" << 0 << WriteFailure::NameTooLong;
    QTest::newRow("a name of 255 bytes") << "" << QString(251, 'n') + ".jpg" << 0 << WriteFailure::None;
    QTest::newRow("more than the file may hold") << ""
                                                 << "x.jpg" << 1000 << WriteFailure::NoSpace;
    QTest::newRow("more than the file may hold, in a folder")
        << "" << subfolder + "x.jpg" << 1000 << WriteFailure::NoSpace;
}

// Whatever is in the way, nothing outside the work folder changes, nothing partial stays in it, and a
// name claimed for an output that was not kept is free again.
void TestOutputFile::madeNewOrRefused() {
    QFETCH(QString, planted);
    QFETCH(QString, wanted);
    QFETCH(int, sizeLimit);
    QFETCH(WriteFailure, failure);
    const QString root = m_tmp.filePath(QTest::currentDataTag());
    const QString work = root + "/work", outside = root + "/outside";
    QVERIFY(QDir().mkpath(work) && QDir().mkpath(outside));
    QVERIFY(testsupport::writeFile(outside + "/x.jpg", "theirs"));
    QVERIFY(plant(planted, work, outside));
    const auto outsideBefore = testsupport::folderSnapshot(outside);
    const auto workBefore = testsupport::folderSnapshot(work);

    RunOutputNames names;
    const QByteArray bytes(5000, 'b');
    bool kept = false;
    lumivex::OutputWriteError error;
    {
        testsupport::FileSizeLimit limit(sizeLimit > 0 ? rlim_t(sizeLimit) : RLIM_INFINITY);
        QVERIFY(limit.isSet());
        OutputFile file = WorkFolder(work, &names).create(wanted);
        QCOMPARE(file.relativePath(), wanted);
        // Written in two pieces: the second write of a failed file fails as well.
        const bool written = file.write(bytes.constData(), 2000) & file.write(bytes.constData() + 2000, 3000);
        QCOMPARE(written, failure == WriteFailure::None);
        kept = file.keep();
        error = file.error();
    }
    QCOMPARE(kept, failure == WriteFailure::None);
    QCOMPARE(error.failure, failure);
    QCOMPARE(testsupport::folderSnapshot(outside), outsideBefore);
    auto workAfter = testsupport::folderSnapshot(work);
    if (kept) {
        QCOMPARE(workAfter.take(wanted), bytes);
        QVERIFY(names.isClaimed(wanted));
    } else {
        QCOMPARE(error.relativePath, wanted);
        QVERIFY(!error.systemText.isEmpty());
        QVERIFY(!names.isClaimed(wanted));
    }
    // Only the folder made on the way, which stays for the next output.
    workAfter.remove(QStringLiteral("Thumbnail Repaired"));
    auto expected = workBefore;
    expected.remove(QStringLiteral("Thumbnail Repaired"));
    QCOMPARE(workAfter, expected);
}

void TestOutputFile::notKeptLeavesNothing_data() {
    QTest::addColumn<bool>("removedByHand"); // remove() called, else the file just goes out of scope
    QTest::addColumn<bool>("claimedByCaller");
    QTest::addColumn<bool>("closed"); // closed and read back by its path first, as a check does
    QTest::newRow("removed, own claim") << true << false << true;
    QTest::newRow("dropped, own claim") << false << false << true;
    QTest::newRow("dropped, the caller's claim") << false << true << true;
    QTest::newRow("removed while still open") << true << false << false;
    QTest::newRow("dropped while still open") << false << false << false;
}

// An output that is written but not kept (it did not decode) leaves no file; a name it claimed itself is
// free again, a name the caller claimed for the input stays the caller's.
void TestOutputFile::notKeptLeavesNothing() {
    QFETCH(bool, removedByHand);
    QFETCH(bool, claimedByCaller);
    QFETCH(bool, closed);
    const QString work = m_tmp.filePath(QStringLiteral("dropped/") + QTest::currentDataTag());
    QVERIFY(QDir().mkpath(work));
    RunOutputNames names;
    if (claimedByCaller)
        QCOMPARE(names.claim("x.jpg"), QStringLiteral("x.jpg"));
    {
        OutputFile file =
            WorkFolder(work, &names)
                .create("x.jpg", claimedByCaller ? WorkFolder::Name::Claimed : WorkFolder::Name::Claim);
        QVERIFY(file.write("abc", 3));
        if (closed) {
            QVERIFY(file.close());
            QCOMPARE(testsupport::readFile(file.path()), QByteArray("abc"));
        }
        if (removedByHand)
            file.remove();
    }
    QVERIFY(testsupport::folderSnapshot(work).isEmpty());
    QCOMPARE(names.isClaimed("x.jpg"), claimedByCaller);
}

void TestOutputFile::hiddenUntilKept_data() {
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<bool>("closedFirst"); // closed and read back by its path before it is kept
    QTest::newRow("top") << "x.jpg" << false;
    QTest::newRow("top, checked first") << "x.jpg" << true;
    QTest::newRow("in a folder, checked first") << "Thumbnail Repaired/x_[T1].jpg" << true;
}

// While an output is written, and while it is checked, nothing stands under its name: only a hidden file
// beside it that no output can be named, which a check reads by the output's path(). Kept, the name holds
// every byte and nothing else is left.
void TestOutputFile::hiddenUntilKept() {
    QFETCH(QString, wanted);
    QFETCH(bool, closedFirst);
    const QString work = m_tmp.filePath(QStringLiteral("hidden/") + QTest::currentDataTag());
    QVERIFY(QDir().mkpath(work));
    const QString folderOfWanted = QFileInfo(work + "/" + wanted).path();
    QByteArray bytes;
    for (int i = 0; i < 3 << 16; ++i)
        bytes += char(i * 7 + i / 251);
    const int half = bytes.size() / 2;
    // The files below the work folder, the folder made on the way left out.
    const auto files = [&] {
        auto entries = testsupport::folderSnapshot(work);
        entries.remove(QStringLiteral("Thumbnail Repaired"));
        return entries;
    };

    RunOutputNames names;
    OutputFile file = WorkFolder(work, &names).create(wanted);
    QVERIFY(file.write(bytes.constData(), half));
    auto during = files();
    QCOMPARE(during.size(), 1);
    const QString hidden = during.firstKey();
    QVERIFY2(platform::IsPartFileName(QFileInfo(hidden).fileName()), qPrintable(hidden));
    QCOMPARE(QFileInfo(work + "/" + hidden).path(), folderOfWanted);
    QCOMPARE(during.first(), bytes.left(half));
    QVERIFY(file.write(bytes.constData() + half, bytes.size() - half));
    if (closedFirst) {
        QVERIFY(file.close());
        QCOMPARE(testsupport::readFile(file.path()), bytes);
        QCOMPARE(files().keys(), QList<QString>{hidden});
    }
    QVERIFY(!QFileInfo::exists(work + "/" + wanted));

    QVERIFY(file.keep());
    QCOMPARE(files(), (QMap<QString, QByteArray>{{wanted, bytes}}));
    QCOMPARE(testsupport::readFile(file.path()), bytes);
    QVERIFY(names.isClaimed(wanted));
}

void TestOutputFile::takenNameIsNeverReplaced_data() {
    QTest::addColumn<QString>("planted"); // what takes the output's name while it is written
    QTest::newRow("a file") << "file";
    QTest::newRow("a link to a file outside") << "link";
    QTest::newRow("a link pointing nowhere") << "dangling";
    QTest::newRow("a folder") << "folder";
}

// Whatever takes the output's name while it is written stays as it is: the output is not kept, fails with
// its reason, leaves no file and frees its name.
void TestOutputFile::takenNameIsNeverReplaced() {
    QFETCH(QString, planted);
    const QString root = m_tmp.filePath(QStringLiteral("taken/") + QTest::currentDataTag());
    const QString work = root + "/work", outside = root + "/outside";
    QVERIFY(QDir().mkpath(work) && QDir().mkpath(outside));
    QVERIFY(testsupport::writeFile(outside + "/x.jpg", "theirs"));

    RunOutputNames names;
    OutputFile file = WorkFolder(work, &names).create("x.jpg");
    QVERIFY(file.write("ours", 4));
    QVERIFY(plant(planted, work, outside));
    auto expected = testsupport::folderSnapshot(work);
    expected.remove(QFileInfo(file.path()).fileName());
    const auto outsideBefore = testsupport::folderSnapshot(outside);

    QVERIFY(!file.keep());
    QCOMPARE(file.error().failure, WriteFailure::CannotWrite);
    QCOMPARE(file.error().relativePath, QStringLiteral("x.jpg"));
    QVERIFY(!file.error().systemText.isEmpty());
    QCOMPARE(testsupport::folderSnapshot(work), expected);
    QCOMPARE(testsupport::folderSnapshot(outside), outsideBefore);
    QVERIFY(!names.isClaimed("x.jpg"));
}

QTEST_GUILESS_MAIN(TestOutputFile)
#include "tst_output_file.moc"
