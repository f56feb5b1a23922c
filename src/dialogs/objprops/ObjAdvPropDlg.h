#pragma once

#include "dialogs/objprops/VrmlPrototypes.h"
#include "foundation/graphics/ColorPickData.h"

#include <QDialog>

#include <array>
#include <memory>

class CVxPart;
class QLineEdit;

namespace Ui {
class CVxObjAdvPropDlg;
}

/// "3D Object Properties - Advanced": the sound, thumbnail, VRML prototype, tilt and material of an object.
/// The part may hold the markers of values that differ; OK writes only what the user changed.
class CVxObjAdvPropDlg : public QDialog, public CVxColorDialogDelegate {
    Q_OBJECT

public:
    CVxObjAdvPropDlg(bool libraryMode, CVxPart* part, bool multiple, bool billboardMixed, bool protoStdMixed,
                     QWidget* parent = nullptr);
    ~CVxObjAdvPropDlg() override;

    void OnColorChosen(const CVxColorPickData& result) override;
    void accept() override;

    /// After OK: whether these two flags of the part still differ among the objects.
    bool BillboardMixed;
    bool WrlProtoStdMixed;
    bool CopyWrlSizeToObject = false; ///< The user wants the object to take the size of the prototype.

protected:
    void showEvent(QShowEvent* event) override;

private:
    // ObjAdvPropDlg.cpp
    void LocalizeTexts();
    void ConnectSignals();
    void LoadValues();
    void BtnOKClick();
    [[nodiscard]] QString FormatPath(const CVxString& path) const;
    void ShowPathInEdit(const CVxString& path, QLineEdit* edit) const;
    [[nodiscard]] CVxString ReadPath(const QLineEdit* edit) const;
    /// Whether the field names another file than `path`, the part's own.
    [[nodiscard]] bool IsPathChanged(const QLineEdit* edit, const CVxString& path) const;
    /// Judges a file typed into its field, rather than chosen, as its button judges it, and tells why it refuses one.
    [[nodiscard]] bool AcceptsTypedFiles();
    void StorePath(const QLineEdit* edit, CVxString& path) const;
    void ChooseFile(QLineEdit* edit, const QString& filter);
    void BtnSoundClipClick();
    void BtnLib3DImgClick();
    void BtnLib3DImgIdxClick();
    void BtnLib3DImgResetClick();
    void BtnColorClick();

    // ObjAdvPropDlgPrototype.cpp
    /// The edits are laid out in the plan's axes, and the values kept in those of VRML.
    [[nodiscard]] std::array<std::pair<QLineEdit*, float*>, 6> GetBoxFields() const;
    void BtnWrlProtoOpenClick();
    /// Fills the prototype's file, name and appearance field from a file that the user chooses.
    void ChooseWrlProto();
    /// Measures the prototype that the fields name; with `triangleBound` set when the 3D view would leave it out.
    [[nodiscard]] bool MeasureWrlProto(std::array<float, 6>& box, int& triangleBound) const;
    /// Tells that the model named has more triangles than the bound, which the 3D view leaves out.
    void ReportModelTooLarge(int triangleBound);
    void ChoosePrototype(const CVxString& path, const std::vector<CVxVrmlPrototype>& prototypes);
    void OfferWrapping(const CVxString& path, const QByteArray& scene);
    void ShowPrototype(const CVxVrmlPrototype& prototype);
    void on_BtnWrlProtoSizeDetect_clicked();
    void on_BtnWrlSizeCopyToObject_clicked();

    // ObjAdvPropDlgRotation.cpp
    void ShowLengthInLabel();
    void on_EdRotation3D_textEdited();
    void on_EdRot3DdXY_textEdited();
    void DrawRotationHint();

    const std::unique_ptr<Ui::CVxObjAdvPropDlg> m_ui;
    CVxPart* const m_part;
    const bool m_libraryMode;
    const bool m_multiple;
    const CVxString m_baseFolder; ///< Paths are shown relative to it.
    double m_length;              ///< The part's `Height`, until the user gives a run and a rise.
    QString m_measuredWrlProto;   ///< The prototype's file as its button last showed it, measured within the bound.
};
