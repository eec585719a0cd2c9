#pragma once
// Running the JPEG engine on the fixtures inside a private temp folder, and reading the lists it leaves
// in the state record.
#include "app/GlobalData.h"
#include "common/InputFile.h"
#include "jpeg/jpg_repair.h"
#include "support/JpegFixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace jpegtest {

inline QString markerList(SegmentNode* node) {
    QStringList codes;
    for (; node; node = node->m_pNext)
        codes << QString::number(node->m_nMarker & 0xFF, 16).toUpper();
    return codes.join(' ');
}

inline QString strayList() {
    QStringList offsets;
    for (StrayMarkerNode* s = g_data.m_pStrayMarkerList.head; s; s = s->m_pNext)
        offsets << QString::number(s->m_nSosRelOffset);
    return offsets.join(' ');
}

// Prepares the state record as a standard run does before each file, in a work folder emptied as a run
// starts (outputs are made new, never over a file of the same name).
inline void prepareRun(const QString& workFolder) {
    g_data.m_strTempRepairedPath = workFolder;
    QDir(workFolder).removeRecursively();
    QDir().mkpath(workFolder);
    g_data.m_nThumbnailOption = kThumbnailOptionOn;
    g_data.m_bRepairRunning = 1;
    g_data.m_bStopRequested = 0;
    g_data.m_listRepairOutputs.clear();
    g_data.m_nInvalidFiles = 0;
}

// Scans `path` with the full scan and leaves the lists in the state record.
inline void scanFile(jpg_repair& engine, lumivex::InputFile& file, const QString& path) {
    engine.ReleaseAnalysis();
    engine.ReleaseThumbnailList();
    g_data.m_bRepairRunning = 1;
    file.open(path);
    g_data.m_strSourcePath = path;
    g_data.m_nAnalysedFileSize = file.size();
    engine.ScanJpegMarkers(path, file.reader(), 0);
}

// Runs the engine entry on one file as the standard run does.
inline void repairFile(const QString& path) {
    g_data.m_strSourcePath = path;
    g_data.m_strFileName = "/" + QFileInfo(path).fileName();
    g_data.m_strCurrentSuffix = QFileInfo(path).suffix();
    jpg_repair engine;
    engine.RepairFileBySuffix(path);
}

} // namespace jpegtest
