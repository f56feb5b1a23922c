#include "foundation/graphics/Bitmap.h"
#include "foundation/ini/IniFileReader.h"
#include "foundation/system/Folders.h"
#include "foundation/system/Options.h"
#include "foundation/system/StoredPath.h"
#include "model/ModelContext.h"
#include "model/parts/Part.h"

namespace {

// The last file version that needs each conversion.
constexpr int kLastVersionWithoutModelFiles = 499;
constexpr int kLastVersionWithOneTexture = 600;
constexpr int kLastVersionWithoutHandles = 700;
constexpr int kLastVersionWithPrototypeInPath = 704;
constexpr int kLastVersionWithoutMaterials = 829;
constexpr int kLastVersionWithoutFrames = 849;
constexpr int kLastVersionWithUnpaintedDoors = 955;

/// A ZHeight that asks for the usual height of the object.
constexpr double kAutomaticZHeight = -1;

/// Calls `visit` with every style value that a member can inherit, and its counterpart in `other`.
template <typename Visit>
void ForEachStyle(CVxPart& part, const CVxGroupStyle& other, Visit visit)
{
    visit(part.LineColor, other.LineColor);
    visit(part.TextColor, other.TextColor);
    visit(part.AppearFill.Main.Color, other.AppearFill.Main.Color);
    visit(part.LineStyle, other.LineStyle);
    visit(part.FillStyle, other.FillStyle);
    visit(part.EmissiveColor, other.EmissiveColor);
    visit(part.MatSpecular, other.MatSpecular);
    visit(part.MatShininess, other.MatShininess);
}

void MarkStylesUnset(CVxPart& part)
{
    ForEachStyle(part, {}, [](auto& value, auto other) { value = static_cast<decltype(other)>(kColorUnset); });
}

[[nodiscard]] double GetUsualZHeight(const CVxPart& part)
{
    if (part.LibObjID > 0) {
        if (const double height = GetModelContext().GetLibraryObjectZHeight(part.LibObjID); height != kAutomaticZHeight)
            return height;
    }
    if (part.Type == EVxPartType::Window)
        return 130;
    return part.Type == EVxPartType::Door ? 195 : 100;
}

/// A square door has the square of its swing as its size, and needs the depth of a leaf.
void RepairSquareDoor(CVxPart& part, int version)
{
    if (part.Type != EVxPartType::Door || part.Width != part.Height)
        return;
    part.Height = 3;
    // Newer files hold a colour that the user chose for the door, and the repair keeps it.
    if (version <= kLastVersionWithUnpaintedDoors)
        part.AppearFill.Main.Color = 0xFDFDFD;
}

void SplitPrototypeFromPath(CVxPart& part)
{
    if (const int mark = part.WrlProto.Find(QChar('#')); mark >= 0) {
        part.WrlPrototype = part.WrlProto.Mid(mark + 1);
        part.WrlProto = part.WrlProto.Left(mark);
    }
}

void ResolvePaths(CVxPart& part, const CVxIniFileReader& reader)
{
    // An overlay is used where it lies and travels in a save only from a work folder, so only there does the file
    // need to be one that the document may reach.
    if (!part.OverlayTexture.IsEmpty()) {
        const CVxString overlay = MakeAbsolutePath(part.OverlayTexture, reader.GetFolder());
        part.OverlayTexture = IsPathInFolder(overlay, GetProjUnpackPath())
                                  ? ResolveStoredPath(part.OverlayTexture, reader.GetFolder())
                                  : overlay;
    }
    for (CVxString* path : {&part.Lib3DImgPng, &part.WrlProto, &part.SoundClip}) {
        if (!path->IsEmpty())
            *path = reader.ResolvePath(*path);
    }
}

void MoveTextureToFront(CVxPart& part)
{
    CVxColorTexture& fill = part.AppearFill.Main;
    CVxColorTexture& front = part.AppearFront.Main;
    if (IsColorOff(front.Color))
        return;
    part.FrontColorEnable = true;
    front.Transparency = fill.Transparency;
    front.TexturePath = std::exchange(fill.TexturePath, {});
}

void AddFrame(CVxPart& part, EVxUnit unit)
{
    const bool isWindow = part.Type == EVxPartType::Window;
    const bool alwaysHasFront = part.IsOfKind(EVxPartKind::AlwaysHasFront);
    if (part.IsOfKind(EVxPartKind::DoorOrWindow) && IsNearZero(part.Thickness)) {
        const double centimetres = alwaysHasFront && !isWindow ? 2.54 : 7;
        part.Thickness = RoundToHundredths(ConvertUnits(centimetres, EVxUnit::Centimetre, unit));
    }
    if (isWindow || IsOpenWindow(part.LibObjID))
        part.AppearFill.Main.Color = std::exchange(part.LineColor, kColorBlack);
    if (alwaysHasFront)
        part.AppearFront.Main.Color = kColorBlack;
}

void UpgradeLibraryObjectMaterial(int version, CVxPart& part)
{
    if (version > kLastVersionWithoutMaterials || part.LibObjID <= 0 || part.MatSpecular != 0 ||
        part.MatShininess != CVxPart::kDefaultShininess)
        return;
    if (const auto material = GetModelContext().GetLibraryObjectMaterial(part.LibObjID)) {
        part.MatSpecular = material->MatSpecular;
        part.MatShininess = material->MatShininess;
    }
}

void ConvertOldPart(CVxPart& part, int version, EVxUnit unit)
{
    const int id = part.LibObjID;
    if (version <= kLastVersionWithoutModelFiles && id >= LibObj::kFirstWithModelFile && part.WrlProto.IsEmpty())
        part.WrlProto = GetModelContext().GetLibraryObjectModelFile(id);
    if (version <= kLastVersionWithOneTexture) {
        MoveTextureToFront(part);
        if (part.Type == EVxPartType::Window && id == LibObj::kWallOpening)
            part.Type = EVxPartType::LibraryObject;
    }
    const bool slides = id == LibObj::kSlidingDoorBack || id == LibObj::kSlidingDoorFront || id == LibObj::kPocketDoor;
    if (version <= kLastVersionWithoutHandles && slides)
        part.HandleType = 4;
    if (version <= kLastVersionWithoutFrames)
        AddFrame(part, unit);
    UpgradeLibraryObjectMaterial(version, part);
}

/// Adds what a part of its kind must have, and drops what no part may.
void Complete(CVxPart& part)
{
    if (part.IsOfKind(EVxPartKind::Picture) && part.AppearFill.Main.HasTexture())
        part.Picture = LoadCachedBitmap(part.AppearFill.Main.TexturePath, EVxBitmapKind::Max1024);
    if (part.Type == EVxPartType::MeasLine && (part.AppTag & PartTag::kDistanceLine))
        part.AppTag = 0;
    if (part.IsOfKind(EVxPartKind::HasPayload) && !part.Payload)
        part.Payload = CVxPartPayload::CreateById(part.LibObjID);
    if (part.IsOfKind(EVxPartKind::AlwaysHasFront))
        part.FrontColorEnable = true;
    for (double* length : {&part.PosX, &part.PosY, &part.PosZ, &part.Width, &part.Height, &part.ZHeight}) {
        if (std::abs(*length) > kLargestStoredLength)
            *length = 100;
    }
}

} // namespace

void CVxPart::FillUnsetStyles(bool builtInLibrary)
{
    const CVxOptions& options = *CVxOptions::GetInstance();
    CVxGroupStyle defaults;
    defaults.MatShininess = kDefaultShininess;
    defaults.AppearFill.Main.Color = options.DefFillColor;
    if (builtInLibrary) {
        defaults.LineColor = options.DefLineColor;
        defaults.TextColor = options.DefTextColor;
        defaults.FillStyle = static_cast<EVxFillStyle>(options.DefFillStyle);
    }
    ForEachStyle(*this, defaults, [](auto& value, auto fallback) {
        if (static_cast<uint32_t>(value) == kColorUnset)
            value = fallback;
    });
}

void CVxPart::ReadFromIni(CVxIniFileReader& reader)
{
    Reset();
    MarkStylesUnset(*this);
    reader.ReadSection(this);

    // A member keeps its gaps until its group is complete and passes its own style down.
    if (GroupID == 0 || IsComplexObject())
        FillUnsetStyles(reader.LoadKind == EVxLoadKind::BuiltInLibrary);
    if (LibraryPageMask == 0)
        LibraryPageMask = LibraryPageBit::kUserDefined;
    if (ZHeight == kAutomaticZHeight)
        ZHeight = GetUsualZHeight(*this);
    RepairSquareDoor(*this, reader.FileVersion);
    if (EmissiveColor > 0xFF) // Never the unset marker, which is negative.
        EmissiveColor &= 0xFF;
    if (IsComplexObject())
        RememberGroupStyle();

    if (reader.FileVersion <= kLastVersionWithPrototypeInPath)
        SplitPrototypeFromPath(*this);
    ResolvePaths(*this, reader);
    ConvertOldPart(*this, reader.FileVersion, reader.FileUnit);
    Complete(*this);
    Used = true;
}
