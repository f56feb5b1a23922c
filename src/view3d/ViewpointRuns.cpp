#include "view3d/ViewpointRuns.h"

#include "foundation/geometry/Numeric.h"
#include "foundation/system/Folders.h"
#include "view3d/EngineLibrary.h"
#include "view3d/MovieWriter.h"
#include "view3d/Viewer.h"
#include "widgets/DialogSetup.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {

constexpr int kTourPollMilliseconds = 10;
constexpr int kTourPauseMilliseconds = 990;

constexpr int kFramesPerSecond = 25;
constexpr int kFramesPerMove = 50;
constexpr int kFramesPerPause = 25;
constexpr int kProgressWidth = 230;
/// Room for the frame's icon and buttons beside the title, which the window manager cuts short otherwise.
constexpr int kTitleBarExtras = 120;

[[nodiscard]] bool IsCameraMoving()
{
    return Engine().CGE_GetVariableInt(kEngineVariableCameraMoving) > 0;
}

[[nodiscard]] bool IsAtLastViewpoint(const CVx3dViewer& viewer)
{
    return viewer.GetCurrentViewpoint() >= viewer.GetViewpointCount() - 1;
}

void MoveOn(CVx3dViewer& viewer)
{
    viewer.MoveToViewpoint(viewer.GetCurrentViewpoint() + 1, true);
}

/// The scene time of one frame of a move: less at its ends, so that the camera starts and stops gently.
[[nodiscard]] float GetFrameSeconds(int frame)
{
    return float(0.02 + 0.01 * std::sin(2 * kPi * frame / kFramesPerMove - kPi / 2));
}

class CVxTour final : public IVxViewpointRun {
public:
    CVxTour(CVx3dViewer& viewer, bool pause) : m_viewer(viewer), m_pause(pause) {}

    [[nodiscard]] int GetStepInterval() const override { return kTourPollMilliseconds; }

    bool Step() override
    {
        if (m_sinceMoving.isValid() && IsCameraMoving()) {
            m_sinceMoving.start();
            return true;
        }
        if (IsAtLastViewpoint(m_viewer))
            return false;
        if (!m_pause || !m_sinceMoving.isValid() || m_sinceMoving.hasExpired(kTourPauseMilliseconds)) {
            MoveOn(m_viewer);
            m_sinceMoving.start();
        }
        return true;
    }

private:
    CVx3dViewer& m_viewer;
    const bool m_pause;
    QElapsedTimer m_sinceMoving; ///< Not valid before the first move.
};

class CVxRecording final : public IVxViewpointRun {
public:
    CVxRecording(CVx3dViewer& viewer, std::unique_ptr<CVxMovieWriter> writer, bool pause, const QString& title)
        : m_viewer(viewer),
          m_writer(std::move(writer)),
          m_pauseFrames(pause ? kFramesPerPause : 0),
          m_window(&viewer),
          m_progress(new QProgressBar)
    {
        const int count = viewer.GetViewpointCount();
        m_progress->setRange(0, std::max((count - 1) * kFramesPerMove + count * m_pauseFrames - 1, 0));
        m_progress->setValue(0);
        m_progress->setMinimumWidth(
            std::max(kProgressWidth, m_window.fontMetrics().horizontalAdvance(title) + kTitleBarExtras));
        (new QVBoxLayout(&m_window))->addWidget(m_progress);
        m_window.setWindowTitle(title);
        MakeResizableDialog(&m_window);
        m_window.show();

        Engine().CGE_SetVariableInt(kEngineVariableMovieCapture, 1);
        viewer.MoveToViewpoint(0, false);
    }

    ~CVxRecording() override
    {
        QFile::remove(m_framePath.ToQString());
        Engine().CGE_SetVariableInt(kEngineVariableMovieCapture, 0);
        m_window.hide();
        m_writer->Release();
    }

    [[nodiscard]] int GetStepInterval() const override { return 0; }

    bool Step() override
    {
        if (m_window.isHidden())
            return false;
        if (IsCameraMoving()) {
            Engine().CGE_IncreaseSceneTime(GetFrameSeconds(m_movedFrames++));
            return AddFrame(true);
        }
        if (m_heldFrames < m_pauseFrames)
            return AddFrame(m_heldFrames++ == 0);
        if (IsAtLastViewpoint(m_viewer))
            return false;
        MoveOn(m_viewer);
        m_movedFrames = m_heldFrames = 0;
        return true;
    }

private:
    bool AddFrame(bool viewChanged)
    {
        // The last frame must not stand in for one that failed; the writer reports the missing file.
        if (viewChanged && !m_viewer.SaveScreenshot(m_framePath))
            QFile::remove(m_framePath.ToQString());
        m_progress->setValue(m_progress->value() + 1);
        return m_writer->AddFrame(m_framePath);
    }

    CVx3dViewer& m_viewer;
    const std::unique_ptr<CVxMovieWriter> m_writer;
    const CVxString m_framePath = GetFramePicturePath();
    const int m_pauseFrames;
    QDialog m_window;
    QProgressBar* const m_progress;
    int m_movedFrames = 0;
    int m_heldFrames = 0;
};

} // namespace

std::unique_ptr<IVxViewpointRun> StartTour(CVx3dViewer& viewer, bool pause)
{
    return std::make_unique<CVxTour>(viewer, pause);
}

std::unique_ptr<IVxViewpointRun> StartRecording(CVx3dViewer& viewer, bool pause, const QString& title)
{
    auto writer = std::make_unique<CVxMovieWriter>(kFramesPerSecond, &viewer);
    return writer->Start() ? std::make_unique<CVxRecording>(viewer, std::move(writer), pause, title) : nullptr;
}

CVxString GetFramePicturePath()
{
    const CVxString folder = GetPrivateTempPath();
    return folder.IsEmpty() ? folder : folder + "vxv3dfr.png";
}
