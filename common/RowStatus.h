#pragma once
// Status codes of the result rows and of the outputs behind them, one table for every component. The
// repair tree keeps a row's code as decimal text in its Status cell and the save flows keep an output's
// code in a 16-bit field of their saved-item list, so the numbers are fixed.
#include <cstdint>

namespace lumivex {

enum class RowStatus : unsigned {
    // A row of the repair tree; the per-file road reports Failed, NoOutput or HasOutputs for a file.
    Queued = 0,         // not reached yet (an empty Status cell)
    Stopped = 1,        // the run stopped at or before this file
    Failed = 2,         // nothing of the file could be repaired
    NoOutput = 3,       // nothing produced, and not failed
    OutputRow = 4,      // a row naming one output
    HasOutputs = 5,     // the file produced at least one output
    AwaitingSample = 6, // a sample run stopped before this file
    SampleTried = 7,    // a sample run did not repair it either
    Outputs = HasOutputs,

    // An output the JPEG save flows recorded: the flow that wrote it, or why it was not kept. These
    // never reach the tree, so the first two share their numbers with Queued and Stopped.
    SavedSegmentFlow = 0,
    SavedScanFlow = 1,
    NotDecodable = 0x65,
    InvalidFile = 0x66,
};

// The save flows' 16-bit view of their codes.
struct SavedItemStatus {
    static constexpr int16_t SavedSegmentFlow = int16_t(RowStatus::SavedSegmentFlow);
    static constexpr int16_t SavedScanFlow = int16_t(RowStatus::SavedScanFlow);
    static constexpr int16_t NotDecodable = int16_t(RowStatus::NotDecodable);
    static constexpr int16_t InvalidFile = int16_t(RowStatus::InvalidFile);
};

} // namespace lumivex
