#include "foundation/system/DebugLog.h"

#include "foundation/system/AppHelperCallback.h"
#include "foundation/system/FileStream.h"

#include <QDateTime>

#include <mutex>

namespace {

constexpr uint kMaxFormatLength = 1020;

std::mutex logMutex;
CVxFileStream logFile;

[[nodiscard]] CVxStringA FormatLocalTime()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    return CVxStringA::Formatted("%d-%02d-%02d %02d:%02d:%02d", date.year(), date.month(), date.day(), time.hour(),
                                 time.minute(), time.second());
}

} // namespace

void OpenLogFile(const CVxString& path)
{
    const std::lock_guard lock(logMutex);
    if (logFile)
        return;
    if (GetAppHelper().FileExists(path))
        GetAppHelper().CopyFile(path, path.GetFolder() + "vnerrlog.old.txt");
    logFile = OpenFileForWrite(path);
}

void CloseLogFile()
{
    const std::lock_guard lock(logMutex);
    logFile.reset();
}

int WriteLogLine(const char* format, CVxFormatArguments arguments)
{
    const std::lock_guard lock(logMutex);
    if (!logFile)
        return 0;
    const bool isTooLong = qstrlen(format) > kMaxFormatLength;
    const CVxStringA message = isTooLong ? " ---debug message too long--- \n" : FormatUtf8(format, arguments);
    FilePutString(logFile.get(), FormatLocalTime() + " | " + message);
    std::fflush(logFile.get());
    return isTooLong ? 0 : message.GetLength();
}
