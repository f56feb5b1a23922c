#include "widgets/StandardDialogs.h"

#include "core/Messages.h"
#include "foundation/graphics/Bitmap.h"
#include "foundation/system/Folders.h"
#include "foundation/system/Options.h"
#include "foundation/system/StoredPath.h"
#include "widgets/DialogSetup.h"
#include "widgets/FitToScreen.h"

#include <QDateTime>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QListView>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTreeView>

#include <array>

namespace {

struct FilterEntry {
    QString Name;
    QStringList Patterns;
};

[[nodiscard]] FilterEntry ParseFilterEntry(const QString& entry)
{
    const int open = entry.lastIndexOf('(');
    const int close = entry.lastIndexOf(')');
    if (open < 0 || close < open)
        return {entry, {}};
    return {entry.left(open),
            entry.mid(open + 1, close - open - 1).split(QRegularExpression("[ ;]"), Qt::SkipEmptyParts)};
}

[[nodiscard]] QFileDialog::Options GetDialogOptions()
{
    return CVxOptions::GetInstance()->AppUseCustomOpenSaveDlg ? QFileDialog::DontUseNativeDialog
                                                              : QFileDialog::Options();
}

/// The widths that the columns of the detail view need for what they usually show: a long name, a size, a kind and a
/// date written as the file list writes it.
[[nodiscard]] std::array<int, 4> GetColumnWidths(const QTreeView& view)
{
    constexpr int kNameCharacters = 28;
    const QFontMetrics metrics(view.font());
    const QString date =
        QLocale::system().toString(QDateTime(QDate(2000, 12, 28), QTime(23, 59, 59)), QLocale::ShortFormat);
    const QString size = QLocale::system().formattedDataSize(1000 * 1024 - 1);
    const int padding = 3 * metrics.averageCharWidth();
    const QAbstractItemModel* model = view.header()->model();
    std::array<int, 4> widths = {kNameCharacters * metrics.averageCharWidth(), metrics.horizontalAdvance(size),
                                 metrics.horizontalAdvance(QFileDialog::tr("Folder")), metrics.horizontalAdvance(date)};
    for (int column = 0; column < int(widths.size()); ++column) {
        const QString title = model ? model->headerData(column, Qt::Horizontal).toString() : QString();
        widths[column] = std::max(widths[column], metrics.horizontalAdvance(title)) + padding;
    }
    return widths;
}

/// Qt's own dialog opens too narrow for its columns and for the names of its places. A platform dialog has none of
/// these widgets and keeps its own size.
void FitToColumns(QFileDialog& dialog)
{
    auto* view = dialog.findChild<QTreeView*>("treeView");
    auto* places = dialog.findChild<QListView*>("sidebar");
    auto* splitter = dialog.findChild<QSplitter*>("splitter");
    if (!view || !places || !splitter || splitter->count() != 2 || !dialog.layout())
        return;
    dialog.layout()->activate();

    QHeaderView* header = view->header();
    const std::array<int, 4> widths = GetColumnWidths(*view);
    for (int column = 0; column < std::min(header->count(), int(widths.size())); ++column)
        header->resizeSection(column, widths[column]);
    const int listWidth = header->length() + 2 * view->frameWidth() + view->verticalScrollBar()->sizeHint().width();
    const int placesWidth = places->sizeHintForColumn(0) + 2 * places->frameWidth() + places->spacing();

    // The panes have their sizes only once the dialog is shown, so both are set anew from the splitter's width. On a
    // small screen the names give way, as they are elided anyway.
    const int spare = splitter->width() - splitter->handleWidth() - placesWidth - listWidth;
    const QScreen* screen = dialog.parentWidget() ? dialog.parentWidget()->screen() : QGuiApplication::primaryScreen();
    const int room = screen ? screen->availableGeometry().width() - dialog.width() : -spare;
    const int growth = std::clamp(-spare, 0, std::max(room, 0));
    const int shortfall = std::max(0, -spare - growth);
    header->resizeSection(0, std::max(header->sectionSize(0) - shortfall, header->sectionSize(0) / 2));
    dialog.resize(dialog.width() + growth, dialog.height());
    splitter->setSizes({placesWidth, listWidth + spare + growth + shortfall});
}

/// Runs a file dialog as Qt's static functions would, but at a size that shows its columns.
bool RunFileDialog(QFileDialog& dialog, QFileDialog::FileMode mode, QString* filter = nullptr)
{
    dialog.setOptions(dialog.options() | GetDialogOptions());
    dialog.setFileMode(mode);
    if (mode == QFileDialog::AnyFile) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // It would ask about the name as typed, before the extension is added; the caller asks about the whole name.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    }
    if (filter && !filter->isEmpty())
        dialog.selectNameFilter(*filter);
    FitToColumns(dialog);
    KeepDialogOnScreen(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (filter)
        *filter = dialog.selectedNameFilter();
    return true;
}

[[nodiscard]] QString GetLastFolder()
{
    return CVxOptions::GetInstance()->LastOpenFolder.ToQString();
}

/// The last folder may be one that cannot take the file, such as that of the samples that come with the program.
[[nodiscard]] QString GetSaveFolder()
{
    const QString last = GetLastFolder();
    if (last.isEmpty())
        return QDir::homePath();
    return QFileInfo(last).isDir() && QFileInfo(last).isWritable() ? last : GetUserDocsPath().ToQString();
}

void NoteFolderOf(const CVxString& path, EVxLastFolder lastFolder)
{
    if (!path.IsEmpty() && lastFolder == EVxLastFolder::Remember)
        CVxOptions::GetInstance()->LastOpenFolder = path.GetFolder();
}

bool ConfirmReplacing(QWidget* parent, const QString& path)
{
    const CVxString question = Localize("Messages", 300, "The file already exists.\nDo you want to replace it?");
    return GetAppHelper().MessageBox(path + "\n\n" + question.ToQString(), Localize("Messages", 33, "Warning"),
                                     EVxMsgBox::Warning | EVxMsgBox::YesNo, parent) == EVxAnswer::Yes;
}

} // namespace

CVxString SelectFileToOpen(QWidget* parent, const QString& caption, const QString& filter, EVxLastFolder lastFolder)
{
    QFileDialog dialog(parent, caption, GetLastFolder(), MakePortableFilter(filter));
    const QString path = RunFileDialog(dialog, QFileDialog::ExistingFile) ? dialog.selectedFiles().value(0) : QString();
    NoteFolderOf(path, lastFolder);
    AllowChosenFile(path);
    return path;
}

QStringList SelectFilesToOpen(QWidget* parent, const QString& caption, const QString& filter, EVxLastFolder lastFolder)
{
    QFileDialog dialog(parent, caption, GetLastFolder(), MakePortableFilter(filter));
    const QStringList paths =
        RunFileDialog(dialog, QFileDialog::ExistingFiles) ? dialog.selectedFiles() : QStringList();
    NoteFolderOf(paths.value(0), lastFolder);
    for (const QString& path : paths)
        AllowChosenFile(path);
    return paths;
}

CVxString SelectFileToSave(QWidget* parent, const QString& caption, const CVxString& defaultName, const QString& filter,
                           EVxLastFolder lastFolder, int* filterIndex)
{
    QString path = QDir(GetSaveFolder()).filePath(defaultName.ToQString());
    const QStringList entries = MakePortableFilter(filter).split(";;");
    QString entry = entries.value(filterIndex ? *filterIndex : 0);
    for (bool agreed = false; !agreed;) {
        QFileDialog dialog(parent, caption, path, entries.join(";;"));
        const QString typed =
            RunFileDialog(dialog, QFileDialog::AnyFile, &entry) ? dialog.selectedFiles().value(0) : QString();
        if (typed.isEmpty())
            return {};
        path = AppendFilterExtension(typed, entry);
        agreed = !QFileInfo::exists(path) || ConfirmReplacing(parent, path);
    }
    if (filterIndex)
        *filterIndex = std::max(entries.indexOf(entry), 0);
    NoteFolderOf(path, lastFolder);
    return path;
}

bool AcceptChosenPicture(QWidget* parent, const CVxString& path)
{
    if (!AcceptChosenFile(path))
        return false;
    if (LoadCachedBitmap(path, EVxBitmapKind::Max512))
        return true;
    GetAppHelper().MessageBox(DescribeNoPicture(path), Localize("Messages", 34, "Error"), EVxMsgBox::Critical, parent);
    return false;
}

QString SelectFolder(QWidget* parent, const QString& caption, const QString& start)
{
    QFileDialog dialog(parent, caption, start);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return RunFileDialog(dialog, QFileDialog::Directory) ? dialog.selectedFiles().value(0) : QString();
}

QString MakePortableFilter(const QString& filter)
{
    QStringList entries = filter.split(";;", Qt::SkipEmptyParts);
    for (QString& entry : entries) {
        const auto [name, patterns] = ParseFilterEntry(entry);
        QStringList portable;
        for (const QString& pattern : patterns)
            portable += pattern == "*.*" ? QStringList{"*"} : QStringList{pattern, pattern.toUpper()};
        portable.removeDuplicates();
        if (!portable.isEmpty())
            entry = name + '(' + portable.join(' ') + ')';
    }
    return entries.join(";;");
}

QString AppendFilterExtension(const QString& path, const QString& filterEntry)
{
    const QStringList patterns = ParseFilterEntry(filterEntry).Patterns;
    const bool matches = QDir::match(patterns, QFileInfo(path).fileName());
    if (matches || patterns.isEmpty() || !patterns.first().startsWith("*.") || patterns.first() == "*.*")
        return path;
    return path + patterns.first().mid(1).toLower();
}

bool AskForText(QWidget* parent, const CVxString& title, const CVxString& label, const CVxString& initialText,
                CVxString& text)
{
    QInputDialog dialog(parent);
    dialog.setTextValue(initialText.ToQString());
    PrepareInputDialog(dialog, title, label);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    text = dialog.textValue();
    return true;
}

void PrepareInputDialog(QInputDialog& dialog, const CVxString& title, const CVxString& label)
{
    constexpr int kMinimumTextWidth = 240; // So that the title has room.

    if (CVxLocalize::GetInstance().IsRightToLeft())
        dialog.setLayoutDirection(Qt::RightToLeft);
    dialog.setWindowTitle(title.ToQString());
    dialog.setLabelText(label.ToQString());
    dialog.setOkButtonText(LocalizeQ("Messages", 1, "OK"));
    dialog.setCancelButtonText(LocalizeQ("Messages", 2, "Cancel"));
    if (auto* prompt = dialog.findChild<QLabel*>()) {
        prompt->setTextFormat(Qt::PlainText);
        prompt->setMinimumWidth(std::max(kMinimumTextWidth, prompt->sizeHint().width()));
    }
    MakeFixedSizeDialog(&dialog);
}
