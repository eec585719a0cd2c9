#pragma once
// Handing a folder, document or web address to the desktop's own opener.
#include <QString>

namespace platform {

// Shows a folder in the file browser; false when nothing could open it.
bool OpenFolder(const QString& path);

// Opens a web address in the user's browser; false when nothing could open it.
bool OpenWebPage(const QString& address);

// Opens a document (for example a PDF) with the application the desktop associates with it.
bool OpenDocument(const QString& path);

} // namespace platform
