#pragma once
// Everything below a folder as one comparable value: two equal snapshots mean nothing below it changed.
#include "support/TestData.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QString>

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

} // namespace testsupport
