#include "model/vrml/VrmlUrl.h"

#include "foundation/graphics/Bitmap.h"
#include "foundation/system/AppHelperCallback.h"
#include "foundation/system/StoredPath.h"
#include "foundation/text/Encoding.h"
#include "model/ModelContext.h"
#include "model/project/Project.h"
#include "model/vrml/VrmlContext.h"
#include "model/vrml/VrmlExportState.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

/// Encodes what would end the quoted string or be taken for the address's fragment or query.
[[nodiscard]] CVxStringA PercentEncode(const CVxStringA& address)
{
    constexpr std::string_view special = "# ?\"\\\x7F";
    CVxStringA encoded;
    for (const char byte : address.View()) {
        if (static_cast<unsigned char>(byte) < ' ' || special.find(byte) != special.npos)
            encoded += "%" + FormatHexA(static_cast<unsigned char>(byte), 2, false);
        else
            encoded += byte;
    }
    return encoded;
}

/// `wanted`, or that name with a number when another source has it. Case is ignored, as on some web servers.
[[nodiscard]] CVxString MakeUnusedName(const QHash<CVxString, CVxString>& namesBySource, const CVxString& wanted)
{
    const auto isTaken = [&](const CVxString& name) {
        return std::any_of(namesBySource.begin(), namesBySource.end(),
                           [&](const CVxString& other) { return other.EqualsNoCase(name); });
    };
    CVxString name = wanted;
    for (int number = 2; isTaken(name); ++number)
        name.Format("%s_%d%s", wanted.GetFileTitle(), number, wanted.GetExtension());
    return name;
}

/// A PNG copy of a picture that viewers cannot read, or the picture itself when none can be made.
[[nodiscard]] CVxString ConvertToPng(const CVxString& path, const CVxString& folder)
{
    // The copies serve later scenes too, so their names must outlive the export state.
    static QHash<CVxString, QHash<CVxString, CVxString>> namesByFolder;
    QHash<CVxString, CVxString>& names = namesByFolder[folder];
    if (!names.contains(path))
        names.insert(path, MakeUnusedName(names, path.GetFileTitle() + ".png"));

    const CVxString copy = folder + "/" + names.value(path);
    if (GetAppHelper().GetFileTime(copy) > GetAppHelper().GetFileTime(path))
        return copy;
    const CVxBitmapRef picture = LoadCachedBitmap(path, EVxBitmapKind::Max1024);
    return picture && picture->SaveToFile(copy) ? copy : path;
}

CVxStringA CopyBesideScene(const CVxString& path, CVxVrmlContext& context)
{
    const QDir folder(context.TextureFolder.ToQString());
    QHash<CVxString, CVxString>& names = GetVrmlExportState().CopiedFiles;
    if (!names.contains(path)) {
        const CVxString name = MakeUnusedName(names, path.GetFileName());
        names.insert(path, name);
        const QString copy = folder.filePath(name.ToQString());
        if (QFileInfo(copy) != QFileInfo(path.ToQString()) && !GetAppHelper().CopyFile(path, copy))
            context.Failed = true;
    }
    return EncodeVrmlPath(WStrToUtf8(CVxString(folder.dirName()) + "/" + names.value(path)));
}

} // namespace

CVxStringA MakeFileUrl(const CVxString& path)
{
    const CVxStringA narrow = GetAppHelper().ToNarrowPath(path);
    return (narrow.StartsWith("/") || narrow.StartsWith("\\") ? "file://" : "file:///") + EncodeVrmlPath(narrow);
}

CVxStringA EncodeVrmlPath(const CVxStringA& path)
{
    return PercentEncode(path.ReplaceAll("%", "%25"));
}

CVxStringA MakeVrmlUrl(const CVxString& path, CVxVrmlContext* context)
{
    if (path.IsEmpty())
        return {};
    if (path.StartsWith("www."))
        return PercentEncode(WStrToUtf8("http://" + path));
    if (path.StartsWith("http://") || path.StartsWith("https://"))
        return PercentEncode(WStrToUtf8(path));
    // Among them the paths that a document was not allowed to reach.
    if (IsUrl(path))
        return {};

    CVxProject& project = GetModelContext().GetProject();
    CVxString file = IsAbsolutePath(path) ? path : project.WorkFolder.GetPath() + path;
    if (!GetAppHelper().FileExists(file))
        return {};
    if (context && !context->ConversionFolder.IsEmpty() && file.GetExtension().ToLower() == ".webp")
        file = ConvertToPng(file, context->ConversionFolder);
    if (context && !context->TextureFolder.IsEmpty())
        return CopyBesideScene(file, *context);
    CVxVrmlExportState& state = GetVrmlExportState();
    if (!state.WritesTexturesAside)
        return MakeFileUrl(project.PictureResizeCache.GetTextureCopyPath(file));
    // The copy being written is not the project's yet, so that another would be planned under another name.
    if (const auto underWay = state.TexturesUnderWay.constFind(file); underWay != state.TexturesUnderWay.cend())
        return MakeFileUrl(*underWay);
    bool isUnderWay = false;
    const CVxString texture = project.PictureResizeCache.GetTextureCopyPathAside(file, isUnderWay);
    if (isUnderWay)
        state.TexturesUnderWay.insert(file, texture);
    return MakeFileUrl(texture);
}
