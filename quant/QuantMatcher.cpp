/*
 * Finds the catalogue entry whose tables agree best with the first 25 values recorded for a file's
 * tables. matchStandardTable() fills in missing prefixes, lets the first value of prefix 0 choose
 * one family and takes the entry that agrees over the longest run; matchFamily() asks a given
 * family at one given length. Filling in has to come first, since it can change prefix 0 and so
 * the family, and its flags loosen the comparison. Both searches can move state.rebuildIndex, and
 * their matches point into the catalogue arrays.
 */
#include "quant/QuantMatcher.h"

#include <algorithm>
#include <cstring>

namespace lumivex::quant {
namespace {

bool agrees(const uint8_t* prefix, const uint8_t* table, int len) {
    return std::memcmp(prefix, table, static_cast<size_t>(len)) == 0;
}

const uint8_t* tableOf(const uint8_t* entry, int table) {
    return entry + kFirstTableOffset + kTableStride * table;
}

// Tests one entry at one length. twoTableAgreement() gives the greatest length at which this test
// passes, so a change to a rule here has to be made there too.
bool twoTableEntryPasses(const uint8_t* entry, uint8_t rule, const QuantTableState& state, int len) {
    const auto& prefix = state.prefixes;
    const bool filled = state.twoTableFilled;
    // The mask drops the bit that pins the rebuild index: a rule byte of 0x11 is handled as rule
    // 1.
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
    // A filled-in prefix is a copy or a default and says nothing about the file's own table, so
    // one agreeing table is enough; otherwise both must agree.
    if (filled)
        return agrees(prefix[0], tableOf(entry, 0), len) || agrees(prefix[1], tableOf(entry, 1), len);
    return agrees(prefix[0], tableOf(entry, 0), len) && agrees(prefix[1], tableOf(entry, 1), len);
}

bool threeTableEntryPasses(const uint8_t* entry, const QuantTableState& state, int len) {
    const auto& prefix = state.prefixes;
    if (state.threeTableFilled) {
        return agrees(prefix[0], tableOf(entry, 0), len) || agrees(prefix[1], tableOf(entry, 1), len) ||
               agrees(prefix[2], tableOf(entry, 2), len);
    }
    return agrees(prefix[0], tableOf(entry, 0), len) && agrees(prefix[1], tableOf(entry, 1), len) &&
           agrees(prefix[2], tableOf(entry, 2), len);
}

// A prefix whose first value is 0 was never recorded (or was lost with the segment).
bool missing(const QuantTableState& state, int i) {
    return state.prefixes[i][0] == 0;
}

void copyPrefix(QuantTableState& state, int to, int from) {
    std::memcpy(state.prefixes[to], state.prefixes[from], kPrefixLength);
}

// Two tables: a missing prefix becomes a copy of the other; both missing become the all-ones table.
bool completeTwoPrefixes(QuantTableState& state) {
    // Both answers are taken before anything is written, because copying a prefix makes the
    // missing one look present.
    const bool m0 = missing(state, 0), m1 = missing(state, 1);
    if (m0 && m1) {
        std::memset(state.prefixes[0], 1, kPrefixLength);
        std::memset(state.prefixes[1], 1, kPrefixLength);
    } else if (m0) {
        copyPrefix(state, 0, 1);
    } else if (m1) {
        copyPrefix(state, 1, 0);
    }
    return m0 || m1;
}

// Three tables: each missing prefix is copied from a present neighbour; none present gives a fixed
// sequence of fine quantizers.
bool completeThreePrefixes(QuantTableState& state) {
    static const uint8_t kNonePresent[kPrefixLength] = {4, 1, 1, 1, 1, 1, 2, 1, 1, 1, 2, 2, 2,
                                                        2, 3, 5, 3, 3, 3, 3, 3, 6, 4, 5, 3};
    // The sequence begins with 4, so a file with no prefix at all is looked up in the family for
    // 3, 4 and 5.
    if (missing(state, 0) && missing(state, 1) && missing(state, 2)) {
        for (int i = 0; i < 3; ++i)
            std::memcpy(state.prefixes[i], kNonePresent, kPrefixLength);
        return true;
    }
    bool completed = false;
    if (missing(state, 0)) {
        copyPrefix(state, 0, missing(state, 1) ? 2 : 1);
        completed = true;
    }
    // Prefix 0 is present by now, recorded or just copied, so prefix 1 takes its values from
    // there, and prefix 2 then takes them from prefix 1. With only prefix 2 recorded, 0 copies 2
    // and 1 copies 0, and all three end up equal.
    if (missing(state, 1)) {
        copyPrefix(state, 1, missing(state, 0) ? 2 : 0);
        completed = true;
    }
    if (missing(state, 2)) {
        copyPrefix(state, 2, missing(state, 1) ? 0 : 1);
        completed = true;
    }
    return completed;
}

// Only modes 132 and 197 record that something was filled in. The flags are set here and never
// cleared, so a state reused for another file would keep the looser test.
void completeMissingPrefixes(QuantTableState& state) {
    switch (state.mode) {
    case 132:
        if (completeTwoPrefixes(state))
            state.twoTableFilled = true;
        break;
    case 197:
        if (completeThreePrefixes(state))
            state.threeTableFilled = true;
        break;
    case 67:
        // One-table segments fill each other in only when the file has two or three of them.
        if (state.segmentCount == 2)
            completeTwoPrefixes(state);
        else if (state.segmentCount == 3)
            completeThreePrefixes(state);
        break;
    default:
        break;
    }
}

// How many leading values (up to 25) a prefix shares with a table; eight at a time while they agree.
int agreement(const uint8_t* prefix, const uint8_t* table) {
    int n = 0;
    // Whole blocks cover values 0 to 23, and the loop below takes the last one. It also finds the
    // exact place inside a block that differs: with the first difference at index 10, the blocks
    // stop at n = 8 and the single steps end at 10. The memcpy calls allow reads from unaligned
    // addresses.
    for (; n + 8 <= kPrefixLength; n += 8) {
        uint64_t a, b;
        std::memcpy(&a, prefix + n, 8);
        std::memcpy(&b, table + n, 8);
        if (a != b)
            break;
    }
    while (n < kPrefixLength && prefix[n] == table[n])
        ++n;
    return n;
}

// The longest length (0 for none) at which a two-table entry passes the test of mode 132.
int twoTableAgreement(const uint8_t* entry, uint8_t rule, const QuantTableState& state) {
    const auto& prefix = state.prefixes;
    const bool filled = state.twoTableFilled;
    switch (rule & 0x0F) {
    case kRuleTakeWhenTwoFilled:
        // Full length means the entry passes at every length, so it ends the walk unless an
        // earlier entry already did.
        if (filled)
            return kPrefixLength;
        break;
    case kRuleAlwaysBothTables:
        return std::min(agreement(prefix[0], tableOf(entry, 0)), agreement(prefix[1], tableOf(entry, 1)));
    case kRuleTable0AndSecond33:
        return prefix[1][0] == 33 ? agreement(prefix[0], tableOf(entry, 0)) : 0;
    default:
        break;
    }
    const int a0 = agreement(prefix[0], tableOf(entry, 0));
    const int a1 = agreement(prefix[1], tableOf(entry, 1));
    // A test that needs both tables holds up to the shorter run, one that needs either up to the
    // longer. With runs of 25 and 9 the answer is 9, or 25 once a prefix was filled in.
    return filled ? std::max(a0, a1) : std::min(a0, a1);
}

int threeTableAgreement(const uint8_t* entry, const QuantTableState& state) {
    const auto& prefix = state.prefixes;
    const int a0 = agreement(prefix[0], tableOf(entry, 0));
    const int a1 = agreement(prefix[1], tableOf(entry, 1));
    const int a2 = agreement(prefix[2], tableOf(entry, 2));
    return state.threeTableFilled ? std::max({a0, a1, a2}) : std::min({a0, a1, a2});
}

// What asking the family at 25, 24, ... 1 finds, in one walk over its entries: every test passes at a
// length only if it passes at all shorter ones, so the answer is the first entry (in the mode's order)
// that passes at the greatest length any entry passes at.
QuantMatch longestAgreement(const FamilyCatalogue& catalogue, QuantTableState& state) {
    const uint8_t firstValue = state.prefixes[0][0];
    // The group is chosen by prefix 0 in every mode, also when mode 67 compares prefix 1 or 2.
    auto inGroup = [&](const uint8_t* entry) {
        return !catalogue.groupedByFirstValue || entry[kFirstTableOffset] == firstValue;
    };
    QuantMatch best;
    int bestLength = 0;
    auto consider = [&](int length, const uint8_t* segment, int size) {
        // Strictly greater keeps the earlier of two equal entries: lengths 7, 12, 12, 9 give the
        // second entry. A length of 0 never counts, so best stays as constructed when nothing
        // agrees.
        if (length > bestLength) {
            bestLength = length;
            best = {segment, size};
        }
        return bestLength == kPrefixLength; // nothing later can beat it
    };

    switch (state.mode) {
    case 132:
        for (int i = 0; i < catalogue.twoTableCount; ++i) {
            const uint8_t* entry = catalogue.twoTable[i];
            if (inGroup(entry) && consider(twoTableAgreement(entry, catalogue.twoTableRules[i], state), entry,
                                           kTwoTableEntryBytes))
                break;
        }
        return best;
    case 197:
        for (int i = 0; i < catalogue.threeTableCount; ++i) {
            const uint8_t* entry = catalogue.threeTable[i];
            if (inGroup(entry) && consider(threeTableAgreement(entry, state), entry, kThreeTableEntryBytes))
                break;
        }
        return best;
    case 67: {
        const int index = state.rebuildIndex;
        if (index < 0 || index > 2)
            return {};
        const uint8_t* p = state.prefixes[index];
        bool pins = false; // the best so far is table 0 of an entry that pins the rebuild index
        bool done = false;
        // Two-table entries have no third table and are skipped for index 2. Three-table entries
        // are searched for every index, and each of their tables is tried.
        if (index <= 1) {
            for (int i = 0; i < catalogue.twoTableCount && !done; ++i) {
                const uint8_t* entry = catalogue.twoTable[i];
                if (!inGroup(entry))
                    continue;
                for (int t = 0; t < 2 && !done; ++t) {
                    const int before = bestLength;
                    // The copy starts 65 bytes further on for each table, which puts that table's
                    // values at offset 5 again. For table 1 it starts at entry byte 65, so its
                    // first four bytes are the last four values of table 0 and not a segment's
                    // start.
                    done = consider(agreement(p, tableOf(entry, t)), entry + kTableStride * t,
                                    kOneTableCopyBytes);
                    // Recomputed whenever the best changes, so a longer agreement found later
                    // withdraws an earlier pin.
                    if (bestLength != before)
                        pins = t == 0 && index == 0 && (catalogue.twoTableRules[i] & kRulePinsRebuildIndex);
                }
            }
        }
        for (int i = 0; i < catalogue.threeTableCount && !done; ++i) {
            const uint8_t* entry = catalogue.threeTable[i];
            if (!inGroup(entry))
                continue;
            for (int t = 0; t < 3 && !done; ++t) {
                const int before = bestLength;
                done =
                    consider(agreement(p, tableOf(entry, t)), entry + kTableStride * t, kOneTableCopyBytes);
                if (bestLength != before)
                    pins = false;
            }
        }
        // The index moves only after the walk, when the winner is certain; a passing best must not
        // change the state.
        if (pins)
            state.rebuildIndex = 1;
        return best;
    }
    default:
        return {};
    }
}

} // namespace

// The listed values alone decide, not the range a catalogue's name suggests: 10 to 13 go to the
// last catalogue although they lie between 6 and 18. An unlisted value such as 14 gives nullptr,
// and matchStandardTable() then returns an empty match without searching.
const FamilyCatalogue* familyFor(uint8_t firstValue) {
    switch (firstValue) {
    case 1:
        return &kStandardTablesCatalogue;
    case 2:
        return &kStandard02Catalogue;
    case 3:
    case 4:
    case 5:
        return &kStandard345Catalogue;
    case 6:
    case 7:
    case 8:
    case 9:
    case 16:
    case 18:
        return &kStandard6to18Catalogue;
    case 10:
    case 11:
    case 12:
    case 13:
    case 20:
    case 21:
    case 27:
    case 32:
    case 33:
    case 43:
    case 50:
    case 80:
        return &kStandard10to80Catalogue;
    default:
        return nullptr;
    }
}

// Returns the first entry in catalogue order that passes at len, which need not be the one that
// agrees longest. Missing prefixes are not filled in here; the state is used as it stands.
QuantMatch matchFamily(const FamilyCatalogue& catalogue, QuantTableState& state, int len) {
    // A length of 0 would make every comparison succeed, and more than 25 would run past the
    // values a prefix holds.
    if (len < 1 || len > kPrefixLength)
        return {};

    const uint8_t firstValue = state.prefixes[0][0];
    auto inGroup = [&](const uint8_t* entry) {
        return !catalogue.groupedByFirstValue || entry[kFirstTableOffset] == firstValue;
    };

    switch (state.mode) {
    case 132:
        for (int i = 0; i < catalogue.twoTableCount; ++i) {
            const uint8_t* entry = catalogue.twoTable[i];
            if (inGroup(entry) && twoTableEntryPasses(entry, catalogue.twoTableRules[i], state, len))
                return {entry, kTwoTableEntryBytes};
        }
        break;
    case 197:
        for (int i = 0; i < catalogue.threeTableCount; ++i) {
            const uint8_t* entry = catalogue.threeTable[i];
            if (inGroup(entry) && threeTableEntryPasses(entry, state, len))
                return {entry, kThreeTableEntryBytes};
        }
        break;
    case 67: {
        // One table: the prefix of the segment being rewritten against every single table, in order.
        const int index = state.rebuildIndex;
        if (index < 0 || index > 2)
            break;
        const uint8_t* p = state.prefixes[index];
        if (index <= 1) {
            for (int i = 0; i < catalogue.twoTableCount; ++i) {
                const uint8_t* entry = catalogue.twoTable[i];
                if (!inGroup(entry))
                    continue;
                for (int t = 0; t < 2; ++t) {
                    if (!agrees(p, tableOf(entry, t), len))
                        continue;
                    // The index changes only together with a returned match, under the same three
                    // conditions that longestAgreement() uses.
                    if (t == 0 && index == 0 && (catalogue.twoTableRules[i] & kRulePinsRebuildIndex))
                        state.rebuildIndex = 1;
                    return {entry + kTableStride * t, kOneTableCopyBytes};
                }
            }
        }
        for (int i = 0; i < catalogue.threeTableCount; ++i) {
            const uint8_t* entry = catalogue.threeTable[i];
            if (!inGroup(entry))
                continue;
            for (int t = 0; t < 3; ++t) {
                if (agrees(p, tableOf(entry, t), len))
                    return {entry + kTableStride * t, kOneTableCopyBytes};
            }
        }
        break;
    }
    default:
        break;
    }
    return {};
}

QuantMatch matchStandardTable(QuantTableState& state) {
    completeMissingPrefixes(state);
    const FamilyCatalogue* family = familyFor(state.prefixes[0][0]);
    if (!family)
        return {};
    return longestAgreement(*family, state);
}

} // namespace lumivex::quant
