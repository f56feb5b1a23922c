#include "foundation/graphics/FontDef.h"

#include "foundation/text/NumberText.h"

#include <QFont>
#include <QFontInfo>

#include <tuple>

namespace {

constexpr struct {
    bool CVxFontDef::*Member;
    int Bit;
} kStyleBits[] = {
    {&CVxFontDef::Bold, 1},
    {&CVxFontDef::Italic, 2},
    {&CVxFontDef::Underline, 4},
    {&CVxFontDef::StrikeOut, 8},
};

} // namespace

CVxString CVxFontDef::ToString() const
{
    int styles = 0;
    for (const auto& [member, bit] : kStyleBits)
        styles |= this->*member ? bit : 0;
    return Family + "|" + DoubleToWStr(Size) + "|1|0|" + CVxString(styles);
}

void CVxFontDef::FromString(const CVxString& text)
{
    CVxStringTokenizer fields(text, "|");
    if (fields.HasMoreTokens())
        Family = fields.NextToken();
    Size = fields.NextDouble(Size);
    fields.NextToken(); // Older files hold a character set in these two.
    fields.NextToken();
    const int styles = fields.NextInt();
    for (const auto& [member, bit] : kStyleBits)
        this->*member = (styles & bit) != 0;
}

QFont CVxFontDef::ToQFont() const
{
    QFont font(Family.ToQString(), -1, Bold ? QFont::Bold : QFont::Normal, Italic);
    if (Size > 0)
        font.setPointSizeF(Size);
    font.setItalic(Italic);
    font.setUnderline(Underline);
    font.setStrikeOut(StrikeOut);
    return font;
}

void CVxFontDef::FromQFont(const QFont& font)
{
    Family = font.family();
    Size = font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
    Bold = font.weight() >= QFont::Bold;
    Italic = font.style() != QFont::StyleNormal;
    Underline = font.underline();
    StrikeOut = font.strikeOut();
}

bool CVxFontDef::operator==(const CVxFontDef& other) const
{
    const auto fields = [](const CVxFontDef& font) {
        return std::tie(font.Size, font.Bold, font.Italic, font.Underline, font.StrikeOut, font.Angle, font.Family);
    };
    return fields(*this) == fields(other);
}
