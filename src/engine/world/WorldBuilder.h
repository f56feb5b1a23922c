#pragma once

#include "engine/Warnings.h"
#include "engine/world/World.h"

/// Loads a VRML scene. Whatever is broken or missing is left out with a warning, and the rest is kept.
///
/// Models, which are the instances of prototypes and inlined files, contribute only their shapes: lights, sky,
/// viewpoints, links and sounds count only where they stand in the scene itself. No script is run.
CVxWorld LoadWorld(const QString& path, CVxWarnings& warnings);
