#pragma once
// A JPEG stream that uses a Huffman table it never defines still decodes: libjpeg, like most decoders,
// quietly puts in the standard table of that class and id. A repaired file that leans on that choice
// shows whatever those tables make of its data (noise, where the file's own table was lost), and another
// decoder may refuse it. So every output goes through this filter on its way to its file: before a scan
// header whose scan uses a table that the stream has not defined by then, it puts in a DHT segment with
// the standard table, so that the output holds every table its scans read. Whether the standard table
// fits the data is for the decode check to say: the caller learns which tables were put in.
//
// The filter follows the stream's markers as the bytes pass, in pieces of any size: segment lengths, the
// entropy-coded data up to its next marker (stuffed zeros and restart markers are data), the tables each
// DHT segment defines, the frame's kind and each scan header's table selectors.
//
// A DHT segment whose marker was damaged between two scans is put right on the way: a comment made of
// nothing but Huffman tables, or the bytes right before a marker that are a DHT segment but for their
// marker (its length field reaching the marker, sound tables filling it). A DHT segment between two scans
// whose tables no encoder writes gets the stand-in the stream's choice names, as the writer gives one to
// the tables before the first scan. So scan headers, comments, DHT segments between scans and the last
// bytes before a marker are held back until they are complete; everything else is passed on as it comes.
#include "jpeg/StreamWriter.h"

#include <cstdint>
#include <vector>

namespace lumivex::jpeg {

class MissingTableFill : public ByteSink {
public:
    explicit MissingTableFill(ByteSink& next) : m_next(next) {}

    bool write(const uint8_t* data, int64_t size) override;
    // The stream ends: what is held (a scan header the stream ends in) is passed on as it is.
    bool finish();
    // A new stream begins.
    void restart();

    // The standard tables put in so far, one bit each: DC 0, DC 1, AC 0, AC 1 (bits 0 to 3).
    unsigned tablesAdded() const { return m_added; }
    // The scans before the first one that got standard tables put in.
    int scansBeforeTablesAdded() const { return m_scansBeforeAdded; }
    // Where the DHT segments of standard tables put in stand in the stream passed on.
    const std::vector<int64_t>& tablesPutInAt() const { return m_putInAt; }
    // From the next stream on: the scan header `mend` names passes with its byte mended, and its scan reads
    // the tables the mended header names.
    void mendScanHeader(const ScanHeaderMend& mend) { m_headerMend = mend; }
    // The stream passed on holds that header mended.
    bool scanHeaderMended() const { return m_headerMended; }
    // DHT segments put right (their marker damaged).
    int markersPutRight() const { return m_putRight; }
    // The DHT segments behind the last scan, where no scan reads them.
    const std::vector<std::vector<uint8_t>>& looseSegments() const { return m_looseSegments; }
    // `segment` goes in right before scan `scan` (1 for the first) of every stream from the next on;
    // nothing for 0.
    void putBeforeScan(int scan, const std::vector<uint8_t>& segment) {
        m_putBefore = scan;
        m_putSegment = segment;
    }
    // Huffman tables the stream holds where no scan reads them: a DHT segment behind the last scan. A scan
    // that lost its table to such a place reads another's.
    int looseTables() const { return int(m_looseSegments.size()); }
    // From the next stream on: whether damaged tables between scans get stand-ins, and which choice of them
    // (huffmanStandIn); without, they pass as they stand.
    void chooseStandIn(bool standIns, int choice) {
        m_standIns = standIns;
        m_standInChoice = choice;
    }
    // What the stream met between its scans: DHT segments holding a table no encoder writes, whether one
    // got a stand-in, whether the next choice would differ, whether a table was written as it stands.
    int damagedSegments() const { return m_damagedSegments; }
    bool tablesStandIn() const { return m_tablesStandIn; }
    bool moreStandIns() const { return m_moreStandIns; }
    bool tablesAsTheyStand() const { return m_tablesAsTheyStand; }
    // The scans before the first DHT segment between scans whose tables no encoder writes; 0 where none is.
    int scansBeforeDamagedTables() const { return m_scansBeforeDamaged; }
    // A DHT segment before the first scan holds a table no encoder writes: a table the stream then lacks
    // (its counts damaged, the tables behind it read from the wrong bytes) is the file's, damaged.
    bool headerTablesDamaged() const { return m_headerTablesDamaged; }
    static constexpr unsigned bit(int tableClass, int id) { return 1u << (tableClass * 2 + id); }

private:
    enum class State {
        Data,   // entropy-coded data, or bytes between segments: looking for the next marker
        Code,   // an FF was met; the marker code follows
        Length, // the two bytes of a segment's length field
        Body,   // a segment's body
        Done,   // past the EOI: the decoder reads no further
    };
    enum class Frame { None, Sequential, Progressive, Other };
    // The last bytes met where a marker was looked for, held back: they may be a DHT segment whose marker
    // broke. As many as a segment of four whole tables takes, with room to spare.
    static constexpr size_t kTailBytes = 2048;
    void holdData(const uint8_t* data, int64_t size);
    // The held bytes go on, where a marker follows them: a DHT segment among them with its marker put right.
    void releaseTail();
    void noteLooseTables();
    static constexpr size_t kLooseKept = 4;
    // Scan headers, comments, and DHT segments between scans.
    bool holdsWhole(uint8_t code) const {
        return code == 0xDA || code == 0xFE || (code == 0xC4 && m_scans > 0);
    }
    // A DHT segment between scans, held whole: passed on, or its stand-in where its tables are damaged.
    void passTablesBetweenScans();
    // What the frame met so far says of the symbols its Huffman tables may hold.
    HuffmanFrame huffmanFrame() const;

    bool pass(const uint8_t* data, int64_t size);
    void startSegment(uint8_t code);
    void endSegment();
    void defineTables(const uint8_t* body, size_t size);
    // The tables of a whole DHT segment passed on: defined, and kept where it stands behind a scan.
    void takeTables(const uint8_t* segment, size_t size);
    // Before the held scan header: the standard tables its scan needs and the stream lacks.
    void addTablesForScan();

    ByteSink& m_next;
    bool m_ok = true;
    State m_state = State::Data;
    Frame m_frame = Frame::None;
    int m_precision = 8;
    uint8_t m_code = 0;          // the marker of the segment being read
    int m_lengthBytes = 0;       // of its length field, read so far
    uint32_t m_length = 0;       // its length field
    uint32_t m_bodyLeft = 0;     // bytes of its body still to come
    std::vector<uint8_t> m_body; // the body of a DHT segment, or of a scan header
    std::vector<uint8_t> m_held; // an FF whose code is still to come, or a scan header being read
    bool m_defined[2][4] = {};   // tables defined so far: class (DC, AC), id
    unsigned m_added = 0;
    std::vector<uint8_t> m_tail;
    int m_scans = 0;
    int m_putRight = 0;
    std::vector<std::vector<uint8_t>> m_sinceScan; // DHT segments since the last scan header
    std::vector<std::vector<uint8_t>> m_looseSegments;
    int m_putBefore = 0;
    std::vector<uint8_t> m_putSegment;
    bool m_standIns = false;
    int m_standInChoice = 0;
    int m_damagedSegments = 0;
    bool m_tablesStandIn = false;
    bool m_moreStandIns = false;
    bool m_tablesAsTheyStand = false;
    int m_scansBeforeDamaged = 0;
    int m_scansBeforeAdded = 0;
    bool m_headerTablesDamaged = false;
    int64_t m_passed = 0;           // bytes passed on
    std::vector<int64_t> m_putInAt; // where the standard tables put in stand
    ScanHeaderMend m_headerMend;
    bool m_headerMended = false;
};

} // namespace lumivex::jpeg
