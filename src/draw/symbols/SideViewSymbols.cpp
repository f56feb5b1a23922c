#include "draw/symbols/SideViewSymbols.h"

#include "draw/symbols/SymbolPictures.h"
#include "draw/symbols/Themes.h"
#include "foundation/geometry/CornerMapping.h"
#include "model/parts/Part.h"

namespace {

constexpr int kSideCount = 4;
constexpr int kIdCount = 1100;
constexpr int kNoPicture = 0;
constexpr int kPictureFileCode = 193;
constexpr int kPlainFrameCode = 299;

/// The picture codes of the back, the left flank, the front and the right flank.
using Codes = std::array<int16_t, kSideCount>;

struct Row {
    int LibObjID;
    Codes Sides;
};

constexpr Row kRows[] = {
    {20, {0, 1, 4, 2}},          {21, {0, 1, 3, 2}},          {22, {0, 1, 4, 2}},          {23, {0, 6, 8, 7}},
    {24, {0, 6, 8, 7}},          {25, {9, 9, 9, 9}},          {26, {10, 10, 10, 10}},      {27, {11, 11, 11, 11}},
    {28, {12, 13, 15, 14}},      {29, {12, 13, 15, 14}},      {30, {12, 13, 15, 14}},      {31, {0, 16, 18, 17}},
    {32, {19, 20, 22, 21}},      {33, {23, 23, 23, 23}},      {34, {24, 25, 24, 26}},      {35, {27, 28, 30, 29}},
    {36, {74, 74, 74, 74}},      {37, {23, 23, 23, 23}},      {38, {23, 23, 23, 23}},      {43, {23, 23, 23, 23}},
    {44, {23, 23, 23, 23}},      {45, {47, 47, 47, 47}},      {49, {31, 32, 31, 33}},      {50, {34, 35, 37, 36}},
    {51, {11, 38, 11, 39}},      {53, {0, 1, 3, 2}},          {54, {40, 40, 41, 40}},      {55, {0, 1, 3, 2}},
    {56, {0, 0, 42, 0}},         {57, {0, 0, 43, 0}},         {60, {0, 44, 46, 45}},       {62, {0, 0, 48, 0}},
    {63, {0, 49, 51, 50}},       {64, {0, 18, 52, 18}},       {65, {200, 0, 201, 0}},      {66, {53, 54, 53, 54}},
    {67, {0, 1, 5, 2}},          {68, {55, 55, 55, 55}},      {69, {56, 56, 56, 56}},      {74, {57, 57, 57, 57}},
    {76, {74, 74, 74, 74}},      {78, {23, 23, 23, 23}},      {79, {0, 0, 58, 0}},         {81, {19, 20, 22, 21}},
    {82, {0, 1, 59, 2}},         {83, {60, 60, 60, 60}},      {87, {61, 0, 62, 0}},        {88, {0, 0, 63, 0}},
    {89, {0, 64, 66, 65}},       {90, {0, 0, 58, 0}},         {91, {67, 68, 67, 68}},      {93, {0, 0, 193, 0}},
    {94, {69, 69, 69, 69}},      {95, {70, 70, 70, 70}},      {96, {71, 71, 71, 71}},      {97, {11, 11, 11, 11}},
    {98, {72, 72, 72, 72}},      {99, {73, 73, 73, 73}},      {100, {75, 0, 75, 0}},       {101, {76, 76, 76, 76}},
    {102, {77, 77, 77, 77}},     {103, {78, 79, 81, 80}},     {104, {82, 82, 82, 82}},     {107, {83, 83, 83, 83}},
    {108, {84, 85, 84, 85}},     {113, {0, 0, 86, 0}},        {114, {0, 87, 88, 0}},       {115, {0, 87, 88, 0}},
    {116, {0, 1, 89, 2}},        {118, {67, 67, 67, 67}},     {119, {67, 0, 67, 0}},       {120, {75, 75, 75, 75}},
    {121, {75, 75, 75, 75}},     {123, {90, 0, 91, 206}},     {124, {75, 206, 75, 206}},   {125, {76, 76, 76, 76}},
    {126, {94, 67, 95, 67}},     {127, {96, 96, 96, 96}},     {128, {97, 0, 98, 0}},       {130, {0, 0, 99, 0}},
    {131, {0, 0, 100, 0}},       {132, {0, 0, 101, 0}},       {135, {102, 103, 105, 104}}, {136, {106, 107, 109, 108}},
    {137, {19, 20, 22, 21}},     {138, {23, 23, 23, 23}},     {139, {110, 111, 112, 111}}, {140, {111, 111, 111, 111}},
    {141, {113, 0, 113, 0}},     {143, {114, 0, 114, 0}},     {149, {204, 0, 205, 0}},     {152, {115, 115, 115, 115}},
    {153, {0, 0, 116, 0}},       {160, {202, 0, 203, 0}},     {161, {198, 0, 199, 0}},     {162, {117, 0, 118, 0}},
    {163, {67, 0, 119, 0}},      {164, {0, 1, 86, 2}},        {169, {120, 0, 121, 0}},     {170, {92, 0, 93, 0}},
    {174, {67, 67, 67, 67}},     {176, {67, 0, 67, 0}},       {177, {75, 75, 75, 75}},     {178, {75, 75, 75, 75}},
    {182, {90, 0, 91, 0}},       {183, {75, 0, 75, 0}},       {184, {92, 0, 93, 0}},       {185, {76, 76, 76, 76}},
    {186, {94, 67, 95, 67}},     {187, {96, 96, 96, 96}},     {188, {97, 0, 98, 0}},       {191, {0, 122, 124, 123}},
    {192, {125, 126, 128, 127}}, {194, {129, 0, 129, 0}},     {201, {130, 131, 133, 132}}, {202, {0, 1, 134, 2}},
    {203, {0, 1, 135, 2}},       {204, {0, 1, 136, 2}},       {205, {0, 1, 137, 2}},       {206, {0, 1, 138, 2}},
    {207, {0, 1, 139, 2}},       {208, {0, 1, 140, 2}},       {209, {0, 1, 141, 2}},       {210, {0, 1, 142, 2}},
    {211, {0, 1, 143, 2}},       {212, {0, 1, 144, 2}},       {213, {0, 1, 145, 2}},       {214, {0, 1, 146, 2}},
    {215, {0, 1, 147, 2}},       {216, {0, 1, 148, 2}},       {217, {0, 1, 149, 2}},       {218, {0, 1, 150, 2}},
    {219, {0, 1, 151, 2}},       {220, {0, 1, 152, 2}},       {222, {155, 153, 155, 154}}, {223, {158, 156, 158, 157}},
    {224, {159, 159, 159, 159}}, {225, {160, 160, 160, 160}}, {228, {0, 0, 161, 162}},     {229, {0, 0, 163, 164}},
    {230, {0, 0, 165, 166}},     {231, {0, 1, 167, 2}},       {232, {0, 1, 168, 2}},       {233, {0, 1, 169, 2}},
    {234, {0, 1, 170, 2}},       {235, {0, 0, 171, 0}},       {236, {0, 0, 172, 0}},       {237, {0, 0, 173, 0}},
    {238, {0, 0, 174, 0}},       {239, {175, 0, 175, 0}},     {240, {176, 0, 176, 0}},     {241, {177, 0, 177, 0}},
    {242, {178, 0, 178, 0}},     {247, {179, 179, 179, 179}}, {248, {179, 179, 179, 179}}, {249, {180, 180, 180, 180}},
    {250, {181, 181, 181, 181}}, {252, {182, 0, 182, 0}},     {253, {184, 183, 0, 0}},     {254, {186, 0, 185, 0}},
    {255, {188, 0, 187, 0}},     {257, {190, 0, 189, 0}},     {258, {192, 0, 191, 0}},     {268, {180, 180, 180, 180}},
    {269, {181, 181, 181, 181}}, {270, {197, 194, 196, 195}}, {271, {197, 194, 196, 195}}, {272, {0, 0, 193, 0}},
    {273, {67, 0, 67, 0}},       {276, {193, 193, 193, 193}}, {277, {0, 1, 4, 2}},         {287, {207, 208, 207, 208}},
};

constexpr std::array<Codes, kIdCount> kCodesById = [] {
    std::array<Codes, kIdCount> index{};
    for (const Row& row : kRows)
        index[row.LibObjID] = row.Sides;
    return index;
}();

[[nodiscard]] CVxSymbolTable MakeSideViews()
{
    CVxSymbolTable table;
    for (const auto addTheme :
         {AddCabinetViews, AddDeviceViews, AddFurnitureViews, AddHouseholdViews, AddSolidViews, AddStructureViews})
        addTheme(table);
    table.Add(kPlainFrameCode, [](const CVxSketch& s) { s.Outline(); });
    return table;
}

} // namespace

int GetSideViewCode(int libObjId, EVxViewSide side)
{
    const int column = static_cast<int>(side);
    if (libObjId < 0 || libObjId >= kIdCount || column < 0 || column >= kSideCount)
        return kNoPicture;
    return kCodesById[libObjId][column];
}

bool DrawSideViewSymbol(const CVxPart& part, CVxDC& dc, int libObjId, EVxViewSide side, CVxIntCorners& corners,
                        bool useFrontColor, bool sideCoordinates)
{
    static const CVxSymbolTable pictures = MakeSideViews();

    const int code = GetSideViewCode(libObjId, side);
    if (code == kNoPicture)
        return false;

    std::rotate(corners.begin(), corners.begin() + 2, corners.end());
    const CVxCorners frame = ToPlanCorners(corners);
    const double scale = IsNearZero(part.Width) ? 0 : std::abs(frame[1].x - frame[0].x) / part.Width;
    const CVxSymbolSubject subject{dc, part, scale, useFrontColor, {}, sideCoordinates};
    const CVxSketch sketch(subject, frame);
    if (code == kPictureFileCode) {
        DrawUprightPicture(sketch, libObjId != LibObj::kFramedBoard);
        return true;
    }
    return pictures.Draw(code, sketch);
}
