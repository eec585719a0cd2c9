#pragma once
// Keeps a batch's worker at most a bounded number of requests ahead of the window. Without it a fast
// engine fills the window's event queue faster than the window empties it, and mouse clicks (Stop among
// them) wait behind thousands of row edits.
//
// The worker calls Sent() after every request it emits. Every few requests it also queues a marker
// behind them; when the window reaches the marker, every request before it has been handled, and the
// marker gives their count back. Sent() blocks while kBound requests are not yet given back, so at most
// kBound requests wait in the window's queue at any time. Requests keep their order: the pacer only
// delays the worker, it never drops or merges a request.
#include <QMutex>
#include <QWaitCondition>

#include <memory>

class QObject;

class RequestPacer {
public:
    // The window only takes a request into its batch when the request arrives (RunRequestBatch), which
    // costs microseconds: a full queue keeps a click waiting about 10 ms, and the worker goes on
    // repairing while the window applies a batch.
    static constexpr int kBound = 1024;
    // Requests per marker; kBound is a multiple of it, so a worker that waits has marked all it sent.
    static constexpr int kStride = 64;

    // Markers are handled on the thread of `window`, in the order of its queued requests.
    explicit RequestPacer(QObject* window);

    // Worker thread: one request was emitted. Waits while kBound requests are waiting, unless a stop is
    // requested, so that a stopping or closing window never waits for a worker that waits for it.
    void Sent();
    // Worker thread: the batch has sent its last request; marks what is left.
    void Flush();

    // Requests sent and not yet known to be handled: an upper bound of those still queued.
    int Waiting() const;

private:
    struct Shared {
        mutable QMutex mutex;
        QWaitCondition room;
        int unhandled = 0;
    };
    void PostMarker();

    QObject* m_window;
    std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
    int m_sinceMarker = 0; // worker thread only
};
