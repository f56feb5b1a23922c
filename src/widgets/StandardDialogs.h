#pragma once

#include "foundation/text/String.h"

#include <QStringList>

class QInputDialog;
class QWidget;

// The file dialogs start in the folder used last and answer nothing when cancelled. Filters are written as in
// "Images (*.png *.jpg);;All files (*.*)" and pass through MakePortableFilter.

enum class EVxLastFolder { Remember = 0, Keep = 1 };

CVxString SelectFileToOpen(QWidget* parent, const QString& caption, const QString& filter,
                           EVxLastFolder lastFolder = EVxLastFolder::Remember);
QStringList SelectFilesToOpen(QWidget* parent, const QString& caption, const QString& filter,
                              EVxLastFolder lastFolder = EVxLastFolder::Remember);
/// The answer ends in the extension of the chosen filter, and the user has agreed to replace a file of that name.
/// `filterIndex` is the filter's entry to start with, and receives the chosen one.
CVxString SelectFileToSave(QWidget* parent, const QString& caption, const CVxString& defaultName, const QString& filter,
                           EVxLastFolder lastFolder = EVxLastFolder::Remember, int* filterIndex = nullptr);

/// Whether a file that the user has chosen as a picture can be read as one, and embedded. When it cannot, says so in
/// the texture library's words, "This file is no picture:", so that the caller keeps what it showed.
[[nodiscard]] bool AcceptChosenPicture(QWidget* parent, const CVxString& path);

/// An existing folder, starting at `start`; empty when cancelled. The last folder of the file dialogs stays as it is.
QString SelectFolder(QWidget* parent, const QString& caption, const QString& start);

/// The filter for file systems that tell cases apart: patterns are separated by blanks, each is followed by its
/// upper-case form, and "*.*" becomes "*".
[[nodiscard]] QString MakePortableFilter(const QString& filter);
/// The path with the first extension of the filter entry appended, unless it has one of the entry's already.
[[nodiscard]] QString AppendFilterExtension(const QString& path, const QString& filterEntry);

/// Asks for one line. `text` is set only when the user confirms.
[[nodiscard]] bool AskForText(QWidget* parent, const CVxString& title, const CVxString& label,
                              const CVxString& initialText, CVxString& text);
/// Gives an input dialog the program's frame, writing direction and button texts.
void PrepareInputDialog(QInputDialog& dialog, const CVxString& title, const CVxString& label);
