#pragma once

/// 0 for a key that the engine has no code for.
[[nodiscard]] int QtKeyToEngineKey(int key);
