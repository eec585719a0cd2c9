#pragma once
// Photos encoded by libjpeg itself with what neither Qt's writer nor cjpeg offers: Huffman tables of the
// test's choosing. A test that includes this links JPEG::JPEG.
#include <QByteArray>
#include <QImage>

#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE and size_t declared before it
#include <cstdlib>
#include <cstring>
#include <vector>

#include <jpeglib.h>

namespace jpegtest {

// A Huffman table as a DHT segment holds it: 16 code counts and the symbols in code order.
struct HuffmanTableBytes {
    std::vector<unsigned char> counts; // 16
    std::vector<unsigned char> symbols;
};

// Tables of the test's choosing, where given, in place of the standard ones: [0] luminance, [1] chrominance.
struct ChosenTables {
    const HuffmanTableBytes* dc[2] = {};
    const HuffmanTableBytes* ac[2] = {};
};

// `image` as a baseline JPEG at `quality` (4:2:0), with the `chosen` tables. Empty where
// libjpeg refuses (a symbol the image needs missing from a table; libjpeg-turbo may instead write data that
// reads wrong there: check it).
inline QByteArray libjpegWithTables(const QImage& image, int quality, const ChosenTables& chosen) {
    struct Failure {
        jpeg_error_mgr pub;
        std::jmp_buf jump;
    };
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct c;
    Failure failure;
    c.err = jpeg_std_error(&failure.pub);
    failure.pub.error_exit = [](j_common_ptr info) {
        std::longjmp(reinterpret_cast<Failure*>(info->err)->jump, 1);
    };
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    if (setjmp(failure.jump)) {
        jpeg_destroy_compress(&c);
        std::free(bytes);
        return QByteArray();
    }
    jpeg_create_compress(&c);
    jpeg_mem_dest(&c, &bytes, &size);
    c.image_width = JDIMENSION(rgb.width());
    c.image_height = JDIMENSION(rgb.height());
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, quality, TRUE);
    for (int id = 0; id < 2; ++id) {
        for (const auto& [table, bytes] : {std::pair{c.dc_huff_tbl_ptrs[id], chosen.dc[id]},
                                           std::pair{c.ac_huff_tbl_ptrs[id], chosen.ac[id]}}) {
            if (!bytes)
                continue;
            table->bits[0] = 0;
            std::memcpy(table->bits + 1, bytes->counts.data(), 16);
            std::memset(table->huffval, 0, sizeof table->huffval);
            std::memcpy(table->huffval, bytes->symbols.data(), bytes->symbols.size());
        }
    }
    jpeg_start_compress(&c, TRUE);
    for (int y = 0; y < rgb.height(); ++y) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(y));
        jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    const QByteArray out(reinterpret_cast<const char*>(bytes), int(size));
    std::free(bytes);
    return out;
}

// Its luminance tables `luminanceDc` and `luminanceAc`, where given, in place of the standard ones.
inline QByteArray libjpegWithLuminanceTables(const QImage& image, int quality,
                                             const HuffmanTableBytes* luminanceDc,
                                             const HuffmanTableBytes* luminanceAc) {
    ChosenTables chosen;
    chosen.dc[0] = luminanceDc;
    chosen.ac[0] = luminanceAc;
    return libjpegWithTables(image, quality, chosen);
}

inline QByteArray libjpegWithLuminanceAc(const QImage& image, int quality, const HuffmanTableBytes& luminanceAc) {
    return libjpegWithLuminanceTables(image, quality, nullptr, &luminanceAc);
}

} // namespace jpegtest
