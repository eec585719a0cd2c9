#pragma once
// What the result rows of one file say: from the outputs a repair wrote and the kind of file it was, the
// output rows in the order they are shown, each with its name, type, resolution and place, and which of
// them makes the file row a repaired one. A plan of values, with no window and no file behind it: the
// batch routines send it to the window row by row.
#include "common/FileKind.h"
#include "common/RepairOutput.h"

#include <QList>
#include <QSize>
#include <QString>

namespace lumivex::runs {

// The Type cell of an output row; the window words it in its language.
enum class OutputType { Repaired, Thumbnail, Extracted };

struct OutputRowPlan {
    QString name; // the Name cell: the output's own file name
    OutputType type = OutputType::Repaired;
    QString resolution;         // the Resolution cell: width x height, or empty for a rebuilt HEIC file
    QString relativePath;       // where the output lies below the work folder
    bool marksRepaired = false; // this row gives the file row its "has outputs" status and hides its link
    // The output's kind as its writer gave it (the type above comes from its role): the window's preview
    // and saving read it, never the name.
    FileKind kind = FileKind::NotRepairable;

    bool operator==(const OutputRowPlan& other) const {
        return name == other.name && type == other.type && resolution == other.resolution &&
               relativePath == other.relativePath && marksRepaired == other.marksRepaired &&
               kind == other.kind;
    }
};

// "150x100"; an image that could not be read is 0x0.
QString resolutionText(const QSize& size);

// The rows of one file, in order: a photo's own image first, its embedded images after it (they are
// listed the other way round when the photo came only from the header rebuild); JPEG outputs by their
// role, a rebuilt HEIC file as repaired, and a RAW or TIFF file's previews by width: the widest one is
// the extracted image, narrower ones are its thumbnails.
QList<OutputRowPlan> planOutputRows(const RepairOutputs& outputs, FileKind inputKind);

} // namespace lumivex::runs
