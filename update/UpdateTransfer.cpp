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

namespace update {

const char* const kVersionTextName = "CorvaneLumivex.txt";
const char* const kSignatureName = "CorvaneLumivex.txt.sig";
const char* const kInstallerName = "CorvaneLumivex.exe";

namespace {

constexpr int kDefaultStallMs = 20000;
constexpr int kMaxRedirects = 5;

std::atomic<bool> g_loopbackAllowed{false};
std::atomic<int> g_stallMs{kDefaultStallMs};

} // namespace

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
    case Failure::ChecksumMismatch:
        return QCoreApplication::translate("UpdateFailure",
                                           "The downloaded installer does not match its published checksum.");
    case Failure::LaunchFailed:
        return QCoreApplication::translate("UpdateFailure", "The installer could not be started.");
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

QUrl UpdateAddress(const QString& base, const QString& fileName) {
    if (base.isEmpty())
        return QUrl();
    const QUrl address(base + fileName, QUrl::StrictMode);
    return IsAllowedAddress(address) ? address : QUrl();
}

int StallTimeoutMs() {
    return g_stallMs;
}

void SetStallTimeoutForTests(int milliseconds) {
    g_stallMs = milliseconds > 0 ? milliseconds : kDefaultStallMs;
}

FetchResult Fetch(QNetworkAccessManager& manager, const QUrl& address, QIODevice& sink, qint64 maxBytes,
                  const std::function<bool()>& canceled) {
    FetchResult result;
    if (!IsAllowedAddress(address)) {
        result.failure = Failure::InsecureAddress;
        return result;
    }
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("CorvaneLumivex-Update"));
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    request.setSslConfiguration(tls);

    QNetworkReply* reply = manager.get(request);
    QEventLoop loop;
    QTimer stall, poll;
    stall.setSingleShot(true);
    auto fail = [&](Failure failure) {
        if (result.failure == Failure::None)
            result.failure = failure;
        reply->abort();
    };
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
    QObject::connect(reply, &QNetworkReply::metaDataChanged, [&] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (length.isValid() && length.toLongLong() > maxBytes && status >= 200 && status < 300)
            fail(Failure::TooLarge);
    });
    QObject::connect(reply, &QNetworkReply::readyRead, [&] {
        stall.start();
        take();
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, [&] { stall.start(); });
    QObject::connect(&stall, &QTimer::timeout, [&] { fail(Failure::Timeout); });
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (canceled && canceled())
            fail(Failure::Canceled);
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    stall.start(StallTimeoutMs());
    poll.start(50);
    if (!reply->isFinished())
        loop.exec();
    stall.stop();
    poll.stop();

    result.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (result.failure == Failure::None && reply->error() == QNetworkReply::NoError)
        take();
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
    delete reply;
    return result;
}

bool NetworkAvailable() {
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QNetworkConfigurationManager manager;
    const QNetworkConfiguration configuration = manager.defaultConfiguration();
    return (configuration.state() & 6) != 0 || manager.isOnline();
    QT_WARNING_POP
}

} // namespace update
