// The attacks on the update download that a valid signature alone does not stop, played by the update
// test server inside this process against the real windows with the program's own timers: a rollback to
// an older signed version after the offer, a server that sends one byte a second to a person's check and
// to the download, a correctly signed small installer with no AverageUpdateSize setting, a start-up check
// answered with a small gzip file that inflates to 1 GiB or with plain bytes that never end, and how long
// a large signed installer takes. Run by hand (see bench/README.md); it measures, it asserts nothing, and
// no downloaded file is ever run.
//
//   QT_QPA_PLATFORM=offscreen build/bench/update/bench_update_attacks [--cap SECONDS] [--only NAME]
#include "UpdateTestServer.h"
#include "UpdateTestSupport.h"

#include "app/GlobalData.h"
#include "platform/PlatformCore.h"
#include "update/QCheckUpdate.h"
#include "update/QDownloadApp.h"
#include "update/QShowUpdate.h"
#include "update/UpdateSignature.h"
#include "update/UpdateState.h"
#include "update/UpdateTransfer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QNetworkProxy>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <functional>
#include <memory>
#include <sys/resource.h>

namespace {

// The most this process has held at once, in MiB.
double PeakMiB() {
    struct rusage usage;
    return getrusage(RUSAGE_SELF, &usage) == 0 ? usage.ru_maxrss / 1024.0 : 0;
}

// The bytes a gzip file inflates to, or -1 when it is not one whole gzip stream.
qint64 InflatedSize(const QByteArray& gzip) {
    z_stream stream{};
    if (inflateInit2(&stream, 15 + 16) != Z_OK)
        return -1;
    QByteArray out(1 << 20, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gzip.constData()));
    stream.avail_in = uInt(gzip.size());
    qint64 total = 0;
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = uInt(out.size());
        status = inflate(&stream, Z_NO_FLUSH);
        total += out.size() - qint64(stream.avail_out);
    }
    inflateEnd(&stream);
    return status == Z_STREAM_END && stream.avail_in == 0 ? total : -1;
}

QStringList g_launched;
bool RecordLaunch(const QString& path, const QStringList&) {
    g_launched << path;
    return true;
}
void IgnoreQuit() {}

struct Bench {
    UpdateTestServer server;
    update_test::TestKey key = update_test::TestKey::Generate();
    QString settingsPath;
    int capMs = 700000;

    // Installed 8.0.0.1; a negative size leaves AverageUpdateSize out.
    void Settings(qint64 averageUpdateSize) {
        QFile::remove(settingsPath);
        QSettings settings(settingsPath, QSettings::IniFormat);
        settings.setValue(QStringLiteral("EN/UpdateNewLink"), server.Base());
        settings.setValue(QStringLiteral("Version"), QStringLiteral("8.0.0.1"));
        if (averageUpdateSize >= 0)
            settings.setValue(QStringLiteral("AverageUpdateSize"), averageUpdateSize);
    }

    void Publish(const QByteArray& text, const QByteArray& installer) {
        server.Clear();
        server.Set("/CorvaneLumivex.txt", {200, text, UpdateTestServer::Mode::Whole, {}});
        server.Set("/CorvaneLumivex.txt.sig", {200, key.Sign(text), UpdateTestServer::Mode::Whole, {}});
        server.Set("/CorvaneLumivex.exe", {200, installer, UpdateTestServer::Mode::Whole, {}});
    }

    // Waits for a launch, a message or the cap, and says which came first and when.
    void Report(const QString& attack, const update_test::MessageCatcher& catcher,
                const QElapsedTimer& clock) {
        static_cast<void>(
            QTest::qWaitFor([&] { return !g_launched.isEmpty() || !catcher.texts.isEmpty(); }, capMs));
        const double seconds = clock.elapsed() / 1000.0;
        QString outcome;
        if (!g_launched.isEmpty())
            outcome = QStringLiteral("installer launched");
        else if (!catcher.texts.isEmpty())
            outcome = QStringLiteral("answered: ") + catcher.texts.first().simplified();
        else
            outcome = QStringLiteral("no answer yet (cap reached)");
        std::printf("%-34s %8.1f s  %s\n", qPrintable(attack), seconds, qPrintable(outcome));
        std::fflush(stdout);
    }

    // The silent start-up check up to its offer of what is published; then the server is turned by
    // `attack`, the person presses Update, and the outcome is reported.
    void PressUpdate(const QString& name, const std::function<void()>& attack) {
        QWidget parent;
        g_bUserUpdateCheck = 0;
        auto* check = new QCheckUpdate(&parent);
        if (!QTest::qWaitFor([check] { return check->findChild<QShowUpdate*>() != nullptr; }, 30000)) {
            std::printf("%s: no offer\n", qPrintable(name));
            return;
        }
        attack();
        update_test::MessageCatcher catcher;
        g_launched.clear();
        QElapsedTimer clock;
        clock.start();
        check->findChild<QShowUpdate*>()->UpdateButton->click();
        Report(name, catcher, clock);
    }

    // After an offer of 9.0.0.0 the download's own fetch gets an older, validly signed text and installer.
    void Rollback(const QByteArray& olderVersion) {
        Settings(1);
        const QByteArray offered(300000, 'n'), older(200000, 'o');
        Publish(update_test::VersionText("9.0.0.0\n\n", offered), offered);
        PressUpdate(QStringLiteral("rollback to ") + QString::fromLatin1(olderVersion),
                    [&] { Publish(update_test::VersionText(olderVersion + "\n\n", older), older); });
    }

    // A person's check whose version text arrives at one byte a second.
    void TrickledCheck() {
        Settings(1);
        const QByteArray installer(300000, 't');
        const QByteArray text = update_test::VersionText("9.0.0.0\n\n", installer) + QByteArray(60000, '#');
        Publish(text, installer);
        server.Set("/CorvaneLumivex.txt", {200, text, UpdateTestServer::Mode::Trickle, {}, 1000});
        QWidget parent;
        update_test::MessageCatcher catcher;
        g_launched.clear();
        QElapsedTimer clock;
        clock.start();
        g_bUserUpdateCheck = 1;
        new QCheckUpdate(&parent);
        Report(QStringLiteral("check at 1 byte/s"), catcher, clock);
    }

    // A download whose installer arrives at one byte a second.
    void TrickledDownload() {
        Settings(1);
        const QByteArray installer(300000, 'd');
        Publish(update_test::VersionText("9.0.0.0\n\n", installer), installer);
        PressUpdate(QStringLiteral("download at 1 byte/s"), [&] {
            server.Set("/CorvaneLumivex.exe", {200, installer, UpdateTestServer::Mode::Trickle, {}, 1000});
        });
    }

    // The silent start-up check whose version text comes as `answer`: how long until it ends, and how much
    // more this process held at its peak than before.
    void StartUpCheck(const QString& name, const UpdateTestServer::Answer& answer) {
        Settings(1);
        Publish(update_test::VersionText("9.0.0.0\n\n", "installer"), "installer");
        server.Set("/CorvaneLumivex.txt", answer);
        QWidget parent;
        g_bUserUpdateCheck = 0;
        const double peakBefore = PeakMiB();
        QElapsedTimer clock;
        clock.start();
        auto* check = new QCheckUpdate(&parent);
        const bool ended = QTest::qWaitFor([check] { return !check->IsRunning(); }, capMs);
        const double seconds = clock.elapsed() / 1000.0;
        std::printf("%-34s %8.1f s  %s, peak +%.0f MiB (%.0f MiB in all)\n", qPrintable(name), seconds,
                    ended ? "ended" : "still running at the cap", PeakMiB() - peakBefore, PeakMiB());
        std::fflush(stdout);
    }

    void GzipCheck() {
        const QByteArray bomb = update_test::GzipOfZeros(1024);
        std::printf("(gzip answer: %d bytes, inflating to %lld bytes)\n", bomb.size(), InflatedSize(bomb));
        StartUpCheck(QStringLiteral("check, 1 MiB gzip of 1 GiB"),
                     {200, bomb, UpdateTestServer::Mode::Whole, {}, 1000, "gzip"});
    }

    void EndlessCheck() {
        StartUpCheck(QStringLiteral("check, plain answer without end"),
                     {200, QByteArray(64 * 1024, '#'), UpdateTestServer::Mode::Endless, {}, 1000, {}});
    }

    // A correctly signed installer of 256 MiB: how long from Update to its start.
    void LargeInstaller() {
        Settings(1);
        const QByteArray installer(256 * 1024 * 1024, 'L');
        Publish(update_test::VersionText("9.0.0.0\n\n", installer), installer);
        PressUpdate(QStringLiteral("signed 256 MiB installer"), [] {});
    }

    // A correctly signed 300 KB installer, no AverageUpdateSize setting.
    void SmallInstaller() {
        Settings(-1);
        const QByteArray installer(300000, 's');
        Publish(update_test::VersionText("9.0.0.0\n\n", installer), installer);
        PressUpdate(QStringLiteral("signed 300 KB, no size setting"), [] {});
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Bench bench;
    QString only;
    const QStringList arguments = app.arguments();
    for (int i = 1; i + 1 < arguments.size(); i += 2) {
        if (arguments.at(i) == QLatin1String("--cap"))
            bench.capMs = arguments.at(i + 1).toInt() * 1000;
        else if (arguments.at(i) == QLatin1String("--only"))
            only = arguments.at(i + 1);
    }
    QTemporaryDir tmp;
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    bench.settingsPath = tmp.filePath(QStringLiteral("settings.ini"));
    g_data.m_strSettingsRegistryPath = bench.settingsPath;
    g_data.m_fDpiScale = 1.0f;
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    if (!bench.server.Listen())
        return 1;
    update::SetPublicKeyForTests(bench.key.PublicKey());
    update::SetLoopbackAllowedForTests(true);
    platform::SetInstallerLauncherForTests(&RecordLaunch);
    QDownloadApp::SetQuitFunctionForTests(&IgnoreQuit);

    const std::vector<std::pair<QString, std::function<void()>>> attacks = {
        {QStringLiteral("rollback"), [&] { bench.Rollback("7.0.0.0"); }},
        {QStringLiteral("rollback"), [&] { bench.Rollback("8.0.0.2"); }},
        {QStringLiteral("check"), [&] { bench.TrickledCheck(); }},
        {QStringLiteral("download"), [&] { bench.TrickledDownload(); }},
        {QStringLiteral("small"), [&] { bench.SmallInstaller(); }},
        {QStringLiteral("gzip"), [&] { bench.GzipCheck(); }},
        {QStringLiteral("endless"), [&] { bench.EndlessCheck(); }},
        {QStringLiteral("large"), [&] { bench.LargeInstaller(); }},
    };
    for (const auto& [name, run] : attacks)
        if (only.isEmpty() || name.contains(only))
            run();
    return 0;
}
