#pragma once
// Limits on what file content may make the program allocate or loop over. Checked before any allocation
// sized by file data. A file beyond a limit is treated as damaged beyond repair, never as a crash.
#include <algorithm>
#include <cstdint>

namespace lumivex::limits {

// An input larger than this is refused as failed before it is read: every input is read whole into
// memory (a JPEG sample only as far as its header), and what it may make is bounded by its size. 1 GiB
// is far above any photo, RAW file or preview TIFF a camera writes, and keeps every engine offset within
// 31 bits.
constexpr int64_t kMaxInputFileSize = int64_t(1) << 30;

// Inputs are read into buffers that each thread keeps for its next files (at most this many, for a HEIC
// sample and a damaged file open together); a buffer above kMaxKeptInputBuffer bytes is freed with its
// file, so one huge input does not hold its memory for the rest of the run.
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

// Above this many pixels the decode check decodes an image at an eighth of its size: every segment and
// all entropy-coded data are still read, most of the pixel work is not.
constexpr int64_t kFullSizeCheckPixels = int64_t(1) << 20;

// A multi-scan JPEG (progressive, or sequential with scans of single components) is decoded with the whole
// image's coefficients in memory, 128 bytes a block, and every scan walks every block of its components,
// whatever the scan holds: 400 bytes can declare 16384 x 16384 and ten empty scans. What a stream may cost
// that way is tied to what its bytes can hold, plus an allowance, so that a photo cut short still decodes
// in part. Besides, all the decodes of one input (its photo, its embedded images, every second look and
// the header rebuild; a sample repair's candidates) share one such allowance of the input file's size (the
// damaged file's): a file of many small images cannot make each of them cost the whole allowance again.
// A decode past a bound is refused before it allocates, or cut off as its scans come, and the output
// counts as not decodable.
struct Decode {
    // Encoders write 10 to 30 scans; many times that leaves room for hand-made scan scripts.
    static constexpr int kMaxScans = 256;
    // Every block of a whole image costs at least one bit of its first DC scan: at most 8 blocks a byte,
    // 1024 bytes of coefficients. Photos hold far fewer: 24 to 28 (24 and 100 MP at quality 90), 480 for
    // a 24 MP picture of one flat colour.
    static constexpr int64_t kCoefficientBytesPerByte = 1024;
    // Room for a photo cut short: 24 MP in 4:2:0 (72 MB) cut to 5 KB, in 4:4:4 (144 MB) to 75 KB. Filling
    // this much memory costs about what decoding a 24 MP photo does.
    static constexpr int64_t kCoefficientAllowance = int64_t(64) << 20;
    // No one decode holds more coefficients than this, unless its stream's own bytes pay for more (below):
    // with the input and the output held in memory, such a check stays near 400 MB. A progressive 100 MP
    // photo in 4:2:0 needs 286 MiB, in 4:2:2 381 MiB; one of more than 67 MP in 4:4:4, or of 50 MP in
    // CMYK, needs more.
    static constexpr int64_t kMaxCoefficientBytes = int64_t(384) << 20;
    // Past kMaxCoefficientBytes, a decode may hold what its stream pays for at this many bytes of
    // coefficients a byte. Photos hold about 20 to 75 a byte at qualities 75 to 95, the most in 4:4:4
    // (120 at quality 50); a stream that claims much from few bytes holds 500 to 1024 (one bit a block),
    // and one of one flat colour 480. A stream of less than 3 MiB never pays past the cap, so a crafted one
    // costs at most what the cap allows; a larger one at most 128 bytes a byte, a few times what a photo of
    // its size costs. Past both, the image is too large to be checked here, whatever its file holds.
    static constexpr int64_t kPaidCoefficientBytesPerByte = 128;
    // Blocks walked, summed over the scans: 8 blocks a byte, each walked by 8 scans. Photos walk 1 to 1.7
    // blocks a byte, the flat picture 20 (the ten scans of libjpeg's script walk each block 5 times).
    static constexpr int64_t kBlocksWalkedPerByte = 64;
    // 15 scans of every block of a 24 MP photo in 4:2:0.
    static constexpr int64_t kBlocksWalkedAllowance = int64_t(1) << 23;
    // Blocks walked by all the decodes of one input together, a byte of the input, besides the same
    // allowance. A photo and a second look at it walk 2 to 3.4 blocks a byte; one look at the flattest
    // picture (20 a byte) fits up to 335 MP, above the largest image checked. A block walked by an AC
    // refinement scan costs a look at every coefficient of its band: a file of 150 KB of such scans walks
    // at most 10.8 million blocks, about 1.5 times what a 24 MP photo costs (64 a byte: 18 million).
    static constexpr int64_t kInputBlocksWalkedPerByte = 16;
};
static_assert(Decode::kMaxCoefficientBytes >= int64_t(10000 / 8) * (10000 / 8) * 3 / 2 * 128,
              "a progressive 100 MP photo in 4:2:0 is checked");
static_assert(Decode::kMaxCoefficientBytes / Decode::kPaidCoefficientBytesPerByte >= int64_t(1) << 20,
              "no stream under 1 MiB holds more than the cap");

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
    // A scan header a bit off is mended from the other scans' headers in a script of at most this many
    // scans (encoders write 10 to 30): each bit tried is held against the whole script.
    static constexpr int kMaxScansOfAMendedScript = 64;
    // Restart markers put in order by their position in a stream (a lost one put back, one behind damaged
    // data that keeps its number), all its scans together; every other marker is renumbered as the bytes
    // pass and costs nothing. Each mark stands at a byte of its own, behind the last one (an interval takes
    // a byte at the least), so a stream holds at most one a byte: a progressive photo that lost every marker
    // of intervals of one block holds one every 1.3 to 3 bytes of its data. The bound is one mark a byte of
    // the stream (at least kFewestRestartMarks), 4 bytes of memory a byte (a decode may take 128); a scan
    // that would pass it is left as it stands (and the ones behind it).
    static constexpr int64_t kFewestRestartMarks = int64_t(1) << 16;
    static constexpr int64_t kStreamBytesPerRestartMark = 1;
    static constexpr int64_t mostRestartMarks(int64_t streamBytes) {
        return std::max(kFewestRestartMarks, streamBytes / kStreamBytesPerRestartMark);
    }
    // What kMaxHeaderSegments segments of the longest length span behind an SOI: a reader that needs a
    // file's header alone (a sample's) looks no further, wherever its segments do not chain.
    static constexpr int64_t kMaxHeaderBytes = 2 + int64_t(kMaxHeaderSegments) * (2 + 0xFFFF);
};

struct Heic {
    static constexpr int kMaxTiles = 435; // the tile table's size
    // A HEIC file holds a handful of top-level boxes; a walk that meets more is not walking a camera's
    // boxes, and ends without telling where the file ends.
    static constexpr int kMaxTopLevelBoxes = 1024;
};

// The RAW finders need no caps of their own: a TIFF directory is read only with 1 to 76 entries and
// is reached by a fixed path, never by a chain of links, and every ISO box walk moves forward by at
// least one byte, so each loop ends within the file.

} // namespace lumivex::limits
