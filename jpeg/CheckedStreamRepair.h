#pragma once
// The check of one repaired stream (writeCheckedStream) as named steps, in the order the data meets them.
//
// All steps share one state: the choice the stream is written with (`m_choice`), what the writer said of it
// (`m_stream`), the decoder's report of it (`m_repaired`, with its walk in `scans`) and PhotoEvidence's
// verdict on its data (weighed once, forgotten whenever the stream is written anew). A step reads that
// state as the steps before it left it, and where what it tries reads better, it leaves the stream written
// its way: every later step works on that stream. Where it does not, the stream as it was is written again,
// and nothing changes for the steps after it. So a step changed or moved changes what every later step
// sees; the header mends come first, as the data is read with the header, then what the data says of the
// tables, then of the frame's size, then where the photo's data ends, and last the restart markers, whose
// edits stand at positions of the stream as it then is. The tables the file brought are weighed against
// the catalogue's at the very end, on the stream as all steps left it.
//
// A step ends the check where it decides that nothing is kept, or what is: the report it leaves is the
// result. A stream that can no longer be written ends it too, with nothing kept.
#include "jpeg/CheckedStreamSteps.h"
#include "jpeg/DecodeCheck.h"

#include <optional>

namespace lumivex::jpeg {

class CheckedStreamRepair {
public:
    CheckedStreamRepair(DecodeBudget& budget, CheckedOutput& out, const StreamMaker& write, StopPoll stop,
                        const DataOwner& owner, const CheckedStreamTrace& trace);

    // The steps in order; the report of the stream `out` then holds (writeCheckedStream).
    DecodeReport run();

private:
    // A step: none where its case does not arise, else what it decided.
    using StepResult = std::optional<StepOutcome>;
    using StepFunction = StepResult (CheckedStreamRepair::*)();
    struct StepEntry {
        CheckedStreamStep step;
        StepFunction run;
    };
    static const StepEntry kSteps[];

    // The steps, in the order run() takes them: what each reads of the state the ones before it left, and
    // what it may change (a field of `m_choice` it sets is in every stream written after it).
    // - The default choice written and decoded: the first report, the walk where the decoder met anything.
    StepResult writeAsTheSegmentsSay();
    // - The walk's restartIntervalShown; sets restartInterval.
    StepResult takeTheRestartIntervalTheDataShows();
    // - The walk; sets headerMend (a later table selector mend takes its place).
    StepResult mendScanHeaderBreakingTheScript();
    // - What the writer said of sound tables near known ones and of a cut; sets nearKnownAsKnown.
    StepResult readTableNearAKnownOneAsIt();
    // - Damaged tables the writer gave stand-ins; steps standIn on, may set symbolMend. Ends the check with
    //   nothing kept (tablesDamaged) where none holds. Where a stand-in stands, the later table steps and
    //   the weighing of the file's own tables are off.
    StepResult tryStandInsForDamagedTables();
    // - The decoder's first scan gone wrong and the tables behind the last scan; ends the check with the
    //   stream that reads clean with one of them put before that scan.
    StepResult putLooseTableBeforeTheScanThatLostIt();
    // - Where the walk's first scan ends against its frame; sets frameSizeMend and endAt. Leaves what the
    //   data says of the stated size for every verdict after it (m_statedSize).
    StepResult mendFrameSizeOneBitOff();
    // - PhotoEvidence's verdict, where the stream does not decode; sets endAt and dataCuts.
    StepResult endUndecodableDataWhereThePhotosEnds();
    // - The walk, where it reads wrong with tables that look sound; sets symbolMend.
    StepResult mendSymbolOfSoundTable();
    // - The same, where no symbol mend held; puts a table before a scan and marks the stream as holding a
    //   stand-in (which turns the steps on tables that look sound and the own tables' weighing off).
    StepResult putStandInForSoundTable();
    // - The same, where neither held; sets headerMend.
    StepResult mendTableSelectorOneBitOff();
    // - A walk that reads clean but for bytes skipped before markers; sets symbolMend.
    StepResult mendSymbolReadOutOfStepBeforeMarkers();
    // - PhotoEvidence's verdict, where the data is in doubt or the frame's size unfit; ends the check with
    //   nothing kept where no picture of the photo was made. Not for a stream already ended by a step before.
    StepResult keepNothingWithoutAPictureOfThePhoto();
    // - The same verdict, where the data reads wrong; sets endAt and dataCuts.
    StepResult endWhereThePhotosDataEnds();
    // - The walk (gone on to the end where the decoder met markers out of order); sets restartOrder, at
    //   positions of the stream as the steps before left it.
    StepResult putRestartMarkersInOrder();
    // - Whether catalogue tables replaced the file's; ends the check with the file's own tables, with nothing
    //   kept, or with the stream as it is.
    StepResult weighTheFilesOwnTables();

    // What the steps share.
    bool writeWith(const StreamChoice& with, StreamResult* result);
    bool cutOff() const;
    DecodeReport decodeAgain(const DecodeReport& first, const ScanCheck* walked = nullptr,
                             const std::optional<DecodeReport>& decoded = std::nullopt);
    void walkToTheEnd();
    DecodeReport asWalked(const ScanCheck& walked) const;
    template <typename Better>
    StepOutcome tryChoice(const StreamChoice& trial, const Better& better, const ScanCheck* walked = nullptr,
                          bool otherFrame = false);
    bool readsBetter(const DecodeReport& report) const;
    StepOutcome mendSymbol(std::optional<DecodeReport>* asWritten = nullptr);
    StepOutcome mendScanHeader(HeaderBits bits);
    StepOutcome endWhereThePhotosDataEndsIfShown();
    bool soundTablesReadWrong() const;
    const PhotoDataVerdict& photosData();
    // Ends the check with `report`.
    StepOutcome finish(DecodeReport report, StepOutcome outcome);

    DecodeBudget& m_budget;
    CheckedOutput& m_out;
    const StreamMaker& m_write;
    StopPoll m_stop;
    const DataOwner& m_owner;
    const CheckedStreamTrace& m_trace;

    StreamChoice m_choice;   // how the stream is written now
    StreamResult m_stream;   // what the writer said of it
    DecodeReport m_repaired; // the decoder's report of it
    // PhotoEvidence's verdict on the data of the stream as written last: weighed once, forgotten when the
    // stream is written anew.
    std::optional<PhotoDataVerdict> m_verdictOfStream;
    // What the data says of the size its frame states (mendFrameSizeOneBitOff), where it was asked; and of
    // it, what the verdicts weigh: only where no size one bit off took its place.
    std::optional<FrameSizeFinding> m_frameSize;
    const FrameSizeFinding* m_statedSize = nullptr;
    // The result, once a step has decided it.
    std::optional<DecodeReport> m_result;
};

} // namespace lumivex::jpeg
