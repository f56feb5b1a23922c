#include "dialogs/colors/ColorPickerDlg.h"
#include "dialogs/colors/PickerPictures.h"
#include "ui_ColorPickerDlg.h"
#include "widgets/DialogSetup.h"
#include "widgets/Fields.h"
#include "widgets/MergeFields.h"

#include <QMouseEvent>

#include <array>

namespace {

enum Component { Hue, Saturation, Lightness, ComponentCount };

constexpr int CVxHsl::*kHslMembers[] = {&CVxHsl::Hue, &CVxHsl::Saturation, &CVxHsl::Lightness};
constexpr int kFullCircle = 360;

struct ComponentRow {
    QLabel* Caption;
    QLabel* Slider;
    QLineEdit* Edit;
    const char* RgbCaption;
    const char* HslCaption;
};

[[nodiscard]] std::array<ComponentRow, ComponentCount> RowsOf(const Ui::CVxColorPickerDlg& form)
{
    return {{{form.LbH, form.ImgH, form.EdH, "R:", "H:"},
             {form.LbS, form.ImgS, form.EdS, "G:", "S:"},
             {form.LbB, form.ImgB, form.EdB, "B:", "B:"}}};
}

[[nodiscard]] uint32_t ScaleColor(bool rgb, int component, int hue, int column, int columns)
{
    const int level = column * 255 / (columns - 1);
    if (rgb)
        return uint32_t(level) << 8 * component;
    if (component == Hue)
        return HslToColor({column * kFullCircle / columns, 100, 50});
    return component == Saturation ? HslToColor({hue, column * 100 / (columns - 1), 50}) : MakeGrey(level);
}

[[nodiscard]] EVxFillStyle FillStyleOf(int segment)
{
    return static_cast<EVxFillStyle>(std::max(segment, 0));
}

} // namespace

void CVxColorPickerDlg::SetUpColorControls()
{
    for (QLabel* image : {m_ui->ImgPicker, m_ui->ImgH, m_ui->ImgS, m_ui->ImgB, m_ui->ImgTransp})
        image->installEventFilter(this);
    MakeRoomFor({m_ui->EdHTML}, "000000");
    MakeRoomFor({m_ui->EdNCS}, "0000-G00R");

    for (int index = 0; index < ComponentCount; ++index) {
        QLineEdit* edit = RowsOf(*m_ui)[index].Edit;
        connect(edit, &QLineEdit::textEdited, this,
                [=](const QString& text) { SetComponent(index, CVxString(text).ToInt(), edit); });
    }
    const auto connectNotation = [this](QLineEdit* edit, std::optional<uint32_t> (*parse)(const CVxString&)) {
        connect(edit, &QLineEdit::textEdited, this, [=](const QString& text) {
            if (const std::optional<uint32_t> color = parse(text))
                SetColor(*color, edit);
        });
    };
    connectNotation(m_ui->EdHTML, ParseColorHex);
    connectNotation(m_ui->EdNCS, ParseNcsNotation);
    connect(m_ui->EdTransp, &QLineEdit::textEdited, this, [this] { UpdateAll(); });
    connect(m_ui->ModelButtons, &QButtonGroup::idClicked, this, [this] { UpdateColorFields(); });
    connect(m_ui->SegmStyle, &CVxSegmentedControl::selectedSegmentChanged, this, &CVxColorPickerDlg::DrawResultPreview);
}

void CVxColorPickerDlg::SetColor(uint32_t color, const QLineEdit* typedIn)
{
    m_color = color;
    m_hsl = ColorToHsl(color);
    UpdateAll(typedIn);
}

void CVxColorPickerDlg::SetHsl(const CVxHsl& hsl, const QLineEdit* typedIn)
{
    m_hsl = hsl;
    m_color = HslToColor(hsl);
    UpdateAll(typedIn);
}

int CVxColorPickerDlg::GetComponent(int index) const
{
    return m_ui->RbRGB->isChecked() ? int(m_color >> 8 * index & 0xFF) : m_hsl.*kHslMembers[index];
}

int CVxColorPickerDlg::GetComponentRange(int index) const
{
    if (m_ui->RbRGB->isChecked())
        return 255;
    return index == Hue ? kFullCircle : 100;
}

void CVxColorPickerDlg::SetComponent(int index, int value, const QLineEdit* typedIn)
{
    value = std::clamp(value, 0, GetComponentRange(index));
    if (m_ui->RbRGB->isChecked()) {
        const int shift = 8 * index;
        SetColor((RgbOf(m_color) & ~(0xFFu << shift)) | uint32_t(value) << shift, typedIn);
    } else {
        CVxHsl hsl = m_hsl;
        hsl.*kHslMembers[index] = value;
        SetHsl(hsl, typedIn);
    }
}

int CVxColorPickerDlg::GetTransparency() const
{
    const CVxString text = m_ui->EdTransp->text();
    return text == kDifferingText ? kMixedNumber : std::clamp(text.ToInt(), 0, 100);
}

void CVxColorPickerDlg::ShowTransparency(int percent)
{
    if (m_request.UseTransparency)
        m_ui->EdTransp->setText(percent < 0 ? kDifferingText : QString::number(percent));
}

void CVxColorPickerDlg::UpdateColorFields(const QLineEdit* typedIn)
{
    const auto show = [typedIn](QLineEdit* edit, const CVxString& text) {
        if (edit != typedIn)
            edit->setText(text.ToQString());
    };
    for (int index = 0; index < ComponentCount; ++index) {
        const ComponentRow row = RowsOf(*m_ui)[index];
        row.Caption->setText(m_ui->RbRGB->isChecked() ? row.RgbCaption : row.HslCaption);
        MirrorCaptions({row.Caption});
        show(row.Edit, m_color == kColorUnset ? kDifferingText : QString::number(GetComponent(index)));
    }
    show(m_ui->EdHTML, FormatColorHex(m_color));
    show(m_ui->EdNCS, FormatNcsNotation(m_color));
    RedrawSliders();
}

void CVxColorPickerDlg::RedrawSliders()
{
    const bool rgb = m_ui->RbRGB->isChecked();
    for (int index = 0; index < ComponentCount; ++index) {
        QLabel* slider = RowsOf(*m_ui)[index].Slider;
        PaintLabel(slider, [&](CVxDC& dc) {
            DrawSliderScale(dc, slider->size(), [&](int column, int columns) {
                return ScaleColor(rgb, index, m_hsl.Hue, column, columns);
            });
            if (m_color != kColorUnset)
                DrawSliderMarker(dc, slider->size(), GetComponent(index), GetComponentRange(index));
        });
    }
    PaintLabel(m_ui->ImgTransp, [this](CVxDC& dc) {
        const int percent = GetTransparency();
        DrawSliderBar(dc, m_ui->ImgTransp->size(), std::max(percent, 0));
        if (percent != kMixedNumber)
            DrawSliderMarker(dc, m_ui->ImgTransp->size(), percent, 100);
    });
}

void CVxColorPickerDlg::DrawColorPlane()
{
    PaintLabel(m_ui->ImgPicker, [this](CVxDC& dc) { m_plane.Draw(dc, m_hsl, m_color != kColorUnset); });
}

void CVxColorPickerDlg::DrawResultPreview()
{
    PaintLabel(m_ui->ImgResult, [this](CVxDC& dc) {
        const QSize size = m_ui->ImgResult->size();
        if (!m_request.UseStyle || m_request.StyleKind != EVxStyleKind::Fill)
            return DrawColorComparison(dc, size, m_initialColor, m_color);
        const int initialTransparency = m_request.UseTransparency ? m_request.Transparency : 0;
        DrawFillComparison(dc, size, {m_initialColor, FillStyleOf(m_request.Style), initialTransparency},
                           {m_color, FillStyleOf(m_ui->SegmStyle->selectedSegment()), GetTransparency()},
                           m_request.HatchColor);
    });
}

void CVxColorPickerDlg::OnSliderMouse(const QLabel* slider, int x)
{
    const int percent = SliderValueAt(x, slider->width(), 100);
    if (slider == m_ui->ImgTransp) {
        ShowTransparency(percent);
        UpdateAll();
    } else if (slider == m_ui->ImgJoint) {
        m_ui->EdJoint->setText(QString::number(percent));
        UpdateJointPreviews();
    }
    for (int index = 0; index < ComponentCount; ++index) {
        // The hue stops short of the full circle, which is its own beginning.
        if (slider == RowsOf(*m_ui)[index].Slider)
            SetComponent(index, SliderValueAt(x, slider->width(), std::min(GetComponentRange(index), kFullCircle - 1)));
    }
}

void CVxColorPickerDlg::OnPlaneMouse(const QMouseEvent& event)
{
    const bool buttonHeld = event.buttons() != Qt::NoButton;
    if (event.type() != QEvent::MouseMove || !buttonHeld) {
        const EVxPlaneArea area = m_plane.HitTest(event.pos());
        if (std::exchange(m_planeDrag, area) != area)
            m_ui->ImgPicker->setCursor(area == EVxPlaneArea::None ? QCursor(Qt::ArrowCursor) : MakeDropperCursor());
    }
    if (buttonHeld && m_planeDrag != EVxPlaneArea::None)
        SetHsl(m_plane.DragTo(m_planeDrag, event.pos(), m_hsl));
}
