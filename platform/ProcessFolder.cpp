#include "platform/ProcessFolder.h"

#include "platform/PlatformCore.h"
#include "platform/PlatformFiles.h"

#include <QDir>
#include <QFile>

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

QString InFolder(const QString& folder, const char* name) {
    return folder + QLatin1Char('/') + QLatin1String(name);
}

} // namespace

ProcessFolder::ProcessFolder(const QString& privateFolder) : m_strPrivate(privateFolder) {
    if (privateFolder.isEmpty() || InspectEntry(privateFolder) != EntryKind::OwnFolder)
        return;
    // Without the private lock a sweep could run between mkdtemp and the lock below: make the folder, but
    // leave the sweeping to a later process.
    LockedFile privateLock;
    const LockedFile::Result waited = privateLock.take(
        InFolder(privateFolder, kPrivateLockName), LockedFile::Open::CreateIfMissing, LockedFile::Wait::Yes);
    // Asked to end while another process held the lock: nothing is made, the process ends as it would.
    if (waited == LockedFile::Result::Ended)
        return;
    const bool sweep = waited == LockedFile::Result::Held;
    QByteArray name = QFile::encodeName(privateFolder + QLatin1Char('/') +
                                        QLatin1String(kProcessFolderPrefix) + QStringLiteral("XXXXXX"));
    if (!mkdtemp(name.data()))
        return;
    const QString made = QFile::decodeName(name);
    if (m_hold.take(InFolder(made, kProcessLockName), LockedFile::Open::CreateNew, LockedFile::Wait::No) !=
        LockedFile::Result::Held) {
        WipeFolder(made, FolderWipe::RemoveFolders);
        return;
    }
    m_strPath = made;
    if (sweep)
        SweepEndedProcessFolders(privateFolder);
}

ProcessFolder::~ProcessFolder() {
    if (!m_strPath.isEmpty() && !m_bKept)
        WipeFolder(m_strPath, FolderWipe::RemoveFolders);
    m_hold.release();
    if (!m_strPath.isEmpty() && !m_bKept && IsStandInTempFolder(m_strPrivate)) {
        // Empty folders that Qt made below the temporary folder go too (the runtime folder when
        // XDG_RUNTIME_DIR is not set); anything with contents keeps the stand-in.
        RemoveName(InFolder(m_strPrivate, kPrivateLockName));
        const QStringList folders =
            QDir(m_strPrivate).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
        for (const QString& folder : folders)
            rmdir(QFile::encodeName(m_strPrivate + QLatin1Char('/') + folder).constData());
        rmdir(QFile::encodeName(m_strPrivate).constData());
    }
}

bool ProcessFolder::keep() {
    if (m_strPath.isEmpty())
        return false;
    if (!m_bKept) {
        LockedFile mark;
        const LockedFile::Result made = mark.take(InFolder(m_strPath, kKeptMarkName),
                                                  LockedFile::Open::CreateIfMissing, LockedFile::Wait::No);
        m_bKept = made == LockedFile::Result::Held;
    }
    return m_bKept;
}

int SweepEndedProcessFolders(const QString& privateFolder) {
    int removed = 0;
    const QStringList names =
        QDir(privateFolder)
            .entryList({QLatin1String(kProcessFolderPrefix) + QLatin1Char('*')},
                       QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QString& name : names) {
        const QString folder = privateFolder + QLatin1Char('/') + name;
        if (InspectEntry(folder) != EntryKind::OwnFolder ||
            InspectEntry(InFolder(folder, kKeptMarkName)) != EntryKind::Missing)
            continue;
        // Held here means nobody else holds it: its process has ended. The lock stays ours while the
        // folder goes, so nothing can take the folder up meanwhile.
        LockedFile lock;
        if (lock.take(InFolder(folder, kProcessLockName), LockedFile::Open::Existing, LockedFile::Wait::No) !=
            LockedFile::Result::Held)
            continue;
        WipeFolder(folder, FolderWipe::RemoveFolders);
        if (InspectEntry(folder) == EntryKind::Missing)
            ++removed;
    }
    return removed;
}

} // namespace platform
