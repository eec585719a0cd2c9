// The two table-repair cores on bytes alone, without the state record: the quantization matcher and the
// known Huffman table lookup. Checks what the writers rely on: a quantization hit is a whole DQT segment
// of the mode (or, in mode 67, a table with the byte before it), the whole lookup answers as its family
// asked length by length would, the same lookup twice gives the same answer, and a Huffman hit is a
// catalogue segment of the asked length whatever the table offsets say.
//
// Input: the lookup state of QuantFuzzInput.h (80 bytes), then the Huffman query: length field (2 bytes,
// big-endian), DHT segment count, three table offsets (2 bytes each, signed, little-endian), 29 prefix bytes
// and three 17-byte table headers. Missing bytes are 0.
#include "fuzz/quant/QuantFuzzInput.h"
#include "jpeg/HuffmanCatalogue.h"
#include "quant/QuantMatcher.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

using lumivex::quant::QuantMatch;
using lumivex::quant::QuantTableState;
using quantfuzz::require;

constexpr size_t kQuantBytes = quantfuzz::kLookupBytes;
constexpr size_t kHuffmanBytes = 2 + 1 + 6 + 29 + 3 * lumivex::jpeg::kDhtTableHeaderBytes;

bool same(const QuantMatch& a, const QuantMatch& b) {
    return a.segment == b.segment && a.size == b.size;
}

void quantLookup(const uint8_t* in) {
    const quantfuzz::LookupInput input = quantfuzz::decodeLookup(in, kQuantBytes);
    QuantTableState state;
    state.mode = input.mode;
    state.twoTableFilled = input.twoTableFilled;
    state.threeTableFilled = input.threeTableFilled;
    state.rebuildIndex = input.rebuildIndex;
    state.segmentCount = input.segmentCount;
    std::memcpy(state.prefixes, input.prefixes, sizeof state.prefixes);
    const QuantTableState before = state;

    const QuantMatch match = lumivex::quant::matchStandardTable(state);

    QuantTableState again = before;
    require(same(lumivex::quant::matchStandardTable(again), match));
    require(std::memcmp(again.prefixes, state.prefixes, sizeof state.prefixes) == 0);
    require(again.rebuildIndex == state.rebuildIndex);

    require(state.rebuildIndex == before.rebuildIndex ||
            (state.mode == 67 && before.rebuildIndex == 0 && state.rebuildIndex == 1 && match));
    require(state.twoTableFilled == before.twoTableFilled || (state.mode == 132 && !before.twoTableFilled));
    require(state.threeTableFilled == before.threeTableFilled ||
            (state.mode == 197 && !before.threeTableFilled));
    for (int i = 0; i < 3; ++i) {
        // Only a missing prefix is ever filled in.
        if (before.prefixes[i][0] != 0)
            require(std::memcmp(before.prefixes[i], state.prefixes[i], sizeof state.prefixes[i]) == 0);
    }

    if (match) {
        const uint8_t* s = match.segment;
        switch (state.mode) {
        case 132:
            require(match.size == 134 && s[0] == 0xFF && s[1] == 0xDB && s[2] == 0 && s[3] == 132);
            break;
        case 197:
            require(match.size == 199 && s[0] == 0xFF && s[1] == 0xDB && s[2] == 0 && s[3] == 197);
            require(s[4] == 0 && s[69] == 1 && s[134] == 2);
            break;
        default:
            require(state.mode == 67 && match.size == 69 && s[4] <= 2);
            break;
        }
    } else {
        require(match.size == 0);
    }

    // The family of the completed first value asked at 25, 24, ... 1 gives the same first hit.
    QuantTableState stepwise = state;
    stepwise.rebuildIndex = before.rebuildIndex;
    QuantMatch first;
    if (const auto* family = lumivex::quant::familyFor(state.prefixes[0][0])) {
        for (int len = 25; len >= 1 && !first; --len)
            first = lumivex::quant::matchFamily(*family, stepwise, len);
    }
    require(same(first, match));
    require(stepwise.rebuildIndex == state.rebuildIndex);

    // Each family at the length the input names, in or out of range.
    const int len = input.familyLength;
    for (const auto* family :
         {&lumivex::quant::kStandardTablesCatalogue, &lumivex::quant::kStandard02Catalogue,
          &lumivex::quant::kStandard345Catalogue, &lumivex::quant::kStandard6to18Catalogue,
          &lumivex::quant::kStandard10to80Catalogue}) {
        QuantTableState s = before;
        const QuantMatch m = lumivex::quant::matchFamily(*family, s, len);
        require(!m || (len >= 1 && len <= 25));
    }
}

void huffmanLookup(const uint8_t* in) {
    const unsigned length = unsigned(in[0] << 8 | in[1]);
    const int count = int8_t(in[2]);
    int32_t offsets[3];
    for (int k = 0; k < 3; ++k)
        offsets[k] = int16_t(uint16_t(in[3 + 2 * k] | in[4 + 2 * k] << 8));
    const uint8_t* prefix = in + 9;
    uint8_t headers[3][lumivex::jpeg::kDhtTableHeaderBytes];
    std::memcpy(headers, in + 9 + 29, sizeof headers);

    const lumivex::jpeg::DhtMatch match =
        lumivex::jpeg::findKnownDht(prefix, length, count, offsets, headers);
    if (!match)
        return;
    require(unsigned(match.size) == length + 2);
    require(std::memcmp(match.segment, prefix, 21) == 0);
    bool inCatalogue = false;
    for (int i = 0; i < lumivex::jpeg::knownDhtEntryCount() && !inCatalogue; ++i) {
        int size = 0;
        inCatalogue = lumivex::jpeg::knownDhtEntry(i, &size) == match.segment && size == match.size;
    }
    require(inCatalogue);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    uint8_t in[kQuantBytes + kHuffmanBytes] = {};
    std::memcpy(in, data, std::min(size, sizeof in));
    quantLookup(in);
    huffmanLookup(in + kQuantBytes);
    return 0;
}
