#pragma once

#include "foundation/system/Command.h"
#include "foundation/system/InputCodes.h"
#include "foundation/text/String.h"

#include <QAction>

/// The layouts of the main tool bar.
enum class EVxToolbarMode { Desktop = 2, Touch = 4, Tablet = 8, All = 0xFF };
Q_DECLARE_FLAGS(EVxToolbarModes, EVxToolbarMode)
Q_DECLARE_OPERATORS_FOR_FLAGS(EVxToolbarModes)

[[nodiscard]] QKeySequence ToKeySequence(const CVxShortcut& shortcut);

/// An action that stands for a command, and takes its text, shortcut and tool tip from the command catalogue.
class CVxAction : public QAction {
    Q_OBJECT

public:
    /// `subIndex` tells several entries of one command apart; -1 is the plain command.
    CVxAction(EVxCommand command, int subIndex, const CVxString& ownText, QObject* parent);

    [[nodiscard]] EVxCommand GetCommand() const { return m_command; }
    [[nodiscard]] int GetSubIndex() const { return m_subIndex; }

    /// Shown in place of the catalogue's name unless empty.
    void SetOwnText(const CVxString& text);
    /// After a change of the language or of the editing mode.
    void SetActionTexts();
    /// The text as it reads, without accelerator marks.
    [[nodiscard]] QString GetPlainText() const;
    /// An action without a shortcut that triggers this one; this one itself when it has no shortcut.
    CVxAction* GetShortcutlessTwin();

    EVxToolbarModes ModeMask = EVxToolbarMode::All; ///< Where the main tool bar shows it.

private:
    void UpdateTwin();

    const EVxCommand m_command;
    const int m_subIndex;
    CVxString m_ownText;
    CVxAction* m_twin = nullptr;
};

/// A name from a file as the text of a menu entry, where "&" would mark an accelerator.
[[nodiscard]] QString EscapeMenuText(const CVxString& name);

/// The command actions among these.
[[nodiscard]] std::vector<CVxAction*> GetCommandActions(const QList<QAction*>& actions);
