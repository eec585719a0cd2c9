#pragma once
// The scan script of a progressive Huffman stream: what its scan headers say each scan codes, held against
// the rules every encoder's script keeps:
// - each component's DC, and its AC coefficients 1 to 63, are coded first by one scan each, its DC first
//   (the first passes' bands tile 0 to 63 where the stream holds all its scans);
// - each successive-approximation pass refines its coefficients from the bit the pass before coded them
//   down to, one bit a pass, and the last passes leave all of a component's coefficients at one bit (where
//   the stream holds all its scans);
// - a scan names components of the frame, once each and in the frame's order, and reads tables the stream
//   defined before it (the DC tables of a first DC pass, the AC table of a band); a selector it does not
//   read is at most 3.
// A bit flipped in a scan header breaks them (a band that ends at 59 leaves 60 to 63 to no scan, a pass
// refines from a bit no pass coded down to), and the headers of the other scans show which bit restores
// them. Only the bytes of the headers are read: the data is not.
#include "common/ByteReader.h"
#include "jpeg/HuffmanDecodeTable.h"

#include <cstdint>
#include <vector>

namespace lumivex::jpeg {

// One byte of a scan header mended: the byte `offset` of the body of the `scan`th scan header (1 on; 0 for
// none), the component count its first, made `value`; `at` is its position in the stream it was found in.
struct ScanHeaderMend {
    int scan = 0;
    int offset = 0;
    uint8_t value = 0;
    int64_t at = -1;
    BytePatch patch() const { return {at, value}; }
};

// Where the scan headers of `stream` (a whole JPEG stream from its SOI) break the rules, the one-bit changes
// of a header byte (a component's selector, its table selectors, Ss, Se, Ah/Al) with which they hold, in
// stream order; none where they hold as they stand, where the stream is not progressive or its headers
// cannot be read, or where it holds more scans than limits::Jpeg::kMaxScansOfAMendedScript. Only the data
// tells which of several is right. `allScans`: the stream holds all its scans, whose first passes must then
// tile every component's coefficients. `putIn`: where DHT segments stand that the writer put in (standard
// tables for a scan that reads a table the file does not define), in ascending order; they define no
// table of the file's.
std::vector<ScanHeaderMend> scanHeaderBitMends(const ByteReader& stream, bool allScans,
                                               const std::vector<int64_t>& putIn = {});

// A table selector one bit off can name another table the stream defines: the rules hold, and only the
// data shows it, reading wrong from that scan on. The one-bit changes of the selectors that scan `scan`
// (1 on) reads (its DC tables in a first DC pass, its AC table in a band) that name another table the
// stream defined before it.
std::vector<ScanHeaderMend> tableSelectorBitMends(const ByteReader& stream, int scan,
                                                  const std::vector<int64_t>& putIn = {});

} // namespace lumivex::jpeg
