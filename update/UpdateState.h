#pragma once
// The update check's program-wide state. Written and read on the GUI thread only.
#include <QString>

// A line of the version text announces a newer major version, or a newer minor, build or revision number.
extern bool g_bMajorUpdate;
extern bool g_bMinorUpdate;
// The cut version of line 1 and of line 2, stored when that line sets a flag; a later check overwrites them.
extern QString g_strNewVersion1;
extern QString g_strNewVersion2;
// The version quoted for each flag: the newest of the lines that set it in the last check.
extern QString g_strMajorVersion;
extern QString g_strMinorVersion;
// Where the current check keeps the version text, and where the installer goes.
extern QString g_strUpdateTextPath;
extern QString g_strInstallerPath;
