#pragma once
// Where the entropy-coded data of a Huffman-coded stream (sequential or progressive) goes wrong, read
// with the tables the stream defines: a code no table holds, a size category the precision cannot need,
// coefficients past the end of a block or of a scan's band, a run of blocks past the end of its interval,
// data that runs out before a scan's last MCU while the stream goes on. A decoder goes on over such places
// without a word where it can (libjpeg puts a coefficient that runs past the block at its last place), so
// the decode alone does not show them all.
//
// The data is read restart interval by restart interval. An interval that reads right up to the marker
// that ends it is right whatever that marker's number; an interval whose data goes on where its marker
// should stand is right where the next interval reads right from there (the marker was lost), also where
// that one's marker was lost too and its data ends as an encoder ends an interval's (padded with ones); a
// marker with no data in front of it ends no interval. Each is damage to the markers, never a sign against
// the tables: decoders lose an interval or two there and go on. Stray bytes between an interval's data,
// ended as an encoder ends it, and the marker due behind it (stuffed zeros among them) are skipped, as
// decoders skip them, where the interval behind the marker reads right from it. No more markers are taken
// as lost than the scan's data lacks (one is due in front of every interval but the first): bytes before a
// marker of a scan that holds them all are stray bytes, however they read.
//
// The walk answers whether the data reads right with these tables, so it ends at the first place it does
// not. Only code words and the bits of coefficients are read; nothing is dequantised or transformed. The
// work is bounded by the stream's bytes and the blocks its frame declares (which the decode before it has
// already walked); a progressive frame keeps one word a block, which coefficients have been coded so far.
#include "common/ByteReader.h"
#include "common/StopPoll.h"
#include "jpeg/HuffmanDecodeTable.h"
#include "jpeg/PictureSketch.h"
#include "jpeg/RestartOrder.h"
#include "jpeg/ScanScript.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace lumivex::jpeg {

// What a walk read of the photo's first scan, where that scan holds the frame's first component whole (a
// sequential scan, or a progressive frame's first DC scan): the facts PhotoEvidence weighs to tell whether
// the data is the photo's. Positions are the stream's; MCUs count within the scan.
struct FirstScanFacts {
    bool walked = false; // the walk read the scan to its end (one that ended at its first wrong place did not)
    int64_t mcus = 0;
    int64_t mcusPerRow = 1;
    int64_t dataStart = 0; // its entropy-coded data
    int64_t dataEnd = 0;
    int64_t blocks = 0;  // blocks its MCUs hold
    bool dcOnly = false; // a progressive frame's DC scan: its data holds a DC difference a block, no more
    // Where its data first read wrong (-1: never), and where it read right in step long enough to tell
    // (the end of the first such stretch; -1: never).
    int64_t firstWrongMcu = -1;
    int64_t firstWrongAt = -1;
    int64_t inStepByMcu = -1;
    // How its data ended against its frame: MCUs it lacked at its end (at its file's own EOI where the file
    // holds all its data), and bytes past its last MCU that no code read (read as a decoder reads it, past
    // the places where it read wrong).
    int64_t mcusShort = 0;
    int64_t bytesOver = 0;
    static constexpr int64_t kLeftOverBytes = 8; // what some writers leave between the last MCU and the EOI
    static constexpr int64_t kRunsOverBytes = 4096; // past this, no writer's leftover: another stream's data
    // Of data that lacked MCUs: it ended right where an MCU did, padded with ones as an encoder ends a
    // stream (where data cut short ends anywhere in an MCU).
    bool endedAsAnEncoderEnds = false;
    bool endedAtEoi = false;        // and its file's own EOI stands right behind it
    bool readRightToItsEnd = false; // no wrong place before where its data ended
    bool dataWhole = false; // the stream holds all its data: an end before the frame's is out of place
    bool cutShort = false;  // its file ends inside its data
    // The data left the step it was in and never came back in this scan: from there (-1: it did not).
    int64_t leftStepAt = -1;
    int64_t leftStepMcu = -1;
    // The data came back into step after a wrong place and is in step at its end: the wrong place it came
    // back from (-1: it did not).
    int64_t cameBackFrom = -1;
    int64_t cameBackMcu = -1;
    // How its rows of MCUs go on from one another (of the frame's first component): over the rows read
    // right from its start, since the last wrong place, and over the whole scan.
    bool rowsApartFromStart = false;
    bool rowsApartSinceWrong = false;
    bool rowsApartOverall = false; // over every pair of rows that read right, wherever they lie
    // Over those pairs, how far apart they lie as a part of what they hold: near 1 for unrelated rows, far
    // less for a photo's; -1 where no pair held detail enough to tell.
    double rowsApartness = -1;
    // The most MCUs in a row that read right after its first wrong place.
    int64_t longestRightAfterWrong = 0;
    // The scan reads with a table that holds entries no encoder writes: where its data reads wrong, the
    // table explains it.
    bool tablesDamaged = false;
    // The first run of kZeroRun or more zero bytes in its data (-1: none), and the MCU the reading had
    // come to there.
    int64_t zeroRunAt = -1;
    int64_t zeroRunMcu = -1;
    static constexpr int64_t kZeroRun = 512;
    // Its picture as a decoder shows it at an eighth of its size: the DC values of the frame's first
    // component (its luminance, where it has colour).
    std::shared_ptr<const PictureSketch> picture;
    int64_t mcuHeight = 8; // pixels of a row of MCUs
    int64_t mcuWidth = 8;  // and of an MCU across
    // The sampling factors of the frame's first component, and whether its other components are sampled
    // 1 x 1 (the layouts checkScansAs tries are of such frames).
    int samplingH = 1, samplingV = 1;
    bool othersOneByOne = true;
    // Where the data of each row of the picture begins (-1: not read).
    std::vector<int64_t> rowStartsAt;
};

// How the data of a stream ends in its file.
struct DataEnding {
    // The stream holds all the data of its scans (its file's own EOI ends them), so data that ends before
    // the image does was read wrong.
    bool whole = false;
    // The file ended inside the data: the EOI behind it is the writer's, no encoder's end.
    bool cutShort = false;
    // Of data cut short, where an EOI of its file stands in it, neutralised (StreamResult::ownEoiAt).
    int64_t ownEoiAt = -1;
    // Zero bytes that a scan's data ends in behind its first byte alone are a flat picture's data as an
    // encoder writes it, and what a photo wiped from its second byte on leaves: they are read as data only
    // where this says the photo's own thumbnail shows the flat picture they paint (its first block's
    // brightness all over the frame). Asked only then; where none is given, they are not data.
    ThumbnailShows flatPictureShown;
    DataEnding(bool whole = false) : whole(whole) {} // NOLINT: a bool says whether the data is whole
};

// What a walk noted for the search of a symbol a bit off (symbolOneBitOff): the entries of the tables the
// data used up to where it first went wrong, and the block that went wrong there.
struct SearchNotes;

struct ScanCheck {
    // A baseline, extended or progressive Huffman frame whose every scan could be read. False: the walk
    // cannot vouch for the data either way (another kind of frame, a scan it cannot read).
    bool walked = false;
    int64_t mcus = 0;          // MCUs of the scans walked, all scans together
    int64_t firstWrong = -1;   // the MCU (counted over the scans) where the data first read wrong
    bool endedEarly = false;   // a scan's data ended before its last MCU and the stream with it
    int64_t readRight = 0;     // MCUs read right before the data first read wrong (or ended), all scans together
    // Going on past the places where the data reads wrong, as a decoder does (checkScans): the MCUs read
    // right after the first of them, and the most of them in a row (restart intervals that read exactly, or
    // MCUs where the data has no markers). Data of another file, or read with a wrong table, reads wrong
    // every few MCUs; a bit flipped, or a stretch of bytes lost, leaves the data after it in step.
    int64_t rightAfterWrong = 0;
    int64_t longestRightAfterWrong = 0;
    int firstWrongScan = 0; // the scan (1 on) where the data first read wrong; 0 where it never did
    // Somewhere in the first scan the data read right for so many MCUs in a row that it was in step there
    // (data that reads wrong from its start and never comes back into step is not). Whether what it painted
    // there is the photo's, PhotoEvidence weighs.
    bool inStep = false;
    // Of those stretches, one after the first wrong place, in its scan: the data came back into step there.
    bool backInStep = false;
    // The damage is local: the data never read wrong, or read right through the first scan (a progressive
    // photo's DC, a sequential one's first component), or came back into step in the scan where it first
    // did (which only a walk gone on to the end tells): decoders make a picture of the photo with errors
    // where the damage lies.
    bool damageLocal() const { return walked && (firstWrong < 0 || firstWrongScan > 1 || (whole() && backInStep)); }
    // Behind the scans walked stands a scan header or a frame the photo cannot have: from here on (where
    // the data of the last scan walked ends) the stream is not the photo's: another file's bytes, or
    // damage. -1 where the walk met none.
    int64_t notThePhotosFrom = -1;
    // Going on to the end: where the data of the first scan, in step up to there, read wrong and never came
    // back into step in that scan (a stream position, at the MCU where it went wrong): what follows is not
    // the photo's, or not read in step, and paints nothing of it. -1 where the first scan read in step to its
    // end.
    int64_t photosDataEndsAt = -1;
    // Going on to the end, behind a first scan that did read in step to its end: each later scan's data from
    // where it read wrong and never came back into step in that scan (or came back and then ran on far past
    // its MCUs: what it came back into is not that scan's), to that scan's end. It paints nothing of the
    // photo; the scans behind it start afresh, each its own (a bit flipped in one scan's data leaves the
    // others whole).
    std::vector<ByteRange> laterScanCuts;
    // The tables read where the data first went wrong: the stream position of each one's class and id byte,
    // the one the code that went wrong was read with first; -1 past the last.
    static constexpr int kTablesOfAScan = 8;
    int64_t tablesWhereWrongAt[kTablesOfAScan] = {-1, -1, -1, -1, -1, -1, -1, -1};
    int64_t tableSegmentsWhereWrongAt[kTablesOfAScan] = {-1, -1, -1, -1, -1, -1, -1, -1}; // their DHT segments
    // Restart markers renumbered or lost where the data around them reads right, and markers with no data
    // in front of them.
    int markersOutOfPlace = 0;
    // What puts the markers in order (RestartOrder): the scans walked from start to end, every marker of
    // them numbered in sequence, a lost one put back where its interval's data ends.
    RestartOrder restartOrder;
    // Restart markers behind a few bytes that no code read, which decoders skip (with a warning).
    int markersBehindJunk = 0;
    // checkScans: what the search for a symbol a bit off needs of the walk, where the data read wrong.
    std::shared_ptr<const SearchNotes> searchNotes;
    // The data used the code of an entry no encoder writes (a symbol listed twice, a symbol its class cannot
    // hold): what it decodes to may not be what the encoder meant. The walk ends there.
    bool damagedEntryUsed = false;
    // A scan reads a DC table that lists a size category above 15: decoders refuse the stream whatever its
    // data uses, so no walk vouches for it.
    bool tableDecodersRefuse = false;
    // Where the restart interval the stream declares (its DRI, or none) disagrees with the markers in the
    // data of its first scan: the interval they show, 0 for data without markers. -1: they agree, or the
    // data does not tell.
    int64_t restartIntervalShown = -1;
    // The bytes the walk read or looked at, every reading of the same data counted again: what it cost.
    int64_t bytesLookedAt = 0;
    // How far each block's DC value stands from its neighbours', added up over the blocks read (DcSteps in
    // ScanCheck.cpp): data misread and back in step shifts every block behind it, and steps where it began.
    int64_t dcSteps = 0;
    // The walk gave up at the most MCUs it was allowed to read, and vouches for nothing.
    bool gaveUp = false;
    // The first scan's facts, where the walk went on to the end (checkScans with toTheEnd).
    FirstScanFacts firstScan;
    // The frame as the walk read it, and where its header's marker stands (-1: no frame was read).
    int64_t frameAt = -1;
    int frameWidth = 0, frameHeight = 0;

    // Every scan read right to its end, with no damaged entry used; or, in a photo cut short, so many MCUs
    // read right up to where its data ends that they tell. (Data that runs out after a few MCUs tells
    // nothing: a table that reads too many bits for each code runs out so too.)
    static constexpr int64_t kMcusThatTell = 16;
    int64_t mostMcusOfAScan = 0;
    bool wentOn = false; // the walk went on past the places where the data reads wrong
    // Whether the walk says all there is to say: it went on to the end, or the data never read wrong.
    bool whole() const { return wentOn || firstWrong < 0; }
    bool readsClean() const {
        return walked && firstWrong < 0 && !damagedEntryUsed && !tableDecodersRefuse &&
               (!endedEarly || readRight >= kMcusThatTell);
    }
};

// Walks the scans of `stream`, a whole JPEG stream from its SOI. `ending`: how its data ends in its file.
// `toTheEnd`: the walk goes on past the places where the data reads wrong, as a decoder does (inStep,
// backInStep, firstScan, restartOrder and notThePhotosFrom are only so whole); else it ends at the first of
// them, past damaged entries (wentOn false where it went wrong). `earlier`: a walk of a stream that holds the
// same bytes up to some place (the same stream, or one written with another stand-in for a table further on):
// the walk goes on from where that one read them right.
ScanCheck checkScans(const ByteReader& stream, DataEnding ending = false, StopPoll stop = {},
                     bool toTheEnd = true, const ScanCheck* earlier = nullptr);
// The walk of checkScans gone on to the end, of a stream `walkedSoFar` walked up to where its data first
// reads wrong (checkScans without toTheEnd): it goes on from where that walk read right, and what that walk
// told of the restart interval the markers show stands (reading the first scan for it again would double
// the cost of a stream whose first marker lies near its end).
ScanCheck checkScansOn(const ByteReader& stream, DataEnding ending, StopPoll stop,
                       const ScanCheck& walkedSoFar);
// How the stream's data reads with another layout of its frame's blocks: the frame's first component sampled
// `samplingH` x `samplingV`, DC values taken whatever they make (another camera's quantizers make them
// other values), up to where it first reads wrong. Another frame's data reads so far past where it reads
// right with its own frame; the photo's own data does not.
ScanCheck checkScansAs(const ByteReader& stream, DataEnding ending, StopPoll stop, int samplingH,
                       int samplingV);
// How the stream's data reads with its frame read as `width` x `height`, up to where it first reads wrong (or
// up to the end of its first scan, where `firstScanOnly`): the data of another size of frame reads clean
// with that size, through every scan, and its rows go on from one another.
ScanCheck checkScansSized(const ByteReader& stream, DataEnding ending, StopPoll stop, int width, int height,
                          bool firstScanOnly = false);
// The same, ending at the first place where the data reads wrong: whether it reads clean, for a few MCUs
// where it does not.
ScanCheck checkScansToFirstWrong(const ByteReader& stream, DataEnding ending = false, StopPoll stop = {},
                                 const ScanCheck* earlier = nullptr);

// Where the data of `stream` reads wrong with its tables: the one symbol of a table, a bit away from the
// symbol the stream holds, with which the whole of the data reads clean, as the stream's byte to change.
// A bit flipped in a symbol leaves a table that may look sound; the data goes wrong soon after that
// symbol's code first comes, or where a run of zeros made longer carries a block past its end. So the
// symbols tried are those used before the data went wrong (every bit of a few entries no encoder writes
// before any other, each with a walk of its own), the bits of their sizes, then of the runs used where it
// went wrong; and only where so many MCUs follow the symbol's first use that reading them clean tells. The
// search ends after a few walks' worth of data besides. None (at -1) where no such symbol is found. Where
// the data reads clean as it stands while it uses both entries of a symbol listed twice, the mends that
// read it clean too are weighed the same way, and none stands that reads the data further out of step than
// the table as it stands, nor one that nothing tells from other mends of the damaged entry, nor a lone run
// mend that only the order of the table's symbols chose (its code length left out of that order) and whose
// picture steps no less than the table's as it stands.
// `walked`: the stream's walk by checkScans, whose notes spare the search a walk of its own; `mended`, where
// given, takes the walk of the stream with the symbol mended.
// `steps`, where given, measures the picture of the stream with a mend put in (JpegDecode::borderSteps; -1
// where it cannot): of mends that read the data clean and that the walks do not tell apart (which entry of
// the symbol listed twice is damaged, the order of the table's symbols), those whose blocks' DC values step
// apart are weighed by the pictures of the rows of MCUs where their readings part, the table as it stands
// among them where it reads the data clean (the one that drifts from there steps more), then by those DC
// steps; of those left, the one whose picture's blocks go on into one another best stands; two such
// pictures at most (and one of the first found mend of another entry, where those two mend one), or of
// only the rows of MCUs that can differ.
// `mcusWalked`, where given, takes the MCUs the search's walks read (what a walk went on from a copy had read
// already not counted again): a few walks of the stream's MCUs at most.
// The MCUs, of a frame of one scan, where the pictures measured can differ (from `first` to `last`; -1: to
// the end; of those, only `around` where given, in ascending order): the rows of MCUs around them are all
// that need be made.
struct McuSpan {
    McuSpan() = default;
    McuSpan(int64_t from, int64_t to) : first(from), last(to) {}
    int64_t first = 0;
    int64_t last = -1;
    std::vector<int64_t> around;
};
using PictureSteps = std::function<int64_t(const BytePatch&, const McuSpan&)>;
BytePatch symbolOneBitOff(const ByteReader& stream, DataEnding ending = false, StopPoll stop = {},
                          const ScanCheck* walked = nullptr, ScanCheck* mended = nullptr,
                          const PictureSteps& steps = {}, int64_t* mcusWalked = nullptr);

// A scan header one bit off, in a progressive stream whose data does not read clean: where the headers
// break the rules every encoder's script keeps, the bit that restores them (BreakingTheScript,
// scanHeaderBitMends; `putIn` as there); where they keep them, a bit of a table selector of the scan where
// the data first reads wrong, naming another table (TableSelectors, tableSelectorBitMends). Of those, the
// one with which the whole of the data reads clean; where several do, the one whose picture's blocks go on
// into one another best (`steps`, where given), where the pictures tell them apart. None (scan 0)
// otherwise. `walked`: the stream's walk, where it was walked (checkScans): where it reads clean, nothing
// is mended, and it tells where the data first reads wrong.
enum class HeaderBits { BreakingTheScript, TableSelectors };
ScanHeaderMend scanHeaderOneBitOff(const ByteReader& stream, HeaderBits bits, DataEnding ending = false,
                                   StopPoll stop = {}, const std::vector<int64_t>& putIn = {},
                                   const ScanCheck* walked = nullptr, const PictureSteps& steps = {});

// A Huffman table that looks sound can still be wrong: a code moved to the next length leaves its counts
// a prefix code and its symbols in place, and every code from there on reads as another. Where the data
// of `stream` reads wrong, the tables read there stand in turn for the one another table would be: the
// table of a known segment a byte or two from its own, the standard table of its class and id, or itself
// with one code moved to the length next to its own. The
// first with which the whole of the data reads clean, as a DHT segment of that one table to put in right
// before scan `beforeScan` (1 on). None (an empty segment) where none does; the search ends after a few
// walks' worth of data.
struct TableStandIn {
    int beforeScan = 0;
    std::vector<uint8_t> segment;
    // The walk of the stream with the table put in, at the positions of the stream without it.
    ScanCheck walk;
};
// `check`: the walk of `stream` that found where its data first reads wrong.
TableStandIn soundTableStandIn(const ByteReader& stream, const ScanCheck& check, DataEnding ending = false,
                               StopPoll stop = {});

} // namespace lumivex::jpeg
