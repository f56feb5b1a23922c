#pragma once

#include "foundation/text/Units.h"

#include <QDialog>

#include <memory>

namespace Ui {
class CVxNewProjectDlg;
}

/// The first step of a new project: an apartment of a given size, which OK makes at once, or one room, which the
/// caller then builds with the new room wizard in the chosen unit.
class CVxNewProjectDlg final : public QDialog {
    Q_OBJECT

public:
    explicit CVxNewProjectDlg(QWidget* parent = nullptr);
    ~CVxNewProjectDlg() override;

    void accept() override;
    /// Of the unit combo box; centimetres when its text names no unit.
    [[nodiscard]] EVxUnit GetSelectedUnit() const;
    /// Set by OK when the user chose one room.
    [[nodiscard]] bool IsOneRoomChosen() const { return m_oneRoom; }

private:
    void FillUnitCombo();
    void RdProjectTypeClick();
    void Cb1UnitTextChanged();

    const std::unique_ptr<Ui::CVxNewProjectDlg> m_ui;
    bool m_oneRoom = false;
    EVxUnit m_unit = EVxUnit::Centimetre; ///< In which the size fields are written now.
};
