// A swatch book (".vnswatch"), and the lookups that the colour dialog makes in it.
#include "FuzzSupport.h"
#include "library/ColorSwatch.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    InitFuzzing(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CVxColorSwatch book;
    book.LoadFromFile(WriteFuzzInput(data, size, "book.vnswatch"));
    for (const CVxString& group : book.GetGroups())
        (void)book.FindNearestColor(0x808080, group);
    (void)book.FindNearestColor(0x204060, {});
    (void)book.IsOfferedIn("DE");
    return 0;
}
