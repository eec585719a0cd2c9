#include "dialogs/SaveNames.h"

#include "common/OutputNames.h"

#include <QFileInfo>

namespace saving {

const char* const kThumbnailFolder = "Thumbnail Repaired";
const char* const kHeicFolder = "HEIC_Repaired";

QString CopyName(int n, const QString& name) {
    return QStringLiteral("Copy(%1)_").arg(n) + name;
}

bool IsThumbnailName(const QString& name) {
    return lumivex::isThumbnailOutputName(name);
}

QString TargetFolderFor(const QString& outputFolder, const QString& name, const QString& suffix) {
    if (IsThumbnailName(name))
        return outputFolder + QLatin1String(kThumbnailFolder) + QLatin1Char('/');
    if (suffix.compare(QLatin1String("HEIC"), Qt::CaseInsensitive) == 0)
        return outputFolder + QLatin1String(kHeicFolder) + QLatin1Char('/');
    return outputFolder;
}

bool IsTaken(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

QString NextFreeCopyName(const QString& folder, const QString& name, int32_t& counter) {
    QString candidate;
    do {
        ++counter;
        candidate = CopyName(counter, name);
    } while (IsTaken(folder + candidate));
    return candidate;
}

bool IsAcceptableName(const QString& name) {
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

} // namespace saving
