#include "dialogs/project/AboutDlg.h"
#include "dialogs/project/LanguageDlg.h"
#include "dialogs/project/OptionsDlg.h"
#include "dialogs/project/OptionsRules.h"
#include "foundation/system/Folders.h"
#include "foundation/text/Localize.h"
#include "support/DialogDriver.h"
#include "support/DocumentTest.h"
#include "support/FakeShell.h"
#include "support/TestFiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedWidget>
#include <QSysInfo>
#include <QTest>
#include <QUrl>

#include <cmath>
#include <limits>

namespace {

constexpr char kCountries[] = "[Countries]\nAT=Austria\nDE=Germany\nUS=United States\n";

/// Two languages besides English, and a country file, in a program folder of the test's own.
class SettingsDialogsTest : public CVxDocumentTest {
protected:
    SettingsDialogsTest()
    {
        doc.AppFolder = folder.Path();
        folder.Write("Language/countries.ini", kCountries);
        folder.Write("Language/English.lng",
                     "[Main]\nLanguage=English\nLanguageID=1033;en\nDefCountry=US\n[LanguagesDlg]\nItem1=Select the "
                     "Language\n");
        folder.Write("Language/Deutsch.lng", "[Main]\nLanguage=Deutsch\nLanguageID=1031;de\nDefCountry=DE\n"
                                             "[MainMenu]\nItem20=Sprache...\n[LanguagesDlg]\nItem1=Sprache wählen\n");
        localize.Clear();
        localize.ScanLanguageFiles(folder.Path("Language"));
    }
    ~SettingsDialogsTest() override { localize.Clear(); }

    CVxLocalize& localize = CVxLocalize::GetInstance();
    CVxFakeShell shell;
    const CVxTestFolder folder;
};

TEST_F(SettingsDialogsTest, IntervalsRememberTheirNumberWhileOff)
{
    constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    struct Case {
        double Typed;
        bool On;
        int Previous;
        int Stored;
    };
    const Case cases[] = {
        {15, true, -15, 15}, {15, false, 15, -15},  {0, false, 5, -1},      {0, true, 5, 1},      {-7, true, 2, 7},
        {2.9, true, 2, 2},   {kNan, true, -15, 15}, {kInf, false, 20, -20}, {1e12, true, 14, 14}, {-kInf, true, 3, 3},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << row.Typed << (row.On ? " on" : " off") << " after " << row.Previous);
        EXPECT_EQ(MakeInterval(row.Typed, row.On, row.Previous), row.Stored);
    }

    options.AutoSaveInterval = -15;
    CVxOptionsDlg dialog;
    const auto& box = Child<QCheckBox>(dialog, "ChkAutoSave");
    const auto& edit = Child<QLineEdit>(dialog, "EdAutoSave");
    EXPECT_FALSE(box.isChecked() || edit.isEnabled());
    EXPECT_EQ(edit.text(), "15");
    ClickButton(dialog, "ChkAutoSave");
    EXPECT_TRUE(edit.isEnabled());
    TypeInto(dialog, "EdCheckVersion", "1e300");
    ClickButton(dialog, QDialogButtonBox::Ok);
    EXPECT_EQ(options.AutoSaveInterval, 15);
    EXPECT_EQ(options.AutoCheckVersionInterval, CVxOptions().AutoCheckVersionInterval);
}

TEST_F(SettingsDialogsTest, FloorTexturesAreKeptAmongTheFavourites)
{
    const CVxString favourites = GetUserTextureLibPath() + "Favorites/";
    const CVxString oak = folder.Write("a/oak.png", "oak");
    const CVxString otherOak = folder.Write("b/oak.png", "another oak");
    struct Case {
        const char* Name;
        CVxString Texture;
        CVxString Expected; ///< Empty for a new unique name beside the first copy.
    };
    const Case cases[] = {
        {"the first copy creates the folder", oak, favourites + "oak.png"},
        {"an equal file is reused", oak, favourites + "oak.png"},
        {"the favourite itself stays", favourites + "oak.png", favourites + "oak.png"},
        {"a different file of that name gets its own", otherOak, {}},
        {"a file that cannot be copied keeps its path", folder.Path("missing.png"), folder.Path("missing.png")},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.Name);
        const CVxString kept = KeepAmongFavorites(row.Texture);
        if (row.Expected.IsEmpty()) {
            EXPECT_TRUE(kept.StartsWith(favourites) && kept != favourites + "oak.png") << kept;
            EXPECT_EQ(ReadFileBytes(kept), "another oak");
        } else {
            EXPECT_TRUE(kept == row.Expected) << kept;
        }
    }
    EXPECT_EQ(ReadFileBytes(favourites + "oak.png"), "oak");

    CVxOptionsDlg dialog;
    helper.OnChooseColor = [&](CVxColorPickData& data) {
        data.Appearance.Main.TexturePath = oak;
        data.Delegate->OnColorChosen(data);
        return EVxAnswer::Handled;
    };
    QTest::mouseClick(&Child<QWidget>(dialog, "ImgFloorColor"), Qt::LeftButton);
    ClickButton(dialog, QDialogButtonBox::Ok);
    CVxAppearance stored;
    stored.FromString(options.FloorAppear);
    EXPECT_TRUE(stored.Main.TexturePath == favourites + "oak.png") << stored.Main.TexturePath;
}

TEST_F(SettingsDialogsTest, TheViewPageIsForTouchAndItsTogglesActAtOnce)
{
    for (const bool touch : {false, true}) {
        SCOPED_TRACE(touch ? "touch" : "desktop");
        helper.TouchMode = touch;
        CVxOptionsDlg dialog;
        const auto& categories = Child<QListWidget>(dialog, "listCat");
        EXPECT_EQ(categories.item(0)->isHidden(), !touch);
        EXPECT_EQ(Child<QStackedWidget>(dialog, "stackedWidget").currentIndex(), touch ? 0 : 1);
    }

    for (const EVxCommand command : {EVxCommand::DrawBlackAndWhite, EVxCommand::ShowGrid})
        shell.GetAction(command)->setCheckable(true);
    options.ShowGrid = true;
    helper.ForgetCalls();
    CVxOptionsDlg dialog;
    dialog.show();
    ClickButton(dialog, "ChkShowGrid");
    ClickButton(dialog, "ChkDrawBW");
    EXPECT_EQ(helper.CountCalls("RepaintPlan"), 2);
    ClickButton(dialog, QDialogButtonBox::Cancel);
    EXPECT_FALSE(options.ShowGrid || shell.FindAction(EVxCommand::ShowGrid)->isChecked());
    EXPECT_TRUE(doc.View.BlackAndWhite && shell.FindAction(EVxCommand::DrawBlackAndWhite)->isChecked());
}

TEST_F(SettingsDialogsTest, TheLanguagePageNamesItselfAndPreselectsTheCountry)
{
    struct Case {
        int Language; ///< 0 for none loaded.
        const char* Country;
        const char* Category;
        const char* Label;
        const char* SelectedLanguage;
        const char* SelectedCountry; ///< Empty for none.
    };
    const Case cases[] = {
        {0, "", "Language", "Language:", "English", "United States"},
        {1031, "", "Language / Sprache", "Sprache:", "Deutsch", "Germany"},
        {1031, "AT", "Language / Sprache", "Sprache:", "Deutsch", "Austria"},
        {1033, "ZZ", "Language", "Language:", "English", ""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.Category + std::string(" ") + row.Country);
        if (row.Language) {
            ASSERT_TRUE(localize.SelectLanguageByID(row.Language));
        }
        options.Country = row.Country;
        CVxOptionsDlg dialog;
        EXPECT_EQ(Child<QListWidget>(dialog, "listCat").item(1)->text(), row.Category);
        EXPECT_EQ(Child<QLabel>(dialog, "LbLang").text(), row.Label);
        const QListWidgetItem* language = Child<QListWidget>(dialog, "LsLang").currentItem();
        ASSERT_TRUE(language);
        EXPECT_EQ(language->text(), row.SelectedLanguage);
        EXPECT_EQ(Child<QComboBox>(dialog, "CbCountry").currentText(), row.SelectedCountry);
    }

    // OK reloads only another language, and keeps the country shown, here the one the language offered.
    options.Country.Empty();
    ASSERT_TRUE(localize.SelectLanguageByID(1033));
    for (const char* chosen : {"English", "Deutsch"}) {
        CVxOptionsDlg dialog;
        auto& languages = Child<QListWidget>(dialog, "LsLang");
        languages.setCurrentItem(languages.findItems(chosen, Qt::MatchExactly).value(0));
        ClickButton(dialog, QDialogButtonBox::Ok);
    }
    EXPECT_EQ(shell.CountCalls("ApplyLanguage"), 1);
    EXPECT_EQ(localize.GetLanguageID(), 1031);
    EXPECT_TRUE(options.Country == "US") << options.Country;
}

TEST_F(SettingsDialogsTest, TheLanguageDialogAsksForTheCountryOnlyWhereThereAreCountries)
{
    struct Case {
        const char* Name;
        bool Countries;
        bool AskForCountry;
        int Messages; ///< Shown by the time OK has been pressed once.
        bool Accepted;
    };
    const Case cases[] = {
        {"asked, none chosen", true, true, 2, false},
        {"not asked, none chosen", true, false, 1, false},
        {"no country file", false, true, 0, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.Name);
        if (!row.Countries)
            QFile::remove(folder.Path("Language/countries.ini").ToQString());
        options.Country = "ZZ";
        helper.Messages.clear();
        CVxLanguageDlg dialog;
        dialog.AskForCountry = row.AskForCountry;
        dialog.show();
        QTest::qWait(250);
        const auto& countries = Child<QComboBox>(dialog, "CbCountry");
        if (row.AskForCountry && row.Countries) {
            ASSERT_EQ(helper.Messages.size(), 1u);
            EXPECT_TRUE(helper.Messages[0].Caption == "Vintora");
            EXPECT_TRUE(countries.hasFocus() || QApplication::focusWidget() == &countries);
        }
        ClickButton(dialog, QDialogButtonBox::Ok);
        EXPECT_EQ(static_cast<int>(helper.Messages.size()), row.Messages);
        EXPECT_EQ(dialog.result() == QDialog::Accepted, row.Accepted);
        EXPECT_TRUE(options.Country == "ZZ");
    }
}

TEST_F(SettingsDialogsTest, TheLanguageDialogStoresTheCountryAndAlwaysReloadsTheLanguage)
{
    struct Case {
        int Language;
        const char* Title;
    };
    const Case cases[] = {
        {0, "Select Language"}, {1033, "Select the Language"}, {1031, "Sprache wählen / Select the Language"}};
    for (const Case& row : cases) {
        if (row.Language) {
            ASSERT_TRUE(localize.SelectLanguageByID(row.Language));
        }
        options.Country.Empty();
        CVxLanguageDlg dialog;
        EXPECT_EQ(dialog.windowTitle(), row.Title);
        ClickButton(dialog, QDialogButtonBox::Ok);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_TRUE(options.Country == (row.Language == 1031 ? "DE" : "US")) << options.Country;
    }
    EXPECT_EQ(shell.CountCalls("ApplyLanguage"), 3);
}

TEST_F(SettingsDialogsTest, TheAboutBoxNamesTheRealPlatformInTheMailSubject)
{
    CVxAboutDlg dialog("Vintora, version 1\n");
    EXPECT_EQ(dialog.windowTitle(), "About");
    const QString mail = Child<QLabel>(dialog, "LbEmailLink").text();
    const QString platform = QString(QUrl::toPercentEncoding(GetPlatformLine().ToQString()));
    EXPECT_TRUE(mail.contains("subject=Vintora%20for%20" + platform + "\"")) << mail.toStdString();
    EXPECT_FALSE(platform.contains("Qt") || platform.contains("32") != (QSysInfo::WordSize == 32));
    EXPECT_TRUE(platform.contains(QString::number(QSysInfo::WordSize)));
    EXPECT_EQ(Child<QLabel>(dialog, "LbAbout").text(), "Vintora, version 1\n");
}

} // namespace
