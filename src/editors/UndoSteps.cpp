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

bool RestoreSnapshot(CVxProject& live, const CVxUndoSnapshot& snapshot, const CVxRestoredPartWatcher& watcher,
                     const CVxUndoSnapshot* liveState)
{
    return CopyKeepingWorkFolder(live, snapshot.GetFrame(), [&] { snapshot.CopyTo(live, watcher, liveState); });
}

bool KeepUnrecordedSettings(CVxProject& saved, const CVxProject& live)
{
    bool changed = false;
    for (CVxString CVxProject::*setting :
         {&CVxProject::Comments, &CVxProject::PrintSetup, &CVxProject::PrintTitle, &CVxProject::PrintNote1,
          &CVxProject::PrintNote2, &CVxProject::PrintTitleFont, &CVxProject::PrintNotesFont}) {
        if (saved.*setting != live.*setting) {
            saved.*setting = live.*setting;
            changed = true;
        }
    }
    if (changed)
        saved.Modified = true;
    return changed;
}

void RestoreKeepingUnrecorded(CVxProject& live, CVxProject& saved)
{
    KeepUnrecordedSettings(saved, live);
    RestoreSnapshot(live, saved);
}
