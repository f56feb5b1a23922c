#pragma once

#include "foundation/text/String.h"

class CVxVrmlContext;

/// Percent-encodes a file's address, in which "%" is a character like any other.
[[nodiscard]] CVxStringA EncodeVrmlPath(const CVxStringA& path);

/// The address of a picture, sound or model, safe to stand between quotation marks; empty for a missing file.
/// With a texture folder in the context the file is copied there and addressed relatively.
CVxStringA MakeVrmlUrl(const CVxString& path, CVxVrmlContext* context);

/// "file://" and the path, encoded likewise.
[[nodiscard]] CVxStringA MakeFileUrl(const CVxString& path);
