#include "jpeg/JpegMarkers.h"

namespace lumivex::jpeg {

bool isKnownMarkerCode(uint8_t code) {
    return (code >= 0xC0 && code <= 0xCF && code != 0xCC) || (code >= 0xD0 && code <= 0xDD && code != 0xDC) ||
           (code >= 0xE0 && code <= 0xEF) || code == 0xFE;
}

bool isAllowedInScanData(uint8_t code) {
    return code == 0x00 || code == 0xD9 || code == 0xDA || (code >= 0xD0 && code <= 0xD7) ||
           (code >= 0xC0 && code <= 0xCF && code != 0xCC) || code == 0xDB || code == 0xDD ||
           (code >= 0xE0 && code <= 0xEF) || code == 0xFE;
}

} // namespace lumivex::jpeg
