/*
 * Sorts marker codes for the segment and entropy-data walks, and probes raw bytes for JPEG
 * structure and for one usable Adobe segment, keeping no state between calls.
 */
#include "jpeg/JpegMarkers.h"

#include <cstring>

namespace lumivex::jpeg {

bool isKnownMarkerCode(uint8_t code) {
    return (code >= 0xC0 && code <= 0xCF && code != 0xCC) || (code >= 0xD0 && code <= 0xDD && code != 0xDC) ||
           (code >= 0xE0 && code <= 0xEF) || code == 0xFE;
}

bool isAllowedInScanData(uint8_t code) {
    // Stuffed zeros and restart markers are ordinary here; D9 passes too, since the entropy walk
    // judges an end marker separately through classifyEoi.
    return code == 0x00 || code == 0xD9 || code == 0xDA || (code >= 0xD0 && code <= 0xD7) ||
           (code >= 0xC0 && code <= 0xCF && code != 0xCC) || code == 0xDB || code == 0xDD ||
           (code >= 0xE0 && code <= 0xEF) || code == 0xFE;
}

bool holdsJpegStructure(const ByteReader& file) {
    const uint8_t* const begin = file.data();
    const size_t size = file.size();
    for (size_t p = 0; p + 1 < size;) {
        // Leaves out the last byte, so the code after a hit is always inside the view: with 4
        // bytes, only positions 0 to 2 can match.
        const void* hit = std::memchr(begin + p, 0xFF, size - 1 - p);
        if (!hit)
            return false;
        p = size_t(static_cast<const uint8_t*>(hit) - begin);
        const uint8_t code = begin[p + 1];
        if (code == 0xD8 || code == 0xDB || code == 0xC4 || code == 0xDA ||
            (code >= 0xC0 && code <= 0xCF && code != 0xC8 && code != 0xCC))
            return true;
        // One byte, not two: in FF FF D8 the second FF is the one that counts.
        ++p;
    }
    return false;
}

bool isSoundAdobeSegment(const ByteReader& file, int64_t at) {
    constexpr uint16_t kAdobeLength = kAdobeSegmentSize - 2;
    constexpr uint8_t kLastTransform = 2; // 0 RGB or CMYK, 1 YCbCr, 2 YCCK
    if (at < 0)
        return false;
    ByteReader segment = file.sub(uint64_t(at), uint64_t(kAdobeSegmentSize));
    const uint16_t marker = segment.u16be();
    const uint16_t length = segment.u16be();
    char identifier[5];
    segment.read(identifier, sizeof identifier);
    segment.skip(6); // version and the two flag words
    const uint8_t transform = segment.u8();
    // ok() comes first so that nothing from a segment cut short is compared.
    return segment.ok() && marker == kApp14 && length == kAdobeLength &&
           std::memcmp(identifier, "Adobe", sizeof identifier) == 0 && transform <= kLastTransform;
}

} // namespace lumivex::jpeg
