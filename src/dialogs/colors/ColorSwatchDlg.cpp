#include "dialogs/colors/ColorSwatchDlg.h"

#include "core/AppDoc.h"
#include "dialogs/colors/PickerPictures.h"
#include "foundation/system/Options.h"
#include "library/SwatchConversion.h"
#include "ui_ColorSwatchDlg.h"
#include "widgets/DialogSetup.h"
#include "widgets/ScreenScale.h"

#include <QPainter>
#include <QScreen>
#include <QStyledItemDelegate>

namespace {

constexpr int kEntryRole = Qt::UserRole;
constexpr int kMinimumColumns = 7;
constexpr int kScrollBarRoom = 30;
/// The dialog's margins and the window's borders beside the table.
constexpr int kFrameRoom = 64;

/// Fills a cell with its entry's colour, and lets the selection show as a frame around it.
class CVxSwatchDrawDelegate : public QStyledItemDelegate {
public:
    explicit CVxSwatchDrawDelegate(CVxColorSwatchDlg* dialog) : QStyledItemDelegate(dialog), m_dialog(dialog) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        bool hasEntry = false;
        const size_t entry = index.data(kEntryRole).toUInt(&hasEntry);
        QStyleOptionViewItem active = option;
        if (hasEntry)
            active.state |= QStyle::State_Active;
        QStyledItemDelegate::paint(painter, active, index);

        const CVxColorSwatch* book = m_dialog->GetCurrentSwatch();
        if (hasEntry && book && entry < book->entries.size())
            PaintEntry(*painter, option, book->entries[entry]);
    }

private:
    static void PaintEntry(QPainter& painter, const QStyleOptionViewItem& option, const CVxSwatchEntry& entry)
    {
        constexpr int darkLuminance = 80;
        const int frame = option.state.testFlag(QStyle::State_Selected) ? 3 : 0;
        const CVxString text = entry.caption.IsEmpty() ? entry.name : entry.name + "\n" + entry.caption;
        painter.save();
        painter.fillRect(option.rect.adjusted(frame, frame, -frame, -frame), ToQColor(entry.color));
        painter.setPen(ToQColor(ColorLuminance(entry.color) < darkLuminance ? MakeGrey(200) : kColorBlack));
        painter.drawText(option.rect.adjusted(0, 0, 0, -3), Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap,
                         text.ToQString());
        painter.restore();
    }

    const CVxColorSwatchDlg* const m_dialog;
};

struct Cell {
    int Entry;
    int Row;
    int Column;
};

[[nodiscard]] bool Matches(const CVxSwatchEntry& entry, const QString& filter)
{
    return entry.name.ToQString().contains(filter, Qt::CaseInsensitive) ||
           entry.caption.ToQString().contains(filter, Qt::CaseInsensitive);
}

[[nodiscard]] std::vector<Cell> LayOutCells(const CVxColorSwatch& book, const CVxString& group, const QString& filter,
                                            int columns)
{
    std::vector<Cell> cells;
    int row = 0;
    int column = 0;
    for (int index = 0; index < int(book.entries.size()); ++index) {
        const CVxSwatchEntry& entry = book.entries[index];
        if (!entry.IsInGroup(group) || !Matches(entry, filter))
            continue;
        cells.push_back({index, row, column});
        if (++column == columns || (entry.lineBreak && filter.isEmpty())) {
            ++row;
            column = 0;
        }
    }
    return cells;
}

} // namespace

CVxColorSwatchDlg::CVxColorSwatchDlg(uint32_t initialColor, QWidget* parent)
    : QDialog(parent),
      m_ui(std::make_unique<Ui::CVxColorSwatchDlg>()),
      m_initialColor(initialColor),
      m_chosenColor(initialColor)
{
    // Only this dialog shows the books, so they are read when it first opens, in the language of that moment.
    LoadColorSwatches(GetColorSwatches(), GetSwatchFolder(CVxAppDoc::GetInstance().AppFolder));
    m_ui->setupUi(this);
    MakeResizableDialog(this, true);
    ScaleFixedSizeLabels(this);
    SetUpButtonBox(this, m_ui->buttonBox);
    LocalizeForm("Messages", {{m_ui->rbStandard, 197},
                              {m_ui->rbCommercial, 198},
                              {m_ui->lbWarning, 199},
                              {m_ui->lbSearch, 138, "Search", ":"}});
    m_ui->btnEncrypt->hide(); // A tool for the authors of books.
    RestoreOptions();
    SetUpTable();

    for (QRadioButton* kind : {m_ui->rbStandard, m_ui->rbCommercial})
        connect(kind, &QRadioButton::clicked, this, &CVxColorSwatchDlg::FillSwatchCombo);
    connect(m_ui->cbSwatch, qOverload<int>(&QComboBox::currentIndexChanged), this, &CVxColorSwatchDlg::ShowBook);
    connect(m_ui->cbSubCatebory, qOverload<int>(&QComboBox::currentIndexChanged), this, &CVxColorSwatchDlg::ShowGroup);
    connect(m_ui->edFilter, &QLineEdit::textChanged, this, &CVxColorSwatchDlg::FillTable);
    connect(m_ui->btnEncrypt, &QPushButton::clicked, this, &CVxColorSwatchDlg::on_btnEncrypt_clicked);

    adjustSize();
    resize(width(), 3 * screen()->availableGeometry().height() / 4);
    FillSwatchCombo();
}

CVxColorSwatchDlg::~CVxColorSwatchDlg()
{
    CVxOptions::GetInstance()->SwatchOptions =
        CVxString::Formatted("%d|%s|%s|", int(m_ui->rbStandard->isChecked()), m_standardBook, m_brandBook);
}

void CVxColorSwatchDlg::RestoreOptions()
{
    CVxStringTokenizer pieces(CVxOptions::GetInstance()->SwatchOptions, "|");
    if (const CVxString kind = pieces.NextToken(); !kind.IsEmpty() && kind != "1")
        m_ui->rbCommercial->setChecked(true);
    m_standardBook = pieces.NextToken();
    m_brandBook = pieces.NextToken();
    if (m_standardBook.IsEmpty())
        m_standardBook = kRalClassicName;
}

void CVxColorSwatchDlg::SetUpTable()
{
    QTableWidget* table = m_ui->table;
    const int lineHeight = table->fontMetrics().height();
    const int rowHeight = 9 * lineHeight / 2;
    m_cellWidth = 8 * lineHeight;
    table->horizontalHeader()->setMinimumSectionSize(1);
    table->verticalHeader()->setDefaultSectionSize(rowHeight);
    // With large fonts the cells of the narrowest table become narrower, so that the dialog stays on the screen.
    const int widest = screen()->availableGeometry().width() - kFrameRoom;
    table->setMinimumSize(std::min(m_cellWidth * kMinimumColumns + kScrollBarRoom, widest), 3 * rowHeight + 2);
    table->setItemDelegate(new CVxSwatchDrawDelegate(this));

    // Also on a cell without a colour, which keeps the selected one.
    connect(table, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);
    connect(table, &QTableWidget::currentItemChanged, this, [this](const QTableWidgetItem* item) {
        if (item)
            ChooseEntry(item->data(kEntryRole).toInt());
    });
}

const CVxColorSwatch* CVxColorSwatchDlg::GetCurrentSwatch() const
{
    const QVariant position = m_ui->cbSwatch->currentData();
    return position.isValid() ? &GetColorSwatches()[position.toInt()] : nullptr;
}

CVxString& CVxColorSwatchDlg::RememberedBook()
{
    return m_ui->rbStandard->isChecked() ? m_standardBook : m_brandBook;
}

void CVxColorSwatchDlg::on_btnEncrypt_clicked()
{
    ConvertSwatchTables(GetSwatchFolder(CVxAppDoc::GetInstance().AppFolder));
}

void CVxColorSwatchDlg::FillSwatchCombo()
{
    QComboBox* combo = m_ui->cbSwatch;
    const QSignalBlocker quiet(combo);
    combo->clear();
    const CVxColorSwatchList& books = GetColorSwatches();
    for (int position = 0; position < int(books.size()); ++position) {
        const CVxColorSwatch& book = books[position];
        if (book.standard == m_ui->rbStandard->isChecked() && book.IsOfferedIn(CVxOptions::GetInstance()->Country))
            combo->addItem(book.name.ToQString(), position);
    }
    combo->model()->sort(0);
    combo->setCurrentIndex(std::max(combo->findText(RememberedBook().ToQString(), Qt::MatchFixedString), 0));
    ShowBook();
}

void CVxColorSwatchDlg::ShowBook()
{
    QComboBox* groups = m_ui->cbSubCatebory;
    const QSignalBlocker quiet(groups);
    groups->clear();
    if (const CVxColorSwatch* book = GetCurrentSwatch()) {
        setWindowTitle(book->name.ToQString());
        RememberedBook() = book->name;
        for (const CVxString& group : book->GetGroups())
            groups->addItem(group.ToQString());
    } else {
        setWindowTitle((m_ui->rbStandard->isChecked() ? m_ui->rbStandard : m_ui->rbCommercial)->text());
    }
    groups->setVisible(groups->count() > 0);
    ShowGroup();
}

void CVxColorSwatchDlg::ShowGroup()
{
    const CVxColorSwatch* book = GetCurrentSwatch();
    ChooseEntry(book ? book->FindNearestColor(m_initialColor, m_ui->cbSubCatebory->currentText()) : -1);
    FillTable();
}

int CVxColorSwatchDlg::FitColumns()
{
    const CVxColorSwatch* book = GetCurrentSwatch();
    const int available = m_ui->table->width() - kScrollBarRoom;
    const int columns = std::max({available / m_cellWidth, kMinimumColumns, book ? book->columns : 0});
    m_ui->table->horizontalHeader()->setDefaultSectionSize(std::clamp(available / columns, 1, m_cellWidth));
    return columns;
}

void CVxColorSwatchDlg::FillTable()
{
    QTableWidget* table = m_ui->table;
    const QSignalBlocker quiet(table);
    table->clear();
    table->setColumnCount(FitColumns());
    const CVxColorSwatch* book = GetCurrentSwatch();
    const std::vector<Cell> cells =
        book ? LayOutCells(*book, m_ui->cbSubCatebory->currentText(), m_ui->edFilter->text(), table->columnCount())
             : std::vector<Cell>();
    table->setRowCount(cells.empty() ? 0 : cells.back().Row + 1);

    for (const Cell& cell : cells) {
        auto* item = new QTableWidgetItem;
        item->setData(kEntryRole, cell.Entry);
        table->setItem(cell.Row, cell.Column, item);
        if (cell.Entry == m_chosenEntry)
            table->setCurrentItem(item);
    }
    table->scrollToItem(table->currentItem());
}

void CVxColorSwatchDlg::ChooseEntry(int index)
{
    m_chosenEntry = index;
    m_chosenColor = index < 0 ? m_initialColor : GetCurrentSwatch()->entries[index].color;
    UpdateResultImage();
}

void CVxColorSwatchDlg::UpdateResultImage()
{
    PaintLabel(m_ui->imgResult, [this](CVxDC& dc) {
        DrawFillComparison(dc, m_ui->imgResult->size(), {m_initialColor}, {m_chosenColor});
    });
}

void CVxColorSwatchDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_ui->table->scrollToItem(m_ui->table->currentItem());
}

void CVxColorSwatchDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (FitColumns() != m_ui->table->columnCount())
        FillTable();
}
