#pragma once

#include <QCoreApplication>
#include <QThread>

/// Only this thread may touch the open document and the libraries. Without an application every thread counts.
[[nodiscard]] inline bool IsGuiThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return !application || application->thread() == QThread::currentThread();
}
