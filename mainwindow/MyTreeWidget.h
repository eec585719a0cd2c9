#pragma once
// The tree class of the main window's file list and repair tree.
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QHash>
#include <QKeyEvent>
#include <QPersistentModelIndex>
#include <QPoint>
#include <QPointer>
#include <QTreeWidget>

class MyTreeWidget : public QTreeWidget {
    Q_OBJECT

public:
    explicit MyTreeWidget(QWidget* parent = nullptr) : QTreeWidget(parent) {}

protected:
    // Space would tick or untick the current row behind the select-all box's back; it goes to the window.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Space) {
            event->ignore();
            return;
        }
        QTreeView::keyPressEvent(event);
    }
    // The trees offer no context menu.
    void contextMenuEvent(QContextMenuEvent*) override {}
    // Item widgets (the repair tree's links) are placed here instead of by the base class. The base
    // places every item widget at every inserted row, looking each row up from wherever its last lookup
    // ended, so a run of thousands of files slowed the window down with the square of its rows. It also
    // shows every widget it places, undoing the links a run has hidden.
    void updateEditorGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    // An inserted row lays the tree out again at the next pass, which places the widgets; placing them
    // here as well would lay the tree out once per inserted row.
    void rowsInserted(const QModelIndex& parent, int start, int end) override;

private:
    // Places the widgets whose rows are in view, and those that were in view at the last placement.
    void PlaceWidgetsInView();
    // Places every item widget; at most a few times a second, the widgets out of view being out of sight.
    void PlaceAllWidgets();
    // Places one widget; returns whether its row is in view. `exact`: by the delegate itself.
    bool PlaceWidget(const QModelIndex& index, QWidget* widget, bool exact);

    bool m_bPlacing = false;
    bool m_bInsertingRows = false;
    bool m_bFullPlacementQueued = false;
    QElapsedTimer m_sinceFullPlacement;
    QPoint m_delegateOffset;
    bool m_bHaveOffset = false;
    QHash<QWidget*, QPersistentModelIndex> m_inView;
    // Hidden because their rows are collapsed away, not by the program; shown again when the rows are.
    QHash<QWidget*, QPointer<QWidget>> m_hiddenOutOfView;
};
