#include "raw/RawPreviewExtraction.h"
