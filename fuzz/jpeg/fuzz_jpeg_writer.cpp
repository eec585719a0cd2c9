// The JPEG writer core on bytes alone: the core marker scan and a plain marker walk give segment lists,
// which are validated and written to memory.
#include "jpeg/MarkerScan.h"
#include "jpeg/StreamWriter.h"
#include "tests/jpeg/NaiveSegmentWalk.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// The built-in catalogues, or (by the input's first byte) every DHT segment taken as its own known
// replacement, so the replaced road is taken too.
class ByteCatalogues : public lumivex::jpeg::KnownTableCatalogues {
public:
    explicit ByteCatalogues(uint8_t choice) : m_choice(choice) {}
    void lookupHuffman(lumivex::jpeg::TableState& state, const uint8_t* segment, int64_t size,
                       uint16_t length) override {
        if (!(m_choice & 4)) {
            KnownTableCatalogues::lookupHuffman(state, segment, size, length);
            return;
        }
        state.dhtReplacementLength = 0;
        if (size > 0 && size <= int64_t(sizeof state.dhtReplacement)) {
            std::memcpy(state.dhtReplacement, segment, size_t(size));
            state.dhtReplacementLength = int32_t(size);
        }
    }

private:
    uint8_t m_choice;
};

// Validates both images of a list and writes them to memory; the stream must start with SOI and end
// with EOI, and its first scan lie inside it.
void validateAndWrite(const lumivex::ByteReader& bytes, const lumivex::jpeg::SegmentList& segments,
                      const lumivex::jpeg::StrayMarkerList& strays,
                      const lumivex::jpeg::RecordedTables& recorded, uint8_t choice) {
    using namespace lumivex::jpeg;
    const SegmentRange whole = wholeList(segments);
    for (const SegmentRange& range : {whole, afterFirstImage(whole)}) {
        validateOrder(range, recorded);
        TableState tables;
        ByteCatalogues catalogues(choice);
        VectorSink sink;
        const StreamResult result = writeRepairedStream(bytes, range, strays, tables, catalogues, sink);
        const std::vector<uint8_t>& out = sink.bytes;
        if (!result.written || out.size() < 4 || out[0] != 0xFF || out[1] != 0xD8 ||
            out[out.size() - 2] != 0xFF || out[out.size() - 1] != 0xD9)
            std::abort();
        if (result.firstScanAt >= int64_t(out.size()))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace lumivex::jpeg;
    const lumivex::ByteReader bytes(data, size);
    const uint8_t choice = size > 0 ? data[0] : 0;

    // The lists the engine's own scan makes of the bytes.
    ScanContext context;
    ScanInputs inputs;
    inputs.fileSize = int64_t(size);
    const MarkerScan scan = scanMarkers(ScanKind::Full, bytes, 0, context, inputs);
    RecordedTables recorded;
    recorded.sofTq3 = scan.tables.sofTq3;
    recorded.dqtSegmentCount = scan.tables.dqtSegmentCount;
    validateAndWrite(bytes, scan.segments, scan.strays, recorded, choice);

    // A plain walk that trusts every length field gives lists the scan would not make.
    const jpegtest::WalkedImage walked = jpegtest::walkSegments(bytes);
    recorded.sofTq3 = size > 1 ? data[1] : 0;
    recorded.dqtSegmentCount = size > 2 ? data[2] % 4 : 0;
    validateAndWrite(bytes, walked.segments, walked.strays, recorded, choice);
    return 0;
}
