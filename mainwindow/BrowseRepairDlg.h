#pragma once
// The main window: a frameless dialog of fixed size holding the start page (file list) and the results
// page (repair tree, preview, progress), stacked in one place with one of them visible.
#include "layout/MainWindowLayout.h"
#include "ui_BrowseRepairDlg.h"

#include "common/RowReason.h"
#include "mainwindow/QRepairThread.h"
#include "mainwindow/RequestPacer.h"
#include "mainwindow/RunRequestBatch.h"
#include "runs/RowPlan.h"

#include <QDialog>
#include <QList>
#include <QPoint>
#include <QStringList>

class QImage;
class QColor;

class QAction;
class QMenu;
class QPushButton;
class QTimer;
class MyTreeWidget;
class AdvancedRepairDlg;
class StopDlg;
class CloseApplicationDlg;
class BackApplicationDlg;
class CustomButton;
class QTreeWidgetItem;
struct RowLink;

// Output rows travel from the repair worker to the window in queued requests.
Q_DECLARE_METATYPE(lumivex::runs::OutputRowPlan)

class BrowseRepairDlg : public QDialog, public Ui::Q_Dialog {
    Q_OBJECT
    friend class LanguageSwitchTest;

public:
    explicit BrowseRepairDlg(QWidget* parent = nullptr);
    ~BrowseRepairDlg() override;

    // Places the window on the desktop, centred and 25 pixels above the middle.
    void MoveToScreenCentre(QWidget* w);

    // Whether a position in window coordinates lies in the title strip the window is dragged by.
    bool IsInTitleBar(const QPoint& pos) const;

    const MainWindowLayoutTable& LayoutTable() const { return m_layoutTable; }

    // The standard batch; runs on the repair worker and changes the window only through the signals below.
    void StandardRepair(const QList<RepairRowInfo>& rows);
    // The advanced repairs with a sample file, on the worker like the standard batch: the JPEG one on the
    // row whose link was clicked or on every failed JPEG row, the HEIC one on the clicked row.
    void ReferenceRepairJpeg(const QList<RepairRowInfo>& rows);
    void ReferenceRepairHeic(const QList<RepairRowInfo>& rows);
    // Stops a running batch and waits for it; called before anything the batch uses is freed.
    void StopRepairWorker();
    QRepairThread* RepairThread() const { return m_repairThread; }

    // What the program leaves behind when it ends: stops the batch and waits for the worker, then wipes and
    // removes the work folder, releases the engine's analysis state and resets the run fields. Run on a
    // confirmed close and before the program hands over to a sibling program.
    void CleanUpBeforeExit();

    // The system asks the program to end (SIGTERM, SIGHUP, SIGINT): it ends as after a confirmed close,
    // without asking, a running repair stopped first; an open dialog's loop ends too.
    void EndWithoutAsking();
    bool IsEnding() const { return m_bEnding; }

    // Replaces the native file dialog of the Add buttons (tests drive the window without one).
    using ChooseFilesFunction = QStringList (*)(QWidget* parent, const QString& caption,
                                                const QString& filter);
    static void SetChooseFilesFunction(ChooseFilesFunction chooser);

    // The address of the online help page for the current screen and language; empty when no screen
    // phase is set.
    static QString HelpAddressForState();
    // Whether the tools menu started the sibling program, so that closing asks nothing.
    bool SiblingProgramStarted() const { return m_bSiblingProgramStarted; }

signals:
    void ShowProgressLabel(QString, QString);
    void displayItem();
    void Showlabel();
    void ShowProgress();
    void SetProgressBarValue(uint total);
    void SetOverAllProgress(uint);
    void SetOverAllProgressOne(uint);
    void EnableProgressBar();
    void SetCheckBoxEnabled();
    void ShowThumblabl();
    void ThumbChbox();
    void SelectAllLable();
    void CompletionMsgBox();
    void ExpandThumb(uint rowId);
    void setCustomButton(uint rowId);
    void showCustomButton(uint rowId);
    // Row edits of a run, each naming its file row by ID.
    void SetRowStatus(uint rowId, uint status);
    // An output row as the run planned it from what the engine wrote: name, type, resolution, place and
    // kind travel with it, and the window words the type in its own language.
    void AddOutputRow(uint rowId, lumivex::runs::OutputRowPlan plan, bool checked);
    void ClearRowCheckBox(uint rowId);
    void MarkRowsStopped(uint rowId);
    void FinishRepairRows();
    // Why the file row failed, or what its repair left out: a lumivex::Reason and, for an output that could
    // not be written, its lumivex::WriteFailure; 0 and 0 for a row that has nothing to say.
    void SetRowReason(uint rowId, uint reason, uint writeFailure);
    // A sample run has begun: its heading, and the sample dialog closes.
    void ShowString();

public slots:
    void CloseProcess();
    void MinimiseWin();
    void OnClickedBackBtn();
    void OnGenerateTicket();
    void SaveImage();
    void Init();

    void OnAbortProcess();
    void OnExpandThumb(uint rowId);
    void OnStopProcess();
    void OnRunProcess();
    void AddFilesProcess();
    void DisplaySavedItems();
    void OnCheckBoxbtnClicked(bool state);
    void StopProcess();
    void RepairFilesProcess();
    void OnSaveWindow();
    void OnItemClicked(QTreeWidgetItem* pItem, int nCol);
    void OnRepairItemClicked(QTreeWidgetItem* pItem, int nCol);
    void SwitchToOriginalState();
    void OnShowProgresslabel(QString progressFile, QString Percent);
    void OnShowlabel();
    void OnShowProgress();
    void OnSetProgressBarValue(uint TotalItems);
    void OnSetOverAllProgress(uint one);
    void OnSetOverAllProgressOne(uint value);
    void OnEnableProgressBar();
    void OnSaveCheckBoxbtnClicked(bool state);
    void RemoveFrmListProcess();
    void OnSetCheckBoxEnabled();
    void OnThumbnailHideChkBox(bool checked);
    void OnShowThumblabl();
    void OnThumbChbox();
    void OnSelectAllLable();
    void OnCompletionMsgBox();
    void OnsetCustomButton(uint rowId);
    void OnshowCustomButton(uint rowId);

    void OnSetRowStatus(uint rowId, uint status);
    void OnAddOutputRow(uint rowId, lumivex::runs::OutputRowPlan plan, bool checked);
    void OnClearRowCheckBox(uint rowId);
    void OnMarkRowsStopped(uint rowId);
    void OnFinishRepairRows();
    // Shows the reason as the row's tooltip and its link's (none: clears them).
    void OnSetRowReason(uint rowId, uint reason, uint writeFailure);

    // The update check at a person's request.
    void onUpdateWizard();
    void OnHelp();
    void onAbtDlg();
    void onMailCorvaneSupport();
    void OnMenuProduct();
    void OnSecondMenuProduct();
    void OnToolBarTimerSlot();
    void OnToolBarTimerSlot2();
    void LaunchQuorvel();

    // The language menus: the start page's (menu 1) and the results page's (suffix 2).
    void LoadEnglishLanguages();
    void LoadGermanLanguages();
    void LoadFrenchLanguages();
    void LoadItalianLanguages();
    void LoadSpanishLanguages();
    void LoadJapaneseLanguages();
    void LoadChineseLanguages();
    void LoadKoreanLanguages();
    void LoadDutchLanguages();
    void LoadBrazilLanguages();
    void LoadHindiLanguages();
    void LoadEnglishLanguages2();
    void LoadGermanLanguages2();
    void LoadFrenchLanguages2();
    void LoadItalianLanguages2();
    void LoadSpanishLanguages2();
    void LoadJapaneseLanguages2();
    void LoadChineseLanguages2();
    void LoadKoreanLanguages2();
    void LoadDutchLanguages2();
    void LoadBrazilLanguages2();
    void LoadHindiLanguages2();

    // The advanced repair: a row's link, the sample dialog's box and its Repair button.
    void OnClickAddReference(uint id);
    void OnRefe_CheckBoxClicked();
    void ReferenceRepairProcess();
    void OnShowString();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void InitState();
    void ApplyDpiStyleSheets();
    void SetAddFileButtonStyle();
    QString LanguageButtonStyle() const;
    QString MoreToolsButtonStyle() const;
    void CreateMoreToolsMenu();
    void CreateLanguageMenu();
    void CreateLanguageMenu2();
    void UpdateLanguageMenu();
    void UpdateLanguageMenu2();
    void MarkLanguageAction(bool secondMenu);
    // Switches the interface to languageType (0 English ... 10 Hindi) from menu 1 or 2.
    void SwitchLanguage(int languageType, int menu);
    struct LanguageMenuEntry {
        const char* text;
        int type; // LanguageType
        const char* member;
        QAction* BrowseRepairDlg::*action;
        QAction* BrowseRepairDlg::*action2;
        void (BrowseRepairDlg::*slot)();
        void (BrowseRepairDlg::*slot2)();
        bool listed; // offered in the menus
    };
    static const LanguageMenuEntry* LanguageMenuEntries(int* count);
    void SetupRepairTree();
    void ConnectSignals();
    void ConnectRunSignals();
    void ConnectWindowSignals();
    void ConnectSampleSignals();
    bool IsFileAlreadyAdded(const QString& path);
    static QString FormatSizeKB(qint64 bytes);
    void SetFileListButtonsEnabled(bool enabled);
    void UpdateSelectAllFromFileList();
    RowLink* FindRowLink(unsigned rowId) const;
    QTreeWidgetItem* FindFileRow(unsigned rowId) const;
    QList<RepairRowInfo> SnapshotRepairRows() const;
    QString PlaceholderPath(bool preview, bool fromCompletion) const;
    void ShowPlaceholder(bool preview, bool fromCompletion);
    void ShowPreviewImage(const QImage& image, bool heic);
    // The select-all box's state that matches the results' check boxes.
    Qt::CheckState ResultsSelectionState() const;
    void SetLinkLook(CustomButton* button, const QColor& colour, const QString& text, const QString& style);
    void FitScaleToScreen();
    void CheckCurrentLanguageAction();
    void ConnectToolbarSignals();
    void StartToolBarAnimation(bool resultsPage);
    void ToolBarStep(bool resultsPage);
    void ShowToolsMessage(const QString& title, const QString& text);

    void ApplyLanguageLayout();
    void FillLayoutEnglish();
    void FillLayoutGerman();
    void FillLayoutFrench();
    void FillLayoutItalian();
    void FillLayoutSpanish();
    void FillLayoutChinese();
    void FillLayoutJapanese();
    void FillLayoutKorean();
    void FillLayoutDutch();
    void FillLayoutBrazil();
    void FillLayoutHindi();
    void FillSharedRects();
    void SetToolbarToolTips();

    // An output row's Type cell in the window's language.
    static QString TypeText(lumivex::runs::OutputType type);
    // What a row's tooltip says of a lumivex::Reason (with the lumivex::WriteFailure of an output that
    // could not be written); empty where the row says nothing.
    static QString ReasonText(uint reason, uint writeFailure);
    // Asks the window to show why a file's row failed, or what its repair left out.
    void RequestRowReason(uint id, const lumivex::RowReason& why);
    void RequestOutputRow(uint id, const lumivex::RepairOutput& output, lumivex::FileKind kind);

    // Copies the checked output rows out of the work folder; returns how many copies failed. refused gets
    // the places left alone because a link, or another user's file or folder, stands there.
    int CopyRepairedFiles(const QString& workFolder, QStringList* refused = nullptr);

    // Connects a run's request to the slot that carries it out, through the batch of requests.
    template <typename... Args>
    void ConnectRunRequest(void (BrowseRepairDlg::*signal)(Args...), void (BrowseRepairDlg::*slot)(Args...)) {
        connect(this, signal, this, [this, slot](Args... args) {
            m_runRequests.Keep([this, slot, args...] { (this->*slot)(args...); });
        });
    }

    // A run's request to the window: emitted, then paced so that the worker stays at most
    // RequestPacer::kBound requests ahead of the window.
    template <typename... Params, typename... Args>
    void Request(void (BrowseRepairDlg::*signal)(Params...), Args&&... args) {
        (this->*signal)(std::forward<Args>(args)...);
        m_requestPacer.Sent();
    }

    int32_t m_nFilesAdded = 0;
    QStringList m_listChosenFiles;
    uint32_t m_nNextFileId = 0;
    uint32_t m_nRowsQueued = 0;
    QPoint m_ptDragOrigin;
    QPushButton* m_pLanguageBtn = nullptr;
    QPushButton* m_pLanguageBtn2 = nullptr;
    QPushButton* m_pMoreToolsBtn = nullptr;
    QPushButton* m_pMoreToolsBtn2 = nullptr;
    MyTreeWidget* m_pRepairTree = nullptr;
    MyTreeWidget* m_pFileList = nullptr;
    QString m_strHelpUrl;
    bool m_bFileListReady = false;
    bool m_bAnyRepaired = false;
    QTimer* m_pToolBarTimer = nullptr;
    float m_fToolBarReveal = 0.0f;

    // One pair per language: the start page's menu entry and the results page's (suffix 2).
    QAction *m_pActLangGerman = nullptr, *m_pActLangGerman2 = nullptr;
    QAction *m_pActLangFrench = nullptr, *m_pActLangFrench2 = nullptr;
    QAction *m_pActLangItalian = nullptr, *m_pActLangItalian2 = nullptr;
    QAction *m_pActLangSpanish = nullptr, *m_pActLangSpanish2 = nullptr;
    QAction *m_pActLangJapanese = nullptr, *m_pActLangJapanese2 = nullptr;
    QAction *m_pActLangChinese = nullptr, *m_pActLangChinese2 = nullptr;
    QAction *m_pActLangKorean = nullptr, *m_pActLangKorean2 = nullptr;
    QAction *m_pActLangEnglish = nullptr, *m_pActLangEnglish2 = nullptr;
    QAction *m_pActLangHindi = nullptr, *m_pActLangHindi2 = nullptr;
    QAction *m_pActLangDutch = nullptr, *m_pActLangDutch2 = nullptr;
    QAction *m_pActLangBrazil = nullptr, *m_pActLangBrazil2 = nullptr;
    QMenu* m_pLanguageMenu = nullptr;
    QMenu* m_pLanguageMenu2 = nullptr;

    MainWindowLayoutTable m_layoutTable;
    int32_t m_nNextRowId = 0;
    QList<RowLink*> m_listRowLinks;
    QPushButton* m_pAddFilesImageBtn = nullptr;
    AdvancedRepairDlg* m_pAdvancedRepairDlg = nullptr;
    StopDlg* m_pStopDlg = nullptr;
    CloseApplicationDlg* m_pCloseDlg = nullptr;
    BackApplicationDlg* m_pBackDlg = nullptr;
    CustomButton* m_pLastRowLinkBtn = nullptr;
    QRepairThread* m_repairThread = nullptr;
    bool m_bAddingFiles = false;
    RequestPacer m_requestPacer{this};
    RunRequestBatch m_runRequests{this};
    bool m_bSiblingProgramStarted = false;
    bool m_bEnding = false;
};
