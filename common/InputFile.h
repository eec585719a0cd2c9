#pragma once
// A damaged input opened read-only and seen as one byte range. The file is never opened for writing.
// Its bytes are read into memory when it is opened, so another process that shortens, rewrites or removes
// the file afterwards changes nothing here (a mapped file would fault on pages past its new end); a file
// that ends early while it is read is not opened. Files above kMaxInputFileSize are refused before
// anything is allocated; memory the system refuses for a file's bytes throws std::bad_alloc.
//
// A thread that runs a repair run keeps the memory of closed files for its next inputs (keepBuffers):
// a run reads one file after another, and memory whose pages are already in place is far cheaper to read
// into than fresh memory. It keeps at most kKeptInputBuffers buffers of at most kMaxKeptInputBuffer
// bytes each (a larger one is freed when its file is closed) until releaseKeptBuffers, or freeKeptBuffers
// after a file whose repair the system refused memory. On any other thread a file's memory is freed when
// it is closed.
#include "common/ByteReader.h"

#include <QFile>
#include <QString>

#include <cstddef>
#include <memory>

namespace lumivex {

class InputFile {
public:
    InputFile() = default;
    ~InputFile() { close(); }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    enum class OpenResult { Ok, CannotOpen, TooLarge };
    OpenResult open(const QString& path);
    bool isOpen() const { return m_open; }
    // What open() would answer for the file, and its size when Ok, without reading it: for a caller
    // that hands the path on to a reader of its own.
    static OpenResult measure(const QString& path, int64_t& size);
    // Gives the memory back to the calling thread's kept buffers; data() is gone after it.
    void close();

    int64_t size() const { return m_size; }
    const uint8_t* data() const { return m_open ? m_buffer.bytes.get() : nullptr; }
    ByteReader reader() const { return ByteReader(data(), size_t(m_size)); }
    // The bytes held, to be changed in memory only (the file is never written): a repair that takes a
    // damaged table's bytes from elsewhere.
    uint8_t* heldBytes() { return m_open ? m_buffer.bytes.get() : nullptr; }

    // From now on the calling thread keeps the memory of the files it closes for its next files.
    static void keepBuffers();
    // Frees the buffers the calling thread keeps, and keeps none from now on (the end of a run).
    static void releaseKeptBuffers();
    // Frees the buffers the calling thread keeps, and goes on keeping those of the files it closes next.
    static void freeKeptBuffers();
    // Bytes held by the calling thread's kept buffers, not counting those of open files.
    static size_t keptBufferBytes();

    // Tests only: called with the path once the file is open and its size taken, before a byte is read,
    // so that a test can change the file at that very moment. Null (the default) calls nothing.
    using BeforeReadHook = void (*)(const QString& path);
    static void setBeforeReadHook(BeforeReadHook hook);

private:
    struct Buffer {
        std::unique_ptr<uint8_t[]> bytes;
        size_t capacity = 0;
    };
    struct Shelf;
    static Shelf& shelf();
    static Buffer takeBuffer(size_t size);
    static void giveBack(Buffer buffer);

    Buffer m_buffer;
    int64_t m_size = 0;
    bool m_open = false;
};

// A file opened read-only whose bytes are read where they are asked for, for a reader that needs a few
// segments of a file that may be large and passes over the rest by their lengths. Its size is taken
// when it is opened (refused above kMaxInputFileSize, as InputFile does); a piece beyond it, or one the
// file no longer holds because it was shortened meanwhile, is not handed out. The before-read hook of
// InputFile is called here too, once the file is measured.
class FilePieces {
public:
    FilePieces() = default;
    FilePieces(const FilePieces&) = delete;
    FilePieces& operator=(const FilePieces&) = delete;

    InputFile::OpenResult open(const QString& path);
    int64_t size() const { return m_size; }
    // The n bytes at `at`, valid until the next call; a failed reader where they cannot be had. Each read
    // takes up to kReadAhead bytes, so that the segments behind the one asked for come with it.
    ByteReader piece(int64_t at, int64_t n);

    static constexpr int64_t kReadAhead = int64_t(64) << 10;

private:
    QFile m_file;
    bool m_open = false;
    int64_t m_size = 0;
    std::unique_ptr<uint8_t[]> m_bytes;
    int64_t m_capacity = 0;
    int64_t m_begin = 0; // the file's bytes [m_begin, m_begin + m_count) are in m_bytes
    int64_t m_count = 0;
};

} // namespace lumivex
