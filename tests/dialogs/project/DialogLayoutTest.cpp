#include "dialogs/project/AboutDlg.h"
#include "dialogs/project/LanguageDlg.h"
#include "dialogs/project/NewProjectDlg.h"
#include "dialogs/project/OptionsDlg.h"
#include "dialogs/project/ProjPropertiesDlg.h"
#include "foundation/text/Localize.h"
#include "support/DialogDriver.h"
#include "support/DocumentTest.h"
#include "support/FakeShell.h"
#include "support/TestFiles.h"
#include "support/WindowLayout.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <memory>

namespace {

class DialogLayoutTest : public CVxDocumentTest {
protected:
    DialogLayoutTest()
    {
        doc.AppFolder = folder.Path();
        folder.Write("Language/countries.ini", "[Countries]\nIL=Israel\nUS=United States of America\n");
        folder.Write("Language/Hebrew.lng", "[Main]\nLanguage=עברית\nLanguageID=1037;he\nDefCountry=IL\n"
                                            "Direction=RTL\n[MainMenu]\nItem20=שפה...\n");
        folder.Write("Language/English.lng", "[Main]\nLanguage=English\nLanguageID=1033;en\nDefCountry=US\n");
        localize.Clear();
        localize.ScanLanguageFiles(folder.Path("Language"));
    }
    ~DialogLayoutTest() override
    {
        localize.Clear();
        QApplication::setLayoutDirection(Qt::LeftToRight);
        QApplication::setFont(originalFont);
    }

    CVxLocalize& localize = CVxLocalize::GetInstance();
    CVxFakeShell shell;
    const CVxTestFolder folder;
    const QFont originalFont = QApplication::font();
};

TEST_F(DialogLayoutTest, EveryDialogFitsItsTextsInLargeFontsAndRightToLeft)
{
    using Make = std::function<std::unique_ptr<QDialog>()>;
    const std::pair<const char*, Make> dialogs[] = {
        {"Options", [] { return std::make_unique<CVxOptionsDlg>(); }},
        {"ProjectProperties", [] { return std::make_unique<CVxProjPropertiesDlg>(); }},
        {"Language", [] { return std::make_unique<CVxLanguageDlg>(); }},
        {"About", [] { return std::make_unique<CVxAboutDlg>("Vintora, version 9.5.6 (9.5.6.619) 64-bit\n"); }},
        {"OneRoom", [] { return std::make_unique<CVxNewProjectDlg>(); }},
        {"NewProject",
         [] {
             auto wizard = std::make_unique<CVxNewProjectDlg>();
             Child<QRadioButton>(*wizard, "Rd1Apartment").click();
             return wizard;
         }},
    };
    struct Variant {
        const char* Name;
        int PointSize; ///< 0 keeps the font.
        bool RightToLeft;
    };
    const Variant variants[] = {{"english", 0, false}, {"large", 16, false}, {"rtl", 0, true}};
    helper.TouchMode = true; // Which opens every page of the options.
    for (const Variant& variant : variants) {
        if (variant.PointSize) {
            QFont large = originalFont;
            large.setPointSize(variant.PointSize);
            QApplication::setFont(large);
        }
        if (variant.RightToLeft) {
            ASSERT_TRUE(localize.SelectLanguageByID(1037));
        }
        QApplication::setLayoutDirection(variant.RightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        for (const auto& [name, make] : dialogs) {
            SCOPED_TRACE(std::string(name) + " " + variant.Name);
            const std::unique_ptr<QDialog> dialog = make();
            dialog->show();
            // The options show one page at a time.
            auto* pages = dialog->findChild<QListWidget*>("listCat");
            for (int page = 0; page < (pages ? pages->count() : 1); ++page) {
                if (pages)
                    pages->setCurrentRow(page);
                QApplication::processEvents();
                ExpectTidyLayout(*dialog);
                SaveScreenshot(*dialog, QString("%1-%2-%3").arg(name, variant.Name).arg(page));
            }
        }
        QApplication::setFont(originalFont);
    }
}

TEST_F(DialogLayoutTest, ProjectPropertiesScrollBelowTheButtonsOnALowScreen)
{
    QFont large = originalFont;
    large.setPointSizeF(originalFont.pointSizeF() * 2);
    QApplication::setFont(large);
    CVxProjPropertiesDlg dialog;
    // Every setting is still there, below.
    ExpectScrollsToFitScreen(dialog, Child<QWidget>(dialog, "Content"), "EdGridSize");
}

} // namespace
