#pragma once
// The one way engine loops ask whether the user pressed Stop. The cores take a StopPoll by value; the
// adapters hand them the run's stop flag, tests and fuzzers a flag of their own or none.
#include <atomic>
#include <cstdint>

namespace lumivex {

class StopPoll {
public:
    StopPoll() = default;
    explicit StopPoll(const std::atomic<int>* flag) : m_flag(flag) {}
    // `polls` counts every poll: how far a loop got before a stop request, and how often it still
    // asked after it, show there as counts, whatever the machine's speed.
    StopPoll(const std::atomic<int>* flag, std::atomic<uint64_t>* polls) : m_flag(flag), m_polls(polls) {}
    // Tests: `onPoll` is called at every counted poll with the polls so far, before the flag is read, so that
    // a stop request can arrive at a poll of the test's choosing whatever the threads' scheduling.
    using PollHook = void (*)(void* context, uint64_t polls);
    StopPoll(const std::atomic<int>* flag, std::atomic<uint64_t>* polls, PollHook onPoll, void* context)
        : m_flag(flag), m_polls(polls), m_onPoll(onPoll), m_context(context) {}

    bool requested() const {
        if (m_polls) {
            const uint64_t counted = m_polls->fetch_add(1, std::memory_order_relaxed) + 1;
            if (m_onPoll)
                m_onPoll(m_context, counted);
        }
        return m_flag && m_flag->load(std::memory_order_relaxed) != 0;
    }

    // Long byte loops ask once per this many steps: often enough to stop within milliseconds, rarely
    // enough that the atomic load costs nothing measurable.
    static constexpr uint64_t kInterval = uint64_t(1) << 16;
    bool requestedAt(uint64_t step) const { return step % kInterval == 0 && requested(); }

private:
    const std::atomic<int>* m_flag = nullptr;
    std::atomic<uint64_t>* m_polls = nullptr;
    PollHook m_onPoll = nullptr;
    void* m_context = nullptr;
};

} // namespace lumivex
