#pragma once
// Preview extractors of camera RAW and TIFF files (jpg_repair inherits them).
//
// Each takes the input's full path, copies the JPEG previews the file carries into the work folder
// (g_data.m_strTempRepairedPath) as <base>_1.jpg, <base>_2.jpg ... and appends the name of every file it
// completely wrote to g_data.m_listRepairOutputs, and the file as an output to m_outputs. A preview that
// cannot be written leaves no file and ends the extraction; its reason goes to m_writeError. A file cut
// short before or inside a preview sets m_previewCutShort; the previews it ends inside are written as far
// as it goes and named in m_shortPreviews.
#include "common/EngineFileState.h"
#include "raw/PreviewFinders.h"

#include <QString>

class RawPreviewExtraction : public virtual lumivex::EngineFileState {
public:
    RawPreviewExtraction() = default;
    virtual ~RawPreviewExtraction() = default;

    void ExtractArwPreviews(QString path);
    void ExtractBayPreviews(QString path);
    void ExtractCr2Previews(QString path);
    void ExtractCr3Previews(QString path);
    void ExtractCrwPreviews(QString path);
    void ExtractDngPreviews(QString path);
    void ExtractErfPreviews(QString path);
    void ExtractMrwPreviews(QString path);
    void ExtractNefPreviews(QString path);
    void ExtractNrwPreviews(QString path);
    void ExtractOrfPreviews(QString path);
    void ExtractPefPreviews(QString path);
    void ExtractRafPreviews(QString path);
    void ExtractRawPreviews(QString path);
    void ExtractRw2Previews(QString path);
    void ExtractSr2Previews(QString path);
    void ExtractSrfPreviews(QString path);
    void ExtractSrwPreviews(QString path);
    void ExtractTiffPreviews(QString path); // TIFF and TIF

private:
    void extract(const QString& path, lumivex::raw::PreviewFinder finder);
    // Lists a written preview by name and as an output.
    void listPreview(const lumivex::RepairOutput& output);
};
