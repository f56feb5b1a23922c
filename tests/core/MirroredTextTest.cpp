#include "foundation/graphics/QtDC.h"
#include "support/DocumentTest.h"
#include "support/HouseBuilder.h"

#include <QImage>
#include <QPainter>

namespace {

constexpr char kCaption[] = "Pantry";

/// Notes the angle of the font in which the caption is drawn, each time it is.
class CTextAngles : public CVxQtDC {
public:
    void SetFont(const CVxFontDef& font) override
    {
        m_angle = font.Angle;
        CVxQtDC::SetFont(font);
    }
    void DrawText(const CVxString& text, CVxIntRect& rect, EVxTextFlags flags, uint32_t color) override
    {
        Note(text, flags);
        CVxQtDC::DrawText(text, rect, flags, color);
    }
    void TextOut(const CVxString& text, int x, int y, EVxTextAlign align, uint32_t color) override
    {
        Note(text, {});
        CVxQtDC::TextOut(text, x, y, align, color);
    }

    std::vector<double> Angles;

private:
    void Note(const CVxString& text, EVxTextFlags flags)
    {
        if (text == kCaption && !flags.testFlag(EVxTextFlag::MeasureOnly))
            Angles.push_back(NormalizeAngle(m_angle));
    }

    double m_angle = 0;
};

/// A label, or a table of one cell, and a plain box on the same place, so that the box shows where the text's box
/// must go.
std::vector<CVxPart> MakeTextOnBox(EVxPartType type, const CVxRect& place, double rotation)
{
    std::vector<CVxPart> parts{MakePart(type, place, kCaption), MakePart(EVxPartType::Rectangle, place)};
    if (type == EVxPartType::Table) {
        parts[0].Caption.Empty();
        parts[0].SetTableSize(1, 1);
        parts[0].SubParts[0].Caption = kCaption;
    }
    parts[1].AppearFill.Main.Color = SwitchColorOff(kColorWhite); // So that it hides no text.
    for (CVxPart& part : parts)
        part.SetRotation(rotation);
    return parts;
}

/// The middle of a part's box in the frame that holds it.
CVxPoint GetMiddle(const CVxPart& part)
{
    return part.GetBoundingRect().Center();
}

enum class EWay { Plan, GroupOnPlan, GroupSelected };

class MirroredText : public CVxDocumentTest {
protected:
    std::vector<double> DrawAndReadAngles()
    {
        QImage image(700, 500, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        CTextAngles dc;
        dc.Attach(&painter);
        doc.PaintPlan(dc, 0, 0, {0, 0, image.width(), image.height()}, {});
        return dc.Angles;
    }

    /// Mirrors the text and a box on its place, and finds the text on the box, turned to -r and drawn so.
    void ExpectReadable(EVxPartType type, EWay way, bool vertical, double rotation)
    {
        const std::string name = std::to_string(int(type)) + " " + std::to_string(int(way)) +
                                 (vertical ? " vertically at " : " at ") + std::to_string(rotation);
        UseProject(MakeTwoRoomFlat());
        std::vector<CVxPart> parts = MakeTextOnBox(type, {250, 100, 450, 200}, rotation);
        int group = -1;
        if (way == EWay::Plan) {
            for (const CVxPart& part : parts)
                AddPart(part);
        } else {
            // The members' frame is in thousandths of the group's width.
            CVxPart complex = MakePart(EVxPartType::ComplexObject, {0, 0, 500, 300});
            complex.SubParts = parts;
            group = AddPart(complex);
        }

        if (way == EWay::GroupSelected) {
            Select({group});
            doc.ExecuteCommand(vertical ? EVxCommand::MirrorVertically : EVxCommand::MirrorHorizontally);
        } else {
            doc.MirrorProject(vertical);
        }

        const double turned = NormalizeAngle(-rotation);
        if (way == EWay::Plan) {
            EXPECT_EQ(PartAt(0).Rotation, turned) << name;
            // Each corner goes to the project's precision, whole centimetres.
            EXPECT_LT(GetMiddle(PartAt(0)).DistanceTo(GetMiddle(PartAt(1))), 0.75) << name;
        } else {
            const CVxPart& mirrored = PartAt(group);
            EXPECT_EQ(NormalizeAngle(mirrored.Rotation + mirrored.SubParts[0].Rotation), turned) << name;
            EXPECT_NEAR(GetMiddle(mirrored.SubParts[0]).DistanceTo(GetMiddle(mirrored.SubParts[1])), 0, 1e-9) << name;
        }
        const std::vector<double> angles = DrawAndReadAngles();
        ASSERT_EQ(angles.size(), 1) << name;
        EXPECT_NEAR(angles[0], turned, 1e-9) << name;
    }
};

TEST_F(MirroredText, LabelsAndTablesReadFromLeftToRightAfterEveryMirror)
{
    struct Case {
        EWay way;
        bool vertical;
        double rotation;
    };
    const Case cases[] = {
        {EWay::Plan, false, 0},         {EWay::Plan, true, 0},           {EWay::Plan, false, 30},
        {EWay::Plan, true, 30},         {EWay::GroupOnPlan, false, 0},   {EWay::GroupOnPlan, true, 0},
        {EWay::GroupOnPlan, true, 30},  {EWay::GroupOnPlan, false, 330}, {EWay::GroupSelected, false, 0},
        {EWay::GroupSelected, true, 0}, {EWay::GroupSelected, true, 30}, {EWay::GroupSelected, false, 330},
    };
    for (const EVxPartType type : {EVxPartType::Label, EVxPartType::Table}) {
        for (const Case& test : cases)
            ExpectReadable(type, test.way, test.vertical, test.rotation);
    }
}

} // namespace
