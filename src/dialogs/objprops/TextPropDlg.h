#pragma once

#include "foundation/graphics/ColorPickData.h"
#include "foundation/graphics/FontDef.h"

#include <QDialog>

#include <memory>

class CVxColorPickerLabel;
class CVxFloor;
class CVxPart;
class QCheckBox;

namespace Ui {
class CVxTextPropDlg;
}

/// "Label Properties": edits one label or table cell, or all selected labels. OK writes what the user changed, and
/// fits every label to its text.
class CVxTextPropDlg : public QDialog, public CVxColorDialogDelegate {
    Q_OBJECT

public:
    CVxTextPropDlg(CVxPart* label, bool multiple, QWidget* parent = nullptr);
    ~CVxTextPropDlg() override;

    void OnColorChosen(const CVxColorPickData& result) override;
    void accept() override;

    bool ApplyToDocument = true; ///< Otherwise OK only writes into the label, which is not on the plan yet.

private:
    void LocalizeTexts();
    void CreateAlignmentSegments();
    void LoadFromLabel(const CVxPart& label);
    void LoadFromSelection(CVxFloor& floor);
    void ApplyToLabel(CVxPart& label, bool multiple) const;
    void ApplyToSelection(CVxFloor& floor) const;
    void BtnOKClick();
    void BtnFontClick();
    void BtnColorClick(CVxColorPickerLabel* swatch);
    [[nodiscard]] QCheckBox* GetBoxOf(const CVxColorPickerLabel* swatch) const;

    const std::unique_ptr<Ui::CVxTextPropDlg> m_ui;
    CVxPart* const m_label;
    const bool m_multiple;
    QString m_loadedText; ///< As the editor gives it back.
    CVxFontDef m_font;    ///< In points, whereas a label's is divided by the base zoom.
    bool m_fontChosen = false;
    bool m_fontMissing = false; ///< The first label has no font, so OK gives it the one shown.
};
