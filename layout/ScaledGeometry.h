#pragma once
// Windows are laid out by code from rectangles in 96-DPI design units, multiplied by the window factor.
#include <cstdint>

#include <QString>

class QRect;
class QWidget;

// The picture set most windows choose by their factor: exactly 1 the 96-DPI set, exactly 1.25 the 120-DPI
// set, 1.5 or more the 144-DPI set; null (no pictures) for any other factor.
const char* ImageSetName(float factor);
// ":/images/" + that set + "/", or empty when the factor has no set.
QString ImageSetFolder(float factor);

struct DesignRect {
    int32_t x, y, w, h;
};

// Places a widget at a design rectangle scaled by factor: setGeometry, then setFixedSize, then move.
void ApplyScaledGeometry(QWidget* widget, const DesignRect& rect, float factor);

// Fixes a window's size (minimum and maximum) to a design size scaled by factor; its position stays.
void ApplyScaledFixedSize(QWidget* window, int32_t width, int32_t height, float factor);

// Moves w so that it is centred on r (integer halves, truncated toward zero); its size stays. Windows shown
// over another are centred on its geometry this way.
void CenterWidgetInRect(QWidget* w, const QRect& r);
