// What the results page says, read from the real window after real runs: the preview's shape and place,
// the size column of the file list, the select-all box against the check boxes, and the Show Thumbnail
// box with what Save then writes.
#include "support/CompletionAnswerer.h"
#include "support/DrawnCheckState.h"
#include "support/FolderSnapshot.h"
#include "support/IsoBoxBuilder.h"
#include "support/JpegFixtures.h"

#include "app/GlobalData.h"
#include "mainwindow/BrowseRepairDlg.h"
#include "mainwindow/MyTreeWidget.h"
#include "mainwindow/RepairTree.h"
#include "support/ModalDriver.h"
#include "support/RequireTestData.h"
#include "support/TiffBuilder.h"
#include "support/TooltipWords.h"

#include <QDirIterator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidgetItemIterator>
#include <QtTest>

#include <functional>
#include <sys/stat.h>

using namespace jpegtest;

namespace {

QStringList g_chosen;
QStringList ChooseForTest(QWidget*, const QString&, const QString&) {
    return g_chosen;
}

constexpr QRgb kPhotoColour = 0xFF285AA0;

// A photo of one colour, so that where it is drawn can be told from the pane around it.
QByteArray PlainPhoto(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kPhotoColour);
    return qtJpeg(image, 90);
}

// The pixels of a grab that show the photo.
QRect PhotoPixels(const QImage& grab) {
    QRect found;
    for (int y = 0; y < grab.height(); ++y) {
        for (int x = 0; x < grab.width(); ++x) {
            const QRgb pixel = grab.pixel(x, y);
            if (qAbs(qRed(pixel) - qRed(kPhotoColour)) < 24 &&
                qAbs(qGreen(pixel) - qGreen(kPhotoColour)) < 24 &&
                qAbs(qBlue(pixel) - qBlue(kPhotoColour)) < 24)
                found |= QRect(x, y, 1, 1);
        }
    }
    return found;
}

} // namespace

class ResultsPageTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_tmp;
    CompletionAnswerer m_completionBoxes;

    QString fixture(const QString& relative, const QByteArray& bytes) {
        const QString file =
            m_tmp.path() + QStringLiteral("/in/") + QTest::currentDataTag() + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(file).absolutePath());
        testsupport::writeFile(file, bytes);
        return file;
    }
    static MyTreeWidget* repairTree(BrowseRepairDlg& w) {
        return w.findChild<MyTreeWidget*>(QStringLiteral("m_pRepairTree"));
    }
    // Lists the files, does what is asked in between, presses Repair and waits until the run has ended
    // and its message was answered.
    bool run(BrowseRepairDlg& w, const QStringList& files, const std::function<void()>& afterListing = {}) {
        g_chosen = files;
        QMetaObject::invokeMethod(&w, "AddFilesProcess");
        if (afterListing)
            afterListing();
        QSignalSpy completed(w.RepairThread(), &QRepairThread::ProcessCompleted);
        const int boxes = m_completionBoxes.answered;
        w.StartRepairFilesBtnN->click();
        return QTest::qWaitFor(
            [&] { return completed.count() == 1 && m_completionBoxes.answered == boxes + 1; }, 60000);
    }
    // A click on a row's name, where a person clicks to see its preview.
    static void clickRow(BrowseRepairDlg& w, QTreeWidgetItem* row) {
        MyTreeWidget* tree = repairTree(w);
        tree->scrollToItem(row);
        const QRect rect = tree->visualItemRect(row);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(rect.right() - 4, rect.center().y()));
    }

private slots:
    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        g_data.m_bLangEnglish = 1;
        BrowseRepairDlg::SetChooseFilesFunction(&ChooseForTest);
    }
    void cleanup() { g_data.m_fDpiScale = g_fScreenDpiScale = 1.0f; }

    void previewKeepsShape_data();
    void previewKeepsShape();
    void sizeColumn_data();
    void sizeColumn();
    void selectAllFollowsBoxes_data();
    void selectAllFollowsBoxes();
    void showThumbnailHidesThumbnails_data();
    void showThumbnailHidesThumbnails();
    void failedRowSaysWhy_data();
    void failedRowSaysWhy();
};

void ResultsPageTest::previewKeepsShape_data() {
    QTest::addColumn<QSize>("photo");
    QTest::addColumn<float>("factor");
    QTest::addColumn<bool>("fitted"); // scaled to the pane, else drawn at its own size
    QTest::newRow("landscape photo") << QSize(5600, 3700) << 1.0f << true;
    QTest::newRow("portrait photo") << QSize(3700, 5600) << 1.0f << true;
    QTest::newRow("portrait photo at 1.5") << QSize(3700, 5600) << 1.5f << true;
    QTest::newRow("wide and low") << QSize(420, 100) << 1.0f << true;
    QTest::newRow("small landscape") << QSize(300, 200) << 1.0f << false;
    QTest::newRow("small portrait") << QSize(200, 300) << 1.0f << false;
}

// Clicking an output shows it in the preview pane with its own shape, in the middle: a large photo as
// large as the pane allows, a small one at its own size.
void ResultsPageTest::previewKeepsShape() {
    QFETCH(QSize, photo);
    QFETCH(float, factor);
    QFETCH(bool, fitted);
    g_fScreenDpiScale = factor;
    BrowseRepairDlg w;
    g_data.m_fDpiScale = factor; // the test screen is smaller than the window; a real one is not
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(run(w, {fixture(QStringLiteral("photo.jpg"), PlainPhoto(photo.width(), photo.height()))}));
    clickRow(w, repairTree(w)->topLevelItem(0)->child(0));
    QTRY_VERIFY(w.graphicsView->isVisible());

    const QImage shown = w.graphicsView->viewport()->grab().toImage();
    const QSize pane = shown.size();
    QCOMPARE(pane, w.graphicsView->maximumViewportSize());
    const QSize expected = fitted ? photo.scaled(pane, Qt::KeepAspectRatio) : photo;
    const QRect drawn = PhotoPixels(shown);
    const QRect wanted(QPoint((pane.width() - expected.width()) / 2, (pane.height() - expected.height()) / 2),
                       expected);
    // A scaled edge may blend into the pane by one pixel.
    QVERIFY2(qAbs(drawn.left() - wanted.left()) <= 1 && qAbs(drawn.top() - wanted.top()) <= 1 &&
                 qAbs(drawn.right() - wanted.right()) <= 1 && qAbs(drawn.bottom() - wanted.bottom()) <= 1,
             qPrintable(QStringLiteral("drawn at %1,%2 %3x%4, wanted %5,%6 %7x%8 in %9x%10")
                            .arg(drawn.x())
                            .arg(drawn.y())
                            .arg(drawn.width())
                            .arg(drawn.height())
                            .arg(wanted.x())
                            .arg(wanted.y())
                            .arg(wanted.width())
                            .arg(wanted.height())
                            .arg(pane.width())
                            .arg(pane.height())));
}

void ResultsPageTest::sizeColumn_data() {
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << qint64(0) << "0";
    QTest::newRow("just under half a KB") << qint64(511) << "0";
    QTest::newRow("half a KB") << qint64(512) << "1";
    QTest::newRow("1023 bytes") << qint64(1023) << "1";
    QTest::newRow("1 MiB") << qint64(1048576) << "1024";
    QTest::newRow("1,313,423 bytes") << qint64(1313423) << "1283";
    QTest::newRow("9,211,423 bytes") << qint64(9211423) << "8996";
    QTest::newRow("3 GiB and 5 bytes") << qint64(3221225477) << "3145728";
}

// The file list's Size (KB) column: every size in kibibytes, rounded.
void ResultsPageTest::sizeColumn() {
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    const QString path = fixture(QStringLiteral("photo.jpg"), QByteArray());
    QFile file(path);
    QVERIFY(file.resize(bytes)); // sparse: no disk is used for the zeros
    BrowseRepairDlg w;
    g_chosen = QStringList{path};
    QMetaObject::invokeMethod(&w, "AddFilesProcess");
    auto* list = w.findChild<MyTreeWidget*>(QStringLiteral("m_pFileList"));
    QCOMPARE(list->topLevelItemCount(), 1);
    QCOMPARE(list->topLevelItem(0)->text(2), text);
    QVERIFY(file.remove());
}

void ResultsPageTest::selectAllFollowsBoxes_data() {
    QTest::addColumn<QStringList>("inputs"); // a photo with a thumbnail, or a file that cannot be repaired
    QTest::addColumn<QStringList>("steps");  // untick:<row>, click:<row>, box (a click on select-all)
    QTest::addColumn<QString>("selectAll");
    // Rows in tree order: 0 the photo, 1 its repaired image, 2 its thumbnail, 3 the failed file.
    const QStringList both{"photo", "hopeless"};
    QTest::newRow("after the run") << both << QStringList{} << "on";
    QTest::newRow("row click beside a failed row") << both << QStringList{"click:1"} << "on";
    QTest::newRow("row click after unticking an output")
        << both << QStringList{"untick:2", "click:1"} << "partly";
    QTest::newRow("row click after unticking every output")
        << both << QStringList{"untick:1", "untick:2", "click:1"} << "off";
    QTest::newRow("box clicked after a row click left it off")
        << both << QStringList{"untick:1", "untick:2", "click:1", "box"} << "on";
    QTest::newRow("box clicked while on") << both << QStringList{"box"} << "off";
}

// The select-all box shows what the check boxes of the results are: on when every box is ticked, off when
// none is, partly otherwise. A failed row has no box and counts for nothing.
void ResultsPageTest::selectAllFollowsBoxes() {
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, steps);
    QFETCH(QString, selectAll);
    const QHash<QString, QByteArray> kinds{{"photo", withApp1(qtJpeg(150, 100), qtJpeg(40, 30))},
                                           {"hopeless", QByteArray(5000, 'a')}};
    QStringList files;
    for (const QString& input : inputs)
        files << fixture(input + QStringLiteral(".jpg"), kinds.value(input));
    BrowseRepairDlg w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(run(w, files));
    QList<QTreeWidgetItem*> rows;
    for (QTreeWidgetItemIterator it(repairTree(w)); *it; ++it)
        rows << *it;
    QCOMPARE(rows.size(), 4);
    for (const QString& step : steps) {
        const int row = step.section(QLatin1Char(':'), 1).toInt();
        if (step.startsWith(QLatin1String("untick")))
            rows[row]->setCheckState(RepairTreeColumn::Name, Qt::Unchecked);
        else if (step.startsWith(QLatin1String("click")))
            clickRow(w, rows[row]);
        else
            QTest::mouseClick(w.checkBox1_2, Qt::LeftButton);
    }
    QCOMPARE(testsupport::drawnCheckState(w.checkBox1_2), selectAll);
    // Whatever it shows, the boxes it speaks of agree.
    if (selectAll != QLatin1String("partly")) {
        for (QTreeWidgetItem* row : rows) {
            if (row->data(RepairTreeColumn::Name, Qt::CheckStateRole).isValid())
                QCOMPARE(row->checkState(RepairTreeColumn::Name) == Qt::Checked,
                         selectAll == QLatin1String("on"));
        }
    }
}

void ResultsPageTest::showThumbnailHidesThumbnails_data() {
    QTest::addColumn<QString>("input"); // a shared sample, or "photo" for a JPEG with a thumbnail
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("saved");
    QTest::newRow("RAF: the 160x120 preview stays, the 8x8 one hides")
        << "exiftool/FujiFilm.raf" << QStringList{"FujiFilm_2.jpg Extracted 160x120"}
        << QStringList{"FujiFilm_2.jpg"};
    QTest::newRow("JPEG: the photo stays, its thumbnail hides")
        << "photo" << QStringList{"photo.jpg Repaired 150x100"} << QStringList{"photo.jpg"};
    QTest::newRow("RAW with one preview: nothing hides")
        << "file-type/fixture-sony-zv-e10.arw" << QStringList{"fixture-sony-zv-e10_2.jpg Extracted 160x120"}
        << QStringList{"fixture-sony-zv-e10_2.jpg"};
}

// Unticking Show Thumbnail hides the rows of the type Thumbnail, whatever their place; Save then writes
// the rows that are shown and ticked. Ticking it again shows them all.
void ResultsPageTest::showThumbnailHidesThumbnails() {
    QFETCH(QString, input);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, saved);
    QString file;
    if (input == QLatin1String("photo")) {
        file = fixture(QStringLiteral("photo.jpg"), withApp1(qtJpeg(150, 100), qtJpeg(40, 30)));
    } else {
        LUMIVEX_REQUIRE_TESTDATA(input);
        file =
            fixture(QFileInfo(input).fileName(), testsupport::readFile(testsupport::sharedTestData(input)));
    }
    BrowseRepairDlg w;
    QVERIFY(run(w, {file}));
    QTreeWidgetItem* parent = repairTree(w)->topLevelItem(0);
    const auto visibleOutputs = [parent] {
        QStringList rows;
        for (int i = 0; i < parent->childCount(); ++i) {
            const QTreeWidgetItem* row = parent->child(i);
            if (!row->isHidden())
                rows << QStringLiteral("%1 %2 %3")
                            .arg(row->text(RepairTreeColumn::Name), row->text(RepairTreeColumn::Type),
                                 row->text(RepairTreeColumn::Resolution));
        }
        return rows;
    };
    const int outputs = parent->childCount();

    w.ThumbChkbx->click();
    QVERIFY(!w.ThumbChkbx->isChecked());
    QCOMPARE(visibleOutputs(), shown);

    const QString destination = m_tmp.path() + QStringLiteral("/saved/") + QTest::currentDataTag();
    QVERIFY(QDir().mkpath(destination));
    {
        ModalDriver answers({ModalDriver::chooseFolder(destination), ModalDriver::click("OkBtn")});
        w.SaveRepairBtn->click();
        QCOMPARE(answers.seen, (QStringList{"QFileDialog", "SavingFinishDlg"}));
    }
    QCOMPARE(testsupport::filesBelow(destination + QStringLiteral("/RepairedFiles")), saved);

    w.ThumbChkbx->click();
    QCOMPARE(visibleOutputs().size(), outputs);
}

void ResultsPageTest::failedRowSaysWhy_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");   // what the file holds when it is listed
    QTest::addColumn<QString>("then");   // what becomes of it before Repair is pressed
    QTest::addColumn<QString>("reason"); // the row's tooltip
    QTest::addColumn<int>("outputs");    // output rows below the failed row
    QTest::addColumn<bool>("link");      // the Advance Repair link: only where a sample has something to complete
    QTest::newRow("a text file named .jpg") << "notes.jpg"
                                            << "text"
                                            << ""
                                            << "Not repaired: the file holds no JPEG data." << 0 << false;
    QTest::newRow("an empty .jpg") << "empty.jpg"
                                   << "empty"
                                   << ""
                                   << "Not repaired: the file is empty." << 0 << false;
    QTest::newRow("a JPEG head without its image data")
        << "head.jpg"
        << "no scan"
        << ""
        << "Not repaired: the file ends before its photo. It was cut short." << 0 << false;
    // What is left of the photo is its thumbnail: listed below the failed row, which has no link.
    QTest::newRow("a camera photo cut right behind its thumbnail")
        << "cut.jpg"
        << "cut behind thumbnail"
        << ""
        << "Not repaired: the file ends before its photo. It was cut short." << 1 << false;
    // No sample repairs a RAW file: its row has no link.
    QTest::newRow("a DNG cut before its preview")
        << "cut.dng"
        << "cut dng"
        << ""
        << "Not repaired: the file ends before its preview. It was cut short." << 0 << false;
    // What the file holds of its preview shows its upper part: listed below the row, which stays failed.
    QTest::newRow("an ARW cut inside its preview")
        << "cut.arw"
        << "cut arw"
        << ""
        << "Not repaired: the file ends before its preview. It was cut short." << 1 << false;
    QTest::newRow("a HEIC photo cut short")
        << "cut.heic"
        << "cut heic"
        << ""
        << "Not repaired: the file ends before its image data. It was cut short." << 0 << false;
    QTest::newRow("a camera photo cut before its first scan")
        << "scan.jpg"
        << "cut before scan"
        << ""
        << "Not repaired: the file ends before its photo. It was cut short." << 1 << false;
    QTest::newRow("a tiled HEIC photo cut at half")
        << "half.heic"
        << "half heic"
        << ""
        << "Not repaired: the file ends before its image data. It was cut short." << 0 << false;
    QTest::newRow("a few hundred bytes that declare 16384 x 16384")
        << "claims.jpg"
        << "claims"
        << ""
        << "Not repaired: the photo declares more than its file can hold." << 0 << true;
    QTest::newRow("a progressive photo too large to be checked")
        << "flat.jpg"
        << "too large"
        << ""
        << "Not repaired: the photo is too large to be checked here. Its check would take more memory than "
           "allowed."
        << 0 << true;
    QTest::newRow("a HEIC file of a single image")
        << "single.heic"
        << "single heic"
        << ""
        << "Not repaired: no grid of tiles of a known layout was found in this HEIC file. Only tiled HEIC "
           "photos are rebuilt."
        << 0 << false;
    QTest::newRow("a file over 1 GB") << "huge.jpg"
                                      << "huge"
                                      << ""
                                      << "Not repaired: the file is larger than 1 GB." << 0 << false;
    QTest::newRow("removed after it was listed") << "gone.jpg"
                                                 << "text"
                                                 << "removed"
                                                 << "Not repaired: the file was not found." << 0 << false;
    QTest::newRow("a folder now") << "folder.jpg"
                                  << "text"
                                  << "folder"
                                  << "Not repaired: this is a folder, not a file." << 0 << false;
    QTest::newRow("a pipe now") << "pipe.jpg"
                                << "text"
                                << "pipe"
                                << "Not repaired: this is not a regular file." << 0 << false;
    QTest::newRow("a photo whose own Huffman table is gone")
        << "table.jpg"
        << "table gone"
        << ""
        << "Not repaired: the photo's image data needs a Huffman table that the file does not hold, and the "
           "standard one does not fit. A sample photo from the same camera may help."
        << 0 << true;
    QTest::newRow("a photo whose Huffman symbols are damaged, its thumbnail whole")
        << "symbols.jpg"
        << "symbols"
        << ""
        << "Not repaired: a Huffman table of the photo is damaged, and neither a known table nor the "
           "standard "
           "one reads its image data. A sample photo from the same camera may help."
        << 1 << true;
}

// A row that fails says why on its tooltip and on its Advance Repair link, whatever failed: the file
// itself, what the engines found in it, or what became of it after it was listed. A row has the link only
// where a sample has something to complete: not a RAW or TIFF row (no sample repairs its previews), nor a
// file cut short before its photo's or its tiles' data, nor a HEIC file of no tile grid, nor a file that was
// never read as a photo (over the size limit, removed, a folder or a pipe by the time Repair is pressed).
void ResultsPageTest::failedRowSaysWhy() {
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, then);
    QFETCH(QString, reason);
    QFETCH(int, outputs);
    QFETCH(bool, link);
    testsupport::SyntheticHeic single;
    single.slices = 1;
    single.itemCount = 3;
    const QByteArray photo = qtJpeg(40, 30);
    const QByteArray thumbnail = qtJpeg(16, 12);
    const QByteArray preview = qtJpeg(128, 96);
    const QByteArray arw = testsupport::TiffBuilder()
                               .header()
                               .ifd(8, {{0x0201, 100}, {0x0202, uint32_t(preview.size())}})
                               .bytes(100, preview)
                               .build();
    const QByteArray heic = testsupport::buildSyntheticHeic({});
    const QHash<QString, QByteArray> kinds{
        {"text", QByteArray("not a photo at all\n").repeated(40)},
        {"empty", QByteArray()},
        {"no scan", photo.left(findMarker(photo, 0xDA))},
        // SOI, the APP1 marker and length, "Exif\0\0" and the thumbnail: the file ends behind it.
        {"cut behind thumbnail", withApp1(photo, thumbnail).left(2 + 4 + 6 + thumbnail.size())},
        // Its first directory points to the preview 5000 bytes in.
        {"cut dng", testsupport::TiffBuilder(true).header(0x12).ifd(0x12, {{0x0111, 5000}}).build(200)},
        // Cut 60 % into its preview's bytes.
        {"cut arw", arw.left(100 + preview.size() * 3 / 5)},
        {"cut heic", heic.left(heic.size() * 9 / 10)},
        {"half heic", heic.left(heic.size() / 2)},
        // The photo's tables are there, its scan header and data are not.
        {"cut before scan", withApp1(photo, thumbnail).left(withApp1(photo, thumbnail).lastIndexOf("\xFF\xDA"))},
        {"claims", emptyProgressive(16384, 16384, 3, 10)},
        {"too large", everyBlockCoded(16384, 16384, 1)},
        {"single heic", testsupport::buildSyntheticHeic(single)},
        {"huge", photo},
        {"table gone", firstDhtGone(optimizedJpeg(testImage(40, 30)))},
        {"symbols", huffmanSymbolsDamaged(withApp1(optimizedJpeg(testImage(40, 30)), qtJpeg(16, 12)))}};
    const QString file = fixture(name, kinds.value(kind));
    if (kind == "huge")
        QVERIFY(QFile::resize(file, (qint64(1) << 30) + 1)); // sparse: no disk is used past the photo

    BrowseRepairDlg w;
    bool changed = true;
    QVERIFY(run(w, {file}, [&] {
        if (!then.isEmpty())
            changed = QFile::remove(file);
        if (then == "folder")
            changed = changed && QDir().mkpath(file);
        else if (then == "pipe")
            changed = changed && mkfifo(QFile::encodeName(file).constData(), 0600) == 0;
    }));
    QVERIFY(changed);

    MyTreeWidget* tree = repairTree(w);
    QCOMPARE(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* row = tree->topLevelItem(0);
    QCOMPARE(row->text(RepairTreeColumn::Status), QStringLiteral("2"));
    QCOMPARE(row->childCount(), outputs);
    const bool raw = lumivex::kindOfName(name) == lumivex::FileKind::RawOrTiff;
    for (int i = 0; i < outputs; ++i)
        QCOMPARE(row->child(i)->text(RepairTreeColumn::Type),
                 raw ? QStringLiteral("Extracted") : QStringLiteral("Thumbnail"));
    // A paragraph that Qt wraps.
    QVERIFY(Qt::mightBeRichText(row->toolTip(RepairTreeColumn::Name)));
    QCOMPARE(testsupport::tooltipWords(row->toolTip(RepairTreeColumn::Name)), reason);
    auto* button = qobject_cast<QPushButton*>(tree->itemWidget(row, RepairTreeColumn::Type));
    QVERIFY(button);
    if (!link) {
        QVERIFY(button->isHidden());
        // Nor does a press that reaches it lead into the advanced repair.
        ModalDriver none({});
        QMetaObject::invokeMethod(&w, "OnClickAddReference", Q_ARG(uint, RowIdOf(row)));
        QCOMPARE(none.seen, QStringList());
    } else {
        QVERIFY(!button->isHidden());
        QCOMPARE(button->text(), QStringLiteral("Advance Repair"));
        QCOMPARE(testsupport::tooltipWords(button->toolTip()), reason);
    }
    if (then == "folder")
        QVERIFY(QDir(file).removeRecursively());
    else
        QFile::remove(file);
}

int main(int argc, char** argv) {
    // The work folder lies below the temporary folder; keep it inside this test's own folder.
    QTemporaryDir temp;
    qputenv("TMPDIR", temp.path().toLocal8Bit());
    QApplication app(argc, argv);
    ResultsPageTest test;
    const int result = QTest::qExec(&test, argc, argv);
    g_data.m_iconJpeg = g_data.m_iconHeic = g_data.m_iconOther = QIcon();
    return result;
}

#include "tst_resultspage.moc"
