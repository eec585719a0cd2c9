// The about box: its operating-system labels, the support link from the settings, the licence it opens,
// its scaled layout and its own drag flag.
#include "app/GlobalData.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/OsInfo.h"
#include "dialogs/repairFinishDialog.h"

#include <QDesktopServices>
#include <QScreen>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// The flags live in the process-wide g_data, so a language set by one row would still be set in
// the next. init and cleanup both call this, and screenshots calls it between its two languages.
void ClearLanguageFlags() {
    for (int* flag :
         {&g_data.m_bLangEnglish, &g_data.m_bLangGerman, &g_data.m_bLangFrench, &g_data.m_bLangItalian,
          &g_data.m_bLangSpanish, &g_data.m_bLangJapanese, &g_data.m_bLangChinese, &g_data.m_bLangKorean,
          &g_data.m_bLangDutch, &g_data.m_bLangBrazil, &g_data.m_bLangHindi})
        *flag = 0;
}

// Hands back a pointer into g_data, so a caller switches a language on by writing through it. The
// codes are the program's own, such as DU for Dutch and CN for Chinese.
int* LanguageFlag(const QString& code) {
    const QMap<QString, int*> flags = {
        {"EN", &g_data.m_bLangEnglish}, {"DE", &g_data.m_bLangGerman},  {"FR", &g_data.m_bLangFrench},
        {"IT", &g_data.m_bLangItalian}, {"ES", &g_data.m_bLangSpanish}, {"JA", &g_data.m_bLangJapanese},
        {"CN", &g_data.m_bLangChinese}, {"KO", &g_data.m_bLangKorean},  {"DU", &g_data.m_bLangDutch},
        {"BR", &g_data.m_bLangBrazil},  {"HI", &g_data.m_bLangHindi}};
    // A code that is not in the map, the empty one included, gives a null pointer. Callers write
    // through the result without a test, which is why licenseOpened checks for an empty language
    // first.
    return flags.value(code);
}

} // namespace

// Receives what the box hands to the desktop's opener.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Filled in the order of the calls and emptied by init, so a row sees just its own links.
    QList<QUrl> urls;
public slots:
    // Found by its name "open" at run time, so it has to stay a slot that takes one QUrl; renaming
    // it would still compile.
    void open(const QUrl& url) { urls.append(url); }
};

// Lets the struct travel through a test table column and QFETCH.
Q_DECLARE_METATYPE(WindowsVersionFacts)

class AboutTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each row of each test, not once per test function.
    void init();
    void cleanup();
    void windowsLabels_data();
    void windowsLabels();
    void thisSystemIsNotWindows();
    void supportLink_data();
    void supportLink();
    void licenseOpened_data();
    void licenseOpened();
    void missingLicenseSaysSo();
    void layoutByFactor_data();
    void layoutByFactor();
    void copyrightFromSettings();
    void dragFlagIsItsOwn();
    void screenshots();

private:
    // Replaced for each row, so the settings file starts out absent and the box falls back to its
    // defaults.
    std::unique_ptr<QTemporaryDir> m_settingsDir;
    // Licence files written beside the test program. They would make missingLicenseSaysSo fail if
    // one stayed behind.
    QStringList m_createdFiles;
    UrlCatcher m_catcher;
};

void AboutTest::init() {
    m_settingsDir = std::make_unique<QTemporaryDir>();
    // Just a path at this point: the file comes into being when a test writes settings through
    // QSettings.
    g_data.m_strSettingsRegistryPath = m_settingsDir->filePath(QStringLiteral("settings.ini"));
    g_data.m_fDpiScale = 1.0f;
    ClearLanguageFlags();
    m_catcher.urls.clear();
    // With these handlers set, openUrl passes file, https and mailto links to the catcher instead
    // of starting a viewer, browser or mail program.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_catcher, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_catcher, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &m_catcher, "open");
}

// Runs after a failed row too, because a failed QVERIFY or QCOMPARE merely returns from the test
// function. Restoring the globals here keeps one failure from causing others.
void AboutTest::cleanup() {
    for (const QString& file : m_createdFiles)
        QFile::remove(file);
    m_createdFiles.clear();
    ClearLanguageFlags();
    g_data.m_fDpiScale = 1.0f;
    g_bDragging = 0;
    g_bAboutDragging = false;
}

void AboutTest::windowsLabels_data() {
    QTest::addColumn<WindowsVersionFacts>("facts");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("version");
    // The two names left out default to empty strings and stand for a second key without values.
    // The major version is 10 in all rows, so they differ in build, query result and stored names.
    auto facts = [](bool ok, uint32_t build, const QString& ntName, const QString& ntVersion,
                    const QString& name = QString(), const QString& version = QString()) {
        WindowsVersionFacts f;
        f.versionQueryOk = ok;
        f.majorVersion = 10;
        f.buildNumber = build;
        f.ntProductName = ntName;
        f.ntCurrentVersion = ntVersion;
        f.productName = name;
        f.currentVersion = version;
        return f;
    };
    // The stored name still says Windows 10 on such a build, so the label is made from the rest of
    // it: "Windows 10 Home" leaves " Home", and "Windows 11" goes in front.
    QTest::newRow("22000 is 21H2") << facts(true, 22000, "Windows 10 Home", "6.3") << "Windows 11 Home"
                                   << "21H2";
    QTest::newRow("22621 is 22H2") << facts(true, 22621, "Windows 10 Pro", "6.3") << "Windows 11 Pro"
                                   << "22H2";
    // A build without a release word of its own is shown by its number.
    QTest::newRow("other new build") << facts(true, 22631, "Windows 10 Pro", "6.3") << "Windows 11 Pro"
                                     << "22631";
    // 21996 is renamed and 19045 below is not, so the limit lies between these two builds.
    QTest::newRow("first new build") << facts(true, 21996, "Windows 10 Pro", "6.3") << "Windows 11 Pro"
                                     << "21996";
    // The match ignores letter case but the remainder keeps its own: " Pro" is carried over
    // unchanged.
    QTest::newRow("any letter case") << facts(true, 22000, "WINDOWS 10 Pro", "6.3") << "Windows 11 Pro"
                                     << "21H2";
    // Nothing is cut from this name, and the new prefix adds no space of its own, hence "Windows
    // 11Enterprise LTSC".
    QTest::newRow("name without Windows 10")
        << facts(true, 22000, "Enterprise LTSC", "6.3") << "Windows 11Enterprise LTSC"
        << "21H2";
    // "Win 10" has 6 characters, so the name comes from the second key and is renamed afterwards.
    // The version still follows from the build.
    QTest::newRow("short name, new build")
        << facts(true, 22000, "Win 10", "6.3", "Windows 10 Education") << "Windows 11 Education"
        << "21H2";
    QTest::newRow("older build as stored") << facts(true, 19045, "Windows 10 Pro", "6.3") << "Windows 10 Pro"
                                           << "6.3";
    // Without a successful query the build number does not count: 22000 would otherwise give
    // Windows 11 and 21H2.
    QTest::newRow("failed query as stored")
        << facts(false, 22000, "Windows 10 Pro", "6.3") << "Windows 10 Pro"
        << "6.3";
    // A name this short makes both labels come from the second key, so the version changes from
    // 6.3 to 6.2 along with the name.
    QTest::newRow("6 characters: second key")
        << facts(true, 19045, "Win 10", "6.3", "Windows 8.1", "6.2") << "Windows 8.1"
        << "6.2";
    // The switch to the second key does not depend on what it holds: the stored 6.3 is dropped as
    // well, and both labels end up empty.
    QTest::newRow("second key empty replaces both") << facts(true, 19045, "Win", "6.3") << ""
                                                    << "";
    // Together with the 6-character row this fixes the limit: 7 characters are enough to keep the
    // first key.
    QTest::newRow("7 characters stay")
        << facts(true, 19045, "Windows", "6.3", "Windows 8.1", "6.2") << "Windows"
        << "6.3";
}

// The facts are passed in rather than read from the system, so the Windows rules can be tested on
// any platform.
void AboutTest::windowsLabels() {
    QFETCH(WindowsVersionFacts, facts);
    QFETCH(QString, name);
    QFETCH(QString, version);
    const OsLabels labels = FormatWindowsOsLabels(facts);
    QCOMPARE(labels.name, name);
    QCOMPARE(labels.version, version);
}

// Expects a host other than Windows, since the label must not contain that word. Plain text keeps
// a system name from being read as markup.
void AboutTest::thisSystemIsNotWindows() {
    AboutDlg box(nullptr);
    QCOMPARE(box.OSLabel->text(), QSysInfo::prettyProductName());
    QCOMPARE(box.VersionLabel->text(), QSysInfo::productVersion());
    QVERIFY(!box.OSLabel->text().contains(QLatin1String("Windows")));
    QCOMPARE(box.OSLabel->textFormat(), Qt::PlainText);
}

void AboutTest::supportLink_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("html");
    QTest::newRow("web link") << "EN"
                              << "Corvane Support"
                              << "https://support.example.com/lumivex"
                              << "<a href=\"https://support.example.com/lumivex\">Corvane Support</a>";
    // The language code is the prefix of both settings keys, here KO/SupportName and
    // KO/SupportLink.
    QTest::newRow("Korean keys") << "KO"
                                 << "KO support"
                                 << "https://example.com/ko"
                                 << "<a href=\"https://example.com/ko\">KO support</a>";
    QTest::newRow("mail link") << "DE"
                               << "Support"
                               << "mailto:help@example.com"
                               << "<a href=\"mailto:help@example.com\">Support</a>";
    // Caption and address are escaped separately: "&b=2" becomes "&amp;b=2" inside href, and the
    // img tag turns into visible text.
    QTest::newRow("markup escaped")
        << "EN"
        << "<img src=x>Help & more"
        << "https://example.com/?a=1&b=2"
        << "<a href=\"https://example.com/?a=1&amp;b=2\">&lt;img src=x&gt;Help &amp; "
           "more</a>";
    // An address with a quote in it gives no link at all; the caption stays as text.
    QTest::newRow("quote cannot end href") << "EN"
                                           << "Help"
                                           << "https://example.com/\"onclick=\"x"
                                           << "Help";
    // Of the schemes in this table, https and mailto become links. For http here, and for
    // javascript and file below, the caption remains without a link.
    QTest::newRow("plain http refused") << "EN"
                                        << "Help"
                                        << "http://example.com"
                                        << "Help";
    QTest::newRow("script refused") << "EN"
                                    << "Help"
                                    << "javascript:alert(1)"
                                    << "Help";
    QTest::newRow("file refused") << "EN"
                                  << "Help"
                                  << "file:///etc/passwd"
                                  << "Help";
    QTest::newRow("nothing set") << "EN"
                                 << ""
                                 << ""
                                 << "";
}

void AboutTest::supportLink() {
    QFETCH(QString, language);
    QFETCH(QString, caption);
    QFETCH(QString, address);
    QFETCH(QString, html);
    {
        // The inner scope destroys this object before the box is built, so the values are written
        // out by the time the box reads them.
        QSettings settings(g_data.m_strSettingsRegistryPath, QSettings::IniFormat);
        settings.setValue(language + "/SupportName", caption);
        settings.setValue(language + "/SupportLink", address);
        // Another language's keys must not be read.
        settings.setValue(QString(language == "EN" ? "DE" : "EN") + "/SupportName", "wrong");
    }
    *LanguageFlag(language) = 1;
    AboutDlg box(nullptr);
    // The label is rich text, so this string is interpreted as markup and its escaping matters.
    // With openExternalLinks set, a click goes to QDesktopServices.
    QCOMPARE(box.SupportBtn->text(), html);
    QCOMPARE(box.SupportBtn->textFormat(), Qt::RichText);
    QVERIFY(box.SupportBtn->openExternalLinks());
}

// "present" lists the codes whose files are created, separated by spaces, and "opened" is the one
// the box must choose.
void AboutTest::licenseOpened_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("present");
    QTest::addColumn<QString>("opened");
    QTest::newRow("no flag") << ""
                             << "EN"
                             << "EN";
    QTest::newRow("English") << "EN"
                             << "EN"
                             << "EN";
    QTest::newRow("Korean") << "KO"
                            << "EN KO"
                            << "KO";
    QTest::newRow("Dutch") << "DU"
                           << "EN DU"
                           << "DU";
    QTest::newRow("Japanese") << "JA"
                              << "EN JA"
                              << "JA";
    QTest::newRow("Hindi") << "HI"
                           << "EN HI"
                           << "HI";
    // The German flag is set but its file is absent, so the choice falls back to English.
    QTest::newRow("German missing: English") << "DE"
                                             << "EN"
                                             << "EN";
}

void AboutTest::licenseOpened() {
    QFETCH(QString, language);
    QFETCH(QString, present);
    QFETCH(QString, opened);
    const QString folder = QCoreApplication::applicationDirPath();
    for (const QString& code : present.split(' ')) {
        // The file is closed at the end of each pass, so its content is on disk before the box
        // looks for it.
        QFile file(folder + "/Eula_" + code + ".pdf");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4\n");
        m_createdFiles << file.fileName();
    }
    if (!language.isEmpty())
        *LanguageFlag(language) = 1;
    // Built after the files and the flag are in place, so the box finds them whether it looks on
    // construction or on the click.
    AboutDlg box(nullptr);
    box.LicenseButton->click();
    QCOMPARE(m_catcher.urls.size(), 1);
    QCOMPARE(m_catcher.urls.first(), QUrl::fromLocalFile(folder + "/Eula_" + opened + ".pdf"));
}

// Without any licence document the box says where it looked instead of doing nothing.
void AboutTest::missingLicenseSaysSo() {
    // The check below is a precondition: with an English licence in the program's folder the box
    // would open it and show no message.
    const QString folder = QCoreApplication::applicationDirPath();
    QVERIFY(!QFile::exists(folder + "/Eula_EN.pdf"));
    AboutDlg box(nullptr);
    box.show();
    QString message;
    QPointer<QWidget> seen;
    // Armed before the click, because the click does not return while the modal message is open.
    // The timer fires inside the message's own event loop, takes the text and then closes it with
    // OK.
    QTimer::singleShot(20, this, [&] {
        if (auto* shown = qobject_cast<repairFinishDialog*>(QApplication::activeModalWidget())) {
            message = shown->repairedLabl->text();
            seen = shown;
            shown->OkBtn->click();
        }
    });
    box.LicenseButton->click();
    QVERIFY(m_catcher.urls.isEmpty());
    QVERIFY(message.contains(QDir::toNativeSeparators(folder + "/Eula_EN.pdf")));
    QVERIFY(message.startsWith(QLatin1String("The user license cannot be found")));
    // A deleteLater object normally waits for the event loop. Sending the deferred deletions by
    // hand lets the QPointer below show that the message was really destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(seen.isNull());
}

// The window rows agree with a base of 602 by 368 cut to whole pixels: 602 x 1.25 = 752.5 gives
// 752, and 368 x 1.1 = 404.8 gives 404.
void AboutTest::layoutByFactor_data() {
    QTest::addColumn<float>("factor");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QRect>("expected"); // x and y of -1: only the size is fixed by the table
    QTest::newRow("1.25 window") << 1.25f << "EN"
                                 << "AboutDialog" << QRect(-1, -1, 752, 460);
    QTest::newRow("1.25 picture panel") << 1.25f << "EN"
                                        << "LabelPixmap" << QRect(-1, -1, 268, 418);
    QTest::newRow("1.25 information panel") << 1.25f << "EN"
                                            << "frame" << QRect(-1, -1, 481, 418);
    QTest::newRow("1.25 Close") << 1.25f << "EN"
                                << "CloseButton" << QRect(250, 351, 103, 32);
    QTest::newRow("1.5 window") << 1.5f << "EN"
                                << "AboutDialog" << QRect(-1, -1, 903, 552);
    QTest::newRow("1.5 line1") << 1.5f << "EN"
                               << "line1" << QRect(249, 120, 300, 1);
    QTest::newRow("1.5 Japanese Close") << 1.5f << "JA"
                                        << "CloseButton" << QRect(315, 421, 124, 39);
    // Language changes the geometry too: at the same factor this label is 237 by 27 in Korean and
    // 200 by 38 in Chinese.
    QTest::newRow("1.25 Korean support") << 1.25f << "KO"
                                         << "SupportBtn" << QRect(25, 298, 237, 27);
    QTest::newRow("1.25 Chinese support") << 1.25f << "CN"
                                          << "SupportBtn" << QRect(30, 298, 200, 38);
    QTest::newRow("1 French heading") << 1.0f << "FR"
                                      << "label_20" << QRect(24, 70, 480, 20);
    QTest::newRow("1.1 window") << 1.1f << "EN"
                                << "AboutDialog" << QRect(-1, -1, 662, 404);
}

void AboutTest::layoutByFactor() {
    QFETCH(float, factor);
    QFETCH(QString, language);
    QFETCH(QString, widget);
    QFETCH(QRect, expected);
    // Factor and language have to be set before the box is constructed.
    g_data.m_fDpiScale = factor;
    *LanguageFlag(language) = 1;
    AboutDlg box(nullptr);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // findChild searches the children of the box, not the box itself, so the window's own rows
    // need this case.
    QWidget* w = widget == "AboutDialog" ? &box : box.findChild<QWidget*>(widget);
    QVERIFY(w);
    QCOMPARE(w->size(), expected.size());
    if (expected.x() >= 0)
        QCOMPARE(w->pos(), expected.topLeft());
    // Every picture comes from the set of the factor; 1.1 has none.
    const bool pictures = factor != 1.1f;
    // Factor 1.1 is the case without pictures: the panel has no pixmap and the button's style
    // sheet is empty. At the other factors both must be filled.
    QCOMPARE(!box.LabelPixmap->pixmap(Qt::ReturnByValue).isNull(), pictures);
    QCOMPARE(box.CloseButton->styleSheet().isEmpty(), !pictures);
}

// Without a stored text the box shows its built-in one; a stored text replaces it whole. The key
// has no language prefix, and plain text makes the tags appear as characters.
void AboutTest::copyrightFromSettings() {
    {
        AboutDlg box(nullptr);
        QVERIFY(box.label_12->text().startsWith(QLatin1String("Copyright")));
    }
    {
        QSettings settings(g_data.m_strSettingsRegistryPath, QSettings::IniFormat);
        settings.setValue("CopyrightText", "<b>Copyright 2026 Example</b>");
    }
    AboutDlg box(nullptr);
    QCOMPARE(box.label_12->text(), QStringLiteral("<b>Copyright 2026 Example</b>"));
    QCOMPARE(box.label_12->textFormat(), Qt::PlainText);
}

// A press in the top strip starts the box's own drag and leaves the other windows' flag alone; one row
// lower starts none.
void AboutTest::dragFlagIsItsOwn() {
    // At this factor the strip ends with row 36: y = 36 belongs to it and y = 37 does not. Across,
    // it reaches the last column, 751 of a window 752 wide.
    g_data.m_fDpiScale = 1.25f;
    AboutDlg box(nullptr);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // Set to a known value so that the comparison after the press shows that this flag was left
    // alone.
    g_bDragging = 0;
    QTest::mousePress(&box, Qt::LeftButton, Qt::NoModifier, QPoint(400, 36));
    QVERIFY(g_bAboutDragging);
    QCOMPARE(g_bDragging, 0);
    QTest::mouseRelease(&box, Qt::LeftButton, Qt::NoModifier, QPoint(400, 36));
    QVERIFY(!g_bAboutDragging);
    QVERIFY(!box.IsInTitleBar(QPoint(400, 37)));
    QVERIFY(box.IsInTitleBar(QPoint(751, 0)));
}

// With LUMIVEX_SCREENSHOTS naming a folder, the box is shown in English and in Japanese with the program's
// translations (LUMIVEX_TRANSLATIONS names the PhotoTranslation folder) and saved there for a person to look
// at; run it on a virtual X server to see the real window.
void AboutTest::screenshots() {
    const QString folder = qEnvironmentVariable("LUMIVEX_SCREENSHOTS");
    if (folder.isEmpty())
        QSKIP("LUMIVEX_SCREENSHOTS names no folder");
    {
        QSettings settings(g_data.m_strSettingsRegistryPath, QSettings::IniFormat);
        for (const char* code : {"EN", "JA"}) {
            settings.setValue(QString(code) + "/SupportName", "Corvane Support");
            settings.setValue(QString(code) + "/SupportLink", "https://support.example.com/lumivex");
        }
    }
    for (const QString& code : {QStringLiteral("EN"), QStringLiteral("JA")}) {
        // Without this the English flag would still be set while the Japanese box is built.
        ClearLanguageFlags();
        *LanguageFlag(code) = 1;
        // A translator has to stay alive while installed. If loading fails, the box is shown with
        // its source texts, and removing the translator below does nothing.
        QTranslator translator;
        const QString translations = qEnvironmentVariable("LUMIVEX_TRANSLATIONS");
        if (translator.load(translations + "/" + code + "/LANG_" + code + ".qm"))
            QCoreApplication::installTranslator(&translator);
        AboutDlg box(nullptr);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // Runs the event loop a little longer so that the contents are painted before the window
        // is grabbed.
        QTest::qWait(200);
        QVERIFY(box.screen()->grabWindow(box.winId()).save(folder + "/about-" + code + ".png"));
        QCoreApplication::removeTranslator(&translator);
    }
}

// The box is a widget, so the test needs a full QApplication.
QTEST_MAIN(AboutTest)
#include "tst_about.moc"
