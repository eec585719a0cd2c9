#pragma once
// Windows are laid out by code from rectangles in 96-DPI design units, multiplied by the window factor.
#include <cstdint>

class QWidget;

struct DesignRect {
    int32_t x, y, w, h;
};

// Places a widget at a design rectangle scaled by factor: setGeometry, then setFixedSize, then move.
void ApplyScaledGeometry(QWidget* widget, const DesignRect& rect, float factor);

// Fixes a window's size (minimum and maximum) to a design size scaled by factor; its position stays.
void ApplyScaledFixedSize(QWidget* window, int32_t width, int32_t height, float factor);
