#pragma once

#include "dialogs/objprops/ObjPropSync.h"
#include "foundation/geometry/Rect.h"
#include "foundation/graphics/MaterialList.h"

#include <QWidget>

#include <memory>
#include <set>
#include <vector>

class CVxSegmentedControl;
class CVxVelmarWardrobePayload;

namespace Ui {
class CVxVelWardrobePropForm;
}

/// The page of a sliding-door wardrobe: its doors and their panels, the interior behind each door and the materials,
/// chosen in a picture of the wardrobe's inside and front.
///
/// Interiors and panel materials go straight into the dialog's working copy; a target takes those that the user chose
/// here when its counts are the working copy's. The counts reach a target only through StoreToPart.
class CVxVelWardrobePropForm : public QWidget, public CVxObjPropSync {
    Q_OBJECT

public:
    explicit CVxVelWardrobePropForm(QWidget* parent = nullptr);
    ~CVxVelWardrobePropForm() override;

    void GetLinkedEdits() override;
    void OnAppearanceChanged(const CVxAppearance& appearance, const CVxString& name) override;
    void RefreshPreview() override;
    void LoadFromPart(const CVxPart& part, bool multiple) override;
    void StoreToPart(CVxPart& part, bool multiple) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The controls (VelWardrobePropForm.cpp)

    void CreateDoorAndRowIcons();
    void ReserveRoomForInteriors();
    void FillMaterialSegments(CVxSegmentedControl* control, const CVxMaterialList& list,
                              const CVxAppearance& appearance, bool selectOnly);
    void UpdateMaterialWidget();
    void UpdateInteriorSegments();
    void on_segmentChanged();
    void on_segmInteriorTypeChanged();
    void on_segmMaterialChanged();
    void on_segmMatCorpusChanged();
    void on_rbMatLamino_clicked();
    void on_selectedInteriorChanged();
    void on_selectedSegmentChanged();
    [[nodiscard]] const CVxMaterialList& GetCheckedMaterials() const;
    [[nodiscard]] CVxVelmarWardrobePayload* GetWorkingWardrobe() const;

    // The picture (VelWardrobePreview.cpp)

    void PaintPreview();
    void OnPreviewMouse(const QEvent& event);

    const std::unique_ptr<Ui::CVxVelWardrobePropForm> m_ui;
    int m_selectedInterior = -1;
    std::vector<CVxRect> m_interiorAreas; ///< In the picture last painted, one per door from the left.
    std::vector<int> m_offeredInteriors;
    int m_selectedSegment = -1;
    std::vector<CVxRect> m_segmentAreas; ///< Row by row from the top, as the payload's panels.
    std::set<int> m_chosenInteriors;     ///< The sections and panels that the user has given a new look.
    std::set<int> m_chosenPanels;
    const CVxMaterialList m_laminoMaterials;
    const CVxMaterialList m_glassMaterials;
    const CVxMaterialList m_mirrorMaterials;
    const CVxMaterialList m_corpusMaterials;
};
