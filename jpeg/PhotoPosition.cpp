#include "jpeg/PhotoPosition.h"

#include "common/InputFile.h"
#include "common/Limits.h"
#include "jpeg/ExifImages.h"
#include "jpeg/JpegMarkers.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <unordered_set>
#include <utility>

namespace lumivex::jpeg {

namespace {

namespace limits = lumivex::limits;

int64_t nextFf(const ByteReader& file, int64_t p, int64_t to = -1) {
    const int64_t size = to >= 0 && to < int64_t(file.size()) ? to : int64_t(file.size());
    if (p < 0)
        p = 0;
    if (p >= size)
        return size;
    const void* hit = std::memchr(file.data() + p, 0xFF, size_t(size - p));
    return hit ? static_cast<const uint8_t*>(hit) - file.data() : size;
}

// The first FF D9 at or after p, or -1.
int64_t nextEoi(const ByteReader& file, int64_t p) {
    const int64_t size = int64_t(file.size());
    for (p = nextFf(file, p); p + 1 < size; p = nextFf(file, p + 1)) {
        if (file.byteAt(size_t(p) + 1) == 0xD9)
            return p;
    }
    return -1;
}

bool isAppCode(uint8_t code) {
    return code >= 0xE0 && code <= 0xEF;
}

// A scan header as an encoder writes it: a length of 6 + 2 per component, one to four components.
bool isScanHeader(const ByteReader& file, int64_t p) {
    const int length = wordAt(file, p + 2);
    const int components = file.byteAt(size_t(p) + 4);
    return components >= 1 && components <= 4 && length == 6 + 2 * components &&
           p + 2 + length <= int64_t(file.size());
}

// Frame headers, DHT, DQT and DRI: the segments that stand between a photo's APP segments and its scan.
bool isTableCode(uint8_t code) {
    return code == 0xDB || code == 0xDD || (code >= 0xC0 && code <= 0xCF && code != 0xC8 && code != 0xCC);
}

// Where the segments that chain by their lengths from p end: at the first SOS, where the chain breaks, or
// at the segment where kMaxHeaderSegments of them were passed. The segments passed go to `passed`.
int64_t segmentChainEnd(const ByteReader& file, int64_t p, std::vector<int64_t>& passed) {
    for (int k = 0; k < limits::Jpeg::kMaxHeaderSegments && file.byteAt(size_t(p)) == 0xFF; ++k) {
        const uint8_t code = file.byteAt(size_t(p) + 1);
        const int64_t length = wordAt(file, p + 2);
        if (code == 0xDA || !(isAppCode(code) || code == 0xFE || isTableCode(code)) || length < 2)
            break;
        passed.push_back(p);
        p += 2 + length;
    }
    return p;
}

// The segments that may stand between an SOI and its scan: APP, COM, DQT, DHT, DRI, DAC and the frames.
bool isHeaderCode(uint8_t code) {
    return isAppCode(code) || code == 0xFE || isTableCode(code) || code == 0xCC;
}

bool isHeaderSegmentAt(const ByteReader& file, int64_t p) {
    return file.byteAt(size_t(p)) == 0xFF && isHeaderCode(file.byteAt(size_t(p) + 1));
}

// Where the walk of the photo's header from the file's start begins: behind its SOI, or at the first
// segment where the SOI is gone or zeroed; -1 where the file starts with neither.
int64_t headerWalkStart(const ByteReader& file) {
    if (wordAt(file, 0) == kSoi)
        return 2;
    if (isHeaderSegmentAt(file, 0))
        return 0;
    if (isHeaderSegmentAt(file, 2))
        return 2;
    return -1;
}

// Where the file's first bytes are lost (it starts with neither an SOI nor a segment), they held the start of
// its first segment: an APP segment, as cameras write their Exif first, whose body the bytes that follow
// may still be, with the images it holds and the FF D8 that may end it. That segment began before the first
// byte kept (the first that is not zero, which may be an image's SOI): the position before it is returned;
// -1 where the file starts as a JPEG does, or where the first byte kept begins a segment (what was lost
// ends there).
int64_t lostSegmentStart(const ByteReader& file) {
    if (headerWalkStart(file) >= 0)
        return -1;
    const uint8_t* bytes = file.data();
    const uint8_t* end = bytes + file.size();
    const int64_t kept = std::find_if(bytes, end, [](uint8_t b) { return b != 0; }) - bytes;
    return isHeaderSegmentAt(file, kept) ? -1 : std::max<int64_t>(kept - 1, 0);
}

// Where a chain of segments ran into `limit` before its scan header: at a segment whose length runs past
// it (`extent` is what that segment declares), or between two segments (an empty extent at the break).
struct ChainRunOut {
    bool ranOut = false;
    ByteRange extent;
};

// Follows the segments that chain by their lengths from p (fill bytes FF before a marker allowed) to the
// scan header they lead to, and returns its position: only when a frame header came before it and every
// segment, the scan header too, ends by `limit`. -1 when the chain breaks first or takes more than
// `maxSteps` steps, or when a stop is requested; `runOut` then says whether it broke at `limit`.
// `onSegment` sees each segment passed (position, code, length field).
template <typename OnSegment>
int64_t chainedScanHeader(const ByteReader& file, int64_t p, int64_t limit, int64_t maxSteps, StopPoll stop,
                          OnSegment&& onSegment, ChainRunOut* runOut = nullptr) {
    bool frame = false;
    int64_t step = 0;
    for (; step < maxSteps && p >= 0 && limit - p >= 4; ++step) {
        if (stop.requestedAt(uint64_t(step) + 1))
            return -1;
        if (file.byteAt(size_t(p)) != 0xFF)
            return -1;
        const uint8_t code = file.byteAt(size_t(p) + 1);
        if (code == 0xFF) {
            p += 1;
            continue;
        }
        const int64_t length = wordAt(file, p + 2);
        if (length < 2 || length > limit - p - 2) {
            if (runOut && length >= 2 && (code == 0xDA || isHeaderCode(code)))
                *runOut = {true, {p, p + 2 + length}};
            return -1;
        }
        if (code == 0xDA)
            return frame && isScanHeader(file, p) ? p : -1;
        if (!isHeaderCode(code))
            return -1;
        frame = frame || isFrameCode(code);
        onSegment(p, code, length);
        p += 2 + length;
    }
    if (runOut && step < maxSteps && p >= 0 && limit - p < 4)
        *runOut = {true, {p, p}};
    return -1;
}

struct Run {
    ImageRun run;
    bool nested;         // opened while another run was open
    bool closed = false; // an EOI closes it
};

// The search of a file's bytes for image runs, orphan scan headers and visible APP bodies, range by range.
class RunSearch {
public:
    // An APP marker within `untrusted`, where the body of a segment whose length is not to be trusted may
    // reach, may be no more than data of that segment: its body hides no image there (one the photo may
    // be). In the first look at the file (`EndsKept`), which takes that segment's own body at its word, an
    // FF D8 that ends the marker's body is still taken for data of it, as behind any APP segment: a
    // segment of the file that ends in FF D8 (as a multi-picture index may) opens no image whose run
    // would take in the photo's scan.
    enum class Untrusted { EndsKept, Ignored };
    RunSearch(const ByteReader& file, StopPoll stop, ByteRange untrusted = {},
              Untrusted how = Untrusted::Ignored)
        : m_file(file), m_size(int64_t(file.size())), m_stop(stop), m_untrusted(untrusted), m_how(how) {}

    // The photo's own SOI at the file's start, which the walk of its header found.
    void openPhotoRun() {
        runs.push_back({{0, m_size}, false});
        m_open.push_back(runs.size() - 1);
    }

    // Searches [from, to). Inside a walked APP body (`withinBody`) an image lies wholly in the body and
    // ends with it at the latest; no scan header there is the photo's, and the EOIs there close only the
    // images opened there.
    void search(int64_t from, int64_t to, bool withinBody) {
        const size_t openBefore = withinBody ? m_open.size() : 0;
        for (int64_t p = nextFf(m_file, from, to); p + 1 < to; p = nextFf(m_file, p, to)) {
            if (m_stop.requestedAt(++m_polled)) {
                overLimit = true;
                return;
            }
            const uint8_t code = m_file.byteAt(size_t(p) + 1);
            if (code == 0xD8 && isImageOpeningMarker(wordAt(m_file, p + 2))) {
                if (++m_soisLookedAt > limits::Jpeg::kMaxImageRuns) {
                    overLimit = true;
                    return;
                }
                if (opensImage(p, withinBody ? to : m_size)) {
                    runs.push_back({{p, m_size}, !m_open.empty()});
                    m_open.push_back(runs.size() - 1);
                }
                p += 2;
            } else if (code == 0xD9) {
                if (m_open.size() > openBefore) {
                    runs[m_open.back()].run.end = p + 2;
                    runs[m_open.back()].closed = true;
                    m_open.pop_back();
                }
                p += 2;
            } else if (code == 0xDA && isScanHeader(m_file, p)) {
                if (m_open.empty() && !withinBody)
                    orphans.push_back(p);
                p += 2;
            } else if (isAppCode(code)) {
                // The body is searched too: the SOIs inside it are what it is recorded for.
                const int64_t length = wordAt(m_file, p + 2);
                const bool untrusted = p >= m_untrusted.begin && p < m_untrusted.end;
                if (!withinBody && length >= 2 && length <= m_size - p - 2 &&
                    (!untrusted || m_how == Untrusted::EndsKept)) {
                    if (appBodies.size() + m_endsOnly >= size_t(limits::Jpeg::kMaxImageRuns)) {
                        overLimit = true;
                        return;
                    }
                    if (untrusted)
                        ++m_endsOnly;
                    else
                        appBodies.push_back({p + 4, p + 2 + length});
                    m_bodyEnds.insert(p + 2 + length);
                }
                p += 2;
            } else {
                p += 1;
            }
        }
        while (m_open.size() > openBefore) {
            runs[m_open.back()].run.end = to;
            m_open.pop_back();
        }
    }

    bool overLimit = false;
    std::vector<Run> runs;            // in order of their SOI
    std::vector<int64_t> orphans;     // scan headers outside every run
    std::vector<ByteRange> appBodies; // in order of their begin

private:
    bool opensImage(int64_t soi, int64_t limit) const {
        // The last two bytes of an APP body: the segment behind them is the file's next one.
        if (m_bodyEnds.count(soi + 2))
            return false;
        return chainedScanHeader(m_file, soi + 2, limit, limits::Jpeg::kMaxHeaderSegments, StopPoll(),
                                 [](int64_t, uint8_t, int64_t) {}) >= 0;
    }

    const ByteReader& m_file;
    const int64_t m_size;
    StopPoll m_stop;
    const ByteRange m_untrusted;
    const Untrusted m_how;
    size_t m_endsOnly = 0; // untrusted markers whose body ends were kept
    uint64_t m_polled = 0;
    int m_soisLookedAt = 0;
    std::vector<size_t> m_open; // indices into runs
    std::unordered_set<int64_t> m_bodyEnds;
};

} // namespace

namespace {

constexpr size_t kNoRun = size_t(-1);
constexpr int64_t kLongestSegment = 2 + 0xFFFF; // marker and body of an APP segment at the most

// Whether p lies in one of `bodies` (in order of their begin); `reach` holds the latest end among the
// bodies up to each one.
bool insideBody(const std::vector<ByteRange>& bodies, const std::vector<int64_t>& reach, int64_t p) {
    const auto after = std::upper_bound(bodies.begin(), bodies.end(), p,
                                        [](int64_t v, const ByteRange& b) { return v < b.begin; });
    if (after == bodies.begin())
        return false;
    return reach[size_t(after - bodies.begin() - 1)] > p;
}

std::vector<int64_t> reachOf(const std::vector<ByteRange>& bodies) {
    std::vector<int64_t> reach(bodies.size());
    for (size_t i = 0; i < bodies.size(); ++i)
        reach[i] = std::max(bodies[i].end, i ? reach[i - 1] : 0);
    return reach;
}

// The runs that nothing shows to be embedded: not opened inside another run, not inside a visible APP
// body.
std::vector<size_t> looseRuns(const RunSearch& search) {
    const std::vector<int64_t> reach = reachOf(search.appBodies);
    std::vector<size_t> loose;
    for (size_t i = 0; i < search.runs.size(); ++i) {
        if (!search.runs[i].nested && !insideBody(search.appBodies, reach, search.runs[i].run.begin))
            loose.push_back(i);
    }
    return loose;
}

// Where the walk of the photo's header from `walkStart` broke, when it broke at an APP or COM segment, or
// right behind one: that segment's length cannot be right (it runs past the file, or what it leads to is
// no segment). -1 otherwise. `last` is the last segment the walk passed (its position, or -1); `runOut`
// says where the walk ran into the file's end.
int64_t brokenAppSegment(const ByteReader& file, int64_t walkStart, int64_t last, const ChainRunOut& runOut) {
    const int64_t size = int64_t(file.size());
    const int64_t at = last >= 0 ? last + 2 + wordAt(file, last + 2) : walkStart;
    if (at + 4 <= size && file.byteAt(size_t(at)) == 0xFF) {
        const uint8_t code = file.byteAt(size_t(at) + 1);
        const int64_t length = wordAt(file, at + 2);
        if ((isAppCode(code) || code == 0xFE) && (length < 2 || length > size - at - 2))
            return at;
    }
    // What the segment leads to runs into the file's end (a segment, the start of a marker, or nothing):
    // the file was cut behind the segment, and its end bears the segment's length out.
    if (runOut.ranOut && runOut.extent.begin == at &&
        (at + 4 <= size || at == size || file.byteAt(size_t(at)) == 0xFF))
        return -1;
    if (last >= 0) {
        const uint8_t code = file.byteAt(size_t(last) + 1);
        if (isAppCode(code) || code == 0xFE)
            return last;
    }
    return -1;
}

// Whether a multi-picture index (an APP2 segment "MPF") stands before `to`: the file declares images
// appended behind the photo.
bool declaresAppendedImages(const ByteReader& file, int64_t to) {
    for (int64_t p = nextFf(file, 0, to); p + 8 <= to; p = nextFf(file, p + 1, to)) {
        if (file.byteAt(size_t(p) + 1) == 0xE2 && std::memcmp(file.data() + p + 4, "MPF\0", 4) == 0)
            return true;
    }
    return false;
}

// Where the walk from the file's start broke at the APP or COM segment at q (`search` took no body for
// it): the images inside that segment are told from the photo behind it by where they lie. The segment
// holds at most 65533 bytes, some cameras end it in the bytes FF D8, and the photo's tables follow; so
// the photo is the last of the loose runs when every one of them opens inside the segment's greatest
// reach, one after the other, and the last runs to the end of the file, behind the images embedded in
// the segment. A scan header outside every run, one run alone (a thumbnail cut short would take the
// photo into its run), or a multi-picture index (the last run may be an image appended behind the photo)
// leave it unplaced. The index of the photo's run, or kNoRun.
size_t photoBehindBrokenSegment(const ByteReader& file, const RunSearch& search, int64_t q) {
    if (search.overLimit || !search.orphans.empty())
        return kNoRun;
    const std::vector<size_t> loose = looseRuns(search);
    if (loose.size() < 2)
        return kNoRun;
    const ImageRun& photo = search.runs[loose.back()].run;
    if (photo.end != int64_t(file.size()) || photo.begin + 2 > q + kLongestSegment)
        return kNoRun;
    for (size_t i : loose) {
        if (search.runs[i].run.begin <= q)
            return kNoRun;
    }
    if (declaresAppendedImages(file, photo.begin))
        return kNoRun;
    return loose.back();
}

// The size its frame header gives the image whose SOI is at `soi`; zero where no frame comes before its
// scan header.
std::pair<int, int> frameSize(const ByteReader& file, int64_t soi) {
    int width = 0, height = 0;
    chainedScanHeader(file, soi + 2, int64_t(file.size()), limits::Jpeg::kMaxHeaderSegments, StopPoll(),
                      [&](int64_t p, uint8_t code, int64_t length) {
                          if (isFrameCode(code) && length >= 7) {
                              height = wordAt(file, p + 5);
                              width = wordAt(file, p + 7);
                          }
                      });
    return {width, height};
}

// Whether the run `photo` of `search` is larger than every other loose run, in both sides or in one and as
// large in the other, by their frame headers. Behind lost first bytes nothing shows the images before the
// photo to lie in an APP segment but where they lie, and a photo with a larger image appended reads the same:
// there the photo behind the FF D8 that ends the lost segment is also larger than its thumbnails.
bool largerThanTheOtherImages(const ByteReader& file, const RunSearch& search, size_t photo) {
    const auto [width, height] = frameSize(file, search.runs[photo].run.begin);
    if (width <= 0 || height <= 0)
        return false;
    for (size_t i : looseRuns(search)) {
        if (i == photo)
            continue;
        const auto [w, h] = frameSize(file, search.runs[i].run.begin);
        if (w <= 0 || h <= 0 || w > width || h > height || (w == width && h == height))
            return false;
    }
    return true;
}

// Whether the Exif data of the APP1 segment at q shows `run`, an image within that segment's reach, to be
// one of the segment's own: it lies where the Exif puts its thumbnail or a preview; or it runs into the
// file's end, cut short, and its frame is smaller than the photo the Exif describes. A photo behind the
// segment lies where the Exif places nothing, and is as large as the Exif says: with its EOI it may still
// be a photo behind a damaged length, whatever its size, as the Exif's size may be another's.
bool exifShowsOwnImage(const ByteReader& file, int64_t q, const Run& run) {
    const ExifImages exif = exifImages(file, q);
    if (std::find(exif.imageStarts.begin(), exif.imageStarts.end(), run.run.begin) != exif.imageStarts.end())
        return true;
    if (run.closed || exif.photoWidth <= 0 || exif.photoHeight <= 0)
        return false;
    const auto [width, height] = frameSize(file, run.run.begin);
    return width > 0 && height > 0 && width <= exif.photoWidth && height <= exif.photoHeight &&
           (width < exif.photoWidth || height < exif.photoHeight);
}

// Where the walk from the file's start ran into its end at the APP segment at q (or right behind it),
// whether the file ends inside that segment: every image in sight opens within the segment's reach, and
// the segment's own Exif shows the last of them to be one of its images. What reads as a thumbnail and
// the photo behind the FF D8 that ends a segment of broken length is then a thumbnail and a preview of a
// file cut inside its metadata.
bool endsInsideSegment(const ByteReader& file, const RunSearch& search, int64_t q) {
    if (search.overLimit || !search.orphans.empty())
        return false;
    const std::vector<size_t> loose = looseRuns(search);
    if (loose.empty())
        return false;
    for (size_t i : loose) {
        const int64_t begin = search.runs[i].run.begin;
        if (begin <= q || begin + 2 > q + kLongestSegment)
            return false;
    }
    return exifShowsOwnImage(file, q, search.runs[loose.back()]);
}

} // namespace

PhotoPosition::PhotoPosition(const ByteReader& file, StopPoll stop) : m_file(file) {
    const int64_t size = int64_t(file.size());
    const int64_t walkStart = headerWalkStart(file);
    std::vector<ByteRange> walkedBodies;
    int64_t walkedScan = -1;
    int64_t lastWalked = -1;
    bool walkedTables = false; // the walk passed a table or frame segment of the photo's header
    bool walkOverLimit = false;
    ChainRunOut runOut;
    if (walkStart >= 0) {
        auto record = [&](int64_t p, uint8_t code, int64_t length) {
            lastWalked = p;
            walkedTables = walkedTables || isTableCode(code);
            if (!isAppCode(code))
                return;
            if (walkedBodies.size() >= size_t(limits::Jpeg::kMaxImageRuns))
                walkOverLimit = true;
            else
                walkedBodies.push_back({p + 4, p + 2 + length});
        };
        // Every step moves on by a byte at least: the walk ends within the file.
        walkedScan = chainedScanHeader(file, walkStart, size, size, stop, record, &runOut);
        if (stop.requested())
            walkOverLimit = true;
    }
    // The walk from the start ran into the file's end before the photo's scan header: the file was cut
    // there, or the last segment's length is damaged. Either way an image that opens inside what that
    // segment declares is one of its images (a thumbnail, a preview), never the photo.
    const bool ranOut = walkedScan < 0 && runOut.ranOut && !walkOverLimit;
    auto insideRunOut = [&](const Run& run) {
        return ranOut && run.run.begin >= runOut.extent.begin + 4 && run.run.begin < runOut.extent.end;
    };
    // Where the walk from the start broke at an APP segment, as where its length was damaged, the APP
    // markers within that segment's greatest reach may be bytes of its data (a camera's maker note holds
    // such bytes, with "lengths" that run past the photo's start): their bodies hide no image. The
    // segment's own body is taken at its word here; the search again below takes it neither.
    // Where the file's first bytes are lost, the segment they began is broken alike.
    const int64_t lostStart = lostSegmentStart(file);
    const int64_t broken = walkedScan < 0 && walkStart >= 0 && !walkOverLimit
                               ? brokenAppSegment(file, walkStart, lastWalked, runOut)
                               : lostStart;
    RunSearch search(file, stop, broken >= 0 ? ByteRange{broken + 1, broken + kLongestSegment} : ByteRange{},
                     RunSearch::Untrusted::EndsKept);
    search.overLimit = walkOverLimit;
    // The search whose runs place the photo: the first, or one that takes no body for a broken segment.
    std::unique_ptr<RunSearch> again;
    const RunSearch* placing = &search;

    size_t photoRun = kNoRun;
    int64_t photoScan = -1;
    bool placed = true;
    if (walkedScan >= 0 && !search.overLimit) {
        if (walkStart == 2 && wordAt(file, 0) == kSoi) {
            search.openPhotoRun();
            photoRun = 0;
        }
        for (const ByteRange& body : walkedBodies) {
            if (!search.overLimit)
                search.search(body.begin, body.end, true);
        }
        if (!search.overLimit)
            search.search(walkedScan, size, false);
        photoScan = walkedScan;
        m_visibleBodies = walkedBodies;
    } else if (!search.overLimit) {
        search.search(0, size, false);
        std::vector<size_t> loose = looseRuns(search);
        loose.erase(std::remove_if(loose.begin(), loose.end(),
                                   [&](size_t i) { return insideRunOut(search.runs[i]); }),
                    loose.end());
        if (!search.orphans.empty()) {
            photoScan = search.orphans.back();
            const auto behind = std::find_if(loose.begin(), loose.end(),
                                             [&](size_t i) { return search.runs[i].run.begin > photoScan; });
            if (behind != loose.end()) {
                // A photo with an image appended, or a thumbnail that lost its SOI and the photo behind an
                // FF D8 that ends the thumbnail's APP segment. An image before this one, or the run standing
                // directly behind its EOI, makes it the photo.
                const bool afterAnother = search.orphans.size() > 1 ||
                                          (!search.runs.empty() && search.runs.front().run.begin < photoScan);
                const int64_t eoi = nextEoi(file, photoScan);
                const bool appended = eoi >= 0 && search.runs[*behind].run.begin == eoi + 2;
                // So does a header that runs from the photo's SOI at the file's start into its tables
                // before it breaks: the scan behind those tables is the photo's.
                const bool photoHeader =
                    walkStart == 2 && wordAt(file, 0) == kSoi && walkedTables && lastWalked < photoScan;
                placed = afterAnother || appended || photoHeader;
            }
        } else if (loose.size() == 1) {
            photoRun = loose.front();
        } else if (loose.size() > 1) {
            // A photo with an image appended, or a thumbnail and the photo behind an FF D8 that ends the
            // thumbnail's APP segment: the bytes read both ways.
            placed = false;
        }
        // Where the file ends inside the photo's header and nothing of the photo lies outside the images
        // there, the photo is not in the file: every image in it is embedded.
        const bool cutShort = ranOut && placed && photoRun == kNoRun && photoScan < 0;
        // Where the walk from the start broke at an APP segment, the search took that segment's body at
        // its word. The body may hold the photo's own FF D8, so that no photo was seen; or it hid the photo
        // and its thumbnail, and the one image left in sight lies beyond what the segment can hold: one
        // appended behind the photo. Then the runs are looked at again with that segment's extent unknown.
        if (broken >= 0 && !search.overLimit && photoRun != kNoRun &&
            search.runs[photoRun].run.begin + 2 > broken + kLongestSegment &&
            std::any_of(search.runs.begin(), search.runs.end(), [&](const Run& run) {
                return run.run.begin > broken && run.run.begin + 2 <= broken + kLongestSegment;
            })) {
            photoRun = kNoRun;
            placed = false;
        }
        if (broken >= 0 && !search.overLimit && (!placed || (photoRun == kNoRun && photoScan < 0))) {
            again = std::make_unique<RunSearch>(file, stop, ByteRange{broken, broken + kLongestSegment});
            again->search(0, size, false);
            // The file ran into its end there: the segment's own Exif may show that it ends inside it.
            const bool endsInside = cutShort && endsInsideSegment(file, *again, broken);
            size_t behind = endsInside ? kNoRun : photoBehindBrokenSegment(file, *again, broken);
            if (behind != kNoRun && lostStart >= 0 && !largerThanTheOtherImages(file, *again, behind))
                behind = kNoRun;
            if (behind != kNoRun) {
                placing = again.get();
                photoRun = behind;
                photoScan = -1;
                placed = true;
            } else if (!endsInside && (!cutShort || looseRuns(*again).size() > 1)) {
                // Nothing places the photo, nor does the broken segment's own body taken at its word: the
                // photo may be any image within that segment's reach, and neither that body nor the bytes
                // within the reach show one to be embedded. (One image alone there is no photo behind the
                // segment's FF D8: the file ends inside that segment.)
                placed = false;
                placing = again.get();
            }
        }
        m_photoCutOff = cutShort && placing == &search;
        m_visibleBodies = placing->appBodies;
    }
    m_visibleReach = reachOf(m_visibleBodies);
    m_overLimit = search.overLimit || (again && again->overLimit);
    m_placed = placed && !m_overLimit;
    // Where the photo was not found, only an image inside an APP segment that the walk from the file's
    // start passed is surely embedded: bytes of a maker note that read as an APP segment may hide the
    // photo's own run in their "body".
    auto shownInWalkedBodies = [&](const std::vector<ImageRun>& runs) {
        const std::vector<int64_t> reach = reachOf(walkedBodies);
        for (const ImageRun& run : runs) {
            if (insideBody(walkedBodies, reach, run.begin))
                m_shown.push_back(run);
        }
    };
    if (!m_placed) {
        // The photo cannot be placed: every position counts as another image's.
        m_photoCutOff = false;
        if (!m_overLimit) {
            std::vector<ImageRun> runs;
            for (const Run& run : placing->runs)
                runs.push_back(run.run);
            shownInWalkedBodies(runs);
        }
        m_embedded = {{0, size + 1}};
        m_reach = {size + 1};
        return;
    }
    for (size_t i = 0; i < placing->runs.size(); ++i) {
        if (i != photoRun)
            m_embedded.push_back(placing->runs[i].run);
    }
    m_photoScan = photoRun == kNoRun ? photoScan : -1;
    m_photoSoi = photoRun == kNoRun ? -1 : placing->runs[photoRun].run.begin;
    m_reach.resize(m_embedded.size());
    for (size_t i = 0; i < m_embedded.size(); ++i)
        m_reach[i] = std::max(m_embedded[i].end, i ? m_reach[i - 1] : 0);
    // A length damaged past the end (a scan header's, say) leaves the photo's EOI behind it, outside every
    // embedded image: such a file holds the photo's end and was not cut before it. Not so where the walk
    // ran out inside an APP or COM segment: no scan header stands anywhere outside the images, so an FF D9
    // there is data of that segment (an ICC profile, a maker note), and the file was cut inside it.
    const uint8_t runOutCode =
        runOut.extent.end > runOut.extent.begin ? file.byteAt(size_t(runOut.extent.begin) + 1) : 0;
    if (m_photoCutOff && !isAppCode(runOutCode) && runOutCode != 0xFE) {
        uint64_t polled = 0;
        for (int64_t eoi = nextEoi(file, runOut.extent.begin); eoi >= 0; eoi = nextEoi(file, eoi + 2)) {
            if (stop.requestedAt(++polled) || embeddedImageEnd(eoi) < 0) {
                m_photoCutOff = false;
                break;
            }
        }
    }
    if (photoRun != kNoRun || m_photoScan >= 0 || m_photoCutOff)
        m_shown = m_embedded;
    else
        shownInWalkedBodies(m_embedded);
}

bool PhotoPosition::showsEmbeddedImageAt(int64_t soi) const {
    if (m_placed)
        return embeddedImageEnd(soi) >= 0;
    return insideBody(m_visibleBodies, m_visibleReach, soi);
}

bool insideIntactAppSegment(const ByteReader& file, int64_t position) {
    const int64_t walkStart = headerWalkStart(file);
    if (walkStart < 0)
        return false;
    bool inside = false;
    const int64_t size = int64_t(file.size());
    const int64_t scan =
        chainedScanHeader(file, walkStart, size, limits::Jpeg::kMaxHeaderSegments, StopPoll(),
                          [&](int64_t p, uint8_t code, int64_t length) {
                              if (isAppCode(code) && position >= p + 4 && position < p + 2 + length)
                                  inside = true;
                          });
    return scan >= 0 && inside;
}

int64_t PhotoPosition::embeddedImageEnd(int64_t position) const {
    // The runs are in order of their SOI; the furthest end among those opened at or before the position
    // tells whether one holds it, and where the outermost of them ends.
    const auto after = std::upper_bound(m_embedded.begin(), m_embedded.end(), position,
                                        [](int64_t v, const ImageRun& run) { return v < run.begin; });
    if (after != m_embedded.begin()) {
        const int64_t reach = m_reach[size_t(after - m_embedded.begin() - 1)];
        if (reach > position)
            return reach;
    }
    // An image whose SOI is gone and that ends before the photo's scan header is not the photo. Its end is
    // looked for behind the segments that chain from the position, which may hold a thumbnail of their own.
    if (m_photoScan <= position)
        return -1;
    // Walks ask at rising positions, segment after segment: a segment of the chain followed last takes its
    // end.
    if (!std::binary_search(m_chainPassed.begin(), m_chainPassed.end(), position)) {
        m_chainPassed.clear();
        m_chainEnd = segmentChainEnd(m_file, position, m_chainPassed);
    }
    const int64_t chainEnd = m_chainEnd;
    if (m_photoScan > chainEnd) {
        // Walks ask at rising positions: the EOI found last serves until they pass it.
        if (chainEnd < m_eoiAsked || chainEnd > m_eoiFound || m_eoiFound < 0) {
            m_eoiFound = nextEoi(m_file, chainEnd);
            if (m_eoiFound < 0)
                m_eoiFound = int64_t(m_file.size());
        }
        m_eoiAsked = chainEnd;
        const int64_t eoi = m_eoiFound < int64_t(m_file.size()) ? m_eoiFound : -1;
        if (eoi >= 0 && eoi < m_photoScan)
            return eoi + 2;
    }
    return -1;
}

std::vector<ImageRun> thumbnailsBeforePhotoHeader(const ByteReader& file, StopPoll stop) {
    std::vector<ImageRun> found;
    const int64_t size = int64_t(file.size());
    if (size < 4 || wordAt(file, 0) == kSoi)
        return found;
    auto scanHeaderBehind = [&](int64_t p) {
        return chainedScanHeader(file, p, size, limits::Jpeg::kMaxHeaderSegments, StopPoll(),
                                 [](int64_t, uint8_t, int64_t) {});
    };
    // Images that open before the photo's header and end at an EOI, in file order.
    std::vector<ImageRun> closed;
    // The first `count` of them lie before the photo's header: each is a thumbnail, but for one that
    // another image follows right at its EOI.
    auto before = [&](size_t count) {
        for (size_t i = 0; i < count; ++i) {
            const int64_t end = closed[i].end;
            if (!(wordAt(file, end) == kSoi && isImageOpeningMarker(wordAt(file, end + 2))))
                found.push_back(closed[i]);
        }
        return found;
    };
    uint64_t polled = 0;
    int soisLookedAt = 0;
    for (int64_t p = nextFf(file, 0); p + 1 < size; p = nextFf(file, p)) {
        if (stop.requestedAt(++polled) || soisLookedAt > limits::Jpeg::kMaxImageRuns)
            return {};
        const uint8_t code = file.byteAt(size_t(p) + 1);
        // The photo's header, its SOI gone.
        if (isFrameCode(code) && scanHeaderBehind(p) >= 0)
            return before(closed.size());
        if (code == 0xD8 && isImageOpeningMarker(wordAt(file, p + 2))) {
            ++soisLookedAt;
            const int64_t scan = scanHeaderBehind(p + 2);
            if (scan >= 0) {
                // Its scan data holds no FF D9: the first one behind its scan header closes it. One that
                // runs to the file's end is the photo or an image cut short; what came before lies before
                // the photo's header.
                const int64_t eoi = nextEoi(file, scan);
                if (eoi < 0)
                    return before(closed.size());
                closed.push_back({p, eoi + 2});
                p = eoi + 2;
                continue;
            }
        }
        p += 1;
    }
    // No header without an SOI: the last image is the photo, opened by the bytes FF D8 that end an APP
    // segment (as some cameras end their Exif segment). Where the file's first bytes are lost, that segment
    // is the one they began, and the photo opens within its reach: an image behind that is appended to it.
    const int64_t lostStart = lostSegmentStart(file);
    size_t images = closed.size();
    while (lostStart >= 0 && images > 0 && closed[images - 1].begin + 2 > lostStart + kLongestSegment)
        --images;
    return before(images == 0 ? 0 : images - 1);
}

int64_t firstChainedTableSegment(const ByteReader& file, int64_t position) {
    constexpr int kMaxChain = 64; // far more table segments than any image has
    constexpr int64_t kLongestSegment = 2 + 0xFFFF;
    int64_t start = position;
    for (int step = 0; step < kMaxChain; ++step) {
        int64_t found = -1;
        const int64_t lowest = std::max<int64_t>(0, start - kLongestSegment);
        for (int64_t x = start - 4; x >= lowest; --x) {
            if (file.byteAt(size_t(x)) != 0xFF || !isTableCode(file.byteAt(size_t(x) + 1)))
                continue;
            const int64_t length = wordAt(file, x + 2);
            if (length >= 2 && x + 2 + length == start) {
                found = x;
                break;
            }
        }
        if (found < 0)
            break;
        start = found;
    }
    return start;
}

int64_t adobeSegmentChainedTo(const ByteReader& file, int64_t start, StopPoll stop) {
    auto chainsToStart = [&](int64_t p) {
        for (int k = 0; k < limits::Jpeg::kMaxHeaderSegments && p < start; ++k) {
            const uint8_t code = file.byteAt(size_t(p) + 1);
            const int64_t length = wordAt(file, p + 2);
            if (file.byteAt(size_t(p)) != 0xFF || !isHeaderCode(code) || length < 2)
                return false;
            p += 2 + length;
        }
        return p == start;
    };
    int64_t found = -1;
    uint64_t polled = 0;
    for (int64_t p = nextFf(file, 0, start); p + 1 < start; p = nextFf(file, p + 1, start)) {
        if (stop.requestedAt(++polled))
            return -1;
        if (file.byteAt(size_t(p) + 1) == 0xEE && isSoundAdobeSegment(file, p) && chainsToStart(p))
            found = p;
    }
    return found;
}

std::vector<int64_t> headerRebuildStarts(const ByteReader& file, StopPoll stop) {
    constexpr int kMaxSkipped = 16; // starts of embedded images passed over before the row fails
    constexpr size_t kMaxStarts = 16;
    constexpr int kMaxDqtMarkers = 64; // looked at from the end: far more than a file's images hold
    const int64_t size = int64_t(file.size());
    const PhotoPosition photo(file, stop);
    if (photo.photoCutOff())
        return {};
    int skipped = 0;

    uint64_t polled = 0;
    for (int64_t p = 2; p < size;) {
        if (stop.requestedAt(++polled))
            return {};
        if (file.byteAt(size_t(p)) != 0xFF) {
            p = nextFf(file, p + 1);
            continue;
        }
        const uint16_t w = wordAt(file, p);
        if (w != kApp1 && w != kApp0 && w != kApp2 && w != kApp12 && w != kApp13) {
            p += 1;
            continue;
        }
        const int64_t length = wordAt(file, p + 2);
        if (length >= size) {
            p += 1;
            continue;
        }
        const int64_t q = p + length + 2;
        const uint16_t next = wordAt(file, q);
        if (q < size && (next == kDqt || next == kDht || next == kApp0)) {
            if (!photo.insideEmbeddedImage(q))
                return {q};
            if (++skipped > kMaxSkipped)
                return {};
        }
        p = p + length + 1;
    }
    // The walk takes the first start it meets. Where it met none, or only embedded images', the search
    // from the end follows: an APP marker the walk saw may be no more than two bytes of Exif data.

    std::vector<int64_t> starts, seen;
    int dqtMarkers = 0;
    for (int64_t p = size; p >= 1 && starts.size() < kMaxStarts; --p) {
        if (stop.requestedAt(++polled))
            return {};
        if (wordAt(file, p) != kDqt)
            continue;
        if (++dqtMarkers > kMaxDqtMarkers)
            break;
        const int64_t start = firstChainedTableSegment(file, p);
        if (std::find(seen.begin(), seen.end(), start) != seen.end())
            continue;
        seen.push_back(start);
        if (photo.insideEmbeddedImage(start)) {
            if (++skipped > kMaxSkipped)
                break;
            continue;
        }
        starts.push_back(start);
    }
    return starts;
}

namespace {

// The segments of the photo's header that the repair takes: DQT, DHT, DRI and the baseline and extended
// sequential frames. Any other frame is a progressive or arithmetic-coded photo, whose last scan alone
// would not give the picture.
bool isTakenCode(uint8_t code) {
    return code == 0xDB || code == 0xC4 || code == 0xDD || code == 0xC0 || code == 0xC1;
}

void take(SampleHeader& header, const ByteReader& segment, int64_t at) {
    header.segmentsAt.push_back(at);
    header.segments.insert(header.segments.end(), segment.data(), segment.data() + segment.size());
    const uint8_t code = segment.byteAt(1);
    if (code == 0xC0 || code == 0xC1) {
        header.height = wordAt(segment, 5);
        header.width = wordAt(segment, 7);
    } else if (code == 0xDA) {
        header.scanHeaderLength = int(wordAt(segment, 2));
    }
}

enum class Chain { Header, Broken, Refused };

// Follows the segments that chain by their lengths from the sample's start up to its scan header, as the
// walk of a photo's header does, reading the marker and length of each and the bodies of those it takes
// alone: an APP body is passed over by its length, with the images it holds. `bytesAt(at, n)` gives the
// sample's n bytes at `at`, or a failed reader. Broken: the segments do not chain up to a scan header
// behind a frame. Refused: the header is not one to take (too many segments, a frame the repair does not
// take, bytes that cannot be read any more), or a stop.
template <typename BytesAt>
Chain chainedSampleHeader(int64_t size, BytesAt& bytesAt, StopPoll stop, SampleHeader& header) {
    int64_t p = headerWalkStart(bytesAt(0, std::min<int64_t>(size, 4)));
    if (p < 0)
        return Chain::Broken;
    bool frame = false;
    bool adobeTaken = false;
    for (int step = 0; step < limits::Jpeg::kMaxHeaderSegments; ++step) {
        if (stop.requested())
            return Chain::Refused;
        if (size - p < 4)
            return Chain::Broken;
        const ByteReader head = bytesAt(p, 4);
        if (!head.ok())
            return Chain::Refused;
        const uint8_t code = head.byteAt(1);
        if (head.byteAt(0) != 0xFF)
            return Chain::Broken;
        if (code == 0xFF) {
            p += 1;
            continue;
        }
        const int64_t length = wordAt(head, 2);
        if (length < 2 || length > size - p - 2 || !(isHeaderCode(code) || code == 0xDA))
            return Chain::Broken;
        if (code == 0xEE && !adobeTaken) {
            const ByteReader segment = bytesAt(p, 2 + length);
            if (!segment.ok())
                return Chain::Refused;
            adobeTaken = isSoundAdobeSegment(segment, 0);
            if (adobeTaken)
                take(header, segment, p);
        } else if (code == 0xDA || isTakenCode(code)) {
            const ByteReader segment = bytesAt(p, 2 + length);
            if (!segment.ok())
                return Chain::Refused;
            if (code == 0xDA) {
                if (!frame || !isScanHeader(segment, 0))
                    return Chain::Broken;
                take(header, segment, p);
                return header.ok() ? Chain::Header : Chain::Refused;
            }
            take(header, segment, p);
            frame = frame || isFrameCode(code);
        } else if (isTableCode(code)) {
            return Chain::Refused;
        }
        p += 2 + length;
    }
    return Chain::Refused;
}

// Where the segments do not chain from the start, the photo is placed among the images of the sample's
// bytes, and its segments are those outside every embedded image, at most kMaxHeaderSegments of them.
SampleHeader sampleHeaderAmongImages(const ByteReader& sample, StopPoll stop) {
    const int64_t size = int64_t(sample.size());
    const PhotoPosition photo(sample, stop);
    SampleHeader header;
    int taken = 0;
    bool adobeTaken = false;
    uint64_t polled = 0;
    for (int64_t p = nextFf(sample, 0); p + 1 < size; p = nextFf(sample, p)) {
        if (stop.requestedAt(++polled))
            return {};
        // A thumbnail's or an appended image's segments are never the photo's.
        if (const int64_t end = photo.embeddedImageEnd(p); end >= 0) {
            p = end;
            continue;
        }
        const uint8_t code = sample.byteAt(size_t(p) + 1);
        const int64_t length = wordAt(sample, p + 2);
        const bool whole = length >= 2 && p + 2 + length <= size;
        if (isAppCode(code) || code == 0xFE) {
            if (code == 0xEE && !adobeTaken && isSoundAdobeSegment(sample, p)) {
                adobeTaken = true;
                take(header, sample.sub(uint64_t(p), uint64_t(kAdobeSegmentSize)), p);
            }
            p += whole ? 2 + length : 1;
        } else if (isTakenCode(code) || code == 0xDA) {
            if (!whole || ++taken > limits::Jpeg::kMaxHeaderSegments)
                return {};
            take(header, sample.sub(uint64_t(p), uint64_t(2 + length)), p);
            if (code == 0xDA)
                break;
            p += 2 + length;
        } else if (isTableCode(code)) {
            return {};
        } else {
            p += code == 0xD8 ? 2 : 1;
        }
    }
    return header.ok() ? header : SampleHeader();
}

// The photo's header read through `bytesAt`: the chain from the start where it holds, else the search
// among the images of no more bytes than a header can span, read at once.
template <typename BytesAt> SampleHeader sampleHeaderFrom(int64_t size, BytesAt&& bytesAt, StopPoll stop) {
    SampleHeader header;
    switch (chainedSampleHeader(size, bytesAt, stop, header)) {
    case Chain::Header:
        return header;
    case Chain::Refused:
        return {};
    case Chain::Broken:
        break;
    }
    const ByteReader prefix = bytesAt(0, std::min(size, limits::Jpeg::kMaxHeaderBytes));
    return prefix.ok() ? sampleHeaderAmongImages(prefix, stop) : SampleHeader();
}

} // namespace

SampleHeader sampleHeader(const ByteReader& sample, StopPoll stop) {
    return sampleHeaderFrom(
        int64_t(sample.size()), [&](int64_t at, int64_t n) { return sample.sub(uint64_t(at), uint64_t(n)); },
        stop);
}

SampleHeader sampleHeaderOfFile(const QString& path, StopPoll stop) {
    FilePieces sample;
    if (sample.open(path) != InputFile::OpenResult::Ok)
        return {};
    return sampleHeaderFrom(
        sample.size(), [&](int64_t at, int64_t n) { return sample.piece(at, n); }, stop);
}

ScanDataStarts photoScanDataStarts(const ByteReader& damaged, int scanHeaderLength, StopPoll stop) {
    constexpr int kMaxSkipped = 16;
    const int64_t size = int64_t(damaged.size());
    const PhotoPosition photo(damaged, stop);
    ScanDataStarts found;
    found.placed = photo.placed();
    if (photo.overLimit() || photo.photoCutOff())
        return found;
    int skipped = 0;
    uint64_t polled = 0;
    for (int64_t p = size - 2; p >= 0; --p) {
        if (stop.requestedAt(++polled))
            return ScanDataStarts();
        if (wordAt(damaged, p) != kSos)
            continue;
        // Where the photo is placed, an embedded image's scan header is passed over. Where it cannot be,
        // each scan header may be the photo's but those the bytes show to be an embedded image's.
        const bool embedded = found.placed ? photo.insideEmbeddedImage(p) : photo.showsEmbeddedImageAt(p);
        if (embedded || (!found.placed && !isScanHeader(damaged, p))) {
            if (++skipped > kMaxSkipped)
                break;
            continue;
        }
        const int64_t start = p + 2 + scanHeaderLength;
        if (start < size)
            found.starts.push_back(start);
        if (found.placed || found.starts.size() >= size_t(kMaxScanDataCandidates))
            break;
    }
    return found;
}

int64_t photoScanDataStart(const ByteReader& damaged, int scanHeaderLength, StopPoll stop) {
    const ScanDataStarts found = photoScanDataStarts(damaged, scanHeaderLength, stop);
    return found.placed && !found.starts.empty() ? found.starts.front() : -1;
}

} // namespace lumivex::jpeg
