#include "foundation/ini/IniFileReader.h"
#include "foundation/system/GuiThread.h"
#include "model/ModelContext.h"
#include "model/parts/Part.h"

#include <algorithm>
#include <unordered_map>

namespace {

using KeyReader = void (*)(CVxPart& part, const CVxString& value, CVxIniFileReader& reader);

/// Up to this version the key FillColor has the fill colour, whatever AppearFill says.
constexpr int kLastVersionWithFillColor = 719;
constexpr int kLastLibraryPageType = 30;

// A value that cannot be read leaves its member as it is.

template <typename Value>
void Parse(Value& target, const CVxString& value)
{
    if constexpr (std::is_floating_point_v<Value>) {
        const double limit = std::numeric_limits<Value>::max();
        target = static_cast<Value>(std::clamp(ParseIniDouble(value, target), -limit, limit));
    } else {
        target = static_cast<Value>(ParseIniInt(value, static_cast<int>(target)));
    }
}

template <typename Flag>
void Parse(QFlags<Flag>& target, const CVxString& value)
{
    target = QFlag(ParseIniInt(value, static_cast<int>(target)));
}

void Parse(bool& target, const CVxString& value)
{
    target = ParseIniBool(value, target);
}

void Parse(CVxString& target, const CVxString& value)
{
    target = value;
}

template <auto member>
void Read(CVxPart& part, const CVxString& value, CVxIniFileReader&)
{
    Parse(part.*member, value);
}

template <auto member>
void ReadLines(CVxPart& part, const CVxString& value, CVxIniFileReader&)
{
    part.*member = UnescapeLineBreaks(value);
}

template <auto appearance, auto field>
void ReadMainLayer(CVxPart& part, const CVxString& value, CVxIniFileReader&)
{
    Parse((part.*appearance).Main.*field, value);
}

template <auto appearance>
void ReadTexture(CVxPart& part, const CVxString& value, CVxIniFileReader& reader)
{
    (part.*appearance).Main.TexturePath = reader.ResolvePath(value);
}

void ReadType(CVxPart& part, const CVxString& value, CVxIniFileReader&)
{
    part.Type = PartTypeFromKeyword(value);
}

void ReadFont(CVxPart& part, const CVxString& value, CVxIniFileReader&)
{
    if (!part.Font)
        part.Font.emplace();
    part.Font->FromString(value);
}

void ReadFill(CVxPart& part, const CVxString& value, CVxIniFileReader& reader)
{
    const uint32_t color = part.AppearFill.Main.Color;
    part.AppearFill.FromString(value, &reader);
    if (reader.FileVersion <= kLastVersionWithFillColor)
        part.AppearFill.Main.Color = color;
}

void ReadFront(CVxPart& part, const CVxString& value, CVxIniFileReader& reader)
{
    part.AppearFront.FromString(value, &reader);
}

void ReadTransparencyFraction(CVxPart& part, const CVxString& value, CVxIniFileReader&)
{
    int& percent = part.AppearFill.Main.Transparency;
    percent = ClampToInt(ParseIniDouble(value, percent / 100.0) * 100 + 0.5);
}

void ReadPolygon(CVxPart& part, const CVxString& value, CVxIniFileReader&)
{
    part.Polygon.FromText(value);
}

void ReadPayload(CVxPart& part, const CVxString& value, CVxIniFileReader&)
{
    part.Payload = CVxPartPayload::CreateFromText(value);
}

void ReadSubPartCount(CVxPart& part, const CVxString& value, CVxIniFileReader&)
{
    part.SubPartCount = std::max(ParseIniInt(value, part.SubPartCount), 0);
}

void ReadLibraryPages(CVxPart& part, const CVxString& value, CVxIniFileReader&)
{
    part.Library = value;
    if (!IsGuiThread())
        return; // A preview needs no pages, and the list of them is not locked.
    for (const CVxString& name : CVxStringTokenizer(value, "|").GetAllTokens()) {
        const int pageType = GetModelContext().FindOrAddLibraryPage(name);
        if (pageType >= 0 && pageType <= kLastLibraryPageType)
            part.LibraryPageMask |= 1u << pageType;
    }
}

[[nodiscard]] const std::unordered_map<std::string_view, KeyReader>& GetKeyReaders()
{
    static const std::unordered_map<std::string_view, KeyReader> readers{
        {"Type", ReadType},
        {"Caption", ReadLines<&CVxPart::Caption>},
        {"Width", Read<&CVxPart::Width>},
        {"Height", Read<&CVxPart::Height>},
        {"ZHeight", Read<&CVxPart::ZHeight>},
        {"PosX", Read<&CVxPart::PosX>},
        {"PosY", Read<&CVxPart::PosY>},
        {"Rotation", Read<&CVxPart::Rotation>},
        {"PosZ", Read<&CVxPart::PosZ>},
        {"Rotation3D", Read<&CVxPart::Rotation3D>},
        {"Angle", Read<&CVxPart::Angle>},
        {"Font", ReadFont},
        {"SubType", Read<&CVxPart::SubType>},
        {"HandleType", Read<&CVxPart::HandleType>},
        {"Doorframe", Read<&CVxPart::Doorframe>},
        {"Thickness", Read<&CVxPart::Thickness>},
        {"LineColor", Read<&CVxPart::LineColor>},
        {"FillStyle", Read<&CVxPart::FillStyle>},
        {"TextColor", Read<&CVxPart::TextColor>},
        {"EmissiveColor", Read<&CVxPart::EmissiveColor>},
        {"MatSpecular", Read<&CVxPart::MatSpecular>},
        {"MatShininess", Read<&CVxPart::MatShininess>},
        {"AppearFill", ReadFill},
        {"FrontColorEnable", Read<&CVxPart::FrontColorEnable>},
        {"AppearFront", ReadFront},
        {"LineStyle", Read<&CVxPart::LineStyle>},
        {"LineEnds", Read<&CVxPart::LineEnds>},
        {"LineThick", Read<&CVxPart::LineThick>},
        {"Locked", Read<&CVxPart::Locked>},
        {"UnlockPassword", Read<&CVxPart::UnlockPassword>},
        {"Layer", Read<&CVxPart::Layer>},
        {"SnapToWall", Read<&CVxPart::SnapsToWall>},
        {"WallRotation", Read<&CVxPart::WallRotation>},
        {"FileLink", Read<&CVxPart::FileLink>},
        {"SoundClip", Read<&CVxPart::SoundClip>},
        {"AppTag", Read<&CVxPart::AppTag>},
        {"Opened", Read<&CVxPart::Opened>},
        {"OverlayTexture", Read<&CVxPart::OverlayTexture>},
        {"Price", Read<&CVxPart::Price>},
        {"CustomID", Read<&CVxPart::CustomID>},
        {"Comment", ReadLines<&CVxPart::Comment>},
        {"LibObjID", Read<&CVxPart::LibObjID>},
        {"UserLibID", Read<&CVxPart::UserLibID>},
        {"Lib3DImgIdx", Read<&CVxPart::Lib3DImgIdx>},
        {"Lib3DImgPng", Read<&CVxPart::Lib3DImgPng>},
        {"WrlProto", Read<&CVxPart::WrlProto>},
        {"WrlPrototype", Read<&CVxPart::WrlPrototype>},
        {"WrlProtoStd", Read<&CVxPart::WrlProtoStd>},
        {"WrlProtoWidth", Read<&CVxPart::WrlProtoWidth>},
        {"WrlProtoHeight", Read<&CVxPart::WrlProtoHeight>},
        {"WrlProtoZHeight", Read<&CVxPart::WrlProtoZHeight>},
        {"WrlProtoOffX", Read<&CVxPart::WrlProtoOffX>},
        {"WrlProtoOffY", Read<&CVxPart::WrlProtoOffY>},
        {"WrlProtoOffZ", Read<&CVxPart::WrlProtoOffZ>},
        {"Wrl3dAsBillboard", Read<&CVxPart::Wrl3dAsBillboard>},
        {"Polygon", ReadPolygon},
        {"SpecificDisability", Read<&CVxPart::SpecificDisability>},
        {"SnapRegion", Read<&CVxPart::SnapRegion>},
        {"Payload", ReadPayload},
        {"GroupID", Read<&CVxPart::GroupID>},
        {"SubPartCount", ReadSubPartCount},

        // Written by older versions only.
        {"FillColor", ReadMainLayer<&CVxPart::AppearFill, &CVxColorTexture::Color>},
        {"FrontColor", ReadMainLayer<&CVxPart::AppearFront, &CVxColorTexture::Color>},
        {"FrontTransp", ReadMainLayer<&CVxPart::AppearFront, &CVxColorTexture::Transparency>},
        {"FrontTexture", ReadTexture<&CVxPart::AppearFront>},
        {"Texture", ReadTexture<&CVxPart::AppearFill>},
        {"Transparency", ReadTransparencyFraction},
        {"Library", ReadLibraryPages},
    };
    return readers;
}

} // namespace

void CVxPart::OnValue(const CVxStringA& key, const CVxString& value, CVxIniFileReader& reader)
{
    const auto& readers = GetKeyReaders();
    if (const auto found = readers.find(key.View()); found != readers.end())
        found->second(*this, value, reader);
    else if (Payload)
        Payload->ReadExtraKey(key, value, reader);
}
