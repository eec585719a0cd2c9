#include "jpeg/JpegDecode.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE and size_t declared before it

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
    int64_t corruptData;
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
    uint8_t buffer[kSourcePiece];
};

// Everything one decode needs; it lives with the caller, so that nothing with a destructor lies between
// the setjmp and a longjmp out of libjpeg.
struct DecodeRun {
    jpeg_decompress_struct cinfo;
    ErrorManager err;
    Source src;
    int64_t maxPixels;
    int64_t fullSizeUpTo;
    JpegDecode out;
};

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
    std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}

void emitMessage(j_common_ptr cinfo, int level) {
    ErrorManager* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    // Level -1 is a warning; the others trace. Two warnings name metadata the pixels do not depend on.
    const int code = err->pub.msg_code;
    if (level < 0 && code != JWRN_ADOBE_XFORM && code != JWRN_JFIF_MAJOR)
        ++err->corruptData;
}

void outputMessage(j_common_ptr) {}

// Only the images the program can show count: one, three or four components (grey, colour, CMYK).
bool showable(const jpeg_decompress_struct& cinfo) {
    return cinfo.num_components == 1 || cinfo.num_components == 3 || cinfo.num_components == 4;
}

// The decode itself. Keep it free of objects with destructors: libjpeg leaves it by longjmp on an error.
void decode(DecodeRun* run) {
    jpeg_decompress_struct* cinfo = &run->cinfo;
    if (setjmp(run->err.jump)) {
        jpeg_destroy_decompress(cinfo);
        run->out.result = run->out.width > 0 ? JpegDecode::Result::Failed : JpegDecode::Result::NoHeader;
        return;
    }
    jpeg_create_decompress(cinfo);
    cinfo->src = &run->src.pub;
    jpeg_read_header(cinfo, TRUE);
    run->out.width = int(cinfo->image_width);
    run->out.height = int(cinfo->image_height);
    const int64_t pixels = int64_t(cinfo->image_width) * int64_t(cinfo->image_height);
    if (pixels > run->maxPixels || !showable(*cinfo)) {
        run->out.result =
            pixels > run->maxPixels ? JpegDecode::Result::OverLimit : JpegDecode::Result::Failed;
        jpeg_destroy_decompress(cinfo);
        return;
    }
    if (pixels > run->fullSizeUpTo) {
        cinfo->scale_num = 1;
        cinfo->scale_denom = 8;
    }
    // The pixels are thrown away: the cheapest ways to make them do.
    cinfo->dct_method = JDCT_IFAST;
    cinfo->do_fancy_upsampling = FALSE;
    jpeg_start_decompress(cinfo);
    const JDIMENSION rows = JDIMENSION(cinfo->rec_outbuf_height);
    JSAMPARRAY buffer =
        (*cinfo->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(cinfo), JPOOL_IMAGE,
                                    cinfo->output_width * JDIMENSION(cinfo->output_components), rows);
    while (cinfo->output_scanline < cinfo->output_height)
        jpeg_read_scanlines(cinfo, buffer, rows);
    // Reads on to the EOI: what follows the last row (skipped bytes, no EOI) is reported too.
    jpeg_finish_decompress(cinfo);
    run->out.result = JpegDecode::Result::Decoded;
    jpeg_destroy_decompress(cinfo);
}

JpegDecode decodeFrom(DecodeRun& run, int64_t maxPixels, int64_t fullSizeUpTo) {
    run.cinfo.err = jpeg_std_error(&run.err.pub);
    run.err.pub.error_exit = errorExit;
    run.err.pub.emit_message = emitMessage;
    run.err.pub.output_message = outputMessage;
    run.err.corruptData = 0;
    run.src.pub.init_source = initSource;
    run.src.pub.fill_input_buffer = fillInput;
    run.src.pub.skip_input_data = skipInput;
    run.src.pub.resync_to_restart = jpeg_resync_to_restart;
    run.src.pub.term_source = termSource;
    run.src.pub.next_input_byte = nullptr;
    run.src.pub.bytes_in_buffer = 0;
    run.maxPixels = maxPixels;
    run.fullSizeUpTo = fullSizeUpTo;
    decode(&run);
    run.out.corruptData = run.err.corruptData;
    return run.out;
}

} // namespace

JpegDecode decodeJpeg(const uint8_t* data, size_t size, int64_t maxPixels, int64_t fullSizeUpTo) {
    DecodeRun run{};
    run.src.data = data;
    run.src.size = data ? size : 0;
    return decodeFrom(run, maxPixels, fullSizeUpTo);
}

JpegDecode decodeJpeg(ReadSome read, void* context, int64_t maxPixels, int64_t fullSizeUpTo) {
    DecodeRun run{};
    run.src.read = read;
    run.src.context = context;
    return decodeFrom(run, maxPixels, fullSizeUpTo);
}

} // namespace lumivex::jpeg
