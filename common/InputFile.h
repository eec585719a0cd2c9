#pragma once
// A damaged input opened read-only and seen as one byte range. The file is never opened for writing.
// Its bytes are read into memory when it is opened, so another process that shortens, rewrites or removes
// the file afterwards changes nothing here (a mapped file would fault on pages past its new end); a file
// that ends early while it is read is not opened. Files above kMaxInputFileSize are refused before
// anything is allocated.
#include "common/ByteReader.h"

#include <QString>

#include <memory>

namespace lumivex {

class InputFile {
public:
    InputFile() = default;
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    enum class OpenResult { Ok, CannotOpen, TooLarge };
    OpenResult open(const QString& path);
    bool isOpen() const { return m_open; }
    void close();

    int64_t size() const { return m_size; }
    const uint8_t* data() const { return m_bytes.get(); }
    ByteReader reader() const { return ByteReader(m_bytes.get(), size_t(m_size)); }

private:
    std::unique_ptr<uint8_t[]> m_bytes;
    int64_t m_size = 0;
    bool m_open = false;
};

} // namespace lumivex
