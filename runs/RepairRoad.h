#pragma once
// The road of one input file through the engines, shared by the repair run and the headless runner.
#include "common/OutputFile.h"
#include "common/RepairOutput.h"
#include "common/RowReason.h"
#include "common/RowStatus.h"

#include <QString>
#include <QStringList>

namespace lumivex::runs {

// Whether the file list takes a file of this suffix (any letter case): JPG, JPEG, HEIC and the RAW and
// TIFF suffixes of the preview extractors (lumivex::listedKindOfSuffix).
bool IsRepairableSuffix(const QString& suffix);

// Status of a file's row after its road: Failed, NoOutput or Outputs.
using RowStatus = lumivex::RowStatus;

struct RoadResult {
    RowStatus status = RowStatus::NoOutput;
    lumivex::RepairOutputs outputs; // as the engines wrote them, in the order produced
    // Why the file failed (a missing input, an output that could not be written...), or what a repaired
    // file left out (a thumbnail that could not be written). None for a file that gave all it had, and
    // for one the run stopped at.
    lumivex::RowReason reason;
};

// Why a file cannot be read as an input at all, as the road refuses one: missing, a folder, not a regular
// file, larger than lumivex::limits::kMaxInputFileSize, or not to be opened (with the system's words).
// None for a readable file within the limit, empty or not.
lumivex::RowReason InputRefusal(const QString& path);

// Whether BeginRun empties the work folder, or takes it as the caller prepared it (the runner removes
// only what its earlier runs made in a folder it was given, and keeps its own list file there).
enum class WorkFolderStart { Empty, AsPrepared };

// Starts a run: sets, creates and empties the work folder, forgets the names of the previous run and
// its saved items, clears the stop flag and marks the run as running. The calling thread keeps the
// memory of each input it has read for the next one until EndRun. A work folder that is not a real
// folder of this user (a link to one, or another user's), or a process without a folder of its own for
// the engine's scratch files, is refused: false, and every file of the run then fails untouched.
bool BeginRun(const QString& workFolder, WorkFolderStart start = WorkFolderStart::Empty);
// Ends a run: clears the running mark and frees the input memory the calling thread kept for its files.
void EndRun();

// Whether a JPEG's embedded images are written: a repair with a sample that follows the file's own repair
// in the same run (the window's advanced repair) finds them listed already, and adds only the photo.
enum class EmbeddedImages { Write, AlreadyListed };

// One file: a JPEG through the engine entry and, when the save flows report it invalid, the
// header-rebuild fallback; a HEIC or HEIF file through the tile check, the header rebuild and the data
// copy; a RAW or TIFF file through the engine entry. A sample only adds: where that gives no photo, a JPEG
// sample makes it of the file's scan data (none where the file ends before its photo), and a HEIC sample
// heads the file's tiles; every output and reason of the repair without it stays. Inputs whose name an
// earlier input of the run already used write under "name (2)" and so on.
// Failed, with nothing written: an input that is not a readable file, one above
// lumivex::limits::kMaxInputFileSize, one whose name is of no kind the road repairs (lumivex::kindOfName:
// a text file, a PNG, a video), one that another process changed or removed while it was repaired, one
// of whose outputs could not be written, and one whose repair asked for memory the system refused
// (std::bad_alloc: the calling run goes on with its next file, and the memory the thread keeps from file
// to file is freed, so that the next file has what it would have had without this one); what it made is
// removed. Every failed file carries its reason. A JPEG whose photo was not made fails, with the
// embedded images it holds whole listed as its thumbnails (and only those); a RAW or TIFF file cut short
// before or inside its previews fails where none of them comes out whole, listing those cut short that
// the decoder opens (their upper part shows); a HEIC file cut short that is not rebuilt says so. A JPEG
// thumbnail that could not be written beside a photo that was is left out: the file is repaired with the
// rest, and its reason says what was left out.
RoadResult RepairOneFile(const QString& path, const QString& samplePath = QString(),
                         EmbeddedImages embedded = EmbeddedImages::Write);

} // namespace lumivex::runs
