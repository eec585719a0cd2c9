// Start-up steps: the scaling settings and variables, the language flags and the translators.
#include "app/GlobalData.h"
#include "app/Startup.h"
#include "layout/ScaledGeometry.h"
#include "platform/PlatformCore.h"
#include "platform/PlatformDisplay.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

namespace {

// Adds the eleven language flags, each 0 or 1, so the sum is the number of languages selected at
// once. A choice that left an older flag set would give 2, which a look at the expected flag alone
// would miss.
int SetLanguageFlags() {
    return g_data.m_bLangEnglish + g_data.m_bLangGerman + g_data.m_bLangFrench + g_data.m_bLangItalian +
           g_data.m_bLangSpanish + g_data.m_bLangJapanese + g_data.m_bLangChinese + g_data.m_bLangKorean +
           g_data.m_bLangDutch + g_data.m_bLangBrazil + g_data.m_bLangHindi;
}

} // namespace

// The factor, the language flags and the QT_ variables are process-wide and outlast a row, so a
// case that reads them first sets them or has them set by the call it tests.
class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void resizeSettingWrittenWhenMissing();
    void resizeSettingKeptWhenFalse();
    void displayScaling_data();
    void displayScaling();
    void scalingOff();
    void languageFlags_data();
    void languageFlags();
    void translators_data();
    void translators();
    void centerWidgetInRect_data();
    void centerWidgetInRect();
};

// The inner block ends the first QSettings, whose destructor writes pending changes out, before a
// second object reads the key back. The default must be stored as well as returned.
void StartupTest::resizeSettingWrittenWhenMissing() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    {
        QSettings settings(path, platform::kSettingsFormat);
        QVERIFY(startup::ReadResizeSetting(settings));
    }
    QSettings reread(path, platform::kSettingsFormat);
    QVERIFY(reread.contains(QStringLiteral("ResizeAppforDPI")));
    QCOMPARE(reread.value(QStringLiteral("ResizeAppforDPI")).toBool(), true);
}

void StartupTest::resizeSettingKeptWhenFalse() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    // This unnamed object is destroyed at the end of the statement and so stores false before the
    // next one opens the path.
    QSettings(path, platform::kSettingsFormat).setValue(QStringLiteral("ResizeAppforDPI"), false);
    QSettings settings(path, platform::kSettingsFormat);
    QVERIFY(!startup::ReadResizeSetting(settings));
    QCOMPARE(settings.value(QStringLiteral("ResizeAppforDPI")).toBool(), false);
}

// The font DPI is 96 times the chosen factor: 1.5 gives 144, 0.75 gives 72. For 192 DPI the factor
// begins at 192 / 96 = 2, where the 850x600 window needs a height of 1200. At 1.75 it needs 1050,
// still over 1040; at 1.5 it needs 900 and fits.
void StartupTest::displayScaling_data() {
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("workWidth");
    QTest::addColumn<int>("workHeight");
    QTest::addColumn<float>("factor");
    QTest::addColumn<QByteArray>("fontDpi");
    QTest::newRow("96 DPI") << 96 << 1280 << 1024 << 1.0f << QByteArray("96");
    QTest::newRow("192 DPI on 1920x1040") << 192 << 1920 << 1040 << 1.5f << QByteArray("144");
    QTest::newRow("144 DPI on 1366x728") << 144 << 1366 << 728 << 1.0f << QByteArray("96");
    QTest::newRow("72 DPI") << 72 << 1920 << 1080 << 0.75f << QByteArray("72");
    QTest::newRow("above 5, does not fit") << 600 << 1920 << 1080 << 1.0f << QByteArray("96");
    QTest::newRow("168 DPI fits") << 168 << 1920 << 1080 << 1.75f << QByteArray("168");
}

void StartupTest::displayScaling() {
    QFETCH(int, dpi);
    QFETCH(int, workWidth);
    QFETCH(int, workHeight);
    QFETCH(float, factor);
    QFETCH(QByteArray, fontDpi);
    platform::DisplayInfo display;
    display.dpiX = dpi;
    display.workAreaWidth = workWidth;
    display.workAreaHeight = workHeight;
    g_fScreenDpiScale = 1.0f;
    startup::ApplyDisplayScaling(true, display);
    QCOMPARE(g_fScreenDpiScale, factor);
    QCOMPARE(qgetenv("QT_FONT_DPI"), fontDpi);
}

// With scaling off, the 192 DPI of the display, which would ask for a factor of 2, must have no
// effect. The font DPI is then 102 and not 96 times the factor.
void StartupTest::scalingOff() {
    platform::DisplayInfo display;
    display.dpiX = 192;
    g_fScreenDpiScale = 1.0f;
    startup::ApplyDisplayScaling(false, display);
    QCOMPARE(g_fScreenDpiScale, 1.0f);
    QCOMPARE(qgetenv("QT_FONT_DPI"), QByteArray("102"));
    QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("1"));
    QCOMPARE(qgetenv("QT_AUTO_SCREEN_SCALE_FACTOR"), QByteArray("0"));
}

void StartupTest::languageFlags_data() {
    QTest::addColumn<int>("languageType");
    QTest::addColumn<QString>("flag");
    QTest::newRow("0 English") << 0 << "English";
    QTest::newRow("1 German") << 1 << "German";
    QTest::newRow("5 Japanese") << 5 << "Japanese";
    QTest::newRow("6 Chinese") << 6 << "Chinese";
    QTest::newRow("7 Korean") << 7 << "Korean";
    QTest::newRow("10 Hindi") << 10 << "Hindi";
    QTest::newRow("11 sets none") << 11 << "";
    QTest::newRow("-1 sets none") << -1 << "";
}

void StartupTest::languageFlags() {
    QFETCH(int, languageType);
    QFETCH(QString, flag);
    // Holds just the languages the rows name. A new row needs its entry here too, since value()
    // gives a null pointer for an unknown name and the last comparison dereferences it.
    const QMap<QString, int*> flags = {
        {"English", &g_data.m_bLangEnglish},   {"German", &g_data.m_bLangGerman},
        {"Japanese", &g_data.m_bLangJapanese}, {"Chinese", &g_data.m_bLangChinese},
        {"Korean", &g_data.m_bLangKorean},     {"Hindi", &g_data.m_bLangHindi}};
    g_data.m_bLangHindi = 1; // a flag left from before must be cleared
    startup::SelectLanguage(languageType);
    QCOMPARE(SetLanguageFlags(), flag.isEmpty() ? 0 : 1);
    if (!flag.isEmpty())
        QCOMPARE(*flags.value(flag), 1);
}

// For English the shown text equals the source text with or without a translator, so only the
// count of 2 tells that row from the one for 11. The German row shows that a translation really
// was loaded.
void StartupTest::translators_data() {
    QTest::addColumn<int>("languageType");
    QTest::addColumn<int>("installed");
    QTest::addColumn<QString>("shown");
    const QString english = QStringLiteral("Corvane Lumivex already running.");
    QTest::newRow("11 installs none") << 11 << 0 << english;
    QTest::newRow("English installs its pair") << 0 << 2 << english;
    QTest::newRow("German installs its pair")
        << 1 << 2 << QStringLiteral("Corvane Lumivex l\u00e4uft bereits.");
}

void StartupTest::translators() {
    QFETCH(int, languageType);
    QFETCH(int, installed);
    QFETCH(QString, shown);
    // The translations the build put beside the program.
    const QString programDir = qEnvironmentVariable("LUMIVEX_BINARY_DIR") + QStringLiteral("/app/exe");
    // Has to come first: InstallLanguageTranslators is given only the folder and takes the
    // language from the selection made here.
    startup::SelectLanguage(languageType);
    QCOMPARE(startup::InstallLanguageTranslators(programDir), installed);
    QCOMPARE(QCoreApplication::translate("QObject", "Corvane Lumivex already running."), shown);
    // The translators are globals and would stay installed for the next row. All four can be
    // passed, as removing one that is not installed merely returns false.
    for (QTranslator* t : {&g_trQtEnglish, &g_trAppEnglish, &g_trQtGerman, &g_trAppGerman})
        QCoreApplication::removeTranslator(t);
}

void StartupTest::centerWidgetInRect_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("main window over 1280x1024")
        << QSize(850, 600) << QRect(0, 0, 1280, 1024) << QPoint(215, 212);
    QTest::newRow("dialog over the main window")
        << QSize(498, 174) << QRect(215, 187, 850, 600) << QPoint(391, 400);
    QTest::newRow("odd difference truncates") << QSize(100, 100) << QRect(10, 10, 201, 201) << QPoint(60, 60);
    QTest::newRow("larger than the rectangle")
        << QSize(300, 300) << QRect(0, 0, 101, 101) << QPoint(-99, -99);
}

void StartupTest::centerWidgetInRect() {
    QFETCH(QSize, size);
    QFETCH(QRect, rect);
    QFETCH(QPoint, expected);
    QWidget widget;
    widget.resize(size);
    CenterWidgetInRect(&widget, rect);
    QCOMPARE(widget.pos(), expected);
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
