#include "support/ChildProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <poll.h>
#include <string>
#include <unistd.h>

CVxChildProcess::CVxChildProcess(const QString& testName, const QStringList& variables, const QStringList& wrapper)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kSharedHomeVariable, QDir::homePath());
    for (const QString& variable : variables)
        environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
    m_process.setProcessEnvironment(environment);
    // Its messages would be mixed into the lines that it reports.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList command = wrapper;
    command << QCoreApplication::applicationFilePath() << "--gtest_also_run_disabled_tests"
            << "--gtest_filter=" + testName;
    m_process.start(command.takeFirst(), command);
}

CVxChildProcess::~CVxChildProcess()
{
    Kill();
}

namespace {

/// Marks the child's reports among what the test framework writes.
constexpr char kReportMark[] = "@child ";

} // namespace

QString CVxChildProcess::ReadLine(int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        while (m_process.canReadLine()) {
            const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
            if (line.startsWith(kReportMark))
                return line.mid(int(sizeof kReportMark) - 1);
        }
        const int left = timeoutMs - int(clock.elapsed());
        if (left <= 0 || (!m_process.waitForReadyRead(left) && !m_process.canReadLine()))
            return {};
    }
}

void CVxChildProcess::WriteLine(const QString& line)
{
    m_process.write((line + '\n').toUtf8());
    m_process.waitForBytesWritten();
}

void CVxChildProcess::Kill()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

void CVxChildProcess::SendSignal(int signal)
{
    if (m_process.state() == QProcess::Running)
        ::kill(pid_t(m_process.processId()), signal);
}

bool CVxChildProcess::WaitForSuccess(int timeoutMs)
{
    const bool succeeded = m_process.waitForFinished(timeoutMs) && m_process.exitStatus() == QProcess::NormalExit &&
                           m_process.exitCode() == 0;
    if (!succeeded)
        std::cerr << m_process.readAllStandardOutput().constData();
    return succeeded;
}

QString ReadParentLine()
{
    std::string line;
    std::getline(std::cin, line);
    return QString::fromStdString(line).trimmed();
}

QString WaitForParentLine()
{
    constexpr int kLookEveryMs = 10;
    pollfd input{STDIN_FILENO, POLLIN, 0};
    while (poll(&input, 1, kLookEveryMs) == 0)
        QCoreApplication::processEvents();
    return ReadParentLine();
}

void TellParent(const QString& line)
{
    std::fputs(qPrintable(kReportMark + line + '\n'), stdout);
    std::fflush(stdout);
}
