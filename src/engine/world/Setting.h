#pragma once

#include "engine/vrml/VrmlLoader.h"
#include "engine/world/World.h"

/// Readers for the nodes that set the stage: lights, sky, viewpoints and navigation.

CVxLight ReadLight(const CVxVrmlNode& node, const QMatrix4x4& toWorld);
CVxSun ReadSun(const CVxVrmlNode& node, const QMatrix4x4& toWorld);
CVxSky ReadSky(const CVxVrmlNode& node, CVxVrmlLoader& loader);
CVxViewpoint ReadViewpoint(const CVxVrmlNode& node, const QMatrix4x4& toWorld);
CVxNavigationInfo ReadNavigationInfo(const CVxVrmlNode& node);
