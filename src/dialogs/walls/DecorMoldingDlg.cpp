#include "dialogs/walls/DecorMoldingDlg.h"

#include "dialogs/walls/AppearanceRequest.h"
#include "model/floor/FloorPlanDef.h"
#include "ui_DecorMoldingDlg.h"
#include "widgets/CalculatorDlg.h"
#include "widgets/DialogSetup.h"
#include "widgets/Fields.h"
#include "widgets/ScreenScale.h"

CVxDecorMoldingDlg::CVxDecorMoldingDlg(CVxMoldingDef& molding, const QString& title, QWidget* parent)
    : QDialog(parent),
      m_ui(std::make_unique<Ui::CVxDecorMoldingDlg>()),
      m_molding(molding),
      m_appearance(molding.Appear)
{
    m_ui->setupUi(this);
    MakeFixedSizeDialog(this);
    ScaleFixedSizeLabels(this);
    setWindowTitle(title);
    LocalizeForm("EditWallsDlg", {{m_ui->LbThickness, 6}, {m_ui->LbHeight, 13}});
    LocalizeForm("ObjectPropertiesDlg", {{m_ui->LbColor, 12}});
    SetUnitLabels({m_ui->LbUnit1, m_ui->LbUnit2});
    SetUpButtonBox(this, m_ui->buttonBox);
    (new CVxCalculatorDlg(this))->AttachToEdits({m_ui->EdThickness, m_ui->EdHeight});
    connect(m_ui->ImgColor, &CVxColorPickerLabel::clicked, this, &CVxDecorMoldingDlg::ColorPickerClick);

    ShowLength(m_ui->EdThickness, molding.Thickness);
    ShowLength(m_ui->EdHeight, molding.Height);
    SetAppearanceSwatch(m_ui->ImgColor, m_appearance);
}

CVxDecorMoldingDlg::~CVxDecorMoldingDlg() = default;

void CVxDecorMoldingDlg::accept()
{
    if (!AcceptsTypedNumbers(this))
        return;
    m_molding.Height = ReadLength(m_ui->EdHeight, m_molding.Height);
    m_molding.Thickness = ReadLength(m_ui->EdThickness, m_molding.Thickness);
    m_molding.Appear = m_appearance;
    QDialog::accept();
}

void CVxDecorMoldingDlg::ColorPickerClick()
{
    RequestAppearance(*this, m_ui->ImgColor, m_ui->LbColor, m_appearance, kMoldingChoices);
}

void CVxDecorMoldingDlg::OnColorChosen(const CVxColorPickData& result)
{
    m_appearance = result.Appearance;
    ShowChosenAppearance(result);
}
