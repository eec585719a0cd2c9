#pragma once
// An Exif APP1 segment as cameras write it around two images of their own: IFD0, the Exif directory with
// the photo's pixel size and a Nikon maker note whose preview directory places the preview, IFD1 placing
// the thumbnail, and the two images behind the directories. Qt Core only.
#include "support/TiffBuilder.h"

#include <QByteArray>

#include <cstdint>

namespace testsupport {

struct CameraExif {
    QByteArray thumbnail;
    QByteArray preview;
    int photoWidth = 0; // the Exif directory's pixel size of the photo; none where 0
    int photoHeight = 0;
    bool previewPlaced = true; // the maker note places the preview (else it is one whose tags are unknown)
    bool previewFirst = false; // the preview before the thumbnail, as in Nikon's files
    QByteArray tail;           // bytes that end the segment's body (FF D8 in some cameras' files)
};

struct CameraExifSegment {
    QByteArray bytes;    // marker, length and body
    int thumbnailAt = 0; // where each image starts, from the segment's marker
    int previewAt = 0;
};

inline CameraExifSegment cameraExifSegment(const CameraExif& exif) {
    constexpr uint32_t kIfd0 = 8, kExifDirectory = 26, kIfd1 = 68, kMakerNote = 110, kData = 200;
    constexpr uint32_t kNoteTiff = kMakerNote + 10; // the maker note's own TIFF header
    constexpr int kTiffInSegment = 10;              // marker, length and "Exif\0\0"
    const uint32_t first = kData;
    // Other data of the Exif between the two.
    const uint32_t second = first + uint32_t((exif.previewFirst ? exif.preview : exif.thumbnail).size()) + 16;
    const uint32_t thumbnail = exif.previewFirst ? second : first;
    const uint32_t preview = exif.previewFirst ? first : second;

    TiffBuilder tiff(true);
    tiff.header(kIfd0);
    tiff.ifd(kIfd0, {{0x8769, kExifDirectory}}, kIfd1);
    QVector<TiffEntry> exifEntries;
    if (exif.photoWidth > 0)
        exifEntries << TiffEntry{0xA002, uint32_t(exif.photoWidth)}
                    << TiffEntry{0xA003, uint32_t(exif.photoHeight)};
    exifEntries << TiffEntry{0x927C, kMakerNote, kData - kMakerNote, 7};
    tiff.ifd(kExifDirectory, exifEntries);
    tiff.ifd(kIfd1, {{0x0103, 6}, {0x0201, thumbnail}, {0x0202, uint32_t(exif.thumbnail.size())}});
    // A maker note of another kind keeps its preview where no tag the reader knows says.
    tiff.bytes(kMakerNote, QByteArray("Nikon\0\x02\x10\0\0MM\0*\0\0\0\x08", 18));
    TiffBuilder note(true);
    note.ifd(8, {{uint16_t(exif.previewPlaced ? 0x0011 : 0x0E00), 26}});
    note.ifd(26, {{0x0103, 6}, {0x0201, preview - kNoteTiff}, {0x0202, uint32_t(exif.preview.size())}});
    tiff.bytes(kNoteTiff + 8, note.build().mid(8));
    tiff.bytes(first, exif.previewFirst ? exif.preview : exif.thumbnail);
    tiff.bytes(second, exif.previewFirst ? exif.thumbnail : exif.preview);

    const QByteArray body = QByteArray("Exif\0\0", 6) + tiff.build() + exif.tail;
    ByteWriter segment(true);
    segment.u16(0xFFE1).u16(uint16_t(body.size() + 2)).bytes(body);
    return {segment.data(), kTiffInSegment + int(thumbnail), kTiffInSegment + int(preview)};
}

} // namespace testsupport
