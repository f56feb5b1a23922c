#pragma once

#include "foundation/text/String.h"

/// Whether the desktop names a program for files with this one's extension.
bool HasAssociatedProgram(const CVxString& path);
