/*
 * Keeps item widgets on their rows in two passes. A layout update or a scroll places those in view
 * at once through PlaceWidgetsInView; a layout update also queues PlaceAllWidgets on a timer,
 * which goes over the whole tree. Both passes use PlaceWidget, which lets the delegate place a
 * widget, remembers its offset from the row and reuses that offset for rows out of view.
 */
#include "mainwindow/MyTreeWidget.h"

#include <QAbstractItemDelegate>
#include <QTimer>
#include <QTreeWidgetItemIterator>

bool MyTreeWidget::PlaceWidget(const QModelIndex& index, QWidget* widget, bool exact) {
    const QRect rect = visualRect(index);
    // A row under a collapsed parent has no valid rectangle. Only a widget not yet hidden is
    // recorded, so one the program hid itself stays hidden when the row returns.
    if (!rect.isValid()) {
        if (!widget->isHidden()) {
            widget->hide();
            m_hiddenOutOfView.insert(widget, widget);
        }
        return false;
    }
    const auto hidden = m_hiddenOutOfView.find(widget);
    if (hidden != m_hiddenOutOfView.end()) {
        // The QPointer turns null when its widget is destroyed, so a new widget at the same
        // address is not shown by mistake.
        if (hidden.value() == widget)
            widget->show();
        m_hiddenOutOfView.erase(hidden);
    }
    if (exact || !m_bHaveOffset) {
        // The delegate's own placement for what can be seen; its offset serves the rows out of view.
        QStyleOptionViewItem option = viewOptions();
        option.rect = rect;
        if (QAbstractItemDelegate* delegate = itemDelegate(index))
            delegate->updateEditorGeometry(widget, option, index);
        // With a row at (200, 40) and its widget at (203, 41) the offset is (3, 1); a row at y 900
        // then gets its widget at y 901.
        m_delegateOffset = widget->pos() - rect.topLeft();
        m_bHaveOffset = true;
    } else {
        widget->move(rect.topLeft() + m_delegateOffset);
    }
    return rect.intersects(viewport()->rect());
}

void MyTreeWidget::PlaceWidgetsInView() {
    // Asking for rectangles can run a pending layout, which calls updateEditorGeometries and would
    // come back here.
    if (m_bPlacing)
        return;
    m_bPlacing = true;
    const QHash<QWidget*, QPersistentModelIndex> wereInView = m_inView;
    m_inView.clear();
    const int columns = columnCount();
    const int bottom = viewport()->height();
    for (QTreeWidgetItem* item = itemAt(0, 0); item; item = itemBelow(item)) {
        if (visualItemRect(item).top() > bottom)
            break;
        for (int column = 0; column < columns; ++column) {
            QWidget* widget = itemWidget(item, column);
            const QModelIndex index = indexFromItem(item, column);
            if (widget && PlaceWidget(index, widget, true))
                m_inView.insert(widget, index);
        }
    }
    // Widgets whose rows a change pushed out of view go with their rows.
    for (auto it = wereInView.begin(); it != wereInView.end(); ++it) {
        // The old key is only compared, not dereferenced, because its widget may have been deleted
        // or replaced since.
        if (m_inView.contains(it.key()) || !it.value().isValid() || indexWidget(it.value()) != it.key())
            continue;
        PlaceWidget(it.value(), it.key(), false);
    }
    m_bPlacing = false;
}

void MyTreeWidget::PlaceAllWidgets() {
    m_bFullPlacementQueued = false;
    m_sinceFullPlacement.start();
    m_bPlacing = true;
    const int columns = columnCount();
    for (QTreeWidgetItemIterator it(this); *it; ++it) {
        for (int column = 0; column < columns; ++column) {
            if (QWidget* widget = itemWidget(*it, column))
                PlaceWidget(indexFromItem(*it, column), widget, false);
        }
    }
    m_bPlacing = false;
    PlaceWidgetsInView();
}

void MyTreeWidget::rowsInserted(const QModelIndex& parent, int start, int end) {
    m_bInsertingRows = true;
    QTreeWidget::rowsInserted(parent, start, end);
    m_bInsertingRows = false;
}

void MyTreeWidget::updateEditorGeometries() {
    if (topLevelItemCount() == 0 || m_bInsertingRows)
        return;
    PlaceWidgetsInView();
    if (m_bFullPlacementQueued)
        return;
    m_bFullPlacementQueued = true;
    // A run adds rows at every pass of the event loop; placing thousands of widgets at each would cost
    // more than the rows themselves.
    const qint64 since = m_sinceFullPlacement.isValid() ? m_sinceFullPlacement.elapsed() : 1000;
    // If the last full pass began 50 ms ago, this one waits 150 ms; the first starts at the next
    // pass of the event loop.
    QTimer::singleShot(since >= 200 ? 0 : int(200 - since), this, [this] { PlaceAllWidgets(); });
}

void MyTreeWidget::scrollContentsBy(int dx, int dy) {
    QTreeWidget::scrollContentsBy(dx, dy);
    // Rows scrolled into view get their widgets checked at once.
    PlaceWidgetsInView();
}
