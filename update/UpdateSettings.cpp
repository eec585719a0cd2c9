#include "update/UpdateSettings.h"

#include "app/GlobalData.h"
#include "platform/PlatformCore.h"

#include <QSettings>

namespace update {
namespace {

const char* LanguageKey() {
    const struct {
        int GlobalData::*flag;
        const char* key;
    } keys[] = {
        {&GlobalData::m_bLangGerman, "DE/UpdateNewLink"},   {&GlobalData::m_bLangFrench, "FR/UpdateNewLink"},
        {&GlobalData::m_bLangItalian, "IT/UpdateNewLink"},  {&GlobalData::m_bLangSpanish, "ES/UpdateNewLink"},
        {&GlobalData::m_bLangJapanese, "JA/UpdateNewLink"}, {&GlobalData::m_bLangDutch, "DU/UpdateNewLink"},
        {&GlobalData::m_bLangBrazil, "BR/UpdateNewLink"},   {&GlobalData::m_bLangHindi, "HI/UpdateNewLink"},
        {&GlobalData::m_bLangChinese, "CN/UpdateNewLink"},  {&GlobalData::m_bLangKorean, "KO/UpdateNewLink"},
    };
    for (const auto& entry : keys)
        if (g_data.*entry.flag)
            return entry.key;
    return "EN/UpdateNewLink";
}

QVariant Read(const char* key) {
    QSettings settings(g_data.m_strSettingsRegistryPath, platform::kSettingsFormat);
    return settings.value(QLatin1String(key));
}

} // namespace

QString ReadBaseAddress() {
    return Read(LanguageKey()).toString();
}

QString ReadInstalledVersionSetting() {
    return Read("Version").toString();
}

quint64 ReadMinimumInstallerSize() {
    bool ok = false;
    const quint64 size = Read("AverageUpdateSize").toString().toULongLong(&ok);
    return ok && size != 0 ? size : 10485760u;
}

QString PrivateFolderTemplate() {
    const QString base = platform::PrivateTempPath();
    return base.isEmpty() ? QString() : base + QStringLiteral("/update-XXXXXX");
}

} // namespace update
