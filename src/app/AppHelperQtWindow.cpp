#include "app/AppHelperQt.h"

#include "app/MainMenus.h"
#include "app/MainRenderArea.h"
#include "app/MainScrollArea.h"
#include "app/MainStatusBar.h"
#include "app/MainWindow.h"
#include "core/AppDoc.h"
#include "editors/walls/WallEditor.h"
#include "foundation/system/Options.h"
#include "foundation/text/Localize.h"
#include "widgets/StandardDialogs.h"

#include <QToolTip>

namespace {

/// Handles, arrow heads and smoothed edges reach beyond an object's own rectangle.
constexpr int kRepaintMargin = 20;

/// The plan follows walls drawn by hand, and the hand looks for the next point where the last wall ended on the screen.
bool IsDrawingWalls(CVxAppDoc& doc)
{
    return doc.IsModeActive(EVxEditingMode::Wall) && doc.GetEditor<CVxWallEditor>().IsDrawing();
}

[[nodiscard]] bool LacksItsPicture(const CVxPart& part)
{
    static const std::set<int> kPictureObjects = {LibObj::kFramedPicture, LibObj::kFlatPicture, LibObj::kUprightPicture,
                                                  LibObj::kPictureBoard, LibObj::kBillboard};
    const bool showsPicture = part.Type == EVxPartType::Logo ||
                              (part.Type == EVxPartType::LibraryObject && kPictureObjects.count(part.LibObjID) > 0);
    return showsPicture && !part.AppearFill.Main.HasTexture();
}

/// The part of a canvas rectangle that the render area shows, in its own coordinates.
[[nodiscard]] QRect ToVisibleRect(const CVxMainRenderArea& area, const CVxIntRect& canvasRect, int margin)
{
    const QRectF rect(QPointF(canvasRect.left, canvasRect.top), QPointF(canvasRect.right, canvasRect.bottom));
    const QRectF grown = rect.normalized().adjusted(-margin, -margin, margin, margin);
    return grown.translated(area.ScrollOffset).intersected(area.rect()).toRect();
}

} // namespace

void CVxAppHelperQt::RepaintPlan(const CVxIntRect* area)
{
    CVxMainRenderArea& renderArea = *m_window.GetRenderArea();
    renderArea.PaintEnabled = true;
    renderArea.repaint(area ? ToVisibleRect(renderArea, *area, kRepaintMargin) : renderArea.rect());
}

void CVxAppHelperQt::OnPlanSizeChanged(bool fitToView, bool resizeWindow)
{
    CVxAppDoc& doc = CVxAppDoc::GetInstance();
    doc.RebuildRooms();
    if (IsDrawingWalls(doc))
        return m_window.KeepPlanInPlace();
    if (fitToView)
        return m_window.BestFit();
    doc.UpdateZoomScale();
    m_window.UpdateScrollPosition();
    RepaintStatusBar();
    RepaintPlan();
    if (resizeWindow && CVxOptions::GetInstance()->Autosize)
        m_window.FitWindowToPlan();
}

void CVxAppHelperQt::OnPlanEdited(bool resized)
{
    CVxAppDoc::GetInstance().RebuildRooms();
    const bool wholePlanShown = m_window.ShowsWholePlan();
    m_window.KeepPlanInPlace();
    if (resized && wholePlanShown && !m_window.ShowsWholePlan())
        m_window.BestFit();
}

bool CVxAppHelperQt::IsScrollBarVisible(bool horizontal)
{
    const CVxMainScrollArea& area = *m_window.GetScrollArea();
    return (horizontal ? area.horizontalScrollBarPolicy() : area.verticalScrollBarPolicy()) == Qt::ScrollBarAlwaysOn;
}

void CVxAppHelperQt::ShowToolTip(const CVxString& text)
{
    const QString escaped = "<p style='white-space:pre'>" + text.ToQString().toHtmlEscaped() + "</p>";
    m_window.GetRenderArea()->setToolTip(text.IsEmpty() ? QString() : escaped);
    if (text.IsEmpty())
        QToolTip::hideText();
}

void CVxAppHelperQt::SetStatusText(const CVxString& text)
{
    m_window.GetStatusBar()->HintText = text;
    RepaintStatusBar();
}

void CVxAppHelperQt::RepaintStatusBar()
{
    m_window.GetStatusBar()->RepaintChanges();
}

void CVxAppHelperQt::UpdateWindowTitle()
{
    m_window.setWindowTitle(QDir::toNativeSeparators(CVxAppDoc::GetInstance().GetWindowTitle().ToQString()));
}

void CVxAppHelperQt::ShowContextMenu(int partIndex)
{
    m_window.UpdatePopupMenu(partIndex)->exec(QCursor::pos());
}

void CVxAppHelperQt::ShowEditingModeMenu()
{
    ShowContextMenu(CVxMainMenus::kEditingModeMenu);
    RefreshCursor();
}

void CVxAppHelperQt::ShowControlPointMenu(bool, bool)
{
    ShowEditingModeMenu();
}

void CVxAppHelperQt::OnNewPartPlaced(int partIndex)
{
    CVxAppDoc& doc = CVxAppDoc::GetInstance();
    CVxPart* part = doc.GetFloor().GetUsedPart(partIndex);
    if (!part)
        return;

    if (LacksItsPicture(*part)) {
        doc.SelectedIndex = partIndex;
        m_window.UpdatePopupMenu(partIndex);
        const CVxMainRenderArea& area = *m_window.GetRenderArea();
        CVxIntRect place;
        doc.GetPartScreenRect(&place, part, true);
        m_window.GetMenus().ImagePopup.exec(IsTouchMode() ? area.mapToGlobal(ToVisibleRect(area, place, 0).center())
                                                          : QCursor::pos());
    } else if (part->Type == EVxPartType::Polygon || part->Type == EVxPartType::Polyline) {
        if (part->Polygon.IsEmpty())
            doc.SetPolygonEditing(true, false, partIndex);
    } else if (part->Type == EVxPartType::Label && part->Caption.IsEmpty()) {
        doc.ShowPartProperties(part);
    }
}

void CVxAppHelperQt::UpdateRecentFilesMenu()
{
    m_window.GetMenus().UpdateRecentFiles();
}

void CVxAppHelperQt::RebuildLayerMenu(bool refreshLayersPanelFirst)
{
    if (refreshLayersPanelFirst)
        RefreshLayersPanel();
    m_window.GetMenus().RebuildLayerMenu();
    m_window.UpdateToolbarVisibility();
    RepaintStatusBar();
}

void CVxAppHelperQt::RefreshObjectListing()
{
    if (CVxAppDoc::GetInstance().Ready)
        m_window.GetPanels().Refresh(EVxPanel::ObjectListing);
}

void CVxAppHelperQt::RefreshLayersPanel()
{
    m_window.GetPanels().Refresh(EVxPanel::Layers);
}

void CVxAppHelperQt::ShowProjectComments()
{
    m_window.GetPanels().Refresh(EVxPanel::Comments);
}

void CVxAppHelperQt::RefreshLibraryPanel(bool full)
{
    m_window.RefreshLibraryMenuAndPanel(full);
}

void CVxAppHelperQt::ShowInteractionPanel(bool show, const CVxString& hint)
{
    if (show && IsTouchMode())
        m_window.ShowInteractionPanel(hint);
    else
        m_window.CloseInteractionPanel();
}

void CVxAppHelperQt::OnEditingModeChanged(EVxEditingMode mode, bool started, bool discarded)
{
    m_window.AdaptToEditingMode(mode, started, discarded);
}

EVxAnswer CVxAppHelperQt::ChooseImageFile(CVxString& path)
{
    const CVxString chosen =
        SelectFileToOpen(&m_window, LocalizeQ("ObjectAdvancedPropertiesDlg", 8, "Select Image"),
                         LocalizeQ("ObjectAdvancedPropertiesDlg", 9, "Images") + " (*.bmp *.png *.jpg *.tif *.gif)");
    if (chosen.IsEmpty())
        return EVxAnswer::Cancel;
    path = chosen;
    return EVxAnswer::Ok;
}
