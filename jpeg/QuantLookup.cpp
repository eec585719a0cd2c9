/*
 * Runs one table lookup from recorded state to stored result.
 */
#include "jpeg/QuantLookup.h"

#include "app/GlobalData.h"
#include "quant/QuantRecord.h"

namespace lumivex::jpeg {

bool lookupKnownQuantTable() {
    quant::QuantTableState state = quant::quantStateFromRecord();
    const quant::QuantMatch match = quant::matchStandardTable(state);
    quant::storeQuantResult(state, match);
    // A hit is read from the shared flag, not from match.
    return g_data.m_bQuantLookupPending == 0;
}

} // namespace lumivex::jpeg
