#include "foundation/ini/IniWriter.h"
#include "foundation/system/Folders.h"
#include "foundation/system/StoredPath.h"
#include "foundation/text/Encoding.h"
#include "model/parts/Part.h"

namespace {

/// What the reader assumes for the style keys that a section leaves out.
[[nodiscard]] const CVxPart& FileDefaults()
{
    static const CVxPart defaults = [] {
        CVxPart part;
        part.LineColor = part.TextColor = kColorBlack;
        part.FillStyle = EVxFillStyle::Solid;
        return part;
    }();
    return defaults;
}

/// Writes the section of one part. The order of the keys is part of the file format.
class SectionWriter {
public:
    /// A member of a complex object is written with `groupId` in place of its own.
    SectionWriter(CVxIniWriter& writer, const CVxPart& part, bool library, const CVxPart* parent, int groupId)
        : m_writer(writer), m_part(part), m_library(library), m_parent(parent), m_groupId(groupId)
    {}

    void Write(const CVxStringA& section)
    {
        m_writer.BeginSection(section);
        WriteShape();
        WriteStyle();
        WriteBehaviour();
        WriteIdentity();
        WriteModel();
        WriteContent();
        WriteSubParts(section);
    }

private:
    void WriteShape()
    {
        m_writer.WriteString("Type", PartTypeToKeyword(m_part.Type));
        Text("Caption", EscapeLineBreaks(m_part.Caption));
        m_writer.WriteDouble("Width", m_part.Width);
        m_writer.WriteDouble("Height", m_part.Height);
        m_writer.WriteDouble("ZHeight", m_part.ZHeight);
        if (!m_library || m_parent) {
            m_writer.WriteDouble("PosX", m_part.PosX);
            m_writer.WriteDouble("PosY", m_part.PosY);
            m_writer.WriteDouble("Rotation", m_part.Rotation);
        }
        m_writer.WriteDouble("PosZ", m_part.PosZ);
        if (!IsNearZero(m_part.Rotation3D))
            m_writer.WriteDouble("Rotation3D", m_part.Rotation3D);
        if (m_part.Type == EVxPartType::Angle)
            m_writer.WriteDouble("Angle", m_part.Angle);
        if (m_part.Font)
            m_writer.WriteString("Font", m_part.Font->ToString());
        Integer<int>("SubType", m_part.SubType);
        if (m_part.IsOfKind(EVxPartKind::Door))
            m_writer.WriteInt("HandleType", m_part.HandleType);
        Integer("Doorframe", m_part.Doorframe);
        if (!IsNearZero(m_part.Thickness))
            m_writer.WriteDouble("Thickness", m_part.Thickness);
    }

    void WriteStyle()
    {
        // The reader lets a member inherit only when it carries a group id and is no complex object itself.
        const bool inherits = m_parent && m_groupId != 0 && !m_part.IsComplexObject();
        const CVxPart& reference = inherits ? *m_parent : FileDefaults();
        Color("LineColor", m_part.LineColor, reference.LineColor);
        Integer("FillStyle", m_part.FillStyle, reference.FillStyle);
        Color("TextColor", m_part.TextColor, reference.TextColor);
        Integer("EmissiveColor", m_part.EmissiveColor, reference.EmissiveColor);
        Color("MatSpecular", m_part.MatSpecular, reference.MatSpecular);
        Integer("MatShininess", m_part.MatShininess, reference.MatShininess);
        m_writer.WriteString("AppearFill", m_part.AppearFill.ToString(&m_writer));
        Integer("FrontColorEnable", m_part.FrontColorEnable);
        if (m_part.FrontColorEnable)
            m_writer.WriteString("AppearFront", m_part.AppearFront.ToString(&m_writer));
        Integer("LineStyle", m_part.LineStyle, reference.LineStyle);
        if (m_part.Type == EVxPartType::MeasLine)
            m_writer.WriteInt("LineEnds", static_cast<int>(m_part.LineEnds));
        Number("LineThick", m_part.LineThick, 1);
    }

    void WriteBehaviour()
    {
        Integer<int>("Locked", m_part.Locked);
        Text("UnlockPassword", m_part.UnlockPassword);
        if (!m_parent) {
            Integer("Layer", m_part.Layer);
            Integer("SnapToWall", m_part.SnapsToWall);
            Number("WallRotation", m_part.WallRotation, 0);
        }
        Text("FileLink", m_part.FileLink);
        Path("SoundClip", m_part.SoundClip);
        Integer("AppTag", m_part.AppTag);
        if (m_part.IsOfKind(EVxPartKind::Door))
            m_writer.WriteBool("Opened", m_part.Opened);
        WriteOverlay();
    }

    /// An overlay stays where it is, unless that is a work folder, which does not outlast the program.
    void WriteOverlay()
    {
        const CVxString& path = m_part.OverlayTexture;
        if (path.IsEmpty())
            return;
        if (IsPathInFolder(path, GetProjUnpackPath()))
            Path("OverlayTexture", path);
        else
            Text("OverlayTexture", MakeRelativePath(path, m_writer.GetFolder()));
    }

    void WriteIdentity()
    {
        Integer("Price", m_part.Price);
        Text("CustomID", m_part.CustomID);
        Text("Comment", EscapeLineBreaks(m_part.Comment));
        Integer("LibObjID", m_part.LibObjID);
        if (m_library)
            Integer("UserLibID", m_part.UserLibID);
        Integer("Lib3DImgIdx", m_part.Lib3DImgIdx, -1);
        if (m_part.Lib3DImgIdx != -1)
            Path("Lib3DImgPng", m_part.Lib3DImgPng);
    }

    void WriteModel()
    {
        if (!m_part.WrlProto.IsEmpty()) {
            Path("WrlProto", m_part.WrlProto);
            m_writer.WriteString("WrlPrototype", m_part.WrlPrototype);
            m_writer.WriteBool("WrlProtoStd", m_part.WrlProtoStd);
            Number("WrlProtoWidth", m_part.WrlProtoWidth, 1);
            Number("WrlProtoHeight", m_part.WrlProtoHeight, 1);
            Number("WrlProtoZHeight", m_part.WrlProtoZHeight, 1);
            Number("WrlProtoOffX", m_part.WrlProtoOffX, 0);
            Number("WrlProtoOffY", m_part.WrlProtoOffY, 0);
            Number("WrlProtoOffZ", m_part.WrlProtoOffZ, 0);
        }
        Integer("Wrl3dAsBillboard", m_part.Wrl3dAsBillboard);
    }

    void WriteContent()
    {
        const bool hasPoints = m_part.Type == EVxPartType::Polygon || m_part.Type == EVxPartType::Polyline;
        if (hasPoints && !m_part.Polygon.IsEmpty())
            m_writer.WriteString("Polygon", m_part.Polygon.ToText());
        Integer<int>("SpecificDisability", m_part.SpecificDisability);
        Integer("SnapRegion", m_part.SnapRegion, -1);
        if (m_part.Payload) {
            m_writer.WriteString("Payload", m_part.Payload->ToText());
            m_part.Payload->WriteExtraKeys(m_writer);
        }
        if (m_parent || m_part.IsComplexObject())
            Integer("GroupID", m_groupId);
    }

    void WriteSubParts(const CVxStringA& section)
    {
        if (!m_part.IsComplexObject() && m_part.Type != EVxPartType::Table)
            return;
        m_writer.WriteInt("SubPartCount", static_cast<int>(m_part.SubParts.size()));
        const CVxPart* parent = m_part.IsComplexObject() ? &m_part : nullptr;
        int number = 0;
        for (const CVxPart& subPart : m_part.SubParts) {
            SectionWriter(m_writer, subPart, false, parent, parent ? m_groupId : subPart.GroupID)
                .Write(section + '.' + CVxStringA(++number));
        }
    }

    // These leave out a value that the reader would assume anyway.

    template <typename Value>
    void Integer(const char* key, Value value, Value assumed = {})
    {
        if (value != assumed)
            m_writer.WriteInt(key, static_cast<int>(value));
    }

    void Number(const char* key, double value, double assumed)
    {
        if (value != assumed)
            m_writer.WriteDouble(key, value);
    }

    void Color(const char* key, uint32_t color, uint32_t assumed)
    {
        if (color != assumed)
            m_writer.WriteString(key, FormatHex(color, 6, true));
    }

    void Text(const char* key, const CVxString& text)
    {
        if (!text.IsEmpty())
            m_writer.WriteString(key, text);
    }

    void Path(const char* key, const CVxString& path)
    {
        if (!path.IsEmpty())
            m_writer.WriteString(key, m_writer.MakePathRef(path));
    }

    CVxIniWriter& m_writer;
    const CVxPart& m_part;
    bool m_library;
    const CVxPart* m_parent;
    int m_groupId;
};

} // namespace

void CVxPart::WriteToIni(CVxIniWriter& writer, const CVxStringA& section, bool library, const CVxPart* parent) const
{
    SectionWriter(writer, *this, library, parent, parent ? parent->GroupID : GroupID).Write(section);
}
