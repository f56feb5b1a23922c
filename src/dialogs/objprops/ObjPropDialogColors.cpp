#include "dialogs/objprops/ObjPropDialog.h"

#include "core/AppDoc.h"
#include "foundation/system/AppHelperCallback.h"
#include "foundation/system/Options.h"
#include "foundation/text/Localize.h"
#include "foundation/text/Password.h"
#include "ui_ObjPropDialog.h"
#include "widgets/MergeFields.h"
#include "widgets/StandardDialogs.h"

#include <QInputDialog>

namespace {

/// Empty when the user cancels.
CVxString AskForPassword(QCheckBox* lockBox, const CVxString& label)
{
    QInputDialog dialog(lockBox->window());
    dialog.setTextEchoMode(QLineEdit::Password);
    PrepareInputDialog(dialog, lockBox->text(), label);
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

} // namespace

void CVxObjPropDialog::BtnColorClick(CVxColorPickerLabel* swatch)
{
    CVxColorPickData request;
    request.Color = swatch->Color;
    request.Delegate = this;
    request.Opener = swatch;
    request.Flags =
        m_working.IsOfKind(EVxPartKind::TiledTexture) ? EVxColorPickFlag::RightAnglesOnly : EVxColorPickFlag::NoTiling;

    if (swatch == m_ui->ImgFill) {
        request.Title = m_ui->ChkFill->text();
        request.Appearance = m_fill;
        request.Style = m_fillStyle;
        request.HatchColor = m_ui->ImgColor->Color;
        request.UseAppearance = request.UseTransparency = request.UseStyle = true;
    } else if (swatch == m_ui->ImgFrontColor) {
        request.Title = m_ui->ChkFrontColor->text();
        request.Appearance = m_front;
        request.UseAppearance = request.UseTransparency = true;
    } else if (swatch == m_ui->ImgColor) {
        request.Title = m_ui->ChkLine->text();
        request.Style = m_lineStyle;
        request.StyleKind = EVxStyleKind::Line;
        request.LineThickness = m_lineThickness;
        request.UseStyle = true;
        request.UseLineThickness = m_working.IsOfKind(EVxPartKind::HasOutline);
    } else {
        request.Title = m_ui->ChkTextColor->text();
    }
    CVxAppDoc::GetInstance().ChooseAppearance(request);
}

void CVxObjPropDialog::OnColorChosen(const CVxColorPickData& result)
{
    auto* swatch = static_cast<CVxColorPickerLabel*>(result.Opener);
    const bool newColor = swatch->Color != result.Color;
    swatch->Color = result.Color;
    if (swatch == m_ui->ImgFill) {
        TakeFill(result, newColor);
    } else if (swatch == m_ui->ImgFrontColor) {
        m_ui->ChkFrontColor->setCheckState(Qt::Checked);
        m_front = result.Appearance;
        m_frontChosen = true;
        for (CVxObjPropSync* page : m_pages)
            page->OnAppearanceChanged(m_front, PropertyName::kFront);
    } else if (swatch == m_ui->ImgColor) {
        m_ui->ChkLine->setCheckState(Qt::Checked);
        m_lineStyle = result.Style;
        if (result.UseLineThickness)
            m_lineThickness = result.LineThickness;
        UpdateColorSwatch(m_ui->ImgFill);
    } else {
        m_ui->ChkTextColor->setCheckState(Qt::Checked);
    }
    UpdateColorSwatch(swatch);
    UpdatePreview();
}

void CVxObjPropDialog::TakeFill(const CVxColorPickData& result, bool newColor)
{
    // By the colour that the swatch showed: among several objects the fill's own colour may be the mark of one
    // that differs.
    if (newColor)
        m_ui->ChkFill->setCheckState(Qt::Checked);
    const bool newTexture = result.Appearance.Main.TexturePath != m_fill.Main.TexturePath;
    m_fill = result.Appearance;
    m_fillStyle = result.Style;
    m_fillChosen = true;

    if (m_ui->ChkFrontColor->checkState() == Qt::Unchecked) {
        m_front = m_fill;
        m_ui->ImgFrontColor->Color = result.Color;
        UpdateColorSwatch(m_ui->ImgFrontColor);
    }
    if (newTexture)
        UpdatePictureSize();
    for (CVxObjPropSync* page : m_pages)
        page->OnAppearanceChanged(m_fill, PropertyName::kFill);
}

void CVxObjPropDialog::UpdateColorSwatch(CVxColorPickerLabel* swatch)
{
    if (swatch == m_ui->ImgFill) {
        const auto style = m_fillStyle == kMixedNumber ? EVxFillStyle::Solid : static_cast<EVxFillStyle>(m_fillStyle);
        SetAppearanceSwatch(swatch, m_fill, style, m_ui->ImgColor->Color);
    } else if (swatch == m_ui->ImgFrontColor) {
        SetAppearanceSwatch(swatch, m_front);
    } else if (swatch == m_ui->ImgColor) {
        SetLineStylePixmap(swatch, static_cast<EVxLineStyle>(m_lineStyle), m_lineThickness);
    } else {
        UpdateColorLabelSwatch(swatch);
    }
}

void CVxObjPropDialog::on_ChkLockGroup_clicked()
{
    QCheckBox* box = m_ui->ChkLockGroup;
    if (box->checkState() == Qt::Checked) {
        const CVxString password = AskForPassword(box, Localize("Messages", 208, "Protect by password") + " (" +
                                                           Localize("Messages", 207, "optional") + ")");
        m_digestToStore = password.IsEmpty() ? CVxString() : HashPassword(password);
    } else if (box->checkState() == Qt::Unchecked && !ConfirmUnlocking()) {
        box->setCheckState(m_lockState);
        GetAppHelper().MessageBox(Localize("Messages", 209, "Invalid password"), Localize("Messages", 34, "Error"),
                                  EVxMsgBox::Critical | EVxMsgBox::Ok, this);
        return;
    }
    m_lockState = box->checkState();
    m_lockChosen = true;
}

bool CVxObjPropDialog::ConfirmUnlocking()
{
    if (m_digestToStore.IsEmpty() || !m_typedPassword.IsEmpty())
        return true;
    m_typedPassword = AskForPassword(m_ui->ChkLockGroup, Localize("Messages", 206, "Password"));
    // Differing passwords are checked object by object on OK.
    if (m_digestToStore != kDifferingText && !IsPasswordFor(m_digestToStore))
        m_typedPassword.Empty();
    return !m_typedPassword.IsEmpty();
}

bool CVxObjPropDialog::IsPasswordFor(const CVxString& digest) const
{
    const CVxString& master = CVxOptions::GetInstance()->MasterUnlockDigest;
    return !m_typedPassword.IsEmpty() &&
           (CheckPassword(m_typedPassword, digest) || (!master.IsEmpty() && CheckPassword(m_typedPassword, master)));
}
