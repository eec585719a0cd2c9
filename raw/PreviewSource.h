#pragma once
// Reading and searching for the preview finders.
//
// PreviewSource is the input seen as one byte range. Every read is bounded: a field that would end past
// the end of the file reads as 0, and every position is 64-bit, so offsets plus lengths taken from the
// file can never wrap. Searches poll the source's stop poll and report "not found" once a stop is
// requested, so a stopped search ends as if it had reached the end of the file.
#include "common/StopPoll.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace lumivex::raw {

constexpr uint64_t kNotFound = UINT64_MAX;

// A preview candidate: where its bytes start and how many there are. Both 0 means no candidate.
struct Candidate {
    uint64_t offset = 0;
    uint64_t length = 0;
    bool empty() const { return offset == 0 && length == 0; }
    uint64_t end() const { return offset + length; }
};

// Up to four second bytes of a JPEG start FF D8 FF xx.
struct MarkerSet {
    MarkerSet() = default;
    MarkerSet(std::initializer_list<uint8_t> markers);
    bool contains(uint8_t marker) const;

private:
    std::array<uint8_t, 4> m_markers{};
    size_t m_count = 0;
};

class PreviewSource {
public:
    PreviewSource() = default;
    PreviewSource(const uint8_t* data, uint64_t size, StopPoll stop = {})
        : m_data(data), m_size(size), m_stop(stop) {}

    bool stopRequested() const { return m_stop.requested(); }

    uint64_t size() const { return m_size; }
    const uint8_t* data() const { return m_data; }
    bool contains(uint64_t pos, uint64_t n) const { return pos <= m_size && n <= m_size - pos; }

    uint8_t byteAt(uint64_t pos) const { return pos < m_size ? m_data[pos] : 0; }
    uint16_t u16(uint64_t pos, bool bigEndian) const;
    uint32_t u32(uint64_t pos, bool bigEndian) const;
    bool matches(uint64_t pos, const char* pattern, size_t n) const;
    bool matches(uint64_t pos, std::initializer_list<uint8_t> pattern) const;

    // First position at or behind `from` where the pattern stands.
    uint64_t find(uint64_t from, const char* pattern, size_t n) const;
    uint64_t find(uint64_t from, std::initializer_list<uint8_t> pattern) const;
    // First FF D9 at or behind `from`.
    uint64_t findEndMarker(uint64_t from) const { return find(from, {0xFF, 0xD9}); }
    // First FF D8 FF m at or behind `from` with m in `markers`.
    uint64_t findJpegStart(uint64_t from, const MarkerSet& markers) const;

    // The file ends before something its own structure says is there (a directory, a box, the place a
    // field points to, a preview or a JPEG stream that has no end): it was cut short there. The finders
    // note it as they follow what they read.
    void noteCutShort() const { m_cutShort = true; }
    bool cutShort() const { return m_cutShort; }
    // Whether the file holds `n` bytes at `pos`, a place its structure points to; where it does not, the
    // file was cut short before them (noted).
    bool reaches(uint64_t pos, uint64_t n = 1) const;

private:
    const uint8_t* m_data = nullptr;
    uint64_t m_size = 0;
    StopPoll m_stop;
    mutable bool m_cutShort = false;
};

// A JPEG stream found by a byte search: its start and, when an FF D9 follows, the position of that FF D9.
struct Stream {
    bool found = false;
    uint64_t offset = 0;
    bool endFound = false;
    uint64_t endMarker = 0; // position of the FF D9
    uint64_t length() const { return endFound ? endMarker + 2 - offset : 0; }
    Candidate candidate() const { return found ? Candidate{offset, length()} : Candidate{}; }
};

// The stream at or behind `from` that starts with FF D8 FF m (m in `markers`); its end is searched from
// `endSearchSkip` bytes behind its start, and only while that position lies inside the file. A stream
// found without its end runs past the end of the file: noted as cut short.
Stream findStream(const PreviewSource& src, uint64_t from, const MarkerSet& markers,
                  uint64_t endSearchSkip = 4);

// Whether a candidate starts inside the file and runs past its end by a length that a file this program
// takes can hold: a preview the file was cut short inside. A longer one is damage to its length.
bool runsPastTheEnd(const PreviewSource& src, const Candidate& c);

// Keeps a candidate only when its first two bytes are FF D8; notes one that starts past the end.
void checkStartsJpeg(const PreviewSource& src, Candidate& c);
void checkBoth(const PreviewSource& src, Candidate& c1, Candidate& c2);

// The TIFF structures the finders read. A directory is a 16-bit count followed by 12-byte entries: tag,
// type, count, and the 32-bit field at +8 taken as a plain number.
namespace tiff {
constexpr uint64_t kHeaderSize = 8;     // byte order, 42, first directory's offset
constexpr uint64_t kFirstDirectory = 8; // the header patterns the finders match say IFD0 follows them
constexpr uint64_t kCountSize = 2;
constexpr uint64_t kEntrySize = 12;
constexpr uint64_t kFieldOffset = 8; // of the 32-bit value within an entry
// The longest directory the supported cameras write; a larger count is taken for damage, so a damaged
// count never sends a walk over megabytes of entries.
constexpr uint16_t kMaxEntries = 76;

constexpr uint16_t kTagPreviewDirectory = 0x0011; // Nikon and Olympus maker notes: the preview's directory
constexpr uint16_t kTagPanasonicJpeg = 0x002E;    // Panasonic RAW: the embedded JPEG
constexpr uint16_t kTagStripOffsets = 0x0111;
constexpr uint16_t kTagStripByteCounts = 0x0117;
constexpr uint16_t kTagTileOffsets = 0x0144;
constexpr uint16_t kTagTileByteCounts = 0x0145;
constexpr uint16_t kTagSubDirectories = 0x014A;
constexpr uint16_t kTagJpegOffset = 0x0201;
constexpr uint16_t kTagJpegLength = 0x0202;
constexpr uint16_t kTagPhotoshopResources = 0x8649;
constexpr uint16_t kTagExifDirectory = 0x8769;
constexpr uint16_t kTagMakerNote = 0x927C;
constexpr uint16_t kTagDngPrivateData = 0xC634;
} // namespace tiff

class TiffView {
public:
    // `bothTagOrders`: tags match in either byte order (what the files' writers are known to mix up).
    TiffView(const PreviewSource& src, bool bigEndian, bool bothTagOrders, uint64_t base = 0)
        : m_src(src), m_big(bigEndian), m_bothOrders(bothTagOrders), m_base(base) {}

    static bool countUsable(uint16_t n) { return n >= 1 && n <= tiff::kMaxEntries; }
    static uint64_t entryPos(uint64_t dir, uint64_t k) {
        return dir + tiff::kCountSize + tiff::kEntrySize * k;
    }

    uint16_t count(uint64_t dir) const { return m_src.u16(dir, m_big); }
    // The entry count of the directory at `dir` where it passes the count rule, else 0. A directory that
    // the file ends before, or whose entries run past its end, was cut short there (noted); the entries
    // past the end read as 0.
    uint16_t usableCount(uint64_t dir) const;
    uint32_t field(uint64_t entry) const { return m_src.u32(entry + tiff::kFieldOffset, m_big); }
    bool tagIs(uint64_t entry, uint16_t tag) const;
    // The next-directory field behind the directory's entries, read whatever the count is.
    uint32_t nextDirectory(uint64_t dir) const { return m_src.u32(entryPos(dir, count(dir)), m_big); }

    // Position of the first entry of `dir` (from entry `firstIndex` on) with `tag`, or kNotFound.
    // Polls the stop flag before each entry.
    uint64_t findEntry(uint64_t dir, uint16_t tag, uint16_t firstIndex = 0) const;
    // The field of the first entry with `tag`, or 0.
    uint32_t firstField(uint64_t dir, uint16_t tag) const;

    // JPEG pair (0x0201 offset, 0x0202 length in the entry directly behind it), offsets plus the base.
    // pairAtFirst ends at the first 0x0201 entry; pairContinuing goes on behind the entry that follows a
    // 0x0201 entry without its length, a later 0x0201 replacing the offset.
    Candidate pairAtFirst(uint64_t dir, uint16_t firstIndex = 0) const;
    // The same walk serves other offset/length tag pairs; `bias` is added to every offset.
    Candidate pairContinuing(uint64_t dir, uint16_t offsetTag = tiff::kTagJpegOffset,
                             uint16_t lengthTag = tiff::kTagJpegLength, uint64_t bias = 0) const;

    const PreviewSource& source() const { return m_src; }
    bool bigEndian() const { return m_big; }
    uint64_t base() const { return m_base; }

private:
    const PreviewSource& m_src;
    bool m_big;
    bool m_bothOrders;
    uint64_t m_base;
};

// Fallback scans for JPEG streams by their byte patterns when the structure gave nothing usable.
struct ScanForm {
    MarkerSet markers{0xDB, 0xC4};
    bool endAnywhere = false; // record an end however close to the end of the file
    // When set, the first segment (its big-endian length at hit + 4) must be followed by FF f with f in
    // `follow`; otherwise the search goes on 5 bytes behind the hit.
    bool checkFollow = false;
    MarkerSet follow{};
    uint64_t minHitTail = 0; // a hit is recorded only when hit + minHitTail is below the size
};

// Notes the file as cut short where the TIFF structure whose header stands at `base` runs past its end:
// a directory of IFD0's chain, its sub-directories or its Exif directory that the file ends before, or the
// data of an image one of them describes (strips, tiles, a JPEG pair). Offsets count from `base`. A header
// of another kind is not read.
void noteTiffCutShort(const PreviewSource& src, uint64_t base = 0);

// Two-preview form: candidates 1 and 2 from the first three streams.
std::array<Candidate, 2> fallbackTwo(const PreviewSource& src, const ScanForm& form);
// When the directories gave nothing usable, the two-preview scan supplies both candidates.
void fallbackWhenBothEmpty(const PreviewSource& src, Candidate& c1, Candidate& c2, const ScanForm& form = {});
// One-preview form: the first stream only.
Candidate fallbackOne(const PreviewSource& src, const ScanForm& form);

// The stream search: the FF D8 FF DB stream at or behind x.
Stream streamAt(const PreviewSource& src, uint64_t x);
// The stream behind a candidate (at or behind its end), when that end is not 0 and inside the file.
Candidate streamBehind(const PreviewSource& src, const Candidate& c);

// The FF D8 FF E1 search: A is the first FF D8 FF DB stream inside an FF D8 FF E1 stream, B the stream
// behind A; the values of the last pass that found them.
struct PairResult {
    Candidate a;
    Candidate b;
};
// `onePass`: only the FF D8 FF E1 stream at `from` is looked into.
PairResult app1Search(const PreviewSource& src, uint64_t from, bool onePass = false);

// The first position at or behind `from` where the little- or big-endian 8-byte TIFF header pattern
// (II 2A 00 08 00 00 00 / MM 00 2A 00 00 00 08) stands; `bigEndian` tells which.
uint64_t findTiffHeader(const PreviewSource& src, uint64_t from, bool& bigEndian);
inline constexpr char kTiffHeaderLE[8] = {'I', 'I', 0x2A, 0x00, 0x08, 0x00, 0x00, 0x00};
inline constexpr char kTiffHeaderBE[8] = {'M', 'M', 0x00, 0x2A, 0x00, 0x00, 0x00, 0x08};

} // namespace lumivex::raw
