#include "dialogs/objprops/PartFields.h"

#include "core/AppDoc.h"
#include "foundation/geometry/Numeric.h"
#include "foundation/ini/IniWriter.h"
#include "widgets/ColorPickerLabel.h"
#include "widgets/MergeFields.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

#include <algorithm>

namespace {

/// The object's section, and those of its members, as a save writes them.
[[nodiscard]] CVxStringA GetSavedText(const CVxPart& part)
{
    CVxStringWriter writer;
    part.WriteToIni(writer, "Part");
    return writer.GetText();
}

[[nodiscard]] CVxPoint GetUserPosition(const CVxPart& part)
{
    CVxPoint position(part.PosX, part.PosY);
    CVxAppDoc::GetInstance().PlanToUserCoords(position.x, position.y);
    return position;
}

} // namespace

double ReadTypedLength(const QLineEdit* edit, double current)
{
    return IsFieldEdited(edit) ? ReadLength(edit, current) : current;
}

double ReadTypedNumber(const QLineEdit* edit, double current)
{
    return IsFieldEdited(edit) ? ReadNumber(edit, current) : current;
}

double ReadTypedAngle(const QLineEdit* edit, double current)
{
    const double angle = ReadTypedNumber(edit, current);
    // The remainder comes first, so that a typed number is never taken for a marker.
    return angle == current ? NormalizeAngle(current) : NormalizeAngle(std::fmod(angle, 360));
}

int ReadTypedInt(const QLineEdit* edit, int current)
{
    const double number = std::trunc(ReadTypedNumber(edit, current));
    return number == ClampToInt(number) ? ClampToInt(number) : current;
}

void EnterLength(QLineEdit* edit, double value)
{
    edit->setText(FormatLength(value, EVxLengthStyle::Inches).ToQString());
}

void ShowPosition(QLineEdit* xEdit, QLineEdit* yEdit, const CVxPart& part)
{
    const CVxPoint position = GetUserPosition(part);
    ShowNumber(xEdit, position.x);
    ShowNumber(yEdit, position.y);
}

void MergePosition(QLineEdit* xEdit, QLineEdit* yEdit, const CVxPart& part)
{
    const CVxPoint position = GetUserPosition(part);
    MergeEditNumber(xEdit, position.x);
    MergeEditNumber(yEdit, position.y);
}

void ApplyPosition(const QLineEdit* xEdit, const QLineEdit* yEdit, CVxPart& part)
{
    const CVxPoint position = GetUserPosition(part);
    double x = ReadTypedLength(xEdit, position.x);
    double y = ReadTypedLength(yEdit, position.y);
    if (x == position.x && y == position.y)
        return; // The way there and back is not exact.
    CVxAppDoc::GetInstance().UserToPlanCoords(x, y);
    part.PosX = x;
    part.PosY = y;
}

void ShowSwitchedColor(QCheckBox* box, CVxColorPickerLabel* swatch, uint32_t color)
{
    box->setChecked(!IsColorOff(color));
    swatch->Color = RgbOf(color);
}

void ApplySwitchedColor(const QCheckBox* box, const CVxColorPickerLabel* swatch, uint32_t& color)
{
    if (box->checkState() == Qt::Unchecked)
        color = SwitchColorOff(color);
    else if (box->checkState() == Qt::Checked && (IsColorOff(color) || RgbOf(color) != swatch->Color))
        color = swatch->Color;
}

void OfferCaptionVariables(QToolButton* button, const CVxStringArray& variables,
                           const std::function<void(const QString&)>& insert)
{
    button->setVisible(!variables.empty());
    auto* menu = new QMenu(button);
    for (const CVxString& variable : variables) {
        const QString text = variable.ToQString();
        menu->addAction(text, button, [insert, text] { insert(text); })->setData(text);
    }
    button->setMenu(menu);
}

CVxString WithoutLineBreaks(QString text)
{
    return text.remove('\r').remove('\n');
}

bool IsDifferingText(const CVxString& text, bool multiple)
{
    return multiple && text == kDifferingText;
}

bool ChangesNoPart(const std::vector<CVxPart*>& parts, const std::function<void(CVxPart&)>& edit)
{
    // Only the objects are written, not the project, so that OK stays quick on a large one.
    return std::all_of(parts.begin(), parts.end(), [&edit](const CVxPart* part) {
        CVxPart edited = *part;
        edit(edited);
        return GetSavedText(edited) == GetSavedText(*part);
    });
}
