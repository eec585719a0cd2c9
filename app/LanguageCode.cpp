/*
 * Finds the language code by walking a table that pairs flags of g_data with codes.
 */
#include "app/LanguageCode.h"

#include "app/GlobalData.h"

QString CurrentLanguageCode() {
    const struct {
        int GlobalData::*flag;
        const char* code;
    } languages[] = {
        {&GlobalData::m_bLangGerman, "DE"},   {&GlobalData::m_bLangFrench, "FR"},
        {&GlobalData::m_bLangItalian, "IT"},  {&GlobalData::m_bLangSpanish, "ES"},
        {&GlobalData::m_bLangJapanese, "JA"}, {&GlobalData::m_bLangChinese, "CN"},
        {&GlobalData::m_bLangKorean, "KO"},   {&GlobalData::m_bLangDutch, "DU"},
        {&GlobalData::m_bLangBrazil, "BR"},   {&GlobalData::m_bLangHindi, "HI"},
    };
    // The first set flag in table order wins. English has no row, so its flag and no flag at all
    // both reach the fallback.
    for (const auto& language : languages)
        if (g_data.*language.flag)
            return QLatin1String(language.code);
    return QStringLiteral("EN");
}
