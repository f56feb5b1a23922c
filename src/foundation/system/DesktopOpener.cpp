#include "foundation/system/DesktopOpener.h"

#include <QElapsedTimer>
#include <QProcess>

namespace {

/// A process that deletes itself when it ends. It has no parent, so that one that still waits for its browser when the
/// program ends is left running rather than killed; without an event loop it then calls nothing of ours.
QProcess* MakeOpenerProcess()
{
    auto* process = new QProcess;
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->setStandardInputFile(QProcess::nullDevice());
    return process;
}

} // namespace

void OpenOnDesktop(const QUrl& address, std::function<void()> onFailure)
{
    QProcess* process = MakeOpenerProcess();
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    QObject::connect(process, &QProcess::errorOccurred, process, [process, onFailure](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        onFailure();
        process->deleteLater();
    });
    QObject::connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), process,
                     [process, onFailure, started](int exitCode, QProcess::ExitStatus status) {
                         const bool failed = status != QProcess::NormalExit || exitCode != 0;
                         if (failed && !started->hasExpired(kDesktopOpenerPatienceMs))
                             onFailure();
                         process->deleteLater();
                     });
    // The opener takes a local file as its path, which no step of it then has to decode.
    process->start(kDesktopOpener,
                   {address.isLocalFile() ? address.toLocalFile() : address.toString(QUrl::FullyEncoded)});
}
