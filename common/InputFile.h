#pragma once
// A damaged input opened read-only and seen as one byte range. The file is never opened for writing.
// Files of kMaxInputFileSize or more are refused, so every offset into the view fits in 31 bits.
#include "common/ByteReader.h"

#include <QFile>
#include <QString>

#include <memory>
#include <vector>

namespace lumivex {

class InputFile {
public:
    InputFile() = default;
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    enum class OpenResult { Ok, CannotOpen, TooLarge };
    OpenResult open(const QString& path);
    bool isOpen() const { return m_open; }
    void close();

    int64_t size() const { return static_cast<int64_t>(m_size); }
    const uint8_t* data() const { return m_data; }
    ByteReader reader() const { return ByteReader(m_data, m_size); }

private:
    QFile m_file;
    const uint8_t* m_data = nullptr;
    size_t m_size = 0;
    uchar* m_mapped = nullptr;
    std::vector<uint8_t> m_copy; // used only where mapping is refused (pipes, special files)
    bool m_open = false;
};

} // namespace lumivex
