#include "dialogs/objprops/ObjBanStairsPropForm.h"

#include "dialogs/objprops/ObjPropDialog.h"
#include "dialogs/objprops/StairsPreview.h"
#include "foundation/geometry/Numeric.h"
#include "foundation/graphics/DCScopes.h"
#include "model/payloads/BanisterStairsPayload.h"
#include "ui_ObjBanStairsPropForm.h"
#include "widgets/CalculatorDlg.h"
#include "widgets/DialogSetup.h"
#include "widgets/MergeFields.h"
#include "widgets/ScreenScale.h"

#include <QLabel>
#include <QScopedValueRollback>
#include <QTabWidget>

#include <cmath>

namespace {

constexpr int kPreviewMargin = 24;
constexpr int kDimensionGap = 12;
constexpr double kHeightTolerance = 1e-7;
constexpr double kSmallestStep = 0.001;
constexpr char kLowerPartName[] = "B";

[[nodiscard]] const CVxBanisterStairsPayload* GetBanister(const CVxPart& part)
{
    return part.Payload.As<CVxBanisterStairsPayload>();
}

[[nodiscard]] std::optional<double> ParseLength(const QLineEdit* edit)
{
    bool ok = false;
    const double value = LineEditToLength(edit, 0, &ok);
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

void SetLengthText(QLineEdit* edit, double value)
{
    const QString text = FormatLength(value, EVxLengthStyle::Inches).ToQString();
    if (edit->text() != text)
        edit->setText(text);
}

/// Brings the field to the front, on its page of the dialog too, with its text selected for typing over.
void SelectForCorrecting(QLineEdit* edit)
{
    for (QWidget* child = edit; child && child != edit->window(); child = child->parentWidget()) {
        QWidget* parent = child->parentWidget();
        if (auto* tabs = qobject_cast<QTabWidget*>(parent ? parent->parentWidget() : nullptr); tabs)
            tabs->setCurrentWidget(child);
    }
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
}

[[nodiscard]] CVxString GetFieldName(const QLabel* label)
{
    return label->text().remove(':').trimmed();
}

} // namespace

std::optional<double> GetBanisterRailRatio(double a, double b, int count)
{
    const double height = b + (count - 1) * a;
    if (a < 0 || b < 0 || count < 1 || !(height > 0) || !std::isfinite(height))
        return std::nullopt;
    return b / height;
}

CVxObjBanStairsPropForm::CVxObjBanStairsPropForm(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::CVxObjBanStairsPropForm>())
{
    m_ui->setupUi(this);
    MakeRoomFor({m_ui->edA, m_ui->edB, m_ui->edZHeight});
    m_ui->imgPreview->installEventFilter(this);
    LocalizeForm("ObjectPropertiesDlg", {{m_ui->lbHeight, 26}});
    LocalizeForm("PartListExportDlg", {{m_ui->lbSteps, 7, "Count", ":"}});
    for (QLineEdit* edit : {m_ui->edA, m_ui->edB})
        connect(edit, &QLineEdit::textEdited, this, &CVxObjBanStairsPropForm::on_edA_textEdited);
    connect(m_ui->spinSteps, qOverload<int>(&QSpinBox::valueChanged), this,
            &CVxObjBanStairsPropForm::on_edA_textEdited);
    connect(m_ui->edZHeight, &QLineEdit::textEdited, this, &CVxObjBanStairsPropForm::on_edZHeight_textEdited);
    m_ui->edZHeight->setEnabled(false);
    (new CVxCalculatorDlg(this))->AttachToEdits({m_ui->edA, m_ui->edB});
    SetUnitLabels({m_ui->lbUnit1, m_ui->lbUnit2, m_ui->lbUnit3});
}

CVxObjBanStairsPropForm::~CVxObjBanStairsPropForm() = default;

void CVxObjBanStairsPropForm::GetLinkedEdits()
{
    LinkEdit(m_ui->edZHeight, "EdZHeight");
}

void CVxObjBanStairsPropForm::CopyLinkedEditsBack()
{
    if (m_syncing)
        return;
    CVxObjPropSync::CopyLinkedEditsBack();
    const bool asLoaded =
        m_ui->edZHeight->text() == m_loadedHeight && !IsFieldEdited(m_ui->edA) && !IsFieldEdited(m_ui->edB);
    if (asLoaded)
        return;
    const int count = m_ui->spinSteps->value();
    const auto a = ParseLength(m_ui->edA);
    const auto b = ParseLength(m_ui->edB);
    const auto height = ParseLength(m_ui->edZHeight);
    if (a && b && height && count > 1 && std::abs(*height - ((count - 1) * *a + *b)) >= kHeightTolerance)
        SetLengthText(m_ui->edA, (*height - *b) / (count - 1));
}

void CVxObjBanStairsPropForm::RefreshPreview()
{
    m_ui->imgPreview->update();
}

void CVxObjBanStairsPropForm::LoadFromPart(const CVxPart& part, bool multiple)
{
    if (const CVxBanisterStairsPayload* banister = GetBanister(part)) {
        const QScopedValueRollback syncing(m_syncing, true);
        const int count = banister->GetBarCount();
        const double b = part.ZHeight * banister->GetRailRatio();
        const double a = (part.ZHeight - b) / (count - 1);
        if (multiple) {
            MergeSpinValue(m_ui->spinSteps, count);
            MergeEditLength(m_ui->edA, a);
            MergeEditLength(m_ui->edB, b);
        } else {
            m_ui->spinSteps->setValue(count);
            ShowLength(m_ui->edA, a);
            ShowLength(m_ui->edB, b);
        }
        m_loadedCount = m_ui->spinSteps->value();
    }
    // A shown height that its rounded parts do not quite add up to is no change to take up.
    CVxObjPropSync::CopyLinkedEditsBack();
    m_loadedHeight = m_ui->edZHeight->text();
}

bool CVxObjBanStairsPropForm::IsChanged() const
{
    return m_ui->spinSteps->value() != m_loadedCount || IsFieldEdited(m_ui->edA) || IsFieldEdited(m_ui->edB);
}

void CVxObjBanStairsPropForm::StoreToPart(CVxPart& part, bool /*multiple*/)
{
    auto* banister = part.Payload.As<CVxBanisterStairsPayload>();
    if (!banister)
        return;
    const int count = m_ui->spinSteps->value();
    if (count > 1)
        banister->SetBarCount(count);
    const auto a = ParseLength(m_ui->edA);
    const auto b = ParseLength(m_ui->edB);
    if (!IsChanged() || !a || !b)
        return;
    if (const std::optional<double> ratio = GetBanisterRailRatio(*a, *b, banister->GetBarCount()))
        banister->SetRailRatio(*ratio);
}

bool CVxObjBanStairsPropForm::ConfirmValues()
{
    const auto a = ParseLength(m_ui->edA);
    const auto b = ParseLength(m_ui->edB);
    // Several banisters with other counts are each stored with their own; below 0 and without height hold for any.
    const int count = std::max(m_ui->spinSteps->value(), 2);
    if (!IsChanged() || !a || !b || GetBanisterRailRatio(*a, *b, count))
        return true;
    const bool faultOfA = *a < 0 || (*b >= 0 && *a > 0);
    QLineEdit* field = faultOfA ? m_ui->edA : m_ui->edB;
    const CVxString name = GetFieldName(faultOfA ? m_ui->label : m_ui->label_2);
    CVxString text;
    if (*a < 0 || *b < 0)
        text = Localize("BanisterPage", 1, "%s: below 0 the banister cannot be drawn. Type 0 or more.");
    else if (*a == 0 && *b == 0)
        text = Localize("BanisterPage", 2, "%s: with A and B both 0 the banister has no height.");
    else
        text = Localize("BanisterPage", 3, "%s: the banister would be higher than any length can be.");
    text = CVxString::Formatted(text, name);
    GetAppHelper().MessageBox(text, Localize("Messages", 33, "Warning"), EVxMsgBox::Warning | EVxMsgBox::Ok, window());
    SelectForCorrecting(field);
    return false;
}

void CVxObjBanStairsPropForm::on_edA_textEdited()
{
    const int count = m_ui->spinSteps->value();
    const auto a = ParseLength(m_ui->edA);
    const auto b = ParseLength(m_ui->edB);
    // Parts that give no banister leave the height as it was, which OK then keeps too.
    if (!a || !b || count < 2 || !GetBanisterRailRatio(*a, *b, count))
        return;
    SetLengthText(m_ui->edZHeight, *b + (count - 1) * *a);
    OnLinkedEditChanged();
}

bool CVxObjBanStairsPropForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_ui->imgPreview || event->type() != QEvent::Paint || !Owner)
        return QWidget::eventFilter(watched, event);
    PaintPreview();
    return true;
}

void CVxObjBanStairsPropForm::PaintPreview()
{
    const CVxPreviewCanvas canvas(m_ui->imgPreview);
    CVxDC& dc = canvas.DC();
    const QSize& area = canvas.Area();
    const CVxPart& part = Owner->GetWorkingPart();
    const CVxBanisterStairsPayload* banister = GetBanister(part);
    if (!banister)
        return;

    const int gap = ScaleToDpi(kDimensionGap);
    const int margin = ScaleToDpi(kPreviewMargin);
    CVxIntRect measured(0, 0, area.width() / 3, area.height() / 3);
    dc.DrawText(kLowerPartName, measured, EVxTextFlag::MeasureOnly | EVxTextFlag::SingleLine, kColorBlack);
    const int nameWidth = measured.Width();
    const double ratio = banister->GetRailRatio();
    const auto picture = FitSideView(part.Width, part.ZHeight, area.width() - margin - nameWidth - gap,
                                     area.height() - margin, area, nameWidth + gap);
    if (picture) {
        DrawPayloadSide(dc, part, *picture);
        if (std::isfinite(ratio)) {
            const int outer = (area.width() - picture->Width()) / 2;
            const int top = picture->top + ClampToInt((1 - ratio) * picture->Height());
            CVxIntRect nameRect(outer, top, picture->left, picture->bottom);
            dc.DrawText(kLowerPartName, nameRect, EVxTextFlag::VCenter | EVxTextFlag::SingleLine | EVxTextFlag::NoClip,
                        kColorBlack);
            const CVxPenScope pen(dc, EVxPenStyle::Solid, 1, kColorBlack);
            const int x = outer + nameWidth + gap / 2;
            const int tick = gap / 2 - 2;
            dc.DrawLine(x, top, x, picture->bottom);
            dc.DrawLine(x - tick, top, x + tick, top);
            dc.DrawLine(x - tick, picture->bottom, x + tick, picture->bottom);
        }
    }

    const int steps = banister->GetBarCount() - 1;
    const double run = RoundToHundredths(part.Width / steps);
    const double rise = RoundToHundredths((1 - ratio) * part.ZHeight / steps);
    if (rise > kSmallestStep) {
        DrawStepDiagram(dc, part, margin, area / 3, run, FormatStepLength(run), rise, "A = " + FormatStepLength(rise));
    }
}

void CVxObjBanStairsPropForm::on_edZHeight_textEdited()
{
    OnLinkedEditChanged();
}
