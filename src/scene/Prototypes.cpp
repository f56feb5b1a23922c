#include "scene/Prototypes.h"

#include "foundation/text/Encoding.h"
#include "model/parts/Part.h"
#include "model/vrml/VrmlContext.h"
#include "model/vrml/VrmlExportState.h"
#include "model/vrml/VrmlUrl.h"
#include "scene/VrmlText.h"

namespace {

constexpr char kFillFields[] = "field SFNode appearance";
constexpr char kFillAndFrontFields[] = "field SFNode appearance field SFNode appearanceFront";
constexpr char kPictureFields[] = "field SFNode texture";
constexpr char kFoldingDoorFields[] =
    "field SFRotation OpenRot field SFFloat ClosedRot field SFVec3f scale field SFRotation OpenRot2"
    " field SFVec3f shift2 field MFNode doormodel field MFNode handlemodel";
constexpr char kSectionalDoorFields[] =
    "field SFRotation OpenRot field SFFloat ClosedRot field SFVec3f scale field SFVec3f shift2 field SFNode appearance";

constexpr std::pair<const char*, const char*> kStandardPrototypes[] = {
    {"UserPicLibraryObject93", kPictureFields},
    {"UserPicLibraryObject171", kPictureFields},
    {"UserPicLibraryObject172", kPictureFields},
    {"UserPicLibraryObject267", kPictureFields},
    {"OverlayLibraryObject267", "field SFNode appearance field SFNode texture"},
    {"UserPicLibraryObject276", kPictureFields},
    {"BBoxRect", "field SFNode geom"},
    {"Ellipse_LowPoly", kFillFields},
    {"TriWall", "field SFNode appearL field SFNode appearR field MFVec3f points field MFVec2f texPoints"},
    {"OpenDoorST", "field SFRotation OpenRot field SFFloat ClosedRot field SFVec3f scale field MFNode doormodel"
                   " field MFNode handlemodel"},
    {"SlidingDoorST", "field SFVec3f OpenRot field SFFloat ClosedRot field SFVec3f scale field MFNode doormodel"
                      " field MFNode handlemodel"},
    {"FoldingDoorST", kFoldingDoorFields},
    {"FoldingDoorST3", kFoldingDoorFields},
    {"FoldingDoorST4", kFoldingDoorFields},
    {"GarageDoor", "field SFRotation OpenRot field SFFloat ClosedRot field SFVec3f scale field SFNode appearance"},
    {"GarageDoor1", kSectionalDoorFields},
    {"GarageDoor2", kSectionalDoorFields},
    {"WindowSub0", "field SFNode appearance field SFColor colorW"},
};

constexpr EVxPartType kLastBasicShape = EVxPartType::Arrow;

[[nodiscard]] CVxStringA GetShapeName(EVxPartType type)
{
    return WStrToUtf8(PartTypeToKeyword(type));
}

[[nodiscard]] const char* GetAppearanceFields(const CVxPart& part)
{
    return part.IsOfKind(EVxPartKind::HasFrontAppearance) ? kFillAndFrontFields : kFillFields;
}

void Declare(CVxVrmlContext& context, const CVxStringA& name, const char* fields, const CVxStringA& address)
{
    context.WriteFormatted("EXTERNPROTO %s [%s] \"%s\"\r\n", name, fields, address);
}

void DeclareFromLibrary(CVxVrmlContext& context, const CVxStringA& name, const char* fields)
{
    Declare(context, name, fields, context.PrototypePrefix + name);
}

CVxStringA DeclareImportedPrototype(const CVxPart& part, CVxVrmlContext& context)
{
    const char* fields = part.WrlProtoStd ? GetAppearanceFields(part) : "";
    const CVxString fragment = part.WrlPrototype.IsEmpty() ? CVxString() : "#" + part.WrlPrototype;
    auto& imported = GetVrmlExportState().ImportedPrototypes;
    // The fields belong to the key: one file may serve a part that hands it its appearance and one that does not,
    // and each needs a declaration that matches its instances.
    CVxStringA& name = imported[part.WrlProto + fragment + "\n" + fields];
    if (name.IsEmpty()) {
        const CVxStringA address = MakeVrmlUrl(part.WrlProto, &context);
        name = address.IsEmpty() ? kBoxPrototype : CVxStringA::Formatted("Imported%d", imported.size());
        if (!address.IsEmpty())
            Declare(context, name, fields, address + EscapeVrmlString(fragment));
    }
    return name;
}

} // namespace

void DeclareVrmlStandardPrototypes(CVxVrmlContext& context)
{
    for (int type = 0; type <= static_cast<int>(kLastBasicShape); ++type)
        DeclareFromLibrary(context, GetShapeName(static_cast<EVxPartType>(type)), kFillFields);
    for (const auto& [name, fields] : kStandardPrototypes)
        DeclareFromLibrary(context, name, fields);
    for (int type = 0; type < GetHandleTypeCount(EVxPartType::Door, LibObj::kNone); ++type)
        DeclareFromLibrary(context, "DoorHandleModel" + CVxStringA(type), kFillFields);
}

CVxStringA DeclareVrmlPartPrototype(const CVxPart& part, CVxVrmlContext& context)
{
    if (!part.WrlProto.IsEmpty())
        return DeclareImportedPrototype(part, context);
    if (part.LibObjID == LibObj::kNone)
        return part.Type <= kLastBasicShape ? GetShapeName(part.Type) : kBoxPrototype;
    if (part.LibObjID < 0 || part.LibObjID >= CVxVrmlExportState::kLibraryPrototypeCount || part.IsComplexObject())
        return kBoxPrototype;

    const CVxStringA name = "LibraryObject" + CVxStringA(part.LibObjID);
    auto& declared = GetVrmlExportState().DeclaredLibraryPrototypes;
    if (!declared.test(part.LibObjID)) {
        declared.set(part.LibObjID);
        DeclareFromLibrary(context, name, GetAppearanceFields(part));
    }
    return name;
}

void CVxPart::DeclareVrmlPrototypes(CVxVrmlContext& context) const
{
    // Doors and windows are built from the standard prototypes.
    if (!IsOfKind(EVxPartKind::ShownIn3D) || IsOfKind(EVxPartKind::Door) || Type == EVxPartType::Window)
        return;
    for (const CVxPart& member : SubParts)
        member.DeclareVrmlPrototypes(context);
    DeclareVrmlPartPrototype(*this, context);
}
