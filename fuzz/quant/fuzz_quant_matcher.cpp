// Fuzzes the quantization table matcher with any lookup state a writer could leave behind, and checks the
// promises the writers rely on: a hit fills exactly the buffer of the mode with a whole DQT segment, a
// miss hands back the zero byte and changes no buffer, and the rebuild index only ever moves from 0 to 1.
//
// Input: the lookup state of QuantFuzzInput.h.
#include "app/GlobalData.h"
#include "fuzz/quant/QuantFuzzInput.h"
#include "quant/Quantization.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

using quantfuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < quantfuzz::kLookupHeaderBytes)
        return 0;
    const quantfuzz::LookupInput input = quantfuzz::decodeLookup(data, size);
    const int mode = input.mode;
    const int index = input.rebuildIndex;
    g_data.m_nDqtMode = mode;
    g_data.m_bQuantTwoTableFilled = input.twoTableFilled;
    g_data.m_bQuantThreeTableFilled = input.threeTableFilled;
    g_data.m_nDqtRebuildIndex = index;
    g_data.m_nDqtSegmentCount = input.segmentCount;
    g_data.m_bQuantLookupPending = 1;
    std::memcpy(g_data.m_bufDqtPrefixes, input.prefixes, sizeof g_data.m_bufDqtPrefixes);
    std::memset(g_data.m_bufDqtOut67, 0xA5, sizeof g_data.m_bufDqtOut67);
    std::memset(g_data.m_bufDqtOut132, 0xA5, sizeof g_data.m_bufDqtOut132);
    std::memset(g_data.m_bufDqtOut197, 0xA5, sizeof g_data.m_bufDqtOut197);

    const uint8_t* result = Quantization().MatchStandardTable();

    const int pending = g_data.m_bQuantLookupPending;
    require(pending == 0 || pending == 1);
    require(g_data.m_nDqtRebuildIndex == index ||
            (index == 0 && g_data.m_nDqtRebuildIndex == 1 && mode == 67));
    uint8_t untouched[199];
    std::memset(untouched, 0xA5, sizeof untouched);
    const bool out67Same = std::memcmp(g_data.m_bufDqtOut67, untouched, 69) == 0;
    const bool out132Same = std::memcmp(g_data.m_bufDqtOut132, untouched, 134) == 0;
    const bool out197Same = std::memcmp(g_data.m_bufDqtOut197, untouched, 199) == 0;
    if (pending == 1) {
        require(result == g_data.m_bufDqtNone && g_data.m_bufDqtNone[0] == 0);
        require(out67Same && out132Same && out197Same);
    } else if (mode == 132) {
        require(result == g_data.m_bufDqtOut132 && out67Same && out197Same);
        require(result[0] == 0xFF && result[1] == 0xDB && result[2] == 0 && result[3] == 132);
    } else if (mode == 197) {
        require(result == g_data.m_bufDqtOut197 && out67Same && out132Same);
        require(result[0] == 0xFF && result[1] == 0xDB && result[2] == 0 && result[3] == 197);
        require(result[4] == 0 && result[69] == 1 && result[134] == 2);
    } else {
        require(mode == 67 && index >= 0 && index <= 2);
        require(result == g_data.m_bufDqtOut67 && out132Same && out197Same);
        // The table the writer copies is preceded by its table id (or the segment header for table 0).
        require(result[4] <= 2);
    }

    // The families on their own, at any length the input names.
    const int len = input.familyLength;
    g_data.m_bQuantLookupPending = 1;
    Quantization_StandardTables().MatchTable(len);
    g_data.m_bQuantLookupPending = 1;
    Quantization_standard_02().MatchTable(len);
    g_data.m_bQuantLookupPending = 1;
    Quantization_standard_3_4_5().MatchTable(len);
    g_data.m_bQuantLookupPending = 1;
    Quantization_standard_6_8_9_10_12().MatchTable(len);
    g_data.m_bQuantLookupPending = 1;
    Quantization_standard_15_21_50_others().MatchTable(len);
    require(g_data.m_bQuantLookupPending == 0 || g_data.m_bQuantLookupPending == 1);
    return 0;
}
