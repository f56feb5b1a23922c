#include "dialogs/output/WebPage.h"

#include "core/AppDoc.h"
#include "foundation/graphics/ImageFile.h"
#include "foundation/system/FileStream.h"
#include "foundation/system/WebAddresses.h"
#include "foundation/text/Localize.h"

namespace {

constexpr char kPictureFile[] = "Image2D.png";
constexpr char kSceneFile[] = "Image3D.wrl";
constexpr char kLibraryFile[] = "library.wrl";
constexpr int kBodyPoints = 10;
constexpr int kTitlePoints = 20;
constexpr int kSubtitlePoints = 12;

[[nodiscard]] double GetFontScale(EVxWebFontSize size)
{
    switch (size) {
    case EVxWebFontSize::Small:
        return 0.9;
    case EVxWebFontSize::Large:
        return 1.2;
    case EVxWebFontSize::ExtraLarge:
        return 1.5;
    default:
        return 1;
    }
}

[[nodiscard]] CVxString MakeFontRule(const CVxWebPage& page, int points)
{
    return CVxString::Formatted("       font-family: %s; font-size: %dpt; }\r\n", page.FontFamily,
                                NearestInt(points * GetFontScale(page.FontSize)));
}

[[nodiscard]] CVxString ColorOr(const CVxString& color, const char* fallback)
{
    return IsWebColor(color) ? color : CVxString(fallback);
}

/// The text colour is written as "color", the property browsers know; under any other name they would ignore it.
[[nodiscard]] CVxString MakeHead(const CVxWebPage& page)
{
    CVxString head = "<HEAD>\r\n<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=utf-8\">\r\n";
    head += "<TITLE>" + page.Title + "</TITLE>\r\n<STYLE TYPE=\"text/css\">\r\n";
    head += "BODY { background-color: " + ColorOr(page.BackgroundColor, "#FFFFFF") +
            ";\r\n       color: " + ColorOr(page.TextColor, "#000000") + ";\r\n";
    head += "       text-align: center;\r\n" + MakeFontRule(page, kBodyPoints);
    head += "DIV.title { font-weight: bold; text-align: center; \r\n" + MakeFontRule(page, kTitlePoints);
    head += "DIV.subtitle { font-weight: bold; text-align: center; \r\n" + MakeFontRule(page, kSubtitlePoints);
    head += "A:link {color: " + ColorOr(page.LinkColor, "#0000FF") + ";}\r\n";
    head += "A:visited {color: " + ColorOr(page.VisitedLinkColor, "#0000FF") + ";}\r\n";
    head += "A:active, A:hover {color: " + ColorOr(page.ActiveLinkColor, "#FF0000") + ";}\r\n";
    return head + "</STYLE>\r\n</HEAD>\r\n";
}

[[nodiscard]] CVxString MakePluginWarning(EVxPluginWarning warning)
{
    if (warning == EVxPluginWarning::None)
        return {};
    const CVxString english =
        CVxString::Formatted("The following scene will appear only if you have any VRML browser plugin installed (e.g. "
                             "<A HREF=\"%s\">Cortona</A> or <A HREF=\"%s\">BS Contact VRML/X3D</A>).",
                             kFirstVrmlViewerUrl, kSecondVrmlViewerUrl);
    return warning == EVxPluginWarning::CurrentLanguage ? Localize("ExportHTMLDlg", 11, english) : english;
}

[[nodiscard]] CVxString MakeAttributes(const char* file, const QSize& size)
{
    return CVxString::Formatted("SRC=\"%s\" BORDER=0 WIDTH=%d HEIGHT=%d", file, size.width(), size.height());
}

[[nodiscard]] bool MakeFolder(const CVxString& path)
{
    GetAppHelper().CreateFolderPath(path);
    return GetAppHelper().FolderExists(path);
}

[[nodiscard]] std::optional<CVxString> WriteScene(const CVxString& folder)
{
    const CVxString textures = folder + "/textures";
    if (!MakeFolder(textures))
        return textures;

    CVxAppDoc& doc = CVxAppDoc::GetInstance();
    const CVxString scene = folder + "/" + kSceneFile;
    const bool written = doc.ExportVrmlScene(scene, kLibraryFile, true, true, textures);
    GetAppHelper().RemoveFolder(textures); // Only when it stayed empty.
    if (!written)
        return scene;

    const CVxString library = folder + "/" + kLibraryFile;
    if (!GetAppHelper().CopyFile(doc.AppFolder + kLibraryFile, library))
        return library;
    return std::nullopt;
}

} // namespace

CVxStringA CVxWebPage::ToHtml() const
{
    CVxString html = "<HTML>\r\n" + MakeHead(*this) + "<BODY>\r\n";
    if (!Title.IsEmpty())
        html += "<DIV CLASS=title>" + Title + "</DIV>\r\n";
    if (!Subtitle.IsEmpty())
        html += "<DIV CLASS=subtitle>" + Subtitle + "</DIV>\r\n";
    html += "<P>\r\n";
    if (Picture)
        html +=
            "<IMG " + MakeAttributes(kPictureFile, Picture->Size) + ">\r\n<BR>\r\n" + Picture->Label + "\r\n<P>\r\n";
    if (Scene) {
        html += MakePluginWarning(Warning) + "\r\n<P>\r\n";
        html += "<CENTER><EMBED " + MakeAttributes(kSceneFile, Scene->Size) + "></CENTER>\r\n<P>\r\n";
        html += Scene->Label + "\r\n<P>\r\n";
    }
    return CVxStringA(html + "</BODY>\r\n</HTML>\r\n");
}

std::optional<CVxString> CVxWebPage::Write(const CVxString& folder, const QImage& planPicture) const
{
    if (!MakeFolder(folder))
        return folder;

    const CVxString picture = folder + "/" + kPictureFile;
    if (Picture && (planPicture.isNull() || !SaveImagePixels(picture, *CVxBitmap::Create(planPicture))))
        return picture;
    if (const std::optional<CVxString> failed = Scene ? WriteScene(folder) : std::nullopt)
        return failed;

    const CVxStringA html = ToHtml();
    if (!WriteBufferToFile(html.c_str(), html.GetLength(), GetIndexPath(folder)))
        return GetIndexPath(folder);
    return std::nullopt;
}
