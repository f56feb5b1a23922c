#pragma once

#include "foundation/graphics/ColorPickData.h"
#include "model/project/Project.h"
#include "model/rooms/RoomModel.h"

#include <QDialog>

#include <memory>

class QAbstractButton;

namespace Ui {
class CVxRoomMngDlg;
}

/// Names and colours the rooms of a copy of the open project, one floor at a time. OK replaces the project by that
/// copy in one undo step.
///
/// A record is a room or an outer outline, numbered like the rows of the list: the rooms come first. A run is what the
/// user sees as one of its walls: the edges with one number in CVxRoom::RunNumbers.
class CVxRoomMngDlg final : public QDialog, public CVxColorDialogDelegate {
    Q_OBJECT

public:
    explicit CVxRoomMngDlg(QWidget* parent = nullptr);
    ~CVxRoomMngDlg() override;

    void SelectRecord(int index);

    void accept() override;
    void OnColorChosen(const CVxColorPickData& result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    static constexpr int kNone = -1;

    struct Pick {
        int Record = kNone;
        int Run = kNone;
    };

    // The form (RoomMngDlg.cpp)
    void SizeControls();
    void LocalizeTexts();
    void ConnectControls();
    void ConnectMolding(CVxMoldingDef CVxRoom::*molding, QAbstractButton* checkBox, QAbstractButton* button);
    void RestoreSize();

    CVxFloor& GetFloor() { return m_project.GetCurrentFloor(); }
    /// Null for an index that names nothing.
    CVxRoom* GetRecord(int index);
    CVxRoom* GetSelectedRecord() { return GetRecord(m_selected.Record); }
    QString GetRecordLabel(int index);
    const CVxAppearance& GetSelectedWallAppearance(const CVxRoom& record);

    void LoadCurrentFloor();
    /// Until then names, appearances and mouldings live in the room model only.
    void StoreFloorSettings();
    void SwitchFloor(int step);
    void SelectRun(int run);
    void RefreshRoomInfo();
    QString GetStatistics();
    void EdNameChange(const QString& name);
    void SetSelectedWallAppearance(CVxRoom& record, const CVxAppearance& appearance);
    void OnRecordEdited();

    // The two pictures (RoomMngDlgPreviews.cpp). Positions are pixels of the picture's widget.
    void PaintPlanPreview();
    void PlanPreviewMousePress(const QPoint& position);
    void PlanPreviewMouseMove(const QPoint& position);
    /// The room around the position with its nearest run, or else a run of an outer outline.
    Pick PickInPlan(const QPoint& position);
    [[nodiscard]] int FindRunAt(const QPoint& position, const CVxRoom& record) const;
    void PaintSideView();
    void SideViewMousePress(const QPoint& position);
    void SideViewMouseMove(const QPoint& position);
    int PickInSideView(const QPoint& position);
    void Hover(const Pick& pick);
    void BtnSideViewSaveClick();

    const std::unique_ptr<Ui::CVxRoomMngDlg> m_ui;
    CVxProject m_project;
    CVxRoomModel m_rooms;
    bool m_modified = false;
    Pick m_selected;
    Pick m_hovered;

    // As last painted; the scale is 0 and the pieces are empty while the pictures show something else.
    double m_previewScale = 0;
    CVxIntPoint m_previewOrigin{};
    CVxPolygonList m_sidePieces;
};
