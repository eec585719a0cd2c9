/*
 * Turns a downloaded version text into an update decision. ReadVersionLines takes the first two
 * lines, CompareVersionLines sets them against the installed version, and OfferedVersion picks the
 * version to name from the resulting flags. ReadInstallerDescription works separately on the same
 * bytes, from the third line on. The functions share no state and report unusable input through
 * their return values: an empty cut text or a description that is not valid.
 */
#include "update/VersionText.h"

#include <QList>
#include <QTextStream>

namespace update {
namespace {

// A field of the version form: the text at [position, position + length) as a decimal number; anything
// that is not one (an empty text, a dot, a letter) reads as 0.
int Field(const QString& text, int position, int length) {
    bool ok = false;
    const int value = text.mid(position, length).toInt(&ok, 10);
    return ok ? value : 0;
}

int FirstPartLength(const QString& text) {
    const QStringList parts = text.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    return parts.isEmpty() ? 0 : parts.first().size();
}

// The first field that differs decides; equal versions compare as 0.
int Compare(const VersionFields& a, const VersionFields& b) {
    for (auto field :
         {&VersionFields::major, &VersionFields::minor, &VersionFields::build, &VersionFields::revision})
        if (a.*field != b.*field)
            return a.*field > b.*field ? 1 : -1;
    return 0;
}

} // namespace

VersionLine ReadVersionLine(const QString& line) {
    VersionLine result;
    const int length = FirstPartLength(line);
    // The cut text stays empty here, which makes CompareVersionLines skip the line.
    if (length != 1 && length != 2)
        return result;
    result.fields.major = Field(line, 0, length);
    result.fields.minor = Field(line, length + 1, 1);
    result.fields.build = Field(line, length + 3, 1);
    result.fields.revision = Field(line, length + 5, 1);
    result.cut = line.left(length + 6);
    return result;
}

VersionFields ReadInstalledVersion(const QString& text) {
    const int length = FirstPartLength(text);
    if (length == 1 || length == 2)
        return ReadVersionLine(text).fields;
    VersionFields fields;
    fields.minor = fields.build = fields.revision = Field(text, 0, 1);
    return fields;
}

QStringList ReadVersionLines(const QByteArray& versionText) {
    QTextStream stream(versionText);
    QStringList lines;
    // A blank line still counts as one of the two, so the second line keeps its index.
    while (lines.size() < 2 && !stream.atEnd())
        lines << stream.readLine().trimmed();
    return lines;
}

UpdateFindings CompareVersionLines(const QString& installedText, const QStringList& lines) {
    UpdateFindings findings;
    const VersionFields installed = ReadInstalledVersion(installedText);
    VersionFields newestMajor, newestMinor;
    for (int i = 0; i < qMin(2, lines.size()); ++i) {
        const VersionLine line = ReadVersionLine(lines.at(i));
        if (line.cut.isEmpty())
            continue;
        const VersionFields& f = line.fields;
        bool major = false, minor = false;
        if (f.major != installed.major)
            major = f.major > installed.major;
        else if (f.minor != installed.minor)
            minor = f.minor > installed.minor;
        else if (f.build != installed.build)
            minor = f.build > installed.build;
        else
            minor = f.revision > installed.revision;
        if (!major && !minor)
            continue;
        (i == 0 ? findings.line1 : findings.line2) = line.cut;
        bool& flag = major ? findings.major : findings.minor;
        QString& quoted = major ? findings.majorVersion : findings.minorVersion;
        VersionFields& newest = major ? newestMajor : newestMinor;
        // On a tie the earlier line's text stays quoted, since a later one must be strictly newer.
        if (!flag || Compare(f, newest) > 0) {
            newest = f;
            quoted = line.cut;
        }
        flag = true;
    }
    return findings;
}

QString OfferedVersion(bool major, const QString& majorVersion, bool minor, const QString& minorVersion) {
    if (major)
        return majorVersion;
    return minor ? minorVersion : QString();
}

QString OfferedVersion(const UpdateFindings& findings) {
    return OfferedVersion(findings.major, findings.majorVersion, findings.minor, findings.minorVersion);
}

InstallerDescription ReadInstallerDescription(const QByteArray& versionText) {
    InstallerDescription description;
    const QList<QByteArray> lines = versionText.split('\n');
    bool haveSize = false, haveHash = false;
    for (int i = 2; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        if (line.startsWith("size=")) {
            const QByteArray digits = line.mid(5);
            // A repeated size line voids the whole description. The digits are checked one by one
            // because toLongLong would also take a sign; it clears ok on overflow.
            bool ok = !digits.isEmpty() && !haveSize;
            for (char c : digits)
                ok = ok && c >= '0' && c <= '9';
            const qint64 size = ok ? digits.toLongLong(&ok) : 0;
            if (!ok || size <= 0)
                return InstallerDescription();
            description.size = size;
            haveSize = true;
        } else if (line.startsWith("sha256=")) {
            const QByteArray hex = line.mid(7).toLower();
            // fromHex skips invalid characters instead of failing, so length and digits are
            // checked first; 64 digits then give exactly 32 bytes.
            bool ok = hex.size() == 64 && !haveHash;
            for (char c : hex)
                ok = ok && ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'));
            if (!ok)
                return InstallerDescription();
            description.sha256 = QByteArray::fromHex(hex);
            haveHash = true;
        }
    }
    // Lines with other prefixes are ignored, but both values must have been read.
    description.valid = haveSize && haveHash;
    return description;
}

} // namespace update
