// The display as the platform layer reads it before any application object exists, on a virtual X
// server started with a known size and DPI.
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

class DisplayTest : public QObject {
    Q_OBJECT

private slots:
    void readsVirtualDisplay_data();
    void readsVirtualDisplay();
    void noDisplayGivesDefaults();
};

namespace {

QString ProbePath() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/display_probe");
}

} // namespace

void DisplayTest::readsVirtualDisplay_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QString>("expected");
    QTest::newRow("1280x1024 at 96 DPI") << "1280x1024x24" << 96 << "96 1280 1024";
    QTest::newRow("1920x1080 at 120 DPI") << "1920x1080x24" << 120 << "120 1920 1080";
    QTest::newRow("2560x1440 at 144 DPI") << "2560x1440x24" << 144 << "144 2560 1440";
    QTest::newRow("1366x768 at 192 DPI") << "1366x768x24" << 192 << "192 1366 768";
}

void DisplayTest::readsVirtualDisplay() {
    QFETCH(QString, screen);
    QFETCH(int, dpi);
    QFETCH(QString, expected);
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        QSKIP("Xvfb is not installed");
    // -displayfd lets the server pick a free display itself and report it, so parallel tests never race
    // for a display number. Clients reach it by its abstract socket alone: no socket folder is left in the
    // shared /tmp.
    QProcess server;
    server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp"), QStringLiteral("-nolisten"), QStringLiteral("unix"),
                        QStringLiteral("-screen"), QStringLiteral("0"), screen, QStringLiteral("-dpi"),
                        QString::number(dpi)});
    QByteArray display;
    while (!display.contains('\n') && server.waitForReadyRead(10000))
        display += server.readAllStandardOutput();
    QVERIFY2(display.contains('\n'), "Xvfb did not report its display");

    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + QString::fromLatin1(display.trimmed()));
    probe.setProcessEnvironment(env);
    probe.start(ProbePath(), QStringList());
    const bool finished = probe.waitForFinished(10000);
    server.terminate();
    server.waitForFinished(10000);
    QVERIFY(finished);
    QCOMPARE(probe.exitCode(), 0);
    // Without a window manager there is no work area of its own: the whole screen is the work area.
    QCOMPARE(QString::fromLatin1(probe.readAllStandardOutput()).trimmed(), expected);
}

void DisplayTest::noDisplayGivesDefaults() {
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    probe.setProcessEnvironment(env);
    probe.start(ProbePath(), QStringList());
    QVERIFY(probe.waitForFinished(10000));
    // 96 DPI and an unreadable (0 x 0) work area: the start-up factor then stays 1.
    QCOMPARE(QString::fromLatin1(probe.readAllStandardOutput()).trimmed(), QStringLiteral("96 0 0"));
}

QTEST_GUILESS_MAIN(DisplayTest)
#include "tst_display.moc"
