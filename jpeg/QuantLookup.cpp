#include "jpeg/QuantLookup.h"

#include "app/GlobalData.h"
#include "quant/Quantization.h"

namespace lumivex::jpeg {

bool lookupKnownQuantTable() {
    g_data.m_bQuantLookupPending = 1;
    Quantization().MatchStandardTable();
    return g_data.m_bQuantLookupPending == 0;
}

} // namespace lumivex::jpeg
