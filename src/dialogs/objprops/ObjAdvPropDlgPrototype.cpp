#include "dialogs/objprops/ObjAdvPropDlg.h"

#include "core/Messages.h"
#include "foundation/system/AppHelperCallback.h"
#include "foundation/system/FileStream.h"
#include "foundation/system/Folders.h"
#include "foundation/text/Localize.h"
#include "model/parts/Part.h"
#include "ui_ObjAdvPropDlg.h"
#include "view3d/PrototypeBounds.h"
#include "widgets/StandardDialogs.h"

#include <QDir>
#include <QInputDialog>

namespace {

constexpr qint64 kMaxInspectedSize = 8388607;

} // namespace

std::array<std::pair<QLineEdit*, float*>, 6> CVxObjAdvPropDlg::GetBoxFields() const
{
    return {{{m_ui->EdWrlOffX, &m_part->WrlProtoOffX},
             {m_ui->EdWrlOffY, &m_part->WrlProtoOffZ},
             {m_ui->EdWrlOffZ, &m_part->WrlProtoOffY},
             {m_ui->EdWrlWidth, &m_part->WrlProtoWidth},
             {m_ui->EdWrlHeight, &m_part->WrlProtoZHeight},
             {m_ui->EdWrlZHeight, &m_part->WrlProtoHeight}}};
}

void CVxObjAdvPropDlg::BtnWrlProtoOpenClick()
{
    const CVxString path = SelectFileToOpen(
        this, LocalizeQ("ObjectAdvancedPropertiesDlg", 14, "VRML prototype").remove(':'), "VRML files (*.wrl)");
    if (path.IsEmpty() || !AcceptChosenFile(path))
        return;
    ShowPathInEdit(path, m_ui->EdWrlProto);
    QFile file(path.ToQString());
    if (file.size() > kMaxInspectedSize || !file.open(QIODevice::ReadOnly))
        return;

    const QByteArray scene = file.read(file.size());
    const std::vector<CVxVrmlPrototype> prototypes = FindVrmlPrototypes(QString::fromUtf8(scene.constData()));
    if (prototypes.size() == 1)
        ShowPrototype(prototypes.front());
    else if (!prototypes.empty())
        ChoosePrototype(path, prototypes);
    else if (scene.startsWith("#VRML"))
        OfferWrapping(path, scene);
}

void CVxObjAdvPropDlg::ChoosePrototype(const CVxString& path, const std::vector<CVxVrmlPrototype>& prototypes)
{
    QStringList names;
    for (const CVxVrmlPrototype& prototype : prototypes)
        names << prototype.Name;
    QInputDialog dialog(this);
    dialog.setComboBoxItems(names);
    PrepareInputDialog(dialog, path.GetFileName(), "PROTO:");
    if (dialog.exec() == QDialog::Accepted)
        ShowPrototype(prototypes[std::max(0, names.indexOf(dialog.textValue()))]);
}

void CVxObjAdvPropDlg::OfferWrapping(const CVxString& path, const QByteArray& scene)
{
    const EVxAnswer answer =
        GetAppHelper().MessageBox("No PROTO node found. Do you want Vintora to add it?", path.GetFileName(),
                                  EVxMsgBox::Question | EVxMsgBox::YesNo, this);
    if (answer != EVxAnswer::Yes)
        return;
    const CVxString folder = GetPrivateTempPath();
    const CVxString wrappedPath = folder + QFileInfo(path.ToQString()).baseName() + "_mod.wrl";
    const QByteArray wrapped = WrapIntoPrototype(scene);
    if (folder.IsEmpty() || !WriteBufferToFile(wrapped.constData(), wrapped.size(), wrappedPath))
        return;
    m_ui->EdWrlProto->setText(QDir::toNativeSeparators(wrappedPath.ToQString()));
    ShowPrototype({kWrappedPrototypeName, false});
}

void CVxObjAdvPropDlg::ShowPrototype(const CVxVrmlPrototype& prototype)
{
    m_ui->EdWrlProtoName->setText(prototype.Name);
    m_ui->ChkWrlProtoStd->setCheckState(prototype.HasAppearanceField ? Qt::Checked : Qt::Unchecked);
}

void CVxObjAdvPropDlg::on_BtnWrlProtoSizeDetect_clicked()
{
    float minX = 0, maxX = 0, minY = 0, maxY = 0, minZ = 0, maxZ = 0;
    if (!GetVrmlPrototypeBoundingBox(ReadPath(m_ui->EdWrlProto), m_ui->EdWrlProtoName->text(),
                                     m_ui->ChkWrlProtoStd->checkState() == Qt::Checked, minX, maxX, minY, maxY, minZ,
                                     maxZ))
        return;
    const std::pair<QLineEdit*, float> measures[] = {
        {m_ui->EdWrlOffX, minX},         {m_ui->EdWrlOffY, minZ},          {m_ui->EdWrlOffZ, minY},
        {m_ui->EdWrlWidth, maxX - minX}, {m_ui->EdWrlHeight, maxZ - minZ}, {m_ui->EdWrlZHeight, maxY - minY}};
    for (const auto& [edit, metres] : measures) {
        edit->setText(CVxString(RoundToHundredths(metres)).ToQString());
        edit->setCursorPosition(0);
    }
}

void CVxObjAdvPropDlg::on_BtnWrlSizeCopyToObject_clicked()
{
    CopyWrlSizeToObject = true;
    m_ui->BtnWrlSizeCopyToObject->setEnabled(false);
}
