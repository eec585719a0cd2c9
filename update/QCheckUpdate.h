#pragma once
// The update-check window. Its constructor starts the check; the window itself is never shown. The version
// text and its signature are fetched on a worker thread, so the main window stays responsive, and the
// outcome (the update-available window, or "No update available." for a person's check) follows on the
// GUI thread when they have arrived.
#include "ui_CheckUpdate.h"
#include "update/UpdateTransfer.h"

#include <QByteArray>
#include <QDialog>
#include <QThread>

#include <memory>

class QTemporaryDir;

// Fetches the version text into a file and its signature into memory.
class QVersionTextThread : public QThread {
    Q_OBJECT

public:
    ~QVersionTextThread() override;
    void StartFetch(const QString& strBaseAddress, const QString& strTextPath);

    // Read after the thread has finished.
    bool m_bNetworkFound = false;
    bool m_bNoAddress = false;
    update::Failure m_eFailure = update::Failure::None;
    QByteArray m_baSignature;

protected:
    void run() override;

private:
    QString m_strBaseAddress;
    QString m_strTextPath;
};

class QCheckUpdate : public QDialog, public Ui::CheckUpdate {
    Q_OBJECT

public:
    explicit QCheckUpdate(QWidget* parent);
    ~QCheckUpdate() override;

    void InitUpdatePaths();
    void CheckForUpdate();

    // Whether this check still waits for the version text.
    bool IsRunning() const { return m_bRunning; }

private slots:
    void OnVersionTextFetched();
    void StopCheck();

private:
    // NoAddress: no update address is set, so nothing was checked.
    enum class Outcome { Quiet, NoUpdate, NoAddress, Update, Failed };
    void Conclude(Outcome outcome, update::Failure failure = update::Failure::None);
    void RemoveVersionText();

    std::unique_ptr<QTemporaryDir> m_pUpdateDir;
    QVersionTextThread m_fetchThread;
    QString m_strNewVersion1, m_strNewVersion2;
    bool m_bRunning = false;
};
