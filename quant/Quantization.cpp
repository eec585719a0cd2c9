#include "quant/Quantization.h"

#include "app/GlobalData.h"
#include "quant/QuantCatalogue.h"

#include <cstring>

using namespace lumivex::quant;

namespace {

// A prefix whose first value is 0 was never recorded (or was lost with the segment).
bool missing(int i) {
    return g_data.m_bufDqtPrefixes[i][0] == 0;
}

void copyPrefix(int to, int from) {
    std::memcpy(g_data.m_bufDqtPrefixes[to], g_data.m_bufDqtPrefixes[from], kPrefixLength);
}

// Two tables: a missing prefix becomes a copy of the other; both missing become the all-ones table.
bool completeTwoPrefixes() {
    const bool m0 = missing(0), m1 = missing(1);
    if (m0 && m1) {
        std::memset(g_data.m_bufDqtPrefixes[0], 1, kPrefixLength);
        std::memset(g_data.m_bufDqtPrefixes[1], 1, kPrefixLength);
    } else if (m0) {
        copyPrefix(0, 1);
    } else if (m1) {
        copyPrefix(1, 0);
    }
    return m0 || m1;
}

// Three tables: each missing prefix is copied from a present neighbour; none present gives a fixed
// sequence of fine quantizers.
bool completeThreePrefixes() {
    static const uint8_t kNonePresent[kPrefixLength] = {4, 1, 1, 1, 1, 1, 2, 1, 1, 1, 2, 2, 2,
                                                        2, 3, 5, 3, 3, 3, 3, 3, 6, 4, 5, 3};
    if (missing(0) && missing(1) && missing(2)) {
        for (auto& prefix : g_data.m_bufDqtPrefixes)
            std::memcpy(prefix, kNonePresent, kPrefixLength);
        return true;
    }
    bool completed = false;
    if (missing(0)) {
        copyPrefix(0, missing(1) ? 2 : 1);
        completed = true;
    }
    if (missing(1)) {
        copyPrefix(1, missing(0) ? 2 : 0);
        completed = true;
    }
    if (missing(2)) {
        copyPrefix(2, missing(1) ? 0 : 1);
        completed = true;
    }
    return completed;
}

void completeMissingPrefixes() {
    switch (g_data.m_nDqtMode) {
    case 132:
        if (completeTwoPrefixes())
            g_data.m_bQuantTwoTableFilled = 1;
        break;
    case 197:
        if (completeThreePrefixes())
            g_data.m_bQuantThreeTableFilled = 1;
        break;
    case 67:
        // One-table segments fill each other in only when the file has two or three of them.
        if (g_data.m_nDqtSegmentCount == 2)
            completeTwoPrefixes();
        else if (g_data.m_nDqtSegmentCount == 3)
            completeThreePrefixes();
        break;
    default:
        break;
    }
}

template <typename Family> void askFamily(int len) {
    Family family;
    family.MatchTable(len);
}

// Asks the family of the first value once; false when no family serves that value.
bool askFamilyOf(uint8_t firstValue, int len) {
    switch (firstValue) {
    case 1:
        askFamily<Quantization_StandardTables>(len);
        return true;
    case 2:
        askFamily<Quantization_standard_02>(len);
        return true;
    case 3:
    case 4:
    case 5:
        askFamily<Quantization_standard_3_4_5>(len);
        return true;
    case 6:
    case 7:
    case 8:
    case 9:
    case 16:
    case 18:
        askFamily<Quantization_standard_6_8_9_10_12>(len);
        return true;
    case 10:
    case 11:
    case 12:
    case 13:
    case 20:
    case 21:
    case 27:
    case 32:
    case 33:
    case 43:
    case 50:
    case 80:
        askFamily<Quantization_standard_15_21_50_others>(len);
        return true;
    default:
        return false;
    }
}

uint8_t* outputOfMode() {
    switch (g_data.m_nDqtMode) {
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

const uint8_t* Quantization::MatchStandardTable() {
    // Every lookup starts pending, so a hit left over from an earlier lookup is never reported again.
    g_data.m_bQuantLookupPending = 1;
    completeMissingPrefixes();

    // Longest agreement first: the first length at which any entry passes decides.
    for (int len = kPrefixLength; len >= 1 && g_data.m_bQuantLookupPending == 1; --len) {
        if (!askFamilyOf(g_data.m_bufDqtPrefixes[0][0], len))
            break;
    }
    uint8_t* out = outputOfMode();
    if (g_data.m_bQuantLookupPending == 0 && out)
        return out;
    g_data.m_bQuantLookupPending = 1;
    return g_data.m_bufDqtNone;
}

const uint8_t* Quantization_StandardTables::MatchTable(int len) {
    return matchFamily(kStandardTablesCatalogue, len);
}
const uint8_t* Quantization_standard_02::MatchTable(int len) {
    return matchFamily(kStandard02Catalogue, len);
}
const uint8_t* Quantization_standard_3_4_5::MatchTable(int len) {
    return matchFamily(kStandard345Catalogue, len);
}
const uint8_t* Quantization_standard_6_8_9_10_12::MatchTable(int len) {
    return matchFamily(kStandard6to18Catalogue, len);
}
const uint8_t* Quantization_standard_15_21_50_others::MatchTable(int len) {
    return matchFamily(kStandard10to80Catalogue, len);
}
