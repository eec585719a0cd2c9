#include "jpeg/RestartOrder.h"

#include "common/Limits.h"
#include "jpeg/StreamWriter.h"

#include <algorithm>
#include <cstring>

namespace lumivex::jpeg {

namespace {

constexpr uint8_t kFirstRestart = 0xD0, kSos = 0xDA, kEoi = 0xD9;

bool isRestart(uint8_t code) {
    return code >= 0xD0 && code <= 0xD7;
}

static_assert(limits::kMaxInputFileSize < RestartMarks::kPositionsHeld &&
                  limits::kMaxOutputFileSize < RestartMarks::kPositionsHeld,
              "a mark holds any position of a stream read here");

} // namespace

bool RestartMarks::push(int64_t at, RestartMark::Kind kind) {
    if (at < 0 || at >= kPositionsHeld)
        return false;
    const size_t block = m_size / kBlockMarks, slot = m_size % kBlockMarks;
    if (block == m_blocks.size()) {
        m_blocks.push_back(std::make_shared<Block>());
    } else if (m_blocks[block].use_count() > 1) {
        // A copy holds the block too: the marks of this one go on in a block of its own.
        auto own = std::make_shared<Block>();
        std::copy_n(m_blocks[block]->begin(), slot, own->begin());
        m_blocks[block] = std::move(own);
    }
    (*m_blocks[block])[slot] = uint32_t(at) << 1 | (kind == RestartMark::Kind::KeepsItsNumber ? 1u : 0u);
    ++m_size;
    return true;
}

void RestartMarks::truncate(size_t count) {
    m_size = std::min(m_size, count);
    m_blocks.resize((m_size + kBlockMarks - 1) / kBlockMarks);
}

int64_t RestartMarks::copyBytes() const {
    return int64_t(m_blocks.size() * sizeof(m_blocks[0]) + sizeof(Block));
}

void RestartSequence::restart() {
    m_ok = true;
    m_state = State::Soi;
    m_at = 0;
    m_mark = 0;
    m_code = 0;
    m_lengthBytes = 0;
    m_left = 0;
    m_scan = 0;
    m_ordered = false;
    m_dataSince = false;
    m_due = 0;
    m_fills = 0;
    m_held = 0;
}

bool RestartSequence::pass(const uint8_t* data, int64_t size) {
    // Put in order, the data goes on in pieces of a byte or two between the markers: they are gathered.
    if (size <= 0 || !m_ok)
        return m_ok;
    if (size_t(size) > kGathered - m_held && !flush())
        return false;
    if (size_t(size) >= kGathered)
        return m_ok = m_next.write(data, size);
    if (!m_gathered)
        m_gathered.reset(new uint8_t[kGathered]);
    std::memcpy(m_gathered.get() + m_held, data, size_t(size));
    m_held += size_t(size);
    return true;
}

bool RestartSequence::passByte(uint8_t b) {
    if (m_held < kGathered && m_gathered) {
        m_gathered[m_held++] = b;
        return true;
    }
    return pass(&b, 1);
}

bool RestartSequence::flush() {
    if (m_held > 0 && m_ok)
        m_ok = m_next.write(m_gathered.get(), int64_t(m_held));
    m_held = 0;
    return m_ok;
}

void RestartSequence::passFills() {
    for (; m_fills > 0; --m_fills)
        passByte(0xFF);
}

int64_t RestartSequence::nextMarkAt(int64_t from) {
    const RestartMarks* marks = m_order.marks.get();
    if (!marks)
        return -1;
    while (m_mark < marks->size() && (*marks)[m_mark].at < from)
        ++m_mark; // none stands behind another
    return m_mark < marks->size() ? (*marks)[m_mark].at : -1;
}

void RestartSequence::putBack(int64_t at) {
    while (nextMarkAt(at) == at && (*m_order.marks)[m_mark].kind == RestartMark::Kind::PutBack) {
        passByte(0xFF);
        passByte(uint8_t(kFirstRestart + m_due));
        m_due = (m_due + 1) % 8;
        m_dataSince = false;
        ++m_mark;
    }
}

void RestartSequence::restartMarker(uint8_t code, int64_t at) {
    if (!m_ordered) {
        passFills();
        passByte(code);
        return;
    }
    if (!m_dataSince) {
        m_fills = 0; // no interval ends here: the marker goes, with the fill bytes before it
        return;
    }
    uint8_t written = uint8_t(kFirstRestart + m_due);
    if (nextMarkAt(at) == at && (*m_order.marks)[m_mark].kind == RestartMark::Kind::KeepsItsNumber) {
        written = code;
        ++m_mark;
    }
    m_due = (written - kFirstRestart + 1) % 8;
    m_dataSince = false;
    passFills();
    passByte(written);
}

int64_t RestartSequence::passData(const uint8_t* data, int64_t i, int64_t end) {
    while (i < end) {
        const void* ff = std::memchr(data + i, 0xFF, size_t(end - i));
        const int64_t run = ff ? static_cast<const uint8_t*>(ff) - (data + i) : end - i;
        if (run > 0) {
            pass(data + i, run);
            m_dataSince = true;
            i += run;
            m_at += run;
        }
        if (!ff)
            break;
        const uint8_t code = i + 1 < end ? data[i + 1] : 0xFF;
        if (code == 0x00) {
            pass(data + i, 2);
            m_dataSince = true;
            i += 2;
            m_at += 2;
            continue;
        }
        if (!isRestart(code)) {
            // Fill bytes, a marker of another kind, or a code still to come.
            m_fills = 1;
            m_state = State::DataMarker;
            ++m_at;
            return i + 1;
        }
        m_fills = 1;
        restartMarker(code, m_at);
        i += 2;
        m_at += 2;
        if (m_order.marks)
            break; // the next mark may stand right here
    }
    return i;
}

void RestartSequence::startSegment(uint8_t code) {
    m_code = code;
    m_lengthBytes = 0;
    m_left = 0;
    m_state = code == kEoi ? State::Through : State::Length;
}

bool RestartSequence::write(const uint8_t* data, int64_t size) {
    if (m_order.none()) {
        m_at += size;
        return size <= 0 || !m_ok || (m_ok = m_next.write(data, size));
    }
    if (m_state == State::Through) {
        m_at += size;
        return pass(data, size);
    }
    int64_t i = 0;
    while (i < size && m_ok) {
        switch (m_state) {
        case State::Soi: {
            const uint8_t b = data[i];
            const bool expected = b == (m_lengthBytes == 0 ? 0xFF : 0xD8);
            if (!expected || ++m_lengthBytes == 2)
                m_state = expected ? State::Marker : State::Through;
            passByte(data[i++]);
            ++m_at;
            break;
        }
        case State::Marker:
            m_state = data[i] == 0xFF ? State::Code : State::Through;
            passByte(data[i++]);
            ++m_at;
            break;
        case State::Code: {
            const uint8_t b = data[i];
            passByte(data[i++]);
            ++m_at;
            if (b != 0xFF) // else a fill byte before the marker
                startSegment(b);
            break;
        }
        case State::Length:
            m_left = m_left << 8 | data[i];
            passByte(data[i++]);
            ++m_at;
            if (++m_lengthBytes < 2)
                break;
            if (m_left < 2) {
                m_state = State::Through;
                break;
            }
            m_left -= 2;
            m_state = State::Body;
            break;
        case State::Body: {
            const int64_t n = std::min(m_left, size - i);
            pass(data + i, n);
            i += n;
            m_at += n;
            m_left -= n;
            break;
        }
        case State::Data: {
            if (m_ordered)
                putBack(m_at);
            // The data up to the next mark goes on as it is, its restart markers put in order.
            const int64_t mark = m_ordered ? nextMarkAt(m_at) : -1;
            const int64_t end = mark > m_at && mark - m_at < size - i ? i + (mark - m_at) : size;
            i = passData(data, i, end);
            break;
        }
        case State::DataMarker: {
            const uint8_t b = data[i++];
            const int64_t at = m_at++;
            if (b == 0xFF) {
                ++m_fills; // the FF before it was a fill byte
                break;
            }
            if (b == 0x00) {
                // The last FF held and this zero are a data byte; the FF bytes before them were fill bytes, and
                // a marker put back before that data byte goes in behind them.
                --m_fills;
                passFills();
                if (m_ordered)
                    putBack(at - 1);
                passByte(0xFF);
                passByte(b);
                m_dataSince = true;
                m_state = State::Data;
                break;
            }
            if (isRestart(b)) {
                restartMarker(b, at - 1);
                m_state = State::Data;
                break;
            }
            // The scan's data ends at a marker of another kind.
            passFills();
            passByte(b);
            startSegment(b);
            break;
        }
        case State::Through:
            m_at += size - i;
            pass(data + i, size - i);
            i = size;
            break;
        }
        // A segment's body read: a scan's data begins behind its header.
        if (m_state == State::Body && m_left == 0) {
            if (m_code == kSos) {
                ++m_scan;
                m_ordered = m_scan <= m_order.scans;
                m_due = 0;
                m_dataSince = false;
                m_state = State::Data;
            } else {
                m_state = State::Marker;
            }
        }
    }
    return m_ok;
}

bool RestartSequence::finish() {
    passFills();
    return flush();
}

} // namespace lumivex::jpeg
