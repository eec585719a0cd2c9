// The named extractors as thin adapters: each runs its format's finder in the one frame and lists
// what was written; the byte order a finder settles on is kept in the engine's field.
#include "raw/RawPreviewExtraction.h"

#include "app/GlobalData.h"
#include "raw/PreviewJob.h"

using namespace lumivex::raw;

namespace {

// The register of output names goes in by address, so the job works on the run's one register,
// which BeginRun clears, and not on a copy.
PreviewJob jobOfRun() {
    return PreviewJob(g_data.m_strTempRepairedPath, &g_data.m_runOutputNames);
}

lumivex::StopPoll runStop() {
    return lumivex::StopPoll(&g_data.m_bStopRequested);
}

} // namespace

// RepairOneFile takes a file's results from m_outputs, so a preview added to the name list alone
// would not reach them.
void RawPreviewExtraction::listPreview(const lumivex::RepairOutput& output) {
    g_data.m_listRepairOutputs.append(output.relativePath);
    m_outputs.append(output);
}

// The finder only locates previews; writeFound then copies them. A failed open returns before any
// result field is touched.
void RawPreviewExtraction::extract(const QString& path, PreviewFinder finder) {
    PreviewJob job = jobOfRun();
    if (!job.open(path, runStop()))
        return;
    const Found found = finder(job.source());
    // Asked only after the finder has run, because finders note a cut-short file on the source
    // while they read it.
    m_previewCutShort = previewCutShort(job.source(), found);
    // A negative value means that no byte order was settled, and the field keeps what it held.
    // findBayPreviews, for example, gives 1 for big-endian, 0 for little-endian and -1 without a
    // TIFF header.
    if (found.bigEndian >= 0)
        m_bBigEndian = found.bigEndian;
    for (const lumivex::RepairOutput& output : job.writeFound(found))
        if (!output.relativePath.isEmpty())
            listPreview(output);
    m_shortPreviews = job.cutShortOutputs();
    // RepairOneFile removes all outputs of the file once this holds a failure.
    m_writeError.keepFirst(job.writeError());
}

void RawPreviewExtraction::ExtractArwPreviews(QString path) {
    extract(path, findArwPreviews);
}

void RawPreviewExtraction::ExtractBayPreviews(QString path) {
    extract(path, findBayPreviews);
}

void RawPreviewExtraction::ExtractCr2Previews(QString path) {
    extract(path, findCr2Previews);
}

void RawPreviewExtraction::ExtractCrwPreviews(QString path) {
    extract(path, findCrwPreviews);
}

void RawPreviewExtraction::ExtractDngPreviews(QString path) {
    extract(path, findDngPreviews);
}

void RawPreviewExtraction::ExtractErfPreviews(QString path) {
    extract(path, findErfPreviews);
}

void RawPreviewExtraction::ExtractMrwPreviews(QString path) {
    extract(path, findMrwPreviews);
}

void RawPreviewExtraction::ExtractNefPreviews(QString path) {
    extract(path, findNefPreviews);
}

void RawPreviewExtraction::ExtractNrwPreviews(QString path) {
    extract(path, findNrwPreviews);
}

void RawPreviewExtraction::ExtractOrfPreviews(QString path) {
    extract(path, findOrfPreviews);
}

// Unlike the other TIFF-directory finders, this one asks for the ending ".jpeg".
void RawPreviewExtraction::ExtractPefPreviews(QString path) {
    extract(path, findPefPreviews);
}

void RawPreviewExtraction::ExtractRafPreviews(QString path) {
    extract(path, findRafPreviews);
}

void RawPreviewExtraction::ExtractRawPreviews(QString path) {
    extract(path, findRawPreviews);
}

void RawPreviewExtraction::ExtractRw2Previews(QString path) {
    extract(path, findRw2Previews);
}

void RawPreviewExtraction::ExtractSr2Previews(QString path) {
    extract(path, findSr2Previews);
}

void RawPreviewExtraction::ExtractSrfPreviews(QString path) {
    extract(path, findSrfPreviews);
}

void RawPreviewExtraction::ExtractSrwPreviews(QString path) {
    extract(path, findSrwPreviews);
}

void RawPreviewExtraction::ExtractTiffPreviews(QString path) {
    extract(path, findTiffPreviews);
}

// CR3 keeps the name of each of its three outputs (full size, preview, thumbnail) and lists them in
// that order.
void RawPreviewExtraction::ExtractCr3Previews(QString path) {
    // Slot 0 is a null filler so that a preview's number, 1 to 3, is its index.
    QString* names[] = {nullptr, &g_data.m_strCr3Preview1Name, &g_data.m_strCr3Preview2Name,
                        &g_data.m_strCr3Preview3Name};
    // Cleared before the open, so a file that fails there leaves no names of an earlier one
    // behind.
    for (int number = 1; number <= 3; ++number)
        names[number]->clear();
    PreviewJob job = jobOfRun();
    if (!job.open(path, runStop()))
        return;
    const Found found = findCr3Previews(job.source());
    m_previewCutShort = previewCutShort(job.source(), found);
    const std::vector<lumivex::RepairOutput> written = job.writeFound(found);
    m_shortPreviews = job.cutShortOutputs();
    m_writeError.keepFirst(job.writeError());
    lumivex::RepairOutput byNumber[4];
    // Entry i of written belongs to preview i of found, whose number must be 1 to 3. With numbers
    // 3 and 1 found in that order, written[0] goes to slot 3 and written[1] to slot 1; the last
    // loop lists 1, then 3, and skips the empty 2.
    for (size_t i = 0; i < written.size(); ++i) {
        *names[found.previews[i].number] = written[i].relativePath;
        byNumber[found.previews[i].number] = written[i];
    }
    for (int number = 1; number <= 3; ++number)
        if (!names[number]->isEmpty())
            listPreview(byNumber[number]);
}
