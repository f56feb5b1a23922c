#include "library/FileDownloader.h"

#include "library/UpdateVersionInfo.h"
#include "support/TestFiles.h"
#include "support/WebServer.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(FileDownloader, FetchesTheVersionFileWithItsLanguageSection)
{
    const CVxTestWebServer server(CVxTestWebServer::Response(
        "[Version]\nVersionNum=1000\nDescription=New\n[D-0x0407]\nDescription=Neu\\nda\n[D-0x0405]\nVersionNum=1\n"));
    const CVxTestFolder folder;
    CVxQtFileDownloader downloader;
    QSignalSpy ended(&downloader, &CVxQtFileDownloader::fileDownloaded);
    downloader.Download(server.GetUrl(), folder.Path("version.txt"));
    ASSERT_TRUE(ended.wait(30000));

    CVxUpdateVersionInfo info;
    info.Load(downloader.GetLocalPath(), 0x407);
    EXPECT_EQ(info.VersionNum, 1000);
    EXPECT_EQ(info.Description, "Neu\r\nda");
}

TEST(FileDownloader, EveryFailureSignalsAndLeavesNoFile)
{
    const QByteArray responses[] = {
        CVxTestWebServer::Response("gone", "404 Not Found"),
        CVxTestWebServer::Response(QByteArray(500000, 'x')),
        CVxTestWebServer::Response("cut off").chopped(3),
        {},
    };
    for (const QByteArray& response : responses) {
        const CVxTestWebServer server(response);
        const CVxTestFolder folder;
        CVxQtFileDownloader downloader;
        downloader.TimeOut = std::chrono::milliseconds(500);
        downloader.SizeLimit = 1000;
        QSignalSpy ended(&downloader, &CVxQtFileDownloader::fileDownloaded);
        downloader.Download(server.GetUrl(), folder.Write("file", "stale"));

        ASSERT_TRUE(ended.wait(30000));
        EXPECT_FALSE(downloader.HasSucceeded());
        EXPECT_FALSE(QFile::exists(folder.Path("file").ToQString())) << response.left(30).toStdString();
    }
}
