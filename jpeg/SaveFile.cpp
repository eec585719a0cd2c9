/*
 * Runs the save work of one JPEG on the global record: each routine builds a job from g_data, lets
 * the stream writers, thumbnail cutters or save flows work on it, and stores back what must
 * outlast the call. The counters of the SaveFile object travel beside the job as a SaveStage,
 * copied out before the work and back after it. The bytes come from the input handed over by
 * setSource(), else from a file opened for the call. Outputs are listed as a linked list that
 * ReleaseSavedItems() frees for g_data.
 */
#include "jpeg/SaveFile.h"

#include "app/GlobalData.h"
#include "common/InputFile.h"
#include "common/Limits.h"
#include "common/OutputPlaces.h"
#include "jpeg/JpegRecord.h"

#include <QFile>
#include <QFileInfo>

using lumivex::ByteReader;
using lumivex::InputFile;
using namespace lumivex::jpeg;

namespace {

// The stream writer's sink on an output file; a stream that would grow past the output limit fails.
class FileSink : public ByteSink {
public:
    explicit FileSink(QFile& file) : m_file(file) {}
    bool write(const uint8_t* data, int64_t size) override {
        // Compared with the room left, not by adding to the total, so a huge `size` cannot
        // overflow. With 10 bytes of room a piece of 11 is refused whole, and nothing of it is
        // written.
        if (size > lumivex::limits::kMaxOutputFileSize - m_written)
            return false;
        m_written += size;
        return m_file.write(reinterpret_cast<const char*>(data), size) == size;
    }

private:
    QFile& m_file;
    int64_t m_written = 0;
};

// The bytes a routine reads: the input handed over, or, where none was handed over (or the scratch
// image is read), the file opened here.
class SourceBytes {
public:
    SourceBytes(const ByteReader* handed, const QString& path) {
        if (handed) {
            m_reader = *handed;
            m_ok = true;
        } else {
            m_ok = m_file.open(path) == InputFile::OpenResult::Ok;
            m_reader = m_file.reader();
        }
    }
    bool ok() const { return m_ok; }
    const ByteReader& reader() const { return m_reader; }

private:
    // Kept as a member so that the file opened here lives as long as the reader over it.
    InputFile m_file;
    ByteReader m_reader;
    bool m_ok = false;
};

SaveStage stageOf(const SaveFile& f) {
    SaveStage s;
    s.app1HitSum = f.m_nApp1HitSum;
    s.app13HitSum = f.m_nApp13HitSum;
    s.app2HitSum = f.m_nApp2HitSum;
    s.soiHitSum = f.m_nSoiHitSum;
    s.app1ThumbsLeft = f.m_nApp1ThumbsLeft;
    s.app13ThumbsLeft = f.m_nApp13ThumbsLeft;
    s.app2ThumbsLeft = f.m_nApp2ThumbsLeft;
    s.soiThumbsLeft = f.m_nSoiThumbsLeft;
    s.saveCount = f.m_nSaveCount;
    s.thumbnailNo = f.m_nThumbnailNo;
    s.thumbnailCount = f.m_nThumbnailCount;
    s.status = f.m_nStatus;
    s.flow = f.m_nFlow;
    return s;
}

// The mirror of stageOf(): a counter added to one must be added to the other, or its change is
// lost after the work.
void storeStage(const SaveStage& s, SaveFile& f) {
    f.m_nApp1HitSum = s.app1HitSum;
    f.m_nApp13HitSum = s.app13HitSum;
    f.m_nApp2HitSum = s.app2HitSum;
    f.m_nSoiHitSum = s.soiHitSum;
    f.m_nApp1ThumbsLeft = s.app1ThumbsLeft;
    f.m_nApp13ThumbsLeft = s.app13ThumbsLeft;
    f.m_nApp2ThumbsLeft = s.app2ThumbsLeft;
    f.m_nSoiThumbsLeft = s.soiThumbsLeft;
    f.m_nSaveCount = s.saveCount;
    f.m_nThumbnailNo = s.thumbnailNo;
    f.m_nThumbnailCount = s.thumbnailCount;
    f.m_nStatus = s.status;
    f.m_nFlow = s.flow;
}

// Writes an image cut out of the file into `out`; nothing for an empty one.
bool writeImage(const ByteReader& image, QFile& out) {
    if (image.size() == 0)
        return true;
    // QFile buffers what it is given, so a full disk may show only at the flush; both must
    // succeed.
    return out.write(reinterpret_cast<const char*>(image.data()), qint64(image.size())) ==
               qint64(image.size()) &&
           out.flush();
}

} // namespace

namespace lumivex::jpeg {

QString scratchFolder() {
    return lumivex::places::scratchFolderPath();
}

} // namespace lumivex::jpeg

void SaveFile::AppendSavedItem(SavedItemNode*& head, SavedItemNode*& tail, const QString& path,
                               const QString& displayName, int index, int16_t saveCount, int16_t thumbnailNo,
                               int16_t status, int flow, bool written) {
    if (!written || !QFileInfo::exists(path))
        return;
    // A tail with a node behind it is not the list's end: linking there would drop the nodes that
    // follow, so nothing is added.
    if (head && tail->m_pNext)
        return;
    auto* node = new SavedItemNode;
    node->m_strPath = path;
    node->m_strDisplayName = displayName;
    node->m_nIndex = index;
    node->m_nSaveCount = saveCount;
    node->m_nThumbnailNo = thumbnailNo;
    node->m_nStatus = status;
    node->m_nFlow = int16_t(flow);
    if (!head)
        head = tail = node;
    else
        tail = tail->m_pNext = node;
    g_data.m_listRepairOutputs.append(displayName);
}

void SaveFile::ReleaseSavedItems() {
    auto& list = g_data.m_pSavedItems;
    while (list.head) {
        // The next node is taken before its owner is deleted. The names in m_listRepairOutputs are
        // not touched here.
        list.cursor = list.head->m_pNext;
        delete list.head;
        list.head = list.cursor;
    }
    list.head = list.tail = list.cursor = nullptr;
}

unsigned SaveFile::ValidateMarkers(int imageSelector) {
    // The check gets no stream bytes, only what the record lists, and its job is a temporary:
    // nothing is stored back.
    return validateMainList(jobFromRecord(ByteReader()), imageSelector);
}

unsigned SaveFile::ValidateThumbnailMarkers() {
    return validateThumbnailList(jobFromRecord(ByteReader()));
}

bool SaveFile::WriteRepairedJpeg(QFile& out, int imageSelector) {
    // The writers read the scratch image once a thumbnail pass has cut one out, else the input.
    const bool scratch = g_data.m_bUseTempJpeg == 1;
    // A null input makes SourceBytes open the path instead, so the scratch image is read even
    // where an input was handed over.
    const SourceBytes source(scratch ? nullptr : m_pSource,
                             scratch ? g_data.m_strTempJpegPath : g_data.m_strSourcePath);
    JpegJob job = jobFromRecord(source.reader());
    FileSink sink(out);
    const SegmentRange whole = wholeList(job.mainList);
    const bool written =
        writeStream(job, source.reader(), imageSelector == 1 ? afterFirstImage(whole) : whole, sink).written;
    // Stored whether or not the write succeeded; a source that could not be opened is reported
    // only by the return value.
    storeInRecord(job, resultsMark(job));
    return source.ok() && written && out.flush();
}

bool SaveFile::WriteRepairedThumbnail(QFile& out) {
    const bool scratch = g_data.m_bUseTempJpeg == 1;
    const SourceBytes source(scratch ? nullptr : m_pSource,
                             scratch ? g_data.m_strTempJpegPath : g_data.m_strSourcePath);
    JpegJob job = jobFromRecord(source.reader());
    FileSink sink(out);
    const bool written = writeStream(job, source.reader(), wholeList(job.thumbList), sink).written;
    storeInRecord(job, resultsMark(job));
    return source.ok() && written && out.flush();
}

bool SaveFile::ExtractSegmentThumbnail(QFile& out, int slot) {
    const SourceBytes source(m_pSource, g_data.m_strSourcePath);
    if (!source.ok())
        return false;
    const JpegJob job = jobFromRecord(source.reader());
    SaveStage stage = stageOf(*this);
    const ByteReader image = segmentThumbnail(job, stage, slot);
    // The counters go back before the image is written, so they keep the step taken even where
    // that write fails. The job is const here and the record stays as it was.
    storeStage(stage, *this);
    return writeImage(image, out);
}

bool SaveFile::ScanEmbeddedThumbnail(QFile& out, int skip) {
    // Cleared before the source is opened, so it stays 0 also where opening fails.
    g_data.m_bUseOriginalSize = 0;
    const SourceBytes source(m_pSource, g_data.m_strSourcePath);
    if (!source.ok())
        return false;
    JpegJob job = jobFromRecord(source.reader());
    SaveStage stage = stageOf(*this);
    const ByteReader image = scannedThumbnail(job, stage, skip);
    storeStage(stage, *this);
    storeInRecord(job, resultsMark(job));
    // The image is a part of the source's bytes, so it is written while `source` still lives. An
    // empty image also returns true, with `out` left empty.
    return writeImage(image, out);
}

bool SaveFile::CopyTempToTarget(QFile& target) {
    // The file copied is the one at m_strWrittenPath, not the scratch image at m_strTempJpegPath.
    return copyFileInto(g_data.m_strWrittenPath, target);
}

namespace {

// A save stage or one of its flows on the file the record describes; what it keeps is listed in the
// record, and the object's counters are the stage's.
void runOnRecord(SaveFile& save, const ByteReader* handed, void (*work)(JpegJob&, SaveStage&)) {
    const SourceBytes source(handed, g_data.m_strSourcePath);
    JpegJob job = jobFromRecord(source.reader());
    // Taken before the work, so that what the work adds can be told from what the job already
    // held; a mark taken afterwards would cover both.
    const ResultsMark before = resultsMark(job);
    SaveStage stage = stageOf(save);
    work(job, stage);
    storeStage(stage, save);
    storeInRecord(job, before);
}

} // namespace

void SaveFile::SaveRepaired() {
    // m_pSource is null until setSource() is called; the file at m_strSourcePath is then opened
    // for this run.
    runOnRecord(*this, m_pSource, &saveRepaired);
}

void SaveFile::SaveWithSegmentThumbnails() {
    runOnRecord(*this, m_pSource, &saveWithSegmentThumbnails);
}

void SaveFile::SaveWithScannedThumbnails() {
    runOnRecord(*this, m_pSource, &saveWithScannedThumbnails);
}
