// How damaged Huffman tables are read, on bytes alone: the walk of a sequential stream's codes, the
// reading of a DHT segment table by table, and the search for a segment whose marker was damaged. Each
// must stay within the bytes it is given and hold to what it says of them.
#include "jpeg/ScanCheck.h"
#include "jpeg/TableEvidence.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace lumivex::jpeg;
    const ScanCheck check = checkScans(lumivex::ByteReader(data, size), size > 0 && (data[size - 1] & 1));
    if (!check.walked && (check.firstWrong >= 0 || check.wrongPlaces > 0 || check.mcus > 0))
        std::abort();
    if (check.firstWrong >= check.mcus && check.firstWrong >= 0)
        std::abort();
    if (check.tablesCannotRead() && check.firstWrong < 0)
        std::abort();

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
