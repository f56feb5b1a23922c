#pragma once

/// Open, save, paint, hover, drag, undo, select all and scene writing, on the real window at each size of the house.
void RegisterPlanBenchmarks();
