#pragma once
// A picture with grain, as a camera's photo of a textured subject holds: a gradient, every sample moved by up
// to 24 either way (seeded). Its scans use nearly every entry of tables made for it, the seldom ones too.
#include <QImage>
#include <QtGlobal>

#include <random>

namespace jpegtest {

inline QImage grainy(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    std::mt19937 random(5);
    std::uniform_int_distribution<int> grain(-24, 24);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int r = x * 255 / width + grain(random), g = y * 255 / height + grain(random),
                      b = (x + y) * 255 / (width + height) + grain(random);
            image.setPixel(x, y, qRgb(qBound(0, r, 255), qBound(0, g, 255), qBound(0, b, 255)));
        }
    }
    return image;
}

} // namespace jpegtest
