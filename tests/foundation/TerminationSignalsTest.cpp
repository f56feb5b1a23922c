#include "foundation/system/TerminationSignals.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gmock/gmock.h>

#include <csignal>

TEST(TerminationSignals, ASignalIgnoredAtTheStartStaysIgnored)
{
    // As under nohup, which a program started from a terminal uses to outlive it.
    struct sigaction ignored = {};
    ignored.sa_handler = SIG_IGN;
    struct sigaction former = {};
    ASSERT_EQ(sigaction(SIGHUP, &ignored, &former), 0);

    std::vector<int> received;
    {
        const CVxTerminationSignals watcher([&](int signal) { received.push_back(signal); });
        raise(SIGHUP);
        raise(SIGTERM);
        for (const QDeadlineTimer deadline(5000); received.empty() && !deadline.hasExpired();)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        QCoreApplication::processEvents();
    }
    EXPECT_THAT(received, testing::ElementsAre(SIGTERM));

    const auto handlerOf = [](int signal) {
        struct sigaction action = {};
        sigaction(signal, nullptr, &action);
        return action.sa_handler;
    };
    EXPECT_EQ(handlerOf(SIGHUP), SIG_IGN);
    EXPECT_EQ(handlerOf(SIGTERM), SIG_DFL);
    sigaction(SIGHUP, &former, nullptr);
}
