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

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QTreeWidgetItemIterator>

namespace {

constexpr int kNameColumn = RepairTreeColumn::Name;

// File rows name the damaged input, not an output; only output rows have a file in the work folder.
bool IsOutputRow(const QTreeWidgetItem* row) {
    return RowStatusOf(row) == RowStatus::OutputRow;
}

// Overwrites target with a copy of source without ever leaving it half written: the copy goes to a
// temporary file beside the target, which replaces the target only once it is complete. On any failure
// the old target stays as it was.
bool ReplaceWithCopy(const QString& source, const QString& target) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 got = in.read(chunk.data(), chunk.size());
        if (got < 0 || (got > 0 && out.write(chunk.constData(), got) != got)) {
            out.cancelWriting();
            out.commit();
            return false;
        }
        if (got == 0)
            break;
    }
    return out.commit();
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
    g_data.m_strChosenFolder = QFileDialog::getExistingDirectory(
        this, tr("Select Folder"), QStringLiteral("/root"), QFileDialog::ShowDirsOnly);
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
    if (!saveFile.PrepareOutputFolder(g_data.m_strSaveFolder)) {
        ShowSaveMessage(
            this, tr("Saving Failed"),
            tr("The folder could not be created:\n%1").arg(QDir::toNativeSeparators(g_data.m_strSaveFolder)));
        return;
    }
    if (g_data.m_bFolderCancel)
        return;
    if (g_data.m_bFolderRename)
        g_data.m_strChosenFolder += QLatin1Char('/') + g_data.m_strFolderName;

    const int failed = CopyRepairedFiles(g_data.m_strTempRepairedPath);
    const int copied = g_data.m_nCopiedCount;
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

int BrowseRepairDlg::CopyRepairedFiles(const QString& workFolder) {
    const QString workName = QFileInfo(workFolder).fileName();
    const QString heicFolder = QLatin1String(lumivex::places::kHeicFolderName);
    const QString thumbnailFolder = QLatin1String(lumivex::places::kThumbnailFolderName);
    const bool workHasHeic = QFileInfo(workFolder + QLatin1Char('/') + heicFolder).isDir();

    // After a folder rename the chosen folder already ends in the new name; the outputs go one level
    // deeper, into its own RepairedFiles.
    const QString root = g_data.m_strChosenFolder + QLatin1Char('/') + workName + QLatin1Char('/');
    g_data.m_strSaveFolder = root;
    QDir().mkpath(root + thumbnailFolder);
    if (workHasHeic)
        QDir().mkpath(root + heicFolder);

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
                const bool done = overwrite ? ReplaceWithCopy(source, target) : QFile::copy(source, target);
                if (done)
                    ++g_data.m_nCopiedCount;
                else
                    ++failed;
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
    return failed;
}

// False only when the output folder cannot be made; a cancelled save returns true with m_bFolderCancel set.
bool SaveFile::PrepareOutputFolder(const QString& path) {
    if (!QFileInfo(path).isDir())
        return QDir().mkdir(path);
    g_pFolderExist->exec();
    // Closing the question without an answer (Escape) must not write into the existing folder.
    if (!g_data.m_bFolderRename && !g_data.m_bFolderOverwrite)
        g_data.m_bFolderCancel = 1;
    if (g_data.m_bFolderCancel)
        return true;
    g_data.m_strSaveFolder =
        g_data.m_strDestinationDir + QLatin1Char('/') + g_data.m_strFolderName + QLatin1Char('/');
    return QFileInfo(g_data.m_strSaveFolder).isDir() || QDir().mkdir(g_data.m_strSaveFolder);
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
