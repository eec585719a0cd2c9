/*
 * Reads numbers and finds byte patterns in a bounded byte range, and builds the TIFF directory
 * walks and JPEG stream scans on them. A read past the end gives 0 and a failed search gives
 * kNotFound, so the walks need few checks of their own. The pieces share the source's cut-short
 * flag, which is set through const references and is not cleared here. As a stopped search also
 * gives kNotFound, code that takes a missing end marker for a shortened file asks for a stop
 * first. The scans by pattern serve where the directories yield no candidate.
 */
#include "raw/PreviewSource.h"

#include "common/Limits.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace lumivex::raw {

MarkerSet::MarkerSet(std::initializer_list<uint8_t> markers) {
    for (uint8_t m : markers) {
        // Markers beyond the fourth are dropped silently.
        if (m_count < m_markers.size())
            m_markers[m_count++] = m;
    }
}

bool MarkerSet::contains(uint8_t marker) const {
    // Only the filled slots are searched. The unused ones hold 0 and would otherwise make every
    // set of fewer than four markers accept the marker 00.
    return std::find(m_markers.begin(), m_markers.begin() + m_count, marker) != m_markers.begin() + m_count;
}

uint16_t PreviewSource::u16(uint64_t pos, bool bigEndian) const {
    // The caller can't tell this 0 from a stored 0; where the difference matters, it has to test
    // contains or reaches itself.
    if (!contains(pos, 2))
        return 0;
    const uint8_t* p = m_data + pos;
    return bigEndian ? uint16_t(p[0] << 8 | p[1]) : uint16_t(p[1] << 8 | p[0]);
}

uint32_t PreviewSource::u32(uint64_t pos, bool bigEndian) const {
    if (!contains(pos, 4))
        return 0;
    const uint8_t* p = m_data + pos;
    // The bytes are widened before the shift: as a plain int, a first byte of 80 or more would be
    // shifted into the sign bit.
    if (bigEndian)
        return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
    return uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
}

bool PreviewSource::matches(uint64_t pos, const char* pattern, size_t n) const {
    return contains(pos, n) && std::memcmp(m_data + pos, pattern, n) == 0;
}

bool PreviewSource::matches(uint64_t pos, std::initializer_list<uint8_t> pattern) const {
    return matches(pos, reinterpret_cast<const char*>(pattern.begin()), pattern.size());
}

// Unlike contains, a failure here leaves a lasting mark on the source, so it suits only positions
// the file's structure names, not trial reads.
bool PreviewSource::reaches(uint64_t pos, uint64_t n) const {
    if (contains(pos, n))
        return true;
    noteCutShort();
    return false;
}

uint64_t PreviewSource::find(uint64_t from, const char* pattern, size_t n) const {
    // This must come before the subtraction below, which would wrap for a pattern longer than the
    // file, and before the read of the pattern's first byte.
    if (n == 0 || n > m_size)
        return kNotFound;
    const uint64_t lastStart = m_size - n; // last position where the whole pattern fits
    const uint8_t first = uint8_t(pattern[0]);
    uint64_t pos = from;
    while (pos <= lastStart) {
        if (m_stop.requested())
            return kNotFound;
        // Bounds possible starts, not bytes: with 10 bytes and a 2-byte pattern lastStart is 8 and
        // the stride ends at 9 at most, so the comparison at 8 reads bytes 8 and 9 and no further.
        // Each stride also returns to the stop poll above.
        const uint64_t strideEnd = std::min(lastStart + 1, pos + StopPoll::kInterval);
        while (pos < strideEnd) {
            const void* hit = std::memchr(m_data + pos, first, size_t(strideEnd - pos));
            if (!hit) {
                pos = strideEnd;
                break;
            }
            pos = uint64_t(static_cast<const uint8_t*>(hit) - m_data);
            if (std::memcmp(m_data + pos, pattern, n) == 0)
                return pos;
            // One byte on, not the pattern's length, so that overlapping starts are seen: in FF FF
            // D8 FF the first FF fails and the second one matches.
            ++pos;
        }
    }
    return kNotFound;
}

uint64_t PreviewSource::find(uint64_t from, std::initializer_list<uint8_t> pattern) const {
    return find(from, reinterpret_cast<const char*>(pattern.begin()), pattern.size());
}

uint64_t PreviewSource::findJpegStart(uint64_t from, const MarkerSet& markers) const {
    for (uint64_t p = from;; ++p) {
        p = find(p, {0xFF, 0xD8, 0xFF});
        if (p == kNotFound)
            return kNotFound;
        // A hit in the last three bytes has no fourth byte to test. A hit with another marker is
        // passed by one byte and the search goes on.
        if (p + 3 < m_size && markers.contains(m_data[p + 3]))
            return p;
    }
}

Stream findStream(const PreviewSource& src, uint64_t from, const MarkerSet& markers, uint64_t endSearchSkip) {
    Stream s;
    const uint64_t start = src.findJpegStart(from, markers);
    if (start == kNotFound)
        return s;
    s.found = true;
    s.offset = start;
    // A start too near the end of the file leaves the end unsearched, which then counts as a
    // stream without an end.
    if (start + endSearchSkip < src.size()) {
        const uint64_t q = src.findEndMarker(start + endSearchSkip);
        if (q != kNotFound) {
            s.endFound = true;
            s.endMarker = q;
        }
    }
    // A stop ends the search as if nothing followed; that says nothing of the file.
    if (!s.endFound && !src.stopRequested())
        src.noteCutShort();
    return s;
}

bool runsPastTheEnd(const PreviewSource& src, const Candidate& c) {
    // The offset test must come first, or the subtraction would wrap. In a file of 1000 bytes,
    // offset 900 with length 200 runs past the end (200 > 100), while length 100 ends exactly
    // there and does not.
    return c.offset < src.size() && c.length > src.size() - c.offset &&
           c.length <= uint64_t(limits::kMaxInputFileSize);
}

void checkStartsJpeg(const PreviewSource& src, Candidate& c) {
    // Noted before the candidate is cleared, since clearing it loses the offset that shows the
    // file was too short.
    if (!c.empty() && c.offset >= src.size())
        src.noteCutShort();
    if (!src.matches(c.offset, {0xFF, 0xD8}))
        c = Candidate{};
}

void checkBoth(const PreviewSource& src, Candidate& c1, Candidate& c2) {
    checkStartsJpeg(src, c1);
    checkStartsJpeg(src, c2);
}

bool TiffView::tagIs(uint64_t entry, uint16_t tag) const {
    if (!m_bothOrders)
        return m_src.contains(entry, 2) && m_src.u16(entry, false) == tag;
    // With both orders allowed, 0x0201 matches the bytes 02 01 and 01 02, so an entry whose real
    // tag is 0x0102 is accepted as well.
    const uint8_t hi = uint8_t(tag >> 8), lo = uint8_t(tag);
    return m_src.matches(entry, {hi, lo}) || m_src.matches(entry, {lo, hi});
}

uint16_t TiffView::usableCount(uint64_t dir) const {
    if (!m_src.reaches(dir, tiff::kCountSize))
        return 0;
    const uint16_t n = count(dir);
    // Tested before the entries' extent: a damaged count such as 60000 would otherwise reach past
    // the end and make a whole file look cut short.
    if (!countUsable(n))
        return 0;
    // Entries the file ends before read as 0; those it holds are still searched.
    m_src.reaches(dir, tiff::kCountSize + tiff::kEntrySize * n);
    return n;
}

uint64_t TiffView::findEntry(uint64_t dir, uint16_t tag, uint16_t firstIndex) const {
    const uint16_t n = usableCount(dir);
    if (n == 0)
        return kNotFound;
    for (uint16_t k = firstIndex; k < n; ++k) {
        if (m_src.stopRequested())
            return kNotFound;
        const uint64_t entry = entryPos(dir, k);
        if (tagIs(entry, tag))
            return entry;
    }
    return kNotFound;
}

uint32_t TiffView::firstField(uint64_t dir, uint16_t tag) const {
    const uint64_t entry = findEntry(dir, tag);
    // A missing entry and an entry holding 0 give the same result.
    return entry == kNotFound ? 0 : field(entry);
}

Candidate TiffView::pairAtFirst(uint64_t dir, uint16_t firstIndex) const {
    Candidate c;
    const uint64_t entry = findEntry(dir, tiff::kTagJpegOffset, firstIndex);
    if (entry == kNotFound)
        return c;
    c.offset = m_base + field(entry);
    // Turns the position back into an index: for a directory at 8 and an entry at 34, (34 - 8 - 2)
    // / 12 = 2. The index keeps the look at the following entry inside the directory; behind the
    // last one stands the next-directory field, which is no tag.
    const uint64_t index = (entry - dir - tiff::kCountSize) / tiff::kEntrySize;
    if (index + 1 < count(dir) && tagIs(entry + tiff::kEntrySize, tiff::kTagJpegLength))
        c.length = field(entry + tiff::kEntrySize);
    return c;
}

Candidate TiffView::pairContinuing(uint64_t dir, uint16_t offsetTag, uint16_t lengthTag,
                                   uint64_t bias) const {
    Candidate c;
    const uint16_t n = usableCount(dir);
    for (uint16_t k = 0; k < n; ++k) {
        // A stop returns what was gathered so far, which may be an offset with length 0. Such a
        // candidate is not empty() unless its offset is 0 too.
        if (m_src.stopRequested())
            break;
        const uint64_t entry = entryPos(dir, k);
        if (!tagIs(entry, offsetTag))
            continue;
        c.offset = m_base + field(entry) + bias;
        if (k + 1 < n && tagIs(entry + tiff::kEntrySize, lengthTag)) {
            c.length = field(entry + tiff::kEntrySize);
            break;
        }
        ++k; // the entry behind an offset entry without its length is not looked at again
    }
    return c;
}

namespace {

// The n-th value of an entry: in its field where all its values fit there, else in the array its field
// points to (counted from `base`). SHORT, LONG and IFD values; other types read as 0.
uint64_t entryValue(const PreviewSource& src, uint64_t entry, uint64_t n, bool big, uint64_t base) {
    constexpr uint16_t kShort = 3, kLong = 4, kDirectory = 13;
    const uint16_t type = src.u16(entry + 2, big);
    const uint32_t count = src.u32(entry + 4, big);
    const uint64_t width = type == kShort ? 2 : type == kLong || type == kDirectory ? 4 : 0;
    if (width == 0 || n >= count)
        return 0;
    // The product is 64-bit, so a huge count can't wrap into the inline case. Two SHORTs take 4
    // bytes and the second stands at entry + 10; three take 6 and are read from the array.
    const uint64_t at = width * count <= 4 ? entry + tiff::kFieldOffset + width * n
                                           : base + src.u32(entry + tiff::kFieldOffset, big) + width * n;
    return width == 2 ? src.u16(at, big) : src.u32(at, big);
}

// Whether the values an offset entry and its length entry describe all lie inside the file; their arrays
// must too.
bool imageDataInside(const PreviewSource& src, uint64_t offsets, uint64_t lengths, bool big, uint64_t base) {
    // A camera's strips or tiles number a few thousand at most; more is damage, not image data.
    constexpr uint32_t kMostPieces = 1 << 16;
    // The two counts may differ in a damaged file; only pieces that have both an offset and a
    // length are compared.
    const uint32_t count = std::min(src.u32(offsets + 4, big), src.u32(lengths + 4, big));
    for (uint32_t k = 0; k < count && k < kMostPieces; ++k) {
        // A stopped check answers "inside", so that the caller doesn't note a cut that was never
        // seen.
        if (k % StopPoll::kInterval == 0 && src.stopRequested())
            return true;
        const uint64_t offset = entryValue(src, offsets, k, big, base);
        const uint64_t length = entryValue(src, lengths, k, big, base);
        // An offset of all ones stands for data left out on purpose (tools that strip a file write it).
        constexpr uint64_t kLeftOut = 0xFFFFFFFF;
        if (length != 0 && offset != kLeftOut && !src.contains(base + offset, length))
            return false;
    }
    return true;
}

} // namespace

void noteTiffCutShort(const PreviewSource& src, uint64_t base) {
    const bool big = src.matches(base, {0x4D, 0x4D});
    if (!big && !src.matches(base, {0x49, 0x49}))
        return;
    // 42, and the marks of the TIFF-like headers of Panasonic ("IIU") and Olympus ("IIRO", "IIRS") files.
    const uint16_t mark = src.u16(base + 2, big);
    if (mark != 0x002A && mark != 0x0055 && mark != 0x4F52 && mark != 0x5352)
        return;
    const TiffView t(src, big, false, base);
    // IFD0's chain, its sub-directories and its Exif directory; a few of each, each looked at once.
    constexpr size_t kMostDirectories = 16;
    std::vector<uint64_t> queue{base + src.u32(base + 4, big)};
    // The queue grows while it is walked, hence the index instead of an iterator. Positions
    // already queued are not added again, so directories that point back at each other can't loop.
    // The walk ends as soon as more than 16 are queued.
    for (size_t next = 0; next < queue.size() && queue.size() <= kMostDirectories; ++next) {
        const uint64_t dir = queue[next];
        const uint16_t n = t.usableCount(dir);
        // The flag may come from this directory or from an earlier finder; either way the answer
        // is known and further walking adds nothing.
        if (src.cutShort())
            return;
        // 0 can mean "none" because an entry stands at least two bytes behind its directory's
        // start.
        uint64_t found[3][2] = {}; // strips, tiles, JPEG pair: their offsets and lengths entries (0: none)
        for (uint16_t k = 0; k < n && !src.stopRequested(); ++k) {
            const uint64_t entry = TiffView::entryPos(dir, k);
            const uint16_t tag = src.u16(entry, big);
            if (tag == tiff::kTagSubDirectories || tag == tiff::kTagExifDirectory) {
                constexpr uint32_t kMostLinked = 4;
                for (uint32_t i = 0; i < src.u32(entry + 4, big) && i < kMostLinked; ++i) {
                    const uint64_t sub = base + entryValue(src, entry, i, big, base);
                    // A value of 0, stored or read from an unusable entry, would point at the
                    // header itself and is no directory.
                    if (sub != base && std::find(queue.begin(), queue.end(), sub) == queue.end())
                        queue.push_back(sub);
                }
            }
            const int pair = tag == tiff::kTagStripOffsets || tag == tiff::kTagStripByteCounts ? 0
                             : tag == tiff::kTagTileOffsets || tag == tiff::kTagTileByteCounts ? 1
                             : tag == tiff::kTagJpegOffset || tag == tiff::kTagJpegLength      ? 2
                                                                                               : -1;
            if (pair >= 0) {
                const bool isLength = tag == tiff::kTagStripByteCounts || tag == tiff::kTagTileByteCounts ||
                                      tag == tiff::kTagJpegLength;
                // The halves of a pair may stand in any order and apart from each other; of
                // repeated tags the last one counts.
                found[pair][isLength ? 1 : 0] = entry;
            }
        }
        for (const auto& pair : found) {
            if (pair[0] != 0 && pair[1] != 0 && !imageDataInside(src, pair[0], pair[1], big, base)) {
                src.noteCutShort();
                return;
            }
        }
        // With an unusable count the place of the next-directory field is unknown, so the chain
        // isn't followed from there.
        const uint32_t following = n == 0 ? 0 : t.nextDirectory(dir);
        const uint64_t nextDir = base + following;
        if (following != 0 && std::find(queue.begin(), queue.end(), nextDir) == queue.end())
            queue.push_back(nextDir);
    }
}

namespace {

// One hit of a fallback scan and the end of its stream.
struct ScanHit {
    bool hitRecorded = false;
    uint64_t hit = 0;
    bool endRecorded = false;
    uint64_t end = 0;
};

// Runs the hit search, recording up to `maxHits` hits with their ends, in the order found.
int scanHits(const PreviewSource& src, const ScanForm& form, ScanHit* hits, int maxHits) {
    const uint64_t size = src.size();
    int counted = 0;
    uint64_t p = 0;
    while (counted < maxHits) {
        p = src.findJpegStart(p, form.markers);
        if (p == kNotFound)
            break;
        if (form.checkFollow) {
            // The segment length counts its own two bytes: for a hit at 100 and a length of 132
            // the next marker is expected at 100 + 4 + 132 = 236.
            const uint64_t next = p + 4 + src.u16(p + 4, true);
            if (!src.reaches(next, 2) ||
                !(src.byteAt(next) == 0xFF && form.follow.contains(src.byteAt(next + 1)))) {
                p += 5;
                continue;
            }
        }
        // The slot is used up even when the hit or its end is then not recorded, so such a stream
        // still counts towards `maxHits`. The caller passes slots in their default state.
        ScanHit& h = hits[counted++];
        if (p + form.minHitTail < size) {
            h.hitRecorded = true;
            h.hit = p;
        }
        // A stream that starts and has no end before the file's: the file was cut short inside it.
        if (p + 4 >= size) {
            src.noteCutShort();
            p += 1;
            continue;
        }
        const uint64_t q = src.findEndMarker(p + 4);
        if (q == kNotFound) {
            if (!src.stopRequested())
                src.noteCutShort();
            // No end marker follows this start, so no later stream could have one either.
            break;
        }
        const uint64_t e = q + 2;
        // Without endAnywhere an end needs more than four bytes behind it: in a file of 1000 bytes
        // an end at 995 is recorded and one at 996 is not.
        if (form.endAnywhere || e + 4 < size) {
            h.endRecorded = true;
            h.end = e;
        }
        p = q + 1;
    }
    return counted;
}

Candidate fromHit(const ScanHit& hit, const ScanHit& endSource) {
    // The end may belong to another hit than the start; one that lies before the start would wrap
    // the length.
    if (!hit.hitRecorded || !endSource.endRecorded || endSource.end < hit.hit)
        return {};
    return Candidate{hit.hit, endSource.end - hit.hit};
}

} // namespace

std::array<Candidate, 2> fallbackTwo(const PreviewSource& src, const ScanForm& form) {
    ScanHit hits[3];
    scanHits(src, form, hits, 3);
    std::array<Candidate, 2> out;
    out[0] = fromHit(hits[0], hits[0]);
    // The third stream is preferred over the second. Streams at 100-200, 300-400 and 500-600 give
    // {100, 100} and {500, 100}; without the third, the second candidate is {300, 100}.
    const ScanHit& second = hits[2].hitRecorded ? hits[2] : hits[1];
    out[1] = fromHit(second, hits[2].endRecorded ? hits[2] : hits[1]);
    return out;
}

void fallbackWhenBothEmpty(const PreviewSource& src, Candidate& c1, Candidate& c2, const ScanForm& form) {
    // A candidate with an offset but no length is not empty and keeps the scan from running.
    if (!c1.empty() || !c2.empty())
        return;
    const auto found = fallbackTwo(src, form);
    c1 = found[0];
    c2 = found[1];
}

Candidate fallbackOne(const PreviewSource& src, const ScanForm& form) {
    ScanHit hit;
    scanHits(src, form, &hit, 1);
    return fromHit(hit, hit);
}

Stream streamAt(const PreviewSource& src, uint64_t x) {
    return findStream(src, x, MarkerSet{0xDB});
}

Candidate streamBehind(const PreviewSource& src, const Candidate& c) {
    const uint64_t e = c.end();
    if (e == 0 || e >= src.size())
        return {};
    return streamAt(src, e).candidate();
}

PairResult app1Search(const PreviewSource& src, uint64_t from, bool onePass) {
    PairResult r;
    uint64_t x = from;
    for (bool first = true; first || !onePass; first = false) {
        const uint64_t s = src.find(x, {0xFF, 0xD8, 0xFF, 0xE1});
        if (s == kNotFound)
            break;
        // The APP1 segment holds the thumbnail; a file that ends inside it was cut short there.
        src.reaches(s + 4, src.u16(s + 4, true));
        const uint64_t a = src.find(s, {0xFF, 0xD8, 0xFF, 0xDB});
        if (a == kNotFound)
            break;
        r.a.offset = a;
        uint64_t lastEnd = kNotFound;
        bool reachedEnd = false;
        const uint64_t qa = a + 4 < src.size() ? src.findEndMarker(a + 4) : kNotFound;
        if (qa != kNotFound) {
            // The two bytes of the end marker belong to the stream: a start at 100 and FF D9 at
            // 298 give a length of 200.
            r.a.length = qa + 2 - a;
            lastEnd = qa;
        } else {
            reachedEnd = true;
            if (!src.stopRequested())
                src.noteCutShort();
        }
        const uint64_t e = r.a.end();
        if (e != 0 && e < src.size()) {
            const Stream b = streamAt(src, e);
            if (b.found)
                r.b.offset = b.offset;
            if (b.endFound) {
                r.b.length = b.length();
                lastEnd = b.endMarker;
            } else if (b.found) {
                reachedEnd = true;
            }
        }
        // Once a stream has no end before the file's, another pass could find no complete one.
        if (reachedEnd || lastEnd == kNotFound)
            break;
        // Going on behind the last end marker moves each pass forward, so the loop comes to an
        // end.
        x = lastEnd + 1;
    }
    return r;
}

uint64_t findTiffHeader(const PreviewSource& src, uint64_t from, bool& bigEndian) {
    const uint64_t le = src.find(from, kTiffHeaderLE, tiff::kHeaderSize);
    const uint64_t be = src.find(from, kTiffHeaderBE, tiff::kHeaderSize);
    // kNotFound is the largest value, so a missing pattern loses both comparisons without a case
    // of its own. When neither is found, the result is kNotFound and the order is set to
    // little-endian.
    bigEndian = be < le;
    return std::min(le, be);
}

} // namespace lumivex::raw
