#include "dialogs/output/PartListForm.h"

#include "core/AppDoc.h"
#include "foundation/system/DebugLog.h"
#include "foundation/system/Options.h"
#include "ui_PartListForm.h"
#include "widgets/DialogSetup.h"
#include "widgets/Docks.h"
#include "widgets/Icons.h"
#include "widgets/ScreenScale.h"
#include "widgets/Shell.h"

#include <QApplication>
#include <QDockWidget>
#include <QKeyEvent>
#include <QMenu>
#include <QShortcut>

namespace {

using Column = EVxListingColumn;

constexpr int kGroupingFlag = 0x8000;
constexpr int kStoredColumnBits = 0x3F;
constexpr int kShortestState = 16;
constexpr int kFewestStateValues = 8;
constexpr int kStateValueCount = 11;
constexpr int kEntryRole = Qt::UserRole;
constexpr int kNormalButtonSize = 24;
constexpr int kTouchButtonSize = 30;
constexpr int kDefaultWidth = 322;
constexpr double kUsualFontHeight = 16;

/// The order in which the state text keeps the column widths.
constexpr Column kStoredWidthOrder[] = {Column::Caption, Column::Size,  Column::Position,
                                        Column::Grid,    Column::Price, Column::Id};

/// The headings, which the column menu shows without the unit.
struct ColumnText {
    CVxLocSection Section;
    int Item;
    const char* English;
    bool WithUnit;
};
const ColumnText kColumnTexts[kListingColumnCount] = {
    {"PartsListDlg", 2, "Caption", false},    {"PartsListDlg", 13, "ID", false},
    {"PartsListDlg", 3, "Size", true},        {"PartsListDlg", 4, "Position", true},
    {"RoomPropertiesDlg", 12, "Grid", false}, {"PartsListDlg", 11, "Price", false},
};

[[nodiscard]] bool IsNumericColumn(int column)
{
    return column == int(Column::Size) || column == int(Column::Position) || column == int(Column::Price);
}

[[nodiscard]] QTableWidgetItem* MakeItem(int column)
{
    QTableWidgetItem* item = IsNumericColumn(column) ? new CVxPartTableWidgetNumItem : new QTableWidgetItem;
    if (column == int(Column::Price))
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    else if (column != int(Column::Caption) && column != int(Column::Id))
        item->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    return item;
}

[[nodiscard]] CVxString GetColumnText(int column, bool withUnit)
{
    const ColumnText& text = kColumnTexts[column];
    CVxString heading = Localize(text.Section, text.Item, text.English);
    if (withUnit && text.WithUnit)
        heading += " [" + GetUnitLongName(EVxUnit::Project) + "]";
    return heading;
}

[[nodiscard]] CVxAppDoc& Doc()
{
    return CVxAppDoc::GetInstance();
}

} // namespace

bool CVxPartTableWidgetNumItem::operator<(const QTableWidgetItem& other) const
{
    return data(Qt::UserRole).toDouble() < other.data(Qt::UserRole).toDouble();
}

CVxPartListForm::CVxPartListForm(QWidget* parent)
    : QWidget(parent),
      m_ui(std::make_unique<Ui::CVxPartListForm>()),
      m_columnMenu(std::make_unique<QMenu>()),
      m_objectMenu(std::make_unique<QMenu>())
{
    Ui::CVxPartListForm& ui = *m_ui;
    ui.setupUi(this);
    ui.BtnGroupByType->setIcon(LoadIconPixmap(":/icons/svg/groupobj.svg", 16));
    ui.BtnColDef->setIcon(LoadIconPixmap(":/icons/svg/coldef10.svg", 14));
    connect(ui.BtnGroupByType, &QToolButton::clicked, this, &CVxPartListForm::ChkGroupedClick);
    connect(ui.BtnColDef, &QToolButton::clicked, this, &CVxPartListForm::BtnColDefClick);
    connect(ui.PartView, &QWidget::customContextMenuRequested, this, &CVxPartListForm::PartContextMenuRequested);
    connect(ui.PartView, &QTableWidget::itemSelectionChanged, this, &CVxPartListForm::PartItemSelectionChanged);
    connect(ui.PartView, &QTableWidget::cellDoubleClicked, this, &CVxPartListForm::ObjectPropertiesShortcutPressed);
    EnableClearButtonOnFirstUse(ui.EdFind);
    connect(ui.EdFind, &QLineEdit::textChanged, this, &CVxPartListForm::EdFindTextChanged);
    connect(ui.EdFind, &QLineEdit::returnPressed, this, &CVxPartListForm::EdFindReturnPressed);

    QHeaderView* rows = ui.PartView->verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(ui.PartView->fontMetrics().height() + 5);
    // Without an order of the user's the rows keep that of the floor.
    ui.PartView->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    ui.PartView->setSortingEnabled(true);

    // The default widths suit the usual font; a larger one widens them.
    const double fontFactor = std::max(1.0, fontMetrics().height() / kUsualFontHeight);
    for (int& width : m_widths)
        width = NearestInt(width * fontFactor);
    ReadState();
    ApplyColumns();
    CreateMenus();

    // A modifier and a key make one key code, as Qt means them to.
    auto* shortcut =
        new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Return), this); // NOLINT(bugprone-suspicious-enum-usage)
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, &CVxPartListForm::ObjectPropertiesShortcutPressed);
    ui.PartView->installEventFilter(this);

    m_refillTimer.setSingleShot(true);
    m_refillTimer.setInterval(0);
    connect(&m_refillTimer, &QTimer::timeout, this, &CVxPartListForm::FlushRefresh);
    Localize();
}

CVxPartListForm::~CVxPartListForm() = default;

void CVxPartListForm::ReadState()
{
    const CVxStringA& text = CVxOptions::GetInstance()->PartListingOptions;
    if (text.GetLength() < kShortestState)
        return;
    std::vector<int> values = ParseStateText(text);
    if (values.size() < kFewestStateValues)
        return;
    values.resize(kStateValueCount, -1);
    int flags = values[0];
    if (values[3] > 0 && values[4] > 0)
        resize(values[3], values[4]);
    m_floatingPosition = PullOntoScreen({std::max(values[1], 0), std::max(values[2], 0)}, size());
    if (values.back() == -1)
        flags = kDefaultListingColumns;
    for (size_t i = 0; i < std::size(kStoredWidthOrder); ++i) {
        if (values[5 + i] > 0)
            m_widths[int(kStoredWidthOrder[i])] = values[5 + i];
    }
    if (flags != 0)
        m_columns = (flags & 0x3E) | 1;
    m_ui->BtnGroupByType->setChecked(flags & kGroupingFlag);
}

void CVxPartListForm::ApplyColumns()
{
    QTableWidget* table = m_ui->PartView;
    for (int column = 0; column < kListingColumnCount; ++column) {
        table->setColumnWidth(column, m_widths[column]);
        table->setColumnHidden(column, !HasListingColumn(m_columns, Column(column)));
    }
    table->horizontalHeader()->setSectionResizeMode(int(Column::Caption), QHeaderView::Stretch);
}

void CVxPartListForm::CreateMenus()
{
    for (int column = 1; column < kListingColumnCount; ++column) {
        auto* action = new CVxAction(EVxCommand::Options, column, {}, m_columnMenu.get());
        action->setCheckable(true);
        action->setChecked(HasListingColumn(m_columns, Column(column)));
        connect(action, &QAction::triggered, this, &CVxPartListForm::ColumnShow1Click);
        m_columnMenu->addAction(action);
    }

    IVxShell& shell = GetShell();
    const auto add = [&](std::initializer_list<EVxCommand> commands) {
        for (const EVxCommand command : commands)
            m_objectMenu->addAction(shell.GetAction(command));
    };
    add({EVxCommand::Properties, EVxCommand::FollowLink, EVxCommand::ContextCopy, EVxCommand::Remove,
         EVxCommand::SelectSameColor});
    m_objectMenu->addSeparator();
    add({EVxCommand::Lock, EVxCommand::LockSize, EVxCommand::ContextGroup, EVxCommand::Ungroup});
    m_objectMenu->addSeparator();
    add({EVxCommand::BringToFront, EVxCommand::SendToBack, EVxCommand::OrderByZPosition});
    m_objectMenu->addSeparator();
    add({EVxCommand::CopyListingToClipboard});
}

void CVxPartListForm::Localize()
{
    const CVxLocalize& localize = CVxLocalize::GetInstance();
    setWindowTitle(LocalizeQ("PartsListDlg", 1, "Object Listing"));
    QLineEdit* find = m_ui->EdFind;
    find->setPlaceholderText(LocalizeQ("Messages", 138, "Search"));
    // The word stays readable beside a long total.
    const int placeholderWidth = find->fontMetrics().horizontalAdvance(find->placeholderText()) + 2 * find->height();
    find->setMinimumWidth(std::min(placeholderWidth, find->maximumWidth()));
    localize.LocalizeToolTip("PartsListDlg", 9, m_ui->BtnGroupByType);
    QTableWidget* table = m_ui->PartView;
    for (int column = 0; column < kListingColumnCount; ++column)
        table->setHorizontalHeaderItem(column, new QTableWidgetItem(GetColumnText(column, true).ToQString()));
    const QList<QAction*> entries = m_columnMenu->actions();
    for (int column = 1; column < kListingColumnCount && column <= entries.size(); ++column)
        static_cast<CVxAction*>(entries[column - 1])->SetOwnText(GetColumnText(column, false));
    UpdateTotalPrice();
}

void CVxPartListForm::RefreshListing()
{
    if (m_refreshLock)
        return;
    // Requests merge into one refill, and a hidden panel only remembers that it has one to do.
    m_dirty = true;
    if (isVisible())
        m_refillTimer.start();
}

void CVxPartListForm::FlushRefresh()
{
    if (!m_dirty)
        return;
    m_refillTimer.stop();
    RefillListing();
}

void CVxPartListForm::RefillListing()
{
    m_dirty = false;
    QTableWidget* table = m_ui->PartView;
    if (Doc().Project.Floors.empty()) {
        table->clearContents();
        return;
    }
    const CVxFloor& floor = Doc().GetFloor();
    DebugLog("TFormPartsList::RefreshListing - start\n");
    m_echoGuard = true;
    m_refreshLock = true;
    table->setSortingEnabled(false);

    // The unit may have changed since the last refill.
    for (const int column : {int(Column::Size), int(Column::Position)})
        table->horizontalHeaderItem(column)->setText(GetColumnText(column, true).ToQString());

    if (m_ui->BtnGroupByType->isChecked())
        BuildGroups(floor);
    else
        m_groups.clear();
    const CVxListingSource source = GetSource();
    std::vector<int> entries;
    for (int entry = 0; entry < source.GetEntryCount(); ++entry) {
        if (source.GetObject(entry))
            entries.push_back(entry);
    }

    const int rowCount = static_cast<int>(entries.size());
    table->setRowCount(rowCount);
    QItemSelection selection;
    int firstSelected = -1;
    int selectedRows = 0;
    for (int row = 0; row < rowCount; ++row) {
        const int entry = entries[row];
        const CVxListingRow texts = MakeListingRow(Doc(), source, entry);
        const double keys[kListingColumnCount] = {0, 0, texts.SizeKey, texts.PositionKey, 0, texts.PriceKey};
        for (int column = 0; column < kListingColumnCount; ++column) {
            QTableWidgetItem* item = table->item(row, column);
            if (!item) {
                item = MakeItem(column);
                table->setItem(row, column, item);
            }
            item->setText(texts.Texts[column].ToQString());
            if (IsNumericColumn(column))
                item->setData(kEntryRole, keys[column]);
        }
        table->item(row, 0)->setData(kEntryRole, entry);
        if (source.GetObject(entry)->Selected) {
            selection.select(table->model()->index(row, 0), table->model()->index(row, kListingColumnCount - 1));
            ++selectedRows;
            if (firstSelected < 0)
                firstSelected = row;
        }
    }
    table->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    QTableWidgetItem* first = firstSelected >= 0 ? table->item(firstSelected, 0) : nullptr;
    table->setSortingEnabled(true);
    if (selectedRows == 1 && first) {
        table->selectionModel()->setCurrentIndex(table->model()->index(first->row(), 0), QItemSelectionModel::NoUpdate);
        table->scrollToItem(first);
    }

    m_echoGuard = false;
    m_refreshLock = false;
    UpdateTotalPrice();
    DebugLog("TFormPartsList::RefreshListing - end\n");
}

void CVxPartListForm::BuildGroups(const CVxFloor& floor)
{
    m_groups = BuildListingGroups(floor);
}

CVxListingSource CVxPartListForm::GetSource() const
{
    return {Doc().GetFloor(), m_ui->BtnGroupByType->isChecked() ? &m_groups : nullptr};
}

std::vector<int> CVxPartListForm::GetRowEntries() const
{
    const QTableWidget* table = m_ui->PartView;
    std::vector<int> entries;
    entries.reserve(table->rowCount());
    for (int row = 0; row < table->rowCount(); ++row) {
        if (const QTableWidgetItem* item = table->item(row, 0))
            entries.push_back(item->data(kEntryRole).toInt());
    }
    return entries;
}

void CVxPartListForm::UpdateTotalPrice()
{
    if (Doc().Project.Floors.empty())
        return;
    const int64_t sum = SumListingPrices(GetSource(), GetRowEntries());
    m_ui->LbTotalPrice->setText(FormatTotalPriceText(sum).ToQString());
    m_ui->LbTotalPrice->setVisible(sum > 0);
}

void CVxPartListForm::SaveState()
{
    const bool floating = GetDockPlace(this, m_floatingPosition) == EVxDockPlace::Floating;
    int flags = m_columns & kStoredColumnBits;
    if (m_ui->BtnGroupByType->isChecked())
        flags |= kGroupingFlag;
    std::vector<int> values = {flags, m_floatingPosition.x(), m_floatingPosition.y(), width(), height()};
    for (const Column column : kStoredWidthOrder)
        values.push_back(m_widths[int(column)]);

    CVxOptions& options = *CVxOptions::GetInstance();
    options.PartListingOptions = FormatStateText(values);
    options.PartListingDocked = !floating;
    if (!GetAppHelper().IsTouchMode())
        options.ShowPartListing = IsDockVisible();
}

bool CVxPartListForm::IsDockVisible() const
{
    return IsDockOfVisible(this);
}

void CVxPartListForm::ShowDock(bool show)
{
    ShowDockOf(this, show);
}

void CVxPartListForm::UpdateButtonSizes()
{
    const int size = ScaleToDpi(GetAppHelper().IsTouchMode() ? kTouchButtonSize : kNormalButtonSize);
    for (QToolButton* button : {m_ui->BtnGroupByType, m_ui->BtnColDef})
        button->setFixedSize(size, size);
}

QSize CVxPartListForm::sizeHint() const
{
    // Before the window was first closed there is no width to go by.
    const int width = CVxOptions::GetInstance()->RightDockWidth;
    return {width > 0 ? width : kDefaultWidth, QWidget::sizeHint().height()};
}

void CVxPartListForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_dirty)
        m_refillTimer.start();
    GetShell().SetCommandChecked(EVxCommand::ShowObjectListing, true);
}

void CVxPartListForm::hideEvent(QHideEvent* event)
{
    if (!Doc().Closing)
        GetShell().SetCommandChecked(EVxCommand::ShowObjectListing, false);
    QWidget::hideEvent(event);
}

void CVxPartListForm::ChkGroupedClick()
{
    m_dirty = true;
    FlushRefresh();
}

void CVxPartListForm::BtnColDefClick()
{
    m_columnMenu->popup(QCursor::pos());
}

void CVxPartListForm::ColumnShow1Click()
{
    const auto* action = qobject_cast<const CVxAction*>(sender());
    if (!action || action->GetSubIndex() <= 0 || action->GetSubIndex() >= kListingColumnCount)
        return;
    const int column = action->GetSubIndex();
    if (action->isChecked())
        m_columns |= 1 << column;
    else
        m_columns &= ~(1 << column);
    m_ui->PartView->setColumnHidden(column, !action->isChecked());
}

void CVxPartListForm::PartContextMenuRequested(const QPoint&)
{
    if (Doc().SelectedIndex < 0)
        return;
    GetShell().UpdatePopupMenu(Doc().SelectedIndex);
    m_objectMenu->popup(QCursor::pos());
}

void CVxPartListForm::PartItemSelectionChanged()
{
    CVxAppDoc& doc = Doc();
    if (m_echoGuard || doc.Closing)
        return;
    m_refreshLock = true;
    doc.DeselectAll(false);
    CVxFloor& floor = doc.GetFloor();
    const CVxListingSource source = GetSource();
    for (const QModelIndex& index : m_ui->PartView->selectionModel()->selectedRows(0)) {
        const int entry = index.data(kEntryRole).toInt();
        for (const int member : source.GetMembers(entry)) {
            floor.Parts[member].Selected = true;
            doc.SelectedIndex = member;
        }
    }
    doc.OnSelectionChanged();
    GetAppHelper().RepaintPlan(nullptr);
    UpdateTotalPrice();
    m_refreshLock = false;
}

void CVxPartListForm::FindNext(bool next)
{
    FlushRefresh();
    const QString search = m_ui->EdFind->text().toLower();
    if (search.isEmpty())
        return;
    QTableWidget* table = m_ui->PartView;
    const int count = table->rowCount();
    int start = table->currentRow() + (next ? 1 : 0);
    if (start < 0 || start > count)
        start = 0;
    if (count < 1) {
        QApplication::beep();
        return;
    }
    const bool withId = HasListingColumn(m_columns, Column::Id);
    for (int k = start; k < start + count; ++k) {
        const int row = k % count;
        const auto matches = [&](int column) {
            const QTableWidgetItem* item = table->item(row, column);
            return item && item->text().toLower().contains(search);
        };
        if (matches(int(Column::Caption)) || (withId && matches(int(Column::Id)))) {
            table->setCurrentCell(
                row, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Current | QItemSelectionModel::Rows);
            table->scrollToItem(table->item(row, 0));
            return;
        }
    }
    QApplication::beep();
}

void CVxPartListForm::EdFindTextChanged()
{
    FindNext(false);
}

void CVxPartListForm::EdFindReturnPressed()
{
    FindNext(true);
}

void CVxPartListForm::ObjectPropertiesShortcutPressed()
{
    if (CVxAction* action = GetShell().FindAction(EVxCommand::Properties))
        action->trigger();
}

bool CVxPartListForm::eventFilter(QObject* watched, QEvent* event)
{
    // The object menu names Del for Remove, as on the plan, whose objects the selected rows have selected. The search
    // field keeps the key for its text.
    if (watched == m_ui->PartView && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (key->key() == Qt::Key_Delete && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (CVxAction* action = GetShell().FindAction(EVxCommand::Remove))
                action->trigger();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

CVxPartListForm* CreatePartListDock()
{
    auto* form = new CVxPartListForm;
    CreateDockFor(form, Qt::RightDockWidgetArea, Qt::RightDockWidgetArea);
    if (!CVxOptions::GetInstance()->PartListingDocked)
        FloatAtSavedSize(*form, form->GetFloatingPosition());
    return form;
}
