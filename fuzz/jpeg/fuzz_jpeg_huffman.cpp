// How damaged Huffman tables are read, on bytes alone: the walk of a stream's codes (and the searches for a
// symbol or a scan header a bit off with which they read clean, and the order it gives the stream's restart
// markers), the reading of a DHT segment table by table, and the search for a segment whose marker was
// damaged. Each must stay within the bytes it is given and hold to what it says of them.
#include "common/Limits.h"
#include "jpeg/PhotoEvidence.h"
#include "jpeg/RestartOrder.h"
#include "jpeg/ScanCheck.h"
#include "jpeg/StreamWriter.h"
#include "jpeg/TableEvidence.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace lumivex::jpeg;
    const bool whole = size > 0 && (data[size - 1] & 1);
    const ScanCheck check = checkScans(lumivex::ByteReader(data, size), whole);
    if (!check.walked && (check.firstWrong >= 0 || check.mcus > 0 || check.markersOutOfPlace > 0 ||
                          check.damagedEntryUsed || check.restartIntervalShown >= 0))
        std::abort();
    if (check.firstWrong >= check.mcus && check.firstWrong >= 0)
        std::abort();
    if (check.readsClean() && (check.firstWrong >= 0 || check.damagedEntryUsed))
        std::abort();
    // What PhotoEvidence makes of the walk: the photo's data ends inside the stream, and only where a picture
    // was made; data that is not in doubt made one.
    const PhotoDataVerdict verdict = judgePhotosData(check, nullptr);
    if (verdict.photosDataEndsAt >= int64_t(size) ||
        (!verdict.pictureMade && verdict.photosDataEndsAt >= 0) ||
        (check.walked && !dataInDoubt(check) && !verdict.pictureMade))
        std::abort();
    // Restart markers put in order: the marks kept within their bound, in stream order, inside the stream; a
    // marker that keeps its number is a restart marker. A stream that reads clean reads clean put in order,
    // with no marker out of place left.
    const RestartOrder& order = check.restartOrder;
    if (int64_t(order.markCount()) > lumivex::limits::Jpeg::mostRestartMarks(int64_t(size)) || (!order.none() && !check.walked) ||
        (order.none() && order.markCount() > 0))
        std::abort();
    int64_t previous = -1;
    for (size_t i = 0; i < order.markCount(); ++i) {
        const RestartMark& mark = (*order.marks)[i];
        if (mark.at <= previous || mark.at >= int64_t(size))
            std::abort();
        if (mark.kind == RestartMark::Kind::KeepsItsNumber &&
            (mark.at + 1 >= int64_t(size) || data[mark.at] != 0xFF || (data[mark.at + 1] & 0xF8) != 0xD0))
            std::abort();
        previous = mark.at;
    }
    if (check.readsClean() && check.markersOutOfPlace > 0) {
        VectorSink ordered;
        RestartSequence sequence(ordered);
        sequence.choose(order);
        if (!sequence.write(data, int64_t(size)) || !sequence.finish())
            std::abort();
        const ScanCheck again = checkScans(lumivex::ByteReader(ordered.bytes.data(), ordered.bytes.size()), whole);
        if (!again.readsClean() || again.markersOutOfPlace > 0)
            std::abort();
    }
    if (check.notThePhotosFrom >= int64_t(size))
        std::abort();
    // The walk up to the first wrong place agrees with the whole one on where that is, and on damage it
    // already calls local.
    const ScanCheck quick = checkScans(lumivex::ByteReader(data, size), whole, {}, false);
    if (quick.walked != check.walked || quick.firstWrong != check.firstWrong ||
        (quick.damageLocal() && !check.damageLocal()))
        std::abort();
    // Gone on from where the walk up to the first wrong place read right, the walk is the whole one, and
    // PhotoEvidence makes the same of it.
    const ScanCheck resumed = checkScans(lumivex::ByteReader(data, size), whole, {}, true, &quick);
    if (resumed.walked != check.walked || resumed.firstWrong != check.firstWrong || resumed.mcus != check.mcus ||
        resumed.readRight != check.readRight || resumed.rightAfterWrong != check.rightAfterWrong ||
        resumed.inStep != check.inStep || resumed.backInStep != check.backInStep ||
        resumed.markersOutOfPlace != check.markersOutOfPlace || resumed.damagedEntryUsed != check.damagedEntryUsed ||
        resumed.notThePhotosFrom != check.notThePhotosFrom || resumed.restartOrder.scans != check.restartOrder.scans ||
        resumed.restartOrder.markCount() != check.restartOrder.markCount())
        std::abort();
    // The walk that goes on to the end for the judgement goes on from the quick walk's copy too.
    const ScanCheck on = checkScansOn(lumivex::ByteReader(data, size), whole, {}, quick);
    if (on.walked != check.walked || on.mcus != check.mcus)
        std::abort();
    const PhotoDataVerdict resumedVerdict = judgePhotosData(resumed, nullptr);
    if (resumedVerdict.pictureMade != verdict.pictureMade ||
        resumedVerdict.photosDataEndsAt != verdict.photosDataEndsAt)
        std::abort();
    // A symbol mended a bit lies inside the stream, and with it the stream reads clean.
    const BytePatch mend = symbolOneBitOff(lumivex::ByteReader(data, size), whole);
    if (mend.at >= 0) {
        if (mend.at >= int64_t(size) || check.readsClean())
            std::abort();
        std::vector<uint8_t> mended(data, data + size);
        mended[size_t(mend.at)] = mend.value;
        if (!checkScans(lumivex::ByteReader(mended.data(), size), whole).readsClean())
            std::abort();
    }
    // A scan header mended a bit lies inside the stream, in a stream that did not read clean, and with it the
    // stream reads clean.
    for (const HeaderBits bits : {HeaderBits::BreakingTheScript, HeaderBits::TableSelectors}) {
        const ScanHeaderMend header =
            scanHeaderOneBitOff(lumivex::ByteReader(data, size), bits, whole, {}, {}, &check);
        if (header.scan == 0)
            continue;
        if (header.at < 0 || header.at >= int64_t(size) || check.readsClean())
            std::abort();
        std::vector<uint8_t> mended(data, data + size);
        mended[size_t(header.at)] = header.value;
        if (!checkScans(lumivex::ByteReader(mended.data(), size), whole).readsClean())
            std::abort();
    }

    // The input as the body of one DHT segment: its tables cover it exactly, in order.
    const int64_t length = int64_t(size < 0xFFFF ? size : 0xFFFF);
    for (const bool progressive : {false, true}) {
        HuffmanFrame frame;
        frame.progressive = progressive;
        frame.precision = size > 0 && (data[0] & 1) ? 12 : 8;
        const HuffmanSegmentTables tables = readHuffmanTables(data, length, frame);
        int64_t at = 4;
        for (const HuffmanTableSpan& table : tables.tables) {
            if (table.at != at || table.size <= 0 || (table.endOfBlockAt >= 0 && table.damaged))
                std::abort();
            at += table.size;
        }
        if (length > 4 && at != length)
            std::abort();
        const int64_t start = huffmanTablesEndingAt(data, length, frame);
        if (start >= 0 && (start + 4 > length || !holdsHuffmanTables(data + start, length - start, frame)))
            std::abort();
    }
    return 0;
}
