#include "jpeg/JpegJob.h"

#include "common/Limits.h"
#include "common/OutputPlaces.h"
#include "common/RowStatus.h"
#include "jpeg/ExifImages.h"
#include "jpeg/JpegMarkers.h"
#include "jpeg/PhotoPosition.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace lumivex::jpeg {

namespace {

namespace limits = lumivex::limits;

const QString kThumbnailFolder = QLatin1String(places::kThumbnailFolderName);

// [start, start + length) of the file, or nothing where the range is empty or not inside it.
ByteReader imageAt(const ByteReader& file, int64_t start, int64_t length) {
    if (start <= 0 || length <= 0 || !file.contains(uint64_t(start), uint64_t(length)))
        return ByteReader();
    return file.sub(uint64_t(start), uint64_t(length));
}

SegmentRange imageOf(const SegmentList& list, int imageSelector) {
    const SegmentRange whole = wholeList(list);
    return imageSelector == 1 ? afterFirstImage(whole) : whole;
}

unsigned validate(const SegmentList& list, int imageSelector, const TableFacts& facts) {
    RecordedTables recorded;
    recorded.sofTq3 = facts.sofTq3;
    recorded.sofTq3Known = !facts.frameOfFewerComponents;
    recorded.dqtSegmentCount = facts.dqtSegmentCount;
    return validateOrder(imageOf(list, imageSelector), recorded);
}

bool endsWithPeg(const QString& name) {
    return name.right(3).compare(QLatin1String("peg"), Qt::CaseInsensitive) == 0;
}

// "/x.jpg" with number 1 gives "/x_[T1].jpg"; "/x.JPEG" gives "/x_[T1].jpeg".
QString thumbnailName(const QString& fileName, int number) {
    const bool peg = endsWithPeg(fileName);
    return fileName.left(fileName.size() - (peg ? 5 : 4)) + "_[T" + QString::number(number) + "]" +
           (peg ? ".jpeg" : ".jpg");
}

// Writes bytes to an output file; any short write makes the whole copy a failure.
bool writeAll(QFile& file, const char* data, int64_t size) {
    return size <= 0 || file.write(data, size) == size;
}

} // namespace

bool copyFileInto(const QString& path, QFile& target) {
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly) || in.size() > limits::kMaxOutputFileSize)
        return false;
    std::vector<char> buffer(size_t(std::min<int64_t>(in.size(), limits::kCopyChunkSize)));
    for (int64_t left = in.size(); left > 0;) {
        const qint64 got = in.read(buffer.data(), std::min<int64_t>(left, int64_t(buffer.size())));
        if (got <= 0 || !writeAll(target, buffer.data(), got))
            return false;
        left -= got;
    }
    return target.flush();
}

namespace {

// The buffer of the outputs held in memory, passed from one output of the thread to the next. It spans
// the whole bound from the start, which costs address space only: a page becomes memory when a stream
// first reaches it and stays for the next stream, and a longer stream never moves the bytes before it.
// Fresh pages for every photo cost as much as copying the photo on this machine's virtual memory.
struct SpareBuffer {
    std::unique_ptr<uint8_t[]> bytes;
    int64_t capacity = 0;
};
thread_local SpareBuffer t_spare;

} // namespace

OutputBuffer::OutputBuffer(const WorkFolder& folder, const QString& relativePath, WorkFolder::Name name,
                           int64_t memoryLimit)
    : m_folder(folder), m_wanted(relativePath), m_name(name), m_memoryLimit(memoryLimit) {
    m_bytes = std::move(t_spare.bytes);
    m_capacity = std::exchange(t_spare.capacity, 0);
}

void OutputBuffer::freeSpareBuffer() {
    t_spare = SpareBuffer();
}

OutputBuffer::~OutputBuffer() {
    if (m_capacity > t_spare.capacity) {
        t_spare.bytes = std::move(m_bytes);
        t_spare.capacity = m_capacity;
    }
}

bool OutputBuffer::toFile() {
    m_inFile = true;
    m_file = m_folder.create(m_wanted, m_name);
    const bool written = m_file.write(m_bytes.get(), m_held);
    m_held = 0;
    return written;
}

bool OutputBuffer::write(const uint8_t* data, int64_t size) {
    return m_tables.write(data, size);
}

bool OutputBuffer::store(const uint8_t* data, int64_t size) {
    // As the bytes pass, the stream is cut at m_endAt, loses its cut stretches and has its symbol mended: all
    // at positions of the stream as written without those changes, as its restart markers are put in order
    // behind them.
    if (m_endAt >= 0)
        size = std::min(size, std::max<int64_t>(m_endAt - m_sourceAt, 0));
    const int64_t from = m_sourceAt, to = m_sourceAt + size;
    m_sourceAt = to;
    int64_t at = from;
    for (const ByteRange& cut : m_cuts) {
        if (cut.end <= at || cut.begin >= to)
            continue;
        if (cut.begin > at && !storeMended(data + (at - from), at, cut.begin - at))
            return false;
        at = std::max(at, cut.end);
    }
    return at >= to || storeMended(data + (at - from), at, to - at);
}

bool OutputBuffer::storeMended(const uint8_t* data, int64_t at, int64_t size) {
    const bool frameFirst = m_frameSizeMend.at < m_mend.at;
    int64_t done = 0;
    for (const BytePatch& mend :
         {frameFirst ? m_frameSizeMend : m_mend, frameFirst ? m_mend : m_frameSizeMend}) {
        const int64_t mendAt = mend.at - at;
        if (mendAt < done || mendAt >= size)
            continue;
        if (!m_restarts.write(data + done, mendAt - done) || !m_restarts.write(&mend.value, 1))
            return false;
        done = mendAt + 1;
    }
    return m_restarts.write(data + done, size - done);
}

bool OutputBuffer::put(const uint8_t* data, int64_t size) {
    if (size > limits::kMaxOutputFileSize - m_written)
        return false;
    if (size == 0)
        return true;
    m_written += size;
    if (!m_inFile && size <= m_memoryLimit - m_held) {
        if (m_capacity < m_memoryLimit) {
            // Left uninitialised: only the pages written become memory.
            std::unique_ptr<uint8_t[]> larger(new uint8_t[size_t(m_memoryLimit)]);
            if (m_held > 0)
                std::memcpy(larger.get(), m_bytes.get(), size_t(m_held));
            m_bytes = std::move(larger);
            m_capacity = m_memoryLimit;
        }
        std::memcpy(m_bytes.get() + m_held, data, size_t(size));
        m_held += size;
        return true;
    }
    if (!m_inFile && !toFile())
        return false;
    return m_file.write(data, size);
}

void OutputBuffer::restart() {
    m_tables.restart();
    if (m_inFile)
        m_file.remove();
    m_file = OutputFile();
    m_inFile = false;
    m_held = 0;
    m_written = 0;
    m_sourceAt = 0;
    m_restarts.restart();
}

bool OutputBuffer::finish() {
    if (!m_tables.finish() || !m_restarts.finish())
        return false;
    if (m_endAt >= 0) {
        static const uint8_t eoi[] = {0xFF, 0xD9};
        if (m_sourceAt < m_endAt || !put(eoi, 2))
            return false;
    }
    return !m_inFile || m_file.close();
}

void OutputBuffer::written(StreamResult& stream) {
    m_ending.whole = stream.dataWhole;
    m_ending.cutShort = stream.dataCutShort;
    m_ending.ownEoiAt = stream.ownEoiAt;
    // What the filter put in between the scans counts with what the writer put in before them.
    stream.damagedHuffmanSegments += m_tables.damagedSegments();
    stream.tablesStandIn = stream.tablesStandIn || m_tables.tablesStandIn();
    stream.moreStandIns = stream.moreStandIns || m_tables.moreStandIns();
    stream.tablesAsTheyStand = stream.tablesAsTheyStand || m_tables.tablesAsTheyStand();
    stream.scansBeforeDamagedTables = m_tables.scansBeforeDamagedTables();
    // A symbol mended is a stand-in the data chose.
    stream.tablesStandIn = stream.tablesStandIn || m_mend.at >= 0;
    // A stream with a scan header mended is walked as one with a stand-in is: the data chose it.
    m_walkAlways = stream.tablesStandIn || stream.soundTablesNearKnown || m_tables.scanHeaderMended();
    m_damagedTables = stream.damagedHuffmanSegments > 0;
}

namespace {

// The bytes of an output's file, mapped for reading while the object lives: a stream that went on in its
// file is walked in place, its pages the file's own, not memory of the run. Empty where it cannot be.
class MappedStream {
public:
    explicit MappedStream(const QString& path) : m_file(path) {
        if (m_file.open(QIODevice::ReadOnly) && m_file.size() > 0 && m_file.size() <= limits::kMaxOutputFileSize)
            m_bytes = m_file.map(0, m_file.size());
    }
    ~MappedStream() {
        if (m_bytes)
            m_file.unmap(m_bytes);
    }
    MappedStream(const MappedStream&) = delete;
    MappedStream& operator=(const MappedStream&) = delete;
    ByteReader bytes() const { return m_bytes ? ByteReader(m_bytes, size_t(m_file.size())) : ByteReader(); }

private:
    QFile m_file;
    uchar* m_bytes = nullptr;
};

} // namespace

template <typename Walk>
auto OutputBuffer::onStream(Walk walk) const {
    if (!m_inFile)
        return walk(ByteReader(m_bytes.get(), size_t(m_held)));
    const MappedStream mapped(m_file.path());
    return walk(mapped.bytes());
}

namespace {

// The pictures of `stream` with a byte mended, paid from `pictures`; none where not given. The picture of
// the stream as it stands reads all of it where `asItStands` takes the decoder's report of it.
PictureSteps picturesOf(const ByteReader& stream, DecodeBudget* pictures, StopPoll stop,
                        std::optional<DecodeReport>* asItStands = nullptr) {
    if (!pictures)
        return {};
    return [&stream, pictures, stop, asItStands](const BytePatch& mend, const McuSpan& span) {
        return pictures->borderSteps(stream, mend, stop, span, mend.at < 0 ? asItStands : nullptr);
    };
}

} // namespace

BytePatch OutputBuffer::symbolMend(const ScanCheck& walked, StopPoll stop, ScanCheck* mended,
                                   DecodeBudget* pictures, std::optional<DecodeReport>* asWritten) const {
    return onStream([&](const ByteReader& stream) {
        return symbolOneBitOff(stream, m_ending, stop, &walked, mended,
                               picturesOf(stream, pictures, stop, asWritten));
    });
}

ScanHeaderMend OutputBuffer::scanHeaderMend(HeaderBits bits, const ScanCheck& walked, StopPoll stop,
                                            DecodeBudget* pictures) const {
    return onStream([&](const ByteReader& stream) {
        return scanHeaderOneBitOff(stream, bits, m_ending, stop, m_tables.tablesPutInAt(), &walked,
                                   picturesOf(stream, pictures, stop));
    });
}

ScanCheck OutputBuffer::walk(StopPoll stop, bool toTheEnd, const ScanCheck* earlier) const {
    return onStream(
        [&](const ByteReader& stream) { return checkScans(stream, m_ending, stop, toTheEnd, earlier); });
}

ScanCheck OutputBuffer::walkOn(StopPoll stop, const ScanCheck& walkedSoFar) const {
    return onStream(
        [&](const ByteReader& stream) { return checkScansOn(stream, m_ending, stop, walkedSoFar); });
}

ScanCheck OutputBuffer::walkAs(StopPoll stop, int samplingH, int samplingV) const {
    return onStream(
        [&](const ByteReader& stream) { return checkScansAs(stream, m_ending, stop, samplingH, samplingV); });
}

ScanCheck OutputBuffer::walkToFirstWrong(StopPoll stop, const ScanCheck* earlier) const {
    return onStream(
        [&](const ByteReader& stream) { return checkScansToFirstWrong(stream, m_ending, stop, earlier); });
}

FrameSizeFinding OutputBuffer::frameSize(const ScanCheck& walked, StopPoll stop,
                                         const ThumbnailShows& thumbnailShows) const {
    return onStream([&](const ByteReader& stream) {
        return frameSizeOneBitOff(stream, walked, m_ending, stop, thumbnailShows);
    });
}

TableStandIn OutputBuffer::soundTableStandIn(const ScanCheck& check, StopPoll stop) const {
    return onStream([&](const ByteReader& stream) {
        return lumivex::jpeg::soundTableStandIn(stream, check, m_ending, stop);
    });
}

DecodeReport OutputBuffer::decode(DecodeBudget& budget, DecodeBudget::Charge charge, StopPoll stop,
                                  const ScanCheck* walked, const DecodeReport* decoded) {
    DecodeReport report =
        decoded   ? *decoded
        : m_inFile ? budget.inspect(m_file.path(), charge, stop)
                   : budget.inspect(
                         QByteArray::fromRawData(reinterpret_cast<const char*>(m_bytes.get()), int(m_held)),
                         charge, stop);
    // Where the decoder met something (or could not decode it), where tables stand in for damaged ones, or
    // one looks like a known table a byte or two off: the data walked code by code.
    const bool cutOff = report.overBound || report.tooLarge || report.stopped;
    if (walked && walked->walked && !cutOff)
        report.scans = *walked;
    else if ((!report.decodes() || report.corruptData > 0 || m_walkAlways) && !cutOff)
        report.scans =
            onStream([&](const ByteReader& stream) { return checkScans(stream, m_ending, stop, false); });
    // What stands behind the place where the data first read wrong is no longer read in step, or is not
    // the photo's (another file's bytes): it tells nothing of the photo's tables.
    const ScanCheck& scans = report.scans;
    auto readInStepUpTo = [&](int scan) {
        return !scans.walked || scans.firstWrongScan == 0 || scans.firstWrongScan > scan;
    };
    // No output leans on tables it does not hold: one that needs the standard tables is sound with them,
    // or it is not kept.
    report.standardTablesAdded = m_tables.tablesAdded() != 0 && readInStepUpTo(m_tables.scansBeforeTablesAdded());
    if (report.standardTablesAdded && !report.readsClean()) {
        report.size = QSize();
        // The table it lacks is in the file: where no scan reads it, or damaged past reading (its counts
        // running past its segment) and left out.
        report.tablesDamaged = m_tables.looseTables() > 0 || m_damagedTables;
    }
    // Nor on a scan that lost its table: where the stream holds all its data, a table behind its last scan
    // (where no scan reads it) and data that does not read clean tell that a scan read another table;
    // one after the first, where the scans before it read right.
    if (report.decodes() && m_ending.whole && m_tables.looseTables() > 0 && !report.readsClean() &&
        (!scans.walked || scans.firstWrongScan > 1)) {
        report.size = QSize();
        report.tablesDamaged = true;
    }
    return report;
}

bool OutputBuffer::keep() {
    if (!m_inFile && !toFile()) {
        m_file.remove();
        return false;
    }
    return m_file.keep();
}

namespace {

// Where the photo's output goes below the work folder: its name, claimed for the run before the job.
QString photoRelativePath(const JpegJob& job) {
    return job.fileName.startsWith('/') ? job.fileName.mid(1) : job.fileName;
}

// Whether the bytes show `image`, a view into the file, to be an image embedded in the photo or appended
// to it. An image that may be the photo itself is never written out as a thumbnail. Most thumbnails lie in
// an APP segment of a header whose segments chain from the file's start: that is looked at first, and the
// whole file only for the others.
bool shownEmbedded(JpegJob& job, const ByteReader& image) {
    const ByteReader& file = job.input;
    if (image.size() == 0 || image.data() < file.data() || image.data() >= file.data() + file.size())
        return true; // nothing to write, and nothing of the file's
    const int64_t soi = image.data() - file.data();
    if (insideIntactAppSegment(file, soi))
        return true;
    if (!job.photoPosition)
        job.photoPosition = std::make_shared<const PhotoPosition>(file, job.stop);
    return job.photoPosition->showsEmbeddedImageAt(soi);
}

// Why the photo's stream `checked` was not kept, where its header is at fault: its tables (damaged, or
// lacking one the data needs) or the size its frame states. Otherwise, where its decode met damage in its
// image data, the data is damaged: a sample's header brings nothing to it.
void noteWhyThePhotoWasNotKept(JpegJob& job, const DecodeReport& checked) {
    if (checked.decodes())
        return;
    const bool tables = checked.tablesDamaged || tablesAtFault(checked.scans);
    job.photoTablesUnfit = job.photoTablesUnfit || checked.standardTablesAdded;
    job.photoTablesDamaged = job.photoTablesDamaged || tables;
    job.photoFrameSizeUnfit = job.photoFrameSizeUnfit || checked.frameSizeUnfit;
    job.photoDataDamaged =
        job.photoDataDamaged || (!tables && !checked.frameSizeUnfit && !checked.standardTablesAdded &&
                                 !checked.overBound && !checked.tooLarge && !checked.stopped &&
                                 (checked.corruptData > checked.dataEnded + checked.harmless ||
                                  (checked.scans.walked && checked.scans.firstWrong >= 0)));
}

void recordInvalidMainImage(JpegJob& job, SaveStage& stage) {
    if (!job.fileName.isEmpty())
        ++job.invalidFiles;
    stage.status = SavedItemStatus::InvalidFile;
    ++job.savedItemCount;
    ++stage.saveCount;
    job.tables.dhtReplacementLength = 0;
}

// Decodes up to its EOI with no sign of damage on the way: an image the file holds whole.
bool decodesWhole(const DecodeReport& checked) {
    return checked.decodes() && checked.corruptData == checked.harmless &&
           !(checked.scans.walked && checked.scans.firstWrong >= 0);
}

// One output: the stream of `segments` read from `source`, kept in the work folder at `relativePath` only
// when it decodes (`wholeOnly`: only when it decodes whole). After an output of the file could not be
// written nothing more of it is written; a thumbnail that could not be written is only left out.
void keepOutput(JpegJob& job, SaveStage& stage, const ByteReader& source, SegmentRange segments,
                const QString& relativePath, const QString& displayName, OutputRole role,
                bool wholeOnly = false) {
    if (job.writeError.failed())
        return;
    OutputWriteError& failure = role == OutputRole::Thumbnail ? job.thumbnailLeftOut : job.writeError;
    // The photo's own name was claimed for the run before the file came here. A thumbnail's name may meet
    // one of another input of the run (x.jpg and x.JPG both name theirs x_[T1].jpg): the later one then
    // goes under a name of its own instead of over the earlier one's file.
    const bool thumbnail = role == OutputRole::Thumbnail;
    OutputBuffer out(WorkFolder(job.workFolder, job.names), relativePath,
                     thumbnail ? WorkFolder::Name::Claim : WorkFolder::Name::Claimed, job.outputInMemoryUpTo);
    const DecodeReport checked = writeCheckedStream(
        job.decodeBudget, out,
        [&](ByteSink& sink, const StreamChoice& choice) {
            return writeStream(job, source, segments, sink, choice);
        },
        job.stop,
        role == OutputRole::Photo ? DataOwner::photoWith([&job] { return ownThumbnail(job); }) : DataOwner(),
        role == OutputRole::Photo ? job.photoStreamTrace : CheckedStreamTrace());
    const bool whole = decodesWhole(checked);
    const QSize size = wholeOnly && !whole ? QSize() : checked.size;
    if (out.writeError().failed()) {
        failure.keepFirst(out.writeError());
        return;
    }
    job.decodeOverBound = job.decodeOverBound || checked.overBound;
    job.photoTooLarge = job.photoTooLarge || (role == OutputRole::Photo && checked.tooLarge);
    if (!size.isValid()) {
        if (role == OutputRole::Photo)
            noteWhyThePhotoWasNotKept(job, checked);
        stage.status = SavedItemStatus::NotDecodable;
        ++job.savedItemCount;
        ++stage.saveCount;
        return;
    }
    if (!out.keep()) {
        failure.keepFirst(out.writeError());
        return;
    }
    const QString relative = out.relativePath();
    const QString shownName = relative == relativePath ? displayName : "/" + QFileInfo(relative).fileName();
    ++job.savedItemCount;
    ++stage.saveCount;
    job.savedItems.append({job.workFolder + "/" + relative, shownName, job.savedItemCount,
                           int16_t(stage.saveCount), int16_t(stage.thumbnailNo), stage.status,
                           int16_t(stage.flow)});
    job.listedNames.append(shownName);
    job.outputs.append({relative, role, FileKind::Jpeg, size});
    const ByteReader& file = job.input;
    if (thumbnail && source.data() >= file.data() && source.data() < file.data() + file.size()) {
        const int64_t begin = source.data() - file.data();
        job.thumbnailsKept.push_back({begin, begin + int64_t(source.size()), whole, relative, shownName});
    }
}

} // namespace

void scanImage(JpegJob& job, ScanKind kind, const ByteReader& image, int64_t start, bool originalSize) {
    const bool thumbnailList = kind == ScanKind::Thumbnail;
    SegmentList& list = thumbnailList ? job.thumbList : job.mainList;
    ScanInputs in;
    in.fileSize = job.analysedSize;
    in.recordFileSize = originalSize ? job.originalSize : in.fileSize;
    in.scanEmbedded = job.scanEmbedded;
    in.listHasNodes = !list.empty();
    // A main list that holds segments takes more only while a run is going.
    in.appendsAllowed = thumbnailList || job.runGoing;
    in.stop = job.stop;
    if (kind == ScanKind::Full)
        job.originalSize = in.fileSize;
    // What the table lookups knew of an earlier image goes: each scan describes the image it reads.
    resetTableMatch(job.tables);

    MarkerScan scan = scanMarkers(kind, image, start, job.context, in);

    job.shortDht = scan.shortDht;
    job.dqtSeen = scan.dqtSeen;
    job.secondSoi = scan.secondSoi;
    if (kind == ScanKind::Full)
        job.scanEmbedded = scan.scanEmbedded;
    if (originalSize && scan.recorderCalled)
        job.analysedSize = job.originalSize;
    if (scan.sosFound)
        job.sosOffset = scan.sosOffset;
    // The counts and prefixes describe the image this scan read, no earlier one.
    std::memcpy(job.facts.dqtPrefixes, scan.tables.dqtPrefixes, sizeof job.facts.dqtPrefixes);
    job.facts.dqtSegmentCount = scan.tables.dqtSegmentCount;
    job.facts.dhtSegmentCount = scan.tables.dhtSegmentCount;
    if (scan.tables.sofTq3Set) {
        job.facts.sofTq3 = scan.tables.sofTq3;
        job.facts.sofTq3Set = true;
    }
    job.facts.frameOfFewerComponents = scan.tables.frameOfFewerComponents;
    job.facts.thumbnailsFound = job.facts.thumbnailsFound || scan.tables.thumbnailsFound;
    list.insert(list.end(), std::make_move_iterator(scan.segments.begin()),
                std::make_move_iterator(scan.segments.end()));
    job.strays.insert(job.strays.end(), scan.strays.begin(), scan.strays.end());
}

void releaseAnalysis(JpegJob& job) {
    job.mainList.clear();
    job.strays.clear();
    job.context.mainNodes = 0;
    job.context.strayMarkers = 0;
    job.context.mainOverLimit = false;
    job.facts.dqtSegmentCount = 0;
    job.facts.dhtSegmentCount = 0;
    job.facts.dqtPrefixes[0][0] = 0;
    job.facts.dqtPrefixes[1][0] = 0;
    TableState& t = job.tables;
    t.quantLookupPending = 1;
    t.dhtSegmentCount = 0;
    t.dqtMode = 0;
    std::fill(std::begin(t.dhtTableOffsets), std::end(t.dhtTableOffsets), 0);
    t.dhtReplacementLength = 0;
    t.dqtSegmentCount = 0;
    t.dqtRebuildIndex = 0;
    t.quantTwoTableFilled = 0;
    t.quantThreeTableFilled = 0;
    t.dqtPrefixes[0][0] = 0;
    t.dqtPrefixes[1][0] = 0;
}

void releaseThumbnailList(JpegJob& job) {
    job.thumbList.clear();
    job.context.thumbNodes = 0;
    job.context.thumbOverLimit = false;
}

unsigned validateMainList(const JpegJob& job, int imageSelector) {
    if (job.context.mainOverLimit)
        return 0;
    return validate(job.mainList, imageSelector, job.facts);
}

unsigned validateThumbnailList(const JpegJob& job) {
    if (job.context.thumbOverLimit)
        return 0;
    return validate(job.thumbList, 0, job.facts);
}

StreamResult writeStream(JpegJob& job, const ByteReader& source, SegmentRange segments, ByteSink& sink,
                         const StreamChoice& choice) {
    if (choice.tables == TableChoice::Own) {
        // The job's lookups stay as the catalogue's stream left them.
        TableState state = job.tables;
        OwnTables own;
        return writeRepairedStream(source, segments, job.strays, state, own, sink, choice);
    }
    KnownTableCatalogues catalogues;
    const StreamResult result =
        writeRepairedStream(source, segments, job.strays, job.tables, catalogues, sink, choice);
    if (result.firstScanAt >= 0)
        job.outSosOffset = result.firstScanAt;
    return result;
}

ByteReader segmentThumbnail(const JpegJob& job, SaveStage& stage, int slot) {
    for (const Segment& node : job.mainList) {
        const uint16_t m = node.m_nMarker;
        const bool slotFilled = node.embeddedLength(slot) > 0 && node.embeddedStart(slot) != 0;
        int* left = nullptr;
        if (m == kApp1 && slotFilled && stage.app1ThumbsLeft > 0)
            left = &stage.app1ThumbsLeft;
        else if (m == kApp2 && slotFilled && stage.app2ThumbsLeft > 0)
            left = &stage.app2ThumbsLeft;
        else if (m == kApp13 && stage.app13ThumbsLeft > 0)
            left = &stage.app13ThumbsLeft;
        else if (m == kSoi && slotFilled && stage.soiThumbsLeft > 0 && node.m_bHoldsEmbedded == 1)
            left = &stage.soiThumbsLeft;
        if (!left)
            continue;
        --*left;
        return imageAt(job.input, node.embeddedStart(slot), node.embeddedLength(slot));
    }
    return ByteReader();
}

namespace {

// Index in the main list of the first SOI holder from node `skip` on that the scanned flow may take while
// images of its kind are left, or the list's size when there is none.
size_t scannedHolder(const JpegJob& job, const SaveStage& stage, int skip) {
    for (size_t i = size_t(std::max(skip, 0)); i < job.mainList.size(); ++i) {
        const Segment& node = job.mainList[i];
        if (node.m_nMarker == kSoi && node.m_bHoldsEmbedded == 1 && node.embeddedLength(0) > 0 &&
            node.embeddedStart(0) != 0 && stage.soiThumbsLeft > 0)
            return i;
    }
    return job.mainList.size();
}

} // namespace

ByteReader scannedThumbnail(JpegJob& job, SaveStage& stage, int skip) {
    const ByteReader& file = job.input;
    ByteReader image;
    int64_t from = 0;
    const size_t holder = scannedHolder(job, stage, skip);
    if (holder < job.mainList.size()) {
        const Segment& node = job.mainList[holder];
        --stage.soiThumbsLeft;
        image = imageAt(file, node.embeddedStart(0), node.embeddedLength(0));
        from = node.embeddedStart(0) - 1;
    }
    // The image's own SOI, as it stands in the file, opens the thumbnail list; its search takes the
    // whole file's size.
    const int64_t size = job.originalSize;
    for (int64_t p = from; p < size; ++p) {
        if ((p & 0xFFFF) == 0 && job.stop.requested())
            break;
        if (file.byteAt(size_t(p)) != 0xFF)
            continue;
        if (wordAt(file, p) != kSoi || !isImageOpeningMarker(wordAt(file, p + 2)))
            continue;
        job.analysedSize = job.originalSize;
        RecordInputs in;
        in.thumbnailList = true;
        in.fileSize = job.analysedSize;
        in.scanEmbedded = job.scanEmbedded;
        in.listHasNodes = !job.thumbList.empty();
        in.stop = job.stop;
        TableFacts facts = job.facts;
        Segment segment;
        if (recordSegment(file, p, kSoi, wordAt(file, p + 2), in, job.context, facts, segment)) {
            job.facts = facts;
            job.thumbList.push_back(std::move(segment));
        }
        break; // the image is open; the walk would only look for its end
    }
    return image;
}

void saveRepaired(JpegJob& job, SaveStage& stage) {
    stage = SaveStage();
    if (job.stop.requested())
        return;
    for (const Segment& n : job.mainList) {
        if (n.m_nMarker == kApp1)
            stage.app1HitSum += n.m_nApp1Hits;
        else if (n.m_nMarker == kApp2)
            stage.app2HitSum += n.m_nApp2Hits;
        else if (n.m_nMarker == kApp13)
            stage.app13HitSum += n.m_nApp13Hits;
        else if (n.m_nMarker == kSoi && n.m_bHoldsEmbedded == 1)
            stage.soiHitSum += n.m_nSoiHits;
    }
    stage.app1ThumbsLeft = stage.app1HitSum / 2;
    stage.app2ThumbsLeft = stage.app2HitSum / 2;
    stage.app13ThumbsLeft = stage.app13HitSum / 2;
    stage.soiThumbsLeft = stage.soiHitSum / 2;
    stage.thumbnailCount = (stage.app1HitSum + stage.app2HitSum + stage.app13HitSum + stage.soiHitSum) / 2;

    if (stage.app1ThumbsLeft == 0 && stage.app2ThumbsLeft == 0 && stage.app13ThumbsLeft == 0 &&
        job.scanEmbedded) {
        saveWithScannedThumbnails(job, stage);
        return;
    }
    stage.thumbnailCount = std::min(stage.thumbnailCount, 2);
    stage.thumbnailNo = 1;
    if (job.thumbnailsOn && job.facts.thumbnailsFound)
        stage.thumbnailNo = stage.thumbnailCount == 2 ? 3 : 2;
    saveWithSegmentThumbnails(job, stage);
}

void saveWithSegmentThumbnails(JpegJob& job, SaveStage& stage) {
    if (job.stop.requested())
        return;
    stage.status = SavedItemStatus::SavedSegmentFlow;
    stage.flow = 0;
    if (validateMainList(job, 0) == 0) {
        recordInvalidMainImage(job, stage);
    } else {
        keepOutput(job, stage, job.input, wholeList(job.mainList), photoRelativePath(job), job.fileName,
                   OutputRole::Photo);
    }

    if (job.thumbnailsOn && job.facts.thumbnailsFound && stage.thumbnailCount >= 1) {
        // Every complete embedded image, in file order, becomes a thumbnail of its own: none is dropped
        // and none is written over another.
        struct Embedded {
            int32_t start, length;
        };
        std::vector<Embedded> images;
        for (const Segment& n : job.mainList) {
            const uint16_t m = n.m_nMarker;
            if (!(m == kApp1 || m == kApp2 || m == kApp13 || (m == kSoi && n.m_bHoldsEmbedded == 1)))
                continue;
            for (int slot = 0; slot < int(n.m_nEmbeddedStart.size()); ++slot) {
                if (n.embeddedStart(slot) > 0 && n.embeddedLength(slot) > 0 &&
                    int(images.size()) < limits::Jpeg::kMaxThumbnailPasses)
                    images.push_back({n.embeddedStart(slot), n.embeddedLength(slot)});
            }
        }
        for (size_t i = 0; i < images.size() && !job.stop.requested() && !job.writeError.failed(); ++i) {
            // The thumbnail is read where it lies in the file: its scan and its stream take its bytes.
            const ByteReader image = imageAt(job.input, images[i].start, images[i].length);
            if (!shownEmbedded(job, image))
                continue;
            const QString name = thumbnailName(job.fileName, int(i) + 1);
            // The first thumbnail's segments join the photo's in the main list and are written from behind
            // the photo; every later one is analysed on its own.
            if (i > 0)
                releaseAnalysis(job);
            job.analysedSize = int64_t(image.size());
            scanImage(job, ScanKind::Rescan, image, 0);
            keepOutput(job, stage, image, imageOf(job.mainList, i == 0 ? 1 : 2), kThumbnailFolder + name,
                       name, OutputRole::Thumbnail);
        }
        stage.thumbnailCount = 0;
    }
}

void saveWithScannedThumbnails(JpegJob& job, SaveStage& stage) {
    stage.status = SavedItemStatus::SavedScanFlow;
    stage.flow = 1;
    // The thumbnail list is empty here: the photo of a file with several images is invalid, and the
    // header rebuild may still recover it.
    if (validateThumbnailList(job) == 0)
        recordInvalidMainImage(job, stage);
    if (job.thumbnailsOn && job.facts.thumbnailsFound) {
        stage.thumbnailNo = 1;
        // Each pass takes the holder behind the one taken before, so that no image is written twice. (The
        // photo's own image at the file's start is counted among the images but is no holder's to take.)
        size_t next = 0;
        for (int pass = 0; stage.thumbnailCount >= 1 && pass < limits::Jpeg::kMaxThumbnailPasses; ++pass) {
            if (job.stop.requested() || job.writeError.failed())
                break;
            const size_t holder = scannedHolder(job, stage, int(next));
            if (holder == job.mainList.size())
                break; // every holder has had its pass
            next = holder + 1;
            const QString name = thumbnailName(job.fileName, stage.thumbnailNo);
            const ByteReader image = scannedThumbnail(job, stage, int(holder));
            if (shownEmbedded(job, image)) {
                job.analysedSize = int64_t(image.size());
                scanImage(job, ScanKind::Thumbnail, image, 0);
                keepOutput(job, stage, image, wholeList(job.thumbList), kThumbnailFolder + name, name,
                           OutputRole::Thumbnail);
            }
            releaseThumbnailList(job);
            --stage.thumbnailCount;
            ++stage.thumbnailNo;
        }
    }
}

PictureSketch ownThumbnailOf(const ByteReader& file, DecodeBudget& budget, StopPoll stop) {
    const int64_t size = int64_t(file.size());
    if (size < 4 || wordAt(file, 0) != 0xFFD8)
        return {};
    // Exif images tried at most: the thumbnail, then a preview.
    constexpr size_t kImagesTried = 2;
    for (int64_t p = 2; p + 4 <= size && file.byteAt(size_t(p)) == 0xFF;) {
        const uint8_t code = file.byteAt(size_t(p) + 1);
        const int64_t length = wordAt(file, p + 2);
        if (code == 0xDA || code == 0xD9 || isFrameCode(code) || length < 2)
            break;
        if (code == 0xE1) {
            const ExifImages exif = exifImages(file, p);
            for (size_t i = 0; i < exif.imageStarts.size() && i < kImagesTried; ++i) {
                const int64_t start = exif.imageStarts[i];
                if (start <= p || start >= size)
                    continue;
                PictureSketch sketch = budget.luminance(file.from(uint64_t(start)), stop);
                if (!sketch.empty())
                    return sketch;
            }
            if (!exif.imageStarts.empty())
                break;
        }
        p += 2 + length;
    }
    return {};
}

const PictureSketch* ownThumbnail(JpegJob& job) {
    if (!job.ownThumbnailLookedFor) {
        job.ownThumbnailLookedFor = true;
        PictureSketch sketch = ownThumbnailOf(job.input, job.decodeBudget, job.stop);
        if (!sketch.empty())
            job.ownThumbnail = std::make_shared<const PictureSketch>(std::move(sketch));
    }
    return job.ownThumbnail.get();
}

void repairJpeg(JpegJob& job) {
    job.analysedSize = int64_t(job.input.size());
    scanImage(job, ScanKind::Full, job.input, 0);
    SaveStage stage;
    saveRepaired(job, stage);
}

bool rebuildHeader(JpegJob& job) {
    if (job.writeError.failed())
        return false;
    // The starts are the photo's, never an embedded image's; the first one decides.
    const std::vector<int64_t> starts = headerRebuildStarts(job.input, job.stop);
    if (starts.empty())
        return false;
    const int64_t start = starts.front();
    // The photo's colours go with its tables where its Adobe segment lies before them.
    const int64_t adobe = adobeSegmentChainedTo(job.input, start, job.stop);
    OutputBuffer out(WorkFolder(job.workFolder, job.names), photoRelativePath(job), WorkFolder::Name::Claimed,
                     job.outputInMemoryUpTo);
    // FF D8, the photo's Adobe segment if it has one, and the file from `start` on, with the byte `mend`
    // stands for put in (a position of the written stream).
    auto write = [&](BytePatch mend) {
        const uint8_t* const from = job.input.data() + start;
        const int64_t head = 2 + (adobe < 0 ? 0 : kAdobeSegmentSize);
        const int64_t size = int64_t(job.input.size()) - start, mendAt = mend.at - head;
        if (!out.write(reinterpret_cast<const uint8_t*>("\xFF\xD8"), 2) ||
            !(adobe < 0 || out.write(job.input.data() + adobe, kAdobeSegmentSize)))
            return false;
        if (mendAt < 0 || mendAt >= size)
            return out.write(from, size) && out.finish();
        return out.write(from, mendAt) && out.write(&mend.value, 1) &&
               out.write(from + mendAt + 1, size - mendAt - 1) && out.finish();
    };
    DecodeReport checked =
        write({}) ? out.decode(job.decodeBudget, DecodeBudget::Charge::Pay, job.stop) : DecodeReport();
    // As for the photo's own stream: where a size one bit off the stated one reads its data clean, the frame
    // takes it.
    const DataOwner owner = DataOwner::photoWith([&job] { return ownThumbnail(job); });
    FrameSizeFinding frameSize;
    PhotoDataVerdict verdict = judgeWrittenData(checked, out, owner, job.stop, &frameSize);
    if (!verdict.pictureMade && frameSize.mend.at >= 0) {
        out.restart();
        const DecodeReport mended = write(frameSize.mend)
                                        ? out.decode(job.decodeBudget, DecodeBudget::Charge::Pay, job.stop,
                                                     frameSize.walk.readsClean() ? &frameSize.walk : nullptr)
                                        : DecodeReport();
        if (mended.readsClean()) {
            checked = mended;
            verdict = PhotoDataVerdict();
        }
    }
    if (!verdict.pictureMade)
        checked = noPictureMade(checked, verdict);
    // The file's own tables go in as they stand: where one of them is no encoder's and no photo came of the
    // stream, that table is damaged (whatever table the stream then lacked, or the data it read wrong).
    const bool cutOff = checked.overBound || checked.tooLarge || checked.stopped;
    if (!checked.size.isValid() && !cutOff && out.headerTablesDamaged())
        checked.tablesDamaged = true;
    const QSize size = checked.size;
    job.decodeOverBound = job.decodeOverBound || checked.overBound;
    job.photoTooLarge = job.photoTooLarge || checked.tooLarge;
    noteWhyThePhotoWasNotKept(job, checked);
    // An output that does not decode is no repair: it leaves nothing in the work folder.
    if (size.isValid() && out.keep()) {
        job.listedNames.append(job.fileName);
        job.outputs.append({out.relativePath(), OutputRole::Photo, FileKind::Jpeg, size});
        return true;
    }
    job.writeError = out.writeError();
    return false;
}

namespace {

// Each of `runs` (in order of their SOI) that decodes whole and that no thumbnail of the file holds yet
// becomes a thumbnail, under the first _[T<n>] name the file's outputs leave free.
void keepWholeRuns(JpegJob& job, const std::vector<ImageRun>& runs) {
    const auto& kept = job.thumbnailsKept;
    auto insideKept = [&](int64_t at) {
        return std::any_of(kept.begin(), kept.end(),
                           [&](const KeptThumbnail& k) { return at >= k.begin && at < k.end; });
    };
    auto nameFree = [&](const QString& name) {
        const QString relative = kThumbnailFolder + name;
        return std::none_of(job.outputs.begin(), job.outputs.end(),
                            [&](const RepairOutput& o) { return o.relativePath == relative; });
    };
    const ByteReader& file = job.input;
    const int64_t size = int64_t(file.size());
    SaveStage stage;
    stage.status = SavedItemStatus::SavedSegmentFlow;
    int number = 0;
    int passes = 0;
    // An embedded image whose check the file's size does not pay for is only left out.
    const bool overBound = job.decodeOverBound;
    // The file's own image list is done with: each image is read on its own, as a file of its own.
    job.scanEmbedded = false;
    for (const ImageRun& run : runs) {
        if (job.stop.requested() || job.writeError.failed() || ++passes > limits::Jpeg::kMaxThumbnailPasses)
            break;
        // An image that runs to the file's end without its EOI is cut short; one inside an image kept is
        // part of it.
        if (run.end > size || run.end - run.begin < 4 || wordAt(file, run.end - 2) != kEoi ||
            insideKept(run.begin))
            continue;
        QString name;
        do
            name = thumbnailName(job.fileName, ++number);
        while (!nameFree(name));
        const ByteReader image = imageAt(file, run.begin, run.end - run.begin);
        releaseAnalysis(job);
        job.analysedSize = int64_t(image.size());
        scanImage(job, ScanKind::Rescan, image, 0);
        stage.thumbnailNo = number;
        const size_t before = kept.size();
        keepOutput(job, stage, image, wholeList(job.mainList), kThumbnailFolder + name, name,
                   OutputRole::Thumbnail, true);
        if (kept.size() == before)
            --number; // its name stays free
    }
    job.decodeOverBound = overBound;
}

} // namespace

QStringList keepWholeEmbeddedImages(JpegJob& job) {
    if (!job.photoPosition)
        job.photoPosition = std::make_shared<const PhotoPosition>(job.input, job.stop);
    const PhotoPosition& photo = *job.photoPosition;
    job.photoCutOff = photo.photoCutOff();
    QStringList removed;
    if (job.stop.requested() || job.writeError.failed())
        return removed;
    const WorkFolder folder(job.workFolder, job.names);
    auto forget = [&](const KeptThumbnail& kept) {
        folder.remove(kept.relativePath);
        removed << kept.relativePath;
        job.listedNames.removeOne(kept.shownName);
        for (int i = 0; i < job.outputs.size(); ++i) {
            if (job.outputs[i].relativePath == kept.relativePath) {
                job.outputs.removeAt(i);
                break;
            }
        }
        const QString path = job.workFolder + "/" + kept.relativePath;
        for (int i = 0; i < job.savedItems.size(); ++i) {
            if (job.savedItems[i].path == path) {
                job.savedItems.removeAt(i);
                break;
            }
        }
    };
    // A thumbnail cut short, or damaged, shows less than the file holds of that image.
    auto& kept = job.thumbnailsKept;
    for (auto it = kept.begin(); it != kept.end();) {
        if (it->whole) {
            ++it;
            continue;
        }
        forget(*it);
        it = kept.erase(it);
    }
    if (!job.thumbnailsOn)
        return removed;
    std::vector<ImageRun> runs = photo.shownEmbeddedRuns();
    for (const ImageRun& run : thumbnailsBeforePhotoHeader(job.input, job.stop)) {
        if (run.begin != photo.photoSoi() &&
            std::none_of(runs.begin(), runs.end(), [&](const ImageRun& r) { return r.begin == run.begin; }))
            runs.push_back(run);
    }
    std::sort(runs.begin(), runs.end(), [](const ImageRun& a, const ImageRun& b) { return a.begin < b.begin; });
    keepWholeRuns(job, runs);
    return removed;
}

void keepThumbnailsBeforePhoto(JpegJob& job) {
    if (!job.thumbnailsOn || job.stop.requested() || job.writeError.failed())
        return;
    std::vector<ImageRun> runs = thumbnailsBeforePhotoHeader(job.input, job.stop);
    if (!runs.empty()) {
        // The photo is never one of its own thumbnails.
        if (!job.photoPosition)
            job.photoPosition = std::make_shared<const PhotoPosition>(job.input, job.stop);
        const int64_t photoSoi = job.photoPosition->photoSoi();
        runs.erase(
            std::remove_if(runs.begin(), runs.end(), [&](const ImageRun& r) { return r.begin == photoSoi; }),
            runs.end());
    }
    keepWholeRuns(job, runs);
}

} // namespace lumivex::jpeg
