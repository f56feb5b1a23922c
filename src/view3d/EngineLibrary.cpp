#include "view3d/EngineLibrary.h"

#include "view3d/ViewerMessages.h"

#include <QCoreApplication>

#include <utility>

bool CVxEngineLibrary::ConfirmLoaded(QWidget* parent, EReport report) const
{
    if (!m_library.isLoaded() && (report == EReport::EveryTime || !std::exchange(m_failureReported, true)))
        ReportViewerError(parent, Localize("Explore3DDlg", 40, "The 3D engine could not be loaded."),
                          m_library.errorString());
    return m_library.isLoaded();
}

const CVxEngineLibrary& Engine()
{
    static const CVxEngineLibrary library(QCoreApplication::applicationDirPath());
    return library;
}

QString GetSceneViewpointName(int index)
{
    char name[512] = {};
    Engine().CGE_GetViewpointName(index, name, sizeof name);
    return QString::fromUtf8(name);
}
