/*
 * Turns design units into widget pixels and picks the picture folder that fits the window factor.
 * Each coordinate is scaled on its own.
 */
#include "layout/ScaledGeometry.h"

#include "app/UiScale.h"

#include <QWidget>

const char* ImageSetName(float factor) {
    // Exact comparison works because 1, 1.25 and 1.5 have exact float values; 1.3 falls through to
    // null.
    if (factor == 1.0f)
        return "96-DPI";
    if (factor == 1.25f)
        return "120-DPI";
    if (factor >= 1.5f)
        return "144-DPI";
    return nullptr;
}

QString ImageSetFolder(float factor) {
    const char* set = ImageSetName(factor);
    return set ? QStringLiteral(":/images/") + QLatin1String(set) + QLatin1Char('/') : QString();
}

void ApplyScaledGeometry(QWidget* widget, const DesignRect& rect, float factor) {
    const int x = ScaleDesignValue(static_cast<float>(rect.x), factor);
    const int y = ScaleDesignValue(static_cast<float>(rect.y), factor);
    const int w = ScaleDesignValue(static_cast<float>(rect.w), factor);
    const int h = ScaleDesignValue(static_cast<float>(rect.h), factor);
    widget->setGeometry(x, y, w, h);
    // Replaces limits left by an earlier scaling, which could have clamped the size in
    // setGeometry.
    widget->setFixedSize(w, h);
    widget->move(x, y);
}

void ApplyScaledFixedSize(QWidget* window, int32_t width, int32_t height, float factor) {
    window->setFixedSize(ScaleDesignValue(static_cast<float>(width), factor),
                         ScaleDesignValue(static_cast<float>(height), factor));
}

void CenterWidgetInRect(QWidget* w, const QRect& r) {
    // For a width of 400 over a rectangle at x 100 and 850 wide, x becomes 225 + 100 = 325.
    w->move((r.width() - w->width()) / 2 + r.x(), (r.height() - w->height()) / 2 + r.y());
}
