#include "view3d/ViewerHost.h"

#include "foundation/system/FileAssociation.h"

namespace {

constexpr char kCortonaKey[] = "Software\\ParallelGraphics\\Cortona";
constexpr char kCortonaDefaultsKey[] = "Software\\ParallelGraphics\\Cortona\\Default";
constexpr char kRendererHints[] = "RendererHints";
constexpr uint32_t kUnwantedHint = 1u << 20;

constexpr const char* kContactKeys[] = {
    "Software\\Bitmanagement Software\\BS Contact VRML",
    "Software\\Bitmanagement Software\\BS Contact VRML/X3D",
};

IVxViewerHost* g_host = nullptr;

} // namespace

bool IVxViewerHost::HasProgramFor(const CVxString& path)
{
    return HasAssociatedProgram(path);
}

IVxViewerHost& GetViewerHost()
{
    static IVxViewerHost plain;
    return g_host ? *g_host : plain;
}

void SetViewerHost(IVxViewerHost* host)
{
    g_host = host;
}

bool DetectVrmlPlugin(const CVxString& sampleScene)
{
    IVxViewerHost& host = GetViewerHost();
    if (host.HasRegistryKey(EVxRegistryRoot::CurrentUser, kCortonaKey)) {
        if (const auto hints = host.ReadRegistryNumber(kCortonaDefaultsKey, kRendererHints))
            host.WriteRegistryNumber(kCortonaDefaultsKey, kRendererHints, *hints & ~kUnwantedHint);
        return true;
    }
    const auto isInstalled = [&](const char* key) { return host.HasRegistryKey(EVxRegistryRoot::LocalMachine, key); };
    return std::any_of(std::begin(kContactKeys), std::end(kContactKeys), isInstalled) ||
           host.HasProgramFor(sampleScene);
}
