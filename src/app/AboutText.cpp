#include "app/AboutText.h"

#include "foundation/text/Localize.h"

#include <QSysInfo>

namespace {

constexpr char kVersion[] = "9.5.6";
constexpr char kBuild[] = "9.5.6.619";

} // namespace

CVxString GetAboutText()
{
    // The width of this build's pointers, which the About box names.
    const CVxString version = CVxString::Formatted("Vintora, %s %s (%s) %d-bit\n", Localize("Messages", 26, "version"),
                                                   kVersion, kBuild, int(QSysInfo::WordSize));
    const CVxString credits = CVxLocalize::GetInstance().GetCredits();
    return credits.IsEmpty() ? version : version + credits + "\n";
}
