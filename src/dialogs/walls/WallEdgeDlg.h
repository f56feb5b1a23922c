#pragma once

#include "model/walls/Wall.h"

#include <QDialog>

#include <memory>

class QLineEdit;

namespace Ui {
class CVxWallEdgeDlg;
}

/// Edits the wall that the wall editor has selected. Length and rotation are another view of the wall's second end,
/// and describe the chord of a curved wall.
class CVxWallEdgeDlg final : public QDialog {
    Q_OBJECT

public:
    explicit CVxWallEdgeDlg(const CVxWall& wall, QWidget* parent = nullptr);
    ~CVxWallEdgeDlg() override;

    /// Stays open, after a message, while the fields describe no wall.
    void accept() override;

private:
    void LocalizeTexts();
    void ConnectControls();
    void ShowWall();

    void EdFromXChange();
    void EdRotationChange();
    void EnableCustomAlignCtls();
    /// Of the thickness and its two parts, the two fields edited last stay as typed and the third follows.
    void OnOffsetEdited(QLineEdit* edit);

    const std::unique_ptr<Ui::CVxWallEdgeDlg> m_ui;
    CVxWall m_wall;

    double m_thickness;
    double m_offset; ///< "A", from the wall's line to its right face. "B" is the rest of the thickness.
    QLineEdit* m_lastEdited = nullptr;
    QLineEdit* m_editedBefore = nullptr;
};
