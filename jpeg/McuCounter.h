#pragma once
// How far the entropy-coded data of a sequential Huffman scan gets: the MCUs it completes before a
// marker. It tells an FF D9 that ends the image (every MCU of the frame is complete) from one that
// lands in the middle of the data, which a decoder would take for the end and paint the rest grey.
//
// Only code words are read; nothing is dequantised or transformed. The bytes are read as the repaired
// stream will hold them: stray marker pairs, and FF D9 pairs before the one asked about, as data with
// their FF written as 00.
#include "common/ByteReader.h"
#include "common/StopPoll.h"
#include "jpeg/HuffmanDecodeTable.h"
#include "jpeg/JpegSegments.h"

#include <array>
#include <cstdint>
#include <vector>

namespace lumivex::jpeg {

class McuCounter {
public:
    // `segments` are the image's segments recorded before its scan (the frame header, DHT and DRI are
    // read from them); `sosPosition` is the scan's SOS marker.
    McuCounter(const ByteReader& file, const SegmentList& segments, int64_t sosPosition);

    // A baseline or extended sequential Huffman frame, and a scan that holds all its components with
    // every table it names defined. Otherwise nothing can be counted.
    bool usable() const { return m_usable; }
    int64_t totalMcus() const { return m_totalMcus; }

    // The MCUs the data completes before `markerPosition`, a marker pair inside the scan data at or after
    // any position asked before; -1 when the data cannot be read that far (a code word no table holds, a
    // restart marker missing or out of place, another segment in the way) or when a stop is requested.
    int64_t mcusBefore(int64_t markerPosition, StopPoll stop = {});

private:
    struct Component {
        int blocks = 1; // blocks per MCU: horizontal times vertical sampling in an interleaved scan
        int dc = 0;
        int ac = 0;
    };
    struct Reader {
        int64_t pos = 0;
        uint64_t buffer = 0;
        int bits = 0;
        int64_t mcus = 0;
        int restartsSeen = 0;
    };

    void fill(Reader& r, int64_t limit) const;
    int decodeSymbol(Reader& r, const HuffmanDecodeTable& table, int64_t limit) const;
    bool skipBits(Reader& r, int n, int64_t limit) const;
    enum class McuResult { Complete, OutOfData, Invalid };
    McuResult decodeBlock(Reader& r, const Component& c, int64_t limit) const;

    const ByteReader m_file;
    bool m_usable = false;
    bool m_broken = false; // the data went wrong before a position asked about
    int64_t m_totalMcus = 0;
    int m_restartInterval = 0;
    std::vector<Component> m_components;
    HuffmanDecodeTable m_tables[2][4]; // [DC, AC][id]
    Reader m_reader;
};

} // namespace lumivex::jpeg
