#include "editors/UndoSteps.h"

#include "model/project/UndoHistory.h"

namespace {

/// `frame` has the size of the plan that `snapshot` gives.
template <typename Snapshot>
bool CopyKeepingWorkFolder(CVxProject& live, const CVxProject& frame, const Snapshot& snapshot)
{
    const bool sameSize = IsNearZero(live.GetTotalWidth() - frame.GetTotalWidth()) &&
                          IsNearZero(live.GetTotalHeight() - frame.GetTotalHeight());
    const CVxWorkFolder workFolder = live.WorkFolder;
    snapshot.CopyTo(live);
    if (!workFolder.IsEmpty())
        live.WorkFolder = workFolder;
    return !sameSize;
}

} // namespace

bool RestoreSnapshot(CVxProject& live, const CVxProject& snapshot)
{
    return CopyKeepingWorkFolder(live, snapshot, snapshot);
}

bool RestoreSnapshot(CVxProject& live, const CVxUndoSnapshot& snapshot)
{
    return CopyKeepingWorkFolder(live, snapshot.GetFrame(), snapshot);
}

void RestoreKeepingComments(CVxProject& live, CVxProject& saved)
{
    if (saved.Comments != live.Comments) {
        saved.Comments = live.Comments;
        saved.Modified = true;
    }
    RestoreSnapshot(live, saved);
}
