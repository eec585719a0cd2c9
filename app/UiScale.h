#pragma once
// Display factors: the start-up factor derived from the display, its quarter-step lowering, and the
// scaling of 96-DPI design values that every window layout uses.
#include <cstdint>

// The factor one quarter step below x: for x in (1, 5] the largest multiple of 0.25 strictly below x;
// exactly 0 gives 1.0; anything else (negative, (0, 1], above 5, not a number) gives 0.0, which callers
// turn into 1.0.
float StepDownUiScale(float x);

// The start-up factor for a display of the given horizontal DPI and work area: DPI / 96, lowered by
// quarter steps while an 850 x 600 window scaled by it does not fit the work area (never below 1.0 by
// stepping); a factor that cannot be stepped becomes 1.0. A factor below 1 that fits stays.
float StartupFactorFor(int dpiX, int workAreaWidth, int workAreaHeight);

// A design value scaled by a window factor: both in single precision, the product truncated toward zero.
int32_t ScaleDesignValue(float designValue, float factor);
