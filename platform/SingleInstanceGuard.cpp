#include "platform/SingleInstanceGuard.h"

#include "platform/PlatformCore.h"

#include <QtDebug>

namespace platform {

SingleInstanceGuard::SingleInstanceGuard(const QString& key) : m_strKey(key) {}

SingleInstanceGuard::~SingleInstanceGuard() = default;

bool SingleInstanceGuard::Acquire() {
    const QString folder = PrivateTempPath();
    if (folder.isEmpty()) {
        qWarning() << "No private temporary folder; running without the single-instance guard.";
        return true;
    }
    m_lock = std::make_unique<QLockFile>(folder + QLatin1Char('/') + m_strKey + QStringLiteral(".lock"));
    // Only the owner's death makes a lock stale, never its age: the first instance may run for days.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0))
        return true;
    if (m_lock->error() == QLockFile::LockFailedError)
        return false;
    qWarning() << "Single-instance lock could not be made; running without it.";
    return true;
}

} // namespace platform
