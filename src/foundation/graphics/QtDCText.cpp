#include "foundation/graphics/QtDC.h"

#include <algorithm>

namespace {

constexpr size_t kMostKnownFonts = 32;
/// Sizes come from files and grow with the zoom; the font engine gives up not far above this.
constexpr int kLargestFontSize = 16000;
constexpr double kPointsPerInch = 72;

int ToFontSize(double size)
{
    return std::clamp(ClampToInt(size), 1, kLargestFontSize);
}

QFont MakeNativeFont(const CVxFontDef& definition, int dpi)
{
    QFont font = definition.ToQFont();
    // Projects name these two by default, but few Linux systems have them. Liberation Sans runs about as wide.
    if (definition.Family == "Tahoma" || definition.Family == "Arial")
        font.setFamilies({font.family(), QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif, QFont::PreferAntialias);
    if (definition.Angle != 0)
        font.setHintingPreference(QFont::PreferNoHinting);
    if (dpi > 0)
        font.setPixelSize(ToFontSize(dpi * definition.Size / kPointsPerInch));
    else
        font.setPointSize(ToFontSize(definition.Size));
    return font;
}

int ToQtFlags(EVxTextFlags flags)
{
    const auto choose = [flags](EVxTextFlag flag, int ifSet, int otherwise = 0) {
        return flags.testFlag(flag) ? ifSet : otherwise;
    };
    return choose(EVxTextFlag::Right, Qt::AlignRight, choose(EVxTextFlag::HCenter, Qt::AlignHCenter, Qt::AlignLeft)) |
           choose(EVxTextFlag::Bottom, Qt::AlignBottom, choose(EVxTextFlag::VCenter, Qt::AlignVCenter, Qt::AlignTop)) |
           choose(EVxTextFlag::WordWrap, Qt::TextWordWrap) | choose(EVxTextFlag::SingleLine, Qt::TextSingleLine) |
           choose(EVxTextFlag::NoClip, Qt::TextDontClip);
}

int BaselineOffset(EVxTextAlign align, int lineHeight)
{
    if (align == EVxTextAlign::Baseline)
        return 0;
    return align == EVxTextAlign::Bottom ? -lineHeight / 4 : lineHeight / 3;
}

} // namespace

void CVxQtDC::SetFont(const CVxFontDef& font)
{
    auto known = std::find_if(m_knownFonts.begin(), m_knownFonts.end(),
                              [&](const Font& other) { return other.Dpi == FontDpi && other.Definition == font; });
    if (known == m_knownFonts.end()) {
        if (m_knownFonts.size() == kMostKnownFonts)
            m_knownFonts.pop_back();
        known = m_knownFonts.insert(m_knownFonts.end(), {font, FontDpi, MakeNativeFont(font, FontDpi)});
        m_painter->setFont(known->Native);
        known->Native = m_painter->font(); // Bound to the device's resolution, and so used without another lookup.
    } else {
        m_painter->setFont(known->Native);
    }
    m_textAngle = NormalizeAngle(font.Angle);
}

void CVxQtDC::DrawText(const CVxString& text, CVxIntRect& rect, EVxTextFlags flags, uint32_t color)
{
    const QRectF area(rect.left, rect.top, rect.Width() - 1.0, rect.Height() - 1.0);
    QString shown = text.ToQString();
    if (flags.testFlag(EVxTextFlag::MeasureOnly)) {
        const QRect bounds = m_painter->boundingRect(area, ToQtFlags(flags), shown).toAlignedRect();
        rect = {bounds.left(), bounds.top(), bounds.right() + 1, bounds.bottom() + 1};
        return;
    }

    if (flags.testFlag(EVxTextFlag::EndEllipsis) && !flags.testFlag(EVxTextFlag::WordWrap))
        shown = m_painter->fontMetrics().elidedText(shown, Qt::ElideRight, ClampToInt(area.width()));
    const QPen pen = m_painter->pen();
    m_painter->setPen(ToQColor(MapColor(color)));
    m_painter->drawText(area, ToQtFlags(flags), shown);
    m_painter->setPen(pen);
}

void CVxQtDC::TextOut(const CVxString& text, int x, int y, EVxTextAlign align, uint32_t color)
{
    const int offset = BaselineOffset(align, m_painter->fontMetrics().height());
    const QPen pen = m_painter->pen();
    m_painter->setPen(ToQColor(MapColor(color)));
    if (m_textAngle == 0) {
        m_painter->drawText(QPointF(x, double(y) + offset), text.ToQString());
    } else {
        m_painter->save();
        m_painter->translate(x, y);
        m_painter->rotate(m_textAngle);
        m_painter->drawText(QPointF(0, offset), text.ToQString());
        m_painter->restore();
    }
    m_painter->setPen(pen);
}

QSize CVxQtDC::GetTextExtent(const CVxString& text) const
{
    const QFontMetrics metrics = m_painter->fontMetrics();
    return {metrics.horizontalAdvance(text.ToQString()), metrics.height()};
}
