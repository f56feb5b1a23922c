// A container read on its own: every entry unpacked into a folder of the process, nothing outside it, and nothing
// left when it is refused.
#include "FuzzSupport.h"
#include "foundation/ini/CompressedFileReader.h"
#include "foundation/ini/IniFileReader.h"

#include <QDir>

#include <cstdlib>

namespace {

// The entries are unpacked three folders down, so that a name that climbs out of its folder shows up as a stranger
// in one of the folders above.
const char* const kLevels[] = {"a", "b", "c"};

CVxString TargetFolder()
{
    return GetFuzzFolder() + "unpack/a/b/c/";
}

void CheckNothingClimbedOut()
{
    QString folder = (GetFuzzFolder() + "unpack").ToQString();
    for (const char* level : kLevels) {
        const QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        if (names != QStringList{level})
            std::abort();
        folder += QStringLiteral("/") + level;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    InitFuzzing(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const CVxString path = WriteFuzzInput(data, size, "container.vnp");
    QDir(TargetFolder().ToQString()).removeRecursively();
    QDir().mkpath(TargetFolder().ToQString());
    {
        CVxIniFileReader reader(path);
        // A container that is refused takes back whatever it unpacked.
        if (reader.IsOpen() && reader.SkipToFirstSection() && ExtractContainer(reader, TargetFolder()).IsEmpty() &&
            !QDir(TargetFolder().ToQString()).isEmpty())
            std::abort();
    }
    CheckNothingClimbedOut();
    return 0;
}
