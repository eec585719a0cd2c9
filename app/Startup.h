#pragma once
// The steps of start-up that do not need a window, kept apart from main so that tests can run them.
#include <QString>
#include <QTranslator>

class QSettings;

namespace platform {
struct DisplayInfo;
}

namespace startup {

// The key of the single-instance guard; builds with another key do not guard against this one.
extern const char kInstanceKey[];

// The settings value ResizeAppforDPI, true when missing.
bool ResizeSetting(const QSettings& settings);
// The same, written as true when missing.
bool ReadResizeSetting(QSettings& settings);

// Decides the start-up factor (g_fScreenDpiScale) and sets QT_FONT_DPI, or with scaling off the three
// variables that keep Qt at 1:1. Must run before the application object exists.
void ApplyDisplayScaling(bool resizeForDpi, const platform::DisplayInfo& display);

// Clears the eleven language flags and sets the one of languageType (0 English ... 10 Hindi); a value
// outside 0 to 10 sets none.
void SelectLanguage(int languageType);

// The folder of a language's translations beside the program, e.g. <programDir>/PhotoTranslation/DE.
QString TranslationFolder(const QString& programDir, int languageType);

// The folder the program lies in, where its translations are looked for; tests may point it elsewhere.
QString ProgramDir();
void SetProgramDir(const QString& dir);

// The run-time switch: takes every language's pair out of the application, then loads the pair of
// languageType (0 to 10) from its folder below programDir and installs the Qt translator, then the
// program's. A file that fails to load leaves its translator empty and the texts English.
void SwapLanguageTranslators(const QString& programDir, int languageType);

// Loads and installs the two translators of the language whose flag is set (none when no flag is set);
// returns how many were installed. A file that fails to load is installed all the same and translates
// nothing.
int InstallLanguageTranslators(const QString& programDir);

} // namespace startup

// One Qt translator and one program translator per language, made during static initialisation; the
// start-up language's pair is installed by InstallLanguageTranslators, a switch swaps them.
extern QTranslator g_trQtEnglish, g_trQtGerman, g_trQtFrench, g_trQtItalian, g_trQtSpanish, g_trQtJapanese,
    g_trQtChinese, g_trQtKorean, g_trQtDutch, g_trQtBrazil, g_trQtHindi;
extern QTranslator g_trAppEnglish, g_trAppGerman, g_trAppFrench, g_trAppItalian, g_trAppSpanish,
    g_trAppJapanese, g_trAppChinese, g_trAppKorean, g_trAppDutch, g_trAppBrazil, g_trAppHindi;
