// Time per quantization table lookup, for the costliest searches the catalogue allows (a miss walks every
// entry of its family at all 25 lengths) and for a plain hit, through Quantization (the state record)
// and through the matcher on values. Each figure is the best of several runs, as the machine is shared.
#include "app/GlobalData.h"
#include "quant/Quantization.h"

#if __has_include("quant/QuantMatcher.h")
#include "quant/QuantMatcher.h"
#define LUMIVEX_BENCH_ON_VALUES 1
#endif

#include <algorithm>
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

constexpr int kRuns = 7;

template <typename Lookup> double bestNanoseconds(int rounds, Lookup lookup) {
    double best = 1e300;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < rounds; ++i)
            lookup();
        const auto elapsed = std::chrono::steady_clock::now() - start;
        best = std::min(best, std::chrono::duration<double, std::nano>(elapsed).count() / rounds);
    }
    return best;
}

double throughStateRecord(const Case& c, int rounds) {
    return bestNanoseconds(rounds, [&] {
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
    });
}

#ifdef LUMIVEX_BENCH_ON_VALUES
volatile int g_sink;

double onValues(const Case& c, int rounds) {
    lumivex::quant::QuantTableState state;
    return bestNanoseconds(rounds, [&] {
        for (auto& prefix : state.prefixes) {
            std::memset(prefix, c.fill, sizeof prefix);
            prefix[0] = c.firstValue;
        }
        state.mode = c.mode;
        state.rebuildIndex = c.index;
        state.segmentCount = 0;
        state.twoTableFilled = false;
        state.threeTableFilled = false;
        g_sink = lumivex::quant::matchStandardTable(state).size;
    });
}
#else
double onValues(const Case&, int) {
    return 0; // a tree without the matcher on values
}
#endif

} // namespace

int main(int argc, char** argv) {
    // An argument runs only the cases whose name contains it (for perf stat on one case).
    const char* only = argc > 1 ? argv[1] : nullptr;
    const Case cases[] = {
        {"one-table miss, first value 1 (64 entries)", 67, 0, 1, 250},
        {"one-table miss, first value 4 (60 entries)", 67, 1, 4, 250},
        {"two-table miss, first value 1", 132, 0, 1, 250},
        {"three-table miss, first value 4", 197, 0, 4, 250},
        {"hit at length 25, all ones", 132, 0, 1, 1},
        {"no family (first value 15)", 132, 0, 15, 250},
    };
    std::printf("%-48s %12s %12s\n", "ns per lookup", "Quantization", "on values");
    for (const Case& c : cases) {
        if (only && !std::strstr(c.name, only))
            continue;
        const int rounds = c.fill == 250 && c.firstValue != 15 ? 2000 : 200000;
        std::printf("%-48s %12.1f %12.1f\n", c.name, throughStateRecord(c, rounds), onValues(c, rounds));
    }
    return 0;
}
