#pragma once
// Empties a folder under the system temp folder: every file below it is cut to zero length and deleted;
// the folders stay. Symbolic links are removed as links, never followed.
#include <QString>

class TempCleaner {
public:
    TempCleaner() = default;
    void CleanTempFolder(const QString& folderName, const QString& text = QString());
    // The same for a folder given by its full path (the work folder, or a test's own folder).
    static void CleanFolder(const QString& folderPath);
};
