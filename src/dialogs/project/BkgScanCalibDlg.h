#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class CVxBkgScanCalibDlg;
}

/// The small window beside the plan while the wall editor calibrates the floor-plan image: it takes the real length of
/// the scale object, and its closing ends the calibration. It is modeless and stays on top.
class CVxBkgScanCalibDlg final : public QDialog {
    Q_OBJECT

public:
    explicit CVxBkgScanCalibDlg(QWidget* parent = nullptr);
    ~CVxBkgScanCalibDlg() override;

    /// Ends a calibration that is still running, and hides the window.
    void reject() override;

private:
    void BtnScaleSetClick();

    const std::unique_ptr<Ui::CVxBkgScanCalibDlg> m_ui;
};
