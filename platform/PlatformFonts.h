#pragma once
// The windows name the system fonts of the platform they were drawn for. Where those are missing, Qt falls
// back to whatever sans font it finds first, often a much wider one, and captions sized for the original
// font are cut off. The substitutions below send them to installed fonts whose widths fit those captions.
#include <QString>
#include <QStringList>

namespace platform {

// The fonts the program's windows name, each with the fonts tried in its place, the one that fits first.
struct FontSubstitution {
    QString family;
    QStringList replacements;
};
const QList<FontSubstitution>& FontSubstitutions();

// The font a widget gets when its form names none: the windows were laid out for 9-point Segoe UI.
constexpr int kDefaultUiPointSize = 9;

// Registers the substitutions for every font this process makes and makes 9-point Segoe UI (or what stands
// in for it) the application's font; call once the application object exists, before the first window. A
// family that is installed itself is still drawn with itself.
void InstallUiFonts();

} // namespace platform
