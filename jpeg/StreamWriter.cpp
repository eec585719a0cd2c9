#include "jpeg/StreamWriter.h"

#include "jpeg/HuffmanCatalogue.h"
#include "jpeg/JpegMarkers.h"
#include "jpeg/TableEvidence.h"
#include "quant/QuantMatcher.h"

#include <algorithm>
#include <cstring>

namespace lumivex::jpeg {

namespace {

// Length fields of DQT segments of one, two and three 8-bit tables, and the segment size of each.
constexpr uint16_t kOneTableDqt = 0x43, kTwoTableDqt = 0x84, kThreeTableDqt = 0xC5;
constexpr int kTwoTableDqtBytes = kTwoTableDqt + 2, kThreeTableDqtBytes = kThreeTableDqt + 2;
constexpr int kQuantValues = 64;
// A DQT segment: FF DB, length, Pq/Tq, then 64 values per table, each table after the first behind its
// own Pq/Tq byte.
constexpr int kFirstTableAt = 5, kTableStride = kQuantValues + 1;
constexpr int kPrefixAt = 3; // the recorded prefix of a one-table segment starts at its Pq/Tq byte
// DHT segments longer than this hold more than the three tables the header check compares.
constexpr uint16_t kShortDhtLength = 418;
constexpr int64_t kDhtHeader = kDhtTableHeaderBytes;
constexpr int64_t kFirstDhtHeaderAt = 4, kSecondDhtHeaderAt = kFirstDhtHeaderAt + kDhtHeader;

bool isAppMarker(uint16_t m) {
    return m >= kApp0 && m <= kApp15;
}
bool isSof(uint16_t m) {
    return m == kSof0 || m == kSof1 || m == kSof2;
}
bool isTableMarker(uint16_t m) {
    return isSof(m) || m == kDht || m == kDqt || m == kDri || m == kCom;
}

// The one-table count describes the image's tables only when every DQT segment holds one 8-bit table;
// an image that also has a 16-bit or a combined segment defines its other tables there.
bool onlyOneTableDqts(SegmentRange segments) {
    for (const Segment& s : segments) {
        if (s.m_nMarker == kDqt && s.m_nLength != kOneTableDqt)
            return false;
    }
    return true;
}

// Copies n bytes at pos of the input; bytes outside it read as zero.
void readBlock(const ByteReader& src, int64_t pos, uint8_t* buffer, int64_t n) {
    std::memset(buffer, 0, size_t(n));
    const int64_t size = int64_t(src.size());
    if (pos >= 0 && pos < size)
        std::memcpy(buffer, src.data() + pos, size_t(std::min(n, size - pos)));
}

// Writes bytes to the sink and counts them; any refused write makes the whole stream a failure.
class StreamOut {
public:
    explicit StreamOut(ByteSink& sink) : m_sink(sink) {}
    void write(const uint8_t* data, int64_t n) {
        if (n <= 0 || !m_ok)
            return;
        m_ok = m_sink.write(data, n);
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
    // Copies [pos, pos + n) of the source; bytes outside it are written as zero.
    void copy(const ByteReader& src, int64_t pos, int64_t n) {
        if (pos < 0) {
            const int64_t before = std::min(n, -pos);
            zeros(before);
            pos = 0;
            n -= before;
        }
        const int64_t size = int64_t(src.size());
        const int64_t inside = pos < size ? std::min(n, size - pos) : 0;
        write(src.data() + pos, inside);
        zeros(n - inside);
    }
    int64_t size() const { return m_size; }
    bool ok() const { return m_ok; }

private:
    ByteSink& m_sink;
    int64_t m_size = 0;
    bool m_ok = true;
};

// Where a file cut short ends inside a segment behind scan data (a table or a scan header between a
// progressive photo's scans), that segment's marker: nothing of the segment is whole, so the stream ends in
// front of it. `end` where the file's end cuts no segment.
int64_t segmentCutByTheEnd(const ByteReader& src, int64_t from, int64_t end) {
    const uint8_t* bytes = src.data();
    int64_t at = std::max<int64_t>(from, 0);
    while (end - at >= 2) {
        const void* found = std::memchr(bytes + at, 0xFF, size_t(end - at - 1));
        if (!found)
            break;
        const int64_t marker = static_cast<const uint8_t*>(found) - bytes;
        const uint8_t code = bytes[marker + 1];
        const bool restart = code >= 0xD0 && code <= 0xD7;
        if (!isAllowedInScanData(code) || code == 0x00 || code == 0xD9 || restart) { // no segment behind
            at = marker + 1;
            continue;
        }
        if (end - marker < 4 || wordAt(src, marker + 2) > end - marker - 2)
            return marker;
        at = marker + 2 + wordAt(src, marker + 2);
    }
    return end;
}

// Copies a scan (marker through entropy-coded data) and neutralises the stray markers that the scan
// recorded for exactly this SOS, so no patch lands outside the data this write produced. The data goes
// from the input to the sink in the runs between the strays, without a copy of its own. `eoiAt` takes where
// the last EOI so neutralised stands in the stream written (-1: none).
void copyScan(StreamOut& out, const ByteReader& src, const Segment& sos, int64_t extent,
              const StrayMarkerList& strayList, int64_t& eoiAt) {
    std::vector<int64_t> strays;
    for (const StrayMarker& s : strayList) {
        if (s.m_nScanId == sos.m_nScanId && s.m_nSosRelOffset >= 0 && s.m_nSosRelOffset < extent)
            strays.push_back(s.m_nSosRelOffset);
    }
    std::sort(strays.begin(), strays.end());
    static const uint8_t kNeutral = 0;
    const int64_t start = sos.m_nOffset - 2;
    int64_t done = 0;
    for (const int64_t stray : strays) {
        if (stray < done || !out.ok())
            continue; // recorded twice
        out.copy(src, start + done, stray - done);
        if (src.byteAt(size_t(start + stray) + 1) == (kEoi & 0xFF))
            eoiAt = out.size();
        out.write(&kNeutral, 1);
        done = stray + 1;
    }
    out.copy(src, start + done, extent - done);
}

// The file's tables of a DQT segment of `tables` 8-bit tables, read into `values`.
void readQuantTables(const ByteReader& src, int64_t pos, int tables, uint8_t (&values)[3][kQuantValues]) {
    for (int t = 0; t < tables; ++t)
        readBlock(src, pos + kFirstTableAt + kTableStride * t, values[t], kQuantValues);
}

// Whether the file's tables give way to the candidate; the end fills of tables that do are remembered,
// so that the image's other tables holding the same fill give way too.
bool replacementJustified(const uint8_t (&file)[3][kQuantValues], const uint8_t* candidate, int tables,
                          std::vector<TableFill>& damageFills) {
    const uint8_t* fileTables[3] = {file[0], file[1], file[2]};
    const uint8_t* candidateTables[3] = {candidate, candidate + kTableStride, candidate + 2 * kTableStride};
    if (!quantSegmentShowsDamage(fileTables, candidateTables, tables, damageFills))
        return false;
    for (int t = 0; t < tables; ++t) {
        const TableFill fill = endFill(file[t]);
        if (fill.from < kQuantValues)
            damageFills.push_back(fill);
    }
    return true;
}

class Writer {
public:
    Writer(const ByteReader& src, const StrayMarkerList& strays, TableState& tables,
           TableCatalogues& catalogues, ByteSink& sink, const StreamChoice& choice)
        : m_src(src), m_strays(strays), m_tables(tables), m_catalogues(catalogues), m_out(sink),
          m_choice(choice) {}

    StreamResult write(SegmentRange segments);

private:
    void beginTableLookups(SegmentRange segments);
    void writeDqt(int64_t pos, int64_t extent, const Segment& segment);
    void writeDht(int64_t pos, int64_t extent, const Segment& segment);
    void writeRestartInterval(int64_t interval);
    // A DHT segment whose marker was damaged, in [from, to) of the input: written with its marker put right.
    bool writeTablesWithBrokenMarker(int64_t from, int64_t to);

    const ByteReader& m_src;
    const StrayMarkerList& m_strays;
    TableState& m_tables;
    TableCatalogues& m_catalogues;
    StreamOut m_out;
    int m_replacements = 0; // quantization table segments replaced
    int m_dhtReplacements = 0;
    int m_damagedDhts = 0;
    bool m_tablesStandIn = false;
    const StreamChoice m_choice;
    bool m_moreStandIns = false;
    bool m_tablesAsTheyStand = false;
    bool m_nearKnownTables = false;
    HuffmanFrame m_frame;                 // what the image's frame header says of its Huffman tables
    std::vector<TableFill> m_damageFills; // end fills of the tables replaced in this stream
    std::vector<uint8_t> m_segment;       // the DHT segment being written
};

// Every stream starts the table lookups afresh, from the segments of the image it writes: nothing of
// the main image (or of an earlier thumbnail) reaches the lookups for a thumbnail.
void Writer::beginTableLookups(SegmentRange segments) {
    TableState& t = m_tables;
    resetTableMatch(t);
    int oneTable = 0, shortDht = 0;
    for (const Segment& s : segments) {
        if (s.m_nMarker == kDqt && s.m_nLength == kOneTableDqt) {
            if (oneTable < 3)
                readBlock(m_src, s.m_nOffset + kPrefixAt, t.dqtPrefixes[oneTable],
                          sizeof t.dqtPrefixes[oneTable]);
            ++oneTable;
        } else if (s.m_nMarker == kDht && s.m_nLength <= kShortDhtLength) {
            ++shortDht;
        }
    }
    t.dqtSegmentCount = oneTable;
    t.dhtSegmentCount = shortDht;
    // A table segment may come before the frame header; the image has one frame.
    for (const Segment& s : segments) {
        if (isSof(s.m_nMarker)) {
            m_frame.progressive = s.m_nMarker == kSof2;
            uint8_t precision = 8;
            readBlock(m_src, s.m_nOffset + 2, &precision, 1);
            m_frame.precision = precision;
            break;
        }
    }
}

void Writer::writeDqt(int64_t pos, int64_t extent, const Segment& segment) {
    TableState& t = m_tables;
    const uint16_t length = segment.m_nLength;
    uint8_t file[3][kQuantValues] = {};
    if (length == kOneTableDqt) {
        const bool hit = m_catalogues.lookupQuant(t);
        ++t.dqtRebuildIndex;
        readQuantTables(m_src, pos, 1, file);
        if (!hit || !replacementJustified(file, t.dqtOut67 + kFirstTableAt, 1, m_damageFills)) {
            t.quantLookupPending = 1;
            m_out.copy(m_src, pos, extent);
            return;
        }
        ++m_replacements;
        uint8_t head[kFirstTableAt];
        readBlock(m_src, pos, head, kFirstTableAt);
        // Keep the segment's own table number: frame headers refer to tables by it.
        const uint8_t own = head[4];
        if ((own >> 4) != 0 || (own & 0x0F) > 3)
            head[4] = uint8_t(std::min(m_replacements - 1, 3));
        m_out.write(head, kFirstTableAt);
        m_out.write(t.dqtOut67 + kFirstTableAt, kQuantValues);
        t.quantLookupPending = 1;
    } else if (length == kTwoTableDqt || length == kThreeTableDqt) {
        const int tables = length == kTwoTableDqt ? 2 : 3;
        readQuantTables(m_src, pos, tables, file);
        // The prefixes are this segment's own, whatever segment the scan recorded last.
        for (int i = 0; i < tables; ++i)
            std::memcpy(t.dqtPrefixes[i], file[i], sizeof t.dqtPrefixes[i]);
        const uint8_t* candidate = length == kTwoTableDqt ? t.dqtOut132 : t.dqtOut197;
        if (!m_catalogues.lookupQuant(t) ||
            !replacementJustified(file, candidate + kFirstTableAt, tables, m_damageFills)) {
            t.quantLookupPending = 1;
            m_out.copy(m_src, pos, extent);
            return;
        }
        m_out.write(candidate, length == kTwoTableDqt ? kTwoTableDqtBytes : kThreeTableDqtBytes);
        ++m_replacements;
        t.quantLookupPending = 1;
    } else {
        m_out.copy(m_src, pos, extent);
    }
}

int countSum(const std::vector<uint8_t>& seg, int64_t from) {
    int sum = 0;
    for (int64_t i = from; i < from + 16; ++i)
        sum += seg[size_t(i)];
    return sum;
}

void Writer::writeDht(int64_t pos, int64_t extent, const Segment& segment) {
    TableState& t = m_tables;
    std::vector<uint8_t>& seg = m_segment;
    seg.resize(size_t(extent));
    readBlock(m_src, pos, seg.data(), extent);
    if (t.dhtSegmentCount == 1) {
        // Table headers are taken only from inside the segment; one that lies beyond it matches nothing.
        int64_t offset =
            extent >= kSecondDhtHeaderAt ? kSecondDhtHeaderAt + countSum(seg, kFirstDhtHeaderAt + 1) : -1;
        for (int k = 0; k < 3; ++k) {
            if (offset >= 0 && offset + kDhtHeader <= extent) {
                t.dhtTableOffsets[k] = int32_t(offset);
                std::memcpy(t.dhtTableHeaders[k], seg.data() + offset, kDhtHeader);
                offset = offset + kDhtHeader + countSum(seg, offset + 1);
            } else {
                t.dhtTableOffsets[k] = -1;
                std::memset(t.dhtTableHeaders[k], 0, kDhtHeader);
                offset = -1;
            }
        }
    }
    m_catalogues.lookupHuffman(t, seg.data(), extent, segment.m_nLength);
    // A known segment with the same leading bytes is no reason on its own: a healthy table stays.
    const HuffmanSegmentTables tables = readHuffmanTables(seg.data(), extent, m_frame);
    if (!tables.damaged) {
        t.dhtReplacementLength = 0;
        bool endOfBlockPutRight = false;
        for (const HuffmanTableSpan& table : tables.tables) {
            if (table.endOfBlockAt >= 0 && m_catalogues.standsInForDamagedTables()) {
                seg[size_t(table.endOfBlockAt)] = 0x00;
                endOfBlockPutRight = true;
            }
        }
        m_dhtReplacements += endOfBlockPutRight ? 1 : 0;
        // A byte or two from a known segment, and not it: sound as it looks, it may be that segment with a
        // code moved to the next length, which reads the data out of step where a decoder goes on without
        // a word.
        if (m_catalogues.standsInForDamagedTables()) {
            const DhtMatch near = nearKnownDht(seg.data(), extent);
            if (near && std::memcmp(near.segment, seg.data(), size_t(extent)) != 0) {
                m_nearKnownTables = true;
                if (m_choice.nearKnownAsKnown) {
                    ++m_dhtReplacements;
                    m_out.write(near.segment, near.size);
                    return;
                }
            }
        }
        m_out.write(seg.data(), extent);
        return;
    }
    ++m_damagedDhts;
    if (t.dhtReplacementLength != 0) {
        ++m_dhtReplacements;
        m_out.write(t.dhtReplacement, t.dhtReplacementLength);
    } else if (m_catalogues.standsInForDamagedTables()) {
        const HuffmanStandIn standIn = huffmanStandIn(seg.data(), extent, tables, m_choice.standIn);
        ++m_dhtReplacements;
        m_tablesStandIn = true;
        m_moreStandIns = m_moreStandIns || standIn.more;
        m_tablesAsTheyStand = m_tablesAsTheyStand || standIn.asTheyStand;
        m_out.write(standIn.segment.data(), int64_t(standIn.segment.size()));
    } else {
        m_out.write(seg.data(), extent);
    }
}

void Writer::writeRestartInterval(int64_t interval) {
    const uint8_t dri[6] = {kDri >> 8, kDri & 0xFF, 0, 4, uint8_t(interval >> 8), uint8_t(interval)};
    m_out.write(dri, sizeof dri);
}

bool Writer::writeTablesWithBrokenMarker(int64_t from, int64_t to) {
    const int64_t size = int64_t(m_src.size());
    from = std::max<int64_t>(from, 0);
    to = std::min(to, size);
    if (to - from < 4 || !m_catalogues.standsInForDamagedTables())
        return false;
    const uint8_t* bytes = m_src.data() + from;
    const int64_t start = huffmanTablesEndingAt(bytes, to - from, m_frame);
    if (start < 0)
        return false;
    static const uint8_t kDhtMarker[2] = {kDht >> 8, kDht & 0xFF};
    m_out.write(kDhtMarker, 2);
    m_out.write(bytes + start + 2, to - from - start - 2);
    ++m_dhtReplacements;
    return true;
}

StreamResult Writer::write(SegmentRange segments) {
    StreamResult result;
    beginTableLookups(segments);
    static const uint8_t kSoiBytes[2] = {kSoi >> 8, kSoi & 0xFF}, kEoiBytes[2] = {kEoi >> 8, kEoi & 0xFF};
    m_out.write(kSoiBytes, 2);
    int64_t covered = -1; // the end of the last segment before the scan data, where known
    bool intervalWritten = false;
    bool adobeWritten = false;
    for (const Segment* s = segments.first; s != segments.last && m_out.ok(); ++s) {
        const uint16_t m = s->m_nMarker;
        int64_t extent = s->m_nLength + 2;
        // Bytes between two segments may be a DHT segment whose marker was damaged: its tables come back
        // where they stood. So does a segment of another kind (a comment) that holds nothing but tables.
        if (covered >= 0 && s->m_nOffset - 2 > covered)
            writeTablesWithBrokenMarker(covered, s->m_nOffset - 2);
        const bool plain = m == kSoi || m == kEoi || (m >= 0xFFD0 && m <= 0xFFD7); // no length field
        covered = m == kSos ? -1 : s->m_nOffset + (plain ? 0 : int64_t(s->m_nLength));
        // The image's colours: a decoder reads its Adobe segment before the first scan, and the first one.
        if (m == kApp14 && isSoundAdobeSegment(m_src, s->m_nOffset - 2)) {
            if (!adobeWritten && result.firstScanAt < 0)
                m_out.copy(m_src, s->m_nOffset - 2, kAdobeSegmentSize);
            adobeWritten = true;
            continue;
        }
        if ((m == kCom || (m >= kApp0 && m <= kApp15)) && s->m_nLength > 2)
            writeTablesWithBrokenMarker(s->m_nOffset - 2, s->m_nOffset + s->m_nLength);
        if (m == kSos) {
            const Segment* next = s + 1 != segments.last ? s + 1 : nullptr;
            const bool toAnEoi = next && next->m_nMarker == kEoi;
            const int64_t size = int64_t(m_src.size());
            // The EOI the data runs up to is the file's last two bytes (one in the middle of the data
            // may be a stray one that ends it early); a file cut short ends inside the data, all of it kept.
            const bool endsAtAnEoi = wordAt(m_src, size - 2) == kEoi;
            result.dataWhole = endsAtAnEoi && (!toAnEoi || next->m_nOffset == size);
            result.dataCutShort = !toAnEoi && !endsAtAnEoi;
            const int64_t scanEnd = toAnEoi ? next->m_nOffset - 2
                                    : result.dataCutShort
                                        ? segmentCutByTheEnd(m_src, s->m_nOffset + s->m_nLength, size)
                                        : size - 2;
            extent = scanEnd - (s->m_nOffset - 2);
        }
        if (m == kDqt &&
            (s->m_nLength == kOneTableDqt || s->m_nLength == kTwoTableDqt || s->m_nLength == kThreeTableDqt))
            m_tables.dqtMode = s->m_nLength;
        if (!(m == kDqt || isSof(m) || m == kDht || m == kDri || m == kSos))
            continue;
        const int64_t pos = s->m_nOffset - 2;
        if (extent <= 0)
            continue;
        // The restart interval the data shows stands in for the file's, where it is given.
        if (m == kDri && m_choice.restartInterval >= 0) {
            if (m_choice.restartInterval > 0 && !intervalWritten)
                writeRestartInterval(m_choice.restartInterval);
            intervalWritten = true;
            continue;
        }
        if (m == kSos && result.firstScanAt < 0 && m_choice.restartInterval > 0 && !intervalWritten) {
            writeRestartInterval(m_choice.restartInterval);
            intervalWritten = true;
        }
        if (m == kDqt) {
            writeDqt(pos, extent, *s);
        } else if (m == kDht) {
            writeDht(pos, extent, *s);
        } else if (m == kSos) {
            if (result.firstScanAt < 0)
                result.firstScanAt = m_out.size();
            int64_t eoiAt = -1;
            copyScan(m_out, m_src, *s, extent, m_strays, eoiAt);
            result.ownEoiAt = result.dataCutShort ? eoiAt : -1;
        } else {
            m_out.copy(m_src, pos, extent);
        }
    }
    m_out.write(kEoiBytes, 2);
    m_tables.quantLookupPending = 1;
    result.written = m_out.ok();
    result.tablesReplaced = m_replacements + m_dhtReplacements;
    result.damagedHuffmanSegments = m_damagedDhts;
    result.tablesStandIn = m_tablesStandIn;
    result.headerTablesStandIn = m_tablesStandIn;
    result.moreStandIns = m_moreStandIns;
    result.tablesAsTheyStand = m_tablesAsTheyStand;
    result.soundTablesNearKnown = m_nearKnownTables;
    return result;
}

} // namespace

void resetTableMatch(TableState& t) {
    t.quantLookupPending = 1;
    t.dqtMode = 0;
    t.dqtSegmentCount = 0;
    t.dqtRebuildIndex = 0;
    t.quantTwoTableFilled = 0;
    t.quantThreeTableFilled = 0;
    std::memset(t.dqtPrefixes, 0, sizeof t.dqtPrefixes);
    t.dhtSegmentCount = 0;
    std::fill(std::begin(t.dhtTableOffsets), std::end(t.dhtTableOffsets), 0);
}

SegmentRange wholeList(const SegmentList& list) {
    return {list.data(), list.data() + list.size()};
}

SegmentRange afterFirstImage(SegmentRange list) {
    const Segment* s = list.first;
    const Segment* end = list.last;
    while (s != end && s->m_nMarker != kSoi)
        ++s;
    if (s == end)
        return {end, end};
    ++s;
    while (s != end && s->m_nMarker != kSos)
        ++s;
    if (s == end)
        return {end, end};
    ++s;
    // The full scan records no EOI after the main image's scan, so the image may also end where the
    // next one (appended by a rescan) begins.
    while (s != end && s->m_nMarker != kEoi && s->m_nMarker != kSoi)
        ++s;
    if (s == end)
        return {end, end};
    return {s->m_nMarker == kEoi ? s + 1 : s, end};
}

unsigned validateOrder(SegmentRange segments, const RecordedTables& recorded) {
    bool dqt = false, sof = false, dht = false;
    const bool countTablesBySegments = onlyOneTableDqts(segments);
    const Segment* s = segments.first;
    const Segment* end = segments.last;
    for (;;) {
        while (s != end && isAppMarker(s->m_nMarker))
            ++s;
        while (s != end && isTableMarker(s->m_nMarker)) {
            const uint16_t m = s->m_nMarker;
            if (m != kCom) {
                if (s->m_nLength == 0)
                    return 0;
                if (m == kDqt && s->m_nLength == kOneTableDqt && countTablesBySegments && recorded.sofTq3Known &&
                    recorded.sofTq3 <= 2 && recorded.dqtSegmentCount != recorded.sofTq3 + 1)
                    return 0;
                dqt |= m == kDqt;
                sof |= isSof(m);
                dht |= m == kDht;
            }
            ++s;
        }
        if (s != end && s->m_nMarker == kSos && dqt && sof && dht)
            return 1;
        if (s == end)
            return 0;
        ++s;
    }
}

bool KnownTableCatalogues::lookupQuant(TableState& t) {
    lumivex::quant::QuantTableState q;
    q.mode = t.dqtMode;
    q.segmentCount = t.dqtSegmentCount;
    q.rebuildIndex = t.dqtRebuildIndex;
    std::memcpy(q.prefixes, t.dqtPrefixes, sizeof q.prefixes);
    q.twoTableFilled = t.quantTwoTableFilled == 1;
    q.threeTableFilled = t.quantThreeTableFilled == 1;
    const bool prefixMissing =
        t.dqtPrefixes[0][0] == 0 || t.dqtPrefixes[1][0] == 0 || t.dqtPrefixes[2][0] == 0;
    const lumivex::quant::QuantMatch match = lumivex::quant::matchStandardTable(q);
    // The matcher completes prefixes only where a first value is 0, sets flags and may move the rebuild
    // index; a flag it did not set keeps its value.
    if (prefixMissing)
        std::memcpy(t.dqtPrefixes, q.prefixes, sizeof t.dqtPrefixes);
    t.dqtRebuildIndex = q.rebuildIndex;
    if (q.twoTableFilled)
        t.quantTwoTableFilled = 1;
    if (q.threeTableFilled)
        t.quantThreeTableFilled = 1;
    uint8_t* out = t.dqtMode == kTwoTableDqt     ? t.dqtOut132
                   : t.dqtMode == kThreeTableDqt ? t.dqtOut197
                   : t.dqtMode == kOneTableDqt   ? t.dqtOut67
                                                 : nullptr;
    if (!match || !out) {
        t.quantLookupPending = 1;
        return false;
    }
    std::memcpy(out, match.segment, size_t(match.size));
    t.quantLookupPending = 0;
    return true;
}

void KnownTableCatalogues::lookupHuffman(TableState& t, const uint8_t* segment, int64_t size,
                                         uint16_t length) {
    // The compared prefix may be longer than a short segment; the missing bytes compare as zero.
    uint8_t prefix[dhtPrefixSize(0xFFFF)] = {};
    std::memcpy(prefix, segment, size_t(std::min<int64_t>(dhtPrefixSize(length), size)));
    const DhtMatch match =
        findKnownDht(prefix, length, t.dhtSegmentCount, t.dhtTableOffsets, t.dhtTableHeaders);
    if (!match) {
        t.dhtReplacementLength = 0;
        return;
    }
    std::memcpy(t.dhtReplacement, match.segment, size_t(match.size));
    t.dhtReplacementLength = match.size;
}

bool OwnTables::lookupQuant(TableState& t) {
    t.quantLookupPending = 1;
    return false;
}

void OwnTables::lookupHuffman(TableState& t, const uint8_t*, int64_t, uint16_t) {
    t.dhtReplacementLength = 0;
}

StreamResult writeRepairedStream(const ByteReader& input, SegmentRange segments,
                                 const StrayMarkerList& strays, TableState& tables,
                                 TableCatalogues& catalogues, ByteSink& sink, const StreamChoice& choice) {
    return Writer(input, strays, tables, catalogues, sink, choice).write(segments);
}

HuffmanStandIn huffmanStandIn(const uint8_t* segment, int64_t size, const HuffmanSegmentTables& tables,
                              int choice) {
    HuffmanStandIn out;
    const DhtMatch near = nearKnownDht(segment, size);
    if (near && choice == 0) {
        out.segment.assign(near.segment, near.segment + near.size);
        out.more = true;
        return out;
    }
    const size_t tableChoice = size_t(std::max(0, choice - (near ? 1 : 0)));
    std::vector<uint8_t> rebuilt = {0xFF, 0xC4, 0, 0};
    for (const HuffmanTableSpan& table : tables.tables) {
        const uint8_t* from = segment + table.at;
        if (!table.damaged) {
            rebuilt.insert(rebuilt.end(), from, from + table.size);
            continue;
        }
        // This table's choices: its counts mended, the standard table, itself as it stands.
        const size_t mended = table.countsMended.size();
        const size_t last = mended + (table.countsSound ? 1 : 0);
        const size_t pick = std::min(tableChoice, last);
        out.more = out.more || pick < last;
        // The file's own symbols, with those no decoder takes made ones it does.
        auto insertOwnSymbols = [&]() {
            const size_t start = rebuilt.size();
            rebuilt.insert(rebuilt.end(), from, from + table.size);
            if (table.size > kDhtHeader)
                mendSymbolsDecodersRefuse(rebuilt.data() + start + kDhtHeader,
                                          int(table.size - kDhtHeader), table.tableClass);
            return start;
        };
        if (pick < mended) {
            rebuilt[insertOwnSymbols() + size_t(table.countsMended[pick].at)] = table.countsMended[pick].value;
        } else if (pick == mended) {
            const DhtMatch standard = standardDht(table.tableClass, table.id);
            if (standard)
                rebuilt.insert(rebuilt.end(), standard.segment + kFirstDhtHeaderAt,
                               standard.segment + standard.size);
        } else {
            insertOwnSymbols();
            out.asTheyStand = true;
        }
    }
    if (rebuilt.size() == size_t(kFirstDhtHeaderAt))
        return out;
    const size_t length = rebuilt.size() - 2;
    rebuilt[2] = uint8_t(length >> 8);
    rebuilt[3] = uint8_t(length);
    out.segment = std::move(rebuilt);
    return out;
}

} // namespace lumivex::jpeg
