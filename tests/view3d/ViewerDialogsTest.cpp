#include "editors/ViewpointsEditor.h"
#include "support/MainWindowTest.h"
#include "view3d/SkyBoxDlg.h"
#include "view3d/TimeAndPosDlg.h"
#include "view3d/ViewpointPropDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSlider>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

namespace {

class SunAndSkyDialogs : public CVxMainWindowTest {
protected:
    void SetUp() override { Start(); }

    static CVxGlobalShadow MakeShadow()
    {
        CVxGlobalShadow shadow;
        shadow.Enabled = true;
        shadow.Day = 171;
        shadow.Time = 16 * 60 + 30;
        return shadow;
    }
};

TEST_F(SunAndSkyDialogs, TheSunMovesLiveWithTheSlidersInTheViewer)
{
    CVxTimeAndPosDlg dialog(MakeShadow(), true);
    dialog.show();
    EXPECT_FALSE(Child<QGroupBox>(dialog, "BoxLocation").isVisible());
    EXPECT_FALSE(Child<QDialogButtonBox>(dialog, "buttonBox").isVisible());
    EXPECT_EQ(Child<QTimeEdit>(dialog, "EdTime").time(), QTime(16, 30));
    EXPECT_EQ(Child<QDateEdit>(dialog, "EdDate").date().dayOfYear(), 172);

    std::vector<int> changes;
    QObject::connect(&dialog, &CVxTimeAndPosDlg::timeOrPosChanged,
                     [&changes](const CVxGlobalShadow* shadow) { changes.push_back(shadow->Time); });
    Child<QSlider>(dialog, "SlTime").setValue(9 * 60);
    EXPECT_THAT(changes, testing::ElementsAre(9 * 60));
    EXPECT_EQ(Child<QTimeEdit>(dialog, "EdTime").time(), QTime(9, 0));
    Child<QDateEdit>(dialog, "EdDate").setDate(QDate(2001, 1, 1));
    EXPECT_EQ(changes.size(), 2);
    EXPECT_EQ(dialog.GetShadow().Day, 0);
    EXPECT_EQ(dialog.GetShadow().Time, 9 * 60);

    dialog.SetShadow(MakeShadow());
    EXPECT_EQ(changes.size(), 2) << "a reload from the project is no change";
    EXPECT_EQ(Child<QSlider>(dialog, "SlTime").value(), 16 * 60 + 30);
}

TEST_F(SunAndSkyDialogs, DigitsTypedAfterAClickReplaceTheSectionClickedInto)
{
    const struct {
        const char* Field;
        int Position; ///< Of the click, in characters.
        const char* Typed;
        const char* Shown;
        int Day;
        int Time;
    } cases[] = {
        {"EdTime", 1, "09", "09:30", 171, 9 * 60 + 30},
        {"EdTime", 1, "7", "07:30", 171, 7 * 60 + 30},
        {"EdTime", 4, "45", "16:45", 171, 16 * 60 + 45},
        {"EdDate", 1, "15", "15 Jun", 165, 16 * 60 + 30},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Shown);
        CVxTimeAndPosDlg dialog(MakeShadow(), false);
        dialog.show();
        auto& field = Child<QDateTimeEdit>(dialog, row.Field);
        auto* text = field.findChild<QLineEdit*>();
        ASSERT_TRUE(text);
        text->setCursorPosition(row.Position); // Only to find the place of the click.
        QTest::mouseClick(text, Qt::LeftButton, {}, text->inputMethodQuery(Qt::ImCursorRectangle).toRect().center());
        QTest::keyClicks(&field, row.Typed);
        EXPECT_EQ(field.text().toStdString(), row.Shown);
        EXPECT_EQ(dialog.GetShadow().Day, row.Day);
        EXPECT_EQ(dialog.GetShadow().Time, row.Time);
    }
}

TEST_F(SunAndSkyDialogs, ACityGivesItsPlaceAndAnEditedPlaceItsCity)
{
    CVxTimeAndPosDlg dialog(MakeShadow(), false);
    auto& countries = Child<QComboBox>(dialog, "CbCountry");
    auto& cities = Child<QComboBox>(dialog, "CbCity");
    countries.setCurrentIndex(countries.findText("Japan"));
    emit countries.activated(countries.currentIndex());
    cities.setCurrentIndex(cities.findText("Tokyo"));
    emit cities.activated(cities.currentIndex());
    EXPECT_NEAR(dialog.GetShadow().Latitude, 35.7, 0.1);
    EXPECT_NEAR(dialog.GetShadow().Longitude, 139.7, 0.1);
    EXPECT_EQ(dialog.GetShadow().TimeZone, 9);

    TypeInto(dialog, "EdLatitude", "95");
    EXPECT_EQ(dialog.GetShadow().Latitude, 90) << "limited to the pole";
    EXPECT_EQ(cities.currentIndex(), -1) << "no city lies there";
    TypeInto(dialog, "EdTimeZone", "x");
    EXPECT_EQ(dialog.GetShadow().TimeZone, 9) << "unreadable, it keeps the old value";
}

TEST_F(SunAndSkyDialogs, DatesAndTimesReadLeftToRightInRightToLeftLanguages)
{
    CVxTimeAndPosDlg leftToRight(MakeShadow(), true);
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    CVxTimeAndPosDlg rightToLeft(MakeShadow(), true);
    ASSERT_TRUE(rightToLeft.isRightToLeft());
    for (const char* name : {"EdDate", "EdTime"}) {
        auto& expected = Child<QDateTimeEdit>(leftToRight, name);
        auto& shown = Child<QDateTimeEdit>(rightToLeft, name);
        shown.resize(expected.size());
        EXPECT_EQ(shown.grab().toImage(), expected.grab().toImage()) << name;
    }
}

TEST_F(SunAndSkyDialogs, TheSkyBoxTakesSixPicturesAndShowsThem)
{
    const CVxString picture = folder.Path("sky.png");
    QImage sky(64, 64, QImage::Format_RGB32);
    sky.fill(Qt::blue);
    ASSERT_TRUE(sky.save(picture.ToQString()));

    CVxSkyBoxDlg dialog;
    const CVxSkyBoxDlg::Paths paths = {picture, "b.png", "", "d.png", "e.png", "f.png"};
    dialog.SetPaths(paths);
    EXPECT_EQ(dialog.GetPaths(), paths);
    EXPECT_FALSE(Child<QLabel>(dialog, "PicLeft").pixmap(Qt::ReturnByValue).isNull());
    EXPECT_FALSE(Child<QToolButton>(dialog, "BtnClearFront").isEnabled()) << "nothing to clear";

    Child<QToolButton>(dialog, "BtnClearLeft").click();
    EXPECT_EQ(dialog.GetPaths()[0], CVxString());
    EXPECT_TRUE(Child<QLabel>(dialog, "PicLeft").pixmap(Qt::ReturnByValue).isNull());
    {
        const CVxDialogAnswers answers({ChooseFile(picture)});
        Child<QToolButton>(dialog, "BtnBrowseTop").click();
    }
    EXPECT_EQ(dialog.GetPaths()[4], picture);
}

} // namespace

namespace {

class ViewpointDialog : public CVxMainWindowTest {
protected:
    void SetUp() override
    {
        StartWith(MakeFurnishedHouse());
        ASSERT_TRUE(doc->SetViewpointEditing(true));
        doc->GetEditor<CVxViewpointsEditor>().SelectViewpoint(0);
    }

    CVxViewpoint& Stored() const { return doc->Project.Viewpoints.Items[0]; }
};

TEST_F(ViewpointDialog, AFloorOrHeightThatIsNoNumberIsRefusedAndChangesNothing)
{
    for (const auto& [floor, height] : {std::pair("x", "80"), std::pair("1", "8o")}) {
        SCOPED_TRACE(testing::Message() << floor << " " << height);
        doc->GetEditor<CVxViewpointsEditor>().SelectViewpoint(0);
        CVxViewpoint start = Stored();
        start.AutoHeight = false;
        CVxViewpointPropDlg dialog(start, window.get());
        dialog.show();
        TypeInto(dialog, "EdFloor", floor);
        TypeInto(dialog, "EdPosZ", height);
        QString message;
        {
            const CVxDialogAnswers answers({[&](QDialog& box) { message = box.property("text").toString(); }});
            dialog.accept();
        }
        EXPECT_TRUE(message.endsWith(QString("\"%1\" is not a number.").arg(floor == QString("x") ? floor : height)))
            << message.toStdString();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(Stored().Floor, start.Floor);
        EXPECT_EQ(Stored().Height, start.Height);
    }
}

TEST_F(ViewpointDialog, TakesOnlyFloorsThatExistAndHeightsThatCanBeRead)
{
    ASSERT_EQ(doc->Project.GetFloorCount(), 2);
    struct CCase {
        const char* Floor;
        const char* Height;
        int StoredFloor;
        double StoredHeight;
    };
    for (const CCase& test : {CCase{"2", "120", 1, 120}, CCase{"2.4", "", 1, 120}, CCase{"1", "", 0, 120},
                              CCase{"2.5", "80,5", 0, 80.5}, CCase{"0", "80", 0, 80}, CCase{"", "80", 0, 80}}) {
        SCOPED_TRACE(testing::Message() << test.Floor << " " << test.Height);
        // Moved to a floor that is not shown, it was let go.
        doc->GetEditor<CVxViewpointsEditor>().SelectViewpoint(0);
        CVxViewpoint start = Stored();
        start.AutoHeight = false;
        CVxViewpointPropDlg dialog(start, window.get());
        dialog.show();
        EXPECT_TRUE(Child<QLineEdit>(dialog, "EdFloor").isVisible());
        TypeInto(dialog, "EdCaption", "Hall");
        TypeInto(dialog, "EdFloor", test.Floor);
        TypeInto(dialog, "EdPosZ", test.Height);
        Child<QToolButton>(dialog, "BtnNavExamine").click();
        dialog.accept();
        EXPECT_EQ(Stored().Floor, test.StoredFloor);
        EXPECT_EQ(Stored().Height, test.StoredHeight);
        EXPECT_EQ(Stored().Name, "Hall");
        EXPECT_EQ(Stored().Mode, EVxViewpointMode::Examine);
    }
}

TEST_F(ViewpointDialog, AnAutomaticHeightStandsOnTheSurfaceAndOneFloorHasNoFloorRow)
{
    CVxViewpoint start = Stored();
    start.AutoHeight = false;
    start.Height = 55;
    {
        CVxViewpointPropDlg dialog(start, window.get());
        auto& automatic = Child<QCheckBox>(dialog, "ChkAutoZ");
        automatic.click();
        EXPECT_FALSE(Child<QLineEdit>(dialog, "EdPosZ").isEnabled());
        dialog.accept();
    }
    EXPECT_TRUE(Stored().AutoHeight);
    EXPECT_EQ(Stored().Height, doc->GetSurfaceZAt(start.Position.x, start.Position.y, start.Floor));

    doc->Project.Floors.resize(1);
    CVxViewpointPropDlg dialog(Stored(), window.get());
    dialog.show();
    EXPECT_FALSE(Child<QLineEdit>(dialog, "EdFloor").isVisible());
    Child<QCheckBox>(dialog, "ChkAutoZ").click();
    EXPECT_TRUE(Child<QLineEdit>(dialog, "EdPosZ").isEnabled());
}

} // namespace
