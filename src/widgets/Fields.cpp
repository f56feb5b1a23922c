#include "widgets/Fields.h"

#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr char kShownText[] = "shownText";
/// Unset once the field stands for several values.
constexpr char kShownValue[] = "shownValue";

constexpr double kUnreadable = std::numeric_limits<double>::quiet_NaN();

[[nodiscard]] CVxString FormatNumber(double value)
{
    return FormatLength(value, EVxLengthStyle::Decimal);
}

void Show(QLineEdit* edit, const QVariant& value, const CVxString& text)
{
    // The text comes last, because those who hear of its change may read the field.
    edit->setProperty(kShownValue, value);
    edit->setProperty(kShownText, text.ToQString());
    edit->setText(text.ToQString());
}

[[nodiscard]] double Read(const QLineEdit* edit, double typed, double current)
{
    if (IsFieldEdited(edit))
        return std::isfinite(typed) ? typed : current;
    const QVariant shown = edit->property(kShownValue);
    return shown.isValid() ? shown.toDouble() : current;
}

void Merge(QLineEdit* edit, double value, const CVxString& text)
{
    if (text != edit->text())
        Show(edit, {}, {});
    else if (edit->property(kShownValue).toDouble() != value)
        Show(edit, {}, text);
}

} // namespace

void ShowLength(QLineEdit* edit, double value, EVxLengthStyle style, EVxUnit unit)
{
    Show(edit, value, FormatLength(value, style, false, unit));
}

void ShowNumber(QLineEdit* edit, double value)
{
    Show(edit, value, FormatNumber(value));
}

bool IsFieldEdited(const QLineEdit* edit)
{
    return edit->text() != edit->property(kShownText).toString();
}

double ReadLength(const QLineEdit* edit, double current, EVxUnit unit)
{
    return Read(edit, LineEditToLength(edit, kUnreadable, nullptr, unit), current);
}

double ReadNumber(const QLineEdit* edit, double current)
{
    return Read(edit, LineEditToNumber(edit, kUnreadable), current);
}

void MergeEditLength(QLineEdit* edit, double value, EVxLengthStyle style)
{
    Merge(edit, value, FormatLength(value, style));
}

void MergeEditNumber(QLineEdit* edit, double value)
{
    Merge(edit, value, FormatNumber(value));
}

void MakeRoomFor(std::initializer_list<QLineEdit*> edits, const QString& longestText)
{
    constexpr int kMargins = 12; ///< The frame and the inner margins on both sides, with room to spare.
    for (QLineEdit* edit : edits) {
        const int needed = edit->fontMetrics().horizontalAdvance(longestText) + kMargins;
        edit->setMaximumWidth(std::max(edit->maximumWidth(), needed));
        edit->setMinimumWidth(std::min(needed, edit->maximumWidth()));
    }
}
