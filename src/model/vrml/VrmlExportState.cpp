#include "model/vrml/VrmlExportState.h"

bool CVxVrmlExportState::Look::operator==(const Look& other) const
{
    return EmissiveColor == other.EmissiveColor && MatSpecular == other.MatSpecular &&
           MatShininess == other.MatShininess && Appearance.LooksLike(other.Appearance);
}

CVxVrmlExportState& GetVrmlExportState()
{
    static CVxVrmlExportState state;
    return state;
}

void ResetVrmlExportState()
{
    GetVrmlExportState() = {};
}

int NextVrmlDefNumber()
{
    return ++GetVrmlExportState().DefCounter;
}

int NextVrmlFrameNumber()
{
    return ++GetVrmlExportState().FrameCounter;
}

int NextVrmlSoundNumber()
{
    return ++GetVrmlExportState().SoundCounter;
}

CVxStringA MakeVrmlPartDefUse(const CVxStringA& node)
{
    CVxStringA& name = GetVrmlExportState().PartNames[node];
    if (!name.IsEmpty())
        return "USE " + name;
    name.Format("VX_PART%d", NextVrmlDefNumber());
    return "DEF " + name + " " + node;
}

void AppendVrmlSceneTail(const CVxStringA& text)
{
    GetVrmlExportState().SceneTail += text;
}

CVxStringA GetVrmlSceneTail()
{
    return GetVrmlExportState().SceneTail;
}
