#include "app/MainMenus.h"
#include "dialogs/output/ShoppingCart.h"
#include "library/TextureLibrary.h"
#include "model/rooms/RoomModel.h"
#include "support/MainWindowTest.h"

#include <QAction>
#include <QMenu>

#include <algorithm>
#include <cmath>

namespace {

/// What a sample holds at least. Each is the first thing that someone sees of the program, so it is furnished.
struct SampleContents {
    const char* Title; ///< In the samples menu.
    int Floors;
    int Rooms;   ///< Of all floors, each named and with a textured floor.
    int Objects; ///< Of all floors, labels and dimension lines among them.
    int Viewpoints;
    int Products = 0; ///< Rows of the shopping cart, each with the area that it covers.
};

const SampleContents kSamples[] = {
    {"House with Garden", 2, 8, 100, 5},
    {"Kitchen", 1, 1, 30, 2, 3},
    {"Office", 1, 3, 80, 3},
    {"Sample", 1, 4, 70, 4},
};

/// Collects what Qt and the program report through Qt's messages, from warnings up, while it lives.
class CQtWarnings {
public:
    CQtWarnings() : m_previous(qInstallMessageHandler(&CQtWarnings::Record)) { Texts().clear(); }
    ~CQtWarnings() { qInstallMessageHandler(m_previous); }
    static std::vector<std::string>& Texts()
    {
        static std::vector<std::string> texts;
        return texts;
    }

private:
    static void Record(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (type != QtDebugMsg && type != QtInfoMsg)
            Texts().push_back(text.toStdString());
    }

    QtMessageHandler m_previous;
};

/// The walls that a part's footprint reaches into, shrunk by a centimetre so that touching a face does not count.
/// Its outline is followed in steps shorter than any wall is thick, so that a wall crossing an edge between two
/// corners counts too.
std::vector<int> FindWallsCrossed(const CVxFloor& floor, const CVxPart& part)
{
    constexpr double kStep = 2;
    const CVxCorners corners = part.ComputeCorners();
    const CVxPoint centre = (corners[0] + corners[2]) / 2;
    std::vector<CVxPoint> outline;
    for (size_t index = 0; index < corners.size(); ++index) {
        const CVxPoint from = corners[index] + (centre - corners[index]).Normalized();
        const CVxPoint& next = corners[(index + 1) % corners.size()];
        const CVxPoint to = next + (centre - next).Normalized();
        const int steps = std::max(1, static_cast<int>(std::ceil(from.DistanceTo(to) / kStep)));
        for (int step = 0; step < steps; ++step)
            outline.push_back(from + (to - from) * (static_cast<double>(step) / steps));
    }
    std::vector<int> crossed;
    for (int wall = 0; wall < floor.Walls.WallCount(); ++wall) {
        const auto inWall = [&](const CVxPoint& point) {
            return floor.Walls.Walls[wall].ContainsPoint(point.x, point.y, 1);
        };
        if (std::any_of(outline.begin(), outline.end(), inWall))
            crossed.push_back(wall);
    }
    return crossed;
}

void ExpectFurnishedSensibly(const CVxProject& project, const SampleContents& sample)
{
    int rooms = 0;
    int objects = 0;
    for (int index = 0; index < project.GetFloorCount(); ++index) {
        const CVxFloor& floor = project.Floors[index];
        CVxRoomModel model;
        model.Rebuild(floor, project.Unit);
        for (const CVxRoom& room : model.Rooms) {
            EXPECT_FALSE(room.Name.IsEmpty()) << "a room of floor " << index << " has no name";
            EXPECT_TRUE(room.FloorAppear.Main.HasTexture()) << room.Name.ToQString().toStdString();
        }
        rooms += static_cast<int>(model.Rooms.size());

        const double wallHeight = floor.Walls.GetMaxHeight();
        for (const CVxPart& part : floor.Parts) {
            if (!part.Used)
                continue;
            ++objects;
            const std::string what = GetPartTypeDisplayName(part.Type, part.LibObjID).ToQString().toStdString();
            if (part.IsOfKind(EVxPartKind::DoorOrWindow) && part.SnapsToWall) {
                EXPECT_GE(part.GetWallPosition(), 0) << what << " is in no wall";
            } else if (part.IsOfKind(EVxPartKind::ShownIn3D) && part.PosZ < wallHeight) {
                EXPECT_THAT(FindWallsCrossed(floor, part), testing::IsEmpty()) << what << " reaches into a wall";
            }
        }
    }
    EXPECT_EQ(project.GetFloorCount(), sample.Floors);
    EXPECT_GE(rooms, sample.Rooms);
    EXPECT_GE(objects, sample.Objects);
    EXPECT_GE(static_cast<int>(project.Viewpoints.Items.size()), sample.Viewpoints);

    CVxShoppingCart cart(CVxTextureLibrary::GetInstance(), project.GetAreaUnit());
    cart.Collect(project);
    EXPECT_EQ(static_cast<int>(cart.GetItems().size()), sample.Products);
    for (const CVxCartItem& product : cart.GetItems()) {
        EXPECT_TRUE(product.HasQuantity && product.Quantity > 1) << product.SortText.ToQString().toStdString();
        EXPECT_FALSE(product.Item->Link.IsEmpty());
    }
}

class Samples : public CVxMainWindowTest {};

TEST_F(Samples, EachOpensFromTheMenuWithoutWarningsFurnishedAndSavesBackUnchanged)
{
    Start();
    const QList<QAction*> entries = window->GetMenus().Samples->actions();
    ASSERT_EQ(entries.size(), int(std::size(kSamples)));
    for (size_t index = 0; index < std::size(kSamples); ++index) {
        const SampleContents& sample = kSamples[index];
        SCOPED_TRACE(sample.Title);
        ASSERT_EQ(entries[int(index)]->text().toStdString(), sample.Title);
        const CVxString path = doc->GetSamplesFolder() + "/" + sample.Title + ".vnp";
        {
            const CQtWarnings warnings;
            const CVxDialogAnswers noMessages({});
            entries[int(index)]->trigger();
            EXPECT_THAT(CQtWarnings::Texts(), testing::IsEmpty());
        }
        EXPECT_TRUE(doc->FilePath.IsEmpty()) << "a sample opens untitled";
        EXPECT_FALSE(doc->Project.IsModified());
        ExpectFurnishedSensibly(doc->Project, sample);

        const CVxString copy = folder.Path("copy.vnp");
        ASSERT_TRUE(doc->Project.SaveToFile(copy));
        EXPECT_TRUE(ReadFileBytes(copy) == ReadFileBytes(path)) << "saved back, it differs from the file";
    }
}

} // namespace
