#pragma once
// Holds the repair worker inside a step (a progress signal delivered to it directly) until the test lets it
// go, so that what the test does meanwhile happens while the run is going, however slowly the machine runs
// either thread. The hold waits for the release, not for a time: its bound only keeps a test that never
// releases it from hanging, and a hold that ran out is counted, for the test to fail on.
#include <QSemaphore>

#include <atomic>

namespace testsupport {

class WorkerHold {
public:
    // Far beyond any machine's delay, within QtTest's limit of a test function.
    static constexpr int kBoundMs = 120000;

    // The worker: says it is inside, then waits for a release.
    void holdHere() {
        m_entered.release();
        if (!m_release.tryAcquire(1, kBoundMs))
            ++m_ranOut;
    }
    // The test: waits until the worker is inside (false where it did not get there within the bound).
    bool waitUntilEntered() { return m_entered.tryAcquire(1, kBoundMs); }
    // The test: lets `count` holds go (those waiting and those still to come).
    void release(int count = 1) { m_release.release(count); }
    // Holds that gave up waiting for their release.
    int ranOut() const { return m_ranOut.load(); }

private:
    QSemaphore m_entered, m_release;
    std::atomic<int> m_ranOut{0};
};

} // namespace testsupport
