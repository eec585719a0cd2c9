#include "common/OutputPlaces.h"

#include "common/OutputNames.h"

#include <QDir>
#include <QFileInfo>

namespace lumivex::places {

QString workFolderPath() {
    return QDir::tempPath() + QLatin1Char('/') + QLatin1String(kWorkFolderName);
}

QString scratchFolderPath() {
    return QDir::tempPath() + QLatin1Char('/') + QLatin1String(kScratchFolderName);
}

QString subfolderOf(OutputFolder folder) {
    switch (folder) {
    case OutputFolder::Thumbnail:
        return QLatin1String(kThumbnailFolderName) + QLatin1Char('/');
    case OutputFolder::Heic:
        return QLatin1String(kHeicFolderName) + QLatin1Char('/');
    case OutputFolder::Top:
        break;
    }
    return QString();
}

OutputFolder folderOfOutput(const QString& name, FileKind kind) {
    if (kind == FileKind::Heic)
        return OutputFolder::Heic;
    if (isThumbnailOutputName(name))
        return OutputFolder::Thumbnail;
    return OutputFolder::Top;
}

QString outputRelativePath(const QString& name, FileKind kind) {
    return subfolderOf(folderOfOutput(name, kind)) + name;
}

QString outputPath(const QString& folder, const QString& name, FileKind kind) {
    return folder + QLatin1Char('/') + outputRelativePath(name, kind);
}

QString locateListedOutput(const QString& workFolder, const QString& listedName) {
    QString name = listedName;
    while (name.startsWith(QLatin1Char('/')))
        name.remove(0, 1);
    for (const OutputFolder folder : {OutputFolder::Top, OutputFolder::Thumbnail, OutputFolder::Heic}) {
        const QString relative = subfolderOf(folder) + name;
        if (QFileInfo(workFolder + QLatin1Char('/') + relative).isFile())
            return relative;
    }
    return name;
}

} // namespace lumivex::places
