#pragma once
// The program-wide state record and the program-wide objects beside it.
//
// Ownership by phase: while a repair run is active the worker thread owns the current file's paths, the
// engine, table and HEIC state, the output-name list and the run counters; the GUI thread owns the
// language flags, the window factor, the dialog answers, the sample-repair modes and the saving fields.
// Fields touched by both threads during a run are atomics.
#include "common/OutputNames.h"
#include "jpeg/MarkerScan.h"

#include <QIcon>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <cstdio>

class QAction;
class PopupMenu;
class ReferenceFileDlg;
class BrowseRepairDlg;
class FolderExist;
class AlreadyExistFileDlg;
struct SegmentNode;
struct StrayMarkerNode;
struct SavedItemNode;
struct TempCleanNode;

// Head, tail and cursor of a singly linked list owned by the subsystem that builds it.
template <typename Node> struct NodeList {
    Node* head = nullptr;
    Node* tail = nullptr;
    Node* cursor = nullptr;
};

// m_nThumbnailOption's value that turns thumbnail extraction on: the checked state of the check box it
// mirrors (Qt::Checked).
constexpr int32_t kThumbnailOptionOn = 2;

// Number of HEIC tile layouts (one flag each).
constexpr int kHeicLayoutCount = 16;

struct GlobalData {
    GlobalData();
    ~GlobalData();
    GlobalData(const GlobalData&) = delete;
    GlobalData& operator=(const GlobalData&) = delete;

    // Paths, names and settings
    QString m_strSourcePath;
    QString m_strFileName; // "/" + file name
    QString m_strCurrentSuffix;
    QString m_strTempRepairedPath; // the work folder
    QString m_strTempFolderName;   // "RepairedFiles"
    QString m_strSettingsRegistryPath;
    QString m_strReferenceFile;
    QString m_strQuorvelExe;

    // Outputs of the engines and their names
    QString m_strOutputPath;
    QString m_strThumb1Name, m_strThumb2Name;
    QString m_strThumb1Path, m_strThumb2Path;
    QString m_strThumbFolder;
    QString m_strTempJpegPath;
    QString m_strWrittenPath;
    QString m_strStatusText;
    QString m_strLastStatus;
    QStringList m_listRepairOutputs;
    QString m_strCr3Preview1Name, m_strCr3Preview2Name, m_strCr3Preview3Name;
    NodeList<SavedItemNode> m_pSavedItems;
    // Names written in the current run, so that same-named inputs never overwrite each other's outputs.
    lumivex::RunOutputNames m_runOutputNames;

    // Saving
    QString m_strChosenFolder;
    QString m_strDestinationDir;
    QString m_strFolderName;
    QString m_strSaveFolder;
    QString m_strTargetFileName;
    // The folder (ending in "/") the output being copied goes to, where a new name for it is looked for;
    // empty: the folder its name puts it in.
    QString m_strTargetFolder;
    QString m_strRenameTo;
    QString m_strSavedPath;
    int32_t m_nCopyCounter;
    int16_t m_nCopiedCount;
    NodeList<TempCleanNode> m_pTempCleanList;

    // Run state
    std::atomic<int> m_bStopRequested;
    std::atomic<int> m_bRepairRunning;
    int32_t m_nReferenceRow;
    int32_t m_nInvalidFiles;
    uint16_t m_nSavedItemCount;

    // Sample-repair modes
    int m_bJpegReferenceMode;
    int m_bHeicReferenceMode;
    int m_bApplySampleToAll;

    // Screen phase
    int m_bPhaseStart;
    std::atomic<int> m_bPhaseFilesListed;
    std::atomic<int> m_bPhaseRepairing;
    int m_bPhaseResults;
    int m_bPhaseAdvancedDialog;
    std::atomic<int> m_bResultsShown;

    // Interface language and window factor
    int m_bLangEnglish, m_bLangGerman, m_bLangFrench, m_bLangItalian, m_bLangSpanish, m_bLangJapanese,
        m_bLangChinese, m_bLangKorean, m_bLangDutch, m_bLangBrazil, m_bLangHindi;
    float m_fDpiScale;

    // Dialog answers
    int m_bOverwriteThis, m_bRenameThis, m_bSkipThis;
    int m_bOverwriteAll, m_bRenameAll, m_bSkipAll;
    int m_bFolderOverwrite, m_bFolderRename, m_bFolderCancel;
    QString m_strExitAnswer;

    // Main-window objects and settings of the shell
    ReferenceFileDlg* m_pReferenceFileDlg;
    QAction* m_pActQuorvel;
    PopupMenu* m_pMoreToolsMenu;
    float m_fAnimationStep;
    int32_t m_nAnimationInterval;
    QIcon m_iconJpeg, m_iconHeic, m_iconOther;

    // JPEG engine state
    FILE* m_pAnalysedFile;
    int64_t m_nAnalysedFileSize;
    int64_t m_nOriginalFileSize;
    int m_bUseOriginalSize;
    NodeList<SegmentNode> m_pMarkerList;
    NodeList<SegmentNode> m_pThumbMarkerList;
    NodeList<StrayMarkerNode> m_pStrayMarkerList;
    // The bounds the scans of the file under analysis share (node counts, search budget, scan id), kept
    // with the lists they count.
    lumivex::jpeg::ScanContext m_scanContext;
    int64_t m_nSosOffset, m_nOutSosOffset;
    int64_t m_nCopyLength;
    int m_bScanEmbedded;
    int m_bThumbnailsFound;
    int m_bUseTempJpeg;
    int32_t m_nThumbExtractState;
    uint8_t m_nSofTq3;
    int32_t m_nThumbnailOption;
    uint16_t m_nSegmentReadLength[8];

    // Huffman and quantization table state
    int32_t m_nDhtSegmentCount;
    int32_t m_nDhtTableOffsets[3];
    uint8_t m_bufDhtTableHeaders[3][17];
    uint8_t m_bufDhtReplacement[420];
    int32_t m_nDhtReplacementLength;
    int32_t m_nDqtMode;
    int32_t m_nDqtSegmentCount;
    int32_t m_nDqtRebuildIndex;
    uint16_t m_nDqtTableBytes[3];
    uint8_t m_bufDqtPrefixes[3][25];
    int m_bQuantLookupPending;
    int m_bQuantTwoTableFilled, m_bQuantThreeTableFilled;
    uint8_t m_bufDqtOut67[69];
    uint8_t m_bufDqtOut132[134];
    uint8_t m_bufDqtOut197[199];
    uint8_t m_bufDqtNone[1];

    // HEIC reconstruction state
    int m_bHeicLayout[kHeicLayoutCount];
    int m_bHeicCheckOk;
    int m_bHeicUnsupported;
    FILE* m_pHeicFile;
    FILE* m_pHeicOutFile;
};

// The one instance, constructed before main and destroyed after it.
extern GlobalData g_data;

// Program-wide objects outside the record.
extern float g_fScreenDpiScale; // start-up display factor, 1.0 until main computes it
extern BrowseRepairDlg* g_pBrowseRepairDlg;
extern int g_bDragging;
extern FolderExist* g_pFolderExist;
extern AlreadyExistFileDlg* g_pAlreadyExistFileDlg;
extern int g_bUserUpdateCheck;
