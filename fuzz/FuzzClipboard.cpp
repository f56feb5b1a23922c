// Clipboard text pasted into the plan, or with the first byte odd into the wall editor.
#include "FuzzDocument.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    InitFuzzing(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    CVxFuzzDocument& fuzz = GetFuzzDocument();
    const bool walls = (data[0] & 1) != 0;
    const CVxString text(QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<int>(size - 1)));
    if (walls)
        fuzz.doc.SetWallEditing(true);
    fuzz.doc.PasteText(text);
    if (walls)
        fuzz.doc.SetWallEditing(false);
    fuzz.Reset();
    return 0;
}
