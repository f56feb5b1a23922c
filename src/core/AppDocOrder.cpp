#include "core/AppDoc.h"
#include "core/Messages.h"
#include "core/SelectedParts.h"
#include "foundation/graphics/GroupColors.h"
#include "foundation/system/AppHelperCallback.h"
#include "model/parts/PartLoader.h"

#include <QScopedValueRollback>

namespace {

[[nodiscard]] bool Overlaps(const CVxPart& part, const CVxRect& area)
{
    return part.Used && CVxRect().Intersect(part.GetBoundingRect(), area);
}

[[nodiscard]] double GetTop(const CVxPart& part)
{
    return part.PosZ + part.ZHeight;
}

[[nodiscard]] bool IsGroupable(const CVxPart& part)
{
    return IsSelected(part) && part.IsOfKind(EVxPartKind::CanGroup);
}

/// An empty complex object just large enough for the members, of which there is at least one.
[[nodiscard]] CVxPart MakeGroupAround(const std::vector<CVxPart>& members, const CVxProject& project)
{
    const CVxRect bounds = GetBoundsOfParts(members, [](const CVxPart&) { return true; });
    double bottom = members.front().PosZ;
    double top = GetTop(members.front());
    for (const CVxPart& member : members) {
        bottom = std::min(bottom, member.PosZ);
        top = std::max(top, GetTop(member));
    }

    CVxPart group;
    group.Used = true;
    group.Type = EVxPartType::ComplexObject;
    group.Layer = members.front().Layer;
    group.SetPlanRect(bounds);
    group.PosZ = bottom;
    group.ZHeight = top - bottom;
    project.RoundCoords(group.Width, group.Height, EVxRoundKind::Size);
    project.RoundCoords(group.PosX, group.PosY, EVxRoundKind::Position);
    if (IsNearZero(group.Width)) // The members are measured in thousandths of it.
        group.Width = bounds.Width();
    if (IsNearZero(group.Height))
        group.Height = bounds.Height();
    return group;
}

void ConvertToGroupFrame(CVxPart& member, const CVxPart& group)
{
    MovePartBy(member, {-group.PosX, -group.PosY});
    for (double* value : {&member.PosX, &member.PosY, &member.Width, &member.Height, &member.Thickness})
        *value = *value * kPartFrameSize / group.Width;
    if (group.ZHeight > kGeometryTolerance) {
        member.PosZ = (member.PosZ - group.PosZ) * kPartFrameSize / group.ZHeight;
        member.ZHeight = member.ZHeight * kPartFrameSize / group.ZHeight;
    }
}

void ConvertFromGroupFrame(CVxPart& member, const CVxPart& group)
{
    const CVxPoint offset = CVxPoint(member.PosX, member.PosY).Rotated(group.Rotation) * group.Width / kPartFrameSize;
    MovePartTo(member, CVxPoint(group.PosX, group.PosY) + offset);
    for (double* size : {&member.Width, &member.Height, &member.Thickness})
        *size = group.Width * *size / kPartFrameSize;
    member.PosZ = group.ZHeight * member.PosZ / kPartFrameSize + group.PosZ;
    if (group.ZHeight > kGeometryTolerance)
        member.ZHeight = group.ZHeight * member.ZHeight / kPartFrameSize;
    member.Rotation = NormalizeAngle(member.Rotation + group.Rotation);
}

void RoundGeometry(CVxPart& part, const CVxProject& project)
{
    project.RoundCoords(part.PosX, part.PosY, EVxRoundKind::Position);
    project.RoundCoords(part.Width, part.Height, EVxRoundKind::Size);
    project.RoundCoords(part.PosZ, part.ZHeight, EVxRoundKind::Size);
    project.RoundLength(part.Thickness, EVxRoundKind::Size);
    for (double* size : {&part.Width, &part.Height}) {
        if (IsNearZero(*size))
            *size = 1;
    }
}

/// The members as objects of their own. They keep fractions of a unit whatever the project's precision.
std::vector<CVxPart> TakeApart(CVxPart group, CVxProject& project)
{
    const QScopedValueRollback<bool> keepFractions(project.SubUnitMoves, true);
    group.PropagateGroupColors();
    for (CVxPart& member : group.SubParts) {
        ConvertFromGroupFrame(member, group);
        RoundGeometry(member, project);
        member.Used = true;
        member.Selected = false;
        member.Layer = group.Layer;
        if (!member.IsComplexObject())
            member.GroupID = 0;
    }
    return std::move(group.SubParts);
}

void AddColorsOf(const CVxPart& member, CVxGroupColors& colors)
{
    colors.AddPart(member.IsOfKind(EVxPartKind::HasLineColor) ? member.LineColor : kColorUnset,
                   member.IsOfKind(EVxPartKind::HasFill) ? &member.AppearFill : nullptr, member.TextColor,
                   member.LineStyle);
}

void DropFreeSlots(CVxPartSlots& parts)
{
    parts.erase(std::remove_if(parts.begin(), parts.end(), std::not_fn(&CVxPart::Used)), parts.end());
}

} // namespace

void CVxAppDoc::MoveSelectionInOrder(int slot)
{
    FinishGesture();
    SetModified();
    CVxPartSlots& parts = GetFloor().Parts;
    const auto split = parts.begin() + slot;
    std::stable_partition(parts.begin(), split, std::not_fn(IsSelected));
    std::stable_partition(split, parts.end(), IsSelected);
    DropFreeSlots(parts);

    const std::vector<CVxPart*> selected = GetSelectedParts(parts);
    SelectedIndex = selected.empty() ? -1 : parts.IndexOf(selected.back());
    OnSelectionChanged();
    GetAppHelper().RepaintPlan();
}

void CVxAppDoc::BringToFront()
{
    if (GetCurrentPart())
        MoveSelectionInOrder(GetFloor().Parts.GetSlotCount());
}

void CVxAppDoc::SendToBack()
{
    if (GetCurrentPart())
        MoveSelectionInOrder(0);
}

void CVxAppDoc::BringForward()
{
    CVxPartSlots& parts = GetFloor().Parts;
    const std::vector<CVxPart*> selected = GetSelectedParts(parts);
    if (!GetCurrentPart() || selected.empty())
        return;
    const CVxRect bounds = GetSelectionBounds();
    for (int index = parts.IndexOf(selected.back()) + 1; index < parts.GetSlotCount(); ++index) {
        if (Overlaps(parts[index], bounds))
            return MoveSelectionInOrder(index + 1);
    }
}

void CVxAppDoc::SendBackward()
{
    if (!GetCurrentPart())
        return;
    const CVxRect bounds = GetSelectionBounds();
    for (int index = GetFirstSelectedIndex() - 1; index >= 0; --index) {
        if (Overlaps(GetFloor().Parts[index], bounds))
            return MoveSelectionInOrder(index);
    }
}

void CVxAppDoc::OrderSelectionByZ(bool refresh)
{
    FinishGesture();
    SetModified();
    const std::vector<CVxPart*> places = GetSelectedParts(GetFloor().Parts);
    std::vector<CVxPart> sorted;
    for (CVxPart* part : places)
        sorted.push_back(std::move(*part));

    const bool lowestFirst = View.UserAxes.Depth > 0;
    std::stable_sort(sorted.begin(), sorted.end(), [lowestFirst](const CVxPart& a, const CVxPart& b) {
        return lowestFirst ? GetTop(a) < GetTop(b) : GetTop(a) > GetTop(b);
    });
    for (size_t i = 0; i < places.size(); ++i)
        *places[i] = std::move(sorted[i]);

    if (refresh) {
        OnSelectionChanged();
        GetAppHelper().RepaintPlan();
    }
}

void CVxAppDoc::GroupSelection()
{
    if (!GetCurrentPart())
        return;
    CancelCurrentMode(true);
    // The group lies one deeper than its deepest member, and Open reads groups only so deep.
    size_t deepest = 0;
    for (const CVxPart& part : GetFloor().Parts) {
        if (IsGroupable(part))
            deepest = std::max(deepest, CVxPartLoader::MeasureNesting(part));
    }
    if (deepest + 1 > CVxPartLoader::kMaxGroupDepth)
        return ReportGroupNestingRefusal();
    SetModified();

    CVxPartSlots& parts = GetFloor().Parts;
    CVxGroupColors colors;
    std::vector<CVxPart> members;
    for (CVxPart& part : parts) {
        if (!IsGroupable(part))
            continue;
        if (members.empty())
            colors.PartIndex = parts.IndexOf(&part);
        AddColorsOf(part, colors);
        part.Selected = false;
        members.push_back(std::move(part));
        part.Used = false; // NOLINT(bugprone-use-after-move): the moved-from slot is only marked free
    }
    if (members.empty())
        return;

    CVxPart& group = parts[colors.PartIndex] = MakeGroupAround(members, Project);
    for (CVxPart& member : members)
        ConvertToGroupFrame(member, group);
    group.SubParts = std::move(members);

    const bool userMustChoose = colors.ChooseDefaults();
    colors.Apply();
    SelectOnly(colors.PartIndex, true);
    if (userMustChoose)
        GetAppHelper().ShowGroupColorsDialog(colors);
}

void CVxAppDoc::UngroupSelection()
{
    const CVxPart* group = GetCurrentPart();
    if (!group || !group->IsComplexObject() || group->Locked.testFlag(EVxPartLock::Ungroup))
        return;
    FinishGesture();
    SetModified();

    CVxPartSlots& parts = GetFloor().Parts;
    const auto place = parts.begin() + SelectedIndex;
    std::vector<CVxPart> members = TakeApart(std::move(*place), Project);
    parts.insert(parts.erase(place), std::make_move_iterator(members.begin()), std::make_move_iterator(members.end()));
    DropFreeSlots(parts);

    DeselectAll(false);
    GetAppHelper().UpdateAllCommands();
    GetAppHelper().RepaintPlan();
}

void CVxGroupColors::Apply() const
{
    CVxPart* group = CVxAppDoc::GetInstance().GetFloor().GetUsedPart(PartIndex);
    if (!group)
        return;
    const auto take = [](auto& value, const auto& candidates) {
        if (const auto* chosen = candidates.GetChosen())
            value = *chosen;
    };
    take(group->LineColor, LineColors);
    take(group->AppearFill, FillAppearances);
    take(group->TextColor, TextColors);
    take(group->LineStyle, LineStyles);
    group->RememberGroupStyle();
}
