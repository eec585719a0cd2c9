#pragma once
// When a table segment of the file may give way to a catalogue entry.
//
// The rule: a table is kept exactly as the file holds it unless the file itself shows that it is damaged.
// - Quantization: some table holds a zero quantizer (no encoder writes one), or the catalogue's candidate
//   agrees with every table of the segment over the whole compared prefix (25 values) while a table
//   differs after it, is not itself a catalogue table, and differs in a way no encoder writes (values
//   far off the entry and the table's own trend, or one value repeated where the entry rises): damage
//   past the prefix. Agreement over fewer values is never enough, and neither is a tail that merely
//   differs: encoders that share their first values differ in the rest. A table whose end holds the
//   same fill as another table of the image already found damaged is damaged too, even where its own
//   entry would let the fill pass (a flat entry close to the fill's value).
// - Huffman: the segment is not made of whole tables (a bad class or id, symbols running past the
//   segment, bytes left over), or a table's code counts are no valid prefix code or hold no code, or a
//   table lists a symbol twice or a DC symbol above 15. A healthy table that merely shares its leading
//   bytes with a catalogue entry is kept.
#include <cstdint>
#include <vector>

namespace lumivex::jpeg {

// One value written over a table's end, from `from` (past the compared prefix) to its last value; `from`
// is 64 when the end holds no such run.
struct TableFill {
    int from = 64;
    uint8_t value = 0;
    bool operator==(const TableFill& o) const { return from == o.from && value == o.value; }
};
TableFill endFill(const uint8_t* table);

// fileTables and candidateTables each point to `tables` runs of 64 quantizers in zigzag order;
// damageFills are the end fills of the tables of the same image found damaged so far.
bool quantSegmentShowsDamage(const uint8_t* const fileTables[], const uint8_t* const candidateTables[],
                             int tables, const std::vector<TableFill>& damageFills = {});

// The whole DHT segment from its FF, `size` bytes (its length field + 2).
bool huffmanSegmentShowsDamage(const uint8_t* segment, int64_t size);

} // namespace lumivex::jpeg
