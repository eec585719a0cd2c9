// Time to place the photo in large files, hostile and sound: the header rebuild's starts, the sample's
// photo header and the damaged file's scan data, each on its own, best of several runs (the machine is
// shared). Every figure should grow in proportion to the file's size, whatever its bytes.
//
//   bench_photo_position [megabytes]     (64 by default)
#include "jpeg/PhotoPosition.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

constexpr int kRuns = 5;

void put(Bytes& out, std::initializer_list<int> bytes) {
    for (int b : bytes)
        out.push_back(uint8_t(b));
}

void segment(Bytes& out, int code, const Bytes& payload) {
    put(out, {0xFF, code, int((payload.size() + 2) >> 8), int((payload.size() + 2) & 0xFF)});
    out.insert(out.end(), payload.begin(), payload.end());
}

// DQT, SOF0, DHT and SOS of a small baseline image, `data` bytes of scan data and its EOI.
void image(Bytes& out, size_t data, int fill) {
    segment(out, 0xDB, Bytes(65, 1));
    segment(out, 0xC0, {8, 0, 8, 0, 8, 3, 1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1});
    Bytes dht(17 + 1, 0);
    dht[1] = 1;
    segment(out, 0xC4, dht);
    put(out, {0xFF, 0xDA, 0, 12, 3, 1, 0, 2, 0x11, 3, 0x11, 0, 0x3F, 0});
    out.insert(out.end(), data, uint8_t(fill));
    put(out, {0xFF, 0xD9});
}

Bytes repeated(std::initializer_list<int> unit, size_t size) {
    Bytes out;
    while (out.size() < size)
        put(out, unit);
    return out;
}

// An orphan scan header behind everything: each position asks for the end of an image whose SOI is gone.
Bytes withOrphanScan(Bytes bytes) {
    put(bytes, {0xFF, 0xDA, 0, 12, 3, 1, 0, 2, 0x11, 3, 0x11, 0, 0x3F, 0});
    bytes.insert(bytes.end(), 16, 0x64);
    return bytes;
}

struct Case {
    std::string name;
    Bytes bytes;
};

std::vector<Case> cases(size_t size) {
    std::vector<Case> out;
    out.push_back({"DQT markers everywhere", withOrphanScan(repeated({0xFF, 0xDB}, size))});
    out.push_back({"FF bytes everywhere", withOrphanScan(Bytes(size, 0xFF))});
    out.push_back({"EOI after EOI", withOrphanScan(repeated({0xFF, 0xD9}, size))});
    {
        Bytes b{0, 0};
        Bytes dqt;
        segment(dqt, 0xDB, Bytes(65, 1));
        while (b.size() < size)
            b.insert(b.end(), dqt.begin(), dqt.end());
        out.push_back({"table segments chained end to end", withOrphanScan(b)});
    }
    {
        // Every SOI is followed by the longest chain of segments that is looked at.
        Bytes b;
        while (b.size() < size) {
            put(b, {0xFF, 0xD8});
            for (int k = 0; k < 1100; ++k)
                put(b, {0xFF, 0xDB, 0, 2});
        }
        out.push_back({"SOIs before long chains of segments", withOrphanScan(b)});
    }
    {
        // APP bodies ending in FF D8, each before a whole image: the bytes read two ways everywhere.
        Bytes b;
        while (b.size() < size) {
            segment(b, 0xE1, {'E', 'x', 'i', 'f', 0, 0, 0xFF, 0xD8});
            image(b, 64, 0x55);
        }
        out.push_back({"APP bodies ending in FF D8 before images", b});
    }
    {
        // COM segments walked from the start, no scan at their end.
        Bytes b{0xFF, 0xD8};
        while (b.size() < size)
            put(b, {0xFF, 0xFE, 0, 2});
        out.push_back({"a walk of COM segments from the start", b});
    }
    {
        // A sound photo of the given size behind an Exif thumbnail whose APP1 body ends in FF D8.
        Bytes b{0xFF, 0xD8};
        Bytes thumbnail{0xFF, 0xD8};
        image(thumbnail, 4000, 0x55);
        Bytes exif{'E', 'x', 'i', 'f', 0, 0};
        exif.insert(exif.end(), thumbnail.begin(), thumbnail.end());
        put(exif, {0xFF, 0xD8});
        segment(b, 0xE1, exif);
        image(b, size, 0x77);
        out.push_back({"a photo behind an APP1 ending in FF D8", b});
        Bytes zeroed = b;
        std::fill(zeroed.begin(), zeroed.begin() + 2, 0);
        out.push_back({"the same, SOI zeroed", zeroed});
        zeroed = b;
        std::fill(zeroed.begin(), zeroed.begin() + 512, 0);
        out.push_back({"the same, first 512 bytes zeroed", zeroed});
    }
    return out;
}

template <typename Work> double bestMilliseconds(Work work) {
    double best = 1e300;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const auto elapsed = std::chrono::steady_clock::now() - start;
        best = std::min(best, std::chrono::duration<double, std::milli>(elapsed).count());
    }
    return best;
}

volatile int64_t g_sink;

} // namespace

int main(int argc, char** argv) {
    const long megabytes = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 64;
    if (megabytes <= 0 || megabytes > 1024) {
        std::fprintf(stderr, "usage: bench_photo_position [megabytes 1..1024]\n");
        return 2;
    }
    const size_t size = size_t(megabytes) << 20;
    std::printf("%-44s %10s %12s %12s %12s\n", "ms, best of 5", "MB", "rebuild", "sample", "scan data");
    for (const Case& c : cases(size)) {
        const lumivex::ByteReader bytes(c.bytes.data(), c.bytes.size());
        const double rebuild = bestMilliseconds([&] {
            const std::vector<int64_t> starts = lumivex::jpeg::headerRebuildStarts(bytes);
            g_sink = starts.empty() ? -1 : starts.front();
        });
        const double sample =
            bestMilliseconds([&] { g_sink = int64_t(lumivex::jpeg::sampleHeader(bytes).segments.size()); });
        const double scan = bestMilliseconds([&] { g_sink = lumivex::jpeg::photoScanDataStart(bytes, 12); });
        std::printf("%-44s %10.1f %12.1f %12.1f %12.1f\n", c.name.c_str(), double(c.bytes.size()) / (1 << 20),
                    rebuild, sample, scan);
    }
    return 0;
}
