#pragma once

#include "foundation/geometry/Point.h"

#include <QDialog>

#include <memory>

namespace Ui {
class CVxWallVertexDlg;
}

/// Edits the control point, or points, that the active wall, polygon or terrain editor has selected.
class CVxWallVertexDlg final : public QDialog {
    Q_OBJECT

public:
    /// Any of the three values may be kAngleMarkerDiffers; a point without a height has kAngleMarkerUnset.
    CVxWallVertexDlg(const CVxPoint& point, double height, QWidget* parent = nullptr);
    ~CVxWallVertexDlg() override;

    void accept() override;

private:
    const std::unique_ptr<Ui::CVxWallVertexDlg> m_ui;
    const CVxPoint m_point;
    const double m_height;
};
