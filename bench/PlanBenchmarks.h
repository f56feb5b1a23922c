#pragma once

class QString;

/// Open, save, paint, hover, drag, undo, select all and scene writing, on the real window at each size of the house.
void RegisterPlanBenchmarks();
/// Saves pictures of the plan view of the middle house after typical steps into that folder, to compare builds.
bool WritePlanPictures(const QString& folder);
/// Saves each house as it opens and writes its 3D scene twice into that folder, then saves it again, to compare builds.
bool WriteHouseFiles(const QString& folder);
/// Prints the resident memory with the middle house open, with its undo steps, and every 10,000 of that many
/// scripted edits.
bool ReportMemory(int edits);
