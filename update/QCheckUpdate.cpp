#include "update/QCheckUpdate.h"

#include "app/GlobalData.h"

// No version source is configured yet, so the check ends the way an offline check does: at once and
// without a message.
QCheckUpdate::QCheckUpdate(QWidget* parent) : QDialog(parent) {
    setModal(true);
    g_bUserUpdateCheck = 0;
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}
