#include "library/FileDownloader.h"

#include "foundation/system/FileStream.h"
#include "foundation/system/WebAddresses.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <optional>

namespace {

constexpr int kWatchIntervalMs = 50;

[[nodiscard]] std::optional<QByteArray> Fetch(const CVxString& url, std::chrono::milliseconds timeOut, qint64 sizeLimit)
{
    if (!IsWebAddress(url))
        return std::nullopt;

    QNetworkAccessManager network;
    network.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = network.get(QNetworkRequest(QUrl(url.ToQString())));
    reply->setReadBufferSize(sizeLimit + 1);

    const QDeadlineTimer deadline(timeOut);
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, reply, [&] {
        if (deadline.hasExpired() || reply->bytesAvailable() > sizeLimit ||
            QThread::currentThread()->isInterruptionRequested())
            reply->abort();
    });
    watch.start(kWatchIntervalMs);

    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();

    if (reply->error() != QNetworkReply::NoError || reply->bytesAvailable() > sizeLimit)
        return std::nullopt;
    return reply->readAll();
}

} // namespace

CVxQtFileDownloader::~CVxQtFileDownloader()
{
    if (m_thread) {
        m_thread->requestInterruption();
        m_thread->wait();
    }
}

void CVxQtFileDownloader::Download(const CVxString& url, const CVxString& localPath)
{
    if (IsBusy())
        return;
    m_localPath = localPath;
    m_thread.reset(QThread::create([this, url, localPath, timeOut = TimeOut, sizeLimit = SizeLimit] {
        const std::optional<QByteArray> data = Fetch(url, timeOut, sizeLimit);
        m_succeeded = data && WriteBufferToFile(data->constData(), data->size(), localPath);
        if (!m_succeeded)
            QFile::remove(localPath.ToQString());
    }));
    connect(m_thread.get(), &QThread::finished, this, &CVxQtFileDownloader::OnThreadFinished);
    m_thread->start();
}

void CVxQtFileDownloader::OnThreadFinished()
{
    m_thread->wait();
    m_thread.reset();
    emit fileDownloaded();
}
