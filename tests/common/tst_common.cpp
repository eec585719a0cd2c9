/*
 * Checks helpers for file handling: bounds-checked reading of bytes, unique output names,
 * recognition of thumbnail names and loading input files into memory. The reader and name cases
 * work on small literals. The InputFile cases write real files to a temporary folder, some
 * changing them around the read, and look at the bytes, size and memory held. Two things outlast a
 * case there: the hook called before a read and the buffers kept from closed files. The case that
 * sets the hook takes it out again, and those that call keepBuffers end with releaseKeptBuffers,
 * since inputMemoryKeptIsBounded begins by expecting nothing kept.
 */
#include "common/ByteReader.h"
#include "common/CheckedMath.h"
#include "common/InputFile.h"
#include "common/Limits.h"
#include "common/OutputNames.h"
#include "support/TestData.h"

#include <QTemporaryDir>
#include <QtTest>

#include <limits>

using lumivex::ByteReader;

class TestCommon : public QObject {
    Q_OBJECT
private slots:
    void readsPastEndFailStickyAndReadZero();
    void childCannotSeePastItsRange();
    void subRangeRejectsWrappingOffsets_data();
    void subRangeRejectsWrappingOffsets();
    void outputNamesGetCountersBeforeExtension_data();
    void outputNamesGetCountersBeforeExtension();
    void thumbnailNamesAreMarkedByPassNumber_data();
    void thumbnailNamesAreMarkedByPassNumber();
    void inputBytesStayWhenTheFileChanges_data();
    void inputBytesStayWhenTheFileChanges();
    void inputAboveTheLimitIsRefusedUnread();
    void inputThatShrinksWhileReadIsRefused_data();
    void inputThatShrinksWhileReadIsRefused();
    void inputMemoryIsReusedForTheNextFile_data();
    void inputMemoryIsReusedForTheNextFile();
    void inputsOpenTogetherKeepTheirOwnBytes();
    void inputMemoryKeptIsBounded();
};

namespace {

// Content in which neighbouring 4096-byte blocks differ and another seed gives other bytes, so
// data from a wrong offset or a wrong file shows up. With seed 1, byte 0 is 1 and byte 4096 is 2,
// because 4096 * 7 is a multiple of 256. The pattern repeats after 1 MiB.
QByteArray patterned(int size, int seed) {
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 7 + (i >> 12) + seed);
    return bytes;
}

QByteArray bytesOf(const lumivex::InputFile& input) {
    return QByteArray(reinterpret_cast<const char*>(input.data()), int(input.size()));
}

} // namespace

// After u16be has taken two of the three bytes, u16le needs two and finds one: it returns 0, marks
// the reader failed and stays at 2. Code using the reader can therefore read several fields and
// check ok() once at the end.
void TestCommon::readsPastEndFailStickyAndReadZero() {
    const uint8_t bytes[] = {0x12, 0x34, 0x56};
    ByteReader r(bytes, sizeof bytes);
    QCOMPARE(r.u16be(), uint16_t(0x1234));
    QVERIFY(r.ok());
    QCOMPARE(r.u16le(), uint16_t(0)); // only one byte left
    QVERIFY(!r.ok());
    QCOMPARE(r.position(), size_t(2)); // a failed read does not move
    QCOMPARE(r.u8(), uint8_t(0));      // sticky: even a fitting read now fails
}

// After the skip the child covers the bytes 2, 3 and 4, and the parent moves past them at once, to
// position 4, before the child has read anything. Two bytes then remain, so asking for another
// child of 3 fails the child and the parent alike.
void TestCommon::childCannotSeePastItsRange() {
    const uint8_t bytes[] = {1, 2, 3, 4, 5, 6};
    ByteReader r(bytes, sizeof bytes);
    r.skip(1);
    ByteReader c = r.child(3);
    QVERIFY(r.ok());
    QCOMPARE(r.position(), size_t(4));
    QCOMPARE(c.u8(), uint8_t(2));
    QCOMPARE(c.u16be(), uint16_t(0x0304));
    QVERIFY(c.atEnd());
    c.u8();
    QVERIFY(!c.ok());
    QVERIFY(r.ok()); // the parent is not affected by its child's failure
    ByteReader tooLong = r.child(3);
    QVERIFY(!tooLong.ok());
    QVERIFY(!r.ok());
}

// A check on offset + length alone could pass the last two rows: 4 + 0xFFFFFFFE leaves 2 in 32
// bits, and 4 + (2^64 - 2) leaves 2 in 64 bits, both below 8. An empty range may start at the end,
// 8, but not behind it.
void TestCommon::subRangeRejectsWrappingOffsets_data() {
    QTest::addColumn<quint64>("offset");
    QTest::addColumn<quint64>("length");
    QTest::addColumn<bool>("inside");
    QTest::newRow("whole") << quint64(0) << quint64(8) << true;
    QTest::newRow("empty at end") << quint64(8) << quint64(0) << true;
    QTest::newRow("one past") << quint64(1) << quint64(8) << false;
    QTest::newRow("offset past") << quint64(9) << quint64(0) << false;
    QTest::newRow("wraps 32 bits") << quint64(4) << quint64(0xFFFFFFFE) << false;
    QTest::newRow("wraps 64 bits") << quint64(4) << quint64(std::numeric_limits<quint64>::max() - 1) << false;
}

void TestCommon::subRangeRejectsWrappingOffsets() {
    QFETCH(quint64, offset);
    QFETCH(quint64, length);
    QFETCH(bool, inside);
    const uint8_t bytes[8] = {};
    ByteReader r(bytes, sizeof bytes);
    QCOMPARE(r.contains(offset, length), inside);
    QCOMPARE(r.sub(offset, length).ok(), inside);
    QCOMPARE(lumivex::rangeInside(offset, length, 8), inside);
}

// The first claim keeps its name and the next one for it counts from 2. A counted name that is
// already claimed is passed over: with x (2).jpg taken, the second x.jpg becomes x (3).jpg. The
// folder part stays as it is.
void TestCommon::outputNamesGetCountersBeforeExtension_data() {
    QTest::addColumn<QStringList>("claims");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("distinct") << QStringList{"a.jpg", "b.jpg"} << QStringList{"a.jpg", "b.jpg"};
    QTest::newRow("same twice") << QStringList{"x.jpg", "x.jpg", "x.jpg"}
                                << QStringList{"x.jpg", "x (2).jpg", "x (3).jpg"};
    QTest::newRow("in subfolder") << QStringList{"HEIC_Repaired/x.heic", "HEIC_Repaired/x.heic"}
                                  << QStringList{"HEIC_Repaired/x.heic", "HEIC_Repaired/x (2).heic"};
    QTest::newRow("no extension") << QStringList{"x", "x"} << QStringList{"x", "x (2)"};
    QTest::newRow("counter name taken")
        << QStringList{"x (2).jpg", "x.jpg", "x.jpg"} << QStringList{"x (2).jpg", "x.jpg", "x (3).jpg"};
}

void TestCommon::outputNamesGetCountersBeforeExtension() {
    QFETCH(QStringList, claims);
    QFETCH(QStringList, expected);
    // One object per row, as it remembers the names already claimed; the order of the claims
    // decides which one stays without a counter.
    lumivex::RunOutputNames names;
    QStringList got;
    for (const QString& c : claims)
        got << names.claim(c);
    QCOMPARE(got, expected);
}

// The mark is _[T, one or more digits and ], with the T in either case, just before the extension.
// It may follow a counter, as in x (2)_[t12].jpeg.
void TestCommon::thumbnailNamesAreMarkedByPassNumber_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("thumbnail");
    QTest::newRow("first") << "x_[T1].jpg" << true;
    QTest::newRow("fourth pass of the scanned flow") << "x_[T4].jpg" << true;
    QTest::newRow("two digits, lower case") << "x (2)_[t12].jpeg" << true;
    QTest::newRow("main image") << "x.jpg" << false;
    QTest::newRow("no number") << "x_[T].jpg" << false;
    QTest::newRow("RAW preview") << "x_1.jpg" << false;
}

void TestCommon::thumbnailNamesAreMarkedByPassNumber() {
    QFETCH(QString, name);
    QFETCH(bool, thumbnail);
    QCOMPARE(lumivex::isThumbnailOutputName(name), thumbnail);
}

// What was read stays as it was read whatever another process does to the file afterwards: a view of the
// file itself would fault on the pages past its new end.
void TestCommon::inputBytesStayWhenTheFileChanges_data() {
    QTest::addColumn<QString>("change");
    QTest::newRow("emptied") << "emptied";
    QTest::newRow("shortened and rewritten") << "rewritten";
    QTest::newRow("removed") << "removed";
}

void TestCommon::inputBytesStayWhenTheFileChanges() {
    QFETCH(QString, change);
    QTemporaryDir dir;
    const QString path = dir.filePath("in.jpg");
    // Large enough that cutting the file to 0 or 4096 bytes takes away nearly all of what was
    // read.
    QByteArray bytes(3 << 20, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7 + (i >> 12));
    QVERIFY(testsupport::writeFile(path, bytes));
    lumivex::InputFile input;
    QVERIFY(input.open(path) == lumivex::InputFile::OpenResult::Ok);
    if (change == "emptied")
        QVERIFY(QFile::resize(path, 0));
    else if (change == "rewritten")
        QVERIFY(testsupport::writeFile(path, QByteArray(4096, 'x')));
    else
        QVERIFY(QFile::remove(path));
    QCOMPARE(input.size(), int64_t(bytes.size()));
    QVERIFY(QByteArray::fromRawData(reinterpret_cast<const char*>(input.data()), int(input.size())) == bytes);
}

void TestCommon::inputAboveTheLimitIsRefusedUnread() {
    QTemporaryDir dir;
    const QString path = dir.filePath("sparse.jpg");
    QVERIFY(testsupport::writeFile(path, QByteArray("\xff\xd8\xff\xe0", 4)));
    QVERIFY(QFile::resize(path, lumivex::limits::kMaxInputFileSize + 1)); // sparse: no space on disk
    lumivex::InputFile input;
    // A refusal for size must leave the input closed with size 0, not half open with the size that
    // was measured.
    QVERIFY(input.open(path) == lumivex::InputFile::OpenResult::TooLarge);
    QVERIFY(!input.isOpen());
    QCOMPARE(input.size(), int64_t(0));
}

namespace {

// Cuts the file to the given length the moment it has been measured and before it is read, as another
// process could.
struct Shrinker {
    // Static members, because the hook is a static function and has no object to take its settings
    // from. The test fills them in before it installs the hook.
    static QString path;
    static qint64 length;
    static int calls;
    static void hook(const QString& opened) {
        // The path must equal the string given to open(); another file opened while the hook is
        // set stays whole.
        if (opened != path)
            return;
        // Counted so that the test can tell a refusal caused by the cut from a hook that never
        // ran.
        ++calls;
        QFile::resize(path, length);
    }
};
QString Shrinker::path;
qint64 Shrinker::length = 0;
int Shrinker::calls = 0;

} // namespace

void TestCommon::inputThatShrinksWhileReadIsRefused_data() {
    QTest::addColumn<qint64>("length");
    QTest::newRow("emptied") << qint64(0);
    QTest::newRow("one byte short") << qint64((3 << 20) - 1);
    QTest::newRow("halved") << qint64(3 << 19);
}

void TestCommon::inputThatShrinksWhileReadIsRefused() {
    QFETCH(qint64, length);
    QTemporaryDir dir;
    Shrinker::path = dir.filePath("in.jpg");
    Shrinker::length = length;
    Shrinker::calls = 0;
    QVERIFY(testsupport::writeFile(Shrinker::path, patterned(3 << 20, 1)));
    lumivex::InputFile input;
    lumivex::InputFile::setBeforeReadHook(&Shrinker::hook);
    const lumivex::InputFile::OpenResult result = input.open(Shrinker::path);
    // Taken out before the checks, since a failed check returns at once and the hook would then
    // stay set for later cases.
    lumivex::InputFile::setBeforeReadHook(nullptr);
    QCOMPARE(Shrinker::calls, 1);
    QCOMPARE(result, lumivex::InputFile::OpenResult::CannotOpen);
    QVERIFY(!input.isOpen());
    QCOMPARE(input.size(), int64_t(0));
    QVERIFY(input.data() == nullptr);
}

// The memory a closed file was read into serves the next file, so a run does not fault fresh pages in for
// every photo; only a file that does not fit gets new memory.
void TestCommon::inputMemoryIsReusedForTheNextFile_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<bool>("sameMemory");
    QTest::newRow("smaller after larger") << (3 << 20) << (1 << 20) << true;
    QTest::newRow("same size") << (2 << 20) << (2 << 20) << true;
    // The 2097152 + 300000 bytes still have to go into the first file's memory, so a buffer must
    // be made with at least that much room to spare.
    QTest::newRow("a photo of the same camera, a little larger") << (2 << 20) << (2 << 20) + 300000 << true;
    QTest::newRow("a few bytes") << 1000 << 10 << true;
    QTest::newRow("far larger") << (1 << 20) << (8 << 20) << false;
}

void TestCommon::inputMemoryIsReusedForTheNextFile() {
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(bool, sameMemory);
    lumivex::InputFile::keepBuffers();
    QTemporaryDir dir;
    const QByteArray firstBytes = patterned(first, 1), secondBytes = patterned(second, 2);
    QVERIFY(testsupport::writeFile(dir.filePath("1.jpg"), firstBytes));
    QVERIFY(testsupport::writeFile(dir.filePath("2.jpg"), secondBytes));
    lumivex::InputFile input;
    QVERIFY(input.open(dir.filePath("1.jpg")) == lumivex::InputFile::OpenResult::Ok);
    QVERIFY(bytesOf(input) == firstBytes);
    const uint8_t* firstMemory = input.data();
    input.close();
    QVERIFY(input.data() == nullptr);
    QVERIFY(lumivex::InputFile::keptBufferBytes() >= size_t(first));
    QVERIFY(input.open(dir.filePath("2.jpg")) == lumivex::InputFile::OpenResult::Ok);
    QCOMPARE(input.data() == firstMemory, sameMemory);
    // Exactly the second file: nothing of the first shows past its end.
    QCOMPARE(input.size(), int64_t(second));
    QVERIFY(bytesOf(input) == secondBytes);
    // Closing comes before the release so that the second file's buffer is among those given up.
    input.close();
    lumivex::InputFile::releaseKeptBuffers();
    QCOMPARE(lumivex::InputFile::keptBufferBytes(), size_t(0));
}

// A sample and a damaged file are open at once: each has memory of its own, also when a closed file's
// memory is there to be reused.
void TestCommon::inputsOpenTogetherKeepTheirOwnBytes() {
    lumivex::InputFile::keepBuffers();
    QTemporaryDir dir;
    const QByteArray a = patterned(1 << 20, 1), b = patterned(1 << 20, 2), c = patterned(5000, 3);
    QVERIFY(testsupport::writeFile(dir.filePath("a.jpg"), a));
    QVERIFY(testsupport::writeFile(dir.filePath("b.jpg"), b));
    QVERIFY(testsupport::writeFile(dir.filePath("c.jpg"), c));
    lumivex::InputFile first, second, third;
    QVERIFY(first.open(dir.filePath("a.jpg")) == lumivex::InputFile::OpenResult::Ok);
    QVERIFY(second.open(dir.filePath("b.jpg")) == lumivex::InputFile::OpenResult::Ok);
    // Leaves the memory of a closed 1 MiB file free for reuse. The 5000 bytes of c may take it,
    // after which the third input must get memory of its own and not the same buffer again.
    first.close();
    QVERIFY(first.open(dir.filePath("c.jpg")) == lumivex::InputFile::OpenResult::Ok);
    QVERIFY(third.open(dir.filePath("a.jpg")) == lumivex::InputFile::OpenResult::Ok);
    QVERIFY(first.data() != second.data() && second.data() != third.data() && first.data() != third.data());
    QVERIFY(bytesOf(first) == c);
    QVERIFY(bytesOf(second) == b);
    QVERIFY(bytesOf(third) == a);
    for (lumivex::InputFile* file : {&first, &second, &third})
        file->close();
    lumivex::InputFile::releaseKeptBuffers();
}

// What a thread keeps between its files is bounded: nothing outside a run, nothing of a file above the
// size a kept buffer may have, at most kKeptInputBuffers buffers, and nothing after the run.
void TestCommon::inputMemoryKeptIsBounded() {
    using lumivex::InputFile;
    QTemporaryDir dir;
    const QString huge = dir.filePath("huge.tif");
    // The length 4 is given because the text holds a zero byte, at which the constructor would
    // otherwise stop.
    QVERIFY(testsupport::writeFile(huge, QByteArray("II*\0", 4)));
    QVERIFY(QFile::resize(huge, lumivex::limits::kMaxKeptInputBuffer + 1)); // sparse: no space on disk
    QVERIFY(testsupport::writeFile(dir.filePath("small.jpg"), patterned(100000, 1)));
    InputFile input;
    QVERIFY(input.open(dir.filePath("small.jpg")) == InputFile::OpenResult::Ok);
    input.close();
    // No keepBuffers call has been made in this case, so a closed file leaves nothing behind. This
    // also needs earlier cases to have released what they kept.
    QCOMPARE(InputFile::keptBufferBytes(), size_t(0));

    InputFile::keepBuffers();
    QVERIFY(input.open(dir.filePath("small.jpg")) == InputFile::OpenResult::Ok);
    input.close();
    const size_t keptForSmall = InputFile::keptBufferBytes();
    QVERIFY(keptForSmall >= 100000);
    QVERIFY(input.open(huge) == InputFile::OpenResult::Ok);
    QCOMPARE(input.size(), lumivex::limits::kMaxKeptInputBuffer + 1);
    input.close();
    // The huge file's buffer was given up and the small one is still kept, so the sum is
    // unchanged.
    QCOMPARE(InputFile::keptBufferBytes(), keptForSmall);

    // Two more inputs than buffers may be kept are open at once, each with its own memory. On
    // closing, two buffers are dropped, and those left each have the capacity measured before, as
    // they served files of the same size.
    InputFile open[lumivex::limits::kKeptInputBuffers + 2];
    for (InputFile& file : open)
        QVERIFY(file.open(dir.filePath("small.jpg")) == InputFile::OpenResult::Ok);
    for (InputFile& file : open)
        file.close();
    QCOMPARE(InputFile::keptBufferBytes(), size_t(lumivex::limits::kKeptInputBuffers) * keptForSmall);
    InputFile::releaseKeptBuffers();
    QCOMPARE(InputFile::keptBufferBytes(), size_t(0));
}

QTEST_GUILESS_MAIN(TestCommon)
#include "tst_common.moc"
