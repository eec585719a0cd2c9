// Saving the kept outputs through the main window's Save button: the folder and file questions answered
// by object name, the exact file tree and bytes at the destination, and how failures are reported.
#include "app/GlobalData.h"
#include "mainwindow/BrowseRepairDlg.h"
#include "mainwindow/RepairTree.h"
#include "support/ModalDriver.h"
#include "support/TestData.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using testsupport::readFile;
using testsupport::writeFile;
using FileTree = QMap<QString, QByteArray>; // relative path -> bytes ("/" marks an empty folder)

// Lets a list of dialog answers be a column of the data tables below.
Q_DECLARE_METATYPE(QList<ModalDriver::Action>)

namespace {

// The outputs in the work folder, by their place in it.
const FileTree kWorkOutputs = {
    {"a.jpg", "new a"},
    {"b.jpg", "new b"},
    {"Thumbnail Repaired/a_[T1].jpg", "new thumbnail"},
    {"HEIC_Repaired/c.heic", "new heic"},
    {"hidden.jpg", "hidden"},
    {"unchecked.jpg", "unchecked"},
    {"notes.txt", "other suffix"},
    {"stopped.jpg", "a file row's name"},
};

// Every file (and every empty folder, as "name/") below root with its bytes.
FileTree ReadTree(const QString& root) {
    // Hidden entries are included so that a leftover the save might make under a dotted name would
    // show up in the comparison.
    FileTree tree;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(root).relativeFilePath(path);
        if (it.fileInfo().isDir()) {
            // A folder with content is implied by the paths of its files. Only an empty one needs
            // an entry, or a folder made and left empty would go unnoticed.
            if (QDir(path).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
                tree.insert(relative + "/", QByteArray());
        } else {
            tree.insert(relative, readFile(path));
        }
    }
    return tree;
}

// Adds to what is already below root: parent folders are made as needed, and files not named in
// the tree stay.
void WriteTree(const QString& root, const FileTree& tree) {
    for (auto it = tree.cbegin(); it != tree.cend(); ++it) {
        const QString path = root + "/" + it.key();
        QDir().mkpath(QFileInfo(path).path());
        QVERIFY(writeFile(path, it.value()));
    }
}

// The prefix is joined as it stands, so it has to bring its own slash: "RepairedFiles/" and
// "a.jpg" give "RepairedFiles/a.jpg".
FileTree Prefixed(const QString& prefix, const FileTree& tree) {
    FileTree out;
    for (auto it = tree.cbegin(); it != tree.cend(); ++it)
        out.insert(prefix + it.key(), it.value());
    return out;
}

// On a shared path the second tree wins, so the order of the arguments carries meaning:
// Merged(kOldConflicts, fresh) describes overwriting, Merged(fresh, kOldConflicts) describes
// skipping. The base is taken by value and the caller's tree stays unchanged.
FileTree Merged(FileTree base, const FileTree& over) {
    for (auto it = over.cbegin(); it != over.cend(); ++it)
        base.insert(it.key(), it.value());
    return base;
}

// What a save of every kept output into an empty RepairedFiles holds.
const FileTree kAllSaved = {
    {"a.jpg", "new a"},
    {"b.jpg", "new b"},
    {"Thumbnail Repaired/a_[T1].jpg", "new thumbnail"},
    {"HEIC_Repaired/c.heic", "new heic"},
};

// Two of the four kept outputs clash with these, so a save into this folder asks about the folder
// once and then about at most two files.
const FileTree kOldConflicts = {
    {"RepairedFiles/a.jpg", "old a"},
    {"RepairedFiles/Thumbnail Repaired/a_[T1].jpg", "old thumbnail"},
};

} // namespace

// Each case gets its own folders and window from init(), puts something at the destination,
// presses Save through RunSave() and then compares three things: the dialogs in the order they
// appeared, the files on disk and the state of the rows and button. The work folder holds files
// that must not be saved, so a wrongly chosen row shows up as an extra file.
class SavingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void saveAnswers_data();
    void saveAnswers();
    void failedCopiesAreReported_data();
    void failedCopiesAreReported();
    void destinationInsideWorkFolderIsRefused_data();
    void destinationInsideWorkFolderIsRefused();
    void outputFolderThatCannotBeMadeStopsTheSave();
    void nothingCheckedMakesTheFoldersOnly();
    void folderDialogStartsInHome();
    void plantedPlacesAreLeftAlone_data();
    void plantedPlacesAreLeftAlone();

private:
    // Without a parent the row becomes a top-level file row.
    QTreeWidgetItem* AddRow(QTreeWidgetItem* parent, const QString& name, const QString& status,
                            bool checked);
    // An output row as a run adds it: its place below the work folder and its kind travel with it.
    QTreeWidgetItem* AddOutput(QTreeWidgetItem* parent, const QString& place, lumivex::FileKind kind,
                               bool checked);
    // Returns the names of the dialogs that appeared, in order; the texts they showed go to
    // messages if it is given.
    QStringList RunSave(const QList<ModalDriver::Action>& steps, QStringList* messages = nullptr);

    QTemporaryDir m_config; // what Qt's dialogs keep of their own (QtProject.conf)
    // Held by pointer so that init() can build both anew for every case and cleanup() can choose
    // the order in which they go.
    std::unique_ptr<QTemporaryDir> m_tmp;
    std::unique_ptr<BrowseRepairDlg> m_window;
    QString m_work, m_dest;
};

// Runs once before all cases, so the variable is in place before the first file dialog is built
// and the user's own settings stay out of the tests.
void SavingTest::initTestCase() {
    QVERIFY(m_config.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
}

// A fresh work folder, destination and main window for every case, with the repair tree of one JPEG with
// its outputs, one rebuilt HEIC file and one stopped file row.
void SavingTest::init() {
    m_tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_tmp->isValid());
    // The work folder has a parent of its own, tmp, apart from dest.
    // destinationInsideWorkFolderIsRefused chooses that parent and also compares everything below
    // it.
    m_work = m_tmp->path() + "/tmp/RepairedFiles";
    m_dest = m_tmp->path() + "/dest";
    QVERIFY(QDir().mkpath(m_dest));
    WriteTree(m_work, kWorkOutputs);
    // These globals outlive a case, so they are set again each time and point into the current
    // temporary folder.
    g_data.m_strSettingsRegistryPath = m_tmp->path() + "/settings.ini";
    g_data.m_strTempRepairedPath = m_work;
    g_data.m_strTempFolderName = "RepairedFiles";
    g_data.m_nSavedItemCount = 3;
    g_fScreenDpiScale = 1.0f;

    m_window = std::make_unique<BrowseRepairDlg>();
    m_window->show();
    auto* tree = m_window->findChild<QTreeWidget*>("m_pRepairTree");
    QVERIFY(tree);
    if (tree->columnCount() < 7)
        tree->setColumnCount(7);
    using lumivex::FileKind;
    // The rows below cover each reason to keep or leave an output. Those expected at the
    // destination are a.jpg, its thumbnail, b.jpg and c.heic, the four in kAllSaved.
    QTreeWidgetItem* jpeg = AddRow(nullptr, "photo.jpg", "5", false);
    jpeg->setData(0, Qt::CheckStateRole, QVariant()); // rows with outputs carry no check box
    AddOutput(jpeg, "a.jpg", FileKind::Jpeg, true);
    AddOutput(jpeg, "Thumbnail Repaired/a_[T1].jpg", FileKind::Jpeg, true);
    AddOutput(jpeg, "b.jpg", FileKind::Jpeg, true);
    // Checked but hidden: it must not be saved.
    AddOutput(jpeg, "hidden.jpg", FileKind::Jpeg, true)->setHidden(true);
    AddOutput(jpeg, "unchecked.jpg", FileKind::Jpeg, false);
    // Checked and visible, but of a kind that is not repairable, so it must stay behind although
    // notes.txt exists in the work folder.
    AddOutput(jpeg, "notes.txt", FileKind::NotRepairable, true);
    QTreeWidgetItem* heic = AddRow(nullptr, "shot.heic", "5", false);
    heic->setData(0, Qt::CheckStateRole, QVariant());
    AddOutput(heic, "HEIC_Repaired/c.heic", FileKind::Heic, true);
    // A checked file row, not an output. A file of the same name lies in the work folder, so
    // copying by row name would be caught.
    AddRow(nullptr, "stopped.jpg", "1", true);
    // No run has taken place that would have enabled the button, and click() on a disabled button
    // does nothing.
    m_window->findChild<QPushButton*>("SaveRepairBtn")->setEnabled(true);
    // The counter is global and the expected names contain fixed numbers such as Copy(2)_a.jpg, so
    // every case has to start from the same count.
    g_data.m_nCopyCounter = 0;
}

void SavingTest::cleanup() {
    // The window goes before the folder that its settings and work paths point into.
    m_window.reset();
    m_tmp.reset();
}

QTreeWidgetItem* SavingTest::AddRow(QTreeWidgetItem* parent, const QString& name, const QString& status,
                                    bool checked) {
    auto* tree = m_window->findChild<QTreeWidget*>("m_pRepairTree");
    // Constructing an item with a parent or a tree also inserts it and hands over ownership, so
    // the returned pointer must not be deleted by the caller.
    auto* row = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    row->setText(0, name);
    row->setText(4, status);
    row->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    return row;
}

QTreeWidgetItem* SavingTest::AddOutput(QTreeWidgetItem* parent, const QString& place, lumivex::FileKind kind,
                                       bool checked) {
    // Only the name, place and kind are filled in. The shown name is the last part of the place:
    // "Thumbnail Repaired/a_[T1].jpg" appears as "a_[T1].jpg".
    lumivex::runs::OutputRowPlan plan;
    plan.name = QFileInfo(place).fileName();
    plan.relativePath = place;
    plan.kind = kind;
    QTreeWidgetItem* row = AddRow(parent, plan.name, "4", checked);
    SetOutputFacts(row, plan);
    return row;
}

QStringList SavingTest::RunSave(const QList<ModalDriver::Action>& steps, QStringList* messages) {
    // The driver has to exist before the click: click() runs the whole save, dialogs included,
    // before it returns, so there is no later moment to answer them.
    ModalDriver driver(steps);
    m_window->findChild<QPushButton*>("SaveRepairBtn")->click();
    if (messages)
        *messages = driver.messages;
    return driver.seen;
}

// Folder answers (none needed, Rename, Overwrite, Cancel, Escape) combined with the file answers.
void SavingTest::saveAnswers_data() {
    // Files at the destination before the save, the answers after the folder choice, the dialogs
    // expected in order, and the files afterwards. Paths are relative to the destination.
    QTest::addColumn<FileTree>("before");
    QTest::addColumn<QList<ModalDriver::Action>>("answers");
    QTest::addColumn<QStringList>("dialogs");
    QTest::addColumn<FileTree>("after");

    using D = ModalDriver;
    const QString fileDlg = "QFileDialog", folderDlg = "FolderExist", fileExists = "AlreadyExistFileDlg",
                  finished = "SavingFinishDlg";
    // The destination is chosen by the test itself: the data function runs before init() makes it.
    const FileTree fresh = Prefixed("RepairedFiles/", kAllSaved);
    // Both old names also occur in fresh, so every old file is replaced and the result equals a
    // save into an empty folder.
    const FileTree merged = Merged(kOldConflicts, fresh);

    // RepairedFiles does not exist yet, so the one answer closes the finished dialog.
    QTest::newRow("new output folder: no question")
        << FileTree{} << QList<D::Action>{D::click("OkBtn")} << QStringList{fileDlg, finished} << fresh;
    QTest::newRow("folder exists, Cancel") << kOldConflicts << QList<D::Action>{D::click("CancelBtn")}
                                           << QStringList{fileDlg, folderDlg} << kOldConflicts;
    QTest::newRow("folder exists, Escape cancels")
        << kOldConflicts << QList<D::Action>{D::escape()} << QStringList{fileDlg, folderDlg} << kOldConflicts;
    // The free name goes to an outer folder, and RepairedFiles is made again inside it. That
    // folder is new, so no file question follows and the old files stay as they were.
    QTest::newRow("folder exists, Rename to the next free name")
        << kOldConflicts << QList<D::Action>{D::click("RenameBtn"), D::click("OkBtn")}
        << QStringList{fileDlg, folderDlg, finished}
        << Merged(kOldConflicts, Prefixed("Copy(1)_RepairedFiles/RepairedFiles/", kAllSaved));
    // The first Overwrite answers the folder question, the next two answer for a.jpg and its
    // thumbnail. b.jpg and c.heic do not clash and are copied without asking.
    QTest::newRow("Overwrite, then Overwrite each file")
        << kOldConflicts
        << QList<D::Action>{D::click("OverwriteBtn"), D::click("OverwriteBtn"), D::click("OverwriteBtn"),
                            D::click("OkBtn")}
        << QStringList{fileDlg, folderDlg, fileExists, fileExists, finished} << merged;
    // The first file question is about a.jpg, so that one keeps its old bytes while the thumbnail
    // is replaced.
    QTest::newRow("Overwrite, then Skip and Overwrite")
        << kOldConflicts
        << QList<D::Action>{D::click("OverwriteBtn"), D::click("SkipBtn"), D::click("OverwriteBtn"),
                            D::click("OkBtn")}
        << QStringList{fileDlg, folderDlg, fileExists, fileExists, finished}
        << Merged(merged, {{"RepairedFiles/a.jpg", "old a"}});
    // Copy(1)_a.jpg is taken, so a.jpg becomes Copy(2)_a.jpg. The thumbnail follows with Copy(3):
    // the number runs on from file to file and does not start again in another folder.
    QTest::newRow("Overwrite, then Rename each to a free Copy name")
        << Merged(kOldConflicts, {{"RepairedFiles/Copy(1)_a.jpg", "taken"}})
        << QList<D::Action>{D::click("OverwriteBtn"), D::click("RenameBtn"), D::click("RenameBtn"),
                            D::click("OkBtn")}
        << QStringList{fileDlg, folderDlg, fileExists, fileExists, finished}
        << Merged(Merged(kOldConflicts, fresh),
                  {{"RepairedFiles/a.jpg", "old a"},
                   {"RepairedFiles/Copy(1)_a.jpg", "taken"},
                   {"RepairedFiles/Copy(2)_a.jpg", "new a"},
                   {"RepairedFiles/Thumbnail Repaired/a_[T1].jpg", "old thumbnail"},
                   {"RepairedFiles/Thumbnail Repaired/Copy(3)_a_[T1].jpg", "new thumbnail"}});
    QTest::newRow("Overwrite, then Overwrite All asks once")
        << kOldConflicts
        << QList<D::Action>{D::click("OverwriteBtn"), D::click("OverwriteAllBtn"), D::click("OkBtn")}
        << QStringList{fileDlg, folderDlg, fileExists, finished} << merged;
    // Nothing occupies Copy(1)_a.jpg here, and the expected numbers are still 2 and 3, the same as
    // when each file is renamed on its own.
    QTest::newRow("Overwrite, then Rename All asks once")
        << kOldConflicts
        << QList<D::Action>{D::click("OverwriteBtn"), D::click("RenameAllBtn"), D::click("OkBtn")}
        << QStringList{fileDlg, folderDlg, fileExists, finished}
        << Merged(Merged(kOldConflicts, fresh),
                  {{"RepairedFiles/a.jpg", "old a"},
                   {"RepairedFiles/Copy(2)_a.jpg", "new a"},
                   {"RepairedFiles/Thumbnail Repaired/a_[T1].jpg", "old thumbnail"},
                   {"RepairedFiles/Thumbnail Repaired/Copy(3)_a_[T1].jpg", "new thumbnail"}});
    // Skipping concerns only the two clashing files; b.jpg and c.heic are new and still arrive.
    QTest::newRow("Overwrite, then Skip All still copies the rest")
        << kOldConflicts
        << QList<D::Action>{D::click("OverwriteBtn"), D::click("SkipAllBtn"), D::click("OkBtn")}
        << QStringList{fileDlg, folderDlg, fileExists, finished} << Merged(fresh, kOldConflicts);
    // Escape settles one file at a time, so it is needed twice, where Skip All is asked once.
    QTest::newRow("Overwrite, then Escape leaves each file as Skip does")
        << kOldConflicts
        << QList<D::Action>{D::click("OverwriteBtn"), D::escape(), D::escape(), D::click("OkBtn")}
        << QStringList{fileDlg, folderDlg, fileExists, fileExists, finished} << Merged(fresh, kOldConflicts);
    // All four kept outputs clash here, so Skip All leaves nothing to copy.
    const FileTree allOld = Prefixed("RepairedFiles/", {{"a.jpg", "1"},
                                                        {"b.jpg", "2"},
                                                        {"Thumbnail Repaired/a_[T1].jpg", "3"},
                                                        {"HEIC_Repaired/c.heic", "4"}});
    QTest::newRow("everything skipped: no finished dialog")
        << allOld << QList<D::Action>{D::click("OverwriteBtn"), D::click("SkipAllBtn")}
        << QStringList{fileDlg, folderDlg, fileExists} << allOld;
}

void SavingTest::saveAnswers() {
    QFETCH(FileTree, before);
    QFETCH(QList<ModalDriver::Action>, answers);
    QFETCH(QStringList, dialogs);
    QFETCH(FileTree, after);
    // The old files have to stand at the destination before the click, since they decide which
    // questions are asked.
    WriteTree(m_dest, before);
    // The folder choice comes first in every case but cannot be in the table, because m_dest is
    // made in init().
    answers.prepend(ModalDriver::chooseFolder(m_dest));

    QCOMPARE(RunSave(answers), dialogs);
    QCOMPARE(ReadTree(m_dest), after);
    // The work folder is never touched. A save that went on unchecks every row and disables Save; a
    // cancelled one changes neither.
    QCOMPARE(ReadTree(m_work), kWorkOutputs);
    // A cancelled save is recognised by its last dialog being the folder question. The case where
    // everything was skipped ends with a file question, so it counts as a save that went on and
    // has to uncheck the rows.
    const bool cancelled = dialogs.last() == "FolderExist";
    auto* tree = m_window->findChild<QTreeWidget*>("m_pRepairTree");
    QCOMPARE(tree->topLevelItem(0)->child(0)->checkState(0), cancelled ? Qt::Checked : Qt::Unchecked);
    // The iterator visits file rows and outputs alike. Rows without a check box report Unchecked,
    // so they pass.
    for (QTreeWidgetItemIterator it(tree); *it && !cancelled; ++it)
        QVERIFY((*it)->checkState(0) != Qt::Checked);
    QCOMPARE(m_window->findChild<QPushButton*>("SaveRepairBtn")->isEnabled(), cancelled);
}

void SavingTest::failedCopiesAreReported_data() {
    QTest::addColumn<FileTree>("before");
    QTest::addColumn<QStringList>("missingSources");
    QTest::addColumn<QStringList>("dialogs");
    QTest::addColumn<QString>("report");
    QTest::addColumn<FileTree>("after");

    const FileTree fresh = Prefixed("RepairedFiles/", kAllSaved);
    // The source of a.jpg is removed, yet the file question still comes and is answered with
    // Overwrite. The old file must survive, and of four kept outputs three are saved and one is
    // not.
    QTest::newRow("overwrite with an unreadable source keeps the old file")
        << kOldConflicts << QStringList{"a.jpg"}
        << QStringList{"QFileDialog", "FolderExist", "AlreadyExistFileDlg", "AlreadyExistFileDlg",
                       "SavingFinishDlg"}
        << "3 image(s) saved, 1 not saved." << Merged(fresh, {{"RepairedFiles/a.jpg", "old a"}});
    // A plain file stands where the thumbnail folder belongs. Only the thumbnail is lost, and no
    // file question is asked for it.
    const FileTree blocked = {{"RepairedFiles/Thumbnail Repaired", "a file where the folder should be"}};
    QTest::newRow("thumbnail folder blocked by a file")
        << blocked << QStringList{} << QStringList{"QFileDialog", "FolderExist", "SavingFinishDlg"}
        << "3 image(s) saved, 1 not saved."
        << Merged(Prefixed("RepairedFiles/",
                           {{"a.jpg", "new a"}, {"b.jpg", "new b"}, {"HEIC_Repaired/c.heic", "new heic"}}),
                  blocked);
    // With no file saved the closing dialog is a different one. The two subfolders are made all
    // the same and stay empty.
    QTest::newRow("nothing could be copied")
        << FileTree{}
        << QStringList{"a.jpg", "b.jpg", "Thumbnail Repaired/a_[T1].jpg", "HEIC_Repaired/c.heic"}
        << QStringList{"QFileDialog", "repairFinishDialog"}
        << "No image could be saved.\n4 file(s) could not be copied."
        << FileTree{{"RepairedFiles/Thumbnail Repaired/", {}}, {"RepairedFiles/HEIC_Repaired/", {}}};
}

// A copy that fails never costs the user an existing file, and the save says how many were not saved.
void SavingTest::failedCopiesAreReported() {
    QFETCH(FileTree, before);
    QFETCH(QStringList, missingSources);
    QFETCH(QStringList, dialogs);
    QFETCH(QString, report);
    QFETCH(FileTree, after);
    WriteTree(m_dest, before);
    // Removing the file behind a checked row makes its copy fail while the row still asks for it.
    for (const QString& source : missingSources)
        QVERIFY(QFile::remove(m_work + "/" + source));

    QList<ModalDriver::Action> answers{ModalDriver::chooseFolder(m_dest)};
    // The answers follow from the expected dialogs: Overwrite for the folder question and for each
    // file question, then OK. The first table row has five dialogs and so gets five steps, the
    // folder choice included.
    if (dialogs.contains("FolderExist"))
        answers << ModalDriver::click("OverwriteBtn");
    for (int i = dialogs.count("AlreadyExistFileDlg"); i > 0; --i)
        answers << ModalDriver::click("OverwriteBtn");
    answers << ModalDriver::click("OkBtn");
    QStringList messages;
    QCOMPARE(RunSave(answers, &messages), dialogs);
    // The report has to match one whole message exactly; on failure all messages that were shown
    // are printed.
    QVERIFY2(messages.contains(report), qPrintable(messages.join(" | ")));
    QCOMPARE(ReadTree(m_dest), after);
}

void SavingTest::destinationInsideWorkFolderIsRefused_data() {
    QTest::addColumn<QString>("relativeToWork");
    // Less obvious than the other two: RepairedFiles inside this folder is the work folder itself.
    QTest::newRow("the temporary folder that holds the work folder") << "..";
    QTest::newRow("the work folder itself") << ".";
    QTest::newRow("a folder inside the work folder") << "Thumbnail Repaired";
}

// Saving there would copy each output onto itself; Overwrite would destroy the outputs.
void SavingTest::destinationInsideWorkFolderIsRefused() {
    QFETCH(QString, relativeToWork);
    // Folds the ".." or "." away, so the dialog is given a plain path.
    const QString chosen = QDir::cleanPath(m_work + "/" + relativeToWork);
    // Taken from the parent of the work folder, so that something newly made beside it is noticed
    // too.
    const FileTree workBefore = ReadTree(m_tmp->path() + "/tmp");
    QStringList messages;
    const QStringList seen =
        RunSave({ModalDriver::chooseFolder(chosen), ModalDriver::click("OkBtn")}, &messages);
    QCOMPARE(seen, (QStringList{"QFileDialog", "repairFinishDialog"}));
    QVERIFY(messages.contains("Invalid Folder"));
    QCOMPARE(ReadTree(m_tmp->path() + "/tmp"), workBefore);
    auto* tree = m_window->findChild<QTreeWidget*>("m_pRepairTree");
    // Refusal leaves the outputs checked, so the user can choose another folder.
    QCOMPARE(tree->topLevelItem(0)->child(0)->checkState(0), Qt::Checked);
}

void SavingTest::outputFolderThatCannotBeMadeStopsTheSave() {
    // The name is taken by a file, so the folder cannot be made. This is reported at once, without
    // the question asked for an existing folder.
    WriteTree(m_dest, {{"RepairedFiles", "a file, not a folder"}});
    QStringList messages;
    const QStringList seen =
        RunSave({ModalDriver::chooseFolder(m_dest), ModalDriver::click("OkBtn")}, &messages);
    QCOMPARE(seen, (QStringList{"QFileDialog", "repairFinishDialog"}));
    QVERIFY(messages.contains("Saving Failed"));
    QCOMPARE(ReadTree(m_dest), (FileTree{{"RepairedFiles", "a file, not a folder"}}));
}

// Nothing to copy is no failure: the folders are made, and no dialog follows the folder choice.
void SavingTest::nothingCheckedMakesTheFoldersOnly() {
    auto* tree = m_window->findChild<QTreeWidget*>("m_pRepairTree");
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->data(0, Qt::CheckStateRole).isValid())
            (*it)->setCheckState(0, Qt::Unchecked);
    // Only the folder choice is answered; a further dialog would appear in the returned list and
    // fail the comparison.
    QCOMPARE(RunSave({ModalDriver::chooseFolder(m_dest)}), QStringList{"QFileDialog"});
    QCOMPARE(ReadTree(m_dest),
             (FileTree{{"RepairedFiles/Thumbnail Repaired/", {}}, {"RepairedFiles/HEIC_Repaired/", {}}}));
}

// The folder dialog opens in the user's home, whoever the user is; cancelling it saves nothing.
void SavingTest::folderDialogStartsInHome() {
    const QString home = m_tmp->path() + "/home of the user";
    QVERIFY(QDir().mkpath(home));
    const QByteArray savedHome = qgetenv("HOME");
    // HOME is changed only around the save and after the window was built, so the start folder has
    // to be looked up when the dialog opens.
    qputenv("HOME", QFile::encodeName(home));
    QString opened;
    // An action can be any function taking the dialog's widget. This one notes the folder the
    // dialog shows and then cancels it.
    const QStringList seen = RunSave({[&opened](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        QVERIFY(dialog);
        opened = dialog->directory().absolutePath();
        dialog->reject();
    }});
    // Put back before the comparisons, because a failed one leaves the function and the changed
    // HOME would reach the later cases.
    qputenv("HOME", savedHome);
    QCOMPARE(seen, QStringList{"QFileDialog"});
    QCOMPARE(opened, home);
    // Not even an empty RepairedFiles may be left behind.
    QCOMPARE(ReadTree(m_dest), FileTree{});
}

// What stands at a name below the destination, without following a link.
QString EntryAt(const QString& path) {
    // lstat describes the link itself, where stat would describe its target and hide that a link
    // stands there.
    struct stat info;
    if (lstat(QFile::encodeName(path).constData(), &info) != 0)
        return QStringLiteral("missing");
    if (S_ISLNK(info.st_mode))
        return QStringLiteral("link -> ") + QFile::symLinkTarget(path);
    // The owner is part of the text, so a file of the same name put there by the save under the
    // test's own user would show as a change.
    return QStringLiteral("%1 of uid %2").arg(S_ISDIR(info.st_mode) ? "folder" : "file").arg(info.st_uid);
}

// Someone else put a link, or a folder or file of theirs, where the save writes. Their folder "theirs"
// never changes, nothing is written through or into what they put there, and the user is told.
void SavingTest::plantedPlacesAreLeftAlone_data() {
    // An empty "saved" tree means that the whole save is refused; plantedPlacesAreLeftAlone()
    // derives its last checks from that.
    QTest::addColumn<QString>("planted"); // below the destination
    QTest::addColumn<QString>("kind");    // link (to "theirs"), link to file, foreign folder, foreign file
    QTest::addColumn<QList<ModalDriver::Action>>("answers");
    QTest::addColumn<QStringList>("dialogs");
    QTest::addColumn<QString>("title");
    QTest::addColumn<FileTree>("saved"); // below RepairedFiles afterwards, when the save went on

    using D = ModalDriver;
    // One OK for the single message of a refused save. Where the save goes on there are two, one
    // for the message and one for the finished dialog.
    const QList<D::Action> told{D::click("OkBtn")};
    const QStringList refused{"QFileDialog", "repairFinishDialog"};
    QTest::newRow("RepairedFiles a link to another folder")
        << "RepairedFiles"
        << "link" << told << refused << "Saving Failed" << FileTree{};
    QTest::newRow("RepairedFiles another user's folder")
        << "RepairedFiles"
        << "foreign folder" << told << refused << "Saving Failed" << FileTree{};
    QTest::newRow("RepairedFiles another user's file")
        << "RepairedFiles"
        << "foreign file" << told << refused << "Saving Failed" << FileTree{};
    // Overwrite of the folder, then Overwrite of the file in the link's place: every other output is
    // saved, the link stays a link.
    QTest::newRow("a file in it planted as a link")
        << "RepairedFiles/a.jpg"
        << "link to file"
        << QList<D::Action>{D::click("OverwriteBtn"), D::click("OverwriteBtn"), D::click("OkBtn"),
                            D::click("OkBtn")}
        << QStringList{"QFileDialog", "FolderExist", "AlreadyExistFileDlg", "repairFinishDialog",
                       "SavingFinishDlg"}
        << "Not Saved"
        << FileTree{{"b.jpg", "new b"},
                    {"Thumbnail Repaired/a_[T1].jpg", "new thumbnail"},
                    {"HEIC_Repaired/c.heic", "new heic"}};
    // Overwrite All must not override the owner either: a.jpg is reported as not saved and the
    // other three outputs arrive.
    QTest::newRow("another user's file in it")
        << "RepairedFiles/a.jpg"
        << "foreign file"
        << QList<D::Action>{D::click("OverwriteBtn"), D::click("OverwriteAllBtn"), D::click("OkBtn"),
                            D::click("OkBtn")}
        << QStringList{"QFileDialog", "FolderExist", "AlreadyExistFileDlg", "repairFinishDialog",
                       "SavingFinishDlg"}
        << "Not Saved"
        << FileTree{{"b.jpg", "new b"},
                    {"Thumbnail Repaired/a_[T1].jpg", "new thumbnail"},
                    {"HEIC_Repaired/c.heic", "new heic"}};
    // No question about the thumbnail in the linked folder: nothing there is the user's to settle.
    QTest::newRow("its thumbnail folder a link")
        << "RepairedFiles/Thumbnail Repaired"
        << "link" << QList<D::Action>{D::click("OverwriteBtn"), D::click("OkBtn"), D::click("OkBtn")}
        << QStringList{"QFileDialog", "FolderExist", "repairFinishDialog", "SavingFinishDlg"} << "Not Saved"
        << FileTree{{"a.jpg", "new a"}, {"b.jpg", "new b"}, {"HEIC_Repaired/c.heic", "new heic"}};
}

void SavingTest::plantedPlacesAreLeftAlone() {
    QFETCH(QString, planted);
    QFETCH(QString, kind);
    QFETCH(QList<ModalDriver::Action>, answers);
    QFETCH(QStringList, dialogs);
    QFETCH(QString, title);
    QFETCH(FileTree, saved);
    const bool foreign = kind.startsWith("foreign");
    // Giving a file to another user takes root rights, so for other users these rows are skipped
    // and only the link rows run.
    if (foreign && getuid() != 0)
        QSKIP("needs root to give a folder or file to another user");
    // Their folder, with a file of the name the save would write.
    const QString theirs = m_tmp->path() + "/theirs";
    // The names match those of a.jpg and its thumbnail, so a save that followed the link would
    // change these bytes.
    WriteTree(theirs, {{"a.jpg", "their a"}, {"a_[T1].jpg", "their thumbnail"}});
    const QString place = m_dest + "/" + planted;
    // For a place inside RepairedFiles this makes that folder as the test's own user, which is why
    // those rows begin with the folder question.
    QVERIFY(QDir().mkpath(QFileInfo(place).path()));
    if (kind == "link")
        QVERIFY(QFile::link(theirs, place));
    else if (kind == "link to file")
        QVERIFY(QFile::link(theirs + "/a.jpg", place));
    else if (kind == "foreign folder")
        WriteTree(place, {{"a.jpg", "their a"}});
    else
        QVERIFY(writeFile(place, "their a"));
    if (foreign) {
        // The contents are handed over first, then the place itself. For a plain file the loop
        // finds nothing and only the last chown applies.
        QDirIterator it(place, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            QCOMPARE(chown(QFile::encodeName(it.next()).constData(), 65534, 65534), 0);
        QCOMPARE(chown(QFile::encodeName(place).constData(), 65534, 65534), 0);
    }
    // All three records are taken after planting and before the save, so they describe what the
    // save has to leave as it was.
    const FileTree theirsBefore = ReadTree(theirs);
    const FileTree placeBefore = kind == "foreign folder" ? ReadTree(place) : FileTree();
    const QString entryBefore = EntryAt(place);

    answers.prepend(ModalDriver::chooseFolder(m_dest));
    QStringList messages;
    QCOMPARE(RunSave(answers, &messages), dialogs);

    QCOMPARE(ReadTree(theirs), theirsBefore);
    QCOMPARE(EntryAt(place), entryBefore);
    if (kind == "foreign folder")
        QCOMPARE(ReadTree(place), placeBefore);
    // Told where, by the place's own path.
    QVERIFY2(messages.contains(title), qPrintable(messages.join(" | ")));
    // The title must be a whole message, while the path only has to occur somewhere within one.
    const QString shown = QDir::toNativeSeparators(place);
    QVERIFY2(
        std::any_of(messages.cbegin(), messages.cend(), [&](const QString& m) { return m.contains(shown); }),
        qPrintable(messages.join(" | ")));
    const bool wentOn = !saved.isEmpty();
    if (wentOn) {
        FileTree got = ReadTree(m_dest + "/RepairedFiles");
        // The planted entry is taken out before comparing, since it was checked above:
        // "RepairedFiles/a.jpg" becomes the key "a.jpg". A linked folder with content has no key
        // of its own, and removing it changes nothing.
        got.remove(planted.mid(QStringLiteral("RepairedFiles/").size()));
        QCOMPARE(got, saved);
    }
    // A refused folder leaves the rows as they were, for a save into another folder.
    auto* tree = m_window->findChild<QTreeWidget*>("m_pRepairTree");
    QCOMPARE(tree->topLevelItem(0)->child(0)->checkState(0), wentOn ? Qt::Unchecked : Qt::Checked);
    QCOMPARE(ReadTree(m_work), kWorkOutputs);
}

// Unlike a test of plain values, this one needs the application object that QTEST_MAIN sets up,
// because it shows real windows and dialogs.
QTEST_MAIN(SavingTest)
#include "tst_saving.moc"
