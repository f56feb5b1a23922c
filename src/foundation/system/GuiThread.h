#pragma once

#include <QCoreApplication>
#include <QThread>

/// Set on a thread that paints a part of the plan for the GUI thread while that thread waits for it.
inline thread_local bool g_standsInForGuiThread = false;

/// Only this thread may touch the open document and the libraries, or read them for it while it waits. Without an
/// application every thread counts.
[[nodiscard]] inline bool IsGuiThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return !application || application->thread() == QThread::currentThread() || g_standsInForGuiThread;
}

/// Lets the thread read the open document as the GUI thread would, for as long as it lives. Only for work that the
/// GUI thread waits for, and that changes nothing that the GUI thread or another such thread may read meanwhile.
class CVxGuiThreadStandIn {
public:
    explicit CVxGuiThreadStandIn(bool standsIn = true) : m_before(g_standsInForGuiThread)
    {
        g_standsInForGuiThread = standsIn;
    }
    ~CVxGuiThreadStandIn() { g_standsInForGuiThread = m_before; }
    CVxGuiThreadStandIn(const CVxGuiThreadStandIn&) = delete;
    CVxGuiThreadStandIn& operator=(const CVxGuiThreadStandIn&) = delete;

private:
    bool m_before;
};
