#include "app/DocumentAddress.h"
#include "foundation/system/Folders.h"

#include <QFile>

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;
using testing::Not;

QString ReadPage(const QUrl& page)
{
    QFile file(page.toLocalFile());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(DocumentAddress, KeepsTheAnchorAfterTheFileNameOnly)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/opt/My Programs/Vintor.html#OptionsDlg", "file:///opt/My%20Programs/Vintor.html#OptionsDlg"},
        {"/opt/Vintor.html", "file:///opt/Vintor.html"},
        {"/opt/No#1/Vintor.html", "file:///opt/No%231/Vintor.html"},
        {"/opt/#draft", "file:///opt/%23draft"},
    };
    for (const auto& [path, address] : cases)
        EXPECT_EQ(MakeDocumentUrl(path).toString(QUrl::FullyEncoded), address) << path;
}

TEST(DocumentAddress, AWebPageWithAnAnchorIsReachedThroughAForwardingPage)
{
    const QUrl guide = MakeDocumentUrl("/opt/Tom's & Jerry's/Vintor.html#ExportHTMLDlg");
    const QUrl page = GetDesktopUrl(guide);
    ASSERT_TRUE(page.isLocalFile());
    EXPECT_FALSE(page.hasFragment());
    EXPECT_TRUE(page.toLocalFile().startsWith(GetPrivateTempPath().ToQString())) << page.toString().toStdString();

    const std::string text = ReadPage(page).toStdString();
    const std::string target = "file:///opt/Tom%27s%20&amp;%20Jerry%27s/Vintor.html#ExportHTMLDlg";
    EXPECT_THAT(text, HasSubstr("content=\"0; url='" + target + "'\""));
    EXPECT_THAT(text, HasSubstr("location.replace(\"" + target + "\")"));
    EXPECT_THAT(text, HasSubstr("<a href=\"" + target + "\">"));
    EXPECT_THAT(text, Not(HasSubstr("Tom's")));

    // A second topic asked for at once does not take the place of the first.
    const QUrl second = GetDesktopUrl(MakeDocumentUrl("/opt/Vintor.html#PrintDlg"));
    EXPECT_NE(second, page);
    EXPECT_THAT(ReadPage(page).toStdString(), HasSubstr("#ExportHTMLDlg"));
}

TEST(DocumentAddress, OtherAddressesGoToTheDesktopAsTheyAre)
{
    for (const QUrl& address : {MakeDocumentUrl("/opt/Vintor.html"), MakeDocumentUrl("/opt/scene.wrl#Entrance"),
                                QUrl("https://www.vintora.example/guide.html#top")})
        EXPECT_EQ(GetDesktopUrl(address), address) << address.toString().toStdString();
}

} // namespace
