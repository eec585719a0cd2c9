#pragma once
// The settings the update windows read (nothing is written).
#include <QString>

namespace update {

// The base address of the update files for the interface language (LL/UpdateNewLink; English when no
// language flag is set); empty when missing.
QString ReadBaseAddress();

// The installed version (Version); empty when missing.
QString ReadInstalledVersionSetting();

// The smallest size this deployment requires of a signed installer (AverageUpdateSize); 0 when the
// setting is missing, 0 or not a number. Whether a download is complete is decided by the signed size.
quint64 ReadMinimumInstallerSize();

// The download's progress bar spans AverageUpdateSize, or this many bytes when it is not set.
constexpr quint64 kDefaultProgressScaleBytes = 10485760;

// A private temporary folder of our own for one check or download: below the user's private temporary
// folder, created with a random name. Empty when none could be made.
QString PrivateFolderTemplate();

} // namespace update
