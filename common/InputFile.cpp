#include "common/InputFile.h"

#include "common/Limits.h"

#include <QFile>

#include <new>

namespace lumivex {

InputFile::OpenResult InputFile::open(const QString& path) {
    close();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return OpenResult::CannotOpen;
    const qint64 size = file.size();
    if (size < 0)
        return OpenResult::CannotOpen;
    if (size > limits::kMaxInputFileSize)
        return OpenResult::TooLarge;
    // Not zero-filled: every byte is read into it below, or the file is refused.
    std::unique_ptr<uint8_t[]> bytes(size > 0 ? new (std::nothrow) uint8_t[size_t(size)] : nullptr);
    if (size > 0 && !bytes)
        return OpenResult::CannotOpen;
    qint64 got = 0;
    while (got < size) {
        const qint64 n = file.read(reinterpret_cast<char*>(bytes.get()) + got, size - got);
        if (n <= 0)
            return OpenResult::CannotOpen; // shortened or unreadable while it was read
        got += n;
    }
    m_bytes = std::move(bytes);
    m_size = size;
    m_open = true;
    return OpenResult::Ok;
}

void InputFile::close() {
    m_bytes.reset();
    m_size = 0;
    m_open = false;
}

} // namespace lumivex
