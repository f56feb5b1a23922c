#include "foundation/graphics/QtDC.h"

#include <QPaintEngine>

#include <algorithm>
#include <cmath>

namespace {

constexpr size_t kMostKnownFonts = 32;
/// Sizes come from files and grow with the zoom; the font engine gives up not far above this.
constexpr int kLargestFontSize = 16000;
constexpr double kPointsPerInch = 72;

[[nodiscard]] int ToFontSize(double size)
{
    return std::clamp(ClampToInt(size), 1, kLargestFontSize);
}

[[nodiscard]] QFont MakeNativeFont(const CVxFontDef& definition, int dpi)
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

[[nodiscard]] int ToQtFlags(EVxTextFlags flags)
{
    const auto choose = [flags](EVxTextFlag flag, int ifSet, int otherwise = 0) {
        return flags.testFlag(flag) ? ifSet : otherwise;
    };
    return choose(EVxTextFlag::Right, Qt::AlignRight, choose(EVxTextFlag::HCenter, Qt::AlignHCenter, Qt::AlignLeft)) |
           choose(EVxTextFlag::Bottom, Qt::AlignBottom, choose(EVxTextFlag::VCenter, Qt::AlignVCenter, Qt::AlignTop)) |
           choose(EVxTextFlag::WordWrap, Qt::TextWordWrap) | choose(EVxTextFlag::SingleLine, Qt::TextSingleLine) |
           choose(EVxTextFlag::NoClip, Qt::TextDontClip);
}

[[nodiscard]] int BaselineOffset(EVxTextAlign align, int lineHeight)
{
    if (align == EVxTextAlign::Baseline)
        return 0;
    return align == EVxTextAlign::Bottom ? -lineHeight / 4 : lineHeight / 3;
}

/// Each line cut at its end where it is wider than `width`, so that a name too long for a room keeps its start.
[[nodiscard]] QString ElideLines(const QFontMetrics& metrics, const QString& text, int width)
{
    QStringList lines = text.split('\n');
    for (QString& line : lines) {
        const bool returned = line.endsWith('\r');
        line = metrics.elidedText(returned ? line.chopped(1) : line, Qt::ElideRight, width) + (returned ? "\r" : "");
    }
    return lines.join('\n');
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
        shown = ElideLines(m_painter->fontMetrics(), shown, ClampToInt(area.width()));
    const QPen pen = m_painter->pen();
    m_painter->setPen(ToQColor(MapColor(color)));
    if (!DrawCentredCaption(area, ToQtFlags(flags), shown))
        m_painter->drawText(area, ToQtFlags(flags), shown);
    m_painter->setPen(pen);
}

CVxTextLayoutCache::Entry& CVxTextLayoutCache::Find(const QPainter& painter)
{
    constexpr size_t kMostStates = 8;
    constexpr int kMostMeasured = 8192;
    const auto same = [&painter](const Entry& entry) {
        return entry.Direction == painter.layoutDirection() && entry.Transform == painter.worldTransform() &&
               entry.Font == painter.font();
    };
    auto found = std::find_if(m_entries.begin(), m_entries.end(), same);
    if (found == m_entries.end()) {
        if (m_entries.size() == kMostStates)
            m_entries.pop_back();
        m_entries.push_front({painter.font(), painter.worldTransform(), painter.layoutDirection(), -1, {}, {}});
        return m_entries.front();
    }
    if (found->Bounds.size() >= kMostMeasured || found->LaidOut.size() >= kMostMeasured) {
        found->Bounds.clear();
        found->LaidOut.clear();
    }
    m_entries.splice(m_entries.begin(), m_entries, found);
    return m_entries.front();
}

CVxTextLayoutCache::Entry& CVxQtDC::GetMeasured() const
{
    return m_texts->Find(*m_painter);
}

QRectF CVxQtDC::MeasureText(const QRectF& area, int flags, const QString& text)
{
    // The box's corner lies on whole pixels, so moving the bounds with it is exact.
    const QPointF corner = area.topLeft();
    const CVxTextLayoutCache::MeasuredText key{text, ClampToInt(area.width()), ClampToInt(area.height()), flags};
    QHash<CVxTextLayoutCache::MeasuredText, QRectF>& measured = GetMeasured().Bounds;
    auto known = measured.constFind(key);
    if (known == measured.constEnd())
        known = measured.insert(key, m_painter->boundingRect(area, flags, text).translated(-corner));
    return known->translated(corner);
}

bool CVxQtDC::DrawCentredCaption(const QRectF& area, int flags, const QString& text)
{
    // The ways captions are drawn: wrapped, or on one line when they do not fit. The painter would lay out and
    // shape the text once more for every one.
    constexpr int kCentred = Qt::AlignHCenter | Qt::AlignVCenter;
    constexpr int kCaptionFlags[] = {kCentred | Qt::TextWordWrap, kCentred | Qt::TextSingleLine,
                                     kCentred | Qt::TextSingleLine | Qt::TextDontClip};
    // Tabs, breaks and spaces at the ends are placed by rules of the painter's own, a text may hold variants for
    // several lengths, lines of the font are drawn after all the text, and printers may use fonts of their own.
    const auto isSpecial = [](QChar c) { return (c.isSpace() && c != ' ') || c == QChar(0x9c); };
    const QFont& font = m_painter->font();
    if (std::find(std::begin(kCaptionFlags), std::end(kCaptionFlags), flags) == std::end(kCaptionFlags) ||
        m_painter->paintEngine()->type() != QPaintEngine::Raster || text.isEmpty() || text.front().isSpace() ||
        text.back().isSpace() || std::any_of(text.begin(), text.end(), isSpecial) || font.underline() ||
        font.overline() || font.strikeOut())
        return false;
    // The painter stops laying out a wrapped text at the bottom of its box, and clips a text that leaves the box.
    const bool wraps = flags & Qt::TextWordWrap;
    const QRectF bounds = MeasureText(area, flags, text);
    if (wraps && bounds.height() > area.height())
        return false;
    const bool clips = !(flags & Qt::TextDontClip) && !area.contains(bounds);

    // Laid out once, line by line as the painter does it.
    CVxTextLayoutCache::Entry& measured = GetMeasured();
    constexpr double kUnwrappedWidth = 0x01000000;
    const double lineWidth = wraps ? std::max(0.0, area.width()) : kUnwrappedWidth;
    std::shared_ptr<QTextLayout>& layout = measured.LaidOut[{text, ClampToInt(lineWidth)}];
    if (!layout) {
        layout = std::make_shared<QTextLayout>(text, font);
        QTextOption option;
        option.setTextDirection(m_painter->layoutDirection());
        option.setAlignment(Qt::AlignLeft);
        layout->setTextOption(option);
        layout->setCacheEnabled(true);
        const double leading = QFontMetricsF(font).leading();
        double height = -leading;
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(lineWidth);
            height = std::ceil(height + leading);
            line.setPosition({0, height});
            height += line.ascent() + line.descent();
        }
        layout->endLayout();
    }
    // A layout that came out otherwise than the painter's is left to the painter.
    double width = 0;
    for (int index = 0; index < layout->lineCount(); ++index)
        width = std::max(width, layout->lineAt(index).naturalTextWidth());
    const QTextLine last = layout->lineAt(layout->lineCount() - 1);
    if (width != bounds.width() || last.y() + last.ascent() + last.descent() != bounds.height())
        return false;

    if (clips) {
        m_painter->save();
        m_painter->setClipRect(area, Qt::IntersectClip);
    }
    for (int index = 0; index < layout->lineCount(); ++index) {
        const QTextLine line = layout->lineAt(index);
        line.draw(m_painter, {area.left() + (area.width() - line.horizontalAdvance()) / 2, bounds.top()});
    }
    if (clips)
        m_painter->restore();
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
        CVxTextLayoutCache::Entry& measured = GetMeasured();
        if (measured.LineHeight < 0)
            measured.LineHeight = m_painter->fontMetrics().height();
        return {0, measured.LineHeight};
    }
    const QFontMetrics metrics = m_painter->fontMetrics();
    return {metrics.horizontalAdvance(text.ToQString()), metrics.height()};
}
