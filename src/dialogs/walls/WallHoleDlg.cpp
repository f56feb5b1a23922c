#include "dialogs/walls/WallHoleDlg.h"

#include "core/AppDoc.h"
#include "editors/walls/WallEditor.h"
#include "ui_WallHoleDlg.h"
#include "widgets/CalculatorDlg.h"
#include "widgets/DialogSetup.h"
#include "widgets/Fields.h"
#include "widgets/Icons.h"

namespace {

/// A size of 0 or less counts as unreadable, because an opening without area would not survive saving.
[[nodiscard]] double ReadSize(const QLineEdit* edit, double current)
{
    const double size = ReadLength(edit, current);
    return size > 0 ? size : current;
}

} // namespace

CVxWallHoleDlg::CVxWallHoleDlg(const CVxWallHole& hole, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CVxWallHoleDlg>()), m_hole(hole)
{
    m_ui->setupUi(this);
    MakeFixedSizeDialog(this);
    SetWindowIconFromCommand(this, EVxCommand::Properties);
    LocalizeForm("WallPropertiesDlg", {{this, 7, "Floor Opening Properties"}});
    LocalizeForm("ObjectPropertiesDlg",
                 {{m_ui->LbWidth, 5}, {m_ui->LbHeight, 6}, {m_ui->LbPos, 7}, {m_ui->LbRotation, 8}});
    SetUnitLabels({m_ui->LbUnit1, m_ui->LbUnit2, m_ui->LbUnit3});
    AlignUnitLabels({m_ui->LbRotUnit});
    MirrorCaptions({m_ui->LbPosX, m_ui->LbPosY});
    SetUpButtonBox(this, m_ui->buttonBox);
    (new CVxCalculatorDlg(this))->AttachToEdits({m_ui->EdPosX, m_ui->EdPosY, m_ui->EdWidth, m_ui->EdHeight});

    ShowLength(m_ui->EdPosX, hole.Position.x, EVxLengthStyle::Decimal);
    ShowLength(m_ui->EdPosY, hole.Position.y, EVxLengthStyle::Decimal);
    ShowLength(m_ui->EdWidth, hole.Width, EVxLengthStyle::FeetAndInches);
    ShowLength(m_ui->EdHeight, hole.Length, EVxLengthStyle::FeetAndInches);
    ShowNumber(m_ui->EdRotation, hole.Rotation);
}

CVxWallHoleDlg::~CVxWallHoleDlg() = default;

void CVxWallHoleDlg::accept()
{
    if (!AcceptsTypedNumbers(this))
        return;
    const CVxPoint position(ReadLength(m_ui->EdPosX, m_hole.Position.x), ReadLength(m_ui->EdPosY, m_hole.Position.y));
    const double width = ReadSize(m_ui->EdWidth, m_hole.Width);
    const double length = ReadSize(m_ui->EdHeight, m_hole.Length);
    const double rotation = ReadNumber(m_ui->EdRotation, m_hole.Rotation);
    // OK after looking moves nothing, and records no step.
    if (position == m_hole.Position && width == m_hole.Width && length == m_hole.Length && rotation == m_hole.Rotation)
        return QDialog::accept();
    m_hole.Position = position;
    m_hole.Width = width;
    m_hole.Length = length;
    m_hole.Rotation = rotation;
    CVxAppDoc::GetInstance().GetEditor<CVxWallEditor>().SetSelectedHole(m_hole);
    QDialog::accept();
}
