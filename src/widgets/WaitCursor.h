#pragma once

#include <QCursor>
#include <QGuiApplication>
#include <QScopeGuard>

/// Shows the wait cursor while `work` runs, and answers its result.
template <typename Work>
auto WithWaitCursor(Work work)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restore = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    return work();
}
