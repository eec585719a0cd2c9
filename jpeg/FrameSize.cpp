#include "jpeg/FrameSize.h"

#include "common/Limits.h"

#include <algorithm>
#include <vector>

namespace lumivex::jpeg {

namespace {

// Grids of MCUs of sizes one bit away tried with a walk of the whole stream, at most: more that fit the MCUs
// the data fills leave the size in doubt anyway.
constexpr int kSizesTried = 4;
// Rows that lie this many times further apart than another size's go on from one another by far the worse.
constexpr double kFarApart = 2.0;
// The largest height a frame header states: read so, the first scan's data reads on as far as it goes.
constexpr int kTallestFrame = 0xFFFF;

// Of data that ended where a restart marker was due, its last interval read right: it ended there as a
// stream ends, at its last MCU.
bool ranOutWhereAMarkerWasDue(const FirstScanFacts& f) {
    return !f.readRightToItsEnd && f.firstWrongAt >= f.dataEnd;
}

int64_t mcusOf(const FirstScanFacts& f, int64_t width, int64_t height) {
    return ((width + f.mcuWidth - 1) / f.mcuWidth) * ((height + f.mcuHeight - 1) / f.mcuHeight);
}

// The MCUs of the frame's layout the first scan's data fills, read right from its first byte; -1 where the
// walk cannot tell.
int64_t mcusTheDataFills(const ByteReader& stream, const ScanCheck& walked, DataEnding ending,
                         StopPoll stop) {
    const FirstScanFacts& f = walked.firstScan;
    if (f.mcusShort > 0)
        return f.mcus - f.mcusShort;
    if (ranOutWhereAMarkerWasDue(f))
        return f.firstWrongMcu + 1;
    // On past the frame: its first scan read again in a frame of the stated width as high as a frame can be,
    // up to where its data ends. Bytes behind the photo's data that are no MCUs of it read wrong before.
    const ScanCheck onward = checkScansSized(stream, ending, stop, walked.frameWidth, kTallestFrame, true);
    if (!onward.walked)
        return -1;
    if (onward.endedEarly)
        return onward.readRight;
    return onward.firstWrong >= 0 && ranOutWhereAMarkerWasDue(onward.firstScan) ? onward.firstWrong + 1 : -1;
}

// Read with a size, the data reads clean, or right through every MCU of its first scan, where a restart
// marker behind the last one is all that stands before the scan's end (as some cameras write it).
bool readsThrough(const ScanCheck& walk) {
    const FirstScanFacts& f = walk.firstScan;
    return walk.readsClean() || (walk.walked && !walk.damagedEntryUsed && walk.firstWrongScan == 1 &&
                                 walk.firstWrong == f.mcus - 1 && f.mcusShort == 0 &&
                                 f.bytesOver <= FirstScanFacts::kLeftOverBytes);
}

// Zero bytes from the first run of them to where the data ends: they fill MCUs with the standard tables, and
// paint nothing (a wiped stretch, or zero bytes from the first byte on). A flat part of a photo coded in zero
// bytes has its data go on behind it.
bool zerosToItsEnd(const ByteReader& stream, const FirstScanFacts& f) {
    if (f.zeroRunAt < 0)
        return false;
    const uint8_t* const end = stream.data() + std::min<int64_t>(f.dataEnd, int64_t(stream.size()));
    const uint8_t* const from = stream.data() + std::min<int64_t>(f.zeroRunAt, end - stream.data());
    return std::find_if(from, end, [](uint8_t byte) { return byte != 0; }) == end;
}

struct Candidate {
    int width = 0, height = 0;
    int64_t byteAt = 0; // of the frame header: its height's or width's high or low byte
    uint8_t flip = 0;   // the bit of that byte
};

} // namespace

bool endsOutOfPlace(const FirstScanFacts& f) {
    if (!f.walked)
        return false;
    // In step from its first byte; or, too few MCUs to tell so in a frame that large, read right from its
    // first byte to where it ended as an encoder ends a stream, at its EOI (random bytes run into a marker).
    const bool inStepFromStart =
        f.inStepByMcu >= 0 ? f.firstWrongMcu < 0 || f.inStepByMcu <= f.firstWrongMcu
                           : f.readRightToItsEnd && f.mcusShort > 0 && f.endedAtEoi && f.endedAsAnEncoderEnds;
    if (!inStepFromStart)
        return false;
    // Right through every MCU of the frame, and on past the last one: bytes beyond what writers leave, or a
    // restart marker and data behind it.
    const bool pastIt = f.readRightToItsEnd && f.mcusShort == 0 &&
                        (f.bytesOver > FirstScanFacts::kLeftOverBytes || f.firstWrongMcu == f.mcus - 1);
    // Right up to where it ended before the frame's last MCU (in a file cut short it ends anywhere).
    const bool shortOfIt =
        !f.cutShort && ((f.readRightToItsEnd && f.mcusShort > 0) || ranOutWhereAMarkerWasDue(f));
    return pastIt || shortOfIt;
}

namespace {

// The search on the stream `stream` (whose data ends as `ending` says), walked as `walked`.
FrameSizeFinding searchSizes(const ByteReader& stream, const ScanCheck& walked, DataEnding ending,
                             StopPoll stop, const ThumbnailShows& thumbnailShows) {
    FrameSizeFinding found;
    const FirstScanFacts& f = walked.firstScan;
    if (!walked.walked || walked.frameAt < 0 || f.mcuWidth <= 0 || f.mcuHeight <= 0 || !endsOutOfPlace(f) ||
        zerosToItsEnd(stream, f))
        return found;
    const int64_t fills = mcusTheDataFills(stream, walked, ending, stop);
    if (fills <= 0 || stop.requested())
        return found;
    // Short of the frame only as a stream ends (data broken off ends anywhere in an MCU), or on past it; by a
    // row of MCUs or more, or to where a size one bit off ends (below).
    const bool asAStreamEnds = f.mcusShort == 0 || f.endedAsAnEncoderEnds;
    found.sizeUnfit = asAStreamEnds && (fills <= f.mcus - f.mcusPerRow || fills >= f.mcus + f.mcusPerRow);
    const int64_t statedColumns = mcusOf(f, walked.frameWidth, f.mcuHeight),
                  statedRows = mcusOf(f, f.mcuWidth, walked.frameHeight);

    // The sizes one bit of the height or the width away with as many MCUs as the data fills (one more or
    // less: data that ended where a restart marker was due counts its last MCU so). The frame header holds
    // its height at 5 and its width at 7 bytes from its marker, high byte first.
    std::vector<Candidate> candidates;
    for (int bit = 0; bit < 16; ++bit) {
        const int64_t highOrLow = bit >= 8 ? 0 : 1;
        const uint8_t flip = uint8_t(1 << (bit & 7));
        for (const Candidate c : {Candidate{walked.frameWidth, walked.frameHeight ^ (1 << bit),
                                            walked.frameAt + 5 + highOrLow, flip},
                                  Candidate{walked.frameWidth ^ (1 << bit), walked.frameHeight,
                                            walked.frameAt + 7 + highOrLow, flip}}) {
            const int64_t mcus = mcusOf(f, c.width, c.height);
            const bool statedGrid = mcusOf(f, c.width, f.mcuHeight) == statedColumns &&
                                    mcusOf(f, f.mcuWidth, c.height) == statedRows;
            if (c.width > 0 && c.height > 0 && int64_t(c.width) * c.height <= limits::kMaxDecodePixels &&
                mcus >= fills - 1 && mcus <= fills + 1 && !statedGrid)
                candidates.push_back(c);
        }
    }
    // The picture of the data at the size it fills where that is the stated width: no size one bit off may
    // be it.
    auto withPictureAtItsSize = [&]() {
        const int64_t rows = fills / f.mcusPerRow;
        if (!found.sizeUnfit || fills % f.mcusPerRow != 0 || f.rowsApartFromStart || f.rowsApartOverall ||
            rows * f.mcuHeight > kTallestFrame)
            return found;
        // Its height lies within its last row of MCUs: at its least and its most (the thumbnail's black bars
        // are told by the picture's shape).
        for (const int64_t height : {(rows - 1) * f.mcuHeight + 1, rows * f.mcuHeight}) {
            auto picture =
                checkScansSized(stream, ending, stop, walked.frameWidth, int(height), true).firstScan.picture;
            if (picture)
                found.filledPictures.push_back(std::move(picture));
        }
        return found;
    };
    // Sizes of the same MCUs in rows and columns (flips within an MCU's padding) read the data alike: one
    // walk each grid of MCUs, and a grid of more than one size leaves the size in doubt.
    std::vector<std::vector<Candidate>> grids;
    for (const Candidate& c : candidates) {
        const auto same = std::find_if(grids.begin(), grids.end(), [&](const std::vector<Candidate>& grid) {
            return mcusOf(f, grid.front().width, f.mcuHeight) == mcusOf(f, c.width, f.mcuHeight) &&
                   mcusOf(f, f.mcuWidth, grid.front().height) == mcusOf(f, f.mcuWidth, c.height);
        });
        if (same == grids.end())
            grids.push_back({c});
        else
            same->push_back(c);
    }
    if (grids.empty() || int(grids.size()) > kSizesTried)
        return withPictureAtItsSize();
    // Those with which the data reads through, its rows going on from one another.
    std::vector<std::pair<const std::vector<Candidate>*, ScanCheck>> sound;
    for (const std::vector<Candidate>& grid : grids) {
        ScanCheck walk = checkScansSized(stream, ending, stop, grid.front().width, grid.front().height);
        if (stop.requested())
            return FrameSizeFinding();
        if (readsThrough(walk) && !walk.firstScan.rowsApartOverall)
            sound.emplace_back(&grid, std::move(walk));
    }
    found.oneBitOffFits = !sound.empty();
    found.sizeUnfit = found.sizeUnfit || found.oneBitOffFits;
    // Of more than one grid (a third of the width, three times the height), the one the photo's thumbnail
    // shows; else the one whose rows go on from one another by far the best (rows of a third of the picture's
    // width lie side by side in it, not above one another).
    using Sound = std::pair<const std::vector<Candidate>*, ScanCheck>;
    auto shown = [&](const Sound& grid) {
        return thumbnailShows && grid.second.firstScan.picture &&
               thumbnailShows(*grid.second.firstScan.picture);
    };
    auto apartness = [](const Sound& grid) { return grid.second.firstScan.rowsApartness; };
    auto chosen = sound.begin();
    if (sound.size() > 1) {
        chosen = std::find_if(sound.begin(), sound.end(), shown);
        if (chosen != sound.end() && std::find_if(chosen + 1, sound.end(), shown) != sound.end())
            chosen = sound.end();
        if (chosen == sound.end()) {
            const auto least =
                std::min_element(sound.begin(), sound.end(),
                                 [&](const Sound& a, const Sound& b) { return apartness(a) < apartness(b); });
            const bool byFar =
                apartness(*least) >= 0 && std::all_of(sound.begin(), sound.end(), [&](const Sound& other) {
                    return &other == &*least || apartness(other) > kFarApart * apartness(*least);
                });
            chosen = byFar ? least : sound.end();
        }
    }
    if (chosen == sound.end() || chosen->first->size() != 1)
        return withPictureAtItsSize();
    const Candidate& c = chosen->first->front();
    found.mend = BytePatch{c.byteAt, uint8_t(stream.byteAt(size_t(c.byteAt)) ^ c.flip)};
    found.width = c.width;
    found.height = c.height;
    found.walk = std::move(chosen->second);
    return found;
}

} // namespace

FrameSizeFinding frameSizeOneBitOff(const ByteReader& stream, const ScanCheck& walked, DataEnding ending,
                                    StopPoll stop, const ThumbnailShows& thumbnailShows) {
    // A file that holds more behind its own EOI (a camera's padding) was written as cut short, the EOI
    // neutralised in its data: its data ends there, and is searched so, as a stream of its own.
    const int64_t eoiAt = ending.ownEoiAt;
    if (ending.cutShort && eoiAt > 0 && eoiAt + 1 < int64_t(stream.size()) &&
        stream.byteAt(size_t(eoiAt) + 1) == 0xD9) {
        std::vector<uint8_t> upToItsEoi(stream.data(), stream.data() + eoiAt);
        upToItsEoi.push_back(0xFF);
        upToItsEoi.push_back(0xD9);
        const ByteReader own(upToItsEoi.data(), upToItsEoi.size());
        const DataEnding whole(true);
        const ScanCheck ownWalk = checkScans(own, whole, stop, true);
        FrameSizeFinding found = searchSizes(own, ownWalk, whole, stop, thumbnailShows);
        if (found.sizeUnfit || found.oneBitOffFits) {
            found.endAt = eoiAt;
            return found;
        }
    }
    return searchSizes(stream, walked, ending, stop, thumbnailShows);
}

} // namespace lumivex::jpeg
