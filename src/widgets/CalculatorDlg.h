#pragma once

#include "widgets/LengthCalculator.h"

#include <QDialog>
#include <QMargins>
#include <QPointer>

#include <memory>

class QLineEdit;
class QToolButton;

namespace Ui {
class CVxCalculatorDlg;
}

/// A pocket calculator for the length fields of a dialog, which owns it:
///
///     (new CVxCalculatorDlg(this))->AttachToEdits({m_ui->EdWidth, m_ui->EdHeight});
class CVxCalculatorDlg : public QDialog {
    Q_OBJECT

public:
    explicit CVxCalculatorDlg(QWidget* parent = nullptr);
    ~CVxCalculatorDlg() override;

    /// Unless the options forbid it, the edit gets a button while it has the focus, and the key C, to open the
    /// calculator. The result arrives as if the user had typed it, so `textEdited` is emitted too.
    void AttachToEdit(QLineEdit* edit);
    void AttachToEdits(std::initializer_list<QLineEdit*> edits);

    /// Before showing, titles the calculator with the project's unit and makes it wide enough for that title.
    void setVisible(bool visible) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ConnectKeys();
    void ShowEntry();
    void ShowEditButton(QLineEdit* edit);
    /// Gives the edit that had the button its own text margins back.
    void HideEditButton();
    void BtnCopyClick();

    const std::unique_ptr<Ui::CVxCalculatorDlg> m_ui;
    CVxLengthCalculator m_calculator;
    QPointer<QLineEdit> m_edit;
    QPointer<QToolButton> m_editButton;
    QMargins m_marginsOfEdit; ///< Those of the edit that has the button, as they were before.
    int m_copyKeyWidth = 0;   ///< The form's least width of the Copy key.
};
