#pragma once

#include "foundation/text/String.h"

/// Whether the desktop names a program for files with this one's extension.
[[nodiscard]] bool HasAssociatedProgram(const CVxString& path);
