// Time per known-Huffman-table lookup: the first entry, the last entry (the whole catalogue walked, with
// the header check), and a length no entry has; through Hoffmann (the state record) and on values.
// Each figure is the best of several runs, as the machine is shared.
#include "app/GlobalData.h"
#include "jpeg/Hoffmann.h"

#if __has_include("jpeg/HuffmanCatalogue.h")
#include "jpeg/HuffmanCatalogue.h"
#define LUMIVEX_BENCH_ON_VALUES 1
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kRuns = 7;
constexpr int kRounds = 200000;

template <typename Lookup> double bestNanoseconds(Lookup lookup) {
    double best = 1e300;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kRounds; ++i)
            lookup();
        const auto elapsed = std::chrono::steady_clock::now() - start;
        best = std::min(best, std::chrono::duration<double, std::nano>(elapsed).count() / kRounds);
    }
    return best;
}

struct Case {
    const char* name;
    uint8_t prefix[29] = {};
    unsigned length = 0;
};

// The writer's inputs for a segment: prefix, and the headers of tables 2 to 4 for a single DHT segment.
Case caseFor(const char* name, const uint8_t* segment, int size) {
    Case c;
    c.name = name;
    c.length = unsigned(segment[2] << 8 | segment[3]);
    std::memcpy(c.prefix, segment, size_t(std::min(Hoffmann::PrefixSize(c.length), size)));
    int offset = 21;
    for (int i = 5; i < 21; ++i)
        offset += segment[i];
    for (int k = 0; k < 3; ++k) {
        g_data.m_nDhtTableOffsets[k] = offset + 17 <= size ? offset : -1;
        if (offset + 17 > size)
            continue;
        std::memcpy(g_data.m_bufDhtTableHeaders[k], segment + offset, 17);
        int sum = 0;
        for (int i = 1; i <= 16; ++i)
            sum += segment[offset + i];
        offset += 17 + sum;
    }
    return c;
}

volatile int g_sink;

} // namespace

int main() {
    g_data.m_nDhtSegmentCount = 1;
    int firstSize = 0, lastSize = 0;
    const uint8_t* first = Hoffmann::EntryBytes(0, &firstSize);
    const uint8_t* last = Hoffmann::EntryBytes(Hoffmann::EntryCount() - 1, &lastSize);
    Case none = caseFor("no entry of that length (24)", first, firstSize);
    none.length = 24;
    none.prefix[3] = 24;

    std::printf("%-48s %12s %12s\n", "ns per lookup", "Hoffmann", "on values");
    // The last case leaves the table headers of the last entry in the record for all three.
    const Case cases[] = {caseFor("first entry", first, firstSize), none,
                          caseFor("last entry, header check", last, lastSize)};
    for (const Case& c : cases) {
        const double record = bestNanoseconds([&] {
            Hoffmann().FixHuffmanTable(c.prefix, c.length);
            g_sink = g_data.m_nDhtReplacementLength;
        });
        double values = 0;
#ifdef LUMIVEX_BENCH_ON_VALUES
        values = bestNanoseconds([&] {
            g_sink = lumivex::jpeg::findKnownDht(c.prefix, c.length, g_data.m_nDhtSegmentCount,
                                                 g_data.m_nDhtTableOffsets, g_data.m_bufDhtTableHeaders)
                         .size;
        });
#endif
        std::printf("%-48s %12.1f %12.1f\n", c.name, record, values);
    }
    return 0;
}
