#pragma once
// The fixed layouts of the dialogs: a design size and one design rectangle per widget, scaled by the
// window factor when applied.
#include "layout/ScaledGeometry.h"

#include <initializer_list>

class QWidget;

struct PlacedWidget {
    QWidget* widget;
    DesignRect rect;
};

// Fixes the dialog at its scaled design size, then places every widget.
void ApplyDialogLayout(QWidget* dialog, int designWidth, int designHeight,
                       std::initializer_list<PlacedWidget> widgets);
