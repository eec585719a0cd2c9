/*
 * Moves frameless windows by remembering where the pointer grabbed them and keeping that distance
 * constant. Press stores the offset, move applies it and release ends the drag. The strip handlers
 * share g_bDragging, while the others use the caller's flag.
 */
#include "dialogs/WindowDragging.h"

#include "app/GlobalData.h"
#include "app/UiScale.h"

#include <QMouseEvent>
#include <QWidget>

namespace dragging {

bool IsInTitleStrip(const QPoint& pos, int stripDesignWidth, float factor) {
    // At a factor of 1.5 a strip 500 units wide becomes 750 by 45 pixels, covering x from 0 to
    // 749.
    const int width = ScaleDesignValue(static_cast<float>(stripDesignWidth), factor);
    const int height = ScaleDesignValue(static_cast<float>(kTitleStripHeight), factor);
    return pos.x() >= 0 && pos.y() >= 0 && pos.x() < width && pos.y() < height;
}

void TitleStripPress(QWidget* window, QMouseEvent* event, int stripDesignWidth, QPoint& dragOffset) {
    if (event->button() != Qt::LeftButton)
        return;
    // Cleared first, so a press outside the strip cannot continue an earlier drag.
    g_bDragging = 0;
    if (IsInTitleStrip(event->pos(), stripDesignWidth, g_data.m_fDpiScale)) {
        g_bDragging = 1;
        dragOffset = event->globalPos() - window->frameGeometry().topLeft();
    }
}

void TitleStripMove(QWidget* window, QMouseEvent* event, const QPoint& dragOffset) {
    // The button is checked as well, so a flag left set does not move the window under a bare
    // pointer.
    if (g_bDragging && (event->buttons() & Qt::LeftButton)) {
        window->move(event->globalPos() - dragOffset);
        event->accept();
    }
}

void TitleStripRelease() {
    g_bDragging = 0;
}

void AnywherePress(QWidget* window, QMouseEvent* event, bool& dragging, QPoint& dragOffset) {
    if (event->button() == Qt::LeftButton) {
        dragging = true;
        dragOffset = event->globalPos() - window->frameGeometry().topLeft();
    }
    event->accept();
}

void AnywhereMove(QWidget* window, QMouseEvent* event, const QPoint& dragOffset) {
    if (event->buttons() & Qt::LeftButton)
        window->move(event->globalPos() - dragOffset);
    event->accept();
}

void AnywhereRelease(QWidget* window, QMouseEvent* event, bool& dragging, QPoint& dragOffset) {
    if (event->button() == Qt::LeftButton && dragging) {
        // Makes up any distance not yet covered: with the grab at (30, 10) and the release at (40,
        // 12), the window shifts by (10, 2).
        window->move(window->pos() + event->pos() - dragOffset);
        dragOffset = event->pos();
        dragging = false;
    }
}

} // namespace dragging
