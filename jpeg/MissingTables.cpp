#include "jpeg/MissingTables.h"

#include "jpeg/HuffmanCatalogue.h"
#include "jpeg/TableEvidence.h"

#include <algorithm>
#include <cstring>

namespace lumivex::jpeg {

namespace {

constexpr uint8_t kCodeTem = 0x01, kCodeDht = 0xC4, kCodeSoi = 0xD8, kCodeEoi = 0xD9, kCodeSos = 0xDA,
                  kCodeCom = 0xFE;
constexpr int kTableHeaderBytes = 17; // class/id byte and the 16 code counts
constexpr int kMaxTableSymbols = 256;
constexpr int kTableIds = 4;

bool isRestart(uint8_t code) {
    return code >= 0xD0 && code <= 0xD7;
}

bool isSequentialOrProgressiveFrame(uint8_t code) {
    return code == 0xC0 || code == 0xC1 || code == 0xC2;
}

// Codes that stand alone, without a length field.
bool standsAlone(uint8_t code) {
    return code == kCodeTem || isRestart(code) || code == kCodeSoi || code == kCodeEoi;
}

} // namespace

bool MissingTableFill::pass(const uint8_t* data, int64_t size) {
    if (size > 0 && m_ok)
        m_ok = m_next.write(data, size);
    m_passed += size;
    return m_ok;
}

bool MissingTableFill::write(const uint8_t* data, int64_t size) {
    int64_t i = 0;
    int64_t run = 0; // data[run, i) goes on as it is
    auto passRun = [&] {
        if (m_state == State::Data)
            holdData(data + run, i - run);
        else
            pass(data + run, i - run);
        run = i;
    };
    while (i < size && m_ok) {
        switch (m_state) {
        case State::Done:
            i = size;
            break;
        case State::Data: {
            const auto* ff = static_cast<const uint8_t*>(std::memchr(data + i, 0xFF, size_t(size - i)));
            if (!ff) {
                i = size;
                break;
            }
            i = ff - data + 1;
            // A stuffed zero or a restart marker behind it: still data.
            if (i < size && (data[i] == 0x00 || isRestart(data[i]))) {
                ++i;
                break;
            }
            // Maybe a marker: the FF waits for its code.
            --i;
            passRun();
            m_held.assign(1, 0xFF);
            run = ++i;
            m_state = State::Code;
            break;
        }
        case State::Code: {
            const uint8_t code = data[i++];
            if (code == 0xFF) {
                // Fill bytes: the FF before this one goes on, this one waits.
                releaseTail();
                pass(m_held.data(), 1);
                run = i;
                break;
            }
            // A stuffed zero or a restart marker: the FF is data, held with the bytes before it.
            const bool data = code == 0x00 || isRestart(code);
            if (!data)
                releaseTail();
            if (holdsWhole(code)) {
                m_held.push_back(code);
                run = i;
                startSegment(code);
                break;
            }
            if (data)
                holdData(m_held.data(), int64_t(m_held.size()));
            else
                pass(m_held.data(), int64_t(m_held.size()));
            m_held.clear();
            run = i - 1;
            if (code == kCodeEoi) {
                m_state = State::Done;
                noteLooseTables();
            } else if (code == 0x00 || standsAlone(code))
                m_state = State::Data; // a stuffed zero where no scan runs, or a marker of its own
            else
                startSegment(code);
            break;
        }
        case State::Length: {
            const uint8_t b = data[i++];
            if (holdsWhole(m_code)) {
                m_held.push_back(b);
                run = i;
            }
            m_length = m_length << 8 | b;
            if (++m_lengthBytes < 2)
                break;
            m_bodyLeft = m_length >= 2 ? m_length - 2 : 0;
            m_state = State::Body;
            if (m_bodyLeft == 0) {
                passRun();
                endSegment();
            }
            break;
        }
        case State::Body: {
            const int64_t n = std::min<int64_t>(m_bodyLeft, size - i);
            if (m_code == kCodeSos || m_code == kCodeDht || m_code == kCodeCom ||
                isSequentialOrProgressiveFrame(m_code))
                m_body.insert(m_body.end(), data + i, data + i + n);
            if (holdsWhole(m_code)) {
                m_held.insert(m_held.end(), data + i, data + i + n);
                run = i + n;
            }
            i += n;
            m_bodyLeft -= uint32_t(n);
            if (m_bodyLeft == 0) {
                passRun();
                endSegment();
            }
            break;
        }
        }
    }
    passRun();
    return m_ok;
}

bool MissingTableFill::finish() {
    pass(m_tail.data(), int64_t(m_tail.size()));
    m_tail.clear();
    pass(m_held.data(), int64_t(m_held.size()));
    m_held.clear();
    noteLooseTables();
    return m_ok;
}

void MissingTableFill::noteLooseTables() {
    for (std::vector<uint8_t>& segment : m_sinceScan)
        m_looseSegments.push_back(std::move(segment));
    m_sinceScan.clear();
}

void MissingTableFill::holdData(const uint8_t* data, int64_t size) {
    if (size <= 0)
        return;
    if (size_t(size) >= kTailBytes) {
        pass(m_tail.data(), int64_t(m_tail.size()));
        pass(data, size - int64_t(kTailBytes));
        m_tail.assign(data + size - int64_t(kTailBytes), data + size);
        return;
    }
    m_tail.insert(m_tail.end(), data, data + size);
    if (m_tail.size() > 2 * kTailBytes) {
        const int64_t older = int64_t(m_tail.size() - kTailBytes);
        pass(m_tail.data(), older);
        m_tail.erase(m_tail.begin(), m_tail.begin() + older);
    }
}

void MissingTableFill::releaseTail() {
    // DHT segments but for their markers, one right behind the other, that end where the marker comes.
    const size_t from = m_tail.size() > kTailBytes ? m_tail.size() - kTailBytes : 0;
    HuffmanFrame frame;
    frame.progressive = m_frame == Frame::Progressive;
    std::vector<size_t> starts;
    for (size_t end = m_tail.size();;) {
        const int64_t start = huffmanTablesEndingAt(m_tail.data() + from, int64_t(end - from), frame);
        if (start < 0)
            break;
        end = from + size_t(start);
        starts.push_back(end);
    }
    if (starts.empty()) {
        pass(m_tail.data(), int64_t(m_tail.size()));
        m_tail.clear();
        return;
    }
    // The bytes before them go on, then each segment with its marker.
    pass(m_tail.data(), int64_t(starts.back()));
    for (auto start = starts.rbegin(); start != starts.rend(); ++start) {
        const size_t end = start + 1 == starts.rend() ? m_tail.size() : *(start + 1);
        m_tail[*start] = 0xFF;
        m_tail[*start + 1] = kCodeDht;
        pass(m_tail.data() + *start, int64_t(end - *start));
        takeTables(m_tail.data() + *start, end - *start);
        ++m_putRight;
    }
    m_tail.clear();
}

void MissingTableFill::restart() {
    m_ok = true;
    m_state = State::Data;
    m_frame = Frame::None;
    m_code = 0;
    m_lengthBytes = 0;
    m_length = 0;
    m_bodyLeft = 0;
    m_body.clear();
    m_held.clear();
    std::fill(&m_defined[0][0], &m_defined[0][0] + sizeof m_defined, false);
    m_added = 0;
    m_tail.clear();
    m_scans = 0;
    m_putRight = 0;
    m_sinceScan.clear();
    m_looseSegments.clear();
    m_precision = 8;
    m_damagedSegments = 0;
    m_tablesStandIn = false;
    m_moreStandIns = false;
    m_tablesAsTheyStand = false;
    m_scansBeforeDamaged = 0;
    m_scansBeforeAdded = 0;
    m_headerTablesDamaged = false;
    m_passed = 0;
    m_putInAt.clear();
    m_headerMended = false;
}

void MissingTableFill::startSegment(uint8_t code) {
    m_code = code;
    m_lengthBytes = 0;
    m_length = 0;
    m_body.clear();
    m_state = State::Length;
}

void MissingTableFill::endSegment() {
    switch (m_code) {
    case kCodeDht: {
        if (m_scans > 0) {
            passTablesBetweenScans();
            break;
        }
        std::vector<uint8_t> segment = {0xFF, kCodeDht, uint8_t(m_length >> 8), uint8_t(m_length)};
        segment.insert(segment.end(), m_body.begin(), m_body.end());
        takeTables(segment.data(), segment.size());
        // Before the frame header, read as the most any frame allows.
        HuffmanFrame frame = huffmanFrame();
        if (m_frame == Frame::None)
            frame = HuffmanFrame{true, 12};
        m_headerTablesDamaged = m_headerTablesDamaged ||
                                readHuffmanTables(segment.data(), int64_t(segment.size()), frame).damaged;
        break;
    }
    case kCodeCom: {
        // A comment made of nothing but Huffman tables is a DHT segment whose marker was damaged.
        HuffmanFrame frame;
        frame.progressive = m_frame == Frame::Progressive;
        if (holdsHuffmanTables(m_held.data(), int64_t(m_held.size()), frame)) {
            m_held[1] = kCodeDht;
            takeTables(m_held.data(), m_held.size());
            ++m_putRight;
        }
        pass(m_held.data(), int64_t(m_held.size()));
        m_held.clear();
        break;
    }
    case kCodeSos:
        // The header's byte mended before anything reads it: the tables its scan reads are the mended ones.
        if (m_headerMend.scan == m_scans + 1 && m_headerMend.offset >= 0 &&
            size_t(m_headerMend.offset) < m_body.size()) {
            m_body[size_t(m_headerMend.offset)] = m_headerMend.value;
            m_held[4 + size_t(m_headerMend.offset)] = m_headerMend.value;
            m_headerMended = true;
        }
        if (m_putBefore == m_scans + 1 && !m_putSegment.empty()) {
            pass(m_putSegment.data(), int64_t(m_putSegment.size()));
            defineTables(m_putSegment.data() + 4, m_putSegment.size() - 4);
        }
        addTablesForScan();
        pass(m_held.data(), int64_t(m_held.size()));
        m_held.clear();
        ++m_scans;
        m_sinceScan.clear();
        break;
    case 0xC0:
    case 0xC1:
    case 0xC2:
        m_frame = m_code == 0xC2 ? Frame::Progressive : Frame::Sequential;
        m_precision = m_body.empty() ? 8 : m_body[0];
        break;
    case 0xC3: // lossless, hierarchical and arithmetic-coded frames: no Huffman table of these kinds
    case 0xC5:
    case 0xC6:
    case 0xC7:
    case 0xC9:
    case 0xCA:
    case 0xCB:
    case 0xCD:
    case 0xCE:
    case 0xCF:
        m_frame = Frame::Other;
        break;
    default:
        break;
    }
    m_body.clear();
    m_state = State::Data;
}

HuffmanFrame MissingTableFill::huffmanFrame() const {
    HuffmanFrame frame;
    frame.progressive = m_frame == Frame::Progressive;
    frame.precision = m_precision;
    return frame;
}

void MissingTableFill::passTablesBetweenScans() {
    const HuffmanSegmentTables tables =
        readHuffmanTables(m_held.data(), int64_t(m_held.size()), huffmanFrame());
    if (tables.damaged && ++m_damagedSegments == 1)
        m_scansBeforeDamaged = m_scans;
    if (!tables.damaged || !m_standIns) {
        pass(m_held.data(), int64_t(m_held.size()));
        takeTables(m_held.data(), m_held.size());
    } else {
        const HuffmanStandIn standIn =
            huffmanStandIn(m_held.data(), int64_t(m_held.size()), tables, m_standInChoice);
        m_tablesStandIn = true;
        m_moreStandIns = m_moreStandIns || standIn.more;
        m_tablesAsTheyStand = m_tablesAsTheyStand || standIn.asTheyStand;
        if (!standIn.segment.empty()) {
            pass(standIn.segment.data(), int64_t(standIn.segment.size()));
            takeTables(standIn.segment.data(), standIn.segment.size());
        }
    }
    m_held.clear();
}

// The tables a DHT segment defines, as a decoder reads them: up to the first that does not fit.
void MissingTableFill::defineTables(const uint8_t* body, size_t size) {
    size_t at = 0;
    while (size - at >= size_t(kTableHeaderBytes)) {
        const uint8_t classId = body[at];
        int symbols = 0;
        for (int k = 1; k < kTableHeaderBytes; ++k)
            symbols += body[at + size_t(k)];
        const int tableClass = (classId & 0x10) ? 1 : 0;
        const int id = classId & ~0x10;
        if (symbols > kMaxTableSymbols || id >= kTableIds || size - at - kTableHeaderBytes < size_t(symbols))
            return;
        m_defined[tableClass][id] = true;
        at += size_t(kTableHeaderBytes + symbols);
    }
}

void MissingTableFill::takeTables(const uint8_t* segment, size_t size) {
    defineTables(segment + 4, size - 4);
    if (m_scans > 0 && m_sinceScan.size() < kLooseKept)
        m_sinceScan.emplace_back(segment, segment + size);
}

void MissingTableFill::addTablesForScan() {
    // The scan header: component count, a selector byte (DC table, AC table) per component, then the
    // spectral selection and the successive approximation.
    const std::vector<uint8_t>& h = m_body;
    const size_t components = h.empty() ? 0 : h[0];
    if (components < 1 || components > 4 || h.size() < 1 + 2 * components + 3)
        return; // a decoder refuses it whatever tables it has
    if (m_frame != Frame::Sequential && m_frame != Frame::Progressive)
        return;
    const uint8_t spectralStart = h[1 + 2 * components];
    const uint8_t approximationHigh = h[3 + 2 * components] >> 4;
    // A progressive scan reads DC tables in its first DC pass and AC tables in its AC bands; a DC
    // refinement reads none.
    const bool readsDc = m_frame == Frame::Sequential || (spectralStart == 0 && approximationHigh == 0);
    const bool readsAc = m_frame == Frame::Sequential || spectralStart > 0;
    unsigned missing = 0;
    for (size_t c = 0; c < components; ++c) {
        const uint8_t selectors = h[2 + 2 * c];
        const int dc = selectors >> 4, ac = selectors & 0x0F;
        // Only ids 0 and 1 have standard tables; a decoder refuses a scan that reads another undefined.
        if (readsDc && dc < 2 && !m_defined[0][dc])
            missing |= bit(0, dc);
        if (readsAc && ac < 2 && !m_defined[1][ac])
            missing |= bit(1, ac);
    }
    if (missing == 0)
        return;
    std::vector<uint8_t> segment = {0xFF, kCodeDht, 0, 0};
    for (int tableClass = 0; tableClass < 2; ++tableClass) {
        for (int id = 0; id < 2; ++id) {
            if (!(missing & bit(tableClass, id)))
                continue;
            // The standard segment holds the one table behind its marker and length field.
            const DhtMatch standard = standardDht(tableClass, id);
            segment.insert(segment.end(), standard.segment + 4, standard.segment + standard.size);
            m_defined[tableClass][id] = true;
        }
    }
    const size_t length = segment.size() - 2;
    segment[2] = uint8_t(length >> 8);
    segment[3] = uint8_t(length);
    if (m_added == 0)
        m_scansBeforeAdded = m_scans;
    m_added |= missing;
    m_putInAt.push_back(m_passed);
    pass(segment.data(), int64_t(segment.size()));
}

} // namespace lumivex::jpeg
