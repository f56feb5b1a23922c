#include "dialogs/objprops/CommentsForm.h"

#include "core/AppDoc.h"
#include "foundation/system/Options.h"
#include "foundation/text/Localize.h"
#include "ui_CommentsForm.h"
#include "widgets/DialogSetup.h"
#include "widgets/Docks.h"
#include "widgets/Shell.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

constexpr int kStateFields = 5;
constexpr QSize kTouchEditorSize(750, 500);

/// The text editor lays a line out whole, at about half a second a megabyte; a comment from a file may hold a line of
/// any length, which no person typed.
constexpr int kLongestShownLine = 20000;

[[nodiscard]] QString Unified(const CVxString& text)
{
    // Not QString::replace, which takes time with the square of the lines.
    return text.ReplaceAll("\r\n", "\n").ToQString();
}

/// The comments as an editor shows them. A line too long to be laid out in time is cut with an ellipsis, and the
/// editor then only shows the text, so that the whole of it stays in the project.
void ShowComments(QPlainTextEdit& editor, const CVxString& comments)
{
    const QString text = Unified(comments);
    QString shown;
    bool isWhole = true;
    for (int start = 0; start <= text.size();) {
        int end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        const bool isLong = end - start > kLongestShownLine;
        shown += text.midRef(start, isLong ? kLongestShownLine : end - start);
        if (isLong)
            shown += QChar(0x2026);
        if (end < text.size())
            shown += '\n';
        isWhole = isWhole && !isLong;
        start = end + 1;
    }
    editor.setReadOnly(!isWhole);
    editor.setPlainText(isWhole ? text : shown);
}

/// The project's comments are no part of its undo history, yet they are saved with it.
void SetProjectComments(const QString& text)
{
    CVxProject& project = CVxAppDoc::GetInstance().Project;
    project.Comments = text;
    if (!std::exchange(project.Modified, true))
        GetAppHelper().UpdateUndoButtons();
}

[[nodiscard]] CVxString GetTitle()
{
    return Localize("MainMenu", 97, "Comments");
}

} // namespace

CVxCommentsForm::CVxCommentsForm(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::CVxCommentsForm>())
{
    if (objectName().isEmpty())
        setObjectName("CVxCommentsForm");
    m_ui->setupUi(this);
    ApplyLanguage();
    connect(m_ui->EdComments, &QPlainTextEdit::textChanged, this, &CVxCommentsForm::on_EdComments_textChanged);

    // "x~y~width~height~place~"; a text that does not hold all five, or no size, keeps the defaults.
    const std::vector<int> state = ParseStateText(CVxOptions::GetInstance()->CommentsFormOptions);
    if (state.size() < kStateFields || state[2] < 1 || state[3] < 1)
        return;
    m_place = state[4];
    const QSize size(state[2], state[3]);
    m_floatingPosition = PullOntoScreen({std::max(state[0], 0), std::max(state[1], 0)}, size);
    m_height = size.height();
    resize(size);
    setMaximumHeight(size.height());
}

CVxCommentsForm::~CVxCommentsForm() = default;

void CVxCommentsForm::ApplyLanguage()
{
    setWindowTitle(GetTitle().ToQString());
}

bool CVxCommentsForm::IsDockVisible() const
{
    return IsDockOfVisible(this);
}

void CVxCommentsForm::ShowDock(bool show)
{
    ShowDockOf(this, show);
}

void CVxCommentsForm::SaveDockState()
{
    const auto place = GetDockPlace(this, m_floatingPosition);
    m_place = static_cast<int>(place);
    CVxOptions& options = *CVxOptions::GetInstance();
    options.CommentsFormOptions =
        FormatStateText({m_floatingPosition.x(), m_floatingPosition.y(), width(), height(), m_place});
    if (!GetAppHelper().IsTouchMode())
        options.CommentsFormVisible = IsDockVisible();
    if (!IsDockVisible())
        return;
    if (place == EVxDockPlace::Left)
        options.LeftDockWidth = width();
    else if (place == EVxDockPlace::Right)
        options.RightDockWidth = width();
}

void CVxCommentsForm::SetCommentsText(const CVxString& text)
{
    const QScopedValueRollback updating(m_updating, true);
    ShowComments(*m_ui->EdComments, text);
}

QSize CVxCommentsForm::sizeHint() const
{
    const CVxOptions& options = *CVxOptions::GetInstance();
    const int width = m_place == static_cast<int>(EVxDockPlace::Left) ? options.LeftDockWidth : options.RightDockWidth;
    return {width, m_height >= 1 ? m_height : QWidget::sizeHint().height()};
}

// A spontaneous event comes from the window being minimised or restored, which leaves the panel where it was.
void CVxCommentsForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        GetShell().SetCommandChecked(EVxCommand::Comments, true);
}

void CVxCommentsForm::hideEvent(QHideEvent* event)
{
    if (!event->spontaneous() && !CVxAppDoc::GetInstance().Closing)
        GetShell().SetCommandChecked(EVxCommand::Comments, false);
    QWidget::hideEvent(event);
}

void CVxCommentsForm::on_EdComments_textChanged()
{
    if (!m_updating)
        SetProjectComments(m_ui->EdComments->toPlainText());
}

CVxCommentsForm* CreateCommentsDock()
{
    auto* form = new CVxCommentsForm;
    const bool left = form->m_place == static_cast<int>(EVxDockPlace::Left);
    CreateDockFor(form, Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea,
                  left ? Qt::LeftDockWidgetArea : Qt::RightDockWidgetArea);
    if (form->m_place == static_cast<int>(EVxDockPlace::Floating))
        FloatAtSavedSize(*form, form->m_floatingPosition);
    else if (!left)
        form->m_place = static_cast<int>(EVxDockPlace::Right);
    return form;
}

void RunCommentsDialog(QWidget* parent)
{
    QDialog dialog(parent);
    MakeResizableDialog(&dialog);
    dialog.setWindowTitle(GetTitle().ToQString());
    auto* editor = new QPlainTextEdit(&dialog);
    ShowComments(*editor, CVxAppDoc::GetInstance().Project.Comments);
    editor->setObjectName("EdComments");
    editor->setMinimumSize(kTouchEditorSize);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(editor);
    layout->addWidget(buttons);
    SetUpButtonBox(&dialog, buttons);
    dialog.resize(dialog.minimumSizeHint());
    if (dialog.exec() != QDialog::Accepted || editor->isReadOnly())
        return;
    SetProjectComments(editor->toPlainText());
    // Or the panel's next keystroke would bring back the text that it still holds.
    GetAppHelper().ShowProjectComments();
}
