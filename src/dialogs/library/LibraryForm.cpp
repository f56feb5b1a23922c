#include "dialogs/library/LibraryForm.h"
#include "ui_LibraryForm.h"

#include "core/AppDoc.h"
#include "foundation/system/Options.h"
#include "widgets/DialogSetup.h"
#include "widgets/Docks.h"
#include "widgets/FitToScreen.h"
#include "widgets/Icons.h"
#include "widgets/ScreenScale.h"
#include "widgets/Shell.h"
#include "widgets/TouchMenuOtherDlg.h"

#include <QDialog>
#include <QDockWidget>
#include <QMainWindow>
#include <QScrollArea>
#include <QScroller>
#include <QStyle>

#include <algorithm>
#include <limits>

namespace {

/// Asks for as much room as the contents want. Where the other docks beside it leave less, it makes do with what is
/// left, and scrolls.
class CVxContentsScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

    [[nodiscard]] QSize sizeHint() const override { return widget() ? widget()->sizeHint() : QScrollArea::sizeHint(); }

    [[nodiscard]] QSize minimumSizeHint() const override
    {
        const QSize least = QScrollArea::minimumSizeHint();
        if (!widget())
            return least;
        const QSize content = widget()->minimumSizeHint();
        return {std::max(least.width(), content.width()),
                std::max(least.height(), std::min(content.height(), GetRoomInDockArea()))};
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QScrollArea::showEvent(event);
        if (QMainWindow* window = GetMainWindow())
            window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Docks shown, hidden or moved, and a new window size, all change the room; a layout that already counts
        // with the present room is left alone.
        if (watched == GetMainWindow() && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)) {
            const int room = GetRoomInDockArea();
            if (room != m_room) {
                m_room = room;
                updateGeometry();
            }
        }
        if (watched == widget() && event->type() == QEvent::LayoutRequest)
            FitContents();
        return QScrollArea::eventFilter(watched, event);
    }

    bool viewportEvent(QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            FitContents();
        return QScrollArea::viewportEvent(event);
    }

private:
    /// As wide as the view and at least as high, but never below their own least height. Qt's own resizing would give
    /// them their preferred height, since the page title wraps.
    void FitContents()
    {
        if (QWidget* contents = widget()) {
            const QSize least = contents->minimumSizeHint();
            contents->resize(std::max(viewport()->width(), least.width()),
                             std::max(viewport()->height(), least.height()));
        }
    }

    [[nodiscard]] QDockWidget* GetDock() const
    {
        QWidget* parent = parentWidget();
        while (parent && !qobject_cast<QDockWidget*>(parent))
            parent = parent->parentWidget();
        return qobject_cast<QDockWidget*>(parent);
    }

    [[nodiscard]] QMainWindow* GetMainWindow() const
    {
        const QDockWidget* dock = GetDock();
        return dock ? qobject_cast<QMainWindow*>(dock->parentWidget()) : nullptr;
    }

    /// The height of the dock area less what the other docks in it need at least, and their splitters.
    [[nodiscard]] int GetRoomInDockArea() const
    {
        QDockWidget* dock = GetDock();
        QMainWindow* window = GetMainWindow();
        if (!window || dock->isFloating() || !window->centralWidget())
            return std::numeric_limits<int>::max();
        const Qt::DockWidgetArea area = window->dockWidgetArea(dock);
        const QList<QDockWidget*> tabbed = window->tabifiedDockWidgets(dock);
        const int splitter = window->style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, window);
        int room = window->centralWidget()->height();
        if (!tabbed.isEmpty())
            room -= 2 * fontMetrics().height(); // The tab bar.
        for (QDockWidget* other : window->findChildren<QDockWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (other == dock || other->isHidden() || other->isFloating() || window->dockWidgetArea(other) != area ||
                tabbed.contains(other))
                continue;
            room -= std::max(other->minimumHeight(), other->minimumSizeHint().height()) + splitter;
        }
        return room;
    }

    int m_room = -1;
};

constexpr int kPreferredWidth = 300;
constexpr QSize kIconSize(20, 20);
constexpr QSize kTouchIconSize(32, 32);
constexpr int kTouchTargetSize = 40;
constexpr QSize kPopupSize(560, 720);
constexpr QMargins kPopupMargins(10, 22, 10, 10); ///< With room for the pointer at the top.

[[nodiscard]] CVxAppDoc& Doc()
{
    return CVxAppDoc::GetInstance();
}

[[nodiscard]] QIcon LoadIcon(const QString& name)
{
    return QIcon(":/icons/svg/" + name + ".svg");
}

/// The blank keeps the text clear of its icon, for which a tool button has no setting.
[[nodiscard]] QString GetLinkText(EVxCommand command)
{
    return ' ' + Doc().GetCommandName(command).ToQString();
}

void ShowSection(QToolButton* header, QWidget* links, bool folded)
{
    links->setHidden(folded);
    header->setIcon(LoadIcon(!folded                   ? "libChevronDown"
                             : header->isRightToLeft() ? "libChevronLeft"
                                                       : "libChevronRight"));
}

} // namespace

CVxLibraryForm* CreateLibraryDock()
{
    auto* form = new CVxLibraryForm;
    QDockWidget* dock = CreateDockFor(form, Qt::LeftDockWidgetArea, Qt::LeftDockWidgetArea);
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    dock->setTitleBarWidget(new QWidget(dock));
    return form;
}

CVxLibraryForm::CVxLibraryForm(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::CVxLibraryForm>())
{
    m_ui->setupUi(this);
    SetUpScrolling();
    SetUpLinks();
    SetUpBrowser();
    SetUpTargetAndFloors();
    ApplyTouchLayout();
    Refresh();
    UpdateAppearancePart({}, {});
}

CVxLibraryForm::~CVxLibraryForm() = default;

std::vector<CVxLibraryForm::CommandLink> CVxLibraryForm::GetCommandLinks() const
{
    return {
        {m_ui->BtnNewProject, EVxCommand::NewProject, "tbFileNew"},
        {m_ui->BtnEditWalls, EVxCommand::EditWalls, "tbWallEdit"},
        {m_ui->BtnRooms, EVxCommand::Rooms, "tbRooms"},
        {m_ui->BtnUserLibrary, EVxCommand::BrowseUserLibrary, "tbLibraryWnd"},
        {m_ui->BtnLibraryFiles, EVxCommand::AdditionalLibraries, "tbFileOpen"},
    };
}

void CVxLibraryForm::SetUpScrolling()
{
    m_scroll = new CVxContentsScrollArea(this);
    m_scroll->setObjectName("ContentsScroll");
    m_scroll->setFrameShape(QFrame::NoFrame);
    delete layout()->replaceWidget(m_ui->Contents, m_scroll);
    m_scroll->setWidget(m_ui->Contents);
}

void CVxLibraryForm::SetUpLinks()
{
    for (const CommandLink& link : GetCommandLinks()) {
        link.Button->setIcon(LoadIcon(link.Icon));
        connect(link.Button, &QToolButton::clicked, this,
                [this, command = link.Command] { RunOnPlan([command] { GetShell().ProcessCommand(command); }); });
    }
    const auto connectHeader = [this](QToolButton* header, bool& folded) {
        connect(header, &QToolButton::clicked, this, [this, &folded] {
            folded = !folded;
            ShowSections();
        });
    };
    connectHeader(m_ui->BtnBuildSection, CVxOptions::GetInstance()->HomeHideBuildSection);
    connectHeader(m_ui->BtnEditSection, CVxOptions::GetInstance()->HomeHideEditSection);
}

void CVxLibraryForm::SetUpTargetAndFloors()
{
    const auto pickAppearance = [this] {
        RunOnPlan([title = m_ui->LbAppearance->text().remove(':')] { Doc().ApplyAppearanceToTarget(title); });
    };
    m_ui->BtnPickColor->setIcon(LoadIcon("dropper"));
    connect(m_ui->BtnPickColor, &QToolButton::clicked, this, pickAppearance);
    connect(m_ui->ImgAppearance, &CVxClickableLabel::clicked, this, pickAppearance);
    connect(m_ui->BtnProperties, &QPushButton::clicked, this,
            [this] { RunOnPlan([] { Doc().ShowTargetProperties(); }); });
    connect(m_ui->SegmFloors, &CVxSegmentedControl::selectedSegmentChanged, this, [this] {
        RunOnPlan([this, floor = m_ui->SegmFloors->selectedSegment()] {
            Doc().SetCurrentFloor(floor);
            RefreshFloorButtons();
        });
    });
}

QSize CVxLibraryForm::sizeHint() const
{
    return {ScaleToDpi(kPreferredWidth), QWidget::sizeHint().height()};
}

bool CVxLibraryForm::IsDockVisible() const
{
    return IsDockOfVisible(this);
}

void CVxLibraryForm::ShowDock(bool show)
{
    ShowDockOf(this, show);
}

void CVxLibraryForm::ApplyLanguage()
{
    LocalizeForm("LibraryWindow", {{this, 1, "Library"},
                                   {m_ui->BtnBuildSection, 2, "Build"},
                                   {m_ui->BtnEditSection, 3, "Edit"},
                                   {m_ui->Btn3D, 4, "3D"},
                                   {m_ui->LbFloor, 5, "Floor", ":"}});
    LocalizeToolTips("LibraryWindow", {{m_ui->BtnBack, 6, "Back"},
                                       {m_ui->Btn3D, 7, "Show pictures instead of plan symbols"},
                                       {m_ui->BtnPickColor, 8, "Choose a color or texture"}});
    m_ui->EdSearch->setPlaceholderText(LocalizeQ("LibraryWindow", 9, "Search objects"));
    for (const CommandLink& link : GetCommandLinks())
        link.Button->setText(GetLinkText(link.Command));
    on_DownloadCheckFinished(CVxOptions::GetInstance()->DownLibCheckedCount);
    m_ui->BtnBack->setIcon(LoadIcon(isRightToLeft() ? "libChevronRight" : "libChevronLeft"));
    RefreshList();
    // The appearance part names what the document aims at, and the document gives its texts with the aim.
    const CVxAppearanceTarget& target = Doc().AppearanceTarget;
    if (target.Kind == EVxAppearanceTarget::RoomFloor)
        Doc().SetAppearanceTarget(target.Kind, target.Index);
    else if (target.IsObject())
        Doc().SetAppearanceTarget(EVxAppearanceTarget::Fill, target.Index);
}

void CVxLibraryForm::on_DownloadCheckFinished(int count)
{
    const QString name = GetLinkText(EVxCommand::AdditionalLibraries);
    m_ui->BtnLibraryFiles->setText(count > 0 ? QString("%1 (%2)").arg(name, QString::number(count)) : name);
}

void CVxLibraryForm::ApplyTouchLayout()
{
    const bool touch = GetAppHelper().IsTouchMode();
    const QSize iconSize = (touch ? kTouchIconSize : kIconSize) * GetDpiScaleFactor();
    for (const CommandLink& link : GetCommandLinks())
        link.Button->setIconSize(iconSize);
    for (QToolButton* button : {m_ui->BtnBuildSection, m_ui->BtnEditSection, m_ui->BtnBack, m_ui->BtnPickColor})
        button->setIconSize(iconSize);
    for (QWidget* widget : std::initializer_list<QWidget*>{m_ui->EdSearch, m_ui->Btn3D, m_ui->SegmFloors})
        widget->setMinimumSize(touch ? QSize(1, 1) * ScaleToDpi(kTouchTargetSize) : QSize(0, 0));

    // A finger that moves over the list scrolls it.
    m_ui->LibView->setDragEnabled(!touch);
    if (touch)
        QScroller::grabGesture(m_ui->LibView->viewport(), QScroller::LeftMouseButtonGesture);
    else
        QScroller::ungrabGesture(m_ui->LibView->viewport());
}

void CVxLibraryForm::EnableParts(EVxLibraryParts parts, bool enabled)
{
    m_disabledParts = enabled ? m_disabledParts & ~parts : m_disabledParts | parts;
    ShowEnabledParts();
}

void CVxLibraryForm::ShowEnabledParts()
{
    const std::pair<QWidget*, EVxLibraryPart> parts[] = {
        {m_ui->BuildSection, EVxLibraryPart::BuildLinks},
        {m_ui->EditSection, EVxLibraryPart::EditLinks},
        {m_ui->LibView, IsAtHome() ? EVxLibraryPart::PageLinks : EVxLibraryPart::List},
        {m_ui->EdSearch, EVxLibraryPart::Search},
        {m_ui->PageBar, EVxLibraryPart::PageLinks},
        {m_ui->AppearancePart, EVxLibraryPart::Appearance},
        {m_ui->FloorPart, EVxLibraryPart::Floors},
    };
    for (const auto& [widget, part] : parts)
        widget->setEnabled(!m_disabledParts.testFlag(part));
}

void CVxLibraryForm::ShowSections()
{
    const CVxOptions& options = *CVxOptions::GetInstance();
    ShowSection(m_ui->BtnBuildSection, m_ui->BuildLinks, options.HomeHideBuildSection);
    ShowSection(m_ui->BtnEditSection, m_ui->EditLinks, options.HomeHideEditSection);
    m_ui->BuildSection->setVisible(IsAtHome() && !m_popup); // The touch tool bar has these commands.
    m_ui->EditSection->setVisible(IsAtHome());
    m_ui->BtnBack->setVisible(!IsAtHome());
    m_ui->Btn3D->setVisible(!IsAtHome());
    m_ui->Btn3D->setChecked(options.Lib3DChecked);
}

void CVxLibraryForm::Refresh()
{
    ApplyLanguage();
    RefreshFloorButtons();
}

void CVxLibraryForm::RefreshFloorButtons()
{
    const int count = Doc().Project.GetFloorCount();
    CVxSegmentedControl& floors = *m_ui->SegmFloors;
    if (floors.segmentCount() != count)
        floors.setSegmentCount(count);
    for (int floor = 0; floor < count; ++floor)
        floors.setSegmentText(floor, QString::number(floor + 1));
    floors.setSelectedSegment(Doc().Project.GetCurrentFloorIndex());
    m_ui->FloorPart->setVisible(count > 1);
    m_ui->LibView->viewport()->update(); // Another project may count in another unit.
}

void CVxLibraryForm::UpdateAppearancePart(const CVxString& caption, const CVxString& title)
{
    const CVxAppearanceTarget& target = Doc().AppearanceTarget;
    m_ui->AppearancePart->setVisible(target.Kind != EVxAppearanceTarget::None);
    if (target.Kind == EVxAppearanceTarget::None)
        return;
    if (!caption.IsEmpty()) {
        m_ui->LbAppearance->setText(caption.ToQString());
        m_ui->BtnProperties->setText(title.ToQString());
    }
    SetAppearanceSwatch(m_ui->ImgAppearance, target.Appearance, target.FillStyle, target.LineColor);
}

void CVxLibraryForm::RunOnPlan(std::function<void()> work)
{
    if (m_popup) {
        m_afterPopup = std::move(work);
        m_popup->accept();
        return;
    }
    if (QMainWindow* window = GetShell().GetMainWindow(); window && window->centralWidget())
        window->centralWidget()->setFocus();
    if (work)
        work();
}

void CVxLibraryForm::ShowAddObjectsPopup(QWidget* anchor)
{
    if (m_popup)
        return;
    QMainWindow* window = GetShell().GetMainWindow();
    QDialog popup(window);
    popup.setWindowTitle(LocalizeQ("Messages", 137, "Add Objects"));
    auto* title = new QLabel(popup.windowTitle());
    title->setStyleSheet("font-weight: bold; font-size: 12pt;");
    auto* popupLayout = new QVBoxLayout(&popup);
    popupLayout->setContentsMargins(kPopupMargins * GetDpiScaleFactor());
    popupLayout->addWidget(title, 0, Qt::AlignHCenter);
    popupLayout->addWidget(m_scroll->takeWidget(), 1);

    popup.resize(kPopupSize * GetDpiScaleFactor());
    if (window && anchor) {
        const QRect place(window->mapFromGlobal(anchor->mapToGlobal({})), anchor->size());
        popup.resize(popup.size().boundedTo(window->size() - QSize(0, place.bottom() + 1)));
        popup.move(window->mapToGlobal(PlacePopup(popup.size(), place, Qt::BottomEdge, window->size())));
    }
    // Without an anchor nothing bounds it but the screen, which at large scales is lower than the popup; and what it
    // holds may not shrink so far, and then scrolls.
    KeepDialogOnScreen(&popup);

    m_popup = &popup;
    ShowSections();
    GetShell().ExecPopupDialog(&popup, anchor);
    m_popup = nullptr;
    m_scroll->setWidget(m_ui->Contents);
    ShowSections();
    RunOnPlan(std::exchange(m_afterPopup, {}));
}
