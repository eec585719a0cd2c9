#pragma once
// Where the photo lies in a JPEG file, told apart from the images embedded in it by position alone.
//
// A camera file holds the photo and images of other sizes: thumbnails inside its APP segments (Exif,
// JFXX, FlashPix, Photoshop) and previews appended behind its EOI (a multi-picture file). A routine that
// looks for the photo's table segments in a damaged file must not take an embedded image's instead, and
// which frame is larger says nothing: a photo scaled down may be smaller than its thumbnail. What the
// file still shows says it instead:
// - An image run is an SOI behind which a JPEG starts (segments whose lengths chain up to a frame header
//   and a scan header), up to the EOI that closes it, SOIs and EOIs paired like brackets; a run without
//   EOI reaches the end of the file. Two bytes FF D8 that end an APP segment's body are data of that
//   segment: what follows them is the next segment of the file, not an image inside it.
// - Where the segments chain from the file's start to a scan header, that walk is the photo's header:
//   the SOI at the start (when it is there) opens the photo, and every other run is embedded: inside the
//   walked APP bodies (each within its body) or behind the photo's scan header.
// - Where that walk breaks, the bytes alone tell. A run that opens inside another run, or inside the
//   body of a visible APP segment, is embedded. When the photo's own SOI is gone its scan header stands
//   outside every run (an orphan SOS): the last orphan is the photo's and every run is embedded. Otherwise
//   the one run that is not embedded is the photo.
// - Where the bytes read two ways the photo is not placed: a run behind the only image that lost its SOI
//   (not directly behind that image's EOI, nor behind the photo's tables walked from its SOI at the
//   file's start), or two runs that nothing shows to be embedded, may be a photo with an image appended,
//   or a thumbnail and the photo behind an FF D8 that ends the thumbnail's APP segment.
// - Where the walk from the file's start broke at an APP segment (or right behind one), that segment's
//   length is not taken at its word. Its images and the photo behind the FF D8 that ends it are told
//   apart by where they lie: such a segment holds at most 65533 bytes, so when every image left in sight
//   opens within that reach, one after the other, the last, which runs to the end of the file, is the
//   photo; the others are embedded. A multi-picture index before it leaves it unplaced (the last image
//   may be one appended behind the photo). Sizes never decide: a thumbnail may be larger than its photo.
//   Bytes within that reach that read as APP segments (a camera's maker note holds such bytes, with
//   lengths that run past the photo's start) may be the broken segment's data: they show no image to be
//   embedded. Where the images are not told apart by where they lie, the photo is not placed, and neither
//   those bytes nor the broken segment's own length show an image to be embedded.
// - A position whose image ends (at the first EOI after it) before the photo's orphan scan header belongs
//   to an image whose SOI is gone and which ends before the photo's scan: an embedded image as well.
// - Where the walk from the file's start runs into the file's end before a scan header (the file was cut
//   there, or that segment's length is damaged), an image that opens inside what the last segment
//   declares is embedded. Where nothing of the photo is left outside those images (no scan header, no EOI
//   of its own), the file ends before the photo and every image in it is embedded. A segment behind which
//   the walk runs into the file's end (at a segment of its own, or at the end itself) was cut behind: its
//   length is taken at its word. Several images within the reach of an APP segment that runs past the
//   end, the last of them to the file's end, still read as a thumbnail and the photo behind the FF D8 that
//   ends the segment, unless the segment's own Exif shows the last of them to be one of its images (it
//   lies where the Exif puts its thumbnail or a preview, or it is cut short and smaller than the photo the
//   Exif describes): then the file ends inside the segment, and every image in it is embedded.
#include "common/ByteReader.h"
#include "common/StopPoll.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace lumivex::jpeg {

struct ImageRun {
    int64_t begin = 0; // the SOI
    int64_t end = 0;   // just past the EOI, or the file's size for a run that is never closed
};

class PhotoPosition {
public:
    explicit PhotoPosition(const ByteReader& file, StopPoll stop = {});

    // True when `position` lies inside an image embedded in the photo or appended to it. The view handed
    // to the constructor must outlive the object.
    bool insideEmbeddedImage(int64_t position) const { return embeddedImageEnd(position) >= 0; }
    // Where the embedded image holding `position` ends (just past its EOI); -1 outside every such image.
    int64_t embeddedImageEnd(int64_t position) const;

    const std::vector<ImageRun>& embeddedRuns() const { return m_embedded; }
    // The photo's own SOI is gone: its scan header stands outside every image run.
    bool photoSoiMissing() const { return m_photoScan >= 0; }
    // Whether the bytes show the image whose SOI is at `soi` to be one embedded in the photo or appended
    // to it, never the photo. Where the photo could not be placed, only an image inside an APP segment
    // whose length the file bears out is shown to be embedded.
    bool showsEmbeddedImageAt(int64_t soi) const;
    // The photo was placed among the file's images. Not where the bytes read two ways, nor where the
    // search was cut short (overLimit).
    bool placed() const { return m_placed; }
    // Too many images or segments to look at, or a stop: nothing was placed, and nothing may be tried.
    bool overLimit() const { return m_overLimit; }
    // The file ends inside the photo's header, before its frame or its first scan: the photo is not in
    // it, and every image it holds is embedded (placed() is true).
    bool photoCutOff() const { return m_photoCutOff; }
    // The SOI of the photo's image run, where the photo was placed as one (its own SOI is there); -1
    // otherwise.
    int64_t photoSoi() const { return m_photoSoi; }
    // The images the bytes show to be embedded, in order of their SOI: where the photo was found (its image
    // or its scan header) or the file ends before it, every image but the photo; elsewhere those inside an
    // APP segment that the walk from the file's start passed.
    const std::vector<ImageRun>& shownEmbeddedRuns() const { return m_shown; }

private:
    ByteReader m_file;
    bool m_placed = false;
    bool m_overLimit = false;
    bool m_photoCutOff = false;
    std::vector<ByteRange> m_visibleBodies;     // APP bodies whose lengths are taken, in order of their begin
    std::vector<int64_t> m_visibleReach;        // the furthest end among the bodies up to each one
    std::vector<ImageRun> m_embedded;           // in order of their SOI
    std::vector<ImageRun> m_shown;              // what shownEmbeddedRuns() gives
    std::vector<int64_t> m_reach;               // the furthest end among the runs up to each one
    int64_t m_photoScan = -1;                   // the photo's scan header, where its SOI is gone
    int64_t m_photoSoi = -1;
    mutable std::vector<int64_t> m_chainPassed; // the last chain of segments followed, and where it ends
    mutable int64_t m_chainEnd = -1;
    mutable int64_t m_eoiAsked = -1; // the last EOI search: where it started and what it found
    mutable int64_t m_eoiFound = -1;
};

// Where the photo's own SOI at the file's start is gone (zeroed, overwritten), the images that show
// themselves to be its thumbnails: an image from its SOI, whose segments chain to a scan header, to the
// first EOI behind that scan, that lies wholly before the photo's header (a frame header whose segments
// chain to a scan header, behind the image's EOI and outside every image that opens before it). An image
// that another one follows right at its EOI may be the photo with an image appended: not one of them. The
// APP1 header around a thumbnail may be zeroed with the SOI; what the image is does not depend on it.
// Empty where the file starts with an SOI. Whether each decodes whole is for the caller to tell.
std::vector<ImageRun> thumbnailsBeforePhotoHeader(const ByteReader& file, StopPoll stop = {});

// Whether `position` lies in the body of an APP segment of the photo's header, where the segments chain by
// their lengths from the file's start up to the photo's scan header: an image there is embedded. Looks at
// the header segments alone (at most kMaxHeaderSegments of them); false wherever the chain breaks.
bool insideIntactAppSegment(const ByteReader& file, int64_t position);

// The forward walk and the backward DQT search of the header rebuild, on bytes: the positions from which
// to build a rebuilt file (FF D8 and the file's bytes from there on), in the order to try them. The
// forward walk gives at most one; the backward search, which runs when the walk found no start of the
// photo, gives its starts nearest the end first. Empty: no build.
std::vector<int64_t> headerRebuildStarts(const ByteReader& file, StopPoll stop = {});

// Where the photo's sound Adobe segment (isSoundAdobeSegment) lies before `start`, the position the header
// rebuild builds from: the last one whose segments chain by their lengths from it up to `start`, as the
// photo's header does (an embedded image's chain ends at its own scan header). -1 where there is none, or
// on a stop.
int64_t adobeSegmentChainedTo(const ByteReader& file, int64_t start, StopPoll stop = {});

// The start of the run of table segments (DQT, DHT, DRI, SOF) whose lengths chain up to the segment at
// `position`; `position` itself when no such segment directly precedes it.
int64_t firstChainedTableSegment(const ByteReader& file, int64_t position);

// What the repair with a sample takes from the sample: its photo's table, frame and scan header segments.
struct SampleHeader {
    // The photo's sound Adobe segment (isSoundAdobeSegment), DQT, SOF0/SOF1, DHT and DRI segments in the
    // sample's order, then SOS.
    std::vector<uint8_t> segments;
    std::vector<int64_t> segmentsAt; // where each of them lies in the file it was read from, in order
    int width = 0;                 // the photo's frame size
    int height = 0;
    int scanHeaderLength = 0; // the SOS segment's length field
    bool ok() const { return width > 0 && height > 0 && scanHeaderLength > 0; }
};
// Where the segments chain by their lengths from the sample's start (behind its SOI, or from the first
// segment where the first bytes are damaged) up to a scan header behind a frame, they are its photo's
// header: only their markers and lengths and the segments taken are read, and an APP body, with the
// thumbnail it may hold, is passed over by its length. More than kMaxHeaderSegments of them give nothing.
// Where they do not chain, the photo is placed (PhotoPosition) among the images of the sample's first
// kMaxHeaderBytes, and its segments are those outside every embedded image. Empty (not ok) where the
// sample gives no photo's header, for a progressive or arithmetic-coded photo, and on a stop.
SampleHeader sampleHeader(const ByteReader& sample, StopPoll stop = {});
// The same, read from the sample's file as far as its header needs, never the whole of it. Empty where
// the file cannot be opened, or no longer holds what its size promised when it was opened.
SampleHeader sampleHeaderOfFile(const QString& path, StopPoll stop = {});

// Where the damaged file's photo scan data starts: behind its last SOS marker that is not an embedded
// image's, skipping a scan header of `scanHeaderLength` (the sample's); -1 when the file has no such
// SOS or no byte of scan data behind it, or when the photo cannot be placed.
int64_t photoScanDataStart(const ByteReader& damaged, int scanHeaderLength, StopPoll stop = {});

// The same, where the photo cannot be placed among the file's images: where the scan data behind each
// scan header that may be the photo's starts (the last first, at most kMaxScanDataCandidates), for a check
// of each to decide. Where the photo is placed, its one start.
constexpr int kMaxScanDataCandidates = 3;
struct ScanDataStarts {
    std::vector<int64_t> starts;
    bool placed = false; // the photo was placed: starts holds its own, if it has scan data
};
ScanDataStarts photoScanDataStarts(const ByteReader& damaged, int scanHeaderLength, StopPoll stop = {});

} // namespace lumivex::jpeg
