#pragma once

#include "model/walls/WallHole.h"

#include <QDialog>

#include <memory>

namespace Ui {
class CVxWallHoleDlg;
}

/// Edits the place and size of the floor opening that the wall editor has selected.
class CVxWallHoleDlg final : public QDialog {
    Q_OBJECT

public:
    explicit CVxWallHoleDlg(const CVxWallHole& hole, QWidget* parent = nullptr);
    ~CVxWallHoleDlg() override;

    void accept() override;

private:
    const std::unique_ptr<Ui::CVxWallHoleDlg> m_ui;
    CVxWallHole m_hole;
};
