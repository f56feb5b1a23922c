#pragma once

#include "foundation/text/String.h"

#include <memory>

class CVx3dViewer;

/// A journey along the viewer's viewpoints. The viewer owns it and drives it from a timer, so nothing of it is on the
/// stack while the user acts, and destroying it stops it.
class IVxViewpointRun {
public:
    virtual ~IVxViewpointRun() = default;

    /// In milliseconds.
    [[nodiscard]] virtual int GetStepInterval() const = 0;
    /// False when the run is over.
    virtual bool Step() = 0;
};

/// From the current viewpoint to the last, with a second's pause at each if asked.
std::unique_ptr<IVxViewpointRun> StartTour(CVx3dViewer& viewer, bool pause);
/// Asks for a file and records all viewpoints into it, frame by frame. Null when the movie does not start.
std::unique_ptr<IVxViewpointRun> StartRecording(CVx3dViewer& viewer, bool pause, const QString& title);

/// Where the engine hands a frame over. Empty when the process has no temporary folder.
[[nodiscard]] CVxString GetFramePicturePath();
