#pragma once
// The update-check window. Its constructor performs the whole check; the window itself is never shown.
#include <QDialog>

class QCheckUpdate : public QDialog {
    Q_OBJECT

public:
    explicit QCheckUpdate(QWidget* parent);
};
