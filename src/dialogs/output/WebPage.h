#pragma once

#include "dialogs/output/WebColors.h"
#include "foundation/text/String.h"

#include <QSize>

#include <optional>

class QImage;

enum class EVxPluginWarning { None = 0, English = 1, CurrentLanguage = 2 };
enum class EVxWebFontSize { Small = 0, Medium = 1, Large = 2, ExtraLarge = 3 };

/// A web page that shows the open project as a picture and as a 3D scene. Its texts are what the user has typed, which
/// may hold markup; nothing of the project's own texts reaches the page, whose picture and scene only show them. A
/// colour that is none (IsWebColor) is written as the page's default colour for its place.
struct CVxWebPage {
    /// Something that the page embeds.
    struct Figure {
        QSize Size;
        CVxString Label;
    };

    CVxString Title;
    CVxString Subtitle;
    std::optional<Figure> Picture;
    std::optional<Figure> Scene;
    EVxPluginWarning Warning = EVxPluginWarning::English;
    CVxString FontFamily;
    EVxWebFontSize FontSize = EVxWebFontSize::Medium;
    CVxString BackgroundColor;
    CVxString TextColor;
    CVxString LinkColor;
    CVxString VisitedLinkColor;
    CVxString ActiveLinkColor;

    [[nodiscard]] CVxStringA ToHtml() const;
    /// Writes the page and all it refers to, and stops at the first file or folder that cannot be written. Answers the
    /// path of that one, or nothing when all went well.
    [[nodiscard]] std::optional<CVxString> Write(const CVxString& folder, const QImage& planPicture) const;

    [[nodiscard]] static CVxString GetIndexPath(const CVxString& folder) { return folder + "/index.html"; }
};
