#pragma once
// A drop-down menu that opens a little lower than Qt would put it below its button and, when asked to,
// with its right edge just inside the main window's right edge.
#include <QMenu>

class PopupMenu : public QMenu {
    Q_OBJECT

public:
    PopupMenu(QWidget* owner, bool rightAlign, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* m_pOwner;
    bool m_bRightAlign;
};
