// The matcher itself: completion of missing prefixes, choice of the family, the result and the flags.
#include "QuantTestSupport.h"

#include <QtTest>

using namespace quanttest;

namespace {
// Drives the matcher through g_data, the shared state record, and checks the prefixes, flags,
// returned pointer and output bytes that result. Tests describe an input in a Lookup and hand it
// to runLookup, or write the record's fields directly where they need a special starting state.
// After a call, m_bQuantLookupPending is 0 for a hit and 1 for a miss. The first three constants
// repeat 15, 17 and 19, so a completed prefix shows which table it was copied from.
const QByteArray kA = QByteArray(25, char(15)); // first values that no family serves, so only completion acts
const QByteArray kB = QByteArray(25, char(17));
const QByteArray kC = QByteArray(25, char(19));
// Written into tables 0 and 1 when both are missing.
const QByteArray kOnes(25, char(1));
// The fixed sequence written into all three prefixes when none is present; it starts with 4, which
// leads to the 3-5 family.
const QByteArray kFill = prefix({4, 1, 1, 1, 1, 1, 2, 1, 1, 1, 2, 2, 2, 2, 3, 5, 3, 3, 3, 3, 3, 6, 4, 5, 3});
const QByteArray kNone(25, char(0));
} // namespace

class TestQuantMatcher : public QObject {
    Q_OBJECT

private slots:
    void completesMissingPrefixes_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("segmentCount");
        QTest::addColumn<QByteArray>("in0");
        QTest::addColumn<QByteArray>("in1");
        QTest::addColumn<QByteArray>("in2");
        QTest::addColumn<QByteArray>("out0");
        QTest::addColumn<QByteArray>("out1");
        QTest::addColumn<QByteArray>("out2");
        QTest::addColumn<int>("twoFilled");
        QTest::addColumn<int>("threeFilled");

        // In mode 132 the present table is copied over the missing one. Table 2 holds kC to show
        // that it is left as it was.
        QTest::newRow("two: table 0 missing") << 132 << 0 << kNone << kB << kC << kB << kB << kC << 1 << 0;
        QTest::newRow("two: table 1 missing") << 132 << 0 << kA << kNone << kC << kA << kA << kC << 1 << 0;
        QTest::newRow("two: both missing")
            << 132 << 0 << kNone << kNone << kC << kOnes << kOnes << kC << 1 << 0;
        QTest::newRow("two: both present") << 132 << 0 << kA << kB << kNone << kA << kB << kNone << 0 << 0;
        // A lone prefix goes to all three tables. With one gap, table 0 takes from 1, table 1 from
        // 0 and table 2 from 1: kA, kNone, kC becomes kA, kA, kC, so table 0 comes before table 2
        // as the source.
        QTest::newRow("three: only 0") << 197 << 0 << kA << kNone << kNone << kA << kA << kA << 0 << 1;
        QTest::newRow("three: only 1") << 197 << 0 << kNone << kB << kNone << kB << kB << kB << 0 << 1;
        QTest::newRow("three: only 2") << 197 << 0 << kNone << kNone << kC << kC << kC << kC << 0 << 1;
        QTest::newRow("three: 0 missing") << 197 << 0 << kNone << kB << kC << kB << kB << kC << 0 << 1;
        QTest::newRow("three: 1 missing") << 197 << 0 << kA << kNone << kC << kA << kA << kC << 0 << 1;
        QTest::newRow("three: 2 missing") << 197 << 0 << kA << kB << kNone << kA << kB << kB << 0 << 1;
        QTest::newRow("three: all missing")
            << 197 << 0 << kNone << kNone << kNone << kFill << kFill << kFill << 0 << 1;
        QTest::newRow("three: all present") << 197 << 0 << kA << kB << kC << kA << kB << kC << 0 << 0;
        // For one-table segments the segment count picks the rule: 2 is completed like a pair, 3
        // like a triple, but neither filled flag is set.
        QTest::newRow("one of two: 1 missing")
            << 67 << 2 << kA << kNone << kNone << kA << kA << kNone << 0 << 0;
        QTest::newRow("one of two: both")
            << 67 << 2 << kNone << kNone << kC << kOnes << kOnes << kC << 0 << 0;
        QTest::newRow("one of three: 0 missing") << 67 << 3 << kNone << kB << kC << kB << kB << kC << 0 << 0;
        QTest::newRow("one of three: all")
            << 67 << 3 << kNone << kNone << kNone << kFill << kFill << kFill << 0 << 0;
        // Counts of 1 and 4 complete nothing, so tables 0 and 2 stay zero even though table 1 is
        // present.
        QTest::newRow("single one-table")
            << 67 << 1 << kNone << kB << kNone << kNone << kB << kNone << 0 << 0;
        QTest::newRow("four one-table") << 67 << 4 << kNone << kB << kNone << kNone << kB << kNone << 0 << 0;
        // The count of 3 has no effect in mode 0; the same input in mode 67 would be completed.
        QTest::newRow("other mode") << 0 << 3 << kNone << kB << kNone << kNone << kB << kNone << 0 << 0;
    }
    void completesMissingPrefixes() {
        QFETCH(int, mode);
        QFETCH(int, segmentCount);
        QFETCH(QByteArray, in0);
        QFETCH(QByteArray, in1);
        QFETCH(QByteArray, in2);
        QFETCH(QByteArray, out0);
        QFETCH(QByteArray, out1);
        QFETCH(QByteArray, out2);
        QFETCH(int, twoFilled);
        QFETCH(int, threeFilled);
        Lookup in;
        in.mode = mode;
        in.segmentCount = segmentCount;
        in.prefixes[0] = in0;
        in.prefixes[1] = in1;
        in.prefixes[2] = in2;
        runLookup(in);
        auto prefixAt = [](int i) {
            return QByteArray(reinterpret_cast<const char*>(g_data.m_bufDqtPrefixes[i]), 25);
        };
        QCOMPARE(prefixAt(0), out0);
        QCOMPARE(prefixAt(1), out1);
        QCOMPARE(prefixAt(2), out2);
        QCOMPARE(g_data.m_bQuantTwoTableFilled, twoFilled);
        QCOMPARE(g_data.m_bQuantThreeTableFilled, threeFilled);
    }

    // Once set for a file, a filled flag stays set; the matcher never clears it.
    void filledFlagsStaySet() {
        Lookup in;
        in.mode = 132;
        in.twoFilled = 1;
        in.threeFilled = 1;
        // Both prefixes are present, so this lookup fills in nothing and has no reason to set
        // either flag itself.
        in.prefixes[0] = kA;
        in.prefixes[1] = kB;
        runLookup(in);
        QCOMPARE(g_data.m_bQuantTwoTableFilled, 1);
        QCOMPARE(g_data.m_bQuantThreeTableFilled, 1);
    }

    // Completed prefixes choose the family: all ones go to the finest family, the fixed sequence to 3-5.
    void completedPrefixesChooseTheFamily_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("expected");
        // The Lookup carries no prefixes; both are completed to ones, which is how the quality 100
        // tables begin.
        QTest::newRow("two tables missing") << 132 << qualityPair(100);
        QTest::newRow("three tables missing")
            << 197 << threeTableEntry(lumivex::quant::kStandard345Catalogue, 4, 24);
    }
    void completedPrefixesChooseTheFamily() {
        QFETCH(int, mode);
        QFETCH(QByteArray, expected);
        Lookup in;
        in.mode = mode;
        const LookupResult r = runLookup(in);
        QVERIFY(r.hit);
        QVERIFY(r.returnedOutput);
        QCOMPARE(r.output, expected);
    }

    // First values that no family serves: nothing is asked, the result is the single zero byte.
    void firstValueWithoutFamily_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("firstValue");
        for (int mode : {67, 132, 197}) {
            for (int v : {14, 15, 17, 19, 26, 81, 255}) {
                QTest::newRow(qPrintable(QString("mode %1, first %2").arg(mode).arg(v))) << mode << v;
            }
        }
    }
    void firstValueWithoutFamily() {
        QFETCH(int, mode);
        QFETCH(int, firstValue);
        Lookup in;
        in.mode = mode;
        // Bound by reference, as changing a copy would leave the prefixes missing, and completion
        // would then turn modes 132 and 197 into hits.
        for (auto& p : in.prefixes)
            p = QByteArray(25, char(firstValue));
        const LookupResult r = runLookup(in);
        QVERIFY(!r.hit);
        QVERIFY(r.returnedOutput);
        QVERIFY(r.otherBuffersUntouched);
        QCOMPARE(g_data.m_bQuantLookupPending, 1);
    }

    // A single one-table segment that lost its first value is left alone and finds nothing.
    void lonelyMissingOneTable() {
        Lookup in;
        in.mode = 67;
        // With a count of 1 there is no second table to copy from, so the prefix stays zero.
        in.segmentCount = 1;
        const LookupResult r = runLookup(in);
        QVERIFY(!r.hit);
        QVERIFY(r.returnedOutput);
    }

    // A lookup entered with the flag already cleared is a fresh lookup: no earlier hit is reported again.
    void staleHitIsNotReported() {
        Lookup in;
        in.mode = 132;
        in.prefixes[0] = lum(95);
        in.prefixes[1] = chroma(95);
        QVERIFY(runLookup(in).hit);
        // Replaces the prefixes that hit with 15s, which no family serves, so that a hit reported
        // now could only come from the earlier lookup.
        std::memset(g_data.m_bufDqtPrefixes, 15, sizeof g_data.m_bufDqtPrefixes);
        // Zero is what a hit leaves behind; the final check for 1 shows that the matcher sets the
        // flag again itself.
        g_data.m_bQuantLookupPending = 0;
        QCOMPARE(Quantization().MatchStandardTable(), static_cast<const uint8_t*>(g_data.m_bufDqtNone));
        QCOMPARE(g_data.m_bQuantLookupPending, 1);
    }

    // The families check their own arguments: a length outside 1..25 compares nothing.
    void familyLengthOutOfRange_data() {
        QTest::addColumn<int>("len");
        // 0 and 26 lie just outside the two ends of the range; -1 covers a negative length, which
        // would become huge if taken as unsigned.
        QTest::newRow("0") << 0;
        QTest::newRow("26") << 26;
        QTest::newRow("-1") << -1;
    }
    void familyLengthOutOfRange() {
        QFETCH(int, len);
        // MatchTable is called directly, without runLookup to prepare the record, so the test sets
        // mode, flag and prefixes itself.
        g_data.m_nDqtMode = 132;
        g_data.m_bQuantLookupPending = 1;
        std::memset(g_data.m_bufDqtPrefixes, 1, sizeof g_data.m_bufDqtPrefixes);
        QCOMPARE(Quantization_StandardTables().MatchTable(len),
                 static_cast<const uint8_t*>(g_data.m_bufDqtNone));
        QCOMPARE(g_data.m_bQuantLookupPending, 1);
    }
};

QTEST_GUILESS_MAIN(TestQuantMatcher)
#include "tst_quant_matcher.moc"
