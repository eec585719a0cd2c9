#pragma once
// The repaired stream of one image, from its segment list: the order check that says whether a list can
// be rebuilt, and the writer that puts SOI, the list's table, frame and scan segments and EOI into a
// sink. Both work on the input's bytes and on values; nothing here opens a file.
#include "common/ByteReader.h"
#include "jpeg/HuffmanDecodeTable.h"
#include "jpeg/JpegSegments.h"
#include "jpeg/RestartOrder.h"
#include "jpeg/ScanScript.h"
#include "jpeg/TableEvidence.h"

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
    bool sofTq3Known = true;     // false for a frame without one: its one-table DQT segments are not counted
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
    // Whether a damaged Huffman table that no known segment's leading bytes restore gives way to a stand-in
    // (huffmanStandIn).
    virtual bool standsInForDamagedTables() const { return false; }
};

// The built-in catalogues: the quantization matcher and the known Huffman table segments.
class KnownTableCatalogues : public TableCatalogues {
public:
    bool lookupQuant(TableState& state) override;
    void lookupHuffman(TableState& state, const uint8_t* segment, int64_t size, uint16_t length) override;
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

// How a repaired stream is written.
struct StreamChoice {
    TableChoice tables = TableChoice::Catalogue;
    // With the catalogues: which stand-in a damaged Huffman table gets (huffmanStandIn).
    int standIn = 0;
    // The restart interval the stream declares: -1 the file's own DRI; 0 none (a DRI is left out); else a
    // DRI of that interval in place of the file's, or before the first scan where the file has none.
    int64_t restartInterval = -1;
    // A symbol of a Huffman table mended one bit (symbolOneBitOff), as the byte of the written stream to
    // change; the output applies it as the bytes pass.
    BytePatch symbolMend;
    // A scan header mended one bit (scanHeaderOneBitOff): the output mends the header as it passes, before
    // it looks at the tables its scan reads.
    ScanHeaderMend headerMend;
    // The frame header's height or width mended one bit (frameSizeOneBitOff), applied the same way.
    BytePatch frameSizeMend;
    // Where the written stream ends (then FF D9), as a position of it; -1: where the writer ends it. The
    // output cuts it as the bytes pass.
    int64_t endAt = -1;
    // Stretches of the written stream left out (later scans' data that is not the photo's), as positions of
    // it, in order; the output leaves them out as the bytes pass.
    std::vector<ByteRange> dataCuts;
    // A DHT segment that looks sound but is a byte or two from a known segment, and not it, is written as
    // that known segment.
    bool nearKnownAsKnown = false;
    // Restart markers put in order (ScanCheck::restartOrder), at positions of the stream written without
    // them; the output puts them in order as the bytes pass (RestartSequence).
    RestartOrder restartOrder;
};

// A DHT segment whose tables are damaged, with the `choice`th stand-in for them. The choices, in order: the
// known segment a byte or two from the whole segment, where there is one; then, for each damaged table, the
// table with each of its counts mended one bit that fills its extent with a sound table, the standard table
// of its class and id (the table left out where there is none), and last the table as it stands where only
// its symbols are damaged (a decoder reads it, and it is right wherever the data uses none of its damaged
// entries). A choice past a table's last is its last.
struct HuffmanStandIn {
    std::vector<uint8_t> segment; // empty where no table is left to write
    bool more = false;            // the next choice gives another segment
    bool asTheyStand = false;     // a damaged table is written as it stands
};
HuffmanStandIn huffmanStandIn(const uint8_t* segment, int64_t size, const HuffmanSegmentTables& tables,
                              int choice);

struct StreamResult {
    bool written = false;           // every byte reached the sink
    int64_t firstScanAt = -1;       // stream position of the first SOS written, -1 when none was
    int tablesReplaced = 0;         // table segments written from a catalogue, or with standard tables put in
    int damagedHuffmanSegments = 0; // DHT segments of the file holding a table no encoder writes
    // A damaged Huffman table gave way to a stand-in (huffmanStandIn), or was left out: such a stream is
    // sound only where its data reads clean with it.
    bool tablesStandIn = false;
    // A stream with the next choice of stand-ins would differ.
    bool moreStandIns = false;
    // A damaged Huffman table is written as it stands: the stream is sound only where its data reads clean
    // without ever using a damaged entry.
    bool tablesAsTheyStand = false;
    // Of those, a table before the first scan gave way: the data reads it from its start.
    bool headerTablesStandIn = false;
    // A DHT segment that looks sound is a byte or two from a known segment, and not it: its data is to be
    // walked, whatever the decoder says.
    bool soundTablesNearKnown = false;
    // The scans before the first DHT segment between scans that holds a table no encoder writes (0: none).
    // Such a table is judged by the data behind it only where the data before it reads right.
    int scansBeforeDamagedTables = 0;
    // The last scan's data runs up to the file's own EOI: the file holds all of it, and data that ends
    // before the image does was read wrong, not cut short.
    bool dataWhole = false;
    // The file ends inside the last scan's data, without an EOI: the one behind it is the writer's.
    bool dataCutShort = false;
    // Of data cut short, where an EOI stands in the last scan's data, neutralised as a stray marker (the last
    // one): its file may hold more behind its own EOI (a camera's padding), and its data end there.
    int64_t ownEoiAt = -1;
};

// Writes FF D8, the first sound Adobe segment before the first scan (isSoundAdobeSegment), the DQT, SOF0-2,
// DHT, DRI and SOS segments of `segments` and FF D9; no other APP segment. A scan runs to the
// next EOI of the list or to the end of the input; the stray markers recorded for a scan (same scan id)
// are written as 0. A table segment gives way to a catalogue entry only when the file shows damage; a
// damaged Huffman table that no known segment's leading bytes restore gets the stand-in `choice` names
// (StreamResult::moreStandIns says whether a next choice differs), where the catalogues say so. The DRI
// is written as `choice` says.
// Bytes the list names past the end of the input are written as 0.
StreamResult writeRepairedStream(const ByteReader& input, SegmentRange segments,
                                 const StrayMarkerList& strays, TableState& tables,
                                 TableCatalogues& catalogues, ByteSink& sink,
                                 const StreamChoice& choice = {});

} // namespace lumivex::jpeg
