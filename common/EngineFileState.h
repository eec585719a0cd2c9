#pragma once
// Per-file state shared by the engine's routines on one object.
#include "common/OutputFile.h"
#include "common/RepairOutput.h"

namespace lumivex {

struct EngineFileState {
    // 1: multi-byte values of the file under analysis are big-endian; 0: little-endian.
    int m_bBigEndian = 1;
    // Every file the object's routines wrote and kept for the current input, in the order written.
    RepairOutputs m_outputs;
    // The first output of the input that could not be written; the input then fails with this reason.
    OutputWriteError m_writeError;
    // The first embedded thumbnail of a JPEG that could not be written. It is left out, and the input
    // fails for it only where no photo was written.
    OutputWriteError m_thumbnailLeftOut;
    // A JPEG output of the input was refused because its decode check asked more work than the file's
    // bytes can hold (too many scans, or more coefficient memory or blocks walked than its size allows).
    bool m_decodeOverBound = false;
    // A JPEG's photo was refused as too large to be checked here: past the cap on one decode's
    // coefficients, by more than its bytes pay for.
    bool m_photoTooLarge = false;
    // A JPEG's photo used Huffman tables it does not hold, and the standard ones do not decode it cleanly.
    bool m_photoTablesUnfit = false;
    // A Huffman table of a JPEG's photo is damaged, and nothing that stands in for it reads the data clean.
    bool m_photoTablesDamaged = false;
    // A JPEG's photo was not made because its data fills a frame of another size than its header states.
    bool m_photoFrameSizeUnfit = false;
    // A JPEG's photo was not made though no table of it shows damage: its image data is damaged.
    bool m_photoDataDamaged = false;
    // A JPEG ends before its photo's frame or first scan: it was cut short inside the photo's header.
    bool m_photoCutOff = false;
    // A RAW or TIFF file ends before something its structure says is there (a directory, a box, a
    // preview or the end of one): it was cut short before or inside a preview.
    bool m_previewCutShort = false;
    // Of m_outputs, the previews the file ends inside, written as far as it goes (paths below the work
    // folder).
    QStringList m_shortPreviews;
};

} // namespace lumivex
