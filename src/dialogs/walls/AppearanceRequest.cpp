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
    if (CVxColorPickerLabel* swatch = TakeChosenColor(result))
        SetAppearanceSwatch(swatch, result.Appearance);
}

CVxColorPickData MakeSwatchRequest(CVxColorDialogDelegate& delegate, CVxColorPickerLabel* swatch,
                                   std::initializer_list<CVxSwatchCaption> captions)
{
    CVxColorPickData request;
    request.Color = swatch->Color;
    request.Delegate = &delegate;
    request.Opener = swatch;
    for (const auto& [target, caption] : captions) {
        if (target == swatch)
            request.Title = caption->property("text").toString();
    }
    return request;
}

CVxColorPickerLabel* TakeChosenColor(const CVxColorPickData& result)
{
    auto* swatch = qobject_cast<CVxColorPickerLabel*>(result.Opener);
    if (swatch)
        swatch->Color = result.Color;
    return swatch;
}
