// What a person sees on Linux: the fonts the forms name stand in with fonts of similar widths, the captions
// fit their boxes, and the buttons of the file list stay clear of the list.
#include "app/GlobalData.h"
#include "app/Startup.h"
#include "dialogs/AlreadyExistFileDlg.h"
#include "dialogs/FolderExist.h"
#include "dialogs/ReferenceFileDlg.h"
#include "dialogs/SavingFinishDlg.h"
#include "dialogs/StopDlg.h"
#include "dialogs/repairFinishDialog.h"
#include "mainwindow/BrowseRepairDlg.h"
#include "mainwindow/MyTreeWidget.h"
#include "platform/PlatformFonts.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include <memory>

namespace {

QStringList g_chosenFiles;

QStringList ChooseForTest(QWidget*, const QString&, const QString&) {
    return g_chosenFiles;
}

int* LanguageFlag(const QString& name) {
    if (name == QLatin1String("German"))
        return &g_data.m_bLangGerman;
    if (name == QLatin1String("Dutch"))
        return &g_data.m_bLangDutch;
    return &g_data.m_bLangEnglish;
}

// The width the drawn glyphs cover from the text's origin: a trailing space or a glyph's empty side
// bearing may fall outside the box without anything being cut.
int InkWidth(const QFont& font, const QString& text) {
    const QFontMetrics metrics(font);
    QString drawn = text;
    while (drawn.endsWith(QLatin1Char(' ')))
        drawn.chop(1);
    if (drawn.isEmpty())
        return 0;
    return metrics.horizontalAdvance(drawn) - qMax(0, metrics.rightBearing(drawn.back()));
}

} // namespace

class WindowFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void familiesStandIn_data();
    void familiesStandIn();
    void captionsFit_data();
    void captionsFit();
    void fileListButtonsClearOfList_data();
    void fileListButtonsClearOfList();
    void dialogCaptionsFit_data();
    void dialogCaptionsFit();

private:
    std::unique_ptr<BrowseRepairDlg> MakeWindow(const QString& language);

    QTemporaryDir m_tmp;
};

void WindowFitTest::initTestCase() {
    QVERIFY(m_tmp.isValid());
    g_data.m_strSettingsRegistryPath = m_tmp.filePath(QStringLiteral("settings.ini"));
    platform::InstallUiFonts();
    BrowseRepairDlg::SetChooseFilesFunction(&ChooseForTest);
}

void WindowFitTest::cleanup() {
    delete g_data.m_pReferenceFileDlg; // made without a parent; the program keeps it to the end
    g_data.m_pReferenceFileDlg = nullptr;
    startup::SelectLanguage(-1);
    for (QTranslator* translator :
         {&g_trQtEnglish, &g_trQtGerman, &g_trQtDutch, &g_trQtBrazil, &g_trQtHindi, &g_trAppEnglish,
          &g_trAppGerman, &g_trAppDutch, &g_trAppBrazil, &g_trAppHindi})
        QCoreApplication::removeTranslator(translator);
}

std::unique_ptr<BrowseRepairDlg> WindowFitTest::MakeWindow(const QString& language) {
    startup::SelectLanguage(-1);
    *LanguageFlag(language) = 1;
    g_fScreenDpiScale = 1.0f;
    return std::make_unique<BrowseRepairDlg>(nullptr);
}

void WindowFitTest::familiesStandIn_data() {
    QTest::addColumn<QString>("family");
    for (const platform::FontSubstitution& entry : platform::FontSubstitutions())
        QTest::newRow(qPrintable(entry.family)) << entry.family;
}

void WindowFitTest::familiesStandIn() {
    QFETCH(QString, family);
    const QString drawnWith = QFontInfo(QFont(family, 10)).family();
    if (QFontDatabase().families().contains(family, Qt::CaseInsensitive)) {
        QCOMPARE(drawnWith, family);
        return;
    }
    QStringList replacements;
    for (const platform::FontSubstitution& entry : platform::FontSubstitutions()) {
        if (entry.family == family)
            replacements = entry.replacements;
    }
    QVERIFY2(replacements.contains(drawnWith), qPrintable(drawnWith));
    // The first stand-in that is installed is the one used: the list runs from closest to widest.
    for (const QString& replacement : replacements) {
        if (QFontDatabase().families().contains(replacement)) {
            QCOMPARE(drawnWith, replacement);
            break;
        }
    }
}

void WindowFitTest::captionsFit_data() {
    QTest::addColumn<int>("languageType");
    QTest::addColumn<QString>("widget");
    // LanguageType values: each language's own table and its translations as the program installs them.
    const struct {
        const char* name;
        int type;
    } languages[] = {{"English", 0}, {"German", 1}, {"Dutch", 8}, {"Brazil", 9}, {"Hindi", 10}};
    // The captions in plain text; the others are pictures or are filled in later.
    for (const auto& language : languages) {
        for (const char* widget :
             {"SelectAll_labl", "ShowLabl", "label_2", "StartRepairFilesBtnN", "SaveRepairBtn"})
            QTest::addRow("%s %s", language.name, widget) << language.type << widget;
    }
}

// Each caption is drawn whole in its box with the font the box really gets on this system.
void WindowFitTest::captionsFit() {
    QFETCH(int, languageType);
    QFETCH(QString, widget);
    const QString binaryDir = qEnvironmentVariable("LUMIVEX_BINARY_DIR");
    QVERIFY2(!binaryDir.isEmpty(), "the translations are found below LUMIVEX_BINARY_DIR");
    startup::SelectLanguage(languageType);
    startup::InstallLanguageTranslators(binaryDir + QStringLiteral("/app/exe"));
    g_fScreenDpiScale = 1.0f;
    const auto window = std::make_unique<BrowseRepairDlg>(nullptr);
    QWidget* target = window->findChild<QWidget*>(widget);
    QVERIFY(target);
    QString text;
    int room = target->contentsRect().width();
    if (auto* label = qobject_cast<QLabel*>(target)) {
        text = label->text();
        room -= 2 * label->margin() + label->indent();
    } else if (auto* button = qobject_cast<QAbstractButton*>(target)) {
        text = button->text();
        room -= 8; // the frame and padding of a push button
    }
    QVERIFY(!text.isEmpty());
    const int needed = InkWidth(target->font(), text);
    QVERIFY2(needed <= room, qPrintable(QStringLiteral("\"%1\" needs %2 of %3 pixels in %4")
                                            .arg(text)
                                            .arg(needed)
                                            .arg(room)
                                            .arg(QFontInfo(target->font()).family())));
}

void WindowFitTest::fileListButtonsClearOfList_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "English";
    QTest::newRow("German") << "German";
    QTest::newRow("Dutch") << "Dutch";
}

// Once files are listed, Add, Remove and Repair sit below the list, none over another.
void WindowFitTest::fileListButtonsClearOfList() {
    QFETCH(QString, language);
    const QString path = m_tmp.filePath(QStringLiteral("photo.jpg"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("\xFF\xD8\xFF\xD9");
    file.close();

    const auto window = MakeWindow(language);
    g_chosenFiles = QStringList{path};
    QVERIFY(QMetaObject::invokeMethod(window.get(), "AddFilesProcess"));
    QVERIFY(!window->RemovFileBtnN->isHidden());

    const auto rectInWindow = [&](QWidget* w) { return QRect(w->mapTo(window.get(), QPoint()), w->size()); };
    const QRect list = rectInWindow(window->findChild<MyTreeWidget*>(QStringLiteral("m_pFileList")));
    QVERIFY(!list.isEmpty());
    const QList<QWidget*> buttons = {window->AddFilesBtnN, window->RemovFileBtnN,
                                     window->StartRepairFilesBtnN};
    for (int i = 0; i < buttons.size(); ++i) {
        const QRect button = rectInWindow(buttons[i]);
        QVERIFY2(!button.intersects(list), qPrintable(buttons[i]->objectName()));
        for (int j = i + 1; j < buttons.size(); ++j)
            QVERIFY2(
                !button.intersects(rectInWindow(buttons[j])),
                qPrintable(buttons[i]->objectName() + QStringLiteral(" over ") + buttons[j]->objectName()));
    }
}

void WindowFitTest::dialogCaptionsFit_data() {
    QTest::addColumn<QString>("dialog");
    for (const char* dialog :
         {"AlreadyExistFileDlg", "FolderExist", "SavingFinishDlg", "repairFinishDialog", "StopDlg"})
        QTest::newRow(dialog) << dialog;
}

// Every one-line caption of the saving and run dialogs is drawn whole. With LUMIVEX_SCREENSHOTS naming a
// folder, each dialog is saved there for a person to look at.
void WindowFitTest::dialogCaptionsFit() {
    QFETCH(QString, dialog);
    std::unique_ptr<QDialog> box;
    if (dialog == QLatin1String("AlreadyExistFileDlg"))
        box = std::make_unique<AlreadyExistFileDlg>(nullptr);
    else if (dialog == QLatin1String("FolderExist"))
        box = std::make_unique<FolderExist>();
    else if (dialog == QLatin1String("SavingFinishDlg"))
        box = std::make_unique<SavingFinishDlg>(nullptr, m_tmp.path());
    else if (dialog == QLatin1String("repairFinishDialog"))
        box = std::make_unique<repairFinishDialog>(nullptr);
    else
        box = std::make_unique<StopDlg>(nullptr);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));

    const QString folder = qEnvironmentVariable("LUMIVEX_SCREENSHOTS");
    if (!folder.isEmpty())
        box->grab().save(folder + QLatin1Char('/') + dialog + QStringLiteral(".png"));

    QStringList cutOff;
    for (QLabel* label : box->findChildren<QLabel*>()) {
        const QString text = label->text();
        if (!label->isVisible() || label->wordWrap() || text.isEmpty() || Qt::mightBeRichText(text))
            continue;
        const int room = label->contentsRect().width() - 2 * label->margin() - qMax(0, label->indent());
        if (InkWidth(label->font(), text) > room)
            cutOff << label->objectName() + QStringLiteral(": ") + text;
    }
    for (QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
        const QString text = button->text();
        if (!button->isVisible() || text.isEmpty())
            continue;
        // A flat link-like button draws its text without the frame and padding of a push button.
        auto* push = qobject_cast<QPushButton*>(button);
        const int padding = push && push->isFlat() ? 0 : 8;
        if (InkWidth(button->font(), text) > button->width() - padding)
            cutOff << button->objectName() + QStringLiteral(": ") + text;
    }
    QVERIFY2(cutOff.isEmpty(), qPrintable(cutOff.join(QStringLiteral("; "))));
}

QTEST_MAIN(WindowFitTest)
#include "tst_windowfit.moc"
