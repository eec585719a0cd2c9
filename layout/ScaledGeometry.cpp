#include "layout/ScaledGeometry.h"

#include "app/UiScale.h"

#include <QWidget>

void ApplyScaledGeometry(QWidget* widget, const DesignRect& rect, float factor) {
    const int x = ScaleDesignValue(static_cast<float>(rect.x), factor);
    const int y = ScaleDesignValue(static_cast<float>(rect.y), factor);
    const int w = ScaleDesignValue(static_cast<float>(rect.w), factor);
    const int h = ScaleDesignValue(static_cast<float>(rect.h), factor);
    widget->setGeometry(x, y, w, h);
    widget->setFixedSize(w, h);
    widget->move(x, y);
}

void ApplyScaledFixedSize(QWidget* window, int32_t width, int32_t height, float factor) {
    window->setFixedSize(ScaleDesignValue(static_cast<float>(width), factor),
                         ScaleDesignValue(static_cast<float>(height), factor));
}
