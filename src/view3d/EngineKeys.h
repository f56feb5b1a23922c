#pragma once

/// 0 for a key that the engine has no code for.
int QtKeyToEngineKey(int key);
