// Headless runner: sends each file down the same per-file road as the repair run and prints one line per
// input: its path, a tab, the row status (5 repaired, 3 no output, 2 failed, 1 stopped), a tab, and the
// output names relative to the work folder separated by '|'. --help prints the whole usage. Status 3 is
// only a RAW or TIFF file that holds no preview: a file whose name is of no kind the program repairs
// (JPEG, HEIC or HEIF, camera RAW or TIFF), such as a text file, a PNG or a video, is a failed row, and so
// is a RAW or TIFF file cut short before or inside its previews that gives none of them whole.
//
//   repair-run [--work DIR] [--sample FILE] [--] FILE...
//
// Options come before the files; "--" ends them, so that a file whose name begins with '-' is a file.
// --work DIR: the outputs go into DIR. DIR must be new (it is made), empty, or a folder an earlier run
// made: the list file .repair-run-work in it names what the runs wrote there, and only that is removed
// when the next run begins. A DIR holding anything else is refused untouched, and so is a DIR another run
// is using (it holds a lock on the list file while it runs). Without --work they go into the work folder
// of this process's folder in the user's private folder, named on standard error; that folder stays.
// --sample FILE: the repair uses FILE, a healthy photo from the same camera: a JPEG (its bytes begin with
// FF D8, or the photo's header is found behind damaged first bytes, as the repair reads it) or a HEIC or
// HEIF file (it begins with an ftyp box that names a HEIF brand). A table of the photo's header that is the
// sample's but for a bit or a few is taken from the sample (a Huffman table only where the data then reads
// right). Beyond that the sample only adds a photo where the repair without it made none; every output
// and reason of that repair stays, and a file whose image data is damaged or not its photo's gets nothing
// from it (a sample brings a header and tables). Data that shows
// the header at fault gets it: data that reads wrong from its first MCUs with a damaged Huffman table, or
// that reads right to an end short of or past the size the header states. Nor does a file
// that is not read as a photo (missing, a folder, a pipe, larger than 1 GiB, unreadable: the sample is not
// tried on it), one changed or removed while it is repaired, or one whose outputs could not be written: it
// fails as it does without a sample. A FILE that is
// missing, a folder, empty, unreadable or neither is refused before anything is made, with one line on
// standard error:
// "repair-run: --sample FILE: why". The sample in use is named on standard error, so that a file taken
// for it by mistake shows. A run lists each output before its file is made: what a killed run left is
// listed, for the next run to remove. An output is written under a hidden name beside its own
// (".lumivex-" and hex digits) and takes its name only when whole: a killed run leaves no output cut short
// under an output's name, and the next run given its --work folder removes such hidden files too.
//
// In the printed path and names a backslash, tab, newline, carriage return and '|' are written as \\, \t,
// \n, \r and \|. A file name that is not UTF-8 text cannot be opened as given: it is a failed row, and
// each byte of it that is not part of UTF-8 text is written as \xNN.
//
// SIGTERM, SIGHUP and SIGINT stop the run: the file under way ends and its outputs are removed, it and
// every file after it are listed with status 1, the process folder is removed (outputs included when
// there is no --work), and the exit status is 128 + the signal's number.
//
// Every input that failed has one line on standard error, "repair-run: PATH: why", PATH written as in its
// result line: not found, a folder, empty, not a kind of file it repairs, no JPEG structure, the file ends
// before its photo, its preview or its image data, larger than 1 GiB, cannot be read (with the system's
// words), an output that could not be written (no space left, a name too long for the file system), more
// memory than the system gives, and so on. An input that failed because an output could not be written, or
// for memory, has nothing listed or left in the work folder, and the inputs after it are repaired as usual.
// An input repaired without one of its thumbnails, which could not be written, has such a line too; its row
// is repaired with the photo.
//
// Exit status: 0 when no input failed, 1 when at least one did, 2 when nothing was done (bad arguments, a
// refused sample or work folder, no safe temporary folder), 128 + N when stopped by signal N.
#include "app/GlobalData.h"
#include "common/Limits.h"
#include "common/OutputPlaces.h"
#include "common/RowReason.h"
#include "heic/HeicBoxes.h"
#include "jpeg/PhotoPosition.h"
#include "platform/EndSignals.h"
#include "platform/LockedFile.h"
#include "platform/PlatformCore.h"
#include "platform/PlatformFiles.h"
#include "runs/RepairRoad.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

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
    std::fprintf(stderr, "usage: repair-run [--work DIR] [--sample FILE] [--] FILE...\n"
                         "       repair-run --help\n");
    return kNothingDone;
}

// The help text, one line each; %1 is the user's private folder.
const char* const kHelpLines[] = {
    "usage: repair-run [--work DIR] [--sample FILE] [--] FILE...",
    "       repair-run --help",
    "",
    "Repairs each FILE as the program's repair run does (JPEG; HEIC and HEIF; camera RAW and TIFF",
    "previews) and prints one line per FILE: its path, a tab, its row status, a tab, and its outputs",
    "relative to the work folder, separated by '|'. In a path or name a backslash, tab, newline,",
    "carriage return and '|' are written as \\\\, \\t, \\n, \\r and \\|; a byte of a name that is not",
    "UTF-8 text as \\xNN. Input files are only read.",
    "",
    "Options, only before the first FILE (\"--\" ends them, so that a FILE may begin with '-'):",
    "  --work DIR     Write the outputs into DIR: a new folder, an empty one, or one repair-run made.",
    "                 A run first removes what earlier runs wrote there (listed in",
    "                 DIR/.repair-run-work). DIR is refused, untouched, when it holds anything else,",
    "                 or while another run is using it.",
    "  --sample FILE  Repair with FILE, a healthy photo from the same camera: a JPEG (its bytes",
    "                 begin with FF D8, or its photo's header is found behind damaged first",
    "                 bytes), or a HEIC or HEIF file (its ftyp box names a HEIF brand).",
    "                 A table of the photo's header that is the sample's but for a bit",
    "                 or a few is taken from it (a Huffman table only where the data then",
    "                 reads right). Beyond that it only adds a photo where the repair",
    "                 without it made none: every output and reason of that repair",
    "                 stays. It brings a header and",
    "                 tables, not image data: a file whose image data is damaged, or not",
    "                 its photo's, gets nothing from it; one whose data shows its header",
    "                 at fault gets it (data that reads wrong from its first MCUs with a",
    "                 damaged Huffman table, or right to an end short of or past the",
    "                 size the header states). Nor does a file that is not read",
    "                 as a photo (missing, a folder, a pipe, larger than 1 GiB, unreadable:",
    "                 the sample is not tried on it), one changed or removed while it is",
    "                 repaired, or one whose outputs could not be written: it fails as it",
    "                 does without a sample.",
    "                 A FILE that is missing, a folder, empty, unreadable or neither is refused",
    "                 before anything is made. The sample in use is named on standard error.",
    "  --help         Print this help and exit.",
    "",
    "Without --work the outputs go into a folder of the run:",
    "  %1/session-XXXXXX/RepairedFiles",
    "(or in CorvaneLumivex-<uid>-XXXXXX beside it when another user holds that name), named on",
    "standard error. That folder stays when the run ends, for you to take the outputs from; remove it",
    "when you are done. The folders there of copies of the program or of repair-run that have ended",
    "without being kept are removed when the next copy starts.",
    "",
    "Row statuses:",
    "  5  repaired: the photo (a JPEG's with its thumbnails, a rebuilt HEIC file), or a RAW or TIFF",
    "     file's previews",
    "  3  a RAW or TIFF file that holds no preview: no output, not failed",
    "  2  failed: also a FILE whose name is of no kind it repairs (a text file, a PNG, a video), and",
    "     a RAW or TIFF file cut short before or inside its previews that gives none of them whole",
    "     (it lists those cut short that open, their upper part showing); a JPEG whose photo was",
    "     not made lists as its thumbnails the images its bytes show to be embedded in it that",
    "     decode whole",
    "  1  stopped before the file was done: no output",
    "",
    "Every FILE that failed gets one line on standard error, \"repair-run: FILE: why\", FILE written as",
    "in its result line: not found, a folder, empty, not a kind of file it repairs, no JPEG structure,",
    "the file ends before its photo, its preview or its image data, larger than 1 GiB, cannot be",
    "read (with the system's words), an output that could not be written, and so on. A FILE",
    "repaired without a thumbnail that could not be written (its name too long, no space left)",
    "gets such a line too, and keeps its status 5 with the photo. A FILE whose repair needs more",
    "memory than the system gives fails (\"the photo needs more memory than it could get\") with",
    "nothing left of it, and the files after it are repaired as usual.",
    "",
    "Exit statuses:",
    "  0      no FILE failed",
    "  1      at least one FILE failed",
    "  2      nothing was done: bad arguments, a refused sample or work folder, no safe temporary",
    "         folder",
    "  128+N  stopped by signal N (SIGHUP 129, SIGINT 130, SIGTERM 143): the file under way and every",
    "         file after it are listed with status 1 and leave no outputs; the folder of a run",
    "         without --work is removed, outputs and all.",
};

// Why no folder of the run could be made below the temporary folder, naming it as TMPDIR does.
QString whyTempFolderIsRefused() {
    const QString named = platform::NamedTempFolder();
    const QString setBy = qEnvironmentVariableIsEmpty("TMPDIR") ? QString() : QStringLiteral(" (TMPDIR)");
    struct stat info;
    if (stat(QFile::encodeName(named).constData(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return QStringLiteral("%1%2 does not exist").arg(named, setBy);
        return QStringLiteral("%1%2 cannot be reached (%3)")
            .arg(named, setBy, QString::fromLocal8Bit(std::strerror(errno)));
    }
    if (!S_ISDIR(info.st_mode))
        return QStringLiteral("%1%2 is not a folder").arg(named, setBy);
    if (platform::SystemTempPath().isEmpty())
        return QStringLiteral("%1%2 is the file system's root, not a temporary folder").arg(named, setBy);
    return QStringLiteral("%1%2 cannot be used safely").arg(named, setBy);
}

// Why FILE given with --sample cannot be a sample, in the words of a failed row; empty when it can be.
QString whySampleIsRefused(const QString& sample) {
    const lumivex::RowReason refusal = lumivex::runs::InputRefusal(sample);
    if (refusal.any())
        return lumivex::describeReason(refusal);
    QFile file(sample);
    if (!file.open(QIODevice::ReadOnly))
        return lumivex::describeReason(
            lumivex::RowReason::of(lumivex::Reason::CannotRead, file.errorString()));
    if (file.size() == 0)
        return lumivex::describeReason(lumivex::RowReason::of(lumivex::Reason::Empty));
    // Enough for the ftyp box of any HEIC or HEIF file, and its list of brands.
    const QByteArray head = file.read(4096);
    const lumivex::ByteReader bytes(reinterpret_cast<const uint8_t*>(head.constData()), size_t(head.size()));
    if (head.startsWith("\xFF\xD8") || heic::beginsWithHeifBrand(bytes))
        return QString();
    // A JPEG whose first bytes are damaged serves where the repair still finds its photo's header.
    if (lumivex::jpeg::sampleHeaderOfFile(sample).ok())
        return QString();
    return QStringLiteral("is neither a JPEG nor a HEIC or HEIF photo");
}

int help() {
    const QString privateFolder =
        platform::NamedTempFolder() + QStringLiteral("/CorvaneLumivex-") + QString::number(getuid());
    QString text;
    for (const char* line : kHelpLines)
        text += QString::fromLatin1(line) + QLatin1Char('\n');
    std::fputs(QFile::encodeName(text.arg(privateFolder)).constData(), stdout);
    return 0;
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

// The inverse of escaped().
QString unescaped(const QString& field) {
    QString out;
    for (int i = 0; i < field.size(); ++i) {
        if (field[i] != QLatin1Char('\\') || i + 1 == field.size()) {
            out += field[i];
            continue;
        }
        const QChar next = field[++i];
        out += next == QLatin1Char('t')   ? QChar('\t')
               : next == QLatin1Char('n') ? QChar('\n')
               : next == QLatin1Char('r') ? QChar('\r')
                                          : next;
    }
    return out;
}

const char kListHeader[] =
    "Made by repair-run. Below, one a line, what its runs wrote into this folder; a run "
    "given this folder with --work removes them first.\n";

// The paths a list file names, relative to the work folder. Its first line is the header.
QSet<QString> listedPaths(const QByteArray& list) {
    QSet<QString> paths;
    const QList<QByteArray> lines = list.split('\n');
    for (int i = 1; i < lines.size(); ++i) {
        if (!lines[i].isEmpty())
            paths.insert(unescaped(QString::fromUtf8(lines[i])));
    }
    return paths;
}

// The folders the listed paths lie in, the subfolders every run may make, and the paths themselves: what
// may be found in a folder that only runs wrote into.
struct RunEntries {
    QSet<QString> files;
    QSet<QString> folders;
};

RunEntries runEntriesOf(const QSet<QString>& listed) {
    RunEntries entries;
    entries.files = listed;
    entries.folders = {QLatin1String(lumivex::places::kThumbnailFolderName),
                       QLatin1String(lumivex::places::kHeicFolderName)};
    for (const QString& path : listed) {
        for (int slash = path.indexOf('/'); slash > 0; slash = path.indexOf('/', slash + 1))
            entries.folders.insert(path.left(slash));
    }
    return entries;
}

// Walks work/relative: every entry must be the list file, a file a run listed, a file a run killed while
// writing left under its hidden name, or a folder runs make or that holds listed files. The files of runs
// found are added to `found`. Returns the first other entry, by its path relative to work; empty when
// there is none.
QString walkWorkFolder(const QString& work, const QString& relative, const RunEntries& runs,
                       QStringList& found) {
    const QString folder = relative.isEmpty() ? work : work + '/' + relative;
    const QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        const QString path = relative.isEmpty() ? name : relative + '/' + name;
        if (path == QLatin1String(kMarkerName))
            continue;
        const platform::EntryKind kind = platform::InspectEntry(work + '/' + path);
        if (kind == platform::EntryKind::OwnFolder && runs.folders.contains(path)) {
            const QString below = walkWorkFolder(work, path, runs, found);
            if (!below.isEmpty())
                return below;
        } else if (kind != platform::EntryKind::OwnFolder &&
                   (runs.files.contains(path) || platform::IsPartFileName(name))) {
            found << path;
        } else {
            return path;
        }
    }
    return QString();
}

// Removes what earlier runs wrote, found inside the folder (never a name the list alone gives, which
// could lead out of it), by the wiper's rules: our own files are cut first, anything else only loses
// its name; folders stay.
void removeFound(const QString& work, const QStringList& found) {
    for (const QString& path : found)
        platform::RemoveEntry(work + '/' + path);
}

// Takes a folder given with --work for this run: makes it when it is new, holds its list file locked
// for the whole run, and removes what earlier runs wrote there. Refused, with nothing made or removed,
// when it is not a folder of the user's, holds anything a run did not write, or another run holds it.
// An empty result means taken; otherwise it says why not.
QString takeWorkFolder(const QString& folder, platform::LockedFile& list) {
    switch (platform::InspectEntry(folder)) {
    case platform::EntryKind::Missing:
        if (!QDir().mkpath(folder))
            return QStringLiteral("cannot be made");
        if (platform::InspectEntry(folder) != platform::EntryKind::OwnFolder)
            return QStringLiteral("is not a folder of yours (a link, a file or another user's folder)");
        break;
    case platform::EntryKind::OwnFolder:
        break;
    default:
        return QStringLiteral("is not a folder of yours (a link, a file or another user's folder)");
    }
    const QString listPath = folder + '/' + kMarkerName;
    using Result = platform::LockedFile::Result;
    Result taken = Result::Missing;
    if (platform::InspectEntry(listPath) == platform::EntryKind::Missing) {
        // A folder without a list is taken only when empty: whatever is in it is the user's.
        if (!QDir(folder)
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                 .isEmpty())
            return QStringLiteral(
                "holds files that repair-run did not put there; give a new or an empty folder");
        taken = list.take(listPath, platform::LockedFile::Open::CreateNew, platform::LockedFile::Wait::No);
    }
    // Another run may have made the list just now: then it is that run's, and held.
    if (taken == Result::Missing || taken == Result::Exists)
        taken = list.take(listPath, platform::LockedFile::Open::Existing, platform::LockedFile::Wait::No);
    if (taken == Result::Busy)
        return QStringLiteral("is in use by another run; give another folder, or wait until that run ends");
    if (taken != Result::Held)
        return QStringLiteral("has a list file %1 that is not a file of yours")
            .arg(QLatin1String(kMarkerName));

    QByteArray contents;
    if (!list.read(contents, lumivex::limits::kMaxWorkListSize)) {
        list.release();
        return QStringLiteral("has a list file %1 that cannot be read").arg(QLatin1String(kMarkerName));
    }
    QStringList found;
    const QString stranger = walkWorkFolder(folder, QString(), runEntriesOf(listedPaths(contents)), found);
    if (!stranger.isEmpty()) {
        list.release();
        return QStringLiteral("holds %1, which repair-run did not put there; give a new or an empty folder")
            .arg(escaped(stranger));
    }
    removeFound(folder, found);
    if (!list.replace(kListHeader)) {
        list.release();
        return QStringLiteral("has a list file %1 that cannot be written").arg(QLatin1String(kMarkerName));
    }
    return QString();
}

// What this run has put in the work folder's list.
QSet<QString> g_listed;

// Adds a path to the work folder's list unless it is there already. The engines' output files are
// listed before they are made, so that a run killed at any moment leaves nothing unlisted: the next run
// takes what it finds for a killed run's and removes it. (A listed file that is not there is passed by.)
bool listPath(platform::LockedFile& list, const QString& relativePath) {
    if (g_listed.contains(relativePath))
        return true;
    if (!list.append(escaped(relativePath).toUtf8() + '\n'))
        return false;
    g_listed.insert(relativePath);
    return true;
}

// A file's outputs, before they are printed: anything not listed as it was made is listed now.
void listOutputs(platform::LockedFile& list, const lumivex::RepairOutputs& outputs) {
    if (!list.held())
        return;
    for (const lumivex::RepairOutput& output : outputs)
        listPath(list, output.relativePath);
}

// What a file cut short by a stop wrote goes: it is listed nowhere.
void removeOutputs(const QString& work, const lumivex::RepairOutputs& outputs) {
    for (const lumivex::RepairOutput& output : outputs)
        platform::RemoveName(work + '/' + output.relativePath);
}

// One line on standard error for a file that failed, or that was repaired without part of what it held:
// the file, named as in its result line, and why.
void sayWhy(const QByteArray& input, const QString& path, const lumivex::runs::RoadResult& result) {
    QString why;
    if (result.status == lumivex::RowStatus::Failed)
        why = path.isEmpty() ? QStringLiteral("not a name this system can open")
                             : lumivex::describeReason(result.reason);
    else if (result.status != lumivex::RowStatus::Stopped)
        why = lumivex::describeReason(result.reason);
    if (why.isEmpty())
        return;
    // The name as its result line gives it, in the same encoding.
    const QString name = path.isEmpty() ? escapedBytes(input) : escaped(path);
    std::fputs(QStringLiteral("repair-run: %1: %2\n").arg(name, why).toUtf8().constData(), stderr);
}

bool stopRequested() {
    return platform::CaughtEndSignal() != 0;
}

struct Options {
    QString work, sample;
    QList<QByteArray> inputs;
};

// Takes the options before the first file. -1 when the run goes on; otherwise the exit status.
int parseArguments(const QList<QByteArray>& args, Options& options) {
    int next = 0;
    for (; next < args.size() && args[next].startsWith('-') && args[next] != "-"; ++next) {
        if (args[next] == "--") {
            ++next;
            break;
        }
        if (args[next] == "--help")
            return help();
        if ((args[next] != "--work" && args[next] != "--sample") || next + 1 >= args.size())
            return usage();
        const QString value = nameOf(args[next + 1]);
        if (value.isEmpty())
            return refuse(QStringLiteral("%1 %2: not a name this system can open")
                              .arg(QString::fromLatin1(args[next]), escapedBytes(args[next + 1])));
        (args[next] == "--work" ? options.work : options.sample) = value;
        ++next;
    }
    options.inputs = args.mid(next);
    return options.inputs.isEmpty() ? usage() : -1;
}

// Every input in turn, one result line each. A stop ends the file under way, whose outputs go, and
// lists it and every later file as stopped. The exit status of the files' results.
int repairFiles(const Options& options, const QString& work, platform::LockedFile& list) {
    bool anyFailed = false;
    for (const QByteArray& input : options.inputs) {
        const QString path = nameOf(input);
        lumivex::runs::RoadResult result;
        result.status = lumivex::RowStatus::Failed;
        if (stopRequested()) {
            result.status = lumivex::RowStatus::Stopped;
        } else if (!path.isEmpty()) {
            result = lumivex::runs::RepairOneFile(path, options.sample);
            if (stopRequested()) {
                removeOutputs(work, result.outputs);
                result.outputs.clear();
                result.status = lumivex::RowStatus::Stopped;
            }
        }
        anyFailed = anyFailed || result.status == lumivex::RowStatus::Failed;
        sayWhy(input, path, result);
        listOutputs(list, result.outputs);
        QStringList outputs;
        for (const lumivex::RepairOutput& output : result.outputs)
            outputs << escaped(output.relativePath);
        const QString line = (path.isEmpty() ? escapedBytes(input) : escaped(path)) + '\t' +
                             QString::number(int(result.status)) + '\t' + outputs.join('|') + '\n';
        std::fputs(line.toUtf8().constData(), stdout);
        std::fflush(stdout);
    }
    return anyFailed ? kSomeFailed : 0;
}

} // namespace

int main(int argc, char** argv) {
    // First of all: from here on a SIGTERM, SIGHUP or SIGINT stops the run instead of killing it with
    // its folder left behind.
    platform::CatchEndSignals(&g_data.m_bStopRequested);
    platform::FailWritesPastFileSizeLimit();
    // The arguments as bytes, before anything decodes them: a name that is not text must still be named.
    QList<QByteArray> args;
    for (int i = 1; i < argc; ++i)
        args << QByteArray(argv[i]);
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quiet);

    Options options;
    const int parsed = parseArguments(args, options);
    if (parsed >= 0)
        return parsed;

    // A sample that cannot be one would fail every file: nothing is made for it.
    if (!options.sample.isEmpty()) {
        const QString why = whySampleIsRefused(options.sample);
        if (!why.isEmpty())
            return refuse(QStringLiteral("--sample %1: %2").arg(options.sample, why));
    }
    if (lumivex::places::processFolderPath().isEmpty()) {
        // Asked to end while waiting for another start to finish with the private folder.
        if (const int signalNumber = platform::CaughtEndSignal())
            return platform::EndSignalExitStatus(signalNumber);
        return refuse(QStringLiteral("the temporary folder %1").arg(whyTempFolderIsRefused()));
    }
    // Held until the process ends: no other run may use the folder meanwhile.
    platform::LockedFile list;
    QString work;
    if (!options.work.isEmpty()) {
        work = QDir(options.work).absolutePath();
        const QString why = takeWorkFolder(work, list);
        if (!why.isEmpty())
            return refuse(QStringLiteral("--work %1: %2").arg(work, why));
        g_data.m_runOutputNames.setBeforeMaking(
            [&list](const QString& relativePath) { return listPath(list, relativePath); });
    } else {
        work = lumivex::places::workFolderPath();
        std::fprintf(stderr, "repair-run: outputs in %s\n", QFile::encodeName(work).constData());
    }
    if (!options.sample.isEmpty())
        std::fprintf(stderr, "repair-run: sample %s\n", QFile::encodeName(options.sample).constData());
    const auto start =
        list.held() ? lumivex::runs::WorkFolderStart::AsPrepared : lumivex::runs::WorkFolderStart::Empty;
    if (!lumivex::runs::BeginRun(work, start))
        return refuse(QStringLiteral("--work %1: is not a folder of yours").arg(work));
    // BeginRun clears the stop flag: a signal caught before it must still stop the run.
    if (stopRequested())
        g_data.m_bStopRequested = 1;

    const int status = repairFiles(options, work, list);
    lumivex::runs::EndRun();
    if (const int signalNumber = platform::CaughtEndSignal())
        return platform::EndSignalExitStatus(signalNumber); // the process folder goes with the process
    // The outputs stay for the caller, and no later start takes the folder for one left behind.
    if (options.work.isEmpty())
        lumivex::places::keepProcessFolder();
    return status;
}
