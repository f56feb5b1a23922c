#pragma once

#include "model/parts/Part.h"

class CVxViewLayers;

/// Replaces the area and length variables of a caption. `unit` is that of the part's sizes, and `lengthFactor`
/// multiplies lengths but not the area.
[[nodiscard]] CVxString ExpandPartTextVariables(const CVxPart& part, const CVxString& text, EVxUnit unit,
                                                double lengthFactor = 1);

/// The variables that the property dialogs offer for a type.
[[nodiscard]] CVxStringArray GetCaptionVariables(EVxPartType type, bool withoutArea = false);

/// The description of the part under the cursor. It is plain text from a file: escape it for a rich-text widget.
[[nodiscard]] CVxString FormatPartTooltip(const CVxPart& part, const CVxViewLayers* layers);

/// Asks the platform to open an address or a file, after a question where it could start a program
/// (OpenOutsideLink); false for an empty link or when the user declines. A relative path names a file in
/// `projectFolder`, the folder of the project that holds the link, and is refused while the project is untitled.
bool OpenLink(const CVxString& link, const CVxString& projectFolder);
