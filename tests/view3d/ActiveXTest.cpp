#include "foundation/system/Options.h"
#include "support/FakeShell.h"
#include "support/MainWindowTest.h"
#include "view3d/ActiveXWnd.h"
#include "view3d/SetupForm.h"

#include <QAction>

#include <gtest/gtest.h>

namespace {

/// A desktop with a VRML control that records what it is told.
class CVxFakeViewerHost : public IVxViewerHost {
public:
    struct CCall {
        std::string Signature;
        QVariant Argument;
    };

    class CControl : public IVxActiveXControl {
    public:
        explicit CControl(CVxFakeViewerHost& host) : m_host(host) { ++m_host.LiveControls; }
        ~CControl() override { --m_host.LiveControls; }
        void DynamicCall(const char* signature, const QVariant& argument) override
        {
            m_host.Calls.push_back({signature, argument});
            if (m_host.CallsThrow)
                throw std::runtime_error("the control failed");
        }

    private:
        CVxFakeViewerHost& m_host;
    };

    CVxFakeViewerHost() { SetViewerHost(this); }
    ~CVxFakeViewerHost() override { SetViewerHost(nullptr); }

    std::unique_ptr<IVxActiveXControl> CreateControl(const QString& classId, QWidget* container) override
    {
        ClassIds.push_back(classId);
        EXPECT_NE(container, nullptr);
        if (CreationThrows)
            throw std::runtime_error("no such class");
        return Installed ? std::make_unique<CControl>(*this) : nullptr;
    }
    bool HasRegistryKey(EVxRegistryRoot root, const QString& key) override
    {
        return root == EVxRegistryRoot::CurrentUser && key == "Software\\ParallelGraphics\\Cortona" && Cortona;
    }
    std::optional<uint32_t> ReadRegistryNumber(const QString&, const QString& name) override
    {
        return name == "RendererHints" ? std::optional(Hints) : std::nullopt;
    }
    void WriteRegistryNumber(const QString&, const QString&, uint32_t value) override { Hints = value; }
    bool HasProgramFor(const CVxString&) override { return false; }

    bool Installed = true;
    bool CreationThrows = false;
    bool CallsThrow = false;
    bool Cortona = false;
    uint32_t Hints = 0x00300001;
    int LiveControls = 0;
    std::vector<QString> ClassIds;
    std::vector<CCall> Calls;
};

class ActiveXWindow : public testing::Test {
protected:
    ~ActiveXWindow() override { options = m_optionsBefore; }

    CVxFakeShell shell;
    CVxFakeViewerHost host;
    CVxOptions& options = *CVxOptions::GetInstance();

private:
    const CVxOptions m_optionsBefore = options;
};

TEST_F(ActiveXWindow, HandsTheSceneToTheControlAndHoldsNoneWhileHidden)
{
    CVx3dActiveXWnd window;
    EXPECT_EQ(window.windowTitle(), "3D @ Vintora - ");
    ASSERT_TRUE(window.IsControlAvailable());
    EXPECT_TRUE(window.IsControlAvailable()) << "tried once";
    EXPECT_EQ(host.ClassIds, std::vector<QString>{"{86a88967-7a20-11d2-8eda-00600818edb1}"});
    window.ApplyLanguage();
    EXPECT_EQ(window.windowTitle(), "3D @ Vintora - Cortona ActiveX");

    window.show();
    window.SetScene("/tmp/scene.wrl");
    ASSERT_EQ(host.Calls.size(), 1u);
    EXPECT_EQ(host.Calls[0].Signature, "SetScene(const QString&)");
    EXPECT_EQ(host.Calls[0].Argument.toString(), "/tmp/scene.wrl");

    window.hide();
    EXPECT_EQ(host.LiveControls, 0);
    EXPECT_EQ(options.View3DFormOptions, "0~0~");
    window.SetScene("/tmp/again.wrl");
    EXPECT_EQ(host.LiveControls, 1) << "made again for the next scene";
    EXPECT_EQ(host.ClassIds.size(), 2u);

    window.findChild<QAction*>("BtnRefresh")->trigger();
    window.findChild<QAction*>("BtnExport")->trigger();
    EXPECT_EQ(shell.Commands,
              (std::vector<CVxFakeShell::Command>{{EVxCommand::Explore3D, -1}, {EVxCommand::ExportWebPage, -1}}));
}

TEST_F(ActiveXWindow, AFailingOrMissingControlIsSwallowed)
{
    host.CallsThrow = true;
    CVx3dActiveXWnd window;
    EXPECT_NO_THROW(window.SetScene("/tmp/scene.wrl"));
    EXPECT_EQ(host.Calls.size(), 1u);

    window.ClearControl();
    host.CreationThrows = true;
    EXPECT_FALSE(window.IsControlAvailable());
    host.CreationThrows = false;
    host.Installed = false;
    window.ClearControl();
    EXPECT_FALSE(window.IsControlAvailable());
    window.SetScene("/tmp/scene.wrl");
    EXPECT_EQ(host.Calls.size(), 1u);
}

TEST_F(ActiveXWindow, RestoresItsPlaceOnlyFromWholeTexts)
{
    struct CCase {
        const char* Size;
        const char* Flags;
        bool Maximized;
        int Width; ///< 0 for the window's own choice.
    };
    for (const CCase& test : {CCase{"10~10~700~", "0~1~", true, 0}, CCase{"-5~-9~650~520~", "1~0~", false, 650},
                              CCase{"10~10~650~520~", "1~", false, 650}}) {
        options.View3DFormSize = test.Size;
        options.View3DFormOptions = test.Flags;
        const CVx3dActiveXWnd window;
        EXPECT_EQ(window.isMaximized() || window.windowState().testFlag(Qt::WindowMaximized), test.Maximized)
            << test.Flags;
        if (test.Width > 0) {
            EXPECT_EQ(window.width(), test.Width) << test.Size;
            EXPECT_GE(window.x(), 0);
            EXPECT_GE(window.y(), 0);
        }
    }
}

TEST(VrmlPlugin, IsFoundInTheRegistryAndLosesOneRendererHint)
{
    CVxFakeViewerHost host;
    EXPECT_FALSE(DetectVrmlPlugin("/nowhere/library.wrl"));
    host.Cortona = true;
    EXPECT_TRUE(DetectVrmlPlugin("/nowhere/library.wrl"));
    EXPECT_EQ(host.Hints, 0x00200001u);
    EXPECT_TRUE(DetectVrmlPlugin("/nowhere/library.wrl"));
    EXPECT_EQ(host.Hints, 0x00200001u);
}

using Launch = CVxMainWindowTest;

TEST_F(Launch, ThePluginChoiceShowsTheSceneInTheControl)
{
    CVxFakeViewerHost host;
    options.Open3DViewMode = 1;
    Start();
    window->ProcessCommand(EVxCommand::Explore3D);
    ASSERT_EQ(host.Calls.size(), 1u);
    const QString scene = host.Calls[0].Argument.toString();
    EXPECT_TRUE(scene.endsWith("/Vintor_Explore3D.wrl")) << scene.toStdString();
    EXPECT_THAT(ReadFileBytes(scene).toStdString(), testing::HasSubstr("library.wrl"));
    CVx3dActiveXWnd* shown = window->Get3dActiveXWnd();
    EXPECT_TRUE(shown->isVisible());

    auto* panel = window->GetPanels().FindForm<CVx3dSetupForm>(EVxPanel::Setup3D);
    panel->ShowDock(true);
    auto& target = Child<QComboBox>(*panel, "CbOpenTarget");
    EXPECT_EQ(target.count(), 3);
    EXPECT_EQ(target.currentIndex(), 1);
    target.setCurrentIndex(2);
    EXPECT_FALSE(Child<QCheckBox>(*panel, "ChkGlobalShadow").isEnabled());
    target.setCurrentIndex(0);
    EXPECT_TRUE(Child<QCheckBox>(*panel, "ChkGlobalShadow").isEnabled());
    panel->ShowDock(false);
    shown->hide();
}

} // namespace
