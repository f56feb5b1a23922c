#pragma once

#include "foundation/text/String.h"

#include <QObject>
#include <QThread>

#include <chrono>
#include <memory>

/// Downloads an address into a local file.
class CVxFileDownloader {
public:
    virtual ~CVxFileDownloader() = default;

    /// Returns at once. Ignored while a download runs.
    virtual void Download(const CVxString& url, const CVxString& localPath) = 0;
    [[nodiscard]] const CVxString& GetLocalPath() const { return m_localPath; }

protected:
    CVxString m_localPath;
};

/// Downloads on a thread of its own. Every download ends in `fileDownloaded`, and one that failed leaves no file.
class CVxQtFileDownloader : public QObject, public CVxFileDownloader {
    Q_OBJECT

public:
    explicit CVxQtFileDownloader(QObject* parent = nullptr) : QObject(parent) {}
    /// Abandons a running download.
    ~CVxQtFileDownloader() override;

    void Download(const CVxString& url, const CVxString& localPath) override;
    [[nodiscard]] bool IsBusy() const { return m_thread != nullptr; }
    [[nodiscard]] bool HasSucceeded() const { return !IsBusy() && m_succeeded; }

    std::chrono::milliseconds TimeOut = std::chrono::seconds(20);
    qint64 SizeLimit = 1 << 20;

signals:
    void fileDownloaded();

private:
    void OnThreadFinished();

    std::unique_ptr<QThread> m_thread;
    bool m_succeeded = false;
};
