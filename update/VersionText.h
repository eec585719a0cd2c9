#pragma once
// Reading the version text: the positional version form of its first two lines, their comparison with the
// installed version, and the installer description that follows them.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace update {

struct VersionFields {
    int major = 0;
    int minor = 0;
    int build = 0;
    int revision = 0;
};

// One line of the version text: its fields and its cut text (7 or 8 characters). An empty cut text means
// the line takes no part in the comparison.
struct VersionLine {
    VersionFields fields;
    QString cut;
};

// A line is read by the length of its first dot-separated part: one or two digits of major number, then
// single digits at fixed positions. Non-digits and positions past the end read as 0.
VersionLine ReadVersionLine(const QString& line);

// The installed version by the same form; any other first-part length reads as major 0 with minor, build
// and revision all taken from the first character.
VersionFields ReadInstalledVersion(const QString& text);

// What the version lines announce against the installed version.
struct UpdateFindings {
    bool major = false;
    bool minor = false;
    QString line1, line2; // cut text of a line that set a flag, else null
    QString majorVersion; // the newest line that set the major flag
    QString minorVersion; // the newest line that set the minor flag
};

// The first two lines of a version text, each trimmed of surrounding white space; fewer when it has fewer.
QStringList ReadVersionLines(const QByteArray& versionText);

// Compares up to two lines (already trimmed) with the installed version, line 1 first; the flags add up.
UpdateFindings CompareVersionLines(const QString& installed, const QStringList& lines);

// The version an offer names: the major release when a line announced one, else the minor update; empty
// when nothing newer was announced.
QString OfferedVersion(bool major, const QString& majorVersion, bool minor, const QString& minorVersion);
QString OfferedVersion(const UpdateFindings& findings);

// The installer that the version text describes: its exact size and SHA-256, on lines after the two
// version lines as "size=<bytes>" and "sha256=<64 hex digits>".
struct InstallerDescription {
    bool valid = false;
    qint64 size = 0;
    QByteArray sha256; // 32 bytes
};
InstallerDescription ReadInstallerDescription(const QByteArray& versionText);

} // namespace update
