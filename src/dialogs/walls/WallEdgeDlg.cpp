#include "dialogs/walls/WallEdgeDlg.h"

#include "core/AppDoc.h"
#include "editors/walls/WallEditor.h"
#include "ui_WallEdgeDlg.h"
#include "widgets/CalculatorDlg.h"
#include "widgets/DialogSetup.h"
#include "widgets/Fields.h"
#include "widgets/Icons.h"
#include "widgets/ScreenScale.h"

#include <QtMath>

#include <optional>

namespace {

constexpr int kCopyIconSize = 12;

[[nodiscard]] std::optional<double> TryReadLength(const QLineEdit* edit)
{
    const double value = ReadLength(edit, qQNaN());
    return std::isnan(value) ? std::nullopt : std::optional(value);
}

[[nodiscard]] std::optional<CVxPoint> TryReadPoint(const QLineEdit* editX, const QLineEdit* editY)
{
    const std::optional<double> x = TryReadLength(editX);
    const std::optional<double> y = TryReadLength(editY);
    return x && y ? std::optional(CVxPoint(*x, *y)) : std::nullopt;
}

void ShowPoint(QLineEdit* editX, QLineEdit* editY, const CVxPoint& point)
{
    ShowLength(editX, point.x, EVxLengthStyle::Decimal);
    ShowLength(editY, point.y, EVxLengthStyle::Decimal);
}

/// A file may hold a code for which there is no segment; that stays until the user picks one.
template <typename Code>
[[nodiscard]] Code ReadSegment(const CVxSegmentedControl* control, Code current)
{
    return control->selectedSegment() < 0 ? current : static_cast<Code>(control->selectedSegment());
}

/// Degrees clockwise from up on the plan, from -180 to 180.
[[nodiscard]] double GetBearing(const CVxPoint& from, const CVxPoint& to)
{
    return from == to ? 0 : qRadiansToDegrees(std::atan2(to.x - from.x, from.y - to.y));
}

[[nodiscard]] CVxPoint WalkAlongBearing(const CVxPoint& from, double bearing, double length)
{
    const double angle = qDegreesToRadians(bearing);
    return from + CVxPoint(std::sin(angle), -std::cos(angle)) * length;
}

[[nodiscard]] double GetRightFaceOffset(EVxWallAlignment alignment, double thickness, double customOffset)
{
    switch (alignment) {
    case EVxWallAlignment::Left:
        return 0;
    case EVxWallAlignment::Centre:
        return thickness / 2;
    case EVxWallAlignment::Right:
        return thickness;
    default:
        return customOffset;
    }
}

[[nodiscard]] QString GetHeightCaption(const QString& end)
{
    QString height = LocalizeQ("EditWallsDlg", 13, "Height:");
    if (height.endsWith(':'))
        height.chop(1);
    return height + " (" + end + "):";
}

} // namespace

CVxWallEdgeDlg::CVxWallEdgeDlg(const CVxWall& wall, QWidget* parent)
    : QDialog(parent),
      m_ui(std::make_unique<Ui::CVxWallEdgeDlg>()),
      m_wall(wall),
      m_thickness(wall.Thickness),
      m_offset(GetRightFaceOffset(wall.Alignment, wall.Thickness, wall.AlignOffset))
{
    m_ui->setupUi(this);
    MakeFixedSizeDialog(this);
    SetWindowIconFromCommand(this, EVxCommand::Properties);
    m_ui->BtnCopyZHeight->setIconSize(QSize(1, 1) * ScaleToDpi(kCopyIconSize));
    m_ui->BtnCopyZHeight->setIcon(LoadIconPixmap(":/icons/svg/CopyToDown.svg", kCopyIconSize));
    if (isRightToLeft())
        MirrorButtonIcon(m_ui->BtnCopyZHeight);
    m_ui->SegmAlign->setPredefinedSegments(EVxSegmentSet::WallReference);
    m_ui->SegmLineStyle->setPredefinedSegments(EVxSegmentSet::LineStyles);
    m_ui->SegmFillStyle->setPredefinedSegments(EVxSegmentSet::FillStyles);
    LocalizeTexts();
    ConnectControls();
    ShowWall();
}

CVxWallEdgeDlg::~CVxWallEdgeDlg() = default;

void CVxWallEdgeDlg::LocalizeTexts()
{
    LocalizeForm("WallPropertiesDlg", {{this, 1, "Wall Properties"}, {m_ui->ChkCurved, 10}});
    LocalizeForm(
        "EditWallsDlg",
        {{m_ui->LbFrom, 3}, {m_ui->LbTo, 4}, {m_ui->LbAlign, 5}, {m_ui->LbThickness, 6}, {m_ui->LbLength, 16}});
    LocalizeForm("ObjectPropertiesDlg", {{m_ui->LbRotation, 8}, {m_ui->LbLineStyle, 42}, {m_ui->LbFillStyle, 43}});
    LocalizeForm("Explore3DDlg", {{m_ui->ChkInvisible, 4}});
    m_ui->LbFromZHeight->setText(GetHeightCaption(m_ui->LbFrom->text()));
    m_ui->LbToZHeight->setText(GetHeightCaption(m_ui->LbTo->text()));

    SetUnitLabels({m_ui->LbUnit1, m_ui->LbUnit2, m_ui->LbUnit3, m_ui->LbUnit4, m_ui->LbUnit5, m_ui->LbUnit6});
    AlignUnitLabels({m_ui->LbRotUnit});
    MirrorCaptions({m_ui->LbPosX1, m_ui->LbPosY1, m_ui->LbPosX2, m_ui->LbPosY2, m_ui->LbAlCustA, m_ui->LbAlCustB});
}

void CVxWallEdgeDlg::ConnectControls()
{
    SetUpButtonBox(this, m_ui->buttonBox);
    auto* calculator = new CVxCalculatorDlg(this);
    calculator->AttachToEdits({m_ui->EdLength, m_ui->EdFromZHeight, m_ui->EdToZHeight});

    // Only the user's edits are heard, so fields that follow each other do not chase each other.
    for (QLineEdit* edit : {m_ui->EdFromX, m_ui->EdFromY, m_ui->EdToX, m_ui->EdToY}) {
        calculator->AttachToEdit(edit);
        connect(edit, &QLineEdit::textEdited, this, &CVxWallEdgeDlg::EdFromXChange);
    }
    for (QLineEdit* edit : {m_ui->EdLength, m_ui->EdRotation})
        connect(edit, &QLineEdit::textEdited, this, &CVxWallEdgeDlg::EdRotationChange);
    for (QLineEdit* edit : {m_ui->EdThickness, m_ui->EdAlCustA, m_ui->EdAlCustB}) {
        calculator->AttachToEdit(edit);
        connect(edit, &QLineEdit::textEdited, this, [this, edit] { OnOffsetEdited(edit); });
    }
    connect(m_ui->SegmAlign, &CVxSegmentedControl::selectedSegmentChanged, this,
            &CVxWallEdgeDlg::EnableCustomAlignCtls);
    connect(m_ui->BtnCopyZHeight, &QToolButton::clicked, this,
            [this] { m_ui->EdToZHeight->setText(m_ui->EdFromZHeight->text()); });
}

void CVxWallEdgeDlg::ShowWall()
{
    ShowPoint(m_ui->EdFromX, m_ui->EdFromY, m_wall.From);
    ShowPoint(m_ui->EdToX, m_ui->EdToY, m_wall.To);
    ShowLength(m_ui->EdThickness, m_wall.Thickness);
    ShowLength(m_ui->EdFromZHeight, m_wall.HeightFrom, EVxLengthStyle::FeetAndInches);
    ShowLength(m_ui->EdToZHeight, m_wall.HeightTo, EVxLengthStyle::FeetAndInches);
    m_ui->ChkInvisible->setChecked(!m_wall.Visible);
    m_ui->ChkCurved->setChecked(m_wall.Curved);
    m_ui->SegmAlign->setSelectedSegment(static_cast<int>(m_wall.Alignment));
    m_ui->SegmLineStyle->setSelectedSegment(static_cast<int>(m_wall.LineStyle));
    m_ui->SegmFillStyle->setSelectedSegment(static_cast<int>(m_wall.FillStyle));
    EdFromXChange();
    EnableCustomAlignCtls();
}

void CVxWallEdgeDlg::EdFromXChange()
{
    const std::optional<CVxPoint> from = TryReadPoint(m_ui->EdFromX, m_ui->EdFromY);
    const std::optional<CVxPoint> to = TryReadPoint(m_ui->EdToX, m_ui->EdToY);
    if (!from || !to)
        return;
    ShowLength(m_ui->EdLength, RoundToHundredths(from->DistanceTo(*to)), EVxLengthStyle::FeetAndInches);
    ShowNumber(m_ui->EdRotation, RoundToHundredths(GetBearing(*from, *to)));
}

void CVxWallEdgeDlg::EdRotationChange()
{
    const std::optional<CVxPoint> from = TryReadPoint(m_ui->EdFromX, m_ui->EdFromY);
    const std::optional<CVxPoint> to = TryReadPoint(m_ui->EdToX, m_ui->EdToY);
    const std::optional<double> length = TryReadLength(m_ui->EdLength);
    if (!from || (!length && !to))
        return;
    CVxPoint end = WalkAlongBearing(*from, ReadNumber(m_ui->EdRotation, 0), length ? *length : from->DistanceTo(*to));
    CVxAppDoc::GetInstance().Project.RoundPoint(end, EVxRoundKind::Position);
    ShowPoint(m_ui->EdToX, m_ui->EdToY, end);
}

void CVxWallEdgeDlg::EnableCustomAlignCtls()
{
    const EVxWallAlignment alignment = ReadSegment(m_ui->SegmAlign, m_wall.Alignment);
    for (QWidget* widget :
         std::initializer_list<QWidget*>{m_ui->LbAlCustA, m_ui->EdAlCustA, m_ui->LbAlCustB, m_ui->EdAlCustB})
        widget->setEnabled(alignment == EVxWallAlignment::Custom);
    const double offset = GetRightFaceOffset(alignment, m_thickness, m_offset);
    ShowLength(m_ui->EdAlCustA, offset);
    ShowLength(m_ui->EdAlCustB, m_thickness - offset);
}

void CVxWallEdgeDlg::OnOffsetEdited(QLineEdit* edit)
{
    const std::optional<double> value = TryReadLength(edit);
    if (!value)
        return;
    if (edit != m_lastEdited)
        m_editedBefore = std::exchange(m_lastEdited, edit);

    double rest = m_thickness - m_offset;
    (edit == m_ui->EdThickness ? m_thickness : edit == m_ui->EdAlCustA ? m_offset : rest) = *value;

    const auto isKept = [this](const QLineEdit* field) { return field == m_lastEdited || field == m_editedBefore; };
    const auto follow = [](QLineEdit* field, double length) {
        if (field->isEnabled())
            ShowLength(field, length);
    };
    if (!isKept(m_ui->EdThickness)) {
        m_thickness = m_offset + rest;
        follow(m_ui->EdThickness, m_thickness);
    } else if (isKept(m_ui->EdAlCustB)) {
        m_offset = m_thickness - rest;
        follow(m_ui->EdAlCustA, m_offset);
    } else {
        follow(m_ui->EdAlCustB, m_thickness - m_offset);
    }
}

void CVxWallEdgeDlg::accept()
{
    if (!AcceptsTypedNumbers(this))
        return;
    const std::optional<CVxPoint> from = TryReadPoint(m_ui->EdFromX, m_ui->EdFromY);
    const std::optional<CVxPoint> to = TryReadPoint(m_ui->EdToX, m_ui->EdToY);
    const std::optional<double> thickness = TryReadLength(m_ui->EdThickness);
    const std::optional<double> heightFrom = TryReadLength(m_ui->EdFromZHeight);
    if (!from || !to || !thickness || !heightFrom || *from == *to) {
        GetAppHelper().MessageBox(Localize("Messages", 36, "You must enter both wall coordinates and its thickness."),
                                  Localize("Messages", 34, "Error"), EVxMsgBox::Critical, this);
        return;
    }

    // The styles come first, because Set hands them on to the pieces of a curved wall.
    m_wall.LineStyle = ReadSegment(m_ui->SegmLineStyle, m_wall.LineStyle);
    m_wall.FillStyle = ReadSegment(m_ui->SegmFillStyle, m_wall.FillStyle);
    m_wall.AlignOffset = m_offset;
    m_wall.Set(from->x, from->y, to->x, to->y, ReadSegment(m_ui->SegmAlign, m_wall.Alignment), *thickness,
               std::abs(*heightFrom), std::abs(ReadLength(m_ui->EdToZHeight, *heightFrom)),
               !m_ui->ChkInvisible->isChecked(), m_ui->ChkCurved->isChecked());
    CVxAppDoc::GetInstance().GetEditor<CVxWallEditor>().ApplyWallDialog(m_wall);
    QDialog::accept();
}
