#pragma once

#include "foundation/geometry/Rect.h"
#include "foundation/graphics/FontDef.h"
#include "foundation/text/String.h"

/// How the plan is printed: the user's settings, which the project keeps as a text, and the layout of the pages that
/// they give on one printer and paper. Pixels are those of the printer, PDF or preview image.
///
/// Margins are held in rectangles, one distance for each side.
class CVxPrintSetup {
public:
    static constexpr double kMaximize = -1;

    CVxPrintSetup() { SetDefaults(); }

    /// Resets the stored settings, some of them to the options.
    void SetDefaults();
    /// A text too short to be a setup changes nothing, and settings that it lacks keep their values.
    void FromText(const CVxString& text);
    [[nodiscard]] CVxString ToText() const;

    /// Takes the size of the drawing, the fonts and the comments from the open project.
    void LoadProjectSettings();
    /// The chosen area, or else the open project's whole plan with the space around it.
    [[nodiscard]] CVxRect GetPrintArea() const;

    /// Lays out the pages, and switches off the texts that are empty. False when there is nothing to draw, no room
    /// for it, or a scale that does not fit; the layout is then that of one maximized page.
    bool ComputePages();
    /// Carries the computed layout over to another resolution.
    void ScaleLayout(double fx, double fy);
    [[nodiscard]] bool IsLayoutAreaOffPaper() const;
    [[nodiscard]] int GetPageCount() const { return PagesAcross * PagesDown; }

    // Stored settings

    bool Landscape;
    bool MultiPage; ///< A scale that does not fit one page may be tiled over several.
    bool PrintInColor;
    bool CropMarks;
    bool DrawScale;
    bool PrintMethod;  ///< Only kept.
    double PageBorder; ///< In centimetres.
    double PrintScale; ///< N of 1 : N; 0 or less fits the page.
    bool CenterHorizontally;
    bool CenterVertically;
    bool ScaleTextGridSize;
    bool ScaleTextScale;
    bool PrintTitle;
    bool PrintNote1;
    bool PrintNote2;
    CVxRect PrintArea;
    bool UsePrintArea;
    bool PrintComment;

    // Texts

    CVxString Title;
    CVxString Note1;
    CVxString Note2;
    CVxString Comment;
    CVxFontDef TitleFont;
    CVxFontDef NotesFont;

    // What the layout is computed from, in pixels unless stated

    double DrawingWidth = 0; ///< In plan units.
    double DrawingHeight = 0;
    double PaperWidth = 0; ///< Of the printable area.
    double PaperHeight = 0;
    int ResolutionX = 0; ///< Pixels per inch.
    int ResolutionY = 0;
    CVxRect UnprintableMargins;
    int TitleHeight = 0;
    int NoteLineHeight = 0;
    bool UseCustomLayout = false;
    CVxRect LayoutMargins;  ///< In millimetres.
    CVxRect LayoutPageArea; ///< In millimetres.

    // The computed layout, in pixels unless stated

    double DrawingScale = 0; ///< Pixels per plan unit.
    double FittedScale = 0;  ///< N of the 1 : N at which the drawing fills one page.
    CVxRect Margins;         ///< From the edges of the printable area.
    double HorizontalMarginSum = 0;
    double VerticalMarginSum = 0;
    int DrawingOriginX = 0; ///< On the first page.
    int DrawingOriginY = 0;
    int VerticalCenteringOffset = 0;
    int CommentHeight = 0;
    bool Tiled = false;
    int PagesAcross = 0;
    int PagesDown = 0;
    int DrawingExtentWidth = 0;
    int DrawingExtentHeight = 0;
    int TotalExtentWidth = 0; ///< Of all sheets glued together, with neighbouring margins overlapping.
    int TotalExtentHeight = 0;

private:
    void ComputeMargins();
    /// Makes room for the texts above and below the drawing, and answers the height that remains.
    double ReserveTextLines();
    bool ChooseScale(double availableHeight);
    bool Tile(double scale, double availableHeight);
    void CenterDrawing(double availableHeight);
};

/// Reads where a page layout file wants the drawing: its page area object and the margins round it, in millimetres.
/// False, with both untouched, when the file has no such object.
bool ReadPageLayoutMargins(const CVxString& path, CVxRect& margins, CVxRect& pageArea);
