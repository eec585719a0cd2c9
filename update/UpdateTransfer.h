#pragma once
// The network side of the update check: which addresses may be fetched, one fetch with its limits, and the
// causes of failure the windows name.
#include <QDeadlineTimer>
#include <QString>
#include <QUrl>

#include <functional>

class QIODevice;
class QNetworkAccessManager;

namespace update {

// Largest version text, signature and installer the program accepts.
constexpr qint64 kMaxVersionTextBytes = 64 * 1024;
constexpr qint64 kMaxSignatureBytes = 1024;
constexpr qint64 kMaxInstallerBytes = qint64(1) << 30;

// The file names the endpoint serves below its base address.
extern const char* const kVersionTextName; // "CorvaneLumivex.txt"
extern const char* const kSignatureName;   // "CorvaneLumivex.txt.sig"
extern const char* const kInstallerName;   // "CorvaneLumivex.exe"

enum class Failure {
    None,
    InsecureAddress,  // not an https address (or a redirect to one)
    Network,          // no connection, refused TLS, or a transfer that ended early
    Timeout,          // no progress for the stall time
    DeadlineExceeded, // still not complete at the transfer's overall deadline
    ServerRefused,    // an HTTP error status
    TooLarge,         // more bytes than the limit or than announced
    Canceled,
    WriteFailed,
    SignatureMissing,
    SignatureInvalid,
    NoInstallerDescription,
    SizeMismatch,     // the installer arrived shorter than its signed size
    BelowMinimumSize, // the signed installer is smaller than the deployment's AverageUpdateSize
    ChecksumMismatch,
    NotNewer,     // the version text fetched for the download offers nothing newer than installed
    OfferChanged, // it offers another version than the one the person accepted
    LaunchFailed,
    NoNetwork,
    Encoded, // compressed or otherwise encoded, although only the bytes themselves were asked for
};

// The cause in words, for the messages of both update windows.
QString DescribeFailure(Failure failure);

// Only https addresses with a host and no user name are fetched (strict parsing). Tests may also use
// http on 127.0.0.1, and only when they switch it on in code.
bool IsAllowedAddress(const QUrl& address);
void SetLoopbackAllowedForTests(bool allowed);
bool LoopbackAllowedForTests();

// base + fileName appended as text, strictly parsed; invalid when not allowed.
QUrl UpdateAddress(const QString& base, const QString& fileName);

// A fetch ends when no byte arrived for this long (20 s; tests shorten it).
int StallTimeoutMs();
void SetStallTimeoutForTests(int milliseconds);

// Besides the stall timer, every transfer ends at an overall deadline, however steadily its bytes arrive:
// the version text and its signature together within 30 s; an installer within 10 minutes, or within the
// time its signed size takes at 32 KiB/s when that is longer. Tests shorten both; 0 restores them.
int CheckDeadlineMs();
qint64 InstallerDeadlineMs(qint64 installerBytes);
void SetDeadlinesForTests(int checkMs, int installerMinimumMs);

struct FetchResult {
    Failure failure = Failure::None;
    int httpStatus = 0;
    qint64 bytes = 0;
};

// Fetches address into sink, at most maxBytes, with TLS checks on and redirects only to allowed addresses,
// and gives up at deadline. Only the plain bytes are asked for (no compression), and they are taken and
// counted as they arrive, with little held unread, so an answer past maxBytes ends the transfer at once;
// an answer that comes encoded anyway is refused before any of it is read. Runs a local event loop on the
// calling thread (a worker thread); canceled is polled every 50 ms.
FetchResult Fetch(QNetworkAccessManager& manager, const QUrl& address, QIODevice& sink, qint64 maxBytes,
                  const QDeadlineTimer& deadline, const std::function<bool()>& canceled);

// Whether the system reports a network (a defined or discovered configuration, or online). Tests may
// answer in its place; null restores the system's answer.
bool NetworkAvailable();
using NetworkQuery = bool (*)();
void SetNetworkQueryForTests(NetworkQuery query);

} // namespace update
