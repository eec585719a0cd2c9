#include "mainwindow/RequestPacer.h"

#include "app/GlobalData.h"

#include <QMetaObject>
#include <QObject>

static_assert(RequestPacer::kBound % RequestPacer::kStride == 0, "a waiting worker must have marked all");

RequestPacer::RequestPacer(QObject* window) : m_window(window) {}

void RequestPacer::PostMarker() {
    if (m_sinceMarker == 0)
        return;
    const int count = m_sinceMarker;
    m_sinceMarker = 0;
    // The marker holds the counter itself, not the pacer: it may be handled after the batch has ended.
    std::shared_ptr<Shared> shared = m_shared;
    QMetaObject::invokeMethod(
        m_window,
        [shared, count] {
            QMutexLocker lock(&shared->mutex);
            shared->unhandled -= count;
            shared->room.wakeAll();
        },
        Qt::QueuedConnection);
}

void RequestPacer::Sent() {
    {
        QMutexLocker lock(&m_shared->mutex);
        ++m_shared->unhandled;
    }
    if (++m_sinceMarker >= kStride)
        PostMarker();
    QMutexLocker lock(&m_shared->mutex);
    while (m_shared->unhandled >= kBound && g_data.m_bStopRequested.load() == 0) {
        if (m_sinceMarker > 0) {
            lock.unlock();
            PostMarker();
            lock.relock();
            // The window may have handled everything while the lock was free, and woken nobody then.
            continue;
        }
        // Timed: a stop request sets a flag and wakes nobody.
        m_shared->room.wait(&m_shared->mutex, 20);
    }
}

void RequestPacer::Flush() {
    PostMarker();
}

int RequestPacer::Waiting() const {
    QMutexLocker lock(&m_shared->mutex);
    return m_shared->unhandled;
}
