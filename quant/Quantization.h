#pragma once
// Catalogue of known quantization table segments.
//
// The stream writers ask Quantization::MatchStandardTable for a known DQT segment whose tables agree with
// the file's table prefixes (g_data.m_bufDqtPrefixes) over the most leading values. The matcher completes
// missing prefixes, picks a family by the first value of prefix 0 and asks it at lengths 25 down to 1.
// Inputs and results travel through the quantization fields of g_data: on a hit m_bQuantLookupPending is
// 0 and the output buffer of the mode (m_bufDqtOut67/132/197) holds the entry; on a miss the flag is 1 and
// no output buffer changes. The objects carry no state.
#include <cstdint>

class Quantization {
public:
    Quantization() = default;
    virtual ~Quantization() = default;

    // Returns the output buffer of m_nDqtMode on a hit, else g_data.m_bufDqtNone (a single 0 byte).
    const uint8_t* MatchStandardTable();
};

// The five families. MatchTable(len) compares the first len (1 to 25) values of the prefixes with the
// family's entries and fills the output buffer of the mode with the first entry that passes.

// First value 1.
class Quantization_StandardTables {
public:
    Quantization_StandardTables() = default;
    virtual ~Quantization_StandardTables() = default;
    const uint8_t* MatchTable(int len);
};

// First value 2.
class Quantization_standard_02 {
public:
    Quantization_standard_02() = default;
    virtual ~Quantization_standard_02() = default;
    const uint8_t* MatchTable(int len);
};

// First values 3, 4 and 5.
class Quantization_standard_3_4_5 {
public:
    Quantization_standard_3_4_5() = default;
    virtual ~Quantization_standard_3_4_5() = default;
    const uint8_t* MatchTable(int len);
};

// First values 6, 7, 8, 9, 16 and 18.
class Quantization_standard_6_8_9_10_12 {
public:
    Quantization_standard_6_8_9_10_12() = default;
    virtual ~Quantization_standard_6_8_9_10_12() = default;
    const uint8_t* MatchTable(int len);
};

// First values 10 to 13, 20, 21, 27, 32, 33, 43, 50 and 80.
class Quantization_standard_15_21_50_others {
public:
    Quantization_standard_15_21_50_others() = default;
    virtual ~Quantization_standard_15_21_50_others() = default;
    const uint8_t* MatchTable(int len);
};
