#include "core/HelpTopics.h"
#include "dialogs/colors/ColorPickerDlg.h"
#include "foundation/text/LengthText.h"
#include "foundation/text/Localize.h"
#include "support/FakeAppHelper.h"
#include "support/SourceTree.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>

#include <gmock/gmock.h>

namespace {

/// Past the last topic, so that the topics without a place are asked for too.
constexpr int kTopicsToAsk = 41;

constexpr EVxEditingMode kModes[] = {
    EVxEditingMode::Side,        EVxEditingMode::Wall,        EVxEditingMode::Polygon,    EVxEditingMode::PageLayout,
    EVxEditingMode::Attachments, EVxEditingMode::Annotations, EVxEditingMode::Viewpoints, EVxEditingMode::Terrain,
};

/// Where the program looks for its data: the test programs lie beside it.
QString ProgramFolder()
{
    return QCoreApplication::applicationDirPath() + '/';
}

QString ReadText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList Captures(const QString& text, const QString& pattern)
{
    QStringList found;
    for (auto match = QRegularExpression(pattern).globalMatch(text); match.hasNext();)
        found += match.next().captured(1);
    return found;
}

/// The places a browser can jump to: every id, and the names of the old anchors.
QStringList AnchorsOf(const QString& html)
{
    return Captures(html, R"(\s(?:id|name)\s*=\s*"([^"]+)\")");
}

/// Each address that the program hands to the desktop for these topics, in every mode.
std::vector<CVxString> AskForEveryTopic()
{
    CVxFakeAppHelper helper;
    for (int topic = 0; topic < kTopicsToAsk; ++topic)
        OpenHelp(ProgramFolder(), static_cast<EVxHelpTopic>(topic), {});
    for (const EVxEditingMode mode : kModes)
        OpenHelp(ProgramFolder(), EVxHelpTopic::ActiveMode, mode);
    return helper.Opened;
}

} // namespace

TEST(HelpFileTest, EveryTopicAndModeOpensAPlaceThatTheGuideHas)
{
    const std::vector<CVxString> addresses = AskForEveryTopic();
    ASSERT_FALSE(addresses.empty());
    for (const CVxString& address : addresses) {
        SCOPED_TRACE(address.ToQString().toStdString());
        const QString text = address.ToQString();
        const int hash = text.indexOf('#');
        const QString file = hash < 0 ? text : text.left(hash);
        ASSERT_TRUE(QFileInfo(file).isFile());
        if (hash >= 0) {
            EXPECT_THAT(AnchorsOf(ReadText(file)), testing::Contains(text.mid(hash + 1)));
        }
    }
}

TEST(HelpFileTest, EveryLanguageNamesHelpAndNewsThatLieBesideTheProgram)
{
    CVxLocalize& localize = CVxLocalize::GetInstance();
    ASSERT_TRUE(localize.ScanLanguageFiles(ProgramFolder() + "Language"));
    ASSERT_GT(localize.GetLanguageCount(), 0);
    for (int language = 0; language < localize.GetLanguageCount(); ++language) {
        ASSERT_TRUE(localize.SelectLanguage(language));
        SCOPED_TRACE(localize.GetLanguageID());
        for (const CVxString& named : {localize.GetHelpFile(), localize.GetWhatsNewFile()}) {
            if (!named.IsEmpty()) {
                EXPECT_TRUE(QFileInfo(ProgramFolder() + named.ToQString()).isFile()) << named.ToQString().toStdString();
            }
        }
    }
    localize.Clear();
}

TEST(HelpFileTest, EveryPictureOfTheGuideAndTheReadmeIsThere)
{
    // Pictures are named relative to the document that shows them.
    const std::pair<QString, QString> documents[] = {
        {ProgramFolder() + "Vintor.html", R"(<img\s[^>]*src\s*=\s*"([^"]+)\")"},
        {SourcePath("README.md"), R"(!\[[^\]]*\]\(([^)\s]+)\))"},
    };
    for (const auto& [document, pattern] : documents) {
        SCOPED_TRACE(document.toStdString());
        const QStringList pictures = Captures(ReadText(document), pattern);
        EXPECT_FALSE(pictures.isEmpty());
        for (const QString& picture : pictures)
            EXPECT_FALSE(QImage(QFileInfo(document).dir().filePath(picture)).isNull()) << picture.toStdString();
    }
}

TEST(HelpFileTest, TheGuideNamesEachPlaceOnceAndLinksOnlyToItsPlaces)
{
    const QString html = ReadText(ProgramFolder() + "Vintor.html");
    QStringList anchors = AnchorsOf(html);
    const int all = anchors.size();
    anchors.removeDuplicates();
    EXPECT_EQ(anchors.size(), all);
    for (const QString& link : Captures(html, R"(href\s*=\s*"#([^"]*)\")"))
        EXPECT_TRUE(anchors.contains(link)) << link.toStdString();
}

TEST(HelpFileTest, TheGuideQuotesTheTextsThatThePickerAndTheLengthFieldsShow)
{
    const auto textureLabel = [](EVxColorPickFlags flags) {
        CVxColorPickData request;
        request.UseAppearance = true;
        request.UseTexture = true;
        request.Flags = flags;
        const CVxColorPickerDlg picker(request, nullptr);
        return "<b>" + picker.findChild<QLabel*>("LbTexture")->text().remove(':') + "</b>";
    };
    const auto inches = [](double value, EVxLengthStyle style) {
        return FormatLength(value, style, false, EVxUnit::Inch).ToQString();
    };
    const std::pair<const char*, QString> quotes[] = {
        {"an object's fill", textureLabel({})},
        {"a floor's", textureLabel(EVxColorPickFlag::PlainTextureLabel)},
        {"a width in feet and inches", inches(66.5, EVxLengthStyle::FeetAndInches)},
        {"the width of the project properties", inches(666.5, EVxLengthStyle::FeetAndInches)},
        {"a thickness in inches", inches(66.5, EVxLengthStyle::Inches)},
    };
    const QString guide = ReadText(ProgramFolder() + "Vintor.html");
    for (const auto& [what, shown] : quotes)
        EXPECT_TRUE(guide.contains(shown)) << what << ": " << shown.toStdString();
}
