#pragma once

class CVxProject;
class CVxVrmlContext;

/// The file's header and the background: sky, horizon and sky box.
void WriteVrmlBackground(CVxVrmlContext& context, const CVxProject& project);

/// The lamps around the plan and, with sun shadows, the sun. `topHeight` is in scene units.
void WriteVrmlLights(CVxVrmlContext& context, CVxProject& project, double topHeight);
