#include "platform/EndSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace platform {

namespace {

static_assert(std::atomic<int>::is_always_lock_free, "the handler may only touch lock-free atomics");

constexpr int kEndSignals[] = {SIGTERM, SIGHUP, SIGINT};

volatile sig_atomic_t g_caught = 0;
std::atomic<int>* g_stopFlag = nullptr;
int g_pipe[2] = {-1, -1};

// Only async-signal-safe work: a flag, an atomic store and a write that never blocks.
extern "C" void OnEndSignal(int signalNumber) {
    const int savedErrno = errno;
    if (g_caught == 0)
        g_caught = signalNumber;
    if (g_stopFlag)
        g_stopFlag->store(1, std::memory_order_relaxed);
    if (g_pipe[1] >= 0) {
        const unsigned char byte = static_cast<unsigned char>(signalNumber);
        [[maybe_unused]] const ssize_t written = write(g_pipe[1], &byte, 1);
    }
    errno = savedErrno;
}

} // namespace

bool CatchEndSignals(std::atomic<int>* stopFlag) {
    g_stopFlag = stopFlag;
    // Non-blocking at both ends: a full pipe drops a byte rather than hanging the handler, and the reader
    // empties it without waiting.
    if (g_pipe[0] < 0 && pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        g_pipe[0] = g_pipe[1] = -1;
    struct sigaction action = {};
    action.sa_handler = OnEndSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (int signalNumber : kEndSignals)
        sigaddset(&action.sa_mask, signalNumber);
    bool ok = g_pipe[0] >= 0;
    for (int signalNumber : kEndSignals) {
        struct sigaction current = {};
        if (sigaction(signalNumber, nullptr, &current) != 0) {
            ok = false;
            continue;
        }
        // Started to ignore it (nohup, a background job): the one who started us wants it so.
        if (current.sa_handler == SIG_IGN)
            continue;
        ok = sigaction(signalNumber, &action, nullptr) == 0 && ok;
    }
    return ok;
}

void FailWritesPastFileSizeLimit() {
    std::signal(SIGXFSZ, SIG_IGN);
}

int CaughtEndSignal() {
    return g_caught;
}

bool WaitForEndSignal(int milliseconds) {
    if (g_caught != 0)
        return true;
    // The pipe is not read here: its bytes stay for the event loop. A signal delivered to this thread
    // ends poll at once (poll is never restarted); one delivered to another thread wakes it by the pipe.
    struct pollfd end = {g_pipe[0], POLLIN, 0};
    poll(&end, g_pipe[0] >= 0 ? 1 : 0, milliseconds);
    return g_caught != 0;
}

void WatchEndSignals(QObject* context, std::function<void(int)> onSignal) {
    if (g_pipe[0] < 0)
        return;
    auto* notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [onSignal] {
        unsigned char bytes[16];
        ssize_t n;
        while ((n = read(g_pipe[0], bytes, sizeof bytes)) > 0 || (n < 0 && errno == EINTR)) {
            for (ssize_t i = 0; i < n; ++i)
                onSignal(bytes[i]);
        }
    });
}

} // namespace platform
