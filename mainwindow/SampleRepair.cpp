// The advanced repair from the results page: a failed row's link explains the repair and leads to the
// sample-file dialog, whose Repair starts the worker on one of the two sample routines below. The routines
// follow the standard batch's contract: they read the row snapshot and change the window only through
// queued requests naming rows by ID.
#include "app/GlobalData.h"
#include "common/FileKind.h"
#include "common/OutputPlaces.h"
#include "common/RowReason.h"
#include "dialogs/AdvancedRepairDlg.h"
#include "dialogs/ReferenceFileDlg.h"
#include "heic/HeicLayout.h"
#include "jpeg/jpg_repair.h"
#include "layout/ScaledGeometry.h"
#include "mainwindow/BrowseRepairDlg.h"
#include "mainwindow/RepairTree.h"
#include "runs/RepairRoad.h"

#include <QDir>
#include <QFileInfo>
#include <QTreeWidgetItem>

namespace {

bool IsJpegName(const QString& name) {
    return lumivex::kindOfName(name) == lumivex::FileKind::Jpeg;
}

// HEIC or HEIF.
bool IsHeicName(const QString& name) {
    return lumivex::kindOfName(name) == lumivex::FileKind::Heic;
}

// Rows the standard run, an earlier sample run or a stop left waiting for a sample.
bool AwaitsSample(unsigned status) {
    return status == static_cast<unsigned>(RowStatus::Failed) ||
           status == static_cast<unsigned>(RowStatus::AwaitingSample) ||
           status == static_cast<unsigned>(RowStatus::SampleTried);
}

bool StopSeen() {
    return g_data.m_bStopRequested.load() != 0;
}

// Sample runs add to the standard run's work folder and never empty it.
QString WorkFolder() {
    if (g_data.m_strTempRepairedPath.isEmpty()) {
        g_data.m_strTempFolderName = QLatin1String(lumivex::places::kWorkFolderName);
        g_data.m_strTempRepairedPath = lumivex::places::workFolderPath();
    }
    QDir().mkpath(g_data.m_strTempRepairedPath);
    return g_data.m_strTempRepairedPath;
}

// One target down the per-file road with the sample. A sample of the other kind would send a HEIC file
// down the template rebuild, so it fails here instead.
lumivex::runs::RoadResult RepairWithSample(const QString& path, const QString& sample, bool heic) {
    lumivex::runs::RoadResult result;
    result.status = RowStatus::Failed;
    result.reason = lumivex::RowReason::of(lumivex::Reason::NotRepairedWithSample);
    if (sample.isEmpty() || (heic ? !IsHeicName(sample) : !IsJpegName(sample)))
        return result;
    // The standard run listed the file's thumbnails under its row already.
    return lumivex::runs::RepairOneFile(path, sample, lumivex::runs::EmbeddedImages::AlreadyListed);
}

} // namespace

// A sample run's one output: a ticked row, worded as the standard run words it.
void BrowseRepairDlg::RequestOutputRow(uint id, const lumivex::RepairOutput& output, lumivex::FileKind kind) {
    const lumivex::runs::OutputRowPlan plan = lumivex::runs::planOutputRows({output}, kind).first();
    Request(&BrowseRepairDlg::AddOutputRow, id, plan, true);
}

void BrowseRepairDlg::ConnectSampleSignals() {
    ReferenceFileDlg* sample = g_data.m_pReferenceFileDlg;
    if (sample) {
        connect(sample->RefRepairBtn, &QPushButton::clicked, this, &BrowseRepairDlg::ReferenceRepairProcess);
        connect(sample->refe_CheckBox, &QCheckBox::clicked, this, &BrowseRepairDlg::OnRefe_CheckBoxClicked);
    }
    ConnectRunRequest(&BrowseRepairDlg::ShowString, &BrowseRepairDlg::OnShowString);
}

void BrowseRepairDlg::OnClickAddReference(uint id) {
    // The row, the modes and the sample path belong to the running batch until it ends.
    if (m_repairThread->isRunning())
        return;
    // No sample repairs a RAW or TIFF file, nor a file that holds nothing a sample completes: such a row
    // shows no link to the dialog.
    if (const QTreeWidgetItem* row = FindFileRow(id); row && !OffersSampleRepair(row))
        return;
    g_data.m_bStopRequested = 0;
    graphicsView->hide();
    Preview_Label->clear();
    Preview_Label->show();
    ReferenceFileDlg* sample = g_data.m_pReferenceFileDlg;
    if (sample) {
        sample->RefPath_Edit->clear();
        sample->refe_CheckBox->setChecked(false);
        sample->refe_CheckBox->setEnabled(false);
    }
    // Only a file chosen in this showing of the sample dialog decides the next run.
    g_data.m_bJpegReferenceMode = 0;
    g_data.m_bHeicReferenceMode = 0;
    g_data.m_nReferenceRow = static_cast<int32_t>(id);

    QString path;
    if (const QTreeWidgetItem* row = FindFileRow(id)) {
        if (AwaitsSample(static_cast<unsigned>(RowStatusOf(row)))) {
            path = row->text(RepairTreeColumn::Path);
            g_data.m_strCurrentSuffix = QFileInfo(path).suffix();
        }
    }

    QFont font(QStringLiteral("Segoe UI Semibold"), 10, 75, false);
    delete m_pAdvancedRepairDlg;
    m_pAdvancedRepairDlg = new AdvancedRepairDlg(this, QString(), sample);
    m_pAdvancedRepairDlg->label->setFont(font);
    const QString& suffix = g_data.m_strCurrentSuffix;
    if (IsJpegName(QStringLiteral("x.") + suffix)) {
        m_pAdvancedRepairDlg->label->setText(tr(
            "Advance Repair\n\nUse this option to repair severely damaged JPEG. \nClick Next to add a "
            "'sample "
            "JPEG' of the same format,\nshot using the same device.The sample and the damaged JPEGs remain "
            "unchanged during repair process."));
    } else if (IsHeicName(QStringLiteral("x.") + suffix)) {
        uint32_t tiles = 0;
        {
            jpg_repair engine;
            tiles = static_cast<uint32_t>(engine.ClassifySampleHeic(path));
        }
        m_pAdvancedRepairDlg->label->setText(tr("Advance Repair\n\nUse this option to repair severely "
                                                "damaged HEIC image. \nClick Next to add a "
                                                "' sample HEIC image") +
                                             QLatin1Char(' ') + heic::layoutWordForCount(tiles) +
                                             QStringLiteral(" '") +
                                             tr(" of the same format.The sample and the damaged HEIC remain "
                                                "unchanged during repair process."));
    }
    CenterWidgetInRect(m_pAdvancedRepairDlg, geometry());
    m_pAdvancedRepairDlg->exec();
}

void BrowseRepairDlg::OnRefe_CheckBoxClicked() {
    ReferenceFileDlg* sample = g_data.m_pReferenceFileDlg;
    g_data.m_bApplySampleToAll = sample && sample->refe_CheckBox->checkState() == Qt::Checked ? 1 : 0;
}

void BrowseRepairDlg::ReferenceRepairProcess() {
    if (m_repairThread->isRunning())
        return;
    // Disabled before the start, so that a second press can neither wait for this run nor start another.
    if (ReferenceFileDlg* sample = g_data.m_pReferenceFileDlg)
        sample->LockForRun();
    m_repairThread->m_pOwner = this;
    if (!m_repairThread->isRunning())
        m_runRequests.Begin();
    connect(m_repairThread, &QRepairThread::ProcessCompleted, this, &BrowseRepairDlg::SwitchToOriginalState,
            Qt::UniqueConnection);
    m_repairThread->StartProcess(SnapshotRepairRows());
}

void BrowseRepairDlg::OnShowString() {
    label_7->clear();
    label->clear();
    label_7->setText(
        tr("This may take a while, depending on the number of photos and their file size. Please "
           "wait while the process is completed."));
    label->setFont(QFont(QStringLiteral("Segoe UI Semibold"), 10, QFont::Bold));
    label->setText(tr("Repairing selected photos"));
    SaveRepairBtn->hide();
    StopRepairProcessBtn->show();
    StopRepairProcessBtn->setEnabled(true);
    if (ReferenceFileDlg* sample = g_data.m_pReferenceFileDlg)
        sample->CloseForRun();
}

void BrowseRepairDlg::ReferenceRepairJpeg(const QList<RepairRowInfo>& rows) {
    Request(&BrowseRepairDlg::ShowString);
    Request(&BrowseRepairDlg::displayItem);
    Request(&BrowseRepairDlg::EnableProgressBar);
    Request(&BrowseRepairDlg::ShowProgress);
    g_data.m_bRepairRunning = 1;
    WorkFolder();
    const QString sample = g_data.m_strReferenceFile;

    // Only JPEG rows: the routine was chosen by the sample's kind, and a HEIC row is never its target.
    QList<RepairRowInfo> targets;
    if (g_data.m_bApplySampleToAll != 0) {
        for (const RepairRowInfo& row : rows) {
            if (AwaitsSample(row.m_nStatus) && IsJpegName(row.m_strName)) {
                targets << row;
                Request(&BrowseRepairDlg::SetRowStatus, row.m_nRowId,
                        static_cast<uint>(RowStatus::AwaitingSample));
            }
        }
    } else {
        for (const RepairRowInfo& row : rows) {
            if (row.m_nRowId == static_cast<unsigned>(g_data.m_nReferenceRow) &&
                AwaitsSample(row.m_nStatus) && IsJpegName(row.m_strPath))
                targets << row;
        }
    }
    const uint total = static_cast<uint>(targets.size());
    Request(&BrowseRepairDlg::Showlabel);
    Request(&BrowseRepairDlg::SetProgressBarValue, total);

    uint k = 0;
    for (const RepairRowInfo& target : targets) {
        ++k;
        const uint id = target.m_nRowId;
        Request(&BrowseRepairDlg::SetRowStatus, id, static_cast<uint>(RowStatus::SampleTried));
        const lumivex::runs::RoadResult result = RepairWithSample(target.m_strPath, sample, false);
        RequestRowReason(id, result.reason);
        // A failed repair leaves the row at "sample tried" with its link.
        if (result.status != RowStatus::HasOutputs || result.outputs.isEmpty())
            continue;
        const QString progressFile = tr("Repairing file ") + QString::number(k) + QLatin1Char(' ') +
                                     tr("of") + QLatin1Char(' ') + QString::number(total);
        const QString percent = QString::number(k * 100 / total) + QStringLiteral(" %");
        if (StopSeen())
            break;
        Request(&BrowseRepairDlg::ShowProgressLabel, progressFile, percent);
        if (StopSeen())
            break;
        if (total == 1)
            Request(&BrowseRepairDlg::SetOverAllProgress, 1);
        else
            Request(&BrowseRepairDlg::SetOverAllProgressOne, k);
        Request(&BrowseRepairDlg::showCustomButton, id);
        // A stop seen here skips this output row; targets not yet taken keep their status.
        if (StopSeen())
            break;
        RequestOutputRow(id, result.outputs.first(), lumivex::FileKind::Jpeg);
        Request(&BrowseRepairDlg::SetRowStatus, id, static_cast<uint>(RowStatus::HasOutputs));
        Request(&BrowseRepairDlg::ExpandThumb, id);
        Request(&BrowseRepairDlg::ClearRowCheckBox, id);
    }
    g_data.m_bRepairRunning = 0;
    Request(&BrowseRepairDlg::CompletionMsgBox);
    m_requestPacer.Flush();
}

void BrowseRepairDlg::ReferenceRepairHeic(const QList<RepairRowInfo>& rows) {
    Request(&BrowseRepairDlg::ShowString);
    Request(&BrowseRepairDlg::displayItem);
    Request(&BrowseRepairDlg::EnableProgressBar);
    Request(&BrowseRepairDlg::ShowProgress);
    g_data.m_bRepairRunning = 1;
    WorkFolder();
    for (const RepairRowInfo& row : rows) {
        if (row.m_nRowId != static_cast<unsigned>(g_data.m_nReferenceRow))
            continue;
        if (!AwaitsSample(row.m_nStatus) || !IsHeicName(row.m_strPath))
            break;
        const uint id = row.m_nRowId;
        Request(&BrowseRepairDlg::SetRowStatus, id, static_cast<uint>(RowStatus::SampleTried));
        const lumivex::runs::RoadResult result =
            RepairWithSample(row.m_strPath, g_data.m_strReferenceFile, true);
        RequestRowReason(id, result.reason);
        // Only a rebuilt file that was written whole is listed; otherwise the row keeps waiting with its
        // link.
        if (result.status == RowStatus::HasOutputs && !result.outputs.isEmpty()) {
            RequestOutputRow(id, result.outputs.first(), lumivex::FileKind::Heic);
            Request(&BrowseRepairDlg::SetRowStatus, id, static_cast<uint>(RowStatus::HasOutputs));
            Request(&BrowseRepairDlg::showCustomButton, id);
            Request(&BrowseRepairDlg::ExpandThumb, id);
        }
        break;
    }
    g_data.m_bRepairRunning = 0;
    Request(&BrowseRepairDlg::CompletionMsgBox);
    m_requestPacer.Flush();
}
