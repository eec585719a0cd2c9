#pragma once
// The quantization table matcher on values: the lookup state goes in, a pointer into the constant
// catalogue comes out. Nothing here touches the program-wide state record; Quantization and the family
// classes (Quantization.h) read that record, call these functions and write the results back.
#include "quant/QuantCatalogue.h"

#include <cstdint>

namespace lumivex::quant {

struct QuantTableState {
    int32_t mode = 0;         // length field of the DQT segment being rewritten: 67, 132 or 197
    int32_t segmentCount = 0; // one-table segments recorded for the file
    int32_t rebuildIndex = 0; // position of the one-table segment being rewritten (mode 67)
    uint8_t prefixes[3][kPrefixLength] = {}; // the first values of each table; first value 0 = missing
    bool twoTableFilled = false;
    bool threeTableFilled = false;
};

// A whole catalogue segment (134 or 199 bytes), or in mode 67 the 69 bytes that end with the matched
// table. Points into constant data; empty on a miss.
struct QuantMatch {
    const uint8_t* segment = nullptr;
    int size = 0;
    explicit operator bool() const { return segment != nullptr; }
};

// The whole lookup: completes missing prefixes (setting the filled flag of the mode when it does), picks
// the family of the first value of prefix 0 and asks it at lengths 25 down to 1. A hit in mode 67 may
// move rebuildIndex from 0 to 1 (entries that pin the rebuild order).
QuantMatch matchStandardTable(QuantTableState& state);

// One family asked at one prefix length, the prefixes taken as they are (no completion).
QuantMatch matchFamily(const FamilyCatalogue& family, QuantTableState& state, int len);

// The family that serves a first value, or null when none does.
const FamilyCatalogue* familyFor(uint8_t firstValue);

} // namespace lumivex::quant
