/*
 * Fetches one update file at a time over https into a sink, with limits on size, silence and total
 * time, and turns each outcome into a Failure that DescribeFailure() can put into words. Fetch()
 * looks synchronous to its caller but runs a local event loop, in which the reply's signals and
 * three timers work on one shared result. UpdateAddress() and the redirect handler apply the same
 * address rule, so a redirect cannot lead where a direct request may not go. The limits are
 * atomics because tests change them while a worker thread may read them.
 */
#include "update/UpdateTransfer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkConfigurationManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>

#include <atomic>
#include <climits>

namespace update {

// All three files lie side by side under the same base address.
const char* const kVersionTextName = "CorvaneLumivex.txt";
const char* const kSignatureName = "CorvaneLumivex.txt.sig";
const char* const kInstallerName = "CorvaneLumivex.exe";

namespace {

constexpr int kDefaultStallMs = 20000;
constexpr int kDefaultCheckDeadlineMs = 30000;
constexpr int kDefaultInstallerMinimumMs = 10 * 60 * 1000;
// The slowest line an installer download is given time for.
constexpr qint64 kSlowestBytesPerSecond = 32 * 1024;
constexpr int kMaxRedirects = 5;
// The most a reply holds unread before the network is no longer read from.
constexpr qint64 kMaxUnreadBytes = 1024 * 1024;
// Lower bound of the read buffer: for a cap of 4096 bytes, 4097 would be enough to notice an
// excess, but the buffer is raised to 16384. A large cap stops at 1048576.
constexpr qint64 kMinUnreadBytes = 16 * 1024;

std::atomic<bool> g_loopbackAllowed{false};
std::atomic<int> g_stallMs{kDefaultStallMs};
std::atomic<int> g_checkDeadlineMs{kDefaultCheckDeadlineMs};
std::atomic<int> g_installerMinimumMs{kDefaultInstallerMinimumMs};
std::atomic<NetworkQuery> g_networkQuery{nullptr};

} // namespace

// SizeMismatch has the same wording as the message the download window builds itself. None, and a
// number that matches no case, give an empty text.
QString DescribeFailure(Failure failure) {
    switch (failure) {
    case Failure::None:
        return QString();
    case Failure::InsecureAddress:
        return QCoreApplication::translate("UpdateFailure",
                                           "The update address is not a valid https address.");
    case Failure::Network:
        return QCoreApplication::translate(
            "UpdateFailure", "The update server could not be reached or ended the transfer early.");
    case Failure::Timeout:
        return QCoreApplication::translate("UpdateFailure", "The update server stopped responding.");
    case Failure::DeadlineExceeded:
        return QCoreApplication::translate("UpdateFailure",
                                           "The update server took too long to send the update files.");
    case Failure::ServerRefused:
        return QCoreApplication::translate("UpdateFailure",
                                           "The update server does not offer the update files.");
    case Failure::TooLarge:
        return QCoreApplication::translate("UpdateFailure",
                                           "The update server sent more data than expected.");
    case Failure::Canceled:
        return QCoreApplication::translate("UpdateFailure", "The download was canceled.");
    case Failure::WriteFailed:
        return QCoreApplication::translate("UpdateFailure", "The download could not be saved.");
    case Failure::SignatureMissing:
        return QCoreApplication::translate("UpdateFailure", "The update information is not signed.");
    case Failure::SignatureInvalid:
        return QCoreApplication::translate("UpdateFailure",
                                           "The signature of the update information is not valid.");
    case Failure::NoInstallerDescription:
        return QCoreApplication::translate("UpdateFailure",
                                           "The update information does not describe the installer.");
    case Failure::SizeMismatch:
        return QCoreApplication::translate("UpdateFailure", "Update failed due to partial download.");
    case Failure::BelowMinimumSize:
        return QCoreApplication::translate(
            "UpdateFailure",
            "The published installer is smaller than the minimum update size set for this installation.");
    case Failure::ChecksumMismatch:
        return QCoreApplication::translate("UpdateFailure",
                                           "The downloaded installer does not match its published checksum.");
    case Failure::NotNewer:
        return QCoreApplication::translate(
            "UpdateFailure", "The update server no longer offers a version newer than the installed one.");
    case Failure::OfferChanged:
        return QCoreApplication::translate(
            "UpdateFailure",
            "The version on the update server changed after it was offered. Please check for updates again.");
    case Failure::LaunchFailed:
        return QCoreApplication::translate("UpdateFailure", "The installer could not be started.");
    case Failure::NoNetwork:
        return QCoreApplication::translate("UpdateFailure", "No network connection is available.");
    case Failure::Encoded:
        return QCoreApplication::translate(
            "UpdateFailure",
            "The update server sent the update files compressed, which the program does not accept.");
    }
    return QString();
}

bool IsAllowedAddress(const QUrl& address) {
    if (!address.isValid() || address.isRelative() || address.host().isEmpty() ||
        !address.userInfo().isEmpty())
        return false;
    const QString scheme = address.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    return g_loopbackAllowed && scheme == QLatin1String("http") &&
           address.host() == QLatin1String("127.0.0.1");
}

void SetLoopbackAllowedForTests(bool allowed) {
    g_loopbackAllowed = allowed;
}

bool LoopbackAllowedForTests() {
    return g_loopbackAllowed;
}

// Joins base and name as plain text, so a base that stands for a folder must end with a slash:
// "files" would give "filesCorvaneLumivex.exe". An empty QUrl is the answer to anything not
// allowed, and callers test it with isValid().
QUrl UpdateAddress(const QString& base, const QString& fileName) {
    if (base.isEmpty())
        return QUrl();
    const QUrl address(base + fileName, QUrl::StrictMode);
    return IsAllowedAddress(address) ? address : QUrl();
}

int StallTimeoutMs() {
    return g_stallMs;
}

// Zero or a negative number restores the default.
void SetStallTimeoutForTests(int milliseconds) {
    g_stallMs = milliseconds > 0 ? milliseconds : kDefaultStallMs;
}

int CheckDeadlineMs() {
    return g_checkDeadlineMs;
}

// 67108864 bytes at 32768 per second need 2048 s, so the limit is 2048000 ms. 10485760 bytes would
// need only 320000 ms and get the minimum of 600000. Dividing first drops a part of a second but
// keeps the product small.
qint64 InstallerDeadlineMs(qint64 installerBytes) {
    const qint64 atSlowestLine = qMax<qint64>(installerBytes, 0) / kSlowestBytesPerSecond * 1000;
    return qMax<qint64>(g_installerMinimumMs, atSlowestLine);
}

// Each value falls back to its default on its own when it is not positive.
void SetDeadlinesForTests(int checkMs, int installerMinimumMs) {
    g_checkDeadlineMs = checkMs > 0 ? checkMs : kDefaultCheckDeadlineMs;
    g_installerMinimumMs = installerMinimumMs > 0 ? installerMinimumMs : kDefaultInstallerMinimumMs;
}

// Blocks until the transfer ends, fails or is canceled. Bytes written before a failure stay in the
// sink, as does the body of an error answer, so the caller must discard them. The manager must
// belong to the calling thread.
FetchResult Fetch(QNetworkAccessManager& manager, const QUrl& address, QIODevice& sink, qint64 maxBytes,
                  const QDeadlineTimer& deadline, const std::function<bool()>& canceled) {
    FetchResult result;
    if (!IsAllowedAddress(address)) {
        result.failure = Failure::InsecureAddress;
        return result;
    }
    // A deadline shared by several fetches may already be used up by an earlier one; no request is
    // sent then.
    if (deadline.hasExpired()) {
        result.failure = Failure::DeadlineExceeded;
        return result;
    }
    QNetworkRequest request(address);
    // Under this policy Qt holds each redirect until redirectAllowed() is emitted, which gives the
    // handler below its chance to refuse.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("CorvaneLumivex-Update"));
    // Asked for gzip, Qt would inflate the answer on its own, before any byte of it reached the caps
    // below: a small compressed answer could take gigabytes. Naming the encoding also keeps Qt from
    // inflating whatever comes.
    request.setRawHeader("Accept-Encoding", "identity");
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    request.setSslConfiguration(tls);

    QNetworkReply* reply = manager.get(request);
    // Qt stops reading from the network while this much is waiting to be read, so what arrives is
    // counted against maxBytes as it comes, never gathered first.
    reply->setReadBufferSize(
        qBound(kMinUnreadBytes, qMin(maxBytes, kMaxUnreadBytes - 1) + 1, kMaxUnreadBytes));
    QEventLoop loop;
    QTimer stall, poll, overall;
    stall.setSingleShot(true);
    overall.setSingleShot(true);
    // The first failure wins. It is recorded before abort(), because abort() emits finished at
    // once and leaves an error on the reply that would otherwise be read as Network.
    auto fail = [&](Failure failure) {
        if (result.failure == Failure::None)
            result.failure = failure;
        reply->abort();
    };
    // Moves what has arrived into the sink. The cap is tested before writing: with 90 of 100 bytes
    // stored, a chunk of 11 makes 101 and is refused whole. A short write, such as on a full disk,
    // is a failure too.
    auto take = [&] {
        const QByteArray chunk = reply->readAll();
        if (chunk.isEmpty() || result.failure != Failure::None)
            return;
        if (result.bytes + chunk.size() > maxBytes)
            return fail(Failure::TooLarge);
        if (sink.write(chunk) != chunk.size())
            return fail(Failure::WriteFailed);
        result.bytes += chunk.size();
    };
    QObject::connect(reply, &QNetworkReply::redirected, [&](const QUrl& target) {
        if (IsAllowedAddress(target))
            emit reply->redirectAllowed();
        else
            fail(Failure::InsecureAddress);
    });
    // Rejects an encoded or oversized answer from its headers, before the body is read. Other
    // statuses are left to the end, where the status itself decides.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, [&] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status < 200 || status >= 300)
            return;
        const QByteArray encoding = reply->rawHeader("Content-Encoding").trimmed().toLower();
        if (!encoding.isEmpty() && encoding != "identity")
            fail(Failure::Encoded);
        else if (length.isValid() && length.toLongLong() > maxBytes)
            fail(Failure::TooLarge);
    });
    QObject::connect(reply, &QNetworkReply::readyRead, [&] {
        // Restarts the silence timer with the interval given before the loop. Data every 15 s
        // never trips a limit of 20000 ms, so the overall timer is needed against an endless
        // trickle.
        stall.start();
        take();
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, [&] { stall.start(); });
    QObject::connect(&stall, &QTimer::timeout, [&] { fail(Failure::Timeout); });
    QObject::connect(&overall, &QTimer::timeout, [&] { fail(Failure::DeadlineExceeded); });
    // An interruption request does not wake an event loop, so the flag is asked for every 50 ms.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (canceled && canceled())
            fail(Failure::Canceled);
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    stall.start(StallTimeoutMs());
    poll.start(50);
    // QTimer takes an int, so the remaining time is held between 0 and INT_MAX; at 0 the timer
    // fires as soon as the loop runs.
    if (!deadline.isForever())
        overall.start(int(qBound<qint64>(0, deadline.remainingTime(), INT_MAX)));
    // A quit() sent before exec() has no effect, so a reply that is already finished must not
    // enter the loop.
    if (!reply->isFinished())
        loop.exec();
    stall.stop();
    poll.stop();
    overall.stop();

    result.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Collects bytes still buffered when the reply finished. This can itself fail on the cap or
    // the sink, so the failure is tested again below.
    if (result.failure == Failure::None && reply->error() == QNetworkReply::NoError)
        take();
    // The order matters: Qt reports an error for statuses from 400 up as well, and tested first it
    // would turn a 404 into Network. The download relies on ServerRefused with that status to
    // recognize a missing signature. Last, an announced 1000 bytes with 900 received counts as
    // Network.
    if (result.failure == Failure::None) {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (result.httpStatus >= 400)
            result.failure = Failure::ServerRefused;
        else if (reply->error() != QNetworkReply::NoError)
            result.failure = Failure::Network;
        else if (result.httpStatus < 200 || result.httpStatus >= 300)
            result.failure = Failure::ServerRefused;
        else if (length.isValid() && length.toLongLong() != result.bytes)
            result.failure = Failure::Network; // the body ended before its announced length
    }
    // The handlers refer to local variables, so the reply must be gone before they are.
    delete reply;
    return result;
}

void SetNetworkQueryForTests(NetworkQuery query) {
    g_networkQuery = query;
}

// A query set by a test replaces the system's answer. Otherwise either sign is enough: the state
// of the default configuration or the manager being online.
bool NetworkAvailable() {
    if (const NetworkQuery query = g_networkQuery)
        return query();
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QNetworkConfigurationManager manager;
    const QNetworkConfiguration configuration = manager.defaultConfiguration();
    return (configuration.state() & 6) != 0 || manager.isOnline();
    QT_WARNING_POP
}

} // namespace update
