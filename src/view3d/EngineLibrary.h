#pragma once

#include "engine/EngineApi.h"

#include <QLibrary>

class QWidget;

template <typename Signature, int Fallback = 0>
class CVxEngineFunction;

/// A function of the engine library. While its entry point is missing it does nothing and answers `Fallback`.
template <typename Result, typename... Arguments, int Fallback>
class CVxEngineFunction<Result(Arguments...), Fallback> {
public:
    CVxEngineFunction(QLibrary& library, const char* name)
        : m_entry(library.isLoaded() ? reinterpret_cast<decltype(m_entry)>(library.resolve(name)) : nullptr)
    {}

    Result operator()(Arguments... arguments) const
    {
        return m_entry ? m_entry(arguments...) : static_cast<Result>(Fallback);
    }

private:
    Result (*m_entry)(Arguments...);
};

/// The 3D engine, bound at run time so that the program starts without it. See engine/EngineApi.h for its functions.
class CVxEngineLibrary {
    struct Library : QLibrary {
        explicit Library(const QString& path) : QLibrary(path) { load(); }
    } m_library; ///< First, because the functions are resolved from it.
    mutable bool m_failureReported = false;

public:
    explicit CVxEngineLibrary(const QString& folder) : m_library(folder + "/castleengine") {}

    enum class EReport { Once, EveryTime };

    /// False when the library could not be loaded, after a message with the reason: by default only the first time, so
    /// that the callers that try again, such as the size detection of a prototype, do not repeat it.
    [[nodiscard]] bool ConfirmLoaded(QWidget* parent, EReport report = EReport::Once) const;

    // A declarator cannot stand in parentheses.
    // NOLINTBEGIN(bugprone-macro-parentheses)
#define VX_BIND(name)                                                                                                  \
    CVxEngineFunction<decltype(::name)> name                                                                           \
    {                                                                                                                  \
        m_library, #name                                                                                               \
    }
    // NOLINTEND(bugprone-macro-parentheses)
    VX_BIND(CGE_Open);
    VX_BIND(CGE_Close);
    VX_BIND(CGE_SetLibraryCallbackProc);
    VX_BIND(CGE_SetUserInterface);
    VX_BIND(CGE_GetOpenGLInformation);
    VX_BIND(CGE_LoadSceneFromFile);
    VX_BIND(CGE_GetBoundingBox);
    VX_BIND(CGE_SetNodeFieldValue);
    VX_BIND(CGE_Resize);
    VX_BIND(CGE_Render);
    VX_BIND(CGE_SaveScreenshotToFile);
    VX_BIND(CGE_Update);
    VX_BIND(CGE_IncreaseSceneTime);
    VX_BIND(CGE_GetViewpointsCount);
    VX_BIND(CGE_GetViewpointName);
    VX_BIND(CGE_MoveToViewpoint);
    VX_BIND(CGE_AddViewpointFromCurrentView);
    VX_BIND(CGE_GetViewCoords);
    VX_BIND(CGE_MoveViewToCoords);
    VX_BIND(CGE_GetNavigationType);
    VX_BIND(CGE_SetNavigationType);
    VX_BIND(CGE_SetVariableInt);
    VX_BIND(CGE_MouseDown);
    VX_BIND(CGE_MouseMove);
    VX_BIND(CGE_MouseUp);
    VX_BIND(CGE_MouseWheel);
    VX_BIND(CGE_Pinch);
    VX_BIND(CGE_KeyDown);
    VX_BIND(CGE_KeyUp);
    VX_BIND(CGE_ReleaseInput);
#undef VX_BIND
    CVxEngineFunction<decltype(::CGE_GetVariableInt), -1> CGE_GetVariableInt{m_library, "CGE_GetVariableInt"};
};

/// The engine in the program's folder, loaded on first use and never unloaded.
[[nodiscard]] const CVxEngineLibrary& Engine();

/// The description of a viewpoint of the loaded scene.
[[nodiscard]] QString GetSceneViewpointName(int index);
