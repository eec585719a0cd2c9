// The one way an output reaches the work folder: made new (never over another entry, never through a
// link), written whole, kept or removed with its claimed name, and every failure kept with its reason.
#include "common/OutputFile.h"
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

class TestOutputFile : public QObject {
    Q_OBJECT
    QTemporaryDir m_tmp;

private slots:
    void initTestCase() { QVERIFY(m_tmp.isValid()); }
    void madeNewOrRefused_data();
    void madeNewOrRefused();
    void notKeptLeavesNothing_data();
    void notKeptLeavesNothing();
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
    if (planted == "file")
        QVERIFY(testsupport::writeFile(work + "/x.jpg", "earlier"));
    else if (planted == "link")
        QVERIFY(QFile::link(outside + "/x.jpg", work + "/x.jpg"));
    else if (planted == "dangling")
        QVERIFY(QFile::link(outside + "/none.jpg", work + "/x.jpg"));
    else if (planted == "folder link")
        QVERIFY(QFile::link(outside, work + "/Thumbnail Repaired"));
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
    QTest::newRow("removed, own claim") << true << false;
    QTest::newRow("dropped, own claim") << false << false;
    QTest::newRow("dropped, the caller's claim") << false << true;
}

// An output that is written but not kept (it did not decode) leaves no file; a name it claimed itself is
// free again, a name the caller claimed for the input stays the caller's.
void TestOutputFile::notKeptLeavesNothing() {
    QFETCH(bool, removedByHand);
    QFETCH(bool, claimedByCaller);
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
        QVERIFY(file.close());
        QCOMPARE(testsupport::readFile(file.path()), QByteArray("abc"));
        if (removedByHand)
            file.remove();
    }
    QVERIFY(testsupport::folderSnapshot(work).isEmpty());
    QCOMPARE(names.isClaimed("x.jpg"), claimedByCaller);
}

QTEST_GUILESS_MAIN(TestOutputFile)
#include "tst_output_file.moc"
