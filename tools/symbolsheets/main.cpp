// Renders every plan symbol and every side view of the built-in library objects onto contact sheets, for looking at.

#include "draw/symbols/SideViewSymbols.h"
#include "foundation/graphics/DCScopes.h"
#include "model/parts/Part.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <functional>
#include <map>

namespace {

constexpr int kLastId = 1099;
constexpr int kColumns = 11;
constexpr int kRows = 8;
constexpr int kCellSize = 160;
constexpr int kSymbolSize = 110;
constexpr int kCaptionHeight = 20;
constexpr uint32_t kFillColor = MakeColor(226, 234, 240);
constexpr uint32_t kFrontColor = MakeColor(232, 196, 140);

struct Cell {
    QString Caption;
    /// Draws around a centre point.
    std::function<bool(CVxDC&, QPoint)> Draw;
};

/// Width to depth, for the symbols that make no sense as a square.
double GetTypicalAspect(int id)
{
    static const std::pair<double, std::vector<int>> aspects[] = {
        {0.5, {23, 83, 108}},
        {0.7, {50, 51, 77, 103}},
        {1.3, {49, 86, 89, 94}},
        {1.8, {20,  22,  29,  43,  44,  45,  58,  67,  109, 110, 111, 112, 144,
               150, 165, 166, 204, 213, 214, 233, 243, 244, 277, 285, 288}},
        {2.4, {30, 31, 46, 59, 61, 65, 70, 75, 87, 149, 169, 173, 193, 270, 271, 286}},
        {5, {52, 93, 139, 141, 143, 162, 194, 246, 272, 273}},
    };
    for (const auto& [aspect, ids] : aspects) {
        if (std::find(ids.begin(), ids.end(), id) != ids.end())
            return aspect;
    }
    return IsLibraryDoor(id) || id == LibObj::kWallOpening ? 5 : 1;
}

CVxPart MakePart(int id, double width, double height)
{
    CVxPart part;
    part.Type = EVxPartType::LibraryObject;
    part.LibObjID = id;
    part.Width = width;
    part.Height = height;
    part.PosX = -width / 2;
    part.PosY = -height / 2;
    part.LineColor = kColorBlack;
    part.AppearFill.Main.Color = kFillColor;
    part.AppearFront.Main.Color = kFrontColor;
    part.FrontColorEnable = true;
    return part;
}

std::vector<Cell> ListPlanSymbols()
{
    const auto scratch = CreatePixmapDC(1, 1);
    std::vector<Cell> cells;
    for (int id = 0; id <= kLastId; ++id) {
        const auto draw = [id](CVxDC& dc, QPoint centre) {
            const double aspect = GetTypicalAspect(id);
            const double size = IsLibraryDoor(id) ? kSymbolSize / 2 : kSymbolSize;
            const CVxPart part = MakePart(id, size * std::min(aspect, 1.0), size / std::max(aspect, 1.0));
            return part.DrawLibraryPlanSymbol(dc, id, EVxUnit{}, centre.x(), centre.y(), 1, {});
        };
        if (draw(*scratch, {}))
            cells.push_back({QString::number(id), draw});
    }
    return cells;
}

/// Each picture once, captioned with its code and the first object and side that show it.
std::vector<Cell> ListSideViews()
{
    std::map<int, Cell> byCode;
    for (int id = 0; id <= kLastId; ++id) {
        for (const auto side : {EVxViewSide::Top, EVxViewSide::Left, EVxViewSide::Bottom, EVxViewSide::Right}) {
            const auto draw = [id, side](CVxDC& dc, QPoint centre) {
                const QRect box(centre - QPoint(kSymbolSize * 2 / 5, kSymbolSize / 2),
                                QSize(kSymbolSize * 4 / 5, kSymbolSize));
                CVxIntCorners corners{{{box.right(), box.bottom()},
                                       {box.left(), box.bottom()},
                                       {box.left(), box.top()},
                                       {box.right(), box.top()}}};
                return DrawSideViewSymbol(MakePart(id, box.width(), box.height()), dc, id, side, corners, true, true);
            };
            if (const int code = GetSideViewCode(id, side))
                byCode.insert({code, {QStringLiteral("%1 (id %2/%3)").arg(code).arg(id).arg(int(side)), draw}});
        }
    }
    std::vector<Cell> cells;
    for (const auto& [code, cell] : byCode)
        cells.push_back(cell);
    return cells;
}

QImage RenderSheet(const Cell* cells, int count)
{
    QImage sheet(kColumns * kCellSize, (count + kColumns - 1) / kColumns * kCellSize, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    const auto dc = CreatePainterDC(&painter);
    dc->SetAntialiasing(true);
    for (int i = 0; i < count; ++i) {
        const QRect box(i % kColumns * kCellSize, i / kColumns * kCellSize, kCellSize, kCellSize);
        const CVxPenScope pen(*dc, kColorBlack);
        const CVxBrushScope brush(*dc, kFillColor);
        cells[i].Draw(*dc, box.center() - QPoint(0, kCaptionHeight / 3));
        dc->GetPainter()->drawText(box.adjusted(0, kCellSize - kCaptionHeight - 4, 0, 0), Qt::AlignHCenter,
                                   cells[i].Caption);
    }
    return sheet;
}

/// `pattern` is a path with a place for the number of the sheet.
bool WriteSheets(const std::vector<Cell>& cells, const QString& pattern)
{
    constexpr int perSheet = kColumns * kRows;
    for (int first = 0; first < int(cells.size()); first += perSheet) {
        const QString path = pattern.arg(first / perSheet + 1);
        if (!RenderSheet(&cells[first], std::min(perSheet, int(cells.size()) - first)).save(path)) {
            qCritical("Cannot write %s", qPrintable(path));
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    if (argc != 2) {
        qCritical("Usage: vintora-symbol-sheets <folder>");
        return EXIT_FAILURE;
    }
    const QDir folder(QGuiApplication::arguments().at(1));
    const bool written = folder.mkpath(".") && WriteSheets(ListPlanSymbols(), folder.filePath("plan-%1.png")) &&
                         WriteSheets(ListSideViews(), folder.filePath("side-%1.png"));
    return written ? EXIT_SUCCESS : EXIT_FAILURE;
}
