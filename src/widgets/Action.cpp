#include "widgets/Action.h"

#include "core/AppDoc.h"

namespace {

[[nodiscard]] int ToQtKey(EVxKey key)
{
    static const std::map<EVxKey, Qt::Key> kNamedKeys = {
        {EVxKey::Left, Qt::Key_Left},     {EVxKey::Right, Qt::Key_Right},       {EVxKey::Up, Qt::Key_Up},
        {EVxKey::Down, Qt::Key_Down},     {EVxKey::Escape, Qt::Key_Escape},     {EVxKey::Enter, Qt::Key_Return},
        {EVxKey::Delete, Qt::Key_Delete}, {EVxKey::Shift, Qt::Key_Shift},       {EVxKey::Control, Qt::Key_Control},
        {EVxKey::PageUp, Qt::Key_PageUp}, {EVxKey::PageDown, Qt::Key_PageDown},
    };
    if (const auto named = kNamedKeys.find(key); named != kNamedKeys.end())
        return named->second;
    const int code = static_cast<int>(key);
    if (key >= EVxKey::F1 && key <= EVxKey::F12)
        return Qt::Key_F1 + code - static_cast<int>(EVxKey::F1);
    const bool isCharacter = (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') ||
                             std::u16string_view(u"*+-/<>").find(code) != std::u16string_view::npos;
    return isCharacter ? code : 0;
}

} // namespace

QKeySequence ToKeySequence(const CVxShortcut& shortcut)
{
    int combination = ToQtKey(shortcut.Key);
    if (shortcut.Modifiers.testFlag(EVxModifier::Shift))
        combination |= Qt::SHIFT;
    if (shortcut.Modifiers.testFlag(EVxModifier::Control))
        combination |= Qt::CTRL;
    if (shortcut.Modifiers.testFlag(EVxModifier::Alt))
        combination |= Qt::ALT;
    return QKeySequence(combination);
}

CVxAction::CVxAction(EVxCommand command, int subIndex, const CVxString& ownText, QObject* parent)
    : QAction(parent), m_command(command), m_subIndex(subIndex), m_ownText(ownText)
{
    SetActionTexts();
}

void CVxAction::SetOwnText(const CVxString& text)
{
    m_ownText = text;
    SetActionTexts();
}

void CVxAction::SetActionTexts()
{
    const CVxAppDoc& doc = CVxAppDoc::GetInstance();
    // Own texts come escaped, or with their accelerator.
    setText(m_ownText.IsEmpty() ? EscapeMenuText(doc.GetCommandName(m_command)) : m_ownText.ToQString());

    const CVxShortcut shortcut = GetAppHelper().IsTabletDevice() ? CVxShortcut() : doc.GetCommandShortcut(m_command);
    const QKeySequence keys = ToKeySequence(shortcut);
    // Esc is named, but stays with the plan's own key handling.
    setShortcut(shortcut.Key == EVxKey::Escape ? QKeySequence() : keys);
    setToolTip(shortcut.IsEmpty() ? QString() : GetPlainText() + " (" + keys.toString(QKeySequence::NativeText) + ")");
    if (m_twin)
        UpdateTwin();
}

CVxAction* CVxAction::GetShortcutlessTwin()
{
    if (!m_twin && !shortcut().isEmpty()) {
        m_twin = new CVxAction(m_command, m_subIndex, m_ownText, parent());
        m_twin->setIcon(icon());
        connect(m_twin, &QAction::triggered, this, &QAction::trigger);
        // A menu entry that the command's state greys out elsewhere must not reach the command from here.
        m_twin->setEnabled(isEnabled());
        connect(this, &QAction::changed, m_twin, [this] { m_twin->setEnabled(isEnabled()); });
        UpdateTwin();
    }
    return m_twin ? m_twin : this;
}

void CVxAction::UpdateTwin()
{
    m_twin->setText(text());
    m_twin->setShortcut({});
    m_twin->setToolTip(GetPlainText());
}

QString CVxAction::GetPlainText() const
{
    QString plain = text();
    // Each "&" marks the character after it, which may be a literal "&".
    for (int at = plain.indexOf('&'); at >= 0; at = plain.indexOf('&', at + 1))
        plain.remove(at, 1);
    return plain;
}

QString EscapeMenuText(const CVxString& name)
{
    return name.ToQString().replace('&', "&&");
}

std::vector<CVxAction*> GetCommandActions(const QList<QAction*>& actions)
{
    std::vector<CVxAction*> found;
    for (QAction* action : actions) {
        if (auto* commandAction = qobject_cast<CVxAction*>(action))
            found.push_back(commandAction);
    }
    return found;
}
