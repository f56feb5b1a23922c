#pragma once

#include "foundation/geometry/Polygon.h"
#include "foundation/graphics/Appearance.h"
#include "foundation/graphics/DrawStyles.h"
#include "foundation/graphics/FontDef.h"
#include "foundation/ini/ReadIniClient.h"
#include "foundation/text/Units.h"
#include "model/parts/DrawFlags.h"
#include "model/parts/LibraryObjectIds.h"
#include "model/parts/PartCodes.h"
#include "model/parts/PartType.h"
#include "model/payloads/PartPayload.h"

#include <array>
#include <optional>
#include <vector>

class CVxDC;
class CVxFloor;
class CVxIniWriter;
class CVxRoomWalls;
class CVxVrmlContext;
class CVxWallSearch;

/// The values that a complex object passes down to its members.
struct CVxGroupStyle {
    uint32_t LineColor = 0;
    uint32_t TextColor = 0;
    int EmissiveColor = 0;
    uint32_t MatSpecular = 0;
    int MatShininess = 0;
    EVxLineStyle LineStyle = EVxLineStyle::Solid;
    EVxFillStyle FillStyle = EVxFillStyle::Solid;
    CVxAppearance AppearFill;
};

/// One object on a floor or in a library: a shape, door, line, label, table, library object or a group of parts.
///
/// A part is a rectangle anchored at its position (corner 0) and turned about it; corner 1 lies along its width and
/// corner 3 along its depth. Lengths are in the project's unit and angles in degrees. Copies are deep, except that they
/// share the pictures. Whoever changes a geometry member directly calls InvalidateCorners.
class CVxPart : public IVxReadIniClient {
public:
    static constexpr int kDefaultShininess = 20;
    static constexpr int kMaxTableSize = 255;

    /// The default colours and styles are those of the options at this moment.
    CVxPart();
    CVxPart(const CVxPart& other);
    CVxPart(CVxPart&& other) noexcept;
    CVxPart& operator=(const CVxPart& other);
    CVxPart& operator=(CVxPart&& other) noexcept;
    ~CVxPart() override;

    void Reset();
    void ShareBitmaps(const CVxPart& other);
    /// Whether every member is the same, numbers bit for bit and pictures by reference. Only the cached corners are
    /// left out. False for any part with a payload.
    [[nodiscard]] bool IsIdentical(const CVxPart& other) const;

    // What it is

    [[nodiscard]] bool IsOfKind(EVxPartKind kind) const;
    [[nodiscard]] bool IsComplexObject() const { return Type == EVxPartType::ComplexObject; }
    /// The type, or for a library object the basic shape of its symbol.
    [[nodiscard]] EVxPartType GetShapeType(bool asRectangle = false) const;
    [[nodiscard]] EVxPartType GetLibraryObjectShape(bool asRectangle = false) const;
    [[nodiscard]] bool KeepsAspectRatio() const;
    /// Whether 3D shows the fill texture as an upright picture; without `useFlag`, `Wrl3dAsBillboard` is ignored.
    [[nodiscard]] bool IsBillboard(bool useFlag) const;
    /// The left or right counterpart of a library door or window, or -1.
    [[nodiscard]] int GetMirroredLibObjID() const;

    // Files

    /// Writes one section, and for a complex object or table those of its sub-parts. A library keeps no position.
    /// Members are written with the `GroupID` of their `parent`, and only with the styles that differ from its.
    void WriteToIni(CVxIniWriter& writer, const CVxStringA& section, bool library = false,
                    const CVxPart* parent = nullptr) const;
    /// Reads the current section into a reset part and converts what older versions wrote. Sub-parts are the job of
    /// CVxPartLoader.
    void ReadFromIni(CVxIniFileReader& reader);
    void OnValue(const CVxStringA& key, const CVxString& value, CVxIniFileReader& reader) override;
    /// Gives the styles that a section left out the values that a file without them stands for; the program's own
    /// library follows the user's default colours. A member of a complex object keeps the gaps for its group.
    void FillUnsetStyles(bool builtInLibrary = false);

    // Geometry

    /// With `bias` each coordinate moves 0.5 away from zero, so that truncating it rounds.
    [[nodiscard]] CVxCorners ComputeCorners(double scale = 1, bool bias = false) const;
    /// Never of zero width or height.
    [[nodiscard]] CVxRect GetBoundingRect(double scale = 1) const;
    /// The corners in device pixels; `exact` receives them unrounded. They are cached for one zoom.
    [[nodiscard]] CVxIntCorners GetScreenCorners(double originX, double originY, double zoom,
                                                 CVxCorners* exact = nullptr) const;
    /// At least one pixel wide and high.
    [[nodiscard]] CVxIntRect GetScreenRect(int originX, int originY, double zoom) const;
    /// The screen rectangle with room for the frame and for a leaf that swings out.
    [[nodiscard]] CVxIntRect GetRedrawRect(int originX, int originY, double zoom) const;
    void InvalidateCorners();
    /// Puts the part, as it stands before it is turned, on the rectangle of the plan: its corner on the rectangle's
    /// top left, its width and depth the rectangle's.
    void SetPlanRect(const CVxRect& place);
    /// Tests a point, in plan units times `zoom`, against the true shape. The tolerance is in plan units; one that is
    /// not positive stands for the size of a grab handle.
    [[nodiscard]] bool HitTest(double x, double y, double zoom, bool asRectangle = false, double tolerance = -1) const;
    /// The vertex and the ends of the two arms of an angle part, in the unit square.
    void GetAngleShapePoints(CVxPoint& vertex, CVxPoint& firstArm, CVxPoint& secondArm) const;

    /// Fits an angle part to three plan points; with `snap` the dragged arm turns in steps of 45 degrees.
    void SetAngleFromPoints(CVxPoint vertex, CVxPoint firstArm, CVxPoint secondArm, EVxAngleArm dragged, bool snap);
    /// Sizes that are not positive become one pixel. The members of a complex object follow the new proportions.
    void SetSize(double width, double height);
    void Scale(double fx, double fy, double fz, bool scaleTextures);
    void ScaleSubPartFonts(double factor);
    /// Turns the part about the centre of its bounding rectangle.
    void SetRotation(double angle);
    /// Mirrors the content of a polygon, polyline or complex object within its box.
    void Mirror(bool horizontal);
    /// The rotation of the part's mirror image across a line of the plan; `vertical` turns the y axis round.
    [[nodiscard]] double GetMirroredRotation(bool vertical) const;
    /// Mirrors the content so that, with the rotation of GetMirroredRotation, the part becomes its mirror image.
    void MirrorContent(bool vertical);

    // Groups, tables and texts

    /// Members that have no style of their own, or the one passed down last time, take this complex object's.
    void PropagateGroupColors();
    /// Notes the present style as the one passed down, without touching the members.
    void RememberGroupStyle();
    /// `columns` is the low byte of `SubType` and `rows` the high byte; cell index = column * rows + row.
    /// On screen it is the high byte that runs along x.
    void GetTableSize(int& columns, int& rows) const;
    /// Cells that still fit keep their column and row.
    void SetTableSize(int columns, int rows);
    /// The cell at a point, going by the corners that the last drawing cached for the cells.
    bool FindTableCell(double x, double y, int* column, int* row, CVxPart** cell);
    /// Gives a built-in library object its name in the current language.
    void UpdateLibraryCaption();
    /// OpenLink of the file link; `projectFolder` is the folder of the project that holds the part.
    bool OpenFileLink(const CVxString& projectFolder) const;

    // Walls (model/selection)

    /// The position in the floor's wall list, or -1.
    [[nodiscard]] int GetWallPosition() const { return WallIndex == -1 ? -1 : WallIndex & 0xFFFF; }
    /// The turn against that wall: 0, 90, 180 or 270.
    [[nodiscard]] int GetWallSideCode() const { return WallIndex == -1 ? 0 : WallIndex >> 16; }
    /// Places a part with `SnapsToWall` against the wall nearest to (x, y), or with `keep` against its present one.
    /// With `swap` a quarter turn changes a library door or window into its counterpart. A search made for the walls
    /// finds the nearest one sooner.
    void SnapToWall(const CVxRoomWalls& walls, double x, double y, bool keep = false, bool swap = false,
                    const CVxWallSearch* search = nullptr);
    /// What the part cuts out of a wall: left and right along the wall, top and bottom the lower and the upper
    /// height. All zero for no opening, and with `limit` also for one beyond the ends of the wall.
    [[nodiscard]] CVxRect GetWallOpening(const CVxRoomWalls& walls, int wallPosition, bool limit) const;

    // Drawing (draw/)

    void DrawPlan(CVxDC& dc, const CVxFloor* floor, EVxUnit unit, double originX, double originY, double scale,
                  EVxDrawFlags flags, int fadePercent = 0, double textScale = 1) const;
    /// The geometry alone, with the selected pen and brush; `side` asks for a tilted shape seen from there.
    void DrawPlanShape(CVxDC& dc, const CVxFloor* floor, EVxUnit unit, double originX, double originY, double scale,
                       EVxDrawFlags flags, int fadePercent, double textScale,
                       EVxViewSide side = EVxViewSide::None) const;
    /// False when the id has no symbol. A door takes the colours of `floor`, or else of the open project's floor.
    bool DrawLibraryPlanSymbol(CVxDC& dc, int libObjId, EVxUnit unit, int originX, int originY, double zoom,
                               EVxDrawFlags flags, const CVxFloor* floor = nullptr) const;
    void DrawFrameJambs(CVxDC& dc, EVxUnit unit, const CVxCorners& corners, double depth) const;
    void DrawLabel(CVxDC& dc, double originX, double originY, double scale, double referenceScale) const;
    /// The font that a label is drawn in, at the size that labels store: its own, or else the project's caption font.
    [[nodiscard]] CVxFontDef GetLabelFont() const;
    void DrawMeasLineCaption(CVxDC& dc, EVxUnit unit, double originX, double originY, double scale,
                             double referenceScale) const;
    void DrawCaption(CVxDC& dc, const CVxIntRect& rect, EVxUnit unit, double referenceScale) const;
    /// Draws a part that was converted to its side-view placement.
    void DrawSideView(CVxDC& dc, EVxViewSide side, EVxUnit unit, double originX, double originY, double scale,
                      EVxDrawFlags flags) const;
    /// The front of the part, in a box as high as `Height` (`useHeight`) or `ZHeight`.
    void DrawElevation(CVxDC& dc, EVxUnit unit, double left, double top, double scale, bool useHeight) const;
    bool DrawSideSymbol(CVxDC& dc, int libObjId, EVxViewSide side, EVxUnit unit, double originX, double originY,
                        double scale, EVxDrawFlags flags) const;
    bool DrawSideSymbolById(CVxDC& dc, int libObjId, EVxViewSide side, const CVxIntCorners& corners, bool useFrontColor,
                            bool sideCoordinates) const;

    // 3D (scene/)

    void DeclareVrmlPrototypes(CVxVrmlContext& context) const;
    void WriteVrml(CVxVrmlContext& context, const CVxRoomWalls& walls, const CVxPart* parent = nullptr,
                   double parentWidth = 0, double parentZHeight = 0) const;
    void WriteVrmlDoorFrame(CVxVrmlContext& context, const CVxRoomWalls& walls, double sx, double sy, double sz,
                            double x, double y, double z) const;

    // State of the slot; not stored

    bool Used = false; ///< Clearing it deletes the part.
    bool Selected = false;

    // Identity

    EVxPartType Type = EVxPartType::Rectangle;
    uint16_t SubType = 0; ///< The drawing variant; for a table see GetTableSize.
    int LibObjID = LibObj::kNone;
    int Layer = 0;
    int AppTag = 0; ///< See PartTag.
    EVxPartLocks Locked;
    CVxString UnlockPassword; ///< A digest.
    EVxPartDisabilities SpecificDisability;

    // Placement

    double PosX = 100;
    double PosY = 100;
    double PosZ = 0; ///< Of the underside, above the floor.
    double Width = 100;
    double Height = 100; ///< The depth on the plan; the length of a line.
    double ZHeight = 100;
    double Rotation = 0;
    double Rotation3D = 0;        ///< The tilt about the edge from corner 0 to corner 1.
    double Angle = 90;            ///< The opening of an angle part.
    double SavedPlanRotation = 0; ///< `Rotation` before the conversion to a side view; not stored.

    // Doors, windows and walls

    int HandleType = 1;
    bool Opened = true;
    bool Doorframe = false;
    bool SnapsToWall = false; ///< The key SnapToWall.
    double Thickness = 0;     ///< The width of the frame.
    int WallIndex = -1;       ///< GetWallPosition in the low and GetWallSideCode in the high 16 bits; not stored.
    double WallRotation = 0;  ///< The direction of that wall, which decides between equally near walls.
    int SnapRegion = -1;      ///< The room that an area label describes.

    // Look

    uint32_t LineColor = 0; ///< For a label an EVxLabelAlignment.
    uint32_t TextColor = 0;
    EVxLineStyle LineStyle = EVxLineStyle::Solid;
    EVxLineEnds LineEnds = EVxLineEnds::Ticks;
    float LineThick = 1;
    EVxFillStyle FillStyle = EVxFillStyle::Solid;
    CVxAppearance AppearFill;
    CVxAppearance AppearFront;
    bool FrontColorEnable = false;
    CVxString OverlayTexture;
    int EmissiveColor = 0; ///< A level from 0 to 255.
    uint32_t MatSpecular = 0;
    int MatShininess = kDefaultShininess;
    mutable CVxBitmapRef Picture;       ///< The fill texture of a part of kind Picture, or of a billboard once drawn.
    mutable CVxBitmapRef SymbolPicture; ///< Loaded by the plan symbol on first use.

    // Texts and links

    CVxString Caption;
    std::optional<CVxFontDef> Font;
    CVxString Comment;
    CVxString CustomID;
    int Price = 0; ///< In hundredths.
    CVxString FileLink;
    CVxString SoundClip;

    // Content

    CVxPolygon Polygon; ///< In thousandths of `Width` and `Height`.
    CVxPayloadPtr Payload;
    /// The cells of a table, or the members of a complex object: their plan values are in thousandths of its `Width`
    /// (along both axes) and their heights in thousandths of its `ZHeight`.
    std::vector<CVxPart> SubParts;
    int SubPartCount = 0; ///< As announced by the section that was read; only the loader goes by it.
    int GroupID = 0;
    CVxGroupStyle GroupStyle; ///< What was last passed down to the members.

    // Library

    CVxString Library;            ///< The page names that older libraries stored.
    uint32_t LibraryPageMask = 0; ///< See LibraryPageBit.
    int UserLibID = 0;            ///< The page of a user library that holds the object.
    int Lib3DImgIdx = -1;
    CVxString Lib3DImgPng;

    // 3D model

    bool Wrl3dAsBillboard = false;
    bool WrlProtoStd = false; ///< The prototype takes the standard appearance fields.
    CVxString WrlProto;
    CVxString WrlPrototype;
    float WrlProtoWidth = 1;
    float WrlProtoHeight = 1;
    float WrlProtoZHeight = 1;
    float WrlProtoOffX = 0;
    float WrlProtoOffY = 0;
    float WrlProtoOffZ = 0;

private:
    /// A screen rectangle kept with the corners it was taken from, for one origin.
    struct KeptScreenRect {
        bool Kept = false;
        CVxIntPoint Origin;
        CVxIntRect Rect;
    };

    mutable CVxCorners m_cachedCorners{};
    mutable double m_cachedZoom = 0; ///< 0 while the corners are stale.
    /// For the origin of the plan's own coordinates, which hit tests use, and for the last other one, the view's,
    /// which painting uses; both are dropped with the corners.
    mutable std::array<KeptScreenRect, 2> m_keptScreenRects{};
};
