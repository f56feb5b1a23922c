#include "dialogs/project/ProjectBrowserDlg.h"
#include "ui_ProjectBrowserDlg.h"

#include "dialogs/project/IconCache.h"
#include "dialogs/project/ThumbFileSystemModel.h"
#include "foundation/system/AppHelperCallback.h"
#include "foundation/system/Options.h"
#include "widgets/DialogSetup.h"
#include "widgets/Shell.h"
#include "widgets/StandardDialogs.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QListView>
#include <QMenu>
#include <QStyle>
#include <QStyledItemDelegate>

namespace {

/// Room below each thumbnail for a name and for size and date, a line each, and the margins of the style's text box.
constexpr int kTextLines = 3;

[[nodiscard]] QString GetLastOpenFolder()
{
    return CVxOptions::GetInstance()->LastOpenFolder.ToQString();
}

/// Gives every item its whole grid cell, and cuts each line of its caption in the middle to the cell's width, so that
/// both ends of a long name stay readable; the whole caption is its tool tip. Measured by itself, an item would ask for
/// its text unwrapped, and the view would then cut the wrapped lines off.
class CellSizedDelegate : public QStyledItemDelegate {
public:
    explicit CellSizedDelegate(QListView& list) : QStyledItemDelegate(&list), m_list(list) {}

    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& /*option*/, const QModelIndex& /*index*/) const override
    {
        return m_list.gridSize();
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // The delegate has made the caption's line breaks line separators.
        const QString caption = QString(option->text).replace(QChar::LineSeparator, '\n');
        option->text = ElideBrowserCaption(caption, option->fontMetrics, GetBrowserCaptionWidth(m_list))
                           .replace('\n', QChar::LineSeparator);
    }

private:
    const QListView& m_list;
};

/// The form's grid, made as high as the font needs, so that no text is cut off.
void FitGridToFont(QListView& list)
{
    constexpr int kPadding = 8;
    const int height = list.iconSize().height() + kTextLines * list.fontMetrics().lineSpacing() + kPadding;
    list.setGridSize({list.gridSize().width(), std::max(list.gridSize().height(), height)});
    list.setItemDelegate(new CellSizedDelegate(list));
}

} // namespace

CVxProjectBrowserDlg::CVxProjectBrowserDlg(QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CVxProjectBrowserDlg>())
{
    m_ui->setupUi(this);
    MakeResizableDialog(this, true);
    SetUpButtonBox(this, m_ui->buttonBox);
    setWindowTitle(LocalizeQ("MergeRoomsDlg", 4, "Browse...").remove(QLatin1String("...")));

    if (!GetIconCache()) {
        m_ownCache = std::make_unique<CVxIconCache>();
        SetIconCache(m_ownCache.get());
        m_ownCache->StartReaders();
    }
    m_folderModel = std::make_unique<QFileSystemModel>();
    m_fileModel = std::make_unique<CVxThumbFileSystemModel>();
    m_iconProvider = std::make_unique<CVxProjectIconProvider>();

    const QString folder = GetLastOpenFolder();
    m_folderModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_folderModel->setRootPath(folder);
    m_ui->treeDirs->setModel(m_folderModel.get());
    m_ui->treeDirs->setCurrentIndex(m_folderModel->index(folder));
    for (int column = 1; column < m_folderModel->columnCount(); ++column)
        m_ui->treeDirs->hideColumn(column);
    // A deep folder's name would be cut to nothing by its indentation: the tree scrolls sideways instead.
    QHeaderView* names = m_ui->treeDirs->header();
    names->setStretchLastSection(false);
    names->setSectionResizeMode(0, QHeaderView::ResizeToContents);

    CVxIconCache* cache = GetIconCache();
    connect(cache, &CVxIconCache::iconReadingFinished, m_fileModel.get(), &CVxThumbFileSystemModel::on_newIconCreated);
    // One repaint of what shows; the rows have been announced one by one.
    QWidget* viewport = m_ui->lstFiles->viewport();
    connect(cache, &CVxIconCache::iconRefreshPossible, viewport, qOverload<>(&QWidget::update));

    m_fileModel->setFilter(QDir::Files | QDir::NoDotAndDotDot);
    m_fileModel->setNameFilters({"*.vnp", "*.mst", "*.vno"});
    m_fileModel->setNameFilterDisables(false);
    m_fileModel->setIconProvider(m_iconProvider.get());
    m_ui->lstFiles->setModel(m_fileModel.get());
    FitGridToFont(*m_ui->lstFiles);
    ShowFolder(folder);

    m_fileMenu = std::make_unique<QMenu>();
    QAction* open =
        m_fileMenu->addAction(LocalizeQ("Toolbar", 2, "Open"), this, &CVxProjectBrowserDlg::on_fileItemOpen);
    m_fileMenu->setDefaultAction(open);
    m_fileMenu->addAction(LocalizeQ("Messages", 190, "Delete") + "...", this, &CVxProjectBrowserDlg::on_fileItemDelete);
    m_fileMenu->addAction(LocalizeQ("RenameDlg", 1, "Rename") + "...", this, &CVxProjectBrowserDlg::on_fileItemRename);
}

CVxProjectBrowserDlg::~CVxProjectBrowserDlg()
{
    m_ui->lstFiles->setModel(nullptr);
    m_ui->treeDirs->setModel(nullptr);
    // The file model's own thread must have ended before the cache that it asks goes.
    m_fileModel.reset();
    if (m_ownCache) {
        m_ownCache->StopReaders();
        SetIconCache(nullptr);
        m_ownCache.reset();
    }
}

void CVxProjectBrowserDlg::ShowFolder(const QString& folder)
{
    m_ui->lstFiles->setRootIndex(m_fileModel->setRootPath(folder));
}

void CVxProjectBrowserDlg::on_treeDirs_clicked(const QModelIndex& index)
{
    ShowFolder(m_folderModel->filePath(index));
}

void CVxProjectBrowserDlg::on_lstFiles_doubleClicked(const QModelIndex& index)
{
    const QString path = m_fileModel->filePath(index);
    if (QFileInfo(path).isFile() && GetShell().OpenProjectFile(path))
        accept();
}

void CVxProjectBrowserDlg::on_lstFiles_customContextMenuRequested(const QPoint& pos)
{
    m_fileMenu->exec(m_ui->lstFiles->viewport()->mapToGlobal(pos));
}

QString CVxProjectBrowserDlg::GetSelectedFile() const
{
    const QModelIndexList selected = m_ui->lstFiles->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? QString() : m_fileModel->filePath(selected.first());
}

void CVxProjectBrowserDlg::on_fileItemOpen()
{
    const QModelIndexList selected = m_ui->lstFiles->selectionModel()->selectedIndexes();
    if (!selected.isEmpty())
        on_lstFiles_doubleClicked(selected.first());
}

void CVxProjectBrowserDlg::on_fileItemDelete()
{
    const QString path = GetSelectedFile();
    if (path.isEmpty())
        return;
    const CVxString question =
        QFileInfo(path).fileName() + "\n\n" + Localize("Messages", 191, "Are you sure to delete the file?");
    const EVxAnswer answer = GetAppHelper().MessageBox(question, Localize("Messages", 33, "Warning"),
                                                       EVxMsgBox::Question | EVxMsgBox::YesNo);
    // A file that stays in the list after Yes would leave the user guessing why, so the failure is told.
    if (answer == EVxAnswer::Yes && !QFile::remove(path))
        ReportFailure(LocalizeQ("ProjectBrowserDlg", 1, "The file could not be deleted."), path);
}

void CVxProjectBrowserDlg::on_fileItemRename()
{
    const QString path = GetSelectedFile();
    if (path.isEmpty())
        return;
    const QFileInfo file(path);
    CVxString title;
    if (!AskForText(this, Localize("RenameDlg", 1, "Rename"), Localize("RenameDlg", 2, "Enter new name"),
                    file.baseName(), title) ||
        title.IsEmpty())
        return;

    const QString name = MakeRenamedFileName(file.fileName(), title.ToQString());
    if (name.isEmpty())
        return ReportFailure(LocalizeQ("ProjectBrowserDlg", 2, "A file name cannot hold a \"/\"."), title.ToQString());
    const QString target = file.dir().filePath(name);
    if (QFileInfo::exists(target))
        return ReportFailure(LocalizeQ("ProjectBrowserDlg", 3, "A file of that name exists already."), target);
    // QFile::rename never replaces a file that appears meanwhile.
    if (!QFile::rename(path, target))
        ReportFailure(LocalizeQ("ProjectBrowserDlg", 4, "The file could not be renamed."), path);
}

void CVxProjectBrowserDlg::ReportFailure(const QString& text, const QString& path)
{
    GetAppHelper().MessageBox(CVxString(text + '\n' + path), Localize("Messages", 34, "Error"), EVxMsgBox::Warning,
                              this);
}

int GetBrowserCaptionWidth(const QListView& list)
{
    // The style keeps a focus frame's margin, and one pixel more, on either side of the text.
    const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
    return list.gridSize().width() - 2 * margin;
}

QString ElideBrowserCaption(const QString& caption, const QFontMetrics& metrics, int width)
{
    QStringList lines = caption.split('\n');
    for (QString& line : lines)
        line = metrics.elidedText(line, Qt::ElideMiddle, width);
    return lines.join('\n');
}

QString MakeRenamedFileName(const QString& fileName, const QString& title)
{
    if (title.isEmpty() || title.contains('/'))
        return {};
    const QString suffix = QFileInfo(fileName).completeSuffix();
    return suffix.isEmpty() ? title : title + '.' + suffix;
}
