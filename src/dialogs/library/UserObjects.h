#pragma once

#include "library/UserLibrary.h"

class QMenu;
class QWidget;

// What the library panel and the user library dialog do with the user's own objects in the document's library. Every
// change is saved at once and shown in the panel; failures are reported.

void ReportLibraryError(const CVxString& text, QWidget* parent = nullptr);
bool SaveUserLibrary();

/// Runs the properties dialog on a copy in the project's unit.
void EditUserObject(int libraryIndex);
void RenameUserObject(QWidget* parent, int libraryIndex);
void ExportUserObject(QWidget* parent, int libraryIndex);

/// Edit, rename, export and remove; nothing for an object that is not the user's.
void AddUserObjectActions(QMenu& menu, QWidget* parent, int libraryIndex);
void AddSortActions(QMenu& menu, int userPage);

/// The hint for a page of the user's without objects.
[[nodiscard]] QString GetEmptyUserPageText();
