#pragma once

/// The first frame and the following ones of the 3D engine, on a furnished floor of 1,000 objects.
void RegisterEngineBenchmarks();
