#include "jpeg/ScanCheck.h"

#include "common/Limits.h"
#include "jpeg/HuffmanCatalogue.h"
#include "jpeg/HuffmanDecodeTable.h"
#include "jpeg/JpegMarkers.h"
#include "jpeg/TableEvidence.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace lumivex::jpeg {

namespace {
class Walker;
}

struct SearchNotes {
    // An entry of a table that the data used: where its symbol stands in the stream, and the MCU it first
    // came in.
    struct Entry {
        int64_t at = 0;
        int64_t firstUse = 0;
        int64_t uses = 0;           // up to where the data first went wrong
        int64_t lastUse = 0;        // the MCU it last came in
        int64_t tableSymbolsAt = 0; // the table's first symbol
        int tableSymbols = 0;
        int tableClass = 0;
        bool damaged = false; // an entry no encoder writes
        // Of such an entry: the MCUs it came in, each once, where they are all here (a walk keeps a few
        // thousand at most).
        std::vector<int64_t> usedIn;
        bool allUsesIn = true;
    };
    std::vector<Entry> used;
    std::vector<int64_t> failedBlock; // the symbols of the block that first went wrong on its own bits
    bool failedByOverrun = false;      // its coefficients ran past its end
    HuffmanFrame frame;
    // The walk as it stood before the last DHT segment it met while its data read right: the walks of the
    // search for a symbol of that segment go on from it (Walker::keepCopyBefore).
    std::shared_ptr<const Walker> copy;
};

namespace {

// The code reader's steps are taken millions of times a photo: a call for each costs more than the step.
#if defined(__GNUC__)
#define WALK_STEP inline __attribute__((always_inline))
#else
#define WALK_STEP inline
#endif

// A run of zero bytes this long that lasts to the end of a scan's data, in a file that does not hold all of
// its data, was zeroed (a sector or more). Only a flat picture, with tables whose commonest codes are all
// zeros, makes such runs, and its file holds its EOI.
constexpr int64_t kZeroedRun = 512;
// Bytes left between a scan's last MCU and the next marker beyond these are data no table read (a few
// stray bytes before the EOI are left over by some writers).
constexpr int64_t kLeftOverBytes = FirstScanFacts::kLeftOverBytes;
// Data that goes on this far past a scan's last MCU is no writer's leftover: it runs on past the frame.
constexpr int64_t kRunsOverBytes = FirstScanFacts::kRunsOverBytes;
// The first scan's picture is drawn this many cells wide: a thumbnail's detail, a few pixels a cell.
constexpr int kSketchColumns = 48;
// Of a scan without markers, the interval ends padded with ones that show its markers were lost.
constexpr int kPaddedEndsThatTell = 3;
constexpr int kMaxBlocksPerMcu = 10;
// The largest DC size category decoders take (12-bit samples): a difference's bits are read up to it.
constexpr int kLargestDcSize = 15;
constexpr int kMaxComponents = 4;
// A progressive frame's record of which coefficients each block has had coded, one word a block, is kept
// up to this many blocks: more than three full components of the largest image a decode checks.
constexpr int64_t kMaxRecordedBlocks = int64_t(1) << 24;
// A walk keeps the MCUs each damaged entry came in (UsedEntry::usedIn) up to this many of an entry, and of
// all: the pictures that weigh a mend of a rare one need only the rows around them.
constexpr int64_t kUsesKeptOfAnEntry = 512;
constexpr int64_t kUsesKeptOfAWalk = 4096;

int64_t ceilDiv(int64_t a, int64_t b) {
    return (a + b - 1) / b;
}

// A component's blocks across (down) a frame `samples` wide (high), sampled `factor` times where the
// frame's most sampled component is sampled `mostFactor` times: a scan of it alone reads one block an MCU.
int64_t componentBlocks(int64_t samples, int factor, int mostFactor) {
    return ceilDiv(ceilDiv(samples * factor, mostFactor), 8);
}

// The MCUs across (down) a frame `samples` wide (high) in a scan of several components.
int64_t frameMcus(int64_t samples, int mostFactor) {
    return ceilDiv(samples, 8 * int64_t(mostFactor));
}

bool isRestart(uint8_t code) {
    return code >= 0xD0 && code <= 0xD7;
}

// The coefficients [from, to] of a block's record (to at most 63).
uint64_t band(int from, int to) {
    const uint64_t upTo = to >= 63 ? ~uint64_t(0) : (uint64_t(1) << (to + 1)) - 1;
    return upTo & ~((uint64_t(1) << from) - 1);
}

int ones(uint64_t bits) {
    // Without a popcount instruction in the build's target, the compiler's own calls a library routine.
    bits -= (bits >> 1) & 0x5555555555555555u;
    bits = (bits & 0x3333333333333333u) + ((bits >> 2) & 0x3333333333333333u);
    bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
    return int((bits * 0x0101010101010101u) >> 56);
}

int lowestOne(uint64_t bits) { // bits not 0
#if defined(__GNUC__)
    return __builtin_ctzll(bits);
#else
    int n = 0;
    for (; !(bits & 1); bits >>= 1)
        ++n;
    return n;
#endif
}

std::array<int8_t, 64> freshCoefficientBits() {
    std::array<int8_t, 64> bits;
    bits.fill(-1);
    return bits;
}

struct FrameComponent {
    int id = 0, h = 1, v = 1;
    int quantTable = 0;
    int64_t blocksWide = 0, blocksHigh = 0; // its own blocks, without those that fill out whole MCUs
    std::vector<uint64_t> coded;            // progressive: bit k set where zigzag coefficient k is non-zero
    // Progressive: the bit of each coefficient the scans so far coded down to; -1 where none coded it.
    std::array<int8_t, 64> codedDownTo = freshCoefficientBits();
};

// What a scan codes: the whole blocks of a sequential frame, or a progressive pass over them.
enum class Pass { Sequential, DcFirst, DcRefine, AcFirst, AcRefine };

// The entries of a table that no encoder writes, and of those the ones only listed twice (the data may use
// one of them, the one the encoder wrote, without harm).
struct EntryDamage {
    std::bitset<256> damaged, repeatedOnly;
};

struct ScanComponent {
    FrameComponent* frame = nullptr;
    int blocksWide = 1, blocksHigh = 1; // blocks per MCU
    const HuffmanDecodeTable* dc = nullptr;
    const HuffmanDecodeTable* ac = nullptr;
    EntryDamage dcDamage, acDamage;
    bool dcHasDamaged = false, acHasDamaged = false;
    const EntryDamage* damagedOf(const HuffmanDecodeTable* table) const {
        return table == dc ? (dcHasDamaged ? &dcDamage : nullptr) : (acHasDamaged ? &acDamage : nullptr);
    }
};

struct Scan {
    Pass pass = Pass::Sequential;
    int ss = 0, se = 63;
    int ah = 0, al = 0; // successive approximation: the bit the scan refines from, and down to
    std::vector<ScanComponent> components;
    int64_t mcus = 0;
    int64_t mcusPerRow = 1;
    int64_t dataStart = 0, dataEnd = 0; // its entropy-coded data, restart markers included
    int restartMarkers = 0;
    // Where a run of zero bytes begins that lasts to where the data ends, in a stream whose file does not hold
    // all its data (zeroed clusters, the file's end and EOI among them): no encoder's data, whatever its codes
    // read as. -1 where there is none.
    int64_t zeroedFrom = -1;
};

// How a walk reads: with one byte of a table's symbols or of a scan header mended, noting where each entry
// of a table is first used, going on over damaged entries.
struct WalkOptions {
    BytePatch mend;
    bool noteFirstUse = false;
    bool readDamagedEntries = false;
    // The walks of the searches ask only whether the data reads clean, not what restart interval it shows.
    bool compareRestartInterval = true;
    // Go on past the places where the data reads wrong, as a decoder does (a code no table holds reads as
    // nothing, a block that runs past its end ends there, a restart marker starts the next interval
    // afresh), to tell how much of it reads right after them.
    bool goOn = false;
    // Bytes between an interval's data and the marker due behind it are a wrong place, not junk to skip:
    // in the search for a symbol a bit off, an interval read out of step may end a few bytes early.
    bool junkIsWrong = false;
    // A table put in right before scan `putBeforeScan` (1 on; none for 0): its class and id byte, counts
    // and symbols, as a DHT segment holds them.
    int putBeforeScan = 0;
    std::vector<uint8_t> putTable;
    // The restart markers of scans from this one on (1 on) are left as they stand, as a decoder reads them:
    // their order would keep more marks than the bound.
    int restartsAsTheyStandFrom = INT_MAX;
    // The frame's first component read as sampled `samplingH` x `samplingV` (0: as the frame declares it),
    // and DC values taken whatever they make: how the data reads with another layout of the frame's blocks.
    int samplingH = 0, samplingV = 0;
    // The walk gives up, vouching for nothing, before it reads the MCU of this number (counted over the
    // scans): a search's walks end where its budget does.
    int64_t mostMcus = INT64_MAX;
    bool dcValuesChecked = true;
    // The frame read as `frameWidth` x `frameHeight` (0: as it declares itself): how the data reads with
    // another size of its frame.
    int frameWidth = 0, frameHeight = 0;
    // The walk ends behind its first scan.
    bool firstScanOnly = false;
    // The first scan's facts are kept (the walks that judge a stream, not the searches').
    bool keepFirstScanFacts = false;
};

using UsedEntry = SearchNotes::Entry;

// How the reading of a run of MCUs ended.
struct Read {
    bool right = true;   // every MCU read right
    bool ranOut = false; // of those that did not, the data ran into a marker before the MCUs did
    int64_t at = 0;      // the MCU that did not read right
};

std::array<std::array<int16_t, 256>, 8> freshRepeatedEntries() {
    std::array<std::array<int16_t, 256>, 8> entries;
    for (auto& table : entries)
        table.fill(-1);
    return entries;
}

// How the picture goes on from one row of MCUs to the next, judged on the DC values of a component: the
// bottom row of blocks of an MCU row against the top row of the next, each less its mean (the offset a
// decoder carries past damage). A photo's rows go on from one another; another photo's data read at another
// width does not, nor does data out of place.
class RowContinuity {
public:
    void start(int64_t blocksPerRow, int blocksHigh) {
        m_blocksHigh = blocksHigh;
        m_top.assign(size_t(blocksPerRow), 0);
        m_bottom.assign(size_t(blocksPerRow), 0);
        m_lastBottom.assign(size_t(blocksPerRow), 0);
        m_haveLast = false;
        forget();
        texturedOverall = apartOverall = 0;
        differenceOverall = energyOverall = 0;
    }
    bool on() const { return !m_top.empty(); }
    void stop() { *this = RowContinuity(); }
    // The DC value (in sample units) of the block in row `row` of an MCU, at `column` of its MCU row.
    void put(int64_t column, int row, int64_t dc) {
        if (column < 0 || size_t(column) >= m_top.size())
            return;
        if (row == 0)
            m_top[size_t(column)] = dc;
        if (row == m_blocksHigh - 1)
            m_bottom[size_t(column)] = dc;
    }
    // An MCU row is done; `bothRead`: it and the one before read right, and are compared.
    void rowDone(bool bothRead) {
        if (m_haveLast && bothRead)
            compare();
        m_lastBottom.swap(m_bottom);
        m_haveLast = true;
    }
    // The counts start afresh (the data went wrong); those of the whole scan go on.
    void forget() { textured = apart = 0; }
    // Of the rows compared, most do not go on from the one above: since the counts started afresh, or over
    // the whole scan.
    bool rowsApart() const { return apartMostly(textured, apart); }
    bool rowsApartOverall() const { return apartMostly(texturedOverall, apartOverall); }
    // How far apart the rows compared over the whole scan lie, as a part of what they hold (near 1 for
    // unrelated rows, far less for a photo's); -1 where none told.
    double apartness() const { return energyOverall > 0 ? differenceOverall / energyOverall : -1.0; }

    int64_t textured = 0; // row boundaries with enough detail on both sides to tell
    int64_t apart = 0;    // of those, the ones whose two rows are as unlike as two rows of different pictures
    int64_t texturedOverall = 0, apartOverall = 0;
    double differenceOverall = 0, energyOverall = 0;

private:
    static constexpr int64_t kRowsThatTell = 8;
    static bool apartMostly(int64_t rows, int64_t apartRows) {
        return rows >= kRowsThatTell && apartRows * 5 > rows * 3;
    }
    void compare() {
        const size_t n = m_top.size();
        double meanTop = 0, meanBottom = 0;
        for (size_t i = 0; i < n; ++i) {
            meanTop += double(m_top[i]);
            meanBottom += double(m_lastBottom[i]);
        }
        meanTop /= double(n);
        meanBottom /= double(n);
        double energy = 0, difference = 0;
        for (size_t i = 0; i < n; ++i) {
            const double a = double(m_lastBottom[i]) - meanBottom, b = double(m_top[i]) - meanTop;
            energy += a * a + b * b;
            difference += (b - a) * (b - a);
        }
        // Rows of a flat sky, or of one colour, tell nothing: detail of a few grey levels (eight times that
        // in a DC value) at least.
        if (energy < 2048.0 * double(n))
            return;
        ++textured;
        ++texturedOverall;
        differenceOverall += difference;
        energyOverall += energy;
        // Unrelated rows put as much apart as they hold; a photo's neighbouring rows far less.
        if (difference > 0.9 * energy) {
            ++apart;
            ++apartOverall;
        }
    }
    int m_blocksHigh = 1;
    std::vector<int64_t> m_top, m_bottom, m_lastBottom;
    bool m_haveLast = false;
};

// How far the DC value of each block stands from those of its neighbours (the block before it in its row and
// the one above), added up over the blocks of the scans that code DC first, in dequantized units. Data read
// out of step that comes back into step leaves its DC predictors off by what it misread: every block behind
// it, up to the next restart marker, is brighter or darker by as much, and the picture steps where that began
// (a steady offset steps nowhere else). Unlike a picture's samples, these values are never clipped.
class DcSteps {
public:
    void start(const Scan& scan) {
        m_components.assign(scan.components.size(), {});
        for (size_t i = 0; i < scan.components.size(); ++i) {
            const ScanComponent& c = scan.components[i];
            m_components[i].lastInColumn.assign(size_t(scan.mcusPerRow * c.blocksWide), 0);
            m_components[i].lastInRow.assign(size_t(c.blocksHigh), 0);
        }
        m_mcusPerRow = scan.mcusPerRow;
    }
    void stop() { m_components.clear(); }
    bool on() const { return !m_components.empty(); }
    // Block `b` of MCU `mcu` of the scan's component `component` holds the DC value `dc`.
    void put(size_t component, const ScanComponent& c, int64_t mcu, int b, int64_t dc) {
        Component& of = m_components[component];
        const int64_t column = mcu % m_mcusPerRow * c.blocksWide + b % c.blocksWide;
        const int rowInMcu = b / c.blocksWide;
        if (size_t(column) >= of.lastInColumn.size())
            return;
        if (mcu >= m_mcusPerRow || rowInMcu > 0)
            total += std::abs(dc - of.lastInColumn[size_t(column)]);
        if (column > 0)
            total += std::abs(dc - of.lastInRow[size_t(rowInMcu)]);
        of.lastInColumn[size_t(column)] = dc;
        of.lastInRow[size_t(rowInMcu)] = dc;
    }
    int64_t total = 0;

private:
    struct Component {
        std::vector<int64_t> lastInColumn; // the DC of the block read last in each column of blocks
        std::vector<int64_t> lastInRow;    // and in each row of blocks of an MCU
    };
    std::vector<Component> m_components;
    int64_t m_mcusPerRow = 1;
};

class Walker {
public:
    Walker(const ByteReader& stream, DataEnding ending, StopPoll stop, const WalkOptions& options = {})
        : m_in(stream), m_size(int64_t(stream.size())), m_readUpTo(m_size), m_ending(ending), m_stop(stop),
          m_options(options) {}

    ScanCheck run();
    // The first scan whose restart markers could not be put in order within the bound (the walk then ended
    // there), or 0.
    int restartOrderGivenUpAt() const { return m_restartOrderGivenUpAt; }
    // The walk keeps in `copy` a copy of itself as it stands right before the DHT segment that holds byte
    // `at` (where it reaches that segment, and holds no more blocks than kMostBlocksCopied): walks that
    // differ only from there on (another symbol of that segment mended) go on from the copy.
    void keepCopyBefore(int64_t at, std::shared_ptr<const Walker>* copy) {
        m_copyBefore = at;
        m_copy = copy;
    }
    bool copyHolds(int64_t at) const { return at >= m_copiedAt && at < m_copiedSegmentEnd; }
    // Whether the copy was taken before byte `at`: a walk that differs from there on may go on from it.
    bool copiedBefore(int64_t at) const { return m_copiedAt >= 0 && m_copiedAt <= at; }
    // The MCUs read right up to where the walk stands.
    int64_t readRightSoFar() const { return m_out.readRight; }
    // A walk that goes on from `copy` with `options`, over `stream` (which holds the bytes the copy walked,
    // walkedPrefixOf): as if it had walked `stream` from its start.
    static Walker from(const Walker& copy, const WalkOptions& options, const ByteReader& stream,
                       DataEnding ending) {
        Walker walker(copy);
        walker.m_in = stream;
        walker.m_size = int64_t(stream.size());
        walker.m_readUpTo = walker.m_size;
        walker.m_ending = ending;
        walker.m_options = options;
        walker.m_lastTableSlot = -1;
        walker.m_markerLookedFrom = INT64_MAX;
        return walker;
    }
    // Whether `stream` holds the bytes the copy walked before where it was taken.
    bool walkedPrefixOf(const ByteReader& stream) const {
        return m_copiedAt >= 0 && int64_t(stream.size()) >= m_copiedAt &&
               extendedHash(kFirstHash, stream, 0, m_copiedAt) == m_prefixHash;
    }
    static constexpr int64_t kMostBlocksCopied = int64_t(1) << 22;
    // The copies of one walk take at most this much a byte of its stream, and this much more.
    static constexpr int64_t kCopyBytesPerByte = 8;
    static constexpr int64_t kCopyAllowance = int64_t(64) << 20;

private:
    // The bits of a scan's data, stuffed zeros taken out; past a marker the data reads as zeros. Saved and
    // put back around a trial reading.
    struct Reader {
        int64_t pos = 0; // the next byte to take
        uint64_t buffer = 0;
        int bits = 0;     // valid bits in the buffer
        int realBits = 0; // of those, bits of the data (the others are zeros past its end)
        bool atMarker = false;
        bool ranOut = false;
        bool wrongInData = false;  // a block went wrong on bits of the data, before any ran out
        // Of those, one went wrong where decoders too lose their step (a code no table holds, coefficients
        // past a block's end); the others (a size no encoder writes) they read in step.
        bool outOfStep = false;
        int64_t endOfBlockRun = 0; // progressive AC: blocks still to come in the run of empty ones
        int32_t dcPredictor[kMaxComponents] = {}; // the DC value of each component of the scan so far
        // The data went wrong since the interval began: the predictors may carry any offset from there on
        // (decoders shift the colours of what follows), and tell nothing of the data's step.
        bool predictorsOff = false;
    };
    // Reading ahead to judge what follows: the walk is left as it was, its reader, whether it had its answer
    // and whether it met a damaged entry.
    class LookAhead {
    public:
        explicit LookAhead(Walker& walker)
            : m_walker(walker), m_r(walker.m_r), m_decided(walker.m_decided),
              m_entryUsed(walker.m_out.damagedEntryUsed) {}
        ~LookAhead() {
            m_walker.m_r = m_r;
            m_walker.m_decided = m_decided;
            m_walker.m_out.damagedEntryUsed = m_entryUsed;
        }
        LookAhead(const LookAhead&) = delete;
        LookAhead& operator=(const LookAhead&) = delete;

    private:
        Walker& m_walker;
        const Reader m_r;
        const bool m_decided;
        const bool m_entryUsed;
    };

    bool readFrame(int64_t at, int64_t end);
    // A scan header the frame can have, one it cannot (no sound stream holds it: bytes of another stream,
    // or damage), or one past what the walk reads.
    enum class Header { Read, NotOfTheFrame, PastTheWalk };
    Header readScanHeader(int64_t at, int64_t end, Scan& scan);
    // Walks the scan whose header is [at, end): where its data ends (the first marker that is not a
    // restart marker), or -1 where it cannot be walked.
    int64_t walkScan(int64_t at, int64_t end);
    void walkIntervals(const Scan& scan);
    // Whether the scans before a progressive scan prepared it: its component's DC coded before an AC band,
    // each coefficient refined from the bit the last scan of it coded down to. A decoder warns of any other
    // order and reads the scan all the same, to a picture that is not the photo's. Notes the scan's pass.
    bool progressionHolds(const Scan& scan);
    // How many MCUs read right in a row tell that the data is in step: from a scan's start (where the
    // reading starts in step), or past a wrong place.
    static int64_t stretchThatTells(int64_t scanMcus, bool pastWrong = false);
    // The restart interval the first scan's markers show, where it differs from the declared one.
    void compareRestartInterval(const Scan& scan);
    // How the first scan's picture goes on from row to row, against where its data ends: whether it is the
    // photo's, or the part of it read after a wrong place is in place.
    void judgeRows(const Scan& scan);
    // The rows read right from the scan's start end here: how they go on is judged, and the counts start
    // afresh.
    void rowsFromStartEnd();
    // Whether the MCU read last began with nothing of the data left before `marker` but the ones an encoder
    // pads its last byte with: the data ended where an MCU did, as a whole stream ends.
    bool endedRightBefore(int64_t marker) const;
    // The first scan's facts start: its picture, the first run of zero bytes in its data.
    void startFirstScanFacts(const Scan& scan);
    // Whether the run of zero bytes the scan's data ends in (Scan::zeroedFrom) is a flat picture's data, as
    // an encoder writes a picture of one colour: the scan's first MCU reads with no AC coefficient and a DC
    // difference only in each component's first block, every such difference coded in the bytes before the
    // zeros, and nothing else but zero bits, which the scan's tables read as blocks that change nothing (a
    // DC difference of 0, an end of block). Where only the data's first byte stands before the zeros, that
    // is also what a photo wiped from its second byte on leaves: then the photo's own thumbnail decides
    // (DataEnding::flatPictureShown), and the first block's difference may be coded on into the zeros.
    bool zerosOfAFlatPicture(const Scan& scan);
    // A row of MCUs of the first scan starts: where, for the row of the picture it begins.
    void noteRowStart(int64_t mcuRow) {
        std::vector<int64_t>& starts = m_out.firstScan.rowStartsAt;
        const int64_t row = mcuRow * m_out.firstScan.mcuHeight / m_picture->rowHeight();
        if (row < int64_t(starts.size()) && starts[size_t(row)] < 0)
            starts[size_t(row)] = mcuStartAt();
    }
    // The table of the options goes in before the next scan.
    void putTable();
    // The DC quantizers of the DQT segment [at, end).
    void readQuantizers(int64_t at, int64_t end);

    void startReading(int64_t at);
    // A restart interval starts afresh: no run of empty blocks, every DC predictor at 0.
    void startInterval() {
        m_r.endOfBlockRun = 0;
        std::fill(std::begin(m_r.dcPredictor), std::end(m_r.dcPredictor), 0);
        m_r.predictorsOff = false;
    }
    void fill();
    int64_t nextMarker(int64_t from);
    // The next symbol of `table`, whose entries no encoder writes are `damaged` (none where null); -1: no code
    // matches. Nearly every code takes the first way: one look-up, read from the data's own bits.
    WALK_STEP int symbol(const HuffmanDecodeTable& table, const EntryDamage* damaged) {
        // A code and the bits of its value take at most 32 bits; the buffer is filled to more than 56.
        if (m_r.bits < 32)
            fill();
        const HuffmanDecodeTable::Code code = table.decode(m_r.buffer, m_r.bits);
        m_lastTableSlot = int(&table - &m_tables[0][0]);
        if (code.length && m_r.realBits >= code.length && !damaged) {
            m_r.bits -= code.length;
            m_r.realBits -= code.length;
            if (noting())
                noteUse(table, code.entry, false);
            return code.symbol;
        }
        return noteSymbol(table, damaged, code);
    }
    // Whether the walk notes the entries the data uses: for the search, up to where it first went wrong.
    bool noting() const { return m_options.noteFirstUse && m_out.firstWrong < 0; }
    // The other ways of symbol().
    int noteSymbol(const HuffmanDecodeTable& table, const EntryDamage* damaged,
                   HuffmanDecodeTable::Code code);
    void noteUse(const HuffmanDecodeTable& table, int entry, bool damaged);
    // The MCU being read is one that a damaged entry came in.
    void keepUseIn(UsedEntry& used);
    void skip(int n);
    // Any number of bits.
    void skipMany(int n) {
        for (; n > 32; n -= 32)
            skip(32);
        skip(n);
    }
    int bits(int n);
    // Bytes of data (fill bytes aside) between what was read and the next marker, which is at `marker`,
    // counted up to `most` + 1: past that the count tells no more, and `marker` is -1.
    int64_t leftOver(int64_t* marker, int64_t most);
    // Where a marker stands right behind what was read, only fill bytes between; -1 where data stands
    // before it. Looks at no byte past the first that is not fill.
    int64_t markerRightHere();
    // The data was read exactly up to a restart marker: its code, or -1; `marker`, where given, takes where
    // it stands.
    int atRestartMarker(int64_t* marker = nullptr);
    // Reads on behind the marker at `marker`; where the scan's markers are put in order, also behind the
    // restart markers right after it, with no data in front of them: they end no interval. How many of
    // those were passed.
    int passMarker(int64_t marker);
    int64_t pastEmptyMarkers(int64_t at, int* passed);
    // The bits up to the end of the byte being read, which an encoder pads with ones before a marker;
    // whether they were all ones.
    bool dropPadding() {
        const int n = m_r.realBits % 8;
        return bits(n) == (1 << n) - 1;
    }
    // Whether the bits up to the end of the byte being read are all ones, as an encoder pads an interval.
    bool paddedWithOnes() const {
        const int n = m_r.realBits % 8;
        return n == 0 || int(m_r.buffer >> (m_r.bits - n) & ((1u << n) - 1)) == (1 << n) - 1;
    }
    // Whether the markers of the scan being walked are put in order (else read as they stand).
    bool ordering() const { return m_scanIndex < m_options.restartsAsTheyStandFrom; }
    // A mark of the order; past the bound the walk gives up the order of this scan and ends.
    void keepMark(int64_t at, RestartMark::Kind kind);
    // A block goes wrong here: on the data's own bits, or on the zeros past its end. `overrun`: its
    // coefficients ran past the end of the block (or of the scan's band).
    bool fail(bool overrun = false, bool inStep = false) {
        if (!m_r.ranOut && !m_r.wrongInData && m_out.firstWrong < 0)
            m_failedTableSlot = m_lastTableSlot;
        if (!m_r.ranOut && !m_r.wrongInData && noting()) {
            m_failedBlock = m_blockEntries;
            m_failedByOverrun = overrun;
        }
        m_r.wrongInData = m_r.wrongInData || !m_r.ranOut;
        if (!inStep) {
            m_r.outOfStep = true;
            m_r.predictorsOff = true;
        }
        return false;
    }
    bool overrun() { return fail(true); }
    // A size no encoder writes, whose bits decoders read all the same: they stay in step.
    bool oddSize() { return fail(false, true); }

    Read readMcus(const Scan& scan, int64_t first, int64_t last, bool record);
    bool blockReads(const Scan& scan, const ScanComponent& c, int64_t block, bool record);
    bool sequentialBlock(const Scan& scan, const ScanComponent& c);
    // A block's DC difference: its code and bits.
    bool dcBlock(const Scan& scan, const ScanComponent& c);
    // The DC difference of `size` bits of a block of component `c`, added to its predictor; false where the
    // DC value then passes what a sample can make.
    bool dcDifference(const Scan& scan, const ScanComponent& c, int size);
    bool acFirstBlock(const Scan& scan, const ScanComponent& c, uint64_t* coded);
    bool acRefineBlock(const Scan& scan, const ScanComponent& c, uint64_t* coded);
    // Reads the interval [first, last) from here without recording anything, and tells whether it reads
    // right up to a restart marker, or to the end of the scan's data where it is the last one. The reader
    // is left where the interval ends: past its restart marker where it read exactly.
    bool readIntervalExactly(const Scan& scan, int64_t first, int64_t last);
    // From here, the interval behind a lost marker, from MCU `first`: whether it reads right up to a restart
    // marker or to the scan's end. `chain`: or, its marker lost too, up to data that goes on behind padding
    // of ones (or at a byte's end, where an encoder pads nothing). The reader is put back where it was.
    bool readsAfterLostMarker(const Scan& scan, int64_t first, int64_t interval, bool chain);
    // Stray bytes (stuffed zeros and fill bytes among them) between an interval's data ended as an encoder
    // ends it and the restart marker `expected`, where the interval from MCU `first` reads right from behind
    // that marker: a decoder skips them. The marker's place, or -1. The reader is put back where it was.
    int64_t markerBehindStrayBytes(const Scan& scan, int64_t first, int64_t interval, int expected);
    // The first marker from `from` on (nextMarker), remembered for the places up to it.
    int64_t markerFrom(int64_t from);
    // Whether the bytes from here to the restart marker at `marker` are the data of intervals whose markers
    // were lost: ended padded as an encoder ends an interval, each from MCU `first` on reads right and ends
    // so, the last right at the marker, and as many of them as its number shows (the one due, `expected`,
    // belonged to the interval read last), no more than the markers the scan's data lacks
    // (m_markersLacking). The reader is put back where it was.
    bool readsAsLostIntervalsUpTo(const Scan& scan, int64_t first, int64_t interval, int64_t marker,
                                  int expected);
    // A scan without restart markers read in intervals of `interval`: whether its first intervals end as
    // an encoder ends an interval before its marker (padded with ones) and the next reads right from the
    // byte behind: its markers were lost, not its interval.
    bool readsAsLostMarkers(const Scan& scan, int64_t interval);
    // An interval read right ends at `marker`, whose code is `code`: the marker takes the number due where
    // the scan's markers are put in order; read as it stands, a decoder takes a number one or two ahead for
    // intervals lost. The MCU the next interval starts with.
    int64_t endInterval(int64_t marker, int code, int64_t last, int64_t interval, int& expected);
    // Behind data that read wrong, the marker at `marker` with code `code`: how many MCUs of intervals a
    // decoder takes as lost (intervalsPassed); where it takes any, the marker keeps its number in the order.
    int64_t markerBehindWrongData(int64_t marker, int code, int64_t interval, int& expected);
    // The data reads wrong at MCU `mcu`; what stands from stream position `at` on may not be the photo's (-1:
    // nothing of the picture stands there).
    void wrong(int64_t mcu, int64_t at);
    // What one MCU read, as the walk records it.
    void noteRight();
    // `inStep`: the MCU went wrong only on sizes no encoder writes, which decoders read in step.
    void noteWrong(int64_t mcu, int64_t at, bool inStep = false);
    // Where the MCU read last began: the byte that holds its first bit, or the one behind it where that bit
    // begins a byte.
    int64_t mcuStartAt() const { return unreadByteAt(m_mcuStart.pos, m_mcuStart.realBits); }
    // Where the reader stands: the byte it takes next.
    int64_t readerAt() const { return unreadByteAt(m_r.pos, m_r.realBits); }
    // The data ran out in zeroed bytes, not at a marker: it was wiped from there on, not cut short.
    bool ranIntoZeroedBytes() const { return !m_r.atMarker && m_readUpTo < m_size; }
    // Where the data that ran out stops being the photo's: nothing of the scan follows where it ended, so
    // nowhere (-1), unless zeroed bytes follow, which paint nothing of it.
    int64_t whereTheDataRanOut() const { return ranIntoZeroedBytes() ? mcuStartAt() : -1; }
    void noteTablesWhereWrong();
    // Going on past a wrong interval: to the next restart marker, passed; its number, or -1 where the
    // scan's data ends first. `marker` takes where it stands.
    int toNextInterval(int64_t* marker);
    // How many intervals a decoder takes to pass before the next when the marker behind a wrong interval
    // carries `code`; `expected` becomes the number due next.
    static int64_t intervalsPassed(int code, int& expected);
    // Where the byte the reader takes next stands in the stream, the buffer's padding dropped.
    int64_t unreadByteAt() const { return unreadByteAt(m_r.pos, m_r.realBits); }
    int64_t unreadByteAt(int64_t pos, int realBits) const;
    // The scan's data ended before its MCUs did, at MCU `mcu`, with the marker `marker` after it.
    void endedEarly(int64_t mcu, int64_t marker);

    ByteReader m_in;
    int64_t m_size;
    int64_t m_readUpTo = 0; // the data of the scan being read runs out here: the stream's end, or zeroed bytes
    DataEnding m_ending;
    const StopPoll m_stop;
    WalkOptions m_options;
    ScanCheck m_out;
    HuffmanDecodeTable m_tables[2][4];
    int64_t m_symbolsAt[2][4] = {};      // where each table's first symbol stands
    int64_t m_tableSegmentAt[2][4] = {}; // and the DHT segment it stands in
    int64_t m_mcuNow = 0;           // the MCU being read, counted over the scans
    std::vector<UsedEntry> m_used;
    int64_t m_usesKeptIn = 0; // MCUs kept of the uses of damaged entries (UsedEntry::usedIn)
    // For each entry of each table as now defined: its place in m_used, or -1.
    std::vector<int32_t> m_usedPlace = std::vector<int32_t>(2 * 4 * 256, -1);
    // For each table as now defined, the entry the data used of each symbol it lists twice, or -1.
    std::array<std::array<int16_t, 256>, 8> m_repeatedEntryUsed = freshRepeatedEntries();
    std::vector<int64_t> m_blockEntries; // the symbols the block being read used
    std::vector<int64_t> m_failedBlock;
    bool m_failedByOverrun = false;
    std::vector<FrameComponent> m_frame;
    bool m_frameRead = false;
    bool m_progressive = false;
    HuffmanFrame m_huffmanFrame;
    int m_width = 0, m_height = 0, m_hMax = 1, m_vMax = 1;
    int m_maxDc = 11, m_maxAc = 10;
    int64_t m_dcLimit = 1024;        // the largest DC value samples of the precision make
    int m_dcQuantizer[4] = {};       // each quantization table's DC quantizer; 0 where none is defined
    int64_t m_restartInterval = 0;
    int64_t m_recordedBlocks = 0;
    bool m_restartCompared = false;
    uint64_t m_steps = 0;
    int m_scanIndex = 0;   // of the scan being walked, 1 on
    // MCUs read right in a row, from the scan's start or the last wrong place, up to the one read last; and
    // how many of them tell that the data is in step (stretchThatTells).
    int64_t m_stretch = 0;
    int64_t m_stretchTells = 0;
    int64_t m_scanMcus = 0;
    // The markers the data of the scan being walked lacks (one is due in front of every interval but the
    // first) and the walk has not yet put back or passed with damaged data: as many as can still be lost.
    int64_t m_markersLacking = 0;
    // The scan's pass comes out of order: however its data reads, it makes no picture of the photo.
    bool m_scanOutOfOrder = false;
    int64_t m_lastDataEnd = -1; // where the data of the last scan walked ends
    // Where the reader stood when the MCU read last began.
    struct {
        int64_t pos = 0;
        int realBits = 0;
    } m_mcuStart;
    // The data is in step (it read so from its start, or a stretch that tells came since the last wrong
    // place). Where it reads wrong while in step, what follows may not be the photo's: from m_leftStepAt,
    // in scan m_leftStepInScan, up to a stretch of that scan that tells it came back into step.
    bool m_inStepNow = true;
    int64_t m_leftStepAt = -1;
    int m_leftStepInScan = 0;
    int64_t m_leftStepMcu = -1;  // the MCU of the scan where it did
    int64_t m_cameBackFrom = -1; // where the data left the step it came back into last
    int64_t m_cameBackMcu = -1;
    // The rows of the first scan's picture, of the frame's first component: how they go on from one another
    // from the scan's start, and since the last wrong place.
    RowContinuity m_rows;
    const ScanComponent* m_rowsOf = nullptr;
    DcSteps m_dcSteps; // of a scan that codes DC first
    bool m_rowsApartFromStart = false;
    bool m_wentWrongInScan = false; // a wrong place before where the scan's data ended
    // The rows read right from the scan's start were judged: at its first wrong place, or where zeroed bytes
    // began.
    bool m_rowsFromStartJudged = false;
    // The first scan's picture, drawn as its blocks are read, and the first run of zero bytes in its data.
    std::shared_ptr<PictureSketch> m_picture;
    int64_t m_zeroRunAt = -1;
    // The scan reads with a table that holds entries no encoder writes, or behind a scan that read such an
    // entry: where its data reads wrong, the table explains it, not data that stopped being the photo's.
    bool m_scanTablesDamaged = false;
    // How the scan's data ended against its frame: MCUs it lacked, and bytes past its last MCU.
    int64_t m_mcusShort = 0;
    int64_t m_bytesOver = 0;
    bool m_endedAtAnMcu = false;
    bool m_endedAtEoi = false;
    const Scan* m_scan = nullptr;                   // the scan being walked
    // Tables by their place in m_tables, never by address: a copy of the walk reads its own.
    int m_lastTableSlot = -1;   // the table the last code was read with
    int m_failedTableSlot = -1; // of the first block that went wrong on its bits

    Reader m_r;
    int64_t m_scanStart = 0; // MCUs of the scans before this one
    // markerFrom: the last place looked from, and the marker found from there.
    int64_t m_markerLookedFrom = INT64_MAX;
    int64_t m_markerFound = -1;
    bool m_decided = false;  // the walk has its answer
    bool m_gaveUp = false;   // at the MCU its options allow it to read at most

    // The order of the restart markers: its marks, the scans walked from start to end with their markers
    // put in order, and the marks of those scans.
    RestartMarks m_marks;
    int m_orderedScans = 0;
    size_t m_marksOfOrderedScans = 0;
    int m_restartOrderGivenUpAt = 0;

    // keepCopyBefore, and where a copy was taken: the DHT segment [m_copiedAt, m_copiedSegmentEnd).
    int64_t m_copyBefore = -1;
    std::shared_ptr<const Walker>* m_copy = nullptr;
    int64_t m_copiedAt = -1;
    int64_t m_copiedSegmentEnd = -1;
    // A walk that notes for the search keeps a copy of itself before each DHT segment it meets while its
    // data reads right (the last one kept).
    std::shared_ptr<const Walker> m_lastCopy;
    // A hash of the stream's bytes before m_hashedTo (FNV-1a), which a copy keeps of the bytes before it.
    static constexpr uint64_t kFirstHash = 14695981039346656037u;
    static uint64_t extendedHash(uint64_t hash, const ByteReader& stream, int64_t from, int64_t to) {
        for (const uint8_t* p = stream.data() + from; p < stream.data() + to; ++p)
            hash = (hash ^ *p) * 1099511628211u;
        return hash;
    }
    uint64_t m_prefixHash = kFirstHash;
    int64_t m_hashedTo = 0;
    int64_t m_copiedBytes = 0; // what the copies of this walk took
};

bool Walker::readFrame(int64_t at, int64_t end) {
    const int components = m_in.byteAt(size_t(at) + 9);
    if (end - at < 10 + 3 * int64_t(components) || components < 1 || components > 4)
        return false;
    const int precision = m_in.byteAt(size_t(at) + 4);
    m_height = m_options.frameHeight > 0 ? m_options.frameHeight : wordAt(m_in, at + 5);
    m_width = m_options.frameWidth > 0 ? m_options.frameWidth : wordAt(m_in, at + 7);
    if ((precision != 8 && precision != 12) || m_width == 0 || m_height == 0)
        return false;
    m_out.frameAt = at;
    m_out.frameWidth = m_width;
    m_out.frameHeight = m_height;
    m_maxDc = precision == 8 ? 11 : 15;
    m_dcLimit = int64_t(1) << (precision + 2);
    m_maxAc = precision == 8 ? 10 : 14;
    m_huffmanFrame.precision = precision;
    m_huffmanFrame.progressive = m_progressive;
    for (int i = 0; i < components; ++i) {
        const size_t c = size_t(at) + 10 + 3 * size_t(i);
        FrameComponent f;
        f.id = m_in.byteAt(c);
        f.h = m_in.byteAt(c + 1) >> 4;
        f.v = m_in.byteAt(c + 1) & 0x0F;
        f.quantTable = m_in.byteAt(c + 2) & 0x03;
        if (f.h < 1 || f.h > 4 || f.v < 1 || f.v > 4)
            return false;
        if (i == 0 && m_options.samplingH > 0) {
            f.h = m_options.samplingH;
            f.v = m_options.samplingV;
        }
        m_hMax = std::max(m_hMax, f.h);
        m_vMax = std::max(m_vMax, f.v);
        m_frame.push_back(f);
    }
    for (FrameComponent& f : m_frame) {
        f.blocksWide = componentBlocks(m_width, f.h, m_hMax);
        f.blocksHigh = componentBlocks(m_height, f.v, m_vMax);
    }
    m_frameRead = true;
    return true;
}

Walker::Header Walker::readScanHeader(int64_t at, int64_t end, Scan& scan) {
    // A walk with a scan header mended reads that header's byte as mended.
    auto headerByte = [&](int64_t p) {
        return p == m_options.mend.at ? m_options.mend.value : m_in.byteAt(size_t(p));
    };
    const int count = headerByte(at + 4);
    if (!m_frameRead || count < 1 || count > 4 || end - at < 8 + 2 * int64_t(count))
        return Header::NotOfTheFrame;
    const int64_t selection = at + 5 + 2 * int64_t(count);
    scan.ss = headerByte(selection);
    scan.se = headerByte(selection + 1);
    const int ah = headerByte(selection + 2) >> 4, al = headerByte(selection + 2) & 0x0F;
    scan.ah = ah;
    scan.al = al;
    if (!m_progressive) {
        if (scan.ss != 0 || scan.se != 63 || ah != 0 || al != 0)
            return Header::NotOfTheFrame;
        scan.pass = Pass::Sequential;
    } else if (ah > 13 || al > 13 || (ah != 0 && al != ah - 1)) {
        // A point transform past 13, or a refinement of more than one bit: decoders refuse it.
        return Header::NotOfTheFrame;
    } else if (scan.ss == 0) {
        if (scan.se != 0)
            return Header::NotOfTheFrame;
        scan.pass = ah == 0 ? Pass::DcFirst : Pass::DcRefine;
    } else {
        // A band of AC coefficients is coded one component at a time.
        if (scan.se < scan.ss || scan.se > 63 || count != 1)
            return Header::NotOfTheFrame;
        scan.pass = ah == 0 ? Pass::AcFirst : Pass::AcRefine;
    }
    const bool readsDc = scan.pass == Pass::Sequential || scan.pass == Pass::DcFirst;
    const bool readsAc =
        scan.pass == Pass::Sequential || scan.pass == Pass::AcFirst || scan.pass == Pass::AcRefine;
    int blocks = 0;
    for (int i = 0; i < count; ++i) {
        const int id = headerByte(at + 5 + 2 * int64_t(i));
        const int tables = headerByte(at + 6 + 2 * int64_t(i));
        const auto f = std::find_if(m_frame.begin(), m_frame.end(),
                                    [id](const FrameComponent& c) { return c.id == id; });
        if (f == m_frame.end() || (tables >> 4) > 3 || (tables & 0x0F) > 3)
            return Header::NotOfTheFrame;
        ScanComponent c;
        c.frame = &*f;
        if (readsDc) {
            c.dc = &m_tables[0][tables >> 4];
            if (!c.dc->defined())
                return Header::NotOfTheFrame;
            c.dcDamage.damaged = damagedHuffmanEntries(c.dc->symbols(), c.dc->symbolCount(), 0, m_huffmanFrame,
                                                       nullptr, &c.dcDamage.repeatedOnly);
            c.dcHasDamaged = c.dcDamage.damaged.any();
            const uint8_t* symbols = c.dc->symbols();
            if (std::any_of(symbols, symbols + c.dc->symbolCount(), [](uint8_t s) { return s > 15; }))
                m_out.tableDecodersRefuse = true;
        }
        if (readsAc) {
            c.ac = &m_tables[1][tables & 0x0F];
            if (!c.ac->defined())
                return Header::NotOfTheFrame;
            c.acDamage.damaged = damagedHuffmanEntries(c.ac->symbols(), c.ac->symbolCount(), 1, m_huffmanFrame,
                                                       nullptr, &c.acDamage.repeatedOnly);
            c.acHasDamaged = c.acDamage.damaged.any();
        }
        if (count == 1) {
            // One component alone: its own blocks, one an MCU.
            scan.mcusPerRow = f->blocksWide;
            scan.mcus = f->blocksWide * f->blocksHigh;
        } else {
            c.blocksWide = f->h;
            c.blocksHigh = f->v;
            scan.mcusPerRow = frameMcus(m_width, m_hMax);
            scan.mcus = scan.mcusPerRow * frameMcus(m_height, m_vMax);
        }
        blocks += c.blocksWide * c.blocksHigh;
        scan.components.push_back(c);
    }
    if (blocks > kMaxBlocksPerMcu)
        return Header::PastTheWalk;
    if (scan.pass == Pass::AcFirst || scan.pass == Pass::AcRefine) {
        FrameComponent& f = *scan.components.front().frame;
        if (f.coded.empty()) {
            if (scan.mcus > kMaxRecordedBlocks - m_recordedBlocks)
                return Header::PastTheWalk;
            m_recordedBlocks += scan.mcus;
            f.coded.assign(size_t(scan.mcus), 0);
        }
    }
    // The data runs up to the first marker that is not a restart marker. A restart marker with nothing but
    // fill bytes in front of it ends no interval.
    scan.dataStart = end;
    int64_t p = end;
    for (;;) {
        const int64_t from = p;
        p = nextMarker(p);
        if (p >= m_size || !isRestart(m_in.byteAt(size_t(p) + 1)))
            break;
        int64_t data = from;
        while (data < p && m_in.byteAt(size_t(data)) == 0xFF)
            ++data;
        if (data < p)
            ++scan.restartMarkers;
        p += 2;
    }
    scan.dataEnd = p;
    if (!m_ending.whole) {
        int64_t zeros = scan.dataEnd;
        while (zeros > scan.dataStart && m_in.byteAt(size_t(zeros) - 1) == 0)
            --zeros;
        if (scan.dataEnd - zeros >= kZeroedRun)
            scan.zeroedFrom = zeros;
    }
    return Header::Read;
}

void Walker::startReading(int64_t at) {
    m_r = Reader();
    m_r.pos = at;
}

int64_t Walker::nextMarker(int64_t from) {
    const uint8_t* const bytes = m_in.data();
    for (int64_t p = std::max<int64_t>(from, 0); p + 1 < m_size;) {
        const void* ff = std::memchr(bytes + p, 0xFF, size_t(m_size - 1 - p));
        const int64_t found = ff ? static_cast<const uint8_t*>(ff) - bytes : m_size;
        m_out.bytesLookedAt += found - p;
        if (!ff)
            break;
        p = found;
        if (bytes[p + 1] != 0x00 && bytes[p + 1] != 0xFF)
            return p;
        ++p;
    }
    return m_size;
}

void Walker::fill() {
    const uint8_t* const bytes = m_in.data();
    const int64_t from = m_r.pos;
    while (m_r.bits <= 56) {
        if (!m_r.atMarker && m_r.pos < m_readUpTo) {
            const uint8_t b = bytes[m_r.pos];
            if (b != 0xFF) {
                m_r.buffer = m_r.buffer << 8 | b;
                m_r.bits += 8;
                m_r.realBits += 8;
                ++m_r.pos;
                continue;
            }
            const uint8_t next = m_r.pos + 1 < m_size ? bytes[m_r.pos + 1] : 0xD9;
            if (next == 0x00) {
                m_r.buffer = m_r.buffer << 8 | 0xFF;
                m_r.bits += 8;
                m_r.realBits += 8;
                m_r.pos += 2;
                continue;
            }
            if (next == 0xFF) { // a fill byte before a marker
                ++m_r.pos;
                continue;
            }
            m_r.atMarker = true;
        }
        // Past the data the bits read as zeros: the buffer takes as many whole bytes of them as it holds.
        const int pad = (64 - m_r.bits) / 8 * 8;
        m_r.buffer = pad >= 64 ? 0 : m_r.buffer << pad;
        m_r.bits += pad;
    }
    m_out.bytesLookedAt += m_r.pos - from;
}

int Walker::noteSymbol(const HuffmanDecodeTable& table, const EntryDamage* damaged,
                       HuffmanDecodeTable::Code code) {
    if (!code.length) {
        // No code matches 16 bits of the data; fewer may be the end of a photo cut short.
        if (m_r.realBits >= 16)
            m_r.wrongInData = true;
        // A decoder that meets no code drops the bits it looked at and goes on.
        skip(16);
        return -1;
    }
    skip(code.length);
    if (m_r.ranOut)
        return code.symbol;
    const bool noEncoderWritesIt = damaged && damaged->damaged.test(code.entry);
    bool damagedEntry = noEncoderWritesIt;
    if (damagedEntry && damaged->repeatedOnly.test(code.entry)) {
        // A symbol listed twice is read right while the data uses one of its entries only.
        const int slot = int(&table - &m_tables[0][0]);
        const bool endOfBlock = slot >= 4 && !m_progressive && (code.symbol & 0x0F) == 0 && code.symbol != 0xF0;
        int16_t& used = m_repeatedEntryUsed[size_t(slot)][endOfBlock ? 0 : code.symbol];
        if (used < 0)
            used = code.entry;
        damagedEntry = used != code.entry;
    }
    // For the search, both entries of a symbol listed twice are the damaged ones: either may be the bit off.
    if (noting())
        noteUse(table, code.entry, noEncoderWritesIt);
    if (damagedEntry) {
        m_out.damagedEntryUsed = true;
        m_decided = m_decided || !(m_options.readDamagedEntries || m_options.goOn);
    }
    return code.symbol;
}

void Walker::noteUse(const HuffmanDecodeTable& table, int entry, bool damaged) {
    const int slot = int(&table - &m_tables[0][0]);
    const int64_t symbols = m_symbolsAt[slot / 4][slot % 4];
    m_blockEntries.push_back(symbols + entry);
    int32_t& place = m_usedPlace[size_t(slot) * 256 + size_t(entry)];
    if (place >= 0) {
        UsedEntry& used = m_used[size_t(place)];
        ++used.uses;
        if (damaged && used.lastUse != m_mcuNow)
            keepUseIn(used);
        used.lastUse = m_mcuNow;
        return;
    }
    place = int32_t(m_used.size());
    m_used.push_back(
        {symbols + entry, m_mcuNow, 1, m_mcuNow, symbols, table.symbolCount(), slot / 4, damaged, {}, true});
    if (damaged)
        keepUseIn(m_used.back());
}

void Walker::keepUseIn(UsedEntry& used) {
    if (!used.allUsesIn)
        return;
    if (int64_t(used.usedIn.size()) >= kUsesKeptOfAnEntry || m_usesKeptIn >= kUsesKeptOfAWalk) {
        used.allUsesIn = false;
        used.usedIn = {};
        return;
    }
    used.usedIn.push_back(m_mcuNow);
    ++m_usesKeptIn;
}

void Walker::skip(int n) {
    // A symbol's fill leaves more bits than a code and its value take.
    if (m_r.bits < n)
        fill();
    m_r.bits -= n;
    m_r.realBits -= n;
    if (m_r.realBits < 0) {
        m_r.ranOut = true;
        m_r.realBits = 0;
    }
}

int Walker::bits(int n) {
    if (m_r.bits < n)
        fill();
    const int value = n > 0 ? int(m_r.buffer >> (m_r.bits - n)) & ((1 << n) - 1) : 0;
    skip(n);
    return value;
}

int64_t Walker::leftOver(int64_t* marker, int64_t most) {
    int64_t left = m_r.realBits / 8;
    const uint8_t* const bytes = m_in.data();
    int64_t p = m_r.pos;
    for (; p < m_size && left <= most; ++p) {
        if (bytes[p] != 0xFF) {
            ++left;
            continue;
        }
        const uint8_t next = p + 1 < m_size ? bytes[p + 1] : 0xD9;
        if (next == 0x00)
            ++left, ++p; // a stuffed FF is data
        else if (next != 0xFF)
            break; // the marker
    }
    m_out.bytesLookedAt += p - m_r.pos;
    *marker = left > most ? -1 : std::min(p, m_size);
    return left;
}

int64_t Walker::markerRightHere() {
    // A whole byte still to read: the data goes on (a marker stops the buffer's filling before it).
    if (m_r.realBits >= 8)
        return -1;
    int64_t marker = 0;
    return leftOver(&marker, 0) == 0 ? marker : -1;
}

int Walker::atRestartMarker(int64_t* at) {
    const int64_t marker = markerRightHere();
    if (at)
        *at = marker;
    if (marker < 0 || marker >= m_size)
        return -1;
    const uint8_t code = m_in.byteAt(size_t(marker) + 1);
    return isRestart(code) ? code - 0xD0 : -1;
}

int Walker::passMarker(int64_t marker) {
    int passed = 0;
    startReading(ordering() ? pastEmptyMarkers(marker + 2, &passed) : marker + 2);
    return passed;
}

int64_t Walker::pastEmptyMarkers(int64_t at, int* passed) {
    const int64_t from = at;
    for (int64_t p = at;; at = p) {
        while (p + 1 < m_size && m_in.byteAt(size_t(p)) == 0xFF && m_in.byteAt(size_t(p) + 1) == 0xFF)
            ++p; // fill bytes
        if (p + 1 >= m_size || m_in.byteAt(size_t(p)) != 0xFF || !isRestart(m_in.byteAt(size_t(p) + 1)))
            break;
        p += 2;
        ++*passed;
    }
    m_out.bytesLookedAt += at - from;
    return at;
}

void Walker::keepMark(int64_t at, RestartMark::Kind kind) {
    if (int64_t(m_marks.size()) >= limits::Jpeg::mostRestartMarks(m_size) || !m_marks.push(at, kind)) {
        m_restartOrderGivenUpAt = m_scanIndex;
        m_decided = true;
    }
}

// A DC difference of `size` bits coded as `value`: a leading 1 for a positive one, else the negative of the
// others.
int dcDifferenceOf(int value, int size) {
    return size == 0 ? 0 : value >= 1 << (size - 1) ? value : value - (1 << size) + 1;
}

bool Walker::dcDifference(const Scan& scan, const ScanComponent& c, int size) {
    const int difference = dcDifferenceOf(bits(size), size);
    int32_t& predictor = m_r.dcPredictor[&c - scan.components.data()];
    predictor += difference;
    // No sample of the precision makes a DC coefficient past +-8 times half its range: a value past that
    // is read from data out of step, or with a wrong table (decoders take it without a word).
    const int64_t quantizer = m_dcQuantizer[c.frame->quantTable];
    const int64_t value0 = std::abs(int64_t(predictor)) * (int64_t(1) << scan.al) * quantizer;
    if (m_options.dcValuesChecked && quantizer > 0 && !m_r.predictorsOff &&
        value0 > m_dcLimit + (quantizer << scan.al)) {
        // Judged once: the data after it is judged on its own.
        predictor = 0;
        return fail();
    }
    return true;
}

// A code whose value no encoder writes (a size the precision cannot need, coefficients past the end of a
// block or of a band, a new coefficient of a refinement more than one step from zero) is a wrong place; a
// decoder takes its bits all the same and goes on in step, and so does the walk.

bool Walker::dcBlock(const Scan& scan, const ScanComponent& c) {
    const int dc = symbol(*c.dc, c.damagedOf(c.dc));
    if (dc < 0 || dc > kLargestDcSize)
        return fail();
    const bool sizeHeld = dc <= m_maxDc || fail();
    return dcDifference(scan, c, dc) && sizeHeld;
}

bool Walker::sequentialBlock(const Scan& scan, const ScanComponent& c) {
    bool reads = dcBlock(scan, c);
    for (int k = 1; k < 64;) {
        const int rs = symbol(*c.ac, c.damagedOf(c.ac));
        if (rs < 0)
            return fail();
        const int run = rs >> 4, size = rs & 0x0F;
        if (size == 0) {
            if (run != 15)
                break; // the end of the block
            k += 16;
            if (k > 63)
                return overrun(); // sixteen zeros that no coefficient follows
            continue;
        }
        k += run;
        skip(size);
        if (k > 63)
            return overrun();
        if (size > m_maxAc)
            reads = oddSize();
        ++k;
    }
    return reads;
}

bool Walker::acFirstBlock(const Scan& scan, const ScanComponent& c, uint64_t* coded) {
    if (m_r.endOfBlockRun > 0) {
        --m_r.endOfBlockRun;
        return true;
    }
    bool reads = true;
    for (int k = scan.ss; k <= scan.se;) {
        const int rs = symbol(*c.ac, c.damagedOf(c.ac));
        if (rs < 0)
            return fail();
        const int run = rs >> 4, size = rs & 0x0F;
        if (size == 0) {
            if (run < 15) {
                // A run of blocks whose band is empty, this one the first of them.
                m_r.endOfBlockRun = (int64_t(1) << run) - 1 + bits(run);
                return reads;
            }
            k += 16;
            if (k > scan.se)
                return overrun();
            continue;
        }
        k += run;
        skip(size);
        if (k > scan.se)
            return overrun();
        if (size > m_maxAc)
            reads = oddSize();
        if (coded)
            *coded |= uint64_t(1) << k;
        ++k;
    }
    return reads;
}

bool Walker::acRefineBlock(const Scan& scan, const ScanComponent& c, uint64_t* coded) {
    // Coefficients coded before this scan take a correction bit wherever the walk passes them. A
    // coefficient this scan codes lies behind the walk from then on, so the record may take it at once.
    const uint64_t before = coded ? *coded : 0;
    bool reads = true;
    int k = scan.ss;
    if (m_r.endOfBlockRun == 0) {
        for (; k <= scan.se; ++k) {
            const int rs = symbol(*c.ac, c.damagedOf(c.ac));
            if (rs < 0)
                return fail();
            int run = rs >> 4;
            const int size = rs & 0x0F;
            // A coefficient new in a refinement is one step from zero; decoders read any other size as that.
            if (size > 1)
                reads = oddSize();
            if (size >= 1) {
                skip(1);
            } else if (run < 15) {
                m_r.endOfBlockRun = (int64_t(1) << run) + bits(run);
                break;
            }
            // Past coded coefficients (a correction bit each) and `run` zeros, to the zero it means.
            uint64_t zeros = ~before & band(k, scan.se);
            for (; run > 0 && zeros; --run)
                zeros &= zeros - 1;
            if (!zeros) {
                skipMany(ones(before & band(k, scan.se)));
                return overrun();
            }
            const int at = lowestOne(zeros);
            skipMany(ones(before & band(k, at)));
            k = at;
            if (size >= 1 && coded)
                *coded |= uint64_t(1) << k;
        }
    }
    if (m_r.endOfBlockRun > 0) {
        if (k <= scan.se)
            skipMany(ones(before & band(k, scan.se)));
        --m_r.endOfBlockRun;
    }
    return reads;
}

bool Walker::blockReads(const Scan& scan, const ScanComponent& c, int64_t block, bool record) {
    // Only a band of AC coefficients, coded one component at a time, reads or records what was coded.
    const bool acBand = scan.pass == Pass::AcFirst || scan.pass == Pass::AcRefine;
    uint64_t* coded = record && acBand ? &c.frame->coded[size_t(block)] : nullptr;
    m_blockEntries.clear();
    switch (scan.pass) {
    case Pass::Sequential:
        return sequentialBlock(scan, c);
    case Pass::DcFirst:
        return dcBlock(scan, c);
    case Pass::DcRefine:
        skip(1);
        return true;
    case Pass::AcFirst:
        return acFirstBlock(scan, c, coded);
    case Pass::AcRefine: {
        // A trial reading does not record; it reads the record as it stands.
        uint64_t trial = c.frame->coded[size_t(block)];
        return acRefineBlock(scan, c, coded ? coded : &trial);
    }
    }
    return fail();
}

Read Walker::readMcus(const Scan& scan, int64_t first, int64_t last, bool record) {
    Read read;
    for (int64_t mcu = first; mcu < last && !m_decided; ++mcu) {
        if (m_stop.requestedAt(++m_steps)) {
            m_decided = true;
            break;
        }
        m_mcuNow = m_scanStart + mcu;
        if (m_mcuNow >= m_options.mostMcus) {
            m_gaveUp = m_decided = true;
            break;
        }
        m_mcuStart = {m_r.pos, m_r.realBits};
        if (m_picture && record && mcu % scan.mcusPerRow == 0)
            noteRowStart(mcu / scan.mcusPerRow);
        bool reads = true;
        const bool rows = record && m_rows.on();
        for (const ScanComponent& c : scan.components) {
            const size_t component = size_t(&c - scan.components.data());
            const int32_t& predictor = m_r.dcPredictor[component];
            for (int b = 0; b < c.blocksWide * c.blocksHigh; ++b) {
                reads = blockReads(scan, c, mcu, record) && reads;
                const int64_t dc =
                    int64_t(predictor) * (int64_t(1) << scan.al) * m_dcQuantizer[c.frame->quantTable];
                if (record && m_dcSteps.on())
                    m_dcSteps.put(component, c, mcu, b, dc);
                if (!rows || &c != m_rowsOf)
                    continue;
                const int64_t column = mcu % scan.mcusPerRow * c.blocksWide + b % c.blocksWide;
                m_rows.put(column, b / c.blocksWide, dc);
                if (m_picture) {
                    const int64_t row = mcu / scan.mcusPerRow * c.blocksHigh + b / c.blocksWide;
                    m_picture->add((column * 8 + 4) * m_hMax / c.frame->h, (row * 8 + 4) * m_vMax / c.frame->v,
                                   double(dc));
                }
            }
        }
        if (rows && mcu % scan.mcusPerRow == scan.mcusPerRow - 1)
            m_rows.rowDone(reads && !m_r.ranOut && m_stretch + 1 >= 2 * scan.mcusPerRow);
        if (rows && m_zeroRunAt >= 0 && m_out.firstScan.zeroRunMcu < 0 && m_mcuStart.pos > m_zeroRunAt) {
            // Zeroed bytes read right paint nothing of the photo: its rows from the first byte end there.
            m_out.firstScan.zeroRunMcu = mcu;
            rowsFromStartEnd();
        }
        if (!reads || m_r.ranOut) {
            if (read.right) {
                read.right = false;
                read.ranOut = m_r.ranOut && !m_r.wrongInData;
                read.at = mcu;
            }
            // Going on, a decoder reads the interval's next MCUs from here; data that ran out ends it.
            if (!m_options.goOn || !record || m_r.ranOut)
                return read;
            noteWrong(mcu, mcuStartAt(), !m_r.outOfStep);
            m_r.wrongInData = m_r.outOfStep = false;
            continue;
        }
        if (record)
            noteRight();
    }
    // A run of empty blocks goes no further than its interval.
    if (m_r.endOfBlockRun > 0 && !m_decided) {
        read.right = false;
        read.at = last - 1;
    }
    return read;
}

bool Walker::readIntervalExactly(const Scan& scan, int64_t first, int64_t last) {
    startInterval();
    const Read read = readMcus(scan, first, last, false);
    if (!read.right || m_decided)
        return false;
    if (last == scan.mcus) {
        int64_t marker = 0;
        return leftOver(&marker, kLeftOverBytes) <= kLeftOverBytes && marker >= scan.dataEnd;
    }
    int64_t marker = 0;
    if (atRestartMarker(&marker) < 0)
        return false;
    passMarker(marker);
    return true;
}

void Walker::wrong(int64_t mcu, int64_t at) {
    noteWrong(mcu, at);
    m_decided = m_decided || !m_options.goOn;
}

void Walker::noteRight() {
    if (!m_scanOutOfOrder && ++m_stretch >= m_stretchTells) {
        // Back in step in the scan where it left it: the data there was the photo's after all (a bit
        // flipped, bytes lost). Later scans in step tell nothing of it: another photo's scans read so.
        if (!m_inStepNow && m_leftStepInScan == m_scanIndex) {
            m_inStepNow = true;
            m_cameBackFrom = m_leftStepAt;
            m_cameBackMcu = m_leftStepMcu;
            m_leftStepAt = m_leftStepMcu = -1;
        }
        if (m_scanIndex == 1 && m_out.firstScan.inStepByMcu < 0)
            m_out.firstScan.inStepByMcu = m_mcuNow - m_scanStart + 1;
        // The photo's data starts with its first scan: what follows a first scan that never reads in step
        // may be another file's scans, which read right with tables of their own.
        m_out.inStep = m_out.inStep || m_scanIndex == 1;
        m_out.backInStep = m_out.backInStep || (m_out.firstWrong >= 0 && m_scanIndex == m_out.firstWrongScan);
    }
    if (m_out.firstWrong < 0) {
        ++m_out.readRight;
        return;
    }
    ++m_out.rightAfterWrong;
    m_out.longestRightAfterWrong = std::max(m_out.longestRightAfterWrong, m_stretch);
}

void Walker::noteWrong(int64_t mcu, int64_t at, bool inStep) {
    if (inStep) {
        // Read as decoders read it, in step: a wrong place, but the step and the stretch go on.
        if (m_out.firstWrong < 0) {
            m_out.firstWrong = m_scanStart + mcu;
            m_out.firstWrongScan = m_scanIndex;
            m_out.firstScan.firstWrongAt = m_scanIndex == 1 ? (at >= 0 ? at : mcuStartAt()) : -1;
            noteTablesWhereWrong();
        }
        return;
    }
    // Only where enough of the scan follows to tell whether its data comes back into step: a wrong place
    // among a scan's last MCUs tells nothing of what follows it (the photo's next scans, or its EOI and an
    // image appended behind it).
    const bool followingTells = m_scanMcus >= ScanCheck::kMcusThatTell &&
                                (mcu < 0 || m_scanMcus - mcu >= stretchThatTells(m_scanMcus, true));
    if (at >= 0) {
        rowsFromStartEnd();
        m_wentWrongInScan = true;
    }
    if (m_inStepNow && at >= 0 && followingTells && !m_scanTablesDamaged) {
        m_inStepNow = false;
        m_leftStepAt = at;
        m_leftStepMcu = mcu;
        m_leftStepInScan = m_scanIndex;
    }
    if (m_out.firstWrong < 0) {
        m_out.firstWrong = m_scanStart + mcu;
        m_out.firstWrongScan = m_scanIndex;
        m_out.firstScan.firstWrongAt = m_scanIndex == 1 ? (at >= 0 ? at : mcuStartAt()) : -1;
        noteTablesWhereWrong();
    }
    m_stretch = 0;
    // Past a wrong place a stretch must be longer to tell: data of another stream, or read out of step,
    // reads right by chance in runs of up to a few hundred MCUs.
    m_stretchTells = stretchThatTells(m_scanMcus, true);
}

void Walker::noteTablesWhereWrong() {
    if (!m_scan)
        return;
    int n = 0;
    auto note = [&](const HuffmanDecodeTable* table) {
        if (!table || n >= ScanCheck::kTablesOfAScan)
            return;
        const int slot = int(table - &m_tables[0][0]);
        const int64_t at = m_symbolsAt[slot / 4][slot % 4] - 17;
        if (at < 0 || std::find(m_out.tablesWhereWrongAt, m_out.tablesWhereWrongAt + n, at) !=
                          m_out.tablesWhereWrongAt + n)
            return;
        m_out.tableSegmentsWhereWrongAt[n] = m_tableSegmentAt[slot / 4][slot % 4];
        m_out.tablesWhereWrongAt[n++] = at;
    };
    note(m_failedTableSlot >= 0 ? &m_tables[0][0] + m_failedTableSlot : nullptr);
    for (const ScanComponent& c : m_scan->components) {
        note(c.dc);
        note(c.ac);
    }
}

int Walker::toNextInterval(int64_t* at) {
    const int64_t marker = m_r.atMarker ? m_r.pos : nextMarker(m_r.pos);
    if (marker >= m_size || !isRestart(m_in.byteAt(size_t(marker) + 1)))
        return -1;
    const int code = m_in.byteAt(size_t(marker) + 1) - 0xD0;
    *at = marker;
    m_out.markersOutOfPlace += passMarker(marker);
    return code;
}

void Walker::endedEarly(int64_t mcu, int64_t marker) {
    m_out.endedEarly = true;
    // Where the stream goes on (more scans, or tables for them) or its file holds all of its data, the
    // data that ended was read wrong; a photo cut short ends at its EOI.
    const bool streamGoesOn = marker < m_size && m_in.byteAt(size_t(marker) + 1) != 0xD9;
    // Data that runs into zeroed bytes was not cut short: it was wiped from there on.
    if (m_ending.whole || streamGoesOn || ranIntoZeroedBytes())
        wrong(mcu, whereTheDataRanOut());
}

int64_t Walker::stretchThatTells(int64_t scanMcus, bool pastWrong) {
    const int64_t tells = ScanCheck::kMcusThatTell;
    if (!pastWrong)
        return std::min(scanMcus, std::max(tells, scanMcus / 32));
    return std::min(scanMcus, std::max(tells, std::min(scanMcus / 2, std::max<int64_t>(256, scanMcus / 64))));
}

void Walker::walkIntervals(const Scan& scan) {
    const int64_t interval = m_restartInterval > 0 ? m_restartInterval : scan.mcus;
    int expected = 0; // the number the next restart marker should carry
    int emptyMarkers = 0;
    startReading(ordering() ? pastEmptyMarkers(scan.dataStart, &emptyMarkers) : scan.dataStart);
    m_out.markersOutOfPlace += emptyMarkers;
    m_stretch = 0;
    m_markersLacking = ceilDiv(scan.mcus, interval) - 1 - scan.restartMarkers;
    for (int64_t first = 0; first < scan.mcus && !m_decided;) {
        const int64_t last = std::min(first + interval, scan.mcus);
        startInterval();
        const Read read = readMcus(scan, first, last, true);
        if (m_decided)
            return;
        int64_t marker = 0;
        const bool lastInterval = last == scan.mcus;
        if (!read.right) {
            if (read.ranOut) {
                // The data ran into a marker: a restart marker ends this interval too soon; any other ends
                // the scan's data before its MCUs. The reader stands at that marker.
                marker = m_r.atMarker ? m_r.pos : m_size;
                if (marker >= m_size || !isRestart(m_in.byteAt(size_t(marker) + 1)) || lastInterval) {
                    m_mcusShort = scan.mcus - read.at;
                    m_endedAtAnMcu = endedRightBefore(marker);
                    // The EOI the writer put behind data cut short is no encoder's end.
                    m_endedAtEoi = marker + 1 < m_size && m_in.byteAt(size_t(marker) + 1) == 0xD9 &&
                                   !(m_ending.cutShort && marker + 2 == m_size);
                    endedEarly(read.at, marker);
                    return;
                }
            }
            // Going on, the reading noted the wrong places as it went: only data that ran out is new.
            const int64_t at = m_r.ranOut ? whereTheDataRanOut() : m_options.goOn ? -1 : mcuStartAt();
            if (m_r.ranOut && lastInterval)
                m_mcusShort = scan.mcus - (m_mcuNow - m_scanStart);
            else if (lastInterval && m_options.goOn && !m_decided)
                m_bytesOver = leftOver(&marker, kRunsOverBytes); // read as a decoder reads it, past the frame
            wrong(read.at, at);
            // Going on, as a decoder does: the next interval starts behind the next restart marker.
            if (m_decided || lastInterval)
                return;
            const int code = toNextInterval(&marker);
            if (code < 0)
                return;
            first = last + markerBehindWrongData(marker, code, interval, expected);
            continue;
        }
        if (lastInterval) {
            // Data goes on that no code of the image read, beyond what writers leave before the EOI.
            // Every MCU was read: what the data holds past them paints nothing, and ends nothing.
            m_bytesOver = leftOver(&marker, kRunsOverBytes);
            if (m_bytesOver > kLeftOverBytes || marker < scan.dataEnd)
                wrong(last - 1, -1);
            return;
        }
        int code = atRestartMarker(&marker);
        if (code < 0) {
            // A few bytes between the interval's data, ended as an encoder ends it (padded with ones), and the
            // marker due behind it: a decoder skips them. (Data read out of step ends anywhere in a byte.)
            const int64_t junk = leftOver(&marker, kLeftOverBytes);
            bool due = junk <= kLeftOverBytes && marker >= 0 && marker < scan.dataEnd &&
                             m_in.byteAt(size_t(marker) + 1) == 0xD0 + expected && paddedWithOnes() &&
                             !m_options.junkIsWrong;
            if (!due && paddedWithOnes() && !m_options.junkIsWrong) {
                marker = markerBehindStrayBytes(scan, last, interval, expected);
                due = marker >= 0;
            }
            // Bytes that read as the intervals between, each ended as an encoder ends it, are those
            // intervals where the scan's data lacks their markers: eight or more in a row were lost, and go
            // back in below. (A refinement of DC bits reads from any bytes, with no padding at all where an
            // interval takes whole bytes: stray bytes there read so too.)
            if (due && ordering() && readsAsLostIntervalsUpTo(scan, last, interval, marker, expected))
                due = false;
            code = due ? expected : -1;
            m_out.markersBehindJunk += due ? 1 : 0;
        }
        if (code >= 0) {
            first = endInterval(marker, code, last, interval, expected);
            continue;
        }
        // Data goes on where the marker should stand: the marker was lost where the next interval reads
        // right from the byte behind this one's data (the bits an encoder pads it with before its marker
        // dropped), or where that one's marker was lost too and it ends padded so; only where the scan's
        // data lacks a marker.
        if (ordering() && m_markersLacking > 0) {
            const bool padded = dropPadding();
            if (readsAfterLostMarker(scan, last, interval, padded)) {
                ++m_out.markersOutOfPlace;
                --m_markersLacking;
                keepMark(unreadByteAt(), RestartMark::Kind::PutBack);
                expected = (expected + 1) % 8;
                first = last;
                continue;
            }
        }
        wrong(last - 1, readerAt());
        if (m_decided)
            return;
        const int next = toNextInterval(&marker);
        if (next < 0)
            return;
        first = last + markerBehindWrongData(marker, next, interval, expected);
    }
}

int64_t Walker::endInterval(int64_t marker, int code, int64_t last, int64_t interval, int& expected) {
    int64_t passed = 0;
    if (code == expected || ordering()) {
        // Renumbered: the data before it reads right up to it, so it ends this interval and takes the
        // number due.
        m_out.markersOutOfPlace += code != expected ? 1 : 0;
        expected = (expected + 1) % 8;
    } else {
        passed = intervalsPassed(code, expected);
        if (passed > 0)
            wrong(last, -1); // a decoder paints the intervals between grey
    }
    m_out.markersOutOfPlace += passMarker(marker);
    return last + passed * interval;
}

int64_t Walker::markerBehindWrongData(int64_t marker, int code, int64_t interval, int& expected) {
    const int64_t passed = intervalsPassed(code, expected);
    // The markers put in order go on from its number, as a decoder takes it; those of the intervals passed
    // went with the damaged data.
    if (passed > 0 && ordering())
        keepMark(marker, RestartMark::Kind::KeepsItsNumber);
    m_markersLacking -= passed;
    return passed * interval;
}

bool Walker::readsAfterLostMarker(const Scan& scan, int64_t first, int64_t interval, bool chain) {
    const LookAhead ahead(*this);
    const int64_t last = std::min(first + interval, scan.mcus);
    startInterval();
    bool reads = readMcus(scan, first, last, false).right && !m_decided;
    int64_t marker = 0;
    if (reads && last == scan.mcus)
        reads = leftOver(&marker, kLeftOverBytes) <= kLeftOverBytes && marker >= scan.dataEnd;
    else if (reads && atRestartMarker() < 0)
        reads = chain && markerRightHere() < 0 && dropPadding();
    return reads;
}

int64_t Walker::markerBehindStrayBytes(const Scan& scan, int64_t first, int64_t interval, int expected) {
    // The marker a decoder comes to behind the interval's data: it skips every byte up to it, stuffed zeros
    // and fill bytes among them.
    const int64_t marker = markerFrom(unreadByteAt());
    if (marker + 1 >= scan.dataEnd || m_in.byteAt(size_t(marker) + 1) != 0xD0 + expected)
        return -1;
    const LookAhead ahead(*this);
    passMarker(marker);
    const int64_t last = std::min(first + interval, scan.mcus);
    startInterval();
    if (!readMcus(scan, first, last, false).right || m_decided)
        return -1;
    int64_t end = 0;
    if (last == scan.mcus)
        return leftOver(&end, kLeftOverBytes) <= kLeftOverBytes && end >= scan.dataEnd ? marker : -1;
    if (atRestartMarker() >= 0)
        return marker;
    // Stray bytes before the next marker too.
    const int64_t next = paddedWithOnes() ? markerFrom(unreadByteAt()) : -1;
    return next >= 0 && next + 1 < scan.dataEnd && isRestart(m_in.byteAt(size_t(next) + 1)) ? marker : -1;
}

bool Walker::readsAsLostIntervalsUpTo(const Scan& scan, int64_t first, int64_t interval, int64_t marker,
                                      int expected) {
    if (marker < 0 || marker + 1 >= m_size || !isRestart(m_in.byteAt(size_t(marker) + 1)))
        return false;
    const int code = m_in.byteAt(size_t(marker) + 1) - 0xD0;
    const LookAhead ahead(*this);
    if (!dropPadding())
        return false;
    // Each interval ends at a byte of its own: no more of them than bytes up to the marker.
    for (int64_t from = first, count = 1; from < scan.mcus && count <= m_markersLacking;
         from += interval, ++count) {
        startInterval();
        if (!readMcus(scan, from, std::min(from + interval, scan.mcus), false).right || m_decided)
            return false;
        int64_t at = 0;
        if (atRestartMarker(&at) >= 0)
            return at == marker && (expected + count) % 8 == code;
        if (from + interval >= scan.mcus || markerRightHere() >= 0 || !dropPadding())
            return false;
    }
    return false;
}

int64_t Walker::markerFrom(int64_t from) {
    // Behind every interval of a scan whose markers were lost the same marker is looked for, from one place
    // after another on the way to it: the one found holds for every place up to it.
    if (from < m_markerLookedFrom || from > m_markerFound) {
        m_markerLookedFrom = from;
        m_markerFound = nextMarker(from);
    }
    return m_markerFound;
}

bool Walker::readsAsLostMarkers(const Scan& scan, int64_t interval) {
    int padded = 0;
    for (int64_t first = 0; first + interval < scan.mcus && padded < kPaddedEndsThatTell; first += interval) {
        startInterval();
        if (!readMcus(scan, first, first + interval, false).right || m_decided || markerRightHere() >= 0)
            return false;
        if (m_r.realBits % 8 == 0)
            continue;
        if (!dropPadding())
            return false;
        ++padded;
    }
    return padded > 0;
}

int64_t Walker::intervalsPassed(int code, int& expected) {
    // As a decoder takes it: a marker one or two numbers ahead of the one due ends a later interval (the
    // markers between were lost with the damaged data); any other ends this one.
    const int ahead = (code - expected + 8) % 8;
    const int64_t passed = ahead == 1 || ahead == 2 ? ahead : 0;
    expected = ((passed ? code : expected) + 1) % 8;
    return passed;
}

int64_t Walker::unreadByteAt(int64_t pos, int realBits) const {
    // The data bytes the buffer holds lie right before the next byte to take; a stuffed FF takes two.
    const uint8_t* const bytes = m_in.data();
    int64_t p = pos;
    for (int n = realBits / 8; n > 0 && p > 0; --n)
        p -= p >= 2 && bytes[p - 1] == 0x00 && bytes[p - 2] == 0xFF ? 2 : 1;
    return p;
}

void Walker::compareRestartInterval(const Scan& scan) {
    m_restartCompared = true;
    const int64_t declared = m_restartInterval;
    const LookAhead ahead(*this);
    int emptyMarkers = 0;
    const int64_t dataStart = ordering() ? pastEmptyMarkers(scan.dataStart, &emptyMarkers) : scan.dataStart;
    if (scan.restartMarkers == 0) {
        // Markers were due where the scan has more MCUs than one interval, and its data holds none: the
        // interval was put in where the data has none, unless the data's intervals end as an encoder
        // ends them before their markers (which were lost).
        startReading(dataStart);
        if (declared > 0 && scan.mcus > declared && !readsAsLostMarkers(scan, declared))
            m_out.restartIntervalShown = 0;
        return;
    }
    // The MCU counts after which the data stands right at its first restart marker: several where MCUs take
    // less than a byte between them (a flat picture), at most one a bit.
    std::vector<int64_t> candidates;
    int64_t firstMarker = -1;
    startReading(dataStart);
    for (int64_t n = 0; n < scan.mcus && !m_decided && candidates.size() < 8; ++n) {
        if (!readMcus(scan, n, n + 1, false).right)
            break;
        int64_t marker = -1;
        if (m_r.endOfBlockRun == 0 && atRestartMarker(&marker) >= 0) {
            candidates.push_back(n + 1);
            firstMarker = marker;
        } else if (!candidates.empty()) {
            break;
        }
    }
    // A candidate holds where the next two intervals read right with it too: from the first marker on.
    std::vector<int64_t> holding;
    for (const int64_t candidate : candidates) {
        passMarker(firstMarker);
        m_decided = false;
        bool holds = true;
        for (int64_t first = candidate, intervals = 1; holds && first < scan.mcus && intervals < 3;
             first += candidate, ++intervals)
            holds = readIntervalExactly(scan, first, std::min(first + candidate, scan.mcus));
        if (holds)
            holding.push_back(candidate);
    }
    const bool agrees = std::find(holding.begin(), holding.end(), declared) != holding.end();
    if (holding.size() == 1 && !agrees)
        m_out.restartIntervalShown = holding.front();
}

bool Walker::progressionHolds(const Scan& scan) {
    bool holds = true;
    for (const ScanComponent& c : scan.components) {
        std::array<int8_t, 64>& bits = c.frame->codedDownTo;
        if (scan.ss > 0 && bits[0] < 0)
            holds = false;
        for (int k = scan.ss; k <= scan.se; ++k) {
            if (scan.ah != std::max<int>(bits[size_t(k)], 0))
                holds = false;
            bits[size_t(k)] = int8_t(scan.al);
        }
    }
    return holds;
}

int64_t Walker::walkScan(int64_t at, int64_t end) {
    Scan scan;
    const Header header = readScanHeader(at, end, scan);
    if (header == Header::NotOfTheFrame && m_out.walked) {
        // Behind scans of the photo's, a scan it cannot have: the data read wrong before it (at the last
        // MCU walked), and what follows is not the photo's (another file's bytes, or damage).
        noteWrong(-1, m_lastDataEnd);
        m_out.notThePhotosFrom = m_lastDataEnd;
        m_decided = m_decided || !m_options.goOn;
        return -2;
    }
    if (header != Header::Read)
        return -1;
    m_out.walked = true;
    m_scan = &scan;
    m_out.mcus += scan.mcus;
    m_out.mostMcusOfAScan = std::max(m_out.mostMcusOfAScan, scan.mcus);
    ++m_scanIndex;
    m_stretchTells = stretchThatTells(scan.mcus);
    m_scanMcus = scan.mcus;
    // A scan that refines what an earlier one read with such an entry goes wrong for it too.
    m_scanTablesDamaged = m_out.damagedEntryUsed ||
                          std::any_of(scan.components.begin(), scan.components.end(),
                                      [](const ScanComponent& c) { return c.dcHasDamaged || c.acHasDamaged; });
    m_scanOutOfOrder = m_progressive && !progressionHolds(scan);
    if (m_scanOutOfOrder) {
        noteWrong(0, at);
        m_decided = m_decided || !m_options.goOn;
        if (m_decided) {
            m_scan = nullptr;
            return scan.dataEnd;
        }
    }
    // Zeroed bytes are no data of the photo's: its data runs out where they begin. A flat picture cut short
    // inside its zero bytes reads on through them.
    m_readUpTo = scan.zeroedFrom >= 0 ? scan.zeroedFrom : m_size;
    const bool flatPicture = zerosOfAFlatPicture(scan);
    if (flatPicture)
        m_readUpTo = m_size;
    m_wentWrongInScan = false;
    m_rowsFromStartJudged = false;
    m_rowsApartFromStart = false;
    m_cameBackFrom = m_cameBackMcu = -1;
    m_mcusShort = m_bytesOver = 0;
    m_endedAtAnMcu = m_endedAtEoi = false;
    // The first scan's picture, where it holds the frame's first component whole: its DC values.
    if (m_scanIndex == 1 && (scan.pass == Pass::Sequential || scan.pass == Pass::DcFirst)) {
        for (const ScanComponent& c : scan.components) {
            if (c.frame == &m_frame.front()) {
                m_rowsOf = &c;
                m_rows.start(scan.mcusPerRow * c.blocksWide, c.blocksHigh);
            }
        }
        // The walks that judge the stream keep its facts; the searches' walks only ask whether it reads
        // clean.
        if (m_rowsOf && m_options.keepFirstScanFacts)
            startFirstScanFacts(scan);
        // Its zero bytes are its data, no wiped stretch.
        if (flatPicture)
            m_zeroRunAt = m_out.firstScan.zeroRunAt = -1;
    }
    // The walks of the search for a symbol a bit off ask only whether the data reads clean.
    if (!m_restartCompared && m_options.compareRestartInterval)
        compareRestartInterval(scan);
    if (scan.pass == Pass::Sequential || scan.pass == Pass::DcFirst)
        m_dcSteps.start(scan);
    walkIntervals(scan);
    m_dcSteps.stop();
    m_out.dcSteps = m_dcSteps.total;
    if (m_rows.on())
        judgeRows(scan);
    // Behind a first scan in step, a later scan whose data left the step for good, or came back into step
    // and then ran on far past its MCUs (the data it came back into is not this scan's): its data is cut from
    // where it left the step to its end, and the next scan starts afresh.
    const bool leftForGood = !m_inStepNow && m_leftStepInScan == m_scanIndex;
    if (m_scanIndex > 1 && m_options.goOn && !m_decided && (m_inStepNow || leftForGood)) {
        const bool cameBackOutOfPlace = m_inStepNow && m_cameBackFrom >= 0 && m_bytesOver >= kRunsOverBytes;
        if (leftForGood || cameBackOutOfPlace)
            m_out.laterScanCuts.push_back({leftForGood ? m_leftStepAt : m_cameBackFrom, scan.dataEnd});
        m_inStepNow = true;
        m_leftStepAt = m_leftStepMcu = -1;
    }
    if (m_picture)
        m_out.firstScan.picture = std::move(m_picture);
    m_rows.stop();
    m_rowsOf = nullptr;
    m_readUpTo = m_size;
    if (!m_decided && ordering()) {
        m_orderedScans = m_scanIndex;
        m_marksOfOrderedScans = m_marks.size();
    }
    m_scan = nullptr;
    m_scanStart += scan.mcus;
    m_lastDataEnd = scan.dataEnd;
    return scan.dataEnd;
}

void Walker::rowsFromStartEnd() {
    if (!m_rowsFromStartJudged)
        m_rowsApartFromStart = m_rows.rowsApart();
    m_rowsFromStartJudged = true;
    m_rows.forget();
}

void Walker::judgeRows(const Scan& scan) {
    if (!m_rowsFromStartJudged)
        m_rowsApartFromStart = m_rows.rowsApart();
    if (!m_picture)
        return;
    // What PhotoEvidence weighs: how the scan's rows go on, where its data ended against its frame, where it
    // left the step it was in or came back into it.
    FirstScanFacts& facts = m_out.firstScan;
    facts.walked = !m_decided;
    facts.mcus = scan.mcus;
    facts.mcusPerRow = scan.mcusPerRow;
    facts.dcOnly = scan.pass == Pass::DcFirst;
    facts.blocks = 0;
    for (const ScanComponent& c : scan.components)
        facts.blocks += scan.mcus * c.blocksWide * c.blocksHigh;
    facts.dataStart = scan.dataStart;
    facts.dataEnd = scan.dataEnd;
    facts.dataWhole = m_ending.whole;
    facts.cutShort = m_ending.cutShort;
    facts.firstWrongMcu = m_out.firstWrongScan == 1 ? m_out.firstWrong : -1;
    facts.readRightToItsEnd = !m_wentWrongInScan;
    facts.mcusShort = m_mcusShort;
    facts.endedAsAnEncoderEnds = m_endedAtAnMcu;
    facts.endedAtEoi = m_endedAtEoi;
    facts.bytesOver = m_bytesOver;
    facts.rowsApartFromStart = m_rowsApartFromStart;
    facts.rowsApartSinceWrong = m_wentWrongInScan && m_rows.rowsApart();
    facts.rowsApartOverall = m_rows.rowsApartOverall();
    facts.rowsApartness = m_rows.apartness();
    facts.longestRightAfterWrong = m_out.longestRightAfterWrong;
    facts.tablesDamaged = m_scanTablesDamaged;
    if (!m_inStepNow && m_leftStepInScan == m_scanIndex) {
        facts.leftStepAt = m_leftStepAt;
        facts.leftStepMcu = m_leftStepMcu;
    } else if (m_cameBackFrom >= 0) {
        facts.cameBackFrom = m_cameBackFrom;
        facts.cameBackMcu = m_cameBackMcu;
    }
}

bool Walker::endedRightBefore(int64_t marker) const {
    const int bits = m_mcuStart.realBits;
    if (m_mcuStart.pos < marker || bits >= 8 || marker > m_size)
        return false;
    if (bits == 0)
        return true;
    // The last byte of the data: a stuffed FF is followed by its zero.
    int64_t last = marker - 1;
    if (last >= 1 && m_in.byteAt(size_t(last)) == 0 && m_in.byteAt(size_t(last) - 1) == 0xFF)
        --last;
    if (last < 0)
        return false;
    const int ones = (1 << bits) - 1;
    return (m_in.byteAt(size_t(last)) & ones) == ones;
}

void Walker::startFirstScanFacts(const Scan& scan) {
    FirstScanFacts& facts = m_out.firstScan;
    facts = FirstScanFacts();
    const ScanComponent& first = *m_rowsOf;
    facts.mcuHeight = int64_t(first.blocksHigh) * 8 * m_vMax / std::max(first.frame->v, 1);
    facts.mcuWidth = int64_t(first.blocksWide) * 8 * m_hMax / std::max(first.frame->h, 1);
    facts.samplingH = m_frame.front().h;
    facts.samplingV = m_frame.front().v;
    facts.othersOneByOne = std::all_of(m_frame.begin() + 1, m_frame.end(),
                                       [](const FrameComponent& f) { return f.h == 1 && f.v == 1; });
    // The first run of zero bytes long enough to be a wiped sector.
    const uint8_t* const data = m_in.data() + scan.dataStart;
    const uint8_t* const dataEnd = m_in.data() + scan.dataEnd;
    const uint8_t* const run = std::search_n(data, dataEnd, FirstScanFacts::kZeroRun, uint8_t(0));
    m_zeroRunAt = run == dataEnd ? -1 : scan.dataStart + (run - data);
    facts.zeroRunAt = m_zeroRunAt;
    // Cells about as high as they are wide, each a whole number of MCU rows high.
    const int64_t cellWidth = std::max<int64_t>(1, m_width / kSketchColumns);
    const int64_t mcuRows = (m_height + facts.mcuHeight - 1) / facts.mcuHeight;
    const int64_t rowsPerCell =
        std::max({int64_t(1), (cellWidth + facts.mcuHeight / 2) / facts.mcuHeight,
                  (mcuRows + PictureSketch::kMaxCells - 1) / PictureSketch::kMaxCells});
    m_picture = std::make_shared<PictureSketch>(m_width, m_height, kSketchColumns,
                                                rowsPerCell * facts.mcuHeight);
    facts.rowStartsAt.assign(size_t(m_picture->rows()), -1);
}

bool Walker::zerosOfAFlatPicture(const Scan& scan) {
    const bool sequential = scan.pass == Pass::Sequential;
    const bool firstByteOnly = scan.zeroedFrom - scan.dataStart == 1;
    if (scan.zeroedFrom <= scan.dataStart || (firstByteOnly && !m_ending.flatPictureShown) ||
        (!sequential && scan.pass != Pass::DcFirst) || scan.restartMarkers > 0)
        return false;
    // In canonical codes the first code of the shortest length is all zero bits: the table's first symbol.
    for (const ScanComponent& c : scan.components) {
        if (!c.dc || c.dc->decode(0, 16).symbol != 0 ||
            (sequential && (!c.ac || c.ac->decode(0, 16).symbol != 0)))
            return false;
    }
    const LookAhead ahead(*this);
    startReading(scan.dataStart);
    auto next = [&](const HuffmanDecodeTable& table) {
        if (m_r.bits < 32)
            fill();
        const HuffmanDecodeTable::Code code = table.decode(m_r.buffer, m_r.bits);
        if (!code.length)
            return -1;
        skip(code.length);
        return int(code.symbol);
    };
    // The DC value of the frame's first component that the first MCU codes: the brightness of the picture.
    int64_t firstDc = 0;
    bool firstComponentRead = false;
    for (const ScanComponent& c : scan.components) {
        for (int b = 0; b < c.blocksWide * c.blocksHigh; ++b) {
            const int size = next(*c.dc);
            if (size < 0 || size > kLargestDcSize || (b > 0 && size != 0))
                return false;
            const int difference = dcDifferenceOf(bits(size), size);
            // The colour is coded before the zeros (past them the data reads as zero bits), but where they
            // are data behind the first byte alone.
            if (size > 0 && m_r.ranOut && !firstByteOnly)
                return false;
            if (b == 0 && c.frame == &m_frame.front()) {
                firstDc = int64_t(difference) * (int64_t(1) << scan.al) * m_dcQuantizer[c.frame->quantTable];
                firstComponentRead = true;
            }
            if (sequential && next(*c.ac) != 0)
                return false;
        }
    }
    // The MCU took every byte before the zeros, or only zero bits of them are left.
    const int left = m_r.realBits;
    const bool onlyZerosLeft =
        m_r.ranOut || (m_r.pos >= m_readUpTo &&
                       (left == 0 || (m_r.buffer >> (m_r.bits - left) & ((uint64_t(1) << left) - 1)) == 0));
    if (!onlyZerosLeft || !firstByteOnly)
        return onlyZerosLeft;
    // The picture the zeros paint: the first block's brightness all over the frame.
    if (!firstComponentRead)
        return false;
    PictureSketch flat(m_width, m_height, 1, m_height);
    flat.add(0, 0, double(firstDc));
    return m_ending.flatPictureShown(flat);
}

void Walker::readQuantizers(int64_t at, int64_t end) {
    for (int64_t p = at + 4; p < end;) {
        const int precision = m_in.byteAt(size_t(p)) >> 4, id = m_in.byteAt(size_t(p)) & 0x0F;
        const int64_t size = 1 + 64 * (precision ? 2 : 1);
        if (id > 3 || precision > 1 || end - p < size)
            return;
        m_dcQuantizer[id] = precision ? wordAt(m_in, p + 1) : m_in.byteAt(size_t(p) + 1);
        p += size;
    }
}

void Walker::putTable() {
    const std::vector<uint8_t>& t = m_options.putTable;
    if (t.size() < 17 || (t[0] >> 4) > 1 || (t[0] & 0x0F) > 3)
        return;
    const int tableClass = t[0] >> 4, id = t[0] & 0x0F;
    int count = 0;
    for (int i = 1; i <= 16; ++i)
        count += t[size_t(i)];
    if (count > 256 || size_t(count) > t.size() - 17 || !m_tables[tableClass][id].build(&t[1], &t[17]))
        return;
    // Its symbols stand nowhere in the stream.
    m_symbolsAt[tableClass][id] = -1;
    std::fill_n(m_usedPlace.begin() + (tableClass * 4 + id) * 256, 256, -1);
    m_repeatedEntryUsed[size_t(tableClass * 4 + id)].fill(-1);
}

ScanCheck Walker::run() {
    if (m_copiedAt < 0 && (m_size < 4 || wordAt(m_in, 0) != kSoi))
        return m_out;
    int64_t p = m_copiedAt < 0 ? 2 : m_copiedAt;
    while (p + 4 <= m_size && !m_decided) {
        if (m_in.byteAt(size_t(p)) != 0xFF)
            break;
        const uint8_t code = m_in.byteAt(size_t(p) + 1);
        if (code == 0xFF) {
            ++p;
            continue;
        }
        if (code == 0xD9)
            break;
        const int64_t length = wordAt(m_in, p + 2);
        const int64_t end = p + 2 + length;
        if (length < 2 || end > m_size)
            break;
        // A copy for walks that differ from here on: one asked for, or, noting for the search, before
        // every DHT segment met while the data read right (as the search's own walks read it).
        // Of DHT segments one right behind another, only the last needs one for the search: nothing is read
        // between them, and it keeps the last copy.
        const bool anotherTableFollows =
            end + 1 < m_size && m_in.byteAt(size_t(end)) == 0xFF && m_in.byteAt(size_t(end) + 1) == 0xC4;
        const bool readRightSoFar = m_out.firstWrong < 0 && !m_out.damagedEntryUsed &&
                                    m_out.markersBehindJunk == 0 && !anotherTableFollows;
        const bool asked = m_copy && !*m_copy && m_copyBefore >= p && m_copyBefore < end;
        // What the copies of one walk take is bounded by its stream's bytes: a stream of a DHT segment before
        // each of a great many scans of a large frame is not copied each time.
        const int64_t copyBytes = int64_t(sizeof(Walker)) + m_recordedBlocks * int64_t(sizeof(uint64_t)) +
                                  m_marks.copyBytes() + int64_t(m_used.size() * sizeof(UsedEntry)) +
                                  m_usesKeptIn * int64_t(sizeof(int64_t));
        if (code == 0xC4 && m_recordedBlocks <= kMostBlocksCopied &&
            copyBytes <= kCopyBytesPerByte * m_size + kCopyAllowance - m_copiedBytes &&
            (asked || (m_options.noteFirstUse && readRightSoFar))) {
            m_copiedBytes += copyBytes;
            m_lastCopy.reset();
            m_prefixHash = extendedHash(m_prefixHash, m_in, m_hashedTo, p);
            m_hashedTo = p;
            auto copy = std::make_shared<Walker>(*this);
            copy->m_copy = nullptr;
            copy->m_copiedAt = p;
            copy->m_copiedSegmentEnd = end;
            if (asked)
                *m_copy = copy;
            else
                m_lastCopy = std::move(copy);
        }
        if (code == 0xC4) {
            int64_t before[2][4];
            std::copy(&m_symbolsAt[0][0], &m_symbolsAt[0][0] + 8, &before[0][0]);
            if (!defineHuffmanTables(m_in, p, end, m_tables, m_symbolsAt, m_options.mend))
                break;
            // A table defined anew has entries of its own.
            for (int slot = 0; slot < 8; ++slot) {
                if ((&before[0][0])[slot] != (&m_symbolsAt[0][0])[slot]) {
                    m_tableSegmentAt[slot / 4][slot % 4] = p;
                    std::fill_n(m_usedPlace.begin() + slot * 256, 256, -1);
                    m_repeatedEntryUsed[size_t(slot)].fill(-1);
                }
            }
        } else if (isFrameCode(code) && m_out.walked) {
            // A second frame behind scans of the photo's: what follows is not the photo's.
            noteWrong(-1, m_lastDataEnd);
            m_out.notThePhotosFrom = m_lastDataEnd;
            break;
        } else if (code == 0xC0 || code == 0xC1 || code == 0xC2) {
            m_progressive = code == 0xC2;
            if (m_frameRead || !readFrame(p, end))
                break;
        } else if (isFrameCode(code)) {
            return ScanCheck(); // lossless, hierarchical or arithmetic-coded: not read here
        } else if (code == 0xDB) {
            readQuantizers(p, end);
        } else if (code == 0xDD && length == 4) {
            m_restartInterval = wordAt(m_in, p + 4);
        } else if (code == 0xDA) {
            if (m_scanIndex + 1 == m_options.putBeforeScan)
                putTable();
            const int64_t next = walkScan(p, end);
            if (next == -2 || (next >= 0 && m_options.firstScanOnly))
                break; // nothing behind it is walked
            if (next < 0) {
                // A scan it cannot read: the walk cannot vouch for the data, unless it read wrong before.
                m_out.walked = m_out.walked && m_out.firstWrong >= 0;
                break;
            }
            p = next;
            continue;
        }
        p = end;
    }
    if (m_options.goOn)
        m_out.photosDataEndsAt = m_leftStepAt;
    if (m_options.noteFirstUse && m_out.walked)
        m_out.searchNotes = std::make_shared<SearchNotes>(
            SearchNotes{m_used, m_failedBlock, m_failedByOverrun, m_huffmanFrame, std::move(m_lastCopy)});
    if (m_gaveUp) {
        ScanCheck none;
        none.gaveUp = true;
        return none;
    }
    if (!m_out.walked)
        return ScanCheck();
    // The marks of a scan not walked to its end go: its markers stay as they stand.
    m_marks.truncate(m_marksOfOrderedScans);
    m_out.restartOrder.scans = m_orderedScans;
    if (!m_marks.empty())
        m_out.restartOrder.marks = std::make_shared<const RestartMarks>(std::move(m_marks));
    return std::move(m_out);
}

// Runs `walker`, which walks with `options`; where its restart order would pass its bound, the stream is
// walked again, the markers of the scan where it did (and of those behind it) read as they stand.
ScanCheck runWithinTheBound(Walker& walker, const ByteReader& stream, DataEnding ending, StopPoll stop,
                            WalkOptions options) {
    ScanCheck check = walker.run();
    if (walker.restartOrderGivenUpAt() > 0) {
        options.restartsAsTheyStandFrom = walker.restartOrderGivenUpAt();
        check = Walker(stream, ending, stop, options).run();
    }
    return check;
}

// A walk of the stream within the restart order's bound. Where `earlier`, a walk of a stream that holds the
// same bytes up to the last DHT segment it met while reading right, kept a copy of itself there, the walk
// goes on from it.
ScanCheck walkStream(const ByteReader& stream, DataEnding ending, StopPoll stop, WalkOptions options,
                     const ScanCheck* earlier = nullptr) {
    const Walker* copy = earlier && earlier->searchNotes ? earlier->searchNotes->copy.get() : nullptr;
    if (copy && copy->walkedPrefixOf(stream)) {
        Walker resumed = Walker::from(*copy, options, stream, ending);
        return runWithinTheBound(resumed, stream, ending, stop, options);
    }
    Walker walker(stream, ending, stop, options);
    return runWithinTheBound(walker, stream, ending, stop, options);
}

// The walks that judge a stream: they read it as a decoder does, note for the search, keep the first scan's
// facts, and go on to the end where `toTheEnd`.
WalkOptions decoderLike(bool toTheEnd) {
    WalkOptions options;
    options.goOn = toTheEnd;
    options.readDamagedEntries = true;
    options.noteFirstUse = true;
    options.keepFirstScanFacts = true;
    return options;
}

} // namespace

ScanCheck checkScans(const ByteReader& stream, DataEnding ending, StopPoll stop, bool toTheEnd,
                     const ScanCheck* earlier) {
    ScanCheck check = walkStream(stream, ending, stop, decoderLike(toTheEnd), earlier);
    check.wentOn = toTheEnd;
    return check;
}

ScanCheck checkScansOn(const ByteReader& stream, DataEnding ending, StopPoll stop,
                       const ScanCheck& walkedSoFar) {
    WalkOptions options = decoderLike(true);
    options.compareRestartInterval = false;
    ScanCheck check = walkStream(stream, ending, stop, options, &walkedSoFar);
    check.wentOn = true;
    check.restartIntervalShown = walkedSoFar.restartIntervalShown;
    return check;
}

ScanCheck checkScansAs(const ByteReader& stream, DataEnding ending, StopPoll stop, int samplingH,
                       int samplingV) {
    WalkOptions layout;
    layout.readDamagedEntries = true;
    layout.compareRestartInterval = false;
    layout.keepFirstScanFacts = true;
    layout.samplingH = samplingH;
    layout.samplingV = samplingV;
    layout.dcValuesChecked = false;
    return walkStream(stream, ending, stop, layout);
}

ScanCheck checkScansSized(const ByteReader& stream, DataEnding ending, StopPoll stop, int width, int height,
                          bool firstScanOnly) {
    WalkOptions sized = decoderLike(false);
    sized.noteFirstUse = false;
    sized.compareRestartInterval = false;
    sized.frameWidth = width;
    sized.frameHeight = height;
    sized.firstScanOnly = firstScanOnly;
    return walkStream(stream, ending, stop, sized);
}

ScanCheck checkScansToFirstWrong(const ByteReader& stream, DataEnding ending, StopPoll stop,
                                 const ScanCheck* earlier) {
    WalkOptions quick;
    quick.compareRestartInterval = false;
    return walkStream(stream, ending, stop, quick, earlier);
}

namespace {

// The search ends once its walks have read this many times the stream's MCUs, and this many MCUs more.
constexpr int64_t kSearchWalks = 2;
constexpr int64_t kSearchAllowance = 4096;
// An entry used more often than this before the data went wrong is not tried: its size a bit off would
// have put the data out of step long before. Nor one last used more than this many MCUs before: the data
// goes wrong within a block or two of the use that put it out of step.
constexpr int64_t kMostUsesOfTheOne = 64;
constexpr int64_t kLastUseBefore = 8;
// Whatever their counts, the sizes of the symbols used this few MCUs before the one that went wrong, and
// of those of the block that did.
constexpr int64_t kRightBefore = 2;
// Mends that read the data clean weighed against one another, at most.
constexpr size_t kTiedMendsWeighed = 8;
// A coefficient moved one place further along its block, for each use of its entry, weighs as much as a
// step of this many sample values along a block's border.
constexpr int64_t kStepsPerRunPlace = 10;
// Pictures whose steps differ by less than this part of them are alike.
constexpr int64_t kStepsThatTell = 10000;
// The pictures of a mend and of the same bit of its twin mended tell them apart only where their steps
// differ by more than this part of them: else the order of runs does.
constexpr int64_t kMirrorStepsThatTell = 500;
// Walks whose blocks' DC values step apart by less than this part of their steps read the data alike: a
// coefficient read a bit off and back in step moves a few blocks, where a size misread shifts every block
// behind it.
constexpr int64_t kDcStepsThatTell = 1000;
// Whether the walk `a` reads the data further in step than `b` does, by the steps of their blocks' DC values.
bool fewerDcSteps(const ScanCheck& a, const ScanCheck& b) {
    return b.dcSteps - a.dcSteps > std::max(a.dcSteps, b.dcSteps) / kDcStepsThatTell;
}
// Mends whose walks drift apart that are weighed by the pictures of the rows where they part, at most (those
// of the fewest DC steps). Those pictures tell only where their steps differ by more than this part of them:
// a drift's row steps far more, and a stretch read a bit off steps in a few blocks, by less.
constexpr size_t kMostDriftsWeighed = 4;
constexpr int64_t kRowStepsThatTell = 30;
// Entries no encoder writes (a symbol listed twice, both of its entries) whose every bit is tried, at most.
constexpr size_t kMostDamagedEntriesTried = 4;

// The MCUs of every scan of the stream, as its frame and scan headers state them: what a walk to its end
// reads. A progressive photo's scans read many times its frame's MCUs. The data between the headers is
// passed by its markers; a header cut short or of no frame ends the count.
int64_t mcusOfEveryScan(const ByteReader& stream) {
    struct Component {
        int id, h, v;
    };
    std::vector<Component> frame;
    int width = 0, height = 0, hMax = 1, vMax = 1;
    int64_t mcus = 0;
    const int64_t size = int64_t(stream.size());
    auto byte = [&](int64_t at) { return int(stream.byteAt(size_t(at))); };
    for (int64_t at = 2; at + 4 <= size;) {
        if (byte(at) != 0xFF) {
            ++at;
            continue;
        }
        const int code = byte(at + 1);
        if (code == 0xFF || code == 0x00 || isRestart(uint8_t(code))) {
            ++at;
            continue;
        }
        if (code == 0xD9)
            break;
        const int64_t length = (int64_t(byte(at + 2)) << 8) | byte(at + 3);
        if (length < 2 || size - (at + 2) < length)
            break;
        if (code >= 0xC0 && code <= 0xC2 && length >= 8) {
            height = (byte(at + 5) << 8) | byte(at + 6);
            width = (byte(at + 7) << 8) | byte(at + 8);
            const int count = byte(at + 9);
            frame.clear();
            for (int i = 0; i < count && 10 + 3 * i + 2 < length + 2; ++i) {
                const int sampling = byte(at + 11 + 3 * i);
                frame.push_back(
                    {byte(at + 10 + 3 * i), std::max(1, sampling >> 4), std::max(1, sampling & 15)});
                hMax = std::max(hMax, frame.back().h);
                vMax = std::max(vMax, frame.back().v);
            }
        } else if (code == 0xDA && width > 0 && height > 0 && length >= 3) {
            const int count = byte(at + 4);
            if (count == 1 && length >= 4) {
                const int id = byte(at + 5);
                for (const Component& c : frame) {
                    if (c.id == id)
                        mcus += componentBlocks(width, c.h, hMax) * componentBlocks(height, c.v, vMax);
                }
            } else {
                mcus += frameMcus(width, hMax) * frameMcus(height, vMax);
            }
        }
        at += 2 + length;
    }
    return mcus;
}

// How often a table's symbols of one code length fall out of ascending order, neighbour by neighbour.
int symbolsOutOfOrder(const uint8_t (&counts)[16], const uint8_t* symbols, int count) {
    int outOfOrder = 0;
    for (int length = 0, at = 0; length < 16 && at < count; at += counts[length], ++length) {
        for (int i = at + 1; i < at + counts[length] && i < count; ++i)
            outOfOrder += symbols[i] < symbols[i - 1] ? 1 : 0;
    }
    return outOfOrder;
}
// Copies of the search's walks kept for the walks of later candidates (Walker::keepCopyBefore).
constexpr size_t kMostCopies = 2;
// The mends of entries no encoder writes get so many walks of a small photo more (kSearchAllowance MCUs
// each): a large photo's search stays within its few walks.
constexpr int64_t kDamagedEntryWalks = 4;
// Mends that the walks do not tell apart whose pictures are decoded, at most: each is a decode at full size.
constexpr size_t kMostPictures = 2;
// The uses of an entry whose blocks a lone mend's pictures weigh, about, in a large photo.
constexpr int64_t kUsesPictured = 512;

// An encoder shortens codes longer than 16 bits by taking codes of the lengths just below: its symbols
// fall out of ascending order only among codes this long or longer (12 to 16 bits in real photos). A
// table listed by how often each symbol came falls out of it among its shortest codes (2 to 7 bits).
constexpr int kShortestLengthShortened = 12;
// An AC table whose symbols list a longer run of zeros before a shorter one of the same size in fewer places
// than one in this many keeps the order of runs encoders keep (TableAsHeld::keepsRunOrder). Tables made for
// one photo break it far more often.
constexpr int kSymbolsPerRunBreak = 8;
// Where the two placings of a symbol listed twice and the symbol it lost stray from the table's plane of
// code lengths (TableAsHeld::lengthsStray) by more than this many squared bits apart, the nearer tells
// which entry is damaged: four bits off for each of the two symbols, about.
constexpr double kLengthsStrayThatTells = 30;

// A table as the stream holds it where the data used its entry `e`.
struct TableAsHeld {
    uint8_t counts[16] = {};
    uint8_t symbols[256] = {};
    int count = 0;
    int tableClass = 0; // 0 DC, 1 AC
    TableAsHeld(const ByteReader& stream, const UsedEntry& e)
        : count(std::min(e.tableSymbols, 256)), tableClass(e.tableClass) {
        for (int i = 0; i < count; ++i)
            symbols[i] = stream.byteAt(size_t(e.tableSymbolsAt) + size_t(i));
        for (int i = 0; i < 16; ++i)
            counts[i] = stream.byteAt(size_t(e.tableSymbolsAt) - 16 + size_t(i));
    }
    // The places [first, end) of the code length of place `i`, and of the longest code length.
    std::pair<int, int> lengthOf(int i) const {
        for (int length = 0, at = 0; length < 16 && at < count; at += counts[length], ++length) {
            if (i < at + counts[length])
                return {at, std::min(at + int(counts[length]), count)};
        }
        return {i, i + 1};
    }
    // Whether the symbols keep the order an encoder that makes its tables for the image lists them in, the
    // places `a` and `b` left out: ascending by code length as the encoder first made them, those longer
    // than 16 bits then shortened, so that each code length's symbols run in ascending order but where
    // symbols of another first length begin among them (fewer such places than code lengths, and only among
    // the longest codes). A table of another order falls out of it far more often, or among short codes: one
    // with few symbols to a length may still have fewer such places than lengths.
    bool keepsEncodersOrder(int a, int b) const {
        int breaks = 0, lengths = 0;
        for (int length = 0, at = 0; length < 16 && at < count; at += counts[length], ++length) {
            lengths += counts[length] > 0 ? 1 : 0;
            int last = -1;
            for (int i = at; i < at + counts[length] && i < count; ++i) {
                if (i == a || i == b)
                    continue;
                if (last >= 0 && symbols[i] < symbols[last]) {
                    if (length + 1 < kShortestLengthShortened)
                        return false;
                    ++breaks;
                }
                last = i;
            }
        }
        return breaks < lengths;
    }
    // The other place that lists the symbol of place `i`: -1 where none does, -2 where more than one does.
    int twinOf(int i) const {
        int twin = -1;
        for (int j = 0; j < count; ++j) {
            if (j != i && symbols[j] == symbols[i])
                twin = twin == -1 ? j : -2;
        }
        return twin;
    }
    // How often a symbol of a longer run of zeros is listed before one of a shorter run and the same size,
    // neighbour by neighbour among the symbols of each size; the places `a` and `b` left out. Shorter runs
    // come more often, and encoders list them first, at shorter codes or first among their code length,
    // whether they list a length's symbols in ascending order or by how often each came.
    int runsOutOfOrder(int a = -1, int b = -1) const {
        int outOfOrder = 0;
        int lastRun[16];
        std::fill(std::begin(lastRun), std::end(lastRun), -1);
        for (int i = 0; i < count; ++i) {
            const int size = symbols[i] & 0x0F, run = symbols[i] >> 4;
            if (i == a || i == b || size == 0)
                continue;
            outOfOrder += run < lastRun[size] ? 1 : 0;
            lastRun[size] = run;
        }
        return outOfOrder;
    }
    // Whether the table's symbols, the places `a` and `b` left out, keep the order of runs encoders keep.
    bool keepsRunOrder(int a, int b) const { return runsOutOfOrder(a, b) * kSymbolsPerRunBreak < count; }
    // How many of the AC symbols one run or one size away from `symbol` the table lists. A table made for a
    // photo lists the symbols its data holds, and a photo that holds one holds most of those beside it: of
    // the symbols one bit can make of an entry, the one the table lost nearly always has the most.
    int neighboursOf(uint8_t symbol) const {
        const int run = symbol >> 4, size = symbol & 0x0F;
        if (size == 0)
            return 0;
        auto listed = [&](int r, int s) {
            if (r < 0 || r > 15 || s < 1 || s > 15)
                return 0;
            return std::find(symbols, symbols + count, uint8_t(r << 4 | s)) != symbols + count ? 1 : 0;
        };
        return listed(run - 1, size) + listed(run + 1, size) + listed(run, size - 1) + listed(run, size + 1);
    }
    // The code length of place `i`, in bits.
    int codeLengthOf(int i) const {
        for (int length = 0, at = 0; length < 16 && at < count; at += counts[length], ++length) {
            if (i < at + counts[length])
                return length + 1;
        }
        return 16;
    }
    // How far the code lengths of the AC coefficients' symbols stray from the plane over run and size that
    // fits them best: the sum of the squared bits between each length and the plane's. An encoder gives a
    // symbol the length of how often it came, and coefficients come the less often the longer their run of
    // zeros and the larger their size: a symbol put at a length far from its neighbours' strays.
    double lengthsStray() const {
        double m[3][3] = {}, v[3] = {}, yy = 0;
        for (int length = 0, at = 0; length < 16 && at < count; at += counts[length], ++length) {
            const double y = length + 1;
            for (int i = at; i < at + counts[length] && i < count; ++i) {
                const double x[3] = {1, double(symbols[i] >> 4), double(symbols[i] & 0x0F)};
                if (x[2] == 0)
                    continue;
                for (int r = 0; r < 3; ++r) {
                    for (int c = 0; c < 3; ++c)
                        m[r][c] += x[r] * x[c];
                    v[r] += x[r] * y;
                }
                yy += y * y;
            }
        }
        // The least squares by Cramer's rule; a plane the symbols do not span strays by all they hold.
        auto det = [](const double a[3][3]) {
            return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                   a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                   a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
        };
        const double d = det(m);
        if (std::abs(d) < 1e-9)
            return yy;
        double fitted = 0;
        for (int k = 0; k < 3; ++k) {
            double mk[3][3];
            for (int r = 0; r < 3; ++r) {
                for (int c = 0; c < 3; ++c)
                    mk[r][c] = c == k ? v[r] : m[r][c];
            }
            fitted += det(mk) / d * v[k];
        }
        return yy - fitted;
    }
    // The least that the table strays (lengthsStray) with the symbol of place `i` made, by one bit, one it
    // does not list.
    double leastStrayMending(int i) const {
        double least = std::numeric_limits<double>::infinity();
        for (int bit = 0; bit < 8; ++bit) {
            TableAsHeld mended = *this;
            const uint8_t symbol = uint8_t(symbols[i] ^ (1 << bit));
            if ((symbol & 0x0F) == 0 && symbol != 0x00 && symbol != 0xF0)
                continue;
            if (std::find(symbols, symbols + count, symbol) != symbols + count)
                continue;
            mended.symbols[i] = symbol;
            least = std::min(least, mended.lengthsStray());
        }
        return least;
    }
    // Whether the symbols of the code length of place `i` run in ascending order.
    bool lengthInOrder(int i) const {
        const auto [first, end] = lengthOf(i);
        return std::is_sorted(symbols + first, symbols + end);
    }
    // How many of the neighbours of place `i` in its code length stand out of ascending order with it.
    int breaksAt(int i) const {
        const auto [first, end] = lengthOf(i);
        return (i > first && symbols[i - 1] > symbols[i] ? 1 : 0) +
               (i + 1 < end && symbols[i] > symbols[i + 1] ? 1 : 0);
    }
};

// What an entry is of a symbol listed twice: the one the damage put there, the encoder's own (its twin is the
// damaged one), or neither told (or no such entry).
enum class Twin { Damaged, Unknown, Healthy };

// Of the entry at place `i` of `table`, where its symbol is listed twice: the damaged entry is the one whose
// place breaks its code length's ascending order more than its twin's, where the table's other symbols keep
// the encoders' order (keepsEncodersOrder); else, where the data read wrong, the one the block that went
// wrong used while it did not use the other (`usedWhereWrong`). The data read the other entry right: it is
// the encoder's. Else, and where the order breaks only among the codes an encoder shortened, the one whose
// mend leaves the table's code lengths the nearer to its plane over run and size, by far (lengthsStray):
// an AC symbol made a copy of one much commoner or much rarer sits at a length far from its neighbours'.
Twin whichTwin(const TableAsHeld& table, int i, const std::function<bool(int)>& usedWhereWrong) {
    const int twin = table.twinOf(i);
    if (twin < 0)
        return Twin::Unknown;
    auto byLengths = [&] {
        if (table.tableClass != 1)
            return Twin::Unknown;
        const double stray = table.leastStrayMending(i), twinStray = table.leastStrayMending(twin);
        if (!(std::abs(stray - twinStray) > kLengthsStrayThatTells))
            return Twin::Unknown;
        return stray < twinStray ? Twin::Damaged : Twin::Healthy;
    };
    if (table.keepsEncodersOrder(i, twin)) {
        const int breaks = table.breaksAt(i), twinBreaks = table.breaksAt(twin);
        if (breaks != twinBreaks) {
            // A break among the codes an encoder shortened may be the encoder's own.
            const int judged = breaks > twinBreaks ? i : twin;
            const Twin lengthsTell =
                table.codeLengthOf(judged) >= kShortestLengthShortened ? byLengths() : Twin::Unknown;
            if (lengthsTell != Twin::Unknown)
                return lengthsTell;
            return breaks > twinBreaks ? Twin::Damaged : Twin::Healthy;
        }
    }
    const bool used = usedWhereWrong(i), twinUsed = usedWhereWrong(twin);
    if (used != twinUsed)
        return used ? Twin::Damaged : Twin::Healthy;
    return byLengths();
}

} // namespace

BytePatch symbolOneBitOff(const ByteReader& stream, DataEnding ending, StopPoll stop, const ScanCheck* walked,
                          ScanCheck* mended, const PictureSteps& steps, int64_t* mcusWalked) {
    // Junk skipped before markers may be data read out of step that ended early: the search takes it as a
    // wrong place, and a symbol mended is right only where the data then reads without it.
    ScanCheck check;
    if (walked && walked->searchNotes && walked->markersBehindJunk == 0) {
        check = *walked;
    } else {
        WalkOptions look;
        look.noteFirstUse = true;
        look.readDamagedEntries = true;
        look.compareRestartInterval = false;
        look.junkIsWrong = true;
        check = walkStream(stream, ending, stop, look);
    }
    if (!check.searchNotes)
        return {};
    const SearchNotes& first = *check.searchNotes;
    // Where the data reads clean but uses both entries of a symbol listed twice (a bit of a run changed
    // keeps the data in step), the bits of the damaged entries it used are tried.
    const bool readsClean = check.firstWrong < 0;
    if (!check.walked || (readsClean && !check.damagedEntryUsed))
        return {};
    const int64_t wentWrong = readsClean ? check.mcus : check.firstWrong;
    // The entries used up to where the data went wrong, damaged ones first, then the others by how seldom
    // they came: each use of a size a bit off puts the data out of step, so an entry used many times before
    // the data went wrong is not the one, and one used once right before it is the likeliest. A mend tells
    // only where so many MCUs read right with it that a bit put elsewhere could not have made them: a few at
    // the end of a photo read right with many a wrong table.
    std::vector<const UsedEntry*> entries;
    for (const UsedEntry& e : first.used) {
        if ((readsClean ? e.damaged : e.firstUse <= wentWrong) &&
            check.mcus - e.firstUse >= ScanCheck::kMcusThatTell)
            entries.push_back(&e);
    }
    // Of those used as seldom, the ones of the block that went wrong first.
    auto inFailedBlock = [&](const UsedEntry* e) {
        return std::find(first.failedBlock.begin(), first.failedBlock.end(), e->at) != first.failedBlock.end();
    };
    std::stable_sort(entries.begin(), entries.end(), [&](const UsedEntry* a, const UsedEntry* b) {
        if (a->damaged != b->damaged)
            return a->damaged;
        if (a->uses != b->uses)
            return a->uses < b->uses;
        if (inFailedBlock(a) != inFailedBlock(b))
            return inFailedBlock(a);
        return a->firstUse > b->firstUse;
    });
    // The bits tried. A size (of a DC difference, of an AC coefficient, of a run of blocks' count) puts the
    // data out of step where it is wrong. The run of zeros before an AC coefficient leaves the data in step:
    // a run made longer shows only where it carries the block past its end, in the block that went wrong,
    // however often it came before.
    // Of a symbol listed twice, the mends of the damaged entry come first, and those of the encoder's own
    // entry last; and of a table that keeps the encoders' order elsewhere, a mend that leaves its symbols
    // out of ascending order in fewer places before one that leaves more. Where the data reads clean with
    // both entries, a mend of one entry and the same bit of its twin mended read it alike: of an AC table
    // that keeps the order of runs, the one that keeps it better is walked first (where the budget ends
    // before its twin's mend, it stands on that order; else their pictures weigh too, below).
    struct Candidate {
        const UsedEntry* entry;
        int bit;
        Twin twin = Twin::Unknown;
        int orderBroken = 0;           // those places, where the order tells (else 0)
        bool runOnly = false;          // it changes the run of an AC coefficient's entry, not its size
        bool lengthOutOfOrder = false; // the order tells, and the mend leaves its code length out of it
        // Where the order of runs tells: the same bit of the twin's entry mended keeps it better (that mend
        // ranks before this one), or worse (this one ranks before it).
        bool runsRankTwin = false;
        bool runsRankIt = false;
        // The data uses the twin's entry too, but too late for a walk to tell its mends: it is not tried.
        bool twinUntried = false;
        // The symbol it makes fits the code length of its entry, and the symbol listed twice its twin's, far
        // better than the other way round (TableAsHeld::lengthsStray).
        bool lengthsFitIt = false;
        int neighbours = 0;            // of the symbol it makes (TableAsHeld::neighboursOf)
    };
    // Where the data reads clean with both entries, a mend whose symbol has more neighbours in the table
    // ranks first among those the twins and the order rank alike: many of the mends read the data clean
    // then, and the walks do not tell them apart.
    auto ranksBefore = [readsClean](const Candidate& a, const Candidate& b) {
        if (a.twin != b.twin)
            return a.twin < b.twin;
        if (a.orderBroken != b.orderBroken)
            return a.orderBroken < b.orderBroken;
        return readsClean && a.neighbours > b.neighbours;
    };
    auto comesBefore = [&](const Candidate& a, const Candidate& b) {
        if (ranksBefore(a, b) || ranksBefore(b, a))
            return ranksBefore(a, b);
        return a.runsRankTwin < b.runsRankTwin;
    };
    // The table with a candidate's mend, and whether an encoder writes such a table.
    auto mendedTable = [&](const UsedEntry& e, int bit) {
        TableAsHeld table(stream, e);
        table.symbols[e.at - e.tableSymbolsAt] ^= uint8_t(1 << bit);
        return table;
    };
    auto encoderWrites = [&](const TableAsHeld& table) {
        return damagedHuffmanEntries(table.symbols, table.count, table.tableClass, first.frame).none();
    };
    auto candidate = [&](const UsedEntry* e, int bit) {
        Candidate c{e, bit};
        const uint8_t held = stream.byteAt(size_t(e->at));
        c.runOnly = e->tableClass == 1 && (held & 0x0F) != 0 && bit >= 4;
        TableAsHeld table(stream, *e);
        const int place = int(e->at - e->tableSymbolsAt);
        const int twin = table.twinOf(place);
        // Where the data reads wrong, the walks tell the twins' mends apart: their order is left as it was.
        // Where the twin is not tried (the data uses it seldom, or never), the order is left as it was too.
        const bool twinTried =
            twin >= 0 && std::any_of(entries.begin(), entries.end(),
                                     [&](const UsedEntry* u) { return u->at == e->tableSymbolsAt + twin; });
        c.twinUntried = e->damaged && twin >= 0 && !twinTried &&
                        std::any_of(first.used.begin(), first.used.end(),
                                    [&](const UsedEntry& u) { return u.at == e->tableSymbolsAt + twin; });
        if (e->damaged && readsClean && e->tableClass == 1 && place < table.count && twinTried &&
            table.keepsRunOrder(place, twin)) {
            TableAsHeld mended = table, twinMended = table;
            mended.symbols[place] ^= uint8_t(1 << bit);
            twinMended.symbols[twin] ^= uint8_t(1 << bit);
            const int broken = mended.runsOutOfOrder(), twinBroken = twinMended.runsOutOfOrder();
            c.runsRankTwin = twinBroken < broken;
            c.runsRankIt = broken < twinBroken;
        }
        if (e->damaged)
            c.twin = whichTwin(table, place, [&](int j) {
                const int64_t at = e->tableSymbolsAt + j;
                return !readsClean && std::find(first.failedBlock.begin(), first.failedBlock.end(), at) !=
                                          first.failedBlock.end();
            });
        const bool orderTells = table.keepsEncodersOrder(place, twin);
        if (place < table.count)
            table.symbols[place] ^= uint8_t(1 << bit);
        if (e->tableClass == 1 && place < table.count)
            c.neighbours = table.neighboursOf(table.symbols[place]);
        c.orderBroken = orderTells ? symbolsOutOfOrder(table.counts, table.symbols, table.count) : 0;
        c.lengthOutOfOrder = orderTells && !table.lengthInOrder(place);
        if (e->damaged && e->tableClass == 1 && place < table.count && twin >= 0) {
            TableAsHeld swapped = table;
            std::swap(swapped.symbols[place], swapped.symbols[twin]);
            c.lengthsFitIt = swapped.lengthsStray() - table.lengthsStray() > kLengthsStrayThatTells;
        }
        return c;
    };
    // Every bit of an entry no encoder writes is tried, within a few such entries: the sizes' bits first
    // where the data went out of step, the runs' first where it reads clean (a run changed keeps it in step).
    std::vector<Candidate> damagedSizes, damagedRuns, sizes, runs;
    size_t damagedEntries = 0;
    for (const UsedEntry* e : entries) {
        const uint8_t held = stream.byteAt(size_t(e->at));
        const bool coefficient = e->tableClass == 1 && (held & 0x0F) != 0;
        const bool seldom = e->uses <= kMostUsesOfTheOne && wentWrong - e->lastUse <= kLastUseBefore;
        const bool rightBefore = !readsClean && (inFailedBlock(e) || wentWrong - e->lastUse <= kRightBefore);
        if (e->damaged && ++damagedEntries > kMostDamagedEntriesTried)
            continue;
        for (int bit = 0; bit < 8; ++bit) {
            if (e->damaged)
                (bit < 4 ? damagedSizes : damagedRuns).push_back(candidate(e, bit));
            else if ((!coefficient || bit < 4) && (seldom || rightBefore))
                sizes.push_back({e, bit});
            else if (coefficient && bit >= 4 && first.failedByOverrun && inFailedBlock(e) &&
                     (held >> bit & 1))
                runs.push_back({e, bit});
        }
    }
    std::vector<Candidate> candidates = readsClean ? damagedRuns : damagedSizes;
    const std::vector<Candidate>& otherDamaged = readsClean ? damagedSizes : damagedRuns;
    candidates.insert(candidates.end(), otherDamaged.begin(), otherDamaged.end());
    std::stable_sort(candidates.begin(), candidates.end(), comesBefore);
    const size_t damagedCandidates = candidates.size();
    // The runs of the block that ran past its end, taken in turn with the sizes.
    for (size_t size = 0, run = 0; size < sizes.size() || run < runs.size();) {
        if (run < runs.size())
            candidates.push_back(runs[run++]);
        if (size < sizes.size())
            candidates.push_back(sizes[size++]);
    }
    // The mends of entries no encoder writes get a few walks of a small photo's on top of the search's few.
    // No walk reads past what is left of the budget: one cut there vouches for nothing.
    // A walk that stopped where the data went wrong read only the scans up to there: the mends' walks read
    // every scan.
    const int64_t streamMcus = check.whole() ? check.mcus : std::max(check.mcus, mcusOfEveryScan(stream));
    const int64_t budget = kSearchWalks * streamMcus + kSearchAllowance +
                           std::min<int64_t>(int64_t(damagedCandidates), kDamagedEntryWalks) *
                               std::min(streamMcus, kSearchAllowance);
    int64_t spent = 0;
    // Where the data reads clean as it stands, every entry of a symbol listed twice reads clean too: one
    // mend is the encoder's table only where it alone reads the data clean. Of several, the walks tell first:
    // - the mend of the damaged entry stands before the mend of the encoder's own;
    // - of a table that keeps the encoders' order, the one that leaves fewer of its symbols out of that
    //   order; a table of another order was not made so, and its order tells nothing;
    // - the one whose blocks' DC values step least from their neighbours': a size a bit off puts the data out
    //   of step until it falls back in, and every block behind that carries what it misread (DcSteps). The
    //   pictures do not tell this: a picture brightened far enough is clipped, and steps less.
    // Where the walks do not tell the damaged entry's mends apart, none is likelier than the table as it
    // stands. Else the pictures tell (where they can be had): a run a bit off moves a coefficient along its
    // block, where the photo has no such detail, and shows as steps along its blocks' borders. The mend
    // whose picture's blocks go on into one another best stands. Where the pictures differ by a few such
    // steps only, the runs weigh too: photos hold far more coefficients right behind others than past long
    // runs, so the mend that gives the entry the data uses more often the symbol of the shorter run of zeros
    // is the likelier. Without pictures the runs alone weigh.
    struct Found {
        BytePatch mend;
        ScanCheck walk;
        Candidate candidate;
        int64_t runsLonger = 0; // the mended entry's uses, times how much longer its run became
        int64_t weight = 0;     // the less, the likelier: the picture's steps and the runs, or the runs
        int outOfOrder = 0;     // places where the table's symbols of a code length fall out of order
    };
    auto walksRankBefore = [&](const Found& a, const Found& b) {
        if (ranksBefore(a.candidate, b.candidate) || ranksBefore(b.candidate, a.candidate))
            return ranksBefore(a.candidate, b.candidate);
        return fewerDcSteps(a.walk, b.walk);
    };
    // The table as it stands, where the data reads clean with it (using both entries of a symbol listed
    // twice): one of those entries decodes wrong, but no mend stands that reads the data further out of step.
    const bool asItStandsReadsClean = readsClean && !check.tableDecodersRefuse &&
                                      (!check.endedEarly || check.readRight >= ScanCheck::kMcusThatTell);
    std::vector<Found> found;
    // Once a mend reads the data clean, the walks of others that may tie with it leave the budget the two
    // pictures that would weigh them (a picture costs about a walk of the stream), but for what the search's
    // allowance beyond its walks of the stream pays: a large photo's search walks no more.
    const int64_t allowance = budget - kSearchWalks * streamMcus;
    const int64_t picturesLeft = std::max<int64_t>(int64_t(kMostPictures) * streamMcus - allowance, 0);
    auto walksBudget = [&]() { return found.empty() ? budget : budget - picturesLeft; };
    // The walks of the candidates read the stream alike up to the DHT segment of the symbol mended: each
    // goes on from a copy of the first that reached that segment.
    std::vector<std::shared_ptr<const Walker>> copies;
    if (first.copy && first.copy->walkedPrefixOf(stream))
        copies.push_back(first.copy);
    // `walkedBefore` takes the MCUs a copy gone on from had read right already: the walk did not read them.
    // A mend of an entry no encoder writes walks no further than the budget has left; any other may read
    // the stream to its end once more, as a one-bit mend that reads it clean is the file's table.
    auto walkMended = [&](WalkOptions withMend, int64_t* walkedBefore, bool ofADamagedEntry) {
        *walkedBefore = 0;
        const int64_t left = std::max<int64_t>(walksBudget() - spent, ofADamagedEntry ? 1 : streamMcus);
        for (const std::shared_ptr<const Walker>& copy : copies) {
            if (!copy->copyHolds(withMend.mend.at))
                continue;
            withMend.mostMcus = copy->readRightSoFar() + left;
            Walker walker = Walker::from(*copy, withMend, stream, ending);
            const ScanCheck resumed = runWithinTheBound(walker, stream, ending, stop, withMend);
            if (walker.restartOrderGivenUpAt() == 0)
                *walkedBefore = copy->readRightSoFar();
            return resumed;
        }
        std::shared_ptr<const Walker> copy;
        withMend.mostMcus = left;
        Walker walker(stream, ending, stop, withMend);
        if (copies.size() < kMostCopies)
            walker.keepCopyBefore(withMend.mend.at, &copy);
        const ScanCheck walked = runWithinTheBound(walker, stream, ending, stop, withMend);
        if (copy)
            copies.push_back(std::move(copy));
        return walked;
    };
    // Whether a large photo's search (one whose walks end early to leave the pictures their budget) ended
    // before candidates that rank with the first mend found were walked (the order of runs not putting them
    // behind it).
    bool rankLeftUnwalked = false;
    auto ranksWithFirstFound = [&](const Candidate& c) {
        return picturesLeft > 0 && !found.empty() && c.entry->damaged &&
               !comesBefore(found.front().candidate, c);
    };
    for (const Candidate& c : candidates) {
        if (stop.requested())
            return {};
        // None other found in time: those found are weighed.
        if (spent >= walksBudget()) {
            rankLeftUnwalked = rankLeftUnwalked || ranksWithFirstFound(c);
            break;
        }
        if (found.size() >= kTiedMendsWeighed)
            break;
        const UsedEntry& e = *c.entry;
        // A mend of an entry no encoder writes (a symbol listed twice) is weighed against the others of such
        // entries; any other mend that reads the data clean stands alone.
        if (!found.empty() && !e.damaged)
            break;
        // The candidates come in the order the walks rank them: none behind the first found ranks before it.
        if (!found.empty() && ranksBefore(found.front().candidate, c))
            break;
        // The table mended so must be one an encoder writes.
        const TableAsHeld table = mendedTable(e, c.bit);
        if (!encoderWrites(table))
            continue;
        const BytePatch mend = {e.at, uint8_t(stream.byteAt(size_t(e.at)) ^ (1 << c.bit))};
        WalkOptions withMend;
        withMend.mend = mend;
        withMend.compareRestartInterval = false;
        withMend.junkIsWrong = true;
        int64_t walkedBefore = 0;
        const ScanCheck tried = walkMended(withMend, &walkedBefore, e.damaged);
        // A walk given up where the budget ended read all it had left.
        spent = tried.gaveUp ? std::max(walksBudget(), spent)
                             : spent + std::max<int64_t>(tried.readRight - walkedBefore, 0) + 1;
        // Nor did it tell whether the mend reads the data clean.
        rankLeftUnwalked = rankLeftUnwalked || (tried.gaveUp && ranksWithFirstFound(c));
        if (mcusWalked)
            *mcusWalked = spent;
        if (!tried.readsClean())
            continue;
        // Where the file reads the data clean as it stands, a mend whose blocks' DC values step further
        // apart than the file's (fewerDcSteps) reads a stretch out of step that the file reads in step, and
        // fell back in by chance: it is not the photo's table, whatever its picture shows (one brightened
        // past its range is clipped flat, and steps less).
        if (asItStandsReadsClean && fewerDcSteps(check, tried))
            continue;
        const int64_t runLonger =
            e.tableClass == 1 ? int64_t(mend.value >> 4) - (stream.byteAt(size_t(e.at)) >> 4) : 0;
        const int outOfOrder = symbolsOutOfOrder(table.counts, table.symbols, table.count);
        found.push_back({mend, tried, c, e.uses * runLonger, 0, outOfOrder});
        if (!e.damaged)
            break;
    }
    if (found.empty())
        return {};
    // The walks rank the mends first.
    const Found* best = &*std::min_element(found.begin(), found.end(), walksRankBefore);
    std::vector<Found*> tied;
    // Of the mends the walks rank alike by which entry they mend and by the table's order (and the table as
    // it stands, where it reads the data clean), those whose blocks' DC values step apart read the data
    // apart: one of them read a stretch out of step and fell back in with its DC values off, and drifts from
    // there on. Their DC steps do not tell which (a stretch misread can step less than the photo does there),
    // nor do the pictures of the whole photo (one brightened past its range is clipped flat, and steps less).
    // The pictures of the rows of MCUs where they part do: a drift steps along the row where it begins. Where
    // those step alike, the DC steps tell; where they do too, the pictures of the whole photo (below). False
    // where the table as it stands is the likeliest.
    auto weighDrifts = [&]() {
        std::vector<Found*> alike;
        for (Found& f : found) {
            if (!ranksBefore(best->candidate, f.candidate))
                alike.push_back(&f);
        }
        bool drifts =
            asItStandsReadsClean && (fewerDcSteps(check, best->walk) || fewerDcSteps(best->walk, check));
        for (const Found* f : alike)
            drifts = drifts || fewerDcSteps(f->walk, best->walk) || fewerDcSteps(best->walk, f->walk);
        if (!drifts || !steps)
            return true;
        std::stable_sort(alike.begin(), alike.end(),
                         [](const Found* a, const Found* b) { return a->walk.dcSteps < b->walk.dcSteps; });
        if (alike.size() > kMostDriftsWeighed)
            alike.resize(kMostDriftsWeighed);
        // From the first use of the entries they mend to the last of those first uses.
        McuSpan parting{alike.front()->candidate.entry->firstUse, 0};
        for (const Found* f : alike) {
            parting.first = std::min(parting.first, f->candidate.entry->firstUse);
            parting.last = std::max(parting.last, f->candidate.entry->firstUse);
        }
        struct Weighed {
            Found* mend; // none: the table as it stands
            const ScanCheck* walk;
            int64_t rowSteps;
        };
        std::vector<Weighed> weighed;
        for (Found* f : alike)
            weighed.push_back({f, &f->walk, steps(f->mend, parting)});
        if (asItStandsReadsClean)
            weighed.push_back({nullptr, &check, steps({}, parting)});
        for (const Weighed& w : weighed) {
            if (w.rowSteps < 0)
                return true; // no pictures: the walks rank them as they are
        }
        auto before = [](const Weighed& a, const Weighed& b) {
            const int64_t most = std::max(a.rowSteps, b.rowSteps);
            if (std::abs(a.rowSteps - b.rowSteps) > most / kRowStepsThatTell)
                return a.rowSteps < b.rowSteps;
            return fewerDcSteps(*a.walk, *b.walk);
        };
        const Weighed& likeliest = *std::min_element(weighed.begin(), weighed.end(), before);
        if (!likeliest.mend)
            return false;
        best = likeliest.mend;
        // Those left tied with it, in the order they were found.
        for (Found& f : found) {
            const auto w =
                std::find_if(weighed.begin(), weighed.end(), [&](const Weighed& w) { return w.mend == &f; });
            if (w != weighed.end() && !before(likeliest, *w))
                tied.push_back(&f);
        }
        return true;
    };
    if (!weighDrifts())
        return {};
    if (tied.empty()) {
        if (asItStandsReadsClean && fewerDcSteps(check, best->walk))
            return {};
        for (Found& f : found) {
            if (!walksRankBefore(*best, f))
                tied.push_back(&f);
        }
    }
    // Of more than can be pictured, the first found. Where those mend one entry and the walks did not tell
    // which entry of the symbol listed twice is damaged, the first found mend of another entry is pictured
    // too (below).
    Found* otherEntrysMend = nullptr;
    if (tied.size() > kMostPictures) {
        const UsedEntry* entry = tied.front()->candidate.entry;
        if (std::all_of(tied.begin(), tied.begin() + kMostPictures,
                        [&](const Found* f) { return f->candidate.entry == entry; })) {
            const auto other = std::find_if(tied.begin() + kMostPictures, tied.end(),
                                            [&](const Found* f) { return f->candidate.entry != entry; });
            otherEntrysMend = other == tied.end() ? nullptr : *other;
        }
        tied.resize(kMostPictures);
    }
    // Mends of the damaged entry the walks leave tied (runs of a seldom symbol, each reading the data in
    // step): their pictures differ in a few blocks, by less than a grainy photo's blocks step, and each
    // wrong one is about as far from the photo as the table as it stands. Where that reads the data clean,
    // its picture is weighed with theirs: a mend stands only where the likeliest of them steps less than it
    // does (below). Where it does not read clean, their pictures alone tell. So too where nothing told the
    // entries apart and the budget ended before every mend of their rank was walked (a large photo): the
    // photo's mend may not be among those found, and a mend of the healthy twin is further from the photo
    // than the table as it stands. So too where the twin's entry was not tried: the mends found may all be
    // of the healthy entry, as they are where the order of the table names the entry they mend the healthy
    // one.
    const Twin bestTwin = best->candidate.twin;
    const bool againstAsItStands =
        asItStandsReadsClean && tied.size() > 1 &&
        (bestTwin == Twin::Damaged || bestTwin == Twin::Healthy ||
         (bestTwin == Twin::Unknown && (rankLeftUnwalked || best->candidate.twinUntried)));
    const int64_t asItStandsSteps = againstAsItStands && steps ? steps({}, {}) : -1;
    if (againstAsItStands && asItStandsSteps < 0)
        return {};
    // One mend left that changes the run of its entry only, where the data reads clean as it stands, and that
    // the order of the table's symbols ranked first while it leaves the symbols of its own code length out of
    // that order: it reads the same bits as the table as it stands does, the others of its rank were not
    // walked, and such an order tells little. Only their pictures tell which is the photo's: it stands where
    // its picture steps less. A mend that puts every symbol of its code length back in the order the encoder
    // listed them stands on that order: pictures of a coefficient moved along its block one way or another
    // differ by less than a grainy photo's blocks step. Where neither the order nor the data told which entry
    // is the damaged one and the budget ended before the others of its rank were walked (a large photo), the
    // mend found may as well be of the healthy twin: only the pictures tell then too. So too where the twin's
    // entry was not tried (the data uses it only near its end): the mend found changes the entry the data
    // uses first, which may be the healthy one (a camera's table that lists E3 F3, the F3 made E3, mended
    // by making the first E3 an F3: the two entries swapped).
    const Candidate& lone = tied.front()->candidate;
    // Where the order of a code length the encoder shortened leaves the lone mend out of it, the table
    // itself vouches for the mend where its code lengths fit it (lengthsFitIt) and no other symbol a bit of
    // its entry makes that the table lacks has as many neighbours in it: the entry is the damaged one, and
    // the symbol the likeliest it lost.
    auto tableVouchesFor = [&](const Candidate& c) {
        if (!c.lengthsFitIt)
            return false;
        for (const Candidate& other : candidates) {
            if (other.entry != c.entry || other.bit == c.bit || other.neighbours < c.neighbours)
                continue;
            if (encoderWrites(mendedTable(*other.entry, other.bit)))
                return false;
        }
        return true;
    };
    if (asItStandsReadsClean && tied.size() == 1 && lone.runOnly &&
        ((lone.lengthOutOfOrder && !tableVouchesFor(lone)) ||
         (lone.twin == Twin::Unknown && (rankLeftUnwalked || lone.twinUntried))) &&
        steps) {
        // The pictures differ only in the blocks that use the entry: from its first use to its last, in the
        // rows of MCUs it came in where the walk kept them all (a run changed reads the same bits, and moves
        // the coefficient within its block only). Of an entry the data uses often, in a large photo, a
        // stretch that holds a few hundred of its uses tells as well, and its pictures cost a part of the
        // photo's decode.
        const UsedEntry& e = *lone.entry;
        McuSpan span{e.firstUse, e.lastUse};
        if (!lone.lengthOutOfOrder && e.uses > kUsesPictured)
            span.last = span.first + (span.last - span.first) * kUsesPictured / e.uses;
        else if (e.allUsesIn)
            span.around = e.usedIn;
        const int64_t asItStands = steps({}, span);
        const int64_t withMend = asItStands < 0 ? -1 : steps(tied.front()->mend, span);
        if (withMend < 0 || withMend >= asItStands)
            return {};
    }
    // Else the pictures of a few of them, where they can be had.
    bool pictured = steps && tied.size() > 1;
    std::vector<int64_t> pictures(tied.size(), 0);
    for (size_t i = 0; pictured && i < tied.size(); ++i) {
        pictures[i] = steps(tied[i]->mend, {});
        pictured = pictures[i] >= 0;
    }
    for (size_t i = 0; i < tied.size(); ++i)
        tied[i]->weight =
            pictured ? pictures[i] + kStepsPerRunPlace * tied[i]->runsLonger : tied[i]->runsLonger;
    // Pictures that differ by less than a ten-thousandth of their steps do not tell (a grainy picture's
    // blocks step as much as its grain does): the mends within that of the best are tied with it.
    if (pictured) {
        int64_t least = tied.front()->weight;
        for (const Found* f : tied)
            least = std::min(least, f->weight);
        for (Found* f : tied) {
            if (f->weight - least <= least / kStepsThatTell)
                f->weight = least;
        }
    }
    // Of pictures alike, the mend that keeps more of the table's order stands (a table out of order still
    // keeps most of it). Where nothing tells tied mends apart, the first found stands: the candidates come in
    // the order of how likely each is to hold the damage, and the table as it stands is no likelier (it lists
    // a symbol twice, and the data uses both of its entries).
    const auto bestAt = std::min_element(tied.begin(), tied.end(), [](const Found* a, const Found* b) {
        return a->weight != b->weight ? a->weight < b->weight : a->outOfOrder < b->outOfOrder;
    });
    // The mend of the other entry stands only where its picture steps less by more than pictures alike
    // differ: the runs of two entries' mends do not weigh against one another, as the entries' uses differ.
    Found* chosen = *bestAt;
    int64_t chosenSteps = pictured ? pictures[size_t(bestAt - tied.begin())] : -1;
    std::vector<std::pair<Found*, int64_t>> picturedMends;
    for (size_t i = 0; pictured && i < tied.size(); ++i)
        picturedMends.push_back({tied[i], pictures[i]});
    if (otherEntrysMend && pictured) {
        const int64_t other = steps(otherEntrysMend->mend, {});
        picturedMends.push_back({otherEntrysMend, other});
        if (other >= 0 && chosenSteps - other > chosenSteps / kStepsThatTell) {
            chosen = otherEntrysMend;
            chosenSteps = other;
        }
    }
    // A mend and the same bit of its twin mended move the coefficients of both entries' uses apart: where
    // their pictures differ by less than a fifth of a per cent, the one that keeps the order of runs stands
    // (a photo's fine detail steps less with a coefficient or two moved the wrong way about as often as not).
    for (const auto& [mirror, mirrorSteps] : picturedMends) {
        const Candidate& it = chosen->candidate;
        const Candidate& other = mirror->candidate;
        if (it.runsRankTwin && other.runsRankIt && other.bit == it.bit && other.entry != it.entry &&
            mirrorSteps >= 0 && mirrorSteps - chosenSteps <= chosenSteps / kMirrorStepsThatTell) {
            chosen = mirror;
            chosenSteps = mirrorSteps;
            break;
        }
    }
    if (againstAsItStands && (!pictured || chosenSteps >= asItStandsSteps))
        return {};
    best = chosen;
    if (mended)
        *mended = best->walk;
    return best->mend;
}

// Of the scan headers mended a bit that restore the script, this many are walked at most: one bit of one
// header leaves one or two.
constexpr size_t kMostHeaderMendsWalked = 16;

ScanHeaderMend scanHeaderOneBitOff(const ByteReader& stream, HeaderBits bits, DataEnding ending,
                                   StopPoll stop, const std::vector<int64_t>& putIn, const ScanCheck* walked,
                                   const PictureSteps& steps) {
    // Scripts no encoder writes exist (written by hand): a header whose data reads right stands as it is.
    if (walked && walked->walked && walked->readsClean())
        return {};
    std::vector<ScanHeaderMend> mends;
    if (bits == HeaderBits::BreakingTheScript)
        mends = scanHeaderBitMends(stream, ending.whole, putIn);
    else if (walked && walked->walked && walked->firstWrongScan > 0)
        mends = tableSelectorBitMends(stream, walked->firstWrongScan, putIn);
    if (mends.empty())
        return {};
    // The stream's walk kept a copy of itself before the last DHT segment it met while reading right: a walk
    // with a header behind it mended goes on from there.
    const Walker* copy = walked && walked->searchNotes ? walked->searchNotes->copy.get() : nullptr;
    if (copy && !copy->walkedPrefixOf(stream))
        copy = nullptr;
    auto readsCleanWith = [&](const BytePatch& mend) {
        WalkOptions options;
        options.mend = mend;
        options.compareRestartInterval = false;
        // As in the search for a symbol a bit off: data read out of step may end an interval a few bytes
        // early, and the bytes behind it are no junk.
        options.junkIsWrong = true;
        if (copy && copy->copiedBefore(mend.at)) {
            Walker resumed = Walker::from(*copy, options, stream, ending);
            return runWithinTheBound(resumed, stream, ending, stop, options).readsClean();
        }
        return walkStream(stream, ending, stop, options).readsClean();
    };
    if (!(walked && walked->walked) && readsCleanWith(BytePatch()))
        return {};
    std::vector<ScanHeaderMend> found;
    for (size_t i = 0; i < mends.size() && i < kMostHeaderMendsWalked; ++i) {
        if (stop.requested())
            return {};
        if (readsCleanWith(mends[i].patch()))
            found.push_back(mends[i]);
    }
    if (found.size() <= 1)
        return found.empty() ? ScanHeaderMend() : found.front();
    // More than one reads the data clean: the one whose picture's blocks go on into one another best, where
    // the pictures can be had and tell them apart.
    if (!steps)
        return {};
    std::vector<int64_t> pictures;
    for (const ScanHeaderMend& mend : found) {
        pictures.push_back(steps(mend.patch(), {}));
        if (pictures.back() < 0)
            return {};
    }
    const auto best = std::min_element(pictures.begin(), pictures.end());
    const int64_t least = *best;
    const auto alike = std::count_if(pictures.begin(), pictures.end(),
                                     [least](int64_t p) { return p - least <= least / kStepsThatTell; });
    return alike == 1 ? found[size_t(best - pictures.begin())] : ScanHeaderMend();
}

} // namespace lumivex::jpeg

namespace lumivex::jpeg {

namespace {

// A table of a stream (its class and id byte, code counts and symbols) read at `at`; empty where its
// bytes run past the stream.
std::vector<uint8_t> tableAt(const ByteReader& stream, int64_t at) {
    if (at < 0 || !stream.contains(uint64_t(at), 17))
        return {};
    int count = 0;
    for (int i = 1; i <= 16; ++i)
        count += stream.byteAt(size_t(at) + size_t(i));
    if (count > 256 || !stream.contains(uint64_t(at), uint64_t(17 + count)))
        return {};
    std::vector<uint8_t> table(size_t(17 + count));
    for (size_t i = 0; i < table.size(); ++i)
        table[i] = stream.byteAt(size_t(at) + i);
    return table;
}

bool aByteOrTwoFrom(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    if (a.size() != b.size())
        return false;
    int differ = 0;
    for (size_t i = 0; i < a.size(); ++i)
        differ += a[i] != b[i] ? 1 : 0;
    return differ <= kNearDhtBytes;
}

bool isPrefixCode(const std::vector<uint8_t>& table) {
    HuffmanDecodeTable decode;
    return decode.build(&table[1], &table[17]);
}

// The table of class and id `classId` in the known segment a byte or two from the DHT segment at `at` (not
// that segment itself); empty where there is none.
std::vector<uint8_t> nearKnownTable(const ByteReader& stream, int64_t at, uint8_t classId) {
    if (at < 0 || !stream.contains(uint64_t(at), 4))
        return {};
    const int64_t size = 2 + int64_t(wordAt(stream, at + 2));
    if (!stream.contains(uint64_t(at), uint64_t(size)))
        return {};
    const DhtMatch known = nearKnownDht(stream.data() + at, size);
    if (!known || std::memcmp(known.segment, stream.data() + at, size_t(size)) == 0)
        return {};
    for (const HuffmanTableSpan& table : readHuffmanTables(known.segment, known.size).tables) {
        if (known.segment[table.at] == classId && !table.damaged)
            return std::vector<uint8_t>(known.segment + table.at, known.segment + table.at + table.size);
    }
    return {};
}

// What may stand in for a table that looks sound: the standard table of its class and id (where it is not
// that), or the table with one code moved to the length next to its own (either way), shorter lengths first.
std::vector<std::vector<uint8_t>> standInsFor(const std::vector<uint8_t>& table, bool standard) {
    std::vector<std::vector<uint8_t>> standIns;
    if (standard) {
        if (const DhtMatch known = standardDht(table[0] >> 4, table[0] & 0x0F)) {
            std::vector<uint8_t> ownStandard(known.segment + 4, known.segment + known.size);
            ownStandard[0] = table[0];
            if (ownStandard != table)
                standIns.push_back(ownStandard);
        }
        return standIns;
    }
    for (int length = 1; length < 16; ++length) {
        for (const int toShorter : {1, 0}) {
            std::vector<uint8_t> moved = table;
            uint8_t& from = moved[size_t(toShorter ? length + 1 : length)];
            uint8_t& to = moved[size_t(toShorter ? length : length + 1)];
            if (from == 0 || to == 255)
                continue;
            --from;
            ++to;
            if (isPrefixCode(moved))
                standIns.push_back(moved);
        }
    }
    return standIns;
}

} // namespace

TableStandIn soundTableStandIn(const ByteReader& stream, const ScanCheck& check, DataEnding ending,
                               StopPoll stop) {
    if (!check.walked || check.firstWrong < 0 || check.firstWrongScan < 1)
        return {};
    // A scan of a few MCUs reads clean with many a wrong table, and tells nothing: there only the standard
    // table stands in, for a table a byte or two from it.
    const bool fewMcus = check.mostMcusOfAScan < ScanCheck::kMcusThatTell;
    const int64_t budget = kSearchWalks * check.mcus + kSearchAllowance;
    int64_t spent = 0;
    // A known table near one first, then the standard tables, as most photos hold them, then the codes moved.
    const int tables = ScanCheck::kTablesOfAScan;
    for (int round = 0; round < 3 * tables; ++round) {
        const int which = round % tables;
        const std::vector<uint8_t> table = tableAt(stream, check.tablesWhereWrongAt[which]);
        if (table.empty())
            continue;
        std::vector<std::vector<uint8_t>> standIns;
        if (round < tables) {
            std::vector<uint8_t> known = nearKnownTable(stream, check.tableSegmentsWhereWrongAt[which], table[0]);
            if (!known.empty() && known != table)
                standIns.push_back(std::move(known));
        } else {
            standIns = standInsFor(table, round < 2 * tables);
        }
        for (const std::vector<uint8_t>& standIn : standIns) {
            if (fewMcus && (round >= 2 * tables || !aByteOrTwoFrom(standIn, table)))
                continue;
            if (spent > budget || stop.requested())
                return {};
            WalkOptions put;
            put.putBeforeScan = check.firstWrongScan;
            put.putTable = standIn;
            // The stand-in changes nothing before the scan that went wrong: each walk goes on from the copy the
            // walk kept before it.
            const ScanCheck tried = walkStream(stream, ending, stop, put, &check);
            spent += tried.readRight + 1;
            // It must read every scan to its end, or on well past where the table as it stood went wrong.
            const bool toTheEnd = tried.firstWrong < 0 && !tried.endedEarly;
            if (tried.readsClean() &&
                (toTheEnd || tried.readRight >= check.firstWrong + ScanCheck::kMcusThatTell)) {
                TableStandIn found;
                found.beforeScan = check.firstWrongScan;
                found.walk = tried;
                const size_t length = standIn.size() + 2;
                found.segment = {0xFF, 0xC4, uint8_t(length >> 8), uint8_t(length & 0xFF)};
                found.segment.insert(found.segment.end(), standIn.begin(), standIn.end());
                return found;
            }
        }
    }
    return {};
}

} // namespace lumivex::jpeg
