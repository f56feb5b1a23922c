#pragma once

#include <QWidget>

#include <memory>
#include <optional>

class QMenu;
class QToolBar;

namespace Ui {
class CVx3dSetupForm;
}

/// The other viewers that can show a scene on this computer.
struct CVxVrmlViewers {
    bool ActiveXControl = false;
    bool Plugin = false; ///< Or any program that the desktop has for VRML files.

    [[nodiscard]] bool Any() const { return ActiveXControl || Plugin; }
};

/// The panel of the viewpoints mode: the list of viewpoints and the options of the 3D view. It reads the options when
/// it is shown and stores them when it is hidden.
class CVx3dSetupForm : public QWidget {
    Q_OBJECT

public:
    static constexpr int kKeepRow = -2;

    explicit CVx3dSetupForm(QWidget* parent = nullptr);
    ~CVx3dSetupForm() override;

    void ShowDock(bool show);
    /// Selects the row: none for -1, and the same as before for any below that.
    void RefreshViewpointList(int row);
    /// Looks only once.
    const CVxVrmlViewers& DetectVrmlViewers();
    void ApplyLanguage();
    void UpdateToolBarButtonSize();
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void SetUpList();
    void SetUpOptions();
    void FillViewerChoice();
    void BtnItemAddClick();
    void BtnShadowPosClick();

    const std::unique_ptr<Ui::CVx3dSetupForm> m_ui;
    QToolBar* const m_toolBar;
    QMenu* const m_listMenu;
    std::optional<CVxVrmlViewers> m_viewers;
    bool m_refillingList = false;
};

/// The panel in a hidden dock at the right of the main window.
[[nodiscard]] CVx3dSetupForm* Create3dSetupDock();
