// A texture library (".vntl").
#include "FuzzSupport.h"
#include "library/TextureLibraryFile.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    InitFuzzing(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    (void)ReadTextureLibraryFile(WriteFuzzInput(data, size, "textures.vntl"));
    return 0;
}
