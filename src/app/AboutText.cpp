#include "app/AboutText.h"

#include "foundation/ini/IniWriter.h"
#include "foundation/text/Localize.h"

#include <QSysInfo>

// The build defines the version (cmake/Version.cmake); its number is also that of the files the program writes, and
// the one that the check for a new version compares.
static_assert(VINTORA_VERSION_NUMBER == kFileVersion, "The files written must carry the program's version number");

CVxString GetAboutText()
{
    // The width of this build's pointers, which the About box names.
    const CVxString version = CVxString::Formatted("Vintora, %s %s (%s) %d-bit\n", Localize("Messages", 26, "version"),
                                                   VINTORA_VERSION, VINTORA_BUILD, int(QSysInfo::WordSize));
    const CVxString credits = CVxLocalize::GetInstance().GetCredits();
    return credits.IsEmpty() ? version : version + credits + "\n";
}
