#include "editors/UndoSteps.h"

#include "model/project/UndoHistory.h"

namespace {

/// `frame` has the size of the plan that `copy` gives the live project.
template <typename Copy>
bool CopyKeepingWorkFolder(CVxProject& live, const CVxProject& frame, const Copy& copy)
{
    const bool sameSize = IsNearZero(live.GetTotalWidth() - frame.GetTotalWidth()) &&
                          IsNearZero(live.GetTotalHeight() - frame.GetTotalHeight());
    const CVxWorkFolder workFolder = live.WorkFolder;
    copy();
    if (!workFolder.IsEmpty())
        live.WorkFolder = workFolder;
    return !sameSize;
}

} // namespace

bool RestoreSnapshot(CVxProject& live, const CVxProject& snapshot)
{
    return CopyKeepingWorkFolder(live, snapshot, [&] { snapshot.CopyTo(live); });
}

bool RestoreSnapshot(CVxProject& live, const CVxUndoSnapshot& snapshot, const CVxRestoredPartWatcher& watcher)
{
    return CopyKeepingWorkFolder(live, snapshot.GetFrame(), [&] { snapshot.CopyTo(live, watcher); });
}

void RestoreKeepingComments(CVxProject& live, CVxProject& saved)
{
    if (saved.Comments != live.Comments) {
        saved.Comments = live.Comments;
        saved.Modified = true;
    }
    RestoreSnapshot(live, saved);
}
