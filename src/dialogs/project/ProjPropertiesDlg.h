#pragma once

#include "dialogs/project/ProjectProperties.h"
#include "foundation/graphics/ColorPickData.h"

#include <QDialog>

#include <memory>

class CVxColorPickerLabel;

namespace Ui {
class CVxProjPropertiesDlg;
}

/// The settings of the whole project and of the current floor's walls and rooms. It edits a copy of the open project,
/// which OK puts in its place as one undo step; until then the open project is untouched.
class CVxProjPropertiesDlg final : public QDialog, public CVxColorDialogDelegate {
    Q_OBJECT

public:
    explicit CVxProjPropertiesDlg(QWidget* parent = nullptr);
    ~CVxProjPropertiesDlg() override;

    /// Applies the dialog and closes it, unless the user keeps the walls after the size question.
    void accept() override;
    void OnColorChosen(const CVxColorPickData& result) override;

protected:
    /// On a screen too low for it, the settings scroll below the buttons.
    void showEvent(QShowEvent* event) override;

private:
    void SetUpForm();
    void LocalizeTexts();
    void FillCombos();
    void LoadValues();
    [[nodiscard]] CVxProjectPropertiesInput ReadInput() const;

    void BtnColorClick(CVxColorPickerLabel* swatch);
    void BtnSameBorderClick();
    void ChkSubUnitMovesClick();
    void BtnFontClick() { EditFont(m_captionFont); }
    void BtnPrintFontClick() { EditFont(m_captionPrintFont); }
    void EditFont(CVxFontDef& font);
    void on_BtnSkyBox_clicked();
    void on_BtnSkyBoxClear_clicked();

    void UpdateSwatch(CVxColorPickerLabel* swatch);
    void UpdateUnitLabels();
    void UpdateFontLabels();
    /// The appearance that the swatch edits, or null for a plain colour.
    CVxAppearance* AppearanceOf(const CVxColorPickerLabel* swatch);

    const std::unique_ptr<Ui::CVxProjPropertiesDlg> m_ui;
    CVxProject m_project; ///< The working copy.
    bool m_skyBoxChosen = false;
    EVxWallFillStyle m_initialFillStyle = EVxWallFillStyle::Solid;
    EVxWallFillStyle m_chosenFillStyle = EVxWallFillStyle::Solid;
    CVxRoomSurfaces m_shownSurfaces;
    CVxRoomSurfaces m_surfaces;
    CVxAppearance m_groundAppearance;
    CVxFontDef m_captionFont;
    CVxFontDef m_captionPrintFont;
};
