#pragma once
// Per-file state shared by the engine's HEIC and RAW routines.
namespace lumivex {

struct EngineFileState {
    // 1: multi-byte values of the file under analysis are big-endian; 0: little-endian.
    int m_bBigEndian = 1;
};

} // namespace lumivex
