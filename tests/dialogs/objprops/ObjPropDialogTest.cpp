#include "dialogs/objprops/ObjPropDialog.h"

#include "dialogs/objprops/TextPropDlg.h"
#include "foundation/text/Password.h"
#include "model/payloads/BanisterStairsPayload.h"
#include "model/payloads/StairsPayload.h"
#include "model/payloads/VelmarWardrobePayload.h"
#include "support/DialogDriver.h"
#include "support/DiskLimit.h"
#include "support/DocumentTest.h"
#include "support/RefusedPictures.h"
#include "support/TestFiles.h"
#include "widgets/ColorPickerLabel.h"

#include <QApplication>
#include <QCheckBox>
#include <QInputDialog>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>

#include <cmath>

namespace {

using Type = EVxPartType;

class ObjPropDialogTest : public CVxDocumentTest {
protected:
    int Add(Type type, double width = 100, double height = 50)
    {
        return AddPart(MakePart(type, {0, 0, width, height}));
    }

    /// Opens the dialog that the selection gets, lets `edit` work in it and presses OK.
    void Edit(const std::vector<int>& selection, const std::function<void(QDialog&)>& edit = {})
    {
        doc.DeselectAll(true);
        for (const int index : selection)
            doc.SelectPart(index, false);
        CVxPart* reference = doc.GetMultiSelectionReference();
        CVxPart* part = reference ? reference : doc.GetCurrentPart();
        std::unique_ptr<QDialog> dialog;
        if (part->Type == Type::Label)
            dialog = std::make_unique<CVxTextPropDlg>(part, reference != nullptr);
        else
            dialog = std::make_unique<CVxObjPropDialog>(part, reference != nullptr);
        dialog->show();
        if (edit)
            edit(*dialog);
        ClickButton(*dialog, QDialogButtonBox::Ok);
    }

    void Pick(QDialog& dialog, const char* swatch, const std::function<void(CVxColorPickData&)>& choose)
    {
        helper.OnChooseColor = [&](CVxColorPickData& data) {
            choose(data);
            data.Delegate->OnColorChosen(data);
            return EVxAnswer::Handled;
        };
        emit Child<CVxColorPickerLabel>(dialog, swatch).clicked();
    }

    static QString TextOf(const QDialog& dialog, const char* name)
    {
        return Child<QWidget>(dialog, name).property("text").toString();
    }

    static CVxDialogAnswers::Answer Password(const QString& password)
    {
        return [password](QDialog& dialog) {
            auto& prompt = dynamic_cast<QInputDialog&>(dialog);
            EXPECT_EQ(prompt.textEchoMode(), QLineEdit::Password);
            prompt.setTextValue(password);
            prompt.accept();
        };
    }

    /// Two of each kind differ in every count, but the wardrobes only in their looks.
    static void SetAwkwardPayload(CVxPart& part, int number)
    {
        if (auto* stairs = part.Payload.As<CVxStairsPayload>())
            stairs->SetStepCount(number % 2 ? 13 : 7);
        if (auto* banister = part.Payload.As<CVxBanisterStairsPayload>()) {
            banister->SetBarCount(number % 2 ? 7 : 3);
            banister->SetRailRatio(1 / 3.0 + number * 1e-9);
        }
        if (auto* wardrobe = part.Payload.As<CVxVelmarWardrobePayload>()) {
            wardrobe->SectionCount = 3;
            wardrobe->PanelRows = 2;
            wardrobe->Normalize();
            wardrobe->Interiors.front() = number % 2 ? 4 : 6;
            wardrobe->Interiors.back() = 7;
            wardrobe->Panels[1] = CVxAppearance(0x123456 + number);
            wardrobe->Panels[1].Main.TexturePath = "http://vintora.example/oak.jpg";
        }
    }

    /// Every type and every library object with rules of its own, with values that no field shows exactly.
    static std::vector<CVxPart> MakeAwkwardParts()
    {
        const CVxRect place(1234567, 0.125, 1234567 + 100.0 / 3, 77.777777);
        std::vector<CVxPart> parts;
        for (int type = 0; type < static_cast<int>(Type::PageArea); ++type)
            parts.push_back(MakePart(static_cast<Type>(type), place, "two\r\nlines"));
        using namespace LibObj;
        for (int id : {26, kStairs, kBanister, kWardrobe, kWallOpening, kFramedPicture, kFlatPicture, kBillboard,
                       kStairs, kBanister, kWardrobe})
            parts.push_back(MakeLibraryPart(id, place));
        int number = 0;
        for (CVxPart& part : parts) {
            part.ZHeight = 280.004;
            part.PosZ = 0.001 * ++number;
            part.Rotation = -33.3333333;
            part.Price = -1250;
            part.Comment = "a\r\nb";
            part.WrlProtoWidth = 0.004f;
            part.SubType = number % GetSubTypeCount(part.Type, part.LibObjID);
            part.LineColor = part.Type == Type::Label ? 2 : 0x102030;
            part.AppearFill.Main.Color = number % 2 ? SwitchColorOff(0x405060) : 0x405060;
            if (part.Type == Type::Label)
                part.Font = CVxFontDef{"Arial", 7.3};
            if (part.Type == Type::Logo || part.LibObjID == kBillboard)
                part.AppearFill.Main.TexturePath = "http://vintora.example/logo.png";
            if (part.Type == Type::Table)
                part.SetTableSize(2, 3);
            SetAwkwardPayload(part, number);
            if (part.IsComplexObject()) {
                part.SubParts = {parts[0], parts[1]};
                part.RememberGroupStyle();
            }
        }
        return parts;
    }
};

/// The keys whose values differ between two saves of a project, in any section.
QSet<QByteArray> GetChangedKeys(const QByteArray& before, const QByteArray& after)
{
    const auto read = [](const QByteArray& text) {
        QHash<QPair<QByteArray, QByteArray>, QByteArray> values;
        QByteArray section;
        for (const QByteArray& line : text.split('\n')) {
            const int equals = line.indexOf('=');
            if (line.startsWith('['))
                section = line.trimmed();
            else if (equals > 0)
                values.insert({section, line.left(equals)}, line.mid(equals + 1));
        }
        return values;
    };
    const auto old = read(before);
    const auto now = read(after);
    QSet<QByteArray> changed;
    for (const auto* values : {&old, &now}) {
        for (auto entry = values->begin(); entry != values->end(); ++entry) {
            if (old.value(entry.key()) != now.value(entry.key()))
                changed.insert(entry.key().second);
        }
    }
    return changed;
}

TEST_F(ObjPropDialogTest, PlainOkChangesNothingButWhatTheKindRequires)
{
    // What the form shows fixed for the kind, a rotation within one turn, a label that fits its text and an opening
    // that sits in its wall.
    const QSet<QByteArray> required = {"Width",      "Height",           "Rotation",    "PosX",        "PosY",
                                       "SnapToWall", "FrontColorEnable", "AppearFront", "WallRotation"};
    for (EVxUnit unit : {EVxUnit::Centimetre, EVxUnit::Metre, EVxUnit::Inch}) {
        CVxProject project = MakeFurnishedHouse();
        project.Unit = unit;
        project.GetCurrentFloor().Parts[HousePart::kLabel].Font = CVxFontDef();
        for (const CVxPart& part : MakeAwkwardParts())
            project.GetCurrentFloor().AddPart(part);
        UseProject(project);
        const int count = doc.GetFloor().Parts.GetSlotCount();
        const QByteArray loaded = GetProjectText(doc.Project);
        for (int index = 0; index < count; ++index)
            Edit({index});
        const QSet<QByteArray> changed = GetChangedKeys(loaded, GetProjectText(doc.Project));
        EXPECT_TRUE(changed.contains("Height"));
        EXPECT_EQ(changed - required, QSet<QByteArray>()) << GetUnitKey(unit).c_str();

        const QByteArray before = GetProjectText(doc.Project);
        for (int index = 0; index < count; ++index) {
            SCOPED_TRACE(testing::Message() << GetUnitKey(unit) << ", slot " << index);
            Edit({index});
            Edit({index, (index + 1) % count, (index + 7) % count});
            ASSERT_EQ(GetProjectText(doc.Project), before);
        }
        doc.SelectAll();
        CVxObjPropDialog(doc.GetMultiSelectionReference(), true).accept();
        EXPECT_EQ(GetProjectText(doc.Project), before);
    }
}

TEST_F(ObjPropDialogTest, OkIsOneUndoStepAndCancelNone)
{
    const int box = Add(Type::Rectangle);
    CVxObjPropDialog cancelled(&PartAt(box), false);
    EXPECT_EQ(cancelled.windowTitle(), "Rectangle - Object Properties");
    TypeInto(cancelled, "EdWidth", "5");
    cancelled.reject();
    EXPECT_EQ(PartAt(box).Width, 100);

    Edit({box}, [](QDialog& dialog) {
        TypeInto(dialog, "EdRotation", "370");
        TypeInto(dialog, "EdPosX", "12.5");
        TypeInto(dialog, "edCaption", "ab");
        Child<QLineEdit>(dialog, "EdCaption").setCursorPosition(1);
        Child<QToolButton>(dialog, "BtnCaptionVars").menu()->actions().first()->trigger();
        TypeInto(dialog, "edID", "A\r\n1");
        TypeInto(dialog, "edPrice", "-0.125");
        SaveScreenshot(dialog, "object-rectangle");
        Child<QTabWidget>(dialog, "tabWidget").setCurrentIndex(1);
        SaveScreenshot(dialog, "object-description");
    });
    const CVxPart& part = PartAt(box);
    EXPECT_EQ(std::tuple(part.Rotation, part.Width, part.PosX, part.Price), std::tuple(10, 100, 12.5, -13));
    EXPECT_EQ(part.Caption, "a%AREA%b");
    EXPECT_EQ(part.CustomID, "A1");
    EXPECT_EQ(UndoAll(), 1);
}

TEST_F(ObjPropDialogTest, NumbersThatNoValueHoldsKeepTheValue)
{
    const std::pair<const char*, const char*> typed[] = {
        {"EdRotation", "inf"}, {"EdRotation", "nan"}, {"EdWidth", "1e400"},    {"EdPosX", "-inf"},
        {"edPrice", "1e12"},   {"edPrice", "-1e400"}, {"EdTableCols", "1e12"}, {"EdTableRows", "-5e9"},
    };
    CVxPart table = MakePart(Type::Table, {10, 10, 310, 110});
    table.SetTableSize(2, 3);
    table.Rotation = 33;
    table.Price = 500;
    const int index = AddPart(table);
    for (const auto& [field, text] : typed) {
        const QByteArray before = GetProjectText(doc.Project);
        Edit({index}, [&, &field = field, &text = text](QDialog& dialog) { TypeInto(dialog, field, text); });
        EXPECT_EQ(GetProjectText(doc.Project), before) << field << " " << text;
    }

    Edit({index}, [&](QDialog& dialog) { TypeInto(dialog, "EdRotation", "1e30"); });
    EXPECT_GE(PartAt(index).Rotation, 0);
    EXPECT_LT(PartAt(index).Rotation, 360);

    // A size of 0 from a file gives no proportions to keep.
    const int circle = Add(Type::Circle, 0, 0);
    Edit({circle}, [](QDialog& dialog) { TypeInto(dialog, "EdWidth", "150"); });
    EXPECT_EQ(PartAt(circle).Width, 150);
    EXPECT_TRUE(std::isfinite(PartAt(circle).Height));
}

TEST_F(ObjPropDialogTest, ANumberIsReadWholeOrRefusedByTheFieldsName)
{
    const std::optional<double> refused;
    const struct {
        const char* Field;
        const char* Name;
        const char* Typed;
        std::optional<double> German;
        std::optional<double> English;
    } cases[] = {
        {"EdWidth", "Width", "80,5", 80.5, 80.5},
        {"EdWidth", "Width", "1200.5", 1200.5, 1200.5},
        {"EdWidth", "Width", "1.299,50", 1299.5, refused},
        {"EdWidth", "Width", "1,299.50", refused, 1299.5},
        {"EdWidth", "Width", "80x", refused, refused},
        {"edPrice", "Price", "149,90", 149.9, 149.9},
        {"edPrice", "Price", "1.299,50", 1299.5, refused},
        {"edPrice", "Price", "1,299.50", refused, 1299.5},
        {"edPrice", "Price", "12,5,0", refused, refused},
        {"EdTableCols", "Table", "5", 5, 5},
        {"EdTableCols", "Table", "4,0", 4, 4},
        {"EdTableCols", "Table", "4 columns", refused, refused},
        {"EdRotation", "Rotation", "12,5", 12.5, 12.5},
        {"EdRotation", "Rotation", "1.5", 1.5, 1.5},
        {"EdRotation", "Rotation", "1.234,5", 154.5, refused},
        {"EdRotation", "Rotation", "45 deg", refused, refused},
    };
    const auto valueOf = [](const CVxPart& part, const std::string& field) {
        int down = 0, across = 0;
        part.GetTableSize(down, across);
        return field == "EdWidth"       ? part.Width
               : field == "edPrice"     ? part.Price / 100.0
               : field == "EdTableCols" ? double(across)
                                        : part.Rotation;
    };
    CVxPart table = MakePart(Type::Table, {0, 0, 300, 100});
    table.SetTableSize(2, 3);
    const int index = AddPart(table);
    const QLocale before;
    for (const QLocale& locale : {QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::English)}) {
        QLocale::setDefault(locale);
        for (const auto& row : cases) {
            const std::optional<double> expected = locale.language() == QLocale::German ? row.German : row.English;
            SCOPED_TRACE(locale.name().toStdString() + " " + row.Field + " " + row.Typed);
            const QByteArray project = GetProjectText(doc.Project);
            const size_t messages = helper.Messages.size();
            CVxObjPropDialog dialog(&PartAt(index), false);
            dialog.show();
            TypeInto(dialog, row.Field, row.Typed);
            ClickButton(dialog, QDialogButtonBox::Ok);
            if (expected) {
                EXPECT_FALSE(dialog.isVisible());
                EXPECT_DOUBLE_EQ(valueOf(PartAt(index), row.Field), *expected);
                EXPECT_EQ(UndoAll(), 1);
                continue;
            }
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(GetProjectText(doc.Project), project);
            EXPECT_EQ(helper.Messages.size(), messages + 1);
            if (helper.Messages.size() == messages)
                continue;
            const QString message = helper.Messages.back().Text.ToQString();
            EXPECT_TRUE(message.startsWith(row.Name)) << message.toStdString();
            EXPECT_TRUE(message.contains(row.Typed)) << message.toStdString();
            EXPECT_TRUE(Child<QLineEdit>(dialog, row.Field).hasSelectedText());
        }
    }
    QLocale::setDefault(before);
}

TEST_F(ObjPropDialogTest, SizesFollowTheRulesOfTheKind)
{
    const struct {
        Type Kind;
        const char* Field;
        double Width;
        double Height;
    } cases[] = {{Type::Rectangle, "EdWidth", 150, 100},
                 {Type::Circle, "EdWidth", 150, 150},
                 {Type::Logo, "EdWidth", 150, 50},
                 {Type::Window, "EdWidth", 150, 10},
                 {Type::Line, "EdHeight", 1, 150}};
    for (const auto& row : cases) {
        const int index = Add(row.Kind, 300, 100);
        Edit({index}, [&](QDialog& dialog) {
            for (const char* typed : {"1", "15", "150"})
                TypeInto(dialog, row.Field, typed);
            EXPECT_EQ(TextOf(dialog, "EdHeight").toDouble(), row.Height);
            EXPECT_EQ(Child<QWidget>(dialog, "EdWidth").isVisible(), row.Kind != Type::Line);
        });
        EXPECT_EQ(std::pair(PartAt(index).Width, PartAt(index).Height), std::pair(row.Width, row.Height));
    }
}

TEST_F(ObjPropDialogTest, OkAlwaysAppliesTheRulesOfTheKind)
{
    UseProject(MakeTwoRoomFlat()); // Its top wall runs along y = 0.
    const auto make = [](CVxPart part, bool snaps = false, bool opened = false, bool front = false) {
        part.SnapsToWall = snaps;
        part.Opened = opened;
        part.FrontColorEnable = front;
        return part;
    };
    CVxPart turned = make(MakePart(Type::Rectangle, {380, 40, 480, 100}), true, true, true);
    turned.Rotation = -30;
    CVxPart styled = MakePart(Type::Label, {20, 200, 60, 210}, "a label of\r\ntwo lines");
    styled.Font = CVxFontDef{"Arial", 20};
    styled.Rotation = -30;
    CVxPart bare = styled;
    bare.Font.reset();
    bare.PosX += 100;
    // What a label without a font of its own is drawn in.
    CVxPart inCaptionFont = bare;
    inCaptionFont.Font = doc.Project.CaptionFont;
    inCaptionFont.PosX += 100;

    constexpr double kFitted = -1; ///< To its text, which needs more room than it was stored with.
    const struct {
        const char* Name;
        CVxPart Part;
        double Width;
        double Height;
        double Rotation;
        bool Snaps;
        bool Opened;
        bool Front;
        bool FontAlone;       ///< For labels: whether it has a font after OK on it alone,
        bool FontAmongOthers; ///< and after OK on all the labels together, in the order of the rows.
    } rows[] = {
        {"window off its wall", make(MakePart(Type::Window, {300, -20, 420, 5})), 120, 10, 0, true, false, true, false,
         false},
        {"wall opening off its wall", make(MakeLibraryPart(LibObj::kWallOpening, {100, -20, 160, 5})), 60, 10, 0, true,
         false, false, false, false},
        {"circle", make(MakePart(Type::Circle, {20, 40, 120, 100})), 100, 100, 0, false, false, false, false, false},
        {"compass", make(MakePart(Type::Compass, {140, 40, 240, 100})), 100, 100, 0, false, false, false, false, false},
        {"round library object", make(MakeLibraryPart(26, {260, 40, 360, 100})), 100, 100, 0, false, false, false,
         false, false},
        {"line", make(MakePart(Type::Line, {20, 120, 25, 270})), 1, 150, 0, false, false, false, false, false},
        {"turned box with the flags of a door", turned, 100, 60, 330, false, false, false, false, false},
        {"door off its wall", make(MakePart(Type::Door, {60, 250, 140, 253}), false, true), 80, 3, 0, false, true,
         false, false, false},
        {"framed picture", make(MakeLibraryPart(LibObj::kFramedPicture, {300, 120, 360, 125})), 60, 5, 0, false, false,
         true, false, false},
        {"label with a font", styled, kFitted, kFitted, 330, false, false, false, true, true},
        {"label without a font", bare, kFitted, kFitted, 330, false, false, false, true, false},
        {"label in the caption font", inCaptionFont, kFitted, kFitted, 330, false, false, false, true, true},
    };
    const auto check = [&](const auto& row, const CVxPart& part, bool alone) {
        SCOPED_TRACE(testing::Message() << row.Name << (alone ? " alone" : " among others"));
        if (row.Part.Type == Type::Label) {
            EXPECT_EQ(part.Font.has_value(), alone ? row.FontAlone : row.FontAmongOthers);
            if (row.Part.Font) {
                EXPECT_EQ(part.Font, row.Part.Font);
            }
            EXPECT_GT(part.Width, row.Part.Width);
            EXPECT_GT(part.Height, row.Part.Height);
        } else {
            EXPECT_EQ(std::pair(part.Width, part.Height), std::pair(row.Width, row.Height));
            EXPECT_EQ(part.Opened, row.Opened);
            EXPECT_EQ(part.FrontColorEnable, row.Front);
        }
        EXPECT_EQ(part.Rotation, row.Rotation);
        EXPECT_EQ(part.SnapsToWall, row.Snaps);
        EXPECT_EQ(part.GetWallPosition() != -1, row.Snaps);
    };

    const std::function<void(QDialog&)> typeCaption = [](QDialog& dialog) {
        if (auto* text = dialog.findChild<QWidget*>("MmText"))
            text->setProperty("plainText", text->property("plainText").toString() + " ");
        else
            TypeInto(dialog, "EdCaption", "caption");
    };
    for (const auto& row : rows) {
        for (const auto& edit : {std::function<void(QDialog&)>(), typeCaption}) {
            const int index = AddPart(row.Part);
            Edit({index}, edit);
            check(row, PartAt(index), true);
            PartAt(index).Used = false;
        }
    }
    for (const bool labels : {false, true}) {
        std::vector<int> selection;
        for (const auto& row : rows) {
            if ((row.Part.Type == Type::Label) == labels)
                selection.push_back(AddPart(row.Part));
        }
        Edit(selection);
        int next = 0;
        for (const auto& row : rows) {
            if ((row.Part.Type == Type::Label) == labels)
                check(row, PartAt(selection[next++]), false);
        }
        if (labels) {
            // The first label has a font of its own, so the one without keeps none: it fits the font it is drawn in.
            const CVxPart& fitted = PartAt(selection[1]);
            EXPECT_EQ(std::pair(fitted.Width, fitted.Height),
                      std::pair(PartAt(selection[2]).Width, PartAt(selection[2]).Height));
        }
    }
}

TEST_F(ObjPropDialogTest, LargeFontsLeaveTheButtonsOnTheScreen)
{
    const QFont font = QApplication::font();
    QFont large = font;
    large.setPointSizeF(font.pointSizeF() * 1.8);
    QApplication::setFont(large);
    Edit({Add(Type::Door, 90, 10)}, [](QDialog& dialog) {
        const QRect screen = dialog.screen()->availableGeometry();
        const auto& buttons = Child<QWidget>(dialog, "buttonBox");
        EXPECT_LT(dialog.height(), screen.height());
        EXPECT_TRUE(screen.contains(QRect(buttons.mapToGlobal(QPoint()), buttons.size())));
        EXPECT_TRUE(Child<QWidget>(dialog, "ChkDoorframe").isVisible());
    });
    QApplication::setFont(font);
}

TEST_F(ObjPropDialogTest, APictureGivesItsProportions)
{
    const CVxTestFolder folder;
    QImage picture(40, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    helper.ImageToChoose = folder.Path("wide.png");
    ASSERT_TRUE(picture.save(helper.ImageToChoose->ToQString()));
    const int logo = Add(Type::Logo, 100, 100);
    Edit({logo}, [](QDialog& dialog) {
        ClickButton(dialog, "BtnSelectImage");
        TypeInto(dialog, "EdWidth", "200");
        EXPECT_EQ(TextOf(dialog, "EdHeight"), "50");
    });
    EXPECT_EQ(std::pair(PartAt(logo).Width, PartAt(logo).Height), std::pair(200.0, 50.0));
    EXPECT_TRUE(PartAt(logo).Picture);
}

TEST_F(ObjPropDialogTest, AFileThatIsNoPictureIsRefusedAloudAndTheOldOneStays)
{
    const CVxTestFolder folder;
    QImage picture(40, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const CVxString wide = folder.Path("wide.png");
    ASSERT_TRUE(picture.save(wide.ToQString()));
    const int logo = Add(Type::Logo, 100, 100);
    helper.ImageToChoose = wide;
    Edit({logo}, [](QDialog& dialog) { ClickButton(dialog, "BtnSelectImage"); });
    for (const auto& [kind, path] : WriteRefusedPictures(folder)) {
        SCOPED_TRACE(kind);
        helper.Messages.clear();
        helper.ImageToChoose = path;
        Edit({logo}, [](QDialog& dialog) {
            ClickButton(dialog, "BtnSelectImage");
            TypeInto(dialog, "EdWidth", "200");
            EXPECT_EQ(TextOf(dialog, "EdHeight"), "50") << "the proportions of the old picture";
        });
        ASSERT_EQ(helper.Messages.size(), 1u);
        EXPECT_EQ(helper.Messages[0].Text, "This file is no picture:\n" + path);
        EXPECT_EQ(PartAt(logo).AppearFill.Main.TexturePath.GetFileName(), "wide.png");
        EXPECT_TRUE(PartAt(logo).Picture);
    }
}

TEST_F(ObjPropDialogTest, TheSideEditorsObjectsShowTheirPlanValues)
{
    const int box = AddBox({100, 100, 180, 130});
    Select({box});
    ASSERT_TRUE(doc.SetSideEditing(true, false, EVxViewSide::Left));
    Edit({0}, [](QDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, "EdWidth"), "80");
        EXPECT_EQ(TextOf(dialog, "EdHeight"), "30");
        TypeInto(dialog, "EdZHeight", "45");
    });
    ASSERT_TRUE(doc.SetSideEditing(false));
    EXPECT_NEAR(PartAt(box).ZHeight, 45, 1e-6);
    EXPECT_NEAR(PartAt(box).PosY, 100, 1e-6);
}

TEST_F(ObjPropDialogTest, HalfTypedCountsDropNoCells)
{
    CVxPart table = MakePart(Type::Table, {0, 0, 300, 100});
    table.SetTableSize(1, 3);
    table.SubParts.back().Caption = "kept";
    CVxObjPropDialog dialog(&table, false);
    for (const char* typed : {"1", "12"})
        TypeInto(dialog, "EdTableCols", typed);
    ASSERT_EQ(dialog.GetWorkingPart().SubParts.size(), 12u);
    EXPECT_EQ(dialog.GetWorkingPart().SubParts[2].Caption, "kept");
    SaveScreenshot(dialog, "object-table");
}

TEST_F(ObjPropDialogTest, SeveralObjectsTakeOnlyWhatWasChanged)
{
    const int a = Add(Type::Rectangle, 100);
    const int b = Add(Type::Ellipse, 200);
    const int label = Add(Type::Label);
    PartAt(b).Caption = "b";
    PartAt(b).LineColor = SwitchColorOff(0xFF);
    PartAt(b).AppearFill.Main.Color = SwitchColorOff(PartAt(a).AppearFill.Main.Color);
    PartAt(label).LineColor = 2;
    Edit({a, b, label}, [&](QDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, "EdWidth"), "");
        EXPECT_EQ(TextOf(dialog, "EdCaption"), "?");
        EXPECT_EQ(Child<QCheckBox>(dialog, "ChkLine").checkState(), Qt::PartiallyChecked);
        SaveScreenshot(dialog, "object-several");
        TypeInto(dialog, "EdWidth", "70");
        Pick(dialog, "ImgColor", [](CVxColorPickData& data) { data.Color = 0x123456; });
        Pick(dialog, "ImgFill", [](CVxColorPickData& data) { data.Appearance.Main.Transparency = 40; });
    });
    for (int index : {a, b}) {
        EXPECT_EQ(PartAt(index).Width, 70);
        EXPECT_EQ(PartAt(index).LineColor, 0x123456u);
        EXPECT_EQ(PartAt(index).AppearFill.Main.Transparency, 40);
        EXPECT_EQ(IsColorOff(PartAt(index).AppearFill.Main.Color), index == b);
    }
    EXPECT_EQ(PartAt(b).Caption, "b");
    EXPECT_EQ(PartAt(label).LineColor, 2u);
}

TEST_F(ObjPropDialogTest, VariantsGoOnlyToObjectsThatHaveThem)
{
    const auto clickCell = [](QPoint at, QSize grid, const char* name) {
        return [=](QDialog& dialog) {
            auto& image = Child<QWidget>(dialog, "ThumbImage");
            EXPECT_EQ(image.size(), grid * 100);
            SaveScreenshot(dialog, name);
            for (QEvent::Type type : {QEvent::MouseMove, QEvent::MouseButtonPress}) {
                QMouseEvent event(type, at, Qt::LeftButton, Qt::LeftButton, {});
                QApplication::sendEvent(&image, &event);
            }
        };
    };
    UseProject(MakeFurnishedHouse());
    Edit({HousePart::kDoor, HousePart::kBox}, [&](QDialog& dialog) {
        const CVxDialogAnswers answers(
            {clickCell({150, 150}, {5, 4}, "variants-door"), clickCell({250, 50}, {3, 3}, "variants-handle")});
        ClickButton(dialog, "BtnSubType");
        ClickButton(dialog, "BtnDoorHandleType");
        EXPECT_EQ(TextOf(dialog, "LbSubType"), "Appearance: 7/20");
        EXPECT_EQ(TextOf(dialog, "LbDoorHandleType"), "Handle type: 3/9");
        SaveScreenshot(dialog, "object-door");
    });
    EXPECT_EQ(PartAt(HousePart::kDoor).SubType, 6);
    EXPECT_EQ(PartAt(HousePart::kBox).SubType, 0);

    Edit({HousePart::kWindow}, [&](QDialog& dialog) {
        const CVxDialogAnswers beyondTheLast({clickCell({550, 450}, {6, 5}, "variants-window")});
        ClickButton(dialog, "BtnSubType");
        EXPECT_EQ(TextOf(dialog, "LbSubType"), "Appearance: 1/27");
        SaveScreenshot(dialog, "object-window");
    });
}

TEST_F(ObjPropDialogTest, ALockedGroupOpensOnlyWithItsPasswordOrTheMasterText)
{
    const int group = Add(Type::ComplexObject);
    const auto click = [&](const QString& password) {
        Edit({group}, [&](QDialog& dialog) {
            const CVxDialogAnswers answers({Password(password)});
            ClickButton(dialog, "ChkLockGroup");
        });
        return PartAt(group).Locked.testFlag(EVxPartLock::Ungroup);
    };
    EXPECT_TRUE(click("secret"));
    EXPECT_EQ(PartAt(group).UnlockPassword, HashPassword("secret"));
    EXPECT_TRUE(click("Secret"));
    EXPECT_TRUE(click(""));
    EXPECT_EQ(helper.Messages.at(1).Text, "Invalid password");
    EXPECT_FALSE(click("secret"));

    const int other = Add(Type::ComplexObject);
    for (const auto& [index, password] : {std::pair(group, "a"), std::pair(other, "b")}) {
        PartAt(index).Locked.setFlag(EVxPartLock::Ungroup);
        PartAt(index).UnlockPassword = HashPassword(password);
    }
    Edit({group, other}, [&](QDialog& dialog) {
        const CVxDialogAnswers answers({Password("a")});
        ClickButton(dialog, "ChkLockGroup");
    });
    EXPECT_EQ(helper.Messages.size(), 2u); // Each object's own password is checked on OK.
    EXPECT_FALSE(PartAt(group).Locked.testFlag(EVxPartLock::Ungroup));
    EXPECT_TRUE(PartAt(other).Locked.testFlag(EVxPartLock::Ungroup));
    PartAt(group) = PartAt(other);

    options.MasterUnlockDigest = HashPassword("master");
    EXPECT_TRUE(click("other"));
    EXPECT_TRUE(click(HashPassword("master").ToQString()));
    EXPECT_FALSE(click("master"));
    EXPECT_TRUE(PartAt(group).UnlockPassword.IsEmpty());
}

TEST_F(ObjPropDialogTest, TerrainLevelIsTakenWhereTheObjectStands)
{
    doc.Project.Terrain.Points = {{0, 0, 0}, {1000, 0, 100}, {0, 1000, 0}, {1000, 1000, 100}};
    const int a = AddBox({450, 100, 550, 200});
    Edit({a, AddBox({700, 300, 800, 400})}, [](QDialog& dialog) {
        dialog.grab();
        ClickButton(dialog, "BtnZTerrain");
    });
    EXPECT_NEAR(PartAt(a).PosZ, 50, 1);
}

TEST_F(ObjPropDialogTest, SaveToLibraryStoresTheFirstObjectInCentimetres)
{
    doc.Library.ReloadUserLib();
    doc.Project.Unit = EVxUnit::Metre;
    const CVxTestFolder folder;
    const int a = Add(Type::Rectangle, 2, 1);
    PartAt(a).SoundClip = doc.Project.CopyIntoWorkFolder(folder.Write("bell.wav", "ding"));
    PartAt(a).CustomID = "first";
    PartAt(a).EmissiveColor = 9;
    Edit({a, Add(Type::Rectangle)}, [&](QDialog& dialog) {
        const auto name = [](QDialog& prompt) {
            TypeInto(prompt, "EdName", "Bench");
            prompt.accept();
        };
        const CVxDialogAnswers answers({name, name});
        ClickButton(dialog, "BtnSaveUserLib");
        const CVxDiskLimit fullDisk(10);
        ClickButton(dialog, "BtnSaveUserLib");
    });
    EXPECT_EQ(helper.Messages.size(), 1u);
    EXPECT_EQ(doc.Library.GetObjectsOfUserPage(0).size(), 1u);

    doc.Project.ClearWorkFolder();
    doc.Library.ReloadUserLib();
    const CVxPart& object = doc.Library.Parts.at(doc.Library.FindObjectByCaption("Bench"));
    EXPECT_EQ(std::tuple(object.Width, object.EmissiveColor), std::tuple(200, 9));
    EXPECT_EQ(object.CustomID, "first");
    EXPECT_EQ(ReadFileBytes(object.SoundClip), "ding");
}

TEST_F(ObjPropDialogTest, LibraryModeWritesIntoTheObjectAlone)
{
    CVxPart object = MakePart(Type::MeasLine, {0, 0, 10, 100});
    object.Rotation = 90;
    QApplication::setLayoutDirection(Qt::RightToLeft);
    CVxObjPropDialog dialog(&object, false);
    dialog.LibraryMode = true;
    dialog.ApplyToDocument = false;
    dialog.show();
    SaveScreenshot(dialog, "object-library-rtl");
    EXPECT_EQ(TextOf(dialog, "LbPosX"), ":x");
    QApplication::setLayoutDirection(Qt::LeftToRight);
    EXPECT_FALSE(Child<QWidget>(dialog, "EdRotation").isEnabled());
    EXPECT_FALSE(Child<QWidget>(dialog, "BtnSaveUserLib").isVisible());
    TypeInto(dialog, "EdHeight", "80");
    dialog.accept();
    EXPECT_EQ(std::pair(object.Height, object.Rotation), std::pair(80.0, 90.0));
    EXPECT_FALSE(doc.CanUndo());
}

TEST_F(ObjPropDialogTest, TheAdvancedDialogGivesTheObjectThePrototypesSize)
{
    const int box = Add(Type::Rectangle, 10, 10);
    Edit({box}, [](QDialog& dialog) {
        const CVxDialogAnswers answers({[](QDialog& advanced) {
            TypeInto(advanced, "EdWrlHeight", "0.5");
            TypeInto(advanced, "EdWrlZHeight", "1.8");
            TypeInto(advanced, "EdEmission", "300");
            TypeInto(advanced, "EdShininess", "12.9");
            ClickButton(advanced, "BtnWrlSizeCopyToObject");
            advanced.accept();
        }});
        ClickButton(dialog, "BtnAdvanced");
    });
    const CVxPart& part = PartAt(box);
    EXPECT_EQ(std::tuple(part.Width, part.Height, part.ZHeight), std::tuple(100, 50, 180));
    EXPECT_EQ(std::tuple(part.WrlProtoHeight, part.EmissiveColor, part.MatShininess), std::tuple(1.8f, 0, 12));
}

TEST_F(ObjPropDialogTest, LabelsTakeTheirTextAndKeepTheirFonts)
{
    const int bare = Add(Type::Label, 1, 1);
    const int styled = Add(Type::Label, 1, 1);
    const CVxFontDef font{"Arial", 30, true};
    PartAt(styled).Font = font;
    PartAt(bare).Caption = PartAt(styled).Caption = "a\r\nb";
    Edit({bare, styled}, [&](QDialog& dialog) {
        auto& text = Child<QWidget>(dialog, "MmText");
        EXPECT_EQ(text.property("plainText").toString(), "a\nb");
        text.setProperty("plainText", "one\ntwo\nthree");
        TypeInto(dialog, "EdRotation", "-30");
        Pick(dialog, "ImgFill", [](CVxColorPickData& data) { data.Color = 0x80FFFF; });
        SaveScreenshot(dialog, "label");
    });
    EXPECT_EQ(PartAt(styled).Font, font);
    EXPECT_EQ(PartAt(styled).Caption, "one\r\ntwo\r\nthree");
    EXPECT_EQ(PartAt(styled).Rotation, 330);
    EXPECT_EQ(PartAt(styled).AppearFill.Main.Color, 0x80FFFFu);
    EXPECT_TRUE(PartAt(bare).Font);
    EXPECT_GT(PartAt(styled).Height, 2 * PartAt(bare).Height);
}

TEST_F(ObjPropDialogTest, TheFrameThicknessIsOpenOnlyWhileTheFrameIsTicked)
{
    const int framed = Add(Type::Door, 90, 10);
    const int bare = Add(Type::Door, 90, 10);
    PartAt(framed).Doorframe = true;
    PartAt(bare).Doorframe = false;
    const auto thicknessOpen = [&](std::initializer_list<int> selection, int clicks) {
        bool open = false;
        Edit(selection, [&](QDialog& dialog) {
            for (int click = 0; click < clicks; ++click)
                ClickButton(dialog, "ChkDoorframe");
            open = Child<QWidget>(dialog, "EdThickness").isEnabled();
            EXPECT_EQ(Child<QWidget>(dialog, "ImgFrontColor").isEnabled(), open);
        });
        return open;
    };
    EXPECT_TRUE(thicknessOpen({framed}, 0));
    EXPECT_FALSE(thicknessOpen({bare}, 0));
    EXPECT_FALSE(thicknessOpen({framed, bare}, 0)); // The frames differ.
    EXPECT_TRUE(thicknessOpen({framed, bare}, 1));
}

TEST_F(ObjPropDialogTest, TheFillColourShownAgainLeavesTheFillsOnOrOff)
{
    const int on = Add(Type::Rectangle);
    const int off = Add(Type::Rectangle);
    PartAt(on).AppearFill.Main.Color = 0x405060;
    PartAt(off).AppearFill.Main.Color = SwitchColorOff(0x102030);
    Edit({on, off}, [&](QDialog& dialog) {
        ASSERT_EQ(Child<QCheckBox>(dialog, "ChkFill").checkState(), Qt::PartiallyChecked);
        Pick(dialog, "ImgFill", [](CVxColorPickData& data) { data.Color = data.Appearance.Main.Color = 0x405060; });
        EXPECT_EQ(Child<QCheckBox>(dialog, "ChkFill").checkState(), Qt::PartiallyChecked);
    });
    EXPECT_EQ(PartAt(on).AppearFill.Main.Color, 0x405060u);
    EXPECT_TRUE(IsColorOff(PartAt(off).AppearFill.Main.Color));
}

TEST_F(ObjPropDialogTest, ALockSetInThisRunOpensWithItsPasswordAndTheFrontFollowsTheFill)
{
    const int group = Add(Type::ComplexObject);
    Edit({group}, [&](QDialog& dialog) {
        const CVxDialogAnswers answers({Password("abc"), Password("abc")});
        ClickButton(dialog, "ChkLockGroup");
        ClickButton(dialog, "ChkLockGroup");
        EXPECT_EQ(Child<QCheckBox>(dialog, "ChkLockGroup").checkState(), Qt::Unchecked);
    });
    EXPECT_FALSE(PartAt(group).Locked.testFlag(EVxPartLock::Ungroup));
    EXPECT_TRUE(helper.Messages.empty());

    const int box = AddBox({0, 0, 100, 100});
    PartAt(box).AppearFill.Main.Color = SwitchColorOff(0x405060);
    Edit({box}, [&](QDialog& dialog) {
        auto& front = Child<QCheckBox>(dialog, "ChkFrontColor");
        front.setChecked(false);
        Pick(dialog, "ImgFill", [](CVxColorPickData& data) { data.Color = data.Appearance.Main.Color = 0x405060; });
        EXPECT_EQ(Child<QCheckBox>(dialog, "ChkFill").checkState(), Qt::Unchecked);
        Pick(dialog, "ImgFill", [](CVxColorPickData& data) { data.Color = data.Appearance.Main.Color = 0x112233; });
        EXPECT_EQ(Child<QCheckBox>(dialog, "ChkFill").checkState(), Qt::Checked);
        EXPECT_EQ(Child<CVxColorPickerLabel>(dialog, "ImgFrontColor").Color, 0x112233u);
        Pick(dialog, "ImgTextColor", [](CVxColorPickData&) {});
        EXPECT_EQ(Child<QCheckBox>(dialog, "ChkTextColor").checkState(), Qt::Checked);
    });
}

} // namespace
