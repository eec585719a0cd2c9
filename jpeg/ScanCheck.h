#pragma once
// Where the entropy-coded data of a sequential Huffman stream goes wrong, read with the tables the stream
// defines: a code no table holds, a size category the precision cannot need, coefficients past the end
// of a block, a restart marker out of place. A decoder goes on over such places without a word where it
// can (libjpeg puts a coefficient that runs past the block at its last place), so the decode alone does
// not show them all.
//
// A table that cannot read its data shows from the start of the scan to its end, or in many places apart:
// wherever the codes it mistakes come. A flipped bit, a stray marker or a damaged sector in the data shows
// in one place, after which the data reads right again.
//
// Only code words and the bits of coefficients are read; nothing is dequantised or transformed. The work
// is bounded by the stream's bytes: every block takes at least two bits, and the walk ends where the data
// of a scan ends.
#include "common/ByteReader.h"
#include "common/StopPoll.h"

#include <cstdint>

namespace lumivex::jpeg {

struct ScanCheck {
    bool walked = false;          // a baseline or extended sequential Huffman frame whose scans could be read
    int64_t mcus = 0;             // MCUs the frame's scans hold, all scans together
    int64_t firstWrong = -1;      // the MCU (counted over the scans) where the data first went wrong
    bool wrongThroughout = false; // from the first of 32 parts of a scan on, in one of 32 of its MCUs
    int wrongPlaces = 0;          // places apart where it went wrong (more than two MCU rows between them)
    bool endedEarly = false;      // a scan's data ended before its last MCU (a photo cut short)

    // The data goes wrong throughout a scan, or in several places apart.
    bool tablesCannotRead() const;
};

// Walks the scans of `stream`, a whole JPEG stream from its SOI. `dataWhole`: the stream holds all the data
// of its scans (its file's own EOI ends them), so data that ends before the image does was read wrong.
ScanCheck checkScans(const ByteReader& stream, bool dataWhole = false, StopPoll stop = {});

} // namespace lumivex::jpeg
