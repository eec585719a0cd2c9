// Engine entry for one file of a run, and the per-file reset that leaves a clean state record.
#include "jpeg/jpg_repair.h"

#include "app/GlobalData.h"
#include "common/InputFile.h"
#include "jpeg/DecodeCheck.h"
#include "jpeg/PhotoPosition.h"
#include "jpeg/SaveFile.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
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
    qDebug() << path;
    ReleaseAnalysis();
    lumivex::jpeg::resetDecodeBudget();
    const QString& source = path;
    InputFile file;
    const InputFile::OpenResult opened = file.open(source);
    if (opened == InputFile::OpenResult::CannotOpen) {
        qDebug() << "error";
    } else {
        g_data.m_nAnalysedFileSize = opened == InputFile::OpenResult::Ok ? file.size() : 0;
        g_data.m_strCurrentSuffix = QFileInfo(source).suffix();
        const QString suffix = g_data.m_strCurrentSuffix.toUpper();
        if (isJpegSuffix(suffix)) {
            if (opened == InputFile::OpenResult::TooLarge) {
                // Offsets of 2 GiB and more do not fit the engine: such a file is invalid up front.
                ++g_data.m_nInvalidFiles;
            } else {
                // The mapping stays open through the save stage, which reads it instead of the path.
                const lumivex::ByteReader input = file.reader();
                ScanJpegMarkers(source, input, 0);
                SaveFile save;
                connect(&save, &SaveFile::showMsg, this, &jpg_repair::jpgSlot);
                save.setSource(input);
                save.SaveRepaired();
                file.close();
            }
        } else {
            file.close();
            dispatchPreviewExtractor(suffix, source);
        }
    }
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

enum class BuildResult { CannotCreate, Failed, Decodes };

// Writes FF D8 and then the input from `start` to its end into the work folder under m_strFileName, and
// keeps the file only if it decodes.
BuildResult buildFrom(const lumivex::ByteReader& input, int64_t start) {
    const QString out = g_data.m_strTempRepairedPath + g_data.m_strFileName;
    g_data.m_strWrittenPath = out;
    QFile file(out);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return BuildResult::CannotCreate;
    const qint64 length = qint64(input.size()) - start;
    const bool written = file.write("\xFF\xD8", 2) == 2 &&
                         file.write(reinterpret_cast<const char*>(input.data() + start), length) == length &&
                         file.flush();
    file.close();
    if (written && lumivex::jpeg::decodesAsImage(out)) {
        g_data.m_listRepairOutputs.append(g_data.m_strFileName);
        return BuildResult::Decodes;
    }
    // An output that does not decode is no repair; it must not stay in the work folder.
    QFile::remove(out);
    return BuildResult::Failed;
}

lumivex::StopPoll runStopPoll() {
    return lumivex::StopPoll(&g_data.m_bStopRequested);
}

} // namespace

bool jpg_repair::RebuildJpegHeader(QString path, QString outputName) {
    InputFile input;
    if (input.open(path) != InputFile::OpenResult::Ok)
        return false;
    g_data.m_strFileName = outputName.isEmpty() ? "/" + QFileInfo(path).fileName() : outputName;
    const lumivex::ByteReader file = input.reader();
    // The starts are the photo's, never an embedded image's; the first whose output can be written decides.
    for (const int64_t start : lumivex::jpeg::headerRebuildStarts(file, runStopPoll())) {
        const BuildResult result = buildFrom(file, start);
        if (result != BuildResult::CannotCreate)
            return result == BuildResult::Decodes;
    }
    return false;
}

bool jpg_repair::RepairWithSampleJpeg(QString sample, QString damaged, QString outputName) {
    using namespace lumivex::jpeg; // marker words, wordAt, stopRequested
    InputFile sampleFile, damagedFile;
    const bool sampleOpen = sampleFile.open(sample) == InputFile::OpenResult::Ok;
    const bool damagedOpen = damagedFile.open(damaged) == InputFile::OpenResult::Ok;
    g_data.m_strFileName = outputName.isEmpty() ? QFileInfo(damaged).fileName() : outputName;
    const QString out = g_data.m_strTempRepairedPath + "/" + g_data.m_strFileName;
    g_data.m_strWrittenPath = out;
    if (!damagedOpen)
        return false;
    QFile file(out);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    bool written = true;
    // Copies [pos, pos + n) of a file to the output; bytes past its end are written as zero.
    auto write = [&](const lumivex::ByteReader& from, int64_t pos, int64_t n) {
        const int64_t size = int64_t(from.size());
        const int64_t inside = pos < size ? std::min(n, size - pos) : 0;
        if (inside > 0)
            written =
                written && file.write(reinterpret_cast<const char*>(from.data() + pos), inside) == inside;
        if (n > inside)
            written = written && file.write(QByteArray(int(n - inside), '\0')) == n - inside;
    };

    if (sampleOpen) {
        const lumivex::ByteReader s = sampleFile.reader();
        const int64_t sampleSize = sampleFile.size();
        written = file.write("\xFF\xD8", 2) == 2;
        const uint16_t first = wordAt(s, 2);
        if (first == kApp1 || first == kApp0 || first == kApp2) {
            for (int64_t p = 4 + wordAt(s, 4); p < sampleSize && !stopRequested();) {
                const uint16_t w = wordAt(s, p);
                if (w == kApp2 || w == kApp11 || w == kApp5 || w == kApp0 || w == kApp4 || w == kCom ||
                    w == kDri) {
                    p += 2 + wordAt(s, p + 2);
                } else if (w == kDqt || w == kSof0 || w == kDht || w == kSos) {
                    write(s, p, 2);
                    const int64_t length = wordAt(s, p + 2);
                    if (length == 0) {
                        p += 3;
                        continue;
                    }
                    write(s, p + 2, length);
                    p += 2 + length;
                    if (w == kSos)
                        break;
                } else {
                    p += 1;
                }
            }
        }
    }
    const lumivex::ByteReader d = damagedFile.reader();
    const int64_t damagedSize = damagedFile.size();
    for (int64_t p = damagedSize; p >= 1; --p) {
        if ((p & 0xFFFF) == 0 && stopRequested())
            break;
        if (wordAt(d, p) != kSos)
            continue;
        // The scan data starts after a three-component scan header; a start past the end copies nothing.
        if (p + 14 < damagedSize)
            write(d, p + 14, damagedSize - (p + 14));
        break;
    }
    written = written && file.flush();
    file.close();
    if (written && lumivex::jpeg::decodesAsImage(out)) {
        g_data.m_listRepairOutputs.append(g_data.m_strFileName);
        return true;
    }
    QFile::remove(out);
    return false;
}
