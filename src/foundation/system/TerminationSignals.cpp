#include "foundation/system/TerminationSignals.h"

#include "foundation/system/Folders.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <iterator>
#include <unistd.h>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP};

/// Read end and write end, made once and never closed, so that a handler still running on another thread cannot
/// write into a descriptor that has meanwhile been given to another file.
int pipeEnds[2] = {-1, -1};
bool hasReceiver = false;

extern "C" void WriteSignalNumber(int signal)
{
    const int savedErrno = errno;
    const auto number = static_cast<unsigned char>(signal);
    // A full pipe already holds a request to end.
    [[maybe_unused]] const ssize_t written = write(pipeEnds[1], &number, 1);
    errno = savedErrno;
}

/// What each signal did before the receiver came.
struct sigaction formerActions[std::size(kSignals)] = {};

/// A signal that the program was started with ignored, as under nohup, stays ignored.
void InstallHandler()
{
    struct sigaction action = {};
    action.sa_handler = WriteSignalNumber;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size(kSignals); ++i) {
        if (sigaction(kSignals[i], nullptr, &formerActions[i]) == 0 && formerActions[i].sa_handler != SIG_IGN)
            sigaction(kSignals[i], &action, nullptr);
    }
}

void RestoreFormerActions()
{
    for (size_t i = 0; i < std::size(kSignals); ++i)
        sigaction(kSignals[i], &formerActions[i], nullptr);
}

void DrainPipe()
{
    unsigned char numbers[16];
    while (read(pipeEnds[0], numbers, sizeof numbers) > 0) {
    }
}

} // namespace

CVxTerminationSignals::CVxTerminationSignals(std::function<void(int)> received) : m_received(std::move(received))
{
    if (hasReceiver || (pipeEnds[0] == -1 && pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0))
        return;
    hasReceiver = true;
    DrainPipe();
    m_notifier = std::make_unique<QSocketNotifier>(pipeEnds[0], QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { ReadSignals(); });
    InstallHandler();
}

CVxTerminationSignals::~CVxTerminationSignals()
{
    if (!m_notifier)
        return;
    RestoreFormerActions();
    hasReceiver = false;
}

void CVxTerminationSignals::ReadSignals()
{
    unsigned char numbers[16];
    for (ssize_t count = 0; (count = read(pipeEnds[0], numbers, sizeof numbers)) > 0;) {
        for (ssize_t i = 0; i < count; ++i)
            m_received(numbers[i]);
    }
}

void EndProcessNow(int exitCode)
{
    RemovePrivateTempFolder();
    std::fflush(nullptr);
    _exit(exitCode);
}
