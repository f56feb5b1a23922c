#pragma once

#include "foundation/text/String.h"

#include <cstddef>
#include <cstdint>

// What every fuzz target shares: a private home, a Qt application without a screen, and the input as a file.

/// Points the per-user folders into a temporary home and makes the application; call it from LLVMFuzzerInitialize.
/// With `widgets` the application is a QApplication, for targets whose code reaches the widget layers.
void InitFuzzing(int* argc, char*** argv, bool widgets = false);

/// Writes the input to a file of that name in a folder of the process, and answers its full path.
CVxString WriteFuzzInput(const uint8_t* data, size_t size, const char* name);

/// A folder of the process, with a closing "/".
CVxString GetFuzzFolder();
