#include "app/MainMenus.h"
#include "foundation/text/Localize.h"
#include "support/MainWindowTest.h"
#include "support/SourceTree.h"

#include <QDialog>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using Cmd = EVxCommand;
using Defaults = std::map<std::string, std::map<int, QStringList>>;

/// Every item the program asks for, with all its English defaults, as the translators' listing finds them.
Defaults ListLanguageItems(const QString& option = "--json")
{
    QProcess process;
    process.start("python3", {SourcePath("tools/language/list-items.py"), option});
    EXPECT_TRUE(process.waitForFinished(120000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QJsonObject sections = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    Defaults defaults;
    for (auto section = sections.begin(); section != sections.end(); ++section) {
        const QJsonObject items = section.value().toObject();
        for (auto item = items.begin(); item != items.end(); ++item)
            defaults[section.key().toStdString()][item.key().toInt()] = item.value().toVariant().toStringList();
    }
    return defaults;
}

/// "%1", "%d", "%s", "%.2f" and the like, in their order.
QStringList PlaceholdersOf(const QString& text)
{
    static const QRegularExpression placeholder(R"(%(?:\d|[-+0#]*\d*(?:\.\d+)?(?:l|ll|h)?[dsuifgxXc]))");
    QStringList found;
    for (auto match = placeholder.globalMatch(text); match.hasNext();)
        found += match.next().captured();
    found.sort();
    return found;
}

/// The language files of the program's data, read as the program reads them.
class LanguageFiles : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_localize.ScanLanguageFiles(SourcePath("data/Language")));
        ASSERT_FALSE(items.empty());
    }
    void TearDown() override { m_localize.Clear(); }

    void Select(int languageId) { ASSERT_TRUE(m_localize.SelectLanguageByID(languageId)); }
    bool Translates(const std::string& section, int item, CVxString& text) const
    {
        return m_localize.TryGetString(m_localize.FindSection(section.c_str()), item, text);
    }

    /// Listed when first needed, since every test of this program, and each process that one starts, would wait for it.
    const Defaults& items = []() -> const Defaults& {
        static const Defaults listed = ListLanguageItems();
        return listed;
    }();

private:
    CVxLocalize& m_localize = CVxLocalize::GetInstance();
};

TEST_F(LanguageFiles, GermanTranslatesEveryItemWithTheSamePlaceholders)
{
    Select(1031);
    for (const auto& [section, texts] : items) {
        for (const auto& [item, english] : texts) {
            if (english.isEmpty())
                continue; // Nothing to translate: the widget shows no text in English either.
            const auto where = section + " Item" + std::to_string(item) + " \"" + english.front().toStdString() + "\"";
            CVxString german;
            if (!Translates(section, item, german)) {
                ADD_FAILURE() << "German lacks " << where;
                continue;
            }
            const QStringList placeholders = PlaceholdersOf(german.ToQString());
            const bool matches = std::any_of(english.begin(), english.end(),
                                             [&](const QString& text) { return PlaceholdersOf(text) == placeholders; });
            EXPECT_TRUE(matches) << where << " has other placeholders in German: " << german.ToQString().toStdString();
        }
    }
}

TEST(LanguageListing, ReachesEveryTextThatTheProgramShows)
{
    QProcess process;
    process.start("python3", {SourcePath("tools/language/list-items.py"), "--unresolved"});
    ASSERT_TRUE(process.waitForFinished(120000));
    EXPECT_EQ(process.readAllStandardOutput().toStdString(), "") << "neither a language file nor the listing has these";
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
}

TEST_F(LanguageFiles, EnglishMendsOnlyItemsWithOneDefault)
{
    Select(1033);
    for (const auto& [section, texts] : items) {
        for (const auto& [item, english] : texts) {
            CVxString mended;
            if (!Translates(section, item, mended))
                continue;
            EXPECT_EQ(english.size(), 1) << section << " Item" << item << " has two English defaults";
            EXPECT_FALSE(english.contains(mended.ToQString())) << section << " Item" << item << " restates the code";
        }
    }
    CVxString text;
    EXPECT_TRUE(Translates("PartsListDlg", 9, text));
    EXPECT_EQ(text, "Group by Type");
}

using RightToLeftLanguage = CVxMainWindowTest;

TEST_F(RightToLeftLanguage, ChosenInTheOptionsItTurnsTheWindowAndItsDialogs)
{
    Start();
    const CVxTestFolder languages;
    ASSERT_TRUE(QFile::copy(SourcePath("tests/system/fixtures/Hebrew.lng"), languages.Path("Hebrew.lng").ToQString()));
    ASSERT_TRUE(CVxLocalize::GetInstance().ScanLanguageFiles(languages.Path()));
    {
        const CVxDialogAnswers answers({[](QDialog& dialog) {
            auto& list = Child<QListWidget>(dialog, "LsLang");
            const auto found = list.findItems("עברית", Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1);
            list.setCurrentItem(found.front());
            ClickButton(dialog, QDialogButtonBox::Ok);
        }});
        window->ProcessCommand(Cmd::Options);
    }
    EXPECT_EQ(CVxLocalize::GetInstance().GetLanguageID(), 1037);
    EXPECT_TRUE(window->isRightToLeft());
    EXPECT_EQ(window->GetMenus().Project->title(), "פרויקט");
    EXPECT_TRUE(window->GetMenus().Project->isRightToLeft());

    bool dialogShown = false;
    {
        const CVxDialogAnswers answers({[&](QDialog& dialog) {
            dialogShown = true;
            SaveScreenshot(dialog, "project-properties-rtl");
            EXPECT_TRUE(dialog.isRightToLeft());
            EXPECT_EQ(dialog.windowTitle(), "מאפייני הפרויקט");
            EXPECT_EQ(Child<QLabel>(dialog, "LbWidth").text(), "רוחב:");
            ClickButton(dialog, QDialogButtonBox::Cancel);
        }});
        window->ProcessCommand(Cmd::ProjectProperties);
    }
    EXPECT_TRUE(dialogShown);
    SaveScreenshot(*window, "main-window-rtl");
}

} // namespace
