#include "platform/PlatformCore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

QString SettingsFilePath() {
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/Corvane Vestrane/Corvane Lumivex.ini");
}

namespace {

QString PrivateFolderName() {
    return QStringLiteral("CorvaneLumivex-") + QString::number(getuid());
}

// A stand-in's name: the private folder's name, a dash and the six characters mkdtemp chose.
bool IsStandInName(const QString& name) {
    // The last six characters are not examined, only their number. For user id 1000 the prefix has
    // 20 characters, so a name that starts with it and is 26 long passes.
    const QString prefix = PrivateFolderName() + QLatin1Char('-');
    return name.size() == prefix.size() + 6 && name.startsWith(prefix);
}

// Stand-ins made by this process, by the temporary folder they stand in.
QMutex g_standInMutex;
QHash<QString, QString> g_standIns;

} // namespace

QString NamedTempFolder() {
    const QByteArray named = qgetenv("TMPDIR");
    // A TMPDIR set to an empty string counts as not set.
    return named.isEmpty() ? QStringLiteral("/tmp") : QFile::decodeName(named);
}

QString SystemTempPath() {
    // Empty when TMPDIR names nothing that exists: taken as it is, every name below it would land at the
    // file system's root.
    const QString path = QDir::tempPath();
    struct stat info;
    if (path.isEmpty() || QFileInfo(path).isRoot() || stat(QFile::encodeName(path).constData(), &info) != 0 ||
        !S_ISDIR(info.st_mode))
        return QString();
    return path;
}

QString PrivateTempPath() {
    const QString base = SystemTempPath();
    if (base.isEmpty())
        return QString();
    const QString baseName = QFileInfo(base).fileName();
    // Once TMPDIR names the private folder, base is that folder. Without this test a second call
    // would make CorvaneLumivex-1000/CorvaneLumivex-1000.
    const bool already = baseName == PrivateFolderName() || IsStandInName(baseName);
    const QString path = already ? base : base + QLatin1Char('/') + PrivateFolderName();
    const QByteArray native = QFile::encodeName(path);
    // EEXIST says only that something has the name, not what it is; the checks below decide
    // whether it can be used.
    if (mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return QString();
    // lstat, not stat: a link planted by someone else must not redirect our files.
    struct stat info;
    if (lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid())
        return QString();
    // 077 picks out the group and other bits: a folder found with mode 0755 leaves 055, so it is
    // narrowed to 0700.
    if ((info.st_mode & 077) != 0 && chmod(native.constData(), 0700) != 0)
        return QString();
    return path;
}

QString OwnTempPath() {
    const QString privatePath = PrivateTempPath();
    if (!privatePath.isEmpty())
        return privatePath;
    const QString base = SystemTempPath();
    if (base.isEmpty())
        return QString();
    QMutexLocker lock(&g_standInMutex);
    const QString made = g_standIns.value(base);
    struct stat info;
    if (!made.isEmpty() && lstat(QFile::encodeName(made).constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
        info.st_uid == getuid())
        return made;
    // mkdtemp makes a new folder of mode 0700 under a name nobody could have guessed, or fails.
    QByteArray name =
        QFile::encodeName(base + QLatin1Char('/') + PrivateFolderName() + QStringLiteral("-XXXXXX"));
    // mkdtemp overwrites the six X in place, so name holds the real path afterwards.
    if (!mkdtemp(name.data()))
        return QString();
    const QString path = QFile::decodeName(name);
    g_standIns.insert(base, path);
    return path;
}

bool IsStandInTempFolder(const QString& path) {
    QMutexLocker lock(&g_standInMutex);
    for (const QString& standIn : qAsConst(g_standIns)) {
        if (standIn == path)
            return true;
    }
    return false;
}

bool UsePrivateTempFolder() {
    const QString path = OwnTempPath();
    if (path.isEmpty())
        return false;
    qputenv("TMPDIR", QFile::encodeName(path));
    return true;
}

namespace {
QtMessageHandler g_shownMessages = nullptr;
} // namespace

void UseNoTempFolder() {
    qputenv("TMPDIR", "/dev/null");
    // The lambda must capture nothing to serve as a plain function pointer, so the previous
    // handler is kept in a global.
    g_shownMessages =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (!message.startsWith(QLatin1String("QStandardPaths: ")))
                g_shownMessages(type, context, message);
        });
}

QString ExecutableFileName(const QString& windowsName) {
    QString name = windowsName;
    if (name.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        name.chop(4);
    return name;
}

bool StartProgram(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

bool RunProgramAndWait(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(-1))
        return false;
    // The exit code is not looked at: a program that started and then failed or crashed still
    // gives true.
    process.waitForFinished(-1);
    return true;
}

namespace {
InstallerLauncher g_installerLauncher = nullptr;
} // namespace

bool StartInstaller(const QString& path, const QStringList& arguments) {
    if (g_installerLauncher)
        return g_installerLauncher(path, arguments);
    return QProcess::startDetached(path, arguments, QFileInfo(path).absolutePath());
}

void SetInstallerLauncherForTests(InstallerLauncher launcher) {
    g_installerLauncher = launcher;
}

QString OsProductName() {
    return QSysInfo::prettyProductName();
}

QString OsVersion() {
    return QSysInfo::productVersion();
}

} // namespace platform
