#include "widgets/DialogSetup.h"

#include "core/AppDoc.h"
#include "widgets/FitToScreen.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

QTabWidget* FindTabWidgetOf(QWidget* page)
{
    const QWidget* stack = page->parentWidget();
    auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
    return tabs && tabs->indexOf(page) >= 0 ? tabs : nullptr;
}

void SetCaption(QObject* target, const QString& text)
{
    // By property, since labels, buttons and actions share no base class; nor do group boxes and menus.
    for (const char* property : {"text", "title"}) {
        if (target->metaObject()->indexOfProperty(property) >= 0) {
            target->setProperty(property, text);
            return;
        }
    }
    if (auto* widget = qobject_cast<QWidget*>(target)) {
        if (QTabWidget* tabs = FindTabWidgetOf(widget))
            tabs->setTabText(tabs->indexOf(widget), text);
        widget->setWindowTitle(text);
    }
}

void SetToolTip(QObject* target, const QString& text)
{
    target->setProperty("toolTip", text);
}

void ApplyTexts(CVxLocSection section, std::initializer_list<CVxFormText> texts, void (*set)(QObject*, const QString&))
{
    for (const CVxFormText& row : texts) {
        const QString text = LocalizeQ(section, row.Item, row.English);
        if (!text.isEmpty())
            set(row.Target, text + row.Suffix);
    }
}

/// Lives as long as its field, and lets go of it once the button is there.
class CVxClearButtonOnFirstUse : public QObject {
public:
    explicit CVxClearButtonOnFirstUse(QLineEdit* edit) : QObject(edit), m_edit(edit)
    {
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textChanged, this, &CVxClearButtonOnFirstUse::Enable);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        // A drop can bring text without the focus.
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::DragEnter)
            Enable();
        return false;
    }

private:
    void Enable()
    {
        m_edit->removeEventFilter(this);
        disconnect(m_edit, nullptr, this, nullptr);
        m_edit->setClearButtonEnabled(true);
    }

    QLineEdit* const m_edit;
};

} // namespace

void EnableClearButtonOnFirstUse(QLineEdit* edit)
{
    new CVxClearButtonOnFirstUse(edit);
}

void MakeFixedSizeDialog(QDialog* dialog)
{
    dialog->setWindowFlags(dialog->windowType() | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // X11 knows no such hint; there the size limits decide.
    if (dialog->layout())
        dialog->layout()->setSizeConstraint(QLayout::SetFixedSize);
    KeepDialogOnScreen(dialog);
}

int GetRoomForTitle(const QWidget& window)
{
    // Window managers write titles in about the program's font, often bold, and may give even a tool window an icon
    // and three buttons, each about as wide as a line is high, with padding between them and around the title.
    constexpr int kTitleBarItems = 6;
    QFont font = QApplication::font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(window.windowTitle()) + kTitleBarItems * metrics.height();
}

void MakeResizableDialog(QDialog* dialog, bool withMaximizeButton)
{
    dialog->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    dialog->setWindowFlag(Qt::WindowMaximizeButtonHint, withMaximizeButton);
    KeepDialogOnScreen(dialog);
}

void SetUpButtonBox(QDialog* dialog, QDialogButtonBox* box, EVxHelpTopic topic)
{
    CVxLocalize::GetInstance().LocalizeButtonBox(box);
    QObject::connect(box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    if (QPushButton* help = box->button(QDialogButtonBox::Help))
        ConnectHelpButton(help, topic);
}

void ConnectHelpButton(QAbstractButton* button, EVxHelpTopic topic)
{
    QObject::connect(button, &QAbstractButton::clicked, [topic] { CVxAppDoc::GetInstance().ShowHelp(topic); });
}

void LocalizeForm(CVxLocSection section, std::initializer_list<CVxFormText> texts)
{
    ApplyTexts(section, texts, SetCaption);
}

void LocalizeToolTips(CVxLocSection section, std::initializer_list<CVxFormText> texts)
{
    ApplyTexts(section, texts, SetToolTip);
}

void SetUnitLabels(std::initializer_list<QLabel*> labels, EVxUnit unit)
{
    for (QLabel* label : labels)
        label->setText(GetUnitShortName(ResolveUnit(unit)).ToQString());
    AlignUnitLabels(labels);
}

void AlignUnitLabels(std::initializer_list<QLabel*> labels)
{
    // A label mirrors its alignment by the direction of its text, not by that of the layout.
    for (QLabel* label : labels) {
        if (label->isRightToLeft())
            label->setAlignment((label->text().isRightToLeft() ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    }
}

void MirrorCaptions(std::initializer_list<QLabel*> labels)
{
    for (QLabel* label : labels) {
        const QString text = label->text();
        if (label->isRightToLeft() && text.endsWith(':') && !text.isRightToLeft()) {
            label->setText(':' + text.chopped(1));
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
}
