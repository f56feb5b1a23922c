#pragma once

#include "engine/Warnings.h"
#include "engine/vrml/VrmlNode.h"

/// Reads the structure of one VRML 2.0 file, whose text must live in `store`. A fault gives a warning and ends the
/// reading, and all statements that were complete by then are kept. The addresses of the scene file itself may name
/// any local file.
CVxVrmlFile ParseVrml(std::string_view text, const QString& path, CVxVrmlStore& store, CVxWarnings& warnings,
                      bool isScene = false);
