#pragma once

// What the undo of the document and that of the editing modes have in common.

#include "model/project/UndoHistory.h"

/// Decides whether the next change opens an undo step or joins the last one.
struct CVxUndoStepState {
    bool NewStepPending = true;
    int ArrowTarget = -1; ///< What the arrow keys moved in the open step; further moves of it join that step.
};

/// Copies the snapshot into the live project, which keeps its work folder and with it the files gathered since.
/// True when that changes the size of the plan with the space around it.
bool RestoreSnapshot(CVxProject& live, const CVxProject& snapshot);
/// The watcher hears of each object that the copy replaces, adds or removes.
bool RestoreSnapshot(CVxProject& live, const CVxUndoSnapshot& snapshot, const CVxRestoredPartWatcher& watcher = {},
                     const CVxUndoSnapshot* liveState = nullptr);

/// Takes into the project that a mode has saved what no undo step records and may have been changed beside the mode:
/// the comments and the print settings. True, and the saved project marked modified, when any of them has changed.
bool KeepUnrecordedSettings(CVxProject& saved, const CVxProject& live);
/// Copies the project that a mode has saved back into the live one, which keeps those settings.
void RestoreKeepingUnrecorded(CVxProject& live, CVxProject& saved);
