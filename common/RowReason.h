#pragma once
// Why a file's row failed, or why part of what it gave was left out: one value per input, made by the
// per-file road. The runner prints it in English on standard error; the window words it in the user's
// language on the row. The numbers travel to the window as they are.
#include "common/OutputFile.h"

#include <QString>

namespace lumivex {

enum class Reason : unsigned {
    None = 0,
    // An output could not be written: the row failed and lists nothing (`write` says which and why).
    OutputNotWritten = 1,
    // The photo was written, one of its thumbnails could not be: the row is repaired without that
    // thumbnail (`write` says which and why).
    ThumbnailLeftOut = 2,
    // The input itself, before any engine read it.
    NotFound = 3,
    Folder = 4,
    NotAFile = 5, // a device, a pipe, a socket
    Empty = 6,
    TooLarge = 7,   // larger than limits::kMaxInputFileSize
    CannotRead = 8, // `systemText` holds the system's words
    // What the engines found.
    NoJpegStructure = 9,        // a JPEG name on bytes without a single JPEG marker (a text file)
    DeclaresTooMuch = 10,       // the image declares more than its file can hold: its decode was refused
    NotRepaired = 11,           // no sound photo came out of the file
    NotRepairedWithSample = 12, // no sound photo came out of the file with the sample
    ChangedMeanwhile = 13,      // another program changed or removed the file while it was repaired
    WorkFolderRefused = 14,     // the work folder is no longer a real folder of this user's
    HeicNotTiled = 15,          // a HEIC file whose image is not a grid of tiles of a known layout
    // The photo's scan data uses a Huffman table the file does not hold, and the standard table of that
    // class does not decode it cleanly.
    HuffmanTableMissing = 16,
    // The photo is too large to be checked here: its decode would hold more memory than one check may,
    // and more than its file's size pays for. The file itself may be sound.
    TooLargeToCheck = 17,
    // A Huffman table of the photo is damaged (no encoder writes it, or it cannot read the data the file
    // holds whole), and neither a known table near it nor the standard one reads the data clean.
    HuffmanTableDamaged = 18,
    // A file whose name is of no kind the road repairs (JPEG, HEIC or HEIF, camera RAW or TIFF): a text
    // file, a PNG, a video. The file list never takes one; the runner is given whatever it is given.
    NotRepairableKind = 19,
    // No Huffman or other table of the photo shows damage, and its image data is damaged so that no
    // picture could be made of it.
    ImageDataDamaged = 20,
    // A JPEG that ends inside its photo's header, before the frame or the first scan: only the images
    // embedded there are left of it.
    PhotoCutBeforeIt = 21,
    // A RAW or TIFF file that ends before a preview its structure points to, or inside one, and gives
    // none whole.
    PreviewCutBeforeIt = 22,
    // A HEIC file whose boxes or image data run past its end, and that was not rebuilt.
    ImageDataCutShort = 23,
    // The system refused memory the file's repair asked for: it needs more than it could get. What it made
    // is removed; the files after it are repaired as usual.
    NeedsMoreMemory = 24,
    // The photo's image data fills a frame of another size than its header states, and no size one bit off
    // the stated height or width that it fills reads it: the header is damaged.
    FrameSizeUnfit = 25,
};

struct RowReason {
    Reason reason = Reason::None;
    OutputWriteError write; // OutputNotWritten, ThumbnailLeftOut
    QString systemText;     // CannotRead

    bool any() const { return reason != Reason::None; }

    static RowReason of(Reason reason, const QString& systemText = QString()) {
        RowReason why;
        why.reason = reason;
        why.systemText = systemText;
        return why;
    }
    static RowReason notWritten(Reason reason, const OutputWriteError& write) {
        RowReason why;
        why.reason = reason;
        why.write = write;
        return why;
    }
};

// Whether a sample photo may still bring back a file that failed for this reason: a sample brings a header
// and tables. Not where the file ends before its photo's, its preview's or its tiles' data, nor where its
// image data is damaged or not the photo's, nor for a file that holds no JPEG (empty, or no JPEG marker in
// it), nor for a HEIC file of no tile grid, nor where its repair needed more memory than it could get.
// Nor where the file was not read as a photo at all, or what the repair made could not be kept: a file that
// is missing, a folder, a pipe, larger than the input limit, unreadable, changed or removed meanwhile, of a
// kind no engine takes, the work folder refused, an output not written.
bool sampleMayHelp(Reason reason);

// One line in English, without the file's name: "is a folder", "cannot be read (Permission denied)",
// "no space left in the work folder for x.jpg (No space left on device)". Empty for Reason::None.
QString describeReason(const RowReason& why);

} // namespace lumivex
