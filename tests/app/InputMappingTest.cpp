#include "app/InputMapping.h"
#include "widgets/Action.h"

#include <gtest/gtest.h>

namespace {

TEST(InputMapping, QtKeysBecomeTheProgramsCodesAndOnlyTheKeypadEnterIsRenamed)
{
    const std::pair<int, int> keys[] = {
        {Qt::Key_Left, 4096},
        {Qt::Key_Down, 4099},
        {Qt::Key_Escape, 4100},
        {Qt::Key_Enter, 4101},
        {Qt::Key_Return, Qt::Key_Return},
        {Qt::Key_Backspace, 4102},
        {Qt::Key_Delete, 4102},
        {Qt::Key_Shift, 4103},
        {Qt::Key_Control, 4104},
        {Qt::Key_PageUp, 4105},
        {Qt::Key_PageDown, 4106},
        {Qt::Key_Plus, '+'},
        {Qt::Key_D, 'D'},
        {Qt::Key_F7, Qt::Key_F7},
    };
    for (const auto& [qtKey, code] : keys)
        EXPECT_EQ(static_cast<int>(ToKey(qtKey)), code) << qtKey;

    EXPECT_EQ(ToModifiers(Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier),
              EVxModifiers(EVxModifier::Shift) | EVxModifier::Alt);
}

TEST(InputMapping, CatalogueShortcutsBecomeQtKeySequences)
{
    const auto sequence = [](EVxModifiers modifiers, int key) {
        return ToKeySequence({modifiers, static_cast<EVxKey>(key)});
    };
    const EVxModifiers none;
    EXPECT_EQ(sequence(EVxModifier::Control, 'Z'), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(sequence(none, '+'), QKeySequence(Qt::Key_Plus));
    EXPECT_EQ(sequence(EVxModifier::Control, '+'), QKeySequence(Qt::CTRL | Qt::Key_Plus));
    EXPECT_EQ(sequence(EVxModifier::Alt, 4101), QKeySequence(Qt::ALT | Qt::Key_Return));
    EXPECT_EQ(sequence(none, 4102), QKeySequence(Qt::Key_Delete));
    EXPECT_EQ(sequence(none, 4115), QKeySequence(Qt::Key_F7));
    EXPECT_EQ(sequence(none, 4105), QKeySequence(Qt::Key_PageUp));
    EXPECT_EQ(sequence(EVxModifier::Shift, 4107), QKeySequence(Qt::SHIFT)) << "a mouse button is no key";
    EXPECT_EQ(sequence(none, '='), QKeySequence()) << "only * + - / < > of the signs";
}

} // namespace
