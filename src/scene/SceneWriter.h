#pragma once

#include "foundation/text/String.h"

#include <functional>

class CVxProject;
class CVxRoomModel;
struct CVxViewpoint;

struct CVxSceneSettings {
    CVxStringA LibraryAddress;  ///< Of the prototype library; not yet percent-encoded.
    bool PluginVariant = false; ///< Plain VRML 2.0 for any viewer, without the engine's extensions.
    bool SavedViewpoints = true;
    CVxString TextureFolder; ///< When set, the files that the scene refers to are copied there.
    /// The height above its floor at which a viewpoint stands, in the project's unit.
    std::function<double(const CVxViewpoint&)> GetFootHeight;
};

/// Writes all floors of the project, or its current one, as VRML 2.0. `rooms` are those of the current floor.
/// Wall sides without an appearance get one on the way, which may split the walls. False when the scene is not whole.
[[nodiscard]] bool WriteVrmlScene(const CVxString& path, CVxProject& project, CVxRoomModel& rooms,
                                  const CVxSceneSettings& settings);
