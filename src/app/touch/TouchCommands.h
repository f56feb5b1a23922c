#pragma once

#include "foundation/system/Command.h"

class CVxMainWindow;

/// Runs the pop-up that stands in for the command's menu, beside the command's button.
void ShowTouchMenu(CVxMainWindow& window, EVxCommand command);
/// Runs the Relocate pad near the top right corner of the plan.
void ShowTouchMover(CVxMainWindow& window);
