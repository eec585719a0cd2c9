#include "jpeg/ScanCheck.h"

#include "jpeg/HuffmanDecodeTable.h"
#include "jpeg/JpegMarkers.h"

#include <algorithm>
#include <vector>

namespace lumivex::jpeg {

namespace {

// Within the first of this many parts of its scan, data that goes wrong went wrong from the start; a table
// that cannot read it goes on going wrong in at least one of this many of its MCUs, and at least in this
// many MCUs. One flipped bit or stray marker puts one or two MCUs wrong, and the data that no code read
// at the end of the scan another.
constexpr int64_t kParts = 32;
constexpr int64_t kFewestWrongMcus = 8;
// Wrong in this many places apart: a table reads it, not a flipped bit or a damaged sector.
constexpr int kPlacesApart = 3;
// Places closer than this many MCU rows are one place.
constexpr int64_t kRowsApart = 2;
// Bytes left between a scan's last MCU and the next marker beyond these are data no table read.
constexpr int64_t kLeftOverBytes = 8;
constexpr int kMaxBlocksPerMcu = 10;

struct FrameComponent {
    int id = 0, h = 1, v = 1;
};

struct ScanComponent {
    int blocksWide = 1, blocksHigh = 1; // blocks per MCU
    const HuffmanDecodeTable* dc = nullptr;
    const HuffmanDecodeTable* ac = nullptr;
};

int64_t ceilDiv(int64_t a, int64_t b) {
    return (a + b - 1) / b;
}

class Walker {
public:
    Walker(const ByteReader& stream, bool dataWhole, StopPoll stop)
        : m_in(stream), m_size(int64_t(stream.size())), m_dataWhole(dataWhole), m_stop(stop) {}

    ScanCheck run();

private:
    bool readFrame(int64_t at, int64_t end);
    // Walks the scan whose header is [at, end): returns where its data ends (the next marker).
    int64_t walkScan(int64_t at, int64_t end);

    // Bits of the scan data, stuffed zeros taken out; past a marker the data reads as zeros.
    void fill();
    int64_t nextMarker(int64_t from) const;
    int symbol(const HuffmanDecodeTable& table); // -1: no code matches
    void skip(int n);
    bool blockReads(const ScanComponent& c); // false where the block goes wrong
    void wrong(int64_t mcu);

    const ByteReader& m_in;
    const int64_t m_size;
    const bool m_dataWhole;
    const StopPoll m_stop;
    ScanCheck m_out;
    HuffmanDecodeTable m_tables[2][4];
    std::vector<FrameComponent> m_frame;
    bool m_frameRead = false;
    int m_width = 0, m_height = 0, m_hMax = 1, m_vMax = 1;
    int m_maxDc = 11, m_maxAc = 10;
    int64_t m_restartInterval = 0;

    // The scan being walked.
    int64_t m_pos = 0;
    uint64_t m_buffer = 0;
    int m_bits = 0;     // valid bits in the buffer
    int m_realBits = 0; // of those, bits of the data (the others are zeros past its end)
    bool m_atMarker = false;
    bool m_ranOut = false;
    int64_t m_scanStart = 0; // MCUs of the scans before this one
    int64_t m_mcusPerRow = 1;
    int64_t m_lastWrong = -1;      // counted over the scans
    int64_t m_scanFirstWrong = -1; // in this scan
    int64_t m_scanWrongMcus = 0;
    bool m_decided = false;
};

bool Walker::readFrame(int64_t at, int64_t end) {
    const int components = m_in.byteAt(size_t(at) + 9);
    if (end - at < 10 + 3 * int64_t(components) || components < 1 || components > 4)
        return false;
    const int precision = m_in.byteAt(size_t(at) + 4);
    m_height = wordAt(m_in, at + 5);
    m_width = wordAt(m_in, at + 7);
    if ((precision != 8 && precision != 12) || m_width == 0 || m_height == 0)
        return false;
    m_maxDc = precision == 8 ? 11 : 15;
    m_maxAc = precision == 8 ? 10 : 14;
    for (int i = 0; i < components; ++i) {
        const size_t c = size_t(at) + 10 + 3 * size_t(i);
        FrameComponent f{m_in.byteAt(c), m_in.byteAt(c + 1) >> 4, m_in.byteAt(c + 1) & 0x0F};
        if (f.h < 1 || f.h > 4 || f.v < 1 || f.v > 4)
            return false;
        m_hMax = std::max(m_hMax, f.h);
        m_vMax = std::max(m_vMax, f.v);
        m_frame.push_back(f);
    }
    m_frameRead = true;
    return true;
}

int64_t Walker::nextMarker(int64_t from) const {
    for (int64_t p = from; p + 1 < m_size; ++p) {
        if (m_in.byteAt(size_t(p)) == 0xFF && m_in.byteAt(size_t(p) + 1) != 0x00 &&
            m_in.byteAt(size_t(p) + 1) != 0xFF)
            return p;
    }
    return m_size;
}

void Walker::fill() {
    while (m_bits <= 56) {
        if (!m_atMarker && m_pos < m_size) {
            const uint8_t b = m_in.byteAt(size_t(m_pos));
            if (b != 0xFF) {
                m_buffer = m_buffer << 8 | b;
                m_bits += 8;
                m_realBits += 8;
                ++m_pos;
                continue;
            }
            const uint8_t next = m_pos + 1 < m_size ? m_in.byteAt(size_t(m_pos) + 1) : 0xD9;
            if (next == 0x00) {
                m_buffer = m_buffer << 8 | 0xFF;
                m_bits += 8;
                m_realBits += 8;
                m_pos += 2;
                continue;
            }
            if (next == 0xFF) { // a fill byte before a marker
                ++m_pos;
                continue;
            }
            m_atMarker = true;
        }
        m_buffer <<= 8;
        m_bits += 8;
    }
}

int Walker::symbol(const HuffmanDecodeTable& table) {
    fill();
    const HuffmanDecodeTable::Code code = table.decode(m_buffer, m_bits);
    // A decoder that meets no code drops the bits it looked at and goes on.
    skip(code.length ? code.length : 16);
    return code.length ? code.symbol : -1;
}

void Walker::skip(int n) {
    fill();
    m_bits -= n;
    m_realBits -= n;
    if (m_realBits < 0) {
        m_ranOut = true;
        m_realBits = 0;
    }
}

bool Walker::blockReads(const ScanComponent& c) {
    bool reads = true;
    const int dc = symbol(*c.dc);
    if (dc < 0 || dc > m_maxDc)
        reads = false;
    else
        skip(dc);
    for (int k = 1; k < 64;) {
        const int rs = symbol(*c.ac);
        if (rs < 0)
            return false;
        const int run = rs >> 4, size = rs & 0x0F;
        if (size == 0) {
            if (run != 15)
                break; // the end of the block
            k += 16;
            if (k > 63)
                return false; // sixteen zeros that no coefficient follows
            continue;
        }
        k += run;
        if (k > 63 || size > m_maxAc)
            return false;
        skip(size);
        ++k;
    }
    return reads;
}

void Walker::wrong(int64_t mcu) {
    const int64_t at = m_scanStart + mcu;
    if (m_out.firstWrong < 0)
        m_out.firstWrong = at;
    if (m_scanFirstWrong < 0)
        m_scanFirstWrong = mcu;
    if (at != m_lastWrong)
        ++m_scanWrongMcus;
    if (m_lastWrong < 0 || at - m_lastWrong > kRowsApart * m_mcusPerRow) {
        if (++m_out.wrongPlaces >= kPlacesApart)
            m_decided = true;
    }
    m_lastWrong = at;
}

int64_t Walker::walkScan(int64_t at, int64_t end) {
    const int count = m_in.byteAt(size_t(at) + 4);
    if (!m_frameRead || count < 1 || count > 4 || end - at < 8 + 2 * int64_t(count))
        return -1;
    const int64_t spectral = at + 5 + 2 * count;
    if (m_in.byteAt(size_t(spectral)) != 0 || m_in.byteAt(size_t(spectral) + 1) != 63 ||
        m_in.byteAt(size_t(spectral) + 2) != 0)
        return -1;
    std::vector<ScanComponent> components;
    int blocks = 0;
    int64_t mcus = 0;
    for (int i = 0; i < count; ++i) {
        const int id = m_in.byteAt(size_t(at) + 5 + 2 * size_t(i));
        const int tables = m_in.byteAt(size_t(at) + 6 + 2 * size_t(i));
        const auto f = std::find_if(m_frame.begin(), m_frame.end(),
                                    [id](const FrameComponent& c) { return c.id == id; });
        if (f == m_frame.end() || (tables >> 4) > 3 || (tables & 0x0F) > 3)
            return -1;
        ScanComponent c;
        c.dc = &m_tables[0][tables >> 4];
        c.ac = &m_tables[1][tables & 0x0F];
        if (!c.dc->defined() || !c.ac->defined())
            return -1;
        if (count == 1) {
            // One component alone: its own blocks, one an MCU.
            const int64_t wide = ceilDiv(ceilDiv(int64_t(m_width) * f->h, m_hMax), 8);
            const int64_t high = ceilDiv(ceilDiv(int64_t(m_height) * f->v, m_vMax), 8);
            mcus = wide * high;
            m_mcusPerRow = wide;
        } else {
            c.blocksWide = f->h;
            c.blocksHigh = f->v;
            m_mcusPerRow = ceilDiv(m_width, 8 * m_hMax);
            mcus = m_mcusPerRow * ceilDiv(m_height, 8 * m_vMax);
        }
        blocks += c.blocksWide * c.blocksHigh;
        components.push_back(c);
    }
    if (blocks > kMaxBlocksPerMcu)
        return -1;
    m_out.walked = true;
    m_out.mcus += mcus;
    m_pos = end;
    m_buffer = 0;
    m_bits = m_realBits = 0;
    m_atMarker = m_ranOut = false;
    m_scanFirstWrong = -1;
    m_scanWrongMcus = 0;
    bool endedEarly = false;
    int expectedRestart = 0;
    for (int64_t mcu = 0; mcu < mcus && !m_decided; ++mcu) {
        if (m_stop.requestedAt(uint64_t(mcu) + 1))
            break;
        if (m_restartInterval > 0 && mcu > 0 && mcu % m_restartInterval == 0) {
            // The bits left before the restart marker are padding (fill bytes may come before it); the
            // marker must be the next one.
            const int64_t marker = nextMarker(m_pos);
            int64_t leftOver = m_realBits / 8;
            for (int64_t p = m_pos; p < marker; ++p)
                leftOver += m_in.byteAt(size_t(p)) != 0xFF ? 1 : 0;
            m_bits = m_realBits = 0;
            const uint8_t code = marker < m_size ? m_in.byteAt(size_t(marker) + 1) : 0;
            if (code < 0xD0 || code > 0xD7) {
                endedEarly = true; // the data ends here
                if (m_dataWhole)
                    wrong(mcu - 1);
                break;
            }
            if (leftOver > 0 || code != 0xD0 + expectedRestart)
                wrong(mcu - 1);
            expectedRestart = (code - 0xD0 + 1) % 8;
            m_pos = marker + 2;
            m_atMarker = false;
        }
        bool reads = true;
        for (const ScanComponent& c : components) {
            for (int b = 0; b < c.blocksWide * c.blocksHigh; ++b)
                reads = blockReads(c) && reads;
        }
        if (m_ranOut) {
            // Within a restart interval the data ran into the marker that ends it: the interval went
            // wrong, and the next one starts afresh.
            const int64_t marker = nextMarker(m_pos);
            const uint8_t code = marker < m_size ? m_in.byteAt(size_t(marker) + 1) : 0;
            if (m_restartInterval > 0 && code >= 0xD0 && code <= 0xD7 && mcu + 1 < mcus) {
                wrong(mcu);
                m_ranOut = false;
                mcu = (mcu / m_restartInterval + 1) * m_restartInterval - 1;
                continue;
            }
            endedEarly = true;
            if (m_dataWhole)
                wrong(mcu); // the data is all there: what ran out was read wrong
            break;
        }
        if (!reads)
            wrong(mcu);
        if (mcu + 1 == mcus && nextMarker(m_pos) - m_pos + m_realBits / 8 > kLeftOverBytes)
            wrong(mcu); // data goes on that no code of the image read
    }
    // Wrong from its first part on, and again and again after.
    const bool fromTheStart = m_scanFirstWrong >= 0 && m_scanFirstWrong * kParts < std::max(mcus, kParts);
    const bool onAndOn = m_scanWrongMcus * kParts >= std::max(mcus, kParts * kFewestWrongMcus);
    m_out.endedEarly = m_out.endedEarly || endedEarly;
    if (fromTheStart && onAndOn)
        m_decided = m_out.wrongThroughout = true;
    m_scanStart += mcus;
    return nextMarker(m_pos);
}

ScanCheck Walker::run() {
    if (m_size < 4 || wordAt(m_in, 0) != kSoi)
        return m_out;
    int64_t p = 2;
    while (p + 4 <= m_size && !m_decided) {
        if (m_in.byteAt(size_t(p)) != 0xFF)
            break;
        const uint8_t code = m_in.byteAt(size_t(p) + 1);
        if (code == 0xFF) {
            ++p;
            continue;
        }
        if (code == 0xD9)
            break;
        const int64_t length = wordAt(m_in, p + 2);
        const int64_t end = p + 2 + length;
        if (length < 2 || end > m_size)
            break;
        if (code == 0xC4) {
            if (!defineHuffmanTables(m_in, p, end, m_tables))
                break;
        } else if (code == 0xC0 || code == 0xC1) {
            if (m_frameRead || !readFrame(p, end))
                break;
        } else if (code >= 0xC2 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC) {
            return ScanCheck(); // progressive, lossless or arithmetic-coded: not read here
        } else if (code == 0xDD && length == 4) {
            m_restartInterval = wordAt(m_in, p + 4);
        } else if (code == 0xDA) {
            const int64_t next = walkScan(p, end);
            if (next < 0)
                break;
            p = next;
            continue;
        }
        p = end;
    }
    return m_out;
}

} // namespace

bool ScanCheck::tablesCannotRead() const {
    return walked && (wrongThroughout || wrongPlaces >= kPlacesApart);
}

ScanCheck checkScans(const ByteReader& stream, bool dataWhole, StopPoll stop) {
    return Walker(stream, dataWhole, stop).run();
}

} // namespace lumivex::jpeg
