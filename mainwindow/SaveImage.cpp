// Saving the outputs the user keeps: from the work folder into <chosen folder>/RepairedFiles (or a
// renamed output folder), with the folder-exists and file-exists questions and the finishing dialog.
#include "app/GlobalData.h"
#include "common/FileKind.h"
#include "common/OutputPlaces.h"
#include "dialogs/AlreadyExistFileDlg.h"
#include "dialogs/FolderExist.h"
#include "dialogs/SaveNames.h"
#include "dialogs/SavingFinishDlg.h"
#include "dialogs/repairFinishDialog.h"
#include "jpeg/SaveFile.h"
#include "layout/ScaledGeometry.h"
#include "mainwindow/BrowseRepairDlg.h"
#include "mainwindow/MyTreeWidget.h"
#include "mainwindow/RepairTree.h"
#include "platform/PlatformFiles.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTreeWidgetItemIterator>

namespace {

constexpr int kNameColumn = RepairTreeColumn::Name;

// File rows name the damaged input, not an output; only output rows have a file in the work folder.
bool IsOutputRow(const QTreeWidgetItem* row) {
    return RowStatusOf(row) == RowStatus::OutputRow;
}

// The chosen folder may be a shared one, where someone else can put a link or a folder of theirs under
// the names a save uses. Everything below it is therefore made and written by the platform layer, one
// level at a time and never through a link. Null when path does not lie below the chosen folder.
QString BelowChosenFolder(const QString& path) {
    const QString& chosen = g_data.m_strDestinationDir;
    if (chosen.isEmpty() || !path.startsWith(chosen))
        return QString();
    const QString rest = path.mid(chosen.size());
    if (rest.isEmpty() || (!chosen.endsWith(QLatin1Char('/')) && !rest.startsWith(QLatin1Char('/'))))
        return QString();
    return rest;
}

platform::PlaceResult MakeBelowChosenFolder(const QString& folder) {
    const QString relative = BelowChosenFolder(folder);
    if (relative.isNull())
        return platform::PlaceResult::Failed;
    return platform::MakeFoldersBelow(g_data.m_strDestinationDir, relative);
}

// A copy of source as a new file at target, or with replace in place of the user's own file there; the
// old file stays as it was on any failure.
platform::PlaceResult CopyBelowChosenFolder(const QString& source, const QString& target, bool replace) {
    const QString relative = BelowChosenFolder(target);
    QFile in(source);
    if (relative.isNull() || !in.open(QIODevice::ReadOnly))
        return platform::PlaceResult::Failed;
    return replace ? platform::ReplaceOwnFileBelow(g_data.m_strDestinationDir, relative, in)
                   : platform::WriteNewFileBelow(g_data.m_strDestinationDir, relative, in);
}

QString ShownPath(const QString& path) {
    return QDir::toNativeSeparators(QDir::cleanPath(path));
}

// Whether an output folder named outputName below chosen would be the work folder or lie inside it. Saving
// there would copy every output onto itself, and Overwrite would destroy it.
bool OutputFolderInsideWorkFolder(const QString& chosen, const QString& outputName) {
    const QString work = QFileInfo(g_data.m_strTempRepairedPath).canonicalFilePath();
    const QString chosenCanonical = QFileInfo(chosen).canonicalFilePath();
    if (work.isEmpty() || chosenCanonical.isEmpty())
        return false;
    QString output = QDir(chosenCanonical).filePath(outputName);
    if (QFileInfo::exists(output))
        output = QFileInfo(output).canonicalFilePath();
    return output == work || output.startsWith(work + QLatin1Char('/'));
}

void ShowSaveMessage(QWidget* mainWindow, const QString& title, const QString& message) {
    repairFinishDialog box(mainWindow);
    box.label_8->setText(title);
    box.repairedLabl->setText(message);
    CenterWidgetInRect(&box, mainWindow->geometry());
    box.exec();
}

} // namespace

void BrowseRepairDlg::SaveImage() {
    // The user's own home: "/root" would be another user's, readable by root alone.
    g_data.m_strChosenFolder = QFileDialog::getExistingDirectory(this, tr("Select Folder"), QDir::homePath(),
                                                                 QFileDialog::ShowDirsOnly);
    const QString finishedBase = g_data.m_strChosenFolder;
    if (g_data.m_strChosenFolder.isEmpty())
        return;
    if (OutputFolderInsideWorkFolder(g_data.m_strChosenFolder, g_data.m_strTempFolderName)) {
        ShowSaveMessage(this, tr("Invalid Folder"),
                        tr("The repaired files cannot be saved into the program's own work folder. Please "
                           "choose another folder."));
        return;
    }

    g_data.m_strDestinationDir = g_data.m_strChosenFolder;
    g_data.m_bOverwriteThis = g_data.m_bRenameThis = g_data.m_bSkipThis = 0;
    g_data.m_bOverwriteAll = g_data.m_bRenameAll = g_data.m_bSkipAll = 0;
    g_data.m_nCopiedCount = 0;
    g_data.m_bFolderCancel = g_data.m_bFolderRename = g_data.m_bFolderOverwrite = 0;
    g_data.m_strFolderName = g_data.m_strTempFolderName;

    // Each save asks with a fresh pair of dialogs; the previous save's pair is no longer shown.
    delete g_pFolderExist;
    delete g_pAlreadyExistFileDlg;
    g_pFolderExist = new FolderExist();
    g_pAlreadyExistFileDlg = new AlreadyExistFileDlg(nullptr);
    CenterWidgetInRect(g_pFolderExist, geometry());
    CenterWidgetInRect(g_pAlreadyExistFileDlg, geometry());

    g_data.m_strSaveFolder =
        g_data.m_strDestinationDir + QLatin1Char('/') + g_data.m_strFolderName + QLatin1Char('/');
    SaveFile saveFile;
    switch (saveFile.PrepareOutputFolder(g_data.m_strSaveFolder)) {
    case SaveFile::OutputFolder::Ready:
        break;
    case SaveFile::OutputFolder::NotMade:
        ShowSaveMessage(
            this, tr("Saving Failed"),
            tr("The folder could not be created:\n%1").arg(QDir::toNativeSeparators(g_data.m_strSaveFolder)));
        return;
    case SaveFile::OutputFolder::NotOwn:
        ShowSaveMessage(this, tr("Saving Failed"),
                        tr("%1\nis a link, or a file or folder of another user. Nothing was saved there.\n"
                           "Please choose another folder.")
                            .arg(ShownPath(g_data.m_strSaveFolder)));
        return;
    }
    if (g_data.m_bFolderCancel)
        return;
    if (g_data.m_bFolderRename)
        g_data.m_strChosenFolder += QLatin1Char('/') + g_data.m_strFolderName;

    QStringList refused;
    const int failed = CopyRepairedFiles(g_data.m_strTempRepairedPath, &refused);
    const int copied = g_data.m_nCopiedCount;
    if (!refused.isEmpty()) {
        constexpr int kShownPlaces = 10;
        QStringList shown = refused.mid(0, kShownPlaces);
        if (refused.size() > kShownPlaces)
            shown << QStringLiteral("...");
        ShowSaveMessage(this, tr("Not Saved"),
                        tr("A link, or a file or folder of another user, stands in these places. Nothing was "
                           "written there:\n%1")
                            .arg(shown.join(QLatin1Char('\n'))));
    }
    if (copied != 0) {
        SavingFinishDlg finished(this, finishedBase + QLatin1Char('/') + g_data.m_strFolderName);
        finished.SetSaveCounts(copied, failed);
        CenterWidgetInRect(&finished, geometry());
        finished.exec();
    } else if (failed != 0) {
        ShowSaveMessage(this, tr("Saving Failed"),
                        tr("No image could be saved.\n%1 file(s) could not be copied.").arg(failed));
    }
}

int BrowseRepairDlg::CopyRepairedFiles(const QString& workFolder, QStringList* refused) {
    const QString workName = QFileInfo(workFolder).fileName();
    const QString heicFolder = QLatin1String(lumivex::places::kHeicFolderName);
    const QString thumbnailFolder = QLatin1String(lumivex::places::kThumbnailFolderName);
    const bool workHasHeic = QFileInfo(workFolder + QLatin1Char('/') + heicFolder).isDir();

    // After a folder rename the chosen folder already ends in the new name; the outputs go one level
    // deeper, into its own RepairedFiles.
    const QString root = g_data.m_strChosenFolder + QLatin1Char('/') + workName + QLatin1Char('/');
    g_data.m_strSaveFolder = root;
    // Places not written because a link, or another user's file or folder, stands there; each once.
    QStringList notOwn;
    auto noteNotOwn = [&notOwn](const QString& path) {
        if (!notOwn.contains(ShownPath(path)))
            notOwn << ShownPath(path);
    };
    if (MakeBelowChosenFolder(root + thumbnailFolder) == platform::PlaceResult::NotOwn)
        noteNotOwn(root + thumbnailFolder);
    if (workHasHeic && MakeBelowChosenFolder(root + heicFolder) == platform::PlaceResult::NotOwn)
        noteNotOwn(root + heicFolder);

    SaveFile saveFile;
    int failed = 0;
    for (QTreeWidgetItemIterator it(m_pRepairTree); *it; ++it) {
        QTreeWidgetItem* row = *it;
        if (row->checkState(kNameColumn) != Qt::Checked || row->isHidden() || !IsOutputRow(row))
            continue;
        const QString name = row->text(kNameColumn);
        g_data.m_strCurrentSuffix = QFileInfo(workFolder + QLatin1Char('/') + name).suffix();
        // Only JPEG outputs and rebuilt HEIC files are saved, each to the same place below the output
        // folder as it has below the work folder: the kind and the place its writer gave it decide.
        const lumivex::FileKind kind = OutputKindOf(row);
        const QString relative = OutputPlaceOf(row);
        QString source, target;
        if ((kind == lumivex::FileKind::Jpeg || kind == lumivex::FileKind::Heic) && !relative.isEmpty()) {
            source = workFolder + QLatin1Char('/') + relative;
            target = root + relative;
        }

        // Nothing is asked about, or written into, a folder that is not a real folder of the user's.
        if (!target.isEmpty()) {
            const QString targetFolder = target.left(target.lastIndexOf(QLatin1Char('/')) + 1);
            if (platform::InspectBelow(g_data.m_strDestinationDir, BelowChosenFolder(targetFolder)) ==
                platform::EntryKind::Other) {
                noteNotOwn(targetFolder);
                ++failed;
                target.clear();
            }
        }
        if (!target.isEmpty()) {
            bool overwrite = false;
            if (g_data.m_bFolderOverwrite) {
                g_data.m_strTargetFileName = name;
                g_data.m_strTargetFolder = target.left(target.lastIndexOf(QLatin1Char('/')) + 1);
                if (saving::IsTaken(target)) {
                    target = saveFile.ResolveExistingTarget(target);
                    overwrite =
                        (g_data.m_bOverwriteThis || g_data.m_bOverwriteAll) && saving::IsTaken(target);
                }
            }
            if (!target.isEmpty()) {
                switch (CopyBelowChosenFolder(source, target, overwrite)) {
                case platform::PlaceResult::Done:
                    ++g_data.m_nCopiedCount;
                    break;
                case platform::PlaceResult::NotOwn:
                    noteNotOwn(target);
                    ++failed;
                    break;
                case platform::PlaceResult::Taken:
                case platform::PlaceResult::Failed:
                    ++failed;
                    break;
                }
            }
        }
        row->setCheckState(kNameColumn, Qt::Unchecked);
        checkBox1_2->setCheckState(Qt::Unchecked);
    }

    SaveRepairBtn->show();
    SaveRepairBtn->setEnabled(false);
    for (QTreeWidgetItemIterator it(m_pRepairTree); *it; ++it)
        if ((*it)->checkState(kNameColumn) == Qt::Checked)
            (*it)->setCheckState(kNameColumn, Qt::Unchecked);
    g_data.m_bFolderOverwrite = 0;
    g_data.m_strTargetFolder.clear();
    if (refused)
        *refused = notOwn;
    return failed;
}

namespace {

SaveFile::OutputFolder OutputFolderOf(platform::PlaceResult made) {
    switch (made) {
    case platform::PlaceResult::Done:
        return SaveFile::OutputFolder::Ready;
    case platform::PlaceResult::NotOwn:
        return SaveFile::OutputFolder::NotOwn;
    case platform::PlaceResult::Taken:
    case platform::PlaceResult::Failed:
        break;
    }
    return SaveFile::OutputFolder::NotMade;
}

} // namespace

// Only a real folder of the user's is used, or asked about: a link there (to a folder of anyone's) or
// another user's folder is refused before anything is asked. A cancelled save is Ready with
// m_bFolderCancel set.
SaveFile::OutputFolder SaveFile::PrepareOutputFolder(const QString& path) {
    const QString relative = BelowChosenFolder(path);
    if (relative.isNull())
        return OutputFolder::NotMade;
    switch (platform::InspectBelow(g_data.m_strDestinationDir, relative)) {
    case platform::EntryKind::Missing:
        return OutputFolderOf(platform::MakeFoldersBelow(g_data.m_strDestinationDir, relative));
    case platform::EntryKind::OwnFolder:
        break;
    case platform::EntryKind::OwnFile:
        return OutputFolder::NotMade;
    case platform::EntryKind::Other:
        return OutputFolder::NotOwn;
    }
    g_pFolderExist->exec();
    // Closing the question without an answer (Escape) must not write into the existing folder.
    if (!g_data.m_bFolderRename && !g_data.m_bFolderOverwrite)
        g_data.m_bFolderCancel = 1;
    if (g_data.m_bFolderCancel)
        return OutputFolder::Ready;
    g_data.m_strSaveFolder =
        g_data.m_strDestinationDir + QLatin1Char('/') + g_data.m_strFolderName + QLatin1Char('/');
    return OutputFolderOf(MakeBelowChosenFolder(g_data.m_strSaveFolder));
}

// The path to copy the current output to, or an empty string to leave it out.
QString SaveFile::ResolveExistingTarget(const QString& target) {
    if (!saving::IsTaken(target))
        return target;
    if (!g_data.m_bOverwriteAll && !g_data.m_bRenameAll) {
        if (g_data.m_bSkipAll)
            return QString();
        g_data.m_bOverwriteThis = g_data.m_bRenameThis = g_data.m_bSkipThis = 0;
        g_pAlreadyExistFileDlg->exec();
    }
    if (g_data.m_bSkipAll || g_data.m_bSkipThis)
        return QString();
    // A new name stays in the output's own folder.
    if (g_data.m_bRenameThis) {
        g_data.m_strTargetFileName = g_data.m_strRenameTo;
        return saving::CurrentTargetFolder() + g_data.m_strTargetFileName;
    }
    if (g_data.m_bOverwriteThis || g_data.m_bOverwriteAll)
        return target;
    if (g_data.m_bRenameAll) {
        const QString folder = saving::CurrentTargetFolder();
        g_data.m_strTargetFileName =
            saving::NextFreeCopyName(folder, g_data.m_strTargetFileName, g_data.m_nCopyCounter);
        return folder + g_data.m_strTargetFileName;
    }
    // Closed without an answer: the existing file stays, as with Skip.
    return QString();
}
