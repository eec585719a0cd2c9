#pragma once
// The one extract-and-write frame of the preview extractors: the input mapped read-only, its finder run
// on the bytes, and each preview written into the work folder under a name claimed for this run.
#include "common/InputFile.h"
#include "common/OutputFile.h"
#include "common/OutputNames.h"
#include "common/RepairOutput.h"
#include "common/StopPoll.h"
#include "raw/PreviewFinders.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace lumivex::raw {

// The file name's first dot-separated piece that is not empty ("trip.day1.ARW" gives "trip").
QString previewBaseName(const QString& path);

// Whether the file was cut short before or inside a preview: its finder noted that the file ends before
// something its structure says is there, or the TIFF structure at its start runs past its end, or a
// preview found starts at or past its end, or starts as a JPEG inside the file and runs past its end.
bool previewCutShort(const PreviewSource& source, const Found& found);

class PreviewJob {
public:
    // Previews go into `workFolder` under names claimed in `names` (none: no claims).
    PreviewJob(const QString& workFolder, RunOutputNames* names) : m_workFolder(workFolder), m_names(names) {}

    // Reads the input; its searches poll `stop`.
    bool open(const QString& path, StopPoll stop);
    const PreviewSource& source() const { return m_src; }

    // Writes a candidate as <base>_<number><extension> in the work folder. A candidate with length 0, one
    // whose offset is not below the file size, and one that is the whole file are skipped. A candidate that
    // runs past the end of the file is written as far as the file goes, and only where a JPEG starts there:
    // it is cut short (cutShortOutputs). Returns the output, with the image size its header declares (read
    // as a JPEG, not decoded; none when it is no JPEG), or an output without a path when nothing was
    // written. A preview that could not be written leaves no file; its reason is kept and nothing more is
    // written. `leadingFF`: the byte FF is written in front of the candidate's bytes (its first byte, lost
    // in the file, is D8 where a JPEG starts).
    RepairOutput write(const Candidate& c, int number, const QString& extension = QStringLiteral(".jpg"),
                       bool leadingFF = false);
    // Writes every preview a finder found, in its order, up to one that cannot be written.
    std::vector<RepairOutput> writeFound(const Found& found);
    // The preview that could not be written, and why.
    const OutputWriteError& writeError() const { return m_writeError; }
    // The outputs written short, by their paths below the work folder: the file ends inside them.
    const QStringList& cutShortOutputs() const { return m_cutShortOutputs; }

private:
    QString m_workFolder;
    RunOutputNames* m_names;
    InputFile m_file;
    PreviewSource m_src;
    QString m_baseName;
    OutputWriteError m_writeError;
    QStringList m_cutShortOutputs;
};

} // namespace lumivex::raw
