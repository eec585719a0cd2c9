// The window's side of a repair run: the Repair button fills the repair tree and starts the worker, the
// progress slots follow the run, Stop asks and sets the stop flag, and the end of a run restores the page.
#include "app/GlobalData.h"
#include "app/UiScale.h"
#include "common/FileKind.h"
#include "dialogs/StopDlg.h"
#include "layout/ScaledGeometry.h"
#include "mainwindow/BrowseRepairDlg.h"
#include "mainwindow/MyTreeWidget.h"
#include "mainwindow/RepairTree.h"

#include <QTreeWidgetItemIterator>
#include <QtDebug>

namespace {

QFont NormalFont() {
    return QFont(QStringLiteral("Segoe UI"), 10);
}

QFont BoldFont() {
    return QFont(QStringLiteral("Segoe UI Semibold"), 10, QFont::Bold);
}

// Works on a copy of the widget's palette and puts it back, so the other colour roles stay as they
// were. The three groups are set one by one because Qt picks the colour by the widget's state:
// without the Disabled entry, the text would change colour as soon as the button is disabled.
void SetButtonTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

} // namespace

// Meant to be called once per window: the plain connects below are not unique, so a second call
// would run each of those slots twice per signal.
void BrowseRepairDlg::ConnectRunSignals() {
    // The run's own signals are emitted on the repair worker and queued to this thread; each request is
    // then kept with the run's others and applied in its batch (ConnectRunRequest). The completion comes
    // last and applies what is kept first.
    connect(m_pAddFilesImageBtn, &QPushButton::clicked, this, &BrowseRepairDlg::AddFilesProcess);
    connect(AddFilesBtnN, &QPushButton::clicked, this, &BrowseRepairDlg::AddFilesProcess);
    connect(StartRepairFilesBtnN, &QPushButton::clicked, this, &BrowseRepairDlg::OnSaveWindow);
    connect(RemovFileBtnN, &QPushButton::clicked, this, &BrowseRepairDlg::RemoveFrmListProcess);
    ConnectRunRequest(&BrowseRepairDlg::ShowProgressLabel, &BrowseRepairDlg::OnShowProgresslabel);
    ConnectRunRequest(&BrowseRepairDlg::ShowProgress, &BrowseRepairDlg::OnShowProgress);
    ConnectRunRequest(&BrowseRepairDlg::Showlabel, &BrowseRepairDlg::OnShowlabel);
    ConnectRunRequest(&BrowseRepairDlg::SetProgressBarValue, &BrowseRepairDlg::OnSetProgressBarValue);
    ConnectRunRequest(&BrowseRepairDlg::SetOverAllProgress, &BrowseRepairDlg::OnSetOverAllProgress);
    ConnectRunRequest(&BrowseRepairDlg::SetOverAllProgressOne, &BrowseRepairDlg::OnSetOverAllProgressOne);
    ConnectRunRequest(&BrowseRepairDlg::EnableProgressBar, &BrowseRepairDlg::OnEnableProgressBar);
    ConnectRunRequest(&BrowseRepairDlg::displayItem, &BrowseRepairDlg::DisplaySavedItems);
    connect(StopRepairProcessBtn, &QPushButton::clicked, this, &BrowseRepairDlg::StopProcess);
    // Connected directly rather than as a kept request, so it can arrive while requests of the
    // same run are still waiting. OnAbortProcess therefore begins by applying them.
    connect(m_repairThread, &QRepairThread::AbortProcess, this, &BrowseRepairDlg::OnAbortProcess);
    ConnectRunRequest(&BrowseRepairDlg::ExpandThumb, &BrowseRepairDlg::OnExpandThumb);
    // The stop question is answered through its two buttons, not through the result of exec():
    // OkBtn_2 leads to OnStopProcess and OkBtn to OnRunProcess.
    connect(m_pStopDlg->OkBtn_2, &QPushButton::clicked, this, &BrowseRepairDlg::OnStopProcess);
    connect(m_pStopDlg->OkBtn, &QPushButton::clicked, this, &BrowseRepairDlg::OnRunProcess);
    ConnectRunRequest(&BrowseRepairDlg::SetCheckBoxEnabled, &BrowseRepairDlg::OnSetCheckBoxEnabled);
    ConnectRunRequest(&BrowseRepairDlg::setCustomButton, &BrowseRepairDlg::OnsetCustomButton);
    // Uses clicked, which Qt emits for the user's clicks but not for setChecked(). The
    // setChecked(true) calls made on ThumbChkbx and checkBox1_2 in this class therefore don't run
    // their click slots.
    connect(ThumbChkbx, &QCheckBox::clicked, this, &BrowseRepairDlg::OnThumbnailHideChkBox);
    ConnectRunRequest(&BrowseRepairDlg::SelectAllLable, &BrowseRepairDlg::OnSelectAllLable);
    ConnectRunRequest(&BrowseRepairDlg::ShowThumblabl, &BrowseRepairDlg::OnShowThumblabl);
    ConnectRunRequest(&BrowseRepairDlg::ThumbChbox, &BrowseRepairDlg::OnThumbChbox);
    connect(this, &BrowseRepairDlg::CompletionMsgBox, this, &BrowseRepairDlg::OnCompletionMsgBox);
    ConnectRunRequest(&BrowseRepairDlg::showCustomButton, &BrowseRepairDlg::OnshowCustomButton);
    connect(checkBox1, &QCheckBox::clicked, this, &BrowseRepairDlg::OnCheckBoxbtnClicked);
    connect(m_pFileList, &QTreeWidget::itemClicked, this, &BrowseRepairDlg::OnRepairItemClicked);
    connect(checkBox1_2, &QCheckBox::clicked, this, &BrowseRepairDlg::OnSaveCheckBoxbtnClicked);
    connect(m_pRepairTree, &QTreeWidget::itemClicked, this, &BrowseRepairDlg::OnItemClicked);

    ConnectRunRequest(&BrowseRepairDlg::SetRowStatus, &BrowseRepairDlg::OnSetRowStatus);
    // A signal that crosses threads has its arguments copied into an event, which needs the type
    // known to Qt's meta-type system. The registration has to come before the first AddOutputRow
    // is sent.
    qRegisterMetaType<lumivex::runs::OutputRowPlan>();
    ConnectRunRequest(&BrowseRepairDlg::AddOutputRow, &BrowseRepairDlg::OnAddOutputRow);
    ConnectRunRequest(&BrowseRepairDlg::ClearRowCheckBox, &BrowseRepairDlg::OnClearRowCheckBox);
    ConnectRunRequest(&BrowseRepairDlg::MarkRowsStopped, &BrowseRepairDlg::OnMarkRowsStopped);
    ConnectRunRequest(&BrowseRepairDlg::FinishRepairRows, &BrowseRepairDlg::OnFinishRepairRows);
    ConnectRunRequest(&BrowseRepairDlg::SetRowReason, &BrowseRepairDlg::OnSetRowReason);
    ConnectSampleSignals();
}

void BrowseRepairDlg::StopRepairWorker() {
    if (m_repairThread)
        m_repairThread->StopAndWait();
}

// Builds one tree row per checked entry of the file list in two passes, first the plain rows and
// then their link buttons, locks the controls that could disturb the run, and hands over to
// RepairFilesProcess.
void BrowseRepairDlg::OnSaveWindow() {
    // A run is going: the tree it reports to must not be refilled under it.
    if (m_repairThread->isRunning())
        return;
    // Numbering restarts with each run, so an ID identifies a row only within the run that gave
    // it.
    m_nNextRowId = kFirstRowId;
    g_data.m_bResultsShown = 1;
    CreateLanguageMenu2();
    m_nRowsQueued = 0;
    const float s = g_data.m_fDpiScale;
    const bool wideLink = g_data.m_bLangGerman || g_data.m_bLangFrench || g_data.m_bLangItalian ||
                          g_data.m_bLangSpanish || g_data.m_bLangChinese;
    const QSize cellHint(ScaleDesignValue(20, s), ScaleDesignValue(20, s));
    // The rows are filled first and join the tree together: the tree takes a thousand rows at once about
    // as fast as one, but looks at each filled row again when it is changed in place.
    QList<QTreeWidgetItem*> rows;
    for (int i = 0; i < m_pFileList->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* listed = m_pFileList->topLevelItem(i);
        // Compares with Checked exactly, so a partially checked entry is left out as well.
        if (listed->checkState(0) != Qt::Checked)
            continue;
        auto* row = new QTreeWidgetItem();
        row->setText(RepairTreeColumn::Name, listed->text(0));
        row->setIcon(RepairTreeColumn::Name, listed->icon(0));
        row->setText(RepairTreeColumn::Path, listed->text(1));
        row->setCheckState(RepairTreeColumn::Name, Qt::Checked);
        // rows.size() is the number of rows made so far, because this row is appended only at the
        // end of the pass. The third checked file thus gets m_nNextRowId + 2. The counter itself
        // isn't moved until the button loop.
        row->setText(RepairTreeColumn::RowId, QString::number(m_nNextRowId + rows.size()));
        row->setText(RepairTreeColumn::TopLevel, QStringLiteral("1"));
        for (int column : {0, 1, 2, 3, 5})
            row->setSizeHint(column, cellHint);
        for (int column = 0; column <= 3; ++column)
            row->setFont(column, NormalFont());
        rows << row;
    }
    m_pRepairTree->addTopLevelItems(rows);
    // A second pass is needed because setItemWidget works only on an item that is already in the
    // tree. It walks the rows in the order they were numbered, so the counter gives each button
    // the ID already written in its row: the third row has kFirstRowId + 2 in both places.
    // Skipping or reordering rows here would tie buttons to the wrong files.
    for (QTreeWidgetItem* row : rows) {
        auto* button = new CustomButton(m_pRepairTree);
        m_pLastRowLinkBtn = button;
        button->setFixedSize(ScaleDesignValue(wideLink ? 180 : 110, s), ScaleDesignValue(20, s));
        m_pRepairTree->setItemWidget(row, RepairTreeColumn::Type, button);
        button->setCursor(Qt::PointingHandCursor);
        button->m_nId = static_cast<unsigned>(m_nNextRowId);
        ++m_nNextRowId;
        // Ties the ID to its button so that FindRowLink can get from a row to its link later, as
        // OnAbortProcess does.
        m_listRowLinks.append(new RowLink{button->m_nId, row->text(RepairTreeColumn::Name), button});
        connect(button, &CustomButton::MousePressed, this, &BrowseRepairDlg::OnClickAddReference);
        ++m_nRowsQueued;
    }
    ShowLabl->show();
    // These stay locked while the worker reports. The tree comes back in SwitchToOriginalState,
    // while the select-all label and the thumbnail box have their own requests, OnSelectAllLable
    // and OnThumbChbox.
    SelectAll_labl->setEnabled(false);
    checkBox1_2->setEnabled(false);
    UpdateBtn_2->setEnabled(false);
    ThumbChkbx->setChecked(true);
    ThumbChkbx->setEnabled(false);
    m_pRepairTree->setEnabled(false);
    RepairFilesProcess();
}

// Copies what the run needs out of the tree as plain values, since Qt's widgets and their items
// may be used only on the window's thread. Only top-level rows are taken, so outputs hanging under
// a file are not part of the list. Changes made to the tree after this call don't reach the copy.
QList<RepairRowInfo> BrowseRepairDlg::SnapshotRepairRows() const {
    QList<RepairRowInfo> rows;
    for (int i = 0; i < m_pRepairTree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = m_pRepairTree->topLevelItem(i);
        rows.append({RowIdOf(row), row->text(RepairTreeColumn::Name), row->text(RepairTreeColumn::Path),
                     static_cast<unsigned>(RowStatusOf(row)),
                     row->checkState(RepairTreeColumn::Name) == Qt::Checked});
    }
    return rows;
}

// Puts the page into its running state and starts the worker. The order at the end matters:
// batching is switched on and the completion is connected before StartProcess, so that neither an
// early request nor a very quick end is missed.
void BrowseRepairDlg::RepairFilesProcess() {
    AddFilesBtnN->hide();
    RemovFileBtnN->hide();
    StartRepairFilesBtnN->hide();
    BackBtn->setEnabled(false);
    for (QWidget* w : {static_cast<QWidget*>(AbutBtn_2), static_cast<QWidget*>(HelpBtn_2),
                       static_cast<QWidget*>(UpdateBtn_2), static_cast<QWidget*>(SeperateLbl_2),
                       static_cast<QWidget*>(SeperateLbl_6), static_cast<QWidget*>(SeperateLbl_7),
                       static_cast<QWidget*>(SeperateLbl_8)})
        w->show();
    label_7->setText(
        tr("This may take a while, depending on the number of photos and their file size. Please "
           "wait while the process is completed."));
    label->setFont(BoldFont());
    label->setText(tr("Repairing selected photos"));
    m_repairThread->m_pOwner = this;
    // Requests that arrive before Begin would be applied one at a time, each with its own repaint,
    // instead of in batches.
    if (!m_repairThread->isRunning())
        m_runRequests.Begin();
    // One connection per start would run the slot once per earlier start; the outcome is the same, so one
    // unique connection is kept.
    connect(m_repairThread, &QRepairThread::ProcessCompleted, this, &BrowseRepairDlg::SwitchToOriginalState,
            Qt::UniqueConnection);
    // The snapshot is an argument, so it is complete before StartProcess is entered.
    m_repairThread->StartProcess(SnapshotRepairRows());
}

void BrowseRepairDlg::StopProcess() {
    // A click that waited while the batch ended has nothing left to stop; asking would only leave a
    // question over the finished results whose Yes does nothing.
    if (!m_repairThread->IsBatchGoing())
        return;
    CenterWidgetInRect(m_pStopDlg, geometry());
    // exec() runs its own event loop, so the worker's requests and even the end of the run are
    // still handled while the question is open.
    m_pStopDlg->exec();
}

// Only raises the flag and closes the question. The page isn't touched here: it is restored when
// the run reports its end.
void BrowseRepairDlg::OnStopProcess() {
    g_data.m_bStopRequested = 1;
    m_pStopDlg->close();
}

void BrowseRepairDlg::OnRunProcess() {
    m_pStopDlg->close();
}

// Runs on normal completion and also as a step of OnAbortProcess, so it holds only what both
// endings share.
void BrowseRepairDlg::SwitchToOriginalState() {
    // Must come first. A kept EnableProgressBar request, for example, would otherwise be applied
    // after this method and show the bar and disable BackBtn again.
    m_runRequests.End();
    m_pRepairTree->setEnabled(true);
    progressBar->hide();
    label_RepairFileName->hide();
    Percnt_Label->hide();
    StopRepairProcessBtn->hide();
    SaveRepairBtn->show();
    for (QWidget* w : {static_cast<QWidget*>(BackBtn), static_cast<QWidget*>(AbutBtn_2),
                       static_cast<QWidget*>(HelpBtn_2), static_cast<QWidget*>(UpdateBtn_2)})
        w->setEnabled(true);
}

// Ends a stopped run: applies the waiting requests, restores the page, settles the link button of
// each file row, and clears the state that must not carry over into the next run.
void BrowseRepairDlg::OnAbortProcess() {
    // The switch below reads row statuses, and a status still waiting in the batch would not be in
    // the tree yet. The second End, inside SwitchToOriginalState, then normally finds nothing to
    // apply.
    m_runRequests.End();
    g_data.m_bApplySampleToAll = 0;
    SwitchToOriginalState();
    for (QTreeWidgetItemIterator it(m_pRepairTree); *it; ++it) {
        QTreeWidgetItem* row = *it;
        // The iterator also visits the children of each file row; those are passed over here.
        if (!IsFileRow(row))
            continue;
        RowLink* link = FindRowLink(RowIdOf(row));
        if (!link)
            continue;
        // The first three statuses all end as AwaitingSample and keep their button. The next three
        // lose it. Other statuses, such as Stopped, leave row and button as they are.
        switch (RowStatusOf(row)) {
        case RowStatus::Failed:
        case RowStatus::SampleTried:
        case RowStatus::AwaitingSample:
            SetRowStatusCell(row, RowStatus::AwaitingSample);
            break;
        case RowStatus::HasOutputs:
        case RowStatus::NoOutput:
        case RowStatus::OutputRow:
            link->m_pButton->hide();
            // Disabled as well as hidden, so that showing the button again would not by itself
            // make it clickable.
            link->m_pButton->setEnabled(false);
            break;
        default:
            break;
        }
    }
    for (QTreeWidgetItemIterator it(m_pRepairTree); *it; ++it) {
        const RowStatus status = RowStatusOf(*it);
        SaveRepairBtn->setEnabled(status != RowStatus::Stopped && status != RowStatus::Failed);
    }
    // Possible because the abort is announced by a signal, which can be handled before the thread
    // has finished.
    if (m_repairThread->isRunning())
        qDebug() << "Thread still Running";
    for (QWidget* w : {static_cast<QWidget*>(checkBox1_2), static_cast<QWidget*>(label_2),
                       static_cast<QWidget*>(SelectAll_labl), static_cast<QWidget*>(ShowLabl)})
        w->setEnabled(true);
    // Answers given during this run must not decide anything in the next. Unlike the engine fields
    // below, they are cleared even if the thread is still running.
    for (int* answer :
         {&g_data.m_bOverwriteThis, &g_data.m_bRenameThis, &g_data.m_bSkipThis, &g_data.m_bOverwriteAll,
          &g_data.m_bRenameAll, &g_data.m_bSkipAll, &g_data.m_bFolderCancel, &g_data.m_bFolderRename})
        *answer = 0;
    // The engine fields belong to the worker until it has returned.
    if (!m_repairThread->isRunning()) {
        g_data.m_bRepairRunning = 0;
        g_data.m_nAnalysedFileSize = 0;
        g_data.m_bUseTempJpeg = 0;
        g_data.m_bThumbnailsFound = 0;
        for (QString* text : {&g_data.m_strFileName, &g_data.m_strSourcePath, &g_data.m_strStatusText,
                              &g_data.m_strOutputPath, &g_data.m_strThumb1Path, &g_data.m_strThumb1Name,
                              &g_data.m_strTempJpegPath})
            text->clear();
    }
}

// Swaps the file list page for the results page and puts Stop in place of Save.
// SwitchToOriginalState swaps the two buttons back.
void BrowseRepairDlg::DisplaySavedItems() {
    g_data.m_bResultsShown = 1;
    frame->hide();
    frame2->show();
    Preview_Label->show();
    SaveRepairBtn->hide();
    StopRepairProcessBtn->show();
    StopRepairProcessBtn->setEnabled(true);
}

// Shows both labels empty, so text from an earlier run can't appear before the first
// ShowProgressLabel request fills them.
void BrowseRepairDlg::OnShowlabel() {
    for (QLabel* l : {label_RepairFileName, Percnt_Label}) {
        l->show();
        l->setFont(BoldFont());
        l->clear();
    }
    for (QPushButton* b : {StopRepairProcessBtn, SaveRepairBtn}) {
        SetButtonTextColour(b, Qt::white);
        b->setFont(BoldFont());
    }
    StopRepairProcessBtn->setText(tr("Stop"));
    SaveRepairBtn->setText(tr("Save Repaired Files"));
}

// Hides the same two labels that OnShowlabel shows, so the order in which the worker sends the two
// requests decides whether they are visible.
void BrowseRepairDlg::OnShowProgress() {
    label_RepairFileName->hide();
    Percnt_Label->hide();
    for (QWidget* w : {static_cast<QWidget*>(m_pRepairTree), static_cast<QWidget*>(ShowLabl),
                       static_cast<QWidget*>(ThumbChkbx), static_cast<QWidget*>(SelectAll_labl),
                       static_cast<QWidget*>(checkBox1_2), static_cast<QWidget*>(UpdateBtn),
                       static_cast<QWidget*>(UpdateBtn_2)})
        w->setEnabled(false);
}

void BrowseRepairDlg::OnShowProgresslabel(QString progressFile, QString Percent) {
    label_RepairFileName->setText(progressFile);
    Percnt_Label->setText(Percent);
}

// Prepares the bar for a new count. The value 0 lies inside any range set here, so setRange keeps
// it. With a total of 8, a later value of 2 stands for 25%; with a total of 0 the range is 0 to 0,
// which Qt shows as a busy indicator.
void BrowseRepairDlg::OnSetProgressBarValue(uint TotalItems) {
    progressBar->reset();
    progressBar->setValue(0);
    progressBar->setRange(0, static_cast<int>(TotalItems));
}

// Takes an absolute position, not a step to add: sending 3 twice leaves the bar at 3. Qt ignores a
// value outside the range, so the range must be set first.
void BrowseRepairDlg::OnSetOverAllProgress(uint one) {
    progressBar->setValue(static_cast<int>(one));
}

void BrowseRepairDlg::OnSetOverAllProgressOne(uint value) {
    progressBar->setValue(static_cast<int>(value));
}

void BrowseRepairDlg::OnEnableProgressBar() {
    progressBar->show();
    BackBtn->setEnabled(false);
}

void BrowseRepairDlg::OnSetCheckBoxEnabled() {
    checkBox1_2->setChecked(true);
    // Depends on m_bAnyRepaired, which OnFinishRepairRows sets. A SetCheckBoxEnabled request sent
    // ahead of FinishRepairRows would see the value from before that pass.
    checkBox1_2->setEnabled(m_bAnyRepaired);
}

void BrowseRepairDlg::OnShowThumblabl() {
    ShowLabl->setEnabled(true);
}

void BrowseRepairDlg::OnThumbChbox() {
    ThumbChkbx->setEnabled(true);
}

void BrowseRepairDlg::OnSelectAllLable() {
    SelectAll_labl->setEnabled(true);
}

// Row edits requested by the worker. Each names its file row by ID, so rows of the same name stay apart.

void BrowseRepairDlg::OnSetRowStatus(uint rowId, uint status) {
    // An ID with no row in the tree is ignored. The number is cast without a check, so the sender
    // must pass a RowStatus value.
    if (QTreeWidgetItem* row = FindFileRow(rowId))
        SetRowStatusCell(row, static_cast<RowStatus>(status));
}

// Adds one output as a child of the file row it came from. If no row has the ID, the output is
// dropped before anything is allocated.
void BrowseRepairDlg::OnAddOutputRow(uint rowId, lumivex::runs::OutputRowPlan plan, bool checked) {
    QTreeWidgetItem* parent = FindFileRow(rowId);
    if (!parent)
        return;
    // Filled before it joins the tree: a change to a row in the tree makes the view look at it again.
    auto* row = new QTreeWidgetItem();
    row->setText(RepairTreeColumn::Name, plan.name);
    row->setText(RepairTreeColumn::Type, TypeText(plan.type));
    row->setText(RepairTreeColumn::Resolution, plan.resolution);
    SetOutputFacts(row, plan);
    SetRowStatusCell(row, RowStatus::OutputRow);
    row->setCheckState(RepairTreeColumn::Name, checked ? Qt::Checked : Qt::Unchecked);
    // The icon of the kind of file the row was made for.
    const lumivex::FileKind kind = InputKindOf(parent);
    if (kind == lumivex::FileKind::Heic)
        row->setIcon(RepairTreeColumn::Name, g_data.m_iconHeic);
    else if (kind == lumivex::FileKind::Jpeg)
        row->setIcon(RepairTreeColumn::Name, g_data.m_iconJpeg);
    else
        row->setIcon(RepairTreeColumn::Name, g_data.m_iconOther);
    // From here on the parent item owns the new row and deletes it along with itself.
    parent->addChild(row);
}

// An empty QVariant removes the box itself, where Qt::Unchecked would leave an empty box to click.
// checkState() then reads as Unchecked, so SnapshotRepairRows would report such a row as not
// checked.
void BrowseRepairDlg::OnClearRowCheckBox(uint rowId) {
    if (QTreeWidgetItem* row = FindFileRow(rowId))
        row->setData(RepairTreeColumn::Name, Qt::CheckStateRole, QVariant());
}

// With file rows A, B and C and the ID of B, this marks B, the outputs under B, C and its outputs,
// and leaves A alone. Whatever status those rows had is overwritten.
void BrowseRepairDlg::OnMarkRowsStopped(uint rowId) {
    QTreeWidgetItem* first = FindFileRow(rowId);
    if (!first)
        return;
    // The row, its outputs, and every row after it in tree order.
    for (QTreeWidgetItemIterator it(first); *it; ++it)
        SetRowStatusCell(*it, RowStatus::Stopped);
}

// Goes over file rows and outputs alike once the statuses are final, so it has to be applied after
// the run's last SetRowStatus and AddOutputRow.
void BrowseRepairDlg::OnFinishRepairRows() {
    for (QTreeWidgetItemIterator it(m_pRepairTree); *it; ++it) {
        QTreeWidgetItem* row = *it;
        const RowStatus status = RowStatusOf(row);
        if (status == RowStatus::HasOutputs || status == RowStatus::Failed) {
            // Takes the box away, as in OnClearRowCheckBox, so a file row with outputs can't be
            // ticked itself and the choice is made on the outputs below it.
            row->setData(RepairTreeColumn::Name, Qt::CheckStateRole, QVariant());
            m_bAnyRepaired = true;
        } else {
            // Output rows end up here too, so they finish checked even if AddOutputRow added them
            // unchecked. A row whose box was removed earlier gets one back if its status leads
            // here.
            row->setCheckState(RepairTreeColumn::Name, Qt::Checked);
        }
    }
}
