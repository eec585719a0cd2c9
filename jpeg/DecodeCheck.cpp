#include "jpeg/DecodeCheck.h"

#include "common/Limits.h"
#include "jpeg/JpegDecode.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <algorithm>

namespace lumivex::jpeg {

const int64_t DecodeBudget::kPixelsPerInput = limits::kMaxDecodePixels + (int64_t(1) << 24);

namespace {

// Tables standing behind the last scan tried, each before the first scan that went wrong.
constexpr size_t kLooseTablesTried = 4;
// Choices of what stands in for damaged tables tried: counts mended one bit each way, the standard table.
constexpr int kStandInsTried = 8;

bool startsAsJpeg(const uint8_t* data, int64_t size) {
    return size >= 2 && data[0] == 0xFF && data[1] == 0xD8;
}

size_t readFromFile(void* file, uint8_t* buffer, size_t capacity) {
    const qint64 got = static_cast<QFile*>(file)->read(reinterpret_cast<char*>(buffer), qint64(capacity));
    return got > 0 ? size_t(got) : 0;
}
} // namespace

DecodeBudget::DecodeBudget(int64_t inputSize, int64_t maxCoefficientBytes)
    : m_maxCoefficientBytes(maxCoefficientBytes) {
    const int64_t size = std::clamp<int64_t>(inputSize, 0, limits::kMaxInputFileSize);
    m_allowed.coefficientBytes =
        limits::Decode::kCoefficientAllowance + limits::Decode::kCoefficientBytesPerByte * size;
    m_allowed.blocksWalked =
        limits::Decode::kBlocksWalkedAllowance + limits::Decode::kInputBlocksWalkedPerByte * size;
}

QSize DecodeBudget::checkComplete(const QString& path) {
    const DecodeReport report = inspect(path);
    return report.clean() ? report.size : QSize();
}

DecodeReport DecodeBudget::inspect(const QString& path, Charge charge, StopPoll stop) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() <= 0 || file.size() > limits::kMaxOutputFileSize)
        return {};
    char head[2];
    if (file.peek(head, 2) != 2 || !startsAsJpeg(reinterpret_cast<const uint8_t*>(head), 2)) {
        QImageReader reader(&file);
        return inspectOther(reader);
    }
    // Read in pieces, as Qt's reader does: mapping the file, or reading it whole, costs more in page
    // faults than the decode at an eighth of the size.
    return inspectJpeg(
        [&file](const DecodeLimits& allowed) { return decodeJpeg(readFromFile, &file, allowed); }, charge,
        file.size(), stop);
}

DecodeReport DecodeBudget::inspect(const QByteArray& bytes, Charge charge, StopPoll stop) {
    const uint8_t* data = reinterpret_cast<const uint8_t*>(bytes.constData());
    if (!startsAsJpeg(data, bytes.size())) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        return inspectOther(reader);
    }
    return inspectJpeg(
        [&](const DecodeLimits& allowed) { return decodeJpeg(data, size_t(bytes.size()), allowed); }, charge,
        bytes.size(), stop);
}

DecodeReport DecodeBudget::inspectJpeg(const std::function<JpegDecode(const DecodeLimits&)>& decode,
                                       Charge charge, int64_t streamSize, StopPoll stop) {
    DecodeLimits allowed;
    allowed.maxPixels =
        charge == Charge::Pay ? std::min(limits::kMaxDecodePixels, m_left) : limits::kMaxDecodePixels;
    allowed.fullSizeUpTo = limits::kFullSizeCheckPixels;
    allowed.streamSize = streamSize;
    allowed.maxCoefficientBytes = m_maxCoefficientBytes;
    allowed.coefficientBytesLeft = m_allowed.coefficientBytes - m_spent.coefficientBytes;
    allowed.blocksWalkedLeft = m_allowed.blocksWalked - m_spent.blocksWalked;
    allowed.stop = stop;
    const JpegDecode decoded = decode(allowed);
    // Whatever became of it, a decode that started its scans used its coefficient memory and what it walked.
    if (decoded.scans > 0) {
        m_spent.coefficientBytes += decoded.coefficientBytes;
        m_spent.blocksWalked += decoded.blocksWalked;
    }
    if (decoded.result == JpegDecode::Result::NoHeader || decoded.result == JpegDecode::Result::OverLimit)
        return {};
    DecodeReport report;
    report.overBound = decoded.result == JpegDecode::Result::OverBound;
    report.tooLarge = decoded.result == JpegDecode::Result::TooLarge;
    report.stopped = decoded.result == JpegDecode::Result::Stopped;
    // Refused at its header, as an image above the limit is: nothing was decoded, nothing is paid.
    const bool refusedAtItsHeader = (report.overBound || report.tooLarge) && decoded.scans == 0;
    if (charge == Charge::Pay && !refusedAtItsHeader) {
        m_left -= int64_t(decoded.width) * decoded.height;
        report.paid = true;
    }
    if (decoded.decoded())
        report.size = QSize(decoded.width, decoded.height);
    report.corruptData = decoded.corruptData;
    report.dataEnded = decoded.dataEnded;
    report.harmless = decoded.harmless;
    report.firstDamagedScan = decoded.firstDamagedScan;
    report.firstScanGoneWrong = decoded.firstScanGoneWrong;
    report.firstDamagedRow = decoded.firstDamagedRow;
    report.rows = decoded.rows;
    report.damagePlaces = decoded.damagePlaces;
    report.progressive = decoded.progressive;
    return report;
}

DecodeReport DecodeBudget::inspectOther(QImageReader& reader) {
    reader.setDecideFormatFromContent(true);
    const QSize declared = reader.size();
    if (!declared.isValid())
        return {};
    const int64_t pixels = int64_t(declared.width()) * declared.height();
    if (pixels > limits::kMaxDecodePixels || pixels > m_left)
        return {};
    m_left -= pixels;
    if (pixels > limits::kFullSizeCheckPixels)
        reader.setScaledSize(QSize((declared.width() + 7) / 8, (declared.height() + 7) / 8));
    QImage image;
    DecodeReport report;
    report.paid = true;
    if (reader.read(&image) && !image.isNull())
        report.size = declared;
    return report;
}

bool tablesCannotReadTheirData(const DecodeReport& report) {
    // Within the first rows of the scan: the first of 32 parts of the image, or the first row.
    constexpr int64_t kStartParts = 32;
    constexpr int kPlacesApart = 3;
    if (!report.decodes())
        return false;
    if (report.scans.walked)
        return report.scans.tablesCannotRead();
    if (report.firstDamagedScan == 0 || report.dataEnded > 0)
        return false;
    const bool fromTheStart =
        report.firstDamagedRow * kStartParts < std::max<int64_t>(report.rows, kStartParts);
    // In a progressive frame a hit in the data of a scan that codes runs of blocks goes wrong again and
    // again to the scan's end: only the start tells there.
    return fromTheStart || (!report.progressive && report.damagePlaces >= kPlacesApart);
}

DecodeReport writeCheckedStream(DecodeBudget& budget, CheckedOutput& out, const StreamMaker& write,
                                StopPoll stop) {
    int standIn = 0;
    auto writeWith = [&](TableChoice tables, StreamResult* result) {
        out.restart();
        const StreamResult written = write(out, tables, standIn);
        out.written(written);
        if (result)
            *result = written;
        return written.written && out.finish();
    };
    auto nothingKept = [](const DecodeReport& report) {
        DecodeReport none = report;
        none.size = QSize();
        return none;
    };
    StreamResult stream;
    if (!writeWith(TableChoice::Catalogue, &stream))
        return {};
    DecodeReport repaired = out.decode(budget, DecodeBudget::Charge::Pay, stop);
    // A damaged table that gave way to another is right only where the data says so; the next choice of
    // stand-ins is tried where the last one was not.
    while (stream.tablesStandIn && !repaired.overBound && !repaired.tooLarge && !repaired.stopped &&
           !repaired.cleanUntilItsEnd()) {
        if (!stream.moreStandIns || standIn + 1 >= kStandInsTried) {
            repaired.tablesDamaged = true;
            return nothingKept(repaired);
        }
        ++standIn;
        if (!writeWith(TableChoice::Catalogue, &stream))
            return {};
        repaired = out.decode(
            budget, repaired.paid ? DecodeBudget::Charge::AlreadyPaid : DecodeBudget::Charge::Pay, stop);
    }
    // A table that stands behind the last scan, where no scan reads it, may be the one the first scan that
    // went wrong lost: put in before that scan, it reads it clean, or the stream is as it was.
    if (!repaired.clean() && !repaired.overBound && !repaired.tooLarge && !repaired.stopped &&
        repaired.firstScanGoneWrong > 0) {
        const std::vector<std::vector<uint8_t>> loose = out.looseTables();
        for (size_t i = 0; i < loose.size() && i < kLooseTablesTried; ++i) {
            out.putBeforeScan(repaired.firstScanGoneWrong, loose[i]);
            if (!writeWith(TableChoice::Catalogue, nullptr))
                break;
            const DecodeReport moved = out.decode(
                budget, repaired.paid ? DecodeBudget::Charge::AlreadyPaid : DecodeBudget::Charge::Pay, stop);
            if (moved.clean() || moved.stopped) {
                out.putBeforeScan(0, {});
                return moved;
            }
        }
        out.putBeforeScan(0, {});
        if (!loose.empty() && !writeWith(TableChoice::Catalogue, nullptr))
            return {};
    }
    // Nothing of the catalogue's in it: the decode says all there is to say. Past the bound, or too large,
    // the stream with other tables holds the same frame and scans, and is so too.
    if (repaired.clean() || stream.tablesReplaced == 0 || repaired.overBound || repaired.tooLarge ||
        repaired.stopped)
        return repaired;

    // The decoder complains about a stream that holds catalogue tables: the same stream with the file's
    // own tables tells whether they brought the damage in. It declares the same frame: its pixels are paid
    // for once, the work of its decode is charged again.
    if (!writeWith(TableChoice::Own, nullptr))
        return {};
    const DecodeReport own = out.decode(
        budget, repaired.paid ? DecodeBudget::Charge::AlreadyPaid : DecodeBudget::Charge::Pay, stop);
    if (own.clean() || own.stopped)
        return own;
    if (!repaired.decodes() || (own.decodes() && repaired.corruptData > own.corruptData))
        return nothingKept(repaired);
    return writeWith(TableChoice::Catalogue, nullptr) ? repaired : nothingKept(repaired);
}

} // namespace lumivex::jpeg
