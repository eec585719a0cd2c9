#include "jpeg/JpegDecode.h"

#include "common/Limits.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE and size_t declared before it
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

#include <jerror.h>
#include <jpeglib.h>

namespace lumivex::jpeg {

namespace {

// The stream is handed to the decoder in pieces of this size, as libjpeg's own file source and Qt's
// reader hand it over. The Huffman decoder takes a faster path while much data is buffered, and that path
// decodes a bad code without a word: fed the whole stream at once, it would report less than djpeg does.
constexpr size_t kSourcePiece = 4096;

struct ErrorManager {
    jpeg_error_mgr pub; // first: libjpeg hands callbacks a pointer to it
    std::jmp_buf jump;
};

struct Source {
    jpeg_source_mgr pub; // first, as above
    // A stream in memory: handed out in pieces where it lies.
    const uint8_t* data;
    size_t size;
    size_t next; // the first byte not yet handed out
    // A stream that is read: each piece into the buffer.
    ReadSome read;
    void* context;
    bool started; // a piece has been read
    bool ended;   // the stream ran out: the decoder has been given an EOI of ours
    uint8_t buffer[kSourcePiece];
};

// Everything one decode needs; it lives with the caller, so that nothing with a destructor lies between
// the setjmp and a longjmp out of libjpeg.
struct DecodeRun {
    jpeg_decompress_struct cinfo;
    ErrorManager err;
    Source src;
    jpeg_progress_mgr progress;
    DecodeLimits limits;
    PictureSketch* luminance; // where given, takes the picture's luminance
    bool multiScan;         // the frame is decoded through whole-image coefficient buffers
    int64_t walksAllowed;   // blocks its scans may walk, all together
    JpegDecode::Result cut; // why the decode was cut off; Decoded: it was not
    bool memoryRefused;     // the system refused memory libjpeg asked for
    JpegDecode out;
};

DecodeRun* runOf(j_common_ptr cinfo) {
    return static_cast<DecodeRun*>(cinfo->client_data);
}

// Ends the decode from inside libjpeg, as its own errors do.
[[noreturn]] void cutOff(DecodeRun* run, JpegDecode::Result why) {
    run->cut = why;
    std::longjmp(run->err.jump, 1);
}

const JOCTET kFakeEoi[2] = {0xFF, JPEG_EOI};

void initSource(j_decompress_ptr) {}

// The next piece of the stream, or 0 bytes at its end.
size_t nextPiece(Source* s) {
    if (s->read) {
        const size_t got = s->read(s->context, s->buffer, sizeof s->buffer);
        s->pub.next_input_byte = s->buffer;
        s->pub.bytes_in_buffer = got;
        s->started = s->started || got > 0;
        return got;
    }
    const size_t piece = std::min(kSourcePiece, s->size - s->next);
    s->pub.next_input_byte = s->data + s->next;
    s->pub.bytes_in_buffer = piece;
    s->next += piece;
    s->started = s->started || piece > 0;
    return piece;
}

boolean fillInput(j_decompress_ptr cinfo) {
    Source* s = reinterpret_cast<Source*>(cinfo->src);
    if (nextPiece(s) == 0) {
        if (!s->started)
            ERREXIT(cinfo, JERR_INPUT_EMPTY);
        // The stream ends without EOI: the decoder is given one, and told.
        s->ended = true;
        WARNMS(cinfo, JWRN_JPEG_EOF);
        s->pub.next_input_byte = kFakeEoi;
        s->pub.bytes_in_buffer = sizeof kFakeEoi;
    }
    return TRUE;
}

void skipInput(j_decompress_ptr cinfo, long count) {
    Source* s = reinterpret_cast<Source*>(cinfo->src);
    if (count <= 0)
        return;
    size_t n = size_t(count);
    while (n > s->pub.bytes_in_buffer) {
        n -= s->pub.bytes_in_buffer;
        // At the end the next fill reports it, once.
        if (nextPiece(s) == 0)
            return;
    }
    s->pub.next_input_byte += n;
    s->pub.bytes_in_buffer -= n;
}

void termSource(j_decompress_ptr) {}

[[noreturn]] void errorExit(j_common_ptr cinfo) {
    // The whole-image buffers would pass libjpeg's memory bound (it has no backing store to turn to).
    if (cinfo->err->msg_code == JERR_NO_BACKING_STORE)
        cutOff(runOf(cinfo), JpegDecode::Result::OverBound);
    // Memory the system refused says nothing of the stream: the decode's caller is told as any allocation
    // tells it, once out of libjpeg.
    if (cinfo->err->msg_code == JERR_OUT_OF_MEMORY)
        runOf(cinfo)->memoryRefused = true;
    std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}

// Stray bytes up to this many between the last scan and the EOI are left over, not a sign of damage: a
// decoder that reads a scan with the wrong table stops at a place with no relation to where its data ends.
constexpr int kHarmlessStrayBytes = 8;

void noteDamage(DecodeRun* run, const jpeg_decompress_struct& cinfo) {
    if (run->out.damage++ == 0)
        run->out.firstScanGoneWrong = cinfo.input_scan_number;
}

void emitMessage(j_common_ptr cinfo, int level) {
    DecodeRun* run = runOf(cinfo);
    // Level -1 is a warning; the others trace. Two warnings name metadata the pixels do not depend on.
    const int code = cinfo->err->msg_code;
    if (level >= 0 || code == JWRN_ADOBE_XFORM || code == JWRN_JFIF_MAJOR)
        return;
    ++run->out.corruptData;
    run->out.restartResyncs += code == JWRN_MUST_RESYNC ? 1 : 0;
    const auto& decompress = *reinterpret_cast<j_decompress_ptr>(cinfo);
    // Once the stream has run out, what the decoder still meets is the missing rest: a scan or a restart
    // interval ended by our EOI. Bytes skipped on the way to it were in the stream, and made no sense.
    if (run->src.ended && code != JWRN_EXTRANEOUS_DATA) {
        ++run->out.dataEnded;
        return;
    }
    const bool nothingWrongBefore = run->out.damage == 0;
    const bool strayBeforeEoi = code == JWRN_EXTRANEOUS_DATA && cinfo->err->msg_parm.i[1] == JPEG_EOI &&
                                cinfo->err->msg_parm.i[0] <= kHarmlessStrayBytes;
    if (nothingWrongBefore && strayBeforeEoi) {
        ++run->out.harmless;
        return;
    }
    // Data that reaches an EOI before the image ends went wrong nowhere in particular: a photo cut short
    // whose EOI the writer put back, or a frame that does not fit its data.
    const bool dataReachesEoi = code == JWRN_HIT_MARKER && decompress.unread_marker == JPEG_EOI;
    if (nothingWrongBefore && dataReachesEoi)
        return;
    noteDamage(run, decompress);
}

void outputMessage(j_common_ptr) {}

// Only the images the program can show count: one, three or four components (grey, colour, CMYK).
bool showable(const jpeg_decompress_struct& cinfo) {
    return cinfo.num_components == 1 || cinfo.num_components == 3 || cinfo.num_components == 4;
}

// The blocks of a component as a whole-image buffer holds them: rounded up to whole MCUs.
int64_t bufferedBlocks(const jpeg_component_info& c) {
    auto roundUp = [](int64_t n, int64_t by) { return by > 0 ? (n + by - 1) / by * by : n; };
    return roundUp(c.width_in_blocks, c.h_samp_factor) * roundUp(c.height_in_blocks, c.v_samp_factor);
}

// The blocks the current scan walks: every block of its components.
int64_t scanBlocks(const jpeg_decompress_struct& cinfo) {
    int64_t blocks = 0;
    for (int i = 0; i < cinfo.comps_in_scan && i < MAX_COMPS_IN_SCAN; ++i)
        blocks += bufferedBlocks(*cinfo.cur_comp_info[i]);
    return blocks;
}

// The coefficient memory one decode may take: what the stream can hold and pays for, what its input has
// left.
int64_t coefficientsAllowed(const DecodeLimits& limits) {
    return std::max<int64_t>(0,
                             std::min(coefficientBytesAllowed(limits.streamSize, limits.maxCoefficientBytes),
                                      limits.coefficientBytesLeft));
}

// Called by libjpeg before every row of blocks it reads or puts out, and between scans: asks for a stop,
// and counts each scan as it starts, with what it will walk. A scan that would pass the bound is not
// walked, and not counted as walked.
void monitor(j_common_ptr common) {
    DecodeRun* run = runOf(common);
    if (run->limits.stop.requested())
        cutOff(run, JpegDecode::Result::Stopped);
    const j_decompress_ptr cinfo = reinterpret_cast<j_decompress_ptr>(common);
    if (!run->multiScan || cinfo->input_scan_number == run->out.scans)
        return;
    run->out.scans = cinfo->input_scan_number;
    if (run->out.scans > limits::Decode::kMaxScans)
        cutOff(run, JpegDecode::Result::OverBound);
    const int64_t walk = scanBlocks(*cinfo);
    if (walk > run->walksAllowed - run->out.blocksWalked)
        cutOff(run, JpegDecode::Result::OverBound);
    run->out.blocksWalked += walk;
}

// Whether the frame is decoded through whole-image buffers, and whether they and its first scan stay
// within what the stream can hold, what its input has left, and what one decode may hold. Read at its
// first scan header, before anything is allocated for them: Decoded where they do, else why not. A
// stream that declares more than its bytes can hold says so, whatever its size.
JpegDecode::Result checkBounds(DecodeRun* run) {
    jpeg_decompress_struct* cinfo = &run->cinfo;
    run->multiScan = cinfo->progressive_mode || cinfo->comps_in_scan < cinfo->num_components;
    if (!run->multiScan)
        return JpegDecode::Result::Decoded;
    int64_t blocks = 0;
    for (int c = 0; c < cinfo->num_components; ++c)
        blocks += bufferedBlocks(cinfo->comp_info[c]);
    const int64_t coefficientBytes = blocks * int64_t(sizeof(JBLOCK));
    run->out.coefficientBytes = coefficientBytes;
    const DecodeLimits& limits = run->limits;
    run->walksAllowed =
        std::max<int64_t>(0, std::min(blocksWalkedAllowed(limits.streamSize), limits.blocksWalkedLeft));
    if (coefficientBytes > coefficientBytesHeld(limits.streamSize) ||
        coefficientBytes > limits.coefficientBytesLeft || scanBlocks(*cinfo) > run->walksAllowed)
        return JpegDecode::Result::OverBound;
    if (coefficientBytes > coefficientBytesCheckable(limits.streamSize, limits.maxCoefficientBytes))
        return JpegDecode::Result::TooLarge;
    return JpegDecode::Result::Decoded;
}

// The steps across the block borders of output row `y` (`row`): between each block's last column and the
// next one's first, and, on the first row of a row of blocks below row `from` (the first measured), to the
// last row of the one above (`above`, which takes the row where it is such a last row).
int64_t borderStepsOfRow(const JSAMPLE* row, JSAMPLE* above, JDIMENSION y, JDIMENSION from,
                         const jpeg_decompress_struct& cinfo) {
    const int colours = cinfo.output_components;
    const JDIMENSION samples = cinfo.output_width * JDIMENSION(colours);
    int64_t steps = 0;
    for (JDIMENSION x = DCTSIZE; x < cinfo.output_width; x += DCTSIZE) {
        for (int c = 0; c < colours; ++c) {
            const JDIMENSION at = x * JDIMENSION(colours) + JDIMENSION(c);
            steps += std::abs(int(row[at]) - int(row[at - JDIMENSION(colours)]));
        }
    }
    if (y % DCTSIZE == 0 && y > from) {
        for (JDIMENSION i = 0; i < samples; ++i)
            steps += std::abs(int(row[i]) - int(above[i]));
    }
    if (y % DCTSIZE == DCTSIZE - 1)
        std::memcpy(above, row, samples);
    return steps;
}

// The decode itself. Keep it free of objects with destructors: libjpeg leaves it by longjmp on an error.
// A picture measured up to a row reads on to the EOI, where asked, only where at most this part of the
// frame is left: reading on costs about what the rows left cost a decode of the whole, which is spared only
// where the picture's stream is the one kept.
constexpr JDIMENSION kReadOnPartsOf = 4;

void decode(DecodeRun* run) {
    jpeg_decompress_struct* cinfo = &run->cinfo;
    if (setjmp(run->err.jump)) {
        jpeg_destroy_decompress(cinfo);
        if (run->cut != JpegDecode::Result::Decoded)
            run->out.result = run->cut;
        else
            run->out.result = run->out.width > 0 ? JpegDecode::Result::Failed : JpegDecode::Result::NoHeader;
        return;
    }
    jpeg_create_decompress(cinfo);
    cinfo->src = &run->src.pub;
    cinfo->progress = &run->progress;
    // libjpeg's own bound on its whole-image buffers: it has no backing store, so a request above this
    // fails instead of allocating. The check below refuses such a frame first, with its reason.
    cinfo->mem->max_memory_to_use = long(std::min<int64_t>(
        coefficientsAllowed(run->limits) + (int64_t(16) << 20), std::numeric_limits<long>::max()));
    jpeg_read_header(cinfo, TRUE);
    run->out.width = int(cinfo->image_width);
    run->out.height = int(cinfo->image_height);
    const int64_t pixels = int64_t(cinfo->image_width) * int64_t(cinfo->image_height);
    if (pixels > run->limits.maxPixels || !showable(*cinfo)) {
        run->out.result =
            pixels > run->limits.maxPixels ? JpegDecode::Result::OverLimit : JpegDecode::Result::Failed;
        jpeg_destroy_decompress(cinfo);
        return;
    }
    const JpegDecode::Result bounds = checkBounds(run);
    if (bounds != JpegDecode::Result::Decoded) {
        run->out.result = bounds;
        jpeg_destroy_decompress(cinfo);
        return;
    }
    // Its luminance is drawn only of a picture that has one, in one scan (as thumbnails are): anything else
    // is not decoded for it.
    const bool hasLuminance =
        cinfo->jpeg_color_space == JCS_YCbCr || cinfo->jpeg_color_space == JCS_GRAYSCALE;
    if (run->luminance && (!hasLuminance || run->multiScan)) {
        run->out.result = JpegDecode::Result::Failed;
        jpeg_destroy_decompress(cinfo);
        return;
    }
    const bool measureSteps = run->limits.measureBorderSteps;
    if (pixels > run->limits.fullSizeUpTo && !measureSteps) {
        cinfo->scale_num = 1;
        cinfo->scale_denom = 8;
    }
    // The pixels are thrown away: the cheapest ways to make them do. Where the luminance is asked for, it is
    // all that is made.
    cinfo->dct_method = JDCT_IFAST;
    cinfo->do_fancy_upsampling = FALSE;
    // Steps along the blocks' borders are measured on the picture as decoders show it: the exact transform,
    // the colours sampled between their pixels (replicated, they step at every other pixel).
    if (measureSteps) {
        cinfo->dct_method = JDCT_ISLOW;
        cinfo->do_fancy_upsampling = TRUE;
    }
    PictureSketch* luminance = run->luminance;
    if (luminance)
        cinfo->out_color_space = JCS_GRAYSCALE;
    jpeg_start_decompress(cinfo);
    if (luminance) {
        const int64_t w = cinfo->output_width, h = cinfo->output_height;
        *luminance = PictureSketch(w, h, int(std::min<int64_t>(w, PictureSketch::kMaxCells)),
                                   (h + PictureSketch::kMaxCells - 1) / PictureSketch::kMaxCells);
    }
    const JDIMENSION rows = JDIMENSION(cinfo->rec_outbuf_height);
    const JDIMENSION rowSamples = cinfo->output_width * JDIMENSION(cinfo->output_components);
    JSAMPARRAY buffer =
        (*cinfo->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(cinfo), JPOOL_IMAGE, rowSamples, rows);
    // The last row of a row of blocks, for the steps to the first row of the next.
    JSAMPARRAY above = measureSteps ? (*cinfo->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(cinfo),
                                                                  JPOOL_IMAGE, rowSamples, 1)
                                    : nullptr;
    if (measureSteps)
        run->out.borderSteps = 0;
    // The rows of MCUs where the pictures measured can differ, and the one on either side (the borders
    // between them, the colours sampled across them): of a span, or around each of some MCUs. The rows
    // between are skipped, their data read only. Everything else is made whole.
    const bool oneScan = !jpeg_has_multiple_scans(cinfo) && cinfo->comps_in_scan == cinfo->num_components &&
                         cinfo->MCUs_per_row > 0;
    const bool byRows = measureSteps && oneScan;
    const int64_t mcuRows = cinfo->comps_in_scan > 1 ? int64_t(cinfo->max_v_samp_factor) * DCTSIZE : DCTSIZE;
    const JDIMENSION height = cinfo->output_height;
    // The rows from the one before MCU `fromMcu`'s to the one behind `toMcu`'s (-1: to the end).
    auto rowsAround = [&](int64_t fromMcu, int64_t toMcu, JDIMENSION* begin, JDIMENSION* end) {
        *begin = JDIMENSION(std::min<int64_t>(
            std::max<int64_t>(fromMcu / cinfo->MCUs_per_row - 1, 0) * mcuRows, height));
        *end = toMcu < 0 ? height
                         : JDIMENSION(std::min<int64_t>((toMcu / cinfo->MCUs_per_row + 2) * mcuRows, height));
    };
    const std::vector<int64_t>& around = run->limits.stepsAtMcus;
    size_t next = 0;
    bool spanDone = false;
    while (true) {
        JDIMENSION begin = 0, end = height;
        if (byRows && !around.empty()) {
            if (next >= around.size())
                break;
            rowsAround(around[next], around[next], &begin, &end);
            for (++next; next < around.size(); ++next) {
                JDIMENSION nextBegin = 0, nextEnd = 0;
                rowsAround(around[next], around[next], &nextBegin, &nextEnd);
                if (nextBegin > end)
                    break;
                end = std::max(end, nextEnd);
            }
        } else {
            if (spanDone)
                break;
            spanDone = true;
            if (byRows && (run->limits.stepsFromMcu > 0 || run->limits.stepsToMcu >= 0))
                rowsAround(run->limits.stepsFromMcu, run->limits.stepsToMcu, &begin, &end);
            if (begin >= end)
                begin = 0;
        }
        if (begin >= end)
            continue;
        if (begin > cinfo->output_scanline)
            jpeg_skip_scanlines(cinfo, begin - cinfo->output_scanline);
        const JDIMENSION measuredFrom = cinfo->output_scanline;
        while (cinfo->output_scanline < end) {
            const JDIMENSION first = cinfo->output_scanline;
            const JDIMENSION got = jpeg_read_scanlines(cinfo, buffer, rows);
            if (got == 0)
                break;
            for (JDIMENSION r = 0; luminance && r < got; ++r) {
                for (JDIMENSION x = 0; x < cinfo->output_width; ++x)
                    luminance->add(x, first + r, buffer[r][x]);
            }
            for (JDIMENSION r = 0; measureSteps && r < got; ++r) {
                run->out.borderSteps +=
                    borderStepsOfRow(buffer[r], above[0], first + r, measuredFrom, *cinfo);
            }
        }
    }
    // Past the rows measured, the data is read (its pixels not made) where asked and where little of the
    // frame is left. Skipping to the last row reads the data of the rows skipped; skipping past it would
    // read nothing more.
    const JDIMENSION left = cinfo->output_height - cinfo->output_scanline;
    if (run->limits.readOnPastTheSteps && left > 0 && left <= cinfo->output_height / kReadOnPartsOf) {
        if (left > 1)
            jpeg_skip_scanlines(cinfo, left - 1);
        while (cinfo->output_scanline < cinfo->output_height) {
            if (jpeg_read_scanlines(cinfo, buffer, rows) == 0)
                break;
        }
    }
    // Reads on to the EOI: what follows the last row (skipped bytes, no EOI) is reported too. A picture
    // measured up to a row ends there.
    if (cinfo->output_scanline < cinfo->output_height) {
        jpeg_abort_decompress(cinfo);
    } else {
        jpeg_finish_decompress(cinfo);
        run->out.readToTheEnd = true;
    }
    run->out.result = JpegDecode::Result::Decoded;
    jpeg_destroy_decompress(cinfo);
}

JpegDecode decodeFrom(DecodeRun& run, const DecodeLimits& limits) {
    run.cinfo.err = jpeg_std_error(&run.err.pub);
    run.cinfo.client_data = &run;
    run.err.pub.error_exit = errorExit;
    run.err.pub.emit_message = emitMessage;
    run.err.pub.output_message = outputMessage;
    run.progress.progress_monitor = monitor;
    run.src.pub.init_source = initSource;
    run.src.pub.fill_input_buffer = fillInput;
    run.src.pub.skip_input_data = skipInput;
    run.src.pub.resync_to_restart = jpeg_resync_to_restart;
    run.src.pub.term_source = termSource;
    run.src.pub.next_input_byte = nullptr;
    run.src.pub.bytes_in_buffer = 0;
    run.limits = limits;
    run.cut = JpegDecode::Result::Decoded;
    run.memoryRefused = false;
    decode(&run);
    if (run.memoryRefused)
        throw std::bad_alloc();
    return run.out;
}

} // namespace

int64_t coefficientBytesHeld(int64_t streamSize) {
    const int64_t size = std::clamp<int64_t>(streamSize, 0, limits::kMaxInputFileSize);
    return limits::Decode::kCoefficientAllowance + limits::Decode::kCoefficientBytesPerByte * size;
}

int64_t coefficientBytesCheckable(int64_t streamSize, int64_t cap) {
    const int64_t size = std::clamp<int64_t>(streamSize, 0, limits::kMaxInputFileSize);
    return std::max(cap, limits::Decode::kPaidCoefficientBytesPerByte * size);
}

int64_t coefficientBytesAllowed(int64_t streamSize, int64_t cap) {
    return std::min(coefficientBytesHeld(streamSize), coefficientBytesCheckable(streamSize, cap));
}

int64_t blocksWalkedAllowed(int64_t streamSize) {
    const int64_t size = std::clamp<int64_t>(streamSize, 0, limits::kMaxInputFileSize);
    return limits::Decode::kBlocksWalkedAllowance + limits::Decode::kBlocksWalkedPerByte * size;
}

JpegDecode decodeJpeg(const uint8_t* data, size_t size, DecodeLimits limits, PictureSketch* luminance) {
    DecodeRun run{};
    run.luminance = luminance;
    run.src.data = data;
    run.src.size = data ? size : 0;
    limits.streamSize = int64_t(run.src.size);
    return decodeFrom(run, limits);
}

JpegDecode decodeJpeg(ReadSome read, void* context, const DecodeLimits& limits) {
    DecodeRun run{};
    run.src.read = read;
    run.src.context = context;
    return decodeFrom(run, limits);
}

} // namespace lumivex::jpeg
