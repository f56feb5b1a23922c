#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class CVxTransformDlg;
}

/// Shifts, scales, rotates, mirrors or converts the whole project. Each group has its own button, which performs that
/// one transformation as one undo step and closes the dialog.
class CVxTransformDlg final : public QDialog {
    Q_OBJECT

public:
    explicit CVxTransformDlg(QWidget* parent = nullptr);
    ~CVxTransformDlg() override;

private:
    void BtnConvertClick();
    void BtnShiftClick();
    void BtnScaleClick();
    void BtnRotateClick();
    void BtnFlipClick();
    void BtnMirrorClick();

    const std::unique_ptr<Ui::CVxTransformDlg> m_ui;
};
