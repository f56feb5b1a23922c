#include "dialogs/objprops/ObjPropDialog.h"

#include "core/AppDoc.h"
#include "core/Messages.h"
#include "dialogs/library/NewLibItemDlg.h"
#include "dialogs/objprops/ObjAdvPropDlg.h"
#include "dialogs/objprops/PartFields.h"
#include "dialogs/objprops/ThumbSelectDlg.h"
#include "foundation/geometry/Numeric.h"
#include "foundation/system/AppHelperCallback.h"
#include "foundation/text/Localize.h"
#include "ui_ObjPropDialog.h"
#include "widgets/MergeFields.h"
#include "widgets/StandardDialogs.h"

#include <QScopedValueRollback>

namespace {

/// Adds an object of the plan to the user's library and saves that. False, with the library as it was, on failure.
bool SaveToUserLibrary(CVxAppDoc& doc, CVxPart object, int page)
{
    const double toCentimetres = ConvertUnits(1, doc.Project.Unit, EVxUnit::Centimetre);
    if (toCentimetres != 1)
        object.Scale(toCentimetres, toCentimetres, toCentimetres, true);
    object.Locked.setFlag(EVxPartLock::Position, false);
    const int index = doc.Library.AddUserObject(std::move(object), page);
    if (doc.Library.SaveUserLib())
        return true;
    doc.Library.Parts[index].Used = false;
    return false;
}

/// False when the user cancels.
bool ChooseVariant(QWidget* parent, const CVxPart& part, EVxVariantKind kind, int& variant)
{
    CVxThumbSelectDlg dialog(parent);
    dialog.ShowVariants(part, variant, kind);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    variant = dialog.GetSelection() - 1;
    return true;
}

} // namespace

void CVxObjPropDialog::EdCaptionChange()
{
    if (m_updating)
        return;
    for (CVxObjPropSync* page : m_pages)
        page->CopyLinkedEditsBack();
    UpdatePreview();
    if (!m_ui->EdHeight->text().isEmpty())
        ShowDependentSizes();
}

void CVxObjPropDialog::ShowDependentSizes()
{
    if (m_ui->EdWidth->text().isEmpty())
        return;
    // Every object works these out for itself, so they are only shown and count as untouched.
    const QScopedValueRollback updating(m_updating, true);
    if (m_working.KeepsAspectRatio() && !m_ui->EdHeight->hasFocus())
        ShowLength(m_ui->EdHeight, m_working.Height);
    if (m_working.IsBillboard(false) && !m_ui->EdZHeight->hasFocus())
        ShowLength(m_ui->EdZHeight, m_working.ZHeight);
}

void CVxObjPropDialog::UpdatePictureSize()
{
    UpdatePreview();
    ShowDependentSizes();
    if (m_working.Type != EVxPartType::Window)
        m_ui->EdHeight->setEnabled(!m_working.KeepsAspectRatio());
    m_ui->EdZHeight->setEnabled(!m_working.IsBillboard(false));
}

void CVxObjPropDialog::EdRotationExit()
{
    if (IsFieldEdited(m_ui->EdRotation) && !(m_multiple && m_ui->EdRotation->text().isEmpty()))
        m_ui->EdRotation->setText(CVxString(m_working.Rotation).ToQString());
}

void CVxObjPropDialog::on_CaptionVarsAct(const QString& variable)
{
    m_ui->EdCaption->setText(m_ui->EdCaption->text().insert(m_ui->EdCaption->cursorPosition(), variable));
}

void CVxObjPropDialog::BtnSelectImageClick()
{
    CVxString path;
    if (GetAppHelper().ChooseImageFile(path) != EVxAnswer::Ok || !AcceptChosenPicture(this, path))
        return;
    m_fill.Main.TexturePath = path;
    m_fill.ClearTintedImage();
    m_fillChosen = true;
    UpdateColorSwatch(m_ui->ImgFill);
    UpdatePictureSize();
}

void CVxObjPropDialog::on_BtnZTerrain_clicked()
{
    UpdatePreview();
    const CVxProject& project = CVxAppDoc::GetInstance().Project;
    double height = 0;
    project.Terrain.GetHeightAt(m_working.GetBoundingRect().Center(), height);
    const double floorLevel = project.GetFloorElevation(project.GetCurrentFloorIndex());
    EnterLength(m_ui->EdPosZ, RoundToHundredths(height + project.GroundPosZ - floorLevel));
}

void CVxObjPropDialog::BtnSaveToLibraryClick()
{
    if (!ConfirmPageValues())
        return;
    CVxPart object = MakeEditedPart();
    CVxNewLibItemDlg dialog(object.Caption, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    int page = 0;
    dialog.GetResult(object.Caption, page);
    if (object.Caption.IsEmpty()) {
        GetAppHelper().MessageBox(Localize("Messages", 9, "Caption (name) of the object cannot be blank!"),
                                  Localize("Messages", 34, "Error"), EVxMsgBox::Critical, this);
    } else if (CVxAppDoc& doc = CVxAppDoc::GetInstance(); SaveToUserLibrary(doc, std::move(object), page)) {
        GetAppHelper().RefreshLibraryPanel(false);
    } else {
        ReportUserLibrarySaveFailure(!doc.Library.MaySave(), CVxUserLibrary::GetUserLibPath());
    }
}

void CVxObjPropDialog::BtnAdvancedClick()
{
    const double oldHeight = m_working.Height;
    m_advanced.Height = oldHeight;
    m_advanced.LineColor = m_working.LineColor;
    m_advanced.AppearFill = m_working.AppearFill;

    CVxObjAdvPropDlg dialog(LibraryMode, &m_advanced, m_multiple, m_billboardDiffers, m_protoStdDiffers, this);
    if (dialog.exec() == QDialog::Accepted) {
        m_billboardDiffers = dialog.BillboardMixed;
        m_protoStdDiffers = dialog.WrlProtoStdMixed;
        const double oldWidth = m_working.Width;
        if (dialog.CopyWrlSizeToObject)
            ShowPrototypeSize();
        if (!IsNearZero(m_advanced.Height - oldHeight)) {
            EnterLength(m_ui->EdHeight, m_advanced.Height);
            if (m_working.KeepsAspectRatio() && oldHeight > 0)
                EnterLength(m_ui->EdWidth, oldWidth * m_advanced.Height / oldHeight);
        }
        UpdatePreview();
    }
    m_ui->EdCaption->setFocus();
}

void CVxObjPropDialog::ShowPrototypeSize()
{
    // A prototype's height is its vertical extent, and its z extent the depth on the plan.
    const std::pair<QLineEdit*, float> sizes[] = {{m_ui->EdWidth, m_advanced.WrlProtoWidth},
                                                  {m_ui->EdZHeight, m_advanced.WrlProtoHeight},
                                                  {m_ui->EdHeight, m_advanced.WrlProtoZHeight}};
    for (const auto& [edit, metres] : sizes) {
        if (metres != kDifferingDouble)
            EnterLength(edit, ConvertUnits(metres, EVxUnit::Metre, ResolveUnit(EVxUnit::Project)));
    }
}

void CVxObjPropDialog::BtnSubTypeClick()
{
    if (!ChooseVariant(this, m_working, EVxVariantKind::SubType, m_subType))
        return;
    UpdateSubTypeLabel();
    for (CVxObjPropSync* page : m_pages)
        page->OnValueChanged(m_subType, PropertyName::kSubType);
    UpdatePreview();
}

void CVxObjPropDialog::BtnDoorHandleTypeClick()
{
    if (!ChooseVariant(this, m_working, EVxVariantKind::HandleType, m_handleType))
        return;
    UpdateHandleTypeLabel();
    UpdatePreview();
}
