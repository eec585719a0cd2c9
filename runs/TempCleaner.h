#pragma once
// Empties a folder of the program's own: every file of ours below it is cut to zero length and deleted;
// the folders stay. Nothing is followed: a link, a file that has another name elsewhere, or another
// user's file only loses its name here and is never written, and a folder that is a link, or not ours, is
// left alone.
#include <QString>

class TempCleaner {
public:
    TempCleaner() = default;
    // A folder by its name inside this process's own folder ("Corvane", the engine's scratch folder).
    void CleanTempFolder(const QString& folderName, const QString& text = QString());
    // The same for a folder given by its full path (the work folder, or a test's own folder).
    static void CleanFolder(const QString& folderPath);
};
