#pragma once
// HEIC reconstruction routines of the repair engine (jpg_repair inherits them).
#include "common/EngineFileState.h"

#include <QString>

#include <cstdint>

class HeicReconstruction : public virtual lumivex::EngineFileState {
public:
    HeicReconstruction() = default;
    virtual ~HeicReconstruction() = default;
};
