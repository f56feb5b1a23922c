#include "view3d/EngineKeys.h"

#include "engine/EngineApi.h"

#include <Qt>

#include <utility>

namespace {

constexpr int kEngineKeyF1 = 112;

// clang-format off
constexpr std::pair<Qt::Key, int> kKeys[] = {
    {Qt::Key_Space, kEngineKeySpace}, {Qt::Key_Escape, 27},    {Qt::Key_Home, 36},
    {Qt::Key_Apostrophe, 6},          {Qt::Key_Tab, 9},        {Qt::Key_End, 35},
    {Qt::Key_Plus, 107},              {Qt::Key_Backspace, 8},  {Qt::Key_Left, kEngineKeyLeft},
    {Qt::Key_Comma, 188},             {Qt::Key_Return, 13},    {Qt::Key_Up, kEngineKeyUp},
    {Qt::Key_Minus, 109},             {Qt::Key_Enter, 161},    {Qt::Key_Right, kEngineKeyRight},
    {Qt::Key_Period, 190},            {Qt::Key_Insert, 45},    {Qt::Key_Down, kEngineKeyDown},
    {Qt::Key_Slash, 10},              {Qt::Key_Delete, 46},    {Qt::Key_PageUp, kEngineKeyPageUp},
    {Qt::Key_Semicolon, 7},           {Qt::Key_Pause, 5},      {Qt::Key_PageDown, kEngineKeyPageDown},
    {Qt::Key_Equal, 14},              {Qt::Key_Print, 1},      {Qt::Key_Shift, kEngineKeyShift},
    {Qt::Key_BracketLeft, 91},        {Qt::Key_CapsLock, 2},   {Qt::Key_Control, 17},
    {Qt::Key_Backslash, 15},          {Qt::Key_NumLock, 4},    {Qt::Key_Alt, 18},
    {Qt::Key_BracketRight, 92},       {Qt::Key_ScrollLock, 3}, {Qt::Key_QuoteLeft, 11},
};
// clang-format on

} // namespace

int QtKeyToEngineKey(int key)
{
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return kEngineKeyF1 + key - Qt::Key_F1;
    for (const auto& [qtKey, engineKey] : kKeys) {
        if (qtKey == key)
            return engineKey;
    }
    return 0;
}
