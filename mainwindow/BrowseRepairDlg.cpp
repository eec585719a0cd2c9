/*
 * Builds the main window, puts it in its first state, and handles dragging, key presses and the
 * release of what it owns. The constructor settles the scale factor first, then makes the widgets
 * that are not in the form, then the language menu, and connects signals before Init shows the
 * start page. Much of the state lives in the global data, so the constructor and InitState write
 * there as well as to the window's own fields. Dragging spans three mouse handlers that share one
 * global flag and a stored offset.
 */
#include "mainwindow/BrowseRepairDlg.h"

#include "app/GlobalData.h"
#include "app/Startup.h"
#include "app/UiScale.h"
#include "dialogs/AdvancedRepairDlg.h"
#include "dialogs/BackApplicationDlg.h"
#include "dialogs/CloseApplicationDlg.h"
#include "dialogs/ReferenceFileDlg.h"
#include "dialogs/StopDlg.h"
#include "dialogs/WindowDragging.h"
#include "mainwindow/MyTreeWidget.h"
#include "mainwindow/RepairTree.h"
#include "platform/PlatformCore.h"
#include "update/QCheckUpdate.h"

#include <QAction>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QSettings>
#include <QTimer>

BrowseRepairDlg::BrowseRepairDlg(QWidget* parent) : QDialog(parent) {
    // Creates the form's widgets, among them frame and frame2, which serve as parents for the
    // buttons and trees made below.
    setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    g_pBrowseRepairDlg = this;
    m_layoutTable.windowWidth = 850;
    m_layoutTable.windowHeight = 600;
    g_data.m_fDpiScale = g_fScreenDpiScale;

    QSettings settings(g_data.m_strSettingsRegistryPath, platform::kSettingsFormat);
    // With resizing switched off in the settings the window stays at design size. This must be
    // decided before any geometry or style is worked out, since those read the factor.
    if (!startup::ReadResizeSetting(settings))
        g_data.m_fDpiScale = 1.0f;

    m_pMoreToolsBtn = new QPushButton(frame);
    m_pMoreToolsBtn->setObjectName(QStringLiteral("m_pMoreToolsBtn"));
    m_pMoreToolsBtn2 = new QPushButton(frame2);
    m_pMoreToolsBtn2->setObjectName(QStringLiteral("m_pMoreToolsBtn2"));
    m_pMoreToolsBtn2->hide();

    // Must run before the sample dialog is made below, because it sets the global pointer to that
    // dialog, and the toolbar timer, to null.
    InitState();
    ApplyDpiStyleSheets();
    ApplyLanguageLayout();

    // Taken only now, when the resize setting has had its say on the factor.
    const float s = g_data.m_fDpiScale;
    m_pFileList = new MyTreeWidget(frame);
    m_pFileList->setObjectName(QStringLiteral("m_pFileList"));
    ApplyScaledGeometry(m_pFileList, mainlayout::kFileListStart, s);
    m_pFileList->setColumnCount(0);

    CreateMoreToolsMenu();

    m_pCloseDlg = new CloseApplicationDlg(this);
    m_pStopDlg = new StopDlg(this);
    m_pBackDlg = new BackApplicationDlg(this);
    g_data.m_pReferenceFileDlg = new ReferenceFileDlg(this, QString());

    m_pLanguageBtn = new QPushButton(frame);
    m_pLanguageBtn->setObjectName(QStringLiteral("m_pLanguageBtn"));
    m_pLanguageBtn2 = new QPushButton(frame2);
    m_pLanguageBtn2->setObjectName(QStringLiteral("m_pLanguageBtn2"));
    m_pLanguageBtn->show();
    m_pLanguageBtn2->show();
    UpdateBtn->show();
    UpdateBtn_2->show();

    // Has no parent, so the destructor deletes it explicitly.
    m_repairThread = new QRepairThread(nullptr);

    m_pRepairTree = new MyTreeWidget(frame2);
    m_pRepairTree->setObjectName(QStringLiteral("m_pRepairTree"));
    SetupRepairTree();

    // A child of the file list, so its rectangle counts from the list's corner and not from the
    // window's.
    m_pAddFilesImageBtn = new QPushButton(m_pFileList);
    m_pAddFilesImageBtn->setObjectName(QStringLiteral("m_pAddFilesImageBtn"));
    m_pAddFilesImageBtn->setFlat(true);
    SetAddFileButtonStyle();

    g_data.m_bPhaseStart = 1;

    const QString languageButtonStyle = LanguageButtonStyle();
    CreateLanguageMenu();
    m_pLanguageBtn->setStyleSheet(languageButtonStyle);
    // Needs the actions that CreateLanguageMenu has just made; before that there would be nothing
    // to mark.
    CheckCurrentLanguageAction();

    ApplyScaledGeometry(m_pAddFilesImageBtn, mainlayout::kAddFilesPicture, s);

    ConnectSignals();
    Init();
    FitScaleToScreen();
}

// The worker is stopped and joined before anything it reports to goes away.
BrowseRepairDlg::~BrowseRepairDlg() {
    StopRepairWorker();
    delete m_repairThread;
    delete m_pAdvancedRepairDlg;
    qDeleteAll(m_listRowLinks);
    // Deleting a null pointer does nothing, so this also holds if the timer was never made.
    delete m_pToolBarTimer;
    // The tools-menu action and menu are the window's children and go with it.
    g_data.m_pActQuorvel = nullptr;
    g_data.m_pMoreToolsMenu = nullptr;
    // The global pointer is cleared only if it still names this window, so a window created later
    // keeps its entry.
    if (g_pBrowseRepairDlg == this)
        g_pBrowseRepairDlg = nullptr;
}

void BrowseRepairDlg::InitState() {
    g_data.m_strSavedPath.clear();
    g_data.m_strReferenceFile.clear();
    m_strHelpUrl.clear();
    g_data.m_strExitAnswer.clear();
    g_data.m_nCopyCounter = 0;
    g_data.m_bApplySampleToAll = 0;
    m_bFileListReady = false;
    m_bAnyRepaired = false;
    g_data.m_bJpegReferenceMode = 0;
    g_data.m_pReferenceFileDlg = nullptr;
    m_pToolBarTimer = nullptr;

    g_data.m_bPhaseStart = 1;
    g_data.m_nAnimationInterval = 15;
    g_data.m_fAnimationStep = 0.05f;

    QPalette palette;
    const QBrush white(Qt::white);
    // White is set for the disabled group too, so the palette gives these buttons no grey text
    // while they are disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setBrush(group, QPalette::ButtonText, white);
    QFont font(QStringLiteral("Segoe UI Semibold"), 10, 75, false);
    const struct {
        QPushButton* button;
        const char* text;
    } textButtons[] = {{StartRepairFilesBtnN, QT_TR_NOOP("Repair")},
                       {StopRepairProcessBtn, QT_TR_NOOP("Stop")},
                       {SaveRepairBtn, QT_TR_NOOP("Save Repaired Files")}};
    for (const auto& entry : textButtons) {
        entry.button->setPalette(palette);
        entry.button->setFont(font);
        // QT_TR_NOOP only marks the texts in the table; the translation is looked up here, in the
        // current language.
        entry.button->setText(tr(entry.text));
    }

    frame->setStyleSheet(QStringLiteral("background-color:white"));
    frame2->setStyleSheet(QStringLiteral("background-color:white"));
    MenuBtn->setCheckable(true);
    MenuBtn->setChecked(false);
    MenuBtn_2->setCheckable(true);
    MenuBtn_2->setChecked(false);
    label_2->hide();
    label_2->setEnabled(false);
    checkBox1->hide();
    ShowLabl->show();
    ShowLabl->setEnabled(false);
    ThumbChkbx->setCheckState(Qt::Checked);
    ThumbChkbx->setEnabled(false);
}

void BrowseRepairDlg::ConnectSignals() {
    connect(CloseBtn, &QPushButton::clicked, this, &BrowseRepairDlg::CloseProcess);
    connect(CloseBtn_2, &QPushButton::clicked, this, &BrowseRepairDlg::CloseProcess);
    connect(SaveRepairBtn, &QPushButton::clicked, this, &BrowseRepairDlg::SaveImage);
    connect(UpdateBtn, &QPushButton::clicked, this, &BrowseRepairDlg::onUpdateWizard);
    connect(UpdateBtn_2, &QPushButton::clicked, this, &BrowseRepairDlg::onUpdateWizard);
    ConnectRunSignals();
    ConnectWindowSignals();
    ConnectToolbarSignals();
}

// The start page in its first state: an empty list shows only the large add-files picture. Both toolbars
// start unfolded; the results page's runs its unfolding pass while that page is still hidden.
void BrowseRepairDlg::Init() {
    // The picture button has to exist by now, which is why the constructor calls Init near its
    // end.
    m_pAddFilesImageBtn->show();
    AddFilesBtnN->hide();
    RemovFileBtnN->hide();
    StartRepairFilesBtnN->hide();
    checkBox1->setEnabled(false);
    frame2->hide();
    AbutBtn->show();
    HelpBtn->show();
    SeperateLbl->show();

    SetToolbarToolTips();

    MenuBtn->setChecked(true);
    MenuBtn_2->setChecked(true);
    StartToolBarAnimation(true);
}

bool BrowseRepairDlg::IsInTitleBar(const QPoint& pos) const {
    // 850 is the window's width in design units; it is passed unscaled together with the factor.
    return dragging::IsInTitleStrip(pos, 850, g_data.m_fDpiScale);
}

// The check answers a person even when nothing is newer; its window is never shown.
void BrowseRepairDlg::onUpdateWizard() {
    // Set before the check object is made, so that the object can see from its first step that a
    // person asked.
    g_bUserUpdateCheck = 1;
    QCheckUpdate* check = new QCheckUpdate(this);
    check->hide();
}

void BrowseRepairDlg::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        g_bDragging = 0;
        if (IsInTitleBar(event->pos())) {
            g_bDragging = 1;
            // Keeps the distance from the window's corner to the pointer. With the window at (300,
            // 200) and a press at (350, 210) it is (50, 10); when the pointer reaches (400, 260),
            // mouseMoveEvent moves the window to (350, 250).
            m_ptDragOrigin = event->globalPos() - frameGeometry().topLeft();
        }
    }
    QWidget::mousePressEvent(event);
}

void BrowseRepairDlg::mouseMoveEvent(QMouseEvent* event) {
    QWidget::mouseMoveEvent(event);
    // A move event reports no single causing button, so the held buttons are tested instead.
    if (g_bDragging && (event->buttons() & Qt::LeftButton)) {
        move(event->globalPos() - m_ptDragOrigin);
        event->accept();
    }
}

void BrowseRepairDlg::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (!g_bDragging && event->button() == Qt::LeftButton && IsInTitleBar(event->pos()))
        m_ptDragOrigin = event->pos();
    // Releasing any button ends the drag.
    g_bDragging = 0;
}

// Escape must not close the frameless main window the way it closes an ordinary dialog.
void BrowseRepairDlg::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        event->ignore();
    else
        event->accept();
}

// The toolbar buttons' tooltips; set at construction and again after a language change.
void BrowseRepairDlg::SetToolbarToolTips() {
    // tr gives a finished string in the language of the moment, which is why a language change
    // needs a fresh call.
    AbutBtn->setToolTip(tr("About"));
    AbutBtn_2->setToolTip(tr("About"));
    HelpBtn->setToolTip(tr("Help"));
    HelpBtn_2->setToolTip(tr("Help"));
    UpdateBtn->setToolTip(tr("Update"));
    UpdateBtn_2->setToolTip(tr("Update"));
    BackBtn->setToolTip(tr("Back"));
}
