// The standard batch: every checked file row of the snapshot goes down the per-file road; what the road
// produced becomes output rows, statuses and links through queued requests that name rows by ID.
#include "app/GlobalData.h"
#include "common/FileKind.h"
#include "common/OutputNames.h"
#include "common/OutputPlaces.h"
#include "mainwindow/BrowseRepairDlg.h"
#include "mainwindow/RepairTree.h"
#include "runs/RepairRoad.h"

#include <QFileInfo>
#include <QImageReader>
#include <QtDebug>

namespace {

using lumivex::FileKind;

// A row's kind as the list took it; everything but JPEG and HEIC is a RAW or TIFF file.
FileKind KindOfName(const QString& name) {
    return lumivex::listedKindOfSuffix(QFileInfo(name).suffix().toUpper(), Qt::CaseSensitive);
}

// Only the size is wanted: the reader takes it from the header without decoding the pixels, and the worker
// never makes a QPixmap, which belongs to the GUI thread. An unreadable image counts as 0 x 0.
QSize OutputImageSize(const QString& path) {
    QImageReader reader(path);
    const QSize size = reader.size();
    return size.isValid() ? size : QSize(0, 0);
}

bool StopSeen() {
    return g_data.m_bStopRequested.load() != 0;
}

} // namespace

void BrowseRepairDlg::StandardRepair(const QList<RepairRowInfo>& rows) {
    g_data.m_bRepairRunning = 0;
    for (int* answer :
         {&g_data.m_bOverwriteThis, &g_data.m_bRenameThis, &g_data.m_bSkipThis, &g_data.m_bOverwriteAll,
          &g_data.m_bRenameAll, &g_data.m_bSkipAll, &g_data.m_bFolderCancel, &g_data.m_bFolderRename})
        *answer = 0;
    g_data.m_nAnalysedFileSize = 0;
    g_data.m_bResultsShown = 1;
    g_data.m_bPhaseRepairing = 1;
    g_data.m_bPhaseFilesListed = 0;
    Request(&BrowseRepairDlg::Showlabel);

    const uint total = static_cast<uint>(rows.size());
    Request(&BrowseRepairDlg::SetProgressBarValue, total);
    Request(&BrowseRepairDlg::displayItem);
    Request(&BrowseRepairDlg::Showlabel);
    Request(&BrowseRepairDlg::SetCheckBoxEnabled);

    g_data.m_strTempFolderName = QLatin1String(lumivex::places::kWorkFolderName);
    const QString workFolder = lumivex::places::workFolderPath();
    // Creates and empties the work folder, forgets the previous run's names and saved items, clears the
    // stop flag and marks the run as running.
    lumivex::runs::BeginRun(workFolder);

    uint begun = 0;
    for (const RepairRowInfo& row : rows) {
        if (!row.m_bChecked)
            continue;
        const uint id = row.m_nRowId;
        if (StopSeen()) {
            Request(&BrowseRepairDlg::MarkRowsStopped, id);
            break;
        }
        ++begun;
        Request(&BrowseRepairDlg::EnableProgressBar);
        qDebug() << row.m_strPath;
        const QString progressFile = tr("Repairing file ") + QString::number(begun) + QLatin1Char(' ') +
                                     tr("of") + QLatin1Char(' ') + QString::number(total);
        const QString percent = QString::number(total ? begun * 100 / total : 0) + QStringLiteral(" %");
        Request(&BrowseRepairDlg::ShowProgressLabel, progressFile, percent);
        if (StopSeen()) {
            Request(&BrowseRepairDlg::MarkRowsStopped, id);
            break;
        }
        if (total == 1)
            Request(&BrowseRepairDlg::SetOverAllProgress, 1);
        else
            Request(&BrowseRepairDlg::SetOverAllProgressOne, begun);

        const lumivex::runs::RoadResult result = lumivex::runs::RepairOneFile(row.m_strPath);
        if (StopSeen()) {
            Request(&BrowseRepairDlg::MarkRowsStopped, id);
            break;
        }
        if (result.status == RowStatus::Failed) {
            Request(&BrowseRepairDlg::SetRowStatus, id, static_cast<uint>(RowStatus::Failed));
            Request(&BrowseRepairDlg::setCustomButton, id);
        } else if (result.outputs.isEmpty()) {
            Request(&BrowseRepairDlg::SetRowStatus, id, static_cast<uint>(RowStatus::NoOutput));
        }

        // Thumbnails listed first are shown after the image they belong to.
        QStringList outputs = lumivex::relativePathsOf(result.outputs);
        if (!outputs.isEmpty() && outputs.first().contains(QLatin1String("_[T1]")))
            std::reverse(outputs.begin(), outputs.end());

        const FileKind kind = KindOfName(row.m_strName);
        QList<QSize> sizes;
        int widest = 0;
        for (const QString& output : outputs) {
            const QSize size = kind == FileKind::Heic ? QSize() : OutputImageSize(workFolder + "/" + output);
            sizes << size;
            widest = std::max(widest, size.width());
        }

        bool stopped = false;
        for (int i = 0; i < outputs.size(); ++i) {
            if (StopSeen()) {
                stopped = true;
                break;
            }
            // Outputs in subfolders are named by their file name alone; where they lie follows from it.
            QString name = QFileInfo(outputs[i]).fileName();
            name.remove(QLatin1Char('/'));
            QString type;
            bool makesRepaired = false;
            switch (kind) {
            case FileKind::Jpeg:
                if (lumivex::isThumbnailOutputName(name)) {
                    type = tr("Thumbnail");
                } else {
                    type = tr("Repaired");
                    makesRepaired = true;
                }
                break;
            case FileKind::Heic:
                type = tr("Repaired");
                makesRepaired = i == 0;
                break;
            case FileKind::RawOrTiff:
            case FileKind::NotRepairable:
                // The widest preview is the extracted image; narrower ones are its thumbnails.
                type = sizes[i].width() == widest ? tr("Extracted") : tr("Thumbnail");
                makesRepaired = i == 0;
                break;
            }
            const QString resolution = kind == FileKind::Heic ? QString() : ResolutionText(sizes[i]);
            Request(&BrowseRepairDlg::AddOutputRow, id, name, type, resolution, false);
            if (makesRepaired) {
                Request(&BrowseRepairDlg::SetRowStatus, id, static_cast<uint>(RowStatus::HasOutputs));
                Request(&BrowseRepairDlg::showCustomButton, id);
            }
            if (StopSeen()) {
                stopped = true;
                break;
            }
            Request(&BrowseRepairDlg::ExpandThumb, id);
        }
        if (stopped) {
            Request(&BrowseRepairDlg::MarkRowsStopped, id);
            break;
        }
        Request(&BrowseRepairDlg::ClearRowCheckBox, id);
    }

    if (StopSeen())
        g_data.m_bRepairRunning = 0;
    Request(&BrowseRepairDlg::FinishRepairRows);
    Request(&BrowseRepairDlg::ShowThumblabl);
    Request(&BrowseRepairDlg::SetCheckBoxEnabled);
    Request(&BrowseRepairDlg::ThumbChbox);
    Request(&BrowseRepairDlg::SelectAllLable);
    Request(&BrowseRepairDlg::CompletionMsgBox);
    m_requestPacer.Flush();
    lumivex::runs::EndRun();
}
