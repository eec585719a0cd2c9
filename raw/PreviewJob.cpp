#include "raw/PreviewJob.h"

#include "common/Limits.h"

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

bool previewPastEnd(const PreviewSource& source, const Found& found) {
    return source.previewPastEnd() ||
           std::any_of(found.previews.begin(), found.previews.end(), [&](const NumberedCandidate& p) {
               return !p.candidate.empty() && p.candidate.offset >= source.size();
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
    if (c.length == 0 || c.length >= size || c.offset >= size)
        return {};
    if (m_workFolder.isEmpty() || m_writeError.failed()) // no work folder: never beside the program
        return {};
    QDir().mkdir(m_workFolder);
    // Two inputs with the same base name in one run (trip.day1.ARW, trip.day2.ARW) would otherwise
    // write the same output; the later one gets " (2)".
    OutputFile out =
        WorkFolder(m_workFolder, m_names).create(m_baseName + QStringLiteral("_%1").arg(number) + extension);
    bool ok = !leadingFF || out.write("\xFF", 1);
    // The part inside the file comes straight from the mapping; a preview that runs past the end of
    // the file is completed with zeros.
    const uint64_t present = std::min(c.length, size - c.offset);
    ok = ok && out.write(m_src.data() + c.offset, int64_t(present));
    if (ok && present < c.length) {
        const std::vector<char> zeros(size_t(std::min<uint64_t>(limits::kCopyChunkSize, c.length - present)));
        for (uint64_t left = c.length - present; ok && left > 0;) {
            const uint64_t n = std::min<uint64_t>(left, zeros.size());
            ok = out.write(zeros.data(), int64_t(n));
            left -= n;
        }
    }
    // A partial preview is worse than none: the user would keep a broken file. What could not be written
    // leaves no file, and no later preview of the input is written.
    if (!out.keep()) {
        m_writeError = out.error();
        return {};
    }
    const QString name = out.relativePath();
    const QString outPath = out.path();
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
