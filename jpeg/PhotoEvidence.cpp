#include "jpeg/PhotoEvidence.h"

#include <algorithm>
#include <cmath>

namespace lumivex::jpeg {

namespace {

// Bars around a thumbnail's picture are darker than this (a little brighter where the picture's edge rings
// into them).
constexpr double kBarBrightness = 40.0;
// Below this many cells, or with less detail than this on either side (grey levels; a DC value holds
// eight times its block's mean), a comparison tells nothing.
constexpr int kCellsThatTell = 96;
constexpr double kThumbnailDetail = 1.5;
constexpr double kPictureDetail = 8.0 * kThumbnailDetail;
// The detail of a photo's own thumbnail correlates with its picture's far above the first (0.9 and more
// for most, 0.7 at worst); another picture's near 0, and below the second over a tenth of a photo or more.
constexpr double kAgrees = 0.5;
constexpr double kDisagrees = 0.25;
// A thumbnail whose picture's width to height is within this of the photo's shows it (stretched, or cropped
// a little); further off, it shows another picture or the photo as it was before it was turned.
constexpr double kSameShape = 0.8;
// A flat picture's thumbnail: its brightest and darkest cells this many grey levels apart at most (a
// thumbnail of one colour decodes to it exactly but for rounding), its brightness this near the picture's
// (the photo's DC quantizer and its point transform, and the thumbnail's own, move each a few levels).
constexpr double kFlatThumbnailSpread = 3.0;
constexpr double kFlatBrightnessOff = 8.0;

// The part of the thumbnail that shows the photo, in the thumbnail's cells.
struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

double meanOver(const PictureSketch& t, const Box& box) {
    double sum = 0;
    int n = 0;
    for (int r = box.y0; r < box.y1; ++r) {
        for (int c = box.x0; c < box.x1; ++c) {
            sum += t.mean(c, r);
            ++n;
        }
    }
    return n ? sum / n : 0.0;
}

// Where a thumbnail of another shape than the photo's (`photoShape`, width over height) holds the photo
// between black bars, the part between them; else the whole thumbnail (it holds the photo stretched, or
// another picture).
Box pictureOf(const PictureSketch& t, double photoShape) {
    const Box whole{0, 0, t.columns(), t.rows()};
    const double width = double(t.width()), height = double(t.height());
    Box inside = whole, bar = whole, otherBar = whole;
    if (photoShape * height > width) { // bars above and below
        const int rows = int(std::floor((height - width / photoShape) / 2 / double(t.rowHeight())));
        inside.y0 = bar.y1 = rows;
        inside.y1 = otherBar.y0 = t.rows() - rows;
    } else { // bars left and right
        const int columns = int(std::floor((width - height * photoShape) / 2 * t.columns() / width));
        inside.x0 = bar.x1 = columns;
        inside.x1 = otherBar.x0 = t.columns() - columns;
    }
    const bool barred = bar.x1 > bar.x0 && bar.y1 > bar.y0 && meanOver(t, bar) < kBarBrightness &&
                        meanOver(t, otherBar) < kBarBrightness;
    return barred && inside.x1 > inside.x0 && inside.y1 > inside.y0 ? inside : whole;
}

// The mean of the thumbnail's cells over the part [u0, u1) x [v0, v1) of its picture (fractions of it).
double thumbnailOver(const PictureSketch& t, const Box& box, double u0, double u1, double v0, double v1) {
    const double w = box.x1 - box.x0, h = box.y1 - box.y0;
    const int c0 = box.x0 + std::clamp(int(std::floor(u0 * w)), 0, int(w) - 1);
    const int c1 = box.x0 + std::clamp(int(std::ceil(u1 * w)), int(c0 - box.x0) + 1, int(w));
    const int r0 = box.y0 + std::clamp(int(std::floor(v0 * h)), 0, int(h) - 1);
    const int r1 = box.y0 + std::clamp(int(std::ceil(v1 * h)), int(r0 - box.y0) + 1, int(h));
    double sum = 0;
    int n = 0;
    for (int r = r0; r < r1; ++r) {
        for (int c = c0; c < c1; ++c) {
            sum += t.mean(c, r);
            ++n;
        }
    }
    return n ? sum / n : 0.0;
}

// The brightest and darkest of the filled cells, and their mean.
struct Brightness {
    double least = 0, most = 0, mean = 0;
    int cells = 0;
};

Brightness brightnessOf(const PictureSketch& sketch) {
    Brightness b;
    double sum = 0;
    for (int r = 0; r < sketch.rows(); ++r) {
        for (int c = 0; c < sketch.columns(); ++c) {
            if (!sketch.filled(c, r))
                continue;
            const double cell = sketch.mean(c, r);
            b.least = b.cells ? std::min(b.least, cell) : cell;
            b.most = b.cells ? std::max(b.most, cell) : cell;
            sum += cell;
            ++b.cells;
        }
    }
    b.mean = b.cells ? sum / b.cells : 0.0;
    return b;
}

// The data ended as an encoder ends a stream, a row of MCUs or more before the frame does, at an EOI. (Data
// cut short ends anywhere in an MCU, and without an EOI.)
bool endsAsAShorterStream(const FirstScanFacts& f) {
    return f.mcusShort >= f.mcusPerRow && f.endedAsAnEncoderEnds && (f.dataWhole || f.endedAtEoi);
}

// Read right from the first byte to such an end: a whole stream of another frame.
bool anotherStreamsEnd(const FirstScanFacts& f) {
    return f.walked && f.readRightToItsEnd && endsAsAShorterStream(f);
}

// Read right from the first byte with another layout of the frame's blocks, through every MCU of that
// layout and on far past them, or to an end an encoder makes a row or more short of them: the data is that
// layout's, another frame's.
bool readsAsAnotherFrame(const ScanCheck& reading) {
    const FirstScanFacts& f = reading.firstScan;
    if (f.mcus == 0 || !f.readRightToItsEnd)
        return false;
    const bool runsOn = f.mcusShort == 0 && f.bytesOver >= FirstScanFacts::kRunsOverBytes;
    return runsOn || endsAsAShorterStream(f);
}

// The most bytes a DC scan holds: a block's difference is a code of at most 16 bits and a value of at most
// 15, 4 bytes even with every byte stuffed to 2; an MCU may be followed by a restart marker and its padding.
constexpr int64_t kMostDcBytesPerBlock = 8;
constexpr int64_t kMostDcBytesPerMcu = 3;

int64_t earliest(int64_t a, int64_t b) {
    return a < 0 ? b : b < 0 ? a : std::min(a, b);
}

} // namespace

bool thumbnailShowsFlatPicture(const PictureSketch& thumbnail, const PictureSketch& picture) {
    if (thumbnail.empty() || picture.empty())
        return false;
    // The whole thumbnail: black bars around a picture of another shape cannot be told from a flat dark one.
    const double shapes = double(thumbnail.width()) * double(picture.height()) /
                          (double(thumbnail.height()) * double(picture.width()));
    if (shapes < kSameShape || shapes > 1.0 / kSameShape)
        return false;
    const Brightness own = brightnessOf(thumbnail), painted = brightnessOf(picture);
    if (own.cells == 0 || painted.cells == 0 || own.most - own.least > kFlatThumbnailSpread ||
        painted.most - painted.least > 8.0 * kFlatThumbnailSpread)
        return false;
    // A DC value holds eight times its block's mean, less the 128 its samples were shifted by.
    const double brightness = std::clamp(128.0 + painted.mean / 8.0, 0.0, 255.0);
    return std::abs(own.mean - brightness) <= kFlatBrightnessOff;
}

ThumbnailComparison compareWithThumbnail(const PictureSketch& photo, int fromRow, int toRow,
                                         const PictureSketch& thumbnail) {
    ThumbnailComparison compared;
    fromRow = std::max(fromRow, 0);
    toRow = std::min(toRow, photo.rows());
    if (photo.empty() || thumbnail.empty() || toRow <= fromRow)
        return compared;
    const Box box = pictureOf(thumbnail, double(photo.width()) / double(photo.height()));
    if (box.x1 - box.x0 < 4 || box.y1 - box.y0 < 4)
        return compared;
    // A thumbnail of another shape is not this picture's (the photo was turned or cropped after it was
    // made); one stretched to its size still is.
    const double thumbnailShape = double(box.x1 - box.x0) * double(thumbnail.width()) /
                                  double(thumbnail.columns()) /
                                  (double(box.y1 - box.y0) * double(thumbnail.rowHeight()));
    const double shapes = thumbnailShape * double(photo.height()) / double(photo.width());
    if (shapes < kSameShape || shapes > 1.0 / kSameShape)
        return compared;
    // The cells of both over the rows, then each less the mean of its neighbourhood: the detail they show.
    // Large shapes (a bright sky over darker ground) are alike in most photos; their detail is not.
    const int rows = toRow - fromRow, columns = photo.columns();
    std::vector<double> ours(size_t(rows) * size_t(columns)), theirs(ours.size());
    std::vector<char> filled(ours.size());
    for (int r = 0; r < rows; ++r) {
        const int row = fromRow + r;
        const double v0 = double(row) * double(photo.rowHeight()) / double(photo.height());
        const double v1 = std::min(1.0, double(row + 1) * double(photo.rowHeight()) / double(photo.height()));
        for (int c = 0; c < columns; ++c) {
            const size_t i = size_t(r) * size_t(columns) + size_t(c);
            filled[i] = photo.filled(c, row);
            ours[i] = photo.mean(c, row);
            theirs[i] = thumbnailOver(thumbnail, box, double(c) / columns, double(c + 1) / columns, v0, v1);
        }
    }
    auto detail = [&](const std::vector<double>& cells, size_t i, int r, int c) {
        double sum = 0;
        int n = 0;
        for (int y = std::max(r - 1, 0); y <= std::min(r + 1, rows - 1); ++y) {
            for (int x = std::max(c - 1, 0); x <= std::min(c + 1, columns - 1); ++x) {
                const size_t j = size_t(y) * size_t(columns) + size_t(x);
                if (filled[j]) {
                    sum += cells[j];
                    ++n;
                }
            }
        }
        return cells[i] - sum / n;
    };
    std::vector<double> ourDetail, theirDetail;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const size_t i = size_t(r) * size_t(columns) + size_t(c);
            if (!filled[i])
                continue;
            ourDetail.push_back(detail(ours, i, r, c));
            theirDetail.push_back(detail(theirs, i, r, c));
        }
    }
    const size_t n = ourDetail.size();
    compared.cells = int(n);
    if (n < size_t(kCellsThatTell))
        return compared;
    double ourSpread = 0, theirSpread = 0, together = 0;
    for (size_t i = 0; i < n; ++i) {
        ourSpread += ourDetail[i] * ourDetail[i];
        theirSpread += theirDetail[i] * theirDetail[i];
        together += ourDetail[i] * theirDetail[i];
    }
    if (std::sqrt(ourSpread / double(n)) < kPictureDetail ||
        std::sqrt(theirSpread / double(n)) < kThumbnailDetail)
        return compared;
    compared.correlation = together / std::sqrt(ourSpread * theirSpread);
    compared.says = compared.correlation >= kAgrees     ? ThumbnailSays::Agrees
                    : compared.correlation < kDisagrees ? ThumbnailSays::Disagrees
                                                        : ThumbnailSays::Nothing;
    return compared;
}

namespace {

// The later scans' data cut out before where the verdict ends the photo's data.
PhotoDataVerdict withLaterScansCut(PhotoDataVerdict verdict, const ScanCheck& walk) {
    if (!verdict.pictureMade)
        return verdict;
    for (const ByteRange& cut : walk.laterScanCuts) {
        if (verdict.photosDataEndsAt < 0 || cut.begin < verdict.photosDataEndsAt)
            verdict.dataCuts.push_back(cut);
    }
    return verdict;
}

PhotoDataVerdict embeddedDataVerdict(const ScanCheck& walk) {
    PhotoDataVerdict verdict;
    if (!walk.walked || walk.readsClean())
        return verdict;
    if (!walk.inStep && walk.mostMcusOfAScan >= ScanCheck::kMcusThatTell) {
        verdict.pictureMade = false;
        verdict.because = "its first scan never read in step";
        return verdict;
    }
    verdict.photosDataEndsAt = earliest(walk.photosDataEndsAt, walk.notThePhotosFrom);
    return verdict;
}

} // namespace

std::vector<std::pair<int, int>> otherLayouts(const FirstScanFacts& f) {
    std::vector<std::pair<int, int>> layouts;
    if (!f.othersOneByOne)
        return layouts;
    for (const auto& layout : {std::pair{1, 1}, std::pair{2, 1}, std::pair{2, 2}}) {
        if (layout.first * layout.second != f.samplingH * f.samplingV)
            layouts.push_back(layout);
    }
    return layouts;
}

bool tablesAtFault(const ScanCheck& walk) {
    return walk.walked && walk.firstWrong >= 0 && !walk.inStep &&
           ((walk.damagedEntryUsed && walk.firstWrong < ScanCheck::kMcusThatTell) ||
            walk.tableDecodersRefuse);
}

bool dataInDoubt(const ScanCheck& walk) {
    return walk.walked && (!walk.readsClean() || anotherStreamsEnd(walk.firstScan));
}

namespace {

PhotoDataVerdict photosDataVerdict(const ScanCheck& walk, const PictureSketch* thumbnail,
                                   const std::vector<ScanCheck>& layoutReadings,
                                   const FrameSizeFinding* size) {
    PhotoDataVerdict verdict;
    const bool sizeUnfit = size && size->sizeUnfit;
    auto noPicture = [&](const char* because, HeaderFault fault = HeaderFault::None) {
        verdict.pictureMade = false;
        verdict.photosDataEndsAt = -1;
        verdict.because = because;
        verdict.headerFault = fault;
        return verdict;
    };
    const HeaderFault tablesFault = tablesAtFault(walk) ? HeaderFault::Tables : HeaderFault::None;
    if (!walk.walked) {
        verdict.because = "not walked: the decoder's word";
        return verdict;
    }
    // Read cleanly and ended where its frame does (or, cut short, where its file does): the photo's. Not
    // where it ended at its file's own EOI, in a file that holds more behind it, as a frame of another size.
    if (!dataInDoubt(walk)) {
        if (sizeUnfit)
            return noPicture("it fills a frame of another size",
                             size->oneBitOffFits ||
                                     !(walk.firstScan.rowsApartFromStart || walk.firstScan.rowsApartOverall)
                                 ? HeaderFault::FrameSize
                                 : HeaderFault::None);
        verdict.because = "reads clean";
        return verdict;
    }
    // Where the first scan's data left the step it was in and never came back, and scans or a frame the photo
    // cannot have.
    int64_t end = earliest(walk.photosDataEndsAt, walk.notThePhotosFrom);
    // A photo of a few MCUs tells nothing: it is taken at its decoder's word, but for the size its data
    // fills.
    if (walk.mostMcusOfAScan < ScanCheck::kMcusThatTell && sizeUnfit)
        return noPicture("it fills a frame of another size", HeaderFault::FrameSize);
    if (walk.mostMcusOfAScan < ScanCheck::kMcusThatTell) {
        verdict.photosDataEndsAt = end;
        verdict.because = "too few MCUs to tell";
        return verdict;
    }
    const FirstScanFacts& f = walk.firstScan;
    if (!f.walked) {
        // Nothing more of its first scan is known: a stretch of it read in step made a picture.
        if (!walk.inStep)
            return noPicture("its first scan never read in step", tablesFault);
        verdict.photosDataEndsAt = end;
        verdict.because = "in step in its first scan";
        return verdict;
    }
    // A file cut short inside its photo's data, the damage met most (a copy or a download that stopped):
    // data that read right from its first byte up to where the file ends is the photo's, however little of
    // it there is and whatever the thumbnail says.
    if (f.cutShort && f.readRightToItsEnd && f.firstWrongMcu < 0 && f.zeroRunAt < 0 &&
        !f.rowsApartFromStart) {
        verdict.photosDataEndsAt = end;
        verdict.because = "read right up to where its file ends";
        return verdict;
    }
    // The MCU of the first scan where the photo's data ends (its MCUs when that lies past the scan).
    int64_t endMcu = f.leftStepAt >= 0 && end == f.leftStepAt ? f.leftStepMcu : f.mcus;
    auto endAt = [&](int64_t at, int64_t mcu) {
        if (at >= 0 && (end < 0 || at < end)) {
            end = at;
            endMcu = mcu;
        }
    };
    // What the thumbnail says of the picture the MCUs [from, to) paint (the rows of the picture they fill).
    const PictureSketch* picture = f.picture.get();
    const int64_t mcusOfACellRow =
        picture
            ? std::max<int64_t>(1, picture->rowHeight() / std::max<int64_t>(f.mcuHeight, 1) * f.mcusPerRow)
            : 1;
    auto thumbnailSays = [&](int64_t from, int64_t to) {
        if (!thumbnail || !picture || to <= from)
            return ThumbnailSays::Nothing;
        return compareWithThumbnail(*picture, int((from + mcusOfACellRow - 1) / mcusOfACellRow),
                                    int(to / mcusOfACellRow), *thumbnail)
            .says;
    };
    // How far the picture is the thumbnail's, where data that is not the photo's follows the photo's own: the
    // end of the largest top part of the rows the MCUs up to `to` fill that agrees with the thumbnail, as a
    // stream position and an MCU. None (-1) without a thumbnail, or where no top part agrees.
    auto thumbnailAgreesUpTo = [&](int64_t to) -> std::pair<int64_t, int64_t> {
        if (!thumbnail || !picture)
            return {-1, -1};
        const int rows = int(std::min<int64_t>(to / mcusOfACellRow, picture->rows()));
        for (int row = rows - 1; row >= 1; --row) {
            if (row < int(f.rowStartsAt.size()) && f.rowStartsAt[size_t(row)] >= 0 &&
                compareWithThumbnail(*picture, 0, row, *thumbnail).says == ThumbnailSays::Agrees)
                return {f.rowStartsAt[size_t(row)], row * mcusOfACellRow};
        }
        return {-1, -1};
    };
    const bool shortAtItsEnd = f.dataWhole && f.mcusShort >= f.mcusPerRow;
    const bool runsOn = f.bytesOver >= FirstScanFacts::kRunsOverBytes;

    // From the first byte: the data read there up to where it first went wrong, or to its end. A thumbnail
    // can be stale (an edited photo keeps the camera's): it is shown to be the photo's where it agrees with
    // that data, and then it tells also where it disagrees with what follows. Else it tells against data that
    // did not read in step from there only where nothing else says the data is the photo's own: data back in
    // step that ends where its frame does is.
    const int64_t readFromStart =
        f.readRightToItsEnd ? f.mcus - f.mcusShort : std::max<int64_t>(f.firstWrongMcu, 0);
    const ThumbnailSays fromStart = thumbnailSays(0, readFromStart);
    const bool inStepFromStart =
        f.inStepByMcu >= 0 && (f.firstWrongMcu < 0 || f.inStepByMcu <= f.firstWrongMcu);
    const bool thumbnailShown = fromStart == ThumbnailSays::Agrees;
    const bool endsInPlace = !shortAtItsEnd && !runsOn && f.leftStepAt < 0;
    const bool startDoubted = !inStepFromStart && !endsInPlace;
    auto thumbnailDisagrees = [&](int64_t from, int64_t to) {
        return thumbnailShown && thumbnailSays(from, to) == ThumbnailSays::Disagrees;
    };
    // Data of a frame of another size read with this one's: no picture of the photo, but the frame's size
    // is at fault where a size one bit off reads it (more than one, a few pixels apart). Otherwise not where
    // its rows do not go on from one another (laid out at another width, they are another photo's), nor where
    // the thumbnail shows another picture from the first byte (another photo's data of another height) and
    // not the photo where the data is read at the size it fills: a thumbnail laid over a frame of a wrong
    // size can disagree with the photo's own data.
    bool shownAtTheSizeItFills = false;
    if (size && thumbnail) {
        for (const auto& filled : size->filledPictures)
            shownAtTheSizeItFills =
                shownAtTheSizeItFills ||
                compareWithThumbnail(*filled, 0, filled->rows(), *thumbnail).says == ThumbnailSays::Agrees;
    }
    const bool rowsGoOn = !f.rowsApartFromStart && !f.rowsApartOverall;
    const HeaderFault sizeFault =
        sizeUnfit && (size->oneBitOffFits ||
                      (rowsGoOn && (fromStart != ThumbnailSays::Disagrees || shownAtTheSizeItFills)))
            ? HeaderFault::FrameSize
            : HeaderFault::None;
    if (fromStart != ThumbnailSays::Agrees) {
        if (fromStart == ThumbnailSays::Disagrees && startDoubted)
            return noPicture("another picture than its thumbnail's from the first byte", sizeFault);
        // A whole stream of another frame: read right from the first byte to an end an encoder makes, a row
        // or more before this frame's (not the photo's own end moved by zeroed bytes before it); or read
        // right from the first byte through every MCU of the frame and on far past them (a larger photo's:
        // the photo's own ends where its frame does), where the thumbnail shows another picture. Where the
        // photo's thumbnail shows the top of it to be the photo's, the other stream's data follows the
        // photo's own there.
        const bool largerStream =
            fromStart == ThumbnailSays::Disagrees && f.readRightToItsEnd && runsOn && f.mcusShort == 0;
        if ((anotherStreamsEnd(f) || largerStream) && f.zeroRunAt < 0) {
            const auto junction = thumbnailAgreesUpTo(readFromStart);
            if (junction.first < 0)
                return noPicture(largerStream
                                     ? "another picture than its thumbnail's, running on past the frame"
                                     : "another stream's end, short of the frame",
                                 sizeFault);
            endAt(junction.first, junction.second);
        }
        if (f.rowsApartFromStart && (f.readRightToItsEnd ? shortAtItsEnd || runsOn : true))
            return noPicture("rows apart from the first byte", sizeFault);
        // Another camera's data of another sampling reads right with its own layout of the blocks, where the
        // frame's own layout left the step for good. Smooth data reads right in any layout: what is read in
        // step with the frame's layout is no other frame's.
        for (const ScanCheck& reading : layoutReadings) {
            if (f.leftStepAt >= 0 && readsAsAnotherFrame(reading))
                return noPicture("another frame's data: it reads right with another layout of the blocks");
        }
        // A DC scan whose data left the step for good, and holds more than a DC difference a block: the data
        // is no DC scan's (another camera's sequential data behind a progressive photo's header).
        if (f.dcOnly && f.leftStepAt >= 0 &&
            f.dataEnd - f.dataStart > f.blocks * kMostDcBytesPerBlock + f.mcus * kMostDcBytesPerMcu)
            return noPicture("more data than a DC scan holds");
    }
    // Zeroed bytes paint nothing of the photo, wherever they stand; but for zero bytes that a first scan read
    // right through, in step, to its own end in place: they are its data (a DC scan of a flat picture codes
    // each block's difference in a zero bit or two), as a wiped stretch would leave the data after it out of
    // step with the frame.
    const bool firstScanInPlace =
        f.readRightToItsEnd && f.firstWrongMcu < 0 && f.mcusShort == 0 && !runsOn && f.leftStepAt < 0;
    if (f.zeroRunAt >= 0 && !firstScanInPlace)
        endAt(f.zeroRunAt, f.zeroRunMcu >= 0 ? f.zeroRunMcu : f.mcus);
    // Back in step after a wrong place: in place only where its rows go on, its data ends where the frame
    // does, and the thumbnail does not say otherwise. A table with entries no encoder writes explains where
    // its data read wrong.
    if (f.cameBackFrom >= 0 && !f.tablesDamaged) {
        const int64_t from = f.cameBackMcu, to = f.mcus - f.mcusShort;
        if (thumbnailDisagrees(from, to) || (thumbnailSays(from, to) != ThumbnailSays::Agrees &&
                                             (f.rowsApartSinceWrong || shortAtItsEnd || runsOn)))
            endAt(f.cameBackFrom, f.cameBackMcu);
    }
    // Data that went wrong too near its end for the walk to tell whether it came back into step: where what
    // followed never read right for a quarter of it in a row, it did not.
    const int64_t followed = f.mcus - f.mcusShort - f.firstWrongMcu;
    if (f.firstWrongMcu >= 0 && f.leftStepAt < 0 && f.cameBackFrom < 0 && !f.tablesDamaged &&
        followed >= 2 * ScanCheck::kMcusThatTell && f.longestRightAfterWrong * 4 < followed)
        endAt(f.firstWrongAt, f.firstWrongMcu);
    // The picture the data paints after the first wrong place: where the thumbnail shown to be the photo's
    // does not show it, the photo's data ends there.
    if (f.firstWrongMcu > 0 && f.firstWrongMcu < endMcu && thumbnailDisagrees(f.firstWrongMcu, endMcu))
        endAt(f.firstWrongAt, f.firstWrongMcu);
    // The picture the photo's data paints up to where it ends: where its rows do not go on, or it is not the
    // thumbnail's, only what read right in step from the first byte may be the photo's.
    const ThumbnailSays kept = thumbnailSays(0, endMcu);
    const bool keptDisagrees = kept == ThumbnailSays::Disagrees && (thumbnailShown || startDoubted);
    if (keptDisagrees || (kept != ThumbnailSays::Agrees && f.rowsApartOverall && !f.tablesDamaged)) {
        if (!inStepFromStart || f.firstWrongMcu == 0 || f.rowsApartFromStart)
            return noPicture(keptDisagrees ? "another picture than its thumbnail's"
                                           : "rows apart wherever it reads right",
                             sizeFault);
        if (f.firstWrongMcu > 0)
            endAt(f.firstWrongAt, f.firstWrongMcu);
    }
    // Data that never read in step from its first byte and left the step it came into for good: what it
    // painted between the wrong places is another file's data read in step by chance, or bytes out of place,
    // unless the thumbnail shows it to be the photo.
    if (!inStepFromStart && f.leftStepAt >= 0 && thumbnailSays(0, endMcu) != ThumbnailSays::Agrees)
        return noPicture("in step only between wrong places");
    // A picture of the photo is made of data read in step long enough to tell, before the photo's data ends.
    if (f.inStepByMcu < 0 || f.inStepByMcu > endMcu)
        return noPicture(f.inStepByMcu < 0 ? "its first scan never read in step"
                                           : "nothing read in step before its data ends",
                         f.inStepByMcu < 0 ? tablesFault : sizeFault);
    // All of the data, read as a frame of another size: whatever the thumbnail shows, the stated size is not
    // the photo's (its data reads right to an end a row of MCUs or more away from it).
    if (sizeUnfit)
        return noPicture("it fills a frame of another size", sizeFault);
    verdict.photosDataEndsAt = end;
    verdict.because = end >= 0 ? "the photo's data up to a place" : "the photo's data with damage";
    // Where the thumbnail did not show the first byte's data to be the photo's, the other layouts may tell
    // it to be another frame's.
    verdict.layoutReadingsWanted = layoutReadings.empty() && fromStart != ThumbnailSays::Agrees &&
                                   f.leftStepAt >= 0 && !otherLayouts(f).empty();
    return verdict;
}

} // namespace

PhotoDataVerdict judgeEmbeddedData(const ScanCheck& walk) {
    return withLaterScansCut(embeddedDataVerdict(walk), walk);
}

PhotoDataVerdict judgePhotosData(const ScanCheck& walk, const PictureSketch* thumbnail,
                                 const std::vector<ScanCheck>& layoutReadings, const FrameSizeFinding* size) {
    return withLaterScansCut(photosDataVerdict(walk, thumbnail, layoutReadings, size), walk);
}

} // namespace lumivex::jpeg
