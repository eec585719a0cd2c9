#pragma once
// Preview extractors of camera RAW and TIFF files (jpg_repair inherits them).
#include "common/EngineFileState.h"

#include <QString>

class RawPreviewExtraction : public virtual lumivex::EngineFileState {
public:
    RawPreviewExtraction() = default;
    virtual ~RawPreviewExtraction() = default;
};
