#pragma once
// JPEG marker words and the small questions every JPEG routine asks of them. A marker word is FF and the
// marker code, as it stands in the file (FF D8 is 0xFFD8).
#include "common/ByteReader.h"

#include <cstdint>

namespace lumivex::jpeg {

constexpr uint16_t kSoi = 0xFFD8;
constexpr uint16_t kEoi = 0xFFD9;
constexpr uint16_t kSos = 0xFFDA;
constexpr uint16_t kDqt = 0xFFDB;
constexpr uint16_t kDht = 0xFFC4;
constexpr uint16_t kDri = 0xFFDD;
constexpr uint16_t kSof0 = 0xFFC0;
constexpr uint16_t kSof1 = 0xFFC1;
constexpr uint16_t kSof2 = 0xFFC2;
constexpr uint16_t kApp0 = 0xFFE0;
constexpr uint16_t kApp1 = 0xFFE1;
constexpr uint16_t kApp2 = 0xFFE2;
constexpr uint16_t kApp3 = 0xFFE3;
constexpr uint16_t kApp4 = 0xFFE4;
constexpr uint16_t kApp5 = 0xFFE5;
constexpr uint16_t kApp11 = 0xFFEB;
constexpr uint16_t kApp12 = 0xFFEC;
constexpr uint16_t kApp13 = 0xFFED;
constexpr uint16_t kApp14 = 0xFFEE;
constexpr uint16_t kApp15 = 0xFFEF;
constexpr uint16_t kCom = 0xFFFE;

// A frame header's code: SOF0 to SOF15 but for DHT, JPG and DAC.
inline bool isFrameCode(uint8_t code) {
    return code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
}

// Segments that may follow the SOI of an image: an FF D8 followed by one of these opens an image.
inline bool isImageOpeningMarker(uint16_t word) {
    switch (word) {
    case kDqt:
    case kDht:
    case kApp0:
    case kApp1:
    case kApp2:
    case kApp3:
    case kSof0:
    case kSos:
    case kApp13:
    case kApp14:
        return true;
    default:
        return false;
    }
}

// Codes the segment walk knows as markers.
bool isKnownMarkerCode(uint8_t code);

// Codes that may follow FF inside entropy-coded data without being a stray marker.
bool isAllowedInScanData(uint8_t code);

// Whether the bytes hold anything a JPEG repair could start from: an SOI, or a table, frame or scan
// header marker. A text file or a file of zeros holds none.
bool holdsJpegStructure(const ByteReader& file);

// An Adobe segment (APP14 "Adobe") tells a decoder how the photo's components hold its colours: four as
// YCCK or CMYK, three as YCbCr or RGB. Without it a decoder reads four components as CMYK, so a stream
// written of a photo that has one carries it. Only a sound one: its length of 14, the identifier, a
// transform a decoder knows, all of it inside the view.
constexpr int64_t kAdobeSegmentSize = 16; // marker, length and the 12 bytes of its body
bool isSoundAdobeSegment(const ByteReader& file, int64_t at);

// Big-endian word at p of a file view; bytes past the end (and before the start) read as zero.
inline uint16_t wordAt(const ByteReader& file, int64_t p) {
    if (p < 0)
        return 0;
    return uint16_t(file.byteAt(size_t(p)) << 8 | file.byteAt(size_t(p) + 1));
}

} // namespace lumivex::jpeg
