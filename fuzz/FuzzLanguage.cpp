// A language file (".lng"), found in its folder, selected, and asked for texts.
#include "FuzzSupport.h"
#include "foundation/text/Localize.h"

#include <QDir>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    InitFuzzing(argc, argv);
    QDir().mkpath((GetFuzzFolder() + "lang").ToQString());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const CVxString path = WriteFuzzInput(data, size, "lang/Fuzz.lng");
    CVxLocalize localize;
    if (localize.ScanLanguageFiles(GetFuzzFolder() + "lang")) {
        (void)localize.SelectLanguage(0);
        CVxString text;
        for (int item = 0; item < 8; ++item) {
            (void)localize.TryGetString("Messages", item, text);
            (void)localize.GetString("MainMenu", item, "English");
        }
        (void)localize.GetLanguageCount();
        (void)localize.GetHelpFile();
    }
    return 0;
}
