// The options file, read at start-up and written back.
#include "FuzzSupport.h"
#include "foundation/system/Folders.h"
#include "foundation/system/Options.h"

#include <QDir>
#include <QFileInfo>

namespace {

/// Where the options live.
CVxString GetOptionsFile()
{
    return GetRoamingAppDataPath() + "config.ini";
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    InitFuzzing(argc, argv);
    QDir().mkpath(QFileInfo(GetOptionsFile().ToQString()).path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QFile file(GetOptionsFile().ToQString());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("Cannot write the options file");
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    file.close();
    CVxOptions& options = *CVxOptions::GetInstance();
    options = {};
    options.Load();
    (void)options.Save();
    return 0;
}
