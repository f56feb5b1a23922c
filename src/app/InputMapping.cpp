#include "app/InputMapping.h"

#include <utility>

namespace {

constexpr std::pair<Qt::Key, EVxKey> kKeys[] = {
    {Qt::Key_Left, EVxKey::Left},        {Qt::Key_Right, EVxKey::Right},   {Qt::Key_Up, EVxKey::Up},
    {Qt::Key_Down, EVxKey::Down},        {Qt::Key_Escape, EVxKey::Escape}, {Qt::Key_Enter, EVxKey::Enter},
    {Qt::Key_Backspace, EVxKey::Delete}, {Qt::Key_Delete, EVxKey::Delete}, {Qt::Key_Shift, EVxKey::Shift},
    {Qt::Key_Control, EVxKey::Control},  {Qt::Key_PageUp, EVxKey::PageUp}, {Qt::Key_PageDown, EVxKey::PageDown},
};

} // namespace

EVxKey ToKey(int qtKey)
{
    for (const auto& [known, key] : kKeys) {
        if (known == qtKey)
            return key;
    }
    return static_cast<EVxKey>(qtKey);
}

EVxModifiers ToModifiers(Qt::KeyboardModifiers modifiers)
{
    EVxModifiers result;
    result.setFlag(EVxModifier::Shift, modifiers.testFlag(Qt::ShiftModifier));
    result.setFlag(EVxModifier::Control, modifiers.testFlag(Qt::ControlModifier));
    result.setFlag(EVxModifier::Alt, modifiers.testFlag(Qt::AltModifier));
    return result;
}

EVxMouseButton ToMouseButton(Qt::MouseButton button)
{
    if (button == Qt::RightButton)
        return EVxMouseButton::Right;
    return button == Qt::MiddleButton ? EVxMouseButton::Middle : EVxMouseButton::Left;
}
