#include "platform/SingleInstanceGuard.h"

#include <QtDebug>

namespace platform {

SingleInstanceGuard::SingleInstanceGuard(const QString& key, const QString& folder)
    : m_strKey(key), m_strFolder(folder) {}

SingleInstanceGuard::~SingleInstanceGuard() = default;

bool SingleInstanceGuard::Acquire() {
    m_lock = std::make_unique<QLockFile>(m_strFolder + QLatin1Char('/') + m_strKey + QStringLiteral(".lock"));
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
