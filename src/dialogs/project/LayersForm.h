#pragma once

#include "foundation/text/String.h"

#include <QPoint>
#include <QRect>
#include <QWidget>

#include <memory>
#include <optional>

class CVxViewLayers;
class QAction;
class QListWidgetItem;
class QMenu;
class QToolBar;

namespace Ui {
class CVxLayersForm;
}

/// The text of a layer's row: its name, or "General Layer", with its opacity when it is not opaque.
[[nodiscard]] CVxString GetLayerRowText(const CVxViewLayers& layers, int layer);

/// Where the panel floated when the program last ended, and how large it was.
struct CVxLayerFormState {
    QPoint Position;
    QSize Size;
};

/// Reads the options text "0~x~y~width~height~", with the position moved into the screen's free area. Nothing for a
/// text too short to hold it.
[[nodiscard]] std::optional<CVxLayerFormState> ParseLayerFormState(const CVxStringA& text, const QRect& screenArea);

/// The docked panel of the current floor's layers, top layer first. Selecting a row makes that layer the active one;
/// the tool bar adds, removes, renames, merges, reorders and fades layers, and the check boxes show and hide them.
class CVxLayersForm final : public QWidget {
    Q_OBJECT

public:
    explicit CVxLayersForm(QWidget* parent = nullptr);
    ~CVxLayersForm() override;

    [[nodiscard]] bool IsDockVisible() const;
    void ShowDock(bool show);
    void RefreshLayerList();
    void SetTexts();
    void ApplyTouchMode();
    void SetToolBarEnabled(bool enabled);
    [[nodiscard]] QToolBar* GetToolBar() const { return m_toolBar; }
    /// Writes the dock's place and the panel's size to the options.
    void SaveState();
    /// Read from the options, and updated by SaveState while the dock floats.
    [[nodiscard]] const QPoint& GetFloatingPosition() const { return m_floatingPosition; }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void LvLayersSelectItem();
    void LvLayersChange(QListWidgetItem* item);
    void BtnAddClick();
    void BtnRemoveClick();
    void BtnRenameClick();
    void BtnMergeAllClick();
    void BtnMergeVisibleClick();
    void BtnMoveUpClick();
    void BtnMoveDownClick();
    void Btn3DAllClick();
    void OpacityPopupPopup();
    void Opacity100Click();

    void CreateToolBar();
    void RestoreState();
    /// The layer of the current row, or -1.
    [[nodiscard]] int GetCurrentLayer() const;
    void UpdateButtons();
    void MoveActiveLayer(int step);
    void AfterLayersRearranged();

    const std::unique_ptr<Ui::CVxLayersForm> m_ui;
    QToolBar* const m_toolBar;
    QAction* m_add = nullptr;
    QAction* m_remove = nullptr;
    QAction* m_rename = nullptr;
    QAction* m_mergeAll = nullptr;
    QAction* m_mergeVisible = nullptr;
    QAction* m_moveUp = nullptr;
    QAction* m_moveDown = nullptr;
    QAction* m_3d = nullptr;
    QAction* m_opacity = nullptr;
    const std::unique_ptr<QMenu> m_opacityMenu;
    bool m_refreshing = true; ///< Until the first show, and while the list is refilled.
    QPoint m_floatingPosition;
    int m_preferredHeight = 190;
};

/// Puts the panel into a dock of the main window, where the options place it.
[[nodiscard]] CVxLayersForm* CreateLayersDock();
