// Extractors whose previews are reached through TIFF directories: ARW, BAY, CR2, NEF, NRW, ORF, PEF, RAF,
// RW2, SR2, SRF and TIFF/TIF.
#include "raw/PreviewFinders.h"

namespace lumivex::raw {

namespace {

bool hasLeHeader(const PreviewSource& s) {
    return s.matches(0, kTiffHeaderLE, tiff::kHeaderSize);
}
bool hasBeHeader(const PreviewSource& s) {
    return s.matches(0, kTiffHeaderBE, tiff::kHeaderSize);
}

// IFD1's offset: the next-directory field behind IFD0's entries; at `ifd0` itself when IFD0's count is 0
// or not below the file size (those counts cannot describe entries that fit in the file).
uint32_t ifd1FieldGuarded(const TiffView& t, uint64_t ifd0) {
    const uint16_t n = t.count(ifd0);
    if (n == 0 || n >= t.source().size())
        return t.source().u32(ifd0, t.bigEndian());
    return t.source().u32(TiffView::entryPos(ifd0, n), t.bigEndian());
}

// The CR2 direct search: the first two FF D8 FF C4/DB streams; the second is candidate 1.
void cr2DirectSearch(const PreviewSource& s, Candidate& c1, Candidate& c2) {
    const MarkerSet markers{0xC4, 0xDB};
    const Stream first = findStream(s, 0, markers);
    if (!first.found)
        return;
    c2 = first.candidate();
    const uint64_t behind = c2.end();
    if (behind != 0 && behind < s.size())
        c1 = findStream(s, behind, markers).candidate();
}

} // namespace

Found findArwPreviews(const PreviewSource& s) {
    Candidate c1, c2;
    if (hasLeHeader(s)) {
        const TiffView t(s, false, false);
        c1 = t.pairAtFirst(tiff::kFirstDirectory);
        const uint16_t n = t.count(tiff::kFirstDirectory);
        if (n != 0 && n < s.size()) {
            const uint32_t ifd1 = t.nextDirectory(tiff::kFirstDirectory);
            if (ifd1 != 0)
                c2 = t.pairContinuing(ifd1);
        }
        checkBoth(s, c1, c2);
    }
    fallbackWhenBothEmpty(s, c1, c2);
    return Found::numbered({c1, c2});
}

Found findBayPreviews(const PreviewSource& s) {
    Candidate c;
    int byteOrder = -1;
    bool big = false;
    const uint64_t h = findTiffHeader(s, 0, big);
    if (h != kNotFound) {
        byteOrder = big ? 1 : 0;
        noteTiffCutShort(s, h);
        const TiffView t(s, big, true, h);
        const uint64_t ifd1 = h + t.nextDirectory(h + tiff::kFirstDirectory);
        c = t.pairAtFirst(ifd1);
        checkStartsJpeg(s, c);
    }
    if (c.empty())
        c = fallbackOne(s, {});
    Found found = Found::numbered({c});
    found.bigEndian = byteOrder;
    return found;
}

Found findCr2Previews(const PreviewSource& s) {
    Candidate c1, c2;
    const TiffView t(s, false, false);
    // CR2 puts "CR", version 2.0 and the raw directory's offset behind the TIFF header, so IFD0 starts at 16.
    constexpr uint64_t kCr2FirstDirectory = 16;
    const bool isCr2 =
        s.matches(0, {0x49, 0x49, 0x2A, 0x00}) && s.matches(tiff::kHeaderSize, {0x43, 0x52, 0x02, 0x00});
    // IFD0 is read for its link to IFD1 alone; a file that ends inside it was cut short there.
    if (isCr2)
        t.usableCount(kCr2FirstDirectory);
    const uint64_t ifd1 = isCr2 ? t.nextDirectory(kCr2FirstDirectory) : 0;
    const uint16_t d = isCr2 ? t.count(ifd1) : 0;
    if (d == 0) {
        cr2DirectSearch(s, c1, c2);
    } else {
        // CR2 writers keep the thumbnail directory short; a longer one is not taken for it.
        if (d <= 54)
            c2 = t.pairContinuing(ifd1);
        // The large preview is an image strip; its tags are found by their bytes anywhere in the file.
        const uint64_t strip = s.find(0, {0x11, 0x01});
        if (strip != kNotFound) {
            c1.offset = s.u32(strip + tiff::kFieldOffset, false);
            const uint64_t count = s.find(strip + tiff::kEntrySize, {0x17, 0x01});
            if (count != kNotFound)
                c1.length = s.u32(count + tiff::kFieldOffset, false);
        }
    }
    checkBoth(s, c1, c2);
    fallbackWhenBothEmpty(s, c1, c2);
    return Found::numbered({c1, c2});
}

Found findNefPreviews(const PreviewSource& s) {
    Candidate c1, c2;
    const bool big = hasBeHeader(s);
    const TiffView t(s, big, true);
    const uint32_t exif = t.firstField(tiff::kFirstDirectory, tiff::kTagExifDirectory);
    const uint32_t makerNote = t.firstField(exif, tiff::kTagMakerNote);
    if (makerNote != 0 && s.reaches(makerNote, 5) && s.matches(makerNote, "Nikon", 5)) {
        // The maker note holds a TIFF structure of its own whose offsets count from its header at +10
        // (behind "Nikon", a 0 byte and a 4-byte version); its values are read in the file's byte order.
        constexpr uint64_t kNikonTiffHeader = 10;
        const uint64_t base = uint64_t(makerNote) + kNikonTiffHeader;
        const TiffView inner(s, big, true, base);
        const uint32_t previewDir =
            inner.firstField(base + tiff::kFirstDirectory, tiff::kTagPreviewDirectory);
        c2 = inner.pairContinuing(base + previewDir);
        c1 = streamBehind(s, c2);
    }
    checkBoth(s, c1, c2);
    fallbackWhenBothEmpty(s, c1, c2);
    return Found::numbered({c1, c2});
}

Found findNrwPreviews(const PreviewSource& s) {
    Candidate c1, c2;
    if (hasLeHeader(s)) {
        const TiffView t(s, false, false);
        const uint64_t subIfds = t.findEntry(tiff::kFirstDirectory, tiff::kTagSubDirectories);
        if (subIfds != kNotFound) {
            // The search for the JPEG pair goes on behind the sub-directories' entry.
            const uint16_t next =
                uint16_t((subIfds - tiff::kFirstDirectory - tiff::kCountSize) / tiff::kEntrySize + 1);
            c1 = t.pairAtFirst(tiff::kFirstDirectory, next);
            const uint32_t list = t.field(subIfds);
            if (list != 0 && s.reaches(list, 4))
                c2 = t.pairContinuing(s.u32(list, false));
        }
        checkBoth(s, c1, c2);
    }
    ScanForm form;
    form.markers = MarkerSet{0xDB, 0xC4, 0xDA};
    form.checkFollow = true;
    form.follow = MarkerSet{0xDB, 0xC4};
    form.minHitTail = 8;
    fallbackWhenBothEmpty(s, c1, c2, form);
    return Found::numbered({c1, c2});
}

Found findOrfPreviews(const PreviewSource& s) {
    Candidate c1, c2;
    if (s.matches(0, "IIRO", 4)) {
        const TiffView t(s, false, false);
        c2 = t.pairAtFirst(t.nextDirectory(tiff::kFirstDirectory));
    }
    if (c2.end() == 0)
        c2 = streamAt(s, 0).candidate();
    c1 = streamBehind(s, c2);
    checkBoth(s, c1, c2);
    fallbackWhenBothEmpty(s, c1, c2);
    return Found::numbered({c1, c2});
}

Found findPefPreviews(const PreviewSource& s) {
    Candidate c1, c2;
    const bool big = hasBeHeader(s);
    const TiffView t(s, big, true);
    const uint32_t exif = t.firstField(tiff::kFirstDirectory, tiff::kTagExifDirectory);
    const uint64_t makerNote = t.firstField(exif, tiff::kTagMakerNote);
    if (makerNote != 0 && s.reaches(makerNote, 4) && s.matches(makerNote, "AOC\0", 4)) {
        // Its directory follows "AOC", a 0 byte and the byte order; a file that ends inside it was cut short.
        constexpr uint64_t kMakerDirectory = 6;
        t.usableCount(makerNote + kMakerDirectory);
        // The preview's length is tag 0x0003, usually the third or fourth entry of the maker note
        // directory (behind "AOC", a 0 byte, the byte order and the count); its offset is the field of
        // the entry behind it. When the third entry holds it, the place looked at next is 64 bytes in.
        constexpr uint64_t kThirdEntry = 8 + 2 * tiff::kEntrySize;
        constexpr uint64_t kFourthEntry = 8 + 3 * tiff::kEntrySize;
        constexpr uint64_t kProbeBehindThird = 64;
        constexpr uint64_t kOffsetField = tiff::kEntrySize + tiff::kFieldOffset; // of the entry behind
        uint64_t probe = makerNote + kFourthEntry;
        if (s.matches(makerNote + kThirdEntry, {0x00, 0x03})) {
            c1.length = s.u32(makerNote + kThirdEntry + tiff::kFieldOffset, big);
            c1.offset = s.u32(makerNote + kThirdEntry + kOffsetField, big);
            probe = makerNote + kProbeBehindThird;
        }
        if (s.matches(probe, {0x00, 0x03})) {
            c1.length = s.u32(probe + tiff::kFieldOffset, big);
            c1.offset = s.u32(probe + kOffsetField, big);
        }
    }
    c2 = t.pairAtFirst(t.nextDirectory(tiff::kFirstDirectory));
    checkBoth(s, c1, c2);
    ScanForm form;
    form.checkFollow = true;
    form.follow = MarkerSet{0xC0, 0xDB};
    form.endAnywhere = true;
    fallbackWhenBothEmpty(s, c1, c2, form);
    return Found::numbered({c1, c2}, QStringLiteral(".jpeg"));
}

Found findRafPreviews(const PreviewSource& s) {
    Candidate c1, c2;
    bool big = false;
    const uint64_t base = findTiffHeader(s, 0, big);
    if (base != kNotFound && base + 4 < s.size()) {
        const TiffView t(s, big, true, base);
        c2 = t.pairAtFirst(base + ifd1FieldGuarded(t, base + tiff::kFirstDirectory));
    }
    // The RAF header: the embedded JPEG's offset and length are its big-endian fields at 84 and 88; the
    // raw data's header and the raw data follow as two more such pairs.
    constexpr uint64_t kRafJpegOffsetField = 84;
    constexpr uint64_t kRafJpegLengthField = 88;
    constexpr uint64_t kRafPairs = 3;
    const uint64_t fuji = s.find(0, "FUJIFILM", 8);
    for (uint64_t pair = 0; fuji != kNotFound && pair < kRafPairs; ++pair) {
        const uint64_t field = fuji + kRafJpegOffsetField + 8 * pair;
        if (s.reaches(field, 8) && s.u32(field + 4, true) != 0)
            s.reaches(s.u32(field, true), s.u32(field + 4, true));
    }
    if (fuji != kNotFound && s.reaches(fuji + kRafJpegOffsetField, 8))
        c1 = Candidate{s.u32(fuji + kRafJpegOffsetField, true), s.u32(fuji + kRafJpegLengthField, true)};
    checkBoth(s, c1, c2);
    fallbackWhenBothEmpty(s, c1, c2);
    return Found::numbered({c1, c2});
}

Found findRw2Previews(const PreviewSource& s) {
    Candidate c1, c2;
    bool big = false;
    const uint64_t base = findTiffHeader(s, 0, big);
    if (base != kNotFound) {
        const TiffView t(s, big, true, base);
        const uint64_t ifd1 = base + t.nextDirectory(base + tiff::kFirstDirectory);
        if (t.usableCount(ifd1) != 0) {
            c2 = t.pairAtFirst(ifd1);
            c1 = streamBehind(s, c2);
        } else {
            const PairResult found = app1Search(s, ifd1 + 2);
            c2 = found.a;
            c1 = found.b;
        }
        checkBoth(s, c1, c2);
    }
    fallbackWhenBothEmpty(s, c1, c2);
    return Found::numbered({c1, c2});
}

Found findSr2Previews(const PreviewSource& s) {
    Candidate c1, c2;
    if (s.matches(0, {0x49, 0x49, 0x2A, 0x00})) {
        const TiffView t(s, false, false);
        c1 = t.pairContinuing(tiff::kFirstDirectory);
        const uint32_t ifd1 = ifd1FieldGuarded(t, tiff::kFirstDirectory);
        if (ifd1 != 0)
            c2 = t.pairContinuing(ifd1);
        checkBoth(s, c1, c2);
    }
    fallbackWhenBothEmpty(s, c1, c2);
    return Found::numbered({c1, c2});
}

Found findSrfPreviews(const PreviewSource& s) {
    Candidate c;
    if (hasLeHeader(s)) {
        const TiffView t(s, false, false);
        const uint32_t ifd1 = t.nextDirectory(tiff::kFirstDirectory);
        if (ifd1 != 0)
            c = t.pairContinuing(ifd1);
    }
    checkStartsJpeg(s, c);
    if (c.empty()) {
        ScanForm form;
        form.endAnywhere = true;
        c = fallbackOne(s, form);
    }
    return Found::numbered({c});
}

Found findTiffPreviews(const PreviewSource& s) {
    const bool big = s.matches(0, {0x4D, 0x4D, 0x00, 0x2A});
    const TiffView t(s, big, true);
    const uint64_t ifd0 = s.u32(4, big);

    // The Photoshop resources (or the Exif directory in front of them) give where the search starts.
    uint64_t start = 0;
    const uint16_t n = t.usableCount(ifd0);
    for (uint16_t k = 0; k < n && !s.stopRequested(); ++k) {
        const uint64_t entry = TiffView::entryPos(ifd0, k);
        if (t.tagIs(entry, tiff::kTagExifDirectory) || t.tagIs(entry, tiff::kTagPhotoshopResources)) {
            start = t.field(entry);
            break;
        }
    }

    Candidate c;
    if (s.reaches(start)) {
        const uint64_t older = s.find(start, "8BIM\x04\x09", 6);
        const uint64_t newer = s.find(start, "8BIM\x04\x0C", 6);
        const uint64_t resource = std::min(older, newer);
        // The thumbnail's JPEG data follows the resource's signature and ID (6 bytes), an empty name (2),
        // the data size (4) and a 28-byte thumbnail header.
        constexpr uint64_t kResourceToJpeg = 6 + 2 + 4 + 28;
        const uint64_t jpeg = resource == kNotFound ? kNotFound : resource + kResourceToJpeg;
        if (resource != kNotFound && s.reaches(jpeg, 2) && s.matches(jpeg, {0xFF, 0xD8})) {
            c.offset = jpeg;
            const uint64_t q = s.findEndMarker(jpeg);
            if (q != kNotFound)
                c.length = q + 2 - jpeg;
            else if (!s.stopRequested())
                s.noteCutShort(); // the thumbnail has no end: the file ends inside it
        }
    }
    checkStartsJpeg(s, c);
    if (c.empty()) {
        ScanForm form;
        form.endAnywhere = true;
        c = fallbackOne(s, form);
    }
    return Found::numbered({c});
}

} // namespace lumivex::raw
