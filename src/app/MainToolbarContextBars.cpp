#include "app/MainToolbar.h"

#include "core/AppDoc.h"
#include "widgets/ArrangeButtons.h"
#include "widgets/HomeFormClickableLabel.h"
#include "widgets/SegmentedControl.h"

namespace {

using Cmd = EVxCommand;

constexpr bool kToggle = true;

void SetContextBarLook(QToolBar* bar, Qt::Orientation orientation)
{
    bar->setOrientation(orientation);
    bar->setAutoFillBackground(true);
    bar->setCursor(Qt::ArrowCursor);
    bar->setStyleSheet("QToolBar { border: 1px solid lightgray; background-color: rgb(250, 250, 250); } QToolButton { "
                       "padding: 5px; }");
    // Or a tap on a button would also be one on the plan beneath.
    bar->grabGesture(Qt::TapGesture);
}

} // namespace

void CVxMainToolbar::FillSelectionBar(QToolBar* bar)
{
    SetContextBarLook(bar, Qt::Vertical);
    // clang-format off
    FillBar(bar, {
        {Cmd::Remove, "ctxDelete"},
        {Cmd::EditPolygonPoints, "ctxEditPoints"},
        {Cmd::SelectObjectImage, "ctxSelectImage"},
        {Cmd::Relocate, "ctxMover"},
        {Cmd::AlignOrDistribute, "ctxAlignHCenter"},
        {Cmd::PlaceToLayer, "ctxPlaceToLayer"},
        {Cmd::ContextGroup, "tbGroup"},
        {Cmd::Ungroup, "tbUngroup"},
        {Cmd::ContextEditFromSide, "tbSideview"},
        {Cmd::Lock, "ctxLock", kToggle},
        {Cmd::LockSize, "ctxLockSize", kToggle},
        {Cmd::Duplicate, "ctxDuplicate"},
        {Cmd::ContextCopy, "ctxCopy"},
        {Cmd::StraightSegment, "ctxSegmentStr"},
        {Cmd::CurvedSegment, "ctxSegmentCur"},
        {Cmd::AddControlPoint, "ctxAddPoint"},
        {Cmd::DimensionWall, "tbMeasure"},
        {Cmd::DimensionObject, "tbMeasure"},
        {Cmd::ContextCopyProperties, "tbPaintFormat", kToggle},
        {Cmd::Properties, "ctxProperties"},
    });
    // clang-format on
}

void CVxMainToolbar::FillAlignBar(QToolBar* bar)
{
    SetContextBarLook(bar, Qt::Vertical);
    FillBar(bar, {{Cmd::Close, "tbCancel"}});
    const auto addButtons = [this, bar](const auto& buttons) {
        for (const CVxArrangeButton& button : buttons) {
            if (button.Command == Cmd::None)
                bar->addSeparator();
            else
                bar->addAction(AddToolbarAction({button.Command, button.Icon, button.Checkable}));
        }
    };
    addButtons(kAlignReferenceButtons);
    bar->addSeparator();
    addButtons(kAlignButtons);
    bar->addSeparator();
    addButtons(kZOrderButtons);
}

void CVxMainToolbar::FillFloorBar(QToolBar* bar)
{
    SetContextBarLook(bar, Qt::Horizontal);
    FillBar(bar, {{Cmd::Floor}});
    const QFont linkFont = MakeLinkFont(bar);
    QWidget* link = bar->widgetForAction(GetAction(Cmd::Floor));
    link->setStyleSheet(MakeLinkStyleSheet(false));
    link->setFont(linkFont);

    auto* segments = new CVxSegmentedControl(bar);
    segments->setObjectName("segmFloor");
    segments->setStyleSheet("QToolButton { padding: 5px; }");
    segments->setFont(linkFont);
    connect(segments, &CVxSegmentedControl::selectedSegmentChanged, this,
            [segments] { CVxAppDoc::GetInstance().SetCurrentFloor(segments->selectedSegment()); });
    bar->addWidget(segments);
}
