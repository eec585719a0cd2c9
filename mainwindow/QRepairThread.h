#pragma once
// The main window's single worker thread: each start runs one batch over a snapshot of the repair
// tree's file rows and ends with ProcessCompleted() or, after a stop request, AbortProcess().
#include <QList>
#include <QMutex>
#include <QString>
#include <QThread>

#include <atomic>

class BrowseRepairDlg;

// One file row of the repair tree as the worker sees it; taken on the GUI thread before a run starts, so
// the worker never reads a tree item.
struct RepairRowInfo {
    unsigned m_nRowId = 0;
    QString m_strName;
    QString m_strPath;
    unsigned m_nStatus = 0;
    bool m_bChecked = false;
};

class QRepairThread : public QThread {
    Q_OBJECT

public:
    explicit QRepairThread(QObject* parent = nullptr);
    // Requests a stop and waits for the batch, so nothing the batch uses is freed under it.
    ~QRepairThread() override;

    // Starts one batch over rows; does nothing, at once, while a batch runs.
    void StartProcess(const QList<RepairRowInfo>& rows);
    // Sets the stop flag and waits until run() has returned.
    void StopAndWait();
    // From the start of a batch until its routine has returned; a stop asked for outside it has nothing
    // to stop.
    bool IsBatchGoing() const { return m_bBatchGoing.load(); }

    BrowseRepairDlg* m_pOwner = nullptr;

signals:
    void InitPrgBar();
    void ClosePrgBar();
    void StepPrgValue();
    void SetProgressRange(ulong);
    void SetProgressValue(ulong);
    void SetStopButton(bool);
    void ImageShow(int row);
    void ProcessCompleted();
    void AbortProcess();

protected:
    void run() override;

private:
    QMutex m_mutex;
    QList<RepairRowInfo> m_listRows;
    std::atomic<bool> m_bBatchGoing{false};
};
