#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class CVxSideSelectDlg;
}

/// Asks from which side of the plan the selected objects are to be edited, and starts the side editor there, or turns
/// a running one to that side. Its arrows point from their side towards the centre, the way the objects are seen.
class CVxSideSelectDlg final : public QDialog {
    Q_OBJECT

public:
    explicit CVxSideSelectDlg(QWidget* parent = nullptr);
    ~CVxSideSelectDlg() override;

private:
    void BtnSideClick();

    const std::unique_ptr<Ui::CVxSideSelectDlg> m_ui;
};
