#include "dialogs/objprops/ObjPropDialog.h"

#include "core/AppDoc.h"
#include "dialogs/objprops/ObjBanStairsPropForm.h"
#include "dialogs/objprops/ObjDescForm.h"
#include "dialogs/objprops/ObjStairsPropForm.h"
#include "dialogs/objprops/ObjectPreview.h"
#include "dialogs/objprops/PartFields.h"
#include "dialogs/objprops/VelWardrobePropForm.h"
#include "foundation/geometry/Numeric.h"
#include "foundation/graphics/DC.h"
#include "model/parts/PartTexts.h"
#include "ui_ObjPropDialog.h"
#include "widgets/CalculatorDlg.h"
#include "widgets/DialogSetup.h"
#include "widgets/Fields.h"
#include "widgets/Icons.h"
#include "widgets/ScreenScale.h"
#include "widgets/ScrollToFit.h"

#include <QPainter>

namespace {

using Kind = EVxPartKind;

void SetVisible(std::initializer_list<QWidget*> widgets, bool visible)
{
    for (QWidget* widget : widgets)
        widget->setVisible(visible);
}

void SetEnabled(std::initializer_list<QWidget*> widgets, bool enabled)
{
    for (QWidget* widget : widgets)
        widget->setEnabled(enabled);
}

bool ShowsChosenPicture(const CVxPart& part)
{
    using namespace LibObj;
    constexpr int kIds[] = {kFramedPicture, kFlatPicture, kUprightPicture, kPictureBoard, kBillboard};
    return part.Type == EVxPartType::Logo || std::count(std::begin(kIds), std::end(kIds), part.LibObjID) > 0;
}

[[nodiscard]] QString FormatCounter(const QString& name, int index, int count)
{
    return name + (index == kMixedNumber ? ": ?/?" : QString(": %1/%2").arg(index + 1).arg(count));
}

} // namespace

CVxObjPropDialog::CVxObjPropDialog(CVxPart* part, bool multiple, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CVxObjPropDialog>()), m_part(part), m_multiple(multiple)
{
    m_ui->setupUi(this);
    MakeFixedSizeDialog(this);
    SetWindowIconFromCommand(this, EVxCommand::Properties);
    ScaleFixedSizeLabels(this);
    SetUpButtonBox(this, m_ui->buttonBox);
    m_ui->SegmLineEnds->setPredefinedSegments(EVxSegmentSet::LineEnds);
    m_ui->ImgPreview->installEventFilter(this);
    (new CVxCalculatorDlg(this))
        ->AttachToEdits({m_ui->EdPosX, m_ui->EdPosY, m_ui->EdPosZ, m_ui->EdWidth, m_ui->EdHeight, m_ui->EdZHeight});

    CreatePages();
    LocalizeTexts();
    LoadValues();
    ConnectSignals();
    for (CVxColorPickerLabel* swatch : {m_ui->ImgColor, m_ui->ImgFill, m_ui->ImgFrontColor, m_ui->ImgTextColor})
        UpdateColorSwatch(swatch);

    const CVxProject& project = CVxAppDoc::GetInstance().Project;
    m_ui->BtnZTerrain->setVisible(!project.Terrain.IsEmpty() || !IsNearZero(project.GroundPosZ));
    m_ui->pageBasic->layout()->activate(); // Or the tabs keep the room of the rows that are now hidden.
    if (m_ui->tabWidget->currentWidget() == m_ui->pageBasic)
        m_ui->EdCaption->setFocus();
}

CVxObjPropDialog::~CVxObjPropDialog() = default;

void CVxObjPropDialog::CreatePages()
{
    const QString title = GetPartTypeDisplayName(m_part->Type, m_part->LibObjID).ToQString();
    if (m_part->Payload) {
        if (m_part->LibObjID == LibObj::kStairs)
            AddSpecialPage(new CVxObjStairsPropForm, title);
        else if (m_part->LibObjID == LibObj::kBanister)
            AddSpecialPage(new CVxObjBanStairsPropForm, title);
        else if (m_part->LibObjID == LibObj::kWardrobe)
            AddSpecialPage(new CVxVelWardrobePropForm, title);
    }
    auto* description = new CVxObjDescForm;
    InsertPage(m_ui->tabWidget->count(), LocalizeQ("ObjectPropertiesDlg", 50, "Description"), description, description);
    m_ui->tabWidget->setCurrentIndex(0);
}

template <typename Page>
void CVxObjPropDialog::AddSpecialPage(Page* page, const QString& title)
{
    InsertPage(0, title, page, page);
}

void CVxObjPropDialog::InsertPage(int tab, const QString& title, QWidget* widget, CVxObjPropSync* page)
{
    page->Owner = this;
    page->GetLinkedEdits();
    m_pages.push_back(page);
    m_ui->tabWidget->insertTab(tab, widget, title);
}

void CVxObjPropDialog::LocalizeTexts()
{
    setWindowTitle(GetPartTypeDisplayName(m_part->Type, m_part->LibObjID).ToQString() + " - " +
                   LocalizeQ("ObjectPropertiesDlg", 1, "Object Properties"));
    LocalizeForm("ObjectPropertiesDlg", {{m_ui->LbCaption, 4},
                                         {m_ui->LbWidth, 5},
                                         {m_ui->LbHeight, 6},
                                         {m_ui->LbPos, 7},
                                         {m_ui->LbPos2, 7},
                                         {m_ui->LbRotation, 8},
                                         {m_ui->GroupBoxColors, 10},
                                         {m_ui->ChkLine, 11},
                                         {m_ui->ChkFill, 12},
                                         {m_ui->ChkTextColor, 13},
                                         {m_ui->ChkSnap, 20},
                                         {m_ui->LbHeight2, 26},
                                         {m_ui->ChkOpened, 38},
                                         {m_ui->ChkFrontColor, 40},
                                         {m_ui->LbLineEnds, 41},
                                         {m_ui->ChkDoorframe, 44, "Doorframe", ":"},
                                         {m_ui->ChkLockGroup, 49}});
    LocalizeForm("Messages", {{m_ui->GroupBox3D, 48}, {m_ui->BtnSaveUserLib, 156}, {m_ui->LbTable, 210, "Table", ":"}});
    LocalizeForm("ObjectAdvancedPropertiesDlg", {{m_ui->BtnSelectImage, 8, "Select Image", "..."}});
    LocalizeForm("ObjectPopupMenu", {{m_ui->pageBasic, 1, "Properties"}});
    m_ui->BtnAdvanced->setText(LocalizeQ("ObjectPropertiesDlg", 39, "More...") + " (" +
                               LocalizeQ("Messages", 48, "3D") + ")");
    m_ui->BtnZTerrain->setToolTip(CVxAppDoc::GetInstance().GetCommandName(EVxCommand::SetZToTerrainLevel).ToQString());

    SetUnitLabels(
        {m_ui->LbUnit1, m_ui->LbUnit2, m_ui->LbUnitX, m_ui->LbUnitY, m_ui->LbUnit5, m_ui->LbUnit6, m_ui->LbUnitThick});
    AlignUnitLabels({m_ui->LbRotUnit});
    MirrorCaptions({m_ui->LbPosX, m_ui->LbPosY, m_ui->LbPosZ});
}

void CVxObjPropDialog::ConnectSignals()
{
    using Self = CVxObjPropDialog;
    for (QLineEdit* edit : {m_ui->EdCaption, m_ui->EdWidth, m_ui->EdHeight, m_ui->EdZHeight, m_ui->EdThickness,
                            m_ui->EdRotation, m_ui->EdTableCols, m_ui->EdTableRows})
        connect(edit, &QLineEdit::textChanged, this, &Self::EdCaptionChange);
    connect(m_ui->EdRotation, &QLineEdit::editingFinished, this, &Self::EdRotationExit);

    for (QCheckBox* box : {m_ui->ChkLine, m_ui->ChkFill, m_ui->ChkFrontColor, m_ui->ChkTextColor, m_ui->ChkDoorframe,
                           m_ui->ChkSnap, m_ui->ChkOpened})
        connect(box, &QCheckBox::clicked, this, &Self::UpdatePreview);
    connect(m_ui->SegmLineEnds, &CVxSegmentedControl::selectedSegmentChanged, this, &Self::UpdatePreview);
    for (CVxColorPickerLabel* swatch : {m_ui->ImgColor, m_ui->ImgFill, m_ui->ImgFrontColor, m_ui->ImgTextColor})
        connect(swatch, &CVxColorPickerLabel::clicked, this, [this, swatch] { BtnColorClick(swatch); });

    const std::pair<QAbstractButton*, void (Self::*)()> buttons[] = {
        {m_ui->ChkDoorframe, &Self::on_ChkDoorframe_clicked}, {m_ui->ChkLockGroup, &Self::on_ChkLockGroup_clicked},
        {m_ui->BtnSelectImage, &Self::BtnSelectImageClick},   {m_ui->BtnZTerrain, &Self::on_BtnZTerrain_clicked},
        {m_ui->BtnSaveUserLib, &Self::BtnSaveToLibraryClick}, {m_ui->BtnAdvanced, &Self::BtnAdvancedClick},
        {m_ui->BtnSubType, &Self::BtnSubTypeClick},           {m_ui->BtnDoorHandleType, &Self::BtnDoorHandleTypeClick},
    };
    for (const auto& [button, slot] : buttons)
        connect(button, &QAbstractButton::clicked, this, slot);
}

void CVxObjPropDialog::UpdateControls()
{
    const CVxPart& part = m_working;
    UpdateRotationControls();
    UpdateSizeControls();
    UpdateDoorControls();
    OfferCaptionVariables(m_ui->BtnCaptionVars, GetCaptionVariables(part.Type, part.LibObjID != LibObj::kNone),
                          [this](const QString& variable) { on_CaptionVarsAct(variable); });

    SetVisible({m_ui->LbTable, m_ui->BoxTableDims}, part.Type == EVxPartType::Table);
    SetVisible({m_ui->ChkFill, m_ui->ImgFill}, part.IsOfKind(Kind::HasFill));
    SetVisible({m_ui->LbLineEnds, m_ui->SegmLineEnds}, part.Type == EVxPartType::MeasLine);
    SetVisible({m_ui->LbSubType, m_ui->BtnSubType}, OffersSubTypes(part));
    SetVisible({m_ui->LbDoorHandleType, m_ui->BtnDoorHandleType}, GetHandleTypeCount(part.Type, part.LibObjID) > 1);
    m_ui->ChkLockGroup->setVisible(part.IsComplexObject());
    m_ui->BtnAdvanced->setVisible(part.IsOfKind(Kind::CanShowIn3D));
    m_ui->BtnSelectImage->setVisible(ShowsChosenPicture(part));
}

void CVxObjPropDialog::UpdateRotationControls()
{
    const bool groupFromSide =
        m_working.IsComplexObject() && CVxAppDoc::GetInstance().IsModeActive(EVxEditingMode::Side);
    const bool rotatable = m_working.IsOfKind(Kind::CanRotate) && !groupFromSide;
    SetVisible({m_ui->LbRotation, m_ui->EdRotation, m_ui->LbRotUnit}, rotatable || LibraryMode);
    if (!rotatable && m_working.Type == EVxPartType::Window)
        ShowNumber(m_ui->EdRotation, 0);
}

void CVxObjPropDialog::UpdateSizeControls()
{
    const CVxPart& part = m_working;
    const EVxPartType type = part.Type;
    m_ui->EdHeight->setEnabled(type != EVxPartType::Window && !part.KeepsAspectRatio());
    if (type == EVxPartType::Window)
        ShowLength(m_ui->EdHeight, CVxAppDoc::GetInstance().GetFloor().WallThickness);
    if (type == EVxPartType::Door)
        m_ui->LbHeight->setText(LocalizeQ("EditWallsDlg", 6, "Thickness:"));
    if (type == EVxPartType::Line || type == EVxPartType::Angle) {
        m_ui->EdWidth->clear();
        m_ui->EdWidth->setEnabled(false);
        SetVisible({m_ui->LbWidth, m_ui->EdWidth, m_ui->LbUnit1}, false);
    }
    if (type == EVxPartType::Angle) {
        m_ui->EdHeight->clear();
        SetVisible({m_ui->LbHeight, m_ui->EdHeight, m_ui->LbUnit2}, false);
    }

    const bool hasHeight =
        part.IsOfKind(Kind::CanShowIn3D) || type == EVxPartType::Line || type == EVxPartType::MeasLine;
    m_ui->GroupBox3D->setVisible(hasHeight);
    m_ui->EdZHeight->setEnabled(hasHeight && !part.IsBillboard(false));
}

void CVxObjPropDialog::UpdateDoorControls()
{
    const CVxPart& part = m_working;
    const bool door = part.IsOfKind(Kind::Door);
    const bool window = part.IsOfKind(Kind::Window);
    SetEnabled({m_ui->ChkSnap, m_ui->ChkOpened}, door);
    m_ui->ChkSnap->setVisible(door || window);
    m_ui->ChkOpened->setVisible(door);
    if (window || !door)
        m_ui->ChkSnap->setChecked(window);
    if (!door)
        m_ui->ChkOpened->setChecked(false);

    SetVisible({m_ui->ChkFrontColor, m_ui->ImgFrontColor}, part.IsOfKind(Kind::HasFrontAppearance));
    SetVisible({m_ui->ChkDoorframe, m_ui->EdThickness, m_ui->LbUnitThick}, part.IsOfKind(Kind::DoorOrWindow));
    if (part.IsOfKind(Kind::AlwaysHasFront)) {
        m_ui->ChkDoorframe->setText(LocalizeQ("ObjectPropertiesDlg", 48, "Frame") + ":");
        m_ui->ChkFrontColor->hide();
        m_ui->ChkFrontColor->setChecked(true);
    }
    on_ChkDoorframe_clicked();
}

void CVxObjPropDialog::on_ChkDoorframe_clicked()
{
    if (m_working.IsOfKind(Kind::DoorOrWindow)) {
        SetEnabled({m_ui->EdThickness, m_ui->LbUnitThick, m_ui->ChkFrontColor, m_ui->ImgFrontColor},
                   m_ui->ChkDoorframe->checkState() == Qt::Checked);
    }
}

void CVxObjPropDialog::UpdateSubTypeLabel()
{
    m_ui->LbSubType->setText(FormatCounter(LocalizeQ("ObjectPropertiesDlg", 37, "Appearance"), m_subType,
                                           GetSubTypeCount(m_working.Type, m_working.LibObjID)));
}

void CVxObjPropDialog::UpdateHandleTypeLabel()
{
    m_ui->LbDoorHandleType->setText(FormatCounter(LocalizeQ("ObjectPropertiesDlg", 45, "Handle type"), m_handleType,
                                                  GetHandleTypeCount(m_working.Type, m_working.LibObjID)));
}

void CVxObjPropDialog::OnPageValueChanged(int value, const CVxString& name)
{
    if (name != PropertyName::kSubType)
        return;
    m_subType = value;
    UpdateSubTypeLabel();
}

void CVxObjPropDialog::OnPageAppearanceChanged(const CVxAppearance& appearance, const CVxString& name)
{
    if (name != PropertyName::kFill)
        return;
    m_fill = appearance;
    m_fillChosen = true;
    m_ui->ImgFill->Color = appearance.Main.Color;
    UpdateColorSwatch(m_ui->ImgFill);
}

bool CVxObjPropDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_ui->ImgPreview || event->type() != QEvent::Paint)
        return QDialog::eventFilter(watched, event);
    QPainter painter(m_ui->ImgPreview);
    painter.setLayoutDirection(Qt::LeftToRight);
    DrawObjectPreview(*CreatePainterDC(&painter), m_working, m_ui->ImgPreview->size());
    return true;
}

void CVxObjPropDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        ScrollToFitScreen(this, m_ui->tabWidget);
    if (!LibraryMode)
        return;
    SetEnabled({m_ui->EdPosX, m_ui->EdPosY, m_ui->EdRotation}, false);
    SetVisible({m_ui->BtnSaveUserLib, m_ui->BtnZTerrain}, false);
    UpdateRotationControls();
    UpdatePreview();
}

void CVxObjPropDialog::accept()
{
    if (!AcceptsTypedNumbers(this) || !ConfirmPageValues())
        return;
    BtnOKClick();
    QDialog::accept();
}
