#include "dialogs/objprops/ObjStairsPropForm.h"

#include "core/AppDoc.h"
#include "dialogs/objprops/ObjPropDialog.h"
#include "dialogs/objprops/StairsPreview.h"
#include "foundation/graphics/DCScopes.h"
#include "model/parts/LibraryObjectIds.h"
#include "model/payloads/StairsPayload.h"
#include "ui_ObjStairsPropForm.h"
#include "widgets/CalculatorDlg.h"
#include "widgets/ColorPickerLabel.h"
#include "widgets/DialogSetup.h"
#include "widgets/MergeFields.h"
#include "widgets/ScreenScale.h"

#include <QScopedValueRollback>

namespace {

constexpr int kConstructionCount = 4;
constexpr int kIconSize = 32;
constexpr int kIconSteps = 4;
constexpr int kPreviewMargin = 24;

[[nodiscard]] const CVxStairsPayload* GetStairs(const CVxPart& part)
{
    return part.Payload.As<CVxStairsPayload>();
}

} // namespace

CVxObjStairsPropForm::CVxObjStairsPropForm(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::CVxObjStairsPropForm>())
{
    m_ui->setupUi(this);
    MakeRoomFor({m_ui->edZHeight});
    m_ui->imgPreview->installEventFilter(this);
    LocalizeForm("PartListExportDlg", {{m_ui->lbSteps, 7, "Count", ":"}});
    LocalizeForm("ObjectPropertiesDlg", {{m_ui->lbHeight, 26}, {m_ui->lbAppearance, 37, "Appearance", ":"}});
    CreateFillIcons();
    connect(m_ui->segmFill, &CVxSegmentedControl::selectedSegmentChanged, this,
            &CVxObjStairsPropForm::on_segmFillChanged);
    connect(m_ui->spinSteps, qOverload<int>(&QSpinBox::valueChanged), this,
            &CVxObjStairsPropForm::on_spinSteps_valueChanged);
    connect(m_ui->edZHeight, &QLineEdit::textEdited, this, &CVxObjStairsPropForm::on_edZHeight_textEdited);
    (new CVxCalculatorDlg(this))->AttachToEdit(m_ui->edZHeight);
    SetUnitLabels({m_ui->lbUnit1});
}

CVxObjStairsPropForm::~CVxObjStairsPropForm() = default;

void CVxObjStairsPropForm::CreateFillIcons()
{
    const int side = ScaleToDpi(kIconSize);
    CVxPart part;
    part.LibObjID = LibObj::kStairs;
    auto payload = std::make_unique<CVxStairsPayload>();
    payload->SetStepCount(kIconSteps);
    part.Payload = std::move(payload);
    const CVxIntCorners corners = {{{side - 1, side - 1}, {0, side - 1}, {0, 0}, {side - 1, 0}}};

    m_ui->segmFill->setSegmentCount(kConstructionCount);
    for (int construction = 0; construction < kConstructionCount; ++construction) {
        part.SubType = static_cast<uint16_t>(construction);
        const QPixmap icon = DrawPixmapFor(this, {side, side}, [&](CVxDC& dc) {
            dc.SetBkMode(EVxBkMode::Transparent);
            const CVxPenScope pen(dc, EVxPenStyle::Solid, 0, 0x202020);
            const CVxBrushScope brush(dc, 0x606060);
            part.Payload->DrawSide(part, dc, EVxViewSide::Bottom, EVxUnit::Centimetre, corners, false, false, {});
        });
        m_ui->segmFill->setSegmentIcon(construction, icon, side, side);
    }
}

void CVxObjStairsPropForm::GetLinkedEdits()
{
    LinkEdit(m_ui->edZHeight, "EdZHeight");
}

void CVxObjStairsPropForm::OnValueChanged(int value, const CVxString& name)
{
    if (name != PropertyName::kSubType)
        return;
    if (value < 0)
        m_ui->segmFill->clearSelection();
    else
        m_ui->segmFill->setSelectedSegment(value);
}

void CVxObjStairsPropForm::RefreshPreview()
{
    m_ui->imgPreview->update();
}

void CVxObjStairsPropForm::LoadFromPart(const CVxPart& part, bool multiple)
{
    if (const CVxStairsPayload* stairs = GetStairs(part)) {
        const QScopedValueRollback syncing(m_syncing, true);
        if (multiple) {
            MergeSpinValue(m_ui->spinSteps, std::min(stairs->GetStepCount(), m_ui->spinSteps->maximum()));
            MergeSegmentIndex(m_ui->segmFill, part.SubType);
        } else {
            m_ui->spinSteps->setValue(stairs->GetStepCount());
            OnValueChanged(part.SubType, PropertyName::kSubType);
        }
    }
    CopyLinkedEditsBack();
}

void CVxObjStairsPropForm::StoreToPart(CVxPart& part, bool /*multiple*/)
{
    auto* stairs = part.Payload.As<CVxStairsPayload>();
    if (stairs && m_ui->spinSteps->value() > 0)
        stairs->SetStepCount(m_ui->spinSteps->value());
}

void CVxObjStairsPropForm::on_spinSteps_valueChanged(int /*value*/)
{
    if (IsLive())
        Owner->UpdatePreview();
}

void CVxObjStairsPropForm::on_segmFillChanged()
{
    if (!IsLive() || m_ui->segmFill->selectedSegment() < 0)
        return;
    Owner->OnPageValueChanged(m_ui->segmFill->selectedSegment(), PropertyName::kSubType);
    Owner->UpdatePreview();
}

bool CVxObjStairsPropForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_ui->imgPreview || event->type() != QEvent::Paint || !Owner)
        return QWidget::eventFilter(watched, event);
    PaintPreview();
    return true;
}

void CVxObjStairsPropForm::PaintPreview()
{
    const CVxPreviewCanvas canvas(m_ui->imgPreview);
    CVxDC& dc = canvas.DC();
    const QSize& area = canvas.Area();
    const CVxPart& part = Owner->GetWorkingPart();
    const CVxStairsPayload* stairs = GetStairs(part);
    if (!stairs)
        return;

    const int margin = ScaleToDpi(kPreviewMargin);
    if (const auto picture = FitSideView(part.Width, part.ZHeight, area.width() - margin, area.height() - margin, area))
        DrawPayloadSide(dc, part, *picture);

    const int steps = stairs->GetStepCount();
    const double going = RoundToHundredths(part.Width / steps);
    const double rise = RoundToHundredths(part.ZHeight / steps);
    DrawStepDiagram(dc, part, margin, area / 2, going, FormatStepLength(going), rise, FormatStepLength(rise));
}

void CVxObjStairsPropForm::on_edZHeight_textEdited()
{
    OnLinkedEditChanged();
}
