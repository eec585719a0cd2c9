#include "runs/TempCleaner.h"

#include "common/OutputPlaces.h"
#include "platform/PlatformFiles.h"

#include <QDir>

using platform::EntryKind;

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
    if (platform::InspectEntry(folderPath) != EntryKind::OwnFolder)
        return;
    const QStringList names =
        QDir(folderPath).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        const QString path = folderPath + "/" + name;
        switch (platform::InspectEntry(path)) {
        case EntryKind::OwnFolder:
            CleanFolder(path);
            break;
        case EntryKind::OwnFile:
            platform::CutOwnFile(path);
            platform::RemoveName(path);
            break;
        case EntryKind::Other:
            platform::RemoveName(path);
            break;
        case EntryKind::Missing:
            break;
        }
    }
}
