/*
 * Carries the lookup fields between g_data and the matcher's value types. One function takes a
 * snapshot; the matcher changes that copy, and the other function writes it back with the match
 * and picks the buffer to return.
 */
#include "quant/QuantRecord.h"

#include "app/GlobalData.h"

#include <cstring>

namespace lumivex::quant {
namespace {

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

} // namespace

QuantTableState quantStateFromRecord() {
    QuantTableState state;
    state.mode = g_data.m_nDqtMode;
    state.segmentCount = g_data.m_nDqtSegmentCount;
    state.rebuildIndex = g_data.m_nDqtRebuildIndex;
    // One block copy of all three rows, so the record's rows must also be kPrefixLength bytes
    // long.
    std::memcpy(state.prefixes, g_data.m_bufDqtPrefixes, sizeof state.prefixes);
    state.twoTableFilled = g_data.m_bQuantTwoTableFilled == 1;
    state.threeTableFilled = g_data.m_bQuantThreeTableFilled == 1;
    return state;
}

const uint8_t* storeQuantResult(const QuantTableState& state, const QuantMatch& match) {
    // The matcher fills in only prefixes whose first value is 0; the others need no copy back.
    for (int i = 0; i < 3; ++i) {
        // Asks the record, not the state: a prefix the matcher completed no longer starts with 0
        // there.
        if (g_data.m_bufDqtPrefixes[i][0] == 0)
            std::memcpy(g_data.m_bufDqtPrefixes[i], state.prefixes[i], kPrefixLength);
    }
    g_data.m_nDqtRebuildIndex = state.rebuildIndex;
    // A flag the matcher did not set keeps whatever value the record holds.
    if (state.twoTableFilled && g_data.m_bQuantTwoTableFilled != 1)
        g_data.m_bQuantTwoTableFilled = 1;
    if (state.threeTableFilled && g_data.m_bQuantThreeTableFilled != 1)
        g_data.m_bQuantThreeTableFilled = 1;

    uint8_t* out = outputOfMode(state.mode);
    // A mode other than 67, 132 or 197 has no buffer and ends as a miss, even with a match.
    if (!match || !out) {
        g_data.m_bQuantLookupPending = 1;
        return g_data.m_bufDqtNone;
    }
    std::memcpy(out, match.segment, static_cast<size_t>(match.size));
    g_data.m_bQuantLookupPending = 0;
    return out;
}

} // namespace lumivex::quant
