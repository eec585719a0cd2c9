#pragma once
// What a camera's Exif segment says of the images it holds: where it puts its thumbnail and its previews,
// and how large the photo is. A file cut inside that segment, or a segment whose length is damaged, still
// holds the directories that lie before the cut, and they tell one of the segment's own images, cut short
// or whole, from the photo behind the segment.
//
// Read: IFD0 and the directories chained behind it (IFD1 holds the thumbnail), the Exif directory, the
// SubIFDs, and the maker notes whose previews cameras put into their JPEG files: Nikon's preview directory
// (behind a TIFF header of its own), Olympus's camera settings (offsets from the maker note's start) and
// Minolta's preview tags.
#include "common/ByteReader.h"

#include <cstdint>
#include <vector>

namespace lumivex::jpeg {

struct ExifImages {
    std::vector<int64_t> imageStarts; // file positions where the Exif places a JPEG of its own
    int photoWidth = 0;               // the photo's size as the Exif gives it; 0 where it gives none
    int photoHeight = 0;
};

// The Exif data of the APP1 segment whose marker is at `segment`, read as far as the file holds it and
// never past the most an APP segment can hold, whatever its length field says. Empty where the segment is
// no Exif segment.
ExifImages exifImages(const ByteReader& file, int64_t segment);

} // namespace lumivex::jpeg
