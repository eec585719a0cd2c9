#include "platform/PlatformNewFile.h"

#include "platform/FileDescriptor.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

NewFile::~NewFile() {
    close();
    release();
}

NewFile::NewFile(NewFile&& other) noexcept
    : m_folder(other.m_folder), m_fd(other.m_fd), m_name(std::move(other.m_name)), m_errno(other.m_errno) {
    other.m_folder = other.m_fd = -1;
    other.m_name.clear();
}

NewFile& NewFile::operator=(NewFile&& other) noexcept {
    if (this != &other) {
        close();
        release();
        m_folder = other.m_folder;
        m_fd = other.m_fd;
        m_name = std::move(other.m_name);
        m_errno = other.m_errno;
        other.m_folder = other.m_fd = -1;
        other.m_name.clear();
    }
    return *this;
}

bool NewFile::fail(int systemError) {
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
    // O_EXCL: nothing of that name may exist, a link included (even one that points nowhere).
    m_fd = openat(m_folder, parts.last().constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                  0666);
    if (m_fd < 0)
        return fail(errno);
    m_name = parts.last();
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
        m_fd = -1;
    }
    return m_errno == 0 && !m_name.isEmpty();
}

void NewFile::remove() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (m_folder >= 0 && !m_name.isEmpty())
        unlinkat(m_folder, m_name.constData(), 0);
    m_name.clear();
    release();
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
