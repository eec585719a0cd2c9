/*
 * Tells whether 64 values are exactly one of the catalogued tables, by scanning the five
 * catalogues in turn.
 */
#include "quant/QuantCatalogue.h"

#include <cstring>
#include <initializer_list>

namespace lumivex::quant {
namespace {

bool sameTable(const uint8_t* values, const uint8_t* entry, int table) {
    // Table 1 of an entry has its values at 5 + 65 = 70 up to 133; its Pq/Tq byte at 69 is not
    // compared, so only the values decide.
    return std::memcmp(values, entry + kFirstTableOffset + kTableStride * table, 64) == 0;
}

} // namespace

bool isCatalogueTable(const uint8_t* values) {
    for (const FamilyCatalogue* c : {&kStandardTablesCatalogue, &kStandard02Catalogue, &kStandard345Catalogue,
                                     &kStandard6to18Catalogue, &kStandard10to80Catalogue}) {
        for (int i = 0; i < c->twoTableCount; ++i) {
            for (int t = 0; t < 2; ++t) {
                if (sameTable(values, c->twoTable[i], t))
                    return true;
            }
        }
        for (int i = 0; i < c->threeTableCount; ++i) {
            for (int t = 0; t < 3; ++t) {
                if (sameTable(values, c->threeTable[i], t))
                    return true;
            }
        }
    }
    return false;
}

} // namespace lumivex::quant
