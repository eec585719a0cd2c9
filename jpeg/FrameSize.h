#pragma once
// Whether the photo's data fills a frame of another size than its header states, and which: a bit flipped in
// the frame header's height or width leaves data that reads right from its first byte and ends out of place
// against the frame (a row of MCUs or more before its end, as a stream ends, or on past it). The data itself
// does not depend on the size (but for how many MCUs there are, and how they stand in rows), so read with
// the size one bit away that it fills, it reads clean and ends where its frame does.
#include "common/ByteReader.h"
#include "common/StopPoll.h"
#include "jpeg/HuffmanDecodeTable.h"
#include "jpeg/PictureSketch.h"
#include "jpeg/ScanCheck.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace lumivex::jpeg {

// Whether the first scan's data read right in step from its first byte up to where it ended, and that end is
// out of place against the frame: MCUs lacking at the end (data that ended where a restart marker was due
// among them), or bytes past the frame's last MCU beyond what writers leave. Not in a file cut short (its
// data ends anywhere), nor where zero bytes stand in it.
bool endsOutOfPlace(const FirstScanFacts& f);

struct FrameSizeFinding {
    // The data read right in step as MCUs of the frame's layout to an end a row of MCUs or more away from
    // where the stated frame ends: short of it as a stream ends, or on past it.
    bool sizeUnfit = false;
    // Some size one bit of the stated height or width away reads the data clean through every scan, ending
    // where its frame does, its rows going on from one another.
    bool oneBitOffFits = false;
    // The byte of the frame header that, one bit flipped, gives that size: the one that does, or of those
    // that do the one the photo's thumbnail shows; none (at -1) where no size, or more than one, does.
    BytePatch mend;
    int width = 0, height = 0;
    ScanCheck walk; // of the stream with the mend (checkScansSized), at the positions of the stream
    // Where the stream with the mend ends (then FF D9): its file's own EOI, where the file holds more behind
    // it (DataEnding::ownEoiAt); -1 where it ends as written.
    int64_t endAt = -1;
    // Of data that fills another size and no size one bit off: its picture read at the size it fills, where
    // that is the stated width (it fills whole rows of MCUs that go on from one another), for the photo's
    // thumbnail to weigh: at the least and the most height those rows hold. None otherwise.
    std::vector<std::shared_ptr<const PictureSketch>> filledPictures;
};

// `walked`: the stream's walk gone on to its end (checkScans with toTheEnd). Costs a walk of the first scan
// where the data runs on past the frame, and one of the whole stream for each size it tries (a few at most);
// of a stream written as cut short whose file's own EOI stands in its data, a walk of its data up to there
// first. Where the data reads through with more than one size, the one whose picture alone the thumbnail
// shows (`thumbnailShows`: PhotoEvidence's compareWithThumbnail agrees) stands.
FrameSizeFinding frameSizeOneBitOff(const ByteReader& stream, const ScanCheck& walked, DataEnding ending,
                                    StopPoll stop = {}, const ThumbnailShows& thumbnailShows = {});

} // namespace lumivex::jpeg
