#pragma once
// Arithmetic on offsets and sizes that come from files. Never wraps; callers test the result.
#include <cstdint>
#include <limits>

namespace lumivex {

// a + b into out; false (out untouched) when it would exceed 64 bits.
inline bool checkedAdd(uint64_t a, uint64_t b, uint64_t& out) {
    if (b > std::numeric_limits<uint64_t>::max() - a)
        return false;
    out = a + b;
    return true;
}

inline bool checkedMul(uint64_t a, uint64_t b, uint64_t& out) {
    if (a != 0 && b > std::numeric_limits<uint64_t>::max() / a)
        return false;
    out = a * b;
    return true;
}

// Whether [offset, offset + length) lies inside a range of `size` bytes, for any 64-bit inputs.
inline bool rangeInside(uint64_t offset, uint64_t length, uint64_t size) {
    return offset <= size && length <= size - offset;
}

} // namespace lumivex
