// How damaged Huffman tables are read, on bytes alone: the walk of a stream's codes (and the search for a
// symbol a bit off with which they read clean), the
// reading of a DHT segment table by table, and the search for a segment whose marker was damaged. Each
// must stay within the bytes it is given and hold to what it says of them.
#include "jpeg/ScanCheck.h"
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
    if (check.readsClean() && (check.firstWrong >= 0 || check.damagedEntryUsed || !check.pictureMade()))
        std::abort();
    // Restart markers put in order: in stream order, inside the stream, each a restart marker's code.
    int64_t previous = -1;
    for (const RestartEdit& edit : check.restartEdits) {
        if (edit.at < previous || edit.at < 0 || edit.at > int64_t(size) || edit.code < 0xD0 || edit.code > 0xD7)
            std::abort();
        previous = edit.at;
    }
    if (check.notThePhotosFrom >= int64_t(size))
        std::abort();
    // The walk up to the first wrong place agrees with the whole one on where that is.
    const ScanCheck quick = checkScans(lumivex::ByteReader(data, size), whole, {}, false);
    if (quick.walked != check.walked || quick.firstWrong != check.firstWrong)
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
