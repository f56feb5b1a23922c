#pragma once

class QMenu;

/// Adds a submenu for each page of the document's library that has objects, on itself or on its sub-pages.
void FillLibraryMenu(QMenu* menu);
