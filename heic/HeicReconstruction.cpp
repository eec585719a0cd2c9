/*
 * Takes one damaged HEIC at a time from check to finished output, keeping the open file, tile
 * table and box order in the object between calls. CheckHeic followed by RebuildHeic uses the
 * file's own boxes, while RebuildHeicFromSample takes them from a sample; either one writes a
 * header to a new output. CopyHeicImageData must come next: it appends the tile data, keeps or
 * discards the output and resets the state. The layout flags live in g_data and outlast that
 * reset.
 */
#include "heic/HeicReconstruction.h"

#include "app/GlobalData.h"
#include "common/Limits.h"
#include "common/OutputPlaces.h"
#include "heic/HeicBoxes.h"
#include "heic/HeicHeader.h"

#include <QDebug>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <vector>

using heic::BoxOrder;
using lumivex::ByteReader;

namespace {

const QString kHeicFolder = QLatin1String(lumivex::places::kHeicFolderName);

// Hands over the address of the flag, not its present value, so a request raised during a scan can
// still be seen.
lumivex::StopPoll runStop() {
    return lumivex::StopPoll(&g_data.m_bStopRequested);
}

int* layoutFlags() {
    return g_data.m_bHeicLayout;
}

void clearLayoutFlags() {
    // The same array goes to functions that take heic::kLayoutCount entries, so the two counts
    // must agree.
    std::fill(layoutFlags(), layoutFlags() + kHeicLayoutCount, 0);
}

} // namespace

HeicReconstruction::HeicReconstruction() = default;

// An output that was not completed is removed with it.
HeicReconstruction::~HeicReconstruction() = default;

// The bytes 12 34 (hex) give 0x1234 in big-endian order and 0x3412 otherwise.
uint16_t HeicReconstruction::ReadU16(const uint8_t* bytes, int bigEndian) {
    return bigEndian ? uint16_t(bytes[0] << 8 | bytes[1]) : uint16_t(bytes[1] << 8 | bytes[0]);
}

// Adapter state <-> core values: the tile table lives in this object's fields and m_nHeicTileCount.
void HeicReconstruction::scanTiles(const ByteReader& file) {
    const heic::TileScan scan = heic::scanTiles(file, runStop());
    m_nFileSize = scan.fileSize;
    m_nFilePos = scan.endPos;
    m_nCopyPos = scan.copyPos;
    std::copy(std::begin(scan.sizes), std::end(scan.sizes), std::begin(m_nTileSizes));
    std::copy(std::begin(scan.offsets), std::end(scan.offsets), std::begin(m_nTileOffsets));
    m_nHeicTileCount = scan.count;
    m_endsBeforeItsData = scan.tileCutShort || heic::boxesRunPastTheEnd(file, runStop());
}

// Turns the fields back into the value scanTiles stored. tileCutShort is not among them and keeps
// its default.
heic::TileScan HeicReconstruction::tileScan() const {
    heic::TileScan scan;
    scan.fileSize = m_nFileSize;
    scan.endPos = m_nFilePos;
    scan.copyPos = m_nCopyPos;
    scan.count = m_nHeicTileCount;
    std::copy(std::begin(m_nTileSizes), std::end(m_nTileSizes), std::begin(scan.sizes));
    std::copy(std::begin(m_nTileOffsets), std::end(m_nTileOffsets), std::begin(scan.offsets));
    return scan;
}

bool HeicReconstruction::classify() {
    // setLayoutFlagsForCount only raises flags, so those of the previous file have to go first.
    clearLayoutFlags();
    return heic::setLayoutFlagsForCount(m_nHeicTileCount, layoutFlags());
}

bool HeicReconstruction::FoundKnownTileLayout() const {
    // A local array lets this query leave the flags in g_data alone.
    int flags[heic::kLayoutCount] = {};
    return heic::setLayoutFlagsForCount(m_nHeicTileCount, flags);
}

// On success returns 1 and leaves the file open, as RebuildHeic and CopyHeicImageData read from
// it. On failure returns 0 with the file closed; m_bHeicUnsupported then tells an unmatched tile
// count from the other causes.
int HeicReconstruction::CheckHeic(QString path) {
    clearLayoutFlags();
    g_data.m_bHeicCheckOk = 0;
    g_data.m_bHeicUnsupported = 0;
    m_nHeicTileCount = 0;
    m_damaged.close();
    qDebug() << path;
    if (m_damaged.open(path) != lumivex::InputFile::OpenResult::Ok)
        return 0;

    const ByteReader file = m_damaged.reader();
    scanTiles(file);
    if (!classify()) {
        g_data.m_bHeicUnsupported = 1;
        m_damaged.close();
        return 0;
    }
    const heic::BoxOrderResult order = heic::testBoxOrder(file, runStop());
    if (order.order == BoxOrder::None) {
        m_damaged.close();
        return 0;
    }
    if (order.order == BoxOrder::MetaFirst) {
        m_bHeicMetaBeforeMdat = true;
        m_nHeicMetaPos = order.metaPos;
        m_nHeicMetaToIinf = order.metaToIinf;
    } else {
        m_bHeicMdatBeforeMeta = true;
    }
    g_data.m_bHeicCheckOk = 1;
    return 1;
}

void HeicReconstruction::ScanHeicTiles(QString path) {
    m_damaged.close();
    if (m_damaged.open(path) != lumivex::InputFile::OpenResult::Ok) {
        // Scanning an empty reader replaces the tile table, so that of an earlier file is not
        // taken for this one's.
        scanTiles(ByteReader());
        return;
    }
    scanTiles(m_damaged.reader());
}

// Opens the file locally and leaves m_damaged alone, but does overwrite the tile table and the
// layout flags. The count is returned even when it matches no layout.
int HeicReconstruction::ClassifyHeicLayout(QString path) {
    m_nHeicTileCount = 0;
    clearLayoutFlags();
    lumivex::InputFile file;
    if (file.open(path) != lumivex::InputFile::OpenResult::Ok)
        return 0;
    scanTiles(file.reader());
    classify();
    return int(m_nHeicTileCount);
}

// The return value is 0 in every case; the result is in the order flags and sample fields. When no
// order is found nothing is set, so the caller has to clear the flags beforehand.
int HeicReconstruction::ParseSampleHeicBoxes(QString samplePath) {
    lumivex::InputFile sample;
    if (sample.open(samplePath) != lumivex::InputFile::OpenResult::Ok)
        return 0;
    const heic::BoxOrderResult order = heic::testBoxOrder(sample.reader(), runStop());
    if (order.order == BoxOrder::MetaFirst) {
        m_bHeicMetaBeforeMdat = true;
        m_nSampleHeicMetaPos = order.metaPos;
        m_nSampleHeicMetaToIinf = order.metaToIinf;
    } else if (order.order == BoxOrder::MdatFirst) {
        m_bHeicMdatBeforeMeta = true;
    }
    return 0;
}

QByteArray HeicReconstruction::buildHeader(const ByteReader& source, BoxOrder order, uint32_t metaToIinf,
                                           const heic::FileOrientation* photoOrientation) {
    const heic::BuiltHeader built =
        heic::buildHeader(source, order, metaToIinf, tileScan(), layoutFlags(), runStop(), photoOrientation);
    // Kept for CopyHeicImageData, which must append the data that fits the order and tile records
    // of this header.
    m_builtOrder = built.order;
    m_builtTileRecords = built.tileRecords;
    return built.bytes;
}

// Leaves m_output open behind the header so that the tile data can follow. An empty result means
// that nothing is left to append to.
QString HeicReconstruction::writeOutputHeader(const QString& fileName, const QByteArray& header) {
    const QString work = g_data.m_strTempRepairedPath;
    if (work.isEmpty())
        return {};
    m_output = lumivex::WorkFolder(work, &g_data.m_runOutputNames).create(kHeicFolder + "/" + fileName);
    if (!m_output.write(header.constData(), header.size())) {
        // The error has to be taken before discardOutput touches the file.
        m_writeError.keepFirst(m_output.error());
        discardOutput();
        return {};
    }
    // The name is read back from the created file, so it holds even if that differs from the one
    // asked for. The extra 1 drops the slash after the folder.
    m_strHeicOutputName = m_output.relativePath().mid(kHeicFolder.size() + 1);
    return m_strHeicOutputName;
}

void HeicReconstruction::discardOutput() {
    m_output.remove();
    m_strHeicOutputName.clear();
}

QString HeicReconstruction::RebuildHeic(QString path) {
    const BoxOrder order = m_bHeicMetaBeforeMdat   ? BoxOrder::MetaFirst
                           : m_bHeicMdatBeforeMeta ? BoxOrder::MdatFirst
                                                   : BoxOrder::None;
    if (!m_damaged.isOpen() || order == BoxOrder::None)
        return {};
    const QByteArray header = buildHeader(m_damaged.reader(), order, m_nHeicMetaToIinf);
    // The distance is used up here; another rebuild needs a new CheckHeic.
    if (order == BoxOrder::MetaFirst)
        m_nHeicMetaToIinf = 0;
    if (header.isEmpty())
        return {};
    // Only the last suffix is replaced: "a.b.jpg" becomes "a.b.heic".
    return writeOutputHeader(QFileInfo(path).completeBaseName() + ".heic", header);
}

QString HeicReconstruction::RebuildHeicFromSample(QString path, QString samplePath) {
    // The sample alone decides the box order; a flag left by an earlier check must not choose the branch.
    m_bHeicMetaBeforeMdat = m_bHeicMdatBeforeMeta = false;
    ParseSampleHeicBoxes(samplePath);
    // Refreshes the tile table and opens the damaged file, but does not classify: the header is
    // built with the layout flags left by the last CheckHeic or ClassifyHeicLayout.
    ScanHeicTiles(path);
    const BoxOrder order = m_bHeicMetaBeforeMdat   ? BoxOrder::MetaFirst
                           : m_bHeicMdatBeforeMeta ? BoxOrder::MdatFirst
                                                   : BoxOrder::None;
    lumivex::InputFile sample;
    if (order == BoxOrder::None || sample.open(samplePath) != lumivex::InputFile::OpenResult::Ok)
        return {};
    // The photo keeps its own turn where the damaged file still shows it, not the sample's.
    const heic::FileOrientation own(m_damaged.isOpen() ? m_damaged.reader() : ByteReader(), runStop());
    const QByteArray header = buildHeader(sample.reader(), order, m_nSampleHeicMetaToIinf, &own);
    if (order == BoxOrder::MetaFirst)
        m_nSampleHeicMetaToIinf = 0;
    if (header.isEmpty() || !m_damaged.isOpen())
        return {};
    return writeOutputHeader(QFileInfo(path).fileName(), header);
}

// Expects the name that the rebuild returned. A wrong name or a closed file also discards the
// pending output and resets the state, so a failed call cannot be repeated without a new rebuild.
bool HeicReconstruction::CopyHeicImageData(QString outputName) {
    bool complete = false;
    if (!m_strHeicOutputName.isEmpty() && m_damaged.isOpen() && outputName == m_strHeicOutputName) {
        const ByteReader file = m_damaged.reader();
        m_nFileSize = uint32_t(file.size());
        // Ranges to append: everything from the first tile on (meta-first), or the described tiles alone
        // (mdat-first, where the tile data is followed by the old header and the thumbnail).
        heic::BuiltHeader built;
        built.order = m_builtOrder;
        built.tileRecords = m_builtTileRecords;
        const std::vector<heic::Range> ranges = heic::tileDataRanges(built, tileScan(), file.size());
        complete = m_builtOrder != BoxOrder::None;
        for (const heic::Range& range : ranges) {
            // The range is checked against the file before any pointer is formed from its offset.
            // The first test ends the loop after a failed write.
            if (!complete || !file.contains(range.offset, range.length)) {
                complete = false;
                break;
            }
            // Copies in pieces of at most kCopyChunkSize; a range of two and a half pieces takes
            // three writes.
            for (uint64_t done = 0; done < range.length && complete;) {
                const uint64_t chunk =
                    std::min<uint64_t>(range.length - done, lumivex::limits::kCopyChunkSize);
                const char* bytes = reinterpret_cast<const char*>(file.data() + range.offset + done);
                complete = m_output.write(bytes, int64_t(chunk));
                done += chunk;
            }
        }
        // The output is kept only after every range was written in full.
        complete = complete && m_output.keep();
        m_writeError.keepFirst(m_output.error());
    }
    const QString listed = m_strHeicOutputName;
    if (complete) {
        g_data.m_listRepairOutputs.append(listed);
        m_outputs.append(
            {m_output.relativePath(), lumivex::OutputRole::Photo, lumivex::FileKind::Heic, QSize()});
        // Lets go of the finished file, so that a later discardOutput does not remove it.
        m_output = lumivex::OutputFile();
        m_strHeicOutputName.clear();
    } else {
        discardOutput();
    }
    resetFileState();
    return complete;
}

// Afterwards both RebuildHeic and CopyHeicImageData refuse to run until a file has been opened
// again. The tile offsets and sizes stay, but a count of zero goes with them.
void HeicReconstruction::resetFileState() {
    m_bHeicMetaBeforeMdat = false;
    m_bHeicMdatBeforeMeta = false;
    m_nHeicTileCount = 0;
    m_builtOrder = BoxOrder::None;
    m_builtTileRecords = 0;
    m_damaged.close();
}
