/*
 * Finds free names for a run's outputs by counting up from the wanted one, and recognises
 * thumbnail names by their mark.
 */
#include "common/OutputNames.h"

#include <QRegularExpression>

namespace lumivex {

bool isThumbnailOutputName(const QString& name) {
    static const QRegularExpression mark(QStringLiteral("_\\[T[0-9]+\\]"),
                                         QRegularExpression::CaseInsensitiveOption);
    return mark.match(name).hasMatch();
}

QString nameWithCounter(const QString& fileName, int n) {
    const int slash = fileName.lastIndexOf('/');
    const int dot = fileName.lastIndexOf('.');
    const QString counter = QStringLiteral(" (%1)").arg(n);
    // "a/.x" has its slash at 1 and its dot at 2, so the counter goes to the end.
    if (dot <= slash + 1) // no extension, or a leading dot only
        return fileName + counter;
    return fileName.left(dot) + counter + fileName.mid(dot);
}

QString RunOutputNames::claim(const QString& relativePath) {
    QString candidate = relativePath;
    // Each try starts from relativePath, giving "x (3).jpg" and not "x (2) (3).jpg".
    for (int n = 2; m_claimed.contains(candidate); ++n)
        candidate = nameWithCounter(relativePath, n);
    m_claimed.insert(candidate);
    return candidate;
}

} // namespace lumivex
