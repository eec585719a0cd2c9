/*
 * Decides whether a stream decodes as an image and charges the attempt to a budget that belongs to
 * one input. The first two bytes choose the path: a JPEG goes through inspectJpeg, which turns the
 * budget's remainder into decode limits, runs the decoder it is handed and books what was used,
 * while other formats go through Qt's image reader in inspectOther. The border measurement and the
 * luminance sketch are JPEG decodes with tighter or extra limits, so they draw on the same pixels
 * and work. Because each call lowers what is left, the order of calls matters: a later image can
 * be refused for what earlier ones used.
 */
#include "jpeg/DecodeCheck.h"

#include "common/Limits.h"
#include "jpeg/JpegDecode.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <cstring>

namespace lumivex::jpeg {

const int64_t DecodeBudget::kPixelsPerInput = limits::kMaxDecodePixels + (int64_t(1) << 24);

namespace {

bool startsAsJpeg(const uint8_t* data, int64_t size) {
    return size >= 2 && data[0] == 0xFF && data[1] == 0xD8;
}

// A failed read (negative in Qt) is handed on as 0 bytes, so the decoder sees it as the end of the
// data.
size_t readFromFile(void* file, uint8_t* buffer, size_t capacity) {
    const qint64 got = static_cast<QFile*>(file)->read(reinterpret_cast<char*>(buffer), qint64(capacity));
    return got > 0 ? size_t(got) : 0;
}
} // namespace

DecodeBudget::DecodeBudget(int64_t inputSize, int64_t maxCoefficientBytes)
    : m_maxCoefficientBytes(maxCoefficientBytes) {
    // A negative size counts as 0, which leaves just the fixed allowances, and a huge one cannot
    // overflow the products below.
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
    // Peeking leaves the file position at 0, so whichever reader follows still gets the stream
    // from its first byte.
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

namespace {

// A stream read piece by piece with one byte of it read as another.
struct PatchedStream {
    const ByteReader& bytes;
    BytePatch patch;
    size_t at = 0;
};

size_t readPatched(void* context, uint8_t* buffer, size_t capacity) {
    PatchedStream& s = *static_cast<PatchedStream*>(context);
    const size_t got = std::min(capacity, s.bytes.size() - s.at);
    std::memcpy(buffer, s.bytes.data() + s.at, got);
    // The order of the tests matters: a negative position means no patch and must be ruled out
    // before the cast, and the position must not lie before this piece or the subtraction would
    // wrap. With `at` 4096, 4096 bytes got and a patch at 5000, buffer[904] is replaced; the
    // source bytes stay untouched.
    if (s.patch.at >= 0 && size_t(s.patch.at) >= s.at && size_t(s.patch.at) - s.at < got)
        buffer[size_t(s.patch.at) - s.at] = s.patch.value;
    s.at += got;
    return got;
}

} // namespace

int64_t DecodeBudget::borderSteps(const ByteReader& stream, BytePatch patch, StopPoll stop,
                                  const McuSpan& span, std::optional<DecodeReport>* whole) {
    if (!startsAsJpeg(stream.data(), int64_t(stream.size())))
        return -1;
    int64_t steps = -1;
    bool readToTheEnd = false;
    const DecodeReport report = inspectJpeg(
        [&](DecodeLimits allowed) {
            // The limits are taken by value, so these settings are added to a copy that already
            // holds what the budget has left.
            allowed.measureBorderSteps = true;
            allowed.stepsFromMcu = span.first;
            allowed.stepsToMcu = span.last;
            allowed.stepsAtMcus = span.around;
            allowed.readOnPastTheSteps = whole != nullptr;
            PatchedStream patched{stream, patch};
            const JpegDecode decoded = decodeJpeg(readPatched, &patched, allowed);
            steps = decoded.borderSteps;
            readToTheEnd = decoded.readToTheEnd;
            return decoded;
        },
        Charge::Pay, int64_t(stream.size()), stop);
    // Left untouched where the decode stopped early, since counts from part of the data would pass
    // for a verdict on the whole stream.
    if (whole && readToTheEnd)
        *whole = report;
    return report.decodes() ? steps : -1;
}

PictureSketch DecodeBudget::luminance(const ByteReader& bytes, StopPoll stop) {
    PictureSketch sketch;
    if (!startsAsJpeg(bytes.data(), int64_t(bytes.size())))
        return sketch;
    const DecodeReport report = inspectJpeg(
        [&](DecodeLimits allowed) {
            allowed.maxPixels = std::min(allowed.maxPixels, limits::kFullSizeCheckPixels);
            return decodeJpeg(bytes.data(), bytes.size(), allowed, &sketch);
        },
        Charge::Pay, int64_t(bytes.size()), stop);
    // Equal counts mean that all warnings were harmless ones; a stream whose data ended early
    // fails here although it decodes, and its partly filled sketch is dropped.
    return report.decodes() && report.corruptData == report.harmless ? sketch : PictureSketch();
}

DecodeReport DecodeBudget::inspectJpeg(const std::function<JpegDecode(const DecodeLimits&)>& decode,
                                       Charge charge, int64_t streamSize, StopPoll stop) {
    DecodeLimits allowed;
    // For an image already paid for, the pixels left do not matter, so a second look works even
    // when the first one used them up.
    allowed.maxPixels =
        charge == Charge::Pay ? std::min(limits::kMaxDecodePixels, m_left) : limits::kMaxDecodePixels;
    allowed.fullSizeUpTo = limits::kFullSizeCheckPixels;
    allowed.streamSize = streamSize;
    allowed.maxCoefficientBytes = m_maxCoefficientBytes;
    allowed.coefficientBytesLeft = m_allowed.coefficientBytes - m_spent.coefficientBytes;
    allowed.blocksWalkedLeft = m_allowed.blocksWalked - m_spent.blocksWalked;
    allowed.stop = stop;
    const JpegDecode decoded = decode(allowed);
    ++m_spent.decodes;
    // Whatever became of it, a decode that started its scans used its coefficient memory and what it walked.
    if (decoded.scans > 0) {
        m_spent.coefficientBytes += decoded.coefficientBytes;
        m_spent.blocksWalked += decoded.blocksWalked;
    }
    // These return before any pixels are charged and look like any undecodable stream: no flag is
    // set and `paid` stays false.
    if (decoded.result == JpegDecode::Result::NoHeader || decoded.result == JpegDecode::Result::OverLimit)
        return {};
    DecodeReport report;
    report.overBound = decoded.result == JpegDecode::Result::OverBound;
    report.tooLarge = decoded.result == JpegDecode::Result::TooLarge;
    report.stopped = decoded.result == JpegDecode::Result::Stopped;
    // Refused at its header, as an image above the limit is: nothing was decoded, nothing is paid.
    const bool refusedAtItsHeader = (report.overBound || report.tooLarge) && decoded.scans == 0;
    // A decode cut off after its scans began still pays for the full frame: 4000 x 3000 costs
    // 12,000,000 pixels however far it got.
    if (charge == Charge::Pay && !refusedAtItsHeader) {
        m_left -= int64_t(decoded.width) * decoded.height;
        report.paid = true;
    }
    // The size is what makes decodes() true, so a cut-off decode keeps it invalid while the counts
    // below are still passed on.
    if (decoded.decoded())
        report.size = QSize(decoded.width, decoded.height);
    report.corruptData = decoded.corruptData;
    report.dataEnded = decoded.dataEnded;
    report.harmless = decoded.harmless;
    report.firstScanGoneWrong = decoded.firstScanGoneWrong;
    report.restartResyncs = decoded.restartResyncs;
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
    // Taken before the read, so an image that then fails to decode has still used its pixels.
    m_left -= pixels;
    ++m_spent.decodes;
    // Rounded up so that no side becomes 0: 4001 x 3 is read as 501 x 1.
    if (pixels > limits::kFullSizeCheckPixels)
        reader.setScaledSize(QSize((declared.width() + 7) / 8, (declared.height() + 7) / 8));
    QImage image;
    DecodeReport report;
    report.paid = true;
    // The declared size is reported, not that of the possibly scaled picture. The warning counts
    // stay 0 here, so for these formats clean() says no more than decodes().
    if (reader.read(&image) && !image.isNull())
        report.size = declared;
    return report;
}

} // namespace lumivex::jpeg
