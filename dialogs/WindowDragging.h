#pragma once
// Moving frameless windows with the mouse. Most windows are dragged by a strip along their top edge and
// share one program-wide flag (g_bDragging); the two conflict dialogs are dragged from anywhere and keep a
// flag of their own.
#include <QPoint>

class QMouseEvent;
class QWidget;

namespace dragging {

// Height of the title strip in design units.
constexpr int kTitleStripHeight = 30;

// Whether pos (window coordinates) lies in a title strip stripDesignWidth design units wide, both sides
// scaled by factor and truncated; the strip's last row and column still count as inside.
bool IsInTitleStrip(const QPoint& pos, int stripDesignWidth, float factor);

// The three title-strip handlers. Each window calls the base class's handler as its own order requires.
void TitleStripPress(QWidget* window, QMouseEvent* event, int stripDesignWidth, QPoint& dragOffset);
void TitleStripMove(QWidget* window, QMouseEvent* event, const QPoint& dragOffset);
void TitleStripRelease();

// Dragging from anywhere in the window, with the window's own flag; no base-class handler is involved.
void AnywherePress(QWidget* window, QMouseEvent* event, bool& dragging, QPoint& dragOffset);
void AnywhereMove(QWidget* window, QMouseEvent* event, const QPoint& dragOffset);
void AnywhereRelease(QWidget* window, QMouseEvent* event, bool& dragging, QPoint& dragOffset);

} // namespace dragging
