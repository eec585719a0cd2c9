#pragma once
// The fixed layouts of the dialogs: a design size and one design rectangle per widget for English, with
// the rectangles that differ in other interface languages; scaled by the window factor when applied.
#include "layout/ScaledGeometry.h"

#include <cstdint>
#include <initializer_list>

class QWidget;

// One bit per interface language other than English.
namespace lang {
enum : uint16_t {
    DE = 1u << 0,
    FR = 1u << 1,
    IT = 1u << 2,
    ES = 1u << 3,
    JA = 1u << 4,
    CN = 1u << 5,
    KO = 1u << 6,
    DU = 1u << 7,
    BR = 1u << 8,
    HI = 1u << 9,
};
} // namespace lang

// The bit of the interface language whose flag is set (German first, Hindi last); 0 for English or none.
uint16_t CurrentLanguageBit();

struct LanguageRect {
    uint16_t languages;
    DesignRect rect;
};

// The rectangle of the current interface language: the first override naming it, else the English one.
DesignRect ForLanguage(const DesignRect& english, std::initializer_list<LanguageRect> overrides);

struct PlacedWidget {
    QWidget* widget;
    DesignRect rect;
};

// Fixes the dialog at its scaled design size, then places every widget.
void ApplyDialogLayout(QWidget* dialog, int designWidth, int designHeight,
                       std::initializer_list<PlacedWidget> widgets);
