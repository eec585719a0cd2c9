/*
 * Passes a DHT segment's prefix and length, with the segment count and table headers held in
 * g_data, to the catalogue lookup and leaves the result in g_data.
 */
#include "jpeg/Hoffmann.h"

#include "app/GlobalData.h"
#include "jpeg/HuffmanCatalogue.h"

#include <cstring>

int Hoffmann::EntryCount() {
    return lumivex::jpeg::knownDhtEntryCount();
}

const uint8_t* Hoffmann::EntryBytes(int index, int* size) {
    return lumivex::jpeg::knownDhtEntry(index, size);
}

void Hoffmann::FixHuffmanTable(const uint8_t* prefix, unsigned length) {
    const lumivex::jpeg::DhtMatch match = lumivex::jpeg::findKnownDht(
        prefix, length, g_data.m_nDhtSegmentCount, g_data.m_nDhtTableOffsets, g_data.m_bufDhtTableHeaders);
    if (!match) {
        // The replacement buffer keeps its previous contents.
        g_data.m_nDhtReplacementLength = 0;
        return;
    }
    // Copies length + 2 bytes, marker included, so the buffer must hold the longest catalogue
    // entry.
    std::memcpy(g_data.m_bufDhtReplacement, match.segment, size_t(match.size));
    g_data.m_nDhtReplacementLength = match.size;
}
