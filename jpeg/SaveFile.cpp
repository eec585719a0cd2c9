#include "jpeg/SaveFile.h"

#include "app/GlobalData.h"
#include "common/InputFile.h"
#include "common/Limits.h"
#include "common/OutputPlaces.h"
#include "jpeg/DecodeCheck.h"
#include "jpeg/Hoffmann.h"
#include "jpeg/QuantLookup.h"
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

constexpr uint16_t kSoi = 0xFFD8, kEoi = 0xFFD9, kSos = 0xFFDA, kDqt = 0xFFDB, kDht = 0xFFC4, kDri = 0xFFDD,
                   kCom = 0xFFFE;
constexpr uint16_t kSof0 = 0xFFC0, kSof1 = 0xFFC1, kSof2 = 0xFFC2;
constexpr uint16_t kApp1 = 0xFFE1, kApp2 = 0xFFE2, kApp13 = 0xFFED;
constexpr int64_t kChunk = lumivex::limits::kCopyChunkSize;

bool isAppMarker(uint16_t m) {
    return m >= 0xFFE0 && m <= 0xFFEF;
}
bool isSof(uint16_t m) {
    return m == kSof0 || m == kSof1 || m == kSof2;
}
bool isTableMarker(uint16_t m) {
    return isSof(m) || m == kDht || m == kDqt || m == kDri || m == kCom;
}

// The one-table count describes the image's tables only when every DQT segment holds one 8-bit table;
// an image that also has a 16-bit or a combined segment defines its other tables there.
bool onlyOneTableDqts(SegmentNode* node) {
    for (; node; node = node->m_pNext) {
        if (node->m_nMarker == kDqt && node->m_nLength != 0x43)
            return false;
    }
    return true;
}

unsigned validateFrom(SegmentNode* node) {
    bool dqt = false, sof = false, dht = false;
    const bool countTablesBySegments = onlyOneTableDqts(node);
    for (;;) {
        while (node && isAppMarker(node->m_nMarker))
            node = node->m_pNext;
        while (node && isTableMarker(node->m_nMarker)) {
            const uint16_t m = node->m_nMarker;
            if (m != kCom) {
                if (node->m_nLength == 0)
                    return 0;
                if (m == kDqt && node->m_nLength == 0x43 && countTablesBySegments && g_data.m_nSofTq3 <= 2 &&
                    g_data.m_nDqtSegmentCount != g_data.m_nSofTq3 + 1)
                    return 0;
                dqt |= m == kDqt;
                sof |= isSof(m);
                dht |= m == kDht;
            }
            node = node->m_pNext;
        }
        if (node && node->m_nMarker == kSos && dqt && sof && dht)
            return 1;
        if (!node)
            return 0;
        node = node->m_pNext;
    }
}

// Writes bytes to the output and counts them; any short write makes the whole stream a failure.
class StreamOut {
public:
    explicit StreamOut(QFile& f) : m_file(f) {}
    void write(const uint8_t* data, int64_t n) {
        if (n <= 0 || !m_ok)
            return;
        m_ok = m_file.write(reinterpret_cast<const char*>(data), n) == n;
        m_size += n;
    }
    void zeros(int64_t n) {
        static const uint8_t kZeros[4096] = {};
        while (n > 0 && m_ok) {
            const int64_t piece = std::min<int64_t>(n, sizeof kZeros);
            write(kZeros, piece);
            n -= piece;
        }
    }
    // Copies [pos, pos + n) of the source; bytes past its end are written as zero.
    void copy(const ByteReader& src, int64_t pos, int64_t n) {
        const int64_t size = int64_t(src.size());
        const int64_t inside = pos < size ? std::min(n, size - pos) : 0;
        write(src.data() + pos, inside);
        zeros(n - inside);
    }
    int64_t size() const { return m_size; }
    bool ok() const { return m_ok; }

private:
    QFile& m_file;
    int64_t m_size = 0;
    bool m_ok = true;
};

void readSegment(const ByteReader& src, int64_t pos, int64_t n, std::vector<uint8_t>& out) {
    out.assign(size_t(n), 0);
    jpg_repair::ReadBlock(src, uint64_t(pos), out.data(), uint32_t(n));
}

// Copies a scan (marker through entropy-coded data) and neutralises the stray markers that the scan
// recorded for exactly this SOS, so no patch lands outside the data this write produced.
void copyScan(StreamOut& out, const ByteReader& src, const SegmentNode& sos, int64_t extent) {
    std::vector<int64_t> strays;
    for (StrayMarkerNode* s = g_data.m_pStrayMarkerList.head; s; s = s->m_pNext) {
        if (s->m_nScanId == sos.m_nScanId && s->m_nSosRelOffset >= 0 && s->m_nSosRelOffset < extent)
            strays.push_back(s->m_nSosRelOffset);
    }
    std::sort(strays.begin(), strays.end());
    const int64_t start = sos.m_nOffset - 2;
    std::vector<uint8_t> buffer(size_t(std::min<int64_t>(extent, kChunk)));
    size_t next = 0;
    for (int64_t done = 0; done < extent && out.ok(); done += kChunk) {
        const int64_t piece = std::min<int64_t>(kChunk, extent - done);
        jpg_repair::ReadBlock(src, uint64_t(start + done), buffer.data(), uint32_t(piece));
        while (next < strays.size() && strays[next] < done + piece) {
            buffer[size_t(strays[next] - done)] = 0;
            ++next;
        }
        out.write(buffer.data(), piece);
    }
}

// The file's tables of a DQT segment of `tables` 8-bit tables, read into `values`.
void readQuantTables(const ByteReader& src, int64_t pos, int tables, uint8_t (&values)[3][64]) {
    for (int t = 0; t < tables; ++t)
        jpg_repair::ReadBlock(src, uint64_t(pos + 5 + 65 * t), values[t], 64);
}

bool replacementJustified(const uint8_t (&file)[3][64], const uint8_t* candidate, int tables) {
    const uint8_t* fileTables[3] = {file[0], file[1], file[2]};
    const uint8_t* candidateTables[3] = {candidate, candidate + 65, candidate + 130};
    return lumivex::jpeg::quantSegmentShowsDamage(fileTables, candidateTables, tables);
}

void writeDqt(StreamOut& out, const ByteReader& src, int64_t pos, int64_t extent, const SegmentNode& node,
              int& replacements) {
    const uint16_t length = node.m_nLength;
    uint8_t file[3][64] = {};
    if (length == 0x43) {
        const bool hit = lumivex::jpeg::lookupKnownQuantTable();
        ++g_data.m_nDqtRebuildIndex;
        readQuantTables(src, pos, 1, file);
        if (!hit || !replacementJustified(file, g_data.m_bufDqtOut67 + 5, 1)) {
            g_data.m_bQuantLookupPending = 1;
            out.copy(src, pos, extent);
            return;
        }
        ++replacements;
        uint8_t head[5];
        jpg_repair::ReadBlock(src, uint64_t(pos), head, 5);
        // Keep the segment's own table number: frame headers refer to tables by it.
        const uint8_t own = head[4];
        if ((own >> 4) != 0 || (own & 0x0F) > 3)
            head[4] = uint8_t(std::min(replacements - 1, 3));
        out.write(head, 5);
        out.write(g_data.m_bufDqtOut67 + 5, 64);
        g_data.m_bQuantLookupPending = 1;
    } else if (length == 0x84 || length == 0xC5) {
        const int tables = length == 0x84 ? 2 : 3;
        readQuantTables(src, pos, tables, file);
        // The prefixes are this segment's own, whatever segment the scan recorded last.
        for (int t = 0; t < tables; ++t)
            std::memcpy(g_data.m_bufDqtPrefixes[t], file[t], sizeof g_data.m_bufDqtPrefixes[t]);
        const uint8_t* candidate = length == 0x84 ? g_data.m_bufDqtOut132 : g_data.m_bufDqtOut197;
        if (!lumivex::jpeg::lookupKnownQuantTable() || !replacementJustified(file, candidate + 5, tables)) {
            g_data.m_bQuantLookupPending = 1;
            out.copy(src, pos, extent);
            return;
        }
        out.write(candidate, length == 0x84 ? 134 : 199);
        ++replacements;
        g_data.m_bQuantLookupPending = 1;
    } else {
        out.copy(src, pos, extent);
    }
}

int countSum(const std::vector<uint8_t>& seg, int64_t from) {
    int sum = 0;
    for (int64_t i = from; i < from + 16; ++i)
        sum += seg[size_t(i)];
    return sum;
}

void writeDht(StreamOut& out, const ByteReader& src, int64_t pos, int64_t extent, const SegmentNode& node) {
    std::vector<uint8_t> seg;
    readSegment(src, pos, extent, seg);
    if (g_data.m_nDhtSegmentCount == 1) {
        // Table headers are taken only from inside the segment; one that lies beyond it matches nothing.
        int64_t offset = extent >= 21 ? 21 + countSum(seg, 5) : -1;
        for (int k = 0; k < 3; ++k) {
            if (offset >= 0 && offset + 17 <= extent) {
                g_data.m_nDhtTableOffsets[k] = int32_t(offset);
                std::memcpy(g_data.m_bufDhtTableHeaders[k], seg.data() + offset, 17);
                offset = offset + 17 + countSum(seg, offset + 1);
            } else {
                g_data.m_nDhtTableOffsets[k] = -1;
                std::memset(g_data.m_bufDhtTableHeaders[k], 0, 17);
                offset = -1;
            }
        }
    }
    uint8_t prefix[29] = {};
    const int n = Hoffmann::PrefixSize(node.m_nLength);
    std::memcpy(prefix, seg.data(), size_t(std::min<int64_t>(n, extent)));
    Hoffmann().FixHuffmanTable(prefix, node.m_nLength);
    // A known segment with the same leading bytes is no reason on its own: a healthy table stays.
    if (g_data.m_nDhtReplacementLength != 0 && !lumivex::jpeg::huffmanSegmentShowsDamage(seg.data(), extent))
        g_data.m_nDhtReplacementLength = 0;
    if (g_data.m_nDhtReplacementLength != 0)
        out.write(g_data.m_bufDhtReplacement, g_data.m_nDhtReplacementLength);
    else
        out.write(seg.data(), extent);
}

// Every stream starts the table lookups afresh, from the segments of the image it writes: nothing of
// the main image (or of an earlier thumbnail) reaches the lookups for a thumbnail.
void beginTableLookups(const ByteReader& src, SegmentNode* start) {
    lumivex::jpeg::resetTableMatchState();
    int oneTable = 0, shortDht = 0;
    for (SegmentNode* node = start; node; node = node->m_pNext) {
        if (node->m_nMarker == kDqt && node->m_nLength == 0x43) {
            if (oneTable < 3)
                jpg_repair::ReadBlock(src, uint64_t(node->m_nOffset + 3), g_data.m_bufDqtPrefixes[oneTable],
                                      sizeof g_data.m_bufDqtPrefixes[oneTable]);
            ++oneTable;
        } else if (node->m_nMarker == kDht && node->m_nLength <= 418) {
            ++shortDht;
        }
    }
    g_data.m_nDqtSegmentCount = oneTable;
    g_data.m_nDhtSegmentCount = shortDht;
}

bool writeStream(QFile& file, SegmentNode* start) {
    InputFile source;
    const QString sourcePath = g_data.m_bUseTempJpeg == 1 ? g_data.m_strTempJpegPath : g_data.m_strSourcePath;
    const bool sourceOpen = source.open(sourcePath) == InputFile::OpenResult::Ok;
    const ByteReader src = source.reader();
    beginTableLookups(src, start);
    StreamOut out(file);
    static const uint8_t kSoiBytes[2] = {0xFF, 0xD8}, kEoiBytes[2] = {0xFF, 0xD9};
    out.write(kSoiBytes, 2);
    bool firstSos = true;
    int replacements = 0;
    for (SegmentNode* node = start; node && out.ok(); node = node->m_pNext) {
        const uint16_t m = node->m_nMarker;
        int64_t extent = node->m_nLength + 2;
        if (m == kSos) {
            const SegmentNode* next = node->m_pNext;
            extent = next && next->m_nMarker == kEoi ? next->m_nOffset - node->m_nOffset
                                                     : int64_t(src.size()) - node->m_nOffset;
        }
        if (m == kDqt && (node->m_nLength == 0x43 || node->m_nLength == 0x84 || node->m_nLength == 0xC5))
            g_data.m_nDqtMode = node->m_nLength;
        if (!(m == kDqt || isSof(m) || m == kDht || m == kDri || m == kSos))
            continue;
        const int64_t pos = node->m_nOffset - 2;
        if (extent <= 0)
            continue;
        if (m == kDqt) {
            writeDqt(out, src, pos, extent, *node, replacements);
        } else if (m == kDht) {
            writeDht(out, src, pos, extent, *node);
        } else if (m == kSos) {
            if (firstSos) {
                g_data.m_nOutSosOffset = out.size();
                firstSos = false;
            }
            copyScan(out, src, *node, extent);
        } else {
            out.copy(src, pos, extent);
        }
    }
    out.write(kEoiBytes, 2);
    g_data.m_bQuantLookupPending = 1;
    return sourceOpen && out.ok() && file.flush();
}

// Copies a whole file into `target`; false when it cannot be read or a write fails.
bool copyFileInto(const QString& path, QFile& target) {
    InputFile in;
    if (in.open(path) != InputFile::OpenResult::Ok)
        return false;
    StreamOut out(target);
    out.write(in.data(), in.size());
    return out.ok() && target.flush();
}

bool copyRangeInto(const ByteReader& src, int64_t start, int64_t length, QFile& out) {
    if (start <= 0 || length <= 0 || !src.contains(uint64_t(start), uint64_t(length)))
        return true;
    StreamOut stream(out);
    stream.write(src.data() + start, length);
    return stream.ok() && out.flush();
}

bool endsWithPeg(const QString& name) {
    return name.right(3).compare("peg", Qt::CaseInsensitive) == 0;
}

} // namespace

namespace lumivex::jpeg {

SegmentNode* skipFirstImage(SegmentNode* node) {
    while (node && node->m_nMarker != kSoi)
        node = node->m_pNext;
    if (!node)
        return nullptr;
    node = node->m_pNext;
    while (node && node->m_nMarker != kSos)
        node = node->m_pNext;
    if (!node)
        return nullptr;
    node = node->m_pNext;
    // The full scan records no EOI after the main image's scan, so the image may also end where the
    // next one (appended by a rescan) begins.
    while (node && node->m_nMarker != kEoi && node->m_nMarker != kSoi)
        node = node->m_pNext;
    if (!node)
        return nullptr;
    return node->m_nMarker == kEoi ? node->m_pNext : node;
}

QString scratchFolder() {
    return QDir::tempPath() + "/" + lumivex::places::kScratchFolderName;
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
    SegmentNode* head = g_data.m_pMarkerList.head;
    return validateFrom(imageSelector == 1 ? lumivex::jpeg::skipFirstImage(head) : head);
}

unsigned SaveFile::ValidateThumbnailMarkers() {
    if (analysisBounds().thumbOverLimit)
        return 0;
    return validateFrom(g_data.m_pThumbMarkerList.head);
}

bool SaveFile::WriteRepairedJpeg(QFile& out, int imageSelector) {
    SegmentNode* head = g_data.m_pMarkerList.head;
    return writeStream(out, imageSelector == 1 ? lumivex::jpeg::skipFirstImage(head) : head);
}

bool SaveFile::WriteRepairedThumbnail(QFile& out) {
    return writeStream(out, g_data.m_pThumbMarkerList.head);
}

bool SaveFile::ExtractSegmentThumbnail(QFile& out, int slot) {
    InputFile source;
    if (source.open(g_data.m_strSourcePath) != InputFile::OpenResult::Ok)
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
    InputFile source;
    if (source.open(g_data.m_strSourcePath) != InputFile::OpenResult::Ok)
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
    if (g_data.m_nThumbnailOption == 2 && g_data.m_bThumbnailsFound == 1) {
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

void SaveFile::outputStep(const QString& writtenPath, const QString& target, const QString& displayName,
                          Writer writer, bool failurePathIsTarget) {
    g_data.m_strWrittenPath = writtenPath;
    bool written = false;
    {
        QFile out(writtenPath);
        if (out.open(QIODevice::ReadWrite | QIODevice::Truncate)) {
            written = runWriter(out, writer);
            out.close();
        }
    }
    if (written && lumivex::jpeg::decodesAsImage(writtenPath)) {
        QFile targetFile(target);
        if (!targetFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return;
        const bool copied = writer == Writer::MainImage ? copyFileInto(writtenPath, targetFile)
                                                        : CopyTempToTarget(targetFile);
        targetFile.close();
        if (!copied) {
            // A partial copy is no repair: it must not be listed or left behind.
            targetFile.remove();
            return;
        }
        ++g_data.m_nSavedItemCount;
        ++m_nSaveCount;
        AppendSavedItem(g_data.m_pSavedItems.head, g_data.m_pSavedItems.tail, target, displayName,
                        g_data.m_nSavedItemCount, int16_t(m_nSaveCount), int16_t(m_nThumbnailNo), m_nStatus,
                        m_nFlow, true);
        return;
    }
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
        outputStep(scratch + g_data.m_strFileName, g_data.m_strOutputPath, g_data.m_strFileName,
                   Writer::MainImage, true);
    }

    if (g_data.m_nThumbnailOption == 2 && g_data.m_bThumbnailsFound == 1 && m_nThumbnailCount >= 1) {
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
        const QString work = g_data.m_strTempRepairedPath;
        for (size_t i = 0; i < images.size() && !stopRequested(); ++i) {
            const Embedded image = images[i];
            cutOutToScratch([&](QFile& temp) {
                InputFile source;
                return source.open(g_data.m_strSourcePath) == InputFile::OpenResult::Ok &&
                       copyRangeInto(source.reader(), image.start, image.length, temp);
            });
            const QString name = thumbnailName(int(i) + 1);
            const QString target = work + "/" + lumivex::places::kThumbnailFolderName + name;
            if (i == 0) {
                analyseScratch(false);
                outputStep(scratch + "/" + name, target, name, Writer::AfterFirstImage, true);
            } else {
                jpg_repair().ReleaseAnalysis();
                analyseScratch(false);
                outputStep(scratch + "/" + name, target, name, Writer::WholeList, false);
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
    if (g_data.m_nThumbnailOption == 2 && g_data.m_bThumbnailsFound == 1) {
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
            outputStep(scratch + "/" + g_data.m_strThumb1Name, g_data.m_strThumb1Path, g_data.m_strThumb1Name,
                       Writer::ThumbnailList, false);
            jpg_repair().ReleaseThumbnailList();
            --m_nThumbnailCount;
            ++m_nThumbnailNo;
        }
    }
    TempCleaner().CleanTempFolder("Corvane", "");
    g_data.m_nThumbExtractState = 0;
}
