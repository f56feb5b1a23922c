#include "dialogs/objprops/AdvancedValues.h"

#include "dialogs/objprops/PartFields.h"
#include "model/parts/Part.h"
#include "widgets/MergeFields.h"

namespace {

constexpr int kMaxEmission = 255;
constexpr int kMaxShininess = 100;

constexpr float CVxPart::*kBoxValues[] = {&CVxPart::WrlProtoWidth, &CVxPart::WrlProtoHeight, &CVxPart::WrlProtoZHeight,
                                          &CVxPart::WrlProtoOffX,  &CVxPart::WrlProtoOffY,   &CVxPart::WrlProtoOffZ};
constexpr CVxString CVxPart::*kTexts[] = {&CVxPart::SoundClip, &CVxPart::Lib3DImgPng, &CVxPart::WrlProto,
                                          &CVxPart::WrlPrototype};

template <typename Number>
void MergeNumber(Number& merged, Number other)
{
    if (merged != other)
        merged = static_cast<Number>(kDifferingDouble);
}

template <typename Number>
void ApplyNumber(Number value, Number& target)
{
    if (value != kDifferingDouble)
        target = value;
}

void ApplyLevel(int value, int highest, int& target)
{
    if (value >= 0 && value <= highest)
        target = value;
}

} // namespace

void MergeAdvancedValues(CVxPart& values, const CVxPart& other)
{
    MergeNumber(values.Rotation3D, other.Rotation3D);
    MergeNumber(values.Lib3DImgIdx, other.Lib3DImgIdx);
    MergeNumber(values.EmissiveColor, other.EmissiveColor);
    MergeNumber(values.MatShininess, other.MatShininess);
    if (values.MatSpecular != other.MatSpecular)
        values.MatSpecular = kColorUnset;
    for (const auto value : kBoxValues)
        MergeNumber(values.*value, other.*value);
    for (const auto text : kTexts) {
        if (values.*text != other.*text)
            values.*text = kDifferingText;
    }
}

void ApplyAdvancedValues(const CVxPart& values, CVxPart& target, bool multiple)
{
    if (target.IsOfKind(EVxPartKind::CanTilt))
        ApplyNumber(values.Rotation3D, target.Rotation3D);
    ApplyNumber(values.Lib3DImgIdx, target.Lib3DImgIdx);
    ApplyLevel(values.EmissiveColor, kMaxEmission, target.EmissiveColor);
    ApplyLevel(values.MatShininess, kMaxShininess, target.MatShininess);
    if (values.MatSpecular != kColorUnset)
        target.MatSpecular = values.MatSpecular;
    for (const auto value : kBoxValues)
        ApplyNumber(values.*value, target.*value);
    for (const auto text : kTexts) {
        if (!IsDifferingText(values.*text, multiple))
            target.*text = values.*text;
    }
}
