#pragma once
// Limits on what file content may make the program allocate or loop over. Checked before any allocation
// sized by file data. A file beyond a limit is treated as damaged beyond repair, never as a crash.
#include <cstdint>

namespace lumivex::limits {

// An input larger than this is refused as failed before it is read: every input is read whole into
// memory, and what it may make is bounded by its size. 1 GiB is far above any photo, RAW file or preview
// TIFF a camera writes, and keeps every engine offset within 31 bits.
constexpr int64_t kMaxInputFileSize = int64_t(1) << 30;

// Inputs are read into buffers that each thread keeps for its next files (at most this many, for a sample
// and a damaged file open together); a buffer above kMaxKeptInputBuffer bytes is freed with its file, so
// one huge input does not hold its memory for the rest of the run.
constexpr int kKeptInputBuffers = 2;
constexpr int64_t kMaxKeptInputBuffer = int64_t(64) << 20;

// No output file may grow beyond this: a writer that would pass it fails, and a scratch file above it is
// not copied into the work folder. Outputs are made of what their input holds, so a sound input's stay
// near its size; the cap bounds what a hostile one can make.
constexpr int64_t kMaxOutputFileSize = int64_t(1) << 30;

// An output stream is held in memory up to this size, checked there and then written once into its file;
// a larger one goes on in its file as it is written. Far above a camera's photo.
constexpr int64_t kOutputHeldInMemory = int64_t(64) << 20;

// Decoding an output to check it: images declaring more pixels than this count as not decodable.
constexpr int64_t kMaxDecodePixels = int64_t(1) << 28;

// The list the runner keeps in a work folder it was given, of what its runs wrote there: one short line
// per output, so even millions of outputs stay below this. A longer list is not read; the folder is
// refused.
constexpr int64_t kMaxWorkListSize = int64_t(64) << 20;

// Copies of long ranges go through a buffer of this size.
constexpr int64_t kCopyChunkSize = 1 << 20;

struct Jpeg {
    static constexpr int kMaxSegmentNodes = 65536;   // marker segments recorded for one image
    static constexpr int kMaxStrayMarkers = 1 << 20; // stray marker pairs recorded in scan data
    static constexpr int kMaxEmbeddedImages = 1024;  // embedded images recorded per segment
    static constexpr int kMaxThumbnailPasses = 1024; // passes of the scanned-thumbnail flow
    static constexpr int kMaxImageRuns = 4096;       // SOI..EOI runs and APP bodies placing the photo
    static constexpr int kMaxHeaderSegments = 1024;  // segments followed from an SOI up to its scan
};

struct Heic {
    static constexpr int kMaxTiles = 435; // the tile table's size
};

// The RAW finders need no caps of their own: a TIFF directory is read only with 1 to 76 entries and
// is reached by a fixed path, never by a chain of links, and every ISO box walk moves forward by at
// least one byte, so each loop ends within the file.

} // namespace lumivex::limits
