// CR3: an ISO base media file with a thumbnail (THMB), a preview (PRVW) and the full-size JPEG of the
// first track. All numbers are big-endian; box offsets below count from a box's first byte.
#include "raw/PreviewFinders.h"

namespace lumivex::raw {

namespace {

// Where the fields read below lie, counted from a box's first byte (its size field) unless said otherwise.
constexpr uint64_t kBrandInFtyp = 64;         // "CanonCR3" in the ftyp box
constexpr uint64_t kMoovUuidSize = 8;         // size of the uuid box that opens moov
constexpr uint64_t kMoovUuidType = 12;        // its type
constexpr uint64_t kMoovHeaders = 8 + 108;    // moov's own header and a 108-byte movie header
constexpr uint64_t kPrvwTypeInUuid = 36;      // "PRVW" in its uuid box: box header, 16-byte UUID, 8 bytes
constexpr uint64_t kPrvwInUuid = 32;          // where that PRVW box starts
constexpr uint64_t kPrvwLength = 20;          // in PRVW: the JPEG's length
constexpr uint64_t kPrvwData = 24;            // in PRVW: the JPEG itself
constexpr uint64_t kLargeSizeLow = 12;        // a box of size 1: the low word of its 64-bit size
constexpr uint64_t kThmbLengthFromType = 12;  // in THMB, from its type: the JPEG's length
constexpr uint64_t kThmbDataFromType = 20;    // in THMB, from its type: the JPEG itself
constexpr uint64_t kStszSampleSize = 12;      // in stsz: the (first) sample's size
constexpr uint64_t kCo64FirstOffsetLow = 20;  // in co64: the low word of the first chunk's offset
constexpr uint64_t kCommentBoxesWithin = 512; // the CMT boxes open the file; a CMT1 farther on is not one

struct Cr3Layout {
    bool isCr3 = false;
    uint64_t walkedEnd = 0; // end of the top-level boxes walked, the limit of the track search
    uint64_t firstTrak = kNotFound;
    uint64_t prvwBox = kNotFound;
};

// A box is found by its type field; its start lies 4 bytes earlier, so a type in the first four bytes
// of the file cannot be a box.
uint64_t boxStart(uint64_t typePos) {
    return typePos >= 4 ? typePos - 4 : kNotFound;
}

// Moving on by a box's size; a size too small to hold a box header moves on one byte, so every walk ends.
uint64_t nextTypePos(const PreviewSource& s, uint64_t typePos) {
    const uint32_t size = s.u32(typePos - 4, true);
    return typePos + (size >= 8 ? size : 1);
}

Cr3Layout walkTopLevel(const PreviewSource& s) {
    Cr3Layout l;
    for (uint64_t pos = 0; pos + 4 <= s.size() && !s.stopRequested();) {
        const uint64_t box = boxStart(pos);
        if (box == kNotFound) {
            ++pos;
            continue;
        }
        const uint32_t size = s.u32(box, true);
        // A box of the file's own (the ftyp, the movie, the preview's uuid) that the file ends inside.
        const bool known =
            s.matches(pos, "ftyp", 4) || s.matches(pos, "moov", 4) || s.matches(pos, "uuid", 4);
        if (known && size >= 8)
            s.reaches(box, size);
        if (s.matches(pos, "ftyp", 4)) {
            // Canon's brand: a file that ends before the place its kind is read from was cut short there.
            if (s.matches(pos + 4, "crx ", 4))
                s.reaches(box + kBrandInFtyp, 8);
            if (!s.matches(box + kBrandInFtyp, "CanonCR3", 8))
                return Cr3Layout{};
            l.isCr3 = true;
            l.walkedEnd = size;
        } else if (s.matches(pos, "moov", 4)) {
            // The first track follows a uuid box and a 108-byte movie header.
            if (s.matches(box + kMoovUuidType, "uuid", 4))
                l.firstTrak = box + kMoovHeaders + s.u32(box + kMoovUuidSize, true);
            l.walkedEnd += size;
        } else if (s.matches(pos, "uuid", 4)) {
            if (s.matches(box + kPrvwTypeInUuid, "PRVW", 4))
                l.prvwBox = box + kPrvwInUuid;
            l.walkedEnd += size;
        } else if (s.matches(pos, "mdat", 4)) {
            if (size == 1)
                l.walkedEnd += s.u32(box + kLargeSizeLow, true);
            // The image data: a file that ends inside it was cut short there (a size of 0 runs to the end).
            const uint64_t mdatSize =
                size == 1 ? uint64_t(s.u32(box + 8, true)) << 32 | s.u32(box + kLargeSizeLow, true)
                          : uint64_t(size);
            if (mdatSize >= 8)
                s.reaches(box, mdatSize);
            break;
        } else {
            ++pos;
            continue;
        }
        pos = nextTypePos(s, pos);
    }
    return l;
}

// The THMB box among the boxes behind the last CMT1 box of the first 512 bytes.
Candidate findThumbnail(const PreviewSource& s) {
    uint64_t cmt1 = kNotFound;
    for (uint64_t p = 4; p + 4 <= std::min<uint64_t>(kCommentBoxesWithin, s.size()); ++p) {
        if (s.matches(p, "CMT1", 4))
            cmt1 = p;
    }
    if (cmt1 == kNotFound)
        return {};
    for (uint64_t pos = nextTypePos(s, cmt1); pos + 4 <= s.size() && !s.stopRequested();) {
        if (s.matches(pos, "THMB", 4))
            return Candidate{pos + kThmbDataFromType, s.u32(pos + kThmbLengthFromType, true)};
        if (s.matches(pos, "CMT2", 4) || s.matches(pos, "CMT3", 4) || s.matches(pos, "CMT4", 4))
            pos = nextTypePos(s, pos);
        else
            ++pos;
    }
    return {};
}

// The full-size JPEG: the sample size (stsz) and the first chunk offset (co64) of the first track,
// read only inside the walked boxes.
Candidate findFullSize(const PreviewSource& s, const Cr3Layout& l) {
    Candidate c;
    if (l.firstTrak == kNotFound || l.firstTrak >= s.size())
        return c;
    const uint32_t trakSize = s.u32(l.firstTrak, true);
    if (trakSize == 0 || trakSize >= l.walkedEnd)
        return c;
    const PreviewSource walked(s.data(), std::min(l.walkedEnd, s.size()));
    const uint64_t first = l.firstTrak + 4;
    for (uint64_t pos = first; pos < first + trakSize && pos + 4 <= walked.size(); ++pos) {
        if ((pos - first) % StopPoll::kInterval == 0 && s.stopRequested())
            break;
        if (walked.matches(pos, "stsz", 4)) {
            c.length = walked.u32(pos - 4 + kStszSampleSize, true);
        } else if (walked.matches(pos, "co64", 4)) {
            c.offset = walked.u32(pos - 4 + kCo64FirstOffsetLow, true);
            break;
        }
    }
    return c;
}

// Whether a box's JPEG data lies wholly inside the file.
bool insideFile(const PreviewSource& s, const Candidate& c) {
    return c.length != 0 && c.end() < s.size();
}

// A box's JPEG data to write: whole inside the file, or cut short by its end (written as far as it goes
// where it starts as a JPEG there); the file ends before one that lies past it.
bool toWrite(const PreviewSource& s, const Candidate& c) {
    if (insideFile(s, c))
        return true;
    if (c.offset >= s.size() && c.length != 0)
        s.noteCutShort();
    if (!runsPastTheEnd(s, c))
        return false;
    s.noteCutShort();
    return true;
}

} // namespace

// Written in the order thumbnail (3), preview (2), full size (1); when the boxes give none, up to three
// JPEG streams in file order: the first is the thumbnail, the third the largest.
Found findCr3Previews(const PreviewSource& s) {
    Found found;
    const Cr3Layout layout = walkTopLevel(s);
    bool foundAny = false;
    if (layout.isCr3) {
        const Candidate thumbnail = findThumbnail(s);
        Candidate preview;
        if (layout.prvwBox != kNotFound && layout.prvwBox < s.size())
            preview = Candidate{layout.prvwBox + kPrvwData, s.u32(layout.prvwBox + kPrvwLength, true)};
        const Candidate fullSize = findFullSize(s, layout);

        if (toWrite(s, thumbnail))
            found.previews.push_back({thumbnail, 3});
        if (toWrite(s, preview))
            found.previews.push_back({preview, 2});
        found.previews.push_back({fullSize, 1});
        foundAny = thumbnail.length != 0 || preview.length != 0 || fullSize.length != 0;
    }

    if (!foundAny) {
        uint64_t from = 0;
        for (int i = 0; i < 3; ++i) {
            const Stream st = findStream(s, from, MarkerSet{0xDB, 0xC4, 0xE0});
            if (!st.endFound || st.endMarker + 2 >= s.size())
                break;
            // A stream at 0 is the input itself (a JPEG named .CR3), not a preview inside it.
            if (st.offset != 0)
                found.previews.push_back({st.candidate(), 3 - i});
            from = st.endMarker;
        }
    }
    return found;
}

} // namespace lumivex::raw
