#pragma once
// The words a tooltip shows a person: rich text without its markup, plain text as it is.
#include <QString>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace testsupport {

inline QString tooltipWords(const QString& tooltip) {
    return Qt::mightBeRichText(tooltip) ? QTextDocumentFragment::fromHtml(tooltip).toPlainText().trimmed()
                                        : tooltip;
}

} // namespace testsupport
