#pragma once
// One decode of a JPEG stream by libjpeg, as the decode checks need it: the frame size the stream
// declares, whether it decodes to its end, and how often the decoder met corrupt data on the way (bad
// Huffman codes, data that ends before the image does, bytes skipped before a marker, no EOI). libjpeg
// goes on after such damage and still hands out a picture, so a picture alone says nothing.
#include <cstddef>
#include <cstdint>

namespace lumivex::jpeg {

struct JpegDecode {
    enum class Result {
        NoHeader,  // not a JPEG, or its header cannot be read
        OverLimit, // declares more pixels than allowed: not decoded
        Failed,    // the decoder gave up
        Decoded,   // every row was decoded and the stream was read up to an EOI (maybe one put in for a
                   // missing one: see corruptData)
    };
    Result result = Result::NoHeader;
    int width = 0; // as the frame header declares them; 0 before a header was read
    int height = 0;
    int64_t corruptData = 0; // warnings of damaged or missing data

    bool decoded() const { return result == Result::Decoded; }
};

// Decodes the stream in [data, data + size) into one reused row buffer. An image of more than maxPixels
// is not decoded; one of more than fullSizeUpTo pixels is decoded at an eighth of its size, which parses
// every segment and all entropy-coded data but skips most of the pixel work.
JpegDecode decodeJpeg(const uint8_t* data, size_t size, int64_t maxPixels, int64_t fullSizeUpTo);

// Reads up to `capacity` bytes of a stream into `buffer`: how many it read, 0 at the end or on an error.
using ReadSome = size_t (*)(void* context, uint8_t* buffer, size_t capacity);

// The same for a stream read piece by piece, as from a file.
JpegDecode decodeJpeg(ReadSome read, void* context, int64_t maxPixels, int64_t fullSizeUpTo);

} // namespace lumivex::jpeg
