#include "platform/PlatformFiles.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

EntryKind KindOf(const struct stat& info) {
    if (info.st_uid != getuid())
        return EntryKind::Other;
    if (S_ISDIR(info.st_mode))
        return EntryKind::OwnFolder;
    if (S_ISREG(info.st_mode) && info.st_nlink == 1)
        return EntryKind::OwnFile;
    return EntryKind::Other;
}

} // namespace

EntryKind InspectEntry(const QString& path) {
    struct stat info;
    if (path.isEmpty() || lstat(QFile::encodeName(path).constData(), &info) != 0)
        return EntryKind::Missing;
    return KindOf(info);
}

bool CutOwnFile(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    struct stat before;
    if (path.isEmpty() || lstat(native.constData(), &before) != 0 || KindOf(before) != EntryKind::OwnFile)
        return false;
    // O_NOFOLLOW: a link put in its place since the look is not followed. O_NONBLOCK: a pipe put there
    // does not hang the open; the check below refuses it.
    const int fd = open(native.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat opened;
    const bool same = fstat(fd, &opened) == 0 && opened.st_dev == before.st_dev &&
                      opened.st_ino == before.st_ino && KindOf(opened) == EntryKind::OwnFile;
    const bool cut = same && ftruncate(fd, 0) == 0;
    close(fd);
    return cut;
}

bool RemoveName(const QString& path) {
    return !path.isEmpty() && unlink(QFile::encodeName(path).constData()) == 0;
}

void WipeFolder(const QString& folder, FolderWipe how) {
    if (InspectEntry(folder) != EntryKind::OwnFolder)
        return;
    const QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        const QString path = folder + QLatin1Char('/') + name;
        switch (InspectEntry(path)) {
        case EntryKind::OwnFolder:
            WipeFolder(path, how);
            break;
        case EntryKind::OwnFile:
            CutOwnFile(path);
            RemoveName(path);
            break;
        case EntryKind::Other:
            RemoveName(path);
            break;
        case EntryKind::Missing:
            break;
        }
    }
    if (how == FolderWipe::RemoveFolders)
        rmdir(QFile::encodeName(folder).constData());
}

} // namespace platform
