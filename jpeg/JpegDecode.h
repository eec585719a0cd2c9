#pragma once
// One decode of a JPEG stream by libjpeg, as the decode checks need it: the frame size the stream
// declares, whether it decodes to its end, and how often the decoder met corrupt data on the way (bad
// Huffman codes, data that ends before the image does, bytes skipped before a marker, no EOI). libjpeg
// goes on after such damage and still hands out a picture, so a picture alone says nothing.
//
// The work of a decode is bounded by what the stream can hold, by what its input has left of the
// allowance all its decodes share, and by a cap on the coefficients of one decode that only the stream's
// own bytes can pay past. A progressive (or any multi-scan) frame keeps every coefficient of the image in
// memory and walks every block of a scan's components in every scan, even a scan without data: a few
// hundred bytes can declare 16384 x 16384 and ten empty scans. Such a decode is cut off, before it
// allocates, or as the scans come, with the reason kept. Memory the system refuses within the bounds says
// nothing of the stream: the decode throws std::bad_alloc, once out of libjpeg.
#include "common/Limits.h"
#include "common/StopPoll.h"
#include "jpeg/PictureSketch.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace lumivex::jpeg {

struct JpegDecode {
    enum class Result {
        NoHeader,  // not a JPEG, or its header cannot be read
        OverLimit, // declares more pixels than allowed: not decoded
        Failed,    // the decoder gave up
        OverBound, // asks more work than its bytes can hold (scans, coefficient memory, blocks walked):
                   // cut off where that showed
        TooLarge,  // its bytes can hold it, but its coefficients pass the cap of one decode by more than
                   // they pay for: refused before anything is allocated
        Stopped,   // the run was stopped during the decode
        Decoded,   // every row was decoded (or those asked for: DecodeLimits::stepsToMcu, stepsAtMcus)
                   // and the stream was read up to an EOI, or to the last row asked for (readToTheEnd; an
                   // EOI may be one put in for a missing one: see corruptData)
    };
    Result result = Result::NoHeader;
    int width = 0; // as the frame header declares them; 0 before a header was read
    int height = 0;
    int64_t corruptData = 0; // warnings of damaged or missing data
    // Of those, the ones the stream's early end brought: the missing EOI, and what the decoder met
    // after its data ran out (a scan or a restart interval that ends too soon). Bytes it had to skip
    // are never counted here: they were there, and made no sense.
    int64_t dataEnded = 0;
    // Of the others, the ones no damage of the image brought: a few stray bytes between the last scan's
    // complete data and the EOI, where nothing went wrong before.
    int64_t harmless = 0;

    // Where the image data went wrong (the warnings that are neither of the above, nor data that reaches
    // an EOI before the image ends where nothing went wrong before): how often, and in which scan first,
    // counting scans whose data ends too soon (1 for the first scan; 0: no damage).
    int64_t damage = 0;
    int firstScanGoneWrong = 0;
    // Of all the warnings, the restart markers met where another was due (renumbered, lost, or a marker
    // that ends no interval).
    int64_t restartResyncs = 0;

    // What the decode cost, for the bounds (multi-scan frames only; 0 otherwise). The coefficient buffers
    // are allocated once the frame passes its bounds, and used from the first scan on: a decode that
    // started no scan (scans 0) cost neither memory nor walks.
    int scans = 0;                // scans started
    int64_t blocksWalked = 0;     // blocks of the scans' components, summed over the scans walked
    int64_t coefficientBytes = 0; // the whole-image coefficient buffers the frame needs

    // Where asked for (DecodeLimits::measureBorderSteps): how far the samples of the picture differ across
    // the borders of its 8 x 8 blocks, summed over every pair of pixels on either side of one and over its
    // colours. A coefficient read wrong shows as a step along its block's border; a photo's blocks go on
    // into one another. -1 where not measured.
    int64_t borderSteps = -1;
    // Whether the decode read the stream up to its EOI: one that made only some rows (stepsToMcu,
    // stepsAtMcus) ends there, and its warnings are of the data read so far.
    bool readToTheEnd = false;

    bool decoded() const { return result == Result::Decoded; }
};

// How far one decode may go.
struct DecodeLimits {
    int64_t maxPixels = 0;    // an image of more pixels is not decoded
    int64_t fullSizeUpTo = 0; // one of more is decoded at an eighth of its size, which parses every
                              // segment and all entropy-coded data but skips most of the pixel work
    int64_t streamSize = 0;   // the stream's length in bytes: what it can hold bounds the work
    // The cap on one decode's coefficients, past which only the stream's bytes pay (see
    // coefficientBytesCheckable).
    int64_t maxCoefficientBytes = limits::Decode::kMaxCoefficientBytes;
    // What the input's earlier decodes left of its allowance (DecodeBudget); none given: the stream's
    // own bounds alone.
    int64_t coefficientBytesLeft = std::numeric_limits<int64_t>::max();
    int64_t blocksWalkedLeft = std::numeric_limits<int64_t>::max();
    StopPoll stop; // the run's stop request, asked as the decode goes
    // Decode at full size whatever fullSizeUpTo says, and measure JpegDecode::borderSteps.
    bool measureBorderSteps = false;
    // Of a frame of one scan: only the rows of MCUs from the one before the MCU `stepsFromMcu` to the one
    // behind `stepsToMcu` (-1: to the end) are made and measured, and the decode ends there. The pictures
    // compared so differ nowhere else.
    int64_t stepsFromMcu = 0;
    int64_t stepsToMcu = -1;
    // Of those, where given (in ascending order): only the rows of MCUs from the one before each of these
    // MCUs' to the one behind it.
    std::vector<int64_t> stepsAtMcus;
    // Past the rows measured, where they leave at most a quarter of the frame, the decode still reads the
    // data to the EOI without making its pixels, and reports on all of it as a whole decode would.
    bool readOnPastTheSteps = false;
};

// The coefficient memory a stream of `streamSize` bytes can hold: past it, the stream declares more than
// its bytes can hold (OverBound).
int64_t coefficientBytesHeld(int64_t streamSize);
// The coefficient memory one decode of such a stream may take whatever it holds: `cap`, or what its bytes
// pay for past the cap (limits::Decode::kPaidCoefficientBytesPerByte). Past it, the image is too large
// to be checked (TooLarge).
int64_t coefficientBytesCheckable(int64_t streamSize, int64_t cap = limits::Decode::kMaxCoefficientBytes);
// What a stream of `streamSize` bytes may cost a multi-scan decode: the lesser of the two above, and the
// blocks its scans may walk.
int64_t coefficientBytesAllowed(int64_t streamSize, int64_t cap = limits::Decode::kMaxCoefficientBytes);
int64_t blocksWalkedAllowed(int64_t streamSize);

// Decodes the stream in [data, data + size) into one reused row buffer (limits.streamSize is `size`).
// `luminance`, where given, takes the picture's luminance as decoded (a sketch of up to kMaxCells cells each
// way); an image of other colours than grey or YCbCr, or of more than one scan, is not decoded for it
// (Failed).
JpegDecode decodeJpeg(const uint8_t* data, size_t size, DecodeLimits limits,
                      PictureSketch* luminance = nullptr);

// Reads up to `capacity` bytes of a stream into `buffer`: how many it read, 0 at the end or on an error.
using ReadSome = size_t (*)(void* context, uint8_t* buffer, size_t capacity);

// The same for a stream read piece by piece, as from a file, of limits.streamSize bytes.
JpegDecode decodeJpeg(ReadSome read, void* context, const DecodeLimits& limits);

} // namespace lumivex::jpeg
