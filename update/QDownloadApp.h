#pragma once
// The installer download: a window with progress, and the worker thread that fetches the signed version
// text, checks its signature, downloads the installer it describes into a private temporary folder and
// checks the installer's size and SHA-256 before the window starts it.
#include "ui_DownloadUpdate.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QMutex>
#include <QPoint>
#include <QThread>
#include <QWaitCondition>

#include <memory>

class QTemporaryDir;
class QTimer;

class QDownloadThread : public QThread {
    Q_OBJECT

public:
    ~QDownloadThread() override;

    // One download: the endpoint's base address, the installer's file name, the smallest size the
    // deployment requires of it (0: none), the private folder it goes into, the version the person
    // accepted and the installed one.
    struct Request {
        QString strBaseAddress;
        QString strFileName;
        quint64 nMinimumSize = 0;
        QString strFolder;
        QString strOfferedVersion;
        QString strInstalledVersion;
    };
    void StartDownload(const Request& request);

signals:
    void OnDownloadStart();
    void OnDownloadFailed(int failure); // an update::Failure
    void OnDownloadCanceled();
    void OnDownloadFinish(QString strDownloadPath);

protected:
    void run() override;

private:
    void Download();

    QMutex m_mutex;
    QWaitCondition m_condition;
    Request m_request;
};

class QDownloadApp : public QDialog, public Ui::DownloadUpdate {
    Q_OBJECT

public:
    explicit QDownloadApp(QWidget* parent);
    ~QDownloadApp() override;

    void ApplyLanguageLayout();
    void StartDownload();
    static quint64 MeasureFolderSize(const QString& path);

    // The private folder of this download (empty when none could be made).
    QString DownloadFolder() const;
    QDownloadThread& DownloadThread() { return m_downloadThread; }

    // Tests record the request to quit instead of ending their event loop; null restores the real quit.
    using QuitFunction = void (*)();
    static void SetQuitFunctionForTests(QuitFunction quit);

public slots:
    void OnDownloadStart();
    void OnTimerLoadSlot();
    void OnDownloadFailed(int failure);
    void OnDownloadCanceled();
    void OnDownloadFinish(QString strDownloadPath);
    void CancelDownload();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void StopPolling();
    void HideProgress();

    QPoint m_ptDragOffset;
    QElapsedTimer m_elapsed;
    quint64 m_nMinimumSize = 0;
    bool m_bCanceled = false;
    QTimer* m_pPollTimer = nullptr;
    std::unique_ptr<QTemporaryDir> m_pDownloadDir;
    QDownloadThread m_downloadThread;
};
