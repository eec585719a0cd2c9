#pragma once
// Names and places of saved outputs, shared by the save routine and its two conflict dialogs.
#include <QString>

#include <cstdint>

namespace saving {

// "Copy(n)_" + name.
QString CopyName(int n, const QString& name);

// The folder (ending in "/") that holds an output of this name and suffix below outputFolder (which ends
// in "/"), by lumivex::places::folderOfOutput.
QString TargetFolderFor(const QString& outputFolder, const QString& name, const QString& suffix);

// The folder the output being copied goes to (m_strTargetFolder), or, when the save named none, the one
// m_strTargetFileName and m_strCurrentSuffix put it in below m_strSaveFolder.
QString CurrentTargetFolder();

// Something (file, folder or link, even a dangling one) is at path, so a new file must not go there.
bool IsTaken(const QString& path);

// The first "Copy(n)_" + name in folder (ending in "/") that is not taken, counting on from counter and
// leaving counter at the number used.
QString NextFreeCopyName(const QString& folder, const QString& name, int32_t& counter);

// A single path component a user may give a new file or folder: not empty, not "." or "..", and without
// a path separator.
bool IsAcceptableName(const QString& name);

} // namespace saving
