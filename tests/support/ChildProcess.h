#pragma once

#include <QProcess>
#include <QString>

/// Set in a child of a test, it names the home folder that the child shares with its parent.
constexpr char kSharedHomeVariable[] = "VINTORA_TEST_SHARED_HOME";

/// Another run of this very test program, limited to one test, which sees the same home folders as this one. The
/// test is usually a DISABLED_ one, which runs only when a parent asks for it. The child is killed when this goes.
class CVxChildProcess {
public:
    /// `variables` are added to the child's environment, as NAME=value. A `wrapper` command, if any, runs the child
    /// with its arguments after its own.
    explicit CVxChildProcess(const QString& testName, const QStringList& variables = {},
                             const QStringList& wrapper = {});
    ~CVxChildProcess();
    Q_DISABLE_COPY_MOVE(CVxChildProcess)

    /// Empty when the child wrote no further line within the time, or ended.
    QString ReadLine(int timeoutMs = 60000);
    /// Sends one line to the child's standard input.
    void WriteLine(const QString& line);
    void Kill();
    /// Such as SIGTERM, which a logout sends.
    void SendSignal(int signal);
    /// True when the child ended by itself with exit code 0 within the time.
    bool WaitForSuccess(int timeoutMs = 60000);

private:
    QProcess m_process;
};

/// In the child: the next line of standard input, without its line break.
QString ReadParentLine();
/// The same while the child's events go on, so that its timers still fire.
QString WaitForParentLine();
/// In the child: writes one line to standard output at once.
void TellParent(const QString& line);
