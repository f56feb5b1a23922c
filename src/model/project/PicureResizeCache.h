#pragma once

#include "foundation/graphics/BitmapRef.h"
#include "foundation/ini/ReadIniClient.h"
#include "foundation/system/DocumentFacts.h"
#include "foundation/text/String.h"

#include <QHash>

#include <optional>
#include <vector>

class CVxIniWriter;

/// The smallest power of two that is not below n, but at most the maximum.
[[nodiscard]] int NextPowerOfTwo(int n, int maximum);
/// Whether the file is one of the copies that the cache makes.
[[nodiscard]] bool IsResizedPictureName(const CVxString& path);

/// The pixel sizes of a project's pictures and the smaller copies made of them, so that a huge photograph is decoded
/// once for each size needed. The copies lie beside their picture and are saved with the project.
class CVxPicureResizeCache : public IVxReadIniClient {
public:
    struct Picture {
        CVxString Path;
        int Width = 0; ///< 0 while unknown.
        int Height = 0;
    };
    struct Entry : Picture {
        bool Used = false; ///< The save under way refers to the picture.
        std::vector<Picture> Copies;
    };

    void Clear() { *this = {}; }
    Entry* Find(const CVxString& path);
    void AddPicture(const CVxString& path);
    void ClearUsedMarks();
    void MarkUsed(const CVxString& path);

    /// Finds or makes the version of a registered picture that fits a square of the size. Either result may be null.
    [[nodiscard]] bool GetResized(const CVxString& path, int size, bool powerOfTwo, CVxBitmapRef* bitmap,
                                  CVxString* resizedPath);
    /// Null when the picture is not registered or cannot be read.
    [[nodiscard]] CVxBitmapRef GetResizedBitmap(const CVxString& path, int size);
    /// What GetResizedBitmap would decode, and where it would write the copy that it makes; an empty plan when the
    /// picture is not registered or cannot be read.
    [[nodiscard]] CVxResizedPicturePlan PlanResized(const CVxString& path, int size);
    /// Takes a copy made as planned; false when the picture is not registered, or has another copy of that size.
    [[nodiscard]] bool AddCopy(const CVxString& path, const CVxString& copyPath, QSize size);
    /// The file to use as a 3D texture: a copy whose sides are powers of two, or else the picture itself.
    CVxString GetTextureCopyPath(const CVxString& path);
    /// The file that GetTextureCopyPath gives, without decoding a large picture on the GUI thread: `isUnderWay` tells
    /// whether that copy is still being written beside it (WaitForPictureCopies waits for it).
    CVxString GetTextureCopyPathAside(const CVxString& path, bool& isUnderWay);
    [[nodiscard]] static CVxBitmapRef LoadEntryBitmap(const Picture& picture);

    /// Lists the pictures that are marked used and whose size is known.
    void WriteSection(CVxIniWriter& writer, const CVxStringA& section) const;
    void OnValue(const CVxStringA& key, const CVxString& value, CVxIniFileReader& reader) override;

private:
    /// A registered picture whose size is known, the size wanted of it, and the file to make that from.
    struct Source {
        Entry* Of = nullptr;
        QSize Target;
        const Picture* Best = nullptr;
    };
    [[nodiscard]] std::optional<Source> FindSource(const CVxString& path, int size, bool powerOfTwo);

    std::vector<Entry> m_entries;
    QHash<CVxString, size_t> m_indexOfPath; ///< Into m_entries: a project may name a hundred thousand pictures.
    CVxString m_lastItemPath;               ///< The picture to which the copies being read belong.
};
