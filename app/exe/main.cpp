// Start-up: settings and display scaling before the application object exists, then translators, the
// single-instance guard, the main window and the event loop.
#include "app/GlobalData.h"
#include "app/Startup.h"
#include "common/OutputPlaces.h"
#include "mainwindow/BrowseRepairDlg.h"
#include "platform/EndSignals.h"
#include "platform/PlatformCore.h"
#include "platform/PlatformDisplay.h"
#include "platform/PlatformFonts.h"
#include "platform/SingleInstanceGuard.h"
#include "update/QCheckUpdate.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>
#include <QtDebug>

namespace {

// After SIGTERM, SIGHUP or SIGINT the program ends as after a confirmed close, and says why by its status.
int ExitStatus(int status) {
    const int signalNumber = platform::CaughtEndSignal();
    return signalNumber ? platform::EndSignalExitStatus(signalNumber) : status;
}

} // namespace

int main(int argc, char* argv[]) {
    // Before anything is made: from here on an end signal ends the program the ordinary way, with its
    // folder removed, as soon as the event loop sees it.
    platform::CatchEndSignals(nullptr);
    platform::FailWritesPastFileSizeLimit();

    // Work folders, scratch files and downloads all go below the temporary folder; the shared /tmp must
    // not hold them, so the user's private folder becomes the temporary folder of the whole process (and
    // of the programs it starts). The runs work in a fresh folder of this process inside it.
    const bool privateTemp = platform::UsePrivateTempFolder();
    // The run's work and scratch folders lie in a folder of this process alone, made here, before the
    // application object: a process refused its temporary folder makes nothing at all. Making it may wait
    // for another start; an end signal ends that wait, and the program ends without a word.
    const bool tempFolderRefused = !privateTemp || lumivex::places::processFolderPath().isEmpty();
    if (tempFolderRefused && platform::CaughtEndSignal())
        return ExitStatus(0);
    // Named as TMPDIR names it: a missing folder has no other name.
    const QString refusedTempFolder = tempFolderRefused ? platform::NamedTempFolder() : QString();
    if (tempFolderRefused)
        platform::UseNoTempFolder();

    g_data.m_strSettingsRegistryPath = platform::SettingsFilePath();
    QSettings scalingSettings(g_data.m_strSettingsRegistryPath, platform::kSettingsFormat);
    // A start refused its temporary folder writes nothing, its settings included.
    const bool resizeForDpi = tempFolderRefused ? startup::ResizeSetting(scalingSettings)
                                                : startup::ReadResizeSetting(scalingSettings);
    startup::ApplyDisplayScaling(resizeForDpi,
                                 resizeForDpi ? platform::PrimaryDisplayInfo() : platform::DisplayInfo());

    QApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    QApplication app(argc, argv);
    platform::InstallUiFonts();
    BrowseRepairDlg* window = nullptr;
    // A message box of the start-up ends too; once the window is there, a running repair is stopped and
    // the window closes without asking.
    platform::WatchEndSignals(&app, [&window](int) {
        if (window)
            window->EndWithoutAsking();
        else
            QCoreApplication::exit(0);
    });
    QCoreApplication::processEvents();

    g_data.m_strQuorvelExe = QStringLiteral("CorvaneQuorvel.exe");

    QSettings languageSettings(g_data.m_strSettingsRegistryPath, platform::kSettingsFormat);
    startup::SelectLanguage(languageSettings.value(QStringLiteral("LanguageType"), 0).toInt());
    startup::InstallLanguageTranslators(QCoreApplication::applicationDirPath());

    // Automated runs have nobody to press OK on a message that ends start-up.
    QTimer startupMessageCloser;
    if (qEnvironmentVariableIsSet("LUMIVEX_AUTOCLOSE_MESSAGES")) {
        QObject::connect(&startupMessageCloser, &QTimer::timeout, [] {
            if (QWidget* box = QApplication::activeModalWidget())
                box->close();
        });
        startupMessageCloser.start(50);
    }

    if (tempFolderRefused) {
        const QString message = QObject::tr("The temporary folder %1 cannot be used safely.")
                                    .arg(QDir::toNativeSeparators(refusedTempFolder));
        qWarning().noquote() << message;
        QMessageBox::critical(nullptr, QString(), message, QMessageBox::Ok);
        return ExitStatus(1);
    }

    platform::SingleInstanceGuard guard(QLatin1String(startup::kInstanceKey), QDir::tempPath());
    if (!guard.Acquire()) {
        QMessageBox::information(nullptr, QString(), QObject::tr("Corvane Lumivex already running."),
                                 QMessageBox::Ok);
        return ExitStatus(0);
    }

    startupMessageCloser.stop();
    qDebug() << "Application started successfully.";

    // Lives until the process ends, like the program-wide objects that point at it.
    window = new BrowseRepairDlg(nullptr);
    window->MoveToScreenCentre(window);
    window->show();

    QCheckUpdate* updateCheck = new QCheckUpdate(window);
    updateCheck->hide();

    // A signal handled before the loop (during the update check) has ended the window already; a fresh
    // loop would wait for a close that never comes.
    const int result = window->IsEnding() ? 0 : app.exec();
    // The worker must not outlive the event loop it reports to, nor touch the state being torn down.
    window->StopRepairWorker();
    // Icons in the state record must not outlive the application object they were made with.
    g_data.m_iconJpeg = QIcon();
    g_data.m_iconHeic = QIcon();
    g_data.m_iconOther = QIcon();
    return ExitStatus(result);
}
