// The main road ending in Save: a real repair run through the window, a Save into a fresh folder, then a
// second Save into the same folder that settles its conflicts.
#include "app/GlobalData.h"
#include "mainwindow/BrowseRepairDlg.h"
#include "support/JpegFixtures.h"
#include "support/ModalDriver.h"
#include "support/TestData.h"

#include <QCheckBox>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QStringList g_chosen;

QStringList ChooseForTest(QWidget*, const QString&, const QString&) {
    return g_chosen;
}

} // namespace

class SavingMainRoadTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void repairThenSaveTwice_data();
    void repairThenSaveTwice();

private:
    QTemporaryDir m_tmp;
};

void SavingMainRoadTest::initTestCase() {
    QVERIFY(m_tmp.isValid());
    // The work folder lives below the temporary folder, which follows TMPDIR.
    QVERIFY(QDir().mkpath(m_tmp.path() + "/sys"));
    qputenv("TMPDIR", QFile::encodeName(m_tmp.path() + "/sys"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_tmp.path() + "/config"));
    g_data.m_bLangEnglish = 1;
    BrowseRepairDlg::SetChooseFilesFunction(&ChooseForTest);
}

void SavingMainRoadTest::repairThenSaveTwice_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("photo");             // where the photo lies below the work and output folders
    QTest::addColumn<QString>("thumbnail");         // and its thumbnail
    QTest::addColumn<QStringList>("secondAnswers"); // the file questions of the second save, in order
    QTest::addColumn<QStringList>("top");           // the output folder after the second save
    QTest::addColumn<QStringList>("thumbnails");    // its thumbnail folder

    // Overwrite the image and keep both thumbnails. Each question shown takes the next "Copy(n)_"
    // number, so the thumbnail's is 2.
    QTest::newRow("x.jpg") << "x.jpg"
                           << "x.jpg"
                           << "Thumbnail Repaired/x_[T1].jpg" << QStringList{"OverwriteBtn", "RenameBtn"}
                           << QStringList{"Thumbnail Repaired", "x.jpg"}
                           << QStringList{"Copy(2)_x_[T1].jpg", "x_[T1].jpg"};
    // The photo of an input named like a thumbnail is saved, and renamed, beside the other photos.
    QTest::newRow("named like a thumbnail")
        << "trip_[T1].jpg"
        << "trip_[T1].jpg"
        << "Thumbnail Repaired/trip_[T1]_[T1].jpg" << QStringList{"RenameBtn", "OverwriteBtn"}
        << QStringList{"Copy(1)_trip_[T1].jpg", "Thumbnail Repaired", "trip_[T1].jpg"}
        << QStringList{"trip_[T1]_[T1].jpg"};
}

void SavingMainRoadTest::repairThenSaveTwice() {
    QFETCH(QString, name);
    QFETCH(QString, photo);
    QFETCH(QString, thumbnail);
    QFETCH(QStringList, secondAnswers);
    QFETCH(QStringList, top);
    QFETCH(QStringList, thumbnails);
    const QString folder = m_tmp.path() + "/" + QTest::currentDataTag();
    const QString input = folder + "/in/" + name;
    QVERIFY(QDir().mkpath(folder + "/in"));
    QVERIFY(testsupport::writeFile(
        input, jpegtest::withApp1(jpegtest::qtJpeg(150, 100), jpegtest::qtJpeg(40, 30, 70))));
    const QString dest = folder + "/dest";
    QVERIFY(QDir().mkpath(dest));

    BrowseRepairDlg w;
    g_chosen = QStringList{input};
    QMetaObject::invokeMethod(&w, "AddFilesProcess");
    {
        // The run ends with its completion message; answering it is the last step of the repair.
        ModalDriver completionBox({ModalDriver::click("OkBtn")});
        w.StartRepairFilesBtnN->click();
        QTRY_COMPARE_WITH_TIMEOUT(completionBox.seen, QStringList{"repairFinishDialog"}, 60000);
    }
    const QString work = g_data.m_strTempRepairedPath;
    const QByteArray repaired = testsupport::readFile(work + "/" + photo);
    const QByteArray thumbnailBytes = testsupport::readFile(work + "/" + thumbnail);
    QCOMPARE(jpegtest::decode(repaired).size(), QSize(150, 100));
    QCOMPARE(jpegtest::decode(thumbnailBytes).size(), QSize(40, 30));
    QVERIFY(w.SaveRepairBtn->isEnabled());

    // Into a fresh folder: no question, the outputs and their thumbnail folder.
    {
        ModalDriver answers({ModalDriver::chooseFolder(dest), ModalDriver::click("OkBtn")});
        w.SaveRepairBtn->click();
        QCOMPARE(answers.seen, (QStringList{"QFileDialog", "SavingFinishDlg"}));
    }
    QCOMPARE(QDir(dest).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"RepairedFiles"});
    QCOMPARE(testsupport::readFile(dest + "/RepairedFiles/" + photo), repaired);
    QCOMPARE(testsupport::readFile(dest + "/RepairedFiles/" + thumbnail), thumbnailBytes);
    QVERIFY(!w.SaveRepairBtn->isEnabled());

    // Select all again and save into the same folder: Overwrite the folder, then answer each file.
    w.checkBox1_2->click();
    QVERIFY(w.SaveRepairBtn->isEnabled());
    {
        QList<ModalDriver::Action> steps{ModalDriver::chooseFolder(dest), ModalDriver::click("OverwriteBtn")};
        // The button names stay alive in the data table for as long as the driver runs.
        const QList<QByteArray> names{secondAnswers[0].toLatin1(), secondAnswers[1].toLatin1()};
        for (const QByteArray& answer : names)
            steps << ModalDriver::click(answer.constData());
        steps << ModalDriver::click("OkBtn");
        ModalDriver answers(steps);
        w.SaveRepairBtn->click();
        QCOMPARE(answers.seen, (QStringList{"QFileDialog", "FolderExist", "AlreadyExistFileDlg",
                                            "AlreadyExistFileDlg", "SavingFinishDlg"}));
    }
    QCOMPARE(QDir(dest + "/RepairedFiles").entryList(QDir::AllEntries | QDir::NoDotAndDotDot), top);
    QCOMPARE(QDir(dest + "/RepairedFiles/Thumbnail Repaired").entryList(QDir::Files), thumbnails);
    // Every file below the output folder is the photo or the thumbnail, by where it lies.
    for (const QString& file : top + thumbnails) {
        const bool inThumbnails = thumbnails.contains(file);
        const QString path = dest + "/RepairedFiles/" + (inThumbnails ? "Thumbnail Repaired/" : "") + file;
        if (QFileInfo(path).isFile())
            QCOMPARE(testsupport::readFile(path), inThumbnails ? thumbnailBytes : repaired);
    }
}

QTEST_MAIN(SavingMainRoadTest)
#include "tst_saving_mainroad.moc"
