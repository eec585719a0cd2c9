#pragma once
// Entries of the program's own folders seen and changed without following links: what the work-folder
// wiper and the checks of a work folder need. A name in a folder may be a link, or a second name of a file
// that lives elsewhere; writing through such a name would change a file that is not ours to change.
#include <QString>

namespace platform {

enum class EntryKind {
    Missing,   // nothing by that name
    OwnFolder, // a real folder (not a link to one) that belongs to this user
    OwnFile,   // a regular file of this user with this one name only
    Other,     // anything else: a link, a file with more names, another user's entry, a device, a pipe
};

// What the name itself is; a link is never followed.
EntryKind InspectEntry(const QString& path);

// Cuts an OwnFile to zero length. Anything else is refused (false) untouched, also when the entry was
// swapped for another since it was inspected: the file is opened without following a link and checked
// again once it is open.
bool CutOwnFile(const QString& path);

// Removes the name, never a folder: a file with other names keeps its data under them, and a link's
// target stays as it is.
bool RemoveName(const QString& path);

enum class FolderWipe {
    KeepFolders,   // the folder and its subfolders stay, empty of files
    RemoveFolders, // the emptied folders go too, the folder itself last
};

// Empties an OwnFolder: every OwnFile below it is cut and its name removed, anything else only loses its
// name; a subfolder of this user is emptied the same way, anything else is never entered. A folder that
// is not an OwnFolder is left alone. What cannot be removed stays, and the walk goes on.
void WipeFolder(const QString& folder, FolderWipe how);

} // namespace platform
