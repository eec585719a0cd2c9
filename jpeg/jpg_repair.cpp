/*
 * Connects the jpg_repair object to the free scanning functions, with g_data as the state they
 * share between calls. A scan builds a job from the record, passes it to scanImage and stores the
 * job back; the two release methods make the same round trip with an empty reader. Recording a
 * single segment uses no job: its inputs, scan context and table facts come straight from g_data,
 * and an accepted segment is appended to the caller's list.
 */
#include "jpeg/jpg_repair.h"

#include "app/GlobalData.h"
#include "common/Limits.h"
#include "jpeg/JpegRecord.h"
#include "jpeg/MarkerScan.h"

#include <algorithm>
#include <cstring>

using lumivex::ByteReader;
namespace limits = lumivex::limits;

namespace lumivex::jpeg {

// The relaxed load orders no other memory: seeing the flag set says nothing about other data
// written before it.
bool stopRequested() {
    return g_data.m_bStopRequested.load(std::memory_order_relaxed) != 0;
}

} // namespace lumivex::jpeg

namespace {

using namespace lumivex::jpeg; // marker words and their questions

// What the recorders know of the file's tables so far, as the state record holds it.
TableFacts factsOfRecord() {
    // Only the prefixes and the two counts are loaded. The other fields keep their initial values,
    // so storeFacts relies on their flags to tell what the recording found.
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
    // Written only when set, so a segment without this value leaves an earlier one's in the
    // record.
    if (facts.sofTq3Set)
        g_data.m_nSofTq3 = facts.sofTq3;
    if (facts.thumbnailsFound)
        g_data.m_bThumbnailsFound = 1;
}

// A non-empty main list grows only while a repair runs; no list grows behind a tail that has a successor.
bool appendsAllowed(bool thumbnailList, const SegmentNode* head, const SegmentNode* tail) {
    // appendNode would overwrite that link and lose the nodes behind it. The tail is read only
    // when the list has a head.
    if (head && tail->m_pNext)
        return false;
    return thumbnailList || g_data.m_bRepairRunning.load() == 1;
}

// Head and tail are the caller's own pointers, and the first node sets both. The node's own link
// is left as it came.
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

// Bytes past the end of the file read as zero and the result is 1 even then: 8 bytes asked at
// offset 96 of a 100-byte file give 4 from the file and 4 zeros.
int jpg_repair::ReadBlock(const ByteReader& file, uint64_t offset, uint8_t* buffer, uint32_t length) {
    std::memset(buffer, 0, length);
    if (offset < file.size()) {
        // The offset check above keeps this subtraction from wrapping.
        const size_t n = std::min<uint64_t>(length, file.size() - offset);
        std::memcpy(buffer, file.data() + offset, n);
    }
    return 1;
}

// The limit is counted in the shared scan context, not per list; once it is reached, further
// values are dropped silently.
void jpg_repair::AddStrayMarker(StrayMarkerNode*& head, StrayMarkerNode*& tail, int64_t value) {
    ScanContext& bounds = g_data.m_scanContext;
    if (bounds.strayMarkers >= limits::Jpeg::kMaxStrayMarkers)
        return;
    ++bounds.strayMarkers;
    auto* node = new StrayMarkerNode;
    node->m_nSosRelOffset = value;
    node->m_nScanId = bounds.scanId;
    appendNode(head, tail, node);
}

void jpg_repair::ReleaseAnalysis() {
    JpegJob job = jobFromRecord(ByteReader());
    releaseAnalysis(job);
    storeInRecord(job, resultsMark(job));
    // Clearing the pointer lets a second release pass without closing the same stream twice.
    if (g_data.m_pAnalysedFile) {
        std::fclose(g_data.m_pAnalysedFile);
        g_data.m_pAnalysedFile = nullptr;
    }
}

void jpg_repair::ReleaseThumbnailList() {
    JpegJob job = jobFromRecord(ByteReader());
    releaseThumbnailList(job);
    storeInRecord(job, resultsMark(job));
}

void jpg_repair::AddMarkerNode(SegmentNode*& head, SegmentNode*& tail, const uint8_t* markerBytes,
                               int64_t markerOffset, const ByteReader& file) {
    recordSegment(false, head, tail, markerBytes, markerOffset, file);
}

void jpg_repair::AddThumbnailMarkerNode(SegmentNode*& head, SegmentNode*& tail, const uint8_t* markerBytes,
                                        int64_t markerOffset, const ByteReader& file) {
    // Must come before recordSegment, which reads this size as its file size. The change outlasts
    // the call.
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
    in.stop = lumivex::StopPoll(&g_data.m_bStopRequested);
    TableFacts facts = factsOfRecord();
    lumivex::jpeg::Segment segment;
    // Both words are big-endian, so markerBytes must hold four bytes: FF C4 00 1F gives marker
    // 0xFFC4 and length 31.
    const uint16_t marker = uint16_t(markerBytes[0] << 8 | markerBytes[1]);
    const uint16_t rawLength = uint16_t(markerBytes[2] << 8 | markerBytes[3]);
    // On refusal the facts are discarded and no node is made, but the scan context is passed
    // directly, so any change to it stays.
    if (!lumivex::jpeg::recordSegment(file, markerOffset, marker, rawLength, in, g_data.m_scanContext, facts,
                                      segment))
        return;
    storeFacts(facts);
    auto* node = new SegmentNode;
    // Only the Segment part is moved in; the node's link is untouched.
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
    JpegJob job = jobFromRecord(file);
    // The thumbnail recorder takes the original file's size under the original-size rule.
    scanImage(job, kind, file, start, kind == ScanKind::Thumbnail && g_data.m_bUseOriginalSize == 1);
    // Later recordSegment calls take the short-DHT and second-SOI flags from these members, so
    // they must follow the latest scan.
    m_bShortDht = job.shortDht ? 1 : 0;
    m_bDqtSeen = job.dqtSeen ? 1 : 0;
    m_bSecondSoi = job.secondSoi ? 1 : 0;
    storeInRecord(job, resultsMark(job));
}
