// The matcher on values: it keeps nothing between calls and touches no state record, and Quantization
// (the record's adapter) hands the writers exactly the bytes and the state the core produced.
#include "QuantTestSupport.h"
#include "quant/QuantMatcher.h"

#include <QtTest>

using namespace quanttest;
using lumivex::quant::QuantMatch;
using lumivex::quant::QuantTableState;

namespace {

// Runs lookups through matchStandardTable on a local QuantTableState and compares the outcome with
// g_data, with expected bytes or with another lookup. stateOf builds that state from a Lookup;
// bytesOf and prefixOf copy results into byte arrays that can be compared. The matcher changes the
// state it is given: it fills in missing prefixes, sets the filled flags and can move the rebuild
// index, so a test builds a new state where it needs an untouched input. The data-driven test runs
// one input twice, on the state and through runLookup.
QuantTableState stateOf(const Lookup& in) {
    QuantTableState s;
    s.mode = in.mode;
    s.segmentCount = in.segmentCount;
    s.rebuildIndex = in.index;
    s.twoTableFilled = in.twoFilled == 1;
    s.threeTableFilled = in.threeFilled == 1;
    for (int i = 0; i < 3; ++i)
        std::memcpy(s.prefixes[i], in.prefixes[i].constData(), size_t(qMin(25, int(in.prefixes[i].size()))));
    return s;
}

QByteArray bytesOf(const QuantMatch& m) {
    return m ? QByteArray(reinterpret_cast<const char*>(m.segment), m.size) : QByteArray();
}

QByteArray prefixOf(const QuantTableState& s, int i) {
    return QByteArray(reinterpret_cast<const char*>(s.prefixes[i]), 25);
}

Lookup pair(const QByteArray& p0, const QByteArray& p1) {
    Lookup in;
    in.mode = 132;
    in.prefixes[0] = p0;
    in.prefixes[1] = p1;
    return in;
}

} // namespace

// QTest carries the column value in a QVariant, which needs this declaration; it has to stand
// outside any namespace.
Q_DECLARE_METATYPE(quanttest::Lookup)

class TestQuantCore : public QObject {
    Q_OBJECT

private slots:
    // A filled-in prefix in one lookup must not change how a later, separate lookup is tested.
    void separateStatesShareNothing() {
        // With the two-table flag set either table decides; without it both must agree, so the
        // flag changes this lookup's answer.
        const Lookup b = pair(lum(95), chroma(50));
        QuantTableState withFlag = stateOf(b);
        withFlag.twoTableFilled = true;
        QuantTableState plain = stateOf(b);
        // Baseline for b, taken before the lookup of a. The last step repeats b and must get the
        // same bytes, so this order is what would expose state kept between calls.
        const QByteArray alone = bytesOf(lumivex::quant::matchStandardTable(plain));
        QVERIFY(bytesOf(lumivex::quant::matchStandardTable(withFlag)) != alone);

        // Table 1 is empty, so the matcher copies table 0's prefix into it and sets the flag, the
        // very flag that was just shown to change b's answer.
        QuantTableState a = stateOf(pair(lum(50), {}));
        QVERIFY(lumivex::quant::matchStandardTable(a));
        QVERIFY(a.twoTableFilled);
        QCOMPARE(prefixOf(a, 1), lum(50).left(25));

        QuantTableState again = stateOf(b);
        QCOMPARE(bytesOf(lumivex::quant::matchStandardTable(again)), alone);
        QVERIFY(!again.twoTableFilled);
    }

    // The core neither reads nor writes the quantization fields of the state record.
    void leavesTheStateRecordAlone() {
        // These values contradict the lookup below: mode 197 against 132, and both filled flags
        // already set. A core that took its mode from the record would leave the two-table path.
        g_data.m_nDqtMode = 197;
        g_data.m_nDqtRebuildIndex = 2;
        g_data.m_nDqtSegmentCount = 3;
        g_data.m_bQuantTwoTableFilled = 1;
        g_data.m_bQuantThreeTableFilled = 1;
        g_data.m_bQuantLookupPending = 1;
        std::memset(g_data.m_bufDqtPrefixes, 0, sizeof g_data.m_bufDqtPrefixes);
        std::memset(g_data.m_bufDqtOut67, kSentinel, sizeof g_data.m_bufDqtOut67);
        std::memset(g_data.m_bufDqtOut132, kSentinel, sizeof g_data.m_bufDqtOut132);
        std::memset(g_data.m_bufDqtOut197, kSentinel, sizeof g_data.m_bufDqtOut197);

        // Table 1 is left empty so that this lookup both fills in a prefix and hits, which gives
        // the core reason to write in either case.
        QuantTableState s = stateOf(pair(lum(95), {}));
        const QByteArray hit = bytesOf(lumivex::quant::matchStandardTable(s));
        QCOMPARE(hit, qualityPair(95));

        QCOMPARE(g_data.m_nDqtMode, 197);
        QCOMPARE(g_data.m_nDqtRebuildIndex, 2);
        QCOMPARE(g_data.m_bQuantLookupPending, 1);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(g_data.m_bufDqtPrefixes), 75), QByteArray(75, 0));
        // 134 bytes are the two marker bytes plus the segment length of 132.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(g_data.m_bufDqtOut132), 134),
                 QByteArray(134, kSentinel));
    }

    void adapterHandsOnTheCoreResult_data() {
        QTest::addColumn<Lookup>("in");
        QTest::addColumn<int>("indexAfter");

        QTest::newRow("pair, hit") << pair(lum(95), chroma(95)) << 0;
        QTest::newRow("pair, table 1 filled in") << pair(lum(70), {}) << 0;
        QTest::newRow("pair, no family") << pair(QByteArray(25, char(15)), QByteArray(25, char(15))) << 0;
        Lookup triple;
        triple.mode = 197;
        triple.prefixes[0] = lum(75);
        triple.prefixes[1] = chroma(75);
        triple.prefixes[2] = chroma(75);
        QTest::newRow("triple, hit") << triple << 0;
        triple.prefixes[0] = triple.prefixes[1] = triple.prefixes[2] = {};
        QTest::newRow("triple, all filled in") << triple << 0;
        Lookup one;
        one.mode = 67;
        // Index 1 of two segments picks the chroma prefix, and the expected index of 1 shows that
        // this hit leaves it where it was.
        one.segmentCount = 2;
        one.index = 1;
        one.prefixes[0] = lum(90);
        one.prefixes[1] = chroma(90);
        QTest::newRow("one table, second of two") << one << 1;
        // An entry that pins the rebuild order: its table 0 hit moves the index to 1.
        const auto& family = lumivex::quant::kStandard10to80Catalogue;
        // Finds the first entry with the flag; the loop ends only there, so the catalogue must
        // keep at least one such entry.
        int pinned = 0;
        while (!(family.twoTableRules[pinned] & lumivex::quant::kRulePinsRebuildIndex))
            ++pinned;
        one.index = 0;
        one.segmentCount = 1;
        // Skips the marker (2 bytes), the length (2) and the table id (1) to reach the first 25
        // table values.
        one.prefixes[0] = QByteArray(reinterpret_cast<const char*>(family.twoTable[pinned]) + 5, 25);
        one.prefixes[1] = {};
        QTest::newRow("one table, pinned entry") << one << 1;
        // Same prefixes as in the row before, so the mode alone is the reason that the index stays
        // at 0.
        one.mode = 55;
        QTest::newRow("other mode") << one << 0;
    }
    void adapterHandsOnTheCoreResult() {
        QFETCH(Lookup, in);
        QFETCH(int, indexAfter);

        QuantTableState core = stateOf(in);
        const QuantMatch match = lumivex::quant::matchStandardTable(core);
        const LookupResult adapter = runLookup(in);

        QCOMPARE(adapter.hit, bool(match));
        if (match)
            QCOMPARE(adapter.output, bytesOf(match));
        QVERIFY(adapter.returnedOutput);
        QVERIFY(adapter.otherBuffersUntouched);
        QCOMPARE(core.rebuildIndex, indexAfter);
        QCOMPARE(g_data.m_nDqtRebuildIndex, core.rebuildIndex);
        QCOMPARE(g_data.m_bQuantTwoTableFilled, int(core.twoTableFilled));
        QCOMPARE(g_data.m_bQuantThreeTableFilled, int(core.threeTableFilled));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(QByteArray(reinterpret_cast<const char*>(g_data.m_bufDqtPrefixes[i]), 25),
                     prefixOf(core, i));
    }
};

QTEST_GUILESS_MAIN(TestQuantCore)
#include "tst_quant_core.moc"
