#include "jpeg/DecodeCheck.h"

#include "common/Limits.h"
#include "jpeg/JpegDecode.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <cstring>
#include <optional>

namespace lumivex::jpeg {

const int64_t DecodeBudget::kPixelsPerInput = limits::kMaxDecodePixels + (int64_t(1) << 24);

namespace {

// Tables standing behind the last scan tried, each before the first scan that went wrong.
constexpr size_t kLooseTablesTried = 4;
// Choices of what stands in for damaged tables tried: a known table near it, counts mended one bit each
// way, the standard table, the table as it stands.
constexpr int kStandInsTried = 8;

bool startsAsJpeg(const uint8_t* data, int64_t size) {
    return size >= 2 && data[0] == 0xFF && data[1] == 0xD8;
}

size_t readFromFile(void* file, uint8_t* buffer, size_t capacity) {
    const qint64 got = static_cast<QFile*>(file)->read(reinterpret_cast<char*>(buffer), qint64(capacity));
    return got > 0 ? size_t(got) : 0;
}
} // namespace

DecodeBudget::DecodeBudget(int64_t inputSize, int64_t maxCoefficientBytes)
    : m_maxCoefficientBytes(maxCoefficientBytes) {
    const int64_t size = std::clamp<int64_t>(inputSize, 0, limits::kMaxInputFileSize);
    m_allowed.coefficientBytes =
        limits::Decode::kCoefficientAllowance + limits::Decode::kCoefficientBytesPerByte * size;
    m_allowed.blocksWalked =
        limits::Decode::kBlocksWalkedAllowance + limits::Decode::kInputBlocksWalkedPerByte * size;
}

QSize DecodeBudget::checkComplete(const QString& path) {
    const DecodeReport report = inspect(path);
    return report.clean() ? report.size : QSize();
}

DecodeReport DecodeBudget::inspect(const QString& path, Charge charge, StopPoll stop) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() <= 0 || file.size() > limits::kMaxOutputFileSize)
        return {};
    char head[2];
    if (file.peek(head, 2) != 2 || !startsAsJpeg(reinterpret_cast<const uint8_t*>(head), 2)) {
        QImageReader reader(&file);
        return inspectOther(reader);
    }
    // Read in pieces, as Qt's reader does: mapping the file, or reading it whole, costs more in page
    // faults than the decode at an eighth of the size.
    return inspectJpeg(
        [&file](const DecodeLimits& allowed) { return decodeJpeg(readFromFile, &file, allowed); }, charge,
        file.size(), stop);
}

DecodeReport DecodeBudget::inspect(const QByteArray& bytes, Charge charge, StopPoll stop) {
    const uint8_t* data = reinterpret_cast<const uint8_t*>(bytes.constData());
    if (!startsAsJpeg(data, bytes.size())) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        return inspectOther(reader);
    }
    return inspectJpeg(
        [&](const DecodeLimits& allowed) { return decodeJpeg(data, size_t(bytes.size()), allowed); }, charge,
        bytes.size(), stop);
}

namespace {

// A stream read piece by piece with one byte of it read as another.
struct PatchedStream {
    const ByteReader& bytes;
    BytePatch patch;
    size_t at = 0;
};

size_t readPatched(void* context, uint8_t* buffer, size_t capacity) {
    PatchedStream& s = *static_cast<PatchedStream*>(context);
    const size_t got = std::min(capacity, s.bytes.size() - s.at);
    std::memcpy(buffer, s.bytes.data() + s.at, got);
    if (s.patch.at >= 0 && size_t(s.patch.at) >= s.at && size_t(s.patch.at) - s.at < got)
        buffer[size_t(s.patch.at) - s.at] = s.patch.value;
    s.at += got;
    return got;
}

} // namespace

int64_t DecodeBudget::borderSteps(const ByteReader& stream, BytePatch patch, StopPoll stop, int64_t fromMcu,
                                  int64_t toMcu) {
    if (!startsAsJpeg(stream.data(), int64_t(stream.size())))
        return -1;
    int64_t steps = -1;
    const DecodeReport report = inspectJpeg(
        [&](DecodeLimits allowed) {
            allowed.measureBorderSteps = true;
            allowed.stepsFromMcu = fromMcu;
            allowed.stepsToMcu = toMcu;
            PatchedStream patched{stream, patch};
            const JpegDecode decoded = decodeJpeg(readPatched, &patched, allowed);
            steps = decoded.borderSteps;
            return decoded;
        },
        Charge::Pay, int64_t(stream.size()), stop);
    return report.decodes() ? steps : -1;
}

PictureSketch DecodeBudget::luminance(const ByteReader& bytes, StopPoll stop) {
    PictureSketch sketch;
    if (!startsAsJpeg(bytes.data(), int64_t(bytes.size())))
        return sketch;
    const DecodeReport report = inspectJpeg(
        [&](DecodeLimits allowed) {
            allowed.maxPixels = std::min(allowed.maxPixels, limits::kFullSizeCheckPixels);
            return decodeJpeg(bytes.data(), bytes.size(), allowed, &sketch);
        },
        Charge::Pay, int64_t(bytes.size()), stop);
    return report.decodes() && report.corruptData == report.harmless ? sketch : PictureSketch();
}

DecodeReport DecodeBudget::inspectJpeg(const std::function<JpegDecode(const DecodeLimits&)>& decode,
                                       Charge charge, int64_t streamSize, StopPoll stop) {
    DecodeLimits allowed;
    allowed.maxPixels =
        charge == Charge::Pay ? std::min(limits::kMaxDecodePixels, m_left) : limits::kMaxDecodePixels;
    allowed.fullSizeUpTo = limits::kFullSizeCheckPixels;
    allowed.streamSize = streamSize;
    allowed.maxCoefficientBytes = m_maxCoefficientBytes;
    allowed.coefficientBytesLeft = m_allowed.coefficientBytes - m_spent.coefficientBytes;
    allowed.blocksWalkedLeft = m_allowed.blocksWalked - m_spent.blocksWalked;
    allowed.stop = stop;
    const JpegDecode decoded = decode(allowed);
    // Whatever became of it, a decode that started its scans used its coefficient memory and what it walked.
    if (decoded.scans > 0) {
        m_spent.coefficientBytes += decoded.coefficientBytes;
        m_spent.blocksWalked += decoded.blocksWalked;
    }
    if (decoded.result == JpegDecode::Result::NoHeader || decoded.result == JpegDecode::Result::OverLimit)
        return {};
    DecodeReport report;
    report.overBound = decoded.result == JpegDecode::Result::OverBound;
    report.tooLarge = decoded.result == JpegDecode::Result::TooLarge;
    report.stopped = decoded.result == JpegDecode::Result::Stopped;
    // Refused at its header, as an image above the limit is: nothing was decoded, nothing is paid.
    const bool refusedAtItsHeader = (report.overBound || report.tooLarge) && decoded.scans == 0;
    if (charge == Charge::Pay && !refusedAtItsHeader) {
        m_left -= int64_t(decoded.width) * decoded.height;
        report.paid = true;
    }
    if (decoded.decoded())
        report.size = QSize(decoded.width, decoded.height);
    report.corruptData = decoded.corruptData;
    report.dataEnded = decoded.dataEnded;
    report.harmless = decoded.harmless;
    report.firstScanGoneWrong = decoded.firstScanGoneWrong;
    report.restartResyncs = decoded.restartResyncs;
    return report;
}

DecodeReport DecodeBudget::inspectOther(QImageReader& reader) {
    reader.setDecideFormatFromContent(true);
    const QSize declared = reader.size();
    if (!declared.isValid())
        return {};
    const int64_t pixels = int64_t(declared.width()) * declared.height();
    if (pixels > limits::kMaxDecodePixels || pixels > m_left)
        return {};
    m_left -= pixels;
    if (pixels > limits::kFullSizeCheckPixels)
        reader.setScaledSize(QSize((declared.width() + 7) / 8, (declared.height() + 7) / 8));
    QImage image;
    DecodeReport report;
    report.paid = true;
    if (reader.read(&image) && !image.isNull())
        report.size = declared;
    return report;
}

namespace {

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

// Whether PhotoEvidence weighs the data of a stream so decoded: data that decodes and is not in doubt is
// its own.
bool dataToWeigh(const DecodeReport& report) {
    return report.decodes() && report.scans.walked && dataInDoubt(report.scans);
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
                                StopPoll stop, const DataOwner& owner) {
    StreamChoice choice;
    StreamResult stream;
    // PhotoEvidence's verdict on the data of the stream as written last: weighed once, forgotten when the
    // stream is written anew.
    std::optional<PhotoDataVerdict> verdictOfStream;
    auto writeWith = [&](const StreamChoice& with, StreamResult* result) {
        verdictOfStream.reset();
        out.restart();
        out.choose(with);
        StreamResult written = write(out, with);
        out.written(written);
        if (result)
            *result = written;
        return written.written && out.finish();
    };
    auto nothingKept = [](const DecodeReport& report) {
        DecodeReport none = report;
        none.size = QSize();
        return none;
    };
    auto cutOff = [](const DecodeReport& report) {
        return report.overBound || report.tooLarge || report.stopped;
    };
    // Another look at the same frame: its pixels are paid for once, the work of its decode is charged again.
    auto decodeAgain = [&](const DecodeReport& first, const ScanCheck* walked = nullptr) {
        return out.decode(budget, first.paid ? DecodeBudget::Charge::AlreadyPaid : DecodeBudget::Charge::Pay,
                          stop, walked);
    };
    if (!writeWith(choice, &stream))
        return {};
    DecodeReport repaired = out.decode(budget, DecodeBudget::Charge::Pay, stop);

    // The decisions on damaged data need the walk gone on to its end.
    auto walkedToTheEnd = [&]() {
        if (repaired.scans.walked && !repaired.scans.whole())
            repaired.scans = out.walkOn(stop, repaired.scans);
    };
    // Another way to write the stream, decoded: it stands where `better` says so of what the decoder finds
    // in it (or the decode was stopped), else the stream as it was is written again.
    enum class Tried { Kept, Dropped, WriteFailed };
    bool decodedAsWritten = true; // `repaired` is the decoder's report of the stream as now written
    // A stream whose walk read all of it clean (a symbol mended, a table standing in): the decoder, which took
    // the same frame and scans before, has nothing to add but its work. What it would report of it.
    auto asWalked = [&](const ScanCheck& walked) {
        DecodeReport report = repaired;
        report.scans = walked;
        report.corruptData = report.dataEnded = walked.endedEarly ? 1 : 0;
        report.harmless = 0;
        report.firstScanGoneWrong = 0;
        report.restartResyncs = 0;
        return report;
    };
    // `otherFrame`: the trial states another size of frame, whose pixels are paid for and whose size the
    // decoder tells.
    auto tryChoice = [&](const StreamChoice& trial, const auto& better, const ScanCheck* walked = nullptr,
                         bool otherFrame = false) {
        StreamResult trialStream;
        if (!writeWith(trial, &trialStream))
            return Tried::WriteFailed;
        const bool walkedClean =
            !otherFrame && walked && walked->readsClean() && walked->whole() && repaired.decodes();
        const DecodeReport report = walkedClean  ? asWalked(*walked)
                                    : otherFrame ? out.decode(budget, DecodeBudget::Charge::Pay, stop, walked)
                                                 : decodeAgain(repaired, walked);
        if (better(report) || report.stopped) {
            choice = trial;
            stream = trialStream;
            repaired = report;
            decodedAsWritten = true;
            return Tried::Kept;
        }
        return writeWith(choice, &stream) ? Tried::Dropped : Tried::WriteFailed;
    };
    // Where the data reads clean with it, and the decoder agrees that it reads better.
    auto readsBetter = [&](const DecodeReport& report) {
        return report.readsClean() && (report.clean() || report.corruptData < repaired.corruptData);
    };

    // The restart interval the markers in the data show stands where the stream declares another (a DRI
    // changed, lost, or where the data has no markers), and the data reads better with it.
    if (!repaired.clean() && !cutOff(repaired) && repaired.scans.restartIntervalShown >= 0) {
        StreamChoice shown = choice;
        shown.restartInterval = repaired.scans.restartIntervalShown;
        const bool noneDecoded = !repaired.decodes();
        if (tryChoice(shown, [&](const DecodeReport& report) {
                return report.decodes() &&
                       (report.readsClean() || noneDecoded || report.corruptData < repaired.corruptData);
            }) == Tried::WriteFailed)
            return {};
    }

    // A scan header a bit off, mended where the data then reads clean, as it does not as it stands, and the
    // decoder agrees: false where none is, and the stream as it was is written again.
    bool writeFailed = false;
    auto mendScanHeader = [&](HeaderBits bits) {
        StreamChoice mended = choice;
        mended.headerMend = out.scanHeaderMend(bits, repaired.scans, stop, &budget);
        if (mended.headerMend.scan == 0)
            return false;
        const Tried tried = tryChoice(mended, readsBetter);
        writeFailed = tried == Tried::WriteFailed;
        return tried == Tried::Kept;
    };
    // Scan headers that break the rules every encoder's script keeps, where one bit of them restores the
    // rules. A decoder may read a band made shorter without a word.
    if (!cutOff(repaired) && !mendScanHeader(HeaderBits::BreakingTheScript) && writeFailed)
        return {};

    // A table that looks sound a byte or two from a known segment, and not it, is that segment where the data
    // reads clean with it: a code moved to the next length can leave the data parsing, to another picture.
    // Not in a file cut short whose data reads right with its own tables up to the cut: data that ends
    // anywhere reads clean with the known segment as well (a camera's table of the same codes in another
    // order among them), and the file's own table is the photo's.
    const bool ownReadsToTheCut = stream.dataCutShort && repaired.readsClean();
    if (stream.soundTablesNearKnown && !choice.nearKnownAsKnown && repaired.decodes() && !cutOff(repaired) &&
        !ownReadsToTheCut) {
        StreamChoice known = choice;
        known.nearKnownAsKnown = true;
        StreamResult knownStream;
        if (!writeWith(known, &knownStream))
            return {};
        const ScanCheck walked = out.walk(stop, true);
        if (walked.readsClean() && walked.whole()) {
            // Its walk vouches for it but for markers out of order, which the decoder's word counts.
            choice = known;
            stream = knownStream;
            repaired = walked.markersOutOfPlace == 0 ? asWalked(walked) : decodeAgain(repaired, &walked);
        } else if (!writeWith(choice, &stream)) {
            return {};
        }
    }

    // A symbol of a table mended a bit, where the data of the stream written last then reads clean: false
    // where none is found, and the stream as it was is written again.
    auto mendSymbol = [&]() {
        ScanCheck mendedWalk;
        const BytePatch mend = out.symbolMend(repaired.scans, stop, &mendedWalk, &budget);
        if (mend.at < 0)
            return false;
        StreamChoice mended = choice;
        mended.symbolMend = mend;
        // Its walk read it clean already: the decoder's word is what is still to be had.
        const Tried tried = tryChoice(mended, readsBetter, &mendedWalk);
        writeFailed = tried == Tried::WriteFailed;
        return tried == Tried::Kept;
    };

    // A damaged table that gave way to a stand-in is right only where the data says so; the next choice is
    // tried where the last one was not. A table as it stands is right only where the walk saw its damaged
    // entries go unused, or with one of them mended.
    auto standInHolds = [&](const DecodeReport& report) {
        return report.readsClean() && (!stream.tablesAsTheyStand || report.scans.walked);
    };
    // Only data that reads a stand-in judges it. Tables between scans behind data that already read wrong
    // stand where the data is no longer in step, or no longer the photo's (another file's bytes): nothing
    // reads them as the photo's, and they tell nothing against it.
    auto standInJudged = [&](const DecodeReport& report) {
        const ScanCheck& scans = report.scans;
        return stream.headerTablesStandIn || !scans.walked || scans.firstWrongScan == 0 ||
               scans.firstWrongScan > stream.scansBeforeDamagedTables;
    };
    while (stream.tablesStandIn && !cutOff(repaired) && !standInHolds(repaired) && standInJudged(repaired)) {
        if (!stream.moreStandIns || choice.standIn + 1 >= kStandInsTried) {
            if (stream.tablesAsTheyStand && repaired.decodes() && mendSymbol())
                break;
            if (writeFailed)
                return {};
            // The table as it stands, the last stand-in, where its damage is local. Its picture is the
            // photo's but there. Where the data went wrong in its first scan, only the walk gone on tells.
            if (!repaired.scans.damageLocal())
                walkedToTheEnd();
            if (stream.tablesAsTheyStand && repaired.decodes() && repaired.scans.damageLocal())
                break;
            repaired.tablesDamaged = true;
            return nothingKept(repaired);
        }
        ++choice.standIn;
        if (!writeWith(choice, &stream))
            return {};
        // A stand-in is judged by the walk of its data, which ends where it goes wrong; the last one's notes
        // what the search for a symbol a bit off needs. The decoder, which took the same frame and scans
        // before, reads only one the walk cannot judge, and the one kept (below).
        const bool last = !stream.moreStandIns || choice.standIn + 1 >= kStandInsTried;
        // Written with the stand-in before, the stream holds the same bytes up to the tables that differ: its
        // walk goes on from where that one's read them right.
        const ScanCheck walked =
            last ? out.walk(stop, false, &repaired.scans) : out.walkToFirstWrong(stop, &repaired.scans);
        if (!walked.walked) {
            repaired = decodeAgain(repaired);
            decodedAsWritten = true;
        } else if (walked.readsClean()) {
            repaired = asWalked(walked);
            decodedAsWritten = true;
        } else if (last) {
            repaired.scans = walked;
            decodedAsWritten = false;
        }
    }
    if (!decodedAsWritten && !cutOff(repaired)) {
        const ScanCheck scans = repaired.scans;
        repaired = decodeAgain(repaired, &scans);
    }
    // A table that stands behind the last scan, where no scan reads it, may be the one the first scan that
    // went wrong lost: put in before that scan, it reads it clean, or the stream is as it was.
    if (!repaired.readsClean() && !cutOff(repaired) && repaired.firstScanGoneWrong > 0) {
        const std::vector<std::vector<uint8_t>> loose = out.looseTables();
        for (size_t i = 0; i < loose.size() && i < kLooseTablesTried; ++i) {
            out.putBeforeScan(repaired.firstScanGoneWrong, loose[i]);
            if (!writeWith(choice, nullptr))
                break;
            const DecodeReport moved = decodeAgain(repaired);
            if (moved.readsClean() || moved.stopped) {
                out.putBeforeScan(0, {});
                return moved;
            }
        }
        out.putBeforeScan(0, {});
        if (!loose.empty() && !writeWith(choice, nullptr))
            return {};
    }
    // A frame whose height or width is one bit off: its data reads right from its first byte to an end out of
    // place against it, and clean with the size one bit away that it fills (frameSizeOneBitOff). Data that
    // reads clean and ends where its frame does is the photo's, whatever its thumbnail shows (a turned photo
    // keeps the camera's). What the data says of the stated size stays for the verdict.
    std::optional<FrameSizeFinding> frameSize;
    auto mendFrameSize = [&]() {
        walkedToTheEnd();
        frameSize = out.frameSize(repaired.scans, stop, thumbnailOf(owner));
        const FrameSizeFinding& found = *frameSize;
        if (found.mend.at < 0)
            return Tried::Dropped;
        StreamChoice mended = choice;
        mended.frameSizeMend = found.mend;
        mended.endAt = found.endAt;
        // A walk that read it clean stands for the walk.
        return tryChoice(mended, readsBetter, found.walk.readsClean() ? &found.walk : nullptr, true);
    };
    // Data whose first scan ran out before its frame did (or went wrong where it ends, a restart marker or a
    // stray byte there), went on past its last MCU, or ran into its file's own EOI and what the file holds
    // behind it.
    const ScanCheck& walked = repaired.scans;
    const FirstScanFacts& first = walked.firstScan;
    const bool endOutOfPlace =
        walked.walked && first.mcus > 0 && (walked.firstWrongScan == 1 || walked.firstWrong < 0) &&
        (walked.endedEarly || first.firstWrongAt >= first.dataEnd - FirstScanFacts::kLeftOverBytes ||
         (walked.firstWrongScan == 1 && walked.firstWrong == first.mcus - 1) ||
         (out.ending().cutShort && out.ending().ownEoiAt >= 0 && !walked.readsClean()));
    if (owner.photo && !stream.tablesStandIn && !cutOff(repaired) && endOutOfPlace &&
        mendFrameSize() == Tried::WriteFailed)
        return {};
    // What the data says of the stated size, where no size one bit off took its place.
    const FrameSizeFinding* const size = frameSize && choice.frameSizeMend.at < 0 ? &*frameSize : nullptr;
    const bool sizeUnfit = size && size->sizeUnfit;

    // What PhotoEvidence says of the data of the stream as written last, its walk gone on to the end first.
    auto photosData = [&]() -> const PhotoDataVerdict& {
        walkedToTheEnd();
        if (!verdictOfStream)
            verdictOfStream = repaired.scans.walked ? judgeData(repaired.scans, owner, out, stop, size)
                                                    : PhotoDataVerdict();
        return *verdictOfStream;
    };
    // Where the photo's data ends: what follows is not the photo's, or not in place. Ended there, the stream
    // keeps the picture its data made, and the decoder's grey stands for the rest.
    // Where later scans' data is not the photo's, it is cut out, and the scans behind it are kept. A stream
    // whose stretches were cut is not weighed again (its positions are no longer the first stream's).
    auto endWhereThePhotosDataEnds = [&]() {
        const PhotoDataVerdict& verdict = photosData();
        if (!verdict.pictureMade || !choice.dataCuts.empty())
            return Tried::Dropped;
        const int64_t end = verdict.photosDataEndsAt > 0 ? verdict.photosDataEndsAt : choice.endAt;
        if (end == choice.endAt && verdict.dataCuts.empty())
            return Tried::Dropped;
        StreamChoice ended = choice;
        ended.endAt = end;
        ended.dataCuts = verdict.dataCuts;
        return tryChoice(ended, [](const DecodeReport& report) { return report.decodes(); });
    };
    // A stream the decoder cannot take whole may make a picture up to there.
    if (!repaired.decodes() && !cutOff(repaired) && endWhereThePhotosDataEnds() == Tried::WriteFailed)
        return {};
    // A table that looks sound, read where the data went wrong, may be another table: with one code moved to
    // the next length it keeps its counts and symbols sound. Where the standard table of its kind or the
    // table with a code moved back reads the data clean, it stands in, put in before that scan.
    auto standInForSoundTable = [&]() {
        const TableStandIn standIn = out.soundTableStandIn(repaired.scans, stop);
        if (standIn.segment.empty())
            return false;
        out.putBeforeScan(standIn.beforeScan, standIn.segment);
        // Its walk stands for the stream's where no position of it is used.
        const bool walkHolds = standIn.walk.restartOrder.markCount() == 0 && standIn.walk.notThePhotosFrom < 0;
        const Tried tried = tryChoice(choice, readsBetter, walkHolds ? &standIn.walk : nullptr);
        if (tried == Tried::Kept) {
            stream.tablesStandIn = true;
            return true;
        }
        out.putBeforeScan(0, {});
        writeFailed = tried == Tried::WriteFailed || !writeWith(choice, &stream);
        return false;
    };
    // Tables that look sound and data that reads wrong with them: a symbol a bit off shows where the data
    // reads clean with it mended, or another table does, or the scan where it first reads wrong read another
    // table of the stream's by a bit of its table selector; where none does, the data itself is damaged.
    if (!stream.tablesStandIn && repaired.decodes() && !cutOff(repaired) && repaired.scans.walked &&
        !repaired.readsClean() && !mendSymbol() && !writeFailed && !standInForSoundTable() && !writeFailed &&
        !mendScanHeader(HeaderBits::TableSelectors) && writeFailed)
        return {};
    // Data that reads clean but for bytes skipped before restart markers may have been read out of step with
    // a symbol a bit off, each such interval ending early: where a symbol mended reads it without them, it
    // stands.
    if (!stream.tablesStandIn && repaired.decodes() && !cutOff(repaired) && repaired.readsClean() &&
        repaired.scans.markersBehindJunk > 0 && !mendSymbol() && writeFailed)
        return {};
    if (writeFailed)
        return {};
    // Data that reads wrong with tables that stand, or ends where its frame does not: what is not the
    // photo's paints nothing of it (PhotoEvidence). Where none of it made a picture of the photo, nothing is
    // kept; else the stream ends where the photo's data does. A stream already ended there was judged so
    // (it now ends where an encoder ends a stream, short of its frame).
    if (!cutOff(repaired) && choice.endAt < 0 && choice.dataCuts.empty() &&
        (dataToWeigh(repaired) || (sizeUnfit && repaired.decodes())) && !photosData().pictureMade) {
        return noPictureMade(repaired, photosData());
    }
    if (!repaired.readsClean() && repaired.decodes() && !cutOff(repaired) && repaired.scans.walked &&
        endWhereThePhotosDataEnds() == Tried::WriteFailed)
        return {};
    // Restart markers out of order (renumbered, or lost where the data around them reads right) lose
    // decoders an interval or more: in order, and where the data then reads better, they stand. Last,
    // as the positions of the edits are those of the stream as it now is. Where the decoder met markers
    // out of order behind a walk that stopped early, the walk goes on to the end for them.
    if (!repaired.clean() && !cutOff(repaired) && repaired.restartResyncs > 0 && repaired.scans.walked &&
        !repaired.scans.whole())
        repaired.scans = out.walk(stop, true, &repaired.scans);
    if (!repaired.clean() && !cutOff(repaired) && repaired.scans.markersOutOfPlace > 0 &&
        !repaired.scans.restartOrder.none()) {
        StreamChoice ordered = choice;
        ordered.restartOrder = std::move(repaired.scans.restartOrder);
        // Where the walk read the data clean but for its markers (and no junk before them), the stream put
        // in order reads clean: the decoder, which took its frame and scans before, has nothing to add.
        const ScanCheck walked = repaired.scans;
        const bool walkHolds = walked.readsClean() && walked.whole() && walked.markersBehindJunk == 0;
        if (tryChoice(
                ordered,
                [&](const DecodeReport& report) {
                    return report.decodes() && (report.clean() || report.corruptData < repaired.corruptData);
                },
                walkHolds ? &walked : nullptr) == Tried::WriteFailed)
            return {};
    }
    // Nothing of the catalogue's in it, or stand-ins the data chose: the decode says all there is to say.
    // Past the bound, or too large, the stream with other tables holds the same frame and scans, and is so
    // too.
    if (repaired.clean() || stream.tablesReplaced == 0 || stream.tablesStandIn || cutOff(repaired))
        return repaired;

    // The decoder complains about a stream that holds catalogue tables: the same stream with the file's
    // own tables tells whether they brought the damage in.
    StreamChoice own = choice;
    own.tables = TableChoice::Own;
    own.standIn = 0;
    if (!writeWith(own, nullptr))
        return {};
    const DecodeReport ownReport = decodeAgain(repaired);
    if (ownReport.clean() || ownReport.stopped)
        return ownReport;
    if (!repaired.decodes() || (ownReport.decodes() && repaired.corruptData > ownReport.corruptData))
        return nothingKept(repaired);
    return writeWith(choice, nullptr) ? repaired : nothingKept(repaired);
}

} // namespace lumivex::jpeg
