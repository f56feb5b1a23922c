#pragma once

#include <QWidget>

#include <memory>

class QToolBar;

namespace Ui {
class CVxAlignToolForm;
}

/// The docked palette that aligns, distributes and orders the selected objects. Its buttons are the main tool bar's
/// actions of those commands, so they run and are enabled exactly as the menus are.
class CVxAlignToolForm final : public QWidget {
    Q_OBJECT

public:
    explicit CVxAlignToolForm(QWidget* parent = nullptr);
    ~CVxAlignToolForm() override;

    [[nodiscard]] bool IsDockVisible() const;
    void ShowDock(bool show);
    void SetTexts();
    void ApplyTouchMode();
    /// Writes whether the palette floats and, outside the touch layout, whether it is shown.
    void SaveState();
    /// What the two rows need, for the dock's minimum size.
    [[nodiscard]] virtual QSize GetPaletteSize() const;

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    const std::unique_ptr<Ui::CVxAlignToolForm> m_ui;
    QToolBar* const m_alignRow;
    QToolBar* const m_orderRow;
};

/// Puts the palette into a dock on the left of the main window, floating when the options say so.
[[nodiscard]] CVxAlignToolForm* CreateAlignToolDock();
