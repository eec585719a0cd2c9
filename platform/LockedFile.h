#pragma once
// A file this process holds locked (flock). The system lets go of the lock when the process ends,
// however it ends, so a killed process never leaves one behind: whether anyone holds the lock tells a
// folder in use from one left over.
#include <QByteArray>
#include <QString>

namespace platform {

class LockedFile {
public:
    enum class Open {
        Existing,        // the file must be there
        CreateIfMissing, // made (mode 0600) when missing
        CreateNew,       // must not be there yet; made (mode 0600)
    };
    enum class Wait {
        No,
        Yes, // until the lock is free, or until an end signal is caught (SIGTERM, SIGHUP, SIGINT)
    };
    enum class Result {
        Held,    // this object now holds the lock
        Busy,    // another open file holds it (only without waiting)
        Missing, // no such file, and none was to be made
        Exists,  // CreateNew, and the name is taken
        Refused, // a link, a folder, another user's file, a file with more names, or an error
        Ended,   // Wait::Yes, and an end signal came before the lock was free
    };

    LockedFile() = default;
    ~LockedFile();
    LockedFile(const LockedFile&) = delete;
    LockedFile& operator=(const LockedFile&) = delete;

    // Opens path without following a link, as a regular file of this user with this one name only, and
    // locks it. On anything but Held nothing stays open.
    Result take(const QString& path, Open open, Wait wait);
    bool held() const { return m_fd >= 0; }
    // Lets go of the lock and closes the file.
    void release();

    // The whole contents while held; false when they are longer than maxBytes or cannot be read.
    bool read(QByteArray& bytes, qint64 maxBytes) const;
    // Replaces the contents, or adds to their end, while held.
    bool replace(const QByteArray& bytes);
    bool append(const QByteArray& bytes);

private:
    int m_fd = -1;
};

} // namespace platform
