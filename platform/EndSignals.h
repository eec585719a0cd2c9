#pragma once
// The ends the system asks of a process - SIGTERM, SIGHUP (the user logs out) and SIGINT (Ctrl+C) - turned
// into an ordinary end, so that the process folder and the work in progress are cleaned up. The handler
// itself only notes the signal, raises a stop flag and writes one byte to a pipe; all the rest happens
// outside it, in the program's own loop or event loop.
#include <QObject>

#include <atomic>
#include <functional>

namespace platform {

// Installs the handler for the three signals, except one the process was started to ignore (nohup). When
// stopFlag is given, the handler raises it, so that loops polling it stop without an event loop. False
// when the handler could not be installed.
bool CatchEndSignals(std::atomic<int>* stopFlag);

// A file that would pass the size limit the process was started with (ulimit -f) makes the write fail,
// as a full disk does, instead of killing the process with its folder and half-written files left behind.
void FailWritesPastFileSizeLimit();

// The number of the first end signal caught since CatchEndSignals, 0 before any.
int CaughtEndSignal();

// Waits up to `milliseconds` for an end signal; true when one has been caught, also before the call. A wait
// that cannot be interrupted otherwise (a lock another process holds) polls this between its tries.
bool WaitForEndSignal(int milliseconds);

// The exit status of a process ended by that signal: 128 + its number, as a shell reports it.
constexpr int EndSignalExitStatus(int signalNumber) {
    return 128 + signalNumber;
}

// Calls onSignal with the signal's number from context's event loop once for each end signal caught,
// also for one caught before this call; the calls end with context.
void WatchEndSignals(QObject* context, std::function<void(int)> onSignal);

} // namespace platform
