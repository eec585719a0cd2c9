#pragma once
// The lookup-state layout both quantization fuzz targets read from their input, decoded in one place.
// Input: mode selector, filled flags, rebuild index, one-table count, direct family length, then up to
// 75 prefix bytes (three prefixes of 25). Missing bytes are 0.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace quantfuzz {

inline void require(bool condition) {
    if (!condition)
        std::abort();
}

// Mostly the three modes a writer sets; otherwise anything a damaged length field might give.
inline int modeFrom(uint8_t selector) {
    switch (selector % 5) {
    case 0:
        return 67;
    case 1:
        return 132;
    case 2:
        return 197;
    case 3:
        return selector;
    default:
        return -int(selector);
    }
}

struct LookupInput {
    int mode = 0;
    bool twoTableFilled = false;
    bool threeTableFilled = false;
    int rebuildIndex = 0;
    int segmentCount = 0;
    int familyLength = 0;
    uint8_t prefixes[3][25] = {};
};

constexpr size_t kLookupHeaderBytes = 5;
constexpr size_t kLookupBytes = kLookupHeaderBytes + 75;

// Needs at least kLookupHeaderBytes; the prefixes take what follows, up to 75 bytes.
inline LookupInput decodeLookup(const uint8_t* data, size_t size) {
    LookupInput in;
    in.mode = modeFrom(data[0]);
    in.twoTableFilled = data[1] & 1;
    in.threeTableFilled = (data[1] >> 1) & 1;
    in.rebuildIndex = int8_t(data[2]);
    in.segmentCount = int8_t(data[3]);
    in.familyLength = int8_t(data[4]);
    std::memcpy(in.prefixes, data + kLookupHeaderBytes,
                std::min(size - kLookupHeaderBytes, sizeof in.prefixes));
    return in;
}

} // namespace quantfuzz
