#pragma once

#include "foundation/text/String.h"

// Links that come with a file, such as an object's link or an anchor in its 3D model, are a stranger's words: opening
// one must not start a program unasked.

/// What the desktop would do with a link.
enum class EVxLinkKind {
    Web,          ///< http or https: a browser shows it.
    Document,     ///< A local file or folder that a viewer or the file manager shows.
    Program,      ///< A local file that the system can run.
    Script,       ///< A local text file that an interpreter runs.
    DesktopFile,  ///< A launcher, which names a program and its arguments.
    NetworkShare, ///< A folder or file of another computer.
    OtherScheme,  ///< An address that is neither a web address nor a local file.
};

/// The link as the app helper's OpenUrl reads it: an address when it begins with a scheme, else a local path.
[[nodiscard]] EVxLinkKind ClassifyLink(const CVxString& link);

/// Web addresses and documents may be opened at once; anything else only after a question that shows the whole link and
/// says what it is. False when the user declines.
[[nodiscard]] bool ConfirmOpeningLink(const CVxString& link);

/// What a link held by a project in `projectFolder` (ending in "/") names: a local path that is not absolute lies in
/// that folder, wherever the program was started, and so does the path of a "file:" address without a host
/// ("file:run.sh", "file:sub/x.sh"), which comes back as a path. Empty, after a message, for such a path while the
/// project has no folder, as an untitled one has none.
[[nodiscard]] CVxString ResolveProjectLink(const CVxString& link, const CVxString& projectFolder);

/// Opens a project's link, resolved by ResolveProjectLink, through the app helper once ConfirmOpeningLink agrees.
/// False for an empty or unresolved link, and when declined.
bool OpenOutsideLink(const CVxString& link, const CVxString& projectFolder);

/// The same for an anchor of the 3D view, which the scene gives as "file://" and the object's link, or as a web
/// address; anything else is not opened.
bool OpenSceneLink(const CVxString& address, const CVxString& projectFolder);
