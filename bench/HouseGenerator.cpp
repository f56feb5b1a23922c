#include "bench/HouseGenerator.h"

#include "library/UserLibrary.h"
#include "model/parts/PartSlots.h"
#include "model/rooms/RoomModel.h"

#include <QDir>
#include <QImage>

#include <random>

namespace {

constexpr double kThickness = CVxFloor::kDefaultWallThickness;
constexpr double kHalf = kThickness / 2;
constexpr double kDoorWidth = 84;
constexpr double kWindowWidth = 120;
constexpr double kMargin = 200;

enum class ERoomKind { Hall, Living, Bedroom, Kitchen, Bathroom, Study };

struct RoomKind {
    ERoomKind Kind;
    const char* Name;
    const char* Texture;                ///< Under the program's textures folder.
    std::vector<const char*> Furniture; ///< Placed in this order, along the walls and then in the middle.
};

// clang-format off
const std::vector<RoomKind> kRoomKinds = {
    {ERoomKind::Hall, "Hall", "stone/terrazzo.jpg",
     {"Coat stand", "Shelf unit", "Potted plant", "Framed picture", "Wall lamp", "Flower pot"}},
    {ERoomKind::Living, "Living room", "floor/oak-planks.jpg",
     {"Three-seat sofa", "Bookcase", "Television", "Shelf unit", "Armchair", "Armchair", "Floor lamp", "Potted plant",
      "Rug", "Coffee table", "Side table", "Table lamp", "Vase", "Pendant lamp", "Framed picture"}},
    {ERoomKind::Bedroom, "Bedroom", "floor/walnut-planks.jpg",
     {"Bedside cabinet", "Double bed", "Bedside cabinet", "Wardrobe", "Chest of drawers", "Mirror", "Table lamp",
      "Table lamp", "Pendant lamp", "Flower pot", "Chest of two drawers", "Floor lamp", "Framed picture", "Wall clock",
      "Potted plant", "Coat stand"}},
    {ERoomKind::Kitchen, "Kitchen", "stone/slate.jpg",
     {"Built-in fridge-freezer", "Base unit with two doors", "Sink unit", "Built-in dishwasher", "Built-in oven",
      "Base unit with four drawers", "Electric hob", "Chimney hood", "Wall unit with two doors", "Dining table",
      "Chair", "Chair", "Chair", "Chair", "Pendant lamp", "Coffee maker"}},
    {ERoomKind::Bathroom, "Bathroom", "stone/white-marble.jpg",
     {"Bathtub", "Washbasin", "Toilet", "Towel radiator", "Mirror cabinet", "Toilet roll holder", "Dome lamp",
      "Waste bin", "Wall lamp", "Round mirror", "Flower pot", "Vase", "Tray", "Drinking glass", "Mug"}},
    {ERoomKind::Study, "Study", "floor/beech-strips.jpg",
     {"Desk", "Bookcase", "Bookcase", "Printer", "Office chair", "Monitor", "Keyboard", "Computer", "Desk lamp",
      "Waste bin", "Telephone", "Shelf unit", "Floor lamp", "Potted plant", "Wall clock", "Framed picture"}},
};
// clang-format on

const RoomKind& KindOf(ERoomKind kind)
{
    return *std::find_if(kRoomKinds.begin(), kRoomKinds.end(), [&](const RoomKind& k) { return k.Kind == kind; });
}

/// A room is a run of cells of one row of the block.
struct CellRun {
    int Row;
    int First;
    int Last;
};

/// The block of one floor: columns and rows of cells, every third row a corridor.
class CFloorLayout {
public:
    CFloorLayout(int rows, int columns, std::mt19937& random) : m_rows(rows)
    {
        std::uniform_int_distribution<int> width(0, 3);
        for (int c = 0; c <= columns; ++c)
            X.push_back(c == 0 ? kMargin : X.back() + 300 + 60 * width(random));
        for (int r = 0; r <= rows; ++r)
            Y.push_back(r == 0 ? kMargin : Y.back() + (IsCorridor(r - 1) ? 160 : 360 + 50 * width(random)));
        Open.assign(rows, std::vector<bool>(columns + 1, false));
        std::bernoulli_distribution merge(0.3);
        for (int r = 0; r < rows; ++r) {
            for (int c = 1; c < columns; ++c)
                Open[r][c] = IsCorridor(r) ? c % 4 != 0 : merge(random);
        }
    }

    bool IsCorridor(int row) const { return m_rows > 2 && row % 3 == 2 && row != m_rows - 1; }
    int Columns() const { return static_cast<int>(X.size()) - 1; }
    int Rows() const { return m_rows; }
    bool HasVertical(int row, int line) const { return !Open[row][line]; }
    /// Whether a wall meets the horizontal line `line` at column line `c` from above or below.
    bool IsJunction(int line, int c) const
    {
        if (c == 0 || c == Columns())
            return true;
        return (line > 0 && HasVertical(line - 1, c)) || (line < m_rows && HasVertical(line, c));
    }

    std::vector<CellRun> Rooms() const
    {
        std::vector<CellRun> rooms;
        for (int r = 0; r < m_rows; ++r) {
            int first = 0;
            for (int c = 1; c <= Columns(); ++c) {
                if (HasVertical(r, c)) {
                    rooms.push_back({r, first, c - 1});
                    first = c;
                }
            }
        }
        return rooms;
    }

    int CountWalls() const
    {
        int count = 0;
        for (int line = 0; line <= m_rows; ++line) {
            for (int c = 1; c <= Columns(); ++c)
                count += IsJunction(line, c);
        }
        for (int r = 0; r < m_rows; ++r) {
            for (int c = 0; c <= Columns(); ++c)
                count += HasVertical(r, c);
        }
        return count;
    }

    std::vector<double> X;
    std::vector<double> Y;
    std::vector<std::vector<bool>> Open; ///< Per row and column line: no wall there.

private:
    int m_rows;
};

CFloorLayout MakeLayout(int targetWalls, std::mt19937& random)
{
    const int rows = std::max(2, static_cast<int>(std::lround(std::sqrt(targetWalls / 3.5))));
    const std::mt19937 start = random;
    for (int columns = 2;; ++columns) {
        random = start;
        CFloorLayout layout(rows, columns, random);
        if (layout.CountWalls() >= targetWalls)
            return layout;
    }
}

void AddWall(CVxFloor& floor, double x1, double y1, double x2, double y2)
{
    floor.Walls.AddWall().Set(x1, y1, x2, y2, EVxWallAlignment::Centre, kThickness, CVxFloor::kDefaultWallHeight,
                              CVxFloor::kDefaultWallHeight);
}

void AddWalls(CVxFloor& floor, const CFloorLayout& layout)
{
    floor.Walls.Walls.clear();
    floor.Walls.IsDefaultRectangle = false;
    for (int line = 0; line <= layout.Rows(); ++line) {
        int from = 0;
        for (int c = 1; c <= layout.Columns(); ++c) {
            if (layout.IsJunction(line, c)) {
                AddWall(floor, layout.X[from], layout.Y[line], layout.X[c], layout.Y[line]);
                from = c;
            }
        }
    }
    for (int r = 0; r < layout.Rows(); ++r) {
        for (int c = 0; c <= layout.Columns(); ++c) {
            if (layout.HasVertical(r, c))
                AddWall(floor, layout.X[c], layout.Y[r], layout.X[c], layout.Y[r + 1]);
        }
    }
    floor.Walls.UpdateCorners();
}

CVxPart MakeOpening(EVxPartType type, double centreX, double centreY, double width, bool vertical, double posZ,
                    double zHeight)
{
    CVxPart part;
    part.Used = true;
    part.Type = type;
    part.PosX = centreX - width / 2;
    part.PosY = centreY - kHalf;
    part.Width = width;
    part.Height = kThickness;
    part.SnapsToWall = true;
    part.FrontColorEnable = part.IsOfKind(EVxPartKind::AlwaysHasFront);
    part.PosZ = posZ;
    part.ZHeight = zHeight;
    if (vertical)
        part.SetRotation(90);
    return part;
}

/// A door from each room into the corridor or the room before it, and windows in the outer walls.
void AddOpenings(CVxFloor& floor, const CFloorLayout& layout, const CellRun& room, int& slot)
{
    const auto add = [&](const CVxPart& part) { slot = floor.AddPart(part, slot) + 1; };
    const double left = layout.X[room.First];
    const double right = layout.X[room.Last + 1];
    const double top = layout.Y[room.Row];
    const double bottom = layout.Y[room.Row + 1];
    const double doorX = left + std::min(90.0, (right - left) / 2);
    if (layout.IsCorridor(room.Row)) {
        // Its rooms open into it.
    } else if (room.Row + 1 < layout.Rows() && layout.IsCorridor(room.Row + 1)) {
        add(MakeOpening(EVxPartType::Door, doorX, bottom, kDoorWidth, false, 0, 205));
    } else if (room.Row > 0 && layout.IsCorridor(room.Row - 1)) {
        add(MakeOpening(EVxPartType::Door, doorX, top, kDoorWidth, false, 0, 205));
    } else if (room.First > 0) {
        add(MakeOpening(EVxPartType::Door, left, top + 90, kDoorWidth, true, 0, 205));
    } else if (room.Row > 0) {
        add(MakeOpening(EVxPartType::Door, doorX, top, kDoorWidth, false, 0, 205));
    }

    for (int c = room.First; c <= room.Last; ++c) {
        const double middle = (layout.X[c] + layout.X[c + 1]) / 2;
        if (room.Row == 0)
            add(MakeOpening(EVxPartType::Window, middle, top, kWindowWidth, false, 90, 130));
        if (room.Row == layout.Rows() - 1)
            add(MakeOpening(EVxPartType::Window, middle, bottom, kWindowWidth, false, 90, 130));
    }
    if (!layout.IsCorridor(room.Row) && room.First == 0)
        add(MakeOpening(EVxPartType::Window, left, (top + bottom) / 2, kWindowWidth, true, 90, 130));
    if (!layout.IsCorridor(room.Row) && room.Last == layout.Columns() - 1)
        add(MakeOpening(EVxPartType::Window, right, (top + bottom) / 2, kWindowWidth, true, 90, 130));
}

ERoomKind ChooseKind(const CFloorLayout& layout, const CellRun& room, int indexInRow)
{
    if (layout.IsCorridor(room.Row))
        return ERoomKind::Hall;
    const double width = layout.X[room.Last + 1] - layout.X[room.First];
    const double area = width * (layout.Y[room.Row + 1] - layout.Y[room.Row]);
    if (room.Last > room.First)
        return ERoomKind::Living;
    if (area < 135000)
        return ERoomKind::Bathroom;
    static const ERoomKind cycle[] = {ERoomKind::Bedroom, ERoomKind::Kitchen, ERoomKind::Study, ERoomKind::Bedroom};
    return cycle[indexInRow % 4];
}

/// Lays the objects along the top wall, then the bottom wall, then in rows across the middle, and starts again
/// at the top when the room is full.
class CFurnisher {
public:
    CFurnisher(const CVxRect& inner) : m_inner(inner) { Restart(); }

    CVxPoint Place(double width, double height)
    {
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (m_x + width <= m_inner.right && m_y + height <= m_inner.bottom) {
                const CVxPoint at(m_x, m_y);
                m_x += width + 10;
                m_rowHeight = std::max(m_rowHeight, height);
                return at;
            }
            m_x = m_inner.left + m_rowIndent;
            m_y += m_rowHeight + 40;
            m_rowIndent = m_rowIndent > 0 ? 0 : 30;
            m_rowHeight = 0;
            if (m_y + height > m_inner.bottom)
                Restart();
        }
        return {m_inner.left, m_inner.top};
    }

private:
    void Restart()
    {
        m_x = m_inner.left;
        m_y = m_inner.top;
        m_rowHeight = 0;
        m_rowIndent = 0;
    }

    CVxRect m_inner;
    double m_x = 0;
    double m_y = 0;
    double m_rowHeight = 0;
    double m_rowIndent = 0;
};

void Furnish(CVxFloor& floor, const CVxRect& inner, const RoomKind& kind, int count, const CVxUserLibrary& library,
             int& slot)
{
    CFurnisher furnisher(inner);
    for (int i = 0; i < count; ++i) {
        const char* caption = kind.Furniture[i % kind.Furniture.size()];
        const int index = library.FindObjectByCaption(caption);
        if (index < 0)
            continue;
        CVxPart part = library.Parts.at(index);
        part.Used = true;
        const CVxPoint at = furnisher.Place(part.Width, part.Height);
        part.PosX = at.x;
        part.PosY = at.y;
        part.Selected = false;
        slot = floor.AddPart(part, slot) + 1;
    }
}

void BuildFloor(CVxProject& project, CVxFloor& floor, const CVxHouseSize& size, const CVxUserLibrary& library,
                const CVxString& appFolder, std::mt19937& random)
{
    const CFloorLayout layout = MakeLayout(size.WallsPerFloor, random);
    AddWalls(floor, layout);

    CVxRoomModel model;
    model.Rebuild(floor, EVxUnit::Centimetre);
    const std::vector<CellRun> rooms = layout.Rooms();
    int slot = 0;
    int placed = 0;
    int indexInRow = 0;
    for (size_t i = 0; i < rooms.size(); ++i) {
        const CellRun& room = rooms[i];
        indexInRow = i > 0 && rooms[i - 1].Row == room.Row ? indexInRow + 1 : 0;
        const RoomKind& kind = KindOf(ChooseKind(layout, room, indexInRow));
        const CVxRect inner(layout.X[room.First] + kHalf + 5, layout.Y[room.Row] + kHalf + 5,
                            layout.X[room.Last + 1] - kHalf - 5, layout.Y[room.Row + 1] - kHalf - 5);
        if (const int traced = model.FindRoomAt(inner.Center()); traced >= 0) {
            CVxRoom& target = model.Rooms[traced];
            target.Name = kind.Name;
            CVxAppearance& appear = target.FloorAppear;
            appear.Main.Color = 0xFFFFFF;
            appear.Main.TexturePath = project.CopyIntoWorkFolder(appFolder + "textures/" + kind.Texture);
            appear.TextureFlags = EVxTextureFlag::Tileable;
            appear.Tiling = EVxTiling::On;
            appear.TileWidth = 120;
        }
        AddOpenings(floor, layout, room, slot);
        const int quota = (size.ObjectsPerFloor - placed) / static_cast<int>(rooms.size() - i);
        Furnish(floor, inner, kind, quota, library, slot);
        placed += quota;
    }
    floor.FloorPlanDef = CVxFloorPlanDef(model);
    project.Width = std::max(project.Width, layout.X.back() + kMargin);
    project.Height = std::max(project.Height, layout.Y.back() + kMargin);
}

} // namespace

CVxHouseSize CVxHouseSize::Scaled(double factor)
{
    CVxHouseSize size;
    size.WallsPerFloor = static_cast<int>(std::lround(size.WallsPerFloor * factor));
    size.ObjectsPerFloor = static_cast<int>(std::lround(size.ObjectsPerFloor * factor));
    return size;
}

CVxProject MakeBenchHouse(const CVxHouseSize& size, const CVxUserLibrary& library, const CVxString& appFolder,
                          unsigned seed)
{
    std::mt19937 random(seed);
    CVxProject project;
    project.Width = 0;
    project.Height = 0;
    for (int f = 0; f < size.Floors; ++f) {
        CVxFloor& floor = f == 0 ? project.GetCurrentFloor() : project.InsertFloor(f, CVxFloor());
        BuildFloor(project, floor, size, library, appFolder, random);
    }
    project.UpdateWallSnapping();
    return project;
}

bool LayPhotoFloors(CVxProject& project, const CVxString& folder)
{
    constexpr int kPhotos = 24;
    constexpr int kWidth = 4000;
    constexpr int kHeight = 3000;
    constexpr int kQuality = 92;
    if (!QDir().mkpath(folder.ToQString()))
        return false;
    std::mt19937 random(7);
    CVxStringArray photos;
    for (int i = 0; i < kPhotos; ++i) {
        // Grain over a tint of its own: a camera's pictures of a floor compress about as badly.
        QImage photo(kWidth, kHeight, QImage::Format_RGB888);
        const int tint = 60 + 7 * i;
        for (int y = 0; y < kHeight; ++y) {
            uchar* row = photo.scanLine(y);
            for (int x = 0; x < kWidth * 3; ++x)
                row[x] = static_cast<uchar>(tint + (x / 3 + y) % 64 + random() % 48);
        }
        const CVxString path = folder + "/floor-photo-" + CVxString(i + 1) + ".jpg";
        if (!photo.save(path.ToQString(), "JPG", kQuality))
            return false;
        photos.push_back(project.CopyIntoWorkFolder(path));
    }
    size_t next = 0;
    for (CVxFloor& floor : project.Floors) {
        for (CVxRoomDef& room : floor.FloorPlanDef.Rooms)
            room.FloorAppear.Main.TexturePath = photos[next++ % photos.size()];
    }
    return true;
}
