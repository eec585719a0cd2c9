#pragma once
// Where the real sample files (tests/data) and the test's own temporary files are.
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace testsupport {

// Folder of the real sample files (tests/data, set by CTest), with a trailing path appended.
inline QString sharedTestData(const QString& relative) {
    return QString::fromLocal8Bit(qgetenv("LUMIVEX_TESTDATA")) + "/" + relative;
}

// Empty when the sample file (or folder) is there, else a message naming what is missing.
inline QString missingTestData(const QString& relative) {
    if (qEnvironmentVariableIsEmpty("LUMIVEX_TESTDATA"))
        return QStringLiteral("LUMIVEX_TESTDATA is not set (run the test through ctest)");
    const QString path = sharedTestData(relative);
    return QFileInfo::exists(path) ? QString() : QStringLiteral("sample file missing: ") + path;
}

inline QByteArray readFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

inline bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace testsupport
