#pragma once

#include "foundation/graphics/GroupColors.h"

#include <QDialog>

#include <memory>

namespace Ui {
class CVxGroupColorDlg;
}

/// Asks which of its members' colours a new complex object takes. The Cancel button undoes the grouping; Escape and
/// the close button keep the object as it is.
class CVxGroupColorDlg : public QDialog {
    Q_OBJECT

public:
    CVxGroupColorDlg(const CVxGroupColors& colors, QWidget* parent);
    ~CVxGroupColorDlg() override;

    void accept() override;

private:
    const std::unique_ptr<Ui::CVxGroupColorDlg> m_ui;
    CVxGroupColors m_colors;
};
