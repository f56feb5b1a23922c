// The user's own library file, as the program reads it at start, with what the library panel and its dialogs do
// with the pages and objects: the outline, sorting, merging, removing a page and saving.
#include "FuzzSupport.h"
#include "dialogs/library/LibraryOutline.h"
#include "library/UserLibrary.h"

#include <QDir>
#include <QFile>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    InitFuzzing(argc, argv, true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const CVxString input = WriteFuzzInput(data, size, "user.vnl");
    const QString path = CVxUserLibrary::GetUserLibPath().ToQString();
    QDir().mkpath(CVxUserLibrary::GetUserLibPath().GetFolder().ToQString());
    QFile::remove(path);
    if (!QFile::copy(input.ToQString(), path))
        return 0;

    CVxUserLibrary library;
    library.ReloadUserLib();
    const CVxLibraryOutline outline(library);
    for (int page = 0; page < outline.GetCount(); ++page) {
        (void)outline.GetSubPages(page);
        (void)outline.GetCoverObject(page);
    }
    (void)outline.GetSubPages(CVxLibraryOutline::kHome);
    for (auto sort : {EVxLibrarySort::ByType, EVxLibrarySort::ByName, EVxLibrarySort::ById})
        library.SortParts(sort, CVxUserLibrary::kAllPages);
    for (int page = 0; page < static_cast<int>(library.Pages.size()); ++page)
        (void)library.GetObjectsOfUserPage(page);

    CVxUserLibrary merged;
    merged.MergeLibrary(library);
    library.RemoveUserPage(0);
    (void)library.SaveUserLib();
    library.DeleteUnpackFolders();
    merged.DeleteUnpackFolders();
    return 0;
}
