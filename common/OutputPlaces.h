#pragma once
// Where the program's files lie: the process's own folder, the work folder the runs write to inside it,
// its subfolders for embedded thumbnails and rebuilt HEIC files (the same subfolders are made below a
// folder the outputs are saved to), and the JPEG engine's scratch folder. Every component takes these
// names from here.
#include "common/FileKind.h"

#include <QString>

namespace lumivex::places {

constexpr char kWorkFolderName[] = "RepairedFiles";
constexpr char kThumbnailFolderName[] = "Thumbnail Repaired";
constexpr char kHeicFolderName[] = "HEIC_Repaired";
constexpr char kScratchFolderName[] = "Corvane";

// This process's own folder: made on first use, fresh for this process alone and open to this user only
// (mode 0700), inside the user's private folder below the system's temporary folder (or its stand-in when
// another user holds that name); removed with all it holds when the process ends normally. Two processes
// at once (two runners, or the window and a runner) never share a file. Making it also removes the
// folders that ended processes left behind. Empty when no such folder can be made safely.
QString processFolderPath();

// The process folder stays when the process ends and is never taken for one left behind (a runner whose
// outputs stay for its caller). False when it cannot be marked so.
bool keepProcessFolder();

// The process folder + "/RepairedFiles"; empty without a process folder.
QString workFolderPath();

// The process folder + "/Corvane": the JPEG engine's scratch folder; empty without a process folder.
QString scratchFolderPath();

enum class OutputFolder { Top, Thumbnail, Heic };

// The subfolder's name followed by "/", or the empty text for the top.
QString subfolderOf(OutputFolder folder);

// Where an output lies by its name and kind: a rebuilt HEIC file in the HEIC folder whatever its name,
// an output named as an embedded thumbnail ("_[T1]", "_[t2]"...) in the thumbnail folder, anything else
// at the top.
OutputFolder folderOfOutput(const QString& name, FileKind kind);

// The output's path relative to the folder that holds the outputs: subfolderOf(folderOfOutput()) + name.
QString outputRelativePath(const QString& name, FileKind kind);

// The output's path below folder (which does not end in "/").
QString outputPath(const QString& folder, const QString& name, FileKind kind);

} // namespace lumivex::places
