// The standard batch: every checked file row of the snapshot goes down the per-file road; what the road
// produced becomes output rows, statuses and links through queued requests that name rows by ID.
#include "app/GlobalData.h"
#include "common/FileKind.h"
#include "common/Limits.h"
#include "common/OutputPlaces.h"
#include "common/RowReason.h"
#include "mainwindow/BrowseRepairDlg.h"
#include "mainwindow/MyTreeWidget.h"
#include "mainwindow/RepairTree.h"
#include "runs/RepairRoad.h"
#include "runs/RowPlan.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QScreen>
#include <QTextDocument>
#include <QToolTip>
#include <QtDebug>

namespace {

using lumivex::FileKind;

// A row's kind as the list took it; everything but JPEG and HEIC is a RAW or TIFF file.
FileKind KindOfName(const QString& name) {
    // The suffix is upper-cased before the case-sensitive lookup, so "a.jpg" and "a.JPG" both ask
    // for "JPG". Only the part after the last dot counts.
    return lumivex::listedKindOfSuffix(QFileInfo(name).suffix().toUpper(), Qt::CaseSensitive);
}

bool StopSeen() {
    // StandardRepair polls this flag between its steps, so a stop takes effect at the next poll
    // rather than at once.
    return g_data.m_bStopRequested.load() != 0;
}

// A reason as a tooltip paragraph, wrapped and at most half as wide as `screen`. Qt wraps a tooltip only
// when it is rich text, and lays it out no wider than 80 'x' of the tooltip font: with a large font or on a
// small screen that is more than half of it, and there a table of that width holds the text instead.
QString ReasonTooltip(const QString& reason, const QScreen* screen) {
    // An empty reason must stay empty: wrapped in a paragraph it would be a non-empty string, and
    // the row would get a tooltip instead of losing its old one.
    if (reason.isEmpty())
        return reason;
    // The text becomes part of rich text, where a bare "<" or "&" from a translation would be read
    // as markup.
    const QString escaped = reason.toHtmlEscaped();
    const QString paragraph = QStringLiteral("<p>") + escaped + QStringLiteral("</p>");
    // Without a screen there is no width to compare with, so Qt's own wrapping has to do.
    if (!screen)
        return paragraph;
    // A trial layout in the tooltip's own font; with another font the measured width would say
    // nothing about the real tip.
    QTextDocument laidOut;
    laidOut.setDefaultFont(QToolTip::font());
    laidOut.setHtml(paragraph);
    // Lets the document choose a width of its own, after which idealWidth() gives the width the
    // text really uses.
    laidOut.adjustSize();
    // The tip's frame and the document's margins come on top of the text's width.
    const int widest = screen->availableGeometry().width() / 2 - QFontMetrics(QToolTip::font()).height();
    // With a screen 1024 wide and a font 16 high, widest is 512 - 16 = 496: a text laid out 450
    // wide stays a paragraph, one of 560 goes into a table of width 496.
    if (laidOut.idealWidth() <= widest)
        return paragraph;
    // The reason is filled in last, so a "%1" or "%2" inside it cannot be taken for a place
    // marker.
    return QStringLiteral("<table width=\"%1\"><tr><td>%2</td></tr></table>").arg(widest).arg(escaped);
}

} // namespace

QString BrowseRepairDlg::TypeText(lumivex::runs::OutputType type) {
    switch (type) {
    case lumivex::runs::OutputType::Thumbnail:
        return tr("Thumbnail");
    case lumivex::runs::OutputType::Extracted:
        return tr("Extracted");
    case lumivex::runs::OutputType::Repaired:
        // Leaves the switch for the return below it, which also serves a value outside the
        // enumeration.
        break;
    }
    return tr("Repaired");
}

// Turns the two numbers sent by RequestRowReason back into their enumerations and picks the
// sentence. The write failure counts only for OutputNotWritten and ThumbnailLeftOut; the other
// reasons ignore it. There is no default label, so a new reason without a case of its own yields
// an empty text.
QString BrowseRepairDlg::ReasonText(uint reason, uint writeFailure) {
    using lumivex::Reason;
    const auto failure = static_cast<lumivex::WriteFailure>(writeFailure);
    switch (static_cast<Reason>(reason)) {
    case Reason::None:
        break;
    case Reason::OutputNotWritten:
        switch (failure) {
        case lumivex::WriteFailure::None:
            // Leaves the inner switch only; the break after it leaves the outer one, so this
            // pairing ends in the empty string.
            break;
        case lumivex::WriteFailure::NoSpace:
            return tr("Not repaired: there is not enough free space in the temporary folder.");
        case lumivex::WriteFailure::NameTooLong:
            return tr("Not repaired: the name of a repaired file would be too long.");
        case lumivex::WriteFailure::CannotWrite:
            return tr("Not repaired: a repaired file could not be written to the temporary folder.");
        }
        break;
    // Here the photo itself was repaired, hence "Repaired without" where the other reasons say
    // "Not repaired".
    case Reason::ThumbnailLeftOut:
        switch (failure) {
        case lumivex::WriteFailure::None:
            break;
        case lumivex::WriteFailure::NoSpace:
            return tr("Repaired without a thumbnail: there is not enough free space in the temporary "
                      "folder.");
        case lumivex::WriteFailure::NameTooLong:
            return tr("Repaired without a thumbnail: the thumbnail's name would be too long.");
        case lumivex::WriteFailure::CannotWrite:
            return tr("Repaired without a thumbnail: the thumbnail could not be written to the temporary "
                      "folder.");
        }
        break;
    case Reason::NotFound:
        return tr("Not repaired: the file was not found.");
    case Reason::Folder:
        return tr("Not repaired: this is a folder, not a file.");
    case Reason::NotAFile:
        return tr("Not repaired: this is not a regular file.");
    case Reason::Empty:
        return tr("Not repaired: the file is empty.");
    case Reason::TooLarge:
        // Shifting by 30 divides the byte count by 1024 * 1024 * 1024 and drops the remainder:
        // 4294967296 bytes become 4.
        return tr("Not repaired: the file is larger than %1 GB.")
            .arg(lumivex::limits::kMaxInputFileSize >> 30);
    case Reason::CannotRead:
        return tr("Not repaired: the file cannot be read.");
    case Reason::NoJpegStructure:
        return tr("Not repaired: the file holds no JPEG data.");
    case Reason::DeclaresTooMuch:
        return tr("Not repaired: the photo declares more than its file can hold.");
    case Reason::NotRepaired:
        return tr("Not repaired: no sound photo could be made of this file. A sample photo from the same "
                  "camera may help.");
    case Reason::NotRepairedWithSample:
        return tr("Not repaired: no sound photo could be made of this file with the sample.");
    case Reason::ChangedMeanwhile:
        return tr("Not repaired: another program changed or removed the file while it was repaired.");
    case Reason::WorkFolderRefused:
        return tr("Not repaired: the work folder in the temporary folder is no longer a folder of yours.");
    case Reason::HeicNotTiled:
        return tr("Not repaired: no grid of tiles of a known layout was found in this HEIC file. Only tiled "
                  "HEIC photos are rebuilt.");
    case Reason::HuffmanTableDamaged:
        return tr("Not repaired: a Huffman table of the photo is damaged, and neither a known table nor the "
                  "standard one reads its image data. A sample photo from the same camera may help.");
    case Reason::HuffmanTableMissing:
        return tr("Not repaired: the photo's image data needs a Huffman table that the file does not hold, "
                  "and the standard one does not fit. A sample photo from the same camera may help.");
    case Reason::TooLargeToCheck:
        return tr("Not repaired: the photo is too large to be checked here. Its check would take more "
                  "memory than allowed.");
    case Reason::NotRepairableKind:
        return tr("Not repaired: this is not a kind of file the program repairs (JPEG, HEIC or HEIF, camera "
                  "RAW or TIFF).");
    case Reason::ImageDataDamaged:
        return tr("Not repaired: the photo's image data is damaged. No picture could be made of it.");
    case Reason::PhotoCutBeforeIt:
        return tr("Not repaired: the file ends before its photo. It was cut short.");
    case Reason::PreviewCutBeforeIt:
        return tr("Not repaired: the file ends before its preview. It was cut short.");
    case Reason::ImageDataCutShort:
        return tr("Not repaired: the file ends before its image data. It was cut short.");
    case Reason::NeedsMoreMemory:
        return tr("Not repaired: the photo needs more memory than the program could get.");
    case Reason::FrameSizeUnfit:
        return tr("Not repaired: the size the photo's header states does not fit its image data. A sample "
                  "photo from the same camera may help.");
    }
    // Reached for None, for a write reason without a failure and for a number no case matches.
    // OnSetRowReason then sets an empty tooltip, which clears an earlier one.
    return QString();
}

// Splits the reason into two plain numbers for the request; the sentence is built only in
// OnSetRowReason, where the screen and the tooltip font are at hand.
void BrowseRepairDlg::RequestRowReason(uint id, const lumivex::RowReason& why) {
    Request(&BrowseRepairDlg::SetRowReason, id, static_cast<uint>(why.reason),
            static_cast<uint>(why.write.failure));
}

void BrowseRepairDlg::OnSetRowReason(uint rowId, uint reason, uint writeFailure) {
    // The tooltip is the one place that says why: a long reason wraps instead of running off the screen.
    const QString text = ReasonTooltip(ReasonText(reason, writeFailure), screen());
    // The row is looked up by ID when the request arrives, and a row no longer found is passed
    // over.
    if (QTreeWidgetItem* row = FindFileRow(rowId)) {
        SetRowReasonCode(row, reason);
        // A tree item holds a tooltip for each column, so the text is set on them all to show
        // wherever the pointer rests on the row.
        for (int column = 0; column < m_pRepairTree->columnCount(); ++column)
            row->setToolTip(column, text);
    }
    // The link's button is a widget with its own tooltip, and not every row has one.
    if (RowLink* link = FindRowLink(rowId))
        link->m_pButton->setToolTip(text);
}

// Takes the checked rows in order and polls for a stop around each step. A stop hands the current
// row's ID to MarkRowsStopped and ends the loop; the closing requests after the loop are sent
// either way.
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

    // Counts files begun, not finished: it rises before the repair, so the progress text names the
    // file being worked on.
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
        // Whole percent, rounded down: file 2 of 3 gives 200 / 3 = 66.
        const QString percent = QString::number(total ? begun * 100 / total : 0) + QStringLiteral(" %");
        Request(&BrowseRepairDlg::ShowProgressLabel, progressFile, percent);
        // Last look before the repair, the long step of the loop.
        if (StopSeen()) {
            Request(&BrowseRepairDlg::MarkRowsStopped, id);
            break;
        }
        if (total == 1)
            Request(&BrowseRepairDlg::SetOverAllProgress, 1);
        else
            Request(&BrowseRepairDlg::SetOverAllProgressOne, begun);

        const lumivex::runs::RoadResult result = lumivex::runs::RepairOneFile(row.m_strPath);
        const FileKind kind = KindOfName(row.m_strName);
        // Comes before the result is read: a stop during the repair drops its outputs and reason,
        // and the row is marked as stopped rather than failed.
        if (StopSeen()) {
            Request(&BrowseRepairDlg::MarkRowsStopped, id);
            break;
        }
        if (result.status == RowStatus::Failed) {
            Request(&BrowseRepairDlg::SetRowStatus, id, static_cast<uint>(RowStatus::Failed));
            // Only JPEG and HEIC files have a repair with a sample to lead to, and only where the file
            // holds what a sample completes.
            if (lumivex::offersSampleRepair(lumivex::kindOfName(row.m_strPath)) &&
                lumivex::sampleMayHelp(result.reason.reason))
                Request(&BrowseRepairDlg::setCustomButton, id);
        } else if (result.outputs.isEmpty()) {
            // Not failed, yet nothing to list. When there are outputs, the loop below sets the
            // status instead.
            Request(&BrowseRepairDlg::SetRowStatus, id, static_cast<uint>(RowStatus::NoOutput));
        }
        // Must follow the setCustomButton request: OnSetRowReason puts the text on the link's
        // button too, and finds none if the link is not there yet.
        if (result.reason.any())
            RequestRowReason(id, result.reason);

        // A break in the inner loop leaves only that loop; this carries the stop out to the row
        // loop.
        bool stopped = false;
        for (const lumivex::runs::OutputRowPlan& plan : lumivex::runs::planOutputRows(result.outputs, kind)) {
            if (StopSeen()) {
                stopped = true;
                break;
            }
            // The last argument is false here, while RequestOutputRow passes true for the ticked
            // row of a sample run.
            Request(&BrowseRepairDlg::AddOutputRow, id, plan, false);
            // What a failed file lists (a JPEG's thumbnails, a RAW file's previews cut short) leaves it
            // failed.
            if (plan.marksRepaired && result.status != RowStatus::Failed) {
                // Sent for each plan that marks the file repaired; a repeat sets the same status
                // again.
                Request(&BrowseRepairDlg::SetRowStatus, id, static_cast<uint>(RowStatus::HasOutputs));
                Request(&BrowseRepairDlg::showCustomButton, id);
            }
            if (StopSeen()) {
                stopped = true;
                break;
            }
            Request(&BrowseRepairDlg::ExpandThumb, id);
        }
        // Output rows requested before the stop stay in the list; only the remaining ones are left
        // out.
        if (stopped) {
            Request(&BrowseRepairDlg::MarkRowsStopped, id);
            break;
        }
        // Reached by failed rows as well as repaired ones, but not by a row a stop cut off.
        Request(&BrowseRepairDlg::ClearRowCheckBox, id);
    }

    // Asked again after the loop, so a stop that came after the last row's final check counts too.
    if (StopSeen())
        g_data.m_bRepairRunning = 0;
    Request(&BrowseRepairDlg::FinishRepairRows);
    Request(&BrowseRepairDlg::ShowThumblabl);
    Request(&BrowseRepairDlg::SetCheckBoxEnabled);
    Request(&BrowseRepairDlg::ThumbChbox);
    Request(&BrowseRepairDlg::SelectAllLable);
    Request(&BrowseRepairDlg::CompletionMsgBox);
    // Stands after the last request so that it covers them all, and before the run is ended; the
    // sample routines close with the same pair of calls.
    m_requestPacer.Flush();
    lumivex::runs::EndRun();
}
