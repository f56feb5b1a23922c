#include "foundation/graphics/QtDC.h"

#include <QPaintEngine>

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
        const QRect bounds = MeasureText(area, ToQtFlags(flags), shown).toAlignedRect();
        rect = {bounds.left(), bounds.top(), bounds.right() + 1, bounds.bottom() + 1};
        return;
    }

    if (flags.testFlag(EVxTextFlag::EndEllipsis) && !flags.testFlag(EVxTextFlag::WordWrap))
        shown = m_painter->fontMetrics().elidedText(shown, Qt::ElideRight, ClampToInt(area.width()));
    const QPen pen = m_painter->pen();
    m_painter->setPen(ToQColor(MapColor(color)));
    if (!DrawCentredLine(area, ToQtFlags(flags), shown))
        m_painter->drawText(area, ToQtFlags(flags), shown);
    m_painter->setPen(pen);
}

CVxQtDC::MeasureCache& CVxQtDC::GetMeasured() const
{
    constexpr int kMostMeasured = 1024;
    if (m_measured.Font != m_painter->font() || m_measured.Transform != m_painter->worldTransform() ||
        m_measured.Bounds.size() >= kMostMeasured) {
        m_measured = {m_painter->font(), m_painter->worldTransform(), -1, {}, {}};
    }
    return m_measured;
}

QRectF CVxQtDC::MeasureText(const QRectF& area, int flags, const QString& text)
{
    // The box's corner lies on whole pixels, so moving the bounds with it is exact.
    const QPointF corner = area.topLeft();
    const MeasuredText key{text, ClampToInt(area.width()), ClampToInt(area.height()), flags};
    QHash<MeasuredText, QRectF>& measured = GetMeasured().Bounds;
    auto known = measured.constFind(key);
    if (known == measured.constEnd())
        known = measured.insert(key, m_painter->boundingRect(area, flags, text).translated(-corner));
    return known->translated(corner);
}

bool CVxQtDC::DrawCentredLine(const QRectF& area, int flags, const QString& text)
{
    // The way captions are drawn. The painter would lay out and shape the text once more for every one.
    constexpr int kCentredCaption = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap;
    // Tabs, breaks and spaces at the ends are placed by rules of the painter's own, and printers may use fonts of
    // their own.
    const auto isSpecial = [](QChar c) { return c.isSpace() && c != ' '; };
    if (flags != kCentredCaption || m_painter->paintEngine()->type() != QPaintEngine::Raster || text.isEmpty() ||
        text.front().isSpace() || text.back().isSpace() || std::any_of(text.begin(), text.end(), isSpecial))
        return false;
    const QRectF bounds = MeasureText(area, flags, text);
    MeasureCache& measured = GetMeasured();
    if (measured.LineHeight < 0)
        measured.LineHeight = m_painter->fontMetrics().height();
    if (!area.contains(bounds) || bounds.height() > 1.5 * measured.LineHeight)
        return false;

    // Laid out once, as the painter does it, for a line that is wide enough.
    std::shared_ptr<QTextLayout>& layout = measured.LaidOut[text];
    if (!layout) {
        layout = std::make_shared<QTextLayout>(text, m_painter->font());
        QTextOption option;
        option.setTextDirection(m_painter->layoutDirection());
        option.setAlignment(Qt::AlignLeft);
        layout->setTextOption(option);
        layout->setCacheEnabled(true);
        layout->beginLayout();
        layout->createLine().setPosition({0, 0});
        layout->endLayout();
    }
    if (layout->lineCount() != 1)
        return false;
    const QTextLine line = layout->lineAt(0);
    line.draw(m_painter, {area.left() + (area.width() - line.horizontalAdvance()) / 2, bounds.top()});
    return true;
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
    // Captions ask for the height of a line before each text.
    if (text.IsEmpty()) {
        MeasureCache& measured = GetMeasured();
        if (measured.LineHeight < 0)
            measured.LineHeight = m_painter->fontMetrics().height();
        return {0, measured.LineHeight};
    }
    const QFontMetrics metrics = m_painter->fontMetrics();
    return {metrics.horizontalAdvance(text.ToQString()), metrics.height()};
}
