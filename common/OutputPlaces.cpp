/*
 * Derives every location from one process folder that is made on the first request. The work and
 * scratch folders are fixed names below it, and an output's relative path follows from its kind
 * and name alone, so the same rule serves the work folder and a save folder.
 */
#include "common/OutputPlaces.h"

#include "common/OutputNames.h"
#include "platform/PlatformCore.h"
#include "platform/ProcessFolder.h"

#include <memory>

namespace lumivex::places {

namespace {

// Made once, by whichever thread asks first; removed by its destructor when the process ends.
platform::ProcessFolder* processFolder() {
    // A folder that turns out not valid is stored as null, so later calls get the same empty
    // answer without another attempt.
    static const std::unique_ptr<platform::ProcessFolder> folder =
        []() -> std::unique_ptr<platform::ProcessFolder> {
        auto made = std::make_unique<platform::ProcessFolder>(platform::OwnTempPath());
        return made->isValid() ? std::move(made) : nullptr;
    }();
    return folder.get();
}

QString inProcessFolder(const char* name) {
    const QString folder = processFolderPath();
    // An empty folder must stay empty: with the name appended it would become "/RepairedFiles", a
    // path at the root.
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + QLatin1String(name);
}

} // namespace

QString processFolderPath() {
    platform::ProcessFolder* folder = processFolder();
    return folder ? folder->path() : QString();
}

bool keepProcessFolder() {
    platform::ProcessFolder* folder = processFolder();
    return folder && folder->keep();
}

QString workFolderPath() {
    return inProcessFolder(kWorkFolderName);
}

QString scratchFolderPath() {
    return inProcessFolder(kScratchFolderName);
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
    // The kind is tested before the name, so a HEIC output called "x_[T1].heic" goes to the HEIC
    // folder, not to the thumbnails.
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

} // namespace lumivex::places
