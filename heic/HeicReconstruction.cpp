#include "heic/HeicReconstruction.h"

#include "app/GlobalData.h"
#include "common/CheckedMath.h"
#include "common/Limits.h"
#include "heic/HeicState.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <vector>

bool g_bHeicMetaBeforeMdat = false;
bool g_bHeicMdatBeforeMeta = false;
uint32_t g_nHeicMetaPos = 0;
uint32_t g_nHeicMetaToIinf = 0;
uint32_t g_nSampleHeicMetaPos = 0;
uint32_t g_nSampleHeicMetaToIinf = 0;

using heic::BoxOrder;
using lumivex::ByteReader;

namespace {

const QString kHeicFolder = QStringLiteral("HEIC_Repaired");

// First four bytes of an HEVC slice that starts a picture: NAL unit header, then the start of the slice
// segment header, as phone cameras write their grid tiles.
constexpr uint32_t kSliceStarts[] = {0x2801AF84, 0x2801AF80, 0x2801AEE0, 0x2601AFB0, 0x2601AFE0, 0x2801AF87};

constexpr int kHdlrSizeCommon = 34;
constexpr int kMetaToIinfHdlr34 = 100; // meta header 12 + hdlr 34 + dinf 36 + pitm 14 + iinf size field 4
constexpr int kMetaToIinfHdlr33 = 99;
constexpr uint64_t kMdatFirstMetaToIinf = 50; // meta header 12 + hdlr 34 + iinf size field 4
constexpr int kIlocHeaderSize = 16;
constexpr int kIlocRecordSize = 16;
constexpr int kGridDataLength = 8; // the grid description in idat
constexpr uint64_t kStopPollInterval = 1 << 16;

bool stopRequested() {
    return g_data.m_bStopRequested.load(std::memory_order_relaxed) != 0;
}

bool isSliceStart(uint32_t v) {
    return std::find(std::begin(kSliceStarts), std::end(kSliceStarts), v) != std::end(kSliceStarts);
}

// Four bytes at `pos` big-endian; 0 when they are not all inside the file.
uint32_t u32At(const ByteReader& file, uint64_t pos) {
    return file.sub(pos, 4).u32be();
}

bool typeAt(const ByteReader& file, uint64_t pos, const char* type) {
    return file.contains(pos, 4) && std::memcmp(file.data() + pos, type, 4) == 0;
}

// Position of the first `type` at or after `from`, or -1; ends early when a stop is requested.
int64_t findType(const ByteReader& file, uint64_t from, const char* type) {
    const uint64_t size = file.size();
    for (uint64_t p = from; p + 4 <= size; ++p) {
        if ((p - from) % kStopPollInterval == 0 && stopRequested())
            return -1;
        if (file.data()[p] == uint8_t(type[0]) && std::memcmp(file.data() + p, type, 4) == 0)
            return int64_t(p);
    }
    return -1;
}

// Position of the first slice start that has room for its length prefix in front of it, or -1.
int64_t findSliceStart(const ByteReader& file) {
    const uint64_t size = file.size();
    for (uint64_t p = 4; p + 4 <= size; ++p) {
        if (p % kStopPollInterval == 0 && stopRequested())
            return -1;
        const uint8_t b = file.data()[p];
        if ((b == 0x28 || b == 0x26) && isSliceStart(u32At(file, p)))
            return int64_t(p);
    }
    return -1;
}

// Follows consecutive sibling boxes from the type at `typePos`: each next box starts where the size in
// front of the current type says. True when the types met are `types` in order; `typePos` ends on the last.
bool followSiblings(const ByteReader& file, uint64_t& typePos, std::initializer_list<const char*> types) {
    for (const char* type : types) {
        uint64_t next = 0;
        if (!lumivex::checkedAdd(typePos, u32At(file, typePos - 4), next) || !typeAt(file, next, type))
            return false;
        typePos = next;
    }
    return true;
}

// The whole box whose type lies at `typePos`, or empty when its size is not inside the file.
QByteArray boxAt(const ByteReader& file, uint64_t typePos) {
    if (typePos < 4)
        return {};
    const uint64_t start = typePos - 4;
    const uint32_t size = u32At(file, start);
    if (size < 8 || size >= file.size() || !file.contains(start, size))
        return {};
    return QByteArray(reinterpret_cast<const char*>(file.data() + start), int(size));
}

void putU16(QByteArray& out, uint32_t v) {
    out.append(char(v >> 8)).append(char(v));
}
void putU32(QByteArray& out, uint32_t v) {
    out.append(char(v >> 24)).append(char(v >> 16)).append(char(v >> 8)).append(char(v));
}
void patchU32(QByteArray& out, int pos, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out[pos + i] = char(v >> (8 * (3 - i)));
}

// Item IDs listed by an iinf box, in their order; false when the box is malformed.
bool itemIdsOf(const QByteArray& iinf, std::vector<uint32_t>& ids) {
    ByteReader r(reinterpret_cast<const uint8_t*>(iinf.constData()), size_t(iinf.size()));
    r.skip(8);
    const uint8_t version = r.u8();
    r.skip(3);
    const uint32_t count = version == 0 ? r.u16be() : r.u32be();
    for (uint32_t i = 0; i < count && r.ok(); ++i) {
        const uint32_t size = r.u32be();
        if (size < 14 || !r.canRead(size - 4))
            return false;
        ByteReader entry = r.child(size - 4);
        if (entry.u32be() != 0x696E6665) // "infe"
            return false;
        const uint8_t entryVersion = entry.u8();
        entry.skip(3);
        ids.push_back(entryVersion == 3 ? entry.u32be() : entry.u16be());
        if (!entry.ok())
            return false;
    }
    return r.ok();
}

int* layoutFlags() {
    return g_data.m_bHeicLayout;
}

void clearLayoutFlags() {
    std::fill(layoutFlags(), layoutFlags() + kHeicLayoutCount, 0);
}

} // namespace

HeicReconstruction::HeicReconstruction() = default;

HeicReconstruction::~HeicReconstruction() {
    if (m_output.isOpen())
        discardOutput();
}

uint16_t HeicReconstruction::ReadU16(const uint8_t* bytes, int bigEndian) {
    return bigEndian ? uint16_t(bytes[0] << 8 | bytes[1]) : uint16_t(bytes[1] << 8 | bytes[0]);
}

void HeicReconstruction::scanTiles(const ByteReader& file) {
    m_nFileSize = uint32_t(file.size());
    m_nFilePos = 0;
    m_nCopyPos = 0;
    std::fill(std::begin(m_nTileSizes), std::end(m_nTileSizes), 0);
    std::fill(std::begin(m_nTileOffsets), std::end(m_nTileOffsets), 0);
    g_nHeicTileCount = 0;

    const int64_t first = findSliceStart(file);
    if (first < 0)
        return;
    // Every length-prefixed unit from the first tile on is stepped over; units that begin with a slice
    // start are the tiles. A unit reaching past the end of the file ends the walk.
    uint64_t unit = uint64_t(first) - 4;
    m_nCopyPos = uint32_t(unit);
    const uint64_t size = file.size();
    uint64_t steps = 0;
    while (unit + 4 <= size) {
        if (steps++ % kStopPollInterval == 0 && stopRequested())
            break;
        const uint32_t length = u32At(file, unit);
        if (length > size - unit - 4)
            break;
        if (length >= 4 && isSliceStart(u32At(file, unit + 4))) {
            if (g_nHeicTileCount < uint32_t(kTileTableSize)) {
                m_nTileSizes[g_nHeicTileCount] = length + 4;
                m_nTileOffsets[g_nHeicTileCount] = uint32_t(unit);
            }
            ++g_nHeicTileCount;
        }
        unit += 4 + uint64_t(length);
    }
    m_nFilePos = uint32_t(std::min<uint64_t>(unit, size));
}

bool HeicReconstruction::classify() {
    clearLayoutFlags();
    return heic::setLayoutFlagsForCount(g_nHeicTileCount, layoutFlags());
}

HeicReconstruction::BoxOrderResult HeicReconstruction::testBoxOrder(const ByteReader& file) {
    BoxOrderResult result;
    const int64_t ftyp = findType(file, 0, "ftyp");
    if (ftyp < 4)
        return result;
    // The next box is where the ftyp size says, counted as if ftyp began the file.
    const uint64_t next = u32At(file, uint64_t(ftyp) - 4);
    if (typeAt(file, next + 4, "meta")) {
        const int64_t iinf = findType(file, next + 8, "iinf");
        if (iinf < 0)
            return result;
        uint64_t pos = uint64_t(iinf);
        if (!followSiblings(file, pos, {"iref", "iprp"}))
            return result;
        uint64_t afterIprp = pos;
        if (followSiblings(file, afterIprp, {"grpl"}))
            pos = afterIprp;
        if (!followSiblings(file, pos, {"idat", "iloc"}))
            return result;
        result.order = BoxOrder::MetaFirst;
        result.metaPos = uint32_t(next);
        result.metaToIinf = uint32_t(uint64_t(iinf) - next);
    } else if (typeAt(file, next + 4, "mdat")) {
        const uint64_t meta = next + u32At(file, next);
        uint64_t pos = meta + kMdatFirstMetaToIinf;
        if (!typeAt(file, meta + 4, "meta") || !typeAt(file, pos, "iinf"))
            return result;
        if (!followSiblings(file, pos, {"pitm", "iprp", "iloc"}))
            return result;
        uint64_t refFirst = pos;
        if (!followSiblings(file, refFirst, {"iref", "idat"}) && !followSiblings(file, pos, {"idat", "iref"}))
            return result;
        result.order = BoxOrder::MdatFirst;
    }
    return result;
}

int HeicReconstruction::CheckHeic(QString path) {
    clearLayoutFlags();
    g_data.m_bHeicCheckOk = 0;
    g_data.m_bHeicUnsupported = 0;
    g_nHeicTileCount = 0;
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
    const BoxOrderResult order = testBoxOrder(file);
    if (order.order == BoxOrder::None) {
        m_damaged.close();
        return 0;
    }
    if (order.order == BoxOrder::MetaFirst) {
        g_bHeicMetaBeforeMdat = true;
        g_nHeicMetaPos = order.metaPos;
        g_nHeicMetaToIinf = order.metaToIinf;
    } else {
        g_bHeicMdatBeforeMeta = true;
    }
    g_data.m_bHeicCheckOk = 1;
    return 1;
}

void HeicReconstruction::ScanHeicTiles(QString path) {
    m_damaged.close();
    if (m_damaged.open(path) != lumivex::InputFile::OpenResult::Ok) {
        scanTiles(ByteReader());
        return;
    }
    scanTiles(m_damaged.reader());
}

int HeicReconstruction::ClassifyHeicLayout(QString path) {
    g_nHeicTileCount = 0;
    clearLayoutFlags();
    lumivex::InputFile file;
    if (file.open(path) != lumivex::InputFile::OpenResult::Ok)
        return 0;
    scanTiles(file.reader());
    classify();
    return int(g_nHeicTileCount);
}

int HeicReconstruction::ParseSampleHeicBoxes(QString samplePath) {
    lumivex::InputFile sample;
    if (sample.open(samplePath) != lumivex::InputFile::OpenResult::Ok)
        return 0;
    const BoxOrderResult order = testBoxOrder(sample.reader());
    if (order.order == BoxOrder::MetaFirst) {
        g_bHeicMetaBeforeMdat = true;
        g_nSampleHeicMetaPos = order.metaPos;
        g_nSampleHeicMetaToIinf = order.metaToIinf;
    } else if (order.order == BoxOrder::MdatFirst) {
        g_bHeicMdatBeforeMeta = true;
    }
    return 0;
}

QByteArray HeicReconstruction::buildHeader(const ByteReader& source, BoxOrder order, uint32_t metaToIinf) {
    m_builtOrder = BoxOrder::None;
    m_builtTileRecords = 0;
    const uint32_t tiles = g_nHeicTileCount;
    if (order == BoxOrder::None || tiles == 0 || tiles > uint32_t(kTileTableSize))
        return {};

    const int64_t iinf = findType(source, 0, "iinf");
    if (iinf < 0)
        return {};
    uint64_t metaPos = 0;
    for (int64_t p = findType(source, 0, "meta"); p >= 0 && p < iinf;
         p = findType(source, uint64_t(p) + 1, "meta"))
        metaPos = uint64_t(p);
    const ByteReader countBytes = source.sub(uint64_t(iinf) + 8, 2);
    const uint32_t itemCount = countBytes.ok() && countBytes.size() == 2 ? ReadU16(countBytes.data(), 1) : 0;

    // The first flagged row that accepts the item count and whose records describe exactly the tiles found:
    // every counted tile (meta-first) or every counted tile but the last, the thumbnail (mdat-first).
    int rowCount = 0;
    const heic::RebuildRow* rows = heic::rebuildRows(rowCount);
    uint32_t gridId = 0, records = 0;
    for (int i = 0; i < rowCount && gridId == 0; ++i) {
        const heic::RebuildRow& row = rows[i];
        if (row.order != order || !layoutFlags()[row.layout] || !heic::rowAccepts(row, itemCount))
            continue;
        if (order == BoxOrder::MetaFirst) {
            const uint32_t n = row.tileRecords ? uint32_t(row.tileRecords) : tiles;
            if (n == tiles && uint32_t(row.ilocItemCount) > n) {
                gridId = uint32_t(row.ilocItemCount);
                records = n;
            }
        } else if (tiles + 2 == itemCount) {
            gridId = itemCount - 2;
            records = itemCount - 3;
        }
    }
    if (gridId == 0)
        return {};

    QByteArray header = heic::ftypTemplate();
    const int metaStart = header.size();
    putU32(header, 0); // the meta size, set once the box is complete
    if (order == BoxOrder::MetaFirst) {
        if (metaToIinf == kMetaToIinfHdlr34)
            header += heic::metaHeadTemplate(kHdlrSizeCommon);
        else if (metaToIinf == kMetaToIinfHdlr33)
            header += heic::metaHeadTemplate(kHdlrSizeCommon - 1);
        else
            return {}; // no known head fits in front of this file's iinf
    } else {
        header += heic::mdatFirstMetaHead();
        header += heic::pitmTemplate();
    }
    // The primary item is the grid.
    const int pitmItemId = header.size() - 2;
    header[pitmItemId] = char(gridId >> 8);
    header[pitmItemId + 1] = char(gridId);

    const uint64_t boxSearchStart = order == BoxOrder::MetaFirst ? 0 : metaPos;
    const QByteArray iinfBox = boxAt(source, uint64_t(findType(source, boxSearchStart, "iinf")));
    std::vector<uint32_t> ids;
    if (iinfBox.isEmpty() || !itemIdsOf(iinfBox, ids))
        return {};
    header += iinfBox;
    for (const char* type : {"iref", "iprp"}) {
        const int64_t pos = findType(source, boxSearchStart, type);
        if (pos >= 0)
            header += boxAt(source, uint64_t(pos));
    }
    if (order == BoxOrder::MetaFirst) {
        // Item data: the grpl boxes met before idat, then idat. Both searches only move forward.
        int64_t idat = findType(source, 0, "idat");
        for (int64_t grpl = findType(source, 0, "grpl"); grpl >= 0 && (idat < 0 || grpl < idat);) {
            const QByteArray box = boxAt(source, uint64_t(grpl));
            header += box;
            const uint64_t from = uint64_t(grpl) + uint64_t(std::max(4, box.size() - 4));
            if (idat >= 0 && uint64_t(idat) < from)
                idat = findType(source, from, "idat");
            grpl = findType(source, from, "grpl");
        }
        if (idat >= 0)
            header += boxAt(source, uint64_t(idat));
    } else {
        const int64_t idat = findType(source, boxSearchStart, "idat");
        if (idat >= 0)
            header += boxAt(source, uint64_t(idat));
    }

    // Every item of iinf gets a location: tiles 1..N, the grid in idat, and the items whose data is not
    // carried over (thumbnail, Exif) with an empty extent, so that readers find each listed item.
    std::vector<uint32_t> others;
    bool gridListed = false;
    std::vector<bool> tileListed(records + 1, false);
    for (uint32_t id : ids) {
        if (id >= 1 && id <= records)
            tileListed[id] = true;
        else if (id == gridId)
            gridListed = true;
        else
            others.push_back(id);
    }
    if (!gridListed || std::count(tileListed.begin() + 1, tileListed.end(), true) != int64_t(records))
        return {};
    std::sort(others.begin(), others.end());
    others.erase(std::unique(others.begin(), others.end()), others.end());
    if (!others.empty() && others.back() > 0xFFFF)
        return {};

    const uint32_t locations = records + 1 + uint32_t(others.size());
    const uint32_t ilocSize = kIlocHeaderSize + kIlocRecordSize * locations;
    putU32(header, ilocSize);
    header.append("iloc", 4);
    putU32(header, 0x01000000);                   // version 1, flags 0
    header.append(char(0x44)).append(char(0x00)); // offsets and lengths of 4 bytes; no base offset, no index
    putU16(header, locations);

    const uint64_t dataStart = uint64_t(header.size()) + uint64_t(ilocSize) - kIlocHeaderSize;
    uint64_t offset = dataStart;
    for (uint32_t k = 0; k < records; ++k) {
        if (order == BoxOrder::MetaFirst) // the copy keeps the file's bytes from the first tile on
            offset = dataStart + (m_nTileOffsets[k] - m_nTileOffsets[0]);
        if (offset > UINT32_MAX - m_nTileSizes[k])
            return {};
        putU16(header, k + 1);
        putU16(header, 0); // construction method: file offset
        putU16(header, 0);
        putU16(header, 1);
        putU32(header, uint32_t(offset));
        putU32(header, m_nTileSizes[k]);
        offset += m_nTileSizes[k];
    }
    putU16(header, gridId);
    putU16(header, 1); // construction method: idat
    putU16(header, 0);
    putU16(header, 1);
    putU32(header, 0);
    putU32(header, kGridDataLength);
    for (uint32_t id : others) {
        putU16(header, id);
        putU16(header, 0);
        putU16(header, 0);
        putU16(header, 1);
        putU32(header, uint32_t(dataStart));
        putU32(header, 0);
    }
    patchU32(header, metaStart, uint32_t(header.size() - metaStart));

    m_builtOrder = order;
    m_builtTileRecords = records;
    return header;
}

QString HeicReconstruction::writeOutputHeader(const QString& fileName, const QByteArray& header) {
    const QString work = g_data.m_strTempRepairedPath;
    if (work.isEmpty() || !QDir(work).mkpath(kHeicFolder))
        return {};
    m_outputRelativePath = g_data.m_runOutputNames.claim(kHeicFolder + "/" + fileName);
    m_strHeicOutputName = m_outputRelativePath.mid(kHeicFolder.size() + 1);
    m_output.setFileName(QDir(work).absolutePath() + "/" + m_outputRelativePath);
    if (!m_output.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        m_output.write(header) != header.size()) {
        discardOutput();
        return {};
    }
    return m_strHeicOutputName;
}

void HeicReconstruction::discardOutput() {
    if (m_output.isOpen())
        m_output.close();
    if (!m_outputRelativePath.isEmpty()) {
        m_output.remove();
        g_data.m_runOutputNames.release(m_outputRelativePath);
    }
    m_outputRelativePath.clear();
    m_strHeicOutputName.clear();
}

QString HeicReconstruction::RebuildHeic(QString path) {
    const BoxOrder order = g_bHeicMetaBeforeMdat   ? BoxOrder::MetaFirst
                           : g_bHeicMdatBeforeMeta ? BoxOrder::MdatFirst
                                                   : BoxOrder::None;
    if (!m_damaged.isOpen() || order == BoxOrder::None)
        return {};
    const QByteArray header = buildHeader(m_damaged.reader(), order, g_nHeicMetaToIinf);
    if (order == BoxOrder::MetaFirst)
        g_nHeicMetaToIinf = 0;
    if (header.isEmpty())
        return {};
    return writeOutputHeader(QFileInfo(path).completeBaseName() + ".heic", header);
}

QString HeicReconstruction::RebuildHeicFromSample(QString path, QString samplePath) {
    // The sample alone decides the box order; a flag left by an earlier check must not choose the branch.
    g_bHeicMetaBeforeMdat = g_bHeicMdatBeforeMeta = false;
    ParseSampleHeicBoxes(samplePath);
    ScanHeicTiles(path);
    const BoxOrder order = g_bHeicMetaBeforeMdat   ? BoxOrder::MetaFirst
                           : g_bHeicMdatBeforeMeta ? BoxOrder::MdatFirst
                                                   : BoxOrder::None;
    lumivex::InputFile sample;
    if (order == BoxOrder::None || sample.open(samplePath) != lumivex::InputFile::OpenResult::Ok)
        return {};
    const QByteArray header = buildHeader(sample.reader(), order, g_nSampleHeicMetaToIinf);
    if (order == BoxOrder::MetaFirst)
        g_nSampleHeicMetaToIinf = 0;
    if (header.isEmpty() || !m_damaged.isOpen())
        return {};
    return writeOutputHeader(QFileInfo(path).fileName(), header);
}

bool HeicReconstruction::CopyHeicImageData(QString outputName) {
    bool complete = false;
    if (m_output.isOpen() && m_damaged.isOpen() && !outputName.isEmpty() &&
        outputName == m_strHeicOutputName) {
        const ByteReader file = m_damaged.reader();
        m_nFileSize = uint32_t(file.size());
        // Ranges to append: everything from the first tile on (meta-first), or the described tiles alone
        // (mdat-first, where the tile data is followed by the old header and the thumbnail).
        std::vector<std::pair<uint64_t, uint64_t>> ranges;
        if (m_builtOrder == BoxOrder::MetaFirst)
            ranges.emplace_back(m_nCopyPos, file.size() - std::min<uint64_t>(m_nCopyPos, file.size()));
        else
            for (uint32_t k = 0; k < m_builtTileRecords; ++k)
                ranges.emplace_back(m_nTileOffsets[k], m_nTileSizes[k]);
        complete = m_builtOrder != BoxOrder::None;
        for (const auto& range : ranges) {
            if (!complete || !file.contains(range.first, range.second)) {
                complete = false;
                break;
            }
            for (uint64_t done = 0; done < range.second && complete;) {
                const uint64_t chunk =
                    std::min<uint64_t>(range.second - done, lumivex::limits::kCopyChunkSize);
                const char* bytes = reinterpret_cast<const char*>(file.data() + range.first + done);
                complete = m_output.write(bytes, qint64(chunk)) == qint64(chunk);
                done += chunk;
            }
        }
        if (complete) {
            complete = m_output.flush();
            m_output.close();
            complete = complete && m_output.error() == QFileDevice::NoError;
        }
    }
    const QString listed = m_strHeicOutputName;
    if (complete) {
        g_data.m_listRepairOutputs.append(listed);
        m_outputRelativePath.clear();
        m_strHeicOutputName.clear();
    } else {
        discardOutput();
    }
    resetFileState();
    return complete;
}

void HeicReconstruction::resetFileState() {
    g_bHeicMetaBeforeMdat = false;
    g_bHeicMdatBeforeMeta = false;
    g_nHeicTileCount = 0;
    m_builtOrder = BoxOrder::None;
    m_builtTileRecords = 0;
    if (m_output.isOpen())
        m_output.close();
    m_damaged.close();
}
