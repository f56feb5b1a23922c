#pragma once

#include "core/HelpTopics.h"
#include "foundation/text/Localize.h"
#include "foundation/text/Units.h"

#include <initializer_list>

class QAbstractButton;
class QDialog;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QObject;
class QWidget;

// The steps that the constructors of dialogs share, to be taken after the form is built.

// Both kinds of dialog open centred over their parent, unless their own show handling places them elsewhere, and are
// then moved only as far as they must be to lie whole on their screen. One that cannot shrink so far scrolls.

/// A title bar with a close button only, and a size that follows the contents and not the user.
void MakeFixedSizeDialog(QDialog* dialog);
/// The width that a window needs for its whole title, with room for the buttons of its title bar beside it.
[[nodiscard]] int GetRoomForTitle(const QWidget& window);
/// A title bar without the context help button, for a dialog that the user may resize. At its first showing the
/// dialog shrinks to lie on its screen.
void MakeResizableDialog(QDialog* dialog, bool withMaximizeButton = false);

/// Localizes the standard buttons and connects them to `accept` and `reject`, so the form must not connect them.
/// The Help button, if there is one, opens the topic.
void SetUpButtonBox(QDialog* dialog, QDialogButtonBox* box, EVxHelpTopic topic = EVxHelpTopic::Contents);
void ConnectHelpButton(QAbstractButton* button, EVxHelpTopic topic);

/// Gives the field its clear button at its first focus or text rather than at once: Qt's first search of the icon
/// theme for the button's icon costs about as much as a whole panel, and the button shows only with text. Made before
/// the first typed text, it still fades in with it.
void EnableClearButtonOnFirstUse(QLineEdit* edit);

/// One row of a form's table of texts.
struct CVxFormText {
    QObject* Target;
    int Item;
    const char* English = nullptr; ///< Without it, a target whose item the language lacks keeps the text it has.
    const char* Suffix = "";       ///< Such as ":" or "...".
};

/// Sets the text of labels, buttons and actions, the title of group boxes and menus, the tab of a tab widget's page,
/// and the window title of any other widget:
///
///     LocalizeForm("WallPropertiesDlg", {{this, 1}, {m_ui->LbHeight, 5}, {m_ui->LbLength, 7, "Length", ":"}});
///
/// A form that outlives a change of language needs the English texts in its rows.
void LocalizeForm(CVxLocSection section, std::initializer_list<CVxFormText> texts);
/// The same for the tool tips of widgets and actions.
void LocalizeToolTips(CVxLocSection section, std::initializer_list<CVxFormText> texts);

/// Shows the unit's short name in the labels, and aligns them as AlignUnitLabels does.
void SetUnitLabels(std::initializer_list<QLabel*> labels, EVxUnit unit = EVxUnit::Project);
/// Keeps labels such as "cm" or "°" next to their fields in a right-to-left layout.
void AlignUnitLabels(std::initializer_list<QLabel*> labels);
/// In a right-to-left layout, turns Latin captions such as "x:" into ":x" and keeps them next to their fields.
void MirrorCaptions(std::initializer_list<QLabel*> labels);
