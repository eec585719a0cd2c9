#pragma once
// What a test that runs something as another user ("nobody") needs to know of the way there.
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <sys/stat.h>

namespace testsupport {

constexpr uid_t kNobody = 65534;

// The first folder on the way down to path that a user with no rights of its own may not pass through
// (path itself included); empty when that user reaches path. A test skips, naming it, rather than opening
// a folder it did not make.
inline QString folderClosedToOthers(const QString& path) {
    QString closed;
    for (QString folder = QFileInfo(path).absoluteFilePath();; folder = QFileInfo(folder).path()) {
        struct stat info;
        if (stat(QFile::encodeName(folder).constData(), &info) != 0 || !(info.st_mode & S_IXOTH))
            closed = folder;
        if (QFileInfo(folder).isRoot())
            return closed;
    }
}

} // namespace testsupport
