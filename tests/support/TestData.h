#pragma once
// Where the shared real sample files and the test's own temporary files are.
#include <QByteArray>
#include <QFile>
#include <QString>

namespace testsupport {

// Folder of the real sample files (set by CTest), with a trailing path appended.
inline QString sharedTestData(const QString& relative) {
    return QString::fromLocal8Bit(qgetenv("LUMIVEX_TESTDATA")) + "/" + relative;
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
