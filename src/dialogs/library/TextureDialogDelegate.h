#pragma once

#include "foundation/graphics/Appearance.h"

/// Receives the choice of the texture library dialog, before that closes.
class CVxTextureDialogDelegate {
public:
    virtual ~CVxTextureDialogDelegate() = default;

    /// `tileWidth` is in the project's unit, and 0 when none is given.
    virtual void OnTextureChosen(const CVxString& path, double tileWidth, EVxTextureFlags flags,
                                 const CVxString& itemId) = 0;
};
