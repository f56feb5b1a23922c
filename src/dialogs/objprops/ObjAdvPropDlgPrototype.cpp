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
#include "widgets/WaitCursor.h"

#include <QDir>
#include <QInputDialog>
#include <QLocale>

#include <tuple>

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
    const std::tuple before(m_ui->EdWrlProto->text(), m_ui->EdWrlProtoName->text(), m_ui->ChkWrlProtoStd->checkState());
    ChooseWrlProto();
    const std::tuple chosen(m_ui->EdWrlProto->text(), m_ui->EdWrlProtoName->text(), m_ui->ChkWrlProtoStd->checkState());
    if (chosen == before)
        return;
    // A model that the 3D view would leave out is refused here, where it is chosen.
    std::array<float, 6> box{};
    int triangleBound = 0;
    if (MeasureWrlProto(box, triangleBound) || triangleBound == 0) {
        m_measuredWrlProto = m_ui->EdWrlProto->text();
        return;
    }
    ReportModelTooLarge(triangleBound);
    m_ui->EdWrlProto->setText(std::get<0>(before));
    m_ui->EdWrlProtoName->setText(std::get<1>(before));
    m_ui->ChkWrlProtoStd->setCheckState(std::get<2>(before));
}

bool CVxObjAdvPropDlg::MeasureWrlProto(std::array<float, 6>& box, int& triangleBound) const
{
    return WithWaitCursor([&] {
        return GetVrmlPrototypeBoundingBox(ReadPath(m_ui->EdWrlProto), m_ui->EdWrlProtoName->text(),
                                           m_ui->ChkWrlProtoStd->checkState() == Qt::Checked, box[0], box[1], box[2],
                                           box[3], box[4], box[5], &triangleBound);
    });
}

void CVxObjAdvPropDlg::ReportModelTooLarge(int triangleBound)
{
    GetAppHelper().MessageBox(
        CVxString::Formatted(Localize("PlanBounds", 8,
                                      "This model has more than %s triangles, the most that the model of one object "
                                      "may have, and the 3D view would leave it out. Choose a simpler model:"),
                             QLocale().toString(triangleBound)) +
            "\n" + ReadPath(m_ui->EdWrlProto),
        Localize("Messages", 34, "Error"), EVxMsgBox::Critical, this);
}

void CVxObjAdvPropDlg::ChooseWrlProto()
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
    std::array<float, 6> box{};
    int triangleBound = 0;
    if (!MeasureWrlProto(box, triangleBound)) {
        if (triangleBound > 0)
            ReportModelTooLarge(triangleBound);
        return;
    }
    const auto [minX, maxX, minY, maxY, minZ, maxZ] = box;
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
