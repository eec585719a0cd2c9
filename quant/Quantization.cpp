/*
 * Runs a lookup in three steps: snapshot g_data, let the matcher work on the local copy, store
 * copy and match back. The family classes differ only in the catalogue they pass to askFamily.
 */
#include "quant/Quantization.h"

#include "app/GlobalData.h"
#include "quant/QuantRecord.h"

using namespace lumivex::quant;

namespace {

const uint8_t* askFamily(const FamilyCatalogue& family, int len) {
    // Without a pending lookup the family is not asked: the empty match is stored as a miss, which
    // sets the flag to 1, so a call right after a hit returns m_bufDqtNone and the next one
    // searches.
    if (g_data.m_bQuantLookupPending != 1)
        return storeQuantResult(quantStateFromRecord(), {});
    QuantTableState state = quantStateFromRecord();
    const QuantMatch match = matchFamily(family, state, len);
    return storeQuantResult(state, match);
}

} // namespace

const uint8_t* Quantization::MatchStandardTable() {
    // The flag on entry plays no part: a hit left over from an earlier lookup is never reported again.
    QuantTableState state = quantStateFromRecord();
    const QuantMatch match = matchStandardTable(state);
    return storeQuantResult(state, match);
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
