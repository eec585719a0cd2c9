#include "jpeg/MarkerScan.h"

#include "common/Limits.h"
#include "jpeg/JpegMarkers.h"
#include "jpeg/McuCounter.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace lumivex::jpeg {

namespace {

namespace limits = lumivex::limits;

// How often the segment walks look at the stop flag; the embedded-image search, which steps byte by
// byte through whole files, asks at the common interval.
constexpr int64_t kWalkPollInterval = 64;

// Position of the next FF byte at or after p, or `size` when there is none; never reads past the view.
int64_t nextFf(const ByteReader& file, int64_t p, int64_t size) {
    const int64_t limit = std::min<int64_t>(size, int64_t(file.size()));
    if (p >= limit)
        return size;
    const void* hit = std::memchr(file.data() + p, 0xFF, size_t(limit - p));
    return hit ? static_cast<const uint8_t*>(hit) - file.data() : size;
}

enum class SearchKind { Segment, SecondSoi, EmbeddedScan };

// Inside an APP segment an FF D8 opens an image only before a plausible header segment.
bool segmentStartPasses(const ByteReader& file, int64_t p) {
    const uint16_t marker = wordAt(file, p + 2);
    const uint16_t l = wordAt(file, p + 4);
    switch (marker) {
    case kDqt:
        return l <= 197;
    case kDht:
        return l <= 418;
    case kApp0:
        return l <= 16;
    case kSof0:
        return l <= 17;
    case kSos:
        return l <= 12;
    case kApp13:
        return l <= 12;
    case kApp14:
    case kApp2:
    case kApp1:
        return true;
    default:
        return false;
    }
}

// Looks for complete embedded JPEG images in [from, to] and records them in the segment. Entries stop
// at the per-segment limit, and the hit count then stays twice the complete images (plus one for an
// open one). Work beyond the file's search budget marks the list as over its limits.
void searchEmbeddedImages(Segment& node, uint16_t& hits, SearchKind kind, bool stepOverAppSegments,
                          const ByteReader& file, int64_t from, int64_t to, bool& overLimit, ScanContext& ctx,
                          TableFacts& facts, StopPoll stop) {
    const int64_t size = int64_t(file.size());
    bool open = false;
    int64_t p = from;
    uint64_t polled = 0;
    while (p <= to) {
        if (stop.requestedAt(++polled))
            return;
        if (file.byteAt(size_t(p)) != 0xFF) {
            // Nothing starts or ends without an FF at p: jump to the next one.
            int64_t next = nextFf(file, p + 1, size);
            if (next >= size)
                next = to + 1; // no FF left: nothing more can start or end
            next = std::min(next, to + 1);
            ctx.searchSteps += next - p;
            p = next;
        } else {
            ++ctx.searchSteps;
            const uint16_t w = wordAt(file, p);
            if (w == kSoi && !open) {
                const bool passes = kind == SearchKind::Segment ? segmentStartPasses(file, p)
                                                                : isImageOpeningMarker(wordAt(file, p + 2));
                if (passes) {
                    if (int(node.m_nEmbeddedStart.size()) >= limits::Jpeg::kMaxEmbeddedImages)
                        return;
                    node.m_nEmbeddedStart.push_back(int32_t(p));
                    node.m_nEmbeddedLength.push_back(0);
                    open = true;
                    ++hits;
                    if (kind != SearchKind::Segment)
                        node.m_bHoldsEmbedded = 1;
                }
                p += 2;
            } else if (stepOverAppSegments && (w == kApp1 || w == kApp2 || w == kApp13)) {
                p += 2 + wordAt(file, p + 2);
            } else if (w == kEoi && open) {
                node.m_nEmbeddedLength.back() = int32_t(p - node.m_nEmbeddedStart.back() + 2);
                facts.thumbnailsFound = true;
                ++hits;
                open = false;
                if (kind == SearchKind::EmbeddedScan)
                    return;
                p += 1;
            } else {
                p += 1;
            }
        }
        if (ctx.searchSteps > ctx.searchBudget) {
            overLimit = true;
            return;
        }
    }
}

// One scan's walk state; the walks themselves are the member functions.
class Scanner {
public:
    Scanner(ScanKind kind, const ByteReader& file, ScanContext& ctx, const ScanInputs& in, MarkerScan& out)
        : m_kind(kind), m_file(file), m_ctx(ctx), m_in(in), m_out(out),
          m_recordSize(in.recordFileSize < 0 ? in.fileSize : in.recordFileSize),
          m_scanEmbedded(kind == ScanKind::Full ? false : in.scanEmbedded) {}

    void full(int64_t start);
    void walkSequential(int64_t start);

private:
    bool& overLimit() { return m_kind == ScanKind::Thumbnail ? m_ctx.thumbOverLimit : m_ctx.mainOverLimit; }
    void record(int64_t position);
    void walkEntropyData(int64_t from);
    enum class Eoi { Stray, EndsImage, Unknown };
    Eoi classifyEoi(int64_t q);
    void addStray(int64_t value);

    const ScanKind m_kind;
    const ByteReader& m_file;
    ScanContext& m_ctx;
    const ScanInputs& m_in;
    MarkerScan& m_out;
    const int64_t m_recordSize;
    bool m_scanEmbedded;
    std::optional<McuCounter> m_mcus; // made at the first FF D9 that needs it
};

void Scanner::record(int64_t position) {
    m_out.recorderCalled = true;
    RecordInputs r;
    r.thumbnailList = m_kind == ScanKind::Thumbnail;
    r.fileSize = m_recordSize;
    r.scanEmbedded = m_scanEmbedded;
    r.secondSoi = m_out.secondSoi;
    r.shortDht = m_out.shortDht;
    r.listHasNodes = m_in.listHasNodes || !m_out.segments.empty();
    r.appendsAllowed = m_in.appendsAllowed;
    r.stop = m_in.stop;
    m_out.segments.emplace_back();
    if (!recordSegment(m_file, position, wordAt(m_file, position), wordAt(m_file, position + 2), r, m_ctx,
                       m_out.tables, m_out.segments.back()))
        m_out.segments.pop_back();
}

void Scanner::addStray(int64_t value) {
    if (m_ctx.strayMarkers >= limits::Jpeg::kMaxStrayMarkers)
        return;
    ++m_ctx.strayMarkers;
    StrayMarker stray;
    stray.m_nSosRelOffset = value;
    stray.m_nScanId = m_ctx.scanId;
    m_out.strays.push_back(stray);
}

void Scanner::full(int64_t start) {
    const int64_t size = m_in.fileSize;
    const ByteReader& file = m_file;
    m_scanEmbedded = false;

    bool beginsBadly = false;
    if (start < size && !m_in.stop.requested()) {
        beginsBadly = wordAt(file, start) != kSoi;
        const bool endsBadly = wordAt(file, size - 2) != kEoi;
        if (beginsBadly || endsBadly)
            m_scanEmbedded = true;
    }

    // Count image marks: an SOI followed by an image-opening marker, and the EOI that closes it.
    int64_t count = 0;
    bool inside = false;
    int64_t p = start;
    if (!beginsBadly && isImageOpeningMarker(wordAt(file, start + 2))) {
        // The main image's own header segments are stepped over whole while they chain up: thumbnails
        // inside its APP segments are its thumbnails, not further images of the file.
        count = 1;
        inside = true;
        p = start + 2;
        for (;;) {
            const uint16_t w = wordAt(file, p);
            const int64_t next = p + 2 + wordAt(file, p + 2);
            const bool header = (w >= kApp0 && w <= kApp15) || w == kCom;
            if (!header || next + 2 > size || file.byteAt(size_t(next)) != 0xFF)
                break;
            p = next;
        }
    }
    int64_t polled = 0;
    while (p < size && !beginsBadly) {
        if (++polled % kWalkPollInterval == 0 && m_in.stop.requested())
            break;
        p = nextFf(file, p, size);
        if (p >= size)
            break;
        const uint16_t w = wordAt(file, p);
        if (w == kSoi && !inside) {
            if (isImageOpeningMarker(wordAt(file, p + 2))) {
                ++count;
                p += 2;
                inside = true;
            }
        } else if (w == kEoi && inside) {
            ++count;
            inside = false;
            p += 2;
        }
        p += 1;
    }

    if (count / 2 > 2 || (m_scanEmbedded && count / 2 == 2)) {
        // Several images: record each image's SOI; its search finds where the image ends.
        m_scanEmbedded = true;
        m_out.scanEmbedded = true;
        p = start;
        polled = 0;
        while (p < size) {
            if (++polled % kWalkPollInterval == 0 && m_in.stop.requested())
                break;
            p = nextFf(file, p, size);
            if (p >= size)
                break;
            if (wordAt(file, p) == kSoi && isImageOpeningMarker(wordAt(file, p + 2))) {
                record(p);
                if (m_ctx.mainOverLimit)
                    break;
                p += 3;
            } else {
                p += 1;
            }
        }
        return;
    }
    m_scanEmbedded = false;
    if (!beginsBadly)
        walkSequential(start);
}

void Scanner::walkSequential(int64_t start) {
    const ByteReader& file = m_file;
    const bool& overLimitFlag = overLimit();
    const int64_t size = m_in.fileSize;
    int soiCount = 0;
    bool dqtSeen = false, sofSeen = false, shortDhtSeen = false;
    int64_t p = start;
    int64_t polled = 0;

    // Records the segment at p when the scan's gate lets it through; returns the next position.
    auto gate = [&](int64_t at) {
        const uint16_t length = wordAt(file, at + 2);
        const bool passes = (m_kind == ScanKind::Full && sofSeen) || m_out.shortDht || m_out.dqtSeen;
        if (!passes)
            return at + 2;
        record(at);
        return at + length + 2;
    };

    while (p < size && !overLimitFlag) {
        if (++polled % kWalkPollInterval == 0 && m_in.stop.requested())
            return;
        if (file.byteAt(size_t(p)) != 0xFF) {
            p = nextFf(file, p + 1, size);
            continue;
        }
        const uint8_t code = file.byteAt(size_t(p) + 1);
        if (!isKnownMarkerCode(code)) {
            p += 1;
            continue;
        }
        const uint16_t w = uint16_t(0xFF00 | code);
        const uint16_t length = wordAt(file, p + 2);
        if (w == kSoi) {
            ++soiCount;
            if (soiCount == 1 && p == 0) {
                record(p);
                p = 2;
            } else if (p != 0 && (soiCount == 2 || (soiCount == 1 && m_kind != ScanKind::Full))) {
                m_out.secondSoi = true;
                record(p);
                p = size - 2;
            } else {
                return;
            }
        } else if (w == kDqt) {
            dqtSeen = true;
            m_out.dqtSeen = true;
            p = gate(p);
        } else if (w == kDht) {
            m_out.shortDht = length <= 418;
            if (length <= 418)
                shortDhtSeen = true;
            p = gate(p);
        } else if (w == kSof0 || w == kSof1 || w == kSof2) {
            sofSeen = true;
            p = gate(p);
        } else if (w == kSos && dqtSeen && sofSeen && shortDhtSeen) {
            record(p);
            m_out.sosFound = true;
            m_out.sosOffset = p;
            walkEntropyData(p + 2 + length);
            return;
        } else if (w == kEoi) {
            if (m_kind != ScanKind::Full || p + 2 >= size) {
                record(p);
                return;
            }
            p += 2;
        } else if (w == kSos) {
            p += 2;
        } else {
            if (soiCount == 0)
                return;
            record(p);
            p += 2 + length;
        }
    }
}

void Scanner::walkEntropyData(int64_t from) {
    const ByteReader& file = m_file;
    // The recorder's size: for a thumbnail under the original-size rule, that of the original file.
    const int64_t size = m_recordSize;
    const int64_t sos = m_out.sosOffset;
    int64_t q = from;
    int64_t polled = 0;
    bool imageEnded = false;
    while (q < size) {
        if (++polled % kWalkPollInterval == 0 && m_in.stop.requested())
            return;
        q = nextFf(file, q, size);
        if (q >= size)
            return;
        const uint8_t code = file.byteAt(size_t(q) + 1);
        if (code == 0xD9 && m_kind == ScanKind::Rescan && q + 2 == size) {
            record(q);
            return;
        }
        if (imageEnded) {
            q += 1;
            continue;
        }
        bool stray = !isAllowedInScanData(code);
        if (code == 0xD9) {
            const Eoi eoi = classifyEoi(q);
            stray = eoi == Eoi::Stray;
            // What follows the image's end (an appended image, a trailer) is no scan data: left as it is.
            imageEnded = eoi == Eoi::EndsImage;
        }
        if (stray) {
            if (m_ctx.strayMarkers >= limits::Jpeg::kMaxStrayMarkers) {
                overLimit() = true;
                return;
            }
            addStray(q - sos);
        }
        q += 1;
    }
}

// An FF D9 inside the scan data ends the image when the file ends with it, when a segment or an image
// (not a restart marker) follows it, or when the frame's MCUs are complete before it. With more data of the
// same scan behind it and MCUs still to come it is stray: a decoder would stop there and paint the rest grey.
// Where the data cannot be counted (a progressive scan, a code word no table holds) it stays as it was.
Scanner::Eoi Scanner::classifyEoi(int64_t q) {
    const ByteReader& file = m_file;
    if (q + 2 >= m_recordSize)
        return Eoi::EndsImage;
    const uint8_t next = file.byteAt(size_t(q) + 3);
    const bool restart = next >= 0xD0 && next <= 0xD7;
    if (file.byteAt(size_t(q) + 2) == 0xFF && isKnownMarkerCode(next) && !restart)
        return Eoi::EndsImage;
    if (!m_mcus)
        m_mcus.emplace(file, m_out.segments, m_out.sosOffset);
    const int64_t complete = m_mcus->mcusBefore(q, m_in.stop);
    if (complete < 0)
        return Eoi::Unknown;
    return complete < m_mcus->totalMcus() ? Eoi::Stray : Eoi::EndsImage;
}

} // namespace

bool recordSegment(const ByteReader& file, int64_t markerOffset, uint16_t marker, uint16_t rawLength,
                   const RecordInputs& in, ScanContext& ctx, TableFacts& facts, Segment& out) {
    int& nodeCount = in.thumbnailList ? ctx.thumbNodes : ctx.mainNodes;
    bool& overLimit = in.thumbnailList ? ctx.thumbOverLimit : ctx.mainOverLimit;
    if (in.listHasNodes && !in.appendsAllowed)
        return false;
    if (nodeCount >= limits::Jpeg::kMaxSegmentNodes) {
        overLimit = true;
        return false;
    }

    const int64_t M = markerOffset;
    const int64_t fileSize = in.fileSize;
    // A length field that claims more than the file holds is not kept.
    const uint16_t clippedLength = int64_t(rawLength) < fileSize - M ? rawLength : 0;
    const bool flagSet = in.secondSoi || in.scanEmbedded;

    out.m_nMarker = marker;
    out.m_nOffset = M + 2;
    out.m_nScanId = ctx.scanId;

    if ((marker == kSoi || marker == kEoi) && !flagSet) {
        // plain
    } else if (marker == kEoi && in.listHasNodes) {
        // plain
    } else if (marker == kApp1 || marker == kApp2 || marker == kApp13) {
        out.m_nLength = clippedLength;
        uint16_t& hits = marker == kApp1   ? out.m_nApp1Hits
                         : marker == kApp2 ? out.m_nApp2Hits
                                           : out.m_nApp13Hits;
        // The APP13 walk reaches two positions past the segment.
        const int64_t end = M + rawLength + (marker == kApp13 ? 2 : 0);
        searchEmbeddedImages(out, hits, SearchKind::Segment, false, file, M, end, overLimit, ctx, facts,
                             in.stop);
    } else if (marker == kSoi) {
        out.m_nLength = clippedLength;
        searchEmbeddedImages(
            out, out.m_nSoiHits, in.scanEmbedded ? SearchKind::EmbeddedScan : SearchKind::SecondSoi,
            in.scanEmbedded && !in.thumbnailList, file, M, fileSize, overLimit, ctx, facts, in.stop);
    } else {
        if (marker == kSof0 || marker == kSof1 || marker == kSof2) {
            // The third component's table selector, in a frame header of three components or more: a
            // grey frame has none, and its byte 18 is the next segment's.
            facts.frameOfFewerComponents = file.byteAt(size_t(M + 9)) < 3;
            if (!facts.frameOfFewerComponents) {
                facts.sofTq3 = file.byteAt(size_t(M + 18));
                facts.sofTq3Set = true;
            }
        }
        out.m_nLength = clippedLength;
        if (marker == kDqt) {
            auto copyPrefix = [&](int prefix, int64_t from) {
                for (int i = 0; i < 25; ++i)
                    facts.dqtPrefixes[prefix][i] = file.byteAt(size_t(from + i));
            };
            // Byte 5 is the first table's first value; tables follow each other every 65 bytes.
            if (out.m_nLength == 132) {
                copyPrefix(0, M + 5);
                copyPrefix(1, M + 70);
            } else if (out.m_nLength == 197) {
                copyPrefix(0, M + 5);
                copyPrefix(1, M + 70);
                copyPrefix(2, M + 135);
            } else if (out.m_nLength == 67) {
                ++facts.dqtSegmentCount;
                if (facts.dqtSegmentCount >= 1 && facts.dqtSegmentCount <= 3)
                    copyPrefix(facts.dqtSegmentCount - 1, M + 5);
            }
        }
        if (marker == kDht && in.shortDht)
            ++facts.dhtSegmentCount;
    }

    ++nodeCount;
    return true;
}

MarkerScan scanMarkers(ScanKind kind, const ByteReader& file, int64_t start, ScanContext& ctx,
                       const ScanInputs& in) {
    ++ctx.scanId;
    // One search budget per damaged file: the scans of its cut-out images draw on the same one.
    if (kind == ScanKind::Full || ctx.searchBudget == 0) {
        ctx.searchSteps = 0;
        ctx.searchBudget = 8 * int64_t(file.size()) + (int64_t(64) << 20);
    }
    MarkerScan out;
    Scanner scanner(kind, file, ctx, in, out);
    if (kind == ScanKind::Full)
        scanner.full(start);
    else
        scanner.walkSequential(start);
    out.overLimit = kind == ScanKind::Thumbnail ? ctx.thumbOverLimit : ctx.mainOverLimit;
    return out;
}

} // namespace lumivex::jpeg
