#include "dialogs/objprops/TextPropDlg.h"

#include "core/AppDoc.h"
#include "core/SelectedParts.h"
#include "dialogs/objprops/PartFields.h"
#include "foundation/geometry/Numeric.h"
#include "foundation/graphics/DCScopes.h"
#include "foundation/system/AppHelperCallback.h"
#include "foundation/system/Options.h"
#include "model/parts/PartTexts.h"
#include "ui_TextPropDlg.h"
#include "widgets/DialogSetup.h"
#include "widgets/Fields.h"
#include "widgets/Icons.h"
#include "widgets/MergeFields.h"
#include "widgets/ScreenScale.h"

#include <QFontDialog>

namespace {

constexpr int kIconSize = 20;
constexpr int kTouchIconSize = 28;
constexpr double kBoxPerText = 1.1;

[[nodiscard]] double GetBaseZoom()
{
    return CVxAppDoc::GetInstance().Project.BaseZoom;
}

[[nodiscard]] CVxFontDef ScaleFont(CVxFontDef font, double factor)
{
    font.Size *= factor;
    return font;
}

[[nodiscard]] bool IsTableCell(const CVxPart& label)
{
    return label.AppTag == PartTag::kTableCell;
}

/// In the font that the plan draws it in, which for a label without a font of its own is the project's.
void FitLabelToText(CVxPart& label)
{
    if (label.Caption.IsEmpty())
        return;
    const std::unique_ptr<CVxDC> dc = CreatePixmapDC(1, 1);
    const CVxFontScope font(*dc, ScaleFont(label.GetLabelFont(), GetBaseZoom()));
    CVxIntRect bounds(0, 0, 1000, 500);
    dc->DrawText(label.Caption, bounds, EVxTextFlag::VCenter | EVxTextFlag::MeasureOnly, kColorBlack);
    label.Width = bounds.Width() * kBoxPerText / GetBaseZoom();
    label.Height = bounds.Height() * kBoxPerText / GetBaseZoom();
}

} // namespace

CVxTextPropDlg::CVxTextPropDlg(CVxPart* label, bool multiple, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CVxTextPropDlg>()), m_label(label), m_multiple(multiple)
{
    m_ui->setupUi(this);
    MakeResizableDialog(this, true);
    SetWindowIconFromCommand(this, EVxCommand::Properties);
    ScaleFixedSizeLabels(this);
    SetUpButtonBox(this, m_ui->buttonBox, EVxHelpTopic::LabelPropertiesDlg);
    LocalizeTexts();
    CreateAlignmentSegments();
    OfferCaptionVariables(m_ui->BtnCaptionVars, GetCaptionVariables(EVxPartType::Label),
                          [this](const QString& variable) { m_ui->MmText->insertPlainText(variable); });
    connect(m_ui->BtnFont, &QPushButton::clicked, this, &CVxTextPropDlg::BtnFontClick);

    m_font.FromString(CVxOptions::GetInstance()->LabelFont);
    if (multiple)
        LoadFromSelection(CVxAppDoc::GetInstance().GetFloor());
    else
        LoadFromLabel(*label);
    m_loadedText = m_ui->MmText->toPlainText();
    m_ui->MmText->setFont(m_font.ToQFont());
    for (CVxColorPickerLabel* swatch : {m_ui->ImgTextColor, m_ui->ImgFill}) {
        UpdateColorLabelSwatch(swatch);
        connect(swatch, &CVxColorPickerLabel::clicked, this, [this, swatch] { BtnColorClick(swatch); });
    }
    m_ui->MmText->setFocus();
    adjustSize();
}

CVxTextPropDlg::~CVxTextPropDlg() = default;

void CVxTextPropDlg::LocalizeTexts()
{
    LocalizeForm("LabelPropertiesDlg", {{this, 1},
                                        {m_ui->LbPos, 2},
                                        {m_ui->BtnFont, 3},
                                        {m_ui->LbAlign, 4},
                                        {m_ui->GroupBoxColors, 5},
                                        {m_ui->LbText, 6},
                                        {m_ui->ChkTextColor, 6},
                                        {m_ui->ChkFill, 7}});
    LocalizeForm("ObjectPropertiesDlg", {{m_ui->LbRotation, 8}});
    SetUnitLabels({m_ui->LbUnit});
    AlignUnitLabels({m_ui->LbRotUnit});
    MirrorCaptions({m_ui->LbPosX, m_ui->LbPosY});
}

void CVxTextPropDlg::CreateAlignmentSegments()
{
    // In the order of EVxLabelAlignment.
    const std::pair<const char*, QString> segments[] = {
        {":/icons/svg/ctxAlignLeft.svg", LocalizeQ("LabelPropertiesDlg", 8, "Left")},
        {":/icons/svg/ctxAlignHCenter.svg", LocalizeQ("LabelPropertiesDlg", 9, "Center")},
        {":/icons/svg/ctxAlignRight.svg", LocalizeQ("LabelPropertiesDlg", 10, "Right")},
    };
    const int size = GetAppHelper().IsTouchMode() ? kTouchIconSize : kIconSize;
    m_ui->SegmAlign->setSegmentCount(std::size(segments));
    int index = 0;
    for (const auto& [icon, toolTip] : segments) {
        m_ui->SegmAlign->setSegmentIcon(index, LoadIconPixmap(icon, size), size, size);
        m_ui->SegmAlign->setSegmentToolTip(index++, toolTip);
    }
}

void CVxTextPropDlg::LoadFromLabel(const CVxPart& label)
{
    m_ui->MmText->setPlainText(label.Caption.ReplaceAll("\r\n", "\n").ToQString());
    ShowPosition(m_ui->EdPosX, m_ui->EdPosY, label);
    ShowNumber(m_ui->EdRotation, NormalizeAngle(label.Rotation));
    m_ui->SegmAlign->clearSelection();
    m_ui->SegmAlign->setSelectedSegment(static_cast<int>(label.LineColor));
    ShowSwitchedColor(m_ui->ChkFill, m_ui->ImgFill, label.AppearFill.Main.Color);
    ShowSwitchedColor(m_ui->ChkTextColor, m_ui->ImgTextColor, label.TextColor);
    if (label.Font)
        m_font = ScaleFont(*label.Font, GetBaseZoom());
    m_fontMissing = !label.Font;
    if (IsTableCell(label)) {
        for (int index = 0; index < m_ui->placeLayout->count(); ++index)
            m_ui->placeLayout->itemAt(index)->widget()->hide();
    }
}

void CVxTextPropDlg::LoadFromSelection(CVxFloor& floor)
{
    const std::vector<CVxPart*> labels = GetSelectedParts(floor.Parts);
    for (const CVxPart* label : labels) {
        if (label == labels.front()) {
            LoadFromLabel(*label);
            continue;
        }
        MergePlainTextMark(m_ui->MmText, label->Caption);
        MergePosition(m_ui->EdPosX, m_ui->EdPosY, *label);
        MergeEditNumber(m_ui->EdRotation, NormalizeAngle(label->Rotation));
        MergeSegmentIndex(m_ui->SegmAlign, static_cast<int>(label->LineColor));
        MergeColorCheck(m_ui->ChkFill, m_ui->ImgFill, label->AppearFill.Main.Color);
        MergeColorCheck(m_ui->ChkTextColor, m_ui->ImgTextColor, label->TextColor);
    }
}

void CVxTextPropDlg::ApplyToLabel(CVxPart& label, bool multiple) const
{
    label.Type = EVxPartType::Label;
    const QString text = m_ui->MmText->toPlainText();
    const CVxString caption = CVxString(text).ReplaceAll("\n", "\r\n");
    const bool newText = text != m_loadedText && !IsDifferingText(text, multiple) && caption != label.Caption;
    if (newText) {
        label.Caption = caption;
        label.SnapRegion = -1;
    }
    // The first label decides whether the font shown is to be given, but of several labels each that has a font of its
    // own keeps it unless another was chosen.
    if (m_fontChosen || (m_fontMissing && !label.Font))
        label.Font = ScaleFont(m_font, 1 / GetBaseZoom());
    FitLabelToText(label);

    if (!IsTableCell(label)) {
        ApplyPosition(m_ui->EdPosX, m_ui->EdPosY, label);
        label.Rotation = ReadTypedAngle(m_ui->EdRotation, label.Rotation);
    }
    if (const int alignment = m_ui->SegmAlign->selectedSegment(); alignment != kMixedNumber)
        label.LineColor = alignment;
    ApplySwitchedColor(m_ui->ChkFill, m_ui->ImgFill, label.AppearFill.Main.Color);
    ApplySwitchedColor(m_ui->ChkTextColor, m_ui->ImgTextColor, label.TextColor);
    label.SnapsToWall = false;
    label.InvalidateCorners();
}

void CVxTextPropDlg::ApplyToSelection(CVxFloor& floor) const
{
    for (CVxPart* label : GetSelectedParts(floor.Parts))
        ApplyToLabel(*label, true);
}

void CVxTextPropDlg::BtnOKClick()
{
    if (!ApplyToDocument)
        return ApplyToLabel(*m_label, false);

    CVxAppDoc& doc = CVxAppDoc::GetInstance();
    // OK after looking at a label that its text fits already records no step.
    const std::vector<CVxPart*> labels =
        m_multiple ? GetSelectedParts(doc.GetFloor().Parts) : std::vector<CVxPart*>{m_label};
    if (!ChangesNoPart(labels, [this](CVxPart& label) { ApplyToLabel(label, m_multiple); })) {
        doc.SetModified(true);
        if (m_multiple)
            ApplyToSelection(doc.GetFloor());
        else
            ApplyToLabel(*m_label, false);
    }
    if (m_label->Font)
        CVxOptions::GetInstance()->LabelFont = ScaleFont(*m_label->Font, GetBaseZoom()).ToString();
    doc.OnPartPropertiesChanged();
}

void CVxTextPropDlg::accept()
{
    if (!AcceptsTypedNumbers(this))
        return;
    BtnOKClick();
    QDialog::accept();
}

void CVxTextPropDlg::BtnFontClick()
{
    bool confirmed = false;
    const QFont font = QFontDialog::getFont(&confirmed, m_ui->MmText->font(), this);
    if (!confirmed)
        return;
    m_ui->MmText->setFont(font);
    m_font.FromQFont(font);
    m_fontChosen = true;
}

void CVxTextPropDlg::BtnColorClick(CVxColorPickerLabel* swatch)
{
    CVxColorPickData request;
    request.Color = swatch->Color;
    request.Title = GetBoxOf(swatch)->text();
    request.Delegate = this;
    request.Opener = swatch;
    CVxAppDoc::GetInstance().ChooseAppearance(request);
}

void CVxTextPropDlg::OnColorChosen(const CVxColorPickData& result)
{
    auto* swatch = static_cast<CVxColorPickerLabel*>(result.Opener);
    swatch->ShowColor(result.Color);
    GetBoxOf(swatch)->setCheckState(Qt::Checked);
}

QCheckBox* CVxTextPropDlg::GetBoxOf(const CVxColorPickerLabel* swatch) const
{
    return swatch == m_ui->ImgFill ? m_ui->ChkFill : m_ui->ChkTextColor;
}
