#pragma once

#include "foundation/text/String.h"

class QFont;

/// A text font as parts, projects and the options store it, independent of the fonts that are installed.
struct CVxFontDef {
    CVxString Family = "Tahoma";
    double Size = 11; ///< In points.
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    /// Degrees, clockwise on the screen, by which `CVxDC::TextOut` turns the text. Never stored.
    double Angle = 0;

    /// The stored form, such as Arial|12|1|0|1.
    [[nodiscard]] CVxString ToString() const;
    /// An unreadable size keeps the present one; missing style flags clear all styles.
    void FromString(const CVxString& text);

    [[nodiscard]] QFont ToQFont() const;
    /// A font that is sized in pixels gives the point size it is shown at.
    void FromQFont(const QFont& font);

    [[nodiscard]] bool operator==(const CVxFontDef& other) const;
    [[nodiscard]] bool operator!=(const CVxFontDef& other) const { return !(*this == other); }
};
