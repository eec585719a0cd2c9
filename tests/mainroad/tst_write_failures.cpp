// Photos that cannot be written, through the real window: six camera photos and a small one with the
// temporary folder on a small file system, or with a limit on the size of a file. A photo that does not fit
// fails its row, which says why and has no Advance Repair link; nothing of it is listed or left in the
// work folder, and Save afterwards writes exactly what was repaired. A thumbnail that does not fit is left
// out of a row that keeps its photo.
#include "app/GlobalData.h"
#include "mainwindow/BrowseRepairDlg.h"
#include "mainwindow/MyTreeWidget.h"
#include "mainwindow/RepairTree.h"
#include "support/CompletionAnswerer.h"
#include "support/FileSizeLimit.h"
#include "support/FolderSnapshot.h"
#include "support/JpegFixtures.h"
#include "support/ModalDriver.h"
#include "support/TestData.h"
#include "support/TooltipWords.h"

#include <QApplication>
#include <QDirIterator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidgetItemIterator>
#include <QtTest>

#include <memory>
#include <sched.h>
#include <sys/mount.h>

namespace {

// Set by main: this process has a mount namespace of its own, so a file system mounted here is seen by
// nobody else and goes when the process ends.
bool g_ownMounts = false;

QStringList g_chosen;

QStringList ChooseForTest(QWidget*, const QString&, const QString&) {
    return g_chosen;
}

} // namespace

class WriteFailureWindowTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_tmp;
    QString m_temporaryFolder; // TMPDIR: a tmpfs of this process when it may mount one

private slots:
    void initTestCase();
    void cleanupTestCase();
    void photosThatDoNotFit_data();
    void photosThatDoNotFit();
    void thumbnailsThatDoNotFit_data();
    void thumbnailsThatDoNotFit();
};

void WriteFailureWindowTest::initTestCase() {
    QVERIFY(m_tmp.isValid());
    m_temporaryFolder = m_tmp.filePath("sys");
    QVERIFY(QDir().mkpath(m_temporaryFolder));
    if (g_ownMounts)
        g_ownMounts = mount("lumivex-test", QFile::encodeName(m_temporaryFolder).constData(), "tmpfs", 0,
                            "size=64m") == 0;
    // The work folder is made below the temporary folder on first use, so TMPDIR is set before that.
    qputenv("TMPDIR", QFile::encodeName(m_temporaryFolder));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_tmp.filePath("config")));
    g_data.m_bLangEnglish = 1;
    BrowseRepairDlg::SetChooseFilesFunction(&ChooseForTest);
}

// The small file system goes before the test's folder, which could not be removed while it is mounted
// there. Detached: the process folder in it stays open until the process ends.
void WriteFailureWindowTest::cleanupTestCase() {
    if (g_ownMounts)
        QCOMPARE(umount2(QFile::encodeName(m_temporaryFolder).constData(), MNT_DETACH), 0);
}

void WriteFailureWindowTest::photosThatDoNotFit_data() {
    QTest::addColumn<QString>("limit"); // a tmpfs size, or "file size"
    QTest::addColumn<int>("repaired");  // camera photos that come out
    QTest::newRow("a file may not pass 1 MB") << "file size" << 0;
    QTest::newRow("temporary folder on a 2 MB file system") << "2m" << 0;
    QTest::newRow("temporary folder on a 6 MB file system") << "6m" << 1;
}

void WriteFailureWindowTest::photosThatDoNotFit() {
    QFETCH(QString, limit);
    QFETCH(int, repaired);
    const QString folder = m_tmp.filePath(QTest::currentDataTag());
    QStringList inputs;
    for (int i = 0; i < 6; ++i) {
        inputs << folder + QStringLiteral("/in/IMG_%1.JPG").arg(i, 4, 10, QLatin1Char('0'));
        QVERIFY(QDir().mkpath(folder + "/in") &&
                testsupport::writeFile(inputs.last(), jpegtest::cameraPhoto()));
    }
    inputs << folder + "/in/small.jpg";
    QVERIFY(testsupport::writeFile(
        inputs.last(), jpegtest::withApp1(jpegtest::qtJpeg(150, 100), jpegtest::qtJpeg(40, 30, 70))));
    const QString dest = folder + "/dest";
    QVERIFY(QDir().mkpath(dest));

    std::unique_ptr<testsupport::FileSizeLimit> sizeLimit;
    if (limit == "file size") {
        sizeLimit = std::make_unique<testsupport::FileSizeLimit>(rlim_t(1) << 20);
        QVERIFY(sizeLimit->isSet());
    } else {
        if (!g_ownMounts)
            QSKIP("no private mount namespace here (unshare and mount need root)");
        // The last run's outputs go first, so that the file system can shrink to the size.
        for (QDirIterator it(m_temporaryFolder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             it.hasNext();)
            QVERIFY(QFile::remove(it.next()));
        QCOMPARE(mount(nullptr, QFile::encodeName(m_temporaryFolder).constData(), nullptr, MS_REMOUNT,
                       QByteArray("size=" + limit.toLatin1()).constData()),
                 0);
    }

    BrowseRepairDlg w;
    CompletionAnswerer completion;
    g_chosen = inputs;
    QMetaObject::invokeMethod(&w, "AddFilesProcess");
    QSignalSpy ended(w.RepairThread(), &QRepairThread::ProcessCompleted);
    w.StartRepairFilesBtnN->click();
    QVERIFY(QTest::qWaitFor([&] { return ended.count() > 0 && completion.answered > 0; }, 120000));
    sizeLimit.reset();
    QCOMPARE(completion.answered, 1);

    const QString work = g_data.m_strTempRepairedPath;
    auto* tree = w.findChild<MyTreeWidget*>(QStringLiteral("m_pRepairTree"));
    QVERIFY(tree);
    QCOMPARE(tree->topLevelItemCount(), inputs.size());
    const QString reason =
        QStringLiteral("Not repaired: there is not enough free space in the temporary folder.");
    QStringList listed;
    int photos = 0;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = tree->topLevelItem(i);
        const QString name = QFileInfo(inputs[i]).fileName();
        QCOMPARE(row->text(RepairTreeColumn::Name), name);
        auto* link = qobject_cast<QPushButton*>(tree->itemWidget(row, RepairTreeColumn::Type));
        QVERIFY(link);
        if (row->text(RepairTreeColumn::Status) == "5") {
            // The photo and its thumbnail, both in the work folder as they decode.
            QCOMPARE(row->childCount(), 2);
            QCOMPARE(row->child(0)->text(RepairTreeColumn::Type), QStringLiteral("Repaired"));
            QCOMPARE(row->child(1)->text(RepairTreeColumn::Type), QStringLiteral("Thumbnail"));
            const QString thumbnail =
                "Thumbnail Repaired/" + QFileInfo(name).completeBaseName() + "_[T1].jpg";
            listed << name << thumbnail;
            QCOMPARE(jpegtest::decodeFile(work + "/" + name).size(),
                     name == "small.jpg" ? QSize(150, 100) : QSize(4000, 3000));
            QVERIFY(link->isHidden());
            QCOMPARE(row->toolTip(RepairTreeColumn::Name), QString());
            photos += name != "small.jpg";
        } else {
            // Failed, with the reason on the row. No link to the advanced repair: a sample would make the
            // same outputs, which the temporary folder cannot hold either.
            QCOMPARE(row->text(RepairTreeColumn::Status), QStringLiteral("2"));
            QCOMPARE(row->childCount(), 0);
            QVERIFY(link->isHidden());
            QCOMPARE(testsupport::tooltipWords(row->toolTip(RepairTreeColumn::Name)), reason);
        }
    }
    QCOMPARE(photos, repaired);
    QVERIFY(listed.contains("small.jpg"));
    listed.sort();
    QCOMPARE(testsupport::filesBelow(work), listed);

    // Save writes exactly the outputs that were repaired.
    {
        ModalDriver answers({ModalDriver::chooseFolder(dest), ModalDriver::click("OkBtn")});
        QVERIFY(w.SaveRepairBtn->isEnabled());
        w.SaveRepairBtn->click();
        QCOMPARE(answers.seen, (QStringList{"QFileDialog", "SavingFinishDlg"}));
    }
    QCOMPARE(testsupport::filesBelow(dest + "/RepairedFiles"), listed);
    for (const QString& output : listed)
        QCOMPARE(testsupport::readFile(dest + "/RepairedFiles/" + output),
                 testsupport::readFile(work + "/" + output));
}

// A photo that fits and a thumbnail that does not: the row is repaired with the photo alone, and says on
// its tooltip what was left out and why. The thumbnail is larger than its photo where a file may not pass
// a size between the two.
void WriteFailureWindowTest::thumbnailsThatDoNotFit_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("sizeLimited");
    QTest::addColumn<QString>("reason");
    QTest::newRow("the thumbnail's name is too long")
        << QString(247, 'n') + ".jpg" << false
        << "Repaired without a thumbnail: the thumbnail's name would be too long.";
    QTest::newRow("no room left for the thumbnail")
        << "p.jpg" << true
        << "Repaired without a thumbnail: there is not enough free space in the temporary folder.";
}

void WriteFailureWindowTest::thumbnailsThatDoNotFit() {
    QFETCH(QString, name);
    QFETCH(bool, sizeLimited);
    QFETCH(QString, reason);
    const QString folder = m_tmp.filePath(QTest::currentDataTag());
    const QString input = folder + "/in/" + name;
    const QByteArray photo = jpegtest::qtJpeg(48, 32), thumbnail = jpegtest::qtJpeg(400, 300);
    QVERIFY(QDir().mkpath(folder + "/in") &&
            testsupport::writeFile(input, jpegtest::withApp1(photo, thumbnail)));

    BrowseRepairDlg w;
    CompletionAnswerer completion;
    g_chosen = QStringList{input};
    QMetaObject::invokeMethod(&w, "AddFilesProcess");
    QSignalSpy ended(w.RepairThread(), &QRepairThread::ProcessCompleted);
    {
        testsupport::FileSizeLimit limit(sizeLimited ? rlim_t(2 * photo.size()) : RLIM_INFINITY);
        QVERIFY(limit.isSet());
        QVERIFY(thumbnail.size() > 4 * photo.size());
        w.StartRepairFilesBtnN->click();
        QVERIFY(QTest::qWaitFor([&] { return ended.count() > 0 && completion.answered > 0; }, 120000));
    }

    auto* tree = w.findChild<MyTreeWidget*>(QStringLiteral("m_pRepairTree"));
    QVERIFY(tree);
    QCOMPARE(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* row = tree->topLevelItem(0);
    QCOMPARE(row->text(RepairTreeColumn::Status), QStringLiteral("5"));
    QCOMPARE(row->childCount(), 1);
    QCOMPARE(row->child(0)->text(RepairTreeColumn::Name), name);
    QCOMPARE(row->child(0)->text(RepairTreeColumn::Type), QStringLiteral("Repaired"));
    QCOMPARE(testsupport::tooltipWords(row->toolTip(RepairTreeColumn::Name)), reason);
    auto* link = qobject_cast<QPushButton*>(tree->itemWidget(row, RepairTreeColumn::Type));
    QVERIFY(link && link->isHidden());
    const QString work = g_data.m_strTempRepairedPath;
    QCOMPARE(testsupport::filesBelow(work), QStringList{name});
    QCOMPARE(jpegtest::decodeFile(work + "/" + name), jpegtest::decode(photo));
}

int main(int argc, char** argv) {
    // While the process has a single thread it may take a mount namespace of its own; mounts made in it
    // are private, so nothing outside sees the small file systems of the test.
    g_ownMounts =
        unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    WriteFailureWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_write_failures.moc"
