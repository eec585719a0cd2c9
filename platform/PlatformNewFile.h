#pragma once
// A file the program makes for one of its outputs, inside a folder of its own. It is written under a hidden
// name beside its own (see MakePartFileAt) and takes its own name only when kept, whole: a process killed
// on the way leaves no output cut short under an output's name. Its name is never taken over an entry of
// the same name nor through a link (the folders between included). Every byte is written or the file is a
// failure, and removing it removes whichever name it has in the very folder it was made in.
#include <QByteArray>
#include <QString>

#include <cstdint>

namespace platform {

// Why a file could not be made or written, in the terms the program reports.
enum class WriteError {
    None,
    NoSpace,     // the file system is full, or the user's share of it or the size a file may have is used up
    NameTooLong, // the name, or the path, is longer than the file system takes
    Other,       // anything else: an entry in the way, no permission, an input/output error
};

class NewFile {
public:
    NewFile() = default;
    // Closes the file; a kept file's name stays, a file not kept is removed.
    ~NewFile();
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;
    NewFile(NewFile&& other) noexcept;
    NewFile& operator=(NewFile&& other) noexcept;

    // Makes the file for `relativePath` ('/'-separated) below `folder`, under its hidden name: a folder
    // between them is made where it is missing, and the file only where nothing of its own name exists.
    // False, with the reason kept, otherwise.
    bool create(const QString& folder, const QString& relativePath);
    // Writes every byte, going on after a partial write. The first failure is kept and every later call
    // fails.
    bool write(const void* data, int64_t size);
    // Closes the file; false when a write failed or the system reports one as the file is closed.
    bool close();
    // Closes the file and gives it its own name, never over an entry that has taken the name since (the
    // file is then a failure and keeps its hidden name until removed). False on any failure.
    bool keep();
    // Closes the file and removes its name, hidden or its own.
    void remove();

    bool isOpen() const { return m_fd >= 0; }
    // The name the file has now in its folder: hidden until kept. Empty before it was made and once removed.
    QString name() const;
    WriteError error() const;
    // The system's own words for the failure; empty without one.
    QString errorText() const;

private:
    bool fail(int systemError);
    void release();
    // What going out of use does: a kept file is closed, any other removed.
    void drop();

    int m_folder = -1; // the folder the file was made in, held so that removal finds the same folder
    int m_fd = -1;
    QByteArray m_name;   // the file's name in m_folder now, hidden until kept; empty until it was made
    QByteArray m_wanted; // the name it takes when kept
    bool m_kept = false;
    int m_errno = 0;
};

} // namespace platform
