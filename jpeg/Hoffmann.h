#pragma once
// Catalogue of known Huffman table (DHT) segments: a damaged DHT segment whose leading bytes match a known
// segment of the same length is replaced by that whole segment. The lookup itself is findKnownDht
// (HuffmanCatalogue.h); this class reads its inputs from the state record and writes the result there.
#include "jpeg/HuffmanCatalogue.h"

#include <cstdint>

class Hoffmann {
public:
    Hoffmann() = default;
    virtual ~Hoffmann() = default;

    // prefix: the segment's leading bytes from its FF (21, 27, 28 or 29 of them, see the writer);
    // length: its length field. Leaves the match in m_bufDhtReplacement / m_nDhtReplacementLength
    // of the state record, or a length of 0 when nothing matches.
    void FixHuffmanTable(const uint8_t* prefix, unsigned length);

    // Size of the prefix block the lookup compares for a segment with this length field.
    static int PrefixSize(unsigned length) { return lumivex::jpeg::dhtPrefixSize(length); }

    // Number of catalogue entries and the bytes of one (for tests and tools).
    static int EntryCount();
    static const uint8_t* EntryBytes(int index, int* size);
};
