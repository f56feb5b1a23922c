#include "dialogs/objprops/ObjDescForm.h"

#include "core/AppDoc.h"
#include "dialogs/objprops/PartFields.h"
#include "foundation/geometry/Numeric.h"
#include "model/parts/Part.h"
#include "model/parts/PartTexts.h"
#include "ui_ObjDescForm.h"
#include "widgets/DialogSetup.h"
#include "widgets/MergeFields.h"
#include "widgets/StandardDialogs.h"

namespace {

constexpr double kHundredths = 100;

[[nodiscard]] CVxString FormatPrice(int price)
{
    CVxString text;
    if (price != 0)
        text.SetDouble(price / kHundredths, 2);
    return text;
}

/// Halves away from zero, so that a credit rounds as a price does. A price beyond the stored range keeps the old one.
[[nodiscard]] int ReadPrice(const QLineEdit* edit, int current)
{
    const double price = RoundToInt(LineEditToNumber(edit, current / kHundredths) * kHundredths);
    return price == ClampToInt(price) ? ClampToInt(price) : current;
}

void StoreLine(const QLineEdit* edit, CVxString& value, bool multiple)
{
    if (!IsDifferingText(edit->text(), multiple))
        value = WithoutLineBreaks(edit->text());
}

} // namespace

CVxObjDescForm::CVxObjDescForm(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::CVxObjDescForm>())
{
    m_ui->setupUi(this);
    MarkNumberField(m_ui->edPrice);
    LocalizeForm("ObjectPropertiesDlg", {{m_ui->lbCaption, 4}, {m_ui->lbFileLink, 27}});
    LocalizeForm("PartsListDlg", {{m_ui->lbID, 13, "ID", ":"}, {m_ui->lbPrice, 11, "Price", ":"}});
    LocalizeForm("MainMenu", {{m_ui->lbComment, 97, "Comments", ":"}});
    LocalizeToolTips("ObjectPropertiesDlg", {{m_ui->btnLinkDef, 28}});
    LocalizeToolTips("Messages", {{m_ui->btnLinkRun, 76}});
    if (isRightToLeft())
        m_ui->btnLinkRun->setArrowType(Qt::LeftArrow);

    connect(m_ui->edCaption, &QLineEdit::textEdited, this, [this] { OnLinkedEditChanged(); });
    connect(m_ui->btnLinkDef, &QToolButton::clicked, this, &CVxObjDescForm::on_btnLinkDef_clicked);
    connect(m_ui->btnLinkRun, &QToolButton::clicked, this, &CVxObjDescForm::on_btnLinkRun_clicked);
}

CVxObjDescForm::~CVxObjDescForm() = default;

void CVxObjDescForm::GetLinkedEdits()
{
    LinkEdit(m_ui->edCaption, "EdCaption");
}

void CVxObjDescForm::LoadFromPart(const CVxPart& part, bool multiple)
{
    if (multiple) {
        MergeEditTextMark(m_ui->edCaption, part.Caption);
        MergeEditTextMark(m_ui->edFileLink, part.FileLink);
        MergeEditTextMark(m_ui->edID, part.CustomID);
        MergeEditText(m_ui->edPrice, FormatPrice(part.Price));
        MergePlainTextMark(m_ui->edComment, part.Comment);
    } else {
        m_ui->edCaption->setText(part.Caption.ToQString());
        m_ui->edFileLink->setText(part.FileLink.ToQString());
        m_ui->edID->setText(part.CustomID.ToQString());
        m_ui->edPrice->setText(FormatPrice(part.Price).ToQString());
        m_ui->edComment->setPlainText(part.Comment.ToQString());
    }
    m_loadedComment = m_ui->edComment->toPlainText();
    CopyLinkedEditsBack();
}

void CVxObjDescForm::StoreToPart(CVxPart& part, bool multiple)
{
    StoreLine(m_ui->edFileLink, part.FileLink, multiple);
    StoreLine(m_ui->edID, part.CustomID, multiple);
    part.Price = ReadPrice(m_ui->edPrice, part.Price);
    const QString comment = m_ui->edComment->toPlainText();
    if (comment != m_loadedComment && !IsDifferingText(comment, multiple))
        part.Comment = comment;
}

void CVxObjDescForm::on_btnLinkDef_clicked()
{
    const CVxString path = SelectFileToOpen(this, LocalizeQ("ObjectPropertiesDlg", 28, "Select Target"),
                                            LocalizeQ("Messages", 77, "All files") + " (*.*)");
    if (!path.IsEmpty())
        m_ui->edFileLink->setText(path.ToQString());
}

void CVxObjDescForm::on_btnLinkRun_clicked()
{
    if (m_ui->edFileLink->text() != kDifferingText)
        OpenLink(m_ui->edFileLink->text(), CVxAppDoc::GetInstance().GetProjectFolder());
}
