// The window's own events and the ways out of a page: closing with its clean-up, Back to the file list,
// minimising, Escape, and the pass that re-texts the window when the interface language changes.
#include "app/GlobalData.h"
#include "app/UiScale.h"
#include "common/OutputPlaces.h"
#include "dialogs/BackApplicationDlg.h"
#include "dialogs/CloseApplicationDlg.h"
#include "jpeg/SaveFile.h"
#include "jpeg/jpg_repair.h"
#include "layout/ScaledGeometry.h"
#include "mainwindow/BrowseRepairDlg.h"
#include "mainwindow/MyTreeWidget.h"
#include "mainwindow/RepairTree.h"
#include "runs/TempCleaner.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>

namespace {

const QString kYes = QStringLiteral("YesBtn");

void SetButtonTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

// Empties the work folder; the folder and its two subfolders stay.
void EmptyWorkFolder() {
    // The folder the runs wrote to, by its full path: the name alone would be looked up below whatever the
    // temporary folder is now.
    if (!g_data.m_strTempRepairedPath.isEmpty())
        TempCleaner::CleanFolder(g_data.m_strTempRepairedPath);
}

} // namespace

void BrowseRepairDlg::ConnectWindowSignals() {
    connect(BackBtn, &QPushButton::clicked, this, &BrowseRepairDlg::OnClickedBackBtn);
    connect(MinimiseBtn, &QPushButton::clicked, this, &BrowseRepairDlg::MinimiseWin);
    connect(MinimiseBtn_2, &QPushButton::clicked, this, &BrowseRepairDlg::MinimiseWin);
}

void BrowseRepairDlg::CleanUpBeforeExit() {
    // The batch writes into the work folder and the engine's lists until it has returned.
    StopRepairWorker();
    // What the stopped batch still queued for the window (its completion box among it) is of no use now.
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);

    const QString work = g_data.m_strTempRepairedPath;
    if (!work.isEmpty()) {
        EmptyWorkFolder();
        // rmdir removes only empty folders: anything the wipe could not delete stays where it is.
        for (const QString& folder :
             {work + QLatin1Char('/') + QLatin1String(lumivex::places::kHeicFolderName),
              work + QLatin1Char('/') + QLatin1String(lumivex::places::kThumbnailFolderName), work}) {
            if (QDir(folder).exists())
                QDir().rmdir(folder);
        }
    }

    jpg_repair engine;
    engine.ReleaseAnalysis();
    engine.ReleaseThumbnailList();

    g_data.m_nThumbnailOption = kThumbnailOptionOn;
    g_data.m_strTempRepairedPath.clear();
    g_data.m_strSourcePath.clear();
    g_data.m_bRepairRunning = 0;
    for (int* answer :
         {&g_data.m_bOverwriteThis, &g_data.m_bRenameThis, &g_data.m_bSkipThis, &g_data.m_bOverwriteAll,
          &g_data.m_bRenameAll, &g_data.m_bSkipAll, &g_data.m_bFolderCancel, &g_data.m_bFolderRename})
        *answer = 0;
    g_data.m_nSavedItemCount = 0;
    SaveFile::ReleaseSavedItems();
    g_data.m_nAnalysedFileSize = 0;
}

void BrowseRepairDlg::CloseProcess() {
    close();
}

void BrowseRepairDlg::closeEvent(QCloseEvent* event) {
    m_pCloseDlg->label_2->clear();
    m_pCloseDlg->label_2->setText(tr("Are you sure you want to exit?"));
    CenterWidgetInRect(m_pCloseDlg, geometry());
    // Once the tools menu has started the sibling program, or the system asks the program to end, it ends
    // without asking.
    if (!m_bSiblingProgramStarted && !m_bEnding)
        m_pCloseDlg->exec();
    // The question starts unanswered each time; Escape and every close but Yes leave the window open. An
    // end asked for while the question was open ends the program all the same.
    if (!m_bSiblingProgramStarted && !m_bEnding && g_data.m_strExitAnswer != kYes) {
        event->ignore();
        return;
    }
    CleanUpBeforeExit();
    event->accept();
}

void BrowseRepairDlg::EndWithoutAsking() {
    if (m_bEnding)
        return;
    m_bEnding = true;
    // A close already under way (the question is open) is not started again: it goes on once the
    // question's loop has ended below, and sees m_bEnding.
    close();
    // Every loop, a modal dialog's included; a dialog started after this returns at once.
    QCoreApplication::exit(0);
}

void BrowseRepairDlg::MinimiseWin() {
    showMinimized();
}

void BrowseRepairDlg::OnGenerateTicket() {}

void BrowseRepairDlg::OnClickedBackBtn() {
    // The results belong to the run until it has ended; Back is off during a run, and stays without effect
    // should it be reached anyway.
    if (m_repairThread->isRunning())
        return;
    CenterWidgetInRect(m_pBackDlg, geometry());
    m_pBackDlg->exec();
    if (g_data.m_strExitAnswer != kYes || m_repairThread->isRunning()) {
        m_pBackDlg->close();
        return;
    }

    g_data.m_bPhaseFilesListed = 1;
    g_data.m_bHeicReferenceMode = 0;
    g_data.m_bPhaseStart = 0;
    g_data.m_bPhaseRepairing = 0;
    g_data.m_bPhaseResults = 0;
    g_data.m_bPhaseAdvancedDialog = 0;
    Preview_Label->clear();
    qDeleteAll(m_listRowLinks);
    m_listRowLinks.clear();
    m_pLastRowLinkBtn = nullptr;
    g_data.m_bJpegReferenceMode = 0;
    m_bAnyRepaired = false;
    m_pRepairTree->clear();
    graphicsView->hide();
    frame2->hide();
    label_7->setText(QString());
    g_data.m_listRepairOutputs.clear();
    checkBox1->setEnabled(true);
    label_2->setEnabled(true);
    AddFilesBtnN->show();
    // The run hid Remove with the other buttons of the list; the files are still listed and may go.
    RemovFileBtnN->show();
    RemovFileBtnN->setEnabled(true);
    StartRepairFilesBtnN->show();
    StartRepairFilesBtnN->setEnabled(true);
    g_data.m_bResultsShown = 0;
    frame->show();
    UpdateBtn->setEnabled(true);
    g_data.m_nInvalidFiles = 0;
    EmptyWorkFolder();
}

void BrowseRepairDlg::changeEvent(QEvent* event) {
    // m_pAddFilesImageBtn is made last of the widgets this pass touches: nothing to re-text before.
    if (event->type() == QEvent::LanguageChange && m_pAddFilesImageBtn) {
        retranslateUi(this);
        Preview_Label->clear();

        SetToolbarToolTips();

        const QFont font(QStringLiteral("Segoe UI Semibold"), 10, QFont::Bold, false);
        const struct {
            QPushButton* button;
            QColor colour;
            QString text;
        } textButtons[] = {{AddFilesBtnN, Qt::black, tr("Add")},
                           {StartRepairFilesBtnN, Qt::white, tr("Repair")},
                           {StopRepairProcessBtn, Qt::white, tr("Stop")},
                           {SaveRepairBtn, Qt::white, tr("Save Repaired Files")}};
        for (const auto& entry : textButtons) {
            SetButtonTextColour(entry.button, entry.colour);
            entry.button->setFont(font);
            entry.button->setText(entry.text);
        }

        m_pMoreToolsBtn->setToolTip(tr("More Tools"));
        if (g_data.m_pActQuorvel)
            g_data.m_pActQuorvel->setText(tr("Quorvel"));
        m_pLanguageBtn->setToolTip(tr("Language"));
        m_pLanguageBtn2->setToolTip(tr("Language"));

        if (m_bFileListReady)
            m_pFileList->setHeaderLabels({tr(" File Name"), tr(" Path"), tr(" Size (KB)"),
                                          QStringLiteral("FileID"), QStringLiteral("ParentID"),
                                          QStringLiteral("Status"), QStringLiteral("TemporaryPath"),
                                          tr(" Modified Date"), tr(" Created Date")});
        m_pRepairTree->setHeaderLabels(
            {tr(" File Name"), tr(" Type"), QString(), tr(" Resolution"), QString()});

        label_7->setText(
            tr("Click on the 'Save Repaired Files' to save all your repaired photos. Click the file to "
               "preview it. "));
        label->setFont(font);
        label->setText(tr("Repair process completed."));

        m_pCloseDlg->label_2->setText(tr("Are you sure you want to exit?"));
        SetAddFileButtonStyle();

        // Languages with longer size texts get a wider size column, at the factors that have pictures.
        const float s = g_data.m_fDpiScale;
        const bool longSizeTexts = g_data.m_bLangItalian || g_data.m_bLangSpanish || g_data.m_bLangJapanese ||
                                   g_data.m_bLangChinese || g_data.m_bLangBrazil || g_data.m_bLangDutch ||
                                   g_data.m_bLangHindi;
        if (m_pFileList && (s == 1.0f || s == 1.25f || s >= 1.5f) && longSizeTexts)
            m_pFileList->setColumnWidth(2, ScaleDesignValue(110.0f, s));

        ApplyLanguageLayout();
    }
    QDialog::changeEvent(event);
}
