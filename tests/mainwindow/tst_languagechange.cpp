// The main window's pass over a language change: with a translator that marks every text with its context,
// each step of the pass is seen to re-text, restyle or re-place what it owns.
#include "app/GlobalData.h"
#include "dialogs/CloseApplicationDlg.h"
#include "dialogs/ReferenceFileDlg.h"
#include "mainwindow/BrowseRepairDlg.h"
#include "mainwindow/MyTreeWidget.h"

#include <QAction>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

QStringList g_chosen;

QStringList ChooseForTest(QWidget*, const QString&, const QString&) {
    return g_chosen;
}

// Translates every text to "context:source", so a test sees both that a text went through tr() again and
// in which context.
class MarkingTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char* = nullptr,
                      int = -1) const override {
        if (!source || !*source)
            return QString();
        return QString::fromUtf8(context) + QLatin1Char(':') + QString::fromUtf8(source);
    }
    bool isEmpty() const override { return false; }
};

void ClearLanguageFlags() {
    for (int* flag :
         {&g_data.m_bLangEnglish, &g_data.m_bLangGerman, &g_data.m_bLangFrench, &g_data.m_bLangItalian,
          &g_data.m_bLangSpanish, &g_data.m_bLangJapanese, &g_data.m_bLangChinese, &g_data.m_bLangKorean,
          &g_data.m_bLangDutch, &g_data.m_bLangBrazil, &g_data.m_bLangHindi})
        *flag = 0;
}

int* LanguageFlag(const QString& name) {
    const QMap<QString, int*> flags = {{"English", &g_data.m_bLangEnglish},
                                       {"German", &g_data.m_bLangGerman},
                                       {"Italian", &g_data.m_bLangItalian},
                                       {"Spanish", &g_data.m_bLangSpanish},
                                       {"Japanese", &g_data.m_bLangJapanese}};
    return flags.value(name);
}

// Switches the interface language the way the language menu does, as far as this window sees it.
void SwitchLanguage(QWidget* window, const QString& language) {
    ClearLanguageFlags();
    *LanguageFlag(language) = 1;
    QCoreApplication::postEvent(window, new QEvent(QEvent::LanguageChange));
    QCoreApplication::sendPostedEvents(window, QEvent::LanguageChange);
}

} // namespace

class LanguageChangeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyStepReTexts();
    void fileListHeaderOnlyOnceListed();
    void sizeColumnWidth_data();
    void sizeColumnWidth();

private:
    std::unique_ptr<BrowseRepairDlg> MakeWindow(const QString& language);
    void AddOneFile(BrowseRepairDlg& window);

    QTemporaryDir m_tmp;
    std::unique_ptr<QAction> m_quorvel;
};

void LanguageChangeTest::initTestCase() {
    QVERIFY(m_tmp.isValid());
    g_data.m_strSettingsRegistryPath = m_tmp.filePath(QStringLiteral("settings.ini"));
    BrowseRepairDlg::SetChooseFilesFunction(&ChooseForTest);
    const QString path = m_tmp.filePath(QStringLiteral("photo.jpg"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("\xFF\xD8\xFF\xD9");
    g_chosen = QStringList{path};
}

void LanguageChangeTest::init() {
    ClearLanguageFlags();
    g_fScreenDpiScale = 1.0f;
    // The tools-menu entry, in case the window does not make its own.
    if (!g_data.m_pActQuorvel) {
        m_quorvel = std::make_unique<QAction>(nullptr);
        g_data.m_pActQuorvel = m_quorvel.get();
    }
}

void LanguageChangeTest::cleanup() {
    delete g_data.m_pReferenceFileDlg; // made without a parent; the program keeps it to the end
    g_data.m_pReferenceFileDlg = nullptr;
    if (m_quorvel && g_data.m_pActQuorvel == m_quorvel.get())
        g_data.m_pActQuorvel = nullptr;
    m_quorvel.reset();
    ClearLanguageFlags();
    g_data.m_fDpiScale = 1.0f;
}

std::unique_ptr<BrowseRepairDlg> LanguageChangeTest::MakeWindow(const QString& language) {
    ClearLanguageFlags();
    *LanguageFlag(language) = 1;
    return std::make_unique<BrowseRepairDlg>(nullptr);
}

void LanguageChangeTest::AddOneFile(BrowseRepairDlg& window) {
    QVERIFY(QMetaObject::invokeMethod(&window, "AddFilesProcess"));
    QCOMPARE(window.findChild<MyTreeWidget*>(QStringLiteral("m_pFileList"))->topLevelItemCount(), 1);
}

// One representative of each of the fourteen steps, in the order of the pass.
void LanguageChangeTest::everyStepReTexts() {
    const auto window = MakeWindow(QStringLiteral("English"));
    AddOneFile(*window);
    window->Preview_Label->setText(QStringLiteral("old preview"));
    const QString englishStyle =
        window->findChild<QPushButton*>(QStringLiteral("m_pAddFilesImageBtn"))->styleSheet();
    QVERIFY(englishStyle.contains(QLatin1String("Add fileEN")));

    MarkingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    SwitchLanguage(window.get(), QStringLiteral("German"));

    // 1: the form's own texts.
    QCOMPARE(window->windowTitle(), QStringLiteral("Q_Dialog:CorvaneLumivex"));
    // 2: the preview text is cleared.
    QVERIFY(window->Preview_Label->text().isEmpty());
    // 3: tooltips.
    QCOMPARE(window->AbutBtn_2->toolTip(), QStringLiteral("BrowseRepairDlg:About"));
    QCOMPARE(window->BackBtn->toolTip(), QStringLiteral("BrowseRepairDlg:Back"));
    // 4 and 5: the text buttons with their font and text colour.
    QCOMPARE(window->AddFilesBtnN->text(), QStringLiteral("BrowseRepairDlg:Add"));
    QCOMPARE(window->SaveRepairBtn->text(), QStringLiteral("BrowseRepairDlg:Save Repaired Files"));
    QCOMPARE(window->AddFilesBtnN->palette().color(QPalette::Inactive, QPalette::ButtonText),
             QColor(Qt::black));
    QCOMPARE(window->StopRepairProcessBtn->palette().color(QPalette::Disabled, QPalette::ButtonText),
             QColor(Qt::white));
    QCOMPARE(window->StartRepairFilesBtnN->font().family(), QStringLiteral("Segoe UI Semibold"));
    QVERIFY(window->StartRepairFilesBtnN->font().bold());
    // 6: More Tools and its entry.
    QCOMPARE(window->findChild<QPushButton*>(QStringLiteral("m_pMoreToolsBtn"))->toolTip(),
             QStringLiteral("BrowseRepairDlg:More Tools"));
    QCOMPARE(g_data.m_pActQuorvel->text(), QStringLiteral("BrowseRepairDlg:Quorvel"));
    // 7: the language buttons.
    QCOMPARE(window->findChild<QPushButton*>(QStringLiteral("m_pLanguageBtn2"))->toolTip(),
             QStringLiteral("BrowseRepairDlg:Language"));
    // 8: the file list's header, with its hidden columns left as names.
    QTreeWidgetItem* listHeader =
        window->findChild<MyTreeWidget*>(QStringLiteral("m_pFileList"))->headerItem();
    QCOMPARE(listHeader->text(2), QStringLiteral("BrowseRepairDlg: Size (KB)"));
    QCOMPARE(listHeader->text(3), QStringLiteral("FileID"));
    QCOMPARE(listHeader->text(8), QStringLiteral("BrowseRepairDlg: Created Date"));
    // 9: the repair tree's header.
    QTreeWidgetItem* treeHeader =
        window->findChild<MyTreeWidget*>(QStringLiteral("m_pRepairTree"))->headerItem();
    QCOMPARE(treeHeader->text(1), QStringLiteral("BrowseRepairDlg: Type"));
    QCOMPARE(treeHeader->text(3), QStringLiteral("BrowseRepairDlg: Resolution"));
    // 10: the results page's headings.
    QCOMPARE(window->label->text(), QStringLiteral("BrowseRepairDlg:Repair process completed."));
    QVERIFY(window->label_7->text().startsWith(QLatin1String("BrowseRepairDlg:Click on the 'Save Repaired")));
    // 11: the exit question, and the exit confirmation's own pass.
    auto* exitBox = window->findChild<CloseApplicationDlg*>();
    QVERIFY(exitBox);
    QCOMPARE(exitBox->label_2->text(), QStringLiteral("CloseApplicationDlg:Are you sure you want to exit?"));
    QCOMPARE(exitBox->label_8->text(), QStringLiteral("CloseApplicationDlg:Exit"));
    // 12: the add-files picture of the new language.
    const QString germanStyle =
        window->findChild<QPushButton*>(QStringLiteral("m_pAddFilesImageBtn"))->styleSheet();
    QVERIFY2(germanStyle.contains(QLatin1String("Add fileGR")), qPrintable(germanStyle));
    // 13: German keeps the size column's width.
    QCOMPARE(window->findChild<MyTreeWidget*>(QStringLiteral("m_pFileList"))->columnWidth(2), 70);
    // 14: the German layout.
    QCOMPARE(window->AddFilesBtnN->geometry(), QRect(17, 510, 101, 32));

    QCoreApplication::removeTranslator(&translator);
}

// Before the first file, the list has no columns to name; the repair tree is named all the same.
void LanguageChangeTest::fileListHeaderOnlyOnceListed() {
    const auto window = MakeWindow(QStringLiteral("English"));
    MarkingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    SwitchLanguage(window.get(), QStringLiteral("German"));
    QCOMPARE(window->findChild<MyTreeWidget*>(QStringLiteral("m_pFileList"))->columnCount(), 0);
    QCOMPARE(window->findChild<MyTreeWidget*>(QStringLiteral("m_pRepairTree"))->headerItem()->text(0),
             QStringLiteral("BrowseRepairDlg: File Name"));
    QCoreApplication::removeTranslator(&translator);
}

void LanguageChangeTest::sizeColumnWidth_data() {
    QTest::addColumn<float>("factor");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("width");
    QTest::newRow("German to Italian at 1.25") << 1.25f << "German"
                                               << "Italian" << 137;
    QTest::newRow("German to Japanese at 1") << 1.0f << "German"
                                             << "Japanese" << 110;
    QTest::newRow("German to Spanish at 1.5") << 1.5f << "German"
                                              << "Spanish" << 165;
    QTest::newRow("Italian to German keeps the wide column") << 1.25f << "Italian"
                                                             << "German" << 137;
    QTest::newRow("German to English at 1.25") << 1.25f << "German"
                                               << "English" << 87;
    QTest::newRow("no change at 1.1") << 1.1f << "German"
                                      << "Italian" << 77;
}

// The size column widens for the languages with longer size texts, at the factors with their own pictures.
void LanguageChangeTest::sizeColumnWidth() {
    QFETCH(float, factor);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, width);
    const auto window = MakeWindow(from);
    // The 800 x 600 test screen lowers any larger factor to 1 while the window is built; a larger screen
    // would keep it.
    g_data.m_fDpiScale = factor;
    AddOneFile(*window);
    SwitchLanguage(window.get(), to);
    QCOMPARE(window->findChild<MyTreeWidget*>(QStringLiteral("m_pFileList"))->columnWidth(2), width);
}

QTEST_MAIN(LanguageChangeTest)
#include "tst_languagechange.moc"
