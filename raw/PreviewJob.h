#pragma once
// The one extract-and-write frame of the preview extractors: the input mapped read-only, its finder run
// on the bytes, and each preview written into the work folder under a name claimed for this run.
#include "common/InputFile.h"
#include "raw/PreviewFinders.h"

#include <QString>

#include <vector>

namespace lumivex::raw {

// The file name's first dot-separated piece that is not empty ("trip.day1.ARW" gives "trip").
QString previewBaseName(const QString& path);

class PreviewJob {
public:
    // Maps the input; its searches poll the run's stop flag.
    bool open(const QString& path);
    const PreviewSource& source() const { return m_src; }

    // Writes a candidate as <base>_<number><extension> in the work folder. A candidate with length 0, or
    // whose length or offset is not below the file size, is skipped. Bytes past the end of the file are
    // written as zeros. Returns the output name, or "" when nothing was written (a failed write leaves
    // no file behind). `leadingFF`: the byte FF is written in front of the candidate's bytes.
    QString write(const Candidate& c, int number, const QString& extension = QStringLiteral(".jpg"),
                  bool leadingFF = false);
    // Writes every preview a finder found, in its order; the name of each ("" when not written).
    std::vector<QString> writeFound(const Found& found);

private:
    InputFile m_file;
    PreviewSource m_src;
    QString m_baseName;
};

} // namespace lumivex::raw
