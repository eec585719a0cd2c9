#pragma once
// A stop request that arrives from another thread while a long loop runs, as the user's Stop does, and
// what it shows in polls (StopPoll's counter), never in time.
#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>

namespace testsupport {

struct StopRequestPolls {
    uint64_t atTheRequest = 0; // polls made when the request went out
    uint64_t inAll = 0;        // polls made when the work returned
};

// Runs `work` on a thread of its own and sets `stop` once `deep` polls have passed. `begin` readies each
// attempt (the flag and the counter are cleared before it). An attempt whose request came only after a
// quarter of `pollsOfTheWhole` (the polls of the work without a stop: this thread waited that long for a
// processor) is made again, up to 20 times.
inline StopRequestPolls requestStopDuring(std::atomic<int>& stop, std::atomic<uint64_t>& polls, uint64_t deep,
                                          uint64_t pollsOfTheWhole, const std::function<void()>& begin,
                                          const std::function<void()>& work) {
    StopRequestPolls counted;
    for (int attempt = 0; attempt < 20; ++attempt) {
        stop = 0;
        polls = 0;
        begin();
        std::atomic<bool> finished{false};
        std::thread worker([&] {
            work();
            finished = true;
        });
        while (polls.load() < deep && !finished.load()) // ends: without a stop the worker finishes
            std::this_thread::yield();
        stop = 1;
        counted.atTheRequest = polls.load();
        worker.join();
        counted.inAll = polls.load();
        if (counted.atTheRequest < pollsOfTheWhole / 4)
            break;
    }
    return counted;
}

} // namespace testsupport
