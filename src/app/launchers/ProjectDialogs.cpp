#include "app/MainWindow.h"

#include "core/AppDoc.h"
#include "foundation/system/Options.h"
#include "widgets/DialogSetup.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QInputDialog>
#include <QPlainTextEdit>
#include <QTextStream>
#include <QVBoxLayout>

namespace {

/// Automatic, then 0 to 3 decimal places.
constexpr int kPrecisionChoices = 5;

constexpr QSize kTextDialogSize(750, 500);

/// The window frame's icon and buttons beside the title.
constexpr int kTitleBarExtent = 120;

QPlainTextEdit* AddTextEditor(QDialog& dialog, const QString& text)
{
    auto* editor = new QPlainTextEdit(text, &dialog);
    editor->setMinimumSize(kTextDialogSize);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(editor);
    return editor;
}

/// The list begins with the automatic choice, which the option keeps as -1.
int GetAreaPrecisionChoice(int decimalPlaces)
{
    return std::clamp(decimalPlaces + 1, 0, kPrecisionChoices - 1);
}

} // namespace

bool CVxMainWindow::AskAreaLabelPrecision()
{
    QInputDialog dialog(this);
    dialog.setLayoutDirection(CVxLocalize::GetInstance().IsRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    dialog.setWindowTitle(LocalizeQ("RoomMngDlg", 12, "Insert Areas to Project"));
    dialog.setLabelText(LocalizeQ("RoomPropertiesDlg", 27, "Decimal places:"));
    const QStringList choices = {LocalizeQ("Explore3DDlg", 15, "Automatic"), "0", "1", "2", "3"};
    dialog.setComboBoxItems(choices);
    dialog.setComboBoxEditable(false);
    // The fixed size would otherwise cut the title short.
    if (auto* list = dialog.findChild<QComboBox*>())
        list->setMinimumWidth(dialog.fontMetrics().horizontalAdvance(dialog.windowTitle()) + kTitleBarExtent);
    MakeFixedSizeDialog(&dialog);
    int& decimalPlaces = CVxOptions::GetInstance()->AreaLabelsDecimalPrec;
    dialog.setTextValue(choices[GetAreaPrecisionChoice(decimalPlaces)]);
    dialog.setOkButtonText(LocalizeQ("Messages", 1, "OK"));
    dialog.setCancelButtonText(LocalizeQ("Messages", 2, "Cancel"));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    decimalPlaces = std::max(0, static_cast<int>(choices.indexOf(dialog.textValue()))) - 1;
    return true;
}

void CVxMainWindow::ShowWhatsNew()
{
    const CVxString name = CVxLocalize::GetInstance().GetWhatsNewFile();
    QFile file((m_doc.AppFolder + (name.IsEmpty() ? CVxString("whatsnew.txt") : name)).ToQString());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;

    QDialog dialog(this);
    MakeResizableDialog(&dialog);
    dialog.setWindowTitle(LocalizeQ("MainMenu", 41, "What's New"));
    QPlainTextEdit* viewer = AddTextEditor(dialog, QTextStream(&file).readAll());
    dialog.layout()->setContentsMargins({});
    QFont font = viewer->font();
    font.setStyleHint(QFont::TypeWriter);
    font.setFamily("Courier");
    font.setPointSizeF(font.pointSizeF() + 2);
    viewer->setFont(font);
    viewer->setReadOnly(true);
    dialog.resize(dialog.minimumSizeHint());
    dialog.exec();
}

void CVxMainWindow::EditProjectComments()
{
    if (!GetAppHelper().IsTouchMode() && m_panels.Find(EVxPanel::Comments))
        return m_panels.ShowDock(EVxPanel::Comments, true);

    QDialog dialog(this);
    MakeResizableDialog(&dialog);
    dialog.setWindowTitle(LocalizeQ("MainMenu", 97, "Comments"));
    CVxString& comments = m_doc.Project.Comments;
    QPlainTextEdit* editor = AddTextEditor(dialog, comments.ToQString().replace("\r\n", "\n"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    SetUpButtonBox(&dialog, buttons);
    dialog.layout()->addWidget(buttons);
    dialog.resize(dialog.minimumSizeHint());
    if (dialog.exec() != QDialog::Accepted)
        return;

    comments = editor->toPlainText();
    if (!m_doc.Project.IsModified()) {
        m_doc.Project.Modified = true;
        GetAppHelper().UpdateUndoButtons();
    }
    // The panel writes its own text back at its next key stroke.
    GetAppHelper().ShowProjectComments();
}
