#pragma once

#include "foundation/graphics/Appearance.h"
#include "foundation/graphics/ColorPickData.h"
#include "foundation/graphics/FontDef.h"

#include <QDialog>

#include <memory>

class CVxColorPickerLabel;

namespace Ui {
class CVxOptionsDlg;
}

/// The program's settings: defaults for new objects, behaviour, intervals, export, language and country, and in touch
/// mode the view toggles. OK writes them all into the options; only the view toggles act at once, and stay.
class CVxOptionsDlg final : public QDialog, public CVxColorDialogDelegate {
    Q_OBJECT

public:
    explicit CVxOptionsDlg(QWidget* parent = nullptr);
    ~CVxOptionsDlg() override;

    void accept() override;
    void OnColorChosen(const CVxColorPickData& result) override;

private:
    void LocalizeTexts();
    void FillCategories();
    void FitCategoryListWidth();
    /// Breaks each category into two lines, for a narrow screen.
    void BreakCategories();
    void LoadValues();

    void ColorPickerClick(CVxColorPickerLabel* swatch);
    void ChkAutoSaveClick();
    void ChkCheckVersionClick();
    void BtnFontClick() { EditFont(m_captionFont); }
    void BtnPrintFontClick() { EditFont(m_captionPrintFont); }
    void EditFont(CVxFontDef& font);
    /// Shows the five view toggles on the plan and on their commands.
    void ApplyViewOptions();

    void UpdateSwatch(CVxColorPickerLabel* swatch);
    void UpdateFontLabels();

    const std::unique_ptr<Ui::CVxOptionsDlg> m_ui;
    CVxFontDef m_captionFont;
    CVxFontDef m_captionPrintFont;
    int m_fillStyle = 0;
    int m_wallFillStyle = 0;
    CVxAppearance m_floorAppearance;
    bool m_floorChosen = false;
    int m_shownLineEnds = -1;
    CVxStringArray m_countryCodes; ///< In the order of CbCountry.
};
