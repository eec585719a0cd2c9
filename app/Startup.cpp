/*
 * Prepares display scaling and the interface language around the creation of the application
 * object. ApplyDisplayScaling comes first, because Qt reads the environment variables it sets
 * while that object is built. SelectLanguage then records the choice in the flags of g_data, and
 * InstallLanguageTranslators reads those flags to pick a pair of translators. A later switch goes
 * through SwapLanguageTranslators, which takes the language as an argument and leaves the flags
 * alone.
 */
#include "app/Startup.h"

#include "app/GlobalData.h"
#include "app/UiScale.h"
#include "platform/PlatformDisplay.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTranslator>

// Qt keeps only pointers to installed translators, so these need a lifetime that outlasts their
// installation.
QTranslator g_trQtEnglish, g_trQtGerman, g_trQtFrench, g_trQtItalian, g_trQtSpanish, g_trQtJapanese,
    g_trQtChinese, g_trQtKorean, g_trQtDutch, g_trQtBrazil, g_trQtHindi;
QTranslator g_trAppEnglish, g_trAppGerman, g_trAppFrench, g_trAppItalian, g_trAppSpanish, g_trAppJapanese,
    g_trAppChinese, g_trAppKorean, g_trAppDutch, g_trAppBrazil, g_trAppHindi;

namespace startup {

const char kInstanceKey[] = "3f6c2a9e-7b41-4d8a-9c05-e2a17f4b6d38";

namespace {

// One row ties a language's flag, as a pointer to member, to its folder, file names and
// translators, so the loops below need no case per language.
struct Language {
    int GlobalData::*flag;
    const char* folder;
    const char* qtFile;
    const char* appFile;
    QTranslator* qtTranslator;
    QTranslator* appTranslator;
};

// Indexed by LanguageType.
const Language kLanguages[] = {
    {&GlobalData::m_bLangEnglish, "EN", "qt_en", "LANG_EN", &g_trQtEnglish, &g_trAppEnglish},
    {&GlobalData::m_bLangGerman, "DE", "qt_de", "LANG_DE", &g_trQtGerman, &g_trAppGerman},
    {&GlobalData::m_bLangFrench, "FR", "qt_fr", "LANG_FR", &g_trQtFrench, &g_trAppFrench},
    {&GlobalData::m_bLangItalian, "IT", "qt_it", "LANG_IT", &g_trQtItalian, &g_trAppItalian},
    {&GlobalData::m_bLangSpanish, "ES", "qt_es", "LANG_ES", &g_trQtSpanish, &g_trAppSpanish},
    {&GlobalData::m_bLangJapanese, "JA", "qt_ja", "LANG_JA", &g_trQtJapanese, &g_trAppJapanese},
    {&GlobalData::m_bLangChinese, "CN", "qt_zh_CN", "LANG_CN", &g_trQtChinese, &g_trAppChinese},
    {&GlobalData::m_bLangKorean, "KO", "qt_ko", "LANG_KO", &g_trQtKorean, &g_trAppKorean},
    {&GlobalData::m_bLangDutch, "DU", "qt_du", "LANG_DU", &g_trQtDutch, &g_trAppDutch},
    {&GlobalData::m_bLangBrazil, "BR", "qt_br", "LANG_BR", &g_trQtBrazil, &g_trAppBrazil},
    {&GlobalData::m_bLangHindi, "HI", "qt_hi", "LANG_HI", &g_trQtHindi, &g_trAppHindi},
};
constexpr int kLanguageCount = int(sizeof kLanguages / sizeof kLanguages[0]);
constexpr int kEnglish = 0;

// When several flags are set, the first of this order wins (LanguageType values).
const int kInstallOrder[] = {1, 2, 3, 4, 6, 5, 8, 9, 10, 7, 0};

// Empty means no override, so setting an empty string brings back the application's own folder.
QString g_strProgramDir;

} // namespace

QString ProgramDir() {
    return g_strProgramDir.isEmpty() ? QCoreApplication::applicationDirPath() : g_strProgramDir;
}

void SetProgramDir(const QString& dir) {
    g_strProgramDir = dir;
}

bool ResizeSetting(const QSettings& settings) {
    return settings.value(QStringLiteral("ResizeAppforDPI"), true).toBool();
}

bool ReadResizeSetting(QSettings& settings) {
    // Only a missing key is written, so a stored false survives.
    if (!settings.contains(QStringLiteral("ResizeAppforDPI")))
        settings.setValue(QStringLiteral("ResizeAppforDPI"), true);
    return ResizeSetting(settings);
}

void ApplyDisplayScaling(bool resizeForDpi, const platform::DisplayInfo& display) {
    if (resizeForDpi) {
        // For example, 144 DPI gives 1.5, but on a 1280 x 800 work area the height 600 * 1.5 = 900
        // does not fit. One step down to 1.25 needs 1062 x 750, which fits, and QT_FONT_DPI
        // becomes 96 * 1.25 = 120.
        g_fScreenDpiScale = StartupFactorFor(display.dpiX, display.workAreaWidth, display.workAreaHeight);
        qputenv("QT_FONT_DPI", QByteArray::number(ScaleDesignValue(96.0f, g_fScreenDpiScale)));
    } else {
        qputenv("QT_SCALE_FACTOR", "1");
        qputenv("QT_AUTO_SCREEN_SCALE_FACTOR", "0");
        qputenv("QT_FONT_DPI", "102");
    }
}

void SelectLanguage(int languageType) {
    // Clearing all flags first leaves at most one set, whatever was chosen before.
    for (const Language& language : kLanguages)
        g_data.*language.flag = 0;
    if (languageType >= 0 && languageType < kLanguageCount)
        g_data.*kLanguages[languageType].flag = 1;
}

// The index is not checked here, so callers must pass 0 to 10.
QString TranslationFolder(const QString& programDir, int languageType) {
    return programDir + QStringLiteral("/PhotoTranslation/") + QLatin1String(kLanguages[languageType].folder);
}

int InstallLanguageTranslators(const QString& programDir) {
    for (int type : kInstallOrder) {
        const Language& language = kLanguages[type];
        if (!(g_data.*language.flag))
            continue;
        const QString folder = TranslationFolder(programDir, type);
        language.qtTranslator->load(QLatin1String(language.qtFile), folder);
        language.appTranslator->load(QLatin1String(language.appFile), folder);
        // Qt asks the most recently installed translator first. For English the Qt translator
        // therefore takes precedence over the program's, and for the other languages it is the
        // reverse.
        if (type == kEnglish) {
            QCoreApplication::installTranslator(language.appTranslator);
            QCoreApplication::installTranslator(language.qtTranslator);
        } else {
            QCoreApplication::installTranslator(language.qtTranslator);
            QCoreApplication::installTranslator(language.appTranslator);
        }
        // Counts the installations, not the successful loads, and ends the search at the first set
        // flag.
        return 2;
    }
    return 0;
}

void SwapLanguageTranslators(const QString& programDir, int languageType) {
    // The chosen pair is taken out too: installing a translator twice would list it twice.
    for (const Language& language : kLanguages) {
        QCoreApplication::removeTranslator(language.qtTranslator);
        QCoreApplication::removeTranslator(language.appTranslator);
    }
    // Checked only after the removal, so a value out of range leaves no language pair installed
    // and the texts appear untranslated.
    if (languageType < 0 || languageType >= kLanguageCount)
        return;
    const Language& language = kLanguages[languageType];
    const QString folder = TranslationFolder(programDir, languageType);
    // A file that does not load leaves its translator empty: those texts stay English.
    language.qtTranslator->load(QLatin1String(language.qtFile), folder);
    // Installing a loaded translator sends a LanguageChange event, so the file must be loaded by
    // then. The program's translator follows and is asked first, here for English too.
    QCoreApplication::installTranslator(language.qtTranslator);
    language.appTranslator->load(QLatin1String(language.appFile), folder);
    QCoreApplication::installTranslator(language.appTranslator);
}

} // namespace startup
