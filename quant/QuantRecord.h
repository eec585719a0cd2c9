#pragma once
// The quantization fields of the state record as the matcher's input, and the matcher's result written
// back to them, for the doors that still work on the record (Quantization, the writers' lookup).
#include "quant/QuantMatcher.h"

#include <cstdint>

namespace lumivex::quant {

QuantTableState quantStateFromRecord();

// Writes back what the matcher may have changed (completed prefixes, filled flags, the rebuild index).
// A hit goes to the output buffer of the mode with m_bQuantLookupPending 0; a miss sets the flag to 1
// and changes no buffer. Returns the output buffer on a hit, else m_bufDqtNone.
const uint8_t* storeQuantResult(const QuantTableState& state, const QuantMatch& match);

} // namespace lumivex::quant
