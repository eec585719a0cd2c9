#include "runs/RepairRoad.h"

#include "app/GlobalData.h"
#include "jpeg/SaveFile.h"
#include "jpeg/TempCleaner.h"
#include "jpeg/jpg_repair.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace lumivex::runs {

namespace {

bool hasSuffix(const QString& path, std::initializer_list<const char*> suffixes) {
    const QString suffix = QFileInfo(path).suffix();
    for (const char* s : suffixes) {
        if (suffix.compare(QLatin1String(s), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool isJpeg(const QString& path) {
    return hasSuffix(path, {"jpg", "jpeg"});
}
bool isHeic(const QString& path) {
    return hasSuffix(path, {"heic", "heif"});
}

} // namespace

bool IsRepairableSuffix(const QString& suffix) {
    static const char* const kSuffixes[] = {"JPG", "JPEG", "NRW", "CR2",  "ARW", "DNG", "ERF", "MRW",
                                            "NEF", "ORF",  "PEF", "RW2",  "SR2", "SRF", "RAF", "TIFF",
                                            "TIF", "CRW",  "CR3", "HEIC", "SRW", "BAY", "RAW"};
    for (const char* known : kSuffixes) {
        if (suffix.compare(QLatin1String(known), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

namespace {

// Where a listed name lies below the work folder: the engines list bare names (some with a leading
// "/"), and thumbnails and HEIC outputs live in their own subfolders.
QString locateOutput(const QString& listedName) {
    const QString work = g_data.m_strTempRepairedPath;
    QString name = listedName;
    while (name.startsWith('/'))
        name.remove(0, 1);
    for (const QString& folder :
         {QString(), QStringLiteral("Thumbnail Repaired/"), QStringLiteral("HEIC_Repaired/")}) {
        if (QFileInfo(work + "/" + folder + name).isFile())
            return folder + name;
    }
    return name;
}

// RAW and TIFF extractors copy what the file's directories point at; a stand-in or a damaged entry is
// written as a ".jpg" all the same. A preview stays only when the header of what was written reads as a
// JPEG of a real size (the header alone: no decode); anything else is removed and not listed.
void dropNonImagePreviews() {
    QStringList kept;
    for (const QString& listed : g_data.m_listRepairOutputs) {
        const QString relative = locateOutput(listed);
        const QString file = g_data.m_strTempRepairedPath + "/" + relative;
        QImageReader reader(file, "jpeg");
        const QSize size = reader.canRead() ? reader.size() : QSize();
        if (size.width() > 0 && size.height() > 0) {
            kept << listed;
            continue;
        }
        QFile::remove(file);
        g_data.m_runOutputNames.release(relative);
    }
    g_data.m_listRepairOutputs = kept;
}

RoadResult repairHeic(jpg_repair& engine, const QString& path, const QString& samplePath) {
    QString output;
    if (!samplePath.isEmpty() && isHeic(samplePath)) {
        engine.ClassifyHeicLayout(path);
        output = engine.RebuildHeicFromSample(path, samplePath);
    } else if (engine.CheckHeic(path) == 1) {
        output = engine.RebuildHeic(path);
    }
    RoadResult result;
    result.status = RowStatus::Failed;
    if (!output.isEmpty() && engine.CopyHeicImageData(output))
        result.status = RowStatus::Outputs;
    return result;
}

} // namespace

void BeginRun(const QString& workFolder) {
    g_data.m_strTempRepairedPath = workFolder;
    QDir().mkpath(workFolder);
    TempCleaner::CleanFolder(workFolder);
    g_data.m_runOutputNames.clear();
    SaveFile::ReleaseSavedItems();
    g_data.m_nSavedItemCount = 0;
    g_data.m_nThumbnailOption = 2;
    g_data.m_bStopRequested = 0;
    g_data.m_bRepairRunning = 1;
}

void EndRun() {
    g_data.m_bRepairRunning = 0;
    g_data.m_nDhtReplacementLength = 0;
}

RoadResult RepairOneFile(const QString& path, const QString& samplePath) {
    RoadResult result;
    if (g_data.m_bStopRequested.load() != 0)
        return result;
    // Deleted or moved since it was listed: nothing was repaired, and the row must say so.
    if (!QFileInfo(path).isFile()) {
        result.status = RowStatus::Failed;
        return result;
    }
    const QString name = g_data.m_runOutputNames.claim(QFileInfo(path).fileName());
    g_data.m_listRepairOutputs.clear();
    g_data.m_nInvalidFiles = 0;
    g_data.m_strSourcePath = path;
    g_data.m_strFileName = "/" + name;
    g_data.m_strCurrentSuffix = QFileInfo(path).suffix();

    jpg_repair engine;
    if (isHeic(path)) {
        result = repairHeic(engine, path, samplePath);
    } else if (isJpeg(path) && !samplePath.isEmpty()) {
        result.status =
            engine.RepairWithSampleJpeg(samplePath, path, name) ? RowStatus::Outputs : RowStatus::Failed;
    } else {
        engine.RepairFileBySuffix(path);
        if (!isJpeg(path))
            dropNonImagePreviews();
        if (g_data.m_nInvalidFiles == 1 && isJpeg(path) && g_data.m_bStopRequested.load() == 0 &&
            !engine.RebuildJpegHeader(path, "/" + name))
            result.status = RowStatus::Failed;
    }
    for (const QString& listed : g_data.m_listRepairOutputs)
        result.outputs << locateOutput(listed);
    if (result.status != RowStatus::Failed)
        result.status = result.outputs.isEmpty() ? RowStatus::NoOutput : RowStatus::Outputs;
    else if (result.outputs.isEmpty())
        // Nothing of this file is listed, so a later repair of it (with a sample) may write under its
        // own name.
        g_data.m_runOutputNames.release(name);
    return result;
}

} // namespace lumivex::runs
