#pragma once

class CVxProject;
class CVxVrmlContext;
struct CVxViewpoint;

// Each viewpoint comes with the way of moving that starts when it is chosen. Heights are in scene units.

/// `number` counts the project's viewpoints from 1, and `footHeight` is where the viewer stands.
void WriteVrmlViewpoint(CVxVrmlContext& context, const CVxViewpoint& viewpoint, int number, double footHeight);

/// The views from above the four sides and the centre of the plan.
void WriteVrmlStandardViewpoints(CVxVrmlContext& context, const CVxProject& project, double topHeight);
