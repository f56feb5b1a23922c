// A project file or container, opened as the user opens one, then painted and written as a 3D scene.
#include "FuzzDocument.h"
#include "FuzzSupport.h"
#include "support/TestCanvas.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    InitFuzzing(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CVxFuzzDocument& fuzz = GetFuzzDocument();
    const CVxString path = WriteFuzzInput(data, size, "project.vnp");
    if (fuzz.doc.OpenProject(path)) {
        CVxTestCanvas canvas(320, 240);
        const EVxDrawFlags flags = EVxDrawFlag::Captions | EVxDrawFlag::Markers | EVxDrawFlag::Textures |
                                   EVxDrawFlag::Grid | EVxDrawFlag::GridLabels;
        fuzz.doc.PaintPlan(canvas.DC(), 0, 0, {0, 0, 320, 240}, flags);
        // VINTORA_FUZZ_SCENE keeps the scene, which makes seeds for the engine's target.
        const QByteArray kept = qgetenv("VINTORA_FUZZ_SCENE");
        const CVxString scene = kept.isEmpty() ? GetFuzzFolder() + "scene.wrl" : CVxString(QString::fromUtf8(kept));
        (void)fuzz.doc.ExportVrmlScene(scene, "", false, true, {});
    }
    fuzz.Reset();
    return 0;
}
