// Engine entry for one file of a run, and the per-file reset that leaves a clean state record.
#include "jpeg/jpg_repair.h"

#include "app/GlobalData.h"
#include "common/InputFile.h"
#include "common/Limits.h"
#include "common/OutputPlaces.h"
#include "jpeg/DecodeCheck.h"
#include "jpeg/JpegRecord.h"
#include "jpeg/PhotoPosition.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSize>

#include <algorithm>
#include <cstring>
#include <vector>

using lumivex::InputFile;

namespace {

void finalReset(jpg_repair& engine) {
    engine.ReleaseAnalysis();
    g_data.m_bThumbnailsFound = 0;
    g_data.m_bUseTempJpeg = 0;
    g_data.m_strFileName = QString("");
    g_data.m_strSourcePath = QString("");
    g_data.m_strOutputPath = QString("");
    g_data.m_strThumb1Path = QString("");
    g_data.m_strThumb1Name = QString("");
    g_data.m_strTempJpegPath = QString("");
}

bool isJpegSuffix(const QString& suffix) {
    return suffix.compare("JPG", Qt::CaseInsensitive) == 0 ||
           suffix.compare("JPEG", Qt::CaseInsensitive) == 0;
}

} // namespace

void jpg_repair::RepairFileBySuffix(QString path) {
    const bool jpeg = isJpegSuffix(QFileInfo(path).suffix());
    InputFile file;
    int64_t size = 0;
    // A RAW or TIFF extractor reads the file itself: here it is only measured, not read a second time.
    const InputFile::OpenResult opened = jpeg ? file.open(path) : InputFile::measure(path, size);
    if (opened == InputFile::OpenResult::Ok && jpeg) {
        // The file's bytes stay in memory through the save stage, which reads them instead of the path.
        lumivex::jpeg::JpegJob job = lumivex::jpeg::jobFromRecord(file.reader());
        RepairJpegFile(path, job);
        return;
    }
    qDebug() << path;
    ReleaseAnalysis();
    if (opened == InputFile::OpenResult::CannotOpen) {
        qDebug() << "error";
    } else {
        g_data.m_nAnalysedFileSize = size;
        g_data.m_strCurrentSuffix = QFileInfo(path).suffix();
        const QString suffix = g_data.m_strCurrentSuffix.toUpper();
        if (isJpegSuffix(suffix)) {
            // Offsets of 2 GiB and more do not fit the engine: such a file is invalid up front.
            ++g_data.m_nInvalidFiles;
        } else {
            dispatchPreviewExtractor(suffix, path);
        }
    }
    finalReset(*this);
}

void jpg_repair::RepairJpegFile(QString path, lumivex::jpeg::JpegJob& job) {
    qDebug() << path;
    ReleaseAnalysis();
    g_data.m_nAnalysedFileSize = int64_t(job.input.size());
    g_data.m_strCurrentSuffix = QFileInfo(path).suffix();
    // The job starts from the record as it stands now: empty lists, the run's names and settings.
    job.context = g_data.m_scanContext;
    job.mainList.clear();
    job.strays.clear();
    const lumivex::jpeg::ResultsMark before = lumivex::jpeg::resultsMark(job);
    const int outputsBefore = job.outputs.size();
    lumivex::jpeg::repairJpeg(job);
    lumivex::jpeg::storeInRecord(job, before);
    m_outputs << job.outputs.mid(outputsBefore);
    m_writeError.keepFirst(job.writeError);
    m_thumbnailLeftOut.keepFirst(job.thumbnailLeftOut);
    m_decodeOverBound = m_decodeOverBound || job.decodeOverBound;
    m_photoTooLarge = m_photoTooLarge || job.photoTooLarge;
    m_photoTablesUnfit = m_photoTablesUnfit || job.photoTablesUnfit;
    m_photoTablesDamaged = m_photoTablesDamaged || job.photoTablesDamaged;
    m_photoFrameSizeUnfit = m_photoFrameSizeUnfit || job.photoFrameSizeUnfit;
    m_photoDataDamaged = m_photoDataDamaged || job.photoDataDamaged;
    finalReset(*this);
}

void jpg_repair::dispatchPreviewExtractor(const QString& suffix, const QString& path) {
    using Extractor = void (RawPreviewExtraction::*)(QString);
    static const struct {
        const char* suffix;
        Extractor extract;
    } kExtractors[] = {
        {"CR2", &RawPreviewExtraction::ExtractCr2Previews},
        {"CR3", &RawPreviewExtraction::ExtractCr3Previews},
        {"NRW", &RawPreviewExtraction::ExtractNrwPreviews},
        {"ARW", &RawPreviewExtraction::ExtractArwPreviews},
        {"NEF", &RawPreviewExtraction::ExtractNefPreviews},
        {"SR2", &RawPreviewExtraction::ExtractSr2Previews},
        {"SRF", &RawPreviewExtraction::ExtractSrfPreviews},
        {"TIFF", &RawPreviewExtraction::ExtractTiffPreviews},
        {"TIF", &RawPreviewExtraction::ExtractTiffPreviews},
        {"CRW", &RawPreviewExtraction::ExtractCrwPreviews},
        {"PEF", &RawPreviewExtraction::ExtractPefPreviews},
        {"ORF", &RawPreviewExtraction::ExtractOrfPreviews},
        {"RAF", &RawPreviewExtraction::ExtractRafPreviews},
        {"RW2", &RawPreviewExtraction::ExtractRw2Previews},
        {"DNG", &RawPreviewExtraction::ExtractDngPreviews},
        {"ERF", &RawPreviewExtraction::ExtractErfPreviews},
        {"MRW", &RawPreviewExtraction::ExtractMrwPreviews},
        {"SRW", &RawPreviewExtraction::ExtractSrwPreviews},
        {"RAW", &RawPreviewExtraction::ExtractRawPreviews},
        {"BAY", &RawPreviewExtraction::ExtractBayPreviews},
    };
    for (const auto& entry : kExtractors) {
        if (suffix == QLatin1String(entry.suffix)) {
            (this->*entry.extract)(path);
            return;
        }
    }
}

namespace {

lumivex::StopPoll runStopPoll() {
    return lumivex::StopPoll(&g_data.m_bStopRequested);
}

} // namespace

bool jpg_repair::RebuildJpegHeader(QString path, QString outputName) {
    InputFile input;
    if (input.open(path) != InputFile::OpenResult::Ok)
        return false;
    g_data.m_strFileName = outputName.isEmpty() ? "/" + QFileInfo(path).fileName() : outputName;
    lumivex::jpeg::JpegJob job = lumivex::jpeg::jobFromRecord(input.reader());
    return RebuildJpegHeader(job);
}

bool jpg_repair::RebuildJpegHeader(lumivex::jpeg::JpegJob& job) {
    g_data.m_strFileName = job.fileName;
    g_data.m_strWrittenPath = job.workFolder + job.fileName;
    const int listedBefore = job.listedNames.size();
    const int outputsBefore = job.outputs.size();
    const bool rebuilt = lumivex::jpeg::rebuildHeader(job);
    g_data.m_listRepairOutputs << job.listedNames.mid(listedBefore);
    m_outputs << job.outputs.mid(outputsBefore);
    m_writeError.keepFirst(job.writeError);
    m_decodeOverBound = m_decodeOverBound || job.decodeOverBound;
    m_photoTooLarge = m_photoTooLarge || job.photoTooLarge;
    m_photoTablesUnfit = m_photoTablesUnfit || job.photoTablesUnfit;
    m_photoTablesDamaged = m_photoTablesDamaged || job.photoTablesDamaged;
    m_photoDataDamaged = m_photoDataDamaged || job.photoDataDamaged;
    return rebuilt;
}

void jpg_repair::KeepWholeEmbeddedImages(lumivex::jpeg::JpegJob& job) {
    const QStringList listedBefore = job.listedNames;
    const lumivex::RepairOutputs outputsBefore = job.outputs;
    const QStringList removed = lumivex::jpeg::keepWholeEmbeddedImages(job);
    for (const QString& path : removed) {
        for (int i = 0; i < m_outputs.size(); ++i) {
            if (m_outputs[i].relativePath == path) {
                m_outputs.removeAt(i);
                break;
            }
        }
    }
    for (const QString& name : listedBefore) {
        if (!job.listedNames.contains(name))
            g_data.m_listRepairOutputs.removeOne(name);
    }
    for (const QString& name : job.listedNames) {
        if (!listedBefore.contains(name))
            g_data.m_listRepairOutputs.append(name);
    }
    for (const lumivex::RepairOutput& output : job.outputs) {
        if (!outputsBefore.contains(output))
            m_outputs.append(output);
    }
    m_writeError.keepFirst(job.writeError);
    m_thumbnailLeftOut.keepFirst(job.thumbnailLeftOut);
    m_photoCutOff = job.photoCutOff;
}

void jpg_repair::KeepThumbnailsBeforePhoto(lumivex::jpeg::JpegJob& job) {
    const int listedBefore = job.listedNames.size();
    const int outputsBefore = job.outputs.size();
    lumivex::jpeg::keepThumbnailsBeforePhoto(job);
    g_data.m_listRepairOutputs << job.listedNames.mid(listedBefore);
    m_outputs << job.outputs.mid(outputsBefore);
    m_writeError.keepFirst(job.writeError);
    m_thumbnailLeftOut.keepFirst(job.thumbnailLeftOut);
}

bool jpg_repair::RepairWithSampleJpeg(QString sample, QString damaged, QString outputName) {
    using namespace lumivex::jpeg;
    g_data.m_strFileName = outputName.isEmpty() ? QFileInfo(damaged).fileName() : outputName;
    g_data.m_strWrittenPath = g_data.m_strTempRepairedPath + "/" + g_data.m_strFileName;
    // The sample photo's own tables (never its thumbnail's), read from the sample as far as its header
    // goes, and the damaged photo's scan data (never an embedded image's). A file that gives no scan data
    // gives no repair, whatever the headers decode to.
    const SampleHeader header = sampleHeaderOfFile(sample, runStopPoll());
    InputFile damagedFile;
    if (!header.ok() || damagedFile.open(damaged) != InputFile::OpenResult::Ok)
        return false;
    const lumivex::ByteReader d = damagedFile.reader();
    // Each damaged file is an input of its own: the checks of all its candidates share what its size allows.
    DecodeBudget budget(int64_t(d.size()));
    const ScanDataStarts found = photoScanDataStarts(d, header.scanHeaderLength, runStopPoll());
    if (found.starts.empty())
        return false;
    OutputBuffer out(lumivex::WorkFolder(g_data.m_strTempRepairedPath, &g_data.m_runOutputNames),
                     g_data.m_strFileName, lumivex::WorkFolder::Name::Claimed,
                     lumivex::limits::kOutputHeldInMemory);
    // FF D8, the sample's header and the damaged file's bytes from `start` on. A stop ends the copy where
    // it is; what was written is still checked.
    const int64_t size = int64_t(d.size());
    int64_t written = -1; // the start whose stream `out` holds, written whole
    auto writeFrom = [&](int64_t start) {
        written = -1;
        out.restart();
        bool ok = out.write(reinterpret_cast<const uint8_t*>("\xFF\xD8"), 2) &&
                  out.write(header.segments.data(), int64_t(header.segments.size()));
        for (int64_t p = start; p < size && ok && !stopRequested();) {
            const int64_t piece = std::min<int64_t>(size - p, lumivex::limits::kCopyChunkSize);
            ok = out.write(d.data() + p, piece);
            p += piece;
        }
        if (!(ok && out.finish()))
            return false;
        written = start;
        return true;
    };
    // The output carries the sample photo's frame header: a sound repair is the photo at that size, its
    // scan data read without a sign of damage up to its EOI, or up to where the data ends (a photo cut
    // short). Tables that do not fit the data decode to noise all the same, and say so on the way.
    // Data that is not the damaged photo's (another photo's, read cleanly with the sample's tables) makes
    // no repair: what the damaged file's own thumbnail and the data's end against the frame say of it.
    bool thumbnailLookedFor = false;
    PictureSketch thumbnail;
    const ThumbnailSketch ownThumbnail = [&]() -> const PictureSketch* {
        if (!thumbnailLookedFor) {
            thumbnailLookedFor = true;
            thumbnail = ownThumbnailOf(d, budget, runStopPoll());
        }
        return thumbnail.empty() ? nullptr : &thumbnail;
    };
    QSize repaired;
    auto sound = [&](DecodeBudget::Charge charge) {
        DecodeReport report = out.decode(budget, charge, runStopPoll());
        m_decodeOverBound = m_decodeOverBound || report.overBound;
        m_photoTooLarge = m_photoTooLarge || report.tooLarge;
        repaired = report.size;
        return report.readsClean() && report.size == QSize(header.width, header.height) &&
               judgeWrittenData(report, out, DataOwner::photoWith(ownThumbnail), runStopPoll()).pictureMade;
    };
    bool kept = false;
    if (found.placed) {
        kept = writeFrom(found.starts.front()) && sound(DecodeBudget::Charge::Pay);
    } else {
        // The photo could not be placed among the file's images: the scan data of each that may be the
        // photo is tried behind the sample's header (one frame, paid for once), and the repair stands only
        // where exactly one of them gives a sound photo.
        int64_t chosen = -1;
        int soundOnes = 0;
        auto charge = DecodeBudget::Charge::Pay;
        for (const int64_t start : found.starts) {
            if (!writeFrom(start)) {
                if (out.writeError().failed())
                    break;
                continue;
            }
            if (sound(charge)) {
                ++soundOnes;
                chosen = start;
            }
            charge = DecodeBudget::Charge::AlreadyPaid;
        }
        repaired = QSize(header.width, header.height);
        // The sound one is written again only where a later candidate was written over it.
        kept = soundOnes == 1 && !out.writeError().failed() && (written == chosen || writeFrom(chosen));
    }
    if (kept && out.keep()) {
        g_data.m_listRepairOutputs.append(g_data.m_strFileName);
        m_outputs.append({out.relativePath(), lumivex::OutputRole::Photo, lumivex::FileKind::Jpeg, repaired});
        return true;
    }
    m_writeError.keepFirst(out.writeError());
    return false;
}
