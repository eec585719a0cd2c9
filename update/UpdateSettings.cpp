/*
 * Reads the updater's values from the application settings and names the pattern for its private
 * folder. Read() opens the settings anew on each call, so nothing is cached here.
 */
#include "update/UpdateSettings.h"

#include "app/GlobalData.h"
#include "app/LanguageCode.h"
#include "platform/PlatformCore.h"

#include <QSettings>

namespace update {
namespace {

QString LanguageKey() {
    return CurrentLanguageCode() + QStringLiteral("/UpdateNewLink");
}

QVariant Read(const QString& key) {
    QSettings settings(g_data.m_strSettingsRegistryPath, platform::kSettingsFormat);
    return settings.value(key);
}

} // namespace

QString ReadBaseAddress() {
    return Read(LanguageKey()).toString();
}

QString ReadInstalledVersionSetting() {
    return Read(QStringLiteral("Version")).toString();
}

quint64 ReadMinimumInstallerSize() {
    bool ok = false;
    // Parsed from text: "10485760" gives that number, while "10 MB" fails as a whole and counts as
    // 0, no minimum.
    const quint64 size = Read(QStringLiteral("AverageUpdateSize")).toString().toULongLong(&ok);
    return ok ? size : 0;
}

QString PrivateFolderTemplate() {
    const QString base = platform::PrivateTempPath();
    return base.isEmpty() ? QString() : base + QStringLiteral("/update-XXXXXX");
}

} // namespace update
