#include "jpeg/ScanScript.h"

#include "common/Limits.h"
#include "jpeg/JpegMarkers.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace lumivex::jpeg {

namespace {

constexpr int kMaxComponents = 4;
// The largest point transform a decoder takes.
constexpr int kLargestPointTransform = 13;

// One scan header as the script reads it: its bytes from the component count to Ah/Al, and the tables the
// stream had defined before it (a bit for each id, DC and AC).
struct ScanHeader {
    int64_t at = 0; // the component count byte's position in the stream
    int size = 0;   // 1 + 2 per component + 3
    std::array<uint8_t, 1 + 2 * kMaxComponents + 3> bytes{};
    uint8_t dcDefined = 0, acDefined = 0;
};

struct Script {
    bool progressive = false;
    std::array<int, kMaxComponents> componentIds{};
    int components = 0;
    std::vector<ScanHeader> scans;
};

// The tables a DHT segment [at, end) defines, as bits of each class's ids. False where it does not read as
// tables.
bool definedTables(const ByteReader& stream, int64_t at, int64_t end, uint8_t& dc, uint8_t& ac) {
    for (int64_t p = at + 4; p < end;) {
        if (end - p < 17)
            return false;
        const int classId = stream.byteAt(size_t(p));
        int count = 0;
        for (int i = 1; i <= 16; ++i)
            count += stream.byteAt(size_t(p) + size_t(i));
        if ((classId >> 4) > 1 || (classId & 0x0F) > 3 || count > end - p - 17)
            return false;
        ((classId >> 4) ? ac : dc) |= uint8_t(1 << (classId & 0x0F));
        p += 17 + count;
    }
    return true;
}

// Past the entropy-coded data that starts at `p`: the first marker that is neither a stuffed zero, a fill
// byte nor a restart marker.
int64_t pastScanData(const ByteReader& stream, int64_t p) {
    const uint8_t* const bytes = stream.data();
    const int64_t size = int64_t(stream.size());
    while (p + 1 < size) {
        const void* ff = std::memchr(bytes + p, 0xFF, size_t(size - 1 - p));
        if (!ff)
            break;
        p = static_cast<const uint8_t*>(ff) - bytes;
        const uint8_t code = bytes[p + 1];
        if (code != 0x00 && code != 0xFF && (code < 0xD0 || code > 0xD7))
            return p;
        ++p;
    }
    return size;
}

// The frame and scan headers of a stream, from its SOI up to its EOI or the first segment that does not
// read; not progressive where it holds no progressive Huffman frame.
Script readScript(const ByteReader& stream, const std::vector<int64_t>& putIn) {
    Script script;
    const int64_t size = int64_t(stream.size());
    if (size < 4 || wordAt(stream, 0) != kSoi)
        return script;
    uint8_t dc = 0, ac = 0;
    bool framed = false;
    for (int64_t p = 2; p + 4 <= size;) {
        if (stream.byteAt(size_t(p)) != 0xFF)
            break;
        const uint8_t code = stream.byteAt(size_t(p) + 1);
        if (code == 0xFF) {
            ++p;
            continue;
        }
        if (code == 0xD9)
            break;
        const int64_t length = wordAt(stream, p + 2);
        if (length < 2 || length > size - p - 2)
            break;
        const int64_t end = p + 2 + length;
        if (code == 0xC4 && !std::binary_search(putIn.begin(), putIn.end(), p)) {
            if (!definedTables(stream, p, end, dc, ac))
                break;
        } else if (isFrameCode(code)) {
            // One Huffman frame; another frame behind it is not this stream's.
            if (framed || code > 0xC2)
                return Script();
            framed = true;
            script.progressive = code == 0xC2;
            if (!script.progressive)
                return script;
            const int components = stream.byteAt(size_t(p) + 9);
            if (components < 1 || components > kMaxComponents || length < 8 + 3 * int64_t(components))
                return Script();
            script.components = components;
            for (int i = 0; i < components; ++i)
                script.componentIds[size_t(i)] = stream.byteAt(size_t(p) + 10 + 3 * size_t(i));
        } else if (code == 0xDA) {
            const int count = stream.byteAt(size_t(p) + 4);
            if (!framed || count < 1 || count > kMaxComponents || length != 6 + 2 * int64_t(count))
                break;
            if (script.scans.size() >= size_t(limits::Jpeg::kMaxScansOfAMendedScript))
                return Script();
            ScanHeader scan;
            scan.at = p + 4;
            scan.size = 1 + 2 * count + 3;
            for (int i = 0; i < scan.size; ++i)
                scan.bytes[size_t(i)] = stream.byteAt(size_t(scan.at) + size_t(i));
            scan.dcDefined = dc;
            scan.acDefined = ac;
            script.scans.push_back(scan);
            p = pastScanData(stream, end);
            continue;
        }
        p = end;
    }
    if (!framed)
        return Script();
    return script;
}

// The first scan (0 on) that breaks the rules; the number of scans where only the tiling does; -1 where
// they hold.
int firstBroken(const Script& script, bool allScans) {
    // For each frame component, the bit each coefficient was coded down to; -1 where no scan coded it.
    std::array<std::array<int8_t, 64>, kMaxComponents> downTo;
    for (auto& coefficients : downTo)
        coefficients.fill(-1);
    for (size_t n = 0; n < script.scans.size(); ++n) {
        const ScanHeader& scan = script.scans[n];
        const int count = scan.bytes[0];
        const int ss = scan.bytes[size_t(1 + 2 * count)], se = scan.bytes[size_t(2 + 2 * count)];
        const int ah = scan.bytes[size_t(3 + 2 * count)] >> 4, al = scan.bytes[size_t(3 + 2 * count)] & 0x0F;
        const bool dc = ss == 0;
        if (dc ? se != 0 : (se < ss || se > 63 || count != 1))
            return int(n);
        if (ah > kLargestPointTransform || al > kLargestPointTransform || (ah != 0 && al != ah - 1))
            return int(n);
        int named = 0;
        for (int i = 0; i < count; ++i) {
            const int id = scan.bytes[size_t(1 + 2 * i)];
            const int tables = scan.bytes[size_t(2 + 2 * i)];
            int c = 0;
            while (c < script.components && script.componentIds[size_t(c)] != id)
                ++c;
            // In the frame's order, each once.
            if (c == script.components || named >> c != 0)
                return int(n);
            named |= 1 << c;
            const int dcTable = tables >> 4, acTable = tables & 0x0F;
            if (dcTable > 3 || acTable > 3)
                return int(n);
            if (dc && ah == 0 && !(scan.dcDefined >> dcTable & 1))
                return int(n);
            if (!dc && (!(scan.acDefined >> acTable & 1) || downTo[size_t(c)][0] < 0))
                return int(n);
            for (int k = ss; k <= se; ++k) {
                int8_t& bit = downTo[size_t(c)][size_t(k)];
                if (ah == 0 ? bit >= 0 : bit != ah)
                    return int(n);
                bit = int8_t(al);
            }
        }
    }
    // All its scans held, each component's coefficients were all coded, and refined down to one bit.
    if (allScans) {
        for (int c = 0; c < script.components; ++c) {
            const std::array<int8_t, 64>& bits = downTo[size_t(c)];
            if (bits[0] < 0 ||
                std::any_of(bits.begin(), bits.end(), [&](int8_t bit) { return bit != bits[0]; }))
                return int(script.scans.size());
        }
    }
    return -1;
}

} // namespace

std::vector<ScanHeaderMend> scanHeaderBitMends(const ByteReader& stream, bool allScans,
                                               const std::vector<int64_t>& putIn) {
    std::vector<ScanHeaderMend> mends;
    Script script = readScript(stream, putIn);
    if (!script.progressive || script.scans.empty())
        return mends;
    const int broken = firstBroken(script, allScans);
    if (broken < 0)
        return mends;
    // The scans up to the first that breaks the rules break them whatever the headers behind it hold: only
    // a bit of those headers can restore them.
    for (size_t n = 0; n < script.scans.size() && n <= size_t(broken); ++n) {
        ScanHeader& scan = script.scans[n];
        // Every byte but the component count, which sets the header's length.
        for (int i = 1; i < scan.size; ++i) {
            uint8_t& byte = scan.bytes[size_t(i)];
            const uint8_t asItStands = byte;
            for (int bit = 0; bit < 8; ++bit) {
                byte = uint8_t(asItStands ^ (1 << bit));
                if (firstBroken(script, allScans) < 0)
                    mends.push_back({int(n) + 1, i, byte, scan.at + i});
            }
            byte = asItStands;
        }
    }
    return mends;
}

std::vector<ScanHeaderMend> tableSelectorBitMends(const ByteReader& stream, int scan,
                                                  const std::vector<int64_t>& putIn) {
    std::vector<ScanHeaderMend> mends;
    const Script script = readScript(stream, putIn);
    if (!script.progressive || scan < 1 || size_t(scan) > script.scans.size())
        return mends;
    const ScanHeader& header = script.scans[size_t(scan) - 1];
    const int count = header.bytes[0];
    const int ss = header.bytes[size_t(1 + 2 * count)], ah = header.bytes[size_t(3 + 2 * count)] >> 4;
    if (ss == 0 && ah != 0)
        return mends; // a DC refinement reads no table
    // The selector a scan reads, high nibble (DC) or low (AC), and the tables defined before it.
    const int shift = ss == 0 ? 4 : 0;
    const uint8_t defined = ss == 0 ? header.dcDefined : header.acDefined;
    for (int i = 0; i < count; ++i) {
        const int offset = 2 + 2 * i;
        const uint8_t selectors = header.bytes[size_t(offset)];
        const int table = selectors >> shift & 0x0F;
        // Ids run 0 to 3: a bit of the two low ones names another.
        for (int bit = 0; bit < 2; ++bit) {
            const int other = table ^ (1 << bit);
            if (table <= 3 && (defined >> other & 1))
                mends.push_back(
                    {scan, offset, uint8_t(selectors ^ (1 << (shift + bit))), header.at + offset});
        }
    }
    return mends;
}

} // namespace lumivex::jpeg
