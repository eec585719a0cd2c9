// The toolbar entries that lead out of the repair work: online help, the about box, the toolbar's
// fold and unfold animation and the More Tools menu with the sibling program.
#include "app/GlobalData.h"
#include "app/UiScale.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/repairFinishDialog.h"
#include "layout/ScaledGeometry.h"
#include "mainwindow/BrowseRepairDlg.h"
#include "mainwindow/PopupMenu.h"
#include "platform/PlatformCore.h"
#include "platform/PlatformShell.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace {

// The site that serves the help pages.
const char kHelpBaseAddress[] = "https://www.corvanevestrane.com";

} // namespace

QString BrowseRepairDlg::HelpAddressForState() {
    const struct {
        int phase;
        const char* topic;
    } topics[] = {
        {g_data.m_bPhaseStart, "about-corvane-lumivex"},
        {g_data.m_bPhaseFilesListed.load(), "adding-files-for-repair"},
        {g_data.m_bPhaseRepairing.load(), "repairing-corrupt-files"},
        {g_data.m_bPhaseResults, "previewing-and-saving-files"},
        {g_data.m_bPhaseAdvancedDialog, "performing-advanced-repair"},
    };
    const char* topic = nullptr;
    for (const auto& entry : topics) {
        if (entry.phase) {
            topic = entry.topic;
            break;
        }
    }
    if (!topic)
        return QString();

    const struct {
        int GlobalData::*flag;
        const char* code;
    } languages[] = {
        {&GlobalData::m_bLangGerman, "de"},   {&GlobalData::m_bLangFrench, "fr"},
        {&GlobalData::m_bLangItalian, "it"},  {&GlobalData::m_bLangSpanish, "es"},
        {&GlobalData::m_bLangJapanese, "jp"}, {&GlobalData::m_bLangChinese, "cn"},
        {&GlobalData::m_bLangKorean, "ko"},   {&GlobalData::m_bLangDutch, "nl"},
        {&GlobalData::m_bLangBrazil, "pt"},   {&GlobalData::m_bLangHindi, "hi"},
    };
    const char* code = "en";
    for (const auto& language : languages) {
        if (g_data.*language.flag) {
            code = language.code;
            break;
        }
    }
    return QLatin1String(kHelpBaseAddress) + QStringLiteral("/help/corvane-lumivex-8-windows-standard-") +
           QLatin1String(code) + QLatin1Char('-') + QLatin1String(topic) + QStringLiteral(".html");
}

// Without a screen phase the previous page is opened again.
void BrowseRepairDlg::OnHelp() {
    const QString address = HelpAddressForState();
    if (!address.isEmpty())
        m_strHelpUrl = address;
    if (!m_strHelpUrl.isEmpty())
        platform::OpenWebPage(m_strHelpUrl);
}

// Each press shows a new box; it is application-modal by its form and freed when closed.
void BrowseRepairDlg::onAbtDlg() {
    auto* box = new AboutDlg(this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    CenterWidgetInRect(box, geometry());
    box->show();
}

// No support mail address is configured; the about box's support link is the way to reach support.
void BrowseRepairDlg::onMailCorvaneSupport() {}

void BrowseRepairDlg::ConnectToolbarSignals() {
    for (QPushButton* button : {AbutBtn, AbutBtn_2})
        connect(button, &QPushButton::clicked, this, &BrowseRepairDlg::onAbtDlg);
    for (QPushButton* button : {HelpBtn, HelpBtn_2})
        connect(button, &QPushButton::clicked, this, &BrowseRepairDlg::OnHelp);
    connect(MenuBtn, &QPushButton::clicked, this, &BrowseRepairDlg::OnMenuProduct);
    connect(MenuBtn_2, &QPushButton::clicked, this, &BrowseRepairDlg::OnSecondMenuProduct);
    connect(g_data.m_pActQuorvel, &QAction::triggered, this, &BrowseRepairDlg::LaunchQuorvel);
}

void BrowseRepairDlg::OnMenuProduct() {
    StartToolBarAnimation(false);
}

void BrowseRepairDlg::OnSecondMenuProduct() {
    StartToolBarAnimation(true);
}

// One timer serves both toolbars: a new pass ends any running one.
void BrowseRepairDlg::StartToolBarAnimation(bool resultsPage) {
    m_fToolBarReveal = 0.0f;
    delete m_pToolBarTimer;
    m_pToolBarTimer = new QTimer;
    m_pToolBarTimer->start(g_data.m_nAnimationInterval);
    connect(m_pToolBarTimer, &QTimer::timeout, this,
            resultsPage ? &BrowseRepairDlg::OnToolBarTimerSlot2 : &BrowseRepairDlg::OnToolBarTimerSlot);
}

void BrowseRepairDlg::OnToolBarTimerSlot() {
    m_fToolBarReveal += g_data.m_fAnimationStep;
    ToolBarStep(false);
}

void BrowseRepairDlg::OnToolBarTimerSlot2() {
    m_fToolBarReveal += g_data.m_fAnimationStep;
    m_fToolBarReveal += g_data.m_fAnimationStep;
    ToolBarStep(true);
}

// Unfolding shows the elements left to right at the tenths 0.1 to 0.8, folding hides them right to left at
// 0.3 to 1.0. Only visibility changes: a run keeps Update disabled, and its end enables it again.
void BrowseRepairDlg::ToolBarStep(bool resultsPage) {
    QWidget* const startElements[] = {SeperateLbl, m_pLanguageBtn, SeperateLbl_3, AbutBtn,
                                      HelpBtn,     SeperateLbl_4,  UpdateBtn,     SeperateLbl_5};
    QWidget* const resultsElements[] = {SeperateLbl_2, m_pLanguageBtn2, SeperateLbl_6, AbutBtn_2,
                                        HelpBtn_2,     SeperateLbl_7,   UpdateBtn_2,   SeperateLbl_8};
    QWidget* const* elements = resultsPage ? resultsElements : startElements;
    QPushButton* languageButton = resultsPage ? m_pLanguageBtn2 : m_pLanguageBtn;
    const bool unfolding = (resultsPage ? MenuBtn_2 : MenuBtn)->isChecked();

    // Six significant digits turn the drifting single-precision sum into exact tenths.
    const float rounded = QString::number(m_fToolBarReveal, 'g', 6).toFloat();
    for (int tenth = 1; tenth <= 10; ++tenth) {
        if (rounded != static_cast<float>(tenth) / 10.0f)
            continue;
        if (unfolding && tenth <= 8) {
            QWidget* element = elements[tenth - 1];
            element->show();
            if (element == languageButton)
                languageButton->setEnabled(!resultsPage);
        } else if (!unfolding && tenth >= 3) {
            elements[10 - tenth]->hide();
        }
        break;
    }
    if (m_fToolBarReveal >= 1.1f)
        m_pToolBarTimer->stop();
}

// The sibling program starts from this program's folder by its absolute path; when it is missing or does
// not start the window says so and stays, and only a started program ends this one.
void BrowseRepairDlg::LaunchQuorvel() {
    const QString folder = QCoreApplication::applicationDirPath();
    const QString program = QDir(folder).filePath(platform::ExecutableFileName(g_data.m_strQuorvelExe));
    const QFileInfo info(program);
    if (!info.isFile() || !info.isExecutable()) {
        ShowToolsMessage(
            tr("More Tools"),
            tr("Quorvel is not installed beside this program:\n%1").arg(QDir::toNativeSeparators(program)));
        return;
    }
    if (!platform::StartProgram(program, QStringList())) {
        ShowToolsMessage(tr("More Tools"),
                         tr("Quorvel could not be started:\n%1").arg(QDir::toNativeSeparators(program)));
        return;
    }
    m_bSiblingProgramStarted = true;
    CloseProcess();
}

void BrowseRepairDlg::ShowToolsMessage(const QString& title, const QString& text) {
    auto* box = new repairFinishDialog(this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->label_8->setText(title);
    box->repairedLabl->setText(text);
    CenterWidgetInRect(box, geometry());
    box->exec();
}

void BrowseRepairDlg::CreateMoreToolsMenu() {
    m_pMoreToolsBtn->setToolTip(tr("More Tools"));
    m_pMoreToolsBtn->setStyleSheet(MoreToolsButtonStyle());

    g_data.m_pActQuorvel = new QAction(tr("Quorvel"), this);
    g_data.m_pActQuorvel->setObjectName(QStringLiteral("m_pActQuorvel"));
    g_data.m_pActQuorvel->setFont(QFont(QStringLiteral("Segoe UI"), 9, QFont::Normal));
    const QString set = ImageSetFolder(g_data.m_fDpiScale);
    if (!set.isEmpty())
        g_data.m_pActQuorvel->setIcon(QIcon(set + QStringLiteral("Quorvel.png")));

    g_data.m_pMoreToolsMenu = new PopupMenu(m_pMoreToolsBtn, true, this);
    m_pMoreToolsBtn->show();
    g_data.m_pMoreToolsMenu->addAction(g_data.m_pActQuorvel);
    m_pMoreToolsBtn->setMenu(g_data.m_pMoreToolsMenu);
}
