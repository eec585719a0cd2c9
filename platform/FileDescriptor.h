#pragma once
// What the platform layer's file code shares: a descriptor closed with its scope, and the one loop that
// writes a whole buffer.
#include <cerrno>
#include <cstdint>
#include <unistd.h>

namespace platform {

// A descriptor closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    void reset(int fd = -1) {
        if (m_fd >= 0)
            close(m_fd);
        m_fd = fd;
    }
    // Closes now; false when the close reported an error (a write that did not reach the disk).
    bool closeChecked() {
        const int fd = m_fd;
        m_fd = -1;
        return fd < 0 || close(fd) == 0;
    }

private:
    int m_fd;
};

// Writes every byte, going on after a partial write or an interruption. False on a failure, with errno
// saying why (EIO where the system wrote nothing and gave no reason).
inline bool WriteAll(int fd, const void* data, int64_t size) {
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t done = write(fd, bytes, size_t(size));
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0) {
            if (done == 0)
                errno = EIO;
            return false;
        }
        bytes += done;
        size -= done;
    }
    return true;
}

} // namespace platform
