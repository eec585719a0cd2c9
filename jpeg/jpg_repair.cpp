#include "jpeg/jpg_repair.h"

#include "app/GlobalData.h"
#include "common/Limits.h"
#include "jpeg/MarkerScan.h"

#include <algorithm>
#include <cstring>

using lumivex::ByteReader;
using lumivex::jpeg::wordAt;
namespace limits = lumivex::limits;

namespace lumivex::jpeg {

ScanContext& analysisBounds() {
    static ScanContext bounds;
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
using namespace lumivex::jpeg; // marker words and their questions

lumivex::StopPoll runStopPoll() {
    return lumivex::StopPoll(&g_data.m_bStopRequested);
}

// What the recorders know of the file's tables so far, as the state record holds it.
TableFacts factsOfRecord() {
    TableFacts facts;
    std::memcpy(facts.dqtPrefixes, g_data.m_bufDqtPrefixes, sizeof facts.dqtPrefixes);
    facts.dqtSegmentCount = g_data.m_nDqtSegmentCount;
    facts.dhtSegmentCount = g_data.m_nDhtSegmentCount;
    return facts;
}

void storeFacts(const TableFacts& facts) {
    std::memcpy(g_data.m_bufDqtPrefixes, facts.dqtPrefixes, sizeof facts.dqtPrefixes);
    g_data.m_nDqtSegmentCount = facts.dqtSegmentCount;
    g_data.m_nDhtSegmentCount = facts.dhtSegmentCount;
    if (facts.sofTq3Set)
        g_data.m_nSofTq3 = facts.sofTq3;
    if (facts.thumbnailsFound)
        g_data.m_bThumbnailsFound = 1;
}

// A non-empty main list grows only while a repair runs; no list grows behind a tail that has a successor.
bool appendsAllowed(bool thumbnailList, const SegmentNode* head, const SegmentNode* tail) {
    if (head && tail->m_pNext)
        return false;
    return thumbnailList || g_data.m_bRepairRunning.load() == 1;
}

template <typename Node> void appendNode(Node*& head, Node*& tail, Node* node) {
    if (!head) {
        head = tail = node;
    } else {
        tail->m_pNext = node;
        tail = node;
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
    appendNode(head, tail, node);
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
    RecordInputs in;
    in.thumbnailList = thumbnailList;
    in.fileSize = g_data.m_nAnalysedFileSize;
    in.scanEmbedded = g_data.m_bScanEmbedded != 0;
    in.secondSoi = m_bSecondSoi != 0;
    in.shortDht = m_bShortDht != 0;
    in.listHasNodes = head != nullptr;
    in.appendsAllowed = appendsAllowed(thumbnailList, head, tail);
    in.stop = runStopPoll();
    TableFacts facts = factsOfRecord();
    lumivex::jpeg::Segment segment;
    const uint16_t marker = uint16_t(markerBytes[0] << 8 | markerBytes[1]);
    const uint16_t rawLength = uint16_t(markerBytes[2] << 8 | markerBytes[3]);
    if (!lumivex::jpeg::recordSegment(file, markerOffset, marker, rawLength, in, analysisBounds(), facts,
                                      segment))
        return;
    storeFacts(facts);
    auto* node = new SegmentNode;
    static_cast<lumivex::jpeg::Segment&>(*node) = std::move(segment);
    appendNode(head, tail, node);
}

void jpg_repair::ScanJpegMarkers(QString, const ByteReader& file, int64_t start) {
    runScan(lumivex::jpeg::ScanKind::Full, file, start);
}

void jpg_repair::RescanJpegMarkers(QString, const ByteReader& file, int64_t start) {
    runScan(lumivex::jpeg::ScanKind::Rescan, file, start);
}

void jpg_repair::ScanThumbnailMarkers(QString, const ByteReader& file, int64_t start) {
    runScan(lumivex::jpeg::ScanKind::Thumbnail, file, start);
}

void jpg_repair::runScan(lumivex::jpeg::ScanKind kind, const ByteReader& file, int64_t start) {
    const bool thumbnailList = kind == ScanKind::Thumbnail;
    auto& list = thumbnailList ? g_data.m_pThumbMarkerList : g_data.m_pMarkerList;
    ScanInputs in;
    in.fileSize = g_data.m_nAnalysedFileSize;
    // The thumbnail recorder takes the original file's size under the original-size rule.
    const bool originalSize = thumbnailList && g_data.m_bUseOriginalSize == 1;
    in.recordFileSize = originalSize ? g_data.m_nOriginalFileSize : in.fileSize;
    in.scanEmbedded = g_data.m_bScanEmbedded != 0;
    in.listHasNodes = list.head != nullptr;
    in.appendsAllowed = appendsAllowed(thumbnailList, list.head, list.tail);
    in.stop = runStopPoll();
    if (kind == ScanKind::Full)
        g_data.m_nOriginalFileSize = in.fileSize;
    // The counts and prefixes the recorders fill describe the image this scan reads, no earlier one.
    lumivex::jpeg::resetTableMatchState();

    MarkerScan scan = scanMarkers(kind, file, start, analysisBounds(), in);

    m_bShortDht = scan.shortDht ? 1 : 0;
    m_bDqtSeen = scan.dqtSeen ? 1 : 0;
    m_bSecondSoi = scan.secondSoi ? 1 : 0;
    if (kind == ScanKind::Full)
        g_data.m_bScanEmbedded = scan.scanEmbedded ? 1 : 0;
    if (originalSize && scan.recorderCalled)
        g_data.m_nAnalysedFileSize = g_data.m_nOriginalFileSize;
    if (scan.sosFound)
        g_data.m_nSosOffset = scan.sosOffset;
    storeFacts(scan.tables);
    for (lumivex::jpeg::Segment& segment : scan.segments) {
        auto* node = new SegmentNode;
        static_cast<lumivex::jpeg::Segment&>(*node) = std::move(segment);
        appendNode(list.head, list.tail, node);
    }
    auto& strays = g_data.m_pStrayMarkerList;
    for (const lumivex::jpeg::StrayMarker& stray : scan.strays) {
        auto* node = new StrayMarkerNode;
        static_cast<lumivex::jpeg::StrayMarker&>(*node) = stray;
        appendNode(strays.head, strays.tail, node);
    }
}
