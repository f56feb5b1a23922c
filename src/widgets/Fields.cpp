#include "widgets/Fields.h"

#include "foundation/system/AppHelperCallback.h"
#include "foundation/text/Localize.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr char kShownText[] = "shownText";
/// Unset once the field stands for several values.
constexpr char kShownValue[] = "shownValue";

/// The unit of a length field, or kPlainNumber.
constexpr char kFieldUnit[] = "fieldUnit";
constexpr int kPlainNumber = -100;
/// A label of no more letters than this, such as "x:", is named together with its group.
constexpr int kShortLabel = 2;

constexpr double kUnreadable = std::numeric_limits<double>::quiet_NaN();

[[nodiscard]] bool IsNumberField(const QLineEdit* edit)
{
    return edit->property(kFieldUnit).isValid();
}

/// A field left as it was shown, or emptied (as a merge of differing values empties it), keeps its values.
[[nodiscard]] bool IsReadWhole(const QLineEdit* edit)
{
    if (!IsFieldEdited(edit) || edit->text().trimmed().isEmpty())
        return true;
    const QVariant kind = edit->property(kFieldUnit);
    const int unit = kind.isValid() ? kind.toInt() : kPlainNumber;
    bool ok = false;
    if (unit == kPlainNumber)
        std::ignore = LineEditToNumber(edit, 0, &ok);
    else
        std::ignore = LineEditToLength(edit, 0, &ok, static_cast<EVxUnit>(unit));
    return ok;
}

/// Hidden fields, such as those of a choice not taken, are not the user's to correct; those on another page of a tab
/// widget are.
[[nodiscard]] bool IsShownIn(const QWidget* dialog, const QWidget* edit)
{
    for (const QWidget* widget = edit; widget && widget != dialog; widget = widget->parentWidget()) {
        if (widget->isHidden() && !qobject_cast<const QStackedWidget*>(widget->parentWidget()))
            return false;
    }
    return true;
}

[[nodiscard]] QString WithoutMarks(QString text)
{
    text.remove(u'&');
    while (!text.isEmpty() && (text.back() == u':' || text.back().isSpace()))
        text.chop(1);
    while (!text.isEmpty() && (text.front() == u':' || text.front().isSpace()))
        text.remove(0, 1);
    return text;
}

/// The texts of the labels before `field` in the row of its layout (or of a layout nested in it), nearest first.
[[nodiscard]] QStringList GetLabelsBefore(const QLayout* layout, const QWidget* field)
{
    if (!layout)
        return {};
    const int index = layout->indexOf(const_cast<QWidget*>(field));
    if (index < 0) {
        for (int i = 0; i < layout->count(); ++i) {
            if (const QStringList labels = GetLabelsBefore(layout->itemAt(i)->layout(), field); !labels.isEmpty())
                return labels;
        }
        return {};
    }
    QList<QLayoutItem*> before;
    if (const auto* form = qobject_cast<const QFormLayout*>(layout)) {
        if (const QWidget* label = form->labelForField(const_cast<QWidget*>(field)))
            before = {form->itemAt(form->indexOf(const_cast<QWidget*>(label)))};
    } else if (const auto* grid = qobject_cast<const QGridLayout*>(layout)) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        for (int left = column - 1; left >= 0; --left)
            before.append(grid->itemAtPosition(row, left));
    } else {
        for (int i = index - 1; i >= 0; --i)
            before.append(layout->itemAt(i));
    }
    QStringList labels;
    for (QLayoutItem* item : before) {
        const auto* label = item ? qobject_cast<const QLabel*>(item->widget()) : nullptr;
        if (label && !WithoutMarks(label->text()).isEmpty())
            labels.append(WithoutMarks(label->text()));
    }
    return labels;
}

/// The nearest label that says something, with a short one ("x:") that stands between it and the field. A field
/// without one takes the label of the widget that holds it, or the title of its group.
[[nodiscard]] QString FindFieldLabel(const QLineEdit* edit)
{
    for (const QLabel* label : edit->window()->findChildren<QLabel*>()) {
        if (label->buddy() == edit)
            return WithoutMarks(label->text());
    }
    QString shortName;
    for (const QWidget* field = edit; field && field != edit->window(); field = field->parentWidget()) {
        if (const auto* group = qobject_cast<const QGroupBox*>(field); group && field != edit) {
            if (const QString title = WithoutMarks(group->title()); !title.isEmpty())
                return shortName.isEmpty() ? title : title + " " + shortName;
        }
        const QWidget* parent = field->parentWidget();
        for (const QString& label : GetLabelsBefore(parent ? parent->layout() : nullptr, field)) {
            if (label.size() > kShortLabel)
                return shortName.isEmpty() ? label : label + " " + shortName;
            if (shortName.isEmpty())
                shortName = label;
        }
    }
    return shortName;
}

/// Brings the field to the front, on its page of a tab widget too, with its text selected for typing over.
void SelectForCorrecting(QLineEdit* edit)
{
    for (QWidget* child = edit; child && child != edit->window(); child = child->parentWidget()) {
        if (auto* tabs =
                qobject_cast<QTabWidget*>(child->parentWidget() ? child->parentWidget()->parentWidget() : nullptr);
            tabs && tabs->indexOf(child) >= 0)
            tabs->setCurrentWidget(child);
    }
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
}

[[nodiscard]] bool Refuse(QLineEdit* edit)
{
    const CVxString text = CVxString::Formatted(Localize("Fields", 1, "%s: \"%s\" is not a number."),
                                                GetFieldName(edit), CVxString(edit->text().trimmed()));
    GetAppHelper().MessageBox(text, Localize("Messages", 33, "Warning"), EVxMsgBox::Warning | EVxMsgBox::Ok,
                              edit->window());
    SelectForCorrecting(edit);
    return false;
}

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
    MarkLengthField(edit, unit);
    Show(edit, value, FormatLength(value, style, false, unit));
}

void ShowWordForLength(QLineEdit* edit, const CVxString& word, EVxUnit unit)
{
    MarkLengthField(edit, unit);
    Show(edit, {}, word);
}

void ShowNumber(QLineEdit* edit, double value)
{
    MarkNumberField(edit);
    Show(edit, value, FormatNumber(value));
}

void MarkLengthField(QLineEdit* edit, EVxUnit unit)
{
    edit->setProperty(kFieldUnit, static_cast<int>(unit));
}

void MarkNumberField(QLineEdit* edit)
{
    edit->setProperty(kFieldUnit, kPlainNumber);
}

CVxString GetFieldName(const QLineEdit* edit)
{
    if (const QString label = FindFieldLabel(edit); !label.isEmpty())
        return label;
    return WithoutMarks(!edit->accessibleName().isEmpty() ? edit->accessibleName() : edit->toolTip());
}

bool AcceptsTypedNumbers(std::initializer_list<QLineEdit*> edits)
{
    for (QLineEdit* edit : edits) {
        if (!IsReadWhole(edit))
            return Refuse(edit);
    }
    return true;
}

bool AcceptsTypedNumbers(QWidget* dialog)
{
    for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
        if (IsNumberField(edit) && edit->isEnabled() && IsShownIn(dialog, edit) && !IsReadWhole(edit))
            return Refuse(edit);
    }
    return true;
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
