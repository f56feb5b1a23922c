#include "app/VersionCheck.h"

#include "foundation/ini/IniWriter.h"
#include "foundation/system/AppHelperCallback.h"
#include "foundation/system/Folders.h"
#include "foundation/system/Options.h"
#include "foundation/system/WebAddresses.h"
#include "foundation/text/Localize.h"
#include "library/UpdateVersionInfo.h"

#include <QApplication>
#include <QDate>
#include <QFontMetricsF>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

/// The share of the screen's height that the descriptions may fill, the question and the buttons taking the rest.
constexpr double kDescriptionShare = 0.6;
/// How much longer a line becomes than its text where the words are wrapped.
constexpr double kWrappingWaste = 1.25;

/// As much of the text as fills the screen's share, cut with an ellipsis: the file comes from the network, and may be
/// of any length.
[[nodiscard]] QString CutToScreenful(const QString& text, const QScreen& screen)
{
    const QFontMetricsF metrics(QApplication::font("QMessageBox"));
    const QRect area = screen.availableGeometry();
    // A message box wraps its text at half the screen's width, or narrower.
    const double width = std::min(area.width() / 2.0, 500.0);
    double linesLeft = std::floor(area.height() * kDescriptionShare / metrics.lineSpacing());
    const int longestUseful = static_cast<int>(linesLeft * width / std::max(metrics.averageCharWidth(), 1.0)) + 1;

    QString shown;
    for (const QStringRef& line : text.splitRef('\n')) {
        const QString start = line.left(longestUseful).toString();
        const double lines = std::max(1.0, std::ceil(metrics.horizontalAdvance(start) * kWrappingWaste / width));
        if (lines > linesLeft || start.size() < line.size()) {
            const int fits = static_cast<int>(start.size() * std::min(1.0, linesLeft / lines));
            return shown + start.left(fits) + QChar(0x2026);
        }
        shown += line + '\n';
        linesLeft -= lines;
    }
    shown.chop(1);
    return shown;
}

[[nodiscard]] CVxString MakeOfferText(const CVxUpdateVersionInfo& info, const QScreen& screen)
{
    CVxString text = Localize("Messages", 111, "New version of Vintora available") + ": " + info.VersionTxt + "  \n\n";
    const bool passesMajorVersion = info.MajorVersionNum > kFileVersion && info.MajorVersionNum < info.VersionNum;
    CVxString descriptions = info.Description;
    if (passesMajorVersion && !info.MajorVersionDesc.IsEmpty())
        descriptions = info.MajorVersionDesc + "\n" + descriptions;
    return text + CutToScreenful(descriptions.ToQString(), screen) + "\n\n" +
           Localize("Messages", 112,
                    "Do you want to download it now?\n\nYou have to start the installation manually after download.");
}

/// `answered`: the service sent an answer, which `info` holds as far as it could be read.
void ReportResult(bool answered, const CVxUpdateVersionInfo& info, QWidget* parent)
{
    const auto show = [parent](const CVxString& text, EVxMsgBoxFlags flags) {
        return GetAppHelper().MessageBox(text, Localize("MainMenu", 81, "Check for New Version"), flags, parent);
    };
    if (!answered) {
        show(Localize("Messages", 109, "Error while connecting to Internet."), EVxMsgBox::Critical);
    } else if (info.VersionNum <= 0) {
        show(Localize("VersionCheck", 1, "The answer of the version server could not be read."), EVxMsgBox::Critical);
    } else if (info.VersionNum <= kFileVersion) {
        show(Localize("Messages", 110, "No newer Vintora version available."), EVxMsgBox::Information);
    } else if (show(MakeOfferText(info, *parent->screen()), EVxMsgBox::Information | EVxMsgBox::YesNo) ==
               EVxAnswer::Yes) {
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
    const bool answered = m_downloader.HasSucceeded();
    if (answered)
        info.Load(m_downloader.GetLocalPath(), CVxLocalize::GetInstance().GetLanguageID());
    GetAppHelper().DeleteFile(m_downloader.GetLocalPath());
    ReportResult(answered, info, m_window);
    GetAppHelper().SetStatusText({});
}
