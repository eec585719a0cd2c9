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

void SavingMainRoadTest::repairThenSaveTwice() {
    const QString input = m_tmp.path() + "/in/x.jpg";
    QVERIFY(QDir().mkpath(m_tmp.path() + "/in"));
    QVERIFY(testsupport::writeFile(
        input, jpegtest::withApp1(jpegtest::qtJpeg(150, 100), jpegtest::qtJpeg(40, 30, 70))));
    const QString dest = m_tmp.path() + "/dest";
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
    const QByteArray repaired = testsupport::readFile(work + "/x.jpg");
    const QByteArray thumbnail = testsupport::readFile(work + "/Thumbnail Repaired/x_[T1].jpg");
    QVERIFY(!repaired.isEmpty());
    QVERIFY(!thumbnail.isEmpty());
    QVERIFY(w.SaveRepairBtn->isEnabled());

    // Into a fresh folder: no question, the outputs and their thumbnail folder.
    {
        ModalDriver answers({ModalDriver::chooseFolder(dest), ModalDriver::click("OkBtn")});
        w.SaveRepairBtn->click();
        QCOMPARE(answers.seen, (QStringList{"QFileDialog", "SavingFinishDlg"}));
    }
    QCOMPARE(QDir(dest).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"RepairedFiles"});
    QCOMPARE(testsupport::readFile(dest + "/RepairedFiles/x.jpg"), repaired);
    QCOMPARE(testsupport::readFile(dest + "/RepairedFiles/Thumbnail Repaired/x_[T1].jpg"), thumbnail);
    QVERIFY(!w.SaveRepairBtn->isEnabled());

    // Select all again and save into the same folder: Overwrite the folder, then overwrite the image and
    // keep both thumbnails. Each question shown takes the next "Copy(n)_" number, so the thumbnail's is 2.
    w.checkBox1_2->click();
    QVERIFY(w.SaveRepairBtn->isEnabled());
    {
        ModalDriver answers({ModalDriver::chooseFolder(dest), ModalDriver::click("OverwriteBtn"),
                             ModalDriver::click("OverwriteBtn"), ModalDriver::click("RenameBtn"),
                             ModalDriver::click("OkBtn")});
        w.SaveRepairBtn->click();
        QCOMPARE(answers.seen, (QStringList{"QFileDialog", "FolderExist", "AlreadyExistFileDlg",
                                            "AlreadyExistFileDlg", "SavingFinishDlg"}));
    }
    QCOMPARE(QDir(dest + "/RepairedFiles").entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             (QStringList{"Thumbnail Repaired", "x.jpg"}));
    QCOMPARE(testsupport::readFile(dest + "/RepairedFiles/x.jpg"), repaired);
    QCOMPARE(QDir(dest + "/RepairedFiles/Thumbnail Repaired").entryList(QDir::Files),
             (QStringList{"Copy(2)_x_[T1].jpg", "x_[T1].jpg"}));
    QCOMPARE(testsupport::readFile(dest + "/RepairedFiles/Thumbnail Repaired/Copy(2)_x_[T1].jpg"), thumbnail);
}

QTEST_MAIN(SavingMainRoadTest)
#include "tst_saving_mainroad.moc"
