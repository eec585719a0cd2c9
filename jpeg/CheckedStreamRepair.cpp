#include "jpeg/CheckedStreamRepair.h"

#include <utility>

namespace lumivex::jpeg {

namespace {

// Tables standing behind the last scan tried, each before the first scan that went wrong.
constexpr size_t kLooseTablesTried = 4;
// Choices of what stands in for damaged tables tried: a known table near it, counts mended one bit each
// way, the standard table, the table as it stands.
constexpr int kStandInsTried = 8;

// `walk` is of the stream `out` wrote last; where the verdict wants them, the data is read with the frame's
// other layouts too. `size`: what the data says of the size its frame states, where no size one bit off reads
// it.
PhotoDataVerdict judgeData(const ScanCheck& walk, const DataOwner& owner, const CheckedOutput& out,
                           StopPoll stop, const FrameSizeFinding* size = nullptr) {
    if (!owner.photo)
        return judgeEmbeddedData(walk);
    const PictureSketch* thumbnail = owner.thumbnail ? owner.thumbnail() : nullptr;
    PhotoDataVerdict verdict = judgePhotosData(walk, thumbnail, {}, size);
    if (!verdict.layoutReadingsWanted)
        return verdict;
    std::vector<ScanCheck> readings;
    for (const auto& [h, v] : otherLayouts(walk.firstScan))
        readings.push_back(out.walkAs(stop, h, v));
    return judgePhotosData(walk, thumbnail, readings, size);
}

// Whether the photo's own thumbnail shows a picture.
ThumbnailShows thumbnailOf(const DataOwner& owner) {
    return [thumbnail = owner.thumbnail](const PictureSketch& picture) {
        const PictureSketch* own = thumbnail ? thumbnail() : nullptr;
        return own && compareWithThumbnail(picture, 0, picture.rows(), *own).says == ThumbnailSays::Agrees;
    };
}

// Whether the photo's own thumbnail shows a flat picture.
ThumbnailShows flatPictureOf(const DataOwner& owner) {
    return [thumbnail = owner.thumbnail](const PictureSketch& picture) {
        const PictureSketch* own = thumbnail ? thumbnail() : nullptr;
        return own && thumbnailShowsFlatPicture(*own, picture);
    };
}

// Whether PhotoEvidence weighs the data of a stream so decoded: data that decodes and is not in doubt is
// its own.
bool dataToWeigh(const DecodeReport& report) {
    return report.decodes() && report.scans.walked && dataInDoubt(report.scans);
}

DecodeReport nothingKept(DecodeReport report) {
    report.size = QSize();
    return report;
}

} // namespace

PhotoDataVerdict judgeWrittenData(DecodeReport& report, const CheckedOutput& out, const DataOwner& owner,
                                  StopPoll stop, FrameSizeFinding* frameSize) {
    if (!dataToWeigh(report))
        return {};
    if (!report.scans.whole())
        report.scans = out.walkOn(stop, report.scans);
    FrameSizeFinding found;
    if (owner.photo)
        found = out.frameSize(report.scans, stop, thumbnailOf(owner));
    const PhotoDataVerdict verdict = judgeData(report.scans, owner, out, stop, &found);
    if (frameSize)
        *frameSize = std::move(found);
    return verdict;
}

DecodeReport noPictureMade(DecodeReport report, const PhotoDataVerdict& verdict) {
    report.size = QSize();
    report.tablesDamaged = report.tablesDamaged || verdict.headerFault == HeaderFault::Tables;
    report.frameSizeUnfit = verdict.headerFault == HeaderFault::FrameSize;
    return report;
}

DecodeReport writeCheckedStream(DecodeBudget& budget, CheckedOutput& out, const StreamMaker& write,
                                StopPoll stop, const DataOwner& owner, const CheckedStreamTrace& trace) {
    return CheckedStreamRepair(budget, out, write, stop, owner, trace).run();
}

CheckedStreamRepair::CheckedStreamRepair(DecodeBudget& budget, CheckedOutput& out, const StreamMaker& write,
                                         StopPoll stop, const DataOwner& owner,
                                         const CheckedStreamTrace& trace)
    : m_budget(budget), m_out(out), m_write(write), m_stop(stop), m_owner(owner), m_trace(trace) {
    // A photo's thumbnail tells whether zero bytes behind its first byte of data are a flat picture's.
    if (owner.photo)
        m_out.askOfFlatPictures(flatPictureOf(owner));
}

// The table of contents: the steps in the order the data meets them.
const CheckedStreamRepair::StepEntry CheckedStreamRepair::kSteps[] = {
    // The stream as its segments say.
    {CheckedStreamStep::Written, &CheckedStreamRepair::writeAsTheSegmentsSay},
    // Its header, as the data reads it.
    {CheckedStreamStep::RestartIntervalTheDataShows,
     &CheckedStreamRepair::takeTheRestartIntervalTheDataShows},
    {CheckedStreamStep::ScanHeaderBreakingTheScript, &CheckedStreamRepair::mendScanHeaderBreakingTheScript},
    // Its tables.
    {CheckedStreamStep::TableNearAKnownOne, &CheckedStreamRepair::readTableNearAKnownOneAsIt},
    {CheckedStreamStep::StandInsForDamagedTables, &CheckedStreamRepair::tryStandInsForDamagedTables},
    {CheckedStreamStep::LooseTableBeforeItsScan, &CheckedStreamRepair::putLooseTableBeforeTheScanThatLostIt},
    // Its frame's size.
    {CheckedStreamStep::FrameSizeOneBitOff, &CheckedStreamRepair::mendFrameSizeOneBitOff},
    {CheckedStreamStep::EndOfUndecodableData, &CheckedStreamRepair::endUndecodableDataWhereThePhotosEnds},
    // Tables that look sound, where the data reads wrong with them.
    {CheckedStreamStep::SymbolOfSoundTable, &CheckedStreamRepair::mendSymbolOfSoundTable},
    {CheckedStreamStep::StandInForSoundTable, &CheckedStreamRepair::putStandInForSoundTable},
    {CheckedStreamStep::TableSelectorOneBitOff, &CheckedStreamRepair::mendTableSelectorOneBitOff},
    {CheckedStreamStep::SymbolOneBitOffBeforeMarkers,
     &CheckedStreamRepair::mendSymbolReadOutOfStepBeforeMarkers},
    // Whose data it is, and where the photo's ends.
    {CheckedStreamStep::PictureOfThePhoto, &CheckedStreamRepair::keepNothingWithoutAPictureOfThePhoto},
    {CheckedStreamStep::EndWhereThePhotosDataEnds, &CheckedStreamRepair::endWhereThePhotosDataEnds},
    // Its restart markers, at positions of the stream as it now is.
    {CheckedStreamStep::RestartMarkersInOrder, &CheckedStreamRepair::putRestartMarkersInOrder},
    // The catalogue's tables against the file's own.
    {CheckedStreamStep::FilesOwnTables, &CheckedStreamRepair::weighTheFilesOwnTables},
};

DecodeReport CheckedStreamRepair::run() {
    for (const StepEntry& entry : kSteps) {
        const StepResult outcome = (this->*entry.run)();
        if (!outcome)
            continue;
        if (m_trace)
            m_trace(entry.step, *outcome);
        if (*outcome == StepOutcome::WriteFailed)
            return {};
        if (m_result)
            return *m_result;
    }
    return m_repaired;
}

// ---- What the steps share ----

bool CheckedStreamRepair::writeWith(const StreamChoice& with, StreamResult* result) {
    m_verdictOfStream.reset();
    m_out.restart();
    m_out.choose(with);
    StreamResult written = m_write(m_out, with);
    m_out.written(written);
    if (result)
        *result = written;
    return written.written && m_out.finish();
}

bool CheckedStreamRepair::cutOff() const {
    return m_repaired.overBound || m_repaired.tooLarge || m_repaired.stopped;
}

// Another look at the same frame: its pixels are paid for once, the work of its decode is charged again.
// `decoded`: the decoder's report of the stream as written, had on the way (none: it is decoded).
DecodeReport CheckedStreamRepair::decodeAgain(const DecodeReport& first, const ScanCheck* walked,
                                              const std::optional<DecodeReport>& decoded) {
    return m_out.decode(m_budget, first.paid ? DecodeBudget::Charge::AlreadyPaid : DecodeBudget::Charge::Pay,
                        m_stop, walked, decoded ? &*decoded : nullptr);
}

// The decisions on damaged data need the walk gone on to its end.
void CheckedStreamRepair::walkToTheEnd() {
    if (m_repaired.scans.walked && !m_repaired.scans.whole())
        m_repaired.scans = m_out.walkOn(m_stop, m_repaired.scans);
}

// A stream whose walk read all of it clean (a symbol mended, a table standing in): the decoder, which took
// the same frame and scans before, has nothing to add but its work. What it would report of it.
DecodeReport CheckedStreamRepair::asWalked(const ScanCheck& walked) const {
    DecodeReport report = m_repaired;
    report.scans = walked;
    report.corruptData = report.dataEnded = walked.endedEarly ? 1 : 0;
    report.harmless = 0;
    report.firstScanGoneWrong = 0;
    report.restartResyncs = 0;
    return report;
}

// Another way to write the stream, decoded: it stands where `better` says so of what the decoder finds in it
// (or the decode was stopped), else the stream as it was is written again. `walked`: a walk of the trial that
// stands for the decoder's where it read all of it clean. `otherFrame`: the trial states another size of
// frame, whose pixels are paid for and whose size the decoder tells.
template <typename Better>
StepOutcome CheckedStreamRepair::tryChoice(const StreamChoice& trial, const Better& better,
                                           const ScanCheck* walked, bool otherFrame) {
    StreamResult trialStream;
    if (!writeWith(trial, &trialStream))
        return StepOutcome::WriteFailed;
    const bool walkedClean =
        !otherFrame && walked && walked->readsClean() && walked->whole() && m_repaired.decodes();
    const DecodeReport report = walkedClean ? asWalked(*walked)
                                : otherFrame
                                    ? m_out.decode(m_budget, DecodeBudget::Charge::Pay, m_stop, walked)
                                    : decodeAgain(m_repaired, walked);
    if (better(report) || report.stopped) {
        m_choice = trial;
        m_stream = trialStream;
        m_repaired = report;
        return StepOutcome::Kept;
    }
    return writeWith(m_choice, &m_stream) ? StepOutcome::Dropped : StepOutcome::WriteFailed;
}

// Where the data reads clean with it, and the decoder agrees that it reads better.
bool CheckedStreamRepair::readsBetter(const DecodeReport& report) const {
    return report.readsClean() && (report.clean() || report.corruptData < m_repaired.corruptData);
}

// A symbol of a table mended a bit, where the data of the stream written last then reads clean.
// `asWritten`, where given, takes the decoder's report of the stream as written where the search made its
// picture; the stream stays so written unless a mend is kept.
StepOutcome CheckedStreamRepair::mendSymbol(std::optional<DecodeReport>* asWritten) {
    ScanCheck mendedWalk;
    const BytePatch mend = m_out.symbolMend(m_repaired.scans, m_stop, &mendedWalk, &m_budget, asWritten);
    if (mend.at < 0)
        return StepOutcome::NoneFound;
    StreamChoice mended = m_choice;
    mended.symbolMend = mend;
    // Its walk read it clean already: the decoder's word is what is still to be had.
    return tryChoice(
        mended, [this](const DecodeReport& r) { return readsBetter(r); }, &mendedWalk);
}

// A scan header a bit off, mended where the data then reads clean, as it does not as it stands, and the
// decoder agrees.
StepOutcome CheckedStreamRepair::mendScanHeader(HeaderBits bits) {
    StreamChoice mended = m_choice;
    mended.headerMend = m_out.scanHeaderMend(bits, m_repaired.scans, m_stop, &m_budget);
    if (mended.headerMend.scan == 0)
        return StepOutcome::NoneFound;
    return tryChoice(mended, [this](const DecodeReport& r) { return readsBetter(r); });
}

// What PhotoEvidence says of the data of the stream as written last, its walk gone on to the end first.
const PhotoDataVerdict& CheckedStreamRepair::photosData() {
    walkToTheEnd();
    if (!m_verdictOfStream)
        m_verdictOfStream = m_repaired.scans.walked
                                ? judgeData(m_repaired.scans, m_owner, m_out, m_stop, m_statedSize)
                                : PhotoDataVerdict();
    return *m_verdictOfStream;
}

// Where the photo's data ends: what follows is not the photo's, or not in place. Ended there, the stream
// keeps the picture its data made, and the decoder's grey stands for the rest. Where later scans' data is not
// the photo's, it is cut out, and the scans behind it are kept. A stream whose stretches were cut is not
// weighed again (its positions are no longer the first stream's).
StepOutcome CheckedStreamRepair::endWhereThePhotosDataEndsIfShown() {
    const PhotoDataVerdict& verdict = photosData();
    if (!verdict.pictureMade || !m_choice.dataCuts.empty())
        return StepOutcome::NoneFound;
    const int64_t end = verdict.photosDataEndsAt > 0 ? verdict.photosDataEndsAt : m_choice.endAt;
    if (end == m_choice.endAt && verdict.dataCuts.empty())
        return StepOutcome::NoneFound;
    StreamChoice ended = m_choice;
    ended.endAt = end;
    ended.dataCuts = verdict.dataCuts;
    return tryChoice(ended, [](const DecodeReport& report) { return report.decodes(); });
}

// Tables that look sound and data that decodes but reads wrong with them: a symbol a bit off shows where the
// data reads clean with it mended, or another table does, or the scan where it first reads wrong read another
// table of the stream's by a bit of its table selector; where none does, the data itself is damaged. Each of
// those steps runs only where the ones before it kept nothing (what one keeps reads clean, or stands in).
bool CheckedStreamRepair::soundTablesReadWrong() const {
    return !m_stream.tablesStandIn && m_repaired.decodes() && !cutOff() && m_repaired.scans.walked &&
           !m_repaired.readsClean();
}

StepOutcome CheckedStreamRepair::finish(DecodeReport report, StepOutcome outcome) {
    m_result = std::move(report);
    return outcome;
}

// ---- The steps ----

// The stream as its segments say, with the catalogue's tables where the file's are damaged, decoded once:
// the common case costs this decode alone.
CheckedStreamRepair::StepResult CheckedStreamRepair::writeAsTheSegmentsSay() {
    if (!writeWith(m_choice, &m_stream))
        return StepOutcome::WriteFailed;
    m_repaired = m_out.decode(m_budget, DecodeBudget::Charge::Pay, m_stop);
    return StepOutcome::Kept;
}

// The restart interval the markers in the data show stands where the stream declares another (a DRI changed,
// lost, or where the data has no markers), and the data reads better with it.
CheckedStreamRepair::StepResult CheckedStreamRepair::takeTheRestartIntervalTheDataShows() {
    if (m_repaired.clean() || cutOff() || m_repaired.scans.restartIntervalShown < 0)
        return std::nullopt;
    StreamChoice shown = m_choice;
    shown.restartInterval = m_repaired.scans.restartIntervalShown;
    const bool noneDecoded = !m_repaired.decodes();
    const int64_t corruptBefore = m_repaired.corruptData;
    return tryChoice(shown, [&](const DecodeReport& report) {
        return report.decodes() && (report.readsClean() || noneDecoded || report.corruptData < corruptBefore);
    });
}

// Scan headers that break the rules every encoder's script keeps, where one bit of them restores the rules. A
// decoder may read a band made shorter without a word.
CheckedStreamRepair::StepResult CheckedStreamRepair::mendScanHeaderBreakingTheScript() {
    if (cutOff())
        return std::nullopt;
    return mendScanHeader(HeaderBits::BreakingTheScript);
}

// A table that looks sound a byte or two from a known segment, and not it, is that segment where the data
// reads clean with it: a code moved to the next length can leave the data parsing, to another picture. Not in
// a file cut short whose data reads right with its own tables up to the cut: data that ends anywhere reads
// clean with the known segment as well (a camera's table of the same codes in another order among them), and
// the file's own table is the photo's.
CheckedStreamRepair::StepResult CheckedStreamRepair::readTableNearAKnownOneAsIt() {
    const bool ownReadsToTheCut = m_stream.dataCutShort && m_repaired.readsClean();
    if (!m_stream.soundTablesNearKnown || m_choice.nearKnownAsKnown || !m_repaired.decodes() || cutOff() ||
        ownReadsToTheCut)
        return std::nullopt;
    StreamChoice known = m_choice;
    known.nearKnownAsKnown = true;
    StreamResult knownStream;
    if (!writeWith(known, &knownStream))
        return StepOutcome::WriteFailed;
    const ScanCheck walked = m_out.walk(m_stop, true);
    if (walked.readsClean() && walked.whole()) {
        // Its walk vouches for it but for markers out of order, which the decoder's word counts.
        m_choice = known;
        m_stream = knownStream;
        m_repaired = walked.markersOutOfPlace == 0 ? asWalked(walked) : decodeAgain(m_repaired, &walked);
        return StepOutcome::Kept;
    }
    return writeWith(m_choice, &m_stream) ? StepOutcome::Dropped : StepOutcome::WriteFailed;
}

// A damaged table that gave way to a stand-in is right only where the data says so; the next choice is tried
// where the last one was not. A table as it stands is right only where the walk saw its damaged entries go
// unused, or with one of them mended. Where none holds, the table is damaged and nothing is kept.
CheckedStreamRepair::StepResult CheckedStreamRepair::tryStandInsForDamagedTables() {
    auto standInHolds = [&] {
        return m_repaired.readsClean() && (!m_stream.tablesAsTheyStand || m_repaired.scans.walked);
    };
    // Only data that reads a stand-in judges it. Tables between scans behind data that already read wrong
    // stand where the data is no longer in step, or no longer the photo's (another file's bytes): nothing
    // reads them as the photo's, and they tell nothing against it.
    auto standInJudged = [&] {
        const ScanCheck& scans = m_repaired.scans;
        return m_stream.headerTablesStandIn || !scans.walked || scans.firstWrongScan == 0 ||
               scans.firstWrongScan > m_stream.scansBeforeDamagedTables;
    };
    auto toJudge = [&] { return m_stream.tablesStandIn && !cutOff() && !standInHolds() && standInJudged(); };
    if (!toJudge())
        return std::nullopt;
    bool decodedAsWritten = true; // `m_repaired` is the decoder's report of the stream as now written
    // The search for a mend makes a picture of the table as it stands: what the decoder said of it there.
    std::optional<DecodeReport> asItStands;
    while (toJudge()) {
        if (!m_stream.moreStandIns || m_choice.standIn + 1 >= kStandInsTried) {
            if (m_stream.tablesAsTheyStand && m_repaired.decodes()) {
                const StepOutcome mended = mendSymbol(&asItStands);
                if (mended == StepOutcome::Kept) {
                    decodedAsWritten = true;
                    break;
                }
                if (mended == StepOutcome::WriteFailed)
                    return mended;
            }
            // The table as it stands, the last stand-in, where its damage is local. Its picture is the
            // photo's but there. Where the data went wrong in its first scan, only the walk gone on tells.
            if (!m_repaired.scans.damageLocal())
                walkToTheEnd();
            if (m_stream.tablesAsTheyStand && m_repaired.decodes() && m_repaired.scans.damageLocal())
                break;
            m_repaired.tablesDamaged = true;
            return finish(nothingKept(m_repaired), StepOutcome::NothingKept);
        }
        ++m_choice.standIn;
        if (!writeWith(m_choice, &m_stream))
            return StepOutcome::WriteFailed;
        // A stand-in is judged by the walk of its data, which ends where it goes wrong; the last one's notes
        // what the search for a symbol a bit off needs. The decoder, which took the same frame and scans
        // before, reads only one the walk cannot judge, and the one kept (below).
        const bool last = !m_stream.moreStandIns || m_choice.standIn + 1 >= kStandInsTried;
        // Written with the stand-in before, the stream holds the same bytes up to the tables that differ: its
        // walk goes on from where that one's read them right.
        const ScanCheck walked = last ? m_out.walk(m_stop, false, &m_repaired.scans)
                                      : m_out.walkToFirstWrong(m_stop, &m_repaired.scans);
        if (!walked.walked) {
            m_repaired = decodeAgain(m_repaired);
            decodedAsWritten = true;
        } else if (walked.readsClean()) {
            m_repaired = asWalked(walked);
            decodedAsWritten = true;
        } else if (last) {
            m_repaired.scans = walked;
            decodedAsWritten = false;
        }
    }
    if (!decodedAsWritten && !cutOff()) {
        const ScanCheck scans = m_repaired.scans;
        m_repaired = decodeAgain(m_repaired, &scans, asItStands);
    }
    return StepOutcome::Kept;
}

// A table that stands behind the last scan, where no scan reads it, may be the one the first scan that went
// wrong lost: put in before that scan, it reads it clean, and the check ends there; or the stream is as it
// was.
CheckedStreamRepair::StepResult CheckedStreamRepair::putLooseTableBeforeTheScanThatLostIt() {
    if (m_repaired.readsClean() || cutOff() || m_repaired.firstScanGoneWrong <= 0)
        return std::nullopt;
    const std::vector<std::vector<uint8_t>> loose = m_out.looseTables();
    for (size_t i = 0; i < loose.size() && i < kLooseTablesTried; ++i) {
        m_out.putBeforeScan(m_repaired.firstScanGoneWrong, loose[i]);
        if (!writeWith(m_choice, nullptr))
            break;
        const DecodeReport moved = decodeAgain(m_repaired);
        if (moved.readsClean() || moved.stopped) {
            m_out.putBeforeScan(0, {});
            return finish(moved, StepOutcome::Kept);
        }
    }
    m_out.putBeforeScan(0, {});
    if (loose.empty())
        return StepOutcome::NoneFound;
    return writeWith(m_choice, nullptr) ? StepOutcome::Dropped : StepOutcome::WriteFailed;
}

// A frame whose height or width is one bit off: its data reads right from its first byte to an end out of
// place against it, and clean with the size one bit away that it fills (frameSizeOneBitOff). Data that reads
// clean and ends where its frame does is the photo's, whatever its thumbnail shows (a turned photo keeps the
// camera's). What the data says of the stated size stays for the verdicts of the later steps.
CheckedStreamRepair::StepResult CheckedStreamRepair::mendFrameSizeOneBitOff() {
    // Data whose first scan ran out before its frame did (or went wrong where it ends, a restart marker or a
    // stray byte there), went on past its last MCU, or ran into its file's own EOI and what the file holds
    // behind it.
    const ScanCheck& walked = m_repaired.scans;
    const FirstScanFacts& first = walked.firstScan;
    const bool endOutOfPlace =
        walked.walked && first.mcus > 0 && (walked.firstWrongScan == 1 || walked.firstWrong < 0) &&
        (walked.endedEarly || first.firstWrongAt >= first.dataEnd - FirstScanFacts::kLeftOverBytes ||
         (walked.firstWrongScan == 1 && walked.firstWrong == first.mcus - 1) ||
         (m_out.ending().cutShort && m_out.ending().ownEoiAt >= 0 && !walked.readsClean()));
    if (!m_owner.photo || m_stream.tablesStandIn || cutOff() || !endOutOfPlace)
        return std::nullopt;
    walkToTheEnd();
    m_frameSize = m_out.frameSize(m_repaired.scans, m_stop, thumbnailOf(m_owner));
    const FrameSizeFinding& found = *m_frameSize;
    StepOutcome outcome = StepOutcome::NoneFound;
    if (found.mend.at >= 0) {
        StreamChoice mended = m_choice;
        mended.frameSizeMend = found.mend;
        mended.endAt = found.endAt;
        // A walk that read it clean stands for the walk.
        outcome = tryChoice(
            mended, [this](const DecodeReport& r) { return readsBetter(r); },
            found.walk.readsClean() ? &found.walk : nullptr, true);
    }
    m_statedSize = m_choice.frameSizeMend.at < 0 ? &*m_frameSize : nullptr;
    return outcome;
}

// A stream the decoder cannot take whole may make a picture up to where the photo's data ends.
CheckedStreamRepair::StepResult CheckedStreamRepair::endUndecodableDataWhereThePhotosEnds() {
    if (m_repaired.decodes() || cutOff())
        return std::nullopt;
    return endWhereThePhotosDataEndsIfShown();
}

// A symbol a bit off in a table that looks sound.
CheckedStreamRepair::StepResult CheckedStreamRepair::mendSymbolOfSoundTable() {
    if (!soundTablesReadWrong())
        return std::nullopt;
    return mendSymbol();
}

// A table that looks sound, read where the data went wrong, may be another table: with one code moved to the
// next length it keeps its counts and symbols sound. Where the standard table of its kind or the table with a
// code moved back reads the data clean, it stands in, put in before that scan.
CheckedStreamRepair::StepResult CheckedStreamRepair::putStandInForSoundTable() {
    if (!soundTablesReadWrong())
        return std::nullopt;
    const TableStandIn standIn = m_out.soundTableStandIn(m_repaired.scans, m_stop);
    if (standIn.segment.empty())
        return StepOutcome::NoneFound;
    m_out.putBeforeScan(standIn.beforeScan, standIn.segment);
    // Its walk stands for the stream's where no position of it is used.
    const bool walkHolds = standIn.walk.restartOrder.markCount() == 0 && standIn.walk.notThePhotosFrom < 0;
    const StepOutcome tried = tryChoice(
        m_choice, [this](const DecodeReport& r) { return readsBetter(r); },
        walkHolds ? &standIn.walk : nullptr);
    if (tried == StepOutcome::Kept) {
        m_stream.tablesStandIn = true;
        return tried;
    }
    m_out.putBeforeScan(0, {});
    return tried == StepOutcome::WriteFailed || !writeWith(m_choice, &m_stream) ? StepOutcome::WriteFailed
                                                                                : StepOutcome::Dropped;
}

// The scan where the data first reads wrong read another table of the stream's, by a bit of its selector.
CheckedStreamRepair::StepResult CheckedStreamRepair::mendTableSelectorOneBitOff() {
    if (!soundTablesReadWrong())
        return std::nullopt;
    return mendScanHeader(HeaderBits::TableSelectors);
}

// Data that reads clean but for bytes skipped before restart markers may have been read out of step with a
// symbol a bit off, each such interval ending early: where a symbol mended reads it without them, it stands.
// The tables are the file's own, none mended yet: none stands in, or a damaged one stands as the file holds
// it (no stand-in read the data better), and one of its symbols may be the one a bit off.
CheckedStreamRepair::StepResult CheckedStreamRepair::mendSymbolReadOutOfStepBeforeMarkers() {
    const bool ownTables =
        !m_stream.tablesStandIn || (m_stream.tablesAsTheyStand && m_choice.symbolMend.at < 0);
    if (!ownTables || !m_repaired.decodes() || cutOff() || !m_repaired.readsClean() ||
        m_repaired.scans.markersBehindJunk <= 0)
        return std::nullopt;
    return mendSymbol();
}

// Data that reads wrong with tables that stand, or ends where its frame does not: what is not the photo's
// paints nothing of it (PhotoEvidence). Where none of it made a picture of the photo, nothing is kept. A
// stream already ended where the photo's data ends was judged so (it now ends where an encoder ends a
// stream, short of its frame).
CheckedStreamRepair::StepResult CheckedStreamRepair::keepNothingWithoutAPictureOfThePhoto() {
    const bool sizeUnfit = m_statedSize && m_statedSize->sizeUnfit;
    if (cutOff() || m_choice.endAt >= 0 || !m_choice.dataCuts.empty() ||
        !(dataToWeigh(m_repaired) || (sizeUnfit && m_repaired.decodes())))
        return std::nullopt;
    if (photosData().pictureMade)
        return StepOutcome::Kept;
    return finish(noPictureMade(m_repaired, photosData()), StepOutcome::NothingKept);
}

// Data that made a picture of the photo and reads wrong: the stream ends where the photo's data does.
CheckedStreamRepair::StepResult CheckedStreamRepair::endWhereThePhotosDataEnds() {
    if (m_repaired.readsClean() || !m_repaired.decodes() || cutOff() || !m_repaired.scans.walked)
        return std::nullopt;
    return endWhereThePhotosDataEndsIfShown();
}

// Restart markers out of order (renumbered, or lost where the data around them reads right) lose decoders an
// interval or more: in order, and where the data then reads better, they stand. Last, as the positions of the
// edits are those of the stream as it now is. Where the decoder met markers out of order behind a walk that
// stopped early, the walk goes on to the end for them (and the report keeps it, whether or not they are put
// in order).
CheckedStreamRepair::StepResult CheckedStreamRepair::putRestartMarkersInOrder() {
    if (!m_repaired.clean() && !cutOff() && m_repaired.restartResyncs > 0 && m_repaired.scans.walked &&
        !m_repaired.scans.whole())
        m_repaired.scans = m_out.walk(m_stop, true, &m_repaired.scans);
    if (m_repaired.clean() || cutOff() || m_repaired.scans.markersOutOfPlace <= 0 ||
        m_repaired.scans.restartOrder.none())
        return std::nullopt;
    StreamChoice ordered = m_choice;
    ordered.restartOrder = std::move(m_repaired.scans.restartOrder);
    // Where the walk read the data clean but for its markers (and no junk before them), the stream put in
    // order reads clean: the decoder, which took its frame and scans before, has nothing to add.
    const ScanCheck walked = m_repaired.scans;
    const bool walkHolds = walked.readsClean() && walked.whole() && walked.markersBehindJunk == 0;
    const int64_t corruptBefore = m_repaired.corruptData;
    return tryChoice(
        ordered,
        [&](const DecodeReport& report) {
            return report.decodes() && (report.clean() || report.corruptData < corruptBefore);
        },
        walkHolds ? &walked : nullptr);
}

// The decoder complains about a stream that holds catalogue tables: the same stream with the file's own
// tables tells whether they brought the damage in. Where the file's own tables decode without damage, they
// are kept instead: a repair never makes a sound image worse. Nothing of the catalogue's in it, or stand-ins
// the data chose: the decode says all there is to say. Past the bound, or too large, the stream with other
// tables holds the same frame and scans, and is so too.
CheckedStreamRepair::StepResult CheckedStreamRepair::weighTheFilesOwnTables() {
    if (m_repaired.clean() || m_stream.tablesReplaced == 0 || m_stream.tablesStandIn || cutOff())
        return std::nullopt;
    StreamChoice own = m_choice;
    own.tables = TableChoice::Own;
    own.standIn = 0;
    if (!writeWith(own, nullptr))
        return StepOutcome::WriteFailed;
    const DecodeReport ownReport = decodeAgain(m_repaired);
    if (ownReport.clean() || ownReport.stopped)
        return finish(ownReport, StepOutcome::Kept);
    if (!m_repaired.decodes() || (ownReport.decodes() && m_repaired.corruptData > ownReport.corruptData))
        return finish(nothingKept(m_repaired), StepOutcome::NothingKept);
    if (!writeWith(m_choice, nullptr))
        return finish(nothingKept(m_repaired), StepOutcome::NothingKept);
    return finish(m_repaired, StepOutcome::Dropped);
}

} // namespace lumivex::jpeg
