#pragma once
// Whether the image data of a photo is the photo's: the one place where that is decided.
//
// Reading cleanly is no evidence: most cameras write the same standard tables, so another camera's data
// reads cleanly in this photo's frame, and so do zero bytes. What the file itself holds decides:
// - where the data ends against its frame: a photo's last MCU sits right before its padding and EOI. Data
//   that ends a row or more short of the frame, ended as an encoder ends a stream, or that runs on far past
//   the frame, is another stream's;
// - whether its rows of MCUs go on from one another (data of another width does not);
// - runs of zero bytes (a wiped sector or more): they paint nothing of the photo;
// - the photo's own thumbnail, laid over the picture the data paints (its luminance, a few dozen cells
//   wide, black bars left out).
// Data that reads cleanly and ends where its frame does is the photo's, whatever its thumbnail shows (a
// thumbnail can be stale: an edited photo keeps the camera's). Only data in doubt is weighed: its end out
// of place, or data that read wrong.
#include "jpeg/FrameSize.h"
#include "jpeg/PictureSketch.h"
#include "jpeg/ScanCheck.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace lumivex::jpeg {

// How a picture agrees with the photo's thumbnail over the rows it is laid over.
enum class ThumbnailSays { Nothing, Agrees, Disagrees };
struct ThumbnailComparison {
    ThumbnailSays says = ThumbnailSays::Nothing;
    double correlation = 0; // of the cells compared
    int cells = 0;
};

// The correlation of the photo's picture (its luminance, component 0) over its cell rows [fromRow, toRow)
// with `thumbnail` (its luminance), laid over the whole photo with its black bars left out. Nothing where
// too few cells hold detail on both sides to tell.
ThumbnailComparison compareWithThumbnail(const PictureSketch& photo, int fromRow, int toRow,
                                         const PictureSketch& thumbnail);

// Whether `thumbnail`, the photo's own, shows the flat picture `picture` is (its DC values, one brightness
// all over): a thumbnail of the photo's shape, of one brightness all over within a thumbnail's error, and of
// the picture's brightness. A thumbnail that shows anything more, or nothing of its shape, does not.
bool thumbnailShowsFlatPicture(const PictureSketch& thumbnail, const PictureSketch& picture);

// Where no picture of the photo was made of its data, what the header it was read with may have to do with
// it. Never where the data shows itself to be another photo's (its thumbnail shows another picture of a frame
// whose rows go on, another layout of the blocks reads it, a DC scan holds more) or damaged (zero bytes,
// stray markers, data that read right for a while and went wrong for good): a sample's header brings
// nothing to such data.
enum class HeaderFault {
    None,
    // The data read right in step from its first byte to where it ends as a stream ends, a row of MCUs or
    // more away from where the frame does (FrameSize's finding): the size the frame states is not the data's.
    FrameSize,
    // The data read wrong from its first MCUs, never in step, where it used an entry of a Huffman table that
    // no encoder writes, or it reads a table that decoders refuse: the table is damaged (tablesAtFault).
    Tables,
};

struct PhotoDataVerdict {
    // A picture of the photo was made of its data. Not where what a decoder paints is not the photo's:
    // another file's data, random or zeroed bytes from the first byte on.
    bool pictureMade = true;
    // Where the photo's own data ends: the stream is ended there, and the decoder's grey stands for the
    // rest. -1: its data is the photo's to its end, as far as it goes.
    int64_t photosDataEndsAt = -1;
    // Before that, the data of later scans that is not the photo's (ScanCheck::laterScanCuts): cut out, the
    // scans behind it kept.
    std::vector<ByteRange> dataCuts;
    // What decided, in a few words (for tools and tests).
    const char* because = "";
    // A picture was made, and the readings of the other layouts of the frame's blocks, not given, could
    // still tell that the data is another frame's.
    bool layoutReadingsWanted = false;
    HeaderFault headerFault = HeaderFault::None; // where no picture was made
};

// Whether the tables the data of `walk` was read with are at fault where it reads wrong: it never read in
// step, and went wrong in its first MCUs where it used an entry no encoder writes, or it reads a table that
// decoders refuse. Random bytes and another file's data run into markers, or read in step by chance
// somewhere.
bool tablesAtFault(const ScanCheck& walk);

// Whether the data `walk` read is in doubt: it did not read clean, or it read clean to an end another stream
// has (PhotoEvidence weighs it only then, and only then is the thumbnail asked for).
bool dataInDoubt(const ScanCheck& walk);

// The other layouts of the frame's blocks worth reading its data with (checkScansAs): its first component
// sampled 1 x 1, 2 x 1 or 2 x 2 where it is sampled otherwise (2 x 1 stands for 1 x 2: the same blocks an
// MCU), its other components 1 x 1. None for a frame of other components. Another camera's data of another
// sampling reads right with its own layout through every MCU of the frame; the photo's own data, read with
// another, goes wrong within a few hundred MCUs.
std::vector<std::pair<int, int>> otherLayouts(const FirstScanFacts& facts);

// An embedded image's data is judged by its walk alone: it made a picture where its first scan read in step
// somewhere (or it is too small to tell), up to where its data left the step for good.
PhotoDataVerdict judgeEmbeddedData(const ScanCheck& walk);

// Weighs what `walk`, a walk gone on to the end (checkScans with toTheEnd), read of the stream's data, with
// `thumbnail` (the photo's own, as a picture of its luminance; null where the file holds none) and the
// readings of the data with the other layouts of otherLayouts (checkScansAs; none where they were not read:
// the verdict says whether they are wanted). `size`, where given: what the data says of the size its frame
// states (frameSizeOneBitOff), where no size one bit off reads it. Where it fills another size, a picture of
// the stated size made of all of it is none of the photo.
PhotoDataVerdict judgePhotosData(const ScanCheck& walk, const PictureSketch* thumbnail,
                                 const std::vector<ScanCheck>& layoutReadings = {},
                                 const FrameSizeFinding* size = nullptr);

} // namespace lumivex::jpeg
