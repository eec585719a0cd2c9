// The conflict dialogs and the saving-finished dialog on their own: name proposals, refused names, the
// "All" buttons, opening the destination, and dragging.
#include "app/GlobalData.h"
#include "dialogs/AlreadyExistFileDlg.h"
#include "dialogs/FolderExist.h"
#include "dialogs/SavingFinishDlg.h"
#include "dialogs/WindowDragging.h"
#include "dialogs/repairFinishDialog.h"
#include "support/TestData.h"

#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

// Exercises the save-conflict, message and saving-finished dialogs one at a time, without running
// a save. The dialogs and the tests share the global g_data: a test sets its fields, builds a
// dialog, clicks or sends events, then checks both the widgets and what was written back to
// g_data. QtTest runs init before each data row, so a row starts from the same folder and field
// values. Language flags, the drag flag and the desktop's URL handler lie outside init, so the
// tests that use them set or restore them on their own.
Q_DECLARE_METATYPE(int GlobalData::*)

// Records what would have been handed to the desktop's opener.
class OpenRecorder : public QObject {
    Q_OBJECT
public:
    // Kept in call order with repeats, so a test can count the openings as well as compare the
    // address.
    QList<QUrl> opened;
public slots:
    // Has to be a slot: QDesktopServices finds it by the name "open" given to setUrlHandler and
    // calls it through the meta-object.
    void open(const QUrl& url) { opened << url; }
};

// QtTest calls the private slots in declaration order and pairs each one with the slot of the same
// name plus "_data", which supplies its rows. A renamed test must have its data slot renamed with
// it. Conflicts are set up as real files and folders under m_tmp.
class SavingDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void folderProposal_data();
    void folderProposal();
    void fileProposal_data();
    void fileProposal();
    void allButtonsFollowSavedItemCount_data();
    void allButtonsFollowSavedItemCount();
    void renameRefusesUnusableNames_data();
    void renameRefusesUnusableNames();
    void openDestinationOnlyWhenFolder_data();
    void openDestinationOnlyWhenFolder();
    void okResetsCopyCounterEscapeKeepsIt();
    void titleStrip_data();
    void titleStrip();
    void titleStripDrag_data();
    void titleStripDrag();
    void conflictDialogDragsFromAnywhere();
    void layoutByLanguageAndFactor_data();
    void layoutByLanguageAndFactor();

private:
    QTemporaryDir m_tmp;
};

// Runs before each row, and a failing QVERIFY here skips that row's test body. Values set here are
// the ones the expectations build on, such as "RepairedFiles" as the folder name and 0 as the copy
// counter.
void SavingDialogsTest::init() {
    QVERIFY(m_tmp.isValid());
    // Deletes the temporary folder along with its contents, so files made by an earlier row cannot
    // count as conflicts. The folder itself is gone afterwards, which is why mkpath has to make it
    // again.
    QDir(m_tmp.path()).removeRecursively();
    QVERIFY(QDir().mkpath(m_tmp.path()));
    g_data.m_fDpiScale = 1.0f;
    g_data.m_nCopyCounter = 0;
    // Any value but 1 keeps the "All" buttons visible; allButtonsFollowSavedItemCount sets its
    // own.
    g_data.m_nSavedItemCount = 3;
    g_data.m_strDestinationDir = m_tmp.path();
    g_data.m_strFolderName = "RepairedFiles";
    // The trailing slash matters: fileProposal appends file names and subfolders straight to this
    // string.
    g_data.m_strSaveFolder = m_tmp.path() + "/RepairedFiles/";
    g_data.m_strTargetFolder.clear();
    g_data.m_bFolderRename = g_data.m_bFolderOverwrite = g_data.m_bFolderCancel = 0;
}

void SavingDialogsTest::folderProposal_data() {
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("proposal");
    QTest::newRow("only the output folder")
        << QStringList{"RepairedFiles"} << QStringList{} << "Copy(1)_RepairedFiles";
    // With 1 and 3 taken, counting up from 1 stops at 2. A rule of largest plus one would give
    // Copy(4) instead.
    QTest::newRow("first gap, not the largest plus one")
        << QStringList{"RepairedFiles", "Copy(1)_RepairedFiles", "Copy(3)_RepairedFiles"} << QStringList{}
        << "Copy(2)_RepairedFiles";
    QTest::newRow("a plain file of the name is taken too")
        << QStringList{"RepairedFiles"} << QStringList{"Copy(1)_RepairedFiles"} << "Copy(2)_RepairedFiles";
}

// Creates the conflicting entries first, because the proposal depends on what is on disk. Clicking
// Rename without editing the text must accept the proposal, raise the rename flag and store the
// proposed name in m_strFolderName.
void SavingDialogsTest::folderProposal() {
    QFETCH(QStringList, folders);
    QFETCH(QStringList, files);
    QFETCH(QString, proposal);
    for (const QString& folder : folders)
        QVERIFY(QDir(m_tmp.path()).mkdir(folder));
    for (const QString& file : files)
        QVERIFY(testsupport::writeFile(m_tmp.path() + "/" + file, "x"));
    FolderExist dialog;
    QCOMPARE(dialog.FolderNameTxt->text(), QString("RepairedFiles"));
    QCOMPARE(dialog.RenameToText->text(), proposal);
    dialog.RenameBtn->click();
    QCOMPARE(g_data.m_bFolderRename, 1);
    QCOMPARE(g_data.m_strFolderName, proposal);
}

void SavingDialogsTest::fileProposal_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("proposal");
    // Starts from the 0 set by init and ends at the number in the accepted proposal: with a.jpg
    // and Copy(1)_a.jpg taken it is 2, with no conflict it stays 0.
    QTest::addColumn<int>("counterAfter");
    QTest::addColumn<QString>("targetFolder"); // the output's folder as the save names it; "-" for none
    QTest::newRow("no conflict proposes the name") << "a.jpg"
                                                   << "jpg" << QStringList{} << "a.jpg" << 0 << "-";
    QTest::newRow("conflict") << "a.jpg"
                              << "jpg" << QStringList{"a.jpg"} << "Copy(1)_a.jpg" << 1 << "-";
    QTest::newRow("taken proposal moves on")
        << "a.jpg"
        << "jpg" << QStringList{"a.jpg", "Copy(1)_a.jpg"} << "Copy(2)_a.jpg" << 2 << "-";
    QTest::newRow("lower-case thumbnail mark looks in Thumbnail Repaired")
        << "a_[t2].jpg"
        << "jpg" << QStringList{"Thumbnail Repaired/a_[t2].jpg"} << "Copy(1)_a_[t2].jpg" << 1 << "-";
    QTest::newRow("HEIC in any case looks in HEIC_Repaired")
        << "c.Heic"
        << "Heic" << QStringList{"HEIC_Repaired/c.Heic"} << "Copy(1)_c.Heic" << 1 << "-";
    // Here the target folder is the save folder itself, so only trip_[T1].jpg there counts. The
    // Copy(1) file under Thumbnail Repaired is a decoy: searching that folder as well would push
    // the proposal to Copy(2).
    QTest::newRow("a photo named like a thumbnail looks in its own folder, named by the save")
        << "trip_[T1].jpg"
        << "jpg" << QStringList{"trip_[T1].jpg", "Thumbnail Repaired/Copy(1)_trip_[T1].jpg"}
        << "Copy(1)_trip_[T1].jpg" << 1 << "";
    // Same mark in the name, but the target folder now points at Thumbnail Repaired. Both the name
    // and Copy(1) are taken there, so the proposal is Copy(2).
    QTest::newRow("a thumbnail in its folder, named by the save")
        << "a_[T1].jpg"
        << "jpg" << QStringList{"Thumbnail Repaired/a_[T1].jpg", "Thumbnail Repaired/Copy(1)_a_[T1].jpg"}
        << "Copy(2)_a_[T1].jpg" << 2 << "Thumbnail Repaired/";
    // Both the mark and the suffix could pick a folder. The only existing file is in
    // HEIC_Repaired, so the expected Copy(1) shows that the suffix wins over the mark.
    QTest::newRow("HEIC named like a thumbnail looks where saving puts it, in HEIC_Repaired")
        << "c_[T1].heic"
        << "heic" << QStringList{"HEIC_Repaired/c_[T1].heic"} << "Copy(1)_c_[T1].heic" << 1 << "-";
}

void SavingDialogsTest::fileProposal() {
    QFETCH(QString, name);
    QFETCH(QString, suffix);
    QFETCH(QStringList, existing);
    QFETCH(QString, proposal);
    QFETCH(int, counterAfter);
    QFETCH(QString, targetFolder);
    for (const QString& file : existing) {
        const QString path = g_data.m_strSaveFolder + file;
        // Entries such as "HEIC_Repaired/c.Heic" need their subfolder before the file can be
        // written.
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QVERIFY(testsupport::writeFile(path, "x"));
    }
    g_data.m_strTargetFileName = name;
    g_data.m_strCurrentSuffix = suffix;
    // Three cases: "-" leaves the target folder empty, so the dialog has to work it out from name
    // and suffix; "" gives the save folder itself; anything else gives a subfolder of it.
    g_data.m_strTargetFolder = targetFolder == "-" ? QString() : g_data.m_strSaveFolder + targetFolder;
    AlreadyExistFileDlg dialog(nullptr);
    dialog.show();
    QCOMPARE(dialog.findChild<QLineEdit*>("FileNameText")->text(), name);
    QCOMPARE(dialog.findChild<QLineEdit*>("RenameFileText")->text(), proposal);
    QCOMPARE(g_data.m_nCopyCounter, counterAfter);
    dialog.findChild<QPushButton*>("RenameBtn")->click();
    QCOMPARE(g_data.m_bRenameThis, 1);
    QCOMPARE(g_data.m_strRenameTo, proposal);
}

void SavingDialogsTest::allButtonsFollowSavedItemCount_data() {
    QTest::addColumn<int>("savedItems");
    QTest::addColumn<bool>("allShown");
    // Only a count of exactly 1 hides the "All" buttons. A count of 0 shows them, so the condition
    // is not "more than one".
    QTest::newRow("0") << 0 << true;
    QTest::newRow("1") << 1 << false;
    QTest::newRow("2") << 2 << true;
}

void SavingDialogsTest::allButtonsFollowSavedItemCount() {
    QFETCH(int, savedItems);
    QFETCH(bool, allShown);
    g_data.m_nSavedItemCount = static_cast<uint16_t>(savedItems);
    g_data.m_strTargetFileName = "a.jpg";
    AlreadyExistFileDlg dialog(nullptr);
    // isVisible is false for any child of a window that is not shown, so without this the three
    // single-file buttons would fail too.
    dialog.show();
    for (const char* name : {"RenameBtn", "OverwriteBtn", "SkipBtn"})
        QVERIFY(dialog.findChild<QPushButton*>(name)->isVisible());
    for (const char* name : {"RenameAllBtn", "OverwriteAllBtn", "SkipAllBtn"})
        QCOMPARE(dialog.findChild<QPushButton*>(name)->isVisible(), allShown);
}

void SavingDialogsTest::renameRefusesUnusableNames_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << "";
    QTest::newRow("dot") << ".";
    QTest::newRow("dot dot") << "..";
    QTest::newRow("slash") << "x/y";
    QTest::newRow("backslash") << "x\\y";
}

// Such a name would land the outputs in the destination itself, its parent or another folder.
void SavingDialogsTest::renameRefusesUnusableNames() {
    QFETCH(QString, name);
    FolderExist folderDialog;
    folderDialog.show();
    folderDialog.RenameToText->setText(name);
    folderDialog.RenameBtn->click();
    QVERIFY(folderDialog.isVisible());
    QCOMPARE(g_data.m_bFolderRename, 0);
    QCOMPARE(g_data.m_strFolderName, QString("RepairedFiles"));

    g_data.m_strTargetFileName = "a.jpg";
    AlreadyExistFileDlg fileDialog(nullptr);
    fileDialog.show();
    fileDialog.findChild<QLineEdit*>("RenameFileText")->setText(name);
    fileDialog.findChild<QPushButton*>("RenameBtn")->click();
    QVERIFY(fileDialog.isVisible());
    // init does not reset this flag and fileProposal leaves it at 1, so in a full run the check
    // also needs the flag to have been cleared since then.
    QCOMPARE(g_data.m_bRenameThis, 0);
}

void SavingDialogsTest::openDestinationOnlyWhenFolder_data() {
    QTest::addColumn<QString>("entry"); // "dir", "file" or "missing"
    QTest::addColumn<int>("opens");
    QTest::newRow("folder") << "dir" << 1;
    QTest::newRow("a file is never started") << "file" << 0;
    QTest::newRow("missing") << "missing" << 0;
}

void SavingDialogsTest::openDestinationOnlyWhenFolder() {
    QFETCH(QString, entry);
    QFETCH(int, opens);
    const QString path = m_tmp.path() + "/RepairedFiles";
    if (entry == "dir")
        QVERIFY(QDir().mkdir(path));
    else if (entry == "file")
        QVERIFY(testsupport::writeFile(path, "#!/bin/sh\n"));
    OpenRecorder recorder;
    // Routes file URLs to the recorder, so the clicks below start no real file manager or program.
    QDesktopServices::setUrlHandler("file", &recorder, "open");
    SavingFinishDlg dialog(nullptr, path);
    QCOMPARE(g_data.m_strSavedPath, path);
    dialog.ViewSavedFiles->click();
    // A second click must open the folder again, hence the expected 2 * opens: two calls for a
    // folder, none for a file or a missing path.
    dialog.ViewSavedFiles->click();
    // Undone before the recorder is checked, because a failing QCOMPARE returns at once and the
    // handler is process-wide while the recorder is local.
    QDesktopServices::unsetUrlHandler("file");
    QCOMPARE(recorder.opened.size(), 2 * opens);
    if (opens)
        QCOMPARE(recorder.opened.first(), QUrl::fromLocalFile(path));
}

// Closes one dialog with Escape and another with OK. Escape goes first, since the 5 it must leave
// untouched is then what OK has to bring down to 0.
void SavingDialogsTest::okResetsCopyCounterEscapeKeepsIt() {
    g_data.m_nCopyCounter = 5;
    SavingFinishDlg escaped(nullptr, m_tmp.path());
    escaped.show();
    QTest::keyClick(&escaped, Qt::Key_Escape);
    QVERIFY(!escaped.isVisible());
    QCOMPARE(g_data.m_nCopyCounter, 5);
    SavingFinishDlg confirmed(nullptr, m_tmp.path());
    confirmed.show();
    confirmed.OkBtn->click();
    QVERIFY(!confirmed.isVisible());
    QCOMPARE(g_data.m_nCopyCounter, 0);
}

void SavingDialogsTest::titleStrip_data() {
    QTest::addColumn<float>("factor");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<bool>("inside");
    QTest::newRow("1: last pixel") << 1.0f << QPoint(497, 29) << true;
    QTest::newRow("1: right of strip") << 1.0f << QPoint(498, 0) << false;
    QTest::newRow("1: below strip") << 1.0f << QPoint(0, 30) << false;
    // The strip is 498 x 30 at factor 1. At 1.25 that is 622.5 x 37.5, cut down to 622 x 37, so
    // (621, 36) is the last point inside and y = 37 is already outside.
    QTest::newRow("1.25: 622 x 37 strip, last pixel") << 1.25f << QPoint(621, 36) << true;
    QTest::newRow("1.25: below") << 1.25f << QPoint(10, 37) << false;
}

void SavingDialogsTest::titleStrip() {
    QFETCH(float, factor);
    QFETCH(QPoint, pos);
    QFETCH(bool, inside);
    g_data.m_fDpiScale = factor;
    SavingFinishDlg dialog(nullptr, QString());
    QCOMPARE(dialog.IsInTitleBar(pos), inside);
}

void SavingDialogsTest::titleStripDrag_data() {
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("releaseFirst");
    QTest::addColumn<bool>("moves");
    QTest::newRow("left press in the strip") << QPoint(10, 29) << int(Qt::LeftButton) << false << true;
    QTest::newRow("left press below the strip") << QPoint(10, 30) << int(Qt::LeftButton) << false << false;
    QTest::newRow("right press in the strip") << QPoint(10, 10) << int(Qt::RightButton) << false << false;
    QTest::newRow("a release ends the drag") << QPoint(10, 10) << int(Qt::LeftButton) << true << false;
}

// The window follows the pointer by its travel, only while a drag started in the title strip goes on.
void SavingDialogsTest::titleStripDrag() {
    QFETCH(QPoint, press);
    QFETCH(int, button);
    QFETCH(bool, releaseFirst);
    QFETCH(bool, moves);
    // The flag is global and outlives a dialog. Rows without a release end in the middle of a
    // press, so it is cleared here to keep one row from affecting the next.
    g_bDragging = 0;
    repairFinishDialog dialog(nullptr);
    dialog.move(100, 100);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Read back once the window is exposed, as the window system may not place it at exactly (100,
    // 100).
    const QPoint start = dialog.pos();
    const auto send = [&dialog](QEvent::Type type, QPoint local, Qt::MouseButton which,
                                Qt::MouseButtons held) {
        QMouseEvent event(type, local, dialog.mapToGlobal(local), which, held, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &event);
    };
    const auto pressed = Qt::MouseButton(button);
    send(QEvent::MouseButtonPress, press, pressed, pressed);
    if (releaseFirst)
        send(QEvent::MouseButtonRelease, press, pressed, Qt::NoButton);
    const QPoint travel(25, 15);
    // The move reports the left button as held in all rows, even after a right press or a release.
    // A row that expects no movement therefore depends on the drag state, not on the buttons in
    // this event.
    send(QEvent::MouseMove, press + travel, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(dialog.pos(), moves ? start + travel : start);
}

// A press on a label starts a drag; the dialog follows the pointer by its travel.
void SavingDialogsTest::conflictDialogDragsFromAnywhere() {
    g_data.m_strTargetFileName = "a.jpg";
    AlreadyExistFileDlg dialog(nullptr);
    dialog.move(100, 100);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QPoint start = dialog.pos();
    const QPoint local(60, 60); // on label_2, far below any title strip
    QMouseEvent press(QEvent::MouseButtonPress, local, dialog.mapToGlobal(local), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &press);
    const QPoint travel(30, 20);
    // The global point is where the press was plus the travel, as a real pointer would report it
    // before the window has moved.
    QMouseEvent move(QEvent::MouseMove, local + travel, dialog.mapToGlobal(local) + travel, Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &move);
    QCOMPARE(dialog.pos(), start + travel);
}

void SavingDialogsTest::layoutByLanguageAndFactor_data() {
    QTest::addColumn<QString>("dialog");
    // A pointer to the g_data flag that selects the language. QtTest can carry this type in a
    // column only because it is declared as a metatype at the top.
    QTest::addColumn<int GlobalData::*>("language"); // null: English
    QTest::addColumn<float>("factor");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QRect>("geometry");
    int GlobalData::*english = nullptr;
    // Sizes are the factor 1 values scaled and cut to whole pixels: 476 x 259 times 1.25 is 595 x
    // 323.75, giving 595 x 323.
    QTest::newRow("file exists, English, 1.25")
        << "file" << english << 1.25f << QSize(595, 323) << "FileNameText" << QRect(178, 56, 388, 31);
    QTest::newRow("file exists, Italian, 1")
        << "file" << &GlobalData::m_bLangItalian << 1.0f << QSize(476, 259) << "OverwriteAllBtn"
        << QRect(200, 190, 120, 27);
    // 101 x 27 times 1.5 is 151.5 x 40.5, so the expected 151 x 40 shows that fractions are
    // dropped, not rounded up.
    QTest::newRow("file exists, English, 1.5: a 101 x 27 button")
        << "file" << english << 1.5f << QSize(714, 388) << "SkipBtn" << QRect(525, 202, 151, 40);
    QTest::newRow("folder exists, English, 2")
        << "folder" << english << 2.0f << QSize(1000, 424) << "CancelBtn" << QRect(702, 280, 202, 64);
    QTest::newRow("folder exists, Japanese, 1") << "folder" << &GlobalData::m_bLangJapanese << 1.0f
                                                << QSize(500, 212) << "label_4" << QRect(20, 80, 142, 20);
    QTest::newRow("message box, Dutch, 1") << "message" << &GlobalData::m_bLangDutch << 1.0f
                                           << QSize(520, 184) << "OkBtn" << QRect(395, 145, 100, 26);
    QTest::newRow("message box, Dutch, 2") << "message" << &GlobalData::m_bLangDutch << 2.0f
                                           << QSize(1040, 368) << "OkBtn" << QRect(790, 290, 200, 52);
    QTest::newRow("saving finished, Korean, 1")
        << "finished" << &GlobalData::m_bLangKorean << 1.0f << QSize(498, 174) << "ViewSavedFiles"
        << QRect(150, 94, 90, 28);
}

void SavingDialogsTest::layoutByLanguageAndFactor() {
    QFETCH(QString, dialog);
    QFETCH(int GlobalData::*, language);
    QFETCH(float, factor);
    QFETCH(QSize, size);
    QFETCH(QString, widget);
    QFETCH(QRect, geometry);
    // Factor and language have to be in g_data before the dialog is built, as the checks below
    // read the layout without showing it.
    g_data.m_fDpiScale = factor;
    if (language)
        g_data.*language = 1;
    std::unique_ptr<QDialog> shown;
    if (dialog == "file")
        shown = std::make_unique<AlreadyExistFileDlg>(nullptr);
    else if (dialog == "folder")
        shown = std::make_unique<FolderExist>();
    else if (dialog == "message")
        shown = std::make_unique<repairFinishDialog>(nullptr);
    else
        shown = std::make_unique<SavingFinishDlg>(nullptr, QString());
    // Cleared right after construction and before the checks, because init does not reset language
    // flags and a failing check would return with this one still set, changing later rows.
    if (language)
        g_data.*language = 0;
    // Equal minimum and maximum sizes mean that the dialog cannot be resized.
    QCOMPARE(shown->minimumSize(), size);
    QCOMPARE(shown->maximumSize(), size);
    QCOMPARE(shown->findChild<QWidget*>(widget)->geometry(), geometry);
}

// Supplies main with a QApplication, which the widgets need. The .moc include after it is required
// because the Q_OBJECT classes are declared in a .cpp file.
QTEST_MAIN(SavingDialogsTest)
#include "tst_saving_dialogs.moc"
