#include "dialogs/colors/GroupColorDlg.h"

#include "core/AppDoc.h"
#include "foundation/graphics/DCScopes.h"
#include "foundation/graphics/Swatches.h"
#include "ui_GroupColorDlg.h"
#include "widgets/ColorPickerLabel.h"
#include "widgets/DialogSetup.h"

namespace {

void AddPicture(QComboBox* combo, const std::function<void(CVxDC&)>& draw)
{
    const QPixmap picture = DrawPixmapFor(combo, combo->iconSize(), draw);
    QIcon icon(picture);
    // The style would grey or tint it, and so show another colour.
    icon.addPixmap(picture, QIcon::Disabled);
    icon.addPixmap(picture, QIcon::Selected);
    combo->addItem(icon, {});
}

void AddCandidate(QComboBox* combo, const CVxAppearance& appearance)
{
    const QSize size = combo->iconSize();
    AddPicture(combo, [&](CVxDC& dc) { DrawAppearanceSwatch(dc, {0, 0, size.width(), size.height()}, appearance); });
}

void AddCandidate(QComboBox* combo, uint32_t color)
{
    if (color == kColorUnset)
        combo->addItem(LocalizeQ("Messages", 75, "transparent"));
    else
        AddCandidate(combo, CVxAppearance(RgbOf(color)));
}

void AddCandidate(QComboBox* combo, EVxLineStyle style)
{
    const QSize size = combo->iconSize();
    AddPicture(combo, [&](CVxDC& dc) {
        dc.SetBkMode(EVxBkMode::Transparent);
        const CVxPenScope pen(dc, PenStyleOf(style), 2, kColorBlack);
        dc.DrawLine(3, size.height() / 2, size.width() - 4, size.height() / 2);
    });
}

[[nodiscard]] bool IsTransparent(uint32_t color)
{
    return color == kColorUnset;
}

[[nodiscard]] bool IsTransparent(const CVxAppearance& appearance)
{
    return IsTransparent(appearance.Main.Color);
}

[[nodiscard]] bool IsTransparent(EVxLineStyle)
{
    return false;
}

template <typename Value>
void FillCombo(QComboBox* combo, const CVxCandidates<Value>& candidates)
{
    for (const Value& value : candidates.Values)
        AddCandidate(combo, value);
    const bool hasChoice = combo->count() > 1;
    combo->setEnabled(hasChoice);
    combo->setCurrentIndex(hasChoice && IsTransparent(candidates.Values.front()) ? 1 : std::max(candidates.Chosen, 0));
}

} // namespace

CVxGroupColorDlg::CVxGroupColorDlg(const CVxGroupColors& colors, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CVxGroupColorDlg>()), m_colors(colors)
{
    m_ui->setupUi(this);
    MakeFixedSizeDialog(this);
    LocalizeForm("Messages", {{this, 72, "Complex Object"}});
    LocalizeForm("ObjectPropertiesDlg",
                 {{m_ui->LbLine, 11}, {m_ui->LbFill, 12}, {m_ui->LbTextColor, 13}, {m_ui->LbLineStyle, 22}});
    SetUpButtonBox(this, m_ui->buttonBox, EVxHelpTopic::Selections);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this,
            [] { CVxAppDoc::GetInstance().EndPreviewChange(false); });

    FillCombo(m_ui->CbLineColor, colors.LineColors);
    FillCombo(m_ui->CbFillColor, colors.FillAppearances);
    FillCombo(m_ui->CbTextColor, colors.TextColors);
    FillCombo(m_ui->CbLineStyle, colors.LineStyles);
}

CVxGroupColorDlg::~CVxGroupColorDlg() = default;

void CVxGroupColorDlg::accept()
{
    m_colors.LineColors.Chosen = m_ui->CbLineColor->currentIndex();
    m_colors.FillAppearances.Chosen = m_ui->CbFillColor->currentIndex();
    m_colors.TextColors.Chosen = m_ui->CbTextColor->currentIndex();
    m_colors.LineStyles.Chosen = m_ui->CbLineStyle->currentIndex();
    m_colors.Apply();
    QDialog::accept();

    CVxAppDoc& doc = CVxAppDoc::GetInstance();
    doc.EndPreviewChange(true);
    doc.OnSelectionChanged();
}
