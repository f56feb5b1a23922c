#pragma once

#include "foundation/text/String.h"

#include <QClipboard>
#include <QGuiApplication>

/// An empty text never replaces what the clipboard holds.
inline void SetClipboardText(const CVxString& text)
{
    if (!text.IsEmpty())
        QGuiApplication::clipboard()->setText(text.ToQString());
}
