#include "jpeg/Hoffmann.h"

#include "app/GlobalData.h"

#include <cstring>
#include <iterator>

namespace {

struct KnownDhtEntry {
    uint8_t group;
    uint8_t comparedSize;
    uint8_t comparedSizeWithHeaderCheck;
    uint16_t size;
    uint32_t offset;
};

#include "jpeg/KnownDhtCatalogue.inc"

constexpr int kFirstHeaderCheckGroup = 6;

bool headersMatch(const uint8_t* entry, int entrySize) {
    for (int k = 0; k < 3; ++k) {
        const int32_t offset = g_data.m_nDhtTableOffsets[k];
        // An offset that the segment could not supply, or past the entry, is a difference.
        if (offset < 0 || offset > entrySize - 17)
            return false;
        if (std::memcmp(entry + offset, g_data.m_bufDhtTableHeaders[k], 17) != 0)
            return false;
    }
    return true;
}

} // namespace

int Hoffmann::EntryCount() {
    return int(std::size(kKnownDhtEntries));
}

const uint8_t* Hoffmann::EntryBytes(int index, int* size) {
    if (index < 0 || index >= EntryCount())
        return nullptr;
    *size = kKnownDhtEntries[index].size;
    return kKnownDhtBytes + kKnownDhtEntries[index].offset;
}

void Hoffmann::FixHuffmanTable(const uint8_t* prefix, unsigned length) {
    for (const KnownDhtEntry& e : kKnownDhtEntries) {
        if (unsigned(e.size) != length + 2)
            continue;
        const uint8_t* bytes = kKnownDhtBytes + e.offset;
        const bool headerCheck = e.group >= kFirstHeaderCheckGroup && g_data.m_nDhtSegmentCount == 1;
        const int n = headerCheck ? e.comparedSizeWithHeaderCheck : e.comparedSize;
        if (n > PrefixSize(length) || std::memcmp(bytes, prefix, size_t(n)) != 0)
            continue;
        if (headerCheck && !headersMatch(bytes, e.size))
            continue;
        std::memcpy(g_data.m_bufDhtReplacement, bytes, e.size);
        g_data.m_nDhtReplacementLength = e.size;
        return;
    }
    g_data.m_nDhtReplacementLength = 0;
}
