#pragma once
// How a HEIC photo is turned for display, read from a damaged file and written into a rebuilt header.
//
// A phone writes its photos landscape and says in the item properties (irot, imir in ipco, tied to the
// primary item in ipma) and in the Exif Orientation tag how to turn them. A header rebuilt from a sample
// would carry the sample's turn; the damaged file's own is taken wherever it still shows.
#include "common/ByteReader.h"
#include "common/StopPoll.h"

#include <QByteArray>

#include <cstdint>
#include <utility>
#include <vector>

namespace heic {

struct Orientation {
    bool known = false;
    uint8_t rotation = 0; // anticlockwise quarter turns (irot)
    int8_t mirror = -1;   // -1 none, 0 about the vertical axis (left and right swap), 1 about the horizontal
    bool operator==(const Orientation& o) const {
        return known == o.known && rotation == o.rotation && mirror == o.mirror;
    }
};

// The Exif Orientation values 1 to 8 as a turn followed by a mirror; unknown for any other value.
Orientation orientationFromExif(int value);

// What a damaged file still shows of its orientation.
class FileOrientation {
public:
    FileOrientation() = default;
    FileOrientation(const lumivex::ByteReader& file, lumivex::StopPoll stop);

    // The orientation of the photo, whose item the rebuilt header numbers `gridItem`: the damaged file's
    // primary item (or, without pitm, that item) in its surviving ipma and ipco; else its Exif tag;
    // unknown when neither is left.
    Orientation forPhoto(uint32_t gridItem) const;

private:
    uint32_t m_primary = 0; // 0: no pitm left
    std::vector<std::pair<uint32_t, Orientation>> m_items;
    Orientation m_exif;
};

// The iprp box with `item`'s turn and mirror made `orientation`: its irot and imir associations are
// dropped and the needed properties tied to it (found in ipco, or added at its end). Empty when the box
// does not read as an iprp or holds no association list for the item.
QByteArray withOrientation(const QByteArray& iprp, uint32_t item, const Orientation& orientation);

} // namespace heic
