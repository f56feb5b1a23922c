#pragma once

#include "model/project/ViewpointSet.h"

#include <QDialog>

#include <memory>

namespace Ui {
class CVxViewpointPropDlg;
}

/// Edits the viewpoint that is selected in the viewpoints mode, and on OK hands it back to that mode.
class CVxViewpointPropDlg : public QDialog {
    Q_OBJECT

public:
    explicit CVxViewpointPropDlg(const CVxViewpoint& viewpoint, QWidget* parent = nullptr);
    ~CVxViewpointPropDlg() override;

    void accept() override;

private:
    void ChkAutoZClick();

    const std::unique_ptr<Ui::CVxViewpointPropDlg> m_ui;
    CVxViewpoint m_viewpoint;
};
