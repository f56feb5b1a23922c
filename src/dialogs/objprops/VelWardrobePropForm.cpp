#include "dialogs/objprops/VelWardrobePropForm.h"

#include "dialogs/objprops/ObjPropDialog.h"
#include "dialogs/objprops/WardrobeMaterials.h"
#include "foundation/graphics/DCScopes.h"
#include "foundation/graphics/Swatches.h"
#include "model/parts/LibraryObjectIds.h"
#include "model/payloads/VelmarWardrobePayload.h"
#include "ui_VelWardrobePropForm.h"
#include "widgets/ColorPickerLabel.h"
#include "widgets/DialogSetup.h"
#include "widgets/MergeFields.h"
#include "widgets/ScreenScale.h"

#include <QToolButton>

namespace {

using Wardrobe = CVxVelmarWardrobePayload;

constexpr int kMinDoors = 2;
constexpr int kDoorChoices = 2;
constexpr int kMinRows = 1;
constexpr int kRowChoices = 4;
constexpr int kCountIconSize = 32;
constexpr int kMaterialIconSize = 40;
constexpr int kInteriorIconWidth = 36;
/// The most interiors that one section offers.
constexpr int kMostInteriors = 10;
constexpr uint32_t kIconLineColor = 0x404040;
constexpr uint32_t kIconFillColor = 0xF0F0F0;

// The sample wardrobe of the interior icons.
constexpr double kSampleWidth = 100;
constexpr double kSampleDepth = 60;
constexpr double kSampleHeight = 200;

[[nodiscard]] QPixmap DrawIcon(const QWidget* widget, int width, int height, const std::function<void(CVxDC&)>& draw)
{
    return DrawPixmapFor(widget, {width, height}, [&](CVxDC& dc) {
        dc.SetBkMode(EVxBkMode::Transparent);
        const CVxPenScope pen(dc, EVxPenStyle::Solid, 0, kIconLineColor);
        const CVxBrushScope brush(dc, kIconFillColor);
        draw(dc);
    });
}

/// Squeezed, the pictures would run into each other.
void KeepIconsWhole(CVxSegmentedControl* control)
{
    for (int index = 0; index < control->segmentCount(); ++index) {
        QToolButton* segment = control->GetSegmentButton(index);
        segment->setMinimumWidth(segment->sizeHint().width());
    }
}

void SelectSegment(CVxSegmentedControl* control, int index)
{
    if (index >= 0 && index < control->segmentCount())
        control->setSelectedSegment(index);
    else
        control->clearSelection();
}

template <typename T>
void CopyChosen(const std::set<int>& chosen, const std::vector<T>& from, std::vector<T>& to)
{
    for (const int index : chosen) {
        if (index < static_cast<int>(from.size()) && index < static_cast<int>(to.size()))
            to[index] = from[index];
    }
}

} // namespace

CVxVelWardrobePropForm::CVxVelWardrobePropForm(QWidget* parent)
    : QWidget(parent),
      m_ui(std::make_unique<Ui::CVxVelWardrobePropForm>()),
      m_laminoMaterials(MakeWardrobeMaterials(EVxWardrobeMaterials::Lamino, ResolveUnit(EVxUnit::Project))),
      m_glassMaterials(MakeWardrobeMaterials(EVxWardrobeMaterials::Glass, ResolveUnit(EVxUnit::Project))),
      m_mirrorMaterials(MakeWardrobeMaterials(EVxWardrobeMaterials::Mirror, ResolveUnit(EVxUnit::Project))),
      m_corpusMaterials(MakeWardrobeMaterials(EVxWardrobeMaterials::Corpus, ResolveUnit(EVxUnit::Project)))
{
    m_ui->setupUi(this);
    MakeRoomFor({m_ui->edZHeight});
    LocalizeForm("ObjectPropertiesDlg", {{m_ui->lbFill, 12}});
    LocalizeForm("Messages", {{m_ui->rbMatLamino, 200}, {m_ui->rbMatGlass, 201}});
    LocalizeForm("Library", {{m_ui->rbMatMirror, 272}});
    LocalizeForm("WallPropertiesDlg", {{m_ui->boxSelSegment, 13}});

    m_ui->imgPreview->installEventFilter(this);
    m_ui->imgPreview->setMouseTracking(true);
    m_ui->rbMatLamino->setChecked(true);
    CreateDoorAndRowIcons();
    ReserveRoomForInteriors();
    UpdateInteriorSegments();
    UpdateMaterialWidget();

    using Self = CVxVelWardrobePropForm;
    const std::pair<CVxSegmentedControl*, void (Self::*)()> segments[] = {
        {m_ui->segmDoors, &Self::on_segmentChanged},
        {m_ui->segmSegments, &Self::on_segmentChanged},
        {m_ui->segmInteriorType, &Self::on_segmInteriorTypeChanged},
        {m_ui->segmMaterial, &Self::on_segmMaterialChanged},
        {m_ui->segmMatCorpus, &Self::on_segmMatCorpusChanged},
    };
    for (const auto& [control, slot] : segments)
        connect(control, &CVxSegmentedControl::selectedSegmentChanged, this, slot);
    for (QRadioButton* button : {m_ui->rbMatLamino, m_ui->rbMatGlass, m_ui->rbMatMirror})
        connect(button, &QRadioButton::clicked, this, &Self::on_rbMatLamino_clicked);
    connect(m_ui->edZHeight, &QLineEdit::textEdited, this, [this] { OnLinkedEditChanged(); });
    SetUnitLabels({m_ui->lbUnit1});
}

CVxVelWardrobePropForm::~CVxVelWardrobePropForm() = default;

void CVxVelWardrobePropForm::CreateDoorAndRowIcons()
{
    const int s = ScaleToDpi(kCountIconSize);
    m_ui->segmDoors->setSegmentCount(kDoorChoices);
    for (int doors = kMinDoors; doors < kMinDoors + kDoorChoices; ++doors) {
        const int t = (s - 3 * s / 4) / 2;
        m_ui->segmDoors->setSegmentIcon(doors - kMinDoors,
                                        DrawIcon(this, s, s,
                                                 [&](CVxDC& dc) {
                                                     dc.Rectangle(0, t, s, s - t);
                                                     for (int j = 1; j < doors; ++j)
                                                         dc.DrawLine(j * s / doors, t, j * s / doors, s - 1 - t);
                                                 }),
                                        s, s);
    }
    m_ui->segmSegments->setSegmentCount(kRowChoices);
    for (int rows = kMinRows; rows < kMinRows + kRowChoices; ++rows) {
        const int u = (s - 2 * s / 3) / 2;
        m_ui->segmSegments->setSegmentIcon(rows - kMinRows,
                                           DrawIcon(this, s, s,
                                                    [&](CVxDC& dc) {
                                                        dc.Rectangle(u, 0, s - u, s);
                                                        for (int j = 1; j < rows; ++j)
                                                            dc.DrawLine(u, j * s / rows, s - 1 - u, j * s / rows);
                                                    }),
                                           s, s);
    }
    KeepIconsWhole(m_ui->segmDoors);
    KeepIconsWhole(m_ui->segmSegments);
}

void CVxVelWardrobePropForm::ReserveRoomForInteriors()
{
    // Or the dialog would grow when the first section is chosen.
    const int s = ScaleToDpi(kInteriorIconWidth);
    QPixmap blank(s, 2 * s);
    blank.fill(Qt::transparent);
    CVxSegmentedControl* control = m_ui->segmInteriorType;
    control->setSegmentCount(kMostInteriors);
    for (int index = 0; index < kMostInteriors; ++index)
        control->setSegmentIcon(index, blank, s, 2 * s);
    KeepIconsWhole(control);
    const QMargins margins = m_ui->boxSelSegment->layout()->contentsMargins() + m_ui->boxSelSegment->contentsMargins();
    m_ui->boxSelSegment->setMinimumWidth(control->minimumSizeHint().width() + margins.left() + margins.right());
}

void CVxVelWardrobePropForm::FillMaterialSegments(CVxSegmentedControl* control, const CVxMaterialList& list,
                                                  const CVxAppearance& appearance, bool selectOnly)
{
    const int s = ScaleToDpi(kMaterialIconSize);
    if (!selectOnly)
        control->setSegmentCount(list.GetItemCount());
    int selected = -1;
    for (int index = 0; index < list.GetItemCount(); ++index) {
        const CVxMaterialItem& item = list.Items[index];
        if (item.Appearance == appearance)
            selected = index;
        if (selectOnly)
            continue;
        control->setSegmentIcon(index,
                                DrawPixmapFor(this, {s, s},
                                              [&](CVxDC& dc) {
                                                  dc.TextureFillsAllowed = true;
                                                  DrawAppearanceSwatchBox(dc, s, s, item.Appearance);
                                              }),
                                s, s);
        control->setSegmentToolTip(index, item.Name.ToQString());
    }
    SelectSegment(control, selected);
    KeepIconsWhole(control);
}

void CVxVelWardrobePropForm::UpdateMaterialWidget()
{
    const bool shown = m_selectedSegment != -1;
    m_ui->widgetMatParent->setEnabled(shown);
    m_ui->widgetMatParent->setVisible(shown);
    if (shown)
        on_rbMatLamino_clicked();
}

void CVxVelWardrobePropForm::UpdateInteriorSegments()
{
    const bool shown = m_selectedInterior != -1;
    m_ui->segmInteriorType->setEnabled(shown);
    m_ui->segmInteriorType->setVisible(shown);
    if (!shown)
        return;
    const Wardrobe* working = GetWorkingWardrobe();
    const int current = working && m_selectedInterior < static_cast<int>(working->Interiors.size())
                            ? working->Interiors[m_selectedInterior]
                            : 0;

    CVxPart sample;
    sample.LibObjID = LibObj::kWardrobe;
    sample.Width = kSampleWidth;
    sample.Height = kSampleDepth;
    sample.ZHeight = kSampleHeight;
    auto owned = std::make_unique<Wardrobe>();
    Wardrobe& payload = *owned;
    payload.SectionCount = std::max(m_ui->segmDoors->selectedSegment(), 0) + kMinDoors;
    payload.Interiors = {0};
    sample.Payload = std::move(owned);

    m_offeredInteriors.clear();
    int selected = -1;
    for (int type = 0; type < Wardrobe::kInteriorCount; ++type) {
        if (!payload.IsInteriorAllowed(type, m_selectedInterior))
            continue;
        if (type == current)
            selected = static_cast<int>(m_offeredInteriors.size());
        m_offeredInteriors.push_back(type);
    }
    CVxSegmentedControl* control = m_ui->segmInteriorType;
    control->setSegmentCount(static_cast<int>(m_offeredInteriors.size()));
    SelectSegment(control, selected);

    const int s = ScaleToDpi(kInteriorIconWidth);
    const CVxIntCorners corners = {{{s - 1, 2 * s - 1}, {0, 2 * s - 1}, {0, 0}, {s - 1, 0}}};
    const int doors = std::exchange(payload.SectionCount, 1);
    for (int index = 0; index < control->segmentCount(); ++index) {
        payload.Interiors = {m_offeredInteriors[index]};
        control->setSegmentIcon(
            index,
            DrawIcon(this, s, 2 * s,
                     [&](CVxDC& dc) { payload.DrawInterior(sample, dc, EVxUnit::Centimetre, corners, false); }),
            s, 2 * s);
    }
    payload.SectionCount = doors;
    KeepIconsWhole(control);
}

void CVxVelWardrobePropForm::GetLinkedEdits()
{
    LinkEdit(m_ui->edZHeight, "EdZHeight");
}

void CVxVelWardrobePropForm::OnAppearanceChanged(const CVxAppearance& appearance, const CVxString& name)
{
    if (name == PropertyName::kFill)
        FillMaterialSegments(m_ui->segmMatCorpus, m_corpusMaterials, appearance, true);
}

void CVxVelWardrobePropForm::RefreshPreview()
{
    m_ui->imgPreview->update();
}

void CVxVelWardrobePropForm::LoadFromPart(const CVxPart& part, bool multiple)
{
    if (const Wardrobe* wardrobe = part.Payload.As<Wardrobe>()) {
        if (multiple) {
            MergeSegmentIndex(m_ui->segmDoors, wardrobe->SectionCount - kMinDoors);
            MergeSegmentIndex(m_ui->segmSegments, wardrobe->PanelRows - kMinRows);
        } else {
            SelectSegment(m_ui->segmDoors, wardrobe->SectionCount - kMinDoors);
            SelectSegment(m_ui->segmSegments, wardrobe->PanelRows - kMinRows);
            FillMaterialSegments(m_ui->segmMatCorpus, m_corpusMaterials, part.AppearFill, false);
        }
    }
    CopyLinkedEditsBack();
}

void CVxVelWardrobePropForm::StoreToPart(CVxPart& part, bool /*multiple*/)
{
    auto* wardrobe = part.Payload.As<Wardrobe>();
    if (!wardrobe)
        return;
    const int doors = m_ui->segmDoors->selectedSegment();
    const int rows = m_ui->segmSegments->selectedSegment();
    if (doors >= 0)
        wardrobe->SectionCount = doors + kMinDoors;
    if (rows >= 0)
        wardrobe->PanelRows = rows + kMinRows;

    const Wardrobe* working = GetWorkingWardrobe();
    if (working && working != wardrobe && working->SectionCount == wardrobe->SectionCount) {
        wardrobe->Normalize();
        CopyChosen(m_chosenInteriors, working->Interiors, wardrobe->Interiors);
        if (working->PanelRows == wardrobe->PanelRows)
            CopyChosen(m_chosenPanels, working->Panels, wardrobe->Panels);
    }
    wardrobe->Normalize();

    if (m_selectedInterior >= wardrobe->SectionCount) {
        m_selectedInterior = -1;
        on_selectedInteriorChanged();
    }
}

CVxVelmarWardrobePayload* CVxVelWardrobePropForm::GetWorkingWardrobe() const
{
    return Owner ? Owner->GetWorkingPart().Payload.As<Wardrobe>() : nullptr;
}

const CVxMaterialList& CVxVelWardrobePropForm::GetCheckedMaterials() const
{
    if (m_ui->rbMatLamino->isChecked())
        return m_laminoMaterials;
    return m_ui->rbMatGlass->isChecked() ? m_glassMaterials : m_mirrorMaterials;
}

void CVxVelWardrobePropForm::on_segmentChanged()
{
    if (!IsLive())
        return;
    Owner->UpdatePreview();
    // The sections at the ends offer other interiors than those between them.
    UpdateInteriorSegments();
}

void CVxVelWardrobePropForm::on_segmInteriorTypeChanged()
{
    const int chosen = m_ui->segmInteriorType->selectedSegment();
    if (m_syncing || chosen < 0 || m_selectedInterior < 0 || chosen >= static_cast<int>(m_offeredInteriors.size()))
        return;
    Wardrobe* working = GetWorkingWardrobe();
    if (!working)
        return;
    if (m_selectedInterior < working->SectionCount) {
        working->Interiors[m_selectedInterior] = m_offeredInteriors[chosen];
        m_chosenInteriors.insert(m_selectedInterior);
    }
    Owner->UpdatePreview();
}

void CVxVelWardrobePropForm::on_segmMaterialChanged()
{
    const int chosen = m_ui->segmMaterial->selectedSegment();
    const CVxMaterialList& materials = GetCheckedMaterials();
    if (m_syncing || chosen < 0 || chosen >= materials.GetItemCount() || m_selectedSegment < 0 || !Owner)
        return;
    Wardrobe* working = GetWorkingWardrobe();
    if (!working)
        return;
    if (m_selectedSegment < static_cast<int>(working->Panels.size())) {
        working->Panels[m_selectedSegment] = materials.Items[chosen].Appearance;
        m_chosenPanels.insert(m_selectedSegment);
    }
    Owner->UpdatePreview();
}

void CVxVelWardrobePropForm::on_segmMatCorpusChanged()
{
    const int chosen = m_ui->segmMatCorpus->selectedSegment();
    if (m_syncing || chosen < 0 || chosen >= m_corpusMaterials.GetItemCount() || !Owner || !GetWorkingWardrobe())
        return;
    const CVxAppearance& appearance = m_corpusMaterials.Items[chosen].Appearance;
    Owner->GetWorkingPart().AppearFill = appearance;
    Owner->OnPageAppearanceChanged(appearance, PropertyName::kFill);
    Owner->UpdatePreview();
}

void CVxVelWardrobePropForm::on_rbMatLamino_clicked()
{
    CVxAppearance appearance;
    if (const Wardrobe* working = GetWorkingWardrobe();
        working && m_selectedSegment >= 0 && m_selectedSegment < static_cast<int>(working->Panels.size()))
        appearance = working->Panels[m_selectedSegment];
    FillMaterialSegments(m_ui->segmMaterial, GetCheckedMaterials(), appearance, false);
}

void CVxVelWardrobePropForm::on_selectedInteriorChanged()
{
    UpdateInteriorSegments();
    m_ui->imgPreview->update();
}

void CVxVelWardrobePropForm::on_selectedSegmentChanged()
{
    UpdateMaterialWidget();
    m_ui->imgPreview->update();
}
