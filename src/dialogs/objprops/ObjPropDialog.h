#pragma once

#include "dialogs/objprops/ObjPropSync.h"
#include "foundation/graphics/ColorPickData.h"
#include "model/parts/Part.h"

#include <QDialog>
#include <QHash>

#include <memory>

class CVxAppDoc;
class CVxColorPickerLabel;
class CVxFloor;
class QCheckBox;

namespace Ui {
class CVxObjPropDialog;
}

/// "Object Properties": edits one object, all selected objects, or an object of a library.
///
/// OK writes what the user changed, so that a value no field shows exactly is not rounded, and what the kind of each
/// object requires, which the form shows fixed. The previews show a working copy, which is derived anew from the object
/// as it was loaded after every change, so that half-typed values leave no trace in it.
class CVxObjPropDialog : public QDialog, public CVxColorDialogDelegate {
    Q_OBJECT

public:
    /// With `multiple` the part is the first of the current floor's selected objects, and stands for them all.
    CVxObjPropDialog(CVxPart* part, bool multiple, QWidget* parent = nullptr);
    ~CVxObjPropDialog() override;

    // For the pages

    /// Of what a page changes in it, only the payload lasts beyond the next UpdatePreview.
    CVxPart& GetWorkingPart() { return m_working; }
    void UpdatePreview();
    /// These two leave it to the page to call UpdatePreview.
    void OnPageValueChanged(int value, const CVxString& name);
    void OnPageAppearanceChanged(const CVxAppearance& appearance, const CVxString& name);

    void OnColorChosen(const CVxColorPickData& result) override;

    void accept() override;

    bool LibraryMode = false;    ///< The object belongs to a library, and has no place on a plan.
    bool ApplyToDocument = true; ///< Otherwise OK only writes into the part: no undo step, no snapping, no refresh.

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The form (ObjPropDialog.cpp)

    void CreatePages();
    /// As the first tab.
    template <typename Page>
    void AddSpecialPage(Page* page, const QString& title);
    void InsertPage(int tab, const QString& title, QWidget* widget, CVxObjPropSync* page);
    void LocalizeTexts();
    void ConnectSignals();
    void UpdateControls();
    void UpdateRotationControls();
    void UpdateSizeControls();
    void UpdateDoorControls();
    void UpdateSubTypeLabel();
    void UpdateHandleTypeLabel();
    void on_ChkDoorframe_clicked();

    // Loading (ObjPropDialogLoad.cpp)

    void LoadValues();
    void LoadFromPart(CVxPart part);
    void LoadLook(const CVxPart& part);
    void LoadFromSelection(CVxFloor& floor);
    void MergePart(const CVxPart& part);
    void MergeLook(const CVxPart& part);

    // Applying (ObjPropDialogApply.cpp)

    void BtnOKClick();
    /// Whether OK, the rules of each object's kind included, would leave every object as it is: after looking, OK
    /// records no step.
    [[nodiscard]] bool ChangesNothing(CVxAppDoc& doc);
    void ApplyToSelection(CVxFloor& floor);
    void ApplyAndSnap(CVxPart& part, const CVxFloor& floor);
    void ApplyToPart(CVxPart& target, bool multiple);
    void ApplyPlacement(CVxPart& target) const;
    void ApplyLine(CVxPart& target, bool multiple) const;
    void ApplyFill(CVxPart& target) const;
    void ApplyFront(CVxPart& target) const;
    void ApplyLock(CVxPart& target) const;
    void ApplyVariants(CVxPart& target, bool multiple) const;
    void ApplyCheck(const QCheckBox* box, bool& value) const;
    void ApplySize(CVxPart& target) const;
    [[nodiscard]] bool IsChanged(const QCheckBox* box) const;
    /// In the order of CVxPart::GetTableSize.
    [[nodiscard]] std::pair<int, int> ReadTableSize(const CVxPart& table) const;
    /// The first object as OK would leave it.
    CVxPart MakeEditedPart();
    /// Whether every page takes its values (CVxObjPropSync::ConfirmValues).
    [[nodiscard]] bool ConfirmPageValues() const;

    // Colours and the lock (ObjPropDialogColors.cpp)

    void BtnColorClick(CVxColorPickerLabel* swatch);
    void TakeFill(const CVxColorPickData& result, bool newColor);
    void UpdateColorSwatch(CVxColorPickerLabel* swatch);
    void on_ChkLockGroup_clicked();
    bool ConfirmUnlocking();
    [[nodiscard]] bool IsPasswordFor(const CVxString& digest) const;

    // Reactions and secondary dialogs (ObjPropDialogActions.cpp)

    /// Serves every field that shows in the preview.
    void EdCaptionChange();
    void ShowDependentSizes();
    void UpdatePictureSize();
    void EdRotationExit();
    void on_CaptionVarsAct(const QString& variable);
    void BtnSelectImageClick();
    void on_BtnZTerrain_clicked();
    void BtnSaveToLibraryClick();
    void BtnAdvancedClick();
    void ShowPrototypeSize();
    void BtnSubTypeClick();
    void BtnDoorHandleTypeClick();

    const std::unique_ptr<Ui::CVxObjPropDialog> m_ui;
    CVxPart* const m_part;
    const bool m_multiple;
    std::vector<CVxObjPropSync*> m_pages;
    bool m_updating = false; ///< The program is filling in fields, so their handlers rest.

    CVxPart m_loaded;                     ///< The (first) object in plan values, without its sub-parts.
    std::vector<CVxPart> m_loadedMembers; ///< Apart, so that a large table need not be copied for every key.
    CVxPart m_working;
    QString m_loadedCaption;
    QHash<const QCheckBox*, Qt::CheckState> m_loadedChecks;

    // The values without a field. Where the objects differ they hold the markers of MergeFields.h.
    CVxAppearance m_fill;
    CVxAppearance m_front;
    bool m_fillChosen = false;
    bool m_frontChosen = false;
    int m_fillStyle = 0;
    int m_lineStyle = 0;
    double m_lineThickness = 1;
    int m_subType = 0;
    int m_handleType = 0;
    CVxPart m_advanced; ///< Holds the values of the advanced dialog.
    bool m_billboardDiffers = false;
    bool m_protoStdDiffers = false;

    CVxString m_digestToStore;
    CVxString m_typedPassword;
    bool m_lockChosen = false;
    Qt::CheckState m_lockState = Qt::Unchecked; ///< Before the present click.
};
