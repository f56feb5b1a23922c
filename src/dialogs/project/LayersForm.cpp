#include "dialogs/project/LayersForm.h"

#include "core/AppDoc.h"
#include "foundation/system/Options.h"
#include "ui_LayersForm.h"
#include "widgets/DialogSetup.h"
#include "widgets/Docks.h"
#include "widgets/Icons.h"
#include "widgets/ScreenScale.h"
#include "widgets/Shell.h"
#include "widgets/StandardDialogs.h"

#include <QGuiApplication>
#include <QMenu>
#include <QScopedValueRollback>
#include <QScreen>
#include <QToolBar>

namespace {

constexpr int kIconSize = 14;
constexpr int kButtonSize = 22;
constexpr int kTouchButtonSize = 34;
constexpr double kTouchFontFactor = 1.5;
constexpr int kMinimumWidth = 174;
/// Shorter option texts cannot hold the five fields.
constexpr int kShortestStateText = 10;
constexpr int kOpacities[] = {100, 80, 65, 50, 30, 20, 10};

[[nodiscard]] CVxAppDoc& Doc()
{
    return CVxAppDoc::GetInstance();
}

[[nodiscard]] CVxFloor& Floor()
{
    return Doc().GetFloor();
}

/// Rows run from the top layer down.
[[nodiscard]] int RowToLayer(int row)
{
    return row < 0 ? -1 : Floor().Layers.GetCount() - row - 1;
}

[[nodiscard]] int LayerToRow(int layer)
{
    return Floor().Layers.Contains(layer) ? Floor().Layers.GetCount() - layer - 1 : -1;
}

[[nodiscard]] CVxString GetGeneralLayerName()
{
    return Localize("Messages", 57, "General Layer");
}

} // namespace

CVxString GetLayerRowText(const CVxViewLayers& layers, int layer)
{
    CVxString text = layers.GetName(layer);
    if (text.IsEmpty())
        text = GetGeneralLayerName();
    if (const int transparency = layers.GetTransparency(layer); transparency > 0)
        text += " [" + CVxString(100 - transparency) + "%]";
    return text;
}

std::optional<CVxLayerFormState> ParseLayerFormState(const CVxStringA& text, const QRect& screenArea)
{
    const std::vector<int> fields = ParseStateText(text);
    if (text.GetLength() < kShortestStateText || fields.size() < 5)
        return std::nullopt;
    CVxLayerFormState state{{std::max(0, fields[1]), std::max(0, fields[2])},
                            {std::max(kMinimumWidth, fields[3]), fields[4]}};
    if (!screenArea.isEmpty()) {
        QPoint& position = state.Position;
        if (position.x() + state.Size.width() > screenArea.right() + 1)
            position.setX(screenArea.right() + 1 - state.Size.width());
        if (position.y() + state.Size.height() > screenArea.bottom() + 1)
            position.setY(screenArea.bottom() + 1 - state.Size.height());
    }
    return state;
}

CVxLayersForm::CVxLayersForm(QWidget* parent)
    : QWidget(parent),
      m_ui(std::make_unique<Ui::CVxLayersForm>()),
      m_toolBar(new QToolBar(this)),
      m_opacityMenu(std::make_unique<QMenu>())
{
    m_ui->setupUi(this);
    connect(m_ui->LvLayers, &QListWidget::currentRowChanged, this, &CVxLayersForm::LvLayersSelectItem);
    connect(m_ui->LvLayers, &QListWidget::itemChanged, this, &CVxLayersForm::LvLayersChange);
    for (const int opacity : kOpacities) {
        QAction* entry = m_opacityMenu->addAction(QString::number(opacity) + '%');
        entry->setCheckable(true);
        connect(entry, &QAction::triggered, this, &CVxLayersForm::Opacity100Click);
    }
    CreateToolBar();
    SetTexts();
    RestoreState();
    ApplyTouchMode();
}

CVxLayersForm::~CVxLayersForm() = default;

void CVxLayersForm::CreateToolBar()
{
    const auto add = [this](const char* icon, void (CVxLayersForm::*slot)()) {
        QAction* action = m_toolBar->addAction(LoadIconPixmap(icon, kIconSize), QString());
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    m_add = add(":/icons/svg/LayerAdd.svg", &CVxLayersForm::BtnAddClick);
    m_remove = add(":/icons/svg/LayerRemove.svg", &CVxLayersForm::BtnRemoveClick);
    m_rename = add(":/icons/svg/LayerRename.svg", &CVxLayersForm::BtnRenameClick);
    m_moveUp = add(":/icons/svg/LayerUp.svg", &CVxLayersForm::BtnMoveUpClick);
    m_moveDown = add(":/icons/svg/LayerDown.svg", &CVxLayersForm::BtnMoveDownClick);
    m_opacity = add(":/icons/svg/LayerTransp.svg", &CVxLayersForm::OpacityPopupPopup);
    m_toolBar->addSeparator();
    m_mergeAll = add(":/icons/svg/LayerMergeAll.svg", &CVxLayersForm::BtnMergeAllClick);
    m_mergeVisible = add(":/icons/svg/LayerMergeVis.svg", &CVxLayersForm::BtnMergeVisibleClick);
    m_toolBar->addSeparator();
    m_3d = add(":/icons/svg/Layer3D.svg", &CVxLayersForm::Btn3DAllClick);
    m_3d->setCheckable(true);
    m_toolBar->setIconSize(QSize(1, 1) * ScaleToDpi(kIconSize));
    m_ui->verticalLayout->insertWidget(0, m_toolBar);
}

void CVxLayersForm::SetTexts()
{
    LocalizeForm("LayersWindow", {{this, 1, "Layers"},
                                  {m_add, 3, "Add Layer"},
                                  {m_remove, 4, "Remove"},
                                  {m_rename, 5, "Rename"},
                                  {m_mergeAll, 6, "Merge All"},
                                  {m_mergeVisible, 7, "Merge Visible"},
                                  {m_moveUp, 8, "Move Up"},
                                  {m_moveDown, 9, "Move Down"},
                                  {m_3d, 10, "Show Hidden Layers in 3D"},
                                  {m_opacity, 11, "Opacity"}});
    if (isVisible())
        RefreshLayerList();
}

void CVxLayersForm::RestoreState()
{
    const CVxStringA& text = CVxOptions::GetInstance()->LayerFormOptions;
    const std::vector<int> fields = ParseStateText(text);
    const QScreen* screen = fields.size() > 2 ? QGuiApplication::screenAt({fields[1], fields[2]}) : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const std::optional<CVxLayerFormState> state =
        ParseLayerFormState(text, screen ? screen->availableGeometry() : QRect());
    if (!state)
        return;
    m_floatingPosition = state->Position;
    m_preferredHeight = state->Size.height();
    // Only the first size: a maximum would keep the panel from ever growing again.
    resize(state->Size);
}

bool CVxLayersForm::IsDockVisible() const
{
    return IsDockOfVisible(this);
}

void CVxLayersForm::ShowDock(bool show)
{
    ShowDockOf(this, show);
}

void CVxLayersForm::ApplyTouchMode()
{
    SetToolBarButtonSize(m_toolBar, kButtonSize, kTouchButtonSize);
    setMinimumWidth(m_toolBar->sizeHint().width() + 2 * m_ui->verticalLayout->spacing());
    QFont listFont = font();
    if (GetAppHelper().IsTouchMode())
        listFont.setPointSizeF(listFont.pointSizeF() * kTouchFontFactor);
    m_ui->LvLayers->setFont(listFont);
}

void CVxLayersForm::SetToolBarEnabled(bool enabled)
{
    m_toolBar->setEnabled(enabled);
}

void CVxLayersForm::SaveState()
{
    CVxOptions& options = *CVxOptions::GetInstance();
    const EVxDockPlace place = GetDockPlace(this, m_floatingPosition);
    options.LayerFormOptions = FormatStateText({0, m_floatingPosition.x(), m_floatingPosition.y(), width(), height()});
    options.LayerFormDocked = static_cast<int>(place);
    if (IsDockVisible() && place == EVxDockPlace::Left)
        options.LeftDockWidth = width();
    else if (IsDockVisible() && place == EVxDockPlace::Right)
        options.RightDockWidth = width();
}

QSize CVxLayersForm::sizeHint() const
{
    const CVxOptions& options = *CVxOptions::GetInstance();
    int width = options.LayerFormDocked == static_cast<int>(EVxDockPlace::Left) ? options.LeftDockWidth
                                                                                : options.RightDockWidth;
    if (width < 1) {
        // Before the user has chosen a width, the names decide, whatever the font.
        const QListWidget* list = m_ui->LvLayers;
        const int scrollBar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
        width = std::max(minimumSizeHint().width(),
                         list->sizeHintForColumn(0) + 2 * list->frameWidth() + scrollBar + 2 * layout()->spacing());
    }
    return {width, m_preferredHeight >= 1 ? m_preferredHeight : QWidget::sizeHint().height()};
}

void CVxLayersForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    RefreshLayerList();
    m_refreshing = false;
    GetShell().SetCommandChecked(EVxCommand::ShowLayersWindow, true);
}

void CVxLayersForm::hideEvent(QHideEvent* event)
{
    if (!Doc().Closing)
        GetShell().SetCommandChecked(EVxCommand::ShowLayersWindow, false);
    QWidget::hideEvent(event);
}

void CVxLayersForm::RefreshLayerList()
{
    const QScopedValueRollback refreshing(m_refreshing, true);
    const CVxViewLayers& layers = Floor().Layers;
    QListWidget* list = m_ui->LvLayers;
    const int count = layers.GetCount();
    for (int row = 0; row < count; ++row) {
        if (row >= list->count())
            list->addItem(QString());
        QListWidgetItem* item = list->item(row);
        const int layer = count - row - 1;
        item->setText(GetLayerRowText(layers, layer).ToQString());
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(layers.IsVisible(layer) ? Qt::Checked : Qt::Unchecked);
    }
    while (list->count() > count)
        delete list->item(count);
    list->setCurrentRow(LayerToRow(layers.Active));
    if (QListWidgetItem* current = list->currentItem())
        list->scrollToItem(current);
    m_3d->setChecked(layers.GetVisibility3D());
    UpdateButtons();
}

int CVxLayersForm::GetCurrentLayer() const
{
    const int layer = RowToLayer(m_ui->LvLayers->currentRow());
    return Floor().Layers.Contains(layer) ? layer : -1;
}

void CVxLayersForm::UpdateButtons()
{
    const int row = m_ui->LvLayers->currentRow();
    const int rows = m_ui->LvLayers->count();
    const bool current = GetCurrentLayer() >= 0;
    m_remove->setEnabled(current && rows > 1);
    m_opacity->setEnabled(current);
    m_moveUp->setEnabled(current && row > 0);
    m_moveDown->setEnabled(current && row < rows - 1);
}

void CVxLayersForm::LvLayersSelectItem()
{
    if (m_refreshing || Doc().Closing)
        return;
    if (const int layer = GetCurrentLayer(); layer >= 0) {
        Floor().Layers.Active = layer;
        GetAppHelper().RepaintStatusBar();
    }
    UpdateButtons();
}

void CVxLayersForm::LvLayersChange(QListWidgetItem* item)
{
    if (m_refreshing || Doc().Closing)
        return;
    const int layer = RowToLayer(m_ui->LvLayers->row(item));
    if (!Floor().Layers.Contains(layer) || Floor().Layers.IsVisible(layer) == (item->checkState() == Qt::Checked))
        return;
    Doc().SetLayerVisible(layer, item->checkState() == Qt::Checked);
    GetAppHelper().RefreshObjectListing();
}

void CVxLayersForm::BtnAddClick()
{
    // Told before the name is asked for.
    if (!Doc().MayGrowFloor(Floor(), 1, 0))
        return;
    const CVxString proposed = Localize("Messages", 56, "Layer") + " " + CVxString(Floor().Layers.GetCount());
    CVxString name;
    if (!AskForText(GetShell().GetMainWindow(), Localize("LayersWindow", 3, "Add Layer"),
                    Localize("RenameDlg", 2, "Enter new name"), proposed, name))
        return;
    Doc().AddLayer(name.IsEmpty() ? proposed : name);
    GetAppHelper().RebuildLayerMenu(false);
    RefreshLayerList();
}

void CVxLayersForm::BtnRemoveClick()
{
    const int layer = Floor().Layers.Active;
    if (!Floor().Layers.Contains(layer) || Floor().Layers.GetCount() < 2)
        return;
    const EVxAnswer answer = GetAppHelper().MessageBox(
        Localize("LayersWindow", 2,
                 "This command will also remove all objects on that layer\n(consider using one of the Merge "
                 "commands).\nDo you want to continue?"),
        Localize("Messages", 33, "Warning"), EVxMsgBox::Warning | EVxMsgBox::YesNo, this);
    // The objects go with the layer: only a clear Yes removes it.
    if (answer != EVxAnswer::Yes)
        return;

    CVxAppDoc& doc = Doc();
    doc.FinishGesture();
    doc.SetModified(true);
    // The selection must not keep objects whose slots are freed.
    doc.DeselectAll(false);
    if (!Floor().RemoveLayer(layer))
        return;
    if (layer >= Floor().Layers.GetCount())
        Floor().Layers.Active = layer - 1;
    RefreshLayerList();
    doc.OnSelectionChanged();
    IVxAppHelperCallback& helper = GetAppHelper();
    helper.RepaintPlan();
    helper.RebuildLayerMenu(false);
    helper.RefreshObjectListing();
}

void CVxLayersForm::BtnRenameClick()
{
    const int layer = GetCurrentLayer();
    if (layer < 0)
        return;
    // The name alone is offered: the opacity that the row shows beside it would otherwise become part of the name,
    // and a confirmed "General Layer" would name a layer that shows that name in every language already.
    const CVxString name = Floor().Layers.GetName(layer);
    const CVxString offered = name.IsEmpty() ? GetGeneralLayerName() : name;
    CVxString newName;
    if (!AskForText(GetShell().GetMainWindow(), Localize("LayersWindow", 5, "Rename"),
                    Localize("RenameDlg", 2, "Enter new name"), offered, newName) ||
        newName.IsEmpty() || newName == offered)
        return;
    Doc().SetModified(true);
    Floor().Layers.SetName(layer, newName);
    RefreshLayerList();
    GetAppHelper().RebuildLayerMenu(false);
}

void CVxLayersForm::BtnMergeAllClick()
{
    const QScopedValueRollback refreshing(m_refreshing, true);
    Doc().FinishGesture();
    Doc().SetModified(true);
    // Merging reorders the slots, which the selection refers to.
    Doc().DeselectAll(false);
    Floor().MergeAllLayers();
    AfterLayersRearranged();
}

void CVxLayersForm::BtnMergeVisibleClick()
{
    const QScopedValueRollback refreshing(m_refreshing, true);
    Doc().FinishGesture();
    Doc().SetModified(true);
    Doc().DeselectAll(false);
    Floor().MergeVisibleLayers();
    AfterLayersRearranged();
}

void CVxLayersForm::BtnMoveUpClick()
{
    MoveActiveLayer(1);
}

void CVxLayersForm::BtnMoveDownClick()
{
    MoveActiveLayer(-1);
}

void CVxLayersForm::MoveActiveLayer(int step)
{
    const int layer = Floor().Layers.Active;
    if (!Floor().Layers.Contains(layer) || !Floor().Layers.Contains(layer + step))
        return;
    const QScopedValueRollback refreshing(m_refreshing, true);
    Doc().SetModified(true);
    Floor().SwapLayers(layer, layer + step);
    AfterLayersRearranged();
}

void CVxLayersForm::AfterLayersRearranged()
{
    RefreshLayerList();
    Doc().OnSelectionChanged();
    GetAppHelper().RebuildLayerMenu(false);
    GetAppHelper().RepaintPlan();
}

void CVxLayersForm::Btn3DAllClick()
{
    CVxViewLayers& layers = Floor().Layers;
    layers.SetVisibility3D(!layers.GetVisibility3D());
    m_3d->setChecked(layers.GetVisibility3D());
}

void CVxLayersForm::OpacityPopupPopup()
{
    const int layer = GetCurrentLayer();
    if (layer < 0)
        return;
    const int opacity = 100 - Floor().Layers.GetTransparency(layer);
    for (QAction* entry : m_opacityMenu->actions())
        entry->setChecked(CVxString(entry->text()).ToInt() == opacity);
    m_opacityMenu->exec(QCursor::pos());
}

void CVxLayersForm::Opacity100Click()
{
    const auto* entry = qobject_cast<QAction*>(sender());
    const int opacity = entry ? CVxString(entry->text()).ToInt() : 0;
    const int layer = GetCurrentLayer();
    if (opacity <= 0 || layer < 0)
        return;
    Doc().SetModified(true);
    Floor().Layers.SetTransparency(layer, 100 - opacity);
    RefreshLayerList();
    GetAppHelper().RebuildLayerMenu(false);
    GetAppHelper().RepaintPlan();
}

CVxLayersForm* CreateLayersDock()
{
    auto* form = new CVxLayersForm();
    const int place = CVxOptions::GetInstance()->LayerFormDocked;
    CreateDockFor(form, Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea,
                  place == static_cast<int>(EVxDockPlace::Right) ? Qt::RightDockWidgetArea : Qt::LeftDockWidgetArea);
    if (place == static_cast<int>(EVxDockPlace::Floating))
        FloatAtSavedSize(*form, form->GetFloatingPosition());
    return form;
}
