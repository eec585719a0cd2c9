#include "platform/PlatformCore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

QString SettingsFilePath() {
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/Corvane Vestrane/Corvane Lumivex.ini");
}

QString PrivateTempPath() {
    const QString base = QDir::tempPath();
    const QString name = QStringLiteral("CorvaneLumivex-") + QString::number(getuid());
    const QString path = QFileInfo(base).fileName() == name ? base : base + QLatin1Char('/') + name;
    const QByteArray native = QFile::encodeName(path);
    if (mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return QString();
    // lstat, not stat: a link planted by someone else must not redirect our files.
    struct stat info;
    if (lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid())
        return QString();
    if ((info.st_mode & 077) != 0 && chmod(native.constData(), 0700) != 0)
        return QString();
    return path;
}

bool UsePrivateTempFolder() {
    const QString path = PrivateTempPath();
    if (path.isEmpty())
        return false;
    qputenv("TMPDIR", QFile::encodeName(path));
    return true;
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
