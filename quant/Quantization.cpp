#include "quant/Quantization.h"

#include "app/GlobalData.h"
#include "quant/QuantMatcher.h"

#include <cstring>

using namespace lumivex::quant;

namespace {

QuantTableState readState() {
    QuantTableState state;
    state.mode = g_data.m_nDqtMode;
    state.segmentCount = g_data.m_nDqtSegmentCount;
    state.rebuildIndex = g_data.m_nDqtRebuildIndex;
    std::memcpy(state.prefixes, g_data.m_bufDqtPrefixes, sizeof state.prefixes);
    state.twoTableFilled = g_data.m_bQuantTwoTableFilled == 1;
    state.threeTableFilled = g_data.m_bQuantThreeTableFilled == 1;
    return state;
}

// The matcher completes prefixes only where a first value is 0, sets flags and may move the rebuild
// index; a flag it did not set keeps whatever value the record holds.
void writeState(const QuantTableState& state, bool prefixMissing) {
    if (prefixMissing)
        std::memcpy(g_data.m_bufDqtPrefixes, state.prefixes, sizeof state.prefixes);
    g_data.m_nDqtRebuildIndex = state.rebuildIndex;
    if (state.twoTableFilled && g_data.m_bQuantTwoTableFilled != 1)
        g_data.m_bQuantTwoTableFilled = 1;
    if (state.threeTableFilled && g_data.m_bQuantThreeTableFilled != 1)
        g_data.m_bQuantThreeTableFilled = 1;
}

bool anyPrefixMissing() {
    return g_data.m_bufDqtPrefixes[0][0] == 0 || g_data.m_bufDqtPrefixes[1][0] == 0 ||
           g_data.m_bufDqtPrefixes[2][0] == 0;
}

uint8_t* outputOfMode(int mode) {
    switch (mode) {
    case 132:
        return g_data.m_bufDqtOut132;
    case 197:
        return g_data.m_bufDqtOut197;
    case 67:
        return g_data.m_bufDqtOut67;
    default:
        return nullptr;
    }
}

// A hit goes to the output buffer of the mode and clears the pending flag; a miss leaves every buffer.
inline const uint8_t* report(const QuantMatch& match, int mode) {
    uint8_t* out = outputOfMode(mode);
    if (!match || !out) {
        g_data.m_bQuantLookupPending = 1;
        return g_data.m_bufDqtNone;
    }
    std::memcpy(out, match.segment, static_cast<size_t>(match.size));
    g_data.m_bQuantLookupPending = 0;
    return out;
}

const uint8_t* askFamily(const FamilyCatalogue& family, int len) {
    if (g_data.m_bQuantLookupPending != 1)
        return report({}, g_data.m_nDqtMode);
    QuantTableState state = readState();
    const QuantMatch match = matchFamily(family, state, len);
    writeState(state, false);
    return report(match, state.mode);
}

} // namespace

const uint8_t* Quantization::MatchStandardTable() {
    // The flag on entry plays no part: a hit left over from an earlier lookup is never reported again.
    const bool prefixMissing = anyPrefixMissing();
    QuantTableState state = readState();
    const QuantMatch match = matchStandardTable(state);
    writeState(state, prefixMissing);
    return report(match, state.mode);
}

const uint8_t* Quantization_StandardTables::MatchTable(int len) {
    return askFamily(kStandardTablesCatalogue, len);
}
const uint8_t* Quantization_standard_02::MatchTable(int len) {
    return askFamily(kStandard02Catalogue, len);
}
const uint8_t* Quantization_standard_3_4_5::MatchTable(int len) {
    return askFamily(kStandard345Catalogue, len);
}
const uint8_t* Quantization_standard_6_8_9_10_12::MatchTable(int len) {
    return askFamily(kStandard6to18Catalogue, len);
}
const uint8_t* Quantization_standard_15_21_50_others::MatchTable(int len) {
    return askFamily(kStandard10to80Catalogue, len);
}
