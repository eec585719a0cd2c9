#include "jpeg/ExifImages.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <utility>

namespace lumivex::jpeg {

namespace {

constexpr int64_t kLongestSegment = 2 + 0xFFFF; // marker and body of an APP segment at the most
constexpr int kMaxDirectories = 32;             // far more than a camera's Exif holds
constexpr uint32_t kMaxSubDirectories = 8;

constexpr uint16_t kTagWidth = 0x0100;
constexpr uint16_t kTagHeight = 0x0101;
constexpr uint16_t kTagMake = 0x010F;
constexpr uint16_t kTagSubDirectories = 0x014A;
constexpr uint16_t kTagJpegOffset = 0x0201;
constexpr uint16_t kTagJpegLength = 0x0202;
constexpr uint16_t kTagExifDirectory = 0x8769;
constexpr uint16_t kTagMakerNote = 0x927C;
constexpr uint16_t kTagPixelWidth = 0xA002;
constexpr uint16_t kTagPixelHeight = 0xA003;
constexpr uint16_t kTagNikonPreviewDirectory = 0x0011;
constexpr uint16_t kTagOlympusCameraSettings = 0x2020;
constexpr uint16_t kTagOlympusPreviewStart = 0x0101;
constexpr uint16_t kTagOlympusPreviewLength = 0x0102;
constexpr uint16_t kTagMinoltaPreviewStart = 0x0088;
constexpr uint16_t kTagMinoltaPreviewLength = 0x0089;

constexpr uint16_t kTypeShort = 3;

// What a directory is, which says which of its tags place an image and which lead to other directories.
enum class Kind {
    Ifd0,
    Chained,
    Exif,
    Sub,
    NikonMakerNote,
    NikonPreview,
    OlympusMakerNote,
    OlympusCamera,
    MinoltaMakerNote
};

// A TIFF structure: its bytes from the point its offsets count from, where that point lies in the file,
// and its byte order.
struct Tiff {
    ByteReader bytes;
    int64_t inFile = 0;
    bool bigEndian = false;
};

struct Entry {
    uint16_t tag = 0;
    uint16_t type = 0;
    uint32_t count = 0;
    uint32_t value = 0; // the value itself where it fits in the entry (a SHORT or a LONG), else its offset
};

struct Directory {
    Tiff tiff;
    uint32_t offset = 0;
    Kind kind = Kind::Ifd0;
};

// The byte order "II" or "MM" at `at` of `bytes`; false where it is neither.
bool byteOrderAt(const ByteReader& bytes, size_t at, bool& bigEndian) {
    const uint8_t first = bytes.byteAt(at), second = bytes.byteAt(at + 1);
    if (first != second || (first != 'I' && first != 'M'))
        return false;
    bigEndian = first == 'M';
    return true;
}

// The byte order of a TIFF header (the byte order, then 42) at `at` of `bytes`; false where there is none.
bool tiffHeaderAt(const ByteReader& bytes, size_t at, bool& bigEndian) {
    if (!byteOrderAt(bytes, at, bigEndian))
        return false;
    ByteReader magic = bytes.from(at + 2);
    return magic.u16(bigEndian) == 42 && magic.ok();
}

// The image offset and length tags a directory of this kind holds, or {0, 0}.
std::pair<uint16_t, uint16_t> imageTags(Kind kind) {
    switch (kind) {
    case Kind::Ifd0:
    case Kind::Chained:
    case Kind::Sub:
    case Kind::NikonPreview:
        return {kTagJpegOffset, kTagJpegLength};
    case Kind::OlympusCamera:
        return {kTagOlympusPreviewStart, kTagOlympusPreviewLength};
    case Kind::MinoltaMakerNote:
        return {kTagMinoltaPreviewStart, kTagMinoltaPreviewLength};
    default:
        return {0, 0};
    }
}

// A side of a JPEG image is at most 65535 pixels: a larger value is no size of one.
int sideOf(uint32_t value) {
    return value <= 0xFFFF ? int(value) : 0;
}

class ExifWalk {
public:
    explicit ExifWalk(ExifImages& out) : m_out(out) {}

    void run(const Tiff& main, uint32_t ifd0) {
        follow(main, ifd0, Kind::Ifd0);
        // A copy: reading a directory adds to the list.
        for (size_t next = 0; next < m_pending.size(); ++next)
            read(Directory(m_pending[next]));
        if (m_out.photoWidth <= 0 || m_out.photoHeight <= 0) {
            m_out.photoWidth = m_frameWidth;
            m_out.photoHeight = m_frameHeight;
        }
    }

private:
    void follow(const Tiff& tiff, uint32_t offset, Kind kind) {
        if (offset != 0 && m_pending.size() < size_t(kMaxDirectories))
            m_pending.push_back({tiff, offset, kind});
    }

    void read(const Directory& dir) {
        // A directory is read once: offsets that lead back make no loop.
        const int64_t at = dir.tiff.inFile + int64_t(dir.offset);
        if (std::find(m_seen.begin(), m_seen.end(), at) != m_seen.end())
            return;
        m_seen.push_back(at);
        ByteReader r = dir.tiff.bytes.from(dir.offset);
        const bool big = dir.tiff.bigEndian;
        const uint16_t count = r.u16(big);
        const auto [offsetTag, lengthTag] = imageTags(dir.kind);
        int64_t imageOffset = -1, imageLength = 0;
        // A file cut inside the directory keeps the entries before the cut.
        for (uint16_t k = 0; k < count && r.canRead(12); ++k) {
            Entry e;
            e.tag = r.u16(big);
            e.type = r.u16(big);
            e.count = r.u32(big);
            ByteReader field = r.child(4);
            e.value = e.type == kTypeShort && e.count == 1 ? field.u16(big) : field.u32(big);
            if (offsetTag && e.tag == offsetTag)
                imageOffset = e.value;
            else if (lengthTag && e.tag == lengthTag)
                imageLength = e.value;
            take(dir, e);
        }
        if (imageOffset > 0 && imageLength > 0)
            m_out.imageStarts.push_back(dir.tiff.inFile + imageOffset);
        if ((dir.kind == Kind::Ifd0 || dir.kind == Kind::Chained) && r.canRead(4))
            follow(dir.tiff, r.u32(big), Kind::Chained);
    }

    void take(const Directory& dir, const Entry& e) {
        switch (dir.kind) {
        case Kind::Ifd0:
            if (e.tag == kTagExifDirectory)
                follow(dir.tiff, e.value, Kind::Exif);
            else if (e.tag == kTagSubDirectories)
                subDirectories(dir.tiff, e);
            else if (e.tag == kTagMake)
                m_minolta =
                    textStartsWith(dir.tiff, e, "Minolta") || textStartsWith(dir.tiff, e, "Konica Minolta");
            else if (e.tag == kTagWidth)
                m_frameWidth = sideOf(e.value);
            else if (e.tag == kTagHeight)
                m_frameHeight = sideOf(e.value);
            break;
        case Kind::Exif:
            if (e.tag == kTagPixelWidth)
                m_out.photoWidth = sideOf(e.value);
            else if (e.tag == kTagPixelHeight)
                m_out.photoHeight = sideOf(e.value);
            else if (e.tag == kTagMakerNote)
                makerNote(dir.tiff, e.value);
            break;
        case Kind::NikonMakerNote:
            if (e.tag == kTagNikonPreviewDirectory)
                follow(dir.tiff, e.value, Kind::NikonPreview);
            break;
        case Kind::OlympusMakerNote:
            if (e.tag == kTagOlympusCameraSettings)
                follow(dir.tiff, e.value, Kind::OlympusCamera);
            break;
        default:
            break;
        }
    }

    // Whether the text of an ASCII entry starts with `text`, in any case ("KONICA MINOLTA", "Minolta Co.").
    bool textStartsWith(const Tiff& tiff, const Entry& e, const char* text) const {
        const size_t length = std::strlen(text);
        if (e.count < length)
            return false;
        // Up to four characters stand in the entry itself; these names are longer.
        const ByteReader s = tiff.bytes.sub(e.value, length);
        if (!s.ok())
            return false;
        for (size_t i = 0; i < length; ++i) {
            if (std::tolower(s.byteAt(i)) != std::tolower(uint8_t(text[i])))
                return false;
        }
        return true;
    }

    void subDirectories(const Tiff& tiff, const Entry& e) {
        if (e.count == 1) {
            follow(tiff, e.value, Kind::Sub);
            return;
        }
        ByteReader offsets = tiff.bytes.from(e.value);
        for (uint32_t k = 0; k < std::min(e.count, kMaxSubDirectories) && offsets.canRead(4); ++k)
            follow(tiff, offsets.u32(tiff.bigEndian), Kind::Sub);
    }

    // The maker note at `offset` of the main structure, in the forms whose previews are known.
    void makerNote(const Tiff& main, uint32_t offset) {
        const ByteReader note = main.bytes.from(offset);
        if (!note.ok())
            return;
        const int64_t inFile = main.inFile + int64_t(offset);
        auto startsWith = [&](const char* text, size_t length) {
            return note.size() >= length && std::memcmp(note.data(), text, length) == 0;
        };
        bool big = false;
        if (startsWith("Nikon\0\x02", 7) && tiffHeaderAt(note, 10, big)) {
            // A TIFF structure of its own behind ten bytes: its offsets count from its header.
            const Tiff own{note.from(10), inFile + 10, big};
            ByteReader header = own.bytes.from(4);
            follow(own, header.u32(big), Kind::NikonMakerNote);
        } else if (startsWith("OLYMPUS\0", 8) && byteOrderAt(note, 8, big)) {
            // Offsets count from the maker note's start; its directory stands behind twelve bytes.
            follow(Tiff{note, inFile, big}, 12, Kind::OlympusMakerNote);
        } else if (m_minolta) {
            follow(main, offset, Kind::MinoltaMakerNote);
        }
    }

    ExifImages& m_out;
    std::vector<Directory> m_pending; // every directory to read, in the order met; at most kMaxDirectories
    std::vector<int64_t> m_seen;
    bool m_minolta = false;
    int m_frameWidth = 0; // IFD0's own image size, where the Exif directory gives none
    int m_frameHeight = 0;
};

} // namespace

ExifImages exifImages(const ByteReader& file, int64_t segment) {
    ExifImages found;
    const int64_t size = int64_t(file.size());
    if (segment < 0 || segment >= size || file.byteAt(size_t(segment)) != 0xFF ||
        file.byteAt(size_t(segment) + 1) != 0xE1)
        return found;
    const int64_t end = std::min(size, segment + kLongestSegment);
    const int64_t tiffStart = segment + 10;
    const ByteReader name = file.sub(uint64_t(segment) + 4, 6);
    if (end - tiffStart < 8 || !name.ok() || std::memcmp(name.data(), "Exif\0\0", 6) != 0)
        return found;
    Tiff main;
    main.bytes = file.sub(uint64_t(tiffStart), uint64_t(end - tiffStart));
    main.inFile = tiffStart;
    if (!tiffHeaderAt(main.bytes, 0, main.bigEndian))
        return found;
    ByteReader header = main.bytes.from(4);
    ExifWalk(found).run(main, header.u32(main.bigEndian));
    return found;
}

} // namespace lumivex::jpeg
