#include "dialogs/walls/WallVertexDlg.h"

#include "core/AppDoc.h"
#include "editors/PolygonEditor.h"
#include "editors/TerrainEditor.h"
#include "editors/walls/WallEditor.h"
#include "ui_WallVertexDlg.h"
#include "widgets/CalculatorDlg.h"
#include "widgets/DialogSetup.h"
#include "widgets/Fields.h"
#include "widgets/Icons.h"

namespace {

void SetLengthOrDiffer(QLineEdit* edit, double value, EVxLengthStyle style)
{
    if (value == kAngleMarkerDiffers)
        edit->setText(LocalizeQ("Messages", 37, "differ."));
    else
        ShowLength(edit, value, style);
}

} // namespace

CVxWallVertexDlg::CVxWallVertexDlg(const CVxPoint& point, double height, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CVxWallVertexDlg>()), m_point(point), m_height(height)
{
    m_ui->setupUi(this);
    MakeFixedSizeDialog(this);
    SetWindowIconFromCommand(this, EVxCommand::Properties);
    LocalizeForm("WallPropertiesDlg", {{this, 4, "Control Point Properties"}});
    LocalizeForm("ObjectPropertiesDlg", {{m_ui->LbFrom, 7}});
    LocalizeForm("EditWallsDlg", {{m_ui->LbFromZHeight, 13}});
    SetUnitLabels({m_ui->LbUnit1, m_ui->LbUnit2});
    MirrorCaptions({m_ui->LbPosX, m_ui->LbPosY});
    SetUpButtonBox(this, m_ui->buttonBox);
    (new CVxCalculatorDlg(this))->AttachToEdits({m_ui->EdFromX, m_ui->EdFromY, m_ui->EdFromZHeight});

    SetLengthOrDiffer(m_ui->EdFromX, point.x, EVxLengthStyle::Decimal);
    SetLengthOrDiffer(m_ui->EdFromY, point.y, EVxLengthStyle::Decimal);
    SetLengthOrDiffer(m_ui->EdFromZHeight, height, EVxLengthStyle::FeetAndInches);

    const CVxAppDoc& doc = CVxAppDoc::GetInstance();
    if (doc.IsModeActive(EVxEditingMode::Polygon) || height == kAngleMarkerUnset) {
        m_ui->LbFromZHeight->hide();
        m_ui->EdFromZHeight->hide();
        m_ui->LbUnit2->hide();
    }
    if (doc.IsModeActive(EVxEditingMode::Terrain)) {
        m_ui->EdFromZHeight->setFocus();
        m_ui->EdFromZHeight->selectAll();
    }
}

CVxWallVertexDlg::~CVxWallVertexDlg() = default;

void CVxWallVertexDlg::accept()
{
    if (!AcceptsTypedNumbers(this))
        return;
    const CVxPoint point(ReadLength(m_ui->EdFromX, m_point.x), ReadLength(m_ui->EdFromY, m_point.y));
    const double height = ReadLength(m_ui->EdFromZHeight, m_height);

    CVxAppDoc& doc = CVxAppDoc::GetInstance();
    if (point == m_point && height == m_height) // OK after looking moves nothing, and records no step.
        return QDialog::accept();
    if (doc.IsModeActive(EVxEditingMode::Polygon))
        doc.GetEditor<CVxPolygonEditor>().MoveCurrentPoint(point);
    else if (doc.IsModeActive(EVxEditingMode::Terrain))
        doc.GetEditor<CVxTerrainEditor>().SetSelectedPointsPosition(point, height);
    else if (doc.IsModeActive(EVxEditingMode::Wall))
        doc.GetEditor<CVxWallEditor>().ApplyControlPointDialog(point, height);
    QDialog::accept();
}
