#pragma once

#include <QToolButton>

/// A key of the calculator.
class CVxCalcToolButton : public QToolButton {
    Q_OBJECT

public:
    explicit CVxCalcToolButton(QWidget* parent = nullptr);

    /// Clicks the key and shows it pressed for a moment, as feedback for the keyboard.
    void Strike();
    void raiseButton() { setDown(false); }
};
