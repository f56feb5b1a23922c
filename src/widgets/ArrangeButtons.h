#pragma once

#include "foundation/system/Command.h"

// The buttons that line up, spread and stack the selected objects. The align palette and the align bar of the touch
// layout show the same ones, each in rows of its own.

/// A button of the arrangement; without a command, a separator.
struct CVxArrangeButton {
    EVxCommand Command = EVxCommand::None;
    const char* Icon = nullptr; ///< The title of a file in ":/icons/svg".
    bool Checkable = false;
};

/// Whether the objects line up on the drawing or on the whole project.
inline constexpr CVxArrangeButton kAlignReferenceButtons[] = {
    {EVxCommand::AlignRelativeToDrawing, "ctxAlignRespDrawing", true},
    {EVxCommand::AlignRelativeToProject, "ctxAlignRespect", true},
};

/// Lining up by a side or the centre, then spreading out and snapping together.
inline constexpr CVxArrangeButton kAlignButtons[] = {
    {EVxCommand::AlignLeft, "ctxAlignLeft"},
    {EVxCommand::AlignHorizontalCenter, "ctxAlignHCenter"},
    {EVxCommand::AlignRight, "ctxAlignRight"},
    {EVxCommand::AlignTop, "ctxAlignTop"},
    {EVxCommand::AlignVerticalCenter, "ctxAlignVCenter"},
    {EVxCommand::AlignBottom, "ctxAlignBottom"},
    {},
    {EVxCommand::DistributeHorizontally, "ctxDistrHorz"},
    {EVxCommand::DistributeVertically, "ctxDistrVert"},
    {EVxCommand::SnapHorizontally, "ctxDistrSnapHorz"},
    {EVxCommand::SnapVertically, "ctxDistrSnapVert"},
};

/// Which object lies above which.
inline constexpr CVxArrangeButton kZOrderButtons[] = {
    {EVxCommand::BringToFront, "ctxZOrderFront"},    {EVxCommand::BringForward, "ctxZOrderUp"},
    {EVxCommand::SendBackward, "ctxZOrderBack"},     {EVxCommand::SendToBack, "ctxZOrderBottom"},
    {EVxCommand::OrderByZPosition, "ctxZOrderZPos"},
};
