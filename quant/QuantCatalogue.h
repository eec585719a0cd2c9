#pragma once
// Layout of the generated catalogue data (QuantCatalogueData.cpp, made by tools/gen_quant_tables.py) and
// the table test used by the writers' evidence check. The search itself is in QuantMatcher.h.
#include <cstdint>

namespace lumivex::quant {

constexpr int kPrefixLength = 25;
constexpr int kTwoTableEntryBytes = 134;
constexpr int kThreeTableEntryBytes = 199;
constexpr int kOneTableCopyBytes = 69;
constexpr int kTableStride = 65; // Pq/Tq byte + 64 values
constexpr int kFirstTableOffset = 5;

// How a two-table entry is tested in two-table mode; the low nibble of its rule byte.
enum TwoTableRule : uint8_t {
    kRuleContract = 0,          // both tables, or either one once a prefix was filled in
    kRuleTakeWhenTwoFilled = 1, // taken without comparing once a two-table prefix was filled in
    kRuleAlwaysBothTables = 2,  // both tables even when a prefix was filled in
    kRuleTable0AndSecond33 = 3, // table 0 and a second prefix that begins with 33, flag or not
};
// Rule bit: a one-table hit of prefix 0 on table 0 moves the rebuild index to 1.
constexpr uint8_t kRulePinsRebuildIndex = 0x10;

struct FamilyCatalogue {
    const uint8_t (*twoTable)[kTwoTableEntryBytes];
    const uint8_t* twoTableRules; // one rule byte per two-table entry
    int twoTableCount;
    const uint8_t (*threeTable)[kThreeTableEntryBytes];
    int threeTableCount;
    // Grouped families visit only the entries whose table 0 begins with the first value of prefix 0.
    bool groupedByFirstValue;
};

extern const FamilyCatalogue kStandardTablesCatalogue;
extern const FamilyCatalogue kStandard02Catalogue;
extern const FamilyCatalogue kStandard345Catalogue;
extern const FamilyCatalogue kStandard6to18Catalogue;
extern const FamilyCatalogue kStandard10to80Catalogue;

// True when the 64 values (zigzag order) equal a whole table of some catalogue entry.
bool isCatalogueTable(const uint8_t* values);

} // namespace lumivex::quant
