#include "quant/QuantCatalogue.h"

#include "app/GlobalData.h"

#include <cstring>

namespace lumivex::quant {
namespace {

bool agrees(const uint8_t* prefix, const uint8_t* table, int len) {
    return std::memcmp(prefix, table, static_cast<size_t>(len)) == 0;
}

const uint8_t* tableOf(const uint8_t* entry, int table) {
    return entry + kFirstTableOffset + kTableStride * table;
}

const uint8_t* hit(uint8_t* out, const uint8_t* from, int bytes) {
    std::memcpy(out, from, static_cast<size_t>(bytes));
    g_data.m_bQuantLookupPending = 0;
    return out;
}

const uint8_t* miss() {
    g_data.m_bQuantLookupPending = 1;
    return g_data.m_bufDqtNone;
}

bool twoTableEntryPasses(const uint8_t* entry, uint8_t rule, const uint8_t* const prefix[3], int len) {
    const bool filled = g_data.m_bQuantTwoTableFilled == 1;
    switch (rule & 0x0F) {
    case kRuleTakeWhenTwoFilled:
        if (filled)
            return true;
        break;
    case kRuleAlwaysBothTables:
        return agrees(prefix[0], tableOf(entry, 0), len) && agrees(prefix[1], tableOf(entry, 1), len);
    case kRuleTable0AndSecond33:
        return agrees(prefix[0], tableOf(entry, 0), len) && prefix[1][0] == 33;
    default:
        break;
    }
    if (filled)
        return agrees(prefix[0], tableOf(entry, 0), len) || agrees(prefix[1], tableOf(entry, 1), len);
    return agrees(prefix[0], tableOf(entry, 0), len) && agrees(prefix[1], tableOf(entry, 1), len);
}

bool threeTableEntryPasses(const uint8_t* entry, const uint8_t* const prefix[3], int len) {
    if (g_data.m_bQuantThreeTableFilled == 1) {
        return agrees(prefix[0], tableOf(entry, 0), len) || agrees(prefix[1], tableOf(entry, 1), len) ||
               agrees(prefix[2], tableOf(entry, 2), len);
    }
    return agrees(prefix[0], tableOf(entry, 0), len) && agrees(prefix[1], tableOf(entry, 1), len) &&
           agrees(prefix[2], tableOf(entry, 2), len);
}

} // namespace

const uint8_t* matchFamily(const FamilyCatalogue& catalogue, int len) {
    if (len < 1 || len > kPrefixLength || g_data.m_bQuantLookupPending != 1)
        return miss();

    const uint8_t* const prefix[3] = {g_data.m_bufDqtPrefixes[0], g_data.m_bufDqtPrefixes[1],
                                      g_data.m_bufDqtPrefixes[2]};
    const uint8_t firstValue = prefix[0][0];
    auto inGroup = [&](const uint8_t* entry) {
        return !catalogue.groupedByFirstValue || entry[kFirstTableOffset] == firstValue;
    };

    switch (g_data.m_nDqtMode) {
    case 132:
        for (int i = 0; i < catalogue.twoTableCount; ++i) {
            const uint8_t* entry = catalogue.twoTable[i];
            if (inGroup(entry) && twoTableEntryPasses(entry, catalogue.twoTableRules[i], prefix, len))
                return hit(g_data.m_bufDqtOut132, entry, kTwoTableEntryBytes);
        }
        break;
    case 197:
        for (int i = 0; i < catalogue.threeTableCount; ++i) {
            const uint8_t* entry = catalogue.threeTable[i];
            if (inGroup(entry) && threeTableEntryPasses(entry, prefix, len))
                return hit(g_data.m_bufDqtOut197, entry, kThreeTableEntryBytes);
        }
        break;
    case 67: {
        // One table: the prefix of the segment being rewritten against every single table, in order.
        const int index = g_data.m_nDqtRebuildIndex;
        if (index < 0 || index > 2)
            break;
        const uint8_t* p = prefix[index];
        if (index <= 1) {
            for (int i = 0; i < catalogue.twoTableCount; ++i) {
                const uint8_t* entry = catalogue.twoTable[i];
                if (!inGroup(entry))
                    continue;
                for (int t = 0; t < 2; ++t) {
                    if (!agrees(p, tableOf(entry, t), len))
                        continue;
                    if (t == 0 && index == 0 && (catalogue.twoTableRules[i] & kRulePinsRebuildIndex))
                        g_data.m_nDqtRebuildIndex = 1;
                    return hit(g_data.m_bufDqtOut67, entry + kTableStride * t, kOneTableCopyBytes);
                }
            }
        }
        for (int i = 0; i < catalogue.threeTableCount; ++i) {
            const uint8_t* entry = catalogue.threeTable[i];
            if (!inGroup(entry))
                continue;
            for (int t = 0; t < 3; ++t) {
                if (agrees(p, tableOf(entry, t), len))
                    return hit(g_data.m_bufDqtOut67, entry + kTableStride * t, kOneTableCopyBytes);
            }
        }
        break;
    }
    default:
        break;
    }
    return miss();
}

bool isCatalogueTable(const uint8_t* values) {
    for (const FamilyCatalogue* c : {&kStandardTablesCatalogue, &kStandard02Catalogue, &kStandard345Catalogue,
                                     &kStandard6to18Catalogue, &kStandard10to80Catalogue}) {
        for (int i = 0; i < c->twoTableCount; ++i) {
            for (int t = 0; t < 2; ++t) {
                if (agrees(values, tableOf(c->twoTable[i], t), 64))
                    return true;
            }
        }
        for (int i = 0; i < c->threeTableCount; ++i) {
            for (int t = 0; t < 3; ++t) {
                if (agrees(values, tableOf(c->threeTable[i], t), 64))
                    return true;
            }
        }
    }
    return false;
}

} // namespace lumivex::quant
