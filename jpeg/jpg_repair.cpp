#include "jpeg/jpg_repair.h"

#include "app/GlobalData.h"
#include "common/Limits.h"

#include <algorithm>
#include <cstring>

using lumivex::ByteReader;
using lumivex::jpeg::wordAt;
namespace limits = lumivex::limits;

namespace lumivex::jpeg {

AnalysisBounds& analysisBounds() {
    static AnalysisBounds bounds;
    return bounds;
}

bool stopRequested() {
    return g_data.m_bStopRequested.load(std::memory_order_relaxed) != 0;
}

void resetTableMatchState() {
    g_data.m_bQuantLookupPending = 1;
    g_data.m_nDqtMode = 0;
    g_data.m_nDqtSegmentCount = 0;
    g_data.m_nDqtRebuildIndex = 0;
    g_data.m_bQuantTwoTableFilled = 0;
    g_data.m_bQuantThreeTableFilled = 0;
    std::memset(g_data.m_bufDqtPrefixes, 0, sizeof g_data.m_bufDqtPrefixes);
    g_data.m_nDhtSegmentCount = 0;
    std::fill(std::begin(g_data.m_nDhtTableOffsets), std::end(g_data.m_nDhtTableOffsets), 0);
}

} // namespace lumivex::jpeg

namespace {

using lumivex::jpeg::analysisBounds;
using lumivex::jpeg::stopRequested;
using namespace lumivex::jpeg; // marker words and their questions

constexpr int kBlockSize = 71;
// How often the long byte loops look at the stop flag.
constexpr int64_t kStopPollInterval = 1 << 16;

// Position of the next FF byte at or after p, or `size` when there is none; never reads past the view.
int64_t nextFf(const ByteReader& file, int64_t p, int64_t size) {
    const int64_t limit = std::min<int64_t>(size, int64_t(file.size()));
    if (p >= limit)
        return size;
    const void* hit = std::memchr(file.data() + p, 0xFF, size_t(limit - p));
    return hit ? static_cast<const uint8_t*>(hit) - file.data() : size;
}

enum class SearchKind { Segment, SecondSoi, EmbeddedScan };

bool segmentStartPasses(const ByteReader& file, int64_t p) {
    const uint16_t marker = wordAt(file, p + 2);
    const uint16_t l = wordAt(file, p + 4);
    switch (marker) {
    case kDqt:
        return l <= 197;
    case kDht:
        return l <= 418;
    case kApp0:
        return l <= 16;
    case kSof0:
        return l <= 17;
    case kSos:
        return l <= 12;
    case kApp13:
        return l <= 12;
    case kApp14:
    case kApp2:
    case kApp1:
        return true;
    default:
        return false;
    }
}

// Looks for complete embedded JPEG images in [from, to] and records them in the node. Entries stop at
// the per-node limit, and the hit count then stays twice the complete images (plus one for an open
// one). Work beyond the file's search budget marks the list as over its limits.
void searchEmbeddedImages(SegmentNode& node, uint16_t& hits, SearchKind kind, bool stepOverAppSegments,
                          const ByteReader& file, int64_t from, int64_t to, bool& overLimit) {
    auto& bounds = analysisBounds();
    const int64_t size = int64_t(file.size());
    bool open = false;
    int64_t p = from;
    int64_t polled = 0;
    while (p <= to) {
        if (++polled % kStopPollInterval == 0 && stopRequested())
            return;
        if (file.byteAt(size_t(p)) != 0xFF) {
            // Nothing starts or ends without an FF at p: jump to the next one.
            int64_t next = nextFf(file, p + 1, size);
            if (next >= size)
                next = to + 1; // no FF left: nothing more can start or end
            next = std::min(next, to + 1);
            bounds.searchSteps += next - p;
            p = next;
        } else {
            ++bounds.searchSteps;
            const uint16_t w = wordAt(file, p);
            if (w == kSoi && !open) {
                const bool passes = kind == SearchKind::Segment
                                        ? segmentStartPasses(file, p)
                                        : lumivex::jpeg::isImageOpeningMarker(wordAt(file, p + 2));
                if (passes) {
                    if (int(node.m_nEmbeddedStart.size()) >= limits::Jpeg::kMaxEmbeddedImages)
                        return;
                    node.m_nEmbeddedStart.push_back(int32_t(p));
                    node.m_nEmbeddedLength.push_back(0);
                    open = true;
                    ++hits;
                    if (kind != SearchKind::Segment)
                        node.m_bHoldsEmbedded = 1;
                }
                p += 2;
            } else if (stepOverAppSegments && (w == kApp1 || w == kApp2 || w == kApp13)) {
                p += 2 + wordAt(file, p + 2);
            } else if (w == kEoi && open) {
                node.m_nEmbeddedLength.back() = int32_t(p - node.m_nEmbeddedStart.back() + 2);
                g_data.m_bThumbnailsFound = 1;
                ++hits;
                open = false;
                if (kind == SearchKind::EmbeddedScan)
                    return;
                p += 1;
            } else {
                p += 1;
            }
        }
        if (bounds.searchSteps > bounds.searchBudget) {
            overLimit = true;
            return;
        }
    }
}

} // namespace

jpg_repair::jpg_repair() : QObject(nullptr) {}

jpg_repair::~jpg_repair() = default;

void jpg_repair::jpgSlot(QString ss) {
    emit JpgSlotCall(ss);
}

int jpg_repair::ReadBlock(const ByteReader& file, uint64_t offset, uint8_t* buffer, uint32_t length) {
    std::memset(buffer, 0, length);
    if (offset < file.size()) {
        const size_t n = std::min<uint64_t>(length, file.size() - offset);
        std::memcpy(buffer, file.data() + offset, n);
    }
    return 1;
}

void jpg_repair::AddStrayMarker(StrayMarkerNode*& head, StrayMarkerNode*& tail, int64_t value) {
    auto& bounds = analysisBounds();
    if (bounds.strayMarkers >= limits::Jpeg::kMaxStrayMarkers)
        return;
    ++bounds.strayMarkers;
    auto* node = new StrayMarkerNode;
    node->m_nSosRelOffset = value;
    node->m_nScanId = bounds.scanId;
    if (!head) {
        head = tail = node;
    } else {
        tail->m_pNext = node;
        tail = node;
    }
}

void jpg_repair::ReleaseAnalysis() {
    lumivex::jpeg::releaseList(g_data.m_pMarkerList);
    lumivex::jpeg::releaseList(g_data.m_pStrayMarkerList);
    auto& bounds = analysisBounds();
    bounds.mainNodes = 0;
    bounds.strayMarkers = 0;
    bounds.mainOverLimit = false;
    if (g_data.m_pAnalysedFile) {
        std::fclose(g_data.m_pAnalysedFile);
        g_data.m_pAnalysedFile = nullptr;
    }
    g_data.m_bQuantLookupPending = 1;
    g_data.m_nDhtSegmentCount = 0;
    g_data.m_nDqtMode = 0;
    std::fill(std::begin(g_data.m_nDhtTableOffsets), std::end(g_data.m_nDhtTableOffsets), 0);
    g_data.m_nDhtReplacementLength = 0;
    g_data.m_nDqtSegmentCount = 0;
    g_data.m_nDqtRebuildIndex = 0;
    g_data.m_bQuantTwoTableFilled = 0;
    g_data.m_bQuantThreeTableFilled = 0;
    g_data.m_bufDqtPrefixes[0][0] = 0;
    g_data.m_bufDqtPrefixes[1][0] = 0;
}

void jpg_repair::ReleaseThumbnailList() {
    lumivex::jpeg::releaseList(g_data.m_pThumbMarkerList);
    analysisBounds().thumbNodes = 0;
    analysisBounds().thumbOverLimit = false;
}

void jpg_repair::AddMarkerNode(SegmentNode*& head, SegmentNode*& tail, const uint8_t* markerBytes,
                               int64_t markerOffset, const ByteReader& file) {
    recordSegment(false, head, tail, markerBytes, markerOffset, file);
}

void jpg_repair::AddThumbnailMarkerNode(SegmentNode*& head, SegmentNode*& tail, const uint8_t* markerBytes,
                                        int64_t markerOffset, const ByteReader& file) {
    if (g_data.m_bUseOriginalSize == 1)
        g_data.m_nAnalysedFileSize = g_data.m_nOriginalFileSize;
    recordSegment(true, head, tail, markerBytes, markerOffset, file);
}

void jpg_repair::recordSegment(bool thumbnailList, SegmentNode*& head, SegmentNode*& tail,
                               const uint8_t* markerBytes, int64_t markerOffset, const ByteReader& file) {
    auto& bounds = analysisBounds();
    int& nodeCount = thumbnailList ? bounds.thumbNodes : bounds.mainNodes;
    bool& overLimit = thumbnailList ? bounds.thumbOverLimit : bounds.mainOverLimit;
    if (head) {
        if (!thumbnailList && g_data.m_bRepairRunning.load() != 1)
            return;
        if (tail->m_pNext)
            return;
    }
    if (nodeCount >= limits::Jpeg::kMaxSegmentNodes) {
        overLimit = true;
        return;
    }

    const int64_t M = markerOffset;
    const int64_t fileSize = g_data.m_nAnalysedFileSize;
    const uint16_t marker = uint16_t(markerBytes[0] << 8 | markerBytes[1]);
    const uint16_t rawLength = uint16_t(markerBytes[2] << 8 | markerBytes[3]);
    const uint16_t clippedLength = int64_t(rawLength) < fileSize - M ? rawLength : 0;
    const bool flagSet = m_bSecondSoi != 0 || g_data.m_bScanEmbedded != 0;

    auto* node = new SegmentNode;
    node->m_nMarker = marker;
    node->m_nOffset = M + 2;
    node->m_nScanId = bounds.scanId;

    if ((marker == kSoi || marker == kEoi) && !flagSet) {
        // plain
    } else if (marker == kEoi && head) {
        // plain
    } else if (marker == kApp1 || marker == kApp2 || marker == kApp13) {
        node->m_nLength = clippedLength;
        uint16_t& hits = marker == kApp1   ? node->m_nApp1Hits
                         : marker == kApp2 ? node->m_nApp2Hits
                                           : node->m_nApp13Hits;
        const int64_t end = M + rawLength + (marker == kApp13 ? 2 : 0);
        searchEmbeddedImages(*node, hits, SearchKind::Segment, false, file, M, end, overLimit);
    } else if (marker == kSoi) {
        node->m_nLength = clippedLength;
        const bool embeddedScan = g_data.m_bScanEmbedded == 1;
        searchEmbeddedImages(*node, node->m_nSoiHits,
                             embeddedScan ? SearchKind::EmbeddedScan : SearchKind::SecondSoi,
                             embeddedScan && !thumbnailList, file, M, fileSize, overLimit);
    } else {
        if (marker == kSof0 || marker == kSof1 || marker == kSof2)
            g_data.m_nSofTq3 = file.byteAt(size_t(M + 18));
        node->m_nLength = clippedLength;
        if (marker == kDqt) {
            auto copyPrefix = [&](int prefix, int64_t from) {
                for (int i = 0; i < 25; ++i)
                    g_data.m_bufDqtPrefixes[prefix][i] = file.byteAt(size_t(from + i));
            };
            if (node->m_nLength == 132) {
                copyPrefix(0, M + 5);
                copyPrefix(1, M + 70);
            } else if (node->m_nLength == 197) {
                copyPrefix(0, M + 5);
                copyPrefix(1, M + 70);
                copyPrefix(2, M + 135);
            } else if (node->m_nLength == 67) {
                ++g_data.m_nDqtSegmentCount;
                if (g_data.m_nDqtSegmentCount >= 1 && g_data.m_nDqtSegmentCount <= 3)
                    copyPrefix(g_data.m_nDqtSegmentCount - 1, M + 5);
            }
        }
        if (marker == kDht && m_bShortDht)
            ++g_data.m_nDhtSegmentCount;
    }

    ++nodeCount;
    if (!head) {
        head = tail = node;
    } else {
        tail->m_pNext = node;
        tail = node;
    }
}

void jpg_repair::record(ScanKind kind, const ByteReader& file, int64_t position) {
    uint8_t block[kBlockSize];
    ReadBlock(file, uint64_t(position), block, kBlockSize);
    if (kind == ScanKind::Thumbnail)
        AddThumbnailMarkerNode(g_data.m_pThumbMarkerList.head, g_data.m_pThumbMarkerList.tail, block,
                               position, file);
    else
        AddMarkerNode(g_data.m_pMarkerList.head, g_data.m_pMarkerList.tail, block, position, file);
}

void jpg_repair::ScanJpegMarkers(QString, const ByteReader& file, int64_t start) {
    beginScan(file, true);
    const int64_t size = g_data.m_nAnalysedFileSize;
    g_data.m_nOriginalFileSize = size;
    g_data.m_bScanEmbedded = 0;

    bool beginsBadly = false;
    if (start < size && !stopRequested()) {
        beginsBadly = wordAt(file, start) != kSoi;
        const bool endsBadly = wordAt(file, size - 2) != kEoi;
        if (beginsBadly || endsBadly)
            g_data.m_bScanEmbedded = 1;
    }

    // Count image marks: an SOI followed by an image-opening marker, and the EOI that closes it.
    int64_t count = 0;
    bool inside = false;
    int64_t p = start;
    if (!beginsBadly && lumivex::jpeg::isImageOpeningMarker(wordAt(file, start + 2))) {
        // The main image's own header segments are stepped over whole while they chain up: thumbnails
        // inside its APP segments are its thumbnails, not further images of the file.
        count = 1;
        inside = true;
        p = start + 2;
        for (;;) {
            const uint16_t w = wordAt(file, p);
            const int64_t next = p + 2 + wordAt(file, p + 2);
            const bool header = (w >= kApp0 && w <= 0xFFEF) || w == 0xFFFE;
            if (!header || next + 2 > size || file.byteAt(size_t(next)) != 0xFF)
                break;
            p = next;
        }
    }
    int64_t polled = 0;
    while (p < size && !beginsBadly) {
        if (++polled % 64 == 0 && stopRequested())
            break;
        p = nextFf(file, p, size);
        if (p >= size)
            break;
        const uint16_t w = wordAt(file, p);
        if (w == kSoi && !inside) {
            if (lumivex::jpeg::isImageOpeningMarker(wordAt(file, p + 2))) {
                ++count;
                p += 2;
                inside = true;
            }
        } else if (w == kEoi && inside) {
            ++count;
            inside = false;
            p += 2;
        }
        p += 1;
    }

    if (count / 2 > 2 || (g_data.m_bScanEmbedded == 1 && count / 2 == 2)) {
        g_data.m_bScanEmbedded = 1;
        p = start;
        polled = 0;
        while (p < size) {
            if (++polled % 64 == 0 && stopRequested())
                break;
            p = nextFf(file, p, size);
            if (p >= size)
                break;
            if (wordAt(file, p) == kSoi && lumivex::jpeg::isImageOpeningMarker(wordAt(file, p + 2))) {
                record(ScanKind::Full, file, p);
                if (analysisBounds().mainOverLimit)
                    break;
                p += 3;
            } else {
                p += 1;
            }
        }
        return;
    }
    g_data.m_bScanEmbedded = 0;
    if (!beginsBadly)
        walkSequential(ScanKind::Full, file, start);
}

void jpg_repair::RescanJpegMarkers(QString, const ByteReader& file, int64_t start) {
    beginScan(file, false);
    walkSequential(ScanKind::Rescan, file, start);
}

void jpg_repair::ScanThumbnailMarkers(QString, const ByteReader& file, int64_t start) {
    beginScan(file, false);
    walkSequential(ScanKind::Thumbnail, file, start);
}

void jpg_repair::beginScan(const ByteReader& file, bool newFile) {
    auto& bounds = analysisBounds();
    ++bounds.scanId;
    // One search budget per damaged file: the scans of its cut-out thumbnails draw on the same one.
    if (newFile || bounds.searchBudget == 0) {
        bounds.searchSteps = 0;
        bounds.searchBudget = 8 * int64_t(file.size()) + (int64_t(64) << 20);
    }
    m_bShortDht = m_bDqtSeen = m_bSecondSoi = 0;
    // The counts and prefixes the recorders fill describe the image this scan reads, no earlier one.
    lumivex::jpeg::resetTableMatchState();
}

void jpg_repair::walkSequential(ScanKind kind, const ByteReader& file, int64_t start) {
    auto& bounds = analysisBounds();
    const bool& overLimit = kind == ScanKind::Thumbnail ? bounds.thumbOverLimit : bounds.mainOverLimit;
    const int64_t size = g_data.m_nAnalysedFileSize;
    int soiCount = 0;
    bool dqtSeen = false, sofSeen = false, shortDhtSeen = false;
    int64_t p = start;
    int64_t polled = 0;

    // Records the segment at p when the scan's gate lets it through; returns the next position.
    auto gate = [&](int64_t at) {
        const uint16_t length = wordAt(file, at + 2);
        const bool passes = (kind == ScanKind::Full && sofSeen) || m_bShortDht || m_bDqtSeen;
        if (!passes)
            return at + 2;
        record(kind, file, at);
        return at + length + 2;
    };

    while (p < size && !overLimit) {
        if (++polled % 64 == 0 && stopRequested())
            return;
        if (file.byteAt(size_t(p)) != 0xFF) {
            p = nextFf(file, p + 1, size);
            continue;
        }
        const uint8_t code = file.byteAt(size_t(p) + 1);
        if (!isKnownMarkerCode(code)) {
            p += 1;
            continue;
        }
        const uint16_t w = uint16_t(0xFF00 | code);
        const uint16_t length = wordAt(file, p + 2);
        if (w == kSoi) {
            ++soiCount;
            if (soiCount == 1 && p == 0) {
                record(kind, file, p);
                p = 2;
            } else if (p != 0 && (soiCount == 2 || (soiCount == 1 && kind != ScanKind::Full))) {
                m_bSecondSoi = 1;
                record(kind, file, p);
                p = size - 2;
            } else {
                return;
            }
        } else if (w == kDqt) {
            dqtSeen = true;
            m_bDqtSeen = 1;
            p = gate(p);
        } else if (w == kDht) {
            m_bShortDht = length <= 418 ? 1 : 0;
            if (length <= 418)
                shortDhtSeen = true;
            p = gate(p);
        } else if (w == kSof0 || w == kSof1 || w == kSof2) {
            sofSeen = true;
            p = gate(p);
        } else if (w == kSos && dqtSeen && sofSeen && shortDhtSeen) {
            record(kind, file, p);
            g_data.m_nSosOffset = p;
            walkEntropyData(kind, file, p + 2 + length);
            return;
        } else if (w == kEoi) {
            if (kind != ScanKind::Full || p + 2 >= size) {
                record(kind, file, p);
                return;
            }
            p += 2;
        } else if (w == kSos) {
            p += 2;
        } else {
            if (soiCount == 0)
                return;
            record(kind, file, p);
            p += 2 + length;
        }
    }
}

void jpg_repair::walkEntropyData(ScanKind kind, const ByteReader& file, int64_t from) {
    auto& bounds = analysisBounds();
    const int64_t size = g_data.m_nAnalysedFileSize;
    const int64_t sos = g_data.m_nSosOffset;
    int64_t q = from;
    int64_t polled = 0;
    while (q < size) {
        if (++polled % 64 == 0 && stopRequested())
            return;
        q = nextFf(file, q, size);
        if (q >= size)
            return;
        const uint8_t code = file.byteAt(size_t(q) + 1);
        if (code == 0xD9 && kind == ScanKind::Rescan && q + 2 == size) {
            record(kind, file, q);
            return;
        }
        if (!isAllowedInScanData(code)) {
            if (bounds.strayMarkers >= lumivex::limits::Jpeg::kMaxStrayMarkers) {
                (kind == ScanKind::Thumbnail ? bounds.thumbOverLimit : bounds.mainOverLimit) = true;
                return;
            }
            AddStrayMarker(g_data.m_pStrayMarkerList.head, g_data.m_pStrayMarkerList.tail, q - sos);
        }
        q += 1;
    }
}
