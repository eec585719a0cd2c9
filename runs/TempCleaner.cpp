#include "runs/TempCleaner.h"

#include "common/OutputPlaces.h"
#include "platform/PlatformFiles.h"

void TempCleaner::CleanTempFolder(const QString& folderName, const QString&) {
    // A name that climbs out of the process's folder, or an empty one, would empty something else.
    if (folderName.isEmpty() || folderName.contains("..") || folderName.contains('/') ||
        folderName.contains('\\'))
        return;
    const QString processFolder = lumivex::places::processFolderPath();
    if (!processFolder.isEmpty())
        CleanFolder(processFolder + "/" + folderName);
}

void TempCleaner::CleanFolder(const QString& folderPath) {
    platform::WipeFolder(folderPath, platform::FolderWipe::KeepFolders);
}
