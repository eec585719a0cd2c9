#pragma once
// The tree class of the main window's file list and repair tree.
#include <QTreeWidget>

class MyTreeWidget : public QTreeWidget {
    Q_OBJECT

public:
    explicit MyTreeWidget(QWidget* parent = nullptr) : QTreeWidget(parent) {}
};
