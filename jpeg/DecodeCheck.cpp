#include "jpeg/DecodeCheck.h"

#include "common/Limits.h"

#include <QImage>
#include <QImageReader>

namespace lumivex::jpeg {

namespace {
// Pixels the decode checks of one input may decode: one image of the largest size accepted and room for
// its thumbnails. Progressive images keep all coefficients in memory whatever the scale of the decode.
constexpr int64_t kDecodePixelsPerInput = limits::kMaxDecodePixels + (int64_t(1) << 24);
// Above this the check decodes at reduced size.
constexpr int64_t kFullSizeCheckPixels = int64_t(1) << 20;
int64_t g_decodePixelsLeft = kDecodePixelsPerInput;
} // namespace

void resetDecodeBudget() {
    g_decodePixelsLeft = kDecodePixelsPerInput;
}

bool decodesAsImage(const QString& path) {
    return decodedSize(path).isValid();
}

QSize decodedSize(const QString& path) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QSize declared = reader.size();
    if (!declared.isValid())
        return {};
    const int64_t pixels = int64_t(declared.width()) * declared.height();
    if (pixels > limits::kMaxDecodePixels || pixels > g_decodePixelsLeft)
        return {};
    g_decodePixelsLeft -= pixels;
    // A large image is decoded at an eighth of its size: the JPEG reader still parses every segment and
    // all entropy-coded data, but skips most of the pixel work, which is what made checks slow.
    if (pixels > kFullSizeCheckPixels)
        reader.setScaledSize(QSize((declared.width() + 7) / 8, (declared.height() + 7) / 8));
    QImage image;
    return reader.read(&image) && !image.isNull() ? declared : QSize();
}

} // namespace lumivex::jpeg
