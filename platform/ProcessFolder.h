#pragma once
// The folder of one running process inside the user's private folder: "session-XXXXXX", mode 0700. The
// process holds a lock on a file in it for as long as it lives (the system lets go of it however the
// process ends), so a folder whose lock nobody holds belongs to a process that has ended: the next process
// to make its folder removes it. A folder marked kept stays for good.
#include "platform/LockedFile.h"

#include <QString>

namespace platform {

// Names inside the private folder and inside each process folder.
constexpr char kProcessFolderPrefix[] = "session-";
constexpr char kProcessLockName[] = ".process-lock";
constexpr char kKeptMarkName[] = ".kept";
// Held while a process makes and locks its folder, and while it sweeps: a folder that is made but not
// yet locked is never taken for one left over.
constexpr char kPrivateLockName[] = ".folders-lock";

class ProcessFolder {
public:
    // Makes the folder and takes its lock, then removes the folders of ended processes. Invalid when no
    // folder could be made safely, or when an end signal came while another process held the private
    // folder's lock (platform::CaughtEndSignal tells).
    explicit ProcessFolder(const QString& privateFolder);
    // Removes the folder with all it holds, unless kept; a stand-in private folder goes too once empty.
    ~ProcessFolder();
    ProcessFolder(const ProcessFolder&) = delete;
    ProcessFolder& operator=(const ProcessFolder&) = delete;

    bool isValid() const { return !m_strPath.isEmpty(); }
    QString path() const { return m_strPath; }

    // The folder stays when the process ends, and no later process takes it for one left over.
    bool keep();

private:
    QString m_strPrivate;
    QString m_strPath;
    LockedFile m_hold;
    bool m_bKept = false;
};

// Inside privateFolder, removes every process folder of this user whose lock nobody holds and that is not
// kept, without following a link (the wiper's rules); another user's entry, a link, a folder in use, a
// kept folder, one without a lock file (an older copy of the program may be using it) and one that is not
// named as a process folder stay. The caller holds the private folder's lock. Returns how many it removed.
int SweepEndedProcessFolders(const QString& privateFolder);

} // namespace platform
