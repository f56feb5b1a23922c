#pragma once

#include <QSocketNotifier>

#include <functional>
#include <memory>

/// Turns SIGTERM and SIGHUP, which a logout or `kill` sends, into a call on the GUI thread, so that the program can end
/// in order instead of at once. The handler itself only writes the signal's number into a pipe.
class CVxTerminationSignals {
public:
    /// While another instance lives, this one receives nothing. A signal that the program was started with ignored
    /// stays ignored.
    explicit CVxTerminationSignals(std::function<void(int)> received);
    /// Gives the signals back the action that they had.
    ~CVxTerminationSignals();
    Q_DISABLE_COPY_MOVE(CVxTerminationSignals)

private:
    void ReadSignals();

    std::function<void(int)> m_received;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

/// Ends the process at once, without unwinding: for the end of a session, once the user's work is written. Removes the
/// private temporary folder, which would otherwise stay.
[[noreturn]] void EndProcessNow(int exitCode);
