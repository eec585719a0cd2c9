// Time per quantization table lookup, for the costliest searches the catalogue allows (a miss walks every
// entry of its family at all 25 lengths) and for a plain hit.
#include "app/GlobalData.h"
#include "quant/Quantization.h"

#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

struct Case {
    const char* name;
    int mode;
    int index;
    uint8_t firstValue;
    uint8_t fill; // the rest of every prefix
};

double nanosecondsPerLookup(const Case& c, int rounds) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i) {
        for (auto& prefix : g_data.m_bufDqtPrefixes) {
            std::memset(prefix, c.fill, sizeof prefix);
            prefix[0] = c.firstValue;
        }
        g_data.m_nDqtMode = c.mode;
        g_data.m_nDqtRebuildIndex = c.index;
        g_data.m_nDqtSegmentCount = 0;
        g_data.m_bQuantTwoTableFilled = 0;
        g_data.m_bQuantThreeTableFilled = 0;
        g_data.m_bQuantLookupPending = 1;
        Quantization().MatchStandardTable();
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    return std::chrono::duration<double, std::nano>(elapsed).count() / rounds;
}

} // namespace

int main() {
    const Case cases[] = {
        {"one-table miss, first value 1 (64 entries)", 67, 0, 1, 250},
        {"one-table miss, first value 4 (60 entries)", 67, 1, 4, 250},
        {"two-table miss, first value 1", 132, 0, 1, 250},
        {"three-table miss, first value 4", 197, 0, 4, 250},
        {"hit at length 25, all ones", 132, 0, 1, 1},
        {"no family (first value 15)", 132, 0, 15, 250},
    };
    for (const Case& c : cases)
        std::printf("%-48s %9.0f ns per lookup\n", c.name, nanosecondsPerLookup(c, 20000));
    return 0;
}
