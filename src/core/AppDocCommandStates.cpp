#include "core/AppDoc.h"

#include "core/CommandCatalog.h"
#include "editors/SideEditor.h"

namespace {

using Cmd = EVxCommand;
using Type = EVxPartType;

template <typename T>
[[nodiscard]] bool IsOneOf(T value, std::initializer_list<T> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

[[nodiscard]] bool CanBeDimensioned(const CVxPart& part)
{
    return !IsOneOf(part.Type, {Type::Line, Type::MeasLine, Type::Compass, Type::Logo, Type::EntrTriangle, Type::QRCode,
                                Type::Polyline, Type::Label});
}

bool ShowsChosenPicture(const CVxPart& part)
{
    return part.Type == Type::Logo || part.Wrl3dAsBillboard ||
           (part.Type == Type::LibraryObject &&
            IsOneOf(part.LibObjID, {LibObj::kFramedPicture, LibObj::kFlatPicture, LibObj::kUprightPicture,
                                    LibObj::kPictureBoard, LibObj::kBillboard}));
}

/// The object that the commands of the selection refer to. The line that calibrates a picture counts as none.
[[nodiscard]] const CVxPart* GetCommandSubject(const CVxAppDoc& doc)
{
    const CVxPart* part = doc.GetSelectedCount() > 0 ? doc.GetCurrentPart() : nullptr;
    return part && !(part->AppTag & PartTag::kCalibrationLine) ? part : nullptr;
}

[[nodiscard]] bool AppliesToPlan(const CVxAppDoc& doc, EVxCommand command)
{
    const bool inPageLayout = doc.IsModeActive(EVxEditingMode::PageLayout);
    switch (command) {
    case Cmd::BestFit:
    case Cmd::ZoomIn:
    case Cmd::ZoomOut:
    case Cmd::AddLabelHere:
        return true;
    case Cmd::ProjectProperties:
    case Cmd::EditWalls:
    case Cmd::Rooms:
        return !inPageLayout;
    case Cmd::DimensionWall:
        return !inPageLayout && !GetAppHelper().IsTouchMode() && doc.FindPressedWall() >= 0;
    case Cmd::FloorColor:
        return !inPageLayout && doc.FindPressedRoom() >= 0;
    default:
        return false;
    }
}

[[nodiscard]] bool AppliesToSelection(const CVxAppDoc& doc, const CVxPart& part, EVxCommand command)
{
    const bool single = doc.GetSelectedCount() == 1;
    const bool inWalls = doc.IsModeActive(EVxEditingMode::Wall);
    const bool inSide = doc.IsModeActive(EVxEditingMode::Side);
    switch (command) {
    case Cmd::Remove:
    case Cmd::Relocate:
    case Cmd::Properties:
    case Cmd::AlignOrDistribute:
    case Cmd::SelectSameColor:
    case Cmd::SetZToTerrainLevel:
    case Cmd::BringToFront:
    case Cmd::BringForward:
    case Cmd::SendBackward:
    case Cmd::SendToBack:
        return true;
    case Cmd::CopyProperties:
    case Cmd::ContextCopyProperties:
        return single;
    case Cmd::OrderByZPosition:
        return !single;
    case Cmd::ContextGroup:
        return !single && !inWalls && !inSide;
    case Cmd::Ungroup:
        return single && part.IsComplexObject() && !part.Locked.testFlag(EVxPartLock::Ungroup) && !inWalls && !inSide;
    case Cmd::ContextEditFromSide:
        return !inSide && CanEditSelectionFromSide();
    case Cmd::Lock:
        return !inWalls;
    case Cmd::LockSize:
        return part.Type != Type::Label && !inWalls;
    case Cmd::ContextCopy:
        return !inWalls && !inSide;
    case Cmd::Duplicate:
        return part.IsOfKind(EVxPartKind::CanDuplicate) && !(inSide && part.IsComplexObject());
    case Cmd::PlaceToLayer:
        return doc.GetFloor().Layers.GetCount() > 1 && !inWalls;
    case Cmd::EditPolygonPoints:
        return single && IsOneOf(part.Type, {Type::Polygon, Type::Polyline}) && !inSide;
    case Cmd::DimensionObject:
        return CanBeDimensioned(part);
    case Cmd::SelectObjectImage:
        return single && ShowsChosenPicture(part);
    case Cmd::FollowLink:
        return single && !part.FileLink.IsEmpty();
    case Cmd::RotateLeft:
    case Cmd::RotateRight:
    case Cmd::Rotate180:
        return part.IsOfKind(EVxPartKind::CanRotate);
    case Cmd::MirrorHorizontally:
    case Cmd::MirrorVertically:
        return part.IsOfKind(EVxPartKind::CanMirror);
    default:
        return false;
    }
}

[[nodiscard]] bool IsChecked(const CVxAppDoc& doc, const CVxPart& part, EVxCommand command)
{
    switch (command) {
    case Cmd::CopyProperties:
    case Cmd::ContextCopyProperties:
        return doc.Gesture.IsCopyingProperties();
    case Cmd::Lock:
        return part.Locked.testFlag(EVxPartLock::Position);
    case Cmd::LockSize:
        return part.Locked.testFlag(EVxPartLock::Size);
    default:
        return false;
    }
}

} // namespace

CVxString CVxAppDoc::GetCommandName(EVxCommand command, bool longForm) const
{
    const auto modeText = ActiveEditor ? ActiveEditor->GetCommandText(command, longForm) : std::nullopt;
    const CVxString name = modeText ? *modeText : GetDefaultCommandName(command, longForm);
    return longForm ? WithShortcutText(name, GetCommandShortcut(command)) : name;
}

CVxShortcut CVxAppDoc::GetCommandShortcut(EVxCommand command) const
{
    const auto modeShortcut = ActiveEditor ? ActiveEditor->GetCommandShortcut(command) : std::nullopt;
    return modeShortcut.value_or(GetDefaultCommandShortcut(command));
}

bool CVxAppDoc::GetCommandState(EVxCommand command, bool* checked) const
{
    if (checked)
        *checked = false;
    if (const auto modeState = ActiveEditor ? ActiveEditor->GetCommandState(command) : std::nullopt)
        return *modeState;

    const CVxPart* part = GetCommandSubject(*this);
    if (!part || !AppliesToSelection(*this, *part, command))
        return AppliesToPlan(*this, command);
    if (checked)
        *checked = IsChecked(*this, *part, command);
    return true;
}

void CVxAppDoc::ShowHelp(EVxHelpTopic topic) const
{
    OpenHelp(AppFolder, topic, GetActiveMode());
}
