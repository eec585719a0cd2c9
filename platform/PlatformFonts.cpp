#include "platform/PlatformFonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

namespace platform {

const QList<FontSubstitution>& FontSubstitutions() {
    // Liberation Sans has Arial's advance widths, which are within a few per cent of the system UI fonts;
    // DejaVu Sans, which the set-up installs too, is wider and comes only when Liberation is missing.
    static const QStringList kSans = {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                      QStringLiteral("DejaVu Sans")};
    static const QList<FontSubstitution> kTable = {
        {QStringLiteral("Segoe UI"), kSans},       {QStringLiteral("Segoe UI Semibold"), kSans},
        {QStringLiteral("Segoe UI Light"), kSans}, {QStringLiteral("Segoe UI Semilight"), kSans},
        {QStringLiteral("Lucida Grande"), kSans},  {QStringLiteral("Arial"), kSans},
    };
    return kTable;
}

void InstallUiFonts() {
    const QStringList installed = QFontDatabase().families();
    for (const FontSubstitution& entry : FontSubstitutions()) {
        if (installed.contains(entry.family, Qt::CaseInsensitive))
            continue;
        QFont::removeSubstitutions(entry.family);
        QFont::insertSubstitutions(entry.family, entry.replacements);
    }
    QGuiApplication::setFont(QFont(QStringLiteral("Segoe UI"), kDefaultUiPointSize));
}

} // namespace platform
