#include "app/UiScale.h"

#include <cmath>

namespace {

// The design size of the main window, which the start-up factor must fit on the work area.
constexpr float kMainDesignWidth = 850.0f;
constexpr float kMainDesignHeight = 600.0f;

// Truncates toward zero and reads the result as unsigned 32-bit, as the size comparison does. Saturates
// instead of overflowing for absurd factors (a display reporting a huge DPI).
uint32_t TruncatedUnsigned(float value) {
    if (!(value > 0.0f))
        return 0;
    if (value >= 4294967295.0f)
        return UINT32_MAX;
    return static_cast<uint32_t>(value);
}

} // namespace

float StepDownUiScale(float x) {
    if (x == 0.0f)
        return 1.0f;
    if (!(x > 1.0f && x <= 5.0f))
        return 0.0f;
    // x * 4 is exact in single precision, so ceil finds the quarter at or above x without rounding error.
    return std::ceil(x * 4.0f) / 4.0f - 0.25f;
}

float StartupFactorFor(int dpiX, int workAreaWidth, int workAreaHeight) {
    float factor = static_cast<float>(dpiX) / 96.0f;
    const uint32_t width = workAreaWidth > 0 ? static_cast<uint32_t>(workAreaWidth) : 0;
    const uint32_t height = workAreaHeight > 0 ? static_cast<uint32_t>(workAreaHeight) : 0;
    if (factor != 1.0f) {
        while (TruncatedUnsigned(kMainDesignHeight * factor) > height ||
               TruncatedUnsigned(kMainDesignWidth * factor) > width) {
            factor = StepDownUiScale(factor);
            if (factor == 1.0f)
                break;
        }
    }
    if (factor == 0.0f)
        factor = 1.0f;
    return factor;
}

int32_t ScaleDesignValue(float designValue, float factor) {
    const float product = designValue * factor;
    if (!(product > -2147483648.0f && product < 2147483647.0f))
        return 0;
    return static_cast<int32_t>(product);
}
