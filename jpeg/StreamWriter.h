#pragma once
// The repaired stream of one image, from its segment list: the order check that says whether a list can
// be rebuilt, and the writer that puts SOI, the list's table, frame and scan segments and EOI into a
// sink. Both work on the input's bytes and on values; nothing here opens a file.
#include "common/ByteReader.h"
#include "jpeg/JpegSegments.h"

#include <cstdint>
#include <vector>

namespace lumivex::jpeg {

// Where the writer puts its bytes.
class ByteSink {
public:
    virtual ~ByteSink() = default;
    // False when the bytes could not be taken; the stream is then a failure.
    virtual bool write(const uint8_t* data, int64_t size) = 0;
};

// Collects the stream in memory (tests, fuzzing).
class VectorSink : public ByteSink {
public:
    bool write(const uint8_t* data, int64_t size) override {
        bytes.insert(bytes.end(), data, data + size);
        return true;
    }
    std::vector<uint8_t> bytes;
};

// Consecutive segments of a list, in file order.
struct SegmentRange {
    const Segment* first = nullptr;
    const Segment* last = nullptr;
    const Segment* begin() const { return first; }
    const Segment* end() const { return last; }
    bool empty() const { return first == last; }
};

SegmentRange wholeList(const SegmentList& list);

// The segments after the first image: past the first SOI, its first SOS, and up to the first EOI after
// that SOS or the next SOI, whichever comes first. Empty when nothing follows.
SegmentRange afterFirstImage(SegmentRange list);

// What the segment recorders noted of the image they handled last.
struct RecordedTables {
    uint8_t sofTq3 = 0;          // table number of the frame's third component
    int32_t dqtSegmentCount = 0; // one-table DQT segments met
};

// 1 when the segments describe a rebuildable structure: quantization tables, a frame header and Huffman
// tables (application segments may come between), then a scan. 0 otherwise.
unsigned validateOrder(SegmentRange segments, const RecordedTables& recorded);

// The table lookups of one write: the prefixes and counts the writer collects for the catalogues, and
// what the catalogues answered. The writer starts each stream by resetting the match part; the caller
// may keep the whole value between streams.
struct TableState {
    int32_t dqtMode = 0; // length field of the DQT segment being looked up: 67, 132 or 197
    int32_t dqtSegmentCount = 0;
    int32_t dqtRebuildIndex = 0;
    uint8_t dqtPrefixes[3][25] = {};
    int quantLookupPending = 1; // 0 right after a hit
    int quantTwoTableFilled = 0;
    int quantThreeTableFilled = 0;
    uint8_t dqtOut67[69] = {};
    uint8_t dqtOut132[134] = {};
    uint8_t dqtOut197[199] = {};

    int32_t dhtSegmentCount = 0;
    int32_t dhtTableOffsets[3] = {};
    uint8_t dhtTableHeaders[3][17] = {};
    uint8_t dhtReplacement[420] = {};
    int32_t dhtReplacementLength = 0;
};

// Forgets what the table lookups knew of an earlier image: the prefixes, counts, mode, rebuild index,
// filled flags and table offsets; the catalogues' answers stay until the next lookup.
void resetTableMatch(TableState& state);

// The two catalogues of known tables, as the writer asks them.
class TableCatalogues {
public:
    virtual ~TableCatalogues() = default;
    // The quantization catalogue for the segment that dqtMode and the prefixes describe. True on a hit,
    // with the segment in the output buffer of the mode; quantLookupPending says the same.
    virtual bool lookupQuant(TableState& state) = 0;
    // The Huffman catalogue for the DHT segment `segment` (size bytes from its FF, length field
    // `length`): leaves the known segment in dhtReplacement, or a dhtReplacementLength of 0.
    virtual void lookupHuffman(TableState& state, const uint8_t* segment, int64_t size, uint16_t length) = 0;
    // For a DHT segment whose tables are damaged and that no known segment's leading bytes match: the
    // known segment of the same length nearest to it, a byte or two apart, in dhtReplacement. False when
    // none is that near, or these catalogues put nothing in for a damaged table.
    virtual bool lookupNearHuffman(TableState& state, const uint8_t* segment, int64_t size);
    // Whether a damaged Huffman table that no known segment restores gives way to the standard table of
    // its class and id (or is left out where there is none).
    virtual bool standsInForDamagedTables() const { return false; }
};

// The built-in catalogues: the quantization matcher and the known Huffman table segments.
class KnownTableCatalogues : public TableCatalogues {
public:
    bool lookupQuant(TableState& state) override;
    void lookupHuffman(TableState& state, const uint8_t* segment, int64_t size, uint16_t length) override;
    bool lookupNearHuffman(TableState& state, const uint8_t* segment, int64_t size) override;
    bool standsInForDamagedTables() const override { return true; }
};

// Catalogues that hold nothing: the stream keeps the file's own table segments.
class OwnTables : public TableCatalogues {
public:
    bool lookupQuant(TableState& state) override;
    void lookupHuffman(TableState& state, const uint8_t* segment, int64_t size, uint16_t length) override;
};

// Which tables a repaired stream is written with.
enum class TableChoice { Catalogue, Own };

struct StreamResult {
    bool written = false;           // every byte reached the sink
    int64_t firstScanAt = -1;       // stream position of the first SOS written, -1 when none was
    int tablesReplaced = 0;         // table segments written from a catalogue, or with standard tables put in
    int damagedHuffmanSegments = 0; // DHT segments of the file holding a table no encoder writes
    // A damaged Huffman table gave way to a known segment a byte or two from it, to itself with a count
    // mended, or to the standard table of its class and id, or was left out: such a stream is sound only
    // where it decodes clean.
    bool tablesStandIn = false;
    // A stream with the next choice of stand-ins would differ: another count mended, or the standard table.
    bool moreStandIns = false;
    // The last scan's data runs up to the file's own EOI: the file holds all of it, and data that ends
    // before the image does was read wrong, not cut short.
    bool dataWhole = false;
};

// Writes FF D8, the DQT, SOF0-2, DHT, DRI and SOS segments of `segments` and FF D9. A scan runs to the
// next EOI of the list or to the end of the input; the stray markers recorded for a scan (same scan id)
// are written as 0. A table segment gives way to a catalogue entry only when the file shows damage; a
// damaged Huffman table that no known segment restores gives way to the standard one where the
// catalogues say so.
// Bytes the list names past the end of the input are written as 0.
// `standIn` chooses what stands in for a damaged Huffman table that no known segment restores: 0 the first
// of its counts mended one bit (StreamResult::moreStandIns says whether a next choice differs), after the
// last of them the standard table.
StreamResult writeRepairedStream(const ByteReader& input, SegmentRange segments,
                                 const StrayMarkerList& strays, TableState& tables,
                                 TableCatalogues& catalogues, ByteSink& sink, int standIn = 0);

} // namespace lumivex::jpeg
