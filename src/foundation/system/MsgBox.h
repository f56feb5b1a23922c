#pragma once

#include <QFlags>

/// The icon and the buttons of a message box. Among several icons, or several button sets, the highest bit wins;
/// without a button bit the box has OK alone.
enum class EVxMsgBox {
    Information = 0x01,
    Question = 0x02,
    Warning = 0x04,
    Critical = 0x08,
    YesNo = 0x10,
    YesNoCancel = 0x20,
    Ok = 0x40,
    OkCancel = 0x80,
    DefaultNo = 0x100, ///< For a question whose Yes cannot be taken back: Enter answers No.
};
Q_DECLARE_FLAGS(EVxMsgBoxFlags, EVxMsgBox)
Q_DECLARE_OPERATORS_FOR_FLAGS(EVxMsgBoxFlags)

/// How a message box or a dialog ended. A dialog was accepted only when it answers `Ok`.
enum class EVxAnswer {
    Ok = 0,
    Cancel = 1,
    Yes = 2,
    No = 3,
    Abort = 4,
    Handled = Abort, ///< The dialog has applied its result itself, so the caller has nothing to take over.
    None = 5,        ///< Nothing could be shown.
};
