#pragma once
// The settings the update windows read (nothing is written).
#include <QString>

namespace update {

// The base address of the update files for the interface language (LL/UpdateNewLink; English when no
// language flag is set); empty when missing.
QString ReadBaseAddress();

// The installed version (Version); empty when missing.
QString ReadInstalledVersionSetting();

// The smallest size an installer must reach (AverageUpdateSize); 0, missing or not a number give 10485760.
quint64 ReadMinimumInstallerSize();

// A private temporary folder of our own for one check or download: below the user's private temporary
// folder, created with a random name. Empty when none could be made.
QString PrivateFolderTemplate();

} // namespace update
