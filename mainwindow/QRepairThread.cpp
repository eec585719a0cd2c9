#include "mainwindow/QRepairThread.h"

#include "app/GlobalData.h"
#include "mainwindow/BrowseRepairDlg.h"

QRepairThread::QRepairThread(QObject* parent) : QThread(parent) {}

QRepairThread::~QRepairThread() {
    StopAndWait();
}

void QRepairThread::StartProcess(const QList<RepairRowInfo>& rows) {
    // run() holds the mutex for the whole batch: asking first keeps a second start from blocking the
    // window until the batch ends. Only the GUI thread starts batches, so the answer cannot go stale.
    if (isRunning())
        return;
    QMutexLocker lock(&m_mutex);
    m_listRows = rows;
    m_bBatchGoing = true;
    start(QThread::LowPriority);
}

void QRepairThread::StopAndWait() {
    if (!isRunning())
        return;
    // The batch clears the flag when it begins, so keep raising it until the batch has returned.
    do {
        g_data.m_bStopRequested = 1;
    } while (!wait(20));
}

void QRepairThread::run() {
    QMutexLocker lock(&m_mutex);
    // The JPEG sample mode is tested first: the HEIC one may still be set from an earlier sample run.
    if (m_pOwner) {
        if (g_data.m_bJpegReferenceMode != 0)
            m_pOwner->ReferenceRepairJpeg(m_listRows);
        else if (g_data.m_bHeicReferenceMode != 0)
            m_pOwner->ReferenceRepairHeic(m_listRows);
        else
            m_pOwner->StandardRepair(m_listRows);
    }
    m_bBatchGoing = false;
    if (g_data.m_bStopRequested.load() != 0)
        emit AbortProcess();
    else
        emit ProcessCompleted();
}
