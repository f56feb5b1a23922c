#include "view3d/ViewpointPropDlg.h"

#include "core/AppDoc.h"
#include "editors/ViewpointsEditor.h"
#include "foundation/geometry/Numeric.h"
#include "ui_ViewpointPropDlg.h"
#include "widgets/DialogSetup.h"
#include "widgets/Fields.h"
#include "widgets/Icons.h"

CVxViewpointPropDlg::CVxViewpointPropDlg(const CVxViewpoint& viewpoint, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CVxViewpointPropDlg>()), m_viewpoint(viewpoint)
{
    m_ui->setupUi(this);
    MakeFixedSizeDialog(this);
    SetWindowIconFromCommand(this, EVxCommand::Properties);
    setWindowTitle(LocalizeQ("Explore3DDlg", 14, "Viewpoint") + " - " + LocalizeQ("ObjectPopupMenu", 1, "Properties"));
    LocalizeForm("ObjectPropertiesDlg", {{m_ui->LbCaption, 4}});
    LocalizeForm("Explore3DDlg", {{m_ui->ChkAutoZ, 15}});
    LocalizeForm("Messages", {{m_ui->LbFloor, 115, "Floor", ":"}});
    SetUnitLabels({m_ui->LbUnit2});
    MirrorCaptions({m_ui->LbPosZ});
    SetUpButtonBox(this, m_ui->buttonBox);
    connect(m_ui->ChkAutoZ, &QCheckBox::clicked, this, &CVxViewpointPropDlg::ChkAutoZClick);

    m_ui->EdCaption->setText(viewpoint.Name.ToQString());
    ShowLength(m_ui->EdPosZ, viewpoint.Height, EVxLengthStyle::Decimal);
    m_ui->ChkAutoZ->setChecked(viewpoint.AutoHeight);
    m_ui->BtnNavFly->setChecked(viewpoint.Mode == EVxViewpointMode::Fly);
    m_ui->BtnNavExamine->setChecked(viewpoint.Mode == EVxViewpointMode::Examine);
    ShowNumber(m_ui->EdFloor, viewpoint.Floor + 1.0);
    ChkAutoZClick();

    const bool severalFloors = CVxAppDoc::GetInstance().Project.GetFloorCount() > 1;
    m_ui->LbFloor->setVisible(severalFloors);
    m_ui->EdFloor->setVisible(severalFloors);
}

CVxViewpointPropDlg::~CVxViewpointPropDlg() = default;

void CVxViewpointPropDlg::ChkAutoZClick()
{
    m_ui->EdPosZ->setDisabled(m_ui->ChkAutoZ->isChecked());
    m_ui->LbUnit2->setDisabled(m_ui->ChkAutoZ->isChecked());
}

void CVxViewpointPropDlg::accept()
{
    if (!AcceptsTypedNumbers(this))
        return;
    CVxAppDoc& doc = CVxAppDoc::GetInstance();
    m_viewpoint.Name = m_ui->EdCaption->text();
    m_viewpoint.Mode = m_ui->BtnNavFly->isChecked()       ? EVxViewpointMode::Fly
                       : m_ui->BtnNavExamine->isChecked() ? EVxViewpointMode::Examine
                                                          : EVxViewpointMode::Walk;
    m_viewpoint.AutoHeight = m_ui->ChkAutoZ->isChecked();
    m_viewpoint.Height = m_viewpoint.AutoHeight
                             ? doc.GetSurfaceZAt(m_viewpoint.Position.x, m_viewpoint.Position.y, m_viewpoint.Floor)
                             : ReadLength(m_ui->EdPosZ, m_viewpoint.Height);

    const int floorNumber = NearestInt(ReadNumber(m_ui->EdFloor, 0));
    if (!m_ui->EdFloor->isHidden() && floorNumber >= 1 && floorNumber <= doc.Project.GetFloorCount())
        m_viewpoint.Floor = floorNumber - 1;

    doc.GetEditor<CVxViewpointsEditor>().SetViewpoint(m_viewpoint);
    QDialog::accept();
}
