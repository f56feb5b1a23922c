#include "dialogs/project/TransformDlg.h"

#include "core/AppDoc.h"
#include "ui_TransformDlg.h"
#include "widgets/DialogSetup.h"
#include "widgets/Fields.h"
#include "widgets/Icons.h"

namespace {

/// Smaller factors would collapse the plan.
constexpr double kSmallestScale = 0.0000001;
constexpr int kQuarterTurn = 90;

[[nodiscard]] CVxAppDoc& Doc()
{
    return CVxAppDoc::GetInstance();
}

} // namespace

CVxTransformDlg::CVxTransformDlg(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::CVxTransformDlg>())
{
    m_ui->setupUi(this);
    MakeFixedSizeDialog(this);
    SetWindowIconFromCommand(this, EVxCommand::ModeTransformations);
    m_ui->ImgFlipH->setPixmap(LoadIconPixmap(":/icons/svg/tbFlipH.svg"));
    m_ui->ImgFlipV->setPixmap(LoadIconPixmap(":/icons/svg/tbFlipV.svg"));
    LocalizeForm("TransformDlg", {{this, 1, "Transformations"},
                                  {m_ui->BoxConvert, 2},
                                  {m_ui->LbFrom, 3},
                                  {m_ui->LbTo, 4},
                                  {m_ui->BoxShift, 5},
                                  {m_ui->BoxScale, 6},
                                  {m_ui->BoxRotation, 7},
                                  {m_ui->BtnConvert, 8},
                                  {m_ui->BtnShift, 8},
                                  {m_ui->BtnScale, 8},
                                  {m_ui->BtnRotate, 8},
                                  {m_ui->BoxFlip, 9},
                                  {m_ui->BtnMirror, 10},
                                  {m_ui->BtnFlip, 11}});
    SetUpButtonBox(this, m_ui->buttonBox, EVxHelpTopic::TransformDlg);

    connect(m_ui->BtnConvert, &QPushButton::clicked, this, &CVxTransformDlg::BtnConvertClick);
    connect(m_ui->BtnShift, &QPushButton::clicked, this, &CVxTransformDlg::BtnShiftClick);
    connect(m_ui->BtnScale, &QPushButton::clicked, this, &CVxTransformDlg::BtnScaleClick);
    connect(m_ui->BtnRotate, &QPushButton::clicked, this, &CVxTransformDlg::BtnRotateClick);
    connect(m_ui->BtnFlip, &QPushButton::clicked, this, &CVxTransformDlg::BtnFlipClick);
    connect(m_ui->BtnMirror, &QPushButton::clicked, this, &CVxTransformDlg::BtnMirrorClick);

    for (int unit = 0; unit < kUnitCount; ++unit) {
        const QString name = GetUnitLongName(static_cast<EVxUnit>(unit)).ToQString();
        m_ui->CbUnitFrom->addItem(name);
        m_ui->CbUnitTo->addItem(name);
    }
    m_ui->CbUnitFrom->setCurrentIndex(static_cast<int>(Doc().Project.Unit));
    m_ui->CbUnitTo->setCurrentIndex(static_cast<int>(EVxUnit::Centimetre));
    for (int turn = 0; turn < 4; ++turn)
        m_ui->CbRotation->addItem(QString::number(turn * kQuarterTurn) + QChar(0x00B0));
    m_ui->CbRotation->setCurrentIndex(0);
    ShowNumber(m_ui->EdSx, 0);
    ShowNumber(m_ui->EdSy, 0);
    ShowNumber(m_ui->EdScale, 1);
    MirrorCaptions({m_ui->LbSx, m_ui->LbSy});
    MakeRoomFor({m_ui->EdSx, m_ui->EdSy, m_ui->EdScale}, "-0000.0");
}

CVxTransformDlg::~CVxTransformDlg() = default;

void CVxTransformDlg::BtnConvertClick()
{
    const int from = m_ui->CbUnitFrom->currentIndex();
    const int to = m_ui->CbUnitTo->currentIndex();
    if (from < 0 || to < 0)
        return;
    if (Doc().ConvertProjectUnit(static_cast<EVxUnit>(from), static_cast<EVxUnit>(to)))
        accept();
}

void CVxTransformDlg::BtnShiftClick()
{
    if (!AcceptsTypedNumbers({m_ui->EdSx, m_ui->EdSy}))
        return;
    Doc().ShiftProject(ReadNumber(m_ui->EdSx, 0), ReadNumber(m_ui->EdSy, 0));
    accept();
}

void CVxTransformDlg::BtnScaleClick()
{
    if (!AcceptsTypedNumbers({m_ui->EdScale}))
        return;
    const double factor = ReadNumber(m_ui->EdScale, 1);
    if (factor < kSmallestScale)
        return;
    if (Doc().ScaleProject(factor))
        accept();
}

void CVxTransformDlg::BtnRotateClick()
{
    Doc().RotateProject(std::max(0, m_ui->CbRotation->currentIndex()) * kQuarterTurn);
    accept();
}

void CVxTransformDlg::BtnFlipClick()
{
    Doc().MirrorProject(true);
    accept();
}

void CVxTransformDlg::BtnMirrorClick()
{
    Doc().MirrorProject(false);
    accept();
}
