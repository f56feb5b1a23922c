#pragma once

#include "foundation/system/InputCodes.h"

#include <QDialog>
#include <QHash>

#include <memory>

namespace Ui {
class CVxTouchMoverDlg;
}

/// The pad that moves the selection pixel by pixel and turns it by quarters, for users without a keyboard.
class CVxTouchMoverDlg : public QDialog {
    Q_OBJECT

public:
    explicit CVxTouchMoverDlg(QWidget* parent);
    ~CVxTouchMoverDlg() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetUpArrow(QPushButton* button, EVxKey direction);
    void Hold(EVxKey direction);
    void OnMoveTimer();

    const std::unique_ptr<Ui::CVxTouchMoverDlg> m_ui;
    QHash<const QObject*, EVxKey> m_arrows;
    EVxKey m_heldDirection = EVxKey::None;
    int m_ticks = 0; ///< Since the last press; kept after its release, for the click that follows.
};
