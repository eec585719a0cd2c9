#include "update/QCheckUpdate.h"

#include "app/GlobalData.h"
#include "dialogs/repairFinishDialog.h"
#include "layout/ScaledGeometry.h"
#include "update/QShowUpdate.h"
#include "update/UpdateSettings.h"
#include "update/UpdateSignature.h"
#include "update/UpdateState.h"
#include "update/VersionText.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QTemporaryDir>

bool g_bMajorUpdate = false;
bool g_bMinorUpdate = false;
QString g_strNewVersion1;
QString g_strNewVersion2;
QString g_strMajorVersion;
QString g_strMinorVersion;
QString g_strUpdateTextPath;
QString g_strInstallerPath;

namespace {

// The check that is waiting for its version text; a person's request meanwhile is answered by it.
QCheckUpdate* g_pRunningCheck = nullptr;

} // namespace

QVersionTextThread::~QVersionTextThread() {
    requestInterruption();
    wait();
}

void QVersionTextThread::StartFetch(const QString& strBaseAddress, const QString& strTextPath) {
    m_strBaseAddress = strBaseAddress;
    m_strTextPath = strTextPath;
    m_bNetworkFound = false;
    m_bNoAddress = false;
    m_eFailure = update::Failure::None;
    m_baSignature.clear();
    start(QThread::LowPriority);
}

void QVersionTextThread::run() {
    using update::Failure;
    // No base address at all: there is nowhere to look, whether the network is there or not.
    m_bNoAddress = m_strBaseAddress.isEmpty();
    if (m_bNoAddress)
        return;
    const QUrl textAddress = update::UpdateAddress(m_strBaseAddress, QLatin1String(update::kVersionTextName));
    const bool loopbackTest = update::LoopbackAllowedForTests() && textAddress.isValid() &&
                              textAddress.host() == QLatin1String("127.0.0.1");
    m_bNetworkFound = loopbackTest || update::NetworkAvailable();
    if (!m_bNetworkFound)
        return;
    if (!textAddress.isValid()) {
        m_eFailure = Failure::InsecureAddress;
        return;
    }
    if (m_strTextPath.isEmpty()) {
        m_eFailure = Failure::WriteFailed;
        return;
    }
    auto canceled = [this] { return isInterruptionRequested(); };
    // One deadline for the text and its signature together: a person waits at most this long.
    const QDeadlineTimer deadline(update::CheckDeadlineMs());
    QNetworkAccessManager manager;
    QFile text(m_strTextPath);
    if (!text.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        m_eFailure = Failure::WriteFailed;
        return;
    }
    m_eFailure =
        update::Fetch(manager, textAddress, text, update::kMaxVersionTextBytes, deadline, canceled).failure;
    text.close();
    if (m_eFailure != Failure::None || text.size() < 4)
        return;
    QBuffer signature(&m_baSignature);
    signature.open(QIODevice::WriteOnly);
    const update::FetchResult fetched =
        update::Fetch(manager, update::UpdateAddress(m_strBaseAddress, QLatin1String(update::kSignatureName)),
                      signature, update::kMaxSignatureBytes, deadline, canceled);
    // A signature the server does not have is a missing one; the check below names it.
    if (fetched.failure == Failure::ServerRefused && (fetched.httpStatus == 404 || fetched.httpStatus == 410))
        m_baSignature.clear();
    else
        m_eFailure = fetched.failure;
}

QCheckUpdate::QCheckUpdate(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setModal(true);
    // One check at a time: a person's request during the start-up check is answered by that check, which
    // reads g_bUserUpdateCheck when it ends.
    if (!g_pRunningCheck) {
        InitUpdatePaths();
        CheckForUpdate();
    }
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &QCheckUpdate::StopCheck);
}

QCheckUpdate::~QCheckUpdate() {
    StopCheck();
}

void QCheckUpdate::StopCheck() {
    m_fetchThread.requestInterruption();
    m_fetchThread.wait();
    if (g_pRunningCheck == this)
        g_pRunningCheck = nullptr;
}

// A fresh folder of our own per check, never a fixed shared name.
void QCheckUpdate::InitUpdatePaths() {
    g_strUpdateTextPath.clear();
    g_strInstallerPath.clear();
    const QString folderTemplate = update::PrivateFolderTemplate();
    if (folderTemplate.isEmpty())
        return;
    m_pUpdateDir = std::make_unique<QTemporaryDir>(folderTemplate);
    if (!m_pUpdateDir->isValid())
        return;
    g_strUpdateTextPath = m_pUpdateDir->filePath(QLatin1String(update::kVersionTextName));
    g_strInstallerPath = m_pUpdateDir->filePath(QLatin1String(update::kInstallerName));
}

void QCheckUpdate::CheckForUpdate() {
    hide();
    m_bRunning = true;
    g_pRunningCheck = this;
    connect(&m_fetchThread, &QThread::finished, this, &QCheckUpdate::OnVersionTextFetched);
    m_fetchThread.StartFetch(update::ReadBaseAddress(), g_strUpdateTextPath);
}

void QCheckUpdate::OnVersionTextFetched() {
    using update::Failure;
    m_fetchThread.wait();
    m_bRunning = false;
    if (g_pRunningCheck == this)
        g_pRunningCheck = nullptr;
    // Nothing was checked: a person is told why, the silent check shows nothing.
    if (m_fetchThread.m_bNoAddress) {
        g_bMajorUpdate = false;
        g_bMinorUpdate = false;
        return Conclude(Outcome::NoAddress);
    }
    // Offline: the silent check shows and touches nothing; a person is told.
    if (!m_fetchThread.m_bNetworkFound)
        return Conclude(g_bUserUpdateCheck ? Outcome::Failed : Outcome::Quiet, Failure::NoNetwork);
    qDebug() << "System has a network connection.";
    g_bMajorUpdate = false;
    g_bMinorUpdate = false;

    if (m_fetchThread.m_eFailure != Failure::None)
        return Conclude(Outcome::Failed, m_fetchThread.m_eFailure);
    // A text of 3 bytes or less counts as none at all.
    if (QFileInfo(g_strUpdateTextPath).size() < 4)
        return Conclude(Outcome::NoUpdate);

    QFile file(g_strUpdateTextPath);
    if (!file.open(QIODevice::ReadOnly))
        return Conclude(Outcome::Failed, Failure::WriteFailed);
    const QByteArray text = file.read(update::kMaxVersionTextBytes);
    file.close();
    switch (update::VerifyVersionText(text, m_fetchThread.m_baSignature)) {
    case update::SignatureCheck::Valid:
        break;
    case update::SignatureCheck::Missing:
        return Conclude(Outcome::Failed, Failure::SignatureMissing);
    case update::SignatureCheck::Invalid:
        return Conclude(Outcome::Failed, Failure::SignatureInvalid);
    }

    const QString installed = update::ReadInstalledVersionSetting();
    if (installed.isEmpty())
        return Conclude(Outcome::NoUpdate);
    const update::UpdateFindings findings =
        update::CompareVersionLines(installed, update::ReadVersionLines(text));
    g_bMajorUpdate = findings.major;
    g_bMinorUpdate = findings.minor;
    if (!findings.line1.isNull())
        m_strNewVersion1 = g_strNewVersion1 = findings.line1;
    if (!findings.line2.isNull())
        m_strNewVersion2 = g_strNewVersion2 = findings.line2;
    g_strMajorVersion = findings.majorVersion;
    g_strMinorVersion = findings.minorVersion;
    Conclude(g_bMajorUpdate || g_bMinorUpdate ? Outcome::Update : Outcome::NoUpdate);
}

// The text goes with the folder this check made for it.
void QCheckUpdate::RemoveVersionText() {
    m_pUpdateDir.reset();
}

void QCheckUpdate::Conclude(Outcome outcome, update::Failure failure) {
    if (outcome == Outcome::Quiet)
        return;
    if (outcome == Outcome::Update) {
        g_bUserUpdateCheck = 0;
        QShowUpdate* window = new QShowUpdate(this);
        window->show();
        return;
    }
    RemoveVersionText();
    if (!g_bUserUpdateCheck)
        return;
    g_bUserUpdateCheck = 0;
    repairFinishDialog box(this);
    if (outcome == Outcome::NoUpdate)
        box.repairedLabl->setText(tr("No update available."));
    else if (outcome == Outcome::NoAddress)
        box.repairedLabl->setText(tr("Unable to check for updates.") + QLatin1Char('\n') +
                                  tr("No update address is set."));
    else
        box.repairedLabl->setText(tr("Unable to check for updates.") + QLatin1Char('\n') +
                                  update::DescribeFailure(failure));
    box.label_8->setText(tr("Corvane Lumivex"));
    box.label_2->clear();
    const QString set = ImageSetFolder(g_data.m_fDpiScale);
    if (!set.isEmpty())
        box.label_2->setPixmap(QPixmap(set + QStringLiteral("info.png")));
    box.exec();
}
