#pragma once
// The writers' one door to the quantization table catalogue.
namespace lumivex::jpeg {

// Asks the catalogue for the DQT segment described by m_nDqtMode and the recorded prefixes. True on a
// hit, with the segment in the output buffer of the mode (m_bufDqtOut67/132/197).
bool lookupKnownQuantTable();

} // namespace lumivex::jpeg
