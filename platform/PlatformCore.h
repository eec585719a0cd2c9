#pragma once
// What the program needs of the operating system that Qt Core can give on its own: where the settings
// live, the private temporary folder, executable names, starting other programs and the system's name.
#include <QSettings>
#include <QString>
#include <QStringList>

namespace platform {

// Every settings object of the program opens the path in g_data.m_strSettingsRegistryPath in this format.
constexpr QSettings::Format kSettingsFormat = QSettings::IniFormat;

// The per-user settings file: <user configuration folder>/Corvane Vestrane/Corvane Lumivex.ini. The
// configuration folder follows XDG_CONFIG_HOME, so tests can move it.
QString SettingsFilePath();

// The system temporary folder as the environment names it: TMPDIR, or /tmp where that is not set. What a
// refusal names, also when it names nothing that exists.
QString NamedTempFolder();

// The system temporary folder (links resolved) when it is an existing folder other than the file system's
// root; empty otherwise: a TMPDIR that names a missing folder or a file is not to be replaced by the root.
QString SystemTempPath();

// The user's private folder below the system temporary folder (which follows TMPDIR), created with mode
// 0700 when missing. Everything the program keeps under "the temporary folder" lives here, because the
// system's own temporary folder is shared by every user. Returns an empty string when the folder cannot be
// made or is unsafe to use (a symbolic link, not a folder, or owned by another user), and when the system
// temporary folder is not usable (SystemTempPath is empty). When the temporary folder already is the
// private one, or a stand-in for it (see OwnTempPath), it is returned itself, not nested.
QString PrivateTempPath();

// The private folder when it can be used. When its name is taken (another user's folder, a link, a
// file), a stand-in of this process: a fresh folder beside it with an unpredictable name
// (CorvaneLumivex-<uid>-XXXXXX, mode 0700), made once per temporary folder and process, so that nobody can
// keep the program from starting by taking a name. Empty only when neither can be made.
QString OwnTempPath();

// Whether path is a stand-in this process made (it goes when the process ends, once empty).
bool IsStandInTempFolder(const QString& path);

// Makes OwnTempPath this process's temporary folder (TMPDIR), so that every QDir::tempPath() of the
// program and of the programs it starts lands in it. False, and nothing changed, when it is unusable.
bool UsePrivateTempFolder();

// For a process that was refused its temporary folder and only says so before it ends: TMPDIR names
// /dev/null, below which no name can be made. Without XDG_RUNTIME_DIR, Qt makes a runtime folder below the
// temporary folder when the application object is made (at the file system's root when TMPDIR names no
// folder); so it makes none anywhere. Qt's warnings about that folder are not shown.
void UseNoTempFolder();

// The file name of one of our executables on this system ("CorvaneQuorvel" for "CorvaneQuorvel.exe").
QString ExecutableFileName(const QString& windowsName);

// Starts a program with its arguments, detached from this process; false when it could not be started.
bool StartProgram(const QString& program, const QStringList& arguments);

// Runs a program with its arguments, without a window, and waits for it to end without a time limit;
// false when it could not be started.
bool RunProgramAndWait(const QString& program, const QStringList& arguments);

// Starts a verified installer from its own folder with an argument list (no shell in between), detached;
// false when it could not be started.
bool StartInstaller(const QString& path, const QStringList& arguments);

// Tests replace the start so that no downloaded file ever runs: the replacement gets the path and the
// arguments instead. Null restores the real start.
using InstallerLauncher = bool (*)(const QString& path, const QStringList& arguments);
void SetInstallerLauncherForTests(InstallerLauncher launcher);

// The operating system's product name ("Debian GNU/Linux 12 (bookworm)") and its version ("12").
QString OsProductName();
QString OsVersion();

} // namespace platform
