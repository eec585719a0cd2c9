/*
 * Gives each output one path from creation to its end. WorkFolder::create settles the name and
 * opens the file, and write, close and keep then work on it in that order. The first step that
 * fails is stored by noteFailure and makes the later steps return false. Either keep or remove
 * ends the object by setting m_done, which the destructor reads to decide whether anything is left
 * to remove.
 */
#include "common/OutputFile.h"

#include "platform/PlatformFiles.h"

namespace lumivex {

QString describeWriteError(const OutputWriteError& error) {
    QString what;
    switch (error.failure) {
    case WriteFailure::None:
        return QString();
    case WriteFailure::NoSpace:
        what = QStringLiteral("no space left in the work folder for %1");
        break;
    case WriteFailure::NameTooLong:
        what = QStringLiteral("name too long for the work folder's file system: %1");
        break;
    case WriteFailure::CannotWrite:
        what = QStringLiteral("could not write %1");
        break;
    }
    // The path goes in before the system text, which is formatted in a literal of its own: a "%1"
    // inside a file name is thus not taken for a placeholder.
    what = what.arg(error.relativePath);
    if (!error.systemText.isEmpty())
        what += QStringLiteral(" (%1)").arg(error.systemText);
    return what;
}

OutputFile::~OutputFile() {
    if (!m_done)
        remove();
}

OutputFile::OutputFile(OutputFile&& other) noexcept
    : m_file(std::move(other.m_file)), m_folder(std::move(other.m_folder)),
      m_relativePath(std::move(other.m_relativePath)), m_releaseTo(other.m_releaseTo), m_done(other.m_done),
      m_error(std::move(other.m_error)) {
    // The pointer and the flag are only copied by the move, so the source is reset by hand;
    // otherwise its destructor would release a name that now belongs to this object.
    other.m_releaseTo = nullptr;
    other.m_done = true;
}

OutputFile& OutputFile::operator=(OutputFile&& other) noexcept {
    if (this != &other) {
        // An output still pending here is removed before it is overwritten, or its claim would
        // stay with the run's names.
        if (!m_done)
            remove();
        m_file = std::move(other.m_file);
        m_folder = std::move(other.m_folder);
        m_relativePath = std::move(other.m_relativePath);
        m_releaseTo = other.m_releaseTo;
        m_done = other.m_done;
        m_error = std::move(other.m_error);
        other.m_releaseTo = nullptr;
        other.m_done = true;
    }
    return *this;
}

void OutputFile::noteFailure() {
    if (m_error.failed())
        return;
    switch (m_file.error()) {
    case platform::WriteError::NoSpace:
        m_error.failure = WriteFailure::NoSpace;
        break;
    case platform::WriteError::NameTooLong:
        m_error.failure = WriteFailure::NameTooLong;
        break;
    // None arrives here when the run's note refused the file, as m_file was then never asked to
    // create anything; it must still count as a failure.
    case platform::WriteError::None:
    case platform::WriteError::Other:
        m_error.failure = WriteFailure::CannotWrite;
        break;
    }
    m_error.relativePath = m_relativePath;
    m_error.systemText = m_file.errorText();
}

bool OutputFile::write(const void* data, int64_t size) {
    if (m_error.failed() || m_done)
        return false;
    if (size <= 0 || m_file.write(data, size))
        return true;
    noteFailure();
    return false;
}

bool OutputFile::close() {
    if (m_error.failed() || m_done)
        return false;
    if (m_file.close())
        return true;
    noteFailure();
    return false;
}

bool OutputFile::keep() {
    if (m_done)
        return false;
    // close() is false at once when an earlier write failed, so an incomplete output is not kept.
    // remove() leaves m_error alone, and the caller can still read the reason.
    if (!close() || !m_file.keep()) {
        noteFailure();
        remove();
        return false;
    }
    m_done = true;
    return true;
}

QString OutputFile::path() const {
    const QString name = m_file.name();
    if (name.isEmpty())
        return m_folder + QLatin1Char('/') + m_relativePath;
    // name() lacks the subfolder, so that is taken from m_relativePath up to its last slash: 19
    // characters for "Thumbnail Repaired/x_[T1].jpg", none for "x.jpg", where lastIndexOf gives
    // -1.
    return m_folder + QLatin1Char('/') +
           m_relativePath.left(m_relativePath.lastIndexOf(QLatin1Char('/')) + 1) + name;
}

void OutputFile::remove() {
    m_file.remove();
    if (m_releaseTo)
        m_releaseTo->release(m_relativePath);
    // Cleared so that a second remove() cannot free the name after another output has claimed it.
    m_releaseTo = nullptr;
    m_done = true;
}

OutputFile WorkFolder::create(const QString& relativePath, Name name) const {
    OutputFile file;
    file.m_folder = m_path;
    file.m_relativePath = relativePath;
    // With Name::Claimed m_releaseTo stays null, so removing the file leaves the caller's claim in
    // place.
    if (name == Name::Claim && m_names) {
        file.m_relativePath = m_names->claim(relativePath);
        file.m_releaseTo = m_names;
    }
    if ((m_names && !m_names->noteBeforeMaking(file.m_relativePath)) ||
        !file.m_file.create(m_path, file.m_relativePath))
        file.noteFailure();
    return file;
}

void WorkFolder::remove(const QString& relativePath) const {
    platform::RemoveName(m_path + QLatin1Char('/') + relativePath);
    if (m_names)
        m_names->release(relativePath);
}

} // namespace lumivex
