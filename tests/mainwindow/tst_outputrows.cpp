// Output rows as a run sends them to the window, read back in English and in German: the Type text, what
// a click on a row shows, what Show Thumbnail hides and where Save writes each file. The role and kind the
// writer gave each output decide; the output's name and the words of its Type cell do not.
#include "support/FolderSnapshot.h"
#include "support/JpegFixtures.h"
#include "support/ModalDriver.h"
#include "support/TestData.h"

#include "app/GlobalData.h"
#include "app/Startup.h"
#include "mainwindow/BrowseRepairDlg.h"
#include "mainwindow/MyTreeWidget.h"
#include "mainwindow/RepairTree.h"
#include "runs/RowPlan.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using lumivex::FileKind;
using lumivex::OutputRole;

namespace {

// "T|J|Thumbnail Repaired/x.jpg|40x30": role (P photo, T thumbnail, V preview), kind (J JPEG, H HEIC),
// place below the work folder, and the size of the JPEG written there; "-" writes bytes that are no image.
lumivex::RepairOutputs WriteOutputs(const QString& work, const QStringList& lines) {
    lumivex::RepairOutputs outputs;
    for (const QString& line : lines) {
        const QStringList parts = line.split(QLatin1Char('|'));
        lumivex::RepairOutput output;
        output.role = parts[0] == "P"   ? OutputRole::Photo
                      : parts[0] == "T" ? OutputRole::Thumbnail
                                        : OutputRole::Preview;
        output.kind = parts[1] == "H" ? FileKind::Heic : FileKind::Jpeg;
        output.relativePath = parts[2];
        QByteArray bytes("no image, whatever its name says");
        if (parts[3] != "-") {
            const QStringList wh = parts[3].split(QLatin1Char('x'));
            output.size = QSize(wh[0].toInt(), wh[1].toInt());
            bytes = jpegtest::qtJpeg(output.size.width(), output.size.height());
        }
        const QString file = work + QLatin1Char('/') + output.relativePath;
        QDir().mkpath(QFileInfo(file).absolutePath());
        testsupport::writeFile(file, bytes);
        outputs << output;
    }
    return outputs;
}

QImage Comparable(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

class OutputRowsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_tmp;
    QString m_programDir;
    int m_case = 0; // each case works in a folder of its own

private slots:
    void initTestCase();
    void cleanup();
    void decidedByRoleAndKind_data();
    void decidedByRoleAndKind();
};

void OutputRowsTest::initTestCase() {
    QVERIFY(m_tmp.isValid());
    qputenv("TMPDIR", QFile::encodeName(m_tmp.path() + QStringLiteral("/sys")));
    QDir().mkpath(m_tmp.path() + QStringLiteral("/sys"));
    m_programDir = QString::fromLocal8Bit(qgetenv("LUMIVEX_BINARY_DIR")) + QStringLiteral("/app/exe");
}

void OutputRowsTest::cleanup() {
    startup::SwapLanguageTranslators(m_programDir, -1);
    startup::SelectLanguage(0);
    g_data.m_strTempRepairedPath.clear();
}

void OutputRowsTest::decidedByRoleAndKind_data() {
    QTest::addColumn<int>("language");        // LanguageType: 0 English, 1 German
    QTest::addColumn<QString>("input");       // the file row's input
    QTest::addColumn<QStringList>("outputs"); // as WriteOutputs reads them
    QTest::addColumn<QStringList>("types");   // the Type cell of each output row, in the order shown
    QTest::addColumn<QStringList>("clicked"); // what a click on each shows: image, preview, notSupported
    QTest::addColumn<QStringList>("hidden");  // the rows Show Thumbnail hides when unticked
    QTest::addColumn<QStringList>("saved");   // below the saved RepairedFiles, every row shown and ticked

    struct Case {
        const char* tag;
        const char* input;
        QStringList outputs;
        QStringList types; // English; German below
        QStringList clicked;
        QStringList hidden;
        QStringList saved;
    };
    const Case cases[] = {
        {"a rebuilt HEIC file named bro.ken.heic",
         "bro.ken.heic",
         {"P|H|HEIC_Repaired/bro.ken.heic|-"},
         {"Repaired"},
         {"notSupported"},
         {},
         {"HEIC_Repaired/bro.ken.heic"}},
        {"a thumbnail named x.jpg",
         "trip.jpg",
         {"P|J|trip.jpg|150x100", "T|J|Thumbnail Repaired/x.jpg|40x30"},
         {"Repaired", "Thumbnail"},
         {"image", "image"},
         {"x.jpg"},
         {"Thumbnail Repaired/x.jpg", "trip.jpg"}},
        {"a photo named x_[T1].jpg",
         "x_[T1].jpg",
         {"P|J|x_[T1].jpg|-", "T|J|Thumbnail Repaired/x_[T1]_[T1].jpg|40x30"},
         {"Repaired", "Thumbnail"},
         {"preview", "image"},
         {"x_[T1]_[T1].jpg"},
         {"Thumbnail Repaired/x_[T1]_[T1].jpg", "x_[T1].jpg"}},
        {"the previews of a RAW file",
         "r.ARW",
         {"V|J|r_1.jpg|160x120", "V|J|r_2.jpg|8x8"},
         {"Extracted", "Thumbnail"},
         {"image", "image"},
         {"r_2.jpg"},
         {"r_1.jpg", "r_2.jpg"}},
    };
    const QHash<QString, QString> german{
        {"Repaired", "Repariert"}, {"Thumbnail", "Miniaturbild"}, {"Extracted", "Extrahiert"}};
    for (const Case& c : cases) {
        QStringList germanTypes;
        for (const QString& type : c.types)
            germanTypes << german.value(type);
        QTest::addRow("%s, English", c.tag)
            << 0 << c.input << c.outputs << c.types << c.clicked << c.hidden << c.saved;
        QTest::addRow("%s, German", c.tag)
            << 1 << c.input << c.outputs << germanTypes << c.clicked << c.hidden << c.saved;
    }
}

void OutputRowsTest::decidedByRoleAndKind() {
    QFETCH(int, language);
    QFETCH(QString, input);
    QFETCH(QStringList, outputs);
    QFETCH(QStringList, types);
    QFETCH(QStringList, clicked);
    QFETCH(QStringList, hidden);
    QFETCH(QStringList, saved);

    startup::SelectLanguage(language);
    startup::SwapLanguageTranslators(m_programDir, language);
    g_fScreenDpiScale = 1.0f;
    BrowseRepairDlg w;
    g_data.m_fDpiScale = 1.0f;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.DisplaySavedItems();

    // The work folder a run leaves behind, and the file row Repair made for the input.
    const QString tag = QString::number(++m_case);
    const QString work = m_tmp.path() + QLatin1Char('/') + tag + QStringLiteral("/RepairedFiles");
    QVERIFY(QDir().mkpath(work));
    g_data.m_strTempRepairedPath = work;
    g_data.m_strTempFolderName = QStringLiteral("RepairedFiles");
    auto* tree = w.findChild<MyTreeWidget*>(QStringLiteral("m_pRepairTree"));
    auto* fileRow = new QTreeWidgetItem(tree);
    fileRow->setText(RepairTreeColumn::Name, input);
    fileRow->setText(RepairTreeColumn::Path, QStringLiteral("/in/") + input);
    fileRow->setText(RepairTreeColumn::Status, QString::number(unsigned(RowStatus::HasOutputs)));
    fileRow->setText(RepairTreeColumn::RowId, QString::number(kFirstRowId));
    fileRow->setText(RepairTreeColumn::TopLevel, QStringLiteral("1"));

    // The rows as the standard run plans and requests them.
    const FileKind inputKind = lumivex::listedKindOfSuffix(QFileInfo(input).suffix());
    for (const lumivex::runs::OutputRowPlan& plan :
         lumivex::runs::planOutputRows(WriteOutputs(work, outputs), inputKind))
        emit w.AddOutputRow(kFirstRowId, plan, true);
    QCOMPARE(fileRow->childCount(), types.size());

    const QString code = language == 1 ? QStringLiteral("de") : QStringLiteral("en");
    const QHash<QString, QString> placeholders{
        {"preview", ":/images/96-DPI/preview" + code + ".png"},
        {"notSupported", ":/images/96-DPI/notSupported" + code + "100.png"}};
    for (int i = 0; i < fileRow->childCount(); ++i) {
        QTreeWidgetItem* row = fileRow->child(i);
        QCOMPARE(row->text(RepairTreeColumn::Type), types[i]);
        w.Preview_Label->clear();
        w.graphicsView->hide();
        w.OnItemClicked(row, 0);
        if (clicked[i] == QLatin1String("image")) {
            QVERIFY2(w.graphicsView->isVisibleTo(&w) && !w.Preview_Label->isVisibleTo(&w),
                     qPrintable(row->text(RepairTreeColumn::Name)));
        } else {
            const QImage picture(placeholders.value(clicked[i]));
            QVERIFY(!picture.isNull());
            QVERIFY2(w.Preview_Label->isVisibleTo(&w) &&
                         Comparable(w.Preview_Label->pixmap(Qt::ReturnByValue).toImage()) ==
                             Comparable(picture),
                     qPrintable(row->text(RepairTreeColumn::Name) + " should show " + clicked[i]));
        }
    }

    w.ThumbChkbx->setEnabled(true);
    w.ThumbChkbx->setChecked(true);
    w.ThumbChkbx->click();
    QStringList hiddenRows;
    for (int i = 0; i < fileRow->childCount(); ++i) {
        if (fileRow->child(i)->isHidden())
            hiddenRows << fileRow->child(i)->text(RepairTreeColumn::Name);
    }
    QCOMPARE(hiddenRows, hidden);
    w.ThumbChkbx->click();
    for (int i = 0; i < fileRow->childCount(); ++i)
        QVERIFY(!fileRow->child(i)->isHidden());

    const QString destination = m_tmp.path() + QLatin1Char('/') + tag + QStringLiteral("/saved");
    QVERIFY(QDir().mkpath(destination));
    w.SaveRepairBtn->show();
    w.SaveRepairBtn->setEnabled(true);
    {
        ModalDriver answers({ModalDriver::chooseFolder(destination), ModalDriver::click("OkBtn")});
        w.SaveRepairBtn->click();
        QCOMPARE(answers.seen, (QStringList{"QFileDialog", "SavingFinishDlg"}));
    }
    QCOMPARE(testsupport::filesBelow(destination + QStringLiteral("/RepairedFiles")), saved);
}

QTEST_MAIN(OutputRowsTest)
#include "tst_outputrows.moc"
