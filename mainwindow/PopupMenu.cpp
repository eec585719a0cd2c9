/*
 * Moves a menu just before it is shown, since its final position and size hint are known by then.
 */
#include "mainwindow/PopupMenu.h"

#include "app/GlobalData.h"
#include "mainwindow/BrowseRepairDlg.h"

PopupMenu::PopupMenu(QWidget* owner, bool rightAlign, QWidget* parent)
    : QMenu(parent), m_pOwner(owner), m_bRightAlign(rightAlign) {
    setMouseTracking(true);
}

void PopupMenu::showEvent(QShowEvent* event) {
    const float f = g_data.m_fDpiScale;
    // Every sum in single precision, truncated once at the end.
    const int lowered = static_cast<int>(static_cast<float>(y()) + 12.0f * f);
    // A right-aligned menu without a visible main window stays where it is, not even lowered.
    if (!m_bRightAlign) {
        move(x(), lowered);
    } else if (g_pBrowseRepairDlg && g_pBrowseRepairDlg->isVisible()) {
        const QWidget* window = g_pBrowseRepairDlg;
        // At factor 1, a window at x 100, 800 wide, puts a 150-wide menu at 732.
        const int left = static_cast<int>(static_cast<float>(window->x() + window->width()) -
                                          (18.0f * f + static_cast<float>(sizeHint().width())));
        move(left, lowered);
    }
    QMenu::showEvent(event);
}
