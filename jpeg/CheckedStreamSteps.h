#pragma once
// The steps of the check of a repaired stream (writeCheckedStream), named in the order the data meets them,
// and a trace that tells which of them ran and what each decided. Off by default; a test turns it on to pin
// the order.
#include <functional>

namespace lumivex::jpeg {

enum class CheckedStreamStep {
    Written,                      // the stream as its segments say, written and decoded
    RestartIntervalTheDataShows,  // the DRI the restart markers in the data show
    ScanHeaderBreakingTheScript,  // a scan header one bit off every encoder's script
    TableNearAKnownOne,           // a sound table a byte or two from a known segment read as that segment
    StandInsForDamagedTables,     // stand-ins for damaged tables, in turn; the table as it stands last
    LooseTableBeforeItsScan,      // a table behind the last scan put before the scan that lost it
    FrameSizeOneBitOff,           // a frame height or width one bit off what the data fills
    EndOfUndecodableData,         // a stream the decoder cannot take, ended where the photo's data ends
    SymbolOfSoundTable,           // a symbol of a table that looks sound, one bit off
    StandInForSoundTable,         // another table in place of one that looks sound
    TableSelectorOneBitOff,       // a scan header's table selector one bit off
    SymbolOneBitOffBeforeMarkers, // a symbol one bit off that read intervals out of step up to their marker
    PictureOfThePhoto,            // whether the data made any picture of the photo (PhotoEvidence)
    EndWhereThePhotosDataEnds,    // the stream ended where the photo's data ends, or its strays cut out
    RestartMarkersInOrder,        // restart markers renumbered or lost, put in order
    FilesOwnTables,               // the file's own tables in place of the catalogue's, where they do better
};

// What a step that ran decided.
enum class StepOutcome {
    NoneFound,   // it looked, and found nothing to try
    Dropped,     // what it tried did not read better: the stream as it was stands
    Kept,        // the stream now stands as the step made it (or, last, as it was judged)
    NothingKept, // nothing of the stream is kept: the check ends here
    WriteFailed, // the stream could not be written again: the check ends here, nothing kept
};

// Told of each step that ran (steps whose case does not arise are not told), in order.
using CheckedStreamTrace = std::function<void(CheckedStreamStep, StepOutcome)>;

} // namespace lumivex::jpeg
