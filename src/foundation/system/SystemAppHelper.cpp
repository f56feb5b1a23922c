#include "foundation/system/SystemAppHelper.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>
#include <QUuid>

#include <array>
#include <cerrno>
#include <chrono>
#include <pwd.h>
#include <unistd.h>

namespace {

[[nodiscard]] CVxString ProgramFolderIn(QStandardPaths::StandardLocation location)
{
    return QStandardPaths::writableLocation(location) + QLatin1String("/Vintora/");
}

} // namespace

uint32_t CVxSystemAppHelper::GetTickCount()
{
    using namespace std::chrono;
    return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void CVxSystemAppHelper::Sleep(uint32_t milliseconds)
{
    QThread::msleep(milliseconds);
}

CVxString CVxSystemAppHelper::CreateGuidText()
{
    return QUuid::createUuid().toString();
}

CVxString CVxSystemAppHelper::GetLocalAppDataFolder()
{
    return ProgramFolderIn(QStandardPaths::GenericDataLocation);
}

CVxString CVxSystemAppHelper::GetRoamingAppDataFolder()
{
    return ProgramFolderIn(QStandardPaths::GenericConfigLocation);
}

CVxString CVxSystemAppHelper::GetDocumentsFolder()
{
    return ProgramFolderIn(QStandardPaths::DocumentsLocation);
}

CVxString CVxSystemAppHelper::GetUserName()
{
    passwd entry;
    passwd* found = nullptr;
    std::array<char, 4096> buffer;
    getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found);
    return found ? QString::fromLocal8Bit(found->pw_name) : qEnvironmentVariable("USER");
}

CVxString CVxSystemAppHelper::GetDateTimeText(const CVxString& format)
{
    if (format == "ddddd")
        return QDate::currentDate().toString(Qt::ISODate);
    if (format == "t")
        return QTime::currentTime().toString(QStringLiteral("h:mm"));
    return {};
}

bool CVxSystemAppHelper::FolderExists(const CVxString& path)
{
    return QFileInfo(path.ToQString()).isDir();
}

void CVxSystemAppHelper::CreateFolderPath(const CVxString& path)
{
    if (!path.IsEmpty())
        QDir().mkpath(path.ToQString());
}

void CVxSystemAppHelper::RemoveFolder(const CVxString& path)
{
    rmdir(ToNarrowPath(path).c_str());
}

bool CVxSystemAppHelper::CopyFile(const CVxString& source, const CVxString& target)
{
    QFile input(source.ToQString());
    if (source.IsEmpty() || !input.open(QIODevice::ReadOnly))
        return false;
    if (QFileInfo(input).canonicalFilePath() == QFileInfo(target.ToQString()).canonicalFilePath())
        return true;

    QSaveFile output(target.ToQString());
    if (!output.open(QIODevice::WriteOnly))
        return false;
    std::array<char, 64 * 1024> block;
    while (const qint64 size = input.read(block.data(), block.size())) {
        if (size < 0 || output.write(block.data(), size) != size)
            return false;
    }
    // QSaveFile commits even when writing out its own buffer fails.
    return output.flush() && output.commit();
}

bool CVxSystemAppHelper::MoveFile(const CVxString& source, const CVxString& target)
{
    if (IVxAppHelperCallback::MoveFile(source, target))
        return true;
    const bool crossesFileSystems = errno == EXDEV;
    return crossesFileSystems && CopyFile(source, target) && DeleteFile(source);
}

bool CVxSystemAppHelper::DeleteFile(const CVxString& path)
{
    return unlink(ToNarrowPath(path).c_str()) == 0;
}
