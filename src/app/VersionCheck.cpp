#include "app/VersionCheck.h"

#include "foundation/ini/IniWriter.h"
#include "foundation/system/AppHelperCallback.h"
#include "foundation/system/Folders.h"
#include "foundation/system/Options.h"
#include "foundation/system/WebAddresses.h"
#include "foundation/text/Localize.h"
#include "library/UpdateVersionInfo.h"

#include <QDate>
#include <QWidget>

namespace {

CVxString MakeOfferText(const CVxUpdateVersionInfo& info)
{
    CVxString text = Localize("Messages", 111, "New version of Vintora available") + ": " + info.VersionTxt + "  \n\n";
    const bool passesMajorVersion = info.MajorVersionNum > kFileVersion && info.MajorVersionNum < info.VersionNum;
    if (passesMajorVersion && !info.MajorVersionDesc.IsEmpty())
        text += info.MajorVersionDesc + "\n";
    return text + info.Description + "\n\n" +
           Localize("Messages", 112,
                    "Do you want to download it now?\n\nYou have to start the installation manually after download.");
}

void ReportResult(const CVxUpdateVersionInfo& info, QWidget* parent)
{
    const auto show = [parent](const CVxString& text, EVxMsgBoxFlags flags) {
        return GetAppHelper().MessageBox(text, Localize("MainMenu", 81, "Check for New Version"), flags, parent);
    };
    if (info.VersionNum <= 0) {
        show(Localize("Messages", 109, "Error while connecting to Internet."), EVxMsgBox::Critical);
    } else if (info.VersionNum <= kFileVersion) {
        show(Localize("Messages", 110, "No newer Vintora version available."), EVxMsgBox::Information);
    } else if (show(MakeOfferText(info), EVxMsgBox::Information | EVxMsgBox::YesNo) == EVxAnswer::Yes) {
        if (const CVxString address(info.Download); IsWebAddress(address))
            GetAppHelper().OpenUrl(address);
    }
}

} // namespace

CVxVersionCheck::CVxVersionCheck(QWidget* window) : QObject(window), m_window(window)
{
    connect(&m_downloader, &CVxQtFileDownloader::fileDownloaded, this, &CVxVersionCheck::OnCheckVersionDownloaded);
}

void CVxVersionCheck::Start()
{
    if (m_downloader.IsBusy())
        return;
    // The option counts days as spreadsheets do, from the last day of 1899.
    const QDate dayZero(1899, 12, 30);
    CVxOptions::GetInstance()->AutoCheckNewVersionLast = static_cast<int>(dayZero.daysTo(QDate::currentDate()));
    GetAppHelper().SetStatusText(Localize("Messages", 108, "Checking for new version of Vintora..."));

    const CVxString path = GetLocalAppDataPath() + "texlist.tmp";
    GetAppHelper().DeleteFile(path);
    m_downloader.Download(GetWebServiceUrl() + "version.txt", path);
}

void CVxVersionCheck::OnCheckVersionDownloaded()
{
    CVxUpdateVersionInfo info;
    info.Load(m_downloader.GetLocalPath(), CVxLocalize::GetInstance().GetLanguageID());
    GetAppHelper().DeleteFile(m_downloader.GetLocalPath());
    ReportResult(info, m_window);
    GetAppHelper().SetStatusText({});
}
