#include "core/AppDoc.h"
#include "scene/SceneWriter.h"

bool CVxAppDoc::ExportVrmlScene(const CVxString& path, const CVxStringA& libraryAddress, bool pluginVariant,
                                bool savedViewpoints, const CVxString& textureFolder)
{
    EnsureStartViewpoint();
    const auto getFootHeight = [this](const CVxViewpoint& viewpoint) {
        const auto [x, y] = viewpoint.Position;
        return viewpoint.AutoHeight ? GetSurfaceZAt(x, y, viewpoint.Floor) : viewpoint.Height;
    };
    return WriteVrmlScene(path, Project, RoomModel,
                          {libraryAddress, pluginVariant, savedViewpoints, textureFolder, getFootHeight});
}
