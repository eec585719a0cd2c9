/*
 * Downloads an installer on a worker thread while a dialog shows progress, then starts it and
 * quits the program. StartDownload() gathers the settings and the accepted version into a Request;
 * the worker checks the signed version text, fetches the installer and ends with a failed,
 * canceled or finished signal. Qt queues these signals to the GUI thread, where each ending slot
 * waits for the thread before it touches the temporary folder, which the dialog owns. m_bCanceled
 * records that the person gave up, so an installer that still arrives is not started.
 */
#include "update/QDownloadApp.h"

#include "app/GlobalData.h"
#include "dialogs/DialogLayout.h"
#include "dialogs/WindowDragging.h"
#include "platform/PlatformCore.h"
#include "update/QShowUpdate.h"
#include "update/UpdateSettings.h"
#include "update/UpdateSignature.h"
#include "update/UpdateState.h"
#include "update/UpdateTransfer.h"
#include "update/VersionText.h"

#include <QBuffer>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTimer>

#include <climits>

namespace {

constexpr int kStripWidth = 491;

void QuitApplication() {
    QCoreApplication::exit(0);
}

QDownloadApp::QuitFunction g_quit = &QuitApplication;

// Progress bars count in int. 3221225472 bytes (3 GiB) would not fit and becomes INT_MAX,
// 2147483647, rather than a negative number.
int ClampToInt(quint64 value) {
    return value > quint64(INT_MAX) ? INT_MAX : int(value);
}

// Hashes the file as read back from disk. A file that cannot be read yields an empty array, which
// cannot equal a 32-byte digest.
QByteArray Sha256Of(const QString& path) {
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return QByteArray();
    return hash.result();
}

} // namespace

// Interrupts and then waits, because Qt aborts the program when a QThread is destroyed while run()
// is still active.
QDownloadThread::~QDownloadThread() {
    requestInterruption();
    m_condition.wakeOne();
    wait();
}

void QDownloadThread::StartDownload(const Request& request) {
    QMutexLocker lock(&m_mutex);
    m_request = request;
    if (!isRunning())
        start(QThread::LowPriority);
    else
        m_condition.wakeOne();
}

// Holds the mutex for the whole download: Download() reads m_request by reference, and the lock
// keeps StartDownload() from replacing it midway.
void QDownloadThread::run() {
    QMutexLocker lock(&m_mutex);
    emit OnDownloadStart();
    Download();
}

// Nothing is started unless the version text carries the maker's signature, still offers the version the
// person accepted, and the installer has exactly the size and SHA-256 the text names.
void QDownloadThread::Download() {
    using namespace update;
    const Request& request = m_request;
    // Fetch() polls this. An interruption that comes after the last fetch still ends in
    // OnDownloadFinish, where the dialog's m_bCanceled decides.
    auto canceled = [this] { return isInterruptionRequested(); };
    auto end = [this](Failure failure) {
        if (failure == Failure::Canceled)
            emit OnDownloadCanceled();
        else
            emit OnDownloadFailed(int(failure));
    };
    // Created here so that it belongs to the worker thread; a QNetworkAccessManager may be used
    // only from the thread it lives in.
    QNetworkAccessManager manager;

    QByteArray text, signature;
    QBuffer textSink(&text), signatureSink(&signature);
    textSink.open(QIODevice::WriteOnly);
    signatureSink.open(QIODevice::WriteOnly);
    // One deadline covers both small files: of 30000 ms, a text that took 20000 ms leaves 10000 ms
    // for the signature.
    const QDeadlineTimer textDeadline(CheckDeadlineMs());
    FetchResult fetched =
        Fetch(manager, UpdateAddress(request.strBaseAddress, QLatin1String(kVersionTextName)), textSink,
              kMaxVersionTextBytes, textDeadline, canceled);
    if (fetched.failure != Failure::None)
        return end(fetched.failure);
    fetched = Fetch(manager, UpdateAddress(request.strBaseAddress, QLatin1String(kSignatureName)),
                    signatureSink, kMaxSignatureBytes, textDeadline, canceled);
    // These two statuses mean that no signature is published. The server's error page may already
    // be in the buffer, so it is cleared; otherwise VerifyVersionText() would report Invalid
    // instead of Missing.
    if (fetched.failure == Failure::ServerRefused && (fetched.httpStatus == 404 || fetched.httpStatus == 410))
        signature.clear();
    else if (fetched.failure != Failure::None)
        return end(fetched.failure);
    // Comes before any parsing, since the version, size and hash used below are all taken from
    // this text.
    switch (VerifyVersionText(text, signature)) {
    case SignatureCheck::Valid:
        break;
    case SignatureCheck::Missing:
        return end(Failure::SignatureMissing);
    case SignatureCheck::Invalid:
        return end(Failure::SignatureInvalid);
    }
    // An older text keeps its valid signature for ever: what was offered must still be what is offered.
    const QString offered =
        OfferedVersion(CompareVersionLines(request.strInstalledVersion, ReadVersionLines(text)));
    if (offered.isEmpty())
        return end(Failure::NotNewer);
    // An exact comparison: even a still newer release ends here, because the person agreed to a
    // different version.
    if (offered != request.strOfferedVersion)
        return end(Failure::OfferChanged);
    const InstallerDescription installer = ReadInstallerDescription(text);
    if (!installer.valid)
        return end(Failure::NoInstallerDescription);
    if (installer.size > kMaxInstallerBytes)
        return end(Failure::TooLarge);
    if (quint64(installer.size) < request.nMinimumSize)
        return end(Failure::BelowMinimumSize);

    const QString path = request.strFolder + QLatin1Char('/') + request.strFileName;
    QFile file(path);
    // A new file only: nothing planted in the folder is written through. Unbuffered, so the progress,
    // which measures the folder, counts every byte that has arrived.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return end(Failure::WriteFailed);
    // The signed size is also the byte cap: one byte more ends in TooLarge, and too few are caught
    // below. The installer gets a deadline of its own that grows with its size.
    fetched = Fetch(manager, UpdateAddress(request.strBaseAddress, request.strFileName), file, installer.size,
                    QDeadlineTimer(InstallerDeadlineMs(installer.size)), canceled);
    // Closed before the size and hash are read back, and before a removal, which Windows refuses
    // while the file is open.
    file.close();
    Failure failure = fetched.failure;
    if (failure == Failure::None) {
        // The signed size decides whether the download is complete.
        if (QFileInfo(path).size() != installer.size)
            failure = Failure::SizeMismatch;
        else if (Sha256Of(path) != installer.sha256)
            failure = Failure::ChecksumMismatch;
    }
    if (failure != Failure::None) {
        QFile::remove(path);
        return end(failure);
    }
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    emit OnDownloadFinish(path);
}

QDownloadApp::QDownloadApp(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    ApplyLanguageLayout();
    ApplyUpdateWindowPalette(this);
    const QString set = ImageSetFolder(g_data.m_fDpiScale);
    if (!set.isEmpty())
        label->setPixmap(QPixmap(set + QStringLiteral("img_SoftwareUpdate.png")));
    // CustomizeWindowHint turns off the default title bar buttons and only the title is asked for,
    // so Cancel is the visible way out.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    OkButton->hide();
    RestartLabel->hide();
    connect(CancelButton, &QPushButton::clicked, this, &QDownloadApp::CancelDownload);
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        m_downloadThread.requestInterruption();
        m_downloadThread.wait();
    });
    StartDownload();
}

// The worker writes into the folder that m_pDownloadDir owns, so it must end before the members
// are destroyed.
QDownloadApp::~QDownloadApp() {
    m_downloadThread.requestInterruption();
    m_downloadThread.wait();
}

void QDownloadApp::SetQuitFunctionForTests(QuitFunction quit) {
    g_quit = quit ? quit : &QuitApplication;
}

QString QDownloadApp::DownloadFolder() const {
    return m_pDownloadDir ? m_pDownloadDir->path() : QString();
}

// Run by the constructor and again on a language change. The info text is 31 units high by
// default, 45 for FR and 40 for IT. OkButton and CancelButton share one place, which works because
// OkButton is hidden.
void QDownloadApp::ApplyLanguageLayout() {
    using namespace lang;
    ApplyDialogLayout(
        this, 491, 367,
        {{ThirdPageImageLabel, {10, 10, 161, 380}},
         {ExeDownLoadProgressBar, {150, 144, 331, 20}},
         {InfoLabel, ForLanguage({150, 96, 331, 31}, {{FR, {150, 96, 331, 45}}, {IT, {150, 96, 331, 40}}})},
         {TransferRateLabel, {150, 210, 361, 17}},
         {TimeElapsedLabel, {150, 180, 361, 17}},
         {DownLoadProgressLabel, {150, 330, 211, 20}},
         {DownLoadLabel, {150, 58, 311, 25}},
         {label, {0, 0, 491, 371}},
         {RestartLabel, {150, 40, 331, 261}},
         {OkButton, {406, 330, 71, 26}},
         {CancelButton, {406, 330, 71, 26}}});
}

// Prepares the folder and the request, then starts the worker. When a step sets a reason, the
// window shows it and no thread runs. Call it once per window: each call connects the signals
// again, and the slots would then run twice.
void QDownloadApp::StartDownload() {
    m_pPollTimer = nullptr;
    // The files the check left; single files only, never a folder tree.
    for (const QString& left : {g_strInstallerPath, g_strUpdateTextPath}) {
        if (!left.isEmpty() && QFileInfo(left).isFile()) {
            QFile::remove(left);
            QDir().rmdir(QFileInfo(left).absolutePath());
        }
    }
    const QString base = update::ReadBaseAddress();
    const QString installerName = QLatin1String(update::kInstallerName);
    QString reason;
    if (base.isEmpty()) {
        reason = tr("no update address is set");
    } else if (!update::UpdateAddress(base, installerName).isValid()) {
        reason = update::DescribeFailure(update::Failure::InsecureAddress);
    } else {
        const QString folderTemplate = update::PrivateFolderTemplate();
        if (!folderTemplate.isEmpty())
            m_pDownloadDir = std::make_unique<QTemporaryDir>(folderTemplate);
        if (!m_pDownloadDir || !m_pDownloadDir->isValid()) {
            m_pDownloadDir.reset();
            reason = update::DescribeFailure(update::Failure::WriteFailed);
        }
    }
    if (!reason.isEmpty()) {
        for (QLabel* blank : {InfoLabel, DownLoadLabel, TimeElapsedLabel, TransferRateLabel})
            blank->setText(QStringLiteral(" "));
        ExeDownLoadProgressBar->hide();
        DownLoadProgressLabel->setText(tr("Unable to save the file ") + base + installerName +
                                       QStringLiteral(" : ") + reason);
        return;
    }
    m_nMinimumSize = update::ReadMinimumInstallerSize();
    QDownloadThread::Request request;
    request.strBaseAddress = base;
    request.strFileName = installerName;
    request.nMinimumSize = m_nMinimumSize;
    request.strFolder = m_pDownloadDir->path();
    request.strOfferedVersion =
        update::OfferedVersion(g_bMajorUpdate, g_strMajorVersion, g_bMinorUpdate, g_strMinorVersion);
    request.strInstalledVersion = update::ReadInstalledVersionSetting();
    g_strInstallerPath = m_pDownloadDir->filePath(installerName);
    // Connected before the start so that OnDownloadStart cannot be missed. The signals are emitted
    // in run() while this dialog lives on the GUI thread, so the slots run there and may use
    // widgets.
    connect(&m_downloadThread, &QDownloadThread::OnDownloadStart, this, &QDownloadApp::OnDownloadStart);
    connect(&m_downloadThread, &QDownloadThread::OnDownloadFailed, this, &QDownloadApp::OnDownloadFailed);
    connect(&m_downloadThread, &QDownloadThread::OnDownloadCanceled, this, &QDownloadApp::OnDownloadCanceled);
    connect(&m_downloadThread, &QDownloadThread::OnDownloadFinish, this, &QDownloadApp::OnDownloadFinish);
    m_downloadThread.StartDownload(request);
}

void QDownloadApp::OnDownloadStart() {
    m_elapsed.restart();
    ExeDownLoadProgressBar->reset();
    // The bar spans the configured minimum size, as the signed size stays with the worker; without
    // a setting it spans 10485760 bytes.
    ExeDownLoadProgressBar->setMaximum(
        ClampToInt(m_nMinimumSize != 0 ? m_nMinimumSize : update::kDefaultProgressScaleBytes));
    m_pPollTimer = new QTimer(this);
    connect(m_pPollTimer, &QTimer::timeout, this, &QDownloadApp::OnTimerLoadSlot);
    m_pPollTimer->start(50);
}

// Measures progress from the folder instead of asking the worker. 3145728 bytes after 12500 ms
// read as 12 sec and 3.00 MB: the seconds are cut, not rounded.
void QDownloadApp::OnTimerLoadSlot() {
    const quint64 size = MeasureFolderSize(DownloadFolder());
    // QProgressBar ignores a value above its maximum, so past the scale the bar stays put while
    // the text goes on counting.
    ExeDownLoadProgressBar->setValue(ClampToInt(size));
    const qint64 seconds = m_elapsed.elapsed() / 1000;
    const QString megabytes = QString::number(double(size) / 1048576.0, 'f', 2);
    TimeElapsedLabel->setText(tr("Time Elapsed: ") + QString::number(seconds) + tr(" sec ") +
                              QLatin1Char('(') + megabytes + tr(" MB copied) "));
}

// Adds up file sizes, descending into subfolders. Links are skipped, so the recursion can neither
// leave the folder nor run in circles.
quint64 QDownloadApp::MeasureFolderSize(const QString& path) {
    if (path.isEmpty())
        return 0;
    const QDir folder(path);
    quint64 total = 0;
    for (const QFileInfo& file :
         folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDir::Unsorted))
        total += quint64(file.size());
    for (const QString& name :
         folder.entryList(QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                          QDir::Unsorted))
        total += MeasureFolderSize(path + QDir::separator() + name);
    return total;
}

void QDownloadApp::StopPolling() {
    if (m_pPollTimer)
        m_pPollTimer->stop();
}

void QDownloadApp::HideProgress() {
    InfoLabel->setText(QStringLiteral("      "));
    DownLoadLabel->setText(QStringLiteral("      "));
    for (QWidget* widget : {static_cast<QWidget*>(InfoLabel), static_cast<QWidget*>(DownLoadLabel),
                            static_cast<QWidget*>(TimeElapsedLabel), static_cast<QWidget*>(TransferRateLabel),
                            static_cast<QWidget*>(ExeDownLoadProgressBar)})
        widget->hide();
}

void QDownloadApp::OnDownloadFailed(int failure) {
    // The signal is sent from inside run(), so the thread may still be on its way out; the folder
    // is removed only after it has ended.
    m_downloadThread.wait();
    StopPolling();
    HideProgress();
    m_pDownloadDir.reset();
    const auto cause = update::Failure(failure);
    const QString text = cause == update::Failure::SizeMismatch
                             ? QObject::tr("Update failed \n\n Update failed due to partial download.")
                             : QObject::tr("Update failed \n\n %1").arg(update::DescribeFailure(cause));
    if (!m_bCanceled)
        QMessageBox::information(nullptr, QString(), text, QMessageBox::Ok);
    close();
}

// Cancel and closeEvent() do not delete the folder under a running thread; when the interruption
// ends a fetch, it is removed here.
void QDownloadApp::OnDownloadCanceled() {
    m_downloadThread.wait();
    StopPolling();
    m_pDownloadDir.reset();
    close();
}

// Starts the installer and quits, unless the person canceled meanwhile. The wait must come before
// close(): closeEvent() takes a running thread for a cancel and would set m_bCanceled, and the
// installer would not start.
void QDownloadApp::OnDownloadFinish(QString strDownloadPath) {
    m_downloadThread.wait();
    StopPolling();
    HideProgress();
    close();
    if (m_bCanceled) {
        m_pDownloadDir.reset();
        return;
    }
    if (!platform::StartInstaller(strDownloadPath, QStringList())) {
        m_pDownloadDir.reset();
        QMessageBox::information(
            nullptr, QString(),
            QObject::tr("Update failed \n\n %1").arg(update::DescribeFailure(update::Failure::LaunchFailed)),
            QMessageBox::Ok);
        return;
    }
    // The running installer needs its file; the folder stays.
    m_pDownloadDir->setAutoRemove(false);
    g_quit();
}

// Cancel works in every state: while downloading it stops the thread, which removes the partial file.
void QDownloadApp::CancelDownload() {
    // Set first, so that a finish signal already waiting in the queue finds the flag and drops the
    // installer.
    m_bCanceled = true;
    m_downloadThread.requestInterruption();
    // While the worker runs, the folder is in use and the slot for its last signal removes it.
    if (!m_downloadThread.isRunning())
        m_pDownloadDir.reset();
    close();
}

// Closing during a download counts as Cancel. After a normal end the thread has been waited for,
// so the flag stays unchanged.
void QDownloadApp::closeEvent(QCloseEvent* event) {
    if (m_downloadThread.isRunning()) {
        m_bCanceled = true;
        m_downloadThread.requestInterruption();
    }
    QDialog::closeEvent(event);
}

void QDownloadApp::mousePressEvent(QMouseEvent* event) {
    dragging::TitleStripPress(this, event, kStripWidth, m_ptDragOffset);
    QDialog::mousePressEvent(event);
}

void QDownloadApp::mouseMoveEvent(QMouseEvent* event) {
    QDialog::mouseMoveEvent(event);
    dragging::TitleStripMove(this, event, m_ptDragOffset);
}

void QDownloadApp::mouseReleaseEvent(QMouseEvent* event) {
    QDialog::mouseReleaseEvent(event);
    dragging::TitleStripRelease();
}

// QDialog's handler is not called: Escape would hide the window through reject(), and Enter could
// press a default button.
void QDownloadApp::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        event->ignore();
    else
        event->accept();
}

void QDownloadApp::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // Texts first, then the geometry, since some rectangles depend on the language.
        retranslateUi(this);
        ApplyLanguageLayout();
    }
    QDialog::changeEvent(event);
}
