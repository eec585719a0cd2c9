#pragma once
// The repair of one JPEG file as one value. A JpegJob holds everything the work on one damaged file
// shares: the file's bytes, the analysis its scans build (segment lists, stray markers, what the
// recorders noted, the bounds that keep a hostile file in check), the decode budget of its checks, and
// what it made. It lives on the stack of whoever repairs the file (the per-file road keeps it for the
// header-rebuild fallback); nothing here reads or writes the program-wide state record. The engine's
// named routines (jpg_repair, SaveFile) are the doors that fill a job from the record and write the
// record's fields back.
#include "common/ByteReader.h"
#include "common/Limits.h"
#include "common/OutputFile.h"
#include "common/OutputNames.h"
#include "common/RepairOutput.h"
#include "common/StopPoll.h"
#include "jpeg/DecodeCheck.h"
#include "jpeg/JpegSegments.h"
#include "jpeg/MarkerScan.h"
#include "jpeg/MissingTables.h"
#include "jpeg/PhotoPosition.h"
#include "jpeg/RestartOrder.h"
#include "jpeg/StreamWriter.h"

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

namespace lumivex::jpeg {

// An output the save flows kept: what the saved-items list records of it.
struct SavedItem {
    QString path;
    QString displayName;
    int32_t index = 0;
    int16_t saveCount = 0;
    int16_t thumbnailNo = 0;
    int16_t status = 0;
    int16_t flow = 0;
};

// A thumbnail the job kept: where its image lies in the file, and whether it decoded whole (up to its EOI
// with no sign of damage on the way).
struct KeptThumbnail {
    int64_t begin = 0; // its SOI
    int64_t end = 0;   // just past its last byte
    bool whole = false;
    QString relativePath;
    QString shownName;
};

struct JpegJob {
    // A job over the damaged file's bytes; its decode budget is that of a file of their size.
    explicit JpegJob(const ByteReader& file) : input(file), decodeBudget(int64_t(file.size())) {}

    // What the job works on.
    ByteReader input;                // the damaged file's bytes, kept by the caller for the whole job
    QString fileName;                // "/" + the name the photo's output takes in the work folder
    QString workFolder;              // where the outputs that decode are kept
    bool thumbnailsOn = true;        // embedded images are written out as thumbnails
    bool runGoing = true;            // a main list that holds segments takes more only while a run is going
    RunOutputNames* names = nullptr; // the run's names: a thumbnail claims its own; none: no claims
    StopPoll stop;
    // An output's stream is written and checked in memory up to this size; a larger one goes on in its
    // own file in the work folder, is checked there and removed when it does not decode.
    int64_t outputInMemoryUpTo = limits::kOutputHeldInMemory;
    // Told of the steps each check of the photo's stream ran (writeCheckedStream); none by default.
    CheckedStreamTrace photoStreamTrace;

    // The analysis of the file, built by its scans and read by its flows.
    ScanContext context;
    SegmentList mainList;
    SegmentList thumbList;
    StrayMarkerList strays;
    TableFacts facts;          // what the recorders noted; sofTq3 and thumbnailsFound outlast a scan
    int64_t analysedSize = 0;  // size of the image the last scan read
    int64_t originalSize = 0;  // size of the damaged file, taken by its full scan
    bool scanEmbedded = false; // the full scan ran its multi-image mode
    int64_t sosOffset = 0;     // position of the SOS marker the last scan recorded
    int64_t outSosOffset = 0;  // position of the first SOS in the last stream written
    bool shortDht = false;     // flags of the last scan as it ended
    bool dqtSeen = false;
    bool secondSoi = false;
    TableState tables; // the last stream's table lookups
    // What the decode checks of the file may still cost: of the photo, every embedded image, every second
    // look and the header rebuild, all together.
    DecodeBudget decodeBudget;
    // Where the photo lies among the file's images: worked out when a thumbnail first needs it.
    std::shared_ptr<const PhotoPosition> photoPosition;
    // The photo's own thumbnail as a picture of its luminance (ownThumbnail): looked for when data in doubt
    // first needs it.
    std::shared_ptr<const PictureSketch> ownThumbnail;
    bool ownThumbnailLookedFor = false;

    // What the job made.
    RepairOutputs outputs;
    QStringList listedNames;     // the outputs' display names, in the order kept
    int invalidFiles = 0;        // main images reported invalid
    QList<SavedItem> savedItems; // the outputs kept; failures are counted but not kept
    uint16_t savedItemCount = 0; // every result recorded, kept or not (continues the run's count)
    // The first output that could not be written. Nothing more of the file is written after it, and
    // the file fails with this reason.
    OutputWriteError writeError;
    // The first thumbnail that could not be written. It is left out; the photo and the other thumbnails
    // are still written.
    OutputWriteError thumbnailLeftOut;
    // An output was not kept because its decode asked more work than the file's bytes can hold (more
    // scans, or more coefficient memory or blocks walked, than its size allows). Nothing of it decodes.
    bool decodeOverBound = false;
    // The photo was not kept because it is too large to be checked here: its decode would hold more
    // coefficients than one decode may, and more than its bytes pay for. Its file may be sound.
    bool photoTooLarge = false;
    // The photo was not kept because its stream used Huffman tables it does not hold, and the standard
    // ones do not decode it cleanly.
    bool photoTablesUnfit = false;
    // The photo was not kept because a Huffman table of the file is damaged and nothing that stands in
    // for it reads the data clean.
    bool photoTablesDamaged = false;
    // The photo was not kept because its data fills a frame of another size than its header states.
    bool photoFrameSizeUnfit = false;
    // The photo was not kept, no table shows damage, and its image data is damaged.
    bool photoDataDamaged = false;
    // The thumbnails kept, in the order kept.
    std::vector<KeptThumbnail> thumbnailsKept;
    // The file ends before its photo's frame or first scan (PhotoPosition::photoCutOff).
    bool photoCutOff = false;
};

// An output stream as it is written: held in memory up to a bound and checked there, or, past the bound,
// written on into its output file and checked there. Either way its bytes are written once, into the file
// that is kept; an output that is not kept leaves no file. The stream may not pass the output limit.
// Every stream passes the filter that puts in the standard Huffman tables it uses without defining them
// (such an output decodes only where its data reads clean with them, up to where it ends) and gives the
// damaged tables between its scans their stand-ins.
class OutputBuffer : public CheckedOutput {
public:
    OutputBuffer(const WorkFolder& folder, const QString& relativePath, WorkFolder::Name name,
                 int64_t memoryLimit);
    ~OutputBuffer() override;
    OutputBuffer(const OutputBuffer&) = delete;
    OutputBuffer& operator=(const OutputBuffer&) = delete;

    // Frees the buffer the outputs of the calling thread pass on to each other; the next output held in
    // memory takes a new one.
    static void freeSpareBuffer();

    bool write(const uint8_t* data, int64_t size) override;
    // Forgets what was written: the stream starts again in memory, and a file it had made is removed.
    void restart() override;
    // Ends the stream; false when part of it could not be kept.
    bool finish() override;
    // What the decoder finds in the stream as written.
    DecodeReport decode(DecodeBudget& budget, DecodeBudget::Charge charge, StopPoll stop,
                        const ScanCheck* walked = nullptr, const DecodeReport* decoded = nullptr) override;
    void choose(const StreamChoice& choice) override {
        m_tables.chooseStandIn(choice.tables == TableChoice::Catalogue, choice.standIn);
        m_mend = choice.symbolMend;
        m_tables.mendScanHeader(choice.headerMend);
        m_frameSizeMend = choice.frameSizeMend;
        m_endAt = choice.endAt;
        m_cuts = choice.dataCuts;
        m_restarts.choose(choice.restartOrder);
    }
    void written(StreamResult& stream) override;
    BytePatch symbolMend(const ScanCheck& walked, StopPoll stop, ScanCheck* mended,
                         DecodeBudget* pictures = nullptr,
                         std::optional<DecodeReport>* asWritten = nullptr) const override;
    ScanHeaderMend scanHeaderMend(HeaderBits bits, const ScanCheck& walked, StopPoll stop,
                                  DecodeBudget* pictures = nullptr) const override;
    TableStandIn soundTableStandIn(const ScanCheck& check, StopPoll stop) const override;
    FrameSizeFinding frameSize(const ScanCheck& walked, StopPoll stop,
                               const ThumbnailShows& thumbnailShows = {}) const override;
    DataEnding ending() const override { return m_ending; }
    void askOfFlatPictures(ThumbnailShows shown) override { m_ending.flatPictureShown = std::move(shown); }
    ScanCheck walkToFirstWrong(StopPoll stop, const ScanCheck* earlier = nullptr) const override;
    ScanCheck walk(StopPoll stop, bool toTheEnd, const ScanCheck* earlier = nullptr) const override;
    ScanCheck walkOn(StopPoll stop, const ScanCheck& walkedSoFar) const override;
    ScanCheck walkAs(StopPoll stop, int samplingH, int samplingV) const override;
    std::vector<std::vector<uint8_t>> looseTables() const override { return m_tables.looseSegments(); }
    void putBeforeScan(int scan, const std::vector<uint8_t>& segment) override {
        m_tables.putBeforeScan(scan, segment);
    }
    // Keeps the output in the work folder; false when it could not be written there.
    bool keep();
    // The stream written last holds, before its first scan, a Huffman table no encoder writes.
    bool headerTablesDamaged() const { return m_tables.headerTablesDamaged(); }

    // Where the output lies below the work folder once it has a file.
    const QString& relativePath() const { return m_file.relativePath(); }
    // Why the output could not be written; no failure for a stream that is only too long.
    const OutputWriteError& writeError() const { return m_file.error(); }

private:
    // What the table filter passes on: the stream's bytes, cut and mended, then put in order on their way
    // to where they are kept.
    struct Store : ByteSink {
        explicit Store(OutputBuffer& out) : out(out) {}
        bool write(const uint8_t* data, int64_t size) override { return out.store(data, size); }
        OutputBuffer& out;
    };
    struct Put : ByteSink {
        explicit Put(OutputBuffer& out) : out(out) {}
        bool write(const uint8_t* data, int64_t size) override { return out.put(data, size); }
        OutputBuffer& out;
    };
    bool store(const uint8_t* data, int64_t size);
    bool storeMended(const uint8_t* data, int64_t at, int64_t size); // the bytes at `at` of the stream
    // `walk` of the stream written last: in memory, or in its file.
    template <typename Walk>
    auto onStream(Walk walk) const;
    bool put(const uint8_t* data, int64_t size);
    bool toFile();

    Store m_store{*this};
    MissingTableFill m_tables{m_store};
    Put m_put{*this};
    RestartSequence m_restarts{m_put}; // restart markers put in order as the bytes pass
    const WorkFolder m_folder;
    const QString m_wanted;
    const WorkFolder::Name m_name;
    const int64_t m_memoryLimit;
    // The stream's bytes while it is held in memory: the first m_held of the m_capacity bytes of a buffer
    // that the outputs of a thread pass on to each other.
    std::unique_ptr<uint8_t[]> m_bytes;
    int64_t m_capacity = 0;
    int64_t m_held = 0;
    OutputFile m_file;
    bool m_inFile = false;
    DataEnding m_ending;       // how the writer says the stream's data ends in its file
    bool m_walkAlways = false; // the stream's data is walked whatever the decoder says of it
    bool m_damagedTables = false; // the stream's writer met Huffman tables no encoder writes
    BytePatch m_mend;         // a symbol mended as the bytes pass
    BytePatch m_frameSizeMend; // and the frame's height or width
    int64_t m_endAt = -1;     // the stream cut there, and ended, as the bytes pass
    std::vector<ByteRange> m_cuts; // stretches left out as the bytes pass
    int64_t m_sourceAt = 0; // where the bytes passing stand in the stream without those changes
    int64_t m_written = 0;
};

// Counters of one save stage (the SaveFile members of the same names).
struct SaveStage {
    int app1HitSum = 0, app13HitSum = 0, app2HitSum = 0, soiHitSum = 0;
    int app1ThumbsLeft = 0, app13ThumbsLeft = 0, app2ThumbsLeft = 0, soiThumbsLeft = 0;
    int saveCount = 0;
    int thumbnailNo = 0;
    int thumbnailCount = 0;
    int16_t status = 0;
    int flow = 0;
};

// Scans `image` (the file itself, or an image cut out of it) into the job's lists. `originalSize`: the
// thumbnail recorder takes the damaged file's size, as for an image's SOI recorded in the file itself.
void scanImage(JpegJob& job, ScanKind kind, const ByteReader& image, int64_t start,
               bool originalSize = false);
// Empties the main and stray lists and starts the analysis counts of a new image.
void releaseAnalysis(JpegJob& job);
void releaseThumbnailList(JpegJob& job);

// The order check of the main list (imageSelector 1: from its second image on) or the thumbnail list.
unsigned validateMainList(const JpegJob& job, int imageSelector);
unsigned validateThumbnailList(const JpegJob& job);

// The repaired stream of `segments`, read from `source`, into `sink`; keeps the stream's table lookups.
// With the file's own tables, the lookups and the first scan's position stay as they were.
StreamResult writeStream(JpegJob& job, const ByteReader& source, SegmentRange segments, ByteSink& sink,
                         const StreamChoice& choice = {});

// The embedded image the segment flow takes for `slot` (ExtractSegmentThumbnail): a view into the file,
// empty when the node taken holds none. Counts the image off its kind.
ByteReader segmentThumbnail(const JpegJob& job, SaveStage& stage, int slot);
// The image of the next SOI holder from node `skip` on (ScanEmbeddedThumbnail), counted off; records the
// image's own SOI, as found in the file, in the thumbnail list.
ByteReader scannedThumbnail(JpegJob& job, SaveStage& stage, int skip);

// The save stage (SaveFile::SaveRepaired) and its two flows.
void saveRepaired(JpegJob& job, SaveStage& stage);
void saveWithSegmentThumbnails(JpegJob& job, SaveStage& stage);
void saveWithScannedThumbnails(JpegJob& job, SaveStage& stage);

// Copies a whole file into `target`; false when it is above the output limit, cannot be read, ends before
// the size it had when opened, or a write fails. (The save stage's door that copies a scratch file.)
bool copyFileInto(const QString& path, QFile& target);

// The photo's own thumbnail, as a picture of its luminance: the first image the Exif segment of the header of
// `file` places (where the header's segments chain from the file's SOI to it) that decodes clean; empty
// where there is none. Its decode is charged to `budget`.
PictureSketch ownThumbnailOf(const ByteReader& file, DecodeBudget& budget, StopPoll stop);
// The same for the job's file, looked for once; null where there is none.
const PictureSketch* ownThumbnail(JpegJob& job);

// The engine entry's work for a JPEG: the full scan and the save stage.
void repairJpeg(JpegJob& job);
// The header-rebuild fallback on the same file; true when the rebuilt photo decodes and is kept.
bool rebuildHeader(JpegJob& job);
// Where the photo was not made: its thumbnails are the whole embedded images the file holds, and only
// those. A thumbnail kept that did not decode whole is removed; each image the bytes show to be embedded
// (PhotoPosition::shownEmbeddedRuns, thumbnailsBeforePhotoHeader) that no thumbnail holds yet is kept when
// it decodes whole, under the first _[T<n>] name the file's outputs leave free. Notes whether the file
// ends before the photo. Returns the relative paths of the outputs removed.
QStringList keepWholeEmbeddedImages(JpegJob& job);
// Where the photo was made of a file whose SOI is gone: the thumbnails before the photo's header
// (thumbnailsBeforePhotoHeader) that decode whole and that no thumbnail holds yet are kept beside it, as
// above. Removes nothing.
void keepThumbnailsBeforePhoto(JpegJob& job);

} // namespace lumivex::jpeg
