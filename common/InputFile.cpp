#include "common/InputFile.h"

#include "common/CheckedMath.h"
#include "common/Limits.h"

#include <QFile>

#include <algorithm>
#include <atomic>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define LUMIVEX_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define LUMIVEX_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#define LUMIVEX_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define LUMIVEX_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#endif
#endif
#ifndef LUMIVEX_POISON
#define LUMIVEX_POISON(p, n) ((void)(p), (void)(n))
#define LUMIVEX_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace lumivex {

namespace {

std::atomic<InputFile::BeforeReadHook> g_beforeRead{nullptr};

// A new buffer has room for a file half as large again, in whole steps, so that the photos of one camera,
// whose sizes differ by scene, allocate once, not once for every larger one. The room never takes a
// buffer past what a thread may keep.
constexpr size_t kBufferStep = size_t(1) << 20;

size_t capacityFor(size_t size) {
    const size_t kept = size_t(limits::kMaxKeptInputBuffer);
    if (size >= kept)
        return size;
    const size_t withRoom = size + size / 2;
    const size_t rounded = (withRoom + kBufferStep - 1) / kBufferStep * kBufferStep;
    return std::min(rounded, kept);
}

} // namespace

// The buffers a thread keeps between its inputs. Memory of a kept buffer outside an open file is poisoned
// for the address sanitizer, so a read through a closed file's pointer is still caught.
struct InputFile::Shelf {
    bool keeping = false;
    std::vector<Buffer> buffers;
    ~Shelf() {
        for (Buffer& buffer : buffers)
            LUMIVEX_UNPOISON(buffer.bytes.get(), buffer.capacity);
    }
};

InputFile::Shelf& InputFile::shelf() {
    thread_local Shelf kept;
    return kept;
}

InputFile::Buffer InputFile::takeBuffer(size_t size) {
    Buffer buffer;
    if (size == 0)
        return buffer;
    Shelf& here = shelf();
    std::vector<Buffer>& kept = here.buffers;
    // The smallest kept buffer that holds the file.
    auto best = kept.end();
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        if (it->capacity >= size && (best == kept.end() || it->capacity < best->capacity))
            best = it;
    }
    if (best != kept.end()) {
        buffer = std::move(*best);
        kept.erase(best);
    } else {
        // Not zero-filled: every byte up to the file's size is read into it, or the file is refused. Memory
        // the system refuses is not a file that cannot be read: std::bad_alloc says so to the road.
        const size_t capacity = here.keeping ? capacityFor(size) : size;
        buffer.bytes.reset(new uint8_t[capacity]);
        buffer.capacity = capacity;
        LUMIVEX_POISON(buffer.bytes.get(), buffer.capacity);
    }
    LUMIVEX_UNPOISON(buffer.bytes.get(), size);
    return buffer;
}

void InputFile::giveBack(Buffer buffer) {
    if (!buffer.bytes)
        return;
    Shelf& here = shelf();
    if (!here.keeping || buffer.capacity > size_t(limits::kMaxKeptInputBuffer)) {
        LUMIVEX_UNPOISON(buffer.bytes.get(), buffer.capacity);
        return; // freed here
    }
    LUMIVEX_POISON(buffer.bytes.get(), buffer.capacity);
    std::vector<Buffer>& kept = here.buffers;
    kept.push_back(std::move(buffer));
    if (kept.size() > size_t(limits::kKeptInputBuffers)) {
        // The smallest one goes: the larger ones serve every file it could.
        auto smallest = std::min_element(kept.begin(), kept.end(), [](const Buffer& a, const Buffer& b) {
            return a.capacity < b.capacity;
        });
        LUMIVEX_UNPOISON(smallest->bytes.get(), smallest->capacity);
        kept.erase(smallest);
    }
}

void InputFile::keepBuffers() {
    shelf().keeping = true;
}

void InputFile::releaseKeptBuffers() {
    shelf().keeping = false;
    freeKeptBuffers();
}

void InputFile::freeKeptBuffers() {
    std::vector<Buffer>& kept = shelf().buffers;
    for (Buffer& buffer : kept)
        LUMIVEX_UNPOISON(buffer.bytes.get(), buffer.capacity);
    kept.clear();
    kept.shrink_to_fit();
}

size_t InputFile::keptBufferBytes() {
    size_t bytes = 0;
    for (const Buffer& buffer : shelf().buffers)
        bytes += buffer.capacity;
    return bytes;
}

void InputFile::setBeforeReadHook(BeforeReadHook hook) {
    g_beforeRead.store(hook);
}

namespace {

InputFile::OpenResult openAndMeasure(QFile& file, qint64& size) {
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return InputFile::OpenResult::CannotOpen;
    size = file.size();
    if (size < 0)
        return InputFile::OpenResult::CannotOpen;
    if (size > limits::kMaxInputFileSize)
        return InputFile::OpenResult::TooLarge;
    return InputFile::OpenResult::Ok;
}

} // namespace

InputFile::OpenResult InputFile::measure(const QString& path, int64_t& size) {
    QFile file(path);
    qint64 measured = 0;
    const OpenResult result = openAndMeasure(file, measured);
    size = result == OpenResult::Ok ? measured : 0;
    return result;
}

InputFile::OpenResult InputFile::open(const QString& path) {
    close();
    QFile file(path);
    qint64 size = 0;
    const OpenResult opened = openAndMeasure(file, size);
    if (opened != OpenResult::Ok)
        return opened;
    if (const BeforeReadHook hook = g_beforeRead.load())
        hook(path);
    Buffer buffer = takeBuffer(size_t(size));
    // One read takes the whole file; more only when the system hands it over in pieces.
    qint64 got = 0;
    while (got < size) {
        const qint64 n = file.read(reinterpret_cast<char*>(buffer.bytes.get()) + got, size - got);
        if (n <= 0) {
            giveBack(std::move(buffer));
            return OpenResult::CannotOpen; // shortened or unreadable while it was read
        }
        got += n;
    }
    m_buffer = std::move(buffer);
    m_size = size;
    m_open = true;
    return OpenResult::Ok;
}

InputFile::OpenResult FilePieces::open(const QString& path) {
    m_file.close();
    m_open = false;
    m_size = m_begin = m_count = 0;
    m_file.setFileName(path);
    qint64 size = 0;
    const InputFile::OpenResult opened = openAndMeasure(m_file, size);
    if (opened != InputFile::OpenResult::Ok)
        return opened;
    if (const InputFile::BeforeReadHook hook = g_beforeRead.load())
        hook(path);
    m_size = size;
    m_open = true;
    return opened;
}

ByteReader FilePieces::piece(int64_t at, int64_t n) {
    ByteReader none;
    none.fail();
    if (!m_open || at < 0 || n < 0 || !rangeInside(uint64_t(at), uint64_t(n), uint64_t(m_size)))
        return none;
    if (at >= m_begin && at - m_begin <= m_count && n <= m_count - (at - m_begin))
        return ByteReader(m_bytes.get() + (at - m_begin), size_t(n));
    const int64_t want = std::max(n, std::min(kReadAhead, m_size - at));
    if (want > m_capacity) {
        m_bytes.reset(new (std::nothrow) uint8_t[size_t(want)]);
        m_capacity = m_bytes ? want : 0;
    }
    m_count = 0;
    if (!m_bytes || !m_file.seek(at))
        return none;
    m_begin = at;
    while (m_count < want) {
        const qint64 got = m_file.read(reinterpret_cast<char*>(m_bytes.get()) + m_count, want - m_count);
        if (got <= 0)
            break;
        m_count += got;
    }
    // Fewer bytes than asked for: the file was shortened, or could not be read, meanwhile.
    if (m_count < n)
        return none;
    return ByteReader(m_bytes.get(), size_t(n));
}

void InputFile::close() {
    giveBack(std::move(m_buffer));
    m_buffer = Buffer();
    m_size = 0;
    m_open = false;
}

} // namespace lumivex
