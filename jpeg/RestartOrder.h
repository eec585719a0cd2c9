#pragma once
// Restart markers put in order as a stream's bytes pass. The walk of a stream's data (checkScans) says
// which of its scans it read from start to end; in those, every restart marker is numbered in sequence
// (0 to 7 from the scan's start, as an encoder numbers them), so a marker renumbered needs no note of its
// own. A marker with no data in front of it (nothing since the scan's start or the marker before, fill
// bytes aside) ends no interval: it is dropped. Only what the sequence cannot tell is kept, by position: a
// marker lost, put back where its interval's data ends, and a marker behind data that read wrong whose
// number is one or two ahead of the one due, which keeps its number (a decoder takes it so: the intervals
// between were lost with the damaged data). At most limits::Jpeg::mostRestartMarks of the stream's bytes
// are kept for it.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace lumivex::jpeg {

class ByteSink;

// A restart marker the sequence cannot tell, at a position of the stream as the walk read it.
struct RestartMark {
    enum class Kind : uint8_t {
        PutBack,        // a lost marker goes in before the byte at `at`, with the number due
        KeepsItsNumber, // the marker whose FF stands at `at` keeps its number, and the sequence goes on from it
    };
    int64_t at = 0;
    Kind kind = Kind::PutBack;
};

// The marks of an order, in stream order, 4 bytes each (the position and the kind in one word), in blocks of
// a fixed size. A copy shares every block; a mark added to a block that another copy holds too copies that
// block alone. So a walk and its copies keep their marks once, and the store grows by whole blocks without
// ever moving what it holds.
class RestartMarks {
public:
    // A mark's position is held in 31 bits: every stream read here is smaller (limits::kMaxInputFileSize,
    // limits::kMaxOutputFileSize).
    static constexpr int64_t kPositionsHeld = int64_t(1) << 31;
    static constexpr size_t kBlockMarks = size_t(1) << 14;

    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    RestartMark operator[](size_t i) const {
        const uint32_t word = (*m_blocks[i / kBlockMarks])[i % kBlockMarks];
        return {int64_t(word >> 1),
                word & 1 ? RestartMark::Kind::KeepsItsNumber : RestartMark::Kind::PutBack};
    }
    // Adds a mark behind the others; false, with nothing added, where its position cannot be held.
    bool push(int64_t at, RestartMark::Kind kind);
    // Keeps the first `count` marks.
    void truncate(size_t count);
    // What a copy costs: its list of blocks, and the block it copies when it adds a mark.
    int64_t copyBytes() const;

private:
    using Block = std::array<uint32_t, kBlockMarks>;
    std::vector<std::shared_ptr<Block>> m_blocks;
    size_t m_size = 0;
};

struct RestartOrder {
    int scans = 0; // the markers of scans 1 to `scans` are put in order; none for 0
    // In stream order. Shared: copies of a walk's order, and of the choices that carry it, cost nothing.
    std::shared_ptr<const RestartMarks> marks;

    bool none() const { return scans == 0; }
    size_t markCount() const { return marks ? marks->size() : 0; }
};

// Passes a stream on to `next`, its restart markers put in order as `order` says, in pieces of any size.
// It follows the stream as the walk does: segments by their length fields from the SOI, a scan's data up
// to the first marker that is not a restart marker (FF 00 is data, FF FF a fill byte). Past anything the
// walk does not read (bytes where a marker should stand, the EOI) the bytes pass as they are.
class RestartSequence {
public:
    explicit RestartSequence(ByteSink& next) : m_next(next) {}

    // From the next stream on; with no order, every byte passes as it is.
    void choose(RestartOrder order) { m_order = std::move(order); }
    // A new stream begins.
    void restart();
    bool write(const uint8_t* data, int64_t size);
    // The stream ends: what is held back goes on.
    bool finish();

private:
    enum class State {
        Soi,        // the stream's first two bytes
        Marker,     // a segment's FF is due
        Code,       // a marker's code is due (FF FF: fill bytes)
        Length,     // a segment's length field
        Body,       // a segment's body
        Data,       // a scan's entropy-coded data
        DataMarker, // an FF in a scan's data: its code is due
        Through,    // past what the walk reads
    };
    bool pass(const uint8_t* data, int64_t size);
    bool passByte(uint8_t b);
    bool flush();
    // The position of the next mark at or behind `from` (those before it are passed over), or -1.
    int64_t nextMarkAt(int64_t from);
    // The lost markers that go in before the byte at `at`.
    void putBack(int64_t at);
    // The restart marker `code`, whose FF (the last of those held) stands at `at`.
    void restartMarker(uint8_t code, int64_t at);
    void passFills();
    // The scan's data [i, end) of `data`, up to a marker of another kind (or an FF whose code is still to
    // come): where it ends.
    int64_t passData(const uint8_t* data, int64_t i, int64_t end);
    // The marker `code` behind its FF, where the walk reads a segment: its length field follows (none
    // behind the EOI, past which nothing is read).
    void startSegment(uint8_t code);

    ByteSink& m_next;
    RestartOrder m_order;
    bool m_ok = true;
    State m_state = State::Soi;
    int64_t m_at = 0; // position of the next byte in the stream as the walk read it
    size_t m_mark = 0; // the next mark of m_order
    uint8_t m_code = 0;
    int m_lengthBytes = 0;
    int64_t m_left = 0; // of a segment's length field, then of its body
    int m_scan = 0;
    bool m_ordered = false;  // the scan's markers are put in order
    bool m_dataSince = false; // data since the scan's start or its last marker
    int m_due = 0;            // the number the next marker takes
    int m_fills = 0;          // FF bytes held back in a scan's data: their code will tell
    // Bytes gathered on their way to `m_next`.
    static constexpr size_t kGathered = 1 << 16;
    std::unique_ptr<uint8_t[]> m_gathered;
    size_t m_held = 0;
};

} // namespace lumivex::jpeg
