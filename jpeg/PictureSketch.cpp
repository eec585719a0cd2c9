/*
 * Lays out the grid in full at construction, so adding a sample never allocates.
 */
#include "jpeg/PictureSketch.h"

#include <algorithm>

namespace lumivex::jpeg {

PictureSketch::PictureSketch(int64_t width, int64_t height, int columns, int64_t rowHeight)
    : m_width(std::max<int64_t>(width, 1)), m_height(std::max<int64_t>(height, 1)),
      m_columns(std::clamp(columns, 1, kMaxCells)), m_rowHeight(std::max<int64_t>(rowHeight, 1)) {
    // Height 1000 with 2-pixel rows would need 500 rows; they grow to (1000 + 255) / 256 = 4
    // pixels, giving 250.
    if ((m_height + m_rowHeight - 1) / m_rowHeight > kMaxCells)
        m_rowHeight = (m_height + kMaxCells - 1) / kMaxCells;
    m_rows = int((m_height + m_rowHeight - 1) / m_rowHeight);
    const size_t cells = size_t(m_rows) * size_t(m_columns);
    m_sum.assign(cells, 0.0);
    m_count.assign(cells, 0);
}

} // namespace lumivex::jpeg
