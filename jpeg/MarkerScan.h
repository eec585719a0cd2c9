#pragma once
// The JPEG marker scan on bytes: walks a file's marker segments and returns them as a value, with the
// stray marker pairs of its scan data and what the table lookups need to know of the image. It keeps
// nothing of its own between calls; what one damaged file's scans share (node counts, the search
// budget, the scan id) travels in a ScanContext that the caller keeps for that file.
#include "common/ByteReader.h"
#include "common/StopPoll.h"
#include "jpeg/JpegSegments.h"

#include <cstdint>

namespace lumivex::jpeg {

// Per-file bookkeeping that keeps hostile files bounded: node counts per list, the work spent in
// embedded-image searches, and whether a list was cut short by a limit (such an image is invalid).
struct ScanContext {
    int mainNodes = 0;
    int thumbNodes = 0;
    int strayMarkers = 0;
    int64_t searchSteps = 0;
    int64_t searchBudget = 0;
    bool mainOverLimit = false;
    bool thumbOverLimit = false;
    uint32_t scanId = 0; // id of the scan running or last run
};

// Full: the damaged file itself (damage test, image count, multi-image mode). Rescan: an image cut out
// of a segment, for the main list. Thumbnail: an image cut out by the thumbnail search, for its own list.
enum class ScanKind { Full, Rescan, Thumbnail };

// What the recorded segments tell the quantization and Huffman lookups, and whether a search closed an
// embedded image.
struct TableFacts {
    uint8_t dqtPrefixes[3][25] = {}; // leading values of the first three tables, zigzag order
    int32_t dqtSegmentCount = 0;     // one-table DQT segments recorded
    int32_t dhtSegmentCount = 0;     // DHT segments recorded while the last DHT was short
    uint8_t sofTq3 = 0;              // byte 18 after the last SOF0..SOF2 marker recorded
    bool sofTq3Set = false;
    bool frameOfFewerComponents = false; // the frame recorded has no third component (a grey frame)
    bool thumbnailsFound = false;
};

// What recording one segment depends on besides the bytes.
struct RecordInputs {
    bool thumbnailList = false; // the thumbnail list: its own node count and limit, no step over APP segments
    int64_t fileSize = 0;       // the size the length rule and the SOI searches take
    bool scanEmbedded = false;  // the file's full scan ran its multi-image mode
    bool secondSoi = false;     // the scan met a second SOI
    bool shortDht = false;      // the last DHT the scan met was at most 418 bytes long
    bool listHasNodes = false;  // the list already holds a node
    bool appendsAllowed = true; // a list that holds nodes takes another one
    StopPoll stop;
};

// Fills `out` for the marker word at markerOffset with the given length field, and updates the facts
// and the context. Returns false, changing nothing, when the list takes no further node.
bool recordSegment(const ByteReader& file, int64_t markerOffset, uint16_t marker, uint16_t rawLength,
                   const RecordInputs& in, ScanContext& ctx, TableFacts& facts, Segment& out);

// What a scan depends on besides the bytes and its start position.
struct ScanInputs {
    int64_t fileSize = 0;        // the analysed size the walk covers
    int64_t recordFileSize = -1; // the size the recorder and the scan-data walk take; negative: fileSize
    bool scanEmbedded = false;   // rescan and thumbnail scan: the file's full scan ran its multi-image mode
    bool listHasNodes = false;   // the target list already holds nodes
    bool appendsAllowed = true;  // a list that holds nodes takes more
    StopPoll stop;
};

struct MarkerScan {
    SegmentList segments; // the segments the list takes, in file order
    StrayMarkerList strays;
    TableFacts tables;         // from zero: each scan describes only the image it reads
    bool overLimit = false;    // the target list is cut short by a limit (also kept in the context)
    bool scanEmbedded = false; // full scan: the multi-image mode ran
    bool sosFound = false;     // an SOS opened the scan data walk; sosOffset is its position
    int64_t sosOffset = 0;
    bool shortDht = false; // flags of the walk as it ended
    bool dqtSeen = false;
    bool secondSoi = false;
    bool recorderCalled = false; // some segment reached the recorder (whether or not it was taken)
};

// One scan of `kind` from `start`. It takes a new scan id; the full scan also starts the file's search
// budget, which the scans of its cut-out images then share.
MarkerScan scanMarkers(ScanKind kind, const ByteReader& file, int64_t start, ScanContext& ctx,
                       const ScanInputs& in);

} // namespace lumivex::jpeg
