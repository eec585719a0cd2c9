#pragma once
// A start of the program that waits: the test holds the lock of the user's private folder as another
// start would while it sweeps, and sees when a process it started has the lock's file open, that is, has
// come to the wait.
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace testsupport {

class HeldLock {
public:
    // Makes path's folder (mode 0700) and the file where missing, and holds the file locked.
    explicit HeldLock(const QString& path) : m_path(path) {
        QDir().mkpath(QFileInfo(path).path());
        QFile::setPermissions(QFileInfo(path).path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        m_fd = open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_fd >= 0 && flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
            close(m_fd);
            m_fd = -1;
        }
    }
    ~HeldLock() {
        if (m_fd >= 0)
            close(m_fd);
    }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

    bool held() const { return m_fd >= 0; }

    // Whether nobody else could take the lock now: it is still this test's.
    bool stillHeld() const {
        const int other = open(QFile::encodeName(m_path).constData(), O_RDWR | O_CLOEXEC);
        if (other < 0)
            return false;
        const bool busy = flock(other, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        close(other);
        return busy;
    }

    // True once the process has the lock's file open; false when it ended first (a hang guard ends the
    // wait too).
    bool waitUntilOpenedBy(QProcess& process) const {
        const QString canonical = QFileInfo(m_path).canonicalFilePath();
        const QString fds = QStringLiteral("/proc/%1/fd").arg(process.processId());
        for (const QDeadlineTimer guard(120000); !guard.hasExpired();) {
            if (process.state() == QProcess::NotRunning)
                return false;
            for (const QFileInfo& fd :
                 QDir(fds).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
                if (fd.symLinkTarget() == canonical)
                    return true;
            }
            process.waitForFinished(2); // a pause that notices the end at once
        }
        return false;
    }

private:
    QString m_path;
    int m_fd = -1;
};

} // namespace testsupport
