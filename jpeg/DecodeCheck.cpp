#include "jpeg/DecodeCheck.h"

#include "common/Limits.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

namespace lumivex::jpeg {

const int64_t DecodeBudget::kPixelsPerInput = limits::kMaxDecodePixels + (int64_t(1) << 24);

namespace {
// Above this the check decodes at reduced size.
constexpr int64_t kFullSizeCheckPixels = int64_t(1) << 20;
} // namespace

QSize DecodeBudget::check(const QString& path) {
    QImageReader reader(path);
    return check(reader);
}

QSize DecodeBudget::check(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return check(reader);
}

QSize DecodeBudget::check(QImageReader& reader) {
    reader.setDecideFormatFromContent(true);
    const QSize declared = reader.size();
    if (!declared.isValid())
        return {};
    const int64_t pixels = int64_t(declared.width()) * declared.height();
    if (pixels > limits::kMaxDecodePixels || pixels > m_left)
        return {};
    m_left -= pixels;
    // A large image is decoded at an eighth of its size: the JPEG reader still parses every segment and
    // all entropy-coded data, but skips most of the pixel work, which is what made checks slow.
    if (pixels > kFullSizeCheckPixels)
        reader.setScaledSize(QSize((declared.width() + 7) / 8, (declared.height() + 7) / 8));
    QImage image;
    return reader.read(&image) && !image.isNull() ? declared : QSize();
}

} // namespace lumivex::jpeg
