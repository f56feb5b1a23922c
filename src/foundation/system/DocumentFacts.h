#pragma once

#include "foundation/graphics/BitmapRef.h"
#include "foundation/text/String.h"
#include "foundation/text/Units.h"

#include <QSize>

/// How to come to a picture of the open project reduced to fit a square of some size.
struct CVxResizedPicturePlan {
    /// The file to decode: a ready-made copy, or the picture itself; empty when the project does not know the picture.
    CVxString Source;
    /// Where to write the reduced picture as the project's copy; empty when the source already has the size.
    CVxString Copy;
    QSize Size; ///< Of the reduced picture.
};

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
    /// How GetResizedPicture would come to the picture, for another thread to do it in its place. Asked on the GUI
    /// thread only.
    [[nodiscard]] virtual CVxResizedPicturePlan PlanResizedPicture(const CVxString& /*path*/, int /*size*/) const
    {
        return {};
    }
    /// Takes a copy written as a plan asked into the open project's ready-made copies; false when the project wants
    /// it no longer, for example because it was closed meanwhile. Asked on the GUI thread only.
    [[nodiscard]] virtual bool AddResizedPicture(const CVxString& /*path*/, const CVxString& /*copy*/,
                                                 QSize /*size*/) const
    {
        return false;
    }
};

[[nodiscard]] const IVxDocumentFacts& GetDocumentFacts();
/// `facts` is not owned; null brings back the defaults.
void SetDocumentFacts(const IVxDocumentFacts* facts);
