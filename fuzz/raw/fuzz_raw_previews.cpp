// Runs every preview extractor on one input. The extractors take a path, so the input is written to a
// file of its own first; outputs go to a scratch work folder that is emptied after each input.
#include "app/GlobalData.h"
#include "common/OutputPlaces.h"
#include "raw/RawPreviewExtraction.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

using Extractor = void (RawPreviewExtraction::*)(QString);

const Extractor kExtractors[] = {
    &RawPreviewExtraction::ExtractArwPreviews,  &RawPreviewExtraction::ExtractBayPreviews,
    &RawPreviewExtraction::ExtractCr2Previews,  &RawPreviewExtraction::ExtractCr3Previews,
    &RawPreviewExtraction::ExtractCrwPreviews,  &RawPreviewExtraction::ExtractDngPreviews,
    &RawPreviewExtraction::ExtractErfPreviews,  &RawPreviewExtraction::ExtractMrwPreviews,
    &RawPreviewExtraction::ExtractNefPreviews,  &RawPreviewExtraction::ExtractNrwPreviews,
    &RawPreviewExtraction::ExtractOrfPreviews,  &RawPreviewExtraction::ExtractPefPreviews,
    &RawPreviewExtraction::ExtractRafPreviews,  &RawPreviewExtraction::ExtractRawPreviews,
    &RawPreviewExtraction::ExtractRw2Previews,  &RawPreviewExtraction::ExtractSr2Previews,
    &RawPreviewExtraction::ExtractSrfPreviews,  &RawPreviewExtraction::ExtractSrwPreviews,
    &RawPreviewExtraction::ExtractTiffPreviews,
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir scratch;
    const QString input = scratch.path() + "/input.bin";
    {
        QFile f(input);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    g_data.m_strTempRepairedPath = scratch.path() + "/" + lumivex::places::kWorkFolderName;
    for (Extractor extract : kExtractors) {
        g_data.m_listRepairOutputs.clear();
        g_data.m_runOutputNames.clear();
        RawPreviewExtraction engine;
        (engine.*extract)(input);
        QDir(g_data.m_strTempRepairedPath).removeRecursively();
    }
    return 0;
}
