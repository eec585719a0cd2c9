#include "common/InputFile.h"

#include "common/Limits.h"

namespace lumivex {

InputFile::~InputFile() { close(); }

InputFile::OpenResult InputFile::open(const QString& path) {
    close();
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly))
        return OpenResult::CannotOpen;
    const qint64 size = m_file.size();
    if (size < 0 || size > limits::kMaxInputFileSize) {
        m_file.close();
        return OpenResult::TooLarge;
    }
    m_size = static_cast<size_t>(size);
    if (m_size > 0) {
        m_mapped = m_file.map(0, size, QFileDevice::MapPrivateOption);
        if (m_mapped) {
            m_data = m_mapped;
        } else {
            m_copy.resize(m_size);
            const qint64 got = m_file.read(reinterpret_cast<char*>(m_copy.data()), size);
            if (got != size) {
                m_copy.clear();
                m_file.close();
                m_size = 0;
                return OpenResult::CannotOpen;
            }
            m_data = m_copy.data();
        }
    }
    m_open = true;
    return OpenResult::Ok;
}

void InputFile::close() {
    if (m_mapped)
        m_file.unmap(m_mapped);
    m_mapped = nullptr;
    m_copy.clear();
    m_copy.shrink_to_fit();
    m_data = nullptr;
    m_size = 0;
    if (m_file.isOpen())
        m_file.close();
    m_open = false;
}

} // namespace lumivex
