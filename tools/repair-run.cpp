// Headless runner: sends each file down the same per-file road as the repair run and prints one line per
// input: its path, a tab, the row status (5 outputs, 3 no output, 2 failed), a tab, and the output names
// relative to the work folder separated by '|'.
//
//   repair-run [--work DIR] [--sample FILE] [--] FILE...
//
// Options come before the files; "--" ends them, so that a file whose name begins with '-' is a file.
// --work DIR: the outputs go into DIR, which the run empties first. DIR must be new (it is made), empty,
// or a folder an earlier run made (it holds the marker file .repair-run-work); anything else is refused.
// Without --work they go into a work folder of this process in the user's private folder, named on
// standard error.
//
// In the printed path and names a backslash, tab, newline, carriage return and '|' are written as \\, \t,
// \n, \r and \|. A file name that is not UTF-8 text cannot be opened as given: it is a failed row, and
// each byte of it that is not part of UTF-8 text is written as \xNN.
//
// An input that failed because one of its outputs could not be written (no space left, a name too long for
// the file system) has nothing listed or left in the work folder; standard error names the input and why.
//
// Exit status: 0 when no input failed, 1 when at least one did, 2 when nothing was done (bad arguments, a
// refused work folder, no safe temporary folder).
#include "common/OutputFile.h"
#include "common/OutputPlaces.h"
#include "platform/PlatformFiles.h"
#include "runs/RepairRoad.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <cstdio>

namespace {

constexpr int kSomeFailed = 1;
constexpr int kNothingDone = 2;

const char kMarkerName[] = ".repair-run-work";

void quiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Engine diagnostics and decoder warnings would drown the result lines; only fatal errors remain.
    if (type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

int refuse(const QString& message) {
    std::fprintf(stderr, "repair-run: %s\n", message.toLocal8Bit().constData());
    return kNothingDone;
}

int usage() {
    std::fprintf(stderr, "usage: repair-run [--work DIR] [--sample FILE] [--] FILE...\n");
    return kNothingDone;
}

void appendEscaped(QString& out, QChar c) {
    switch (c.unicode()) {
    case '\\':
        out += QLatin1String("\\\\");
        break;
    case '\t':
        out += QLatin1String("\\t");
        break;
    case '\n':
        out += QLatin1String("\\n");
        break;
    case '\r':
        out += QLatin1String("\\r");
        break;
    case '|':
        out += QLatin1String("\\|");
        break;
    default:
        out += c;
    }
}

// A name as one field of a result line.
QString escaped(const QString& name) {
    QString out;
    for (const QChar c : name)
        appendEscaped(out, c);
    return out;
}

// A name given as bytes that are not all UTF-8 text: the text parts as text, every other byte as \xNN.
QString escapedBytes(const QByteArray& bytes) {
    QString out;
    for (int i = 0; i < bytes.size();) {
        const uint8_t lead = uint8_t(bytes[i]);
        const int length = lead < 0x80         ? 1
                           : (lead >> 5) == 6  ? 2
                           : (lead >> 4) == 14 ? 3
                           : (lead >> 3) == 30 ? 4
                                               : 0;
        const QString text =
            length > 0 && i + length <= bytes.size() ? QString::fromUtf8(bytes.mid(i, length)) : QString();
        if (!text.isEmpty() && !text.contains(QChar::ReplacementCharacter) &&
            QFile::encodeName(text) == bytes.mid(i, length)) {
            for (const QChar c : text)
                appendEscaped(out, c);
            i += length;
        } else {
            out += QStringLiteral("\\x%1").arg(lead, 2, 16, QLatin1Char('0'));
            ++i;
        }
    }
    return out;
}

// The name the bytes stand for, or an empty name when they are not text that names the same file again.
QString nameOf(const QByteArray& bytes) {
    const QString name = QFile::decodeName(bytes);
    return QFile::encodeName(name) == bytes ? name : QString();
}

// A folder the caller gave with --work may be emptied only when nothing of the user's can be in it: it is
// new, empty, or an earlier run made it. An empty result means yes; otherwise it says why not.
QString whyNotWorkFolder(const QString& folder) {
    switch (platform::InspectEntry(folder)) {
    case platform::EntryKind::Missing:
        return QDir().mkpath(folder) ? QString() : QStringLiteral("cannot be made");
    case platform::EntryKind::OwnFolder:
        break;
    default:
        return QStringLiteral("is not a folder of yours (a link, a file or another user's folder)");
    }
    const QStringList entries =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (entries.isEmpty() ||
        platform::InspectEntry(folder + "/" + kMarkerName) == platform::EntryKind::OwnFile)
        return QString();
    return QStringLiteral("holds files that repair-run did not put there; give a new or an empty folder");
}

bool writeMarker(const QString& folder) {
    QFile marker(folder + "/" + kMarkerName);
    return marker.open(QIODevice::WriteOnly | QIODevice::NewOnly) &&
           marker.write("Made by repair-run: a run given this folder with --work empties it.\n") > 0;
}

} // namespace

int main(int argc, char** argv) {
    // The arguments as bytes, before anything decodes them: a name that is not text must still be named.
    QList<QByteArray> args;
    for (int i = 1; i < argc; ++i)
        args << QByteArray(argv[i]);
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quiet);

    QString work, sample;
    int next = 0;
    for (; next < args.size() && args[next].startsWith('-') && args[next] != "-"; ++next) {
        if (args[next] == "--") {
            ++next;
            break;
        }
        if ((args[next] != "--work" && args[next] != "--sample") || next + 1 >= args.size())
            return usage();
        const QString value = nameOf(args[next + 1]);
        if (value.isEmpty())
            return refuse(QStringLiteral("%1 %2: not a name this system can open")
                              .arg(QString::fromLatin1(args[next]), escapedBytes(args[next + 1])));
        (args[next] == "--work" ? work : sample) = value;
        ++next;
    }
    const QList<QByteArray> inputs = args.mid(next);
    if (inputs.isEmpty())
        return usage();

    if (!work.isEmpty()) {
        work = QDir(work).absolutePath();
        const QString why = whyNotWorkFolder(work);
        if (!why.isEmpty())
            return refuse(QStringLiteral("--work %1: %2").arg(work, why));
    }
    if (lumivex::places::processFolderPath().isEmpty())
        return refuse(QStringLiteral("the temporary folder %1 cannot be used safely").arg(QDir::tempPath()));
    if (work.isEmpty()) {
        work = lumivex::places::workFolderPath();
        lumivex::places::keepProcessFolder();
        std::fprintf(stderr, "repair-run: outputs in %s\n", QFile::encodeName(work).constData());
    }
    if (!lumivex::runs::BeginRun(work))
        return refuse(QStringLiteral("--work %1: is not a folder of yours").arg(work));
    if (work != lumivex::places::workFolderPath())
        writeMarker(work);

    bool anyFailed = false;
    for (const QByteArray& input : inputs) {
        const QString path = nameOf(input);
        lumivex::runs::RoadResult result;
        result.status = lumivex::RowStatus::Failed;
        if (!path.isEmpty())
            result = lumivex::runs::RepairOneFile(path, sample);
        anyFailed = anyFailed || result.status == lumivex::RowStatus::Failed;
        if (result.writeError.failed())
            std::fprintf(stderr, "repair-run: %s: %s\n", escaped(path).toLocal8Bit().constData(),
                         lumivex::describeWriteError(result.writeError).toLocal8Bit().constData());
        QStringList outputs;
        for (const lumivex::RepairOutput& output : result.outputs)
            outputs << escaped(output.relativePath);
        const QString line = (path.isEmpty() ? escapedBytes(input) : escaped(path)) + '\t' +
                             QString::number(int(result.status)) + '\t' + outputs.join('|') + '\n';
        std::fputs(line.toUtf8().constData(), stdout);
        std::fflush(stdout);
    }
    lumivex::runs::EndRun();
    return anyFailed ? kSomeFailed : 0;
}
