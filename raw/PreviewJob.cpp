#include "raw/PreviewJob.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <vector>

namespace lumivex::raw {

QString previewBaseName(const QString& path) {
    const QStringList pieces = QFileInfo(path).fileName().split('.', Qt::SkipEmptyParts);
    return pieces.isEmpty() ? QString() : pieces.first();
}

namespace {

// Whether a JPEG starts at the candidate's offset: FF D8, or the D8 alone where its first byte is lost.
bool startsAsJpeg(const PreviewSource& source, const Candidate& c, bool leadingFF) {
    return leadingFF ? source.byteAt(c.offset) == 0xD8 && c.offset < source.size()
                     : source.matches(c.offset, {0xFF, 0xD8});
}

} // namespace

bool previewCutShort(const PreviewSource& source, const Found& found) {
    noteTiffCutShort(source);
    return source.cutShort() ||
           std::any_of(found.previews.begin(), found.previews.end(), [&](const NumberedCandidate& p) {
               const Candidate& c = p.candidate;
               if (c.empty())
                   return false;
               return c.offset >= source.size() ||
                      (runsPastTheEnd(source, c) && startsAsJpeg(source, c, found.leadingFF));
           });
}

bool PreviewJob::open(const QString& path, StopPoll stop) {
    if (m_file.open(path) != InputFile::OpenResult::Ok)
        return false;
    m_src = PreviewSource(m_file.data(), uint64_t(m_file.size()), stop);
    m_baseName = previewBaseName(path);
    return true;
}

RepairOutput PreviewJob::write(const Candidate& c, int number, const QString& extension, bool leadingFF) {
    const uint64_t size = m_src.size();
    if (c.length == 0 || c.offset >= size)
        return {};
    // What the file holds of it; a preview the file ends inside is written that far, where it starts as
    // a JPEG, for the decoder to show its upper part. The whole file is no preview inside it.
    const bool cutShort = runsPastTheEnd(m_src, c);
    if (cutShort ? !startsAsJpeg(m_src, c, leadingFF) : c.length >= size)
        return {};
    const uint64_t present = std::min(c.length, size - c.offset);
    if (m_workFolder.isEmpty() || m_writeError.failed()) // no work folder: never beside the program
        return {};
    QDir().mkdir(m_workFolder);
    // Two inputs with the same base name in one run (trip.day1.ARW, trip.day2.ARW) would otherwise
    // write the same output; the later one gets " (2)".
    OutputFile out =
        WorkFolder(m_workFolder, m_names).create(m_baseName + QStringLiteral("_%1").arg(number) + extension);
    // Straight from the mapping.
    if (!leadingFF || out.write("\xFF", 1))
        out.write(m_src.data() + c.offset, int64_t(present));
    // A preview the write left short of what the file holds is worse than none: the user would keep a
    // broken file. What could not be written leaves no file, and no later preview of the input is written.
    if (!out.keep()) {
        m_writeError = out.error();
        return {};
    }
    const QString name = out.relativePath();
    const QString outPath = out.path();
    if (cutShort)
        m_cutShortOutputs << name;
    // What was written is no image of a real size when its header does not read as a JPEG: the copy of a
    // stand-in or of a damaged entry. The size is taken from the header alone, without decoding.
    QImageReader reader(outPath, "jpeg");
    return {name, OutputRole::Preview, FileKind::Jpeg, reader.canRead() ? reader.size() : QSize()};
}

std::vector<RepairOutput> PreviewJob::writeFound(const Found& found) {
    std::vector<RepairOutput> outputs;
    for (const NumberedCandidate& p : found.previews) {
        if (m_writeError.failed())
            break;
        outputs.push_back(write(p.candidate, p.number, found.extension, found.leadingFF));
    }
    return outputs;
}

} // namespace lumivex::raw
