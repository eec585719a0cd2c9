#pragma once
// Whether a written output decodes as an image: the check that decides whether an output is kept.
#include "common/Limits.h"
#include "common/StopPoll.h"
#include "jpeg/CheckedStreamSteps.h"
#include "jpeg/FrameSize.h"
#include "jpeg/JpegDecode.h"
#include "jpeg/PhotoEvidence.h"
#include "jpeg/ScanCheck.h"
#include "jpeg/StreamWriter.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QImageReader;

namespace lumivex::jpeg {

// What one decode of an output found.
struct DecodeReport {
    QSize size;              // as the image declares it; invalid when it does not decode
    int64_t corruptData = 0; // the decoder's warnings of damaged or missing data (JPEG only)
    int64_t dataEnded = 0;   // of those, the ones the data's early end brought (no EOI, scans cut short)
    int64_t harmless = 0;    // and the ones no damage brought (a few stray bytes before the EOI)
    // The first scan (1 on) whose data went wrong, counting scans whose data ends too soon (JpegDecode).
    int firstScanGoneWrong = 0;
    // Restart markers the decoder met where another was due (JpegDecode::restartResyncs).
    int64_t restartResyncs = 0;
    // Where the decoder met anything (or the stream's tables stand in for damaged ones), the scans walked
    // code by code, restart interval by restart interval: where their data reads wrong with the stream's
    // tables, also where the decoder went on without a word. Up to the first place that reads wrong; the
    // decisions on damaged data walk on to the end (CheckedOutput::walkToTheEnd).
    ScanCheck scans;
    bool paid = false; // its pixels were taken from the budget
    // Not decodable because the decode was cut off: it asked more work than the stream's bytes can hold
    // (scans, coefficient memory, blocks walked) or its input has left, or the run was stopped meanwhile.
    bool overBound = false;
    // Not decodable because the image is too large to be checked here: its coefficients pass the cap of
    // one decode by more than its stream's bytes pay for. Refused before anything was allocated.
    bool tooLarge = false;
    bool stopped = false;
    // The stream used Huffman tables it did not define, and the standard ones were put in: it counts as
    // decodable only where it decodes clean with them, up to where its data ends.
    bool standardTablesAdded = false;
    // Not kept because a Huffman table of it is damaged: one that no encoder writes gave way to nothing
    // that reads the data clean, or a table stands where no scan reads it in a stream that holds all its
    // data and does not read clean.
    bool tablesDamaged = false;
    // Not kept because its data fills a frame of another size than the stream states (FrameSizeFinding), and
    // no size one bit off that it fills reads it: the frame header is damaged.
    bool frameSizeUnfit = false;

    bool decodes() const { return size.isValid(); }
    // Decodes, and the decoder read its scan data up to the EOI with nothing skipped and nothing missing.
    bool clean() const { return decodes() && corruptData == 0; }
    // Decodes, and all the decoder met was that the data ended before the image did, or a few stray
    // bytes before its EOI: sound as far as it goes, as a photo cut short is.
    bool cleanUntilItsEnd() const {
        return decodes() && corruptData == dataEnded + harmless && !(scans.walked && scans.firstWrong >= 0);
    }
    // Decodes, and its data reads right with its tables as far as it goes: by the walk where it could walk
    // the data (restart markers renumbered or lost are no damage to the data there), else by the decoder.
    bool readsClean() const { return decodes() && (scans.walked ? scans.readsClean() : cleanUntilItsEnd()); }
};

// What multi-scan decodes cost: the whole-image coefficient buffers they allocated and the blocks their
// scans walked.
struct DecodeCost {
    int64_t coefficientBytes = 0;
    int64_t blocksWalked = 0;
    int64_t decodes = 0; // started, whatever became of them (not bounded: what a repair's cost is told in)
};

// What the decode checks of one input may still cost. The pixels: an image that declares more than the
// limit of one image, or more than is left, counts as not decodable without being decoded, so a file
// that claims 64250 x 64250 cannot stall a run, and a small hostile file cannot make hundreds of passes
// decode huge empty images. The work of multi-scan decodes (limits::Decode): the input's size allows so
// much coefficient memory and so many blocks walked for all its decodes together, each decode is charged
// what it used, and one that would pass what is left is refused before it allocates or cut off as its
// scans come. Besides, no one decode holds more coefficients than `maxCoefficientBytes`, unless its
// stream's bytes pay for more (coefficientBytesCheckable). One budget per input, made with the input
// file's size.
class DecodeBudget {
public:
    // A second look at an image already paid for (the same stream with other tables) costs no pixels; the
    // work of its decode is charged all the same.
    enum class Charge { Pay, AlreadyPaid };

    explicit DecodeBudget(int64_t inputSize,
                          int64_t maxCoefficientBytes = limits::Decode::kMaxCoefficientBytes);

    // The size the image declares when it decodes, else an invalid size. A picture counts even where the
    // decoder met damaged data on the way (a photo cut short decodes in part). From a file, or from the
    // bytes of an output held in memory.
    QSize check(const QString& path) { return inspect(path).size; }
    QSize check(const QByteArray& bytes) { return inspect(bytes).size; }
    // The size only when the image decodes without any sign of damage, up to its EOI.
    QSize checkComplete(const QString& path);

    // `stop`: the run's stop request, which ends a decode under way.
    DecodeReport inspect(const QString& path, Charge charge = Charge::Pay, StopPoll stop = StopPoll());
    DecodeReport inspect(const QByteArray& bytes, Charge charge = Charge::Pay, StopPoll stop = StopPoll());
    // The luminance of the JPEG stream in `bytes` (its EOI ends it; what follows is not read), where it
    // decodes clean up to its EOI, in one scan, of at most limits::kFullSizeCheckPixels; an empty sketch
    // otherwise. Charged as an inspection is; one of more pixels or scans is refused at its header.
    PictureSketch luminance(const ByteReader& bytes, StopPoll stop = StopPoll());

    // The steps along the block borders of the picture of the JPEG stream in `stream` with the byte `patch`
    // puts in (JpegDecode::borderSteps), decoded at full size; -1 where it does not decode whole to its
    // EOI within what the input has left. Charged as an inspection is.
    // `span`: only the rows of MCUs around it are measured (DecodeLimits::stepsFromMcu, stepsAtMcus).
    // `whole`, where given, takes what inspect() reports of the same stream (paid), where the decode read
    // all of it: the data past the rows measured is read too, their pixels not made, where it is little
    // (DecodeLimits::readOnPastTheSteps).
    int64_t borderSteps(const ByteReader& stream, BytePatch patch, StopPoll stop = StopPoll(),
                        const McuSpan& span = {}, std::optional<DecodeReport>* whole = nullptr);

    int64_t left() const { return m_left; } // pixels
    // The work the input's size allows its decodes, and what they have spent of it.
    const DecodeCost& allowed() const { return m_allowed; }
    const DecodeCost& spent() const { return m_spent; }

private:
    DecodeReport inspectJpeg(const std::function<JpegDecode(const DecodeLimits&)>& decode, Charge charge,
                             int64_t streamSize, StopPoll stop);
    DecodeReport inspectOther(QImageReader& reader);
    int64_t m_left = kPixelsPerInput;
    int64_t m_maxCoefficientBytes;
    DecodeCost m_allowed;
    DecodeCost m_spent;

    // One image of the largest size accepted and room for its thumbnails. Progressive images keep all
    // coefficients in memory whatever the scale of the decode.
    static const int64_t kPixelsPerInput;
};

// A repaired stream on its way to the work folder: decoded as written, and written again from its start
// when another version of it is to be kept.
class CheckedOutput : public ByteSink {
public:
    virtual void restart() = 0; // forgets what was written
    virtual bool finish() = 0;  // ends the stream; false when part of it could not be kept
    // `walked`, where given, is the walk of the stream as written, which the check need not walk again;
    // `decoded`, the decoder's report of it (DecodeBudget::inspect), where a picture of it read all of it.
    virtual DecodeReport decode(DecodeBudget& budget, DecodeBudget::Charge charge, StopPoll stop,
                                const ScanCheck* walked = nullptr, const DecodeReport* decoded = nullptr) = 0;
    // How the next stream is written.
    virtual void choose(const StreamChoice& /*choice*/) {}
    // What the writer says of the stream written last (whether it holds all its data, the stand-ins in
    // it), with what the output met on the way added.
    virtual void written(StreamResult& /*stream*/) {}
    // The DHT segments the stream written last holds where no scan reads them (behind its last scan).
    virtual std::vector<std::vector<uint8_t>> looseTables() const { return {}; }
    // From the next stream on: `segment` goes in right before scan `scan` (1 for the first); none for 0.
    virtual void putBeforeScan(int /*scan*/, const std::vector<uint8_t>& /*segment*/) {}
    // The symbol of a table of the stream written last, one bit off, with which its data reads clean
    // (symbolOneBitOff), with the walk of the stream so mended; none where it cannot tell. `walked`: the
    // stream's own walk; `pictures`, where given, pays for the pictures of mends that the data cannot tell
    // apart; `asWritten`, where given, takes the decoder's report of the stream written last where its
    // picture was made among them.
    virtual BytePatch symbolMend(const ScanCheck& /*walked*/, StopPoll /*stop*/, ScanCheck* /*mended*/,
                                 DecodeBudget* /*pictures*/ = nullptr,
                                 std::optional<DecodeReport>* /*asWritten*/ = nullptr) const {
        return {};
    }
    // A scan header of the stream written last one bit off, with which its data reads clean
    // (scanHeaderOneBitOff, of those `bits`); `walked`: its walk, where it was walked; `pictures`, where
    // given, pays for the pictures of mends that the data cannot tell apart.
    virtual ScanHeaderMend scanHeaderMend(HeaderBits /*bits*/, const ScanCheck& /*walked*/, StopPoll /*stop*/,
                                          DecodeBudget* /*pictures*/ = nullptr) const {
        return {};
    }
    // A table standing in for one that looks sound, with which the data of the stream written last reads
    // clean (soundTableStandIn); `check` is that stream's walk. None where it cannot tell.
    // Whether the data of the stream written last reads clean, walked up to where it first goes wrong
    // (checkScansToFirstWrong); not walked where it cannot tell.
    virtual ScanCheck walkToFirstWrong(StopPoll /*stop*/, const ScanCheck* /*earlier*/ = nullptr) const {
        return {};
    }
    // The walk of the stream written last (checkScans), gone on to its end past the places where its data
    // reads wrong, or up to the first of them; not walked where it cannot tell. `earlier`: the walk of a
    // stream written before, which it goes on from where they hold the same bytes.
    virtual ScanCheck walk(StopPoll /*stop*/, bool /*toTheEnd*/, const ScanCheck* /*earlier*/ = nullptr) const {
        return {};
    }
    // The walk of the stream written last gone on to its end, where `walkedSoFar` is the walk of that same
    // stream up to its first wrong place (checkScansOn).
    virtual ScanCheck walkOn(StopPoll /*stop*/, const ScanCheck& /*walkedSoFar*/) const { return {}; }
    // The data of the stream written last read with another layout of its frame's blocks (checkScansAs).
    virtual ScanCheck walkAs(StopPoll /*stop*/, int /*samplingH*/, int /*samplingV*/) const { return {}; }
    virtual TableStandIn soundTableStandIn(const ScanCheck& /*check*/, StopPoll /*stop*/) const { return {}; }
    // What the data of the stream written last says of the size its frame states (frameSizeOneBitOff);
    // `walked` is that stream's walk gone on to its end.
    virtual FrameSizeFinding frameSize(const ScanCheck& /*walked*/, StopPoll /*stop*/,
                                       const ThumbnailShows& /*thumbnailShows*/ = {}) const {
        return {};
    }
    // How the data of the stream written last ends in its file.
    virtual DataEnding ending() const { return {}; }
    // From the next walk on: whether the photo's own thumbnail shows the flat picture that zero bytes behind
    // its first scan's first byte paint (DataEnding::flatPictureShown).
    virtual void askOfFlatPictures(ThumbnailShows /*shown*/) {}
};

// The photo's own thumbnail as a picture of its luminance, made when first asked for (most photos never
// need it); null where the file holds none that decodes.
using ThumbnailSketch = std::function<const PictureSketch*()>;

// Whose data an output holds: the photo's, whose data in doubt PhotoEvidence weighs with the photo's own
// thumbnail, or an embedded image's, judged by its walk alone.
struct DataOwner {
    bool photo = false;
    ThumbnailSketch thumbnail;
    static DataOwner photoWith(ThumbnailSketch thumbnail) { return {true, std::move(thumbnail)}; }
};

// What PhotoEvidence says of the data of the stream `out` wrote last, whose decode is `report`: whether a
// picture of the photo (or of the embedded image) was made of it, whatever the decoder painted, and where
// its own data ends. Data that decodes and is not in doubt is its own; otherwise its walk goes on to the end
// first, where it had not. Where the photo's first scan ends out of place against its frame, what its data
// says of the frame's size is weighed too, and `frameSize`, where given, takes it.
PhotoDataVerdict judgeWrittenData(DecodeReport& report, const CheckedOutput& out, const DataOwner& owner,
                                  StopPoll stop, FrameSizeFinding* frameSize = nullptr);
// `report` of a stream of which `verdict` says no picture was made: nothing of it is kept, and where the data
// reads as a header in error would have it read, the report blames that part of the header.
DecodeReport noPictureMade(DecodeReport report, const PhotoDataVerdict& verdict);

// Writes a stream as `choice` says (writeRepairedStream).
using StreamMaker = std::function<StreamResult(ByteSink& sink, const StreamChoice& choice)>;

// Writes an image's repaired stream into `out` and decides what is kept. The stream with the catalogue's
// tables is kept when it decodes, as a photo cut short decodes in part, unless the decoder meets damage
// that the catalogue's tables brought in: more than the same stream with the file's own tables shows.
// Where the file's own tables decode without damage, they are kept instead: a repair never makes a
// sound image worse. Where it does not decode clean:
// - a restart interval its data shows, other than the one it declares, is written in where the data then
//   reads better;
// - a damaged Huffman table's stand-ins are tried in turn, and one stands only where the data then reads
//   clean; the last of them, the table as it stands, may have one of its symbols mended a bit where the
//   data then reads clean; where none does, nothing is kept (the table is damaged);
// - a table standing behind its last scan is tried before the first scan that went wrong;
// - a table that looks sound has one of its symbols mended a bit where the data then reads clean.
// Data that goes wrong under tables that look sound, with no such mend, is damage to the data: its partial
// picture is kept.
// The common case costs one decode; a decode cut off (past the bound of what the stream can hold or its
// input has left, too large to be checked, or by a stop) keeps nothing and is not tried again. Later looks
// are charged to the input as the first was. Returns the report of the stream `out` then holds: its size is
// invalid when nothing is to be kept, and then overBound, tooLarge or stopped say whether the decode was
// cut off.
// `owner`: whose data the stream holds, for the judgement of data in doubt. `trace`, where given, is told
// of each step that ran and what it decided. The steps, in order, and what each reads and changes:
// CheckedStreamRepair.
DecodeReport writeCheckedStream(DecodeBudget& budget, CheckedOutput& out, const StreamMaker& write,
                                StopPoll stop, const DataOwner& owner = {},
                                const CheckedStreamTrace& trace = {});

} // namespace lumivex::jpeg
