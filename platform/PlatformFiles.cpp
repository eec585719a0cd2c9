#include "platform/PlatformFiles.h"

#include "platform/FileDescriptor.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QRandomGenerator>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Folders are opened only to look and make names in them; O_PATH needs no read permission, so a shared
// folder that others may write into but not list can still be chosen.
#ifdef O_PATH
constexpr int kFolderOpenFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;
#else
constexpr int kFolderOpenFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
#endif

constexpr char kPartFilePrefix[] = ".lumivex-";

EntryKind KindOf(const struct stat& info) {
    if (info.st_uid != getuid())
        return EntryKind::Other;
    if (S_ISDIR(info.st_mode))
        return EntryKind::OwnFolder;
    if (S_ISREG(info.st_mode) && info.st_nlink == 1)
        return EntryKind::OwnFile;
    return EntryKind::Other;
}

bool SameEntry(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The levels of relative in the file system's encoding; false for "." or "..", which would leave the
// chosen folder or name it again.
bool SplitLevels(const QString& relative, QList<QByteArray>& levels) {
    levels.clear();
    for (const QString& level : relative.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (level == QLatin1String(".") || level == QLatin1String(".."))
            return false;
        levels << QFile::encodeName(level);
    }
    return true;
}

// Opens name in folder as a real folder of this user, without following a link. kind tells what the name
// is when it could not be opened; an entry swapped for another between the look and the open is Other.
int OpenOwnFolderAt(int folder, const char* name, EntryKind& kind, bool& systemError) {
    systemError = false;
    struct stat seen;
    if (fstatat(folder, name, &seen, AT_SYMLINK_NOFOLLOW) != 0) {
        kind = EntryKind::Missing;
        systemError = errno != ENOENT;
        return -1;
    }
    kind = KindOf(seen);
    if (kind != EntryKind::OwnFolder)
        return -1;
    const int fd = openat(folder, name, kFolderOpenFlags | O_NOFOLLOW);
    struct stat opened;
    if (fd < 0 || fstat(fd, &opened) != 0 || !SameEntry(seen, opened) ||
        KindOf(opened) != EntryKind::OwnFolder) {
        if (fd >= 0)
            close(fd);
        kind = EntryKind::Other;
        return -1;
    }
    return fd;
}

// Opens base as the user gave it, then every level of levels as a real folder of the user's; with make,
// a missing level is made first. The result says why no folder came back.
PlaceResult OpenLevels(const QString& base, const QList<QByteArray>& levels, bool make, Descriptor& folder) {
    folder.reset(base.isEmpty() ? -1 : open(QFile::encodeName(base).constData(), kFolderOpenFlags));
    if (!folder.valid())
        return PlaceResult::Failed;
    for (const QByteArray& level : levels) {
        EntryKind kind;
        bool systemError;
        int next = OpenOwnFolderAt(folder.get(), level.constData(), kind, systemError);
        if (next < 0 && kind == EntryKind::Missing && make && !systemError) {
            // Made with the mode the user's own new folders get; someone who makes the name first wins,
            // and what they made is looked at like anything else already there.
            if (mkdirat(folder.get(), level.constData(), 0777) != 0 && errno != EEXIST) {
                folder.reset();
                return PlaceResult::Failed;
            }
            next = OpenOwnFolderAt(folder.get(), level.constData(), kind, systemError);
        }
        if (next < 0) {
            folder.reset();
            if (kind == EntryKind::Other)
                return PlaceResult::NotOwn;
            return PlaceResult::Failed; // missing, unreadable, or a file of the user's in the way
        }
        folder.reset(next);
    }
    return PlaceResult::Done;
}

// The folder that holds the last level of relative, opened level by level, and that level's name.
PlaceResult OpenParent(const QString& base, const QString& relative, Descriptor& folder, QByteArray& name) {
    QList<QByteArray> levels;
    if (!SplitLevels(relative, levels) || levels.isEmpty())
        return PlaceResult::Failed;
    name = levels.takeLast();
    return OpenLevels(base, levels, false, folder);
}

bool CopyInto(QIODevice& source, int fd) {
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 got = source.read(chunk.data(), chunk.size());
        if (got < 0)
            return false;
        if (got == 0)
            return source.atEnd();
        if (!WriteAll(fd, chunk.constData(), got))
            return false;
    }
}

// Removes name from folder when it still is the file that fd has open.
void RemoveIfStill(int folder, const char* name, int fd) {
    struct stat opened, named;
    if (fstat(fd, &opened) == 0 && fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        SameEntry(opened, named))
        unlinkat(folder, name, 0);
}

// Creates name in folder exclusively, never through a link, and fills it from source.
PlaceResult WriteNewAt(int folder, const char* name, QIODevice& source, mode_t mode) {
    Descriptor file(openat(folder, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (!file.valid())
        return errno == EEXIST ? PlaceResult::Taken : PlaceResult::Failed;
    if (!CopyInto(source, file.get())) {
        RemoveIfStill(folder, name, file.get());
        return PlaceResult::Failed;
    }
    if (!file.closeChecked()) {
        // The name is ours: nobody else could have taken it while it existed.
        unlinkat(folder, name, 0);
        return PlaceResult::Failed;
    }
    return PlaceResult::Done;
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
    const bool same =
        fstat(fd, &opened) == 0 && SameEntry(opened, before) && KindOf(opened) == EntryKind::OwnFile;
    const bool cut = same && ftruncate(fd, 0) == 0;
    close(fd);
    return cut;
}

bool RemoveName(const QString& path) {
    return !path.isEmpty() && unlink(QFile::encodeName(path).constData()) == 0;
}

namespace {

void RemoveEntryOfKind(const QString& path, EntryKind kind) {
    switch (kind) {
    case EntryKind::OwnFile:
        CutOwnFile(path);
        RemoveName(path);
        break;
    case EntryKind::Other:
        RemoveName(path);
        break;
    case EntryKind::OwnFolder:
    case EntryKind::Missing:
        break;
    }
}

} // namespace

void RemoveEntry(const QString& path) {
    RemoveEntryOfKind(path, InspectEntry(path));
}

void WipeFolder(const QString& folder, FolderWipe how) {
    if (InspectEntry(folder) != EntryKind::OwnFolder)
        return;
    const QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        const QString path = folder + QLatin1Char('/') + name;
        const EntryKind kind = InspectEntry(path);
        if (kind == EntryKind::OwnFolder)
            WipeFolder(path, how);
        else
            RemoveEntryOfKind(path, kind);
    }
    if (how == FolderWipe::RemoveFolders)
        rmdir(QFile::encodeName(folder).constData());
}

EntryKind InspectBelow(const QString& base, const QString& relative) {
    QList<QByteArray> levels;
    if (!SplitLevels(relative, levels))
        return EntryKind::Other;
    if (levels.isEmpty())
        return EntryKind::Other; // the chosen folder itself is the user's choice, not an entry below it
    Descriptor folder(base.isEmpty() ? -1 : open(QFile::encodeName(base).constData(), kFolderOpenFlags));
    if (!folder.valid())
        return EntryKind::Missing;
    const QByteArray name = levels.takeLast();
    for (const QByteArray& level : levels) {
        EntryKind kind;
        bool systemError;
        folder.reset(OpenOwnFolderAt(folder.get(), level.constData(), kind, systemError));
        // Below a missing level, or below a file of the user's, nothing can be; below anything else
        // nothing may be used.
        if (!folder.valid())
            return (kind == EntryKind::Missing && !systemError) || kind == EntryKind::OwnFile
                       ? EntryKind::Missing
                       : EntryKind::Other;
    }
    struct stat info;
    if (fstatat(folder.get(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? EntryKind::Missing : EntryKind::Other;
    return KindOf(info);
}

PlaceResult MakeFoldersBelow(const QString& base, const QString& relative) {
    QList<QByteArray> levels;
    if (!SplitLevels(relative, levels))
        return PlaceResult::Failed;
    Descriptor folder;
    return OpenLevels(base, levels, true, folder);
}

PlaceResult WriteNewFileBelow(const QString& base, const QString& relative, QIODevice& source) {
    Descriptor folder;
    QByteArray name;
    const PlaceResult opened = OpenParent(base, relative, folder, name);
    if (opened != PlaceResult::Done)
        return opened;
    return WriteNewAt(folder.get(), name.constData(), source, 0666);
}

PlaceResult ReplaceOwnFileBelow(const QString& base, const QString& relative, QIODevice& source) {
    Descriptor folder;
    QByteArray name;
    const PlaceResult opened = OpenParent(base, relative, folder, name);
    if (opened != PlaceResult::Done)
        return opened;
    struct stat old;
    if (fstatat(folder.get(), name.constData(), &old, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? WriteNewAt(folder.get(), name.constData(), source, 0666)
                               : PlaceResult::Failed;
    if (!S_ISREG(old.st_mode) || old.st_uid != getuid())
        return PlaceResult::NotOwn;

    // The new bytes go to a fresh name beside the old file, with the old file's permissions.
    QByteArray part;
    Descriptor file(MakePartFileAt(folder.get(), 0600, part));
    if (!file.valid())
        return PlaceResult::Failed;
    bool written = CopyInto(source, file.get()) && fchmod(file.get(), old.st_mode & 0777) == 0;
    if (!written) {
        RemoveIfStill(folder.get(), part.constData(), file.get());
        return PlaceResult::Failed;
    }
    if (!file.closeChecked()) {
        unlinkat(folder.get(), part.constData(), 0);
        return PlaceResult::Failed;
    }
    // Looked at once more just before it is replaced: what stands there now must still be that file.
    struct stat now;
    if (fstatat(folder.get(), name.constData(), &now, AT_SYMLINK_NOFOLLOW) != 0 || !SameEntry(now, old) ||
        !S_ISREG(now.st_mode) || now.st_uid != getuid()) {
        unlinkat(folder.get(), part.constData(), 0);
        return PlaceResult::NotOwn;
    }
    if (renameat(folder.get(), part.constData(), folder.get(), name.constData()) != 0) {
        unlinkat(folder.get(), part.constData(), 0);
        return PlaceResult::Failed;
    }
    return PlaceResult::Done;
}

int MakePartFileAt(int folder, unsigned mode, QByteArray& name) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        name = kPartFilePrefix + QByteArray::number(QRandomGenerator::global()->generate(), 16);
        const int fd = openat(folder, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                              mode_t(mode));
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

bool IsPartFileName(const QString& name) {
    const QLatin1String prefix(kPartFilePrefix);
    if (!name.startsWith(prefix) || name.size() == prefix.size() || name.size() > prefix.size() + 8)
        return false;
    for (int i = prefix.size(); i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

} // namespace platform
