#include "runs/RepairRoad.h"

#include "app/GlobalData.h"
#include "common/FileKind.h"
#include "common/InputFile.h"
#include "common/Limits.h"
#include "common/OutputPlaces.h"
#include "common/StopPoll.h"
#include "jpeg/DecodeCheck.h"
#include "jpeg/JpegJob.h"
#include "jpeg/JpegMarkers.h"
#include "jpeg/JpegRecord.h"
#include "jpeg/SampleTables.h"
#include "jpeg/SaveFile.h"
#include "jpeg/jpg_repair.h"
#include "platform/PlatformFiles.h"
#include "runs/TempCleaner.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <new>

namespace lumivex::runs {

namespace {

bool isJpeg(const QString& path) {
    return kindOfName(path) == FileKind::Jpeg;
}
bool isHeic(const QString& path) {
    return kindOfName(path) == FileKind::Heic;
}

} // namespace

bool IsRepairableSuffix(const QString& suffix) {
    return listedKindOfSuffix(suffix) != FileKind::NotRepairable;
}

namespace {

WorkFolder runWorkFolder() {
    return WorkFolder(g_data.m_strTempRepairedPath, &g_data.m_runOutputNames);
}

// RAW and TIFF extractors copy what the file's directories point at; a stand-in or a damaged entry is
// written as a ".jpg" all the same. A preview stays only when the header of what was written reads as a
// JPEG of a real size (the header alone: no decode); anything else is removed and not listed.
void dropNonImagePreviews(RepairOutputs& outputs) {
    RepairOutputs kept;
    for (const RepairOutput& output : outputs) {
        if (output.role != OutputRole::Preview || (output.size.width() > 0 && output.size.height() > 0))
            kept << output;
        else
            runWorkFolder().remove(output.relativePath);
    }
    outputs = kept;
}

// In a RAW or TIFF file cut short nothing it points at is taken on its word: a preview stays only where
// the decoder opens it, and one the file ends inside only where its data reads right as far as it goes,
// for enough of it to show its upper part; the rest is removed and not listed. Whether a preview that is
// whole stays.
bool keepPreviewsThatOpen(RepairOutputs& outputs, const QStringList& cutShort, int64_t inputSize,
                          StopPoll stop) {
    jpeg::DecodeBudget budget(inputSize);
    bool whole = false;
    RepairOutputs kept;
    for (const RepairOutput& output : outputs) {
        const QString path = g_data.m_strTempRepairedPath + "/" + output.relativePath;
        bool opens = output.role != OutputRole::Preview;
        if (!opens && budget.inspect(path, jpeg::DecodeBudget::Charge::Pay, stop).decodes()) {
            InputFile written;
            opens = !cutShort.contains(output.relativePath) ||
                    (written.open(path) == InputFile::OpenResult::Ok &&
                     jpeg::checkScansToFirstWrong(written.reader(), false, stop).readsClean());
        }
        if (opens) {
            kept << output;
            whole = whole || !cutShort.contains(output.relativePath);
        } else {
            runWorkFolder().remove(output.relativePath);
        }
    }
    outputs = kept;
    return whole;
}

void removeOutputs(RepairOutputs& outputs) {
    for (const RepairOutput& output : outputs)
        runWorkFolder().remove(output.relativePath);
    outputs.clear();
}

bool holdsOutput(const RepairOutputs& outputs, const QString& relativePath) {
    for (const RepairOutput& output : outputs) {
        if (output.relativePath == relativePath)
            return true;
    }
    return false;
}

bool holdsPhoto(const RepairOutputs& outputs) {
    for (const RepairOutput& output : outputs) {
        if (output.role == OutputRole::Photo)
            return true;
    }
    return false;
}

bool isOwnFolder(const QString& path) {
    return platform::InspectEntry(path) == platform::EntryKind::OwnFolder;
}

// What the road sees of an input before and after the engines: a change between the two means another
// process changed the file while it was read.
struct InputLook {
    RowReason refusal; // why the file is not repaired at all; none for a readable file within the limit
    qint64 size = -1;
    QDateTime modified;
    bool repairable() const { return !refusal.any(); }
    bool operator!=(const InputLook& other) const {
        return refusal.reason != other.refusal.reason || size != other.size || modified != other.modified;
    }
};

InputLook lookAt(const QString& path) {
    InputLook look;
    const QFileInfo info(path);
    // Deleted or moved since it was listed, or not a file at all.
    if (!info.exists()) {
        look.refusal = RowReason::of(Reason::NotFound);
        return look;
    }
    if (info.isDir()) {
        look.refusal = RowReason::of(Reason::Folder);
        return look;
    }
    if (!info.isFile()) {
        look.refusal = RowReason::of(Reason::NotAFile);
        return look;
    }
    look.size = info.size();
    look.modified = info.lastModified();
    // Above the limit it is refused before a byte of it is read.
    if (look.size > limits::kMaxInputFileSize) {
        look.refusal = RowReason::of(Reason::TooLarge);
        return look;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        look.refusal = RowReason::of(Reason::CannotRead, file.errorString());
    return look;
}

// What the HEIC rebuild found of a file it did not rebuild.
struct HeicFindings {
    bool notTiled = false; // its tiles make no grid of a known layout: no sample helps it
    bool cutShort = false; // its boxes or its image data run past its end
};

// A HEIC file is rebuilt from its own boxes; a HEIC sample is used only where they give nothing.
RoadResult repairHeic(jpg_repair& engine, const QString& path, const QString& samplePath,
                      HeicFindings& findings) {
    QString output;
    if (engine.CheckHeic(path) == 1)
        output = engine.RebuildHeic(path);
    findings.notTiled = !engine.FoundKnownTileLayout();
    findings.cutShort = engine.EndsBeforeItsData();
    bool rebuilt = !output.isEmpty() && engine.CopyHeicImageData(output);
    if (!rebuilt && !samplePath.isEmpty() && isHeic(samplePath) && !engine.m_writeError.failed() &&
        !StopPoll(&g_data.m_bStopRequested).requested()) {
        engine.ClassifyHeicLayout(path);
        output = engine.RebuildHeicFromSample(path, samplePath);
        rebuilt = !output.isEmpty() && engine.CopyHeicImageData(output);
    }
    RoadResult result;
    result.status = rebuilt ? RowStatus::Outputs : RowStatus::Failed;
    return result;
}

} // namespace

RowReason InputRefusal(const QString& path) {
    return lookAt(path).refusal;
}

bool BeginRun(const QString& workFolder, WorkFolderStart start) {
    g_data.m_runOutputNames.clear();
    SaveFile::ReleaseSavedItems();
    g_data.m_nSavedItemCount = 0;
    g_data.m_nThumbnailOption = kThumbnailOptionOn;
    g_data.m_bStopRequested = 0;
    g_data.m_bRepairRunning = 1;
    // The run's files are read one after another into the same memory.
    InputFile::keepBuffers();
    g_data.m_strTempRepairedPath.clear();
    if (workFolder.isEmpty() || places::scratchFolderPath().isEmpty())
        return false;
    QDir().mkpath(workFolder);
    if (!isOwnFolder(workFolder))
        return false;
    g_data.m_strTempRepairedPath = workFolder;
    if (start == WorkFolderStart::Empty)
        TempCleaner::CleanFolder(workFolder);
    return true;
}

void EndRun() {
    g_data.m_bRepairRunning = 0;
    g_data.m_nDhtReplacementLength = 0;
    // The memory of the run's files is not kept past it.
    InputFile::releaseKeptBuffers();
}

RoadResult RepairOneFile(const QString& path, const QString& samplePath, EmbeddedImages embedded) {
    RoadResult result;
    const StopPoll stop(&g_data.m_bStopRequested);
    if (stop.requested())
        return result;
    result.status = RowStatus::Failed;
    // The work folder was refused, or has been replaced by a link since: nothing may be written through it.
    if (g_data.m_strTempRepairedPath.isEmpty() || !isOwnFolder(g_data.m_strTempRepairedPath)) {
        result.reason = RowReason::of(Reason::WorkFolderRefused);
        return result;
    }
    const InputLook before = lookAt(path);
    if (!before.repairable()) {
        result.reason = before.refusal;
        return result;
    }
    // By its name, as the engines are chosen below: no engine takes a text file, a PNG or a video, and
    // such a file failed; it did not merely give nothing, as a RAW file without previews does.
    if (kindOfName(path) == FileKind::NotRepairable) {
        result.reason = RowReason::of(Reason::NotRepairableKind);
        return result;
    }
    const QString name = g_data.m_runOutputNames.claim(QFileInfo(path).fileName());
    g_data.m_listRepairOutputs.clear();
    g_data.m_nInvalidFiles = 0;
    g_data.m_strSourcePath = path;
    g_data.m_strFileName = "/" + name;
    g_data.m_strCurrentSuffix = QFileInfo(path).suffix();

    result.status = RowStatus::NoOutput;
    // Whether the bytes of a JPEG that was not repaired hold anything of a JPEG at all.
    bool jpegStructure = true;
    // What the HEIC rebuild found of a file it did not rebuild.
    HeicFindings heic;
    jpg_repair engine;
    // Memory the system refuses fails this file, not the run: what the engines held goes with the stack,
    // what they wrote is removed below, and the next file is repaired as usual.
    bool memoryRefused = false;
    try {
        if (isHeic(path)) {
            result = repairHeic(engine, path, samplePath, heic);
        } else if (isJpeg(path)) {
            // One job for the file: the save stage and, when it reports the photo invalid, the header rebuild
            // share the file's bytes, its analysis and its decode budget.
            InputFile input;
            if (input.open(path) == InputFile::OpenResult::Ok) {
                // A sample from the same camera holds the photo's own tables: where the file's are the
                // sample's but for a bit or a few, they were damaged, and the repair takes the sample's.
                if (!samplePath.isEmpty())
                    jpeg::takeTablesFromSample(input.heldBytes(), size_t(input.size()),
                                               jpeg::sampleHeaderOfFile(samplePath, stop), stop);
                jpeg::JpegJob job = jpeg::jobFromRecord(input.reader());
                // Embedded images an earlier repair of the file in this run listed are not written again.
                job.thumbnailsOn = job.thumbnailsOn && embedded == EmbeddedImages::Write;
                engine.RepairJpegFile(path, job);
                if (job.invalidFiles == 1 && !stop.requested() && !job.writeError.failed())
                    engine.RebuildJpegHeader(job);
                // A JPEG whose photo was not made failed, whatever else it gave: the whole images its bytes
                // show to be embedded are listed under it, and a sample may still bring the photo back.
                // A photo made of a file whose SOI is gone: the thumbnails that still lie whole before its
                // header are listed with it, as with a healthy copy.
                if (holdsPhoto(engine.m_outputs) && !stop.requested())
                    engine.KeepThumbnailsBeforePhoto(job);
                if (!holdsPhoto(engine.m_outputs) && !stop.requested()) {
                    engine.KeepWholeEmbeddedImages(job);
                    result.status = RowStatus::Failed;
                    jpegStructure = jpeg::holdsJpegStructure(input.reader());
                    // A sample only adds the photo, made of the scan data the file holds: none where the file
                    // ends before its photo's first scan, nor where its scan data is damaged or not the
                    // photo's (a sample brings a header and tables, not data).
                    if (!samplePath.isEmpty() && jpegStructure && !engine.m_photoCutOff &&
                        !engine.m_photoDataDamaged && !stop.requested() && !engine.m_writeError.failed() &&
                        engine.RepairWithSampleJpeg(samplePath, path, name))
                        result.status = RowStatus::Outputs;
                }
            } else {
                // Readable a moment ago: shortened or made unreadable while it was read.
                result.status = RowStatus::Failed;
                result.reason = RowReason::of(Reason::CannotRead);
            }
        } else {
            engine.RepairFileBySuffix(path);
            dropNonImagePreviews(engine.m_outputs);
            // A file cut short before or inside its previews failed where none of them came out whole, and
            // does not merely hold no preview; those cut short that open are listed.
            if (engine.m_previewCutShort &&
                !keepPreviewsThatOpen(engine.m_outputs, engine.m_shortPreviews, before.size, stop))
                result.status = RowStatus::Failed;
        }
    } catch (const std::bad_alloc&) {
        memoryRefused = true;
    }
    result.outputs = engine.m_outputs;
    // A photo whose decode asked more work than the file's bytes can hold, or that is too large to be
    // checked, is not a photo: with nothing else to show, the file failed, and was not merely without
    // anything to repair.
    if ((engine.m_decodeOverBound || engine.m_photoTooLarge) && result.outputs.isEmpty())
        result.status = RowStatus::Failed;
    // A thumbnail that could not be written is left out of a file whose photo was written; where no photo
    // was, it fails the file as any other output does.
    OutputWriteError writeError = engine.m_writeError;
    if (engine.m_thumbnailLeftOut.failed()) {
        if (writeError.failed() || !holdsPhoto(result.outputs))
            writeError.keepFirst(engine.m_thumbnailLeftOut);
        else
            result.reason = RowReason::notWritten(Reason::ThumbnailLeftOut, engine.m_thumbnailLeftOut);
    }
    if (writeError.failed()) {
        // One output that could not be written fails the input: none of its outputs stays listed or on
        // the disk, and the row says why.
        removeOutputs(result.outputs);
        g_data.m_listRepairOutputs.clear();
        result.status = RowStatus::Failed;
        result.reason = RowReason::notWritten(Reason::OutputNotWritten, writeError);
    }
    if (memoryRefused) {
        // The memory this thread keeps for its next files goes back to the system: the buffers the file
        // read into, and the one its outputs were held in, sized for this file and not for those behind it.
        // The next file takes what it needs itself, as the run's first file does.
        InputFile::freeKeptBuffers();
        jpeg::OutputBuffer::freeSpareBuffer();
        // What the repair made before it is not all it would have made: none of it stays.
        removeOutputs(result.outputs);
        g_data.m_listRepairOutputs.clear();
        result.status = RowStatus::Failed;
        result.reason = RowReason::of(Reason::NeedsMoreMemory);
    }
    if (lookAt(path) != before) {
        // Shortened, rewritten or removed by another process meanwhile: what was read is not the file.
        removeOutputs(result.outputs);
        result.status = RowStatus::Failed;
        result.reason = RowReason::of(Reason::ChangedMeanwhile);
    }
    if (result.status == RowStatus::Failed && !result.reason.any()) {
        if (before.size == 0)
            result.reason = RowReason::of(Reason::Empty);
        else if (!jpegStructure)
            result.reason = RowReason::of(Reason::NoJpegStructure);
        else if (engine.m_photoCutOff)
            result.reason = RowReason::of(Reason::PhotoCutBeforeIt);
        else if (engine.m_previewCutShort)
            result.reason = RowReason::of(Reason::PreviewCutBeforeIt);
        else if (engine.m_photoTooLarge) // whatever an embedded image declared
            result.reason = RowReason::of(Reason::TooLargeToCheck);
        else if (engine.m_decodeOverBound)
            result.reason = RowReason::of(Reason::DeclaresTooMuch);
        else if (heic.cutShort)
            result.reason = RowReason::of(Reason::ImageDataCutShort);
        else if (heic.notTiled)
            result.reason = RowReason::of(Reason::HeicNotTiled);
        else if (engine.m_photoTablesDamaged && samplePath.isEmpty())
            result.reason = RowReason::of(Reason::HuffmanTableDamaged);
        else if (engine.m_photoTablesUnfit && samplePath.isEmpty())
            result.reason = RowReason::of(Reason::HuffmanTableMissing);
        else if (engine.m_photoFrameSizeUnfit && samplePath.isEmpty())
            result.reason = RowReason::of(Reason::FrameSizeUnfit);
        else if (engine.m_photoDataDamaged)
            result.reason = RowReason::of(Reason::ImageDataDamaged);
        else
            result.reason =
                RowReason::of(samplePath.isEmpty() ? Reason::NotRepaired : Reason::NotRepairedWithSample);
    }
    if (result.status != RowStatus::Failed)
        result.status = result.outputs.isEmpty() ? RowStatus::NoOutput : RowStatus::Outputs;
    // Where nothing of this file is listed, or a JPEG's photo is not (its thumbnails claimed names of
    // their own), a later repair of it (with a sample) writes the photo under its own name.
    if ((result.status == RowStatus::Failed && result.outputs.isEmpty()) ||
        (isJpeg(path) && !holdsOutput(result.outputs, name)))
        g_data.m_runOutputNames.release(name);
    return result;
}

} // namespace lumivex::runs
