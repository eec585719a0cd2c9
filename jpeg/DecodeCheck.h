#pragma once
// Whether a written output decodes as an image: the check that decides whether an output is kept.
#include <QByteArray>
#include <QSize>
#include <QString>

#include <cstdint>

class QImageReader;

namespace lumivex::jpeg {

// The pixels the decode checks of one input may still decode. An image that declares more than the
// limit of one image, or more than is left, counts as not decodable without being decoded, so a file
// that claims 64250 x 64250 cannot stall a run, and a small hostile file cannot make hundreds of passes
// decode huge empty images. One budget per input.
class DecodeBudget {
public:
    // The size the image declares when it decodes, else an invalid size. From a file, or from the
    // bytes of an output held in memory.
    QSize check(const QString& path);
    QSize check(const QByteArray& bytes);

    int64_t left() const { return m_left; }

private:
    QSize check(QImageReader& reader);
    int64_t m_left = kPixelsPerInput;

    // One image of the largest size accepted and room for its thumbnails. Progressive images keep all
    // coefficients in memory whatever the scale of the decode.
    static const int64_t kPixelsPerInput;
};

} // namespace lumivex::jpeg
