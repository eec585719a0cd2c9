// Start-up: settings and display scaling before the application object exists, then translators, the
// single-instance guard, the main window and the event loop.
#include "app/GlobalData.h"
#include "app/Startup.h"
#include "mainwindow/BrowseRepairDlg.h"
#include "platform/PlatformCore.h"
#include "platform/PlatformDisplay.h"
#include "platform/SingleInstanceGuard.h"
#include "update/QCheckUpdate.h"

#include <QApplication>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>
#include <QtDebug>

int main(int argc, char* argv[]) {
    g_data.m_strSettingsRegistryPath = platform::SettingsFilePath();
    QSettings scalingSettings(g_data.m_strSettingsRegistryPath, platform::kSettingsFormat);
    const bool resizeForDpi = startup::ReadResizeSetting(scalingSettings);
    startup::ApplyDisplayScaling(resizeForDpi,
                                 resizeForDpi ? platform::PrimaryDisplayInfo() : platform::DisplayInfo());

    QApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    QApplication app(argc, argv);
    QCoreApplication::processEvents();

    g_data.m_strQuorvelExe = QStringLiteral("CorvaneQuorvel.exe");

    QSettings languageSettings(g_data.m_strSettingsRegistryPath, platform::kSettingsFormat);
    startup::SelectLanguage(languageSettings.value(QStringLiteral("LanguageType"), 0).toInt());
    startup::InstallLanguageTranslators(QCoreApplication::applicationDirPath());

    platform::SingleInstanceGuard guard{QLatin1String(startup::kInstanceKey)};
    if (!guard.Acquire()) {
        // Automated runs of a second instance have nobody to press OK.
        if (qEnvironmentVariableIsSet("LUMIVEX_AUTOCLOSE_MESSAGES")) {
            QTimer* closer = new QTimer(&app);
            QObject::connect(closer, &QTimer::timeout, [] {
                if (QWidget* box = QApplication::activeModalWidget())
                    box->close();
            });
            closer->start(50);
        }
        QMessageBox::information(nullptr, QString(), QObject::tr("Corvane Lumivex already running."),
                                 QMessageBox::Ok);
        return 0;
    }

    qDebug() << "Application started successfully.";

    // Lives until the process ends, like the program-wide objects that point at it.
    BrowseRepairDlg* window = new BrowseRepairDlg(nullptr);
    window->MoveToScreenCentre(window);
    window->show();

    QCheckUpdate* updateCheck = new QCheckUpdate(window);
    updateCheck->hide();

    return app.exec();
}
