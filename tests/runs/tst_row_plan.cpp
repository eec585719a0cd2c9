// The result rows of one file as values: order, name, type, resolution, place and which row marks the
// file row repaired, for every kind of input.
#include "runs/RowPlan.h"

#include <QtTest>

using lumivex::FileKind;
using lumivex::OutputRole;
using lumivex::RepairOutput;
using lumivex::RepairOutputs;
using lumivex::runs::OutputRowPlan;
using lumivex::runs::OutputType;

// The test tables hold this enum in a column of its own, and addColumn and QFETCH work through
// Qt's metatype system, which this line makes it known to.
Q_DECLARE_METATYPE(FileKind)

namespace {

// "P|photo.jpg|150x100": role letter (P photo, T thumbnail, V preview), place below the work folder,
// size ("-" for none).
RepairOutputs OutputsOf(const QStringList& lines) {
    // One output comes out per line, in the same order, which kindStaysWithItsOutput relies on. A
    // line must have three parts, since they are indexed without a check. The kind is not set
    // here.
    RepairOutputs outputs;
    for (const QString& line : lines) {
        const QStringList parts = line.split(QLatin1Char('|'));
        RepairOutput output;
        // A letter other than P or T falls through to Preview.
        output.role = parts[0] == "P"   ? OutputRole::Photo
                      : parts[0] == "T" ? OutputRole::Thumbnail
                                        : OutputRole::Preview;
        output.relativePath = parts[1];
        // With "-" the size stays as RepairOutput itself starts it out, which is how the tables
        // describe an output whose size is not known.
        if (parts[2] != "-") {
            const QStringList wh = parts[2].split(QLatin1Char('x'));
            output.size = QSize(wh[0].toInt(), wh[1].toInt());
        }
        outputs << output;
    }
    return outputs;
}

// "name|type|resolution|place|marks" ("-" for no resolution, and for a row that marks nothing).
QStringList Rendered(const QList<OutputRowPlan>& rows) {
    // Rows become plain text so that a whole plan is compared in one go and a mismatch is readable
    // in the test log.
    QStringList lines;
    for (const OutputRowPlan& row : rows) {
        const char* type = row.type == OutputType::Repaired    ? "Repaired"
                           : row.type == OutputType::Thumbnail ? "Thumbnail"
                                                               : "Extracted";
        // One arg() call with all the texts replaces the markers in a single pass, so a percent
        // sign inside a file name is not taken for a marker.
        lines << QStringLiteral("%1|%2|%3|%4|%5")
                     .arg(row.name, QLatin1String(type), row.resolution.isEmpty() ? "-" : row.resolution,
                          row.relativePath, row.marksRepaired ? "marks" : "-");
    }
    return lines;
}

} // namespace

// Both tests feed outputs written as text lines to planOutputRows and compare the rows as text. Qt
// Test pairs each slot with the one of the same name ending in "_data" and runs it once for every
// row of that table, so a new case needs only a new row.
class TestRowPlan : public QObject {
    Q_OBJECT
private slots:
    void rows_data();
    void rows();
    void kindStaysWithItsOutput_data();
    void kindStaysWithItsOutput();
};

void TestRowPlan::rows_data() {
    QTest::addColumn<FileKind>("kind");
    QTest::addColumn<QStringList>("outputs");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("JPEG: photo, then its thumbnail")
        << FileKind::Jpeg << QStringList{"P|x.jpg|150x100", "T|Thumbnail Repaired/x_[T1].jpg|40x30"}
        << QStringList{"x.jpg|Repaired|150x100|x.jpg|marks",
                       "x_[T1].jpg|Thumbnail|40x30|Thumbnail Repaired/x_[T1].jpg|-"};
    // The role decides the type here, not the name: the photo is called trip_[T1].jpg and still
    // has to come out as Repaired and carry the mark.
    QTest::newRow("JPEG named like a thumbnail: its photo is the repaired row")
        << FileKind::Jpeg
        << QStringList{"P|trip_[T1].jpg|150x100", "T|Thumbnail Repaired/trip_[T1]_[T1].jpg|40x30"}
        << QStringList{"trip_[T1].jpg|Repaired|150x100|trip_[T1].jpg|marks",
                       "trip_[T1]_[T1].jpg|Thumbnail|40x30|Thumbnail Repaired/trip_[T1]_[T1].jpg|-"};
    // Written as T1, T2, photo; shown as photo, T2, T1. The photo moves to the front and the two
    // thumbnails appear in the reverse of their written order.
    QTest::newRow("JPEG: thumbnails written before the rebuilt photo are shown after it")
        << FileKind::Jpeg
        << QStringList{"T|Thumbnail Repaired/x_[T1].jpg|40x30", "T|Thumbnail Repaired/x_[T2].jpg|24x16",
                       "P|x.jpg|150x100"}
        << QStringList{"x.jpg|Repaired|150x100|x.jpg|marks",
                       "x_[T2].jpg|Thumbnail|24x16|Thumbnail Repaired/x_[T2].jpg|-",
                       "x_[T1].jpg|Thumbnail|40x30|Thumbnail Repaired/x_[T1].jpg|-"};
    // Without a photo no row carries the mark, yet the thumbnails are turned round just as in the
    // case above.
    QTest::newRow("JPEG: thumbnails alone mark nothing")
        << FileKind::Jpeg
        << QStringList{"T|Thumbnail Repaired/x_[T1].jpg|40x30", "T|Thumbnail Repaired/x_[T2].jpg|24x16"}
        << QStringList{"x_[T2].jpg|Thumbnail|24x16|Thumbnail Repaired/x_[T2].jpg|-",
                       "x_[T1].jpg|Thumbnail|40x30|Thumbnail Repaired/x_[T1].jpg|-"};
    QTest::newRow("JPEG: a second input's names")
        << FileKind::Jpeg << QStringList{"P|x (2).jpg|64x48", "T|Thumbnail Repaired/x_[T1] (2).jpg|16x12"}
        << QStringList{"x (2).jpg|Repaired|64x48|x (2).jpg|marks",
                       "x_[T1] (2).jpg|Thumbnail|16x12|Thumbnail Repaired/x_[T1] (2).jpg|-"};
    // A photo without a size has an empty resolution, which Rendered prints as "-".
    QTest::newRow("HEIC: repaired, no resolution")
        << FileKind::Heic << QStringList{"P|HEIC_Repaired/g_[T1].heic|-"}
        << QStringList{"g_[T1].heic|Repaired|-|HEIC_Repaired/g_[T1].heic|marks"};
    // 160 is wider than 8, so the second preview is the Extracted one. The mark still belongs to
    // the first row, although that one is only a Thumbnail.
    QTest::newRow("RAW: the wider preview is the extracted image")
        << FileKind::RawOrTiff << QStringList{"V|a_1.jpg|8x8", "V|a_2.jpg|160x120"}
        << QStringList{"a_1.jpg|Thumbnail|8x8|a_1.jpg|marks", "a_2.jpg|Extracted|160x120|a_2.jpg|-"};
    // Width alone counts: 160x120 and 160x90 differ in height and are both Extracted.
    QTest::newRow("RAW: previews of the same width are both extracted")
        << FileKind::RawOrTiff << QStringList{"V|a_1.jpg|160x120", "V|a_2.jpg|160x90"}
        << QStringList{"a_1.jpg|Extracted|160x120|a_1.jpg|marks", "a_2.jpg|Extracted|160x90|a_2.jpg|-"};
    // Unlike JPEG thumbnails, previews stay in written order. The third has no size and is
    // expected as "0x0", not as an empty resolution.
    QTest::newRow("RAW named like a thumbnail keeps its order")
        << FileKind::RawOrTiff
        << QStringList{"V|r_[T1]_1.jpg|160x120", "V|r_[T1]_2.jpg|8x8", "V|r_[T1]_3.jpg|-"}
        << QStringList{"r_[T1]_1.jpg|Extracted|160x120|r_[T1]_1.jpg|marks",
                       "r_[T1]_2.jpg|Thumbnail|8x8|r_[T1]_2.jpg|-",
                       "r_[T1]_3.jpg|Thumbnail|0x0|r_[T1]_3.jpg|-"};
    QTest::newRow("nothing written") << FileKind::Jpeg << QStringList{} << QStringList{};
}

void TestRowPlan::rows() {
    QFETCH(FileKind, kind);
    QFETCH(QStringList, outputs);
    QFETCH(QStringList, rows);
    // The complete lists are compared, so a missing, extra or misplaced row fails as well as a
    // wrong field.
    QCOMPARE(Rendered(lumivex::runs::planOutputRows(OutputsOf(outputs), kind)), rows);
}

void TestRowPlan::kindStaysWithItsOutput_data() {
    QTest::addColumn<FileKind>("input");
    QTest::addColumn<QStringList>("outputs"); // "role|place|size|kind" (kind J JPEG, H HEIC)
    QTest::addColumn<QStringList>("rows");    // "name|kind" in the order shown
    // The names contradict the kinds on purpose: a.heic is a JPEG and b.jpg is HEIC, so a kind
    // guessed from the suffix would fail.
    QTest::newRow("thumbnails written before the photo: reordered with their kinds")
        << FileKind::Jpeg << QStringList{"T|Thumbnail Repaired/a.heic|40x30|J", "P|b.jpg|150x100|H"}
        << QStringList{"b.jpg|H", "a.heic|J"};
    QTest::newRow("rebuilt HEIC file")
        << FileKind::Heic << QStringList{"P|HEIC_Repaired/bro.ken.heic|-|H"} << QStringList{"bro.ken.heic|H"};
    QTest::newRow("RAW previews") << FileKind::RawOrTiff
                                  << QStringList{"V|r_1.jpg|160x120|J", "V|r_2.jpeg|8x8|J"}
                                  << QStringList{"r_1.jpg|J", "r_2.jpeg|J"};
}

// Each row carries the kind its writer gave the output, whatever the names say and however the rows are
// ordered.
void TestRowPlan::kindStaysWithItsOutput() {
    QFETCH(FileKind, input);
    QFETCH(QStringList, outputs);
    QFETCH(QStringList, rows);
    // OutputsOf knows nothing of the fourth field, so fields 0 to 2 are passed on and the kind is
    // set afterwards by index.
    QStringList withoutKinds;
    for (const QString& line : outputs)
        withoutKinds << line.section(QLatin1Char('|'), 0, 2);
    RepairOutputs written = OutputsOf(withoutKinds);
    for (int i = 0; i < outputs.size(); ++i)
        written[i].kind = outputs[i].endsWith(QLatin1String("|H")) ? FileKind::Heic : FileKind::Jpeg;
    // A kind other than these two shows as "|-", which matches no expected row.
    QStringList shown;
    for (const OutputRowPlan& row : lumivex::runs::planOutputRows(written, input))
        shown << row.name + (row.kind == FileKind::Heic ? "|H" : row.kind == FileKind::Jpeg ? "|J" : "|-");
    QCOMPARE(shown, rows);
}

// No application object is created; the plans are plain values and need no event loop or display.
QTEST_APPLESS_MAIN(TestRowPlan)
#include "tst_row_plan.moc"
