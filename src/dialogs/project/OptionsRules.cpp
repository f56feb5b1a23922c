#include "dialogs/project/OptionsRules.h"

#include "foundation/system/AppHelperCallback.h"
#include "foundation/system/FileStream.h"
#include "foundation/system/Folders.h"
#include "foundation/text/Localize.h"

#include <cmath>
#include <limits>

namespace {

constexpr char kEnglishCaption[] = "Language";

} // namespace

int MakeInterval(double typed, bool on, int previous)
{
    constexpr double kLargest = std::numeric_limits<int>::max();
    const double whole = std::trunc(typed);
    const bool usable = std::isfinite(whole) && std::fabs(whole) <= kLargest;
    const int magnitude =
        usable ? static_cast<int>(std::fabs(whole)) : static_cast<int>(std::min(std::fabs(double(previous)), kLargest));
    // The timers take 0 for "every time", so an interval that is off is never 0.
    const int number = std::max(magnitude, 1);
    return on ? number : -number;
}

CVxString KeepAmongFavorites(const CVxString& texture)
{
    IVxAppHelperCallback& helper = GetAppHelper();
    const CVxString folder = GetUserTextureLibPath() + "Favorites/";
    CVxString target = folder + texture.GetFileName();
    if (helper.FileExists(target)) {
        if (AreFilesIdentical(texture, target))
            return target;
        target = MakeUniqueFileName(target);
    }
    helper.CreateFolderPath(folder);
    return helper.CopyFile(texture, target) ? target : texture;
}

CVxString GetLanguageCaption()
{
    return Localize("MainMenu", 20, "Language...").ReplaceAll(".", "");
}

CVxString GetLanguageCategory()
{
    const CVxString caption = GetLanguageCaption();
    return caption == kEnglishCaption ? caption : CVxString(kEnglishCaption) + " / " + caption;
}
