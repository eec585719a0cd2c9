// The filter that puts in the standard Huffman tables a stream reads without defining them, on bytes
// alone: whatever the pieces the stream comes in, it passes every byte on in order and adds only DHT
// segments, each right before a scan header (or puts right the marker of a DHT segment whose marker was
// damaged); its own output passes it unchanged. With stand-ins for damaged tables between scans, it gives
// the same stream whatever the pieces.
#include "jpeg/MissingTables.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

std::vector<uint8_t> filled(const uint8_t* data, size_t size, size_t piece, unsigned* added,
                            int* putRight = nullptr, int standIn = -1) {
    lumivex::jpeg::VectorSink sink;
    lumivex::jpeg::MissingTableFill fill(sink);
    fill.chooseStandIn(standIn >= 0, standIn);
    for (size_t at = 0; at < size; at += piece) {
        if (!fill.write(data + at, int64_t(std::min(piece, size - at))))
            std::abort();
    }
    if (!fill.finish())
        std::abort();
    *added = fill.tablesAdded();
    if (putRight)
        *putRight = fill.markersPutRight();
    return sink.bytes;
}

// `out` is `in` with DHT segments put in, each before an FF DA of `in`.
bool onlyTablesAdded(const uint8_t* in, size_t size, const std::vector<uint8_t>& out) {
    size_t i = 0, o = 0;
    while (o < out.size()) {
        if (o + 4 <= out.size() && out[o] == 0xFF && out[o + 1] == 0xC4 && i + 1 < size && in[i] == 0xFF &&
            in[i + 1] == 0xDA) {
            o += 2 + size_t(out[o + 2] << 8 | out[o + 3]);
            continue;
        }
        if (i >= size || in[i] != out[o])
            return false;
        ++i;
        ++o;
    }
    return i == size && o == out.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const size_t piece = size > 0 ? 1 + data[0] % 16 : 1;
    unsigned added = 0, addedWhole = 0, addedAgain = 0;
    int putRight = 0, putRightAgain = 0;
    const std::vector<uint8_t> out = filled(data, size, piece, &added, &putRight);
    if (filled(data, size, size + 1, &addedWhole) != out || addedWhole != added)
        std::abort();
    // A marker put right changes bytes in place; tables put in only add.
    if (putRight == 0 && (!onlyTablesAdded(data, size, out) || (added == 0) != (out.size() == size)))
        std::abort();
    if (out.size() < size)
        std::abort();
    // Its own output passes it unchanged; where markers were put right, the bytes held back to look for
    // such segments end elsewhere the second time, and a chain of them may reach further back.
    const std::vector<uint8_t> again = filled(out.data(), out.size(), 4096, &addedAgain, &putRightAgain);
    if (addedAgain != 0 || (putRight == 0 && (again != out || putRightAgain != 0)))
        std::abort();
    const int standIn = size > 1 ? data[1] % 6 : 0;
    unsigned addedStandIn = 0, addedStandInWhole = 0;
    if (filled(data, size, piece, &addedStandIn, nullptr, standIn) !=
        filled(data, size, size + 1, &addedStandInWhole, nullptr, standIn))
        std::abort();
    return 0;
}
