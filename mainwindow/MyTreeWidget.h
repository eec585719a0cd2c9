#pragma once
// The tree class of the main window's file list and repair tree.
#include <QContextMenuEvent>
#include <QKeyEvent>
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
};
