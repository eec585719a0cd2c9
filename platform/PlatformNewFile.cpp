/*
 * Builds one output file in steps that end in a rename: create() walks down to the target folder
 * and opens a part file there, write() fills it, and keep() closes it and moves it to the wanted
 * name. Names are looked up relative to the open descriptor m_folder, so a folder renamed
 * meanwhile does not send the rename or the removal elsewhere. The first error stays in m_errno,
 * after which create() and write() fail and an unkept file cannot be kept.
 */
#include "platform/PlatformNewFile.h"

#include "platform/FileDescriptor.h"
#include "platform/PlatformFiles.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Gives `from` in folder the name `to`, never over an entry that has it. A file system that refuses
// RENAME_NOREPLACE gets a second name instead, which is just as refused where the name is taken, and the
// first name goes.
bool MoveWithoutReplacing(int folder, const char* from, const char* to) {
    if (renameat2(folder, from, folder, to, RENAME_NOREPLACE) == 0)
        return true;
    // Only these errors lead to the second way; any other, such as EEXIST for a taken name, is
    // final and stays in errno for keep() to record.
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return false;
    if (linkat(folder, from, folder, to, 0) != 0)
        return false;
    unlinkat(folder, from, 0);
    return true;
}

} // namespace

NewFile::~NewFile() {
    drop();
}

NewFile::NewFile(NewFile&& other) noexcept
    : m_folder(other.m_folder), m_fd(other.m_fd), m_name(std::move(other.m_name)),
      m_wanted(std::move(other.m_wanted)), m_kept(other.m_kept), m_errno(other.m_errno) {
    // The source lets go of both descriptors and the name, or its destructor would close them
    // again and unlink a file now owned here.
    other.m_folder = other.m_fd = -1;
    other.m_name.clear();
}

NewFile& NewFile::operator=(NewFile&& other) noexcept {
    if (this != &other) {
        drop();
        m_folder = other.m_folder;
        m_fd = other.m_fd;
        m_name = std::move(other.m_name);
        m_wanted = std::move(other.m_wanted);
        m_kept = other.m_kept;
        m_errno = other.m_errno;
        other.m_folder = other.m_fd = -1;
        other.m_name.clear();
    }
    return *this;
}

void NewFile::drop() {
    if (m_kept) {
        close();
        release();
    } else {
        remove();
    }
}

bool NewFile::fail(int systemError) {
    // The first cause wins: after ENOSPC, a later EBADF changes nothing. A zero errno becomes EIO,
    // so a failure never reads as success.
    if (m_errno == 0)
        m_errno = systemError ? systemError : EIO;
    return false;
}

void NewFile::release() {
    if (m_folder >= 0)
        ::close(m_folder);
    m_folder = -1;
}

bool NewFile::create(const QString& folder, const QString& relativePath) {
    if (m_folder >= 0 || m_errno != 0)
        return fail(EEXIST);
    const QList<QByteArray> parts = QFile::encodeName(relativePath).split('/');
    if (folder.isEmpty() || parts.isEmpty() || parts.last().isEmpty())
        return fail(ENOENT);
    m_folder = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (m_folder < 0)
        return fail(errno);
    // For "a/b/c.jpg" the loop enters a and b and leaves c.jpg to the steps below. A leading slash
    // gives an empty part and is refused. Folders already made stay when a later step fails.
    for (int i = 0; i + 1 < parts.size(); ++i) {
        const QByteArray& part = parts[i];
        if (part.isEmpty() || part == "." || part == "..")
            return fail(EINVAL);
        if (mkdirat(m_folder, part.constData(), 0777) != 0 && errno != EEXIST)
            return fail(errno);
        // A link in the folder's place is not followed: O_NOFOLLOW refuses it.
        const int inner = openat(m_folder, part.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (inner < 0)
            return fail(errno);
        ::close(m_folder);
        m_folder = inner;
    }
    // Nothing of the file's own name may exist, a link included (even one that points nowhere); keep()
    // looks again, as it takes the name.
    struct stat seen;
    if (fstatat(m_folder, parts.last().constData(), &seen, AT_SYMLINK_NOFOLLOW) == 0)
        return fail(EEXIST);
    if (errno != ENOENT)
        return fail(errno);
    QByteArray hidden;
    m_fd = MakePartFileAt(m_folder, 0666, hidden);
    if (m_fd < 0)
        return fail(errno);
    m_name = hidden;
    m_wanted = parts.last();
    return true;
}

bool NewFile::write(const void* data, int64_t size) {
    if (m_errno != 0 || m_fd < 0)
        return fail(EBADF);
    return WriteAll(m_fd, data, size) || fail(errno);
}

bool NewFile::close() {
    if (m_fd >= 0) {
        // Some file systems report a failed write only here.
        if (::close(m_fd) != 0 && errno != EINTR)
            fail(errno);
        // Linux frees the descriptor even when close() reports EINTR, so the call is not repeated.
        m_fd = -1;
    }
    return m_errno == 0 && !m_name.isEmpty();
}

bool NewFile::keep() {
    if (m_kept)
        return true;
    if (!close())
        return false;
    if (!MoveWithoutReplacing(m_folder, m_name.constData(), m_wanted.constData()))
        return fail(errno);
    // m_name follows the rename, so a later remove() unlinks the kept name and not the hidden one.
    m_name = m_wanted;
    m_kept = true;
    return true;
}

void NewFile::remove() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    // The name goes before release() closes m_folder, which unlinkat needs. m_errno is left alone,
    // so error() still tells the cause afterwards.
    if (m_folder >= 0 && !m_name.isEmpty())
        unlinkat(m_folder, m_name.constData(), 0);
    m_name.clear();
    m_kept = false;
    release();
}

QString NewFile::name() const {
    return QFile::decodeName(m_name);
}

WriteError NewFile::error() const {
    switch (m_errno) {
    case 0:
        return WriteError::None;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return WriteError::NoSpace;
    case ENAMETOOLONG:
        return WriteError::NameTooLong;
    default:
        return WriteError::Other;
    }
}

QString NewFile::errorText() const {
    return m_errno ? QString::fromLocal8Bit(std::strerror(m_errno)) : QString();
}

} // namespace platform
