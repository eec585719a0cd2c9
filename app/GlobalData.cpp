/*
 * Defines the shared state record and the loose variables beside it, and gives them their starting
 * values. The constructor's initialiser list sets the plain numbers, flags and pointers, its body
 * clears the arrays, and strings, lists and icons start through their own default constructors.
 * The start-up steps and the language lookup then work on g_data directly.
 */
#include "app/GlobalData.h"

#include <cstring>

GlobalData g_data;

// Keeps this 1.0 when display scaling is off, since ApplyDisplayScaling assigns it only in its
// resize branch.
float g_fScreenDpiScale = 1.0f;
BrowseRepairDlg* g_pBrowseRepairDlg = nullptr;
int g_bDragging = 0;
FolderExist* g_pFolderExist = nullptr;
AlreadyExistFileDlg* g_pAlreadyExistFileDlg = nullptr;
int g_bUserUpdateCheck = 0;

// m_bQuantLookupPending is the one entry that starts nonzero, so zeroed memory could not stand in
// for this list.
GlobalData::GlobalData()
    : m_nCopyCounter(0), m_nCopiedCount(0), m_bStopRequested(0), m_bRepairRunning(0), m_nReferenceRow(0),
      m_nInvalidFiles(0), m_nSavedItemCount(0), m_bJpegReferenceMode(0), m_bHeicReferenceMode(0),
      m_bApplySampleToAll(0), m_bPhaseStart(0), m_bPhaseFilesListed(0), m_bPhaseRepairing(0),
      m_bPhaseResults(0), m_bPhaseAdvancedDialog(0), m_bResultsShown(0), m_bLangEnglish(0), m_bLangGerman(0),
      m_bLangFrench(0), m_bLangItalian(0), m_bLangSpanish(0), m_bLangJapanese(0), m_bLangChinese(0),
      m_bLangKorean(0), m_bLangDutch(0), m_bLangBrazil(0), m_bLangHindi(0), m_fDpiScale(0.0f),
      m_bOverwriteThis(0), m_bRenameThis(0), m_bSkipThis(0), m_bOverwriteAll(0), m_bRenameAll(0),
      m_bSkipAll(0), m_bFolderOverwrite(0), m_bFolderRename(0), m_bFolderCancel(0),
      m_pReferenceFileDlg(nullptr), m_pActQuorvel(nullptr), m_pMoreToolsMenu(nullptr), m_fAnimationStep(0.0f),
      m_nAnimationInterval(0), m_pAnalysedFile(nullptr), m_nAnalysedFileSize(0), m_nOriginalFileSize(0),
      m_bUseOriginalSize(0), m_nSosOffset(0), m_nOutSosOffset(0), m_nCopyLength(0), m_bScanEmbedded(0),
      m_bThumbnailsFound(0), m_bUseTempJpeg(0), m_nThumbExtractState(0), m_nSofTq3(0), m_nThumbnailOption(0),
      m_nDhtSegmentCount(0), m_nDhtReplacementLength(0), m_nDqtMode(0), m_nDqtSegmentCount(0),
      m_nDqtRebuildIndex(0), m_bQuantLookupPending(1), m_bQuantTwoTableFilled(0), m_bQuantThreeTableFilled(0),
      m_bHeicCheckOk(0), m_bHeicUnsupported(0), m_pHeicFile(nullptr), m_pHeicOutFile(nullptr) {
    std::memset(m_nSegmentReadLength, 0, sizeof m_nSegmentReadLength);
    std::memset(m_nDhtTableOffsets, 0, sizeof m_nDhtTableOffsets);
    // sizeof is taken of the array member itself, so both dimensions are cleared: 3 * 17 = 51
    // bytes here. If the member became a pointer, only the pointer's size would be counted.
    std::memset(m_bufDhtTableHeaders, 0, sizeof m_bufDhtTableHeaders);
    std::memset(m_bufDhtReplacement, 0, sizeof m_bufDhtReplacement);
    std::memset(m_nDqtTableBytes, 0, sizeof m_nDqtTableBytes);
    std::memset(m_bufDqtPrefixes, 0, sizeof m_bufDqtPrefixes);
    std::memset(m_bufDqtOut67, 0, sizeof m_bufDqtOut67);
    std::memset(m_bufDqtOut132, 0, sizeof m_bufDqtOut132);
    std::memset(m_bufDqtOut197, 0, sizeof m_bufDqtOut197);
    std::memset(m_bufDqtNone, 0, sizeof m_bufDqtNone);
    std::memset(m_bHeicLayout, 0, sizeof m_bHeicLayout);
}

// Streams and node lists belong to the subsystems that made them; the destructor leaves them alone.
GlobalData::~GlobalData() = default;
