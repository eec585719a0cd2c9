#pragma once
// The one way an output reaches the work folder. The work folder hands out an output file under a name
// claimed for the run; the file is made new, written and closed with every failure on the way noticed,
// and then either kept (it becomes the RepairOutput that the rows list) or removed with its name released.
// Until it is kept it stands under a hidden name beside its own, which it takes only when kept: an output
// that is not whole, or was not kept, is never found under an output's name, however the process ends.
// A file that could not be written keeps the reason, and the reason fails the input's row: an input is
// never listed with only part of what it should have given, but for a JPEG whose photo was written and
// one of whose thumbnails was not: that thumbnail is left out, and the row says so.
#include "common/OutputNames.h"
#include "common/RepairOutput.h"
#include "platform/PlatformNewFile.h"

#include <QString>

#include <cstdint>

namespace lumivex {

// Why an output could not be written; the numbers travel to the window as they are.
enum class WriteFailure : unsigned {
    None = 0,
    NoSpace = 1,     // the temporary folder's file system is full (or the user's share of it)
    NameTooLong = 2, // the output's name is longer than the file system takes
    CannotWrite = 3, // anything else: the folder refused the file, an input/output error
};

struct OutputWriteError {
    WriteFailure failure = WriteFailure::None;
    QString relativePath; // the output that could not be written, below the work folder
    QString systemText;   // the system's own words, where it gave some

    bool failed() const { return failure != WriteFailure::None; }
    // Takes other's failure unless this already holds one: the first failure of an input is its reason.
    void keepFirst(const OutputWriteError& other) {
        if (!failed())
            *this = other;
    }
};

// One line in English: "no space left in the work folder for x.jpg (No space left on device)".
QString describeWriteError(const OutputWriteError& error);

class OutputFile {
public:
    OutputFile() = default;
    // An output neither kept nor removed is removed.
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    OutputFile(OutputFile&& other) noexcept;
    OutputFile& operator=(OutputFile&& other) noexcept;

    // Appends bytes; false once anything failed, from the making of the file on.
    bool write(const void* data, int64_t size);
    // Closes the file so that it can be read by its path (a check) before it is kept.
    bool close();
    // Keeps the output: closes it when still open and gives it its name, never over an entry that took the
    // name meanwhile. False when any step failed; it is then removed.
    bool keep();
    // Removes the file and releases the name it claimed.
    void remove();

    bool failed() const { return m_error.failed(); }
    const OutputWriteError& error() const { return m_error; }
    // Below the work folder, as claimed: the name the output has once kept.
    const QString& relativePath() const { return m_relativePath; }
    // The full path of the file as it stands now: its hidden name until kept, then relativePath's.
    QString path() const;

private:
    friend class WorkFolder;
    void noteFailure();

    platform::NewFile m_file;
    QString m_folder;
    QString m_relativePath;
    RunOutputNames* m_releaseTo = nullptr; // the run's names, when this file claimed its own
    bool m_done = false;                   // kept or removed
    OutputWriteError m_error;
};

class WorkFolder {
public:
    // `names`: the run's claims (none: names are used as they are).
    WorkFolder(const QString& path, RunOutputNames* names) : m_path(path), m_names(names) {}

    enum class Name {
        Claim,   // claimed here, with " (n)" when another output of the run holds it; released when not kept
        Claimed, // the caller claimed it for the input and keeps the claim
    };
    // A new output file wanted at `relativePath` (its folder made where missing), noted by the run's names
    // before it is made. When it cannot be made, or the note fails, the file is already failed and says why.
    OutputFile create(const QString& relativePath, Name name = Name::Claim) const;
    // Removes the file of an output that was kept, and releases its name.
    void remove(const QString& relativePath) const;

    const QString& path() const { return m_path; }

private:
    QString m_path;
    RunOutputNames* m_names;
};

} // namespace lumivex
