// The update check against a server on 127.0.0.1 inside this process: the version form and comparison, the
// signed version text, the check's outcomes, and the verified download. No downloaded file is ever run:
// the installer launcher is replaced by a recorder.
#include "UpdateTestServer.h"
#include "UpdateTestSupport.h"

#include "app/GlobalData.h"
#include "dialogs/repairFinishDialog.h"
#include "mainwindow/BrowseRepairDlg.h"
#include "platform/PlatformCore.h"
#include "update/QCheckUpdate.h"
#include "update/QDownloadApp.h"
#include "update/QShowUpdate.h"
#include "update/UpdateSignature.h"
#include "update/UpdateState.h"
#include "update/UpdateTransfer.h"
#include "update/VersionText.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <climits>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>

// Exercises the program's update path end to end against an in-process server: parsing and
// comparing versions, verifying the signed text, running a check, offering the result, then
// downloading and launching the installer. A typical test publishes a signed text with its
// installer, starts a check or a download window, and waits until a message is caught, a launch is
// recorded or the worker stops. Settings, test hooks and the program's update globals are shared
// by all tests, so init() sets them back before each one and cleanup() destroys the windows. The
// expected texts, sizes and request lists are exact, so a change in wording or in request order
// shows up here.
Q_DECLARE_METATYPE(int GlobalData::*)
Q_DECLARE_METATYPE(UpdateTestServer::Mode)
Q_DECLARE_METATYPE(update::Failure)

using update_test::MessageCatcher;
using update_test::SaveForReview;
using update_test::TestKey;
using update_test::VersionText;

namespace {

// A certificate for 127.0.0.1 that no authority signed, valid for an hour.
std::pair<QSslCertificate, QSslKey> SelfSignedCertificate() {
    // Each OpenSSL object sits in a unique_ptr with its own free function, so the early returns
    // below release whatever was already made. The caller recognises failure by a null certificate
    // and a null key.
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), &X509_free);
    if (!key || !certificate)
        return std::make_pair(QSslCertificate(), QSslKey());
    // The borrowed pointer only shortens the calls; the unique_ptr above keeps ownership until the
    // function ends.
    X509* x = certificate.get();
    // X.509 counts versions from zero, so 2 means a version 3 certificate.
    X509_set_version(x, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
    // Validity starts a minute in the past, so a certificate used in the very second it was made
    // is already valid. The times are offsets in seconds from now.
    X509_gmtime_adj(X509_getm_notBefore(x), -60);
    X509_gmtime_adj(X509_getm_notAfter(x), 3600);
    X509_set_pubkey(x, key.get());
    // This returns the certificate's own name object, not a copy: adding an entry changes the
    // certificate directly, and the name must not be freed here.
    X509_NAME* name = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    // Issuer and subject are the same name and the signature below uses the certificate's own key,
    // which makes it self-signed. That is why tlsCertificateIsChecked() can later list this very
    // certificate as its own authority.
    X509_set_issuer_name(x, name);
    // Signing comes after every field is filled in, since the signature covers them; a field
    // changed afterwards would make it invalid. X509_sign returns the signature's length, so 0 is
    // the failure.
    if (X509_sign(x, key.get(), EVP_sha256()) == 0)
        return std::make_pair(QSslCertificate(), QSslKey());
    // Runs a PEM writer into a memory BIO and returns the text. The data pointer belongs to the
    // BIO, so the bytes are copied into the QByteArray before the BIO is freed at the end of the
    // lambda.
    auto pem = [](auto write) {
        std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
        write(bio.get());
        char* data = nullptr;
        const long length = BIO_get_mem_data(bio.get(), &data);
        return QByteArray(data, int(length));
    };
    const QByteArray certificatePem = pem([x](BIO* bio) { PEM_write_bio_X509(bio, x); });
    const QByteArray keyPem = pem([&key](BIO* bio) {
        PEM_write_bio_PrivateKey(bio, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    // Qt gets both objects through PEM text, so no OpenSSL pointer leaves this function and all of
    // them can be freed here.
    return {QSslCertificate(certificatePem, QSsl::Pem), QSslKey(keyPem, QSsl::Ec, QSsl::Pem)};
}

// Records every launch request instead of running anything.
QStringList g_launched;
// Has the signature the program's launcher hook takes. The path is recorded first, so a launch
// with an absent file or with arguments still shows up in g_launched, and the result is false.
bool RecordLaunch(const QString& path, const QStringList& arguments) {
    g_launched << path;
    // The file must be there, complete, when the launcher gets it.
    return QFileInfo(path).isFile() && arguments.isEmpty();
}
// Counts quit requests where the real function would end the program, and with it the test run. A
// started installer is expected to bring exactly one, a refused or canceled download none.
int g_quitRequests = 0;
void RecordQuit() {
    ++g_quitRequests;
}

} // namespace

// QtTest runs the private slots in the order they are declared, calls a function named like a test
// with _data for its rows, and runs init() and cleanup() around every row. The order matters at
// the end: tlsCertificateIsChecked() turns the shared server to TLS, which has no way back, so new
// tests belong above it.
class UpdateTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void versionLine_data();
    void versionLine();
    void installedVersion_data();
    void installedVersion();
    void compareLines_data();
    void compareLines();
    void installerDescription_data();
    void installerDescription();
    void addresses_data();
    void addresses();
    void signature();
    void signingScriptMatchesVerifier();
    void networkQueryOffThread();

    void checkOffersNewerVersion();
    void checkSameVersion_data();
    void checkSameVersion();
    void checkFailures_data();
    void checkFailures();
    void checkOffline();
    void checkWithoutAddress_data();
    void checkWithoutAddress();
    void requestDuringRunningCheck();
    void updateButtonOfMainWindow();
    void updateMessage_data();
    void updateMessage();
    void showUpdateKeepsOpenOnEscapeAndCancelRemovesText();

    void downloadVerifiedInstaller();
    void downloadRefused_data();
    void downloadRefused();
    void downloadCanceled();
    void downloadWithoutAddress();
    void downloadRefusesWhatWasNotOffered_data();
    void downloadRefusesWhatWasNotOffered();
    void downloadEndsAtItsDeadline();
    void installerDeadlineGrowsWithSize();
    void downloadSizeFloor_data();
    void downloadSizeFloor();

    void answersCappedAsTheyArrive_data();
    void answersCappedAsTheyArrive();
    void compressedVersionTextRefused();

    void layouts_data();
    void layouts();
    void languageChangeLaysOutAgain();

    void tlsCertificateIsChecked();

private:
    // The default of 1 sets a floor of one byte for the installer, which any installer published
    // here passes; only downloadSizeFloor() varies it.
    void WriteSettings(const QString& installed, const QString& base,
                       const QVariant& averageUpdateSize = QVariant(1));
    void Publish(const QByteArray& text, const QByteArray& installer, const TestKey& signer);
    static void OfferMinorUpdate(const QString& version);
    static QString AwaitDownloadOutcome(const MessageCatcher& catcher);
    QCheckUpdate* RunCheck(bool person);

    // Members are destroyed in reverse order, so the temporary folder goes last, after the
    // windows, keys and server that may have used it.
    QTemporaryDir m_tmp;
    UpdateTestServer m_server;
    TestKey m_key, m_otherKey;
    // Parent of the windows a test creates. Checks from RunCheck() are owned by it alone, so
    // destroying it in cleanup() is what ends their life.
    std::unique_ptr<QWidget> m_parent;
};

// Runs once, before any test. A failing QVERIFY here makes QtTest skip all the tests, so none runs
// without its server or its keys.
void UpdateTest::initTestCase() {
    QVERIFY(m_tmp.isValid());
    // Every private folder of the program lands below this test's own folder.
    qputenv("TMPDIR", QFile::encodeName(m_tmp.path()));
    // Points the program's settings at a file of the test's own, which WriteSettings() replaces as
    // often as it needs.
    g_data.m_strSettingsRegistryPath = m_tmp.filePath(QStringLiteral("settings.ini"));
    g_data.m_fDpiScale = 1.0f;
    // Straight to 127.0.0.1: no proxy from the environment takes part.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    QVERIFY(m_server.Listen());
    m_key = TestKey::Generate();
    m_otherKey = TestKey::Generate();
    QVERIFY(!m_key.PublicKey().isEmpty());
    // Guards the swap below: had the test key equalled the release key, signature() could not tell
    // whether the release key turns down a text signed by a test key.
    QVERIFY(m_key.PublicKey() != update::ReleasePublicKey());
    update::SetPublicKeyForTests(m_key.PublicKey());
    update::SetLoopbackAllowedForTests(true);
    // Both hooks go in before any test can reach a download, so no launch and no quit ever takes
    // its real course.
    platform::SetInstallerLauncherForTests(&RecordLaunch);
    QDownloadApp::SetQuitFunctionForTests(&RecordQuit);
}

// Brings everything a previous test or data row may have changed back to a known state. The key
// and loopback hooks are not among it: a test that changes them must restore them itself. The same
// goes for the language flags.
void UpdateTest::init() {
    m_server.Clear();
    g_launched.clear();
    g_quitRequests = 0;
    // A check and its offer window report through these globals, and a download reads them as what
    // was offered. A flag left over from an earlier row would let the next download believe that a
    // version had been offered.
    g_bUserUpdateCheck = 0;
    g_bMajorUpdate = g_bMinorUpdate = false;
    g_strMajorVersion.clear();
    g_strMinorVersion.clear();
    // Zero and a null function withdraw a test's overrides and leave the program's own limits and
    // network query in force; downloadCanceled() counts on the ordinary 20 s stall limit.
    update::SetStallTimeoutForTests(0);
    update::SetDeadlinesForTests(0, 0);
    update::SetNetworkQueryForTests(nullptr);
    g_data.m_fDpiScale = 1.0f;
    m_parent = std::make_unique<QWidget>();
    WriteSettings(QStringLiteral("8.0.0.1"), m_server.Base());
}

void UpdateTest::cleanup() {
    // Deletes the windows parented here while the server and the hooks still exist, so what a test
    // leaves behind cannot act during the next one.
    m_parent.reset();
}

void UpdateTest::cleanupTestCase() {
    // Nothing but the test's own server was asked.
    for (const QByteArray& path : m_server.requested)
        QVERIFY2(path.startsWith('/'), path.constData());
}

// An invalid averageUpdateSize leaves the setting out.
void UpdateTest::WriteSettings(const QString& installed, const QString& base,
                               const QVariant& averageUpdateSize) {
    // Starting from no file keeps a key of an earlier call from surviving. That matters for the
    // two settings written only on a condition: left out must mean absent, not the previous value.
    QFile::remove(g_data.m_strSettingsRegistryPath);
    // A local object on purpose: QSettings writes its pending values to disk when it is destroyed,
    // so the file is complete once this function returns.
    QSettings settings(g_data.m_strSettingsRegistryPath, QSettings::IniFormat);
    // Written even when base is empty. An empty address is how a test says that none is
    // configured.
    settings.setValue(QStringLiteral("EN/UpdateNewLink"), base);
    if (!installed.isEmpty())
        settings.setValue(QStringLiteral("Version"), installed);
    if (averageUpdateSize.isValid())
        settings.setValue(QStringLiteral("AverageUpdateSize"), averageUpdateSize);
}

// Offers one consistent release: the text, a signature over exactly these bytes, and the
// installer. Whether the text describes the installer is up to the caller, which is how
// downloadRefused() serves a file that differs from its description. A test that wants one bad
// answer calls this first and then replaces that path with Set().
void UpdateTest::Publish(const QByteArray& text, const QByteArray& installer, const TestKey& signer) {
    m_server.Set("/CorvaneLumivex.txt", {200, text, UpdateTestServer::Mode::Whole, {}});
    m_server.Set("/CorvaneLumivex.txt.sig", {200, signer.Sign(text), UpdateTestServer::Mode::Whole, {}});
    m_server.Set("/CorvaneLumivex.exe", {200, installer, UpdateTestServer::Mode::Whole, {}});
}

// What the update-available window leaves behind when the person presses Update.
void UpdateTest::OfferMinorUpdate(const QString& version) {
    // Lets a test open QDownloadApp directly, without a check and an offer before it. The version
    // must equal the one in the published text, or the download refuses it as changed since the
    // offer.
    g_bMinorUpdate = true;
    g_strMinorVersion = version;
}

// The message a download ended with, or an empty text when it started its installer.
QString UpdateTest::AwaitDownloadOutcome(const MessageCatcher& catcher) {
    // qWaitFor keeps the event loop running, so the catcher's timer and the download's signals are
    // served while it waits. After 10 s without a launch or a message the text returned matches no
    // expectation, and the caller's comparison fails with it on show.
    if (!QTest::qWaitFor([&] { return !g_launched.isEmpty() || !catcher.texts.isEmpty(); }, 10000))
        return QStringLiteral("(no outcome)");
    // A message wins over a launch: if both happened, the caller sees the message and does not
    // take the run for a success.
    return catcher.texts.isEmpty() ? QString() : catcher.texts.first();
}

// Starts a check as the program does, either for a person or silently at start-up. Constructing
// the window is all it takes to start, so the flag saying who asked has to be set first. m_parent
// owns the result; callers must not delete it.
QCheckUpdate* UpdateTest::RunCheck(bool person) {
    g_bUserUpdateCheck = person ? 1 : 0;
    auto* check = new QCheckUpdate(m_parent.get());
    check->hide();
    return check;
}

// ---- the version form and the comparison

void UpdateTest::versionLine_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QList<int>>("fields");
    QTest::addColumn<QString>("cut");
    QTest::newRow("plain") << "8.0.0.2" << QList<int>{8, 0, 0, 2} << "8.0.0.2";
    QTest::newRow("text after the version is cut off")
        << "8.0.1.2 beta" << QList<int>{8, 0, 1, 2} << "8.0.1.2";
    QTest::newRow("two-digit minor reads by position") << "8.10.0.1" << QList<int>{8, 1, 0, 0} << "8.10.0.";
    // A two-digit major shifts every later place by one, so the cut is eight characters long
    // instead of seven and the last digit is still read.
    QTest::newRow("two-digit major") << "10.0.0.1" << QList<int>{10, 0, 0, 1} << "10.0.0.1";
    QTest::newRow("letters read as 0") << "8.a.1.b" << QList<int>{8, 0, 1, 0} << "8.a.1.b";
    QTest::newRow("short line: missing positions read as 0") << "9.1" << QList<int>{9, 1, 0, 0} << "9.1";
    // Three digits before the first dot fit neither form. All fields become 0 and the cut is
    // empty, so such a line can never look newer than an installation.
    QTest::newRow("three-digit first part takes no part") << "100.0.0.0" << QList<int>{0, 0, 0, 0} << "";
    QTest::newRow("empty line takes no part") << "" << QList<int>{0, 0, 0, 0} << "";
}

void UpdateTest::versionLine() {
    QFETCH(QString, line);
    QFETCH(QList<int>, fields);
    QFETCH(QString, cut);
    const update::VersionLine read = update::ReadVersionLine(line);
    // The fields are put into a list so that one comparison covers all four; the extra parentheses
    // keep the macro from splitting the braces at their commas.
    QCOMPARE((QList<int>{read.fields.major, read.fields.minor, read.fields.build, read.fields.revision}),
             fields);
    QCOMPARE(read.cut, cut);
}

void UpdateTest::installedVersion_data() {
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QList<int>>("fields");
    QTest::newRow("version form") << "8.0.0.1" << QList<int>{8, 0, 0, 1};
    // The installed version has its own fallback, unlike a line of the update text: for 123.4 the
    // major is 0 and the other three fields all take the first character, 1.
    QTest::newRow("other length: major 0, the rest from the first character")
        << "123.4" << QList<int>{0, 1, 1, 1};
    QTest::newRow("letters") << "abc" << QList<int>{0, 0, 0, 0};
}

void UpdateTest::installedVersion() {
    QFETCH(QString, installed);
    QFETCH(QList<int>, fields);
    const update::VersionFields read = update::ReadInstalledVersion(installed);
    QCOMPARE((QList<int>{read.major, read.minor, read.build, read.revision}), fields);
}

void UpdateTest::compareLines_data() {
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("major");
    QTest::addColumn<bool>("minor");
    QTest::addColumn<QString>("majorVersion");
    QTest::addColumn<QString>("minorVersion");
    QTest::newRow("newer revision") << "8.0.0.1" << QStringList{"8.0.0.2"} << false << true << ""
                                    << "8.0.0.2";
    QTest::newRow("the minor field decides") << "8.1.0.0" << QStringList{"8.0.9.9"} << false << false << ""
                                             << "";
    QTest::newRow("two-digit major") << "8.0.0.1" << QStringList{"10.0.0.0"} << true << false << "10.0.0.0"
                                     << "";
    // The two lines are judged separately, so one text can carry a minor and a major update at
    // once, and each finding quotes the version of its own line.
    QTest::newRow("minor on line 1, major on line 2")
        << "8.0.0.1" << QStringList{"8.0.0.3", "9.0.0.0"} << true << true << "9.0.0.0"
        << "8.0.0.3";
    QTest::newRow("same text against the newer install")
        << "9.0.0.0" << QStringList{"8.0.0.3", "9.0.0.0"} << false << false << ""
        << "";
    QTest::newRow("major on line 1 quotes line 1")
        << "8.0.0.1" << QStringList{"9.0.0.0", ""} << true << false << "9.0.0.0"
        << "";
    QTest::newRow("both lines minor: the newer is quoted")
        << "8.0.0.1" << QStringList{"8.0.0.5", "8.0.0.3"} << false << true << ""
        << "8.0.0.5";
    QTest::newRow("equal") << "8.0.0.1" << QStringList{"8.0.0.1"} << false << false << ""
                           << "";
    // A line that does not have the version form is passed over without ending the comparison, so
    // the second line still counts.
    QTest::newRow("ill-formed line skipped")
        << "8.0.0.1" << QStringList{"version 9", "8.0.1.0"} << false << true << ""
        << "8.0.1.0";
}

void UpdateTest::compareLines() {
    QFETCH(QString, installed);
    QFETCH(QStringList, lines);
    QFETCH(bool, major);
    QFETCH(bool, minor);
    QFETCH(QString, majorVersion);
    QFETCH(QString, minorVersion);
    const update::UpdateFindings findings = update::CompareVersionLines(installed, lines);
    QCOMPARE(findings.major, major);
    QCOMPARE(findings.minor, minor);
    QCOMPARE(findings.majorVersion, majorVersion);
    QCOMPARE(findings.minorVersion, minorVersion);
}

void UpdateTest::installerDescription_data() {
    // Sixty-four hex digits, the length of a written SHA-256. Each pair aa decodes to the byte
    // 0xaa, which is why the test expects 32 of those.
    const QByteArray hash(64, 'a');
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("size");
    QTest::newRow("size and hash") << "8.0.0.2\n\nsize=123\nsha256=" + hash + "\n" << true << qint64(123);
    QTest::newRow("windows line ends") << "8.0.0.2\r\n\r\nsize=7\r\nsha256=" + hash + "\r\n"
                                       << true << qint64(7);
    QTest::newRow("on the version lines it does not count") << "size=123\nsha256=" + hash + "\n"
                                                            << false << qint64(0);
    QTest::newRow("no hash") << QByteArray("8\n9\nsize=123\n") << false << qint64(0);
    QTest::newRow("short hash") << "8\n9\nsize=1\nsha256=" + hash.left(63) + "\n" << false << qint64(0);
    QTest::newRow("size not a number") << "8\n9\nsize=-5\nsha256=" + hash + "\n" << false << qint64(0);
    // A repeated field makes the whole description invalid; neither the first nor the last value
    // is picked.
    QTest::newRow("size twice") << "8\n9\nsize=1\nsize=2\nsha256=" + hash + "\n" << false << qint64(0);
}

void UpdateTest::installerDescription() {
    QFETCH(QByteArray, text);
    QFETCH(bool, valid);
    QFETCH(qint64, size);
    const update::InstallerDescription description = update::ReadInstallerDescription(text);
    QCOMPARE(description.valid, valid);
    // Size and hash are compared only for a valid description. The rows for invalid ones carry a 0
    // as filler, not as an expected size.
    if (valid) {
        QCOMPARE(description.size, size);
        QCOMPARE(description.sha256, QByteArray(32, char(0xaa)));
    }
}

void UpdateTest::addresses_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("allowed");
    // The loopback switch is allowed to change one row only, http on 127.0.0.1. Its two columns
    // differ there and nowhere else, which shows that the switch used by these tests opens nothing
    // more, not even localhost or 127.0.0.2.
    QTest::addColumn<bool>("allowedWithLoopbackSwitch");
    QTest::newRow("https") << "https://updates.example/app/CorvaneLumivex.txt" << true << true;
    QTest::newRow("http") << "http://updates.example/CorvaneLumivex.txt" << false << false;
    QTest::newRow("ftp") << "ftp://updates.example/CorvaneLumivex.txt" << false << false;
    QTest::newRow("user name") << "https://user@updates.example/x" << false << false;
    QTest::newRow("no host") << "https:///x" << false << false;
    QTest::newRow("not strictly valid") << "https://updates.example/a b" << false << false;
    QTest::newRow("relative") << "CorvaneLumivex.txt" << false << false;
    QTest::newRow("http on 127.0.0.1") << "http://127.0.0.1:8080/x" << false << true;
    QTest::newRow("http on localhost") << "http://localhost:8080/x" << false << false;
    QTest::newRow("http on another loopback") << "http://127.0.0.2:8080/x" << false << false;
}

void UpdateTest::addresses() {
    QFETCH(QString, address);
    QFETCH(bool, allowed);
    QFETCH(bool, allowedWithLoopbackSwitch);
    update::SetLoopbackAllowedForTests(false);
    // The answer is kept in a variable so that the switch is back on before any comparison.
    // QCOMPARE returns from the function on a mismatch and would otherwise leave loopback refused
    // for every later test.
    const bool plain = update::IsAllowedAddress(QUrl(address, QUrl::StrictMode));
    update::SetLoopbackAllowedForTests(true);
    QCOMPARE(plain, allowed);
    QCOMPARE(update::IsAllowedAddress(QUrl(address, QUrl::StrictMode)), allowedWithLoopbackSwitch);
}

void UpdateTest::signature() {
    const QByteArray text = "8.0.0.2\n\nsize=3\nsha256=" + QByteArray(64, '0') + "\n";
    const QByteArray good = m_key.Sign(text);
    QCOMPARE(update::VerifyVersionText(text, good), update::SignatureCheck::Valid);
    QByteArray changed = text;
    // One changed character is enough: the signature covers the text byte for byte.
    changed[0] = '9';
    QCOMPARE(update::VerifyVersionText(changed, good), update::SignatureCheck::Invalid);
    QCOMPARE(update::VerifyVersionText(text, m_otherKey.Sign(text)), update::SignatureCheck::Invalid);
    // An empty signature is reported apart from a wrong one, because the two lead to different
    // messages. One cut to 63 of its 64 bytes is present but wrong, so the next line expects
    // Invalid and not Missing.
    QCOMPARE(update::VerifyVersionText(text, QByteArray()), update::SignatureCheck::Missing);
    QCOMPARE(update::VerifyVersionText(text, good.left(63)), update::SignatureCheck::Invalid);
    // The release key does not accept what a test key signed.
    update::SetPublicKeyForTests(QByteArray());
    QCOMPARE(update::VerifyVersionText(text, good), update::SignatureCheck::Invalid);
    update::SetPublicKeyForTests(m_key.PublicKey());
}

// The release script and the program agree on what a signature is.
void UpdateTest::signingScriptMatchesVerifier() {
    // The repository's folder comes from the environment. If the variable is not set, the path
    // does not lead to the script and the next check ends the test.
    const QString script =
        qEnvironmentVariable("LUMIVEX_SOURCE_DIR") + QStringLiteral("/scripts/sign-update-text");
    QVERIFY(QFileInfo(script).isExecutable());
    const QString keyPath = m_tmp.filePath(QStringLiteral("script-key.pem"));
    const QString textPath = m_tmp.filePath(QStringLiteral("script-text.txt"));
    QFile::remove(keyPath);
    QProcess keygen;
    keygen.start(script, {QStringLiteral("keygen"), keyPath});
    QVERIFY(keygen.waitForFinished(30000));
    QCOMPARE(keygen.exitCode(), 0);
    // The private key file must not be readable by group or others; masking with those two bits
    // has to leave nothing.
    QCOMPARE(QFile::permissions(keyPath) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    const QByteArray text = VersionText("8.0.0.9\n\n", "installer bytes");
    QFile file(textPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    // Closing flushes the text to disk before the script, a separate process, reads it. Otherwise
    // it might sign a shorter text than the one verified below.
    file.close();
    QProcess sign;
    sign.start(script, {QStringLiteral("sign"), keyPath, textPath});
    QVERIFY(sign.waitForFinished(30000));
    QCOMPARE(sign.exitCode(), 0);
    QFile signatureFile(textPath + QStringLiteral(".sig"));
    QVERIFY(signatureFile.open(QIODevice::ReadOnly));
    const QByteArray signature = signatureFile.readAll();

    // OpenSSL's PEM reader takes a C stream, hence fopen instead of QFile. Only the public half of
    // the key is handed to the verifier.
    FILE* pem = fopen(QFile::encodeName(keyPath).constData(), "r");
    QVERIFY(pem);
    EVP_PKEY* key = PEM_read_PrivateKey(pem, nullptr, nullptr, nullptr);
    fclose(pem);
    QVERIFY(key);
    update::SetPublicKeyForTests(TestKey::PublicKeyOf(key));
    EVP_PKEY_free(key);
    // The verdict is stored, and the test key put back, before the comparison: a mismatch returns
    // at once and would leave the script's key in force for the tests that follow.
    const update::SignatureCheck verdict = update::VerifyVersionText(text, signature);
    update::SetPublicKeyForTests(m_key.PublicKey());
    QCOMPARE(verdict, update::SignatureCheck::Valid);

    // A key inside the repository is refused.
    QProcess refused;
    refused.start(script, {QStringLiteral("keygen"),
                           qEnvironmentVariable("LUMIVEX_SOURCE_DIR") + QStringLiteral("/update/key.pem")});
    QVERIFY(refused.waitForFinished(30000));
    QVERIFY(refused.exitCode() != 0);
    QVERIFY(!QFile::exists(qEnvironmentVariable("LUMIVEX_SOURCE_DIR") + QStringLiteral("/update/key.pem")));
}

// The system's network query runs on the check's worker thread; it must answer there without trouble.
void UpdateTest::networkQueryOffThread() {
    bool answered = false;
    // wait() returns true only once the thread has ended, so the plain bool can be read afterwards
    // without a lock. An event loop is not needed in the thread.
    std::unique_ptr<QThread> thread(QThread::create([&answered] {
        update::NetworkAvailable();
        answered = true;
    }));
    thread->start();
    QVERIFY(thread->wait(30000));
    QVERIFY(answered);
}

// ---- the check

void UpdateTest::checkOffersNewerVersion() {
    Publish(VersionText("8.0.0.3\n9.0.0.0\n", "installer"), "installer", m_key);
    MessageCatcher catcher;
    QCheckUpdate* check = RunCheck(false);
    QTRY_VERIFY(check->findChild<QShowUpdate*>());
    QShowUpdate* offer = check->findChild<QShowUpdate*>();
    QVERIFY(offer->isVisible());
    QVERIFY(!check->isVisible());
    QVERIFY(g_bMajorUpdate && g_bMinorUpdate);
    // These two hold the lines as they stood in the text, first and second, whichever of them
    // turned out to be minor or major.
    QCOMPARE(g_strNewVersion1, QStringLiteral("8.0.0.3"));
    QCOMPARE(g_strNewVersion2, QStringLiteral("9.0.0.0"));
    QCOMPARE(offer->textEdit->toPlainText(),
             QStringLiteral("A new major release 9.0.0.0 is available. Click Update to proceed further.\n"));
    // The version text stays, read-only use only, in a private folder of its own.
    QVERIFY(QFileInfo(g_strUpdateTextPath).isFile());
    QVERIFY(g_strUpdateTextPath.startsWith(platform::PrivateTempPath() + QLatin1Char('/')));
    // Masks the folder's permissions down to read and write for group and others; none of those
    // bits may be set.
    QCOMPARE(QFileInfo(QFileInfo(g_strUpdateTextPath).absolutePath()).permissions() &
                 (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup),
             QFile::Permissions());
    QVERIFY(catcher.texts.isEmpty());
    // An exact list: the text first, then its signature. The installer is not asked for until
    // someone presses Update.
    QCOMPARE(m_server.requested, (QList<QByteArray>{"/CorvaneLumivex.txt", "/CorvaneLumivex.txt.sig"}));
    SaveForReview(offer, QStringLiteral("update-available"));
}

void UpdateTest::checkSameVersion_data() {
    QTest::addColumn<bool>("person");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("a person's check") << true << QStringList{"No update available."};
    QTest::newRow("the silent check") << false << QStringList();
}

void UpdateTest::checkSameVersion() {
    QFETCH(bool, person);
    QFETCH(QStringList, messages);
    Publish(VersionText("8.0.0.1\n\n", "installer"), "installer", m_key);
    MessageCatcher catcher;
    QCheckUpdate* check = RunCheck(person);
    QTRY_VERIFY(!check->IsRunning());
    // The catcher looks every 10 ms, so this leaves time for about ten looks. A message that
    // should not appear would be caught before the lists are compared.
    QTest::qWait(100);
    QCOMPARE(catcher.texts, messages);
    // The check clears the flag when it ends, so a person's request does not carry over to the
    // next silent check.
    QCOMPARE(g_bUserUpdateCheck, 0);
    QVERIFY(!check->findChild<QShowUpdate*>());
    // With nothing to offer, the text that was fetched must not stay on disk.
    QVERIFY(!QFileInfo::exists(g_strUpdateTextPath));
}

void UpdateTest::checkFailures_data() {
    using Mode = UpdateTestServer::Mode;
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("signature"); // 0 good, 1 missing, 2 other key
    QTest::addColumn<QString>("message");
    const QByteArray text = VersionText("9.0.0.0\n\n", "installer");
    const QString failed = QStringLiteral("Unable to check for updates.\n");
    QTest::newRow("404") << text << Mode::Whole << 404 << 0
                         << failed + "The update server does not offer the update files.";
    QTest::newRow("truncated body")
        << text << Mode::Truncate << 200 << 0
        << failed + "The update server could not be reached or ended the transfer early.";
    QTest::newRow("slow server") << text << Mode::Stall << 200 << 0
                                 << failed + "The update server stopped responding.";
    // Each byte comes before the stall timer fires; only the overall deadline ends it.
    QTest::newRow("one byte at a time")
        << text + QByteArray(4000, '#') << Mode::Trickle << 200 << 0
        << failed + "The update server took too long to send the update files.";
    // The first digit, 9, is above the installed 8 and the signature is good, yet a text this
    // short is taken as offering nothing. It is not reported as a failure either.
    QTest::newRow("3-byte text") << QByteArray("9.0") << Mode::Whole << 200 << 0
                                 << QStringLiteral("No update available.");
    QTest::newRow("missing signature")
        << text << Mode::Whole << 200 << 1 << failed + "The update information is not signed.";
    QTest::newRow("signed with another key")
        << text << Mode::Whole << 200 << 2
        << failed + "The signature of the update information is not valid.";
}

void UpdateTest::checkFailures() {
    QFETCH(QByteArray, text);
    QFETCH(UpdateTestServer::Mode, mode);
    QFETCH(int, status);
    QFETCH(int, signature);
    QFETCH(QString, message);
    // The two limits are close together so that each can be told apart by its message: a silent
    // server runs into the 400 ms stall limit, while one that sends a byte every 20 ms never does
    // and meets the 900 ms deadline. That trickled body has 4088 bytes and would take about 82 s
    // to send.
    update::SetStallTimeoutForTests(400);
    update::SetDeadlinesForTests(900, 0);
    m_server.Set("/CorvaneLumivex.txt", {status, text, mode, {}, 20});
    // For a missing signature nothing is set, and the server answers 404 for a path it does not
    // know. The check has to report that as unsigned text, not as absent update files.
    if (signature != 1)
        m_server.Set(
            "/CorvaneLumivex.txt.sig",
            {200, (signature == 0 ? m_key : m_otherKey).Sign(text), UpdateTestServer::Mode::Whole, {}});
    // The same failure is met twice: the silent check must say nothing, the person's check must
    // give the cause. The counter is set to zero each time so that the trickle comparison covers
    // one run only.
    for (bool person : {false, true}) {
        MessageCatcher catcher;
        m_server.trickled = 0;
        QCheckUpdate* check = RunCheck(person);
        QTRY_VERIFY_WITH_TIMEOUT(!check->IsRunning(), 10000);
        QTest::qWait(50);
        // What ended the check is in its message; a trickle is cut off while the server still sends.
        if (mode == UpdateTestServer::Mode::Trickle)
            QVERIFY(m_server.trickled < text.size());
        QCOMPARE(catcher.texts, person ? QStringList{message} : QStringList());
        QVERIFY(!check->findChild<QShowUpdate*>());
        QVERIFY(!QFileInfo::exists(g_strUpdateTextPath));
        // Whatever went wrong, no version may be left marked as available, since a download would
        // take these flags as an offer.
        QVERIFY(!g_bMajorUpdate && !g_bMinorUpdate);
    }
}

// Offline, the silent check shows nothing and asks nothing; a person is told why nothing was found.
void UpdateTest::checkOffline() {
    // The address itself is acceptable, so the absent network is the only reason left to stop.
    WriteSettings(QStringLiteral("8.0.0.1"), QStringLiteral("https://updates.example/"));
    update::SetNetworkQueryForTests([] { return false; });
    for (bool person : {false, true}) {
        MessageCatcher catcher;
        QCheckUpdate* check = RunCheck(person);
        QTRY_VERIFY(!check->IsRunning());
        QTest::qWait(50);
        QCOMPARE(catcher.texts, person ? QStringList{"Unable to check for updates.\nNo network connection is "
                                                     "available."}
                                       : QStringList());
        QCOMPARE(g_bUserUpdateCheck, 0);
    }
    QVERIFY(m_server.requested.isEmpty());
}

void UpdateTest::checkWithoutAddress_data() {
    QTest::addColumn<bool>("person");
    QTest::addColumn<bool>("online");
    QTest::addColumn<QStringList>("messages");
    const QStringList told{"Unable to check for updates.\nNo update address is set."};
    // The missing address takes precedence: the person gets the same text online and offline,
    // never the one about the network.
    QTest::newRow("a person's check") << true << true << told;
    QTest::newRow("a person's check, offline") << true << false << told;
    QTest::newRow("the silent check") << false << true << QStringList();
    QTest::newRow("the silent check, offline") << false << false << QStringList();
}

// Without an update address nothing is checked: a person is told so rather than that no update exists,
// and the silent check shows nothing.
void UpdateTest::checkWithoutAddress() {
    QFETCH(bool, person);
    QFETCH(bool, online);
    QFETCH(QStringList, messages);
    // A newer version is on offer on the server all the same. If the check fell back on some
    // address instead of stopping, the request list or the flags would show it.
    Publish(VersionText("9.0.0.0\n\n", "installer"), "installer", m_key);
    WriteSettings(QStringLiteral("8.0.0.1"), QString());
    // The plus turns each lambda into a plain function pointer. Two lambdas have different types,
    // and the conditional operator needs one common type.
    update::SetNetworkQueryForTests(online ? +[] { return true; } : +[] { return false; });
    MessageCatcher catcher;
    QCheckUpdate* check = RunCheck(person);
    QTRY_VERIFY(!check->IsRunning());
    // A message that is expected can be waited for; the absence of one can only be given time to
    // be disproved.
    if (person)
        QTRY_COMPARE(catcher.texts.size(), 1);
    else
        QTest::qWait(100);
    QCOMPARE(catcher.texts, messages);
    QCOMPARE(g_bUserUpdateCheck, 0);
    QVERIFY(!check->findChild<QShowUpdate*>());
    QVERIFY(!g_bMajorUpdate && !g_bMinorUpdate);
    QVERIFY(m_server.requested.isEmpty());
}

// A person who asks while the start-up check still waits gets one answer, from that check.
void UpdateTest::requestDuringRunningCheck() {
    update::SetStallTimeoutForTests(500);
    m_server.Set("/CorvaneLumivex.txt", {200, {}, UpdateTestServer::Mode::Stall, {}});
    MessageCatcher catcher;
    QCheckUpdate* silent = RunCheck(false);
    // Waits until the silent check has reached the server, so the person's request is certain to
    // fall into a check that is under way.
    QTRY_COMPARE(m_server.requested.size(), 1);
    QCheckUpdate* person = RunCheck(true);
    // The second window starts no check of its own. It only turns the running one into a person's
    // check, which is why the silent check ends with a message here.
    QVERIFY(!person->IsRunning());
    QTRY_VERIFY_WITH_TIMEOUT(!silent->IsRunning(), 10000);
    QTRY_COMPARE(catcher.texts,
                 QStringList{"Unable to check for updates.\nThe update server stopped responding."});
    // Time for a second message to appear, if both windows were to answer.
    QTest::qWait(100);
    QCOMPARE(catcher.texts.size(), 1);
    QCOMPARE(m_server.requested.size(), 1);
    QCOMPARE(g_bUserUpdateCheck, 0);
}

// A redirect is followed only to an allowed address; the refused one is never asked for.
void UpdateTest::updateButtonOfMainWindow() {
    // The published version equals the installed one, so "No update available." can only come up
    // once both redirects were followed and the signature was verified.
    Publish(VersionText("8.0.0.1\n\n", "installer"), "installer", m_key);
    WriteSettings(QStringLiteral("8.0.0.1"), m_server.Base() + QStringLiteral("moved/"));
    m_server.Set("/moved/CorvaneLumivex.txt",
                 {302, {}, UpdateTestServer::Mode::Whole, m_server.Base().toLatin1() + "CorvaneLumivex.txt"});
    m_server.Set(
        "/moved/CorvaneLumivex.txt.sig",
        {302, {}, UpdateTestServer::Mode::Whole, m_server.Base().toLatin1() + "CorvaneLumivex.txt.sig"});
    BrowseRepairDlg window;
    MessageCatcher catcher;
    window.UpdateBtn->click();
    QTRY_COMPARE(catcher.texts, QStringList{"No update available."});
    QCOMPARE(g_bUserUpdateCheck, 0);
    QVERIFY(m_server.requested.contains("/CorvaneLumivex.txt"));

    // To http on another host name the redirect is refused before anything is asked there.
    m_server.requested.clear();
    const QByteArray elsewhere = "http://localhost:" + QByteArray::number(m_server.Port()) + "/elsewhere.txt";
    m_server.Set("/moved/CorvaneLumivex.txt", {302, {}, UpdateTestServer::Mode::Whole, elsewhere});
    window.UpdateBtn_2->click();
    QTRY_COMPARE(catcher.texts.size(), 2);
    QCOMPARE(
        catcher.texts.last(),
        QStringLiteral("Unable to check for updates.\nThe update address is not a valid https address."));
    // The list ends with the redirecting address. The signature is not fetched either once the
    // text itself has failed.
    QCOMPARE(m_server.requested, QList<QByteArray>{"/moved/CorvaneLumivex.txt"});
}

void UpdateTest::updateMessage_data() {
    QTest::addColumn<bool>("major");
    QTest::addColumn<bool>("minor");
    QTest::addColumn<QString>("text");
    QTest::newRow("minor") << false << true
                           << "A new minor update 8.0.0.3 is available. Click Update to proceed further.\n";
    QTest::newRow("major") << true << false
                           << "A new major release 9.0.0.0 is available. Click Update to proceed further.\n";
    QTest::newRow("both: the major release")
        << true << true
        << "A new major release 9.0.0.0 is available. Click Update to proceed "
           "further.\n";
    QTest::newRow("neither") << false << false << "";
}

void UpdateTest::updateMessage() {
    QFETCH(bool, major);
    QFETCH(bool, minor);
    QFETCH(QString, text);
    // The window builds its message from these globals when it is constructed, so they are set
    // before it exists.
    g_bMajorUpdate = major;
    g_bMinorUpdate = minor;
    g_strMajorVersion = QStringLiteral("9.0.0.0");
    g_strMinorVersion = QStringLiteral("8.0.0.3");
    QShowUpdate window(m_parent.get());
    QCOMPARE(window.textEdit->toPlainText(), text);
    QCOMPARE(window.windowTitle(), QStringLiteral("Corvane Lumivex "));
}

void UpdateTest::showUpdateKeepsOpenOnEscapeAndCancelRemovesText() {
    Publish(VersionText("8.0.0.3\n\n", "installer"), "installer", m_key);
    QCheckUpdate* check = RunCheck(false);
    QTRY_VERIFY(check->findChild<QShowUpdate*>());
    QShowUpdate* offer = check->findChild<QShowUpdate*>();
    QVERIFY(QTest::qWaitForWindowExposed(offer));
    QTest::keyClick(offer, Qt::Key_Escape);
    // Escape would close an ordinary QDialog. This window has to stay until one of its buttons is
    // pressed.
    QVERIFY(offer->isVisible());
    // The folder is noted before Cancel, so that afterwards the test can show that both the text
    // and the folder made for it are gone.
    const QString folder = QFileInfo(g_strUpdateTextPath).absolutePath();
    offer->CancelButton->click();
    QVERIFY(!offer->isVisible());
    QVERIFY(!QFileInfo::exists(g_strUpdateTextPath));
    QVERIFY(!QFileInfo::exists(folder));
}

// ---- the download

void UpdateTest::downloadVerifiedInstaller() {
    const QByteArray installer(300000, 'x');
    Publish(VersionText("8.0.0.3\n\n", installer), installer, m_key);
    g_bMinorUpdate = true;
    g_strMinorVersion = QStringLiteral("8.0.0.3");
    MessageCatcher catcher;
    QShowUpdate offer(m_parent.get());
    offer.show();
    offer.UpdateButton->click();
    QVERIFY(!offer.isVisible());
    QDownloadApp* download = offer.DownloadWindow();
    QVERIFY(download && download->isVisible());
    // Read while the download is still under way, then compared with the folder the launched file
    // is in.
    const QString folder = download->DownloadFolder();
    QTRY_COMPARE(g_launched.size(), 1);
    QCOMPARE(g_quitRequests, 1);
    QVERIFY(!download->isVisible());
    QVERIFY(catcher.texts.isEmpty());
    // Started from a fresh private folder below the user's private temporary folder, with no arguments.
    const QString path = g_launched.first();
    QCOMPARE(QFileInfo(path).absolutePath(), folder);
    QVERIFY(folder.startsWith(platform::PrivateTempPath() + QStringLiteral("/update-")));
    struct stat info;
    QCOMPARE(stat(QFile::encodeName(folder).constData(), &info), 0);
    // The mask drops the file type bits that stat reports along with the permissions.
    QCOMPARE(info.st_mode & 0777, 0700u);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), installer);
    // The started installer keeps its file.
    delete download;
    QVERIFY(QFileInfo::exists(path));
    QVERIFY(QDir(folder).removeRecursively());
}

void UpdateTest::downloadRefused_data() {
    QTest::addColumn<QByteArray>("served"); // the installer the server sends
    QTest::addColumn<int>("signature");     // 0 good, 1 missing, 2 other key
    QTest::addColumn<QString>("cause");
    const QByteArray installer(200000, 'i');
    QByteArray changed = installer;
    // The length stays the same, so the size check passes and only the checksum can reveal the
    // change.
    changed[100000] = 'j';
    QTest::newRow("one byte changed")
        << changed << 0 << "The downloaded installer does not match its published checksum.";
    QTest::newRow("signed with another key")
        << installer << 2 << "The signature of the update information is not valid.";
    QTest::newRow("missing signature") << installer << 1 << "The update information is not signed.";
    // The server announces 150000 bytes and delivers them all, so as a transfer this one is
    // complete. Only the signed size of 200000 shows that something is lacking.
    QTest::newRow("short file") << installer.left(150000) << 0 << "Update failed due to partial download.";
    QTest::newRow("oversized file") << installer + "more" << 0
                                    << "The update server sent more data than expected.";
}

void UpdateTest::downloadRefused() {
    QFETCH(QByteArray, served);
    QFETCH(int, signature);
    QFETCH(QString, cause);
    // The text always describes the genuine installer of 200000 bytes, whatever is served in its
    // place.
    const QByteArray text = VersionText("8.0.0.3\n\n", QByteArray(200000, 'i'));
    Publish(text, served, signature == 2 ? m_otherKey : m_key);
    OfferMinorUpdate(QStringLiteral("8.0.0.3"));
    if (signature == 1)
        m_server.Set("/CorvaneLumivex.txt.sig", {404, {}, UpdateTestServer::Mode::Whole, {}});
    MessageCatcher catcher;
    QDownloadApp download(m_parent.get());
    download.show();
    const QString folder = download.DownloadFolder();
    QVERIFY(!folder.isEmpty());
    QTRY_COMPARE(catcher.texts.size(), 1);
    // Every failed download shows the same opening followed by its cause, so the rows need to name
    // only the cause.
    QCOMPARE(catcher.texts.first(), QStringLiteral("Update failed \n\n ") + cause);
    QVERIFY(!download.isVisible());
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/CorvaneLumivex.exe")));
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(g_launched.isEmpty());
    QCOMPARE(g_quitRequests, 0);
    // An installer is never fetched on the word of an unsigned text.
    QCOMPARE(m_server.requested.contains("/CorvaneLumivex.exe"), signature == 0);
}

void UpdateTest::downloadCanceled() {
    const QByteArray installer(400000, 'c');
    Publish(VersionText("8.0.0.3\n\n", installer), installer, m_key);
    // Replaces the installer's answer with one that announces 400000 bytes, sends 200000 and then
    // keeps the connection open without a word.
    m_server.Set("/CorvaneLumivex.exe", {200, installer, UpdateTestServer::Mode::HalfStall, {}});
    OfferMinorUpdate(QStringLiteral("8.0.0.3"));
    MessageCatcher catcher;
    QDownloadApp download(m_parent.get());
    download.show();
    QVERIFY(QTest::qWaitForWindowExposed(&download));
    const QString folder = download.DownloadFolder();
    // Half of the installer has arrived; then the server goes quiet.
    QTRY_COMPARE(QDownloadApp::MeasureFolderSize(folder), quint64(installer.size() / 2));
    // 200000 bytes divided by 1048576 is 0.19, so the label counts in units of 1024 × 1024.
    QTRY_VERIFY(download.TimeElapsedLabel->text().contains(QStringLiteral("0.19 MB copied")));
    SaveForReview(&download, QStringLiteral("update-download"));
    QTest::keyClick(&download, Qt::Key_Escape);
    QVERIFY(download.isVisible());
    QVERIFY(download.CancelButton->isVisible());
    // The server stays quiet: without the cancel only the stall timer (20 s) would end the download, and
    // it would end as a failure.
    QSignalSpy canceled(&download.DownloadThread(), &QDownloadThread::OnDownloadCanceled);
    QSignalSpy failed(&download.DownloadThread(), &QDownloadThread::OnDownloadFailed);
    download.CancelButton->click();
    QVERIFY(!download.isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(download.DownloadThread().isFinished(), 60000);
    QTRY_COMPARE(canceled.count(), 1);
    QCOMPARE(failed.count(), 0);
    // The folder disappears after the worker has ended, not with the click, so the test waits for
    // it.
    QTRY_VERIFY(!QFileInfo::exists(folder));
    QTest::qWait(50);
    QVERIFY(catcher.texts.isEmpty());
    QVERIFY(g_launched.isEmpty());
    QCOMPARE(g_quitRequests, 0);
}

void UpdateTest::downloadWithoutAddress() {
    WriteSettings(QStringLiteral("8.0.0.1"), QString());
    // Without an address the window still opens, but it explains itself in the label, hides the
    // bar and starts neither a folder nor a thread.
    QDownloadApp download(m_parent.get());
    download.show();
    QVERIFY(!download.ExeDownLoadProgressBar->isVisible());
    QCOMPARE(download.DownLoadProgressLabel->text(),
             QStringLiteral("Unable to save the file CorvaneLumivex.exe : no update address is set"));
    QVERIFY(download.DownloadFolder().isEmpty());
    QVERIFY(!download.DownloadThread().isRunning());
    download.CancelButton->click();
    QVERIFY(!download.isVisible());

    // An address that is set but not allowed stops at the same point. The label then shows the
    // full address it would have used.
    WriteSettings(QStringLiteral("8.0.0.1"), QStringLiteral("http://updates.example/"));
    QDownloadApp insecure(m_parent.get());
    QCOMPARE(insecure.DownLoadProgressLabel->text(),
             QStringLiteral("Unable to save the file http://updates.example/CorvaneLumivex.exe : The update "
                            "address is not a valid https address."));
    QVERIFY(!insecure.DownloadThread().isRunning());
}

// The download fetches the version text again. A server that then answers with an older text, validly
// signed long ago, or with any version other than the one offered, gets nothing started.
void UpdateTest::downloadRefusesWhatWasNotOffered_data() {
    QTest::addColumn<QByteArray>("refetched"); // the version lines the download is served
    QTest::addColumn<QString>("cause");        // empty: the installer is started
    const QString notNewer =
        QStringLiteral("The update server no longer offers a version newer than the installed one.");
    const QString changed = QStringLiteral(
        "The version on the update server changed after it was offered. Please check for updates again.");
    QTest::newRow("older than installed") << QByteArray("7.0.0.0\n\n") << notNewer;
    QTest::newRow("the installed version") << QByteArray("8.0.0.1\n8.0.0.1\n") << notNewer;
    QTest::newRow("newer, but not what was offered") << QByteArray("8.0.0.3\n\n") << changed;
    QTest::newRow("a later release than offered") << QByteArray("8.0.0.3\n9.0.0.1\n") << changed;
    QTest::newRow("the same text as the check") << QByteArray("8.0.0.3\n9.0.0.0\n") << QString();
}

void UpdateTest::downloadRefusesWhatWasNotOffered() {
    QFETCH(QByteArray, refetched);
    QFETCH(QString, cause);
    // Two installers with different sizes and contents, so the file that is started in the end
    // shows which release it came from.
    const QByteArray offeredInstaller(300000, 'n'), otherInstaller(200000, 'o');
    Publish(VersionText("8.0.0.3\n9.0.0.0\n", offeredInstaller), offeredInstaller, m_key);
    QCheckUpdate* check = RunCheck(false);
    QTRY_VERIFY(check->findChild<QShowUpdate*>());
    QShowUpdate* offer = check->findChild<QShowUpdate*>();
    QCOMPARE(offer->textEdit->toPlainText(),
             QStringLiteral("A new major release 9.0.0.0 is available. Click Update to proceed further.\n"));

    const bool same = refetched == "8.0.0.3\n9.0.0.0\n";
    const QByteArray installer = same ? offeredInstaller : otherInstaller;
    // Exchanges the release between offer and download. This also empties the request list, so the
    // check at the end sees only what the download asked for.
    m_server.Clear();
    Publish(VersionText(refetched, installer), installer, m_key);
    MessageCatcher catcher;
    offer->UpdateButton->click();
    const QString folder = offer->DownloadWindow()->DownloadFolder();
    // Waits for either ending, so an installer started by mistake is reported as an empty outcome
    // at once rather than as a timeout.
    const QString outcome = AwaitDownloadOutcome(catcher);
    if (cause.isEmpty()) {
        QCOMPARE(outcome, QString());
        QFile started(g_launched.value(0));
        QVERIFY(started.open(QIODevice::ReadOnly));
        QCOMPARE(started.readAll(), offeredInstaller);
        started.close();
        QVERIFY(QDir(folder).removeRecursively());
        return;
    }
    QCOMPARE(outcome, QStringLiteral("Update failed \n\n ") + cause);
    QVERIFY(g_launched.isEmpty());
    QCOMPARE(g_quitRequests, 0);
    QVERIFY(!m_server.requested.contains("/CorvaneLumivex.exe"));
    QTRY_VERIFY(!QFileInfo::exists(folder));
}

// An installer that keeps arriving, a byte at a time, still ends at the download's deadline.
void UpdateTest::downloadEndsAtItsDeadline() {
    // Bytes come every 20 ms, well inside the 400 ms stall limit, so only the installer's own
    // limit of 1000 ms can end this. All 4000 bytes would take 80 s.
    update::SetStallTimeoutForTests(400);
    update::SetDeadlinesForTests(0, 1000);
    const QByteArray installer(4000, 'd');
    Publish(VersionText("8.0.0.3\n\n", installer), installer, m_key);
    m_server.Set("/CorvaneLumivex.exe", {200, installer, UpdateTestServer::Mode::Trickle, {}, 20});
    OfferMinorUpdate(QStringLiteral("8.0.0.3"));
    MessageCatcher catcher;
    QDownloadApp download(m_parent.get());
    download.show();
    const QString folder = download.DownloadFolder();
    // Makes sure that part of the installer has arrived, so the deadline strikes during the
    // transfer and not before it.
    QTRY_VERIFY(QDownloadApp::MeasureFolderSize(folder) > 0);
    QCOMPARE(AwaitDownloadOutcome(catcher),
             QStringLiteral("Update failed \n\n The update server took too long to send the update files."));
    QVERIFY(m_server.trickled < installer.size()); // cut off while the server still sent
    QVERIFY(g_launched.isEmpty());
    QVERIFY(!download.isVisible());
    QTRY_VERIFY(!QFileInfo::exists(folder));
}

// Ten minutes at least; a large installer is given the time a slow line needs for it, and even the
// largest one accepted fits a timer.
void UpdateTest::installerDeadlineGrowsWithSize() {
    // 300000 bytes need far less than the minimum, so the result is exactly 600000 ms.
    QCOMPARE(update::InstallerDeadlineMs(300000), qint64(10 * 60 * 1000));
    const qint64 largest = update::InstallerDeadlineMs(update::kMaxInstallerBytes);
    QVERIFY(largest > 4 * 3600 * 1000);
    // Timers take their interval as an int of milliseconds, which ends at 2147483647, a little
    // under 25 days. A longer deadline would overflow there.
    QVERIFY(largest < INT_MAX);
}

// Whether an installer is complete is decided by its signed size. AverageUpdateSize, when a deployment
// sets it, is a floor of its own that a complete installer is measured against before it is fetched.
void UpdateTest::downloadSizeFloor_data() {
    QTest::addColumn<QVariant>("averageUpdateSize"); // invalid: not set
    QTest::addColumn<QString>("cause");              // empty: the installer is started
    QTest::newRow("not set") << QVariant() << QString();
    QTest::newRow("0") << QVariant(0) << QString();
    // A setting that cannot be read as a number counts as no floor, so a typing error there does
    // not block updates.
    QTest::newRow("not a number") << QVariant(QStringLiteral("large")) << QString();
    // The floor is inclusive: a signed size of 300000 meets a floor of 300000, while 300001 in the
    // next row refuses it.
    QTest::newRow("the signed size") << QVariant(300000) << QString();
    QTest::newRow("above the signed size")
        << QVariant(300001)
        << QStringLiteral(
               "The published installer is smaller than the minimum update size set for this installation.");
}

void UpdateTest::downloadSizeFloor() {
    QFETCH(QVariant, averageUpdateSize);
    QFETCH(QString, cause);
    WriteSettings(QStringLiteral("8.0.0.1"), m_server.Base(), averageUpdateSize);
    const QByteArray installer(300000, 's'); // well under 10 MiB
    Publish(VersionText("8.0.0.3\n\n", installer), installer, m_key);
    OfferMinorUpdate(QStringLiteral("8.0.0.3"));
    MessageCatcher catcher;
    QDownloadApp download(m_parent.get());
    download.show();
    const QString folder = download.DownloadFolder();
    const QString outcome = AwaitDownloadOutcome(catcher);
    if (cause.isEmpty()) {
        QCOMPARE(outcome, QString());
        QCOMPARE(g_quitRequests, 1);
        QVERIFY(QDir(folder).removeRecursively());
        return;
    }
    QCOMPARE(outcome, QStringLiteral("Update failed \n\n ") + cause);
    QVERIFY(g_launched.isEmpty());
    // The signed size is known from the text, so the refusal comes without fetching a single byte
    // of the installer.
    QVERIFY(!m_server.requested.contains("/CorvaneLumivex.exe"));
}

// ---- layouts

void UpdateTest::layouts_data() {
    QTest::addColumn<QString>("window");
    // Holds a pointer to the language flag in GlobalData, so a row can name the language it wants.
    // The metatype declared at the top is what lets a test column carry such a type.
    QTest::addColumn<int GlobalData::*>("language"); // null: English
    QTest::addColumn<float>("factor");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QRect>("geometry");
    int GlobalData::*english = nullptr;
    // Scaled values are cut, not rounded: 491 × 1.5 is 736.5 and becomes 736, and the label's
    // height of 31 becomes 46 from 46.5. The expected numbers of the other scaled rows follow the
    // same rule.
    QTest::newRow("download, English, 1.5")
        << "download" << english << 1.5f << QSize(736, 550) << "InfoLabel" << QRect(225, 144, 496, 46);
    QTest::newRow("download, French") << "download" << &GlobalData::m_bLangFrench << 1.0f << QSize(491, 367)
                                      << "InfoLabel" << QRect(150, 96, 331, 45);
    QTest::newRow("download, Italian") << "download" << &GlobalData::m_bLangItalian << 1.0f << QSize(491, 367)
                                       << "InfoLabel" << QRect(150, 96, 331, 40);
    QTest::newRow("download, Japanese uses English")
        << "download" << &GlobalData::m_bLangJapanese << 1.0f << QSize(491, 367) << "InfoLabel"
        << QRect(150, 96, 331, 31);
    QTest::newRow("download, Cancel where OK would be, 1.25")
        << "download" << english << 1.25f << QSize(613, 458) << "CancelButton" << QRect(507, 412, 88, 32);
    QTest::newRow("offer, English, 1.5")
        << "offer" << english << 1.5f << QSize(736, 549) << "textEdit" << QRect(229, 135, 483, 243);
    QTest::newRow("offer, Italian Update") << "offer" << &GlobalData::m_bLangItalian << 1.0f
                                           << QSize(491, 366) << "UpdateButton" << QRect(265, 315, 100, 31);
    QTest::newRow("offer, Italian Cancel") << "offer" << &GlobalData::m_bLangItalian << 1.0f
                                           << QSize(491, 366) << "CancelButton" << QRect(372, 315, 91, 31);
    QTest::newRow("offer, Brazilian label_4") << "offer" << &GlobalData::m_bLangBrazil << 1.0f
                                              << QSize(491, 366) << "label_4" << QRect(27, 314, 205, 35);
    QTest::newRow("offer, Hindi uses English") << "offer" << &GlobalData::m_bLangHindi << 1.0f
                                               << QSize(491, 366) << "label_4" << QRect(27, 314, 165, 35);
    QTest::newRow("offer, Japanese uses English")
        << "offer" << &GlobalData::m_bLangJapanese << 1.0f << QSize(491, 366) << "UpdateButton"
        << QRect(276, 315, 91, 31);
}

void UpdateTest::layouts() {
    QFETCH(QString, window);
    QFETCH(int GlobalData::*, language);
    QFETCH(float, factor);
    QFETCH(QSize, size);
    QFETCH(QString, widget);
    QFETCH(QRect, geometry);
    // With no address the download window only lays itself out; no transfer starts while its
    // geometry is measured.
    WriteSettings(QStringLiteral("8.0.0.1"), QString());
    g_data.m_fDpiScale = factor;
    // Exactly one flag is raised for the time the window is constructed, and lowered again before
    // the first comparison. init() does not reset these flags, so one left up by a failed
    // comparison would change every later window.
    if (language)
        g_data.*language = 1;
    std::unique_ptr<QDialog> shown;
    if (window == QLatin1String("download"))
        shown = std::make_unique<QDownloadApp>(nullptr);
    else
        shown = std::make_unique<QShowUpdate>(nullptr);
    if (language)
        g_data.*language = 0;
    // Minimum and maximum are equal, which means that the window cannot be resized.
    QCOMPARE(shown->minimumSize(), size);
    QCOMPARE(shown->maximumSize(), size);
    QCOMPARE(shown->findChild<QWidget*>(widget)->geometry(), geometry);
}

void UpdateTest::languageChangeLaysOutAgain() {
    WriteSettings(QStringLiteral("8.0.0.1"), QString());
    g_bMinorUpdate = true;
    g_strMinorVersion = QStringLiteral("8.0.0.3");
    QShowUpdate offer(nullptr);
    QDownloadApp download(nullptr);
    QCOMPARE(offer.UpdateButton->geometry(), QRect(276, 315, 91, 31));
    g_data.m_bLangItalian = 1;
    QEvent change(QEvent::LanguageChange);
    // sendEvent handles the event before it returns, so the flag can be lowered right after the
    // two calls without affecting the new layout.
    QApplication::sendEvent(&offer, &change);
    QApplication::sendEvent(&download, &change);
    g_data.m_bLangItalian = 0;
    QCOMPARE(offer.UpdateButton->geometry(), QRect(265, 315, 100, 31));
    QCOMPARE(download.InfoLabel->geometry(), QRect(150, 96, 331, 40));
    QCOMPARE(offer.windowTitle(), QStringLiteral("Corvane Lumivex "));
    // The message is not composed again.
    QCOMPARE(offer.textEdit->toPlainText(),
             QStringLiteral("A new minor update 8.0.0.3 is available. Click Update to proceed further.\n"));
}

// Last, since it turns the server to TLS: a certificate that no trusted authority signed ends the check
// before any request is sent; the same server with its certificate trusted answers.
// ---- what the transfer takes in

namespace {

// The most this process has held at once, in KiB.
long PeakKiB() {
    // The kernel keeps this as a high-water mark that never falls, so the difference between two
    // readings is the new peak reached in between. On failure it reads as 0.
    struct rusage usage;
    return getrusage(RUSAGE_SELF, &usage) == 0 ? usage.ru_maxrss : 0;
}

} // namespace

// Every answer is taken as the bytes that came, counted against the cap as they arrive. A compressed one
// is refused before any of it is read, so a small gzip answer that would inflate to 256 MiB never grows
// this process; an answer without a length that never ends stops at the cap.
void UpdateTest::answersCappedAsTheyArrive_data() {
    using Mode = UpdateTestServer::Mode;
    using update::Failure;
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<QByteArray>("encoding");
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<qint64>("bytes"); // handed to the sink; -1: at most the cap
    // Built here, before the rows run, so the memory used to make it is already part of the first
    // reading and does not count as growth.
    const QByteArray bomb = update_test::GzipOfZeros(256);
    QTest::newRow("gzip inflating to 256 MiB")
        << bomb << Mode::Whole << QByteArray("gzip") << Failure::Encoded << qint64(0);
    QTest::newRow("deflate") << QByteArray(100, 'x') << Mode::Whole << QByteArray("deflate")
                             << Failure::Encoded << qint64(0);
    QTest::newRow("gzip, never ending")
        << bomb << Mode::Endless << QByteArray("gzip") << Failure::Encoded << qint64(0);
    // Capitals and spaces around the word do not matter: identity means not encoded, and all 8
    // bytes are delivered.
    QTest::newRow("identity named") << QByteArray("9.0.0.0\n") << Mode::Whole << QByteArray(" Identity ")
                                    << Failure::None << qint64(8);
    QTest::newRow("plain, no length, never ending")
        << QByteArray(64 * 1024, '#') << Mode::Endless << QByteArray() << Failure::TooLarge << qint64(-1);
}

void UpdateTest::answersCappedAsTheyArrive() {
    QFETCH(QByteArray, body);
    QFETCH(UpdateTestServer::Mode, mode);
    QFETCH(QByteArray, encoding);
    QFETCH(update::Failure, failure);
    QFETCH(qint64, bytes);
    // GzipOfZeros() returns nothing when zlib fails, and the endless mode sends nothing for an
    // empty body. Without this check the row would wait for the deadline.
    QVERIFY(!body.isEmpty());
    m_server.Set("/answer", {200, body, mode, {}, 1000, encoding});
    QNetworkAccessManager manager;
    QByteArray received;
    QBuffer sink(&received);
    sink.open(QIODevice::WriteOnly);
    const long peakBefore = PeakKiB();
    // The deadline only guards against a transfer that would never end.
    const update::FetchResult result =
        update::Fetch(manager, QUrl(m_server.Base() + QStringLiteral("answer")), sink,
                      update::kMaxVersionTextBytes, QDeadlineTimer(60000), {});
    const long grownKiB = PeakKiB() - peakBefore;

    // Growth has to stay under 64 MiB, far below the 256 MiB the gzip body would take if it were
    // inflated in memory.
    QVERIFY2(grownKiB < 64 * 1024, qPrintable(QStringLiteral("grew by %1 KiB").arg(grownKiB)));
    QCOMPARE(int(result.failure), int(failure));
    // The reported count has to equal what really reached the sink, for refused answers as well.
    QCOMPARE(result.bytes, qint64(received.size()));
    if (bytes >= 0)
        QCOMPARE(result.bytes, bytes);
    else
        QVERIFY(result.bytes <= update::kMaxVersionTextBytes);
    // One request only: a refused answer is not asked for a second time. Its header must have
    // asked for an unencoded body.
    QCOMPARE(m_server.requestHeads.size(), 1);
    QVERIFY2(m_server.requestHeads.first().toLower().contains("\r\naccept-encoding: identity\r\n"),
             m_server.requestHeads.first().constData());
}

// A person's check whose version text comes compressed is told why nothing was found; nothing stays.
void UpdateTest::compressedVersionTextRefused() {
    const QByteArray text = VersionText("9.0.0.0\n\n", "installer");
    Publish(text, "installer", m_key);
    m_server.Set("/CorvaneLumivex.txt",
                 {200, update_test::GzipOfZeros(16), UpdateTestServer::Mode::Whole, {}, 1000, "gzip"});
    MessageCatcher catcher;
    QCheckUpdate* check = RunCheck(true);
    QTRY_VERIFY_WITH_TIMEOUT(!check->IsRunning(), 30000);
    QTRY_COMPARE(catcher.texts, QStringList{"Unable to check for updates.\nThe update server sent the update "
                                            "files compressed, which the program does not accept."});
    QVERIFY(!check->findChild<QShowUpdate*>());
    QVERIFY(!QFileInfo::exists(g_strUpdateTextPath));
    // The signature is not requested, since the text was already refused.
    QCOMPARE(m_server.requested, QList<QByteArray>{"/CorvaneLumivex.txt"});
}

void UpdateTest::tlsCertificateIsChecked() {
    const auto [certificate, key] = SelfSignedCertificate();
    QVERIFY(!certificate.isNull() && !key.isNull());
    Publish(VersionText("8.0.0.1\n\n", "installer"), "installer", m_key);
    // Comes before the settings are written, because Base() changes from http to https with it.
    m_server.UseTls(certificate, key);
    WriteSettings(QStringLiteral("8.0.0.1"), m_server.Base());
    QVERIFY(m_server.Base().startsWith(QLatin1String("https://127.0.0.1:")));

    MessageCatcher catcher;
    QCheckUpdate* check = RunCheck(true);
    QTRY_VERIFY_WITH_TIMEOUT(!check->IsRunning(), 10000);
    QTRY_COMPARE(catcher.texts,
                 QStringList{"Unable to check for updates.\nThe update server could not be reached or "
                             "ended the transfer early."});
    // The handshake was never completed, and so no path was ever requested. To the person it looks
    // like any other lost connection.
    QCOMPARE(m_server.TlsSessions(), 0);
    QVERIFY(m_server.requested.isEmpty());

    // Two copies of the default configuration: one gets the test's certificate as its only
    // authority, the other serves to put things back, since the default applies to the whole
    // process.
    QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
    const QSslConfiguration original = trusting;
    trusting.setCaCertificates({certificate});
    QSslConfiguration::setDefaultConfiguration(trusting);
    check = RunCheck(true);
    QTRY_VERIFY_WITH_TIMEOUT(!check->IsRunning(), 10000);
    QSslConfiguration::setDefaultConfiguration(original);
    QTRY_COMPARE(catcher.texts.size(), 2);
    // The published version is the installed one, so this answer shows that the whole check went
    // through over TLS.
    QCOMPARE(catcher.texts.last(), QStringLiteral("No update available."));
    QVERIFY(m_server.TlsSessions() >= 1);
    QVERIFY(m_server.requested.contains("/CorvaneLumivex.txt"));
}

// Creates the application object the windows need and runs every slot. The include after it brings
// in the meta-object code, because the class is declared in this source file and not in a header.
QTEST_MAIN(UpdateTest)
#include "tst_update.moc"
