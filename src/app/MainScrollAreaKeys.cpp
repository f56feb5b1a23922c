#include "app/InputMapping.h"
#include "app/MainRenderArea.h"
#include "app/MainScrollArea.h"
#include "app/MainWindow.h"
#include "core/AppDoc.h"
#include "foundation/system/Options.h"

#include <QKeyEvent>

namespace {

constexpr auto kReturnKey = static_cast<EVxKey>(Qt::Key_Return);

struct ObjectKey {
    EVxModifier Modifier;
    EVxKey Key;
    EVxCommand Command;
};

constexpr ObjectKey kObjectKeys[] = {
    {EVxModifier::None, EVxKey::Delete, EVxCommand::Remove},
    {EVxModifier::Alt, kReturnKey, EVxCommand::Properties},
    {EVxModifier::Alt, EVxKey::Enter, EVxCommand::Properties},
    {EVxModifier::Shift, CharacterKey('D'), EVxCommand::Duplicate},
    {EVxModifier::Control, CharacterKey('L'), EVxCommand::RotateLeft},
    {EVxModifier::Control, CharacterKey('R'), EVxCommand::RotateRight},
    {EVxModifier::Control, CharacterKey('G'), EVxCommand::ContextGroup},
};

[[nodiscard]] bool IsArrow(EVxKey key)
{
    return key >= EVxKey::Left && key <= EVxKey::Down;
}

[[nodiscard]] bool OfferToEditingMode(const CVxAppDoc& doc, EVxKey key, EVxModifiers modifiers)
{
    IVxSpecialEditor* editor = doc.ActiveEditor;
    return editor && ((IsArrow(key) && editor->OnArrowKey(key, modifiers)) || editor->OnKeyDown(key, modifiers));
}

void ToggleFeetAndInches()
{
    CVxOptions& options = *CVxOptions::GetInstance();
    options.ConvertFeetInEdit = !options.ConvertFeetInEdit;
    IVxAppHelperCallback& helper = GetAppHelper();
    helper.RepaintPlan();
    helper.RepaintStatusBar();
    helper.RefreshObjectListing();
}

void HandleObjectKey(CVxAppDoc& doc, EVxKey key, EVxModifiers modifiers)
{
    for (const ObjectKey& entry : kObjectKeys) {
        if (entry.Key != key || modifiers != EVxModifiers(entry.Modifier))
            continue;
        if (entry.Command != EVxCommand::ContextGroup || doc.GetSelectedCount() > 1)
            CVxMainWindow::GetInstance()->ProcessCommand(entry.Command);
        return;
    }
    if (!modifiers && (key == kReturnKey || key == EVxKey::Enter)) {
        doc.OnMouseUp(EVxMouseButton::Left, {}, 0, 0); // Puts down an object that follows the mouse.
        GetAppHelper().RefreshCursor();
    } else if (IsArrow(key)) {
        doc.OnArrowKey(key, modifiers);
    }
}

} // namespace

void CVxMainScrollArea::keyPressEvent(QKeyEvent* event)
{
    event->ignore(); // The main window sees every key too.

    CVxAppDoc& doc = CVxAppDoc::GetInstance();
    const EVxKey key = ToKey(event->key());
    const EVxModifiers modifiers = ToModifiers(event->modifiers());
    if (OfferToEditingMode(doc, key, modifiers) || HandleViewKey(event->key(), modifiers))
        return;
    if (key == EVxKey::Escape)
        doc.OnEscapeKey();
    else if (doc.GetCurrentPart())
        HandleObjectKey(doc, key, modifiers);
}

void CVxMainScrollArea::keyReleaseEvent(QKeyEvent* event)
{
    event->ignore();

    const EVxKey key = ToKey(event->key());
    const EVxModifiers modifiers = ToModifiers(event->modifiers());
    // Cleared even when the editing mode takes the release: left set, no later Shift would reach the document.
    if (key == EVxKey::Shift)
        m_shiftDown = false;
    IVxSpecialEditor* editor = CVxAppDoc::GetInstance().ActiveEditor;
    if (editor && editor->OnKeyUp(key, modifiers))
        return;
    if (key == EVxKey::Shift)
        RepeatMouseMove(modifiers);
    else if (key == EVxKey::Control)
        GetAppHelper().RefreshCursor();
}

bool CVxMainScrollArea::HandleViewKey(int qtKey, EVxModifiers modifiers)
{
    const CVxAppDoc& doc = CVxAppDoc::GetInstance();
    const bool libraryUsable = !doc.IsModeActive(EVxEditingMode::Wall) && !doc.IsModeActive(EVxEditingMode::Polygon);

    if (qtKey == Qt::Key_F && modifiers == EVxModifiers(EVxModifier::Shift)) {
        ToggleFeetAndInches();
    } else if (qtKey == Qt::Key_F2 && libraryUsable) {
        emit libraryHomeRequested();
    } else if (qtKey == Qt::Key_F3 && libraryUsable) {
        emit librarySearchRequested();
    } else if (qtKey == Qt::Key_F7 && !doc.ActiveEditor) {
        CVxMainWindow::GetInstance()->ProcessCommand(EVxCommand::Rooms);
    } else if (qtKey == Qt::Key_F8 && !doc.ActiveEditor) {
        CVxMainWindow::GetInstance()->ProcessCommand(EVxCommand::EditWalls);
    } else if (qtKey == Qt::Key_Shift && !m_shiftDown) {
        m_shiftDown = true;
        RepeatMouseMove(modifiers);
    } else {
        return false;
    }
    return true;
}

void CVxMainScrollArea::RepeatMouseMove(EVxModifiers modifiers)
{
    const QPoint cursor = GetRenderArea()->GetCursorCanvasPos();
    CVxAppDoc::GetInstance().OnMouseMove(modifiers, cursor.x(), cursor.y());
}
