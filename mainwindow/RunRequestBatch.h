#pragma once
// The window's side of a run's requests. Each request a run sends is kept, and what is kept is applied
// together, in the order sent, at most every kIntervalMs: the repair tree is then laid out and painted
// once for a batch of files instead of once for each request, and the window keeps up with a worker that
// repairs hundreds of small files a second. A first request after a quiet moment is applied at the next
// pass of the event loop. Outside a run a request is applied at once, after anything still kept.
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QTimer>

#include <functional>

class RunRequestBatch : public QObject {
public:
    static constexpr int kIntervalMs = 40;

    explicit RunRequestBatch(QObject* parent);

    // A run starts sending: keep its requests from now on.
    void Begin();
    // Keeps a request while a run sends, or applies it now (after what is kept) when none does.
    void Keep(std::function<void()> apply);
    // Applies what is kept, in order; anything a request reads of the window is up to date afterwards.
    void Flush();
    // The run's last request has come, or the run ended: apply what is kept and keep nothing more.
    void End();

    bool Keeping() const { return m_keeping; }

private:
    void Schedule();

    QList<std::function<void()>> m_kept;
    QTimer m_timer;
    QElapsedTimer m_sinceFlush;
    bool m_keeping = false;
};
