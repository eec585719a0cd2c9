#pragma once
// When a table segment of the file may give way to a catalogue entry.
//
// The rule: a table is kept exactly as the file holds it unless the file itself shows that it is damaged.
// - Quantization: some table holds a zero quantizer (no encoder writes one), or the catalogue's candidate
//   agrees with every table of the segment over the whole compared prefix (25 values) while a table
//   differs after it, is not itself a catalogue table, and differs in a way no encoder writes (values
//   far off the entry and the table's own trend, or one value repeated where the entry rises, unless it
//   is the ceiling an encoder held the table's end at): damage past the prefix. Agreement over fewer values
//   is never enough, and neither is a tail that merely differs: encoders that share their first values differ
//   in the rest. A table whose end holds the same fill as another table of the image already found damaged is
//   damaged too, even where its own entry would let the fill pass (a flat entry close to the fill's value).
// - Huffman: a table that no encoder writes. The segment is not made of whole tables (a bad class or
//   id, symbols running past the segment, bytes left over), or a table's code counts are no valid prefix
//   code or hold no code, or a table lists a symbol twice or a symbol its class cannot hold in the frame:
//   a DC size category above 11 (15 in 12-bit data), an AC size above 10 (14), or, in a sequential frame,
//   an AC symbol of size 0 other than the end of block and the run of sixteen zeros. One such symbol in a
//   table without an end of block is its end of block with a bit of its run flipped: decoders read it as
//   one, and the table is sound with it put right. A healthy table that merely shares its leading bytes
//   with a catalogue entry is kept.
#include <bitset>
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

// What the symbols of a frame's Huffman tables may be.
struct HuffmanFrame {
    bool progressive = false; // AC symbols of size 0 are runs of blocks at their end
    int precision = 8;        // bits a sample: 8, or 12
};

// The entries of one Huffman table (its `count` symbols in code order) that no encoder writes: a symbol
// listed twice (both entries), a symbol its class cannot hold in the frame, more than one end of block
// spelt with a run. `spelledEndOfBlock` is set to the index of the one end of block spelt with a run in a
// sequential AC table that is otherwise sound (-1 where none is): decoders read it as an end of block.
// `repeatedOnly`, where given, takes those of them that are damaged only by being listed twice: a symbol
// the class holds, whose other entry is the one the encoder wrote; the data tells which by using one.
std::bitset<256> damagedHuffmanEntries(const uint8_t* symbols, int count, int tableClass,
                                       const HuffmanFrame& frame, int* spelledEndOfBlock = nullptr,
                                       std::bitset<256>* repeatedOnly = nullptr);

// Decoders refuse a DC table that lists a size category above 15, whether or not the data uses it. Each such
// symbol of the `count` symbols of a table of `tableClass` becomes one the table lacks: the category it is one
// high bit from, where that is so (a bit flipped), else one no 8-bit encoder writes where there is one (12 to
// 15), so that the data's use of it still reads as damage. The other symbols stay as they are.
void mendSymbolsDecodersRefuse(uint8_t* symbols, int count, int tableClass);

// One table of a DHT segment, as far as its bytes tell it apart from its neighbours.
struct HuffmanTableSpan {
    int64_t at = 0;   // its class/id byte, counted from the segment's FF
    int64_t size = 0; // class/id byte, code counts and symbols
    int tableClass = 0;
    int id = 0;
    bool damaged = false;
    // Its code counts are a prefix code whose symbols fill its extent: only symbols are damaged, and a
    // decoder reads the table as it stands.
    bool countsSound = false;
    int64_t endOfBlockAt = -1; // an end of block spelt with a run (sequential AC): where its symbol is
    // A damaged table whose code counts, but for one bit of one of them, fill its extent with a sound
    // table: each such count, as the byte (1 to 16, after the class/id byte) and the value it then holds.
    // A bit flipped in a count shows so; where several bits would do, the data tells which.
    struct CountMended {
        int at = 0;
        uint8_t value = 0;
    };
    std::vector<CountMended> countsMended;
};

// The tables of a DHT segment. Where a table's counts are damaged its extent is unknown: the next table
// starts where the rest of the segment reads as sound tables up to its end, and where no such place
// exists, the damaged table runs to the end.
struct HuffmanSegmentTables {
    std::vector<HuffmanTableSpan> tables;
    bool damaged = false; // a table is damaged, or the segment is not made of tables at all
};

// The whole DHT segment from its FF, `size` bytes (its length field + 2).
HuffmanSegmentTables readHuffmanTables(const uint8_t* segment, int64_t size, const HuffmanFrame& frame = {});

// A DHT segment whose marker was damaged (read as a comment, or as no marker at all) still holds its length
// field and its tables. Whether `size` bytes from `segment`, whatever their first two, are such a segment:
// a length field that spans them and sound tables that fill it.
bool holdsHuffmanTables(const uint8_t* segment, int64_t size, const HuffmanFrame& frame);
// Where such a segment ends exactly at the end of [bytes, bytes + size): its first byte, or -1.
int64_t huffmanTablesEndingAt(const uint8_t* bytes, int64_t size, const HuffmanFrame& frame);
bool huffmanSegmentShowsDamage(const uint8_t* segment, int64_t size, const HuffmanFrame& frame = {});

} // namespace lumivex::jpeg
