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
// Above this the check decodes at reduced size.
constexpr int64_t kFullSizeCheckPixels = int64_t(1) << 20;

bool startsAsJpeg(const uint8_t* data, int64_t size) {
    return size >= 2 && data[0] == 0xFF && data[1] == 0xD8;
}

size_t readFromFile(void* file, uint8_t* buffer, size_t capacity) {
    const qint64 got = static_cast<QFile*>(file)->read(reinterpret_cast<char*>(buffer), qint64(capacity));
    return got > 0 ? size_t(got) : 0;
}
} // namespace

QSize DecodeBudget::checkComplete(const QString& path) {
    const DecodeReport report = inspect(path);
    return report.clean() ? report.size : QSize();
}

DecodeReport DecodeBudget::inspect(const QString& path, Charge charge) {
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
        [&file](int64_t allowed) { return decodeJpeg(readFromFile, &file, allowed, kFullSizeCheckPixels); },
        charge);
}

DecodeReport DecodeBudget::inspect(const QByteArray& bytes, Charge charge) {
    const uint8_t* data = reinterpret_cast<const uint8_t*>(bytes.constData());
    if (!startsAsJpeg(data, bytes.size())) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        return inspectOther(reader);
    }
    return inspectJpeg(
        [&](int64_t allowed) {
            return decodeJpeg(data, size_t(bytes.size()), allowed, kFullSizeCheckPixels);
        },
        charge);
}

DecodeReport DecodeBudget::inspectJpeg(const std::function<JpegDecode(int64_t allowed)>& decode,
                                       Charge charge) {
    const int64_t allowed =
        charge == Charge::Pay ? std::min(limits::kMaxDecodePixels, m_left) : limits::kMaxDecodePixels;
    const JpegDecode decoded = decode(allowed);
    if (decoded.result == JpegDecode::Result::NoHeader || decoded.result == JpegDecode::Result::OverLimit)
        return {};
    DecodeReport report;
    if (charge == Charge::Pay) {
        m_left -= int64_t(decoded.width) * decoded.height;
        report.paid = true;
    }
    if (decoded.decoded())
        report.size = QSize(decoded.width, decoded.height);
    report.corruptData = decoded.corruptData;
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
    if (pixels > kFullSizeCheckPixels)
        reader.setScaledSize(QSize((declared.width() + 7) / 8, (declared.height() + 7) / 8));
    QImage image;
    DecodeReport report;
    report.paid = true;
    if (reader.read(&image) && !image.isNull())
        report.size = declared;
    return report;
}

QSize writeCheckedStream(DecodeBudget& budget, CheckedOutput& out, const StreamMaker& write) {
    auto writeWith = [&](TableChoice tables, StreamResult* result) {
        out.restart();
        const StreamResult written = write(out, tables);
        if (result)
            *result = written;
        return written.written && out.finish();
    };
    StreamResult stream;
    if (!writeWith(TableChoice::Catalogue, &stream))
        return {};
    const DecodeReport repaired = out.decode(budget, DecodeBudget::Charge::Pay);
    // Nothing of the catalogue's in it: the decode says all there is to say.
    if (repaired.clean() || stream.tablesReplaced == 0)
        return repaired.size;

    // The decoder complains about a stream that holds catalogue tables: the same stream with the file's
    // own tables tells whether they brought the damage in. It declares the same frame, paid for once.
    if (!writeWith(TableChoice::Own, nullptr))
        return {};
    const DecodeReport own =
        out.decode(budget, repaired.paid ? DecodeBudget::Charge::AlreadyPaid : DecodeBudget::Charge::Pay);
    if (own.clean())
        return own.size;
    if (!repaired.decodes() || (own.decodes() && repaired.corruptData > own.corruptData))
        return {};
    return writeWith(TableChoice::Catalogue, nullptr) ? repaired.size : QSize();
}

} // namespace lumivex::jpeg
