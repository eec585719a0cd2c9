#pragma once
// Entries seen and changed without following links: what the work-folder wiper and the checks of a work
// folder need, and the saving of outputs into a folder the user chose. A name in a folder may be a link, or
// a second name of a file that lives elsewhere; writing through such a name would change a file that is
// not ours to change.
#include <QByteArray>
#include <QString>

class QIODevice;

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

// Removes one entry the way the wiper does: an OwnFile is cut to zero length and loses its name, anything
// else only loses its name. An OwnFolder, and a name that is missing, are left as they are.
void RemoveEntry(const QString& path);

enum class FolderWipe {
    KeepFolders,   // the folder and its subfolders stay, empty of files
    RemoveFolders, // the emptied folders go too, the folder itself last
};

// Empties an OwnFolder: a subfolder of this user is emptied the same way, every other entry is removed as
// RemoveEntry does and never entered. A folder that is not an OwnFolder is left alone. What cannot be
// removed stays, and the walk goes on.
void WipeFolder(const QString& folder, FolderWipe how);

// Saving into a folder the user chose. The chosen folder (base) is taken as the user gave it; every name
// below it is looked at, made and opened one level at a time without following a link, so nothing that
// someone else put there - a link, or a file or folder of another user - is ever written through or into.
// relative names the levels below base, separated by '/'; empty levels are skipped, "." and ".." refused.
enum class PlaceResult {
    Done,   // the folders are there, or the file is written
    Taken,  // a new file was asked for and something already has its name
    NotOwn, // a level or the target is a link, a file or folder of another user, a device or a pipe
    Failed, // the system refused: a missing level, no permission, no room, or a file of the user's where
            // a folder belongs
};

// What relative below base is, each level seen without following a link. Below a level that is missing
// or a file of the user's the answer is Missing; below any other level that is not a real folder of the
// user's it is Other.
EntryKind InspectBelow(const QString& base, const QString& relative);

// Makes the missing levels of relative below base, with the mode the user's new folders get (0777 less
// the umask). Every level that is already there must be a real folder of the user's.
PlaceResult MakeFoldersBelow(const QString& base, const QString& relative);

// Writes what is left to read of source into a new file at relative below base (0666 less the umask),
// created exclusively: whatever already has the name is never replaced (Taken). A file left half
// written by a failure is removed again.
PlaceResult WriteNewFileBelow(const QString& base, const QString& relative, QIODevice& source);

// Replaces a regular file of the user's at relative below base with what is left to read of source. The
// bytes go into a new file beside it, which takes the name only once complete, so on any failure the old
// file stays as it was, and another name of the old file keeps the old bytes. A link, a folder or another
// user's file at the name is left alone (NotOwn); a name that has gone meanwhile gets a new file.
PlaceResult ReplaceOwnFileBelow(const QString& base, const QString& relative, QIODevice& source);

// A file being written stands under a hidden name of its own beside where it goes: ".lumivex-" and
// hex digits, with no extension, so never the name of an output. Made with O_CREAT | O_EXCL | O_NOFOLLOW
// (a fresh name is tried where one is taken); the descriptor, open for writing, or -1 with errno set.
int MakePartFileAt(int folder, unsigned mode, QByteArray& name);
// Whether name (one level, no folder) is such a hidden name: what a process killed while writing left.
bool IsPartFileName(const QString& name);

} // namespace platform
