// A VRML scene loaded by the 3D engine, measured but not drawn.
#include "FuzzSupport.h"
#include "engine/EngineApi.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    InitFuzzing(argc, argv);
    CGE_Open(0, 320, 240, "");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const CVxString path = WriteFuzzInput(data, size, "scene.wrl");
    if (CGE_LoadSceneFromFile(path.ToQString().toUtf8().constData())) {
        float box[6];
        (void)CGE_GetBoundingBox(&box[0], &box[1], &box[2], &box[3], &box[4], &box[5]);
    }
    return 0;
}
