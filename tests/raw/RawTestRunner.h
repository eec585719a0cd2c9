#pragma once
// Runs one extractor, chosen by the input's suffix, on bytes written to a file, with a fresh work folder.
#include "app/GlobalData.h"
#include "raw/PreviewJob.h"
#include "raw/RawPreviewExtraction.h"
#include "support/TestData.h"

#include <QDir>
#include <QHash>
#include <QStringList>
#include <QTemporaryDir>

namespace rawtest {

using Extractor = void (RawPreviewExtraction::*)(QString);

inline const QHash<QString, Extractor>& extractorsBySuffix() {
    static const QHash<QString, Extractor> map = {
        {"ARW", &RawPreviewExtraction::ExtractArwPreviews},
        {"BAY", &RawPreviewExtraction::ExtractBayPreviews},
        {"CR2", &RawPreviewExtraction::ExtractCr2Previews},
        {"CR3", &RawPreviewExtraction::ExtractCr3Previews},
        {"CRW", &RawPreviewExtraction::ExtractCrwPreviews},
        {"DNG", &RawPreviewExtraction::ExtractDngPreviews},
        {"ERF", &RawPreviewExtraction::ExtractErfPreviews},
        {"MRW", &RawPreviewExtraction::ExtractMrwPreviews},
        {"NEF", &RawPreviewExtraction::ExtractNefPreviews},
        {"NRW", &RawPreviewExtraction::ExtractNrwPreviews},
        {"ORF", &RawPreviewExtraction::ExtractOrfPreviews},
        {"PEF", &RawPreviewExtraction::ExtractPefPreviews},
        {"RAF", &RawPreviewExtraction::ExtractRafPreviews},
        {"RAW", &RawPreviewExtraction::ExtractRawPreviews},
        {"RW2", &RawPreviewExtraction::ExtractRw2Previews},
        {"SR2", &RawPreviewExtraction::ExtractSr2Previews},
        {"SRF", &RawPreviewExtraction::ExtractSrfPreviews},
        {"SRW", &RawPreviewExtraction::ExtractSrwPreviews},
        {"TIFF", &RawPreviewExtraction::ExtractTiffPreviews},
        {"TIF", &RawPreviewExtraction::ExtractTiffPreviews},
    };
    return map;
}

// The finders the extractors run, by the same suffixes.
inline const QHash<QString, lumivex::raw::PreviewFinder>& findersBySuffix() {
    using namespace lumivex::raw;
    static const QHash<QString, PreviewFinder> map = {
        {"ARW", &findArwPreviews},   {"BAY", &findBayPreviews},  {"CR2", &findCr2Previews},
        {"CR3", &findCr3Previews},   {"CRW", &findCrwPreviews},  {"DNG", &findDngPreviews},
        {"ERF", &findErfPreviews},   {"MRW", &findMrwPreviews},  {"NEF", &findNefPreviews},
        {"NRW", &findNrwPreviews},   {"ORF", &findOrfPreviews},  {"PEF", &findPefPreviews},
        {"RAF", &findRafPreviews},   {"RAW", &findRawPreviews},  {"RW2", &findRw2Previews},
        {"SR2", &findSr2Previews},   {"SRF", &findSrfPreviews},  {"SRW", &findSrwPreviews},
        {"TIFF", &findTiffPreviews}, {"TIF", &findTiffPreviews},
    };
    return map;
}

class Runner {
public:
    Runner() { g_data.m_strTempRepairedPath = workFolder(); }
    QString workFolder() const { return m_root.path() + "/RepairedFiles"; }
    QString inputPath(const QString& fileName) const { return m_root.path() + "/in/" + fileName; }

    // Empties the work folder and the run's names, as a new run does.
    void reset() {
        QDir(workFolder()).removeRecursively();
        g_data.m_runOutputNames.clear();
        g_data.m_listRepairOutputs.clear();
        g_data.m_bStopRequested = 0;
    }

    // Writes `bytes` as in/<fileName> and runs the extractor of its suffix on it; returns the names listed.
    QStringList extract(const QString& fileName, const QByteArray& bytes, const QString& suffix = {}) {
        QDir().mkpath(m_root.path() + "/in");
        testsupport::writeFile(inputPath(fileName), bytes);
        return extractFile(inputPath(fileName), suffix.isEmpty() ? fileName.section('.', -1) : suffix);
    }
    QStringList extractFile(const QString& path, const QString& suffix) {
        g_data.m_listRepairOutputs.clear();
        RawPreviewExtraction engine;
        (engine.*extractorsBySuffix().value(suffix.toUpper()))(path);
        m_lastBigEndian = engine.m_bBigEndian;
        m_lastCutShort = engine.m_previewCutShort;
        m_lastShortPreviews = engine.m_shortPreviews;
        return g_data.m_listRepairOutputs;
    }
    // What the extractor of `suffix` does, with a stop poll of the caller's instead of the run's: its
    // finder on the input, then what it found written into the work folder. Returns the names written.
    QStringList extractFileWith(const QString& path, const QString& suffix, lumivex::StopPoll stop) {
        lumivex::raw::PreviewJob job(workFolder(), nullptr);
        QStringList names;
        if (!job.open(path, stop))
            return names;
        const lumivex::raw::Found found = findersBySuffix().value(suffix.toUpper())(job.source());
        for (const lumivex::RepairOutput& output : job.writeFound(found))
            if (!output.relativePath.isEmpty())
                names << output.relativePath;
        return names;
    }
    QByteArray output(const QString& name) const { return testsupport::readFile(workFolder() + "/" + name); }
    QStringList filesInWorkFolder() const { return QDir(workFolder()).entryList(QDir::Files, QDir::Name); }
    int lastBigEndian() const { return m_lastBigEndian; }
    // The last extraction found the file cut short before or inside a preview.
    bool lastCutShort() const { return m_lastCutShort; }
    // The previews it wrote short, the file ending inside them.
    const QStringList& lastShortPreviews() const { return m_lastShortPreviews; }

private:
    QTemporaryDir m_root;
    int m_lastBigEndian = -1;
    bool m_lastCutShort = false;
    QStringList m_lastShortPreviews;
};

} // namespace rawtest
