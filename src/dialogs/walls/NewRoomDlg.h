#pragma once

#include "foundation/graphics/ColorPickData.h"
#include "model/project/Project.h"
#include "model/rooms/RoomModel.h"

#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;

namespace Ui {
class CVxNewRoomDlg;
}

/// Starts a new project from a room shape. From its construction on, the main window shows the room in place of the
/// open project, which the wall editor keeps safe; only OK lets go of it, without asking to save.
class CVxNewRoomDlg final : public QDialog, public CVxColorDialogDelegate {
    Q_OBJECT

public:
    explicit CVxNewRoomDlg(EVxUnit unit, QWidget* parent = nullptr);
    ~CVxNewRoomDlg() override;

    void accept() override;
    void reject() override;
    void OnColorChosen(const CVxColorPickData& result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    /// The controls of one of the lengths "A" to "F".
    struct Parameter {
        const char* Letter;
        QLabel* Label;
        QLineEdit* Edit;
        QLabel* UnitLabel;
    };

    void SetUpForm();
    void FillShapeCombo();
    void CbShapeChange();
    void EditAChange(const Parameter& parameter);
    void UpdateParameterFields(const Parameter* skipped = nullptr);
    /// Null for a letter that the shape lacks.
    [[nodiscard]] const CVxPart* FindDimensionLine(const Parameter& parameter) const;

    /// Gives the floor and its room the name and the appearances of the dialog.
    void StoreRoomSettings();
    void ShowRoom();
    /// Brings back the project that was open.
    void EndPreview();

    const std::unique_ptr<Ui::CVxNewRoomDlg> m_ui;
    std::vector<Parameter> m_parameters;
    const EVxUnit m_unit;
    const std::vector<CVxFloor> m_templates;
    CVxProject m_project;
    CVxRoomModel m_rooms;
    CVxAppearance m_floorAppearance;
    CVxAppearance m_wallAppearance;
    bool m_previewing = true;

    // How the open project was viewed.
    double m_zoomBefore = 1;
    bool m_scanWasShown = false;
};
