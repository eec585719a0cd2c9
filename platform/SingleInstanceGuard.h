#pragma once
// Lets only one instance of the program run per user. A lock file in the user's private temporary folder
// holds the owner's process id; a lock left behind by a killed instance is recognised as stale and taken
// over, so a crash never locks the user out (a named shared-memory segment would outlive the process).
#include <QLockFile>
#include <QString>

#include <memory>

namespace platform {

class SingleInstanceGuard {
public:
    // key: a fixed name shared by every build that must guard against the others; folder: the user's
    // private temporary folder, which holds the lock.
    SingleInstanceGuard(const QString& key, const QString& folder);
    ~SingleInstanceGuard();

    // True when this process now holds the guard. False only when another live instance holds it; when
    // the lock cannot be made at all the program runs unguarded rather than refusing to start.
    bool Acquire();

private:
    QString m_strKey;
    QString m_strFolder;
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace platform
