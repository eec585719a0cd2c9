#pragma once
// Everything below a folder as one comparable value: two equal snapshots mean nothing below it changed.
#include "support/TestData.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QString>
#include <QStringList>

namespace testsupport {

// Every entry below root, links and hidden files included, by relative path: a file by its bytes, a link by
// its target (never followed), a folder by a mark.
inline QMap<QString, QByteArray> folderSnapshot(const QString& root) {
    QMap<QString, QByteArray> entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        const QString relative = QDir(root).relativeFilePath(path);
        if (info.isSymLink())
            entries[relative] = "link to " + QFile::encodeName(info.symLinkTarget());
        else if (info.isDir())
            entries[relative] = "folder";
        else
            entries[relative] = readFile(path);
    }
    return entries;
}

// The files below root, hidden ones included, by relative path in sorted order.
inline QStringList filesBelow(const QString& root) {
    QStringList files;
    for (QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

// The process folders ("session-XXXXXX") below a temporary folder: in this user's private folder or in a
// stand-in for it.
inline QStringList processFoldersBelow(const QString& tmpdir) {
    QStringList folders;
    QDirIterator it(tmpdir, {QStringLiteral("session-*")}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        folders << it.next();
    return folders;
}

} // namespace testsupport
