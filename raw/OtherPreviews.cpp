// Extractors with structures of their own or byte searches: CRW, DNG, ERF, MRW, RAW and SRW.
#include "raw/PreviewFinders.h"

namespace lumivex::raw {

namespace {

// ERF and MRW store their preview with a damaged first byte: the candidate starts at the D8.
void keepWhenAtD8(const PreviewSource& s, Candidate& c) {
    if (!c.empty() && c.offset >= s.size())
        s.noteCutShort();
    if (s.byteAt(c.offset) != 0xD8)
        c = Candidate{};
}

// First position at or behind `from` where `lead` stands followed by FF DB or FF C4; the candidate
// starts `startSkip` bytes into that match and ends behind the first FF D9 from `endFrom` bytes on.
Candidate scanDamagedStart(const PreviewSource& s, std::initializer_list<uint8_t> lead, uint64_t startSkip,
                           uint64_t endFrom) {
    const uint64_t leadSize = lead.size();
    for (uint64_t p = 0;; ++p) {
        p = s.find(p, lead);
        if (p == kNotFound)
            return {};
        const uint8_t marker = s.byteAt(p + leadSize + 1);
        if (s.byteAt(p + leadSize) != 0xFF || !(marker == 0xDB || marker == 0xC4) ||
            !s.contains(p + leadSize, 2))
            continue;
        const uint64_t q = s.findEndMarker(p + endFrom);
        if (q == kNotFound) {
            if (!s.stopRequested())
                s.noteCutShort(); // the stream has no end: the file ends inside it
            return {};
        }
        return Candidate{p + startSkip, q + 2 - (p + startSkip)};
    }
}

// The SRW search: inside each FF D8 FF DB stream, A is the next FF D8 behind its start and B the stream
// behind A; the values of the last pass that found them.
PairResult srwSearch(const PreviewSource& s, uint64_t from) {
    PairResult r;
    uint64_t aEnd = 0;
    for (uint64_t p = from;;) {
        p = s.find(p, {0xFF, 0xD8, 0xFF, 0xDB});
        if (p == kNotFound)
            break;
        const uint64_t a = s.find(p + 4, {0xFF, 0xD8});
        if (a == kNotFound)
            break;
        r.a.offset = a;
        uint64_t lastEnd = kNotFound;
        const uint64_t qa = a + 2 < s.size() ? s.findEndMarker(a + 2) : kNotFound;
        if (qa != kNotFound) {
            r.a.length = qa + 2 - a;
            aEnd = qa + 2;
            lastEnd = qa;
        } else if (!s.stopRequested()) {
            s.noteCutShort();
        }
        bool bReachedEnd = false;
        if (aEnd != 0 && aEnd < s.size()) {
            const Stream b = streamAt(s, aEnd);
            if (b.found) {
                r.b.offset = b.offset;
                bReachedEnd = !b.endFound;
            }
            if (b.endFound) {
                r.b.length = b.length();
                lastEnd = b.endMarker;
            }
        }
        if (qa == kNotFound || bReachedEnd)
            break;
        p = lastEnd + 1;
    }
    return r;
}

} // namespace

Found findCrwPreviews(const PreviewSource& s) {
    Candidate c;
    if (s.matches(0, {0x49, 0x49, 0x1A, 0x00}) && s.size() >= 4) {
        // The heap's root directory is named by the last four bytes; its offsets count from the heap
        // start at 26. Entries are 10 bytes: tag, data length, data offset.
        constexpr uint64_t heap = 26;
        constexpr uint64_t kCrwEntrySize = 10;
        constexpr uint16_t kCrwTagJpeg = 0x2007;
        const uint64_t dir = heap + s.u32(s.size() - 4, false);
        const uint16_t n = s.contains(dir, tiff::kCountSize) ? s.u16(dir, false) : 0;
        // The root directory lies at the end of the heap, named by its last four bytes: where those do not
        // lead to one whose entries end in front of them, the file's end is gone; it was cut short.
        if (!TiffView::countUsable(n) || !s.contains(dir, tiff::kCountSize + kCrwEntrySize * uint64_t(n) + 4))
            s.noteCutShort();
        for (uint16_t k = 0; TiffView::countUsable(n) && k < n && !s.stopRequested(); ++k) {
            const uint64_t entry = dir + tiff::kCountSize + kCrwEntrySize * uint64_t(k);
            if (s.contains(entry, 2) && s.u16(entry, false) == kCrwTagJpeg) {
                c = Candidate{heap + s.u32(entry + 6, false), s.u32(entry + 2, false)};
                break;
            }
        }
    }
    checkStartsJpeg(s, c);
    if (c.empty())
        c = fallbackOne(s, {});
    return Found::numbered({c});
}

Found findDngPreviews(const PreviewSource& s) {
    Candidate c1, c2;

    if (s.matches(0, kTiffHeaderLE, tiff::kHeaderSize)) {
        c1 = findStream(s, 0, MarkerSet{0xEE}).candidate();
        checkStartsJpeg(s, c1);
        if (c1.empty()) {
            ScanForm form;
            form.markers = MarkerSet{0xDB, 0xC4, 0xEE};
            c1 = fallbackOne(s, form);
        }
        return Found::numbered({c1});
    }

    if (s.matches(0, kTiffHeaderBE, tiff::kHeaderSize)) {
        // DNGPrivateData holds the camera maker's own TIFF structure with a preview directory.
        const TiffView t(s, true, true);
        const uint64_t privateData = t.firstField(tiff::kFirstDirectory, tiff::kTagDngPrivateData);
        if (privateData != 0)
            s.reaches(privateData, tiff::kHeaderSize);
        uint64_t header = kNotFound;
        bool big = true;
        // Its header lies a few bytes in, behind the private data's own signature and counts; one not
        // found within this window is taken as absent.
        constexpr uint64_t kPrivateHeaderWindow = 50;
        for (uint64_t h = privateData; h < privateData + kPrivateHeaderWindow && !s.stopRequested(); ++h) {
            if (s.matches(h, kTiffHeaderLE, tiff::kHeaderSize) ||
                s.matches(h, kTiffHeaderBE, tiff::kHeaderSize)) {
                header = h;
                big = s.matches(h, kTiffHeaderBE, tiff::kHeaderSize);
                break;
            }
        }
        if (header != kNotFound) {
            const TiffView inner(s, big, true, header);
            const uint64_t previewDir =
                header + inner.firstField(header + tiff::kFirstDirectory, tiff::kTagPreviewDirectory);
            c2 = inner.pairAtFirst(previewDir);
            const uint64_t behind = c2.end();
            if (behind != 0 && behind < s.size())
                c1 = findStream(s, behind, MarkerSet{0xEE}).candidate();
        }
        checkBoth(s, c1, c2);
        ScanForm form;
        form.markers = MarkerSet{0xDB, 0xE0, 0xC4, 0xEE};
        fallbackWhenBothEmpty(s, c1, c2, form);
        return Found::numbered({c1, c2});
    }

    if (s.matches(0, {0x4D, 0x4D, 0x00, 0x2A, 0x00, 0x00, 0x00, 0x12}) || s.matches(0, {0xFF, 0xD8})) {
        const TiffView t(s, true, false);
        uint64_t value = 0;
        // Where the header above says IFD0 starts; a file that starts with FF D8 is read there too.
        constexpr uint64_t kIfd0 = 0x12;
        const uint16_t n = t.count(kIfd0);
        for (uint16_t k = 0; TiffView::countUsable(n) && k < n && !s.stopRequested(); ++k) {
            const uint64_t entry = TiffView::entryPos(kIfd0, k);
            if (s.matches(entry, {0xC6, 0x34}) || s.matches(entry, {0x34, 0xC6}) ||
                s.matches(entry, {0x01, 0x11})) {
                value = t.field(entry);
                break;
            }
        }
        if (value != 0)
            s.reaches(value, 2);
        bool lookBehind = value == 0;
        bool fromValue = false;
        if (value != 0 && value < s.size() && s.matches(value, {0xFF, 0xD8})) {
            const uint64_t endFrom = s.matches(value + 2, {0xFF, 0xE0}) ? value + 4 : value;
            const uint64_t q = s.findEndMarker(endFrom);
            if (q != kNotFound) {
                c1 = Candidate{value, q + 2 - value};
                fromValue = true;
                lookBehind = true;
            } else if (!s.stopRequested()) {
                s.noteCutShort(); // the preview has no end: the file ends inside it
            }
        }
        if (!fromValue)
            c1 = findStream(s, 0, MarkerSet{0xE0, 0xDB}).candidate();
        const uint64_t behind = c1.end();
        if (lookBehind && behind < s.size() && s.matches(behind, {0xFF, 0xD8, 0xFF, 0xE0})) {
            c2.offset = behind;
            const uint64_t q = behind + 4 < s.size() ? s.findEndMarker(behind + 4) : kNotFound;
            if (q != kNotFound)
                c2.length = q + 2 - behind;
            else if (!s.stopRequested())
                s.noteCutShort();
        }
        checkBoth(s, c1, c2);
        ScanForm form;
        form.markers = MarkerSet{0xE0, 0xDB, 0xC4};
        fallbackWhenBothEmpty(s, c1, c2, form);
        return Found::numbered({c1, c2});
    }

    // No known header: the first complete JPEG stream of the file, as it stands.
    const Stream stream = findStream(s, 0, MarkerSet{0xE0, 0xDB, 0xEE});
    if (stream.endFound)
        return Found::numbered({stream.candidate()});
    return {};
}

Found findErfPreviews(const PreviewSource& s) {
    Candidate c;
    const bool big = s.matches(0, kTiffHeaderBE, tiff::kHeaderSize);
    const TiffView t(s, big, true);
    const uint32_t exif = t.firstField(tiff::kFirstDirectory, tiff::kTagExifDirectory);
    const uint64_t makerNote = t.firstField(exif, tiff::kTagMakerNote);
    // Behind the 8-byte signature lies the maker note's directory; tag 0x0280 is the preview.
    constexpr uint64_t kEpsonSignatureSize = 8;
    constexpr uint16_t kEpsonTagPreview = 0x0280;
    if (makerNote != 0 && s.reaches(makerNote, kEpsonSignatureSize) &&
        s.matches(makerNote, "EPSON\0\x01\0", kEpsonSignatureSize)) {
        const uint64_t entry = t.findEntry(makerNote + kEpsonSignatureSize, kEpsonTagPreview);
        if (entry != kNotFound)
            c = Candidate{uint64_t(t.field(entry)) + 1, s.u32(entry + 4, big)};
    }
    keepWhenAtD8(s, c);
    if (c.empty())
        c = scanDamagedStart(s, {0xEE, 0xD8}, 1, 4);
    return Found::numbered({c}, QStringLiteral(".jpg"), true);
}

Found findMrwPreviews(const PreviewSource& s) {
    Candidate c;
    // The MRM block's length says where the image data starts; a file that ends before it was cut short.
    if (s.matches(0, "\0MRM", 4))
        s.reaches(0, 8 + uint64_t(s.u32(4, true)));
    bool big = false;
    const uint64_t h = findTiffHeader(s, 0, big);
    if (h != kNotFound) {
        const TiffView t(s, big, true, h);
        const uint64_t exif = h + t.firstField(h + tiff::kFirstDirectory, tiff::kTagExifDirectory);
        const uint64_t makerNote = h + t.firstField(exif, tiff::kTagMakerNote);
        // The maker note's thumbnail offset and length; the offset is one short of the D8.
        constexpr uint16_t kMinoltaTagThumbnailOffset = 0x0088;
        constexpr uint16_t kMinoltaTagThumbnailLength = 0x0089;
        c = t.pairContinuing(makerNote, kMinoltaTagThumbnailOffset, kMinoltaTagThumbnailLength, 1);
    }
    keepWhenAtD8(s, c);
    if (c.empty())
        c = scanDamagedStart(s, {0xD8}, 0, 3);
    return Found::numbered({c}, QStringLiteral(".jpg"), true);
}

Found findRawPreviews(const PreviewSource& s) {
    PairResult found;
    if (s.matches(0, "IIU\0", 4)) {
        const TiffView t(s, false, false);
        const uint64_t jpeg = t.firstField(tiff::kFirstDirectory, tiff::kTagPanasonicJpeg);
        if (jpeg != 0)
            s.reaches(jpeg, 4);
        if (jpeg != 0 && jpeg < s.size() && s.matches(jpeg, {0xFF, 0xD8, 0xFF, 0xE1}))
            found = app1Search(s, jpeg, true);
    } else {
        found = app1Search(s, 0);
    }
    Candidate c1 = found.b, c2 = found.a;
    checkBoth(s, c1, c2);
    fallbackWhenBothEmpty(s, c1, c2);
    return Found::numbered({c1, c2});
}

Found findSrwPreviews(const PreviewSource& s) {
    PairResult found;
    if (s.matches(0, {0x4D, 0x4D, 0x00, 0x2A})) {
        const uint16_t n = s.u16(tiff::kFirstDirectory, true);
        const uint32_t ifd1 = (n == 0 || n >= s.size())
                                  ? s.u32(tiff::kFirstDirectory, true)
                                  : s.u32(TiffView::entryPos(tiff::kFirstDirectory, n), true);
        if (ifd1 != 0) {
            if (s.reaches(ifd1, tiff::kCountSize) && TiffView::countUsable(s.u16(ifd1, true))) {
                const uint64_t a = s.find(uint64_t(ifd1) + 2, {0xFF, 0xD8});
                if (a != kNotFound) {
                    found.a.offset = a;
                    const uint64_t q = a + 2 < s.size() ? s.findEndMarker(a + 2) : kNotFound;
                    if (q != kNotFound)
                        found.a.length = q + 2 - a;
                    else if (!s.stopRequested())
                        s.noteCutShort();
                    found.b = streamBehind(s, found.a);
                }
            } else {
                found = srwSearch(s, uint64_t(ifd1) + 2);
            }
        }
    } else {
        found = srwSearch(s, 0);
    }
    Candidate c1 = found.b, c2 = found.a;
    checkBoth(s, c1, c2);
    fallbackWhenBothEmpty(s, c1, c2);
    return Found::numbered({c1, c2});
}

} // namespace lumivex::raw
