#pragma once
// One file a repair wrote into the work folder. The routine that writes the file makes this value: it
// knows where the file lies, what it is and how large the image is. The value travels unchanged through
// the per-file road and the worker to the result row, and the preview and the saving read it there;
// nothing works these facts out again from the file's name or from what lies on the disk.
#include "common/FileKind.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

namespace lumivex {

enum class OutputRole {
    Photo,     // the photo itself: repaired, rebuilt from its header or from a sample
    Thumbnail, // an image embedded in a JPEG (Exif or JFXX thumbnail, an appended image), on its own
    Preview,   // a preview a RAW or TIFF file carries
};

struct RepairOutput {
    // Below the work folder, '/'-separated: "x.jpg", "Thumbnail Repaired/x_[T1].jpg",
    // "HEIC_Repaired/x.heic". The same path below a save folder is where a saved copy goes.
    QString relativePath;
    OutputRole role = OutputRole::Photo;
    // What the file is: Jpeg for every JPEG image (a photo, a thumbnail, a preview), Heic for a rebuilt
    // HEIC file. Set by the writer, never read off the name.
    FileKind kind = FileKind::NotRepairable;
    // Pixels as the image's header declares them; invalid where the image was not read (a rebuilt HEIC
    // file) or does not read as an image.
    QSize size;

    // The file's own name, the last part of the path.
    QString fileName() const { return relativePath.mid(relativePath.lastIndexOf(QLatin1Char('/')) + 1); }

    bool operator==(const RepairOutput& other) const {
        return relativePath == other.relativePath && role == other.role && kind == other.kind &&
               size == other.size;
    }
};

using RepairOutputs = QList<RepairOutput>;

inline QStringList relativePathsOf(const RepairOutputs& outputs) {
    QStringList paths;
    for (const RepairOutput& output : outputs)
        paths << output.relativePath;
    return paths;
}

} // namespace lumivex
