#include "app/MainWindow.h"

#include "core/AppDoc.h"
#include "dialogs/objprops/CommentsForm.h"
#include "widgets/DialogSetup.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTextStream>
#include <QVBoxLayout>

namespace {

constexpr QSize kTextDialogSize(750, 500);

QPlainTextEdit* AddTextEditor(QDialog& dialog, const QString& text)
{
    auto* editor = new QPlainTextEdit(text, &dialog);
    editor->setMinimumSize(kTextDialogSize);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(editor);
    return editor;
}

} // namespace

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
    // The touch layout has no docks.
    if (!GetAppHelper().IsTouchMode() && m_panels.Find(EVxPanel::Comments))
        return m_panels.ShowDock(EVxPanel::Comments, true);
    RunCommentsDialog(this);
}
