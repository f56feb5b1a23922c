#pragma once

#include "foundation/geometry/Numeric.h"
#include "foundation/graphics/Appearance.h"

class QWidget;
struct CVxColorPickData;

/// Receives the colour picker's result on OK, while the picker is still open.
class CVxColorDialogDelegate {
public:
    virtual void OnColorChosen(const CVxColorPickData& result) = 0;

protected:
    ~CVxColorDialogDelegate() = default;
};

enum class EVxColorPickFlag {
    PlainTextureLabel = 1, ///< The texture shows on the plan too, so its label lacks " (3D)".
    ForceTiling = 2,       ///< A texture is always tiled.
    RightAnglesOnly = 4,   ///< The texture turns by 0 or 90 degrees only.
    NoTiling = 8,
};
Q_DECLARE_FLAGS(EVxColorPickFlags, EVxColorPickFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(EVxColorPickFlags)

enum class EVxStyleKind { Line = 0, Fill = 1 };

/// The request that opens the colour picker, and its result.
struct CVxColorPickData {
    static constexpr double kMixedLineThickness = SentinelValue(EVxSentinel::Differs);

    uint32_t Color = kColorBlack;
    int Transparency = 0;     ///< Percent; `kMixedNumber` when the edited objects differ.
    int Style = 0;            ///< A fill or line style, by `StyleKind`; -1 for none.
    double LineThickness = 1; ///< 1, 2, 4, 7 or `kMixedLineThickness`.
    CVxString TexturePath;
    CVxAppearance Appearance;

    // The parts that the picker shows and returns besides the colour.
    bool UseTransparency = false;
    bool UseStyle = false;
    bool UseLineThickness = false;
    bool UseTexture = false;
    bool UseAppearance = false;

    CVxString Title; ///< What is being coloured.
    EVxColorPickFlags Flags;
    EVxStyleKind StyleKind = EVxStyleKind::Fill;
    uint32_t HatchColor = kColorUnset;          ///< For the preview of hatched fills.
    CVxColorDialogDelegate* Delegate = nullptr; ///< When set, it gets the result instead of this record.
    QWidget* Opener = nullptr;                  ///< Comes back unchanged, so one delegate can serve several buttons.
};
