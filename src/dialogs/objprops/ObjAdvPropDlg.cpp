#include "dialogs/objprops/ObjAdvPropDlg.h"

#include "core/AppDoc.h"
#include "core/Messages.h"
#include "dialogs/objprops/PartFields.h"
#include "dialogs/objprops/ThumbSelectDlg.h"
#include "foundation/system/AppHelperCallback.h"
#include "foundation/system/StoredPath.h"
#include "ui_ObjAdvPropDlg.h"
#include "widgets/DialogSetup.h"
#include "widgets/Fields.h"
#include "widgets/Icons.h"
#include "widgets/MergeFields.h"
#include "widgets/ScreenScale.h"
#include "widgets/StandardDialogs.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr int kResetIconSize = 12;
constexpr int kNoCell = -1;

[[nodiscard]] CVxString FindBaseFolder(bool libraryMode)
{
    if (libraryMode)
        return CVxUserLibrary::GetUserLibPath().GetFolder();
    // A new project makes its folder only when it first needs one; the paths typed here need it now.
    CVxProject& project = CVxAppDoc::GetInstance().Project;
    project.EnsureWorkFolder();
    return project.WorkFolder.GetPath();
}

void ShowNumberInEdit(double value, QLineEdit* edit)
{
    if (value != kDifferingDouble)
        ShowNumber(edit, value);
}

void ShowIntInEdit(int value, QLineEdit* edit)
{
    edit->setText(value == kDifferingDouble ? QString() : QString::number(value));
}

void ShowFlag(bool value, bool mixed, QCheckBox* box)
{
    box->setCheckState(mixed ? Qt::PartiallyChecked : value ? Qt::Checked : Qt::Unchecked);
}

void StoreFlag(const QCheckBox* box, bool& value, bool& mixed)
{
    mixed = box->checkState() == Qt::PartiallyChecked;
    if (!mixed)
        value = box->isChecked();
}

} // namespace

CVxObjAdvPropDlg::CVxObjAdvPropDlg(bool libraryMode, CVxPart* part, bool multiple, bool billboardMixed,
                                   bool protoStdMixed, QWidget* parent)
    : QDialog(parent),
      BillboardMixed(billboardMixed),
      WrlProtoStdMixed(protoStdMixed),
      m_ui(std::make_unique<Ui::CVxObjAdvPropDlg>()),
      m_part(part),
      m_libraryMode(libraryMode),
      m_multiple(multiple),
      m_baseFolder(FindBaseFolder(libraryMode)),
      m_length(part->Height)
{
    m_ui->setupUi(this);
    MakeFixedSizeDialog(this);
    SetWindowIconFromCommand(this, EVxCommand::Properties);
    ScaleFixedSizeLabels(this);
    SetUpButtonBox(this, m_ui->buttonBox, EVxHelpTopic::ObjectPropertiesDlg);
    m_ui->BtnLib3DImgReset->setIcon(LoadIconPixmap(":/icons/svg/Clear10.svg", kResetIconSize));
    MakeRoomFor(
        {m_ui->EdWrlOffX, m_ui->EdWrlOffY, m_ui->EdWrlOffZ, m_ui->EdWrlWidth, m_ui->EdWrlHeight, m_ui->EdWrlZHeight});
    LocalizeTexts();
    ConnectSignals();
    LoadValues();
}

CVxObjAdvPropDlg::~CVxObjAdvPropDlg() = default;

void CVxObjAdvPropDlg::LocalizeTexts()
{
    const QString threeD = LocalizeQ("Messages", 48, "3D");
    setWindowTitle(threeD + " " + LocalizeQ("ObjectAdvancedPropertiesDlg", 1, "Object Properties - Advanced"));
    LocalizeForm("ObjectAdvancedPropertiesDlg", {{m_ui->LbEmission, 10},
                                                 {m_ui->BoxShape3D, 12},
                                                 {m_ui->LbLib3DImg, 13, "Thumbnail", ":"},
                                                 {m_ui->LbWrlProto, 14},
                                                 {m_ui->LbSoundClip, 15},
                                                 {m_ui->BoxMaterial, 16},
                                                 {m_ui->LbShininess, 17, "Shininess", " (0-100):"},
                                                 {m_ui->LbSpecularColor, 18},
                                                 {m_ui->BtnWrlProtoSizeDetect, 19},
                                                 {m_ui->BtnWrlSizeCopyToObject, 20}});
    LocalizeForm("ObjectPropertiesDlg",
                 {{m_ui->LbLength, 6}, {m_ui->LbWrlOffset, 7}, {m_ui->LbWrlProtoSize, 17, "Size", ":"}});
    LocalizeForm("Messages", {{m_ui->LbRotation3D, 142, "Angle", ":"}});
    m_ui->BoxRot3D->setTitle(LocalizeQ("TransformDlg", 7, "Rotation") + " " + threeD);
    m_ui->ChkBillboard->setText(LocalizeQ("Library", 276, "Billboard") + " (" +
                                LocalizeQ("ObjectAdvancedPropertiesDlg", 2, "Texture") + ")");
    SetUnitLabels({m_ui->LbUnit, m_ui->LbUnitdXY, m_ui->LbUnitdZ});
    AlignUnitLabels({m_ui->LbUnitRot});
    MirrorCaptions({m_ui->LbDxy, m_ui->LbDz});
}

void CVxObjAdvPropDlg::ConnectSignals()
{
    using Self = CVxObjAdvPropDlg;
    connect(m_ui->BtnSoundClip, &QToolButton::clicked, this, &Self::BtnSoundClipClick);
    connect(m_ui->BtnLib3DImg, &QToolButton::clicked, this, &Self::BtnLib3DImgClick);
    connect(m_ui->BtnLib3DImgIdx, &QToolButton::clicked, this, &Self::BtnLib3DImgIdxClick);
    connect(m_ui->BtnLib3DImgReset, &QToolButton::clicked, this, &Self::BtnLib3DImgResetClick);
    connect(m_ui->BtnWrlProtoOpen, &QToolButton::clicked, this, &Self::BtnWrlProtoOpenClick);
    connect(m_ui->BtnWrlProtoSizeDetect, &QToolButton::clicked, this, &Self::on_BtnWrlProtoSizeDetect_clicked);
    connect(m_ui->BtnWrlSizeCopyToObject, &QToolButton::clicked, this, &Self::on_BtnWrlSizeCopyToObject_clicked);
    connect(m_ui->ImgSpecular, &CVxColorPickerLabel::clicked, this, &Self::BtnColorClick);
    connect(m_ui->EdRotation3D, &QLineEdit::textEdited, this, &Self::on_EdRotation3D_textEdited);
    for (QLineEdit* edit : {m_ui->EdRot3DdXY, m_ui->EdRot3DdZ})
        connect(edit, &QLineEdit::textEdited, this, &Self::on_EdRot3DdXY_textEdited);
}

void CVxObjAdvPropDlg::LoadValues()
{
    const CVxPart& part = *m_part;
    ShowPathInEdit(part.SoundClip, m_ui->EdSoundClip);
    ShowPathInEdit(part.Lib3DImgPng, m_ui->EdLib3DImg);
    ShowIntInEdit(part.Lib3DImgIdx, m_ui->EdLib3DImgIdx);
    ShowPathInEdit(part.WrlProto, m_ui->EdWrlProto);
    m_ui->EdWrlProtoName->setText(part.WrlPrototype.ToQString());
    ShowFlag(part.WrlProtoStd, WrlProtoStdMixed, m_ui->ChkWrlProtoStd);
    for (const auto& [edit, value] : GetBoxFields()) {
        ShowNumberInEdit(*value, edit);
        edit->setCursorPosition(0);
    }

    m_ui->BoxRot3D->setEnabled(part.IsOfKind(EVxPartKind::CanTilt));
    ShowNumberInEdit(part.Rotation3D, m_ui->EdRotation3D);
    ShowLengthInLabel();
    on_EdRotation3D_textEdited();

    ShowFlag(part.Wrl3dAsBillboard, BillboardMixed, m_ui->ChkBillboard);
    ShowIntInEdit(part.EmissiveColor, m_ui->EdEmission);
    ShowIntInEdit(part.MatShininess, m_ui->EdShininess);
    m_ui->ImgSpecular->ShowColor(part.MatSpecular);
}

void CVxObjAdvPropDlg::BtnOKClick()
{
    CVxPart& part = *m_part;
    if (part.IsOfKind(EVxPartKind::CanTilt)) {
        part.Rotation3D = ReadTypedAngle(m_ui->EdRotation3D, part.Rotation3D);
        part.Height = m_length;
    }
    StorePath(m_ui->EdSoundClip, part.SoundClip);
    StorePath(m_ui->EdLib3DImg, part.Lib3DImgPng);
    StorePath(m_ui->EdWrlProto, part.WrlProto);
    if (!IsDifferingText(m_ui->EdWrlProto->text(), m_multiple))
        part.WrlPrototype = WithoutLineBreaks(m_ui->EdWrlProtoName->text());
    StoreFlag(m_ui->ChkWrlProtoStd, part.WrlProtoStd, WrlProtoStdMixed);
    StoreFlag(m_ui->ChkBillboard, part.Wrl3dAsBillboard, BillboardMixed);

    part.EmissiveColor = ReadTypedInt(m_ui->EdEmission, part.EmissiveColor);
    part.MatShininess = ReadTypedInt(m_ui->EdShininess, part.MatShininess);
    part.MatSpecular = m_ui->ImgSpecular->Color;
    part.Lib3DImgIdx = ReadTypedInt(m_ui->EdLib3DImgIdx, part.Lib3DImgIdx);
    for (const auto& [edit, value] : GetBoxFields()) {
        if (const double metres = ReadTypedLength(edit, *value); std::abs(metres) <= std::numeric_limits<float>::max())
            *value = static_cast<float>(metres);
    }
}

void CVxObjAdvPropDlg::accept()
{
    if (!AcceptsTypedNumbers(this) || !AcceptsTypedFiles())
        return;
    BtnOKClick();
    QDialog::accept();
}

void CVxObjAdvPropDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    DrawRotationHint();
}

QString CVxObjAdvPropDlg::FormatPath(const CVxString& path) const
{
    if (path == kDifferingText)
        return kDifferingText;
    return QDir::toNativeSeparators(MakeRelativePath(path, m_baseFolder).ToForwardSlashes().ToQString());
}

void CVxObjAdvPropDlg::ShowPathInEdit(const CVxString& path, QLineEdit* edit) const
{
    edit->setText(FormatPath(path));
}

CVxString CVxObjAdvPropDlg::ReadPath(const QLineEdit* edit) const
{
    return MakeAbsolutePath(WithoutLineBreaks(QDir::fromNativeSeparators(edit->text())), m_baseFolder);
}

bool CVxObjAdvPropDlg::IsPathChanged(const QLineEdit* edit, const CVxString& path) const
{
    return edit->text() != FormatPath(path) && !IsDifferingText(edit->text(), m_multiple);
}

bool CVxObjAdvPropDlg::AcceptsTypedFiles()
{
    const CVxPart& part = *m_part;
    const auto refuse = [](QLineEdit* edit) {
        edit->setFocus();
        return false;
    };
    const std::pair<QLineEdit*, const CVxString*> fields[] = {{m_ui->EdSoundClip, &part.SoundClip},
                                                              {m_ui->EdLib3DImg, &part.Lib3DImgPng},
                                                              {m_ui->EdWrlProto, &part.WrlProto}};
    for (const auto& [edit, stored] : fields) {
        const CVxString path = ReadPath(edit);
        // A file that is not there yet names no bound.
        if (!IsPathChanged(edit, *stored) || !QFileInfo(path.ToQString()).isFile())
            continue;
        if (!(edit == m_ui->EdLib3DImg ? AcceptChosenPicture(this, path) : AcceptChosenFile(path)))
            return refuse(edit);
    }
    // One chosen through its button has been measured already.
    if (!IsPathChanged(m_ui->EdWrlProto, part.WrlProto) || m_ui->EdWrlProto->text() == m_measuredWrlProto ||
        !QFileInfo(ReadPath(m_ui->EdWrlProto).ToQString()).isFile())
        return true;
    std::array<float, 6> box{};
    int triangleBound = 0;
    if (MeasureWrlProto(box, triangleBound) || triangleBound == 0)
        return true;
    ReportModelTooLarge(triangleBound);
    return refuse(m_ui->EdWrlProto);
}

void CVxObjAdvPropDlg::StorePath(const QLineEdit* edit, CVxString& path) const
{
    if (!IsPathChanged(edit, path))
        return;
    if (m_libraryMode) {
        CVxWorkFolder libraryFolder;
        libraryFolder.Borrow(m_baseFolder);
        path = libraryFolder.CopyIn(ReadPath(edit));
    } else {
        path = CVxAppDoc::GetInstance().Project.CopyIntoWorkFolder(ReadPath(edit));
    }
}

void CVxObjAdvPropDlg::ChooseFile(QLineEdit* edit, const QString& filter)
{
    const CVxString path = SelectFileToOpen(this, LocalizeQ("ObjectAdvancedPropertiesDlg", 8, "Select Image"), filter);
    if (!path.IsEmpty() && AcceptChosenFile(path))
        ShowPathInEdit(path, edit);
}

void CVxObjAdvPropDlg::BtnSoundClipClick()
{
    ChooseFile(m_ui->EdSoundClip, "WAV, OGG files (*.wav; *.ogg)");
}

void CVxObjAdvPropDlg::BtnLib3DImgClick()
{
    const CVxString path = SelectFileToOpen(this, LocalizeQ("ObjectAdvancedPropertiesDlg", 8, "Select Image"),
                                            LocalizeQ("ObjectAdvancedPropertiesDlg", 9, "Images") + " (*.png)");
    if (!path.IsEmpty() && AcceptChosenPicture(this, path))
        ShowPathInEdit(path, m_ui->EdLib3DImg);
}

void CVxObjAdvPropDlg::BtnLib3DImgIdxClick()
{
    const CVxString path = ReadPath(m_ui->EdLib3DImg);
    CVxThumbSelectDlg dialog(this);
    if (!dialog.ShowIconStrip(path, ReadTypedInt(m_ui->EdLib3DImgIdx, kNoCell))) {
        GetAppHelper().MessageBox(Localize("Messages", 28, "Cannot open file") + " " + path,
                                  Localize("Messages", 34, "Error"), EVxMsgBox::Critical, this);
    } else if (dialog.exec() == QDialog::Accepted) {
        ShowIntInEdit(dialog.GetSelection(), m_ui->EdLib3DImgIdx);
    }
}

void CVxObjAdvPropDlg::BtnLib3DImgResetClick()
{
    m_ui->EdLib3DImg->clear();
    ShowIntInEdit(kNoCell, m_ui->EdLib3DImgIdx);
}

void CVxObjAdvPropDlg::BtnColorClick()
{
    CVxColorPickData request;
    request.Color = m_ui->ImgSpecular->Color;
    request.Flags = EVxColorPickFlag::NoTiling;
    request.Title = m_ui->LbSpecularColor->text();
    request.Delegate = this;
    request.Opener = m_ui->ImgSpecular;
    CVxAppDoc::GetInstance().ChooseAppearance(request);
}

void CVxObjAdvPropDlg::OnColorChosen(const CVxColorPickData& result)
{
    m_ui->ImgSpecular->ShowColor(result.Color);
}
