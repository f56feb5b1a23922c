#pragma once

#include "foundation/graphics/FontDef.h"

class QLabel;
class QWidget;

// The two caption fonts that the options and the project properties edit.

/// Such as "Caption font: Tahoma 8pt".
[[nodiscard]] CVxString FormatFontLabel(const CVxString& head, const CVxFontDef& font);
/// Describes the fonts for the plan and for print in their labels.
void ShowCaptionFonts(QLabel* caption, const CVxFontDef& captionFont, QLabel* print, const CVxFontDef& printFont);
/// Runs the font dialog on the font; false, with the font unchanged, when the user cancels.
bool ChooseFont(QWidget* parent, CVxFontDef& font);
