#include "dialogs/walls/AppearanceRequest.h"

#include "core/AppDoc.h"
#include "widgets/ColorPickerLabel.h"

void RequestAppearance(CVxColorDialogDelegate& delegate, CVxColorPickerLabel* swatch, const QLabel* caption,
                       const CVxAppearance& appearance, const CVxSurfaceChoices& choices)
{
    CVxColorPickData data;
    data.Delegate = &delegate;
    data.Opener = swatch;
    data.Title = caption->text();
    data.Appearance = appearance;
    data.UseAppearance = true;
    data.UseTransparency = choices.Transparency;
    data.Flags = choices.Flags;
    CVxAppDoc::GetInstance().ChooseAppearance(data);
}

void ShowChosenAppearance(const CVxColorPickData& result)
{
    if (auto* swatch = qobject_cast<CVxColorPickerLabel*>(result.Opener)) {
        swatch->Color = result.Color;
        SetAppearanceSwatch(swatch, result.Appearance);
    }
}
