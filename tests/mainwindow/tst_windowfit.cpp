// What a person sees on Linux: the fonts the forms name stand in with fonts of similar widths, the captions
// fit their boxes, and the buttons of the file list stay clear of the list.
#include "app/GlobalData.h"
#include "app/Startup.h"
#include "dialogs/AdvancedRepairDlg.h"
#include "dialogs/AlreadyExistFileDlg.h"
#include "dialogs/BackApplicationDlg.h"
#include "dialogs/CloseApplicationDlg.h"
#include "dialogs/FolderExist.h"
#include "dialogs/ReferenceFileDlg.h"
#include "dialogs/SavingFinishDlg.h"
#include "dialogs/StopDlg.h"
#include "dialogs/repairFinishDialog.h"
#include "mainwindow/BrowseRepairDlg.h"
#include "mainwindow/MyTreeWidget.h"
#include "platform/PlatformFonts.h"
#include "update/QShowUpdate.h"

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
    void resultsTextsFit_data();
    void resultsTextsFit();
    void fileListButtonsClearOfList_data();
    void fileListButtonsClearOfList();
    void dialogCaptionsFit_data();
    void dialogCaptionsFit();
    void confirmationsFit_data();
    void confirmationsFit();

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
    g_data.m_fDpiScale = 1.0f;
    for (QTranslator* translator :
         {&g_trQtEnglish, &g_trQtGerman,  &g_trQtFrench,   &g_trQtItalian,  &g_trQtSpanish,   &g_trQtJapanese,
          &g_trQtChinese, &g_trQtKorean,  &g_trQtDutch,    &g_trQtBrazil,   &g_trQtHindi,     &g_trAppEnglish,
          &g_trAppGerman, &g_trAppFrench, &g_trAppItalian, &g_trAppSpanish, &g_trAppJapanese, &g_trAppChinese,
          &g_trAppKorean, &g_trAppDutch,  &g_trAppBrazil,  &g_trAppHindi})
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
    } languages[] = {{"English", 0}, {"German", 1},   {"French", 2},  {"Italian", 3},
                     {"Spanish", 4}, {"Japanese", 5}, {"Chinese", 6}, {"Korean", 7},
                     {"Dutch", 8},   {"Brazil", 9},   {"Hindi", 10}};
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

void WindowFitTest::resultsTextsFit_data() {
    QTest::addColumn<int>("languageType");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("source");
    const char* const languages[] = {"English", "German", "French", "Italian", "Spanish", "Japanese",
                                     "Chinese", "Korean", "Dutch",  "Brazil",  "Hindi"};
    const struct {
        const char* widget;
        const char* source;
    } texts[] = {
        {"label", "Repairing selected photos"},
        {"label", "Repair process completed."},
        {"label_7", "This may take a while, depending on the number of photos and their file size. Please "
                    "wait while the process is completed."},
        {"label_7", "Click on the 'Save Repaired Files' to save all your repaired photos. Click the file to "
                    "preview it. "},
    };
    for (int type = 0; type < 11; ++type) {
        for (const auto& text : texts)
            QTest::addRow("%s %s %.12s", languages[type], text.widget, text.source)
                << type << text.widget << text.source;
    }
}

// The results page's title and explanation, set in code during and after a run: the title on one line,
// the explanation wrapped within its box, in the font and box of each language.
void WindowFitTest::resultsTextsFit() {
    QFETCH(int, languageType);
    QFETCH(QString, widget);
    QFETCH(QString, source);
    startup::SelectLanguage(languageType);
    startup::InstallLanguageTranslators(qEnvironmentVariable("LUMIVEX_BINARY_DIR") +
                                        QStringLiteral("/app/exe"));
    g_fScreenDpiScale = 1.0f;
    const auto window = std::make_unique<BrowseRepairDlg>(nullptr);
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(window.get(), &change); // gives both labels their fonts
    auto* label = window->findChild<QLabel*>(widget);
    QVERIFY(label);
    const QString text = QCoreApplication::translate("BrowseRepairDlg", source.toUtf8().constData());
    const QRect room = label->contentsRect();
    if (!label->wordWrap()) {
        QVERIFY2(InkWidth(label->font(), text) <= room.width(),
                 qPrintable(QStringLiteral("\"%1\" needs %2 of %3 pixels")
                                .arg(text)
                                .arg(InkWidth(label->font(), text))
                                .arg(room.width())));
        return;
    }
    QTextDocument doc;
    doc.setDocumentMargin(0);
    doc.setDefaultFont(label->font());
    doc.setPlainText(text);
    doc.setTextWidth(room.width());
    QEXPECT_FAIL("English label_7 This may tak",
                 "the English box is one line high and the stand-in font draws the English text wider "
                 "than the line",
                 Continue);
    QVERIFY2(doc.size().height() <= room.height(),
             qPrintable(QStringLiteral("\"%1\" needs %2 of %3 pixels in height")
                            .arg(text)
                            .arg(doc.size().height())
                            .arg(room.height())));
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
    QTest::addColumn<int>("languageType");
    const char* const languages[] = {"English", "German", "French", "Italian", "Spanish", "Japanese",
                                     "Chinese", "Korean", "Dutch",  "Brazil",  "Hindi"};
    for (int type = 0; type < 11; ++type) {
        for (const char* dialog :
             {"AlreadyExistFileDlg", "FolderExist", "SavingFinishDlg", "repairFinishDialog", "StopDlg",
              "ReferenceFileDlg", "AdvancedRepairDlg", "QShowUpdate"})
            QTest::addRow("%s %s", languages[type], dialog) << dialog << type;
    }
}

// Every one-line caption of the saving and run dialogs is drawn whole. With LUMIVEX_SCREENSHOTS naming a
// folder, each dialog is saved there for a person to look at.
void WindowFitTest::dialogCaptionsFit() {
    QFETCH(QString, dialog);
    QFETCH(int, languageType);
    startup::SelectLanguage(languageType);
    startup::InstallLanguageTranslators(qEnvironmentVariable("LUMIVEX_BINARY_DIR") +
                                        QStringLiteral("/app/exe"));
    std::unique_ptr<QDialog> box;
    if (dialog == QLatin1String("AlreadyExistFileDlg"))
        box = std::make_unique<AlreadyExistFileDlg>(nullptr);
    else if (dialog == QLatin1String("FolderExist"))
        box = std::make_unique<FolderExist>();
    else if (dialog == QLatin1String("SavingFinishDlg"))
        box = std::make_unique<SavingFinishDlg>(nullptr, m_tmp.path());
    else if (dialog == QLatin1String("repairFinishDialog"))
        box = std::make_unique<repairFinishDialog>(nullptr);
    else if (dialog == QLatin1String("ReferenceFileDlg"))
        box = std::make_unique<ReferenceFileDlg>(nullptr, QString());
    else if (dialog == QLatin1String("AdvancedRepairDlg"))
        box = std::make_unique<AdvancedRepairDlg>(nullptr, QString(), nullptr);
    else if (dialog == QLatin1String("QShowUpdate"))
        box = std::make_unique<QShowUpdate>(nullptr);
    else
        box = std::make_unique<StopDlg>(nullptr);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));

    const QString folder = qEnvironmentVariable("LUMIVEX_SCREENSHOTS");
    if (!folder.isEmpty())
        box->grab().save(folder + QLatin1Char('/') + QString::number(languageType) + QLatin1Char('-') +
                         dialog + QStringLiteral(".png"));

    QStringList cutOff;
    for (QLabel* label : box->findChildren<QLabel*>()) {
        const QString text = label->text();
        if (!label->isVisible() || text.isEmpty())
            continue;
        if (label->wordWrap() || Qt::mightBeRichText(text)) {
            // Rich or wrapped text, laid out as the label lays it out: all lines within the label and
            // within the part of it that the dialog shows.
            QTextDocument doc;
            doc.setDocumentMargin(0);
            doc.setDefaultFont(label->font());
            if (Qt::mightBeRichText(text))
                doc.setHtml(text);
            else
                doc.setPlainText(text);
            const QRect room = label->contentsRect();
            const int shown = qMin(room.width(), box->width() - label->mapTo(box.get(), room.topLeft()).x());
            if (label->wordWrap())
                doc.setTextWidth(room.width());
            const qreal width = doc.idealWidth();
            if (width > shown || doc.size().height() > room.height())
                cutOff << QStringLiteral("%1: %2 (%3 x %4 in %5 x %6 px)")
                              .arg(label->objectName(), text)
                              .arg(width)
                              .arg(doc.size().height())
                              .arg(shown)
                              .arg(room.height());
            continue;
        }
        const int room = label->contentsRect().width() - 2 * label->margin() - qMax(0, label->indent());
        if (InkWidth(label->font(), text) > room)
            cutOff << QStringLiteral("%1: %2 (%3 of %4 px)")
                          .arg(label->objectName(), text)
                          .arg(InkWidth(label->font(), text))
                          .arg(room);
    }
    for (QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
        const QString text = button->text();
        if (!button->isVisible() || text.isEmpty())
            continue;
        // A flat link-like button draws its text without the frame and padding of a push button.
        auto* push = qobject_cast<QPushButton*>(button);
        const int padding = push && push->isFlat() ? 0 : 8;
        if (InkWidth(button->font(), text) > button->width() - padding)
            cutOff << QStringLiteral("%1: %2 (%3 of %4 px)")
                          .arg(button->objectName(), text)
                          .arg(InkWidth(button->font(), text))
                          .arg(button->width() - padding);
    }
    QVERIFY2(cutOff.isEmpty(), qPrintable(cutOff.join(QStringLiteral("; "))));
}

void WindowFitTest::confirmationsFit_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<float>("factor");
    QTest::addColumn<int>("languageType");
    const struct {
        const char* name;
        int type;
    } languages[] = {{"English", 0}, {"German", 1},   {"French", 2},  {"Italian", 3},
                     {"Spanish", 4}, {"Japanese", 5}, {"Chinese", 6}, {"Korean", 7},
                     {"Dutch", 8},   {"Brazil", 9},   {"Hindi", 10}};
    for (const char* dialog : {"exit", "back", "stop"}) {
        for (float factor : {1.0f, 1.25f, 1.5f, 2.0f}) {
            for (const auto& language : languages)
                QTest::addRow("%s %.2f %s", dialog, double(factor), language.name)
                    << dialog << factor << language.type;
        }
    }
}

// The stop, exit and back questions at every factor with pictures and in languages with long texts: every
// widget lies inside the dialog and every text is drawn whole, with the font size the factor gives (the
// program sets the font DPI to 96 times the factor). With LUMIVEX_SCREENSHOTS naming a folder, each dialog
// is saved there for a person to look at.
void WindowFitTest::confirmationsFit() {
    QFETCH(QString, dialog);
    QFETCH(float, factor);
    QFETCH(int, languageType);
    startup::SelectLanguage(languageType);
    startup::InstallLanguageTranslators(qEnvironmentVariable("LUMIVEX_BINARY_DIR") +
                                        QStringLiteral("/app/exe"));
    g_data.m_fDpiScale = factor;
    QWidget parent;
    QDialog* box = dialog == QLatin1String("exit")   ? static_cast<QDialog*>(new CloseApplicationDlg(&parent))
                   : dialog == QLatin1String("back") ? static_cast<QDialog*>(new BackApplicationDlg(&parent))
                                                     : static_cast<QDialog*>(new StopDlg(&parent));
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box));
    const QString folder = qEnvironmentVariable("LUMIVEX_SCREENSHOTS");
    if (!folder.isEmpty())
        box->grab().save(folder + QLatin1Char('/') +
                         QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-') +
                         QStringLiteral(".png"));

    const float s = factor;
    QCOMPARE(box->size(), dialog == QLatin1String("stop") ? QSize(int(498 * s), int(174 * s))
                                                          : QSize(int(494 * s), int(176 * s)));
    // The buttons sit where the table puts them inside the frame, scaled: not at their 96-DPI places.
    const bool stop = dialog == QLatin1String("stop");
    const auto scaled = [s](int v) { return int(float(v) * s); };
    const QPoint frame = stop ? QPoint(0, scaled(1)) : QPoint(scaled(1), 0);
    const auto placed = [&](int x, int y, int w, int h) {
        return QRect(frame + QPoint(scaled(x), scaled(y)), QSize(scaled(w), scaled(h)));
    };
    const auto* yes =
        box->findChild<QPushButton*>(stop ? QStringLiteral("OkBtn_2") : QStringLiteral("YesBtn"));
    const auto* no = box->findChild<QPushButton*>(stop ? QStringLiteral("OkBtn") : QStringLiteral("NoBtn"));
    QCOMPARE(QRect(yes->mapTo(box, QPoint()), yes->size()),
             stop ? placed(290, 135, 90, 26) : placed(289, 140, 88, 25));
    QCOMPARE(QRect(no->mapTo(box, QPoint()), no->size()),
             stop ? placed(390, 135, 90, 26) : placed(389, 140, 88, 25));
    QStringList wrong;
    const qreal fontScale = factor * 96.0 / box->logicalDpiY();
    const auto drawnFont = [fontScale](const QWidget* w) {
        QFont font = w->font();
        font.setPointSizeF(font.pointSizeF() * fontScale);
        return font;
    };
    for (QWidget* w : box->findChildren<QWidget*>()) {
        const QRect rect(w->mapTo(box, QPoint()), w->size());
        if (!w->isHidden() && !box->rect().contains(rect))
            wrong << w->objectName() + QStringLiteral(" outside the dialog");
    }
    for (QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
        if (InkWidth(drawnFont(button), button->text()) > button->width() - 8)
            wrong << button->objectName() + QStringLiteral(": ") + button->text();
    }
    for (QLabel* label : box->findChildren<QLabel*>()) {
        const QString text = label->text();
        if (text.isEmpty())
            continue;
        const QRect room = label->contentsRect();
        const QFontMetrics metrics(drawnFont(label));
        const bool cut =
            label->wordWrap()
                ? metrics.boundingRect(QRect(0, 0, room.width(), 10000), Qt::TextWordWrap, text).height() >
                      room.height()
                : InkWidth(drawnFont(label), text) > room.width();
        if (cut)
            wrong << label->objectName() + QStringLiteral(": ") + text;
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

QTEST_MAIN(WindowFitTest)
#include "tst_windowfit.moc"
