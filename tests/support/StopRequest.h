#pragma once
// A stop request that arrives from another thread while a long loop runs, as the user's Stop does, and
// what it shows in polls (StopPoll's counter), never in time.
#include "common/StopPoll.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>

namespace testsupport {

struct StopRequestPolls {
    uint64_t atTheRequest = 0; // polls made when the request went out
    uint64_t inAll = 0;        // polls made when the work returned
};

// The work asks poll() (a fresh StopPoll for each run); during() runs it on a thread of its own and sends
// the request from the calling thread once the work has made `deep` polls. The work waits at that poll
// until the request is out: where it lands depends on the polls alone, not on which thread the machine
// runs when (on one busy core the work would otherwise run far past it before the request goes out).
class StopRequest {
public:
    explicit StopRequest(uint64_t deep) : m_deep(deep) {}

    lumivex::StopPoll poll() { return lumivex::StopPoll(&m_stop, &m_polls, &StopRequest::onPoll, this); }

    StopRequestPolls during(const std::function<void()>& work) {
        m_stop = 0;
        m_polls = 0;
        m_phase = kWorking;
        std::atomic<bool> finished{false};
        std::thread worker([&] {
            work();
            finished = true;
        });
        // Ends: the work either reaches the poll and waits there, or finishes without reaching it.
        while (m_phase.load() != kAtThePoll && !finished.load())
            std::this_thread::yield();
        StopRequestPolls counted;
        m_stop = 1;
        counted.atTheRequest = m_polls.load();
        m_phase = kRequested;
        worker.join();
        counted.inAll = m_polls.load();
        return counted;
    }

private:
    enum Phase { kWorking, kAtThePoll, kRequested };
    static void onPoll(void* context, uint64_t polls) {
        auto* request = static_cast<StopRequest*>(context);
        if (polls != request->m_deep)
            return;
        request->m_phase = kAtThePoll;
        while (request->m_phase.load() != kRequested)
            std::this_thread::yield();
    }

    const uint64_t m_deep;
    std::atomic<int> m_stop{0};
    std::atomic<uint64_t> m_polls{0};
    std::atomic<int> m_phase{kWorking};
};

} // namespace testsupport
