#include "widgets/LengthCalculator.h"

#include "foundation/text/LengthText.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

struct UnitMark {
    char Sign;
    EVxUnit Unit;
};

/// In the order of CVxLengthCalculator::Mark.
constexpr UnitMark kMarks[] = {{'y', EVxUnit::Yard}, {'\'', EVxUnit::Foot}, {'"', EVxUnit::Inch}};

/// In the project's unit. What follows the last mark counts in the next smaller unit.
[[nodiscard]] double ReadMarkedLength(QString text)
{
    double length = 0;
    const auto add = [&](const QString& number, EVxUnit unit) {
        length += ConvertUnits(std::abs(TextToNumber(number, 0)), unit, ResolveUnit(EVxUnit::Project));
    };
    EVxUnit restUnit = EVxUnit::Inch;
    for (const auto& [sign, unit] : kMarks) {
        if (const int end = text.indexOf(sign); end >= 0) {
            add(text.left(end), unit);
            text.remove(0, end + 1);
            restUnit = unit == EVxUnit::Yard ? EVxUnit::Foot : EVxUnit::Inch;
        }
    }
    add(text, restUnit);
    return length;
}

[[nodiscard]] double Apply(CVxLengthCalculator::Operator operation, double left, double right)
{
    using Operator = CVxLengthCalculator::Operator;
    switch (operation) {
    case Operator::Add:
        return left + right;
    case Operator::Subtract:
        return left - right;
    case Operator::Multiply:
        return left * right;
    case Operator::Divide:
        return left / right;
    case Operator::None:
        break;
    }
    return right;
}

} // namespace

bool CVxLengthCalculator::IsResultFinite() const
{
    return std::isfinite(m_accumulator);
}

bool CVxLengthCalculator::CanEnterMark(Mark mark) const
{
    return m_fresh || std::none_of(kMarks + static_cast<int>(mark), std::end(kMarks),
                                   [this](const UnitMark& later) { return m_text.contains(later.Sign); });
}

bool CVxLengthCalculator::CanEnterPoint() const
{
    return m_fresh || !m_text.contains(QLocale().decimalPoint());
}

void CVxLengthCalculator::EnterDigit(QChar digit)
{
    if (std::exchange(m_fresh, false))
        m_text = digit;
    else if (CanEnterMark(Mark::Inch))
        m_text += digit;
}

void CVxLengthCalculator::EnterPoint()
{
    if (CanEnterPoint())
        Append(QLocale().decimalPoint());
}

void CVxLengthCalculator::EnterMark(Mark mark)
{
    if (CanEnterMark(mark))
        Append(kMarks[static_cast<int>(mark)].Sign);
}

void CVxLengthCalculator::ToggleSign()
{
    m_text = m_text.startsWith('-') ? m_text.mid(1) : '-' + m_text;
}

void CVxLengthCalculator::DeleteLast()
{
    if (!m_fresh)
        m_text.chop(1);
}

void CVxLengthCalculator::EnterOperator(Operator next)
{
    if (!m_fresh || m_pending == Operator::None)
        Evaluate();
    m_pending = next;
}

void CVxLengthCalculator::Finish()
{
    Evaluate();
    m_pending = Operator::None;
}

void CVxLengthCalculator::Append(QChar character)
{
    if (std::exchange(m_fresh, false))
        m_text = "0";
    m_text += character;
}

double CVxLengthCalculator::ReadEntry() const
{
    // "inf" and "nan" would read as 0, and so pass for a result.
    if (m_fresh && !IsResultFinite())
        return m_accumulator;
    const bool hasMarks = !CanEnterMark(Mark::Yard);
    if (!hasMarks)
        return TextToNumber(m_text, 0);
    return (m_text.startsWith('-') ? -1 : 1) * ReadMarkedLength(m_text);
}

void CVxLengthCalculator::Evaluate()
{
    constexpr double kSevenDecimals = 1e7;
    m_accumulator = std::floor(Apply(m_pending, m_accumulator, ReadEntry()) * kSevenDecimals + 0.5) / kSevenDecimals;
    m_text = CVxString(m_accumulator).ToQString();
    m_fresh = true;
}
