// Every picture the program names is in its resources, at every factor: a missing one leaves a button
// blank, a symbol out or a style rule dropped, and nothing says so. Two walks: over the names written in
// the sources (style sheets, quoted names, the forms' pixmaps), and over what the real windows load at each
// factor and language, which also covers the names put together from a pattern.
#include "app/GlobalData.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/AdvancedRepairDlg.h"
#include "dialogs/ReferenceFileDlg.h"
#include "dialogs/SavingFinishDlg.h"
#include "dialogs/repairFinishDialog.h"
#include "mainwindow/BrowseRepairDlg.h"
#include "update/QDownloadApp.h"
#include "update/QShowUpdate.h"

#include <QDirIterator>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const char* const kSets[] = {"96-DPI", "120-DPI", "144-DPI"};

int* LanguageFlag(const QString& name) {
    const QMap<QString, int*> flags = {{"English", &g_data.m_bLangEnglish},
                                       {"German", &g_data.m_bLangGerman},
                                       {"Japanese", &g_data.m_bLangJapanese},
                                       {"Korean", &g_data.m_bLangKorean}};
    return flags.value(name);
}

void ClearLanguageFlags() {
    for (int* flag :
         {&g_data.m_bLangEnglish, &g_data.m_bLangGerman, &g_data.m_bLangFrench, &g_data.m_bLangItalian,
          &g_data.m_bLangSpanish, &g_data.m_bLangJapanese, &g_data.m_bLangChinese, &g_data.m_bLangKorean,
          &g_data.m_bLangDutch, &g_data.m_bLangBrazil, &g_data.m_bLangHindi})
        *flag = 0;
}

// The picture names written in the program's sources, each with the file that names it. A name with a
// folder (":/images/...") is taken as it stands; a bare name is joined to a set's folder by the code.
QMultiMap<QString, QString> NamedPictures(const QString& sourceDir) {
    // A picture name opens after url(, a quote or a form's tag and runs to its extension.
    const QRegularExpression name(QStringLiteral("(?:url\\(|\"|>)([^\"()<>\\n]*?\\.(?:png|bmp))"),
                                  QRegularExpression::CaseInsensitiveOption);
    // String literals on consecutive lines are one text to the compiler; a long style sheet is split so.
    const QRegularExpression literalBreak(QStringLiteral("\"\\s*\\n\\s*\""));
    const QRegularExpression argument(QStringLiteral("%\\d+"));
    QMultiMap<QString, QString> names;
    for (const char* area : {"app", "dialogs", "layout", "mainwindow", "update"}) {
        QDirIterator it(sourceDir + QLatin1Char('/') + QLatin1String(area), {"*.cpp", "*.h", "*.ui"},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll()).replace(literalBreak, QString());
            auto matches = name.globalMatch(text);
            while (matches.hasNext()) {
                const QString picture = matches.next().captured(1).remove(argument).trimmed();
                if (!QFileInfo(picture).completeBaseName().isEmpty())
                    names.insert(picture, QDir(sourceDir).relativeFilePath(file.fileName()));
            }
        }
    }
    return names;
}

// The pictures a widget's style sheet or pixmap names and the resources lack.
QStringList MissingPictures(QWidget* widget) {
    static const QRegularExpression url(QStringLiteral("url\\(([^)]*)\\)"));
    QStringList missing;
    auto matches = url.globalMatch(widget->styleSheet());
    while (matches.hasNext()) {
        const QString path = matches.next().captured(1).trimmed();
        if (!QFile::exists(path))
            missing << widget->objectName() + QStringLiteral(": ") + path;
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        // A label given a picture that did not load holds a null pixmap; one never given a picture, none.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        const QPixmap* pixmap = label->pixmap();
        QT_WARNING_POP
        if (pixmap && pixmap->isNull())
            missing << widget->objectName() + QStringLiteral(": a pixmap that did not load");
    }
    return missing;
}

QStringList MissingPicturesBelow(QWidget* window) {
    QStringList missing = MissingPictures(window);
    for (QWidget* widget : window->findChildren<QWidget*>())
        missing += MissingPictures(widget);
    for (QString& entry : missing)
        entry.prepend(QLatin1String(window->metaObject()->className()) + QLatin1Char(' '));
    return missing;
}

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void namedInTheSources();
    void loadedByTheWindows_data();
    void loadedByTheWindows();

private:
    std::unique_ptr<QTemporaryDir> m_settingsDir;
};

void PicturesTest::init() {
    m_settingsDir = std::make_unique<QTemporaryDir>();
    g_data.m_strSettingsRegistryPath = m_settingsDir->filePath(QStringLiteral("settings.ini"));
    ClearLanguageFlags();
}

void PicturesTest::cleanup() {
    delete g_data.m_pReferenceFileDlg; // made without a parent; the program keeps it to the end
    g_data.m_pReferenceFileDlg = nullptr;
    ClearLanguageFlags();
    g_fScreenDpiScale = 1.0f;
}

// A name written with its folder must be there; a bare name in the folder of every set, since the code
// joins it to whichever set the factor chooses.
void PicturesTest::namedInTheSources() {
    const QString sourceDir = qEnvironmentVariable("LUMIVEX_SOURCE_DIR");
    QVERIFY2(!sourceDir.isEmpty(), "LUMIVEX_SOURCE_DIR is not set (run the test through ctest)");
    const QMultiMap<QString, QString> names = NamedPictures(sourceDir);
    QStringList missing;
    for (const QString& picture : names.uniqueKeys()) {
        QStringList paths;
        if (picture.startsWith(QLatin1String(":/")))
            paths << picture;
        else
            for (const char* set : kSets)
                paths << QStringLiteral(":/images/") + QLatin1String(set) + QLatin1Char('/') + picture;
        for (const QString& path : paths)
            if (!QFile::exists(path))
                missing << path + QStringLiteral(" (") + names.values(picture).join(QStringLiteral(", ")) +
                               QLatin1Char(')');
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    // The walk found the names: the form's pictures, the sets' own, the dialogs' and the scroll bars'.
    for (const char* known : {":/images/add 3.png", ":/images/background.png", "Mark.png", "logo_small.png",
                              "OK- Normal.png", "img_down_arrow.png", "ScrollBar/scrollbar_upArrow_hover.png",
                              ":/images/144-DPI/Lang- Flag disable 150 hot.bmp"})
        QVERIFY2(names.contains(QLatin1String(known)), known);
}

void PicturesTest::loadedByTheWindows_data() {
    QTest::addColumn<float>("factor");
    QTest::addColumn<QString>("language");
    // 2.25 chooses no set: the main window keeps its form's own looks.
    for (float factor : {1.0f, 1.25f, 1.5f, 2.25f, 3.0f})
        for (const char* language : {"English", "German", "Japanese", "Korean"})
            QTest::addRow("%s at %.2f", language, double(factor)) << factor << QString::fromLatin1(language);
}

void PicturesTest::loadedByTheWindows() {
    QFETCH(float, factor);
    QFETCH(QString, language);
    *LanguageFlag(language) = 1;
    g_fScreenDpiScale = factor;
    BrowseRepairDlg window;
    // The offscreen screen is 800 x 600; the window lowers its factor to fit, a larger screen would not.
    g_data.m_fDpiScale = factor;
    QStringList missing = MissingPicturesBelow(&window); // with the confirmations, its children
    missing += MissingPicturesBelow(g_data.m_pReferenceFileDlg);
    repairFinishDialog message(&window);
    SavingFinishDlg saved(&window, QDir::tempPath());
    AdvancedRepairDlg advanced(nullptr, QString(), g_data.m_pReferenceFileDlg);
    AboutDlg about(&window);
    QShowUpdate update(&window);
    QDownloadApp download(&window);
    for (QWidget* dialog :
         std::initializer_list<QWidget*>{&message, &saved, &advanced, &about, &update, &download})
        missing += MissingPicturesBelow(dialog);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
