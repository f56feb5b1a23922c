#pragma once

class CVxMainWindow;

/// Runs the library's pop-up below the button of the Add Object command.
void ShowAddObjectsPopup(CVxMainWindow& window);
/// Runs the dialog of the additional libraries, and reloads them when it changed any.
void ManageAdditionalLibraries(CVxMainWindow& window);
