#include "jpeg/SaveFile.h"

#include "app/GlobalData.h"
#include "common/InputFile.h"
#include "common/Limits.h"
#include "common/OutputPlaces.h"
#include "jpeg/DecodeCheck.h"
#include "jpeg/StreamWriter.h"
#include "jpeg/TableEvidence.h"
#include "jpeg/jpg_repair.h"
#include "runs/TempCleaner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

using lumivex::ByteReader;
using lumivex::InputFile;
using lumivex::jpeg::analysisBounds;
using lumivex::jpeg::stopRequested;

namespace {

using lumivex::jpeg::kApp1;
using lumivex::jpeg::kApp13;
using lumivex::jpeg::kApp2;
using lumivex::jpeg::kSoi;

// The stream writer's sink on an output file; a stream that would grow past the output limit fails.
class FileSink : public lumivex::jpeg::ByteSink {
public:
    explicit FileSink(QFile& file) : m_file(file) {}
    bool write(const uint8_t* data, int64_t size) override {
        if (size > lumivex::limits::kMaxOutputFileSize - m_written)
            return false;
        m_written += size;
        return m_file.write(reinterpret_cast<const char*>(data), size) == size;
    }

private:
    QFile& m_file;
    int64_t m_written = 0;
};

// Writes bytes to an output file; any short write makes the whole copy a failure.
class StreamOut {
public:
    explicit StreamOut(QFile& f) : m_file(f) {}
    void write(const uint8_t* data, int64_t n) {
        if (n > 0 && m_ok)
            m_ok = m_file.write(reinterpret_cast<const char*>(data), n) == n;
    }
    bool ok() const { return m_ok; }

private:
    QFile& m_file;
    bool m_ok = true;
};

lumivex::jpeg::SegmentList segmentsOf(const SegmentNode* node) {
    lumivex::jpeg::SegmentList list;
    for (; node; node = node->m_pNext)
        list.push_back(*node);
    return list;
}

lumivex::jpeg::StrayMarkerList strayMarkersOf(const StrayMarkerNode* node) {
    lumivex::jpeg::StrayMarkerList list;
    for (; node; node = node->m_pNext)
        list.push_back(*node);
    return list;
}

lumivex::jpeg::SegmentRange imageOf(const lumivex::jpeg::SegmentList& list, int imageSelector) {
    const lumivex::jpeg::SegmentRange whole = lumivex::jpeg::wholeList(list);
    return imageSelector == 1 ? lumivex::jpeg::afterFirstImage(whole) : whole;
}

unsigned validate(const lumivex::jpeg::SegmentRange& segments) {
    lumivex::jpeg::RecordedTables recorded;
    recorded.sofTq3 = g_data.m_nSofTq3;
    recorded.dqtSegmentCount = g_data.m_nDqtSegmentCount;
    return lumivex::jpeg::validateOrder(segments, recorded);
}

// The table fields of the state record, as one value and back.
void loadQuantFields(lumivex::jpeg::TableState& t) {
    t.dqtMode = g_data.m_nDqtMode;
    t.dqtSegmentCount = g_data.m_nDqtSegmentCount;
    t.dqtRebuildIndex = g_data.m_nDqtRebuildIndex;
    std::memcpy(t.dqtPrefixes, g_data.m_bufDqtPrefixes, sizeof t.dqtPrefixes);
    t.quantLookupPending = g_data.m_bQuantLookupPending;
    t.quantTwoTableFilled = g_data.m_bQuantTwoTableFilled;
    t.quantThreeTableFilled = g_data.m_bQuantThreeTableFilled;
    std::memcpy(t.dqtOut67, g_data.m_bufDqtOut67, sizeof t.dqtOut67);
    std::memcpy(t.dqtOut132, g_data.m_bufDqtOut132, sizeof t.dqtOut132);
    std::memcpy(t.dqtOut197, g_data.m_bufDqtOut197, sizeof t.dqtOut197);
}

void storeQuantFields(const lumivex::jpeg::TableState& t) {
    g_data.m_nDqtMode = t.dqtMode;
    g_data.m_nDqtSegmentCount = t.dqtSegmentCount;
    g_data.m_nDqtRebuildIndex = t.dqtRebuildIndex;
    std::memcpy(g_data.m_bufDqtPrefixes, t.dqtPrefixes, sizeof t.dqtPrefixes);
    g_data.m_bQuantLookupPending = t.quantLookupPending;
    g_data.m_bQuantTwoTableFilled = t.quantTwoTableFilled;
    g_data.m_bQuantThreeTableFilled = t.quantThreeTableFilled;
    std::memcpy(g_data.m_bufDqtOut67, t.dqtOut67, sizeof t.dqtOut67);
    std::memcpy(g_data.m_bufDqtOut132, t.dqtOut132, sizeof t.dqtOut132);
    std::memcpy(g_data.m_bufDqtOut197, t.dqtOut197, sizeof t.dqtOut197);
}

void loadHuffmanFields(lumivex::jpeg::TableState& t) {
    t.dhtSegmentCount = g_data.m_nDhtSegmentCount;
    std::memcpy(t.dhtTableOffsets, g_data.m_nDhtTableOffsets, sizeof t.dhtTableOffsets);
    std::memcpy(t.dhtTableHeaders, g_data.m_bufDhtTableHeaders, sizeof t.dhtTableHeaders);
    std::memcpy(t.dhtReplacement, g_data.m_bufDhtReplacement, sizeof t.dhtReplacement);
    t.dhtReplacementLength = g_data.m_nDhtReplacementLength;
}

void storeHuffmanFields(const lumivex::jpeg::TableState& t) {
    g_data.m_nDhtSegmentCount = t.dhtSegmentCount;
    std::memcpy(g_data.m_nDhtTableOffsets, t.dhtTableOffsets, sizeof t.dhtTableOffsets);
    std::memcpy(g_data.m_bufDhtTableHeaders, t.dhtTableHeaders, sizeof t.dhtTableHeaders);
    std::memcpy(g_data.m_bufDhtReplacement, t.dhtReplacement, sizeof t.dhtReplacement);
    g_data.m_nDhtReplacementLength = t.dhtReplacementLength;
}

// The bytes a routine reads: the input the engine entry handed over, or, where none was handed over (or
// the scratch image is read), the file opened here.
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
    InputFile m_file;
    ByteReader m_reader;
    bool m_ok = false;
};

bool writeStream(QFile& file, const lumivex::jpeg::SegmentList& list, int imageSelector,
                 const ByteReader* input) {
    const bool scratch = g_data.m_bUseTempJpeg == 1;
    const SourceBytes source(scratch ? nullptr : input,
                             scratch ? g_data.m_strTempJpegPath : g_data.m_strSourcePath);
    lumivex::jpeg::TableState tables;
    loadQuantFields(tables);
    loadHuffmanFields(tables);
    lumivex::jpeg::KnownTableCatalogues catalogues;
    FileSink sink(file);
    const lumivex::jpeg::StreamResult result = lumivex::jpeg::writeRepairedStream(
        source.reader(), imageOf(list, imageSelector), strayMarkersOf(g_data.m_pStrayMarkerList.head), tables,
        catalogues, sink);
    storeQuantFields(tables);
    storeHuffmanFields(tables);
    if (result.firstScanAt >= 0)
        g_data.m_nOutSosOffset = result.firstScanAt;
    return source.ok() && result.written && file.flush();
}

// Copies a whole file into `target` piece by piece; false when it is above the output limit, cannot be
// read, ends before the size it had when opened, or a write fails.
bool copyFileInto(const QString& path, QFile& target) {
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly) || in.size() > lumivex::limits::kMaxOutputFileSize)
        return false;
    std::vector<char> buffer(size_t(std::min<int64_t>(in.size(), lumivex::limits::kCopyChunkSize)));
    int64_t left = in.size();
    StreamOut out(target);
    while (left > 0 && out.ok()) {
        const qint64 got = in.read(buffer.data(), std::min<int64_t>(left, int64_t(buffer.size())));
        if (got <= 0)
            return false;
        out.write(reinterpret_cast<const uint8_t*>(buffer.data()), got);
        left -= got;
    }
    return out.ok() && target.flush();
}

bool copyRangeInto(const ByteReader& src, int64_t start, int64_t length, QFile& out) {
    if (start <= 0 || length <= 0 || !src.contains(uint64_t(start), uint64_t(length)))
        return true;
    StreamOut stream(out);
    stream.write(src.data() + start, length);
    return stream.ok() && out.flush();
}

QString withoutLeadingSlash(const QString& name) {
    return name.startsWith('/') ? name.mid(1) : name;
}

bool endsWithPeg(const QString& name) {
    return name.right(3).compare("peg", Qt::CaseInsensitive) == 0;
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
        list.cursor = list.head->m_pNext;
        delete list.head;
        list.head = list.cursor;
    }
    list.head = list.tail = list.cursor = nullptr;
}

unsigned SaveFile::ValidateMarkers(int imageSelector) {
    if (analysisBounds().mainOverLimit)
        return 0;
    return validate(imageOf(segmentsOf(g_data.m_pMarkerList.head), imageSelector));
}

unsigned SaveFile::ValidateThumbnailMarkers() {
    if (analysisBounds().thumbOverLimit)
        return 0;
    return validate(imageOf(segmentsOf(g_data.m_pThumbMarkerList.head), 0));
}

bool SaveFile::WriteRepairedJpeg(QFile& out, int imageSelector) {
    return writeStream(out, segmentsOf(g_data.m_pMarkerList.head), imageSelector, m_pSource);
}

bool SaveFile::WriteRepairedThumbnail(QFile& out) {
    return writeStream(out, segmentsOf(g_data.m_pThumbMarkerList.head), 0, m_pSource);
}

bool SaveFile::ExtractSegmentThumbnail(QFile& out, int slot) {
    const SourceBytes source(m_pSource, g_data.m_strSourcePath);
    if (!source.ok())
        return false;
    for (SegmentNode* node = g_data.m_pMarkerList.head; node; node = node->m_pNext) {
        const uint16_t m = node->m_nMarker;
        const bool slotFilled = node->embeddedLength(slot) > 0 && node->embeddedStart(slot) != 0;
        int* left = nullptr;
        if (m == kApp1 && slotFilled && m_nApp1ThumbsLeft > 0)
            left = &m_nApp1ThumbsLeft;
        else if (m == kApp2 && slotFilled && m_nApp2ThumbsLeft > 0)
            left = &m_nApp2ThumbsLeft;
        else if (m == kApp13 && m_nApp13ThumbsLeft > 0)
            left = &m_nApp13ThumbsLeft;
        else if (m == kSoi && slotFilled && m_nSoiThumbsLeft > 0 && node->m_bHoldsEmbedded == 1)
            left = &m_nSoiThumbsLeft;
        if (!left)
            continue;
        --*left;
        return copyRangeInto(source.reader(), node->embeddedStart(slot), node->embeddedLength(slot), out);
    }
    return true;
}

bool SaveFile::ScanEmbeddedThumbnail(QFile& out, int skip) {
    g_data.m_bUseOriginalSize = 0;
    const SourceBytes source(m_pSource, g_data.m_strSourcePath);
    if (!source.ok())
        return false;
    const ByteReader src = source.reader();
    SegmentNode* node = g_data.m_pMarkerList.head;
    for (int i = 0; i < skip && node; ++i)
        node = node->m_pNext;
    int64_t from = 0;
    bool ok = true;
    for (; node; node = node->m_pNext) {
        if (node->m_nMarker == kSoi && node->m_bHoldsEmbedded == 1 && node->embeddedLength(0) > 0 &&
            node->embeddedStart(0) != 0 && m_nSoiThumbsLeft > 0) {
            --m_nSoiThumbsLeft;
            ok = copyRangeInto(src, node->embeddedStart(0), node->embeddedLength(0), out);
            from = node->embeddedStart(0) - 1;
            break;
        }
    }
    // Record the extracted image's own SOI in the thumbnail list, searched in the original file.
    g_data.m_bUseOriginalSize = 1;
    jpg_repair engine;
    const int64_t size = g_data.m_nOriginalFileSize;
    for (int64_t p = from; p < size; ++p) {
        if ((p & 0xFFFF) == 0 && stopRequested())
            break;
        if (src.byteAt(size_t(p)) != 0xFF)
            continue;
        const uint16_t w = lumivex::jpeg::wordAt(src, p);
        if (w == kSoi && lumivex::jpeg::isImageOpeningMarker(lumivex::jpeg::wordAt(src, p + 2))) {
            uint8_t block[71];
            jpg_repair::ReadBlock(src, uint64_t(p), block, sizeof block);
            engine.AddThumbnailMarkerNode(g_data.m_pThumbMarkerList.head, g_data.m_pThumbMarkerList.tail,
                                          block, p, src);
            break; // the image is open; the walk would only look for its end
        }
    }
    g_data.m_bUseOriginalSize = 0;
    return ok;
}

bool SaveFile::CopyTempToTarget(QFile& target) {
    return copyFileInto(g_data.m_strWrittenPath, target);
}

QString SaveFile::thumbnailName(int number) const {
    const QString& name = g_data.m_strFileName;
    const bool peg = endsWithPeg(name);
    return name.left(name.size() - (peg ? 5 : 4)) + "_[T" + QString::number(number) + "]" +
           (peg ? ".jpeg" : ".jpg");
}

void SaveFile::SaveRepaired() {
    m_nApp1HitSum = m_nApp13HitSum = m_nApp2HitSum = m_nSoiHitSum = 0;
    m_nApp1ThumbsLeft = m_nApp13ThumbsLeft = m_nApp2ThumbsLeft = m_nSoiThumbsLeft = 0;
    m_nSaveCount = m_nThumbnailNo = m_nFlow = 0;
    m_nThumbnailCount = 0;
    if (stopRequested())
        return;
    for (SegmentNode* n = g_data.m_pMarkerList.head; n; n = n->m_pNext) {
        if (n->m_nMarker == kApp1)
            m_nApp1HitSum += n->m_nApp1Hits;
        else if (n->m_nMarker == kApp2)
            m_nApp2HitSum += n->m_nApp2Hits;
        else if (n->m_nMarker == kApp13)
            m_nApp13HitSum += n->m_nApp13Hits;
        else if (n->m_nMarker == kSoi && n->m_bHoldsEmbedded == 1)
            m_nSoiHitSum += n->m_nSoiHits;
    }
    m_nApp1ThumbsLeft = m_nApp1HitSum / 2;
    m_nApp2ThumbsLeft = m_nApp2HitSum / 2;
    m_nApp13ThumbsLeft = m_nApp13HitSum / 2;
    m_nSoiThumbsLeft = m_nSoiHitSum / 2;
    m_nThumbnailCount = (m_nApp1HitSum + m_nApp2HitSum + m_nApp13HitSum + m_nSoiHitSum) / 2;

    if (m_nApp1ThumbsLeft == 0 && m_nApp2ThumbsLeft == 0 && m_nApp13ThumbsLeft == 0 &&
        g_data.m_bScanEmbedded == 1) {
        SaveWithScannedThumbnails();
        return;
    }
    m_nThumbnailCount = std::min(m_nThumbnailCount, 2);
    const QString work = g_data.m_strTempRepairedPath;
    m_nThumbnailNo = 1;
    if (g_data.m_nThumbnailOption == kThumbnailOptionOn && g_data.m_bThumbnailsFound == 1) {
        m_nThumbnailNo = 2;
        g_data.m_strThumb1Name = thumbnailName(1);
        g_data.m_strThumb1Path = work + "/" + lumivex::places::kThumbnailFolderName + g_data.m_strThumb1Name;
        if (m_nThumbnailCount == 2) {
            m_nThumbnailNo = 3;
            g_data.m_strThumb2Name = thumbnailName(2);
            g_data.m_strThumb2Path =
                work + "/" + lumivex::places::kThumbnailFolderName + g_data.m_strThumb2Name;
        }
        g_data.m_strThumbFolder = work + "/" + lumivex::places::kThumbnailFolderName + "/";
        QDir().mkdir(g_data.m_strThumbFolder);
    }
    g_data.m_strOutputPath = work + g_data.m_strFileName;
    SaveWithSegmentThumbnails();
}

bool SaveFile::runWriter(QFile& out, Writer writer) {
    switch (writer) {
    case Writer::MainImage:
        return WriteRepairedJpeg(out, 0);
    case Writer::AfterFirstImage:
        return WriteRepairedJpeg(out, 1);
    case Writer::WholeList:
        return WriteRepairedJpeg(out, 2);
    case Writer::ThumbnailList:
        return WriteRepairedThumbnail(out);
    }
    return false;
}

void SaveFile::outputStep(const QString& writtenPath, const QString& relativePath, const QString& displayName,
                          Writer writer, bool failurePathIsTarget) {
    g_data.m_strWrittenPath = writtenPath;
    // The photo's own name was claimed for the run before the file came here. A thumbnail's name may meet
    // one of another input of the run (x.jpg and x.JPG both name theirs x_[T1].jpg): the later one then
    // goes under a name of its own instead of over the earlier one's file.
    const bool thumbnail = writer != Writer::MainImage;
    const QString relative = thumbnail ? g_data.m_runOutputNames.claim(relativePath) : relativePath;
    const QString shownName = relative == relativePath ? displayName : "/" + QFileInfo(relative).fileName();
    const QString target = g_data.m_strTempRepairedPath + "/" + relative;
    bool written = false;
    {
        QFile out(writtenPath);
        if (out.open(QIODevice::ReadWrite | QIODevice::Truncate)) {
            written = runWriter(out, writer);
            out.close();
        }
    }
    const QSize size = written ? lumivex::jpeg::decodedSize(writtenPath) : QSize();
    if (size.isValid()) {
        QFile targetFile(target);
        bool copied = targetFile.open(QIODevice::WriteOnly | QIODevice::Truncate);
        if (copied) {
            copied = thumbnail ? CopyTempToTarget(targetFile) : copyFileInto(writtenPath, targetFile);
            targetFile.close();
            // A partial copy is no repair: it must not be listed or left behind.
            if (!copied)
                targetFile.remove();
        }
        if (!copied) {
            if (thumbnail)
                g_data.m_runOutputNames.release(relative);
            return;
        }
        ++g_data.m_nSavedItemCount;
        ++m_nSaveCount;
        AppendSavedItem(g_data.m_pSavedItems.head, g_data.m_pSavedItems.tail, target, shownName,
                        g_data.m_nSavedItemCount, int16_t(m_nSaveCount), int16_t(m_nThumbnailNo), m_nStatus,
                        m_nFlow, true);
        if (m_pOutputs)
            m_pOutputs->append(
                {relative, thumbnail ? lumivex::OutputRole::Thumbnail : lumivex::OutputRole::Photo, size});
        return;
    }
    if (thumbnail)
        g_data.m_runOutputNames.release(relative);
    m_nStatus = SavedItemStatus::NotDecodable;
    ++g_data.m_nSavedItemCount;
    ++m_nSaveCount;
    AppendSavedItem(g_data.m_pSavedItems.head, g_data.m_pSavedItems.tail,
                    failurePathIsTarget ? target : displayName, displayName, g_data.m_nSavedItemCount,
                    int16_t(m_nSaveCount), int16_t(m_nThumbnailNo), m_nStatus, m_nFlow, false);
}

void SaveFile::recordInvalidMainImage() {
    if (!g_data.m_strFileName.isEmpty())
        ++g_data.m_nInvalidFiles;
    m_nStatus = SavedItemStatus::InvalidFile;
    ++g_data.m_nSavedItemCount;
    ++m_nSaveCount;
    AppendSavedItem(g_data.m_pSavedItems.head, g_data.m_pSavedItems.tail, g_data.m_strOutputPath,
                    g_data.m_strFileName + "    (Invalid File)", g_data.m_nSavedItemCount,
                    int16_t(m_nSaveCount), int16_t(m_nThumbnailNo), m_nStatus, m_nFlow, false);
    g_data.m_nDhtReplacementLength = 0;
}

bool SaveFile::analyseScratch(bool thumbnailList) {
    g_data.m_nThumbExtractState = 2;
    InputFile scratch;
    if (scratch.open(g_data.m_strTempJpegPath) != InputFile::OpenResult::Ok)
        return false;
    g_data.m_nAnalysedFileSize = scratch.size();
    jpg_repair engine;
    if (thumbnailList)
        engine.ScanThumbnailMarkers(g_data.m_strTempJpegPath, scratch.reader(), 0);
    else
        engine.RescanJpegMarkers(g_data.m_strTempJpegPath, scratch.reader(), 0);
    return true;
}

void SaveFile::cutOutToScratch(const std::function<bool(QFile&)>& extract) {
    QDir().mkdir(lumivex::jpeg::scratchFolder());
    g_data.m_strTempJpegPath = lumivex::jpeg::scratchFolder() + "/temp.jpg";
    g_data.m_nThumbExtractState = 1;
    QFile temp(g_data.m_strTempJpegPath);
    if (!temp.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    g_data.m_bUseTempJpeg = 1;
    if (!extract(temp))
        temp.resize(0); // a partial cut-out is no image
    temp.close();
}

void SaveFile::SaveWithSegmentThumbnails() {
    if (stopRequested())
        return;
    m_nStatus = SavedItemStatus::SavedSegmentFlow;
    m_nFlow = 0;
    const QString scratch = lumivex::jpeg::scratchFolder();
    if (ValidateMarkers(0) == 0) {
        recordInvalidMainImage();
    } else {
        QDir().mkdir(scratch);
        outputStep(scratch + g_data.m_strFileName, withoutLeadingSlash(g_data.m_strFileName),
                   g_data.m_strFileName, Writer::MainImage, true);
    }

    if (g_data.m_nThumbnailOption == kThumbnailOptionOn && g_data.m_bThumbnailsFound == 1 &&
        m_nThumbnailCount >= 1) {
        // Every complete embedded image, in file order, becomes a thumbnail of its own: none is dropped
        // and none is written over another.
        struct Embedded {
            int32_t start, length;
        };
        std::vector<Embedded> images;
        for (SegmentNode* n = g_data.m_pMarkerList.head; n; n = n->m_pNext) {
            const uint16_t m = n->m_nMarker;
            if (!(m == kApp1 || m == kApp2 || m == kApp13 || (m == kSoi && n->m_bHoldsEmbedded == 1)))
                continue;
            for (int slot = 0; slot < int(n->m_nEmbeddedStart.size()); ++slot) {
                if (n->embeddedStart(slot) > 0 && n->embeddedLength(slot) > 0 &&
                    int(images.size()) < lumivex::limits::Jpeg::kMaxThumbnailPasses)
                    images.push_back({n->embeddedStart(slot), n->embeddedLength(slot)});
            }
        }
        for (size_t i = 0; i < images.size() && !stopRequested(); ++i) {
            const Embedded image = images[i];
            cutOutToScratch([&](QFile& temp) {
                const SourceBytes source(m_pSource, g_data.m_strSourcePath);
                return source.ok() && copyRangeInto(source.reader(), image.start, image.length, temp);
            });
            const QString name = thumbnailName(int(i) + 1);
            const QString relative = lumivex::places::kThumbnailFolderName + name;
            if (i == 0) {
                analyseScratch(false);
                outputStep(scratch + "/" + name, relative, name, Writer::AfterFirstImage, true);
            } else {
                jpg_repair().ReleaseAnalysis();
                analyseScratch(false);
                outputStep(scratch + "/" + name, relative, name, Writer::WholeList, false);
            }
        }
        m_nThumbnailCount = 0;
    }
    TempCleaner().CleanTempFolder("Corvane", "");
    g_data.m_nThumbExtractState = 0;
}

void SaveFile::SaveWithScannedThumbnails() {
    m_nStatus = SavedItemStatus::SavedScanFlow;
    m_nFlow = 1;
    if (ValidateThumbnailMarkers() == 0)
        recordInvalidMainImage();
    const QString scratch = lumivex::jpeg::scratchFolder();
    if (g_data.m_nThumbnailOption == kThumbnailOptionOn && g_data.m_bThumbnailsFound == 1) {
        m_nThumbnailNo = 1;
        const QString work = g_data.m_strTempRepairedPath;
        for (int pass = 0; m_nThumbnailCount >= 1 && pass < lumivex::limits::Jpeg::kMaxThumbnailPasses;
             ++pass) {
            if (stopRequested())
                break;
            g_data.m_strThumb1Name = thumbnailName(m_nThumbnailNo);
            g_data.m_strThumb1Path =
                work + "/" + lumivex::places::kThumbnailFolderName + g_data.m_strThumb1Name;
            g_data.m_strThumbFolder = work + "/" + lumivex::places::kThumbnailFolderName;
            QDir().mkdir(g_data.m_strThumbFolder);
            cutOutToScratch([&](QFile& temp) { return ScanEmbeddedThumbnail(temp, pass); });
            analyseScratch(true);
            outputStep(scratch + "/" + g_data.m_strThumb1Name,
                       lumivex::places::kThumbnailFolderName + g_data.m_strThumb1Name, g_data.m_strThumb1Name,
                       Writer::ThumbnailList, false);
            jpg_repair().ReleaseThumbnailList();
            --m_nThumbnailCount;
            ++m_nThumbnailNo;
        }
    }
    TempCleaner().CleanTempFolder("Corvane", "");
    g_data.m_nThumbExtractState = 0;
}
