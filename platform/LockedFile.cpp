#include "platform/LockedFile.h"

#include "platform/EndSignals.h"
#include "platform/FileDescriptor.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {
// The longest pause between two tries for a held lock: how late a waiting start notices it is free.
constexpr int kLongestPauseMs = 50;
} // namespace

LockedFile::~LockedFile() {
    release();
}

LockedFile::Result LockedFile::take(const QString& path, Open open, Wait wait) {
    release();
    if (path.isEmpty())
        return Result::Missing;
    const QByteArray native = QFile::encodeName(path);
    int flags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    if (open == Open::CreateIfMissing)
        flags |= O_CREAT;
    else if (open == Open::CreateNew)
        flags |= O_CREAT | O_EXCL;
    int fd;
    do {
        fd = ::open(native.constData(), flags, 0600);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (errno == ENOENT)
            return Result::Missing;
        return errno == EEXIST ? Result::Exists : Result::Refused;
    }
    // O_NOFOLLOW refused a link by the name itself; the file that was opened must be ours alone.
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != getuid() || info.st_nlink != 1) {
        ::close(fd);
        return Result::Refused;
    }
    // Never a blocking flock: the end-signal handler restarts it, so a process asked to end would wait
    // for the lock regardless. Tries again between short waits that an end signal cuts short.
    int locked = flock(fd, LOCK_EX | LOCK_NB);
    for (int pause = 1; locked != 0 && (errno == EINTR || (errno == EWOULDBLOCK && wait == Wait::Yes));
         pause = std::min(pause * 2, kLongestPauseMs)) {
        if (errno != EINTR && WaitForEndSignal(pause)) {
            ::close(fd);
            return Result::Ended;
        }
        locked = flock(fd, LOCK_EX | LOCK_NB);
    }
    if (locked != 0) {
        const bool busy = errno == EWOULDBLOCK;
        ::close(fd);
        return busy ? Result::Busy : Result::Refused;
    }
    m_fd = fd;
    return Result::Held;
}

void LockedFile::release() {
    if (m_fd >= 0)
        ::close(m_fd); // closing the last descriptor lets go of the lock
    m_fd = -1;
}

bool LockedFile::read(QByteArray& bytes, qint64 maxBytes) const {
    bytes.clear();
    struct stat info;
    if (m_fd < 0 || fstat(m_fd, &info) != 0 || info.st_size < 0 || info.st_size > maxBytes)
        return false;
    bytes.resize(int(info.st_size));
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = pread(m_fd, bytes.data() + done, size_t(bytes.size() - done), done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break; // shorter than it said: what is there is all there is
        done += n;
    }
    bytes.truncate(int(done));
    return true;
}

bool LockedFile::replace(const QByteArray& bytes) {
    return m_fd >= 0 && ftruncate(m_fd, 0) == 0 && lseek(m_fd, 0, SEEK_SET) == 0 &&
           WriteAll(m_fd, bytes.constData(), bytes.size());
}

bool LockedFile::append(const QByteArray& bytes) {
    return m_fd >= 0 && lseek(m_fd, 0, SEEK_END) >= 0 && WriteAll(m_fd, bytes.constData(), bytes.size());
}

} // namespace platform
