// An object library (".vnl"), plain or as a container.
#include "FuzzSupport.h"
#include "library/LibraryFile.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    InitFuzzing(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const CVxString path = WriteFuzzInput(data, size, "objects.vnl");
    CVxLibraryFile library;
    if (library.Load(path))
        (void)library.Save(GetFuzzFolder() + "saved.vnl", true);
    library.UnpackFolder.Delete();
    return 0;
}
