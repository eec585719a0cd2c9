#pragma once
// A coarse picture: the mean brightness of each cell of a grid laid over an image. The walk of a photo's
// first scan draws one from the DC values of its luminance blocks (the picture at an eighth of its size, as a
// decoder shows it); the decode of a thumbnail draws one of its luminance. Laid over one another they tell
// whether image data paints the photo its own thumbnail shows.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace lumivex::jpeg {

class PictureSketch {
public:
    // Cells at most, each way: a memory bound whatever the image declares.
    static constexpr int kMaxCells = 256;

    PictureSketch() = default;
    // A grid of `columns` cells (clamped to 1..kMaxCells) across an image of `width` x `height` pixels, its
    // rows `rowHeight` pixels high (the last may reach past the image; higher where more than kMaxCells rows
    // would be needed).
    PictureSketch(int64_t width, int64_t height, int columns, int64_t rowHeight);

    bool empty() const { return m_columns == 0; }
    int64_t width() const { return m_width; }
    int64_t height() const { return m_height; }
    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    int64_t rowHeight() const { return m_rowHeight; }

    // A sample (a pixel, or a block's DC value) whose middle lies at pixel (x, y); one outside the image is
    // left out.
    void add(int64_t x, int64_t y, double value) {
        if (x < 0 || y < 0 || x >= m_width || y >= m_height)
            return;
        const size_t cell = size_t(y / m_rowHeight) * size_t(m_columns) + size_t(x * m_columns / m_width);
        m_sum[cell] += value;
        ++m_count[cell];
    }
    // Whether a cell holds a sample, and their mean.
    bool filled(int column, int row) const { return m_count[index(column, row)] > 0; }
    double mean(int column, int row) const {
        const size_t cell = index(column, row);
        return m_count[cell] > 0 ? m_sum[cell] / double(m_count[cell]) : 0.0;
    }

private:
    size_t index(int column, int row) const { return size_t(row) * size_t(m_columns) + size_t(column); }
    int64_t m_width = 0, m_height = 0;
    int m_columns = 0, m_rows = 0;
    int64_t m_rowHeight = 1;
    std::vector<double> m_sum;
    std::vector<uint32_t> m_count;
};

// Whether the photo's own thumbnail shows `picture`, for the walks and searches that do not hold the
// thumbnail themselves; PhotoEvidence compares the two.
using ThumbnailShows = std::function<bool(const PictureSketch& picture)>;

} // namespace lumivex::jpeg
