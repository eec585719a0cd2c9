#include "platform/PlatformFonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

namespace platform {

const QList<FontSubstitution>& FontSubstitutions() {
    // The windows' boxes were sized for the system UI font. Carlito (Calibri's advance widths) is a little
    // narrower than it, so every caption of every language fits its box at every factor; Liberation Sans
    // has Arial's widths, a few per cent wider, and cuts some captions, and DejaVu Sans is wider still.
    // The fonts come from Debian packages that the set-up installs.
    static const QStringList kUi = {QStringLiteral("Carlito"), QStringLiteral("Liberation Sans"),
                                    QStringLiteral("DejaVu Sans")};
    // The update windows name Arial, whose widths Liberation Sans has exactly.
    static const QStringList kArial = {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                       QStringLiteral("DejaVu Sans")};
    static const QList<FontSubstitution> kTable = {
        {QStringLiteral("Segoe UI"), kUi},       {QStringLiteral("Segoe UI Semibold"), kUi},
        {QStringLiteral("Segoe UI Light"), kUi}, {QStringLiteral("Segoe UI Semilight"), kUi},
        {QStringLiteral("Lucida Grande"), kUi},  {QStringLiteral("Arial"), kArial},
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
