#pragma once

#include "foundation/graphics/ColorPickData.h"

#include <QDialog>

#include <memory>

struct CVxMoldingDef;

namespace Ui {
class CVxDecorMoldingDlg;
}

/// Edits the size and the appearance of a base or crown moulding, which stays untouched until OK.
class CVxDecorMoldingDlg final : public QDialog, public CVxColorDialogDelegate {
    Q_OBJECT

public:
    CVxDecorMoldingDlg(CVxMoldingDef& molding, const QString& title, QWidget* parent = nullptr);
    ~CVxDecorMoldingDlg() override;

    void accept() override;
    void OnColorChosen(const CVxColorPickData& result) override;

private:
    void ColorPickerClick();

    const std::unique_ptr<Ui::CVxDecorMoldingDlg> m_ui;
    CVxMoldingDef& m_molding;
    CVxAppearance m_appearance;
};
