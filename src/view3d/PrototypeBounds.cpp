#include "view3d/PrototypeBounds.h"

#include "foundation/system/AppHelperCallback.h"
#include "foundation/system/FileStream.h"
#include "foundation/system/Folders.h"
#include "model/vrml/VrmlUrl.h"
#include "scene/VrmlText.h"
#include "view3d/EngineLibrary.h"
#include "widgets/Shell.h"

#include <QFile>
#include <QScopeGuard>

namespace {

constexpr int kProbeSize = 256;

/// What the engine told of the probe: the bound of a model that it left out for its size. The engine runs on the
/// GUI thread only.
int g_probeTriangleBound = 0;

int OnProbeEvent(int code, int first, int /*second*/, const char* /*text*/)
{
    if (code != kEngineEventModelTooLarge)
        return 0;
    g_probeTriangleBound = first;
    return 1;
}

/// A scene of one instance of the prototype.
[[nodiscard]] CVxStringA MakeProbe(const CVxString& path, const CVxString& prototype, bool withAppearance)
{
    CVxStringA address = MakeFileUrl(path);
    // The engine takes the name after "#" as it stands, so it is only kept from ending the string.
    if (!prototype.IsEmpty())
        address += "#" + EscapeVrmlString(prototype);
    return CVxStringA::Formatted("#VRML V2.0 utf8\nEXTERNPROTO Model [%s] \"%s\"\nModel{}\n",
                                 withAppearance ? "field SFNode appearance" : "", address);
}

} // namespace

bool GetVrmlPrototypeBoundingBox(const CVxString& path, const CVxString& prototype, bool withAppearance, float& minX,
                                 float& maxX, float& minY, float& maxY, float& minZ, float& maxZ, int* triangleBound)
{
    if (triangleBound)
        *triangleBound = 0;
    const CVxString folder = GetPrivateTempPath();
    const CVxString probePath = folder + "Vintor_ProtoTest.wrl";
    const CVxStringA probe = MakeProbe(path, prototype, withAppearance);
    if (path.IsEmpty() || folder.IsEmpty() || !WriteBufferToFile(probe.c_str(), probe.GetLength(), probePath))
        return false;

    GetShell().Close3dViewer();
    const CVxEngineLibrary& engine = Engine();
    const auto cleanUp = qScopeGuard([&] {
        engine.CGE_Close();
        QFile::remove(probePath.ToQString());
    });
    IVxAppHelperCallback& helper = GetAppHelper();
    float box[6] = {};
    g_probeTriangleBound = 0;
    try {
        if (!engine.ConfirmLoaded(nullptr) || !engine.CGE_Open(kEngineOpenWithWarnings, kProbeSize, kProbeSize,
                                                               helper.ToNarrowPath(GetLocalAppDataPath()).c_str()))
            return false;
        engine.CGE_SetLibraryCallbackProc(OnProbeEvent);
        const bool isLoaded = engine.CGE_LoadSceneFromFile(helper.ToNarrowPath(probePath).c_str());
        if (triangleBound)
            *triangleBound = g_probeTriangleBound;
        if (!isLoaded || g_probeTriangleBound > 0 ||
            !engine.CGE_GetBoundingBox(&box[0], &box[1], &box[2], &box[3], &box[4], &box[5]))
            return false;
    } catch (const std::exception&) {
        return false;
    }
    std::tie(minX, maxX, minY, maxY, minZ, maxZ) = std::tie(box[0], box[1], box[2], box[3], box[4], box[5]);
    return true;
}
