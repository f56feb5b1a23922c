#include "foundation/system/AppHelperCallback.h"

#include "foundation/graphics/Bitmap.h"
#include "foundation/graphics/QrEncoder.h"
#include "foundation/system/SystemAppHelper.h"
#include "foundation/text/Encoding.h"

#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <sys/stat.h>

namespace {

constexpr int kQrMargin = 1;

std::atomic<IVxAppHelperCallback*> registeredHelper = nullptr;

[[nodiscard]] bool MatchesExtension(const CVxString& extension, const CVxString& wanted)
{
    return wanted.IsEmpty() || wanted == ".*" || extension == wanted;
}

/// Whatever follows a "*" in the wanted title is ignored.
[[nodiscard]] bool MatchesTitle(const CVxString& title, const CVxString& wanted)
{
    const int star = wanted.Find('*');
    return star >= 0 ? title.StartsWith(wanted.Left(star)) : wanted.IsEmpty() || title == wanted;
}

} // namespace

IVxAppHelperCallback& GetAppHelper()
{
    // Never destroyed, because destructors of other statics still delete their files through it.
    static auto* const builtIn = new CVxSystemAppHelper;
    IVxAppHelperCallback* helper = registeredHelper;
    return helper ? *helper : *builtIn;
}

void SetAppHelper(IVxAppHelperCallback* helper)
{
    registeredHelper = helper;
}

EVxAnswer IVxAppHelperCallback::MessageBox(const CVxString&, const CVxString&, EVxMsgBoxFlags, QWidget*)
{
    return EVxAnswer::None;
}

bool IVxAppHelperCallback::ToDeviceColorOrder(uint8_t& red, uint8_t&, uint8_t& blue)
{
    if (!IsBitmapBgr())
        return false;
    std::swap(red, blue);
    return true;
}

uint32_t IVxAppHelperCallback::GetSystemColor(EVxSystemColor index)
{
    switch (index) {
    case EVxSystemColor::Window:
        return 0xFFFFFF;
    case EVxSystemColor::ButtonFace:
        return 0xC0C0C0;
    }
    return 0;
}

CVxStringA IVxAppHelperCallback::ToNarrowPath(const CVxString& path)
{
    return QFile::encodeName(path.ToQString());
}

CVxString IVxAppHelperCallback::ToWideText(const CVxStringA& text)
{
    return QFile::decodeName(text.ToQByteArray());
}

std::FILE* IVxAppHelperCallback::OpenFile(const CVxString& path, bool write)
{
    const bool isText = path.GetExtension() == ".txt";
    const char* mode = write ? (isText ? "wt" : "wb") : (isText ? "rt" : "rb");
    return std::fopen(ToNarrowPath(path).c_str(), mode);
}

bool IVxAppHelperCallback::FileExists(const CVxString& path)
{
    struct stat status;
    return stat(ToNarrowPath(path).c_str(), &status) == 0;
}

bool IVxAppHelperCallback::FolderExists(const CVxString& path)
{
    return IVxAppHelperCallback::FileExists(path);
}

void IVxAppHelperCallback::RemoveFolder(const CVxString& path)
{
    std::remove(ToNarrowPath(path).c_str());
}

bool IVxAppHelperCallback::MoveFile(const CVxString& source, const CVxString& target)
{
    return std::rename(ToNarrowPath(source).c_str(), ToNarrowPath(target).c_str()) == 0;
}

bool IVxAppHelperCallback::DeleteFile(const CVxString& path)
{
    return std::remove(ToNarrowPath(path).c_str()) == 0;
}

int64_t IVxAppHelperCallback::GetFileTime(const CVxString& path)
{
    struct stat status;
    return stat(ToNarrowPath(path).c_str(), &status) == 0 ? status.st_mtime : 0;
}

bool IVxAppHelperCallback::FindFirstFile(const CVxString& pattern, bool foldersOnly, CVxFindFileData& data)
{
    data.pattern = pattern;
    const QString folder = pattern.GetFolder().ToQString();
    if (!QFileInfo(folder).isDir())
        return false;

    data.handle = std::make_unique<QDirIterator>(folder, QDir::AllEntries | QDir::Hidden | QDir::System);
    if (FindNextFile(foldersOnly, data))
        return true;
    FindClose(data);
    return false;
}

bool IVxAppHelperCallback::FindNextFile(bool foldersOnly, CVxFindFileData& data)
{
    const CVxString wanted = data.pattern.GetFileName().ToLower();
    while (data.handle && data.handle->hasNext()) {
        data.handle->next();
        const CVxString name = data.handle->fileName();
        const CVxString lowerName = name.ToLower();
        if (!MatchesExtension(lowerName.GetExtension(), wanted.GetExtension()) ||
            !MatchesTitle(lowerName.GetFileTitle(), wanted.GetFileTitle()))
            continue;

        data.name = name;
        data.isFolder = data.handle->fileInfo().isDir();
        if (data.isFolder || !foldersOnly)
            return true;
    }
    return false;
}

void IVxAppHelperCallback::FindClose(CVxFindFileData& data)
{
    data.handle.reset();
}

bool IVxAppHelperCallback::AddAttachmentToList(const CVxAttachment&, const CVxString&, int)
{
    return false;
}

CVxBitmapRef IVxAppHelperCallback::CreateQrCodeBitmap(const CVxString& text)
{
    CVxQrEncoder encoder;
    if (!encoder.Encode(EVxQrLevel::L, CVxQrEncoder::kAutoVersion, true, CVxQrEncoder::kAutoMask,
                        WStrToUtf8(text).View()))
        return nullptr;

    const int modules = encoder.GetSize();
    const int pixels = modules + 2 * kQrMargin;
    CVxBitmapRef bitmap = CVxBitmap::Create(EVxPixelFormat::Rgb, pixels, pixels);
    if (!bitmap)
        return nullptr;

    bitmap->FillRect(0, 0, pixels, pixels, kColorWhite);
    for (int row = 0; row < modules; ++row) {
        for (int column = 0; column < modules; ++column) {
            if (encoder.IsDark(column, row))
                bitmap->FillRect(kQrMargin + column, kQrMargin + row, 1, 1, kColorBlack);
        }
    }
    return bitmap;
}
