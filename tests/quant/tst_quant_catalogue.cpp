// Each family's catalogue as the stream writers meet it: one lookup per row, prefix lengths 25 down to 1,
// the whole output buffer of the mode compared. Quality-rule tables are computed in the test.
#include "QuantTestSupport.h"

#include <QtTest>

using namespace quanttest;
using namespace lumivex::quant;

// Looks tables up in the catalogues through runLookup and compares the whole answer with an
// expected segment. Each _data function first declares the columns and then adds rows for one
// range of first table values; the matching slot passes every row to verifyRow. Expected bytes are
// either computed from the quality rule or taken from the catalogue itself where an entry does not
// follow a plain quality. Lookups share g_data, but runLookup sets the inputs again each time, so
// rows do not depend on their order.
class TestQuantCatalogue : public QObject {
    Q_OBJECT

private:
    // Rows are streamed by position, so the order and types here have to match both row and the
    // places that call newRow directly.
    static void columns() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("twoFilled");
        QTest::addColumn<int>("threeFilled");
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("p0");
        QTest::addColumn<QByteArray>("p1");
        QTest::addColumn<QByteArray>("p2");
        QTest::addColumn<QByteArray>("expected"); // empty: no entry is found
        QTest::addColumn<int>("indexAfter");      // the rebuild index after the lookup
    }
    // Adds a row whose rebuild index stays as it was.
    static void row(const char* name, int mode, int twoFilled, int threeFilled, int index,
                    const QByteArray& p0, const QByteArray& p1, const QByteArray& p2,
                    const QByteArray& expected) {
        // The index is streamed twice, as the input and as the value expected afterwards.
        QTest::newRow(name) << mode << twoFilled << threeFilled << index << p0 << p1 << p2 << expected
                            << index;
    }
    // A failed check returns from this function only, which is enough because the slots do nothing
    // after calling it.
    static void verifyRow() {
        QFETCH(int, mode);
        QFETCH(int, twoFilled);
        QFETCH(int, threeFilled);
        QFETCH(int, index);
        QFETCH(QByteArray, p0);
        QFETCH(QByteArray, p1);
        QFETCH(QByteArray, p2);
        QFETCH(QByteArray, expected);
        QFETCH(int, indexAfter);
        Lookup in;
        in.mode = mode;
        in.twoFilled = twoFilled;
        in.threeFilled = threeFilled;
        in.index = index;
        in.prefixes[0] = p0;
        in.prefixes[1] = p1;
        in.prefixes[2] = p2;
        const LookupResult r = runLookup(in);
        // A hit is read from the pending flag, which the matcher clears; an empty expectation
        // stands for a miss.
        QCOMPARE(r.hit, !expected.isEmpty());
        // On a miss this means something else: the shared zero byte was returned and the buffer of
        // the mode still holds its sentinel bytes.
        QVERIFY(r.returnedOutput);
        QVERIFY(r.otherBuffersUntouched);
        // Compared as spaced hex so that a failure shows readable bytes. After a miss there is no
        // segment to compare.
        if (!expected.isEmpty())
            QCOMPARE(r.output.toHex(' '), expected.toHex(' '));
        QCOMPARE(g_data.m_nDqtRebuildIndex, indexAfter);
        // A lookup reads the two filled flags and must leave them as they were.
        QCOMPARE(g_data.m_bQuantTwoTableFilled, twoFilled);
        QCOMPARE(g_data.m_bQuantThreeTableFilled, threeFilled);
    }

private slots:
    void firstValue1_data();
    void firstValue1() { verifyRow(); }
    void firstValue2_data();
    void firstValue2() { verifyRow(); }
    void firstValues3to5_data();
    void firstValues3to5() { verifyRow(); }
    void firstValues6to18_data();
    void firstValues6to18() { verifyRow(); }
    void firstValues10to80_data();
    void firstValues10to80() { verifyRow(); }
};

void TestQuantCatalogue::firstValue1_data() {
    columns();
    const FamilyCatalogue& c = kStandardTablesCatalogue;
    const QByteArray ones(25, 1);
    // For these qualities both tables begin with 1. Quality 96 has factor 8, so 16 gives (16 * 8 +
    // 50) / 100 = 1; quality 100 has factor 0, and the lower bound turns every value into 1.
    for (int q : {100, 97, 99, 96})
        row(qPrintable(QString("quality %1 pair").arg(q)), 132, 0, 0, 0, lum(q), chroma(q), {},
            qualityPair(q));

    // Stored chrominance first, with its table ids in that order.
    QByteArray q98 = QByteArray::fromHex("ffdb008401") + chroma(98) + QByteArray(1, 0) + lum(98);
    // The header gives length 0x84 = 132 = 2 + 2 * 65, followed by id 1. The prefixes go in the
    // stored order, so the chrominance is prefix 0, and the ids must come back as 1 and 0.
    row("quality 98 pair, chrominance first", 132, 0, 0, 0, chroma(98), lum(98), {}, q98);

    const QByteArray entry22 = twoTableEntry(c, 0, 22);
    // Makes sure the entry really holds the table that the next row searches by.
    QCOMPARE(tableOf(entry22, 1), chroma(98));
    // Prefix 0 agrees in its first value and then has 200, so the entry has to be found through
    // the second table.
    row("relaxed rule: table 1 alone", 132, 1, 0, 0, prefix({1, 200}), chroma(98), {}, entry22);
    row("relaxed rule: all ones", 132, 1, 0, 0, ones, ones, {}, qualityPair(100));

    // Entry 10 agrees with entry 4 on every compared value: its own tables still give entry 4.
    const QByteArray entry4 = twoTableEntry(c, 0, 4), entry10 = twoTableEntry(c, 0, 10);
    // If the two entries were equal, the next row could not tell which of them was returned.
    QVERIFY(entry4 != entry10);
    row("later twin gives the earlier", 132, 0, 0, 0, tableOf(entry10, 0), tableOf(entry10, 1), {}, entry4);

    // Entry 36 begins with 3: only a one-table lookup of a later segment reaches it.
    const QByteArray entry36 = twoTableEntry(c, 0, 36);
    // With the rebuild index at 1 the searched table is prefix 1. The result is bytes 65 to 133 of
    // the entry: the last four values of table 0, the id, and table 1.
    row("entry 36 by its table 1", 67, 0, 0, 1, prefix({1}), tableOf(entry36, 1), {}, oneTable(entry36, 1));

    const QByteArray triple2 = threeTableEntry(c, 0, 2);
    // The table looked for now sits in prefix 2, and the match is table 0 of a triple, so the
    // answer starts with that entry's own header.
    row("index 2 searches triples only", 67, 0, 0, 2, prefix({1}), prefix({1}), tableOf(triple2, 0),
        oneTable(triple2, 0));
    row("index 3 finds nothing", 67, 0, 0, 3, ones, ones, ones, {});
    row("triple of ones", 197, 0, 0, 0, ones, ones, ones, qualityTriple(100));
    // No buffer belongs to mode 68, so the lookup must miss and all three buffers must stay
    // untouched.
    row("unknown mode", 68, 0, 0, 0, ones, ones, ones, {});
}

void TestQuantCatalogue::firstValue2_data() {
    columns();
    const FamilyCatalogue& c = kStandard02Catalogue;
    row("quality 95 pair", 132, 0, 0, 0, lum(95), chroma(95), {}, qualityPair(95));
    row("quality 93 pair", 132, 0, 0, 0, lum(93), chroma(93), {}, qualityPair(93));
    row("quality 93 triple", 197, 0, 0, 0, lum(93), chroma(93), chroma(93), qualityTriple(93));
    // From the second value on the prefixes differ from the quality 95 tables, so a match on the
    // first value has to be enough.
    row("first values only", 132, 0, 0, 0, prefix({2, 99}), prefix({2, 99}), {}, qualityPair(95));

    // Block 8 is compared on both tables even under the relaxed rule; block 22 shares its table 0 prefix.
    const QByteArray block8 = twoTableEntry(c, 0, 8), block22 = twoTableEntry(c, 0, 22);
    // The next row relies on both blocks sharing the 25 compared values of table 0.
    QCOMPARE(tableOf(block22, 0).left(25), tableOf(block8, 0).left(25));
    // Prefix 1 repeats table 0 and so does not fit block 8. The search must go on and not settle
    // for table 0 alone.
    row("block 8 relaxed passes to block 22", 132, 1, 0, 0, tableOf(block8, 0), tableOf(block8, 0), {},
        block22);
    row("block 8 strict", 132, 0, 0, 0, tableOf(block8, 0), tableOf(block8, 1), {}, block8);

    // Block 6 repeats block 2: the earlier one is the hit.
    const QByteArray block2 = twoTableEntry(c, 0, 2);
    QCOMPARE(twoTableEntry(c, 0, 6), block2);
    row("repeat gives the first", 132, 0, 0, 0, tableOf(block2, 0), tableOf(block2, 1), {}, block2);

    // Tables 1 and 2 of this triple are the same, so either could match. The answer must be the
    // window of table 1, with id 1 and the end of the luminance table in front.
    row("index 2: the triple's table 1 first", 67, 0, 0, 2, prefix({2}), prefix({2}), chroma(93),
        oneTable(qualityTriple(93), 1));
    row("index 0: one table", 67, 0, 0, 0, lum(94), {}, {}, oneTable(qualityPair(94), 0));
    row("triple without a match", 197, 0, 0, 0, prefix({2, 250}), prefix({9}), prefix({2}), {});
}

void TestQuantCatalogue::firstValues3to5_data() {
    columns();
    const FamilyCatalogue& c = kStandard345Catalogue;
    // All 25 values are given, so none of the zeros that runLookup puts after a shorter prefix
    // take part.
    const QByteArray fill =
        prefix({4, 1, 1, 1, 1, 1, 2, 1, 1, 1, 2, 2, 2, 2, 3, 5, 3, 3, 3, 3, 3, 6, 4, 5, 3});
    // Here the groups are the first value of table 0: 16 becomes 3 at quality 90 (factor 20), 4 at
    // quality 87 (factor 26) and 5 at quality 85 (factor 30).
    row("quality 90 pair", 132, 0, 0, 0, lum(90), chroma(90), {}, qualityPair(90));
    row("quality 87 pair", 132, 0, 0, 0, lum(87), chroma(87), {}, qualityPair(87));
    row("quality 85 pair", 132, 0, 0, 0, lum(85), chroma(85), {}, qualityPair(85));
    row("relaxed: group 4 takes its first", 132, 1, 0, 0, prefix({4, 250}), prefix({4, 250}), {},
        twoTableEntry(c, 4, 1));
    // Prefix 1 does not fit, but the relaxed rule accepts the entry on table 0 alone. The strict
    // row below shows a misfit in table 1 turning into a miss.
    row("relaxed: group 3 takes quality 90", 132, 1, 0, 0, prefix({3, 250}), prefix({9}), {},
        qualityPair(90));
    row("strict: table 1 beginning with 9", 132, 0, 0, 0, prefix({3}), prefix({9}), {}, {});

    // At length 1 the first group-5 entry whose table 1 begins with 2 holds the quality-93 chrominance.
    const QByteArray g5e10 = twoTableEntry(c, 5, 10);
    QCOMPARE(tableOf(g5e10, 1), chroma(93));
    row("group 5 by table 1", 132, 0, 0, 0, prefix({5, 250}), chroma(93), {}, g5e10);

    row("triple, group 5 is empty", 197, 0, 0, 0, prefix({5}), prefix({5}), prefix({5}), {});
    // The relaxed flag cannot help when the group has no entries to choose from.
    row("triple, group 5 relaxed", 197, 0, 1, 0, prefix({5}), prefix({5}), prefix({5}), {});
    row("quality 92 triple", 197, 0, 0, 0, lum(92), chroma(92), chroma(92), qualityTriple(92));
    // Both other prefixes agree in the first value only, so the quality 91 chrominance in prefix 2
    // singles out the entry.
    row("relaxed triple by table 2", 197, 0, 1, 0, prefix({3, 250}), prefix({3, 250}), chroma(91),
        qualityTriple(91));
    // Longest agreement wins over catalogue order: 9 values for triples, 18 for a two-table entry.
    row("filled triple", 197, 0, 1, 0, fill, fill, fill, threeTableEntry(c, 4, 24));
    row("filled one-table", 67, 0, 0, 0, fill, fill, fill, oneTable(twoTableEntry(c, 4, 17), 0));

    row("index 2 in group 3", 67, 0, 0, 2, prefix({3}), prefix({3}), chroma(92),
        oneTable(qualityTriple(92), 1));
    const QByteArray t4e1 = threeTableEntry(c, 4, 1);
    // The search uses table 2, but the bytes returned are the window that ends with table 1, not
    // the one that ends with table 2.
    row("table 2 gives the bytes ending with table 1", 67, 0, 0, 0, tableOf(t4e1, 2), {}, {},
        oneTable(t4e1, 1));
    // Prefix 1 begins with 4, yet the entry comes from group 3, because prefix 0 begins with 3.
    row("index 1: group chosen by prefix 0", 67, 0, 0, 1, prefix({3}), prefix({4, 255}), {},
        oneTable(twoTableEntry(c, 3, 14), 1));
    // Even prefixes that hold a real table of this family miss once the index is past the third
    // table.
    row("index 3", 67, 0, 0, 3, lum(90), lum(90), lum(90), {});
}

void TestQuantCatalogue::firstValues6to18_data() {
    columns();
    const FamilyCatalogue& c = kStandard6to18Catalogue;
    // The first values are 6, 8, 9, 16 and 18. Quality 44 uses the other half of the rule: 5000 /
    // 44 = 113, and (16 * 113 + 50) / 100 = 18.
    for (int q : {80, 75, 72, 50, 44})
        row(qPrintable(QString("quality %1 pair").arg(q)), 132, 0, 0, 0, lum(q), chroma(q), {},
            qualityPair(q));
    for (int q : {77, 78, 76, 75, 73}) {
        row(qPrintable(QString("quality %1 triple").arg(q)), 197, 0, 0, 0, lum(q), chroma(q), chroma(q),
            qualityTriple(q));
    }
    const QByteArray g8e5 = twoTableEntry(c, 8, 5), g8e9 = twoTableEntry(c, 8, 9);
    QVERIFY(g8e5 != g8e9);
    row("later twin gives the earlier", 132, 0, 0, 0, tableOf(g8e9, 0), tableOf(g8e9, 1), {}, g8e5);
    // Quality 77 begins with 7, which has a triple above but no two-table entry, so the pair
    // lookup must miss.
    row("no pairs for 7", 132, 0, 0, 0, lum(77), chroma(77), {}, {});
    row("relaxed: group 8 takes quality 75", 132, 1, 0, 0, prefix({8, 250}), prefix({8, 250}), {},
        qualityPair(75));
    const QByteArray g16e3 = twoTableEntry(c, 16, 3);
    row("relaxed: group 16 by table 1", 132, 1, 0, 0, prefix({16, 250}), tableOf(g16e3, 1), {}, g16e3);
    row("relaxed triple by table 1", 197, 0, 1, 0, prefix({9, 250}), chroma(73), prefix({9, 250}),
        qualityTriple(73));
    // Prefix 2 is a real table 0 from a two-table entry of the group, and it still must not be
    // found at index 2.
    for (int v : {6, 16, 18}) {
        row(qPrintable(QString("index 2 in group %1").arg(v)), 67, 0, 0, 2, prefix({v}), prefix({v}),
            tableOf(twoTableEntry(c, v, 1), 0), {});
    }
    // A table 1 hit: bytes 0-3 are the last four values of table 0, byte 4 is 01.
    QByteArray expected = lum(72).right(4) + QByteArray(1, 1) + chroma(72);
    // Put together by hand instead of with oneTable, which checks the layout of the window
    // independently: 4 + 1 + 64 = 69 bytes.
    row("one-table hit on table 1", 67, 0, 0, 1, prefix({9}), chroma(72), {}, expected);
}

void TestQuantCatalogue::firstValues10to80_data() {
    columns();
    const FamilyCatalogue& c = kStandard10to80Catalogue;
    // These begin with 10, 11, 13, 50 and 80. Quality 10 has factor 500, so 16 gives (16 * 500 +
    // 50) / 100 = 80.
    for (int q : {70, 65, 60, 16, 10})
        row(qPrintable(QString("quality %1 pair").arg(q)), 132, 0, 0, 0, lum(q), chroma(q), {},
            qualityPair(q));

    QByteArray lum70 = lum(70);
    // Position 10 in zigzag order is row 4, column 0, with base value 18: (18 * 60 + 50) / 100 =
    // 11. The prefix is changed to 10, but the segment returned must still hold 11.
    QCOMPARE(int(lum70[10]), 11);
    lum70[10] = 10;
    row("quality 70 with position 10 changed", 132, 0, 0, 0, lum70, chroma(70), {}, qualityPair(70));

    // Only the 79s from position 14 on were lowered; the one at position 10 stays.
    QByteArray chroma60 = chroma(60);
    // At quality 60 a base value of 99 becomes (99 * 80 + 50) / 100 = 79. The changed table is
    // both the prefix and the expected output, so here the stored entry itself differs from the
    // quality rule.
    for (int i = 14; i < 64; ++i) {
        if (uchar(chroma60[i]) == 79)
            chroma60[i] = 50;
    }
    QCOMPARE(int(uchar(chroma60[10])), 79);
    row("quality 60 with lowered chrominance", 132, 0, 0, 0, lum(60), chroma60, {},
        segment({lum(60), chroma60}));

    row("relaxed: group 80 takes its entry", 132, 1, 0, 0, prefix({80, 1}), prefix({80, 1}), {},
        qualityPair(10));
    const QByteArray g33 = twoTableEntry(c, 33, 1);
    row("relaxed: group 33 takes its entry", 132, 1, 0, 0, prefix({33, 1}), prefix({33, 1}), {}, g33);
    // Prefix 0 fits the group, but without the relaxed flag a second table beginning with 36 rules
    // the entry out.
    row("strict: group 33 needs table 1", 132, 0, 0, 0, prefix({33}), prefix({36}), {}, {});

    const QByteArray g32 = twoTableEntry(c, 32, 1);
    // The value looked for in table 1 is 33, while the bytes returned carry the table 1 stored in
    // the entry. The two rows further down search by that stored table and miss under both rules.
    row("group 32 wants 33 strict", 132, 0, 0, 0, tableOf(g32, 0), prefix({33}), {}, g32);
    row("group 32 wants 33 relaxed", 132, 1, 0, 0, tableOf(g32, 0), prefix({33}), {}, g32);
    row("group 32 own table 1", 132, 0, 0, 0, tableOf(g32, 0), tableOf(g32, 1), {}, {});
    row("group 32 own table 1 relaxed", 132, 1, 0, 0, tableOf(g32, 0), tableOf(g32, 1), {}, {});

    // With 200 in second place only the first value can decide, and the result is the second entry
    // of the group, not the first.
    row("group 11 at length 1", 132, 0, 0, 0, prefix({11, 200}), prefix({11, 200}), {},
        twoTableEntry(c, 11, 2));
    // Quality 55 has factor 90, so table 0 begins with (16 * 90 + 50) / 100 = 14.
    row("no pairs for 14", 132, 0, 0, 0, lum(55), chroma(55), {}, {});
    for (int v : {13, 21, 50, 80}) {
        row(qPrintable(QString("no triples for %1").arg(v)), 197, 0, 1, 0, prefix({v}), prefix({v}),
            prefix({v}), {});
    }
    row("relaxed triple by table 2", 197, 0, 1, 0, prefix({10, 200}), prefix({10, 200}), chroma(70),
        qualityTriple(70));
    row("quality 67 triple", 197, 0, 0, 0, lum(67), chroma(67), chroma(67), qualityTriple(67));
    row("quality 61 triple", 197, 0, 0, 0, lum(61), chroma(61), chroma(61), qualityTriple(61));

    // These three entries move the rebuild index to 1 when the first one-table segment hits their table 0.
    for (auto [v, n] : {std::pair{20, 1}, std::pair{20, 2}, std::pair{21, 1}}) {
        // These rows bypass the row helper because the index goes in as 0 and has to come out as
        // 1.
        const QByteArray e = twoTableEntry(c, v, n);
        QTest::newRow(qPrintable(QString("entry %1/%2 moves the index").arg(v).arg(n)))
            << 67 << 0 << 0 << 0 << tableOf(e, 0) << QByteArray() << QByteArray() << oneTable(e, 0) << 1;
    }
    const QByteArray g20e1 = twoTableEntry(c, 20, 1);
    QCOMPARE(tableOf(g20e1, 1), chroma(40));
    // The same entry is found again, now by its table 1 with the index already at 1. The move
    // belongs to the hit on table 0, so the index must not advance.
    QTest::newRow("table 1 of a moving entry leaves it")
        << 67 << 0 << 0 << 1 << prefix({20}) << chroma(40) << QByteArray() << oneTable(g20e1, 1) << 1;
    // Table 0 of the moving entry is not found at index 2, and a miss leaves the index where it
    // was.
    row("index 2 after a move", 67, 0, 0, 2, prefix({20}), prefix({21}), tableOf(g20e1, 0), {});

    row("quality 70 luminance alone", 67, 0, 0, 0, lum(70), {}, {}, oneTable(qualityPair(70), 0));
    row("quality 70 chrominance alone", 67, 0, 0, 1, prefix({10}), chroma(70), {},
        oneTable(qualityPair(70), 1));
    row("index 2, quality 61", 67, 0, 0, 2, prefix({12}), prefix({12}), chroma(61),
        oneTable(qualityTriple(61), 1));
    // Group 13 has pairs but no triples, so a third one-table segment finds nothing even with the
    // quality 60 chrominance.
    row("index 2, group 13", 67, 0, 0, 2, prefix({13}), prefix({13}), chroma(60), {});
}

QTEST_GUILESS_MAIN(TestQuantCatalogue)
#include "tst_quant_catalogue.moc"
