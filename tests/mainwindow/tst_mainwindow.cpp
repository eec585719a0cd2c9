// The main window built offscreen: its widget tree, its stacking, its layout per factor and language, and
// the lowering of the window factor when it does not fit the screen.
#include "app/GlobalData.h"
#include "dialogs/ReferenceFileDlg.h"
#include "mainwindow/BrowseRepairDlg.h"
#include "mainwindow/MyTreeWidget.h"

#include <QAction>
#include <QGraphicsView>
#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Builds the real main window for each data row and compares its widgets, rectangles, style sheets
// and state with fixed values. The constructor reads its input from globals and the settings file,
// so a test sets language flags or settings first and then calls MakeWindow(), which sets the
// startup factor. With no flag set the window comes up in English. Expected sizes follow from an
// 800 x 600 screen, on which larger factors are lowered only after the first layout. init() and
// cleanup() put the globals back, so rows do not depend on their order.
void ClearLanguageFlags() {
    for (int* flag :
         {&g_data.m_bLangEnglish, &g_data.m_bLangGerman, &g_data.m_bLangFrench, &g_data.m_bLangItalian,
          &g_data.m_bLangSpanish, &g_data.m_bLangJapanese, &g_data.m_bLangChinese, &g_data.m_bLangKorean,
          &g_data.m_bLangDutch, &g_data.m_bLangBrazil, &g_data.m_bLangHindi})
        *flag = 0;
}

// An unknown name gives a null pointer, and the callers write through the result at once, so a
// flag name in a data row must be one of these eleven. An empty name is filtered out by the
// callers that allow it.
int* LanguageFlag(const QString& name) {
    const QMap<QString, int*> flags = {
        {"German", &g_data.m_bLangGerman},   {"French", &g_data.m_bLangFrench},
        {"Chinese", &g_data.m_bLangChinese}, {"Korean", &g_data.m_bLangKorean},
        {"Dutch", &g_data.m_bLangDutch},     {"Hindi", &g_data.m_bLangHindi},
        {"English", &g_data.m_bLangEnglish}, {"Japanese", &g_data.m_bLangJapanese},
        {"Italian", &g_data.m_bLangItalian}, {"Spanish", &g_data.m_bLangSpanish},
        {"Brazil", &g_data.m_bLangBrazil}};
    return flags.value(name);
}

} // namespace

// QtTest runs the private slots in the order of their declaration, with init() before and
// cleanup() after each data row. A slot whose name ends in _data supplies the rows for the slot of
// the same name without that ending.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void objectTree_data();
    void objectTree();
    void stacking();
    void initialState();
    void geometryByFactor_data();
    void geometryByFactor();
    void fitScaleToScreen_data();
    void fitScaleToScreen();
    void moveToScreenCentre();
    void titleStrip_data();
    void titleStrip();
    void geometryByLanguage_data();
    void geometryByLanguage();
    void resizeSettingOffUsesFactorOne();
    void picturesExist_data();
    void picturesExist();
    void pictureSetByFactor_data();
    void pictureSetByFactor();
    void checkedLanguageAction_data();
    void checkedLanguageAction();
    void minimiseButtons_data();
    void minimiseButtons();

private:
    // The caller owns the window, which is destroyed when the test function returns, before
    // cleanup() runs.
    std::unique_ptr<BrowseRepairDlg> MakeWindow(float startupFactor);

    // Replaced in init(), which also deletes the previous folder with its settings file.
    std::unique_ptr<QTemporaryDir> m_settingsDir;
};

void MainWindowTest::init() {
    m_settingsDir = std::make_unique<QTemporaryDir>();
    // The folder is empty, so the window starts from its default settings unless a test writes
    // some first, as resizeSettingOffUsesFactorOne() does.
    g_data.m_strSettingsRegistryPath = m_settingsDir->filePath(QStringLiteral("settings.ini"));
    ClearLanguageFlags();
    g_fScreenDpiScale = 1.0f;
}

void MainWindowTest::cleanup() {
    delete g_data.m_pReferenceFileDlg; // made without a parent; the program keeps it to the end
    // Cleared along with the delete, so that the next window does not find a pointer to a
    // destroyed dialog.
    g_data.m_pReferenceFileDlg = nullptr;
    ClearLanguageFlags();
    g_fScreenDpiScale = 1.0f;
}

std::unique_ptr<BrowseRepairDlg> MainWindowTest::MakeWindow(float startupFactor) {
    // The factor has to be in place before construction, since the first layout and the choice of
    // pictures happen in the constructor. Changing it later would not lay the window out again.
    g_fScreenDpiScale = startupFactor;
    return std::make_unique<BrowseRepairDlg>(nullptr);
}

// Each row gives an object name, the exact class and the name of the direct parent, where Q_Dialog
// stands for the window itself. The names matter beyond this test: style sheets select by them, as
// in QPushButton#UpdateBtn, and other tests find their widgets through findChild().
void MainWindowTest::objectTree_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parentName");
    QTest::newRow("frame") << "frame"
                           << "QFrame"
                           << "Q_Dialog";
    QTest::newRow("frame2") << "frame2"
                            << "QFrame"
                            << "Q_Dialog";
    QTest::newRow("AddFilesBtnN") << "AddFilesBtnN"
                                  << "QPushButton"
                                  << "frame";
    QTest::newRow("RemovFileBtnN") << "RemovFileBtnN"
                                   << "QPushButton"
                                   << "frame";
    QTest::newRow("StartRepairFilesBtnN") << "StartRepairFilesBtnN"
                                          << "QPushButton"
                                          << "frame";
    QTest::newRow("image_labelN") << "image_labelN"
                                  << "QLabel"
                                  << "frame";
    QTest::newRow("AbutBtn") << "AbutBtn"
                             << "QPushButton"
                             << "frame";
    QTest::newRow("HelpBtn") << "HelpBtn"
                             << "QPushButton"
                             << "frame";
    QTest::newRow("UpdateBtn") << "UpdateBtn"
                               << "QPushButton"
                               << "frame";
    QTest::newRow("SeperateLbl") << "SeperateLbl"
                                 << "QLabel"
                                 << "frame";
    QTest::newRow("MenuBtn") << "MenuBtn"
                             << "QPushButton"
                             << "frame";
    QTest::newRow("MinimiseBtn") << "MinimiseBtn"
                                 << "QPushButton"
                                 << "frame";
    QTest::newRow("CloseBtn") << "CloseBtn"
                              << "QPushButton"
                              << "frame";
    QTest::newRow("checkBox1") << "checkBox1"
                               << "QCheckBox"
                               << "frame";
    QTest::newRow("Add_FilesmainString") << "Add_FilesmainString"
                                         << "QLabel"
                                         << "frame";
    QTest::newRow("label_2") << "label_2"
                             << "QLabel"
                             << "frame";
    QTest::newRow("label_3") << "label_3"
                             << "QLabel"
                             << "frame";
    QTest::newRow("label_5") << "label_5"
                             << "QLabel"
                             << "frame";
    QTest::newRow("topBar") << "topBar"
                            << "QLabel"
                            << "frame";
    QTest::newRow("SeperateLbl_3") << "SeperateLbl_3"
                                   << "QLabel"
                                   << "frame";
    QTest::newRow("SeperateLbl_4") << "SeperateLbl_4"
                                   << "QLabel"
                                   << "frame";
    QTest::newRow("SeperateLbl_5") << "SeperateLbl_5"
                                   << "QLabel"
                                   << "frame";
    QTest::newRow("BackBtn") << "BackBtn"
                             << "QPushButton"
                             << "frame2";
    QTest::newRow("MenuBtn_2") << "MenuBtn_2"
                               << "QPushButton"
                               << "frame2";
    QTest::newRow("AbutBtn_2") << "AbutBtn_2"
                               << "QPushButton"
                               << "frame2";
    QTest::newRow("HelpBtn_2") << "HelpBtn_2"
                               << "QPushButton"
                               << "frame2";
    QTest::newRow("SeperateLbl_2") << "SeperateLbl_2"
                                   << "QLabel"
                                   << "frame2";
    QTest::newRow("UpdateBtn_2") << "UpdateBtn_2"
                                 << "QPushButton"
                                 << "frame2";
    QTest::newRow("MinimiseBtn_2") << "MinimiseBtn_2"
                                   << "QPushButton"
                                   << "frame2";
    QTest::newRow("CloseBtn_2") << "CloseBtn_2"
                                << "QPushButton"
                                << "frame2";
    QTest::newRow("checkBox1_2") << "checkBox1_2"
                                 << "QCheckBox"
                                 << "frame2";
    QTest::newRow("graphicsView") << "graphicsView"
                                  << "QGraphicsView"
                                  << "frame2";
    QTest::newRow("Preview_Label") << "Preview_Label"
                                   << "QLabel"
                                   << "frame2";
    QTest::newRow("progressBar") << "progressBar"
                                 << "QProgressBar"
                                 << "frame2";
    QTest::newRow("Percnt_Label") << "Percnt_Label"
                                  << "QLabel"
                                  << "frame2";
    QTest::newRow("label_RepairFileName") << "label_RepairFileName"
                                          << "QLabel"
                                          << "frame2";
    QTest::newRow("SaveRepairBtn") << "SaveRepairBtn"
                                   << "QPushButton"
                                   << "frame2";
    QTest::newRow("label") << "label"
                           << "QLabel"
                           << "frame2";
    QTest::newRow("ThumbChkbx") << "ThumbChkbx"
                                << "QCheckBox"
                                << "frame2";
    QTest::newRow("ShowLabl") << "ShowLabl"
                              << "QLabel"
                              << "frame2";
    QTest::newRow("SelectAll_labl") << "SelectAll_labl"
                                    << "QLabel"
                                    << "frame2";
    QTest::newRow("StopRepairProcessBtn") << "StopRepairProcessBtn"
                                          << "QPushButton"
                                          << "frame2";
    QTest::newRow("label_4") << "label_4"
                             << "QLabel"
                             << "frame2";
    QTest::newRow("label_6") << "label_6"
                             << "QLabel"
                             << "frame2";
    QTest::newRow("topBar_2") << "topBar_2"
                              << "QLabel"
                              << "frame2";
    QTest::newRow("label_7") << "label_7"
                             << "QLabel"
                             << "frame2";
    QTest::newRow("SeperateLbl_6") << "SeperateLbl_6"
                                   << "QLabel"
                                   << "frame2";
    QTest::newRow("SeperateLbl_7") << "SeperateLbl_7"
                                   << "QLabel"
                                   << "frame2";
    QTest::newRow("SeperateLbl_8") << "SeperateLbl_8"
                                   << "QLabel"
                                   << "frame2";
    // Made by the constructor after the form.
    QTest::newRow("m_pMoreToolsBtn") << "m_pMoreToolsBtn"
                                     << "QPushButton"
                                     << "frame";
    QTest::newRow("m_pMoreToolsBtn2") << "m_pMoreToolsBtn2"
                                      << "QPushButton"
                                      << "frame2";
    QTest::newRow("m_pFileList") << "m_pFileList"
                                 << "MyTreeWidget"
                                 << "frame";
    QTest::newRow("m_pRepairTree") << "m_pRepairTree"
                                   << "MyTreeWidget"
                                   << "frame2";
    QTest::newRow("m_pLanguageBtn") << "m_pLanguageBtn"
                                    << "QPushButton"
                                    << "frame";
    QTest::newRow("m_pLanguageBtn2") << "m_pLanguageBtn2"
                                     << "QPushButton"
                                     << "frame2";
    // This button is a child of the file list, not of the page, so its rectangle is relative to
    // the list and it is hidden whenever the list is.
    QTest::newRow("m_pAddFilesImageBtn") << "m_pAddFilesImageBtn"
                                         << "QPushButton"
                                         << "m_pFileList";
    // From here on the row's label differs from the object name; the lookup uses the name column.
    QTest::newRow("exit confirmation") << "CloseDlg"
                                       << "CloseApplicationDlg"
                                       << "Q_Dialog";
    QTest::newRow("stop confirmation") << "StopDialog"
                                       << "StopDlg"
                                       << "Q_Dialog";
    QTest::newRow("back confirmation") << "BackDlg"
                                       << "BackApplicationDlg"
                                       << "Q_Dialog";
}

void MainWindowTest::objectTree() {
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, parentName);
    const auto window = MakeWindow(1.0f);
    QCOMPARE(window->objectName(), QStringLiteral("Q_Dialog"));
    // findChild() searches descendants only and would not return the window itself, so the root is
    // handled apart.
    QObject* parent =
        parentName == QLatin1String("Q_Dialog") ? window.get() : window->findChild<QObject*>(parentName);
    QVERIFY(parent);
    // Limited to direct children, so a widget that moved to another parent fails here even if it
    // still exists somewhere in the window. The count of one also catches a second widget made
    // with the same name.
    const QList<QObject*> found = parent->findChildren<QObject*>(name, Qt::FindDirectChildrenOnly);
    QCOMPARE(found.size(), 1);
    // The meta object reports the real class, so a plain QTreeWidget in place of MyTreeWidget
    // would be noticed.
    QCOMPARE(QString::fromLatin1(found.first()->metaObject()->className()), className);
}

// Qt keeps child widgets in stacking order, the lowest first, and raise() and lower() move them
// within the list. Comparing positions in children() therefore shows what covers what without
// painting anything.
void MainWindowTest::stacking() {
    const auto window = MakeWindow(1.0f);
    for (QFrame* page : {window->frame, window->frame2}) {
        QList<QWidget*> order;
        // Objects that are not widgets, such as actions, are in the same list but take no part in
        // the stacking. The check of the type is also what makes the static_cast valid.
        for (QObject* child : page->children())
            if (child->isWidgetType())
                order << static_cast<QWidget*>(child);
        QVERIFY(!order.isEmpty());
        // The ribbon lies beneath everything else on its page.
        QCOMPARE(order.first()->objectName(),
                 page == window->frame ? QStringLiteral("topBar") : QStringLiteral("topBar_2"));
    }
    const QObjectList page2 = window->frame2->children();
    // The text label has to lie over the graphics view, which would otherwise cover it.
    QVERIFY(page2.indexOf(window->Preview_Label) > page2.indexOf(window->graphicsView));
    const QObjectList top = window->children();
    QVERIFY(top.indexOf(window->frame2) > top.indexOf(window->frame));
    // The trees and buttons the constructor adds lie above the form widgets of their page.
    const QObjectList page1 = window->frame->children();
    // A later position means further up. If a tree lay beneath the form's widgets, those would be
    // drawn over it and take its mouse clicks.
    QVERIFY(page1.indexOf(window->findChild<QObject*>(QStringLiteral("m_pFileList"))) >
            page1.indexOf(window->SeperateLbl_5));
    QVERIFY(page2.indexOf(window->findChild<QObject*>(QStringLiteral("m_pRepairTree"))) >
            page2.indexOf(window->SeperateLbl_8));
}

void MainWindowTest::initialState() {
    const auto window = MakeWindow(1.0f);
    // Masking leaves just the bit in question, so other window flags may change without failing
    // the test.
    QCOMPARE(window->windowFlags() & Qt::FramelessWindowHint, Qt::FramelessWindowHint);
    QCOMPARE(window->windowTitle(), QStringLiteral("CorvaneLumivex"));
    QCOMPARE(window->label_3->text(), QStringLiteral("Corvane Lumivex "));
    QCOMPARE(window->ShowLabl->text(), QStringLiteral("Show Thumbnail"));
    QCOMPARE(window->SelectAll_labl->text(), QStringLiteral("Select All"));
    QCOMPARE(window->StartRepairFilesBtnN->text(), QStringLiteral("Repair"));
    QCOMPARE(window->StopRepairProcessBtn->text(), QStringLiteral("Stop"));
    QCOMPARE(window->SaveRepairBtn->text(), QStringLiteral("Save Repaired Files"));
    QCOMPARE(window->label_3->font().family(), QStringLiteral("Segoe UI Semibold"));
    QCOMPARE(window->label_3->font().pointSize(), 10);
    QVERIFY(window->label_3->font().bold());
    QCOMPARE(window->checkBox1->font().pointSize(), 8);
    QCOMPARE(window->label_7->font().family(), QStringLiteral("Segoe UI"));
    QVERIFY(window->label_7->wordWrap());
    QCOMPARE(window->StartRepairFilesBtnN->font().family(), QStringLiteral("Segoe UI Semibold"));
    // The text colour is checked for the disabled state on its own, because a palette holds
    // separate colours for each state and setting one does not set the others.
    QCOMPARE(window->StartRepairFilesBtnN->palette().color(QPalette::Disabled, QPalette::ButtonText),
             QColor(Qt::white));
    // The value is the one the bar has before any repair has reported progress; the empty format
    // means that the bar draws no percentage text of its own.
    QCOMPARE(window->progressBar->value(), 24);
    QCOMPARE(window->progressBar->format(), QString());
    QVERIFY(window->MenuBtn->isCheckable() && window->MenuBtn->isChecked());
    QVERIFY(window->MenuBtn_2->isCheckable() && window->MenuBtn_2->isChecked());
    // The window has not been shown, so isVisible() would be false for every widget in it.
    // isHidden() tells whether this widget was hidden explicitly, which is what the constructor
    // decides.
    QVERIFY(window->label_2->isHidden() && !window->label_2->isEnabled());
    QVERIFY(window->checkBox1->isHidden());
    QCOMPARE(window->ThumbChkbx->checkState(), Qt::Checked);
    QVERIFY(!window->ThumbChkbx->isEnabled());
    QVERIFY(window->findChild<QPushButton*>(QStringLiteral("m_pMoreToolsBtn2"))->isHidden());
    QCOMPARE(window->graphicsView->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(g_pBrowseRepairDlg, window.get());
    QCOMPARE(g_data.m_bPhaseStart, 1);
    QCOMPARE(g_data.m_nAnimationInterval, 15);
    // QCOMPARE compares floats with a relative tolerance, so rounding in 0.05 does not matter.
    QCOMPARE(g_data.m_fAnimationStep, 0.05f);
    QVERIFY(g_data.m_pReferenceFileDlg);
    // Without a parent the dialog is not deleted together with the window, which is why cleanup()
    // has to do it.
    QVERIFY(g_data.m_pReferenceFileDlg->parent() == nullptr);
    QVERIFY(!g_data.m_pReferenceFileDlg->RefRepairBtn->isEnabled());
    // The start page is the one shown.
    QVERIFY(!window->frame->isHidden());
    // The pages are two frames of one window, and showing a page means hiding the other. Before
    // any file is added, the start page offers the picture button while the Add, Remove and Repair
    // buttons stay hidden.
    QVERIFY(window->frame2->isHidden());
    QVERIFY(!window->findChild<QPushButton*>(QStringLiteral("m_pAddFilesImageBtn"))->isHidden());
    QVERIFY(window->AddFilesBtnN->isHidden());
    QVERIFY(window->RemovFileBtnN->isHidden());
    QVERIFY(window->StartRepairFilesBtnN->isHidden());
}

// Values are those at factor 1 times the factor, with the fraction cut off and not rounded.
// AddFilesBtnN at 1.25 goes from 15, 510, 101, 32 through 18.75, 637.5, 126.25, 40 to 18, 637,
// 126, 40. The window goes from 850 x 600 to 1062 x 750. Each number is truncated on its own, so a
// right edge can be a pixel short of the scaled one.
void MainWindowTest::geometryByFactor_data() {
    QTest::addColumn<float>("factor");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("1: window") << 1.0f << "Q_Dialog" << QRect(0, 0, 850, 600);
    QTest::newRow("1: AddFilesBtnN") << 1.0f << "AddFilesBtnN" << QRect(15, 510, 101, 32);
    QTest::newRow("1: CloseBtn") << 1.0f << "CloseBtn" << QRect(804, 1, 45, 29);
    QTest::newRow("1: file list") << 1.0f << "m_pFileList" << QRect(22, 220, 805, 300);
    QTest::newRow("1: language button") << 1.0f << "m_pLanguageBtn" << QRect(70, 40, 20, 20);
    QTest::newRow("1.25: window") << 1.25f << "Q_Dialog" << QRect(0, 0, 1062, 750);
    QTest::newRow("1.25: AddFilesBtnN") << 1.25f << "AddFilesBtnN" << QRect(18, 637, 126, 40);
    QTest::newRow("1.25: CloseBtn") << 1.25f << "CloseBtn" << QRect(1005, 1, 56, 36);
    QTest::newRow("1.25: separator stays 1 wide") << 1.25f << "SeperateLbl_3" << QRect(127, 52, 1, 20);
    QTest::newRow("1.5: window") << 1.5f << "Q_Dialog" << QRect(0, 0, 1275, 900);
    QTest::newRow("1.5: file list") << 1.5f << "m_pFileList" << QRect(33, 330, 1207, 450);
    QTest::newRow("1.5: add-files picture") << 1.5f << "m_pAddFilesImageBtn" << QRect(478, 120, 211, 211);
    QTest::newRow("1.5: MinimiseBtn") << 1.5f << "MinimiseBtn" << QRect(1132, 1, 67, 43);
}

void MainWindowTest::geometryByFactor() {
    QFETCH(float, factor);
    QFETCH(QString, widget);
    QFETCH(QRect, expected);
    const auto window = MakeWindow(factor);
    QWidget* target =
        widget == QLatin1String("Q_Dialog") ? window.get() : window->findChild<QWidget*>(widget);
    QVERIFY(target);
    // The window has a fixed size, so its minimum and maximum are both compared; the position in
    // the expected rectangle is not used for it. For other widgets the whole rectangle counts,
    // relative to their parent.
    if (target == window.get()) {
        QCOMPARE(window->minimumSize(), expected.size());
        QCOMPARE(window->maximumSize(), expected.size());
    } else {
        QCOMPARE(target->geometry(), expected);
    }
}

// The first row does not fit either, as 850 is wider than 800, yet 1 is the floor for lowering. A
// factor below 1 is not raised to it: 0.75 gives 637 x 450, which fits. The size column is 850 x
// 600 times the startup factor, not the final one, so 2.2 gives 1870 x 1320 although the factor
// ends at 1.
void MainWindowTest::fitScaleToScreen_data() {
    QTest::addColumn<float>("startupFactor");
    QTest::addColumn<float>("windowFactor");
    QTest::addColumn<QSize>("size");
    // The offscreen screen is 800 x 600.
    QTest::newRow("exactly 1 is never lowered") << 1.0f << 1.0f << QSize(850, 600);
    QTest::newRow("0.75 fits and stays") << 0.75f << 0.75f << QSize(637, 450);
    QTest::newRow("1.25 is lowered to 1") << 1.25f << 1.0f << QSize(1062, 750);
    QTest::newRow("2.2 is lowered to 1") << 2.2f << 1.0f << QSize(1870, 1320);
    QTest::newRow("6 cannot step and becomes 1") << 6.0f << 1.0f << QSize(5100, 3600);
}

void MainWindowTest::fitScaleToScreen() {
    QFETCH(float, startupFactor);
    QFETCH(float, windowFactor);
    QFETCH(QSize, size);
    const auto window = MakeWindow(startupFactor);
    // By now the stored factor and the actual size can disagree. Code that scales by m_fDpiScale
    // right after construction works with the lowered value, while the widgets still have the
    // rectangles of the startup factor.
    QCOMPARE(g_data.m_fDpiScale, windowFactor);
    // The window keeps the size of its first layout until the next one.
    QCOMPARE(window->maximumSize(), size);
}

void MainWindowTest::moveToScreenCentre() {
    const auto window = MakeWindow(1.0f);
    window->MoveToScreenCentre(window.get());
    // (800 - 850) / 2 and (600 - 600) / 2 - 25 on the 800 x 600 offscreen desktop.
    QCOMPARE(window->pos(), QPoint(-25, -25));
}

// The strip starts at 0, 0 and is 850 x 30 at factor 1, with the far edges excluded: 849 and 29
// are inside, 850 and 30 are not. At 0.75 the height is 22.5, cut to 22, so row 21 is the last one
// inside. That factor fits the screen and is therefore not lowered, so the strip and the layout
// use the same one.
void MainWindowTest::titleStrip_data() {
    QTest::addColumn<float>("factor");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<bool>("inside");
    QTest::newRow("top left corner") << 1.0f << QPoint(0, 0) << true;
    QTest::newRow("last pixel of the strip") << 1.0f << QPoint(849, 29) << true;
    QTest::newRow("first row below the strip") << 1.0f << QPoint(10, 30) << false;
    QTest::newRow("first column right of the strip") << 1.0f << QPoint(850, 5) << false;
    QTest::newRow("above the window") << 1.0f << QPoint(10, -1) << false;
    QTest::newRow("0.75 strip is 22 high") << 0.75f << QPoint(10, 21) << true;
    QTest::newRow("0.75 strip ends at 22") << 0.75f << QPoint(10, 22) << false;
}

void MainWindowTest::titleStrip() {
    QFETCH(float, factor);
    QFETCH(QPoint, pos);
    QFETCH(bool, inside);
    const auto window = MakeWindow(factor);
    QCOMPARE(window->IsInTitleBar(pos), inside);
}

// Rows with two flags fix the precedence: German wins over Hindi and Chinese over Korean, whatever
// the order of setting. Other rows show that a language changes some rectangles and keeps the
// English ones for the rest, like the Dutch Add button. The wider German save button grows to the
// left: 680 + 152 and 630 + 202 both end at 832. The last two rows make sure that a language
// layout leaves the window's own size alone.
void MainWindowTest::geometryByLanguage_data() {
    QTest::addColumn<QStringList>("flags");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("none: English") << QStringList() << "label_2" << QRect(45, 227, 55, 20);
    QTest::newRow("English flag alone")
        << QStringList{"English"} << "SaveRepairBtn" << QRect(680, 530, 152, 32);
    QTest::newRow("German") << QStringList{"German"} << "label_2" << QRect(45, 227, 95, 20);
    QTest::newRow("German over Hindi")
        << QStringList{"Hindi", "German"} << "SaveRepairBtn" << QRect(630, 530, 202, 32);
    QTest::newRow("Chinese over Korean")
        << QStringList{"Korean", "Chinese"} << "label_6" << QRect(20, 5, 24, 24);
    QTest::newRow("Korean title") << QStringList{"Korean"} << "label_4" << QRect(320, 7, 201, 20);
    QTest::newRow("Japanese icon") << QStringList{"Japanese"} << "label_5" << QRect(8, 5, 30, 24);
    QTest::newRow("Dutch save") << QStringList{"Dutch"} << "SaveRepairBtn" << QRect(610, 530, 220, 32);
    QTest::newRow("Dutch keeps English add")
        << QStringList{"Dutch"} << "AddFilesBtnN" << QRect(15, 510, 101, 32);
    QTest::newRow("French check box") << QStringList{"French"} << "checkBox1_2" << QRect(20, 140, 16, 20);
    QTest::newRow("Italian keeps the English save")
        << QStringList{"Italian"} << "SaveRepairBtn" << QRect(680, 530, 152, 32);
    QTest::newRow("Italian sub-heading") << QStringList{"Italian"} << "label_7" << QRect(22, 99, 743, 37);
    QTest::newRow("Spanish caption") << QStringList{"Spanish"} << "label_2" << QRect(45, 227, 99, 20);
    QTest::newRow("Brazilian sub-heading") << QStringList{"Brazil"} << "label_7" << QRect(22, 100, 760, 38);
    QTest::newRow("Hindi window size") << QStringList{"Hindi"} << "Q_Dialog" << QRect(0, 0, 850, 600);
    QTest::newRow("Chinese window size") << QStringList{"Chinese"} << "Q_Dialog" << QRect(0, 0, 850, 600);
}

void MainWindowTest::geometryByLanguage() {
    QFETCH(QStringList, flags);
    QFETCH(QString, widget);
    QFETCH(QRect, expected);
    // The flags go in before the window is built, since the constructor chooses its layout by
    // them. Several may be set at once here, which selecting a language from the menu does not do.
    for (const QString& flag : flags)
        *LanguageFlag(flag) = 1;
    const auto window = MakeWindow(1.0f);
    QWidget* target =
        widget == QLatin1String("Q_Dialog") ? window.get() : window->findChild<QWidget*>(widget);
    QVERIFY(target);
    if (target == window.get())
        QCOMPARE(window->maximumSize(), expected.size());
    else
        QCOMPARE(target->geometry(), expected);
}

void MainWindowTest::resizeSettingOffUsesFactorOne() {
    // The temporary QSettings is destroyed at the end of this statement and writes its file then,
    // so the value is stored before the constructor looks for it.
    QSettings(g_data.m_strSettingsRegistryPath, QSettings::IniFormat)
        .setValue(QStringLiteral("ResizeAppforDPI"), false);
    const auto window = MakeWindow(1.5f);
    QCOMPARE(g_data.m_fDpiScale, 1.0f);
    // Startup factor 1.5 would have given 1275 x 900. The size proves that the setting is applied
    // before the first layout, not just to the stored factor afterwards.
    QCOMPARE(window->maximumSize(), QSize(850, 600));
}

// An empty flag stands for a start without any language chosen. Chinese has a row because its
// action is not listed in the drop-down but must still carry the mark.
void MainWindowTest::checkedLanguageAction_data() {
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QString>("action");
    QTest::newRow("no flag: English") << ""
                                      << "m_pActLangEnglish";
    QTest::newRow("German") << "German"
                            << "m_pActLangGerman";
    QTest::newRow("Chinese") << "Chinese"
                             << "m_pActLangChinese";
}

void MainWindowTest::checkedLanguageAction() {
    QFETCH(QString, flag);
    QFETCH(QString, action);
    if (!flag.isEmpty())
        *LanguageFlag(flag) = 1;
    const auto window = MakeWindow(1.0f);
    int checked = 0;
    // The search covers the actions of the whole window, not one menu, so a mark left on a second
    // language or on a results page action would raise the count above one.
    for (QAction* a : window->findChildren<QAction*>()) {
        if (a->isChecked()) {
            ++checked;
            QCOMPARE(a->objectName(), action);
        }
    }
    QCOMPARE(checked, 1);
}

void MainWindowTest::picturesExist_data() {
    // Five factors times three languages give fifteen rows. Korean is included because its
    // add-files picture comes from a folder of its own, German because its file names end in a
    // different code than the English ones.
    QTest::addColumn<float>("factor");
    QTest::addColumn<QString>("language");
    // 2.25 chooses no set: the form keeps its own looks, whose pictures lie directly under :/images/.
    for (float factor : {1.0f, 1.25f, 1.5f, 2.25f, 3.0f})
        for (const char* language : {"English", "German", "Korean"})
            QTest::addRow("%s at %.2f", language, double(factor)) << factor << QString::fromLatin1(language);
}

// Every picture the style sheets and labels of a picture set name is in the resources: a misspelt name
// would silently leave a button blank.
void MainWindowTest::picturesExist() {
    QFETCH(float, factor);
    QFETCH(QString, language);
    *LanguageFlag(language) = 1;
    const auto window = MakeWindow(factor);
    // Captures what stands between "url(" and the next closing bracket, so
    // "url(:/images/96-DPI/add 1.png)" yields ":/images/96-DPI/add 1.png". Blanks in a name are
    // kept; a name containing a closing bracket would be cut short.
    const QRegularExpression url(QStringLiteral("url\\(([^)]*)\\)"));
    int named = 0;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // A dialog is a child of the main window but a window of its own, so window() returns the
        // dialog for it and for the widgets inside it.
        if (widget->window() != window.get())
            continue; // the dialogs choose their own pictures
        // One style sheet may name several pictures, for instance for the normal and the hover
        // state, so every match is followed.
        auto matches = url.globalMatch(widget->styleSheet());
        while (matches.hasNext()) {
            const QString path = matches.next().captured(1);
            ++named;
            QVERIFY2(QFile::exists(path), qPrintable(widget->objectName() + QLatin1String(": ") + path));
        }
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            // These labels get their picture as a pixmap and not through a style sheet, so the
            // search above does not see them. Loading a missing file gives a null pixmap without
            // any error.
            if (label->objectName().startsWith(QLatin1String("SeperateLbl")) ||
                label->objectName().startsWith(QLatin1String("topBar")))
                QVERIFY2(!label->pixmap(Qt::ReturnByValue).isNull(), qPrintable(label->objectName()));
        }
    }
    // Guards against an empty success: if the style sheets were not set or the pattern stopped
    // matching, the loop would check nothing and still pass.
    QVERIFY(named > 40);
}

void MainWindowTest::pictureSetByFactor_data() {
    QTest::addColumn<float>("factor");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("expected"); // a part of the style sheet; empty: the sheet is empty
    QTest::newRow("1: add button") << 1.0f << "English"
                                   << "AddFilesBtnN"
                                   << ":/images/96-DPI/add 1.png";
    QTest::newRow("1.25: add button's odd picture") << 1.25f << "English"
                                                    << "AddFilesBtnN"
                                                    << ":/images/120-DPI/Cancel- Normal.png";
    QTest::newRow("1.25: update swaps its pictures")
        << 1.25f << "English"
        << "UpdateBtn"
        << "QPushButton#UpdateBtn{image: url(:/images/120-DPI/update-2.BMP)";
    QTest::newRow("1.75: 144 set")
        << 1.75f << "English"
        << "HelpBtn"
        << "QPushButton:enabled {border-image: url(:/images/144-DPI/img_Help.bmp);}";
    QTest::newRow("1.1: form takes 144") << 1.1f << "English"
                                         << "HelpBtn"
                                         << ":/images/144-DPI/img_Help.bmp";
    QTest::newRow("1.1: add-files picture has none") << 1.1f << "English"
                                                     << "m_pAddFilesImageBtn"
                                                     << "";
    QTest::newRow("1.1: language button has none") << 1.1f << "English"
                                                   << "m_pLanguageBtn"
                                                   << "";
    QTest::newRow("2.25: form keeps its setup look") << 2.25f << "English"
                                                     << "HelpBtn"
                                                     << "image: url(:/images/img_Help 1.png)";
    QTest::newRow("2.25: add-files picture takes 144") << 2.25f << "English"
                                                       << "m_pAddFilesImageBtn"
                                                       << ":/images/144-DPI/Add fileEN.png";
    QTest::newRow("Korean at 1.25") << 1.25f << "Korean"
                                    << "m_pAddFilesImageBtn"
                                    << ":/images/Korean/120-DPI/Add fileKO.png";
    QTest::newRow("German code is GR") << 1.0f << "German"
                                       << "m_pAddFilesImageBtn"
                                       << ":/images/96-DPI/Add file hotGR.png";
    QTest::newRow("no language flag: no add-files picture") << 1.0f << ""
                                                            << "m_pAddFilesImageBtn"
                                                            << "";
    QTest::newRow("1: language button") << 1.0f << "English"
                                        << "m_pLanguageBtn"
                                        << ":/images/96-DPI/Lang- Flag 1.bmp";
}

void MainWindowTest::pictureSetByFactor() {
    QFETCH(float, factor);
    QFETCH(QString, language);
    QFETCH(QString, widget);
    QFETCH(QString, expected);
    // An empty language leaves every flag at 0, for which the layout is English but the add-files
    // button gets no picture.
    if (!language.isEmpty())
        *LanguageFlag(language) = 1;
    const auto window = MakeWindow(factor);
    QWidget* target = window->findChild<QWidget*>(widget);
    QVERIFY(target);
    // Compared apart, because contains() with an empty string is true for any style sheet and
    // would hide an unexpected picture.
    if (expected.isEmpty())
        QCOMPARE(target->styleSheet(), QString());
    else
        QVERIFY2(target->styleSheet().contains(expected), qPrintable(target->styleSheet()));
}

void MainWindowTest::minimiseButtons_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("start page") << "MinimiseBtn";
    QTest::newRow("results page") << "MinimiseBtn_2";
}

// The frameless window has no native button: both pages' own buttons minimise it.
void MainWindowTest::minimiseButtons() {
    QFETCH(QString, button);
    const auto window = MakeWindow(1.0f);
    // The window is really shown and exposed first, so the check covers the change from a normal
    // window to a minimised one.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // click() works on a hidden button as long as it is enabled, so the results page's button can
    // be tried although the start page is showing.
    window->findChild<QPushButton*>(button)->click();
    // windowState() is a set of flags, so the minimised bit is tested by itself; others, such as
    // the active bit, may be set beside it.
    QVERIFY(window->windowState() & Qt::WindowMinimized);
}

// Creates the QApplication that widgets need before the first test slot runs. The moc output is
// included below because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
