#pragma once

#include "foundation/graphics/BitmapRef.h"
#include "foundation/text/Units.h"

/// What the lowest layer needs to know about the open document. The defaults describe a new project, and hold until
/// the application document installs itself.
class IVxDocumentFacts {
public:
    virtual ~IVxDocumentFacts() = default;

    [[nodiscard]] virtual EVxUnit GetProjectUnit() const { return EVxUnit::Centimetre; }
    /// 1 to 5 for halves down to thirty-seconds of an inch.
    [[nodiscard]] virtual int GetInchesPrecision() const { return 4; }
    /// The picture reduced to fit a square of that size, from the open project's ready-made copies; null without one.
    /// Asked on the GUI thread only.
    [[nodiscard]] virtual CVxBitmapRef GetResizedPicture(const CVxString& /*path*/, int /*size*/) const
    {
        return nullptr;
    }
    /// The file from which GetResizedPicture would load the picture without making a copy: a ready-made copy, or the
    /// picture itself; empty without one. Asked on the GUI thread only.
    [[nodiscard]] virtual CVxString FindResizedPictureFile(const CVxString& /*path*/, int /*size*/) const { return {}; }
};

[[nodiscard]] const IVxDocumentFacts& GetDocumentFacts();
/// `facts` is not owned; null brings back the defaults.
void SetDocumentFacts(const IVxDocumentFacts* facts);
