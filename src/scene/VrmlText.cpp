#include "scene/VrmlText.h"

#include "foundation/text/Encoding.h"

CVxStringA EscapeVrmlString(const CVxString& text)
{
    return WStrToUtf8(text).ReplaceAll("\\", "\\\\").ReplaceAll("\"", "\\\"");
}

CVxStringA FormatVrmlVector(const CVxPoint3D& point)
{
    return CVxStringA::Formatted("%.3f %.3f %.3f", point.x, point.z, point.y);
}

CVxStringA FormatVrmlPoint(const CVxPoint3D& point)
{
    return FormatVrmlVector(point) + ", ";
}

CVxStringA FormatVrmlPoint2D(const CVxPoint& point)
{
    return CVxStringA::Formatted("%.3f %.3f ", point.x, point.y);
}

CVxStringA FormatVrmlFace(int first, int count)
{
    CVxStringA face;
    for (int i = 0; i < count; ++i)
        face += CVxStringA(first + i) + " ";
    return face + "-1, ";
}

CVxStringA FormatVrmlQuad(int a, int b, int c, int d)
{
    return CVxStringA::Formatted("%d %d %d %d -1, ", a, b, c, d);
}

CVxStringA OpenVrmlTransform(const CVxPoint3D& position, double degrees)
{
    return CVxStringA::Formatted("Transform {translation %s rotation 0 1 0 %.4f", FormatVrmlVector(position),
                                 DegToRad(0 - degrees));
}
