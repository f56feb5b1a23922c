#pragma once

#include "foundation/text/String.h"

#include <QUrl>

/// The address of a local file whose name may end in an "#anchor": "file:///", the path with its blanks as "%20", and
/// the anchor.
[[nodiscard]] QUrl MakeDocumentUrl(const CVxString& path);

/// What to hand to the desktop for the address of a document. The desktop's handlers give a local file's address to a
/// browser without its anchor, so a web page with an anchor is handed over as a small page in the private temporary
/// folder that forwards to it. Any other address, or one for which no such page can be written, is itself.
[[nodiscard]] QUrl GetDesktopUrl(const QUrl& address);
