/*
 * Turns local paths and web addresses into URLs for QDesktopServices; addresses are parsed
 * strictly, so a malformed one is not repaired.
 */
#include "platform/PlatformShell.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform {

bool OpenFolder(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool OpenWebPage(const QString& address) {
    return QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode));
}

bool OpenDocument(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace platform
