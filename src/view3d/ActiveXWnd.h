#pragma once

#include "view3d/ViewerHost.h"

#include <QWidget>

namespace Ui {
class CVx3dActiveXWnd;
}

/// Shows the scene in an ActiveX VRML control, where the platform has one. Closing only hides the window, and a hidden
/// window holds no control.
class CVx3dActiveXWnd : public QWidget {
    Q_OBJECT

public:
    explicit CVx3dActiveXWnd(QWidget* parent = nullptr);
    ~CVx3dActiveXWnd() override;

    /// Tries to create the control, once since it was last cleared.
    bool IsControlAvailable();
    void ClearControl();
    /// Does nothing when there is no control to be had.
    void SetScene(const CVxString& path);
    void ApplyLanguage();
    void SaveSettings() const;

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void CreateControl();
    void BtnCaptureClick();

    const std::unique_ptr<Ui::CVx3dActiveXWnd> m_ui;
    std::unique_ptr<IVxActiveXControl> m_control;
    bool m_controlTried = false;
    QString m_controlName;
};
