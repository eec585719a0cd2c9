#include "runs/TempCleaner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

void TempCleaner::CleanTempFolder(const QString& folderName, const QString&) {
    // A name that climbs out of the temp folder, or an empty one, would empty something else.
    if (folderName.isEmpty() || folderName.contains("..") || folderName.contains('/') ||
        folderName.contains('\\'))
        return;
    CleanFolder(QDir::tempPath() + "/" + folderName);
}

void TempCleaner::CleanFolder(const QString& folderPath) {
    const QFileInfo root(folderPath);
    if (folderPath.isEmpty() || root.isSymLink() || !root.isDir())
        return;
    const QDir dir(folderPath);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (entry.isSymLink()) {
            QFile::remove(entry.absoluteFilePath());
        } else if (entry.isDir()) {
            CleanFolder(entry.absoluteFilePath());
        } else {
            QFile file(entry.absoluteFilePath());
            if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                file.close();
            file.remove();
        }
    }
}
