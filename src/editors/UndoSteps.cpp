#include "editors/UndoSteps.h"

#include "model/project/Project.h"

bool RestoreSnapshot(CVxProject& live, const CVxProject& snapshot)
{
    const bool sameSize = IsNearZero(live.GetTotalWidth() - snapshot.GetTotalWidth()) &&
                          IsNearZero(live.GetTotalHeight() - snapshot.GetTotalHeight());
    const CVxWorkFolder workFolder = live.WorkFolder;
    snapshot.CopyTo(live);
    if (!workFolder.IsEmpty())
        live.WorkFolder = workFolder;
    return !sameSize;
}

void RestoreKeepingComments(CVxProject& live, CVxProject& saved)
{
    if (saved.Comments != live.Comments) {
        saved.Comments = live.Comments;
        saved.Modified = true;
    }
    RestoreSnapshot(live, saved);
}
