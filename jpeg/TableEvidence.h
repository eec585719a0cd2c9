#pragma once
// When a table segment of the file may give way to a catalogue entry.
//
// The rule: a table is kept exactly as the file holds it unless the file itself shows that it is damaged.
// - Quantization: some table holds a zero quantizer (no encoder writes one), or the catalogue's candidate
//   agrees with every table of the segment over the whole compared prefix (25 values) while a table
//   differs after it and is not itself a catalogue table (damage past the prefix). Agreement over fewer
//   values is never enough: encoders that share their first values differ in the rest.
// - Huffman: the segment is not made of whole tables (a bad class or id, symbols running past the
//   segment, bytes left over), or a table's code counts are no valid prefix code or hold no code, or a
//   table lists a symbol twice or a DC symbol above 15. A healthy table that merely shares its leading
//   bytes with a catalogue entry is kept.
#include <cstdint>

namespace lumivex::jpeg {

// fileTables and candidateTables each point to `tables` runs of 64 quantizers in zigzag order.
bool quantSegmentShowsDamage(const uint8_t* const fileTables[], const uint8_t* const candidateTables[],
                             int tables);

// The whole DHT segment from its FF, `size` bytes (its length field + 2).
bool huffmanSegmentShowsDamage(const uint8_t* segment, int64_t size);

} // namespace lumivex::jpeg
