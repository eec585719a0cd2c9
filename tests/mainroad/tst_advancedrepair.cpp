// The advanced repair through the real window: a standard run leaves failed rows, a row's link opens the
// advanced-repair dialog, Next the sample-file dialog, Browse takes a sample through the file-dialog seam
// and Repair runs the real engines with it. Also the two dialogs on their own: texts, modes, placement
// and their layouts at every factor and language.
#include "support/JpegFixtures.h"

#include "app/GlobalData.h"
#include "dialogs/AdvancedRepairDlg.h"
#include "dialogs/ReferenceFileDlg.h"
#include "dialogs/repairFinishDialog.h"
#include "mainwindow/BrowseRepairDlg.h"
#include "mainwindow/MyTreeWidget.h"
#include "mainwindow/RepairTree.h"
#include "support/DrawnCheckState.h"
#include "support/IsoBoxBuilder.h"
#include "support/TestData.h"
#include "support/TooltipWords.h"
#include "support/WorkerHold.h"

#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidgetItemIterator>
#include <QtTest>

using namespace jpegtest;

namespace {

QStringList g_chosen;
QStringList ChooseForTest(QWidget*, const QString&, const QString&) {
    return g_chosen;
}

// What Browse is answered with, and what it was asked.
QString g_sample;
QStringList g_filters;
QString ChooseSampleForTest(QWidget*, const QString&, const QString&, const QString& filter) {
    g_filters << filter;
    return g_sample;
}

// One line per row: file rows "name status check link", output rows indented with type and resolution.
QStringList DumpTree(QTreeWidget* tree) {
    QStringList lines;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        QTreeWidgetItem* row = *it;
        const QVariant check = row->data(RepairTreeColumn::Name, Qt::CheckStateRole);
        const QString box = !check.isValid()               ? QStringLiteral("none")
                            : check.toInt() == Qt::Checked ? QStringLiteral("on")
                                                           : QStringLiteral("off");
        const QString status = row->text(RepairTreeColumn::Status);
        if (row->parent()) {
            const QString resolution = row->text(RepairTreeColumn::Resolution);
            lines << QStringLiteral("  %1 %2 %3 %4 %5")
                         .arg(row->text(RepairTreeColumn::Name), row->text(RepairTreeColumn::Type),
                              resolution.isEmpty() ? QStringLiteral("-") : resolution, status, box);
            continue;
        }
        auto* link = qobject_cast<QPushButton*>(tree->itemWidget(row, RepairTreeColumn::Type));
        const QString linkText = !link              ? QStringLiteral("nolink")
                                 : link->isHidden() ? QStringLiteral("hidden")
                                                    : QStringLiteral("'%1'").arg(link->text());
        lines << QStringLiteral("%1 %2 %3 %4").arg(row->text(RepairTreeColumn::Name), status, box, linkText);
    }
    return lines;
}

// Names and sizes of everything below a folder.
QStringList FolderContents(const QString& folder) {
    QStringList entries;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        entries << it.filePath().mid(folder.size()) + QLatin1Char(' ') +
                       QString::number(it.fileInfo().size());
    }
    entries.sort();
    return entries;
}

// A JPEG of the test picture's size and encoder whose bytes before the scan header are zero; the scan
// data itself is whole.
QByteArray HeaderDestroyed(const QByteArray& jpeg) {
    QByteArray damaged = jpeg;
    const int sos = findMarker(damaged, 0xDA);
    for (int i = 0; i < sos; ++i)
        damaged[i] = '\0';
    return damaged;
}

QByteArray Encode(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 85);
    return bytes;
}

// The photo with its frame and Huffman table segments zeroed and two small images appended behind it,
// each behind a byte of its own: the standard run lists the two as thumbnails and fails the photo.
QByteArray FrameZeroedWithImagesBehind(const QByteArray& jpeg, const QByteArray& appended) {
    QByteArray damaged = jpeg;
    for (const uint8_t code : {uint8_t(0xC0), uint8_t(0xC4)}) {
        for (int at = findMarker(damaged, code); at >= 0; at = findMarker(damaged, code, at)) {
            const int length = 2 + ((uchar(damaged[at + 2]) << 8) | uchar(damaged[at + 3]));
            damaged.replace(at, length, QByteArray(length, '\0'));
        }
    }
    return damaged + QByteArray(1, '\0') + appended + QByteArray(1, '\0') + appended;
}

// The real grid photo with everything before its tile data zeroed: the template rebuild has nothing to go
// by, the sample's boxes do.
QByteArray WipedHeic(const QByteArray& heic) {
    QByteArray wiped = heic;
    const int mdat = wiped.indexOf("mdat") - 4;
    for (int i = 0; i < mdat; ++i)
        wiped[i] = '\0';
    return wiped;
}

void Snapshot(QWidget* window, const QString& name) {
    const QString folder = qEnvironmentVariable("LUMIVEX_SCREENSHOTS");
    if (!folder.isEmpty())
        window->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace

class AdvancedRepairTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_tmp;
    QTimer m_driver;
    QPointer<AdvancedRepairDlg> m_answered;
    int m_completionBoxes = 0;

    // How the driver answers the two dialogs of one advanced repair.
    bool m_tickApplyToAll = false;
    bool m_cancelSample = false;
    QStringList m_explanations; // the advanced-repair dialog's text at each showing
    QRect m_advancedGeometry;   // where the advanced-repair dialog was when Next was pressed
    QRect m_sampleGeometry;     // where the sample-file dialog showed
    bool m_checkBoxShown = false;
    int m_heicModeAtCancel = -1, m_jpegModeAtCancel = -1;

    QString fixture(const QString& relative, const QByteArray& bytes) {
        const QString file = m_tmp.path() + "/in/" + relative;
        QDir().mkpath(QFileInfo(file).absolutePath());
        testsupport::writeFile(file, bytes);
        return file;
    }
    static MyTreeWidget* repairTree(BrowseRepairDlg& w) {
        return w.findChild<MyTreeWidget*>(QStringLiteral("m_pRepairTree"));
    }
    static QPushButton* linkOf(BrowseRepairDlg& w, int row) {
        MyTreeWidget* tree = repairTree(w);
        return qobject_cast<QPushButton*>(tree->itemWidget(tree->topLevelItem(row), RepairTreeColumn::Type));
    }

    // Clicks are queued: a click that opens a modal dialog must not run its loop inside the driver.
    static void click(QAbstractButton* button) {
        QMetaObject::invokeMethod(button, "click", Qt::QueuedConnection);
    }

    void drive() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<repairFinishDialog*>(modal)) {
            ++m_completionBoxes;
            box->OkBtn->click();
        } else if (auto* advanced = qobject_cast<AdvancedRepairDlg*>(modal)) {
            if (!advanced->isVisible() || m_answered == advanced)
                return;
            m_answered = advanced;
            m_explanations << advanced->label->text();
            m_advancedGeometry = advanced->geometry();
            click(advanced->NextBtn);
        } else if (auto* sample = qobject_cast<ReferenceFileDlg*>(modal)) {
            if (!sample->isVisible() || !sample->RefBrowse_Btn->isEnabled())
                return;
            m_sampleGeometry = sample->geometry();
            sample->RefBrowse_Btn->click();
            m_checkBoxShown =
                sample->refe_CheckBox->isVisibleTo(sample) && sample->label_2->isVisibleTo(sample);
            if (m_cancelSample) {
                sample->cancle->click();
                m_jpegModeAtCancel = g_data.m_bJpegReferenceMode;
                m_heicModeAtCancel = g_data.m_bHeicReferenceMode;
                return;
            }
            if (m_tickApplyToAll)
                sample->refe_CheckBox->click();
            if (sample->RefRepairBtn->isEnabled()) {
                sample->RefRepairBtn->click();
                // A second press while the run starts does nothing: the button is off already.
                QVERIFY(!sample->RefRepairBtn->isEnabled());
                QVERIFY(!sample->RefBrowse_Btn->isEnabled());
            } else {
                sample->cancle->click();
            }
        }
    }

    // Adds the files, runs the standard repair and waits for its end.
    bool standardRun(BrowseRepairDlg& w, const QStringList& files, QSignalSpy& completed) {
        g_chosen = files;
        QMetaObject::invokeMethod(&w, "AddFilesProcess");
        w.StartRepairFilesBtnN->click();
        return QTest::qWaitFor([&] { return completed.count() == 1 && m_completionBoxes == 1; }, 60000);
    }

    // A failed row whose link is clicked, placed straight into the tree as the standard run leaves it.
    static void addFailedRow(BrowseRepairDlg& w, const QString& path, unsigned id) {
        auto* row = new QTreeWidgetItem(repairTree(w));
        row->setText(RepairTreeColumn::Name, QFileInfo(path).fileName());
        row->setText(RepairTreeColumn::Path, path);
        row->setText(RepairTreeColumn::Status, QStringLiteral("2"));
        row->setText(RepairTreeColumn::RowId, QString::number(id));
        row->setText(RepairTreeColumn::TopLevel, QStringLiteral("1"));
    }

private slots:
    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        g_data.m_bLangEnglish = 1;
        BrowseRepairDlg::SetChooseFilesFunction(&ChooseForTest);
        ReferenceFileDlg::SetChooseFileFunction(&ChooseSampleForTest);
        connect(&m_driver, &QTimer::timeout, this, &AdvancedRepairTest::drive);
        m_driver.start(5);
    }
    void init() {
        m_completionBoxes = 0;
        m_tickApplyToAll = m_cancelSample = m_checkBoxShown = false;
        m_explanations.clear();
        g_filters.clear();
        g_sample.clear();
        m_jpegModeAtCancel = m_heicModeAtCancel = -1;
        g_data.m_fDpiScale = 1.0f;
        // A HEIC sample run's mode lasts until Back, which these windows never see.
        g_data.m_bHeicReferenceMode = 0;
    }
    void cleanup() {
        delete g_data.m_pReferenceFileDlg; // made without a parent; the program keeps it to the end
        g_data.m_pReferenceFileDlg = nullptr;
    }

    void sampleRuns_data();
    void sampleRuns();
    void explanationBySuffix_data();
    void explanationBySuffix();
    void cancelLeavesNoMode();
    void linkIgnoredWhileARunGoes();
    void dialogsInsideAtEveryFactor_data();
    void dialogsInsideAtEveryFactor();
};

void AdvancedRepairTest::sampleRuns_data() {
    QTest::addColumn<QStringList>("inputs"); // name=kind; kinds below
    QTest::addColumn<int>("clicked");        // the row whose link is clicked
    QTest::addColumn<QString>("sample");     // kind of the sample
    QTest::addColumn<bool>("applyToAll");
    QTest::addColumn<bool>("untick");          // every output unticked before the link is clicked
    QTest::addColumn<QStringList>("statuses"); // the status requests of the sample run, "row:status"
    QTest::addColumn<QStringList>("tree");
    QTest::addColumn<QString>("selectAll"); // as the select-all box is drawn afterwards

    QTest::newRow("JPEG whose header is destroyed, sample from the same encoder")
        << QStringList{"x.jpg=broken"} << 0 << "jpeg" << false << false << QStringList{"0:7", "0:5"}
        << QStringList{"x.jpg 5 none hidden", "  x.jpg Repaired 150x100 4 on"} << "on";
    QTest::newRow("apply to all: only the JPEG rows, in tree order")
        << QStringList{"a.jpg=broken", "h.heic=hopeless", "c.jpg=broken2"} << 0 << "jpeg" << true << false
        << QStringList{"0:6", "2:6", "0:7", "0:5", "2:7", "2:5"}
        << QStringList{"a.jpg 5 none hidden", "  a.jpg Repaired 150x100 4 on",
                       "h.heic 2 none hidden", "c.jpg 5 none hidden",
                       "  c.jpg Repaired 150x100 4 on"}
        << "on";
    // The sample's tables do not fit another camera's scan data: it would decode to noise of the sample's
    // size, with the decoder complaining all the way. Those rows stay failed, and nothing is written.
    QTest::newRow("apply to all: a row of another camera stays failed")
        << QStringList{"a.jpg=broken", "o.jpg=othercamera", "c.jpg=broken2"} << 0 << "jpeg" << true << false
        << QStringList{"0:6", "1:6", "2:6", "0:7", "0:5", "1:7", "2:7", "2:5"}
        << QStringList{"a.jpg 5 none hidden", "  a.jpg Repaired 150x100 4 on",
                       "o.jpg 7 none 'Advance Repair'", "c.jpg 5 none hidden",
                       "  c.jpg Repaired 150x100 4 on"}
        << "on";
    QTest::newRow("apply to all: rows of other cameras only")
        << QStringList{"o.jpg=othercamera", "p.jpg=othercamera2"} << 1 << "jpeg" << true << false
        << QStringList{"0:6", "1:6", "0:7", "1:7"}
        << QStringList{"o.jpg 7 none 'Advance Repair'", "p.jpg 7 none 'Advance Repair'"} << "on";
    QTest::newRow("outputs unticked before: the new one alone is ticked")
        << QStringList{"s.jpg=sound", "x.jpg=broken"} << 1 << "jpeg" << false << true
        << QStringList{"1:7", "1:5"}
        << QStringList{"s.jpg 5 none hidden", "  s.jpg Repaired 150x100 4 off", "x.jpg 5 none hidden",
                       "  x.jpg Repaired 150x100 4 on"}
        << "partly";
    // A file cut before its scan data, or that holds no JPEG, has no link to offer a sample again.
    QTest::newRow("apply to all: files that give no scan data stay failed")
        << QStringList{"a.jpg=broken", "e.jpg=empty", "t.jpg=text", "n.jpg=noscan"} << 0 << "jpeg" << true
        << false << QStringList{"0:6", "1:6", "2:6", "3:6", "0:7", "0:5", "1:7", "2:7", "3:7"}
        << QStringList{"a.jpg 5 none hidden", "  a.jpg Repaired 150x100 4 on", "e.jpg 7 none hidden",
                       "t.jpg 7 none hidden", "n.jpg 7 none hidden"}
        << "on";
    // The thumbnails the standard run listed stay; the photo joins them.
    QTest::newRow("failed row that lists thumbnails")
        << QStringList{"x.jpg=framezeroed"} << 0 << "jpeg" << false << false << QStringList{"0:7", "0:5"}
        << QStringList{"x.jpg 5 none hidden", "  x_[T2].jpg Thumbnail 40x30 4 on",
                       "  x_[T1].jpg Thumbnail 40x30 4 on", "  x.jpg Repaired 150x100 4 on"}
        << "on";
    // Tables of the photo's own whose symbols are damaged decode nothing of it; its Exif thumbnail is
    // whole. The healthy photo, as a sample, holds the same tables.
    QTest::newRow("Huffman symbols damaged: the thumbnail listed, the photo from the sample")
        << QStringList{"x.jpg=symbols"} << 0 << "own" << false << false << QStringList{"0:7", "0:5"}
        << QStringList{"x.jpg 5 none hidden", "  x_[T1].jpg Thumbnail 40x30 4 on",
                       "  x.jpg Repaired 150x100 4 on"}
        << "on";
    QTest::newRow("JPEG sample that cannot be read")
        << QStringList{"x.jpg=broken"} << 0 << "missing" << false << false << QStringList{"0:7"}
        << QStringList{"x.jpg 7 none 'Advance Repair'"} << "on";
    QTest::newRow("HEIC grid whose header is wiped, sample from the same camera")
        << QStringList{"g.heic=wiped"} << 0 << "heic" << false << false << QStringList{"0:7", "0:5"}
        << QStringList{"g.heic 5 none hidden", "  g.heic Repaired - 4 on"} << "on";
    QTest::newRow("HEIC sample that cannot be read")
        << QStringList{"g.heic=wiped"} << 0 << "missing.heic" << false << false << QStringList{"0:7"}
        << QStringList{"g.heic 7 none 'Advance Repair'"} << "on";
    QTest::newRow("HEIC sample without tiles to take the boxes from")
        << QStringList{"g.heic=wiped"} << 0 << "hopeless.heic" << false << false << QStringList{"0:7"}
        << QStringList{"g.heic 7 none 'Advance Repair'"} << "on";
}

void AdvancedRepairTest::sampleRuns() {
    QFETCH(QStringList, inputs);
    QFETCH(int, clicked);
    QFETCH(QString, sample);
    QFETCH(bool, applyToAll);
    QFETCH(bool, untick);
    QFETCH(QStringList, statuses);
    QFETCH(QStringList, tree);
    QFETCH(QString, selectAll);
    const QString dir = QStringLiteral("runs/") + QTest::currentDataTag() + QLatin1Char('/');
    const QByteArray grid = testsupport::readFile(testsupport::sharedTestData("file-type/fixture-heic.heic"));
    QVERIFY(!grid.isEmpty());
    const QByteArray original = qtJpeg(150, 100);
    const QByteArray original2 = Encode(testImage(150, 100).mirrored(true, false));
    const QByteArray ownTables = optimizedJpeg(testImage(150, 100));
    const QHash<QString, QByteArray> kinds{
        {"broken", HeaderDestroyed(original)},
        {"broken2", HeaderDestroyed(original2)},
        {"othercamera", HeaderDestroyed(qtJpeg(testImage(200, 120), 95))},
        {"othercamera2", HeaderDestroyed(qtJpeg(testImage(120, 160), 60))},
        {"hopeless", QByteArray(5000, 'a')},
        {"empty", QByteArray()},
        {"text", QByteArray("not a photo at all\n").repeated(40)},
        {"noscan", original.left(findMarker(original, 0xDA))},
        {"sound", original},
        {"framezeroed", FrameZeroedWithImagesBehind(original, qtJpeg(40, 30))},
        {"symbols", huffmanSymbolsDamaged(withApp1(ownTables, qtJpeg(40, 30)))},
        {"wiped", WipedHeic(grid)}};
    QStringList files;
    for (const QString& input : inputs)
        files << fixture(dir + input.section('=', 0, 0), kinds.value(input.section('=', 1)));
    const QHash<QString, QString> samples{
        {"jpeg", fixture(dir + "sample/healthy.jpg", Encode(testImage(150, 100).mirrored(false, true)))},
        {"own", fixture(dir + "sample/own.jpg", ownTables)},
        {"heic", fixture(dir + "sample/healthy.heic", grid)},
        {"missing", m_tmp.path() + "/none/missing.jpg"},
        {"missing.heic", m_tmp.path() + "/none/missing.heic"},
        {"hopeless.heic", fixture(dir + "sample/hopeless.heic", QByteArray(5000, 'a'))}};
    g_sample = samples.value(sample);
    m_tickApplyToAll = applyToAll;

    BrowseRepairDlg w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QSignalSpy completed(w.RepairThread(), &QRepairThread::ProcessCompleted);
    QVERIFY(standardRun(w, files, completed));
    for (int i = 0; i < files.size(); ++i) {
        const bool sound = inputs[i].endsWith(QLatin1String("=sound"));
        QCOMPARE(repairTree(w)->topLevelItem(i)->text(RepairTreeColumn::Status),
                 sound ? QStringLiteral("5") : QStringLiteral("2"));
    }
    if (untick) {
        for (QTreeWidgetItemIterator it(repairTree(w)); *it; ++it) {
            if ((*it)->parent())
                (*it)->setCheckState(RepairTreeColumn::Name, Qt::Unchecked);
        }
    }
    const QString work = g_data.m_strTempRepairedPath;
    const QStringList workBefore = FolderContents(work);

    QStringList requested;
    connect(
        &w, &BrowseRepairDlg::SetRowStatus, this,
        [&requested](uint id, uint status) {
            requested << QStringLiteral("%1:%2").arg(id - 10000).arg(status);
        },
        Qt::DirectConnection);
    QSignalSpy aborted(w.RepairThread(), &QRepairThread::AbortProcess);
    QPushButton* link = linkOf(w, clicked);
    QVERIFY(link->isVisible());
    QTest::mouseClick(link, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return completed.count() == 2 && m_completionBoxes == 2; }, 60000));
    QCOMPARE(aborted.count(), 0);
    QCOMPARE(m_explanations.size(), 1);
    QVERIFY(!g_data.m_pReferenceFileDlg->isVisible());

    QCOMPARE(requested, statuses);
    QCOMPARE(DumpTree(repairTree(w)), tree);
    QCOMPARE(testsupport::drawnCheckState(w.checkBox1_2), selectAll);
    QVERIFY(w.BackBtn->isEnabled());
    QCOMPARE(w.SaveRepairBtn->isEnabled(), tree.join('\n').contains(" 4 "));

    // A row left failed has nothing in the work folder, and says why on its tooltip: what the repair
    // without the sample found, where that is sure of the file.
    const QHash<QString, QString> reasons{
        {"empty", "Not repaired: the file is empty."},
        {"text", "Not repaired: the file holds no JPEG data."},
        {"noscan", "Not repaired: the file ends before its photo. It was cut short."}};
    for (int i = 0; i < files.size(); ++i) {
        const QString name = QFileInfo(files[i]).fileName();
        if (tree.contains(name + " 7 none 'Advance Repair'") || tree.contains(name + " 7 none hidden")) {
            QVERIFY(!QFile::exists(work + "/" + QFileInfo(files[i]).fileName()));
            QCOMPARE(
                testsupport::tooltipWords(repairTree(w)->topLevelItem(i)->toolTip(RepairTreeColumn::Name)),
                reasons.value(inputs[i].section('=', 1),
                              "Not repaired: no sound photo could be made of this file with the sample."));
        }
    }
    if (!tree.join('\n').contains(" 4 ")) {
        // Nothing listed and nothing written.
        QCOMPARE(FolderContents(work), workBefore);
    } else if (sample == QLatin1String("jpeg")) {
        QCOMPARE(decodeFile(work + "/" + QFileInfo(files[0]).fileName()), decode(original));
        if (files.size() > 2 && inputs[2].endsWith(QLatin1String("=broken2")))
            QCOMPARE(decodeFile(work + "/" + QFileInfo(files[2]).fileName()), decode(original2));
    } else if (sample == QLatin1String("own")) {
        QCOMPARE(decodeFile(work + "/" + QFileInfo(files[0]).fileName()), decode(ownTables));
    } else {
        const QString converter = QStandardPaths::findExecutable("heif-convert");
        if (converter.isEmpty())
            QSKIP("heif-convert (libheif-examples) is not installed");
        const auto decodeHeic = [&](const QString& path, const QString& name) {
            const QString y4m = m_tmp.path() + "/" + name + ".y4m";
            QProcess process;
            process.start(converter, {"--quiet", path, y4m});
            if (!process.waitForFinished(120000) || process.exitCode() != 0)
                return QByteArray();
            return testsupport::readFile(y4m);
        };
        const QByteArray expected = decodeHeic(samples.value("heic"), "expected");
        QVERIFY(expected.startsWith("YUV4MPEG2"));
        QVERIFY(decodeHeic(work + "/HEIC_Repaired/g.heic", "rebuilt") == expected);
    }
    // The inputs are read, never changed.
    QCOMPARE(testsupport::readFile(files[0]), kinds.value(inputs[0].section('=', 1)));
}

void AdvancedRepairTest::explanationBySuffix_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("tiles"); // of a synthetic grid; 0 for a JPEG
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<bool>("checkBox");
    const QString jpeg =
        "Advance Repair\n\nUse this option to repair severely damaged JPEG. \nClick Next to add a "
        "'sample JPEG' of the same format,\nshot using the same device.The sample and the damaged "
        "JPEGs remain unchanged during repair process.";
    const QString heic =
        "Advance Repair\n\nUse this option to repair severely damaged HEIC image. \nClick Next to "
        "add a ' sample HEIC image %1 ' of the same format.The sample and the damaged HEIC remain "
        "unchanged during repair process.";
    QTest::newRow(".Jpg") << "p.Jpg" << 0 << jpeg << "Add a sample JPEG:" << true;
    QTest::newRow(".JPEG") << "p.JPEG" << 0 << jpeg << "Add a sample JPEG:" << true;
    QTest::newRow(".heic, 48 tiles") << "p.heic" << 48 << heic.arg("standard")
                                     << "Add a sample HEIC :" << false;
    QTest::newRow(".Heif, 35 tiles") << "p.Heif" << 35 << heic.arg("standard_selfie")
                                     << "Add a sample HEIC :" << false;
    QTest::newRow(".heic, 42 tiles: no word")
        << "p.heic" << 42 << heic.arg(QString()) << "Add a sample HEIC :" << false;
}

void AdvancedRepairTest::explanationBySuffix() {
    QFETCH(QString, name);
    QFETCH(int, tiles);
    QFETCH(QString, expected);
    QFETCH(QString, heading);
    QFETCH(bool, checkBox);
    testsupport::SyntheticHeic grid;
    grid.slices = tiles;
    const QString path = fixture(QStringLiteral("texts/") + QTest::currentDataTag() + "/" + name,
                                 tiles ? testsupport::buildSyntheticHeic(grid) : qtJpeg(20, 20));
    BrowseRepairDlg w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    addFailedRow(w, path, 10000);
    // Browse takes nothing: the sample dialog is left with Cancel.
    QMetaObject::invokeMethod(&w, "OnClickAddReference", Q_ARG(uint, 10000));
    QCOMPARE(m_explanations, QStringList{expected});
    QCOMPARE(g_data.m_nReferenceRow, 10000);
    QCOMPARE(g_data.m_pReferenceFileDlg->label->text(), heading);
    QCOMPARE(m_checkBoxShown, checkBox);
    QCOMPARE(g_filters.size(), 1);
    QCOMPARE(g_filters[0].contains("HEIF"), !checkBox);
    // Centred on the advanced-repair dialog.
    const QRect& a = m_advancedGeometry;
    const QRect& b = m_sampleGeometry;
    QCOMPARE(b.topLeft(), QPoint(a.x() + (a.width() - b.width()) / 2, a.y() + (a.height() - b.height()) / 2));
    QVERIFY(!g_data.m_pReferenceFileDlg->isVisible());
}

void AdvancedRepairTest::cancelLeavesNoMode() {
    const QString jpeg = fixture("cancel/p.jpg", qtJpeg(20, 20));
    const QString heic = fixture("cancel/q.heic", QByteArray(100, 'a'));
    const QString sampleFile = fixture("cancel/sample.jpg", qtJpeg(20, 20));
    BrowseRepairDlg w;
    addFailedRow(w, jpeg, 10000);
    addFailedRow(w, heic, 10001);
    // A JPEG sample chosen and then cancelled must not decide a later HEIC row's run.
    g_sample = sampleFile;
    m_cancelSample = true;
    QMetaObject::invokeMethod(&w, "OnClickAddReference", Q_ARG(uint, 10000));
    QCOMPARE(m_explanations.size(), 1);
    QCOMPARE(m_jpegModeAtCancel, 0);
    QCOMPARE(m_heicModeAtCancel, 0);
    QCOMPARE(g_data.m_bApplySampleToAll, 0);
    QVERIFY(!g_data.m_pReferenceFileDlg->RefRepairBtn->isEnabled());

    // Browse with nothing chosen sets no mode either, and a stale mode goes with the next link click.
    g_data.m_bJpegReferenceMode = 1;
    g_sample.clear();
    m_cancelSample = false;
    QMetaObject::invokeMethod(&w, "OnClickAddReference", Q_ARG(uint, 10001));
    QCOMPARE(m_explanations.size(), 2);
    QCOMPARE(g_data.m_bJpegReferenceMode, 0);
    QCOMPARE(g_data.m_bHeicReferenceMode, 0);
    QCOMPARE(w.RepairThread()->isRunning(), false);
}

void AdvancedRepairTest::linkIgnoredWhileARunGoes() {
    const QString jpeg = fixture("busy/x.jpg", qtJpeg(60, 40));
    BrowseRepairDlg w;
    addFailedRow(w, jpeg, 10000);
    // Hold a run inside its file and click the failed row's link meanwhile.
    testsupport::WorkerHold hold;
    connect(
        &w, &BrowseRepairDlg::ShowProgressLabel, this,
        [&hold](const QString&, const QString&) { hold.holdHere(); }, Qt::DirectConnection);
    QSignalSpy completed(w.RepairThread(), &QRepairThread::ProcessCompleted);
    w.RepairThread()->m_pOwner = &w;
    w.RepairThread()->StartProcess({{10001, "y.jpg", fixture("busy/y.jpg", qtJpeg(60, 40)), 0, true}});
    QVERIFY(hold.waitUntilEntered());
    g_data.m_nReferenceRow = 0;
    QMetaObject::invokeMethod(&w, "OnClickAddReference", Q_ARG(uint, 10000));
    QVERIFY(m_explanations.isEmpty());
    QCOMPARE(g_data.m_nReferenceRow, 0);
    hold.release(4);
    QVERIFY(QTest::qWaitFor([&] { return completed.count() == 1 && m_completionBoxes == 1; }, 60000));
    QCOMPARE(hold.ranOut(), 0);
}

void AdvancedRepairTest::dialogsInsideAtEveryFactor_data() {
    QTest::addColumn<float>("factor");
    QTest::addColumn<int>("language"); // 0 English, then the ten flags in the layout tables' order
    for (float factor : {1.0f, 1.25f, 1.5f})
        for (int language = 0; language <= 10; ++language)
            QTest::newRow(qPrintable(QStringLiteral("%1, language %2").arg(double(factor)).arg(language)))
                << factor << language;
}

void AdvancedRepairTest::dialogsInsideAtEveryFactor() {
    QFETCH(float, factor);
    QFETCH(int, language);
    int GlobalData::*flags[] = {&GlobalData::m_bLangGerman,   &GlobalData::m_bLangFrench,
                                &GlobalData::m_bLangItalian,  &GlobalData::m_bLangSpanish,
                                &GlobalData::m_bLangJapanese, &GlobalData::m_bLangChinese,
                                &GlobalData::m_bLangKorean,   &GlobalData::m_bLangDutch,
                                &GlobalData::m_bLangBrazil,   &GlobalData::m_bLangHindi};
    for (auto flag : flags)
        g_data.*flag = 0;
    if (language > 0)
        g_data.*flags[language - 1] = 1;
    g_data.m_fDpiScale = factor;
    ReferenceFileDlg sample(nullptr, QString());
    AdvancedRepairDlg advanced(nullptr, QString(), &sample);
    sample.PrepareForChoice();
    const auto scaled = [factor](int v) { return int(float(v) * factor); };
    QCOMPARE(sample.size(), QSize(scaled(514), scaled(232)));
    QCOMPARE(advanced.size(), QSize(scaled(502), scaled(275)));
    QCOMPARE(sample.RefRepairBtn->geometry(), QRect(scaled(296), scaled(193), scaled(96), scaled(29)));
    for (QDialog* dialog : {static_cast<QDialog*>(&sample), static_cast<QDialog*>(&advanced)}) {
        for (QWidget* child : dialog->findChildren<QWidget*>()) {
            // The form's widgets; the parts inside the path field follow it.
            if (child->parentWidget() != dialog &&
                child->parentWidget()->objectName() != QLatin1String("frame"))
                continue;
            const QRect placed(child->mapTo(dialog, QPoint(0, 0)), child->size());
            QVERIFY2(dialog->rect().contains(placed),
                     qPrintable(child->objectName() + " lies outside " + dialog->objectName()));
        }
    }
    if (language == 0 && factor != 1.25f) {
        const QString at = factor == 1.0f ? QStringLiteral("1") : QStringLiteral("1.5");
        advanced.label->setText(QStringLiteral(
            "Advance Repair\n\nUse this option to repair severely damaged JPEG. \nClick Next "
            "to add a 'sample JPEG' of the same format,\nshot using the same device.The sample "
            "and the damaged JPEGs remain unchanged during repair process."));
        advanced.label->setFont(QFont(QStringLiteral("Segoe UI Semibold"), 10, 75));
        Snapshot(&advanced, "advanced-repair-" + at);
        sample.RefRepairBtn->setText(QStringLiteral("Repair"));
        sample.RefPath_Edit->setPlainText(QStringLiteral("/home/me/Pictures/healthy.jpg"));
        sample.refe_CheckBox->setEnabled(true);
        Snapshot(&sample, "sample-file-" + at);
    }
    for (auto flag : flags)
        g_data.*flag = 0;
    g_data.m_fDpiScale = 1.0f;
}

int main(int argc, char** argv) {
    // The work folder lies below the temporary folder; keep it inside this test's own folder.
    QTemporaryDir temp;
    qputenv("TMPDIR", temp.path().toLocal8Bit());
    QApplication app(argc, argv);
    AdvancedRepairTest test;
    const int result = QTest::qExec(&test, argc, argv);
    g_data.m_iconJpeg = g_data.m_iconHeic = g_data.m_iconOther = QIcon();
    return result;
}

#include "tst_advancedrepair.moc"
