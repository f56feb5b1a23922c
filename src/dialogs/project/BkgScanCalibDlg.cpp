#include "dialogs/project/BkgScanCalibDlg.h"

#include "core/AppDoc.h"
#include "editors/walls/WallEditor.h"
#include "ui_BkgScanCalibDlg.h"
#include "widgets/DialogSetup.h"
#include "widgets/Fields.h"

namespace {

/// Shorter lengths are taken for a typing error.
constexpr double kShortestLength = 0.0000001;

/// Null unless a calibration is in progress, so that a stale window changes nothing.
[[nodiscard]] CVxWallEditor* GetCalibratingEditor()
{
    CVxAppDoc& doc = CVxAppDoc::GetInstance();
    auto& editor = doc.GetEditor<CVxWallEditor>();
    return doc.IsModeActive(EVxEditingMode::Wall) && editor.IsCalibrating() ? &editor : nullptr;
}

} // namespace

CVxBkgScanCalibDlg::CVxBkgScanCalibDlg(QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CVxBkgScanCalibDlg>())
{
    m_ui->setupUi(this);
    MakeFixedSizeDialog(this);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    LocalizeForm("MainMenu", {{this, 91, "Set Image Size and Position"}});
    LocalizeForm("WallPropertiesDlg",
                 {{m_ui->LbScaleCal, 11,
                   "Adjust length of the scale object to match any dimension shown in the loaded image, and enter the "
                   "real length below:"},
                  {m_ui->LbMoveImage, 12, "Move the image to the correct position."}});
    LocalizeForm("Messages", {{m_ui->BtnScaleSet, 140, "Set"}});
    SetUpButtonBox(this, m_ui->buttonBox);
    connect(m_ui->BtnScaleSet, &QPushButton::clicked, this, &CVxBkgScanCalibDlg::BtnScaleSetClick);
    SetUnitLabels({m_ui->LbScaleLenUnit});
    MakeRoomFor({m_ui->EdScaleLen}, "00000.00");
}

CVxBkgScanCalibDlg::~CVxBkgScanCalibDlg() = default;

void CVxBkgScanCalibDlg::BtnScaleSetClick()
{
    if (!AcceptsTypedNumbers({m_ui->EdScaleLen}))
        return;
    const double length = ReadNumber(m_ui->EdScaleLen, 0);
    CVxWallEditor* editor = GetCalibratingEditor();
    if (editor && length >= kShortestLength)
        editor->SetCalibrationLength(length);
}

void CVxBkgScanCalibDlg::reject()
{
    if (CVxWallEditor* editor = GetCalibratingEditor())
        editor->FinishImageCalibration();
    hide();
}
