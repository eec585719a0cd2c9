/*
 * Walks the Huffman code words of a scan to count whole MCUs, passing over the coefficient bits
 * unread. The constructor takes tables, restart interval and frame header from the segments,
 * checks them against the scan header, and returns with the counter unusable at the first
 * mismatch. After that, mcusBefore advances one shared reader MCU by MCU: decodeBlock asks
 * decodeSymbol and skipBits for bits, and both top up through fill, which stops at the position
 * asked about. The reader keeps its place between calls, so positions must not go backwards.
 */
#include "jpeg/McuCounter.h"

#include "jpeg/JpegMarkers.h"

#include <algorithm>

namespace lumivex::jpeg {

namespace {

constexpr int kMaxBlocksPerMcu = 10;

int64_t ceilDiv(int64_t a, int64_t b) {
    return (a + b - 1) / b;
}

} // namespace

McuCounter::McuCounter(const ByteReader& file, const SegmentList& segments, int64_t sosPosition)
    : m_file(file) {
    const int64_t size = int64_t(file.size());
    int64_t frame = -1;
    for (const Segment& s : segments) {
        // m_nOffset points at the length field, two bytes behind the marker. The length counts
        // itself but not the marker, hence the extra 2 in the end; a segment that runs past the
        // file is skipped.
        const int64_t at = s.m_nOffset - 2;
        const int64_t end = at + 2 + wordAt(file, at + 2);
        if (end > size)
            continue;
        if ((s.m_nMarker >> 8) == 0xFF && isFrameCode(uint8_t(s.m_nMarker)))
            frame = at;
        else if (s.m_nMarker == kDht && !defineHuffmanTables(m_file, at, end, m_tables))
            return;
        else if (s.m_nMarker == kDri && wordAt(file, at + 2) == 4)
            m_restartInterval = wordAt(file, at + 4);
    }
    // The last frame header in the list decides, so a progressive frame after a baseline one
    // leaves the counter unusable.
    if (frame < 0 || (wordAt(file, frame) != kSof0 && wordAt(file, frame) != kSof1))
        return;

    const int frameComponents = file.byteAt(size_t(frame) + 9);
    const int64_t height = wordAt(file, frame + 5), width = wordAt(file, frame + 7);
    if (frameComponents < 1 || frameComponents > 4 || wordAt(file, frame + 2) != 8 + 3 * frameComponents ||
        width == 0 || height == 0)
        return;
    struct FrameComponent {
        int id, h, v;
    };
    std::vector<FrameComponent> frameList;
    int hMax = 1, vMax = 1;
    for (int i = 0; i < frameComponents; ++i) {
        const int64_t c = frame + 10 + 3 * i;
        const int h = file.byteAt(size_t(c) + 1) >> 4, v = file.byteAt(size_t(c) + 1) & 0x0F;
        if (h < 1 || h > 4 || v < 1 || v > 4)
            return;
        frameList.push_back({file.byteAt(size_t(c)), h, v});
        hMax = std::max(hMax, h);
        vMax = std::max(vMax, v);
    }

    const int64_t sos = sosPosition;
    const int scanLength = wordAt(file, sos + 2);
    const int scanComponents = file.byteAt(size_t(sos) + 4);
    if (scanComponents != frameComponents || scanLength != 6 + 2 * scanComponents ||
        sos + 2 + scanLength > size)
        return;
    // With three components this is sos + 11: marker 2, length 2, count 1 and 6 selector bytes. A
    // sequential scan must cover coefficients 0 to 63 without successive approximation.
    const int64_t spectral = sos + 5 + 2 * scanComponents;
    if (file.byteAt(size_t(spectral)) != 0 || file.byteAt(size_t(spectral) + 1) != 63 ||
        file.byteAt(size_t(spectral) + 2) != 0)
        return;
    int blocks = 0;
    for (int i = 0; i < scanComponents; ++i) {
        const int id = file.byteAt(size_t(sos) + 5 + 2 * size_t(i));
        const int tables = file.byteAt(size_t(sos) + 6 + 2 * size_t(i));
        const auto fc = std::find_if(frameList.begin(), frameList.end(),
                                     [id](const FrameComponent& f) { return f.id == id; });
        if (fc == frameList.end())
            return;
        Component c;
        // A scan of one component is not interleaved, so its MCU is one block whatever the
        // sampling factors say.
        c.blocks = scanComponents == 1 ? 1 : fc->h * fc->v;
        c.dc = tables >> 4;
        c.ac = tables & 0x0F;
        if (c.dc > 3 || c.ac > 3 || !m_tables[0][c.dc].defined() || !m_tables[1][c.ac].defined())
            return;
        blocks += c.blocks;
        m_components.push_back(c);
    }
    if (blocks > kMaxBlocksPerMcu)
        return;
    // Partial MCUs at the right and bottom edges count as whole ones. A 100 x 50 image with 2 x 2
    // sampling has 7 * 4 = 28 MCUs; with a single component it has 13 * 7 = 91.
    m_totalMcus = scanComponents == 1 ? ceilDiv(width, 8) * ceilDiv(height, 8)
                                      : ceilDiv(width, 8 * hMax) * ceilDiv(height, 8 * vMax);
    m_reader.pos = sos + 2 + scanLength;
    m_usable = true;
}

void McuCounter::fill(Reader& r, int64_t limit) const {
    // The unread bits are the low r.bits of the buffer. At 56 one more byte still fits into the
    // 64; used bits are not cleared, they shift out at the top.
    while (r.bits <= 56 && r.pos < limit) {
        const uint8_t b = m_file.byteAt(size_t(r.pos));
        if (b != 0xFF) {
            r.buffer = r.buffer << 8 | b;
            r.bits += 8;
            r.pos += 1;
            continue;
        }
        const uint8_t next = m_file.byteAt(size_t(r.pos) + 1);
        if (next == 0x00) {
            r.buffer = r.buffer << 8 | 0xFF;
            r.pos += 2;
        } else if (next == 0xD9 || !isAllowedInScanData(next)) {
            // A stray pair (an FF D9 before the one asked about is one too): its FF is written as 00.
            r.buffer <<= 8;
            r.pos += 1;
        } else {
            return; // a restart marker, or another segment: no more data before it
        }
        r.bits += 8;
    }
}

int McuCounter::decodeSymbol(Reader& r, const HuffmanDecodeTable& t, int64_t limit) const {
    fill(r, limit);
    const HuffmanDecodeTable::Code code = t.decode(r.buffer, r.bits);
    // A code word has at most 16 bits. With fewer left, the failure may only mean that the data
    // stops here (-2); with 16 or more, no code word matches (-1).
    if (code.length == 0)
        return r.bits < 16 ? -2 : -1;
    r.bits -= code.length;
    return code.symbol;
}

bool McuCounter::skipBits(Reader& r, int n, int64_t limit) const {
    fill(r, limit);
    if (r.bits < n)
        return false;
    r.bits -= n;
    return true;
}

McuCounter::McuResult McuCounter::decodeBlock(Reader& r, const Component& c, int64_t limit) const {
    const int dc = decodeSymbol(r, m_tables[0][c.dc], limit);
    if (dc == -2)
        return McuResult::OutOfData;
    if (dc < 0 || dc > 16)
        return McuResult::Invalid;
    if (!skipBits(r, dc, limit))
        return McuResult::OutOfData;
    for (int k = 1; k < 64;) {
        const int rs = decodeSymbol(r, m_tables[1][c.ac], limit);
        if (rs < 0)
            return rs == -2 ? McuResult::OutOfData : McuResult::Invalid;
        // The high half is the number of zero coefficients skipped, the low half the number of
        // value bits. 0x35 passes 5 bits and moves k by 4; 0xF0 stands for 16 zeros and has no
        // value bits.
        const int run = rs >> 4, bits = rs & 0x0F;
        if (bits == 0) {
            if (run != 15)
                break; // end of block
            k += 16;
            continue;
        }
        if (!skipBits(r, bits, limit))
            return McuResult::OutOfData;
        k += run + 1;
    }
    return McuResult::Complete;
}

int64_t McuCounter::mcusBefore(int64_t markerPosition, StopPoll stop) {
    if (!m_usable || m_broken)
        return -1;
    const int64_t limit = std::min<int64_t>(markerPosition, int64_t(m_file.size()));
    Reader& r = m_reader;
    while (r.mcus < m_totalMcus) {
        if (stop.requestedAt(uint64_t(r.mcus) + 1))
            return -1;
        // The count of markers read keeps a resumed call from asking for the same one twice. With
        // an interval of 4 and 8 MCUs done, the second marker is due while restartsSeen is 1; once
        // it is 2, a retry of the ninth MCU goes straight to its data.
        if (m_restartInterval > 0 && r.mcus > 0 && r.mcus % m_restartInterval == 0 &&
            r.restartsSeen < r.mcus / m_restartInterval) {
            // A restart marker stands between intervals; the bits left before it are padding.
            r.bits = 0;
            r.buffer = 0;
            if (r.pos >= limit)
                return r.mcus;
            const uint8_t next = m_file.byteAt(size_t(r.pos) + 1);
            if (m_file.byteAt(size_t(r.pos)) != 0xFF || next < 0xD0 || next > 0xD7) {
                m_broken = true;
                return -1;
            }
            r.pos += 2;
            ++r.restartsSeen;
        }
        // Taken behind the restart marker, so an MCU cut off by the limit is undone without losing
        // the marker. A later call with a farther limit decodes that MCU again from its first bit.
        const Reader before = r;
        McuResult result = McuResult::Complete;
        for (const Component& c : m_components) {
            for (int b = 0; b < c.blocks && result == McuResult::Complete; ++b)
                result = decodeBlock(r, c, limit);
        }
        if (result == McuResult::OutOfData) {
            r = before;
            return r.mcus;
        }
        if (result == McuResult::Invalid) {
            m_broken = true;
            return -1;
        }
        ++r.mcus;
    }
    return r.mcus;
}

} // namespace lumivex::jpeg
