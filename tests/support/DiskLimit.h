#pragma once

#include <QtGlobal>

#include <csignal>
#include <sys/resource.h>

/// Plays a full disk: while it lives, no file of this process can grow beyond the given size.
class CVxDiskLimit {
public:
    explicit CVxDiskLimit(rlim_t bytes) : m_previousHandler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &m_previousLimit);
        const rlimit limit{bytes, m_previousLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~CVxDiskLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previousLimit);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    Q_DISABLE_COPY_MOVE(CVxDiskLimit)

private:
    void (*m_previousHandler)(int);
    rlimit m_previousLimit{};
};
