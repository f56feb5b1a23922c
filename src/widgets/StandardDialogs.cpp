#include "widgets/StandardDialogs.h"

#include "foundation/system/Folders.h"
#include "foundation/system/Options.h"
#include "widgets/DialogSetup.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QRegularExpression>

namespace {

struct FilterEntry {
    QString Name;
    QStringList Patterns;
};

FilterEntry ParseFilterEntry(const QString& entry)
{
    const int open = entry.lastIndexOf('(');
    const int close = entry.lastIndexOf(')');
    if (open < 0 || close < open)
        return {entry, {}};
    return {entry.left(open),
            entry.mid(open + 1, close - open - 1).split(QRegularExpression("[ ;]"), Qt::SkipEmptyParts)};
}

QFileDialog::Options GetDialogOptions()
{
    return CVxOptions::GetInstance()->AppUseCustomOpenSaveDlg ? QFileDialog::DontUseNativeDialog
                                                              : QFileDialog::Options();
}

QString GetLastFolder()
{
    return CVxOptions::GetInstance()->LastOpenFolder.ToQString();
}

/// The last folder may be one that cannot take the file, such as that of the samples that come with the program.
QString GetSaveFolder()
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
    const QString path = QFileDialog::getOpenFileName(parent, caption, GetLastFolder(), MakePortableFilter(filter),
                                                      nullptr, GetDialogOptions());
    NoteFolderOf(path, lastFolder);
    return path;
}

QStringList SelectFilesToOpen(QWidget* parent, const QString& caption, const QString& filter, EVxLastFolder lastFolder)
{
    const QStringList paths = QFileDialog::getOpenFileNames(parent, caption, GetLastFolder(),
                                                            MakePortableFilter(filter), nullptr, GetDialogOptions());
    NoteFolderOf(paths.value(0), lastFolder);
    return paths;
}

CVxString SelectFileToSave(QWidget* parent, const QString& caption, const CVxString& defaultName, const QString& filter,
                           EVxLastFolder lastFolder, int* filterIndex)
{
    QString path = QDir(GetSaveFolder()).filePath(defaultName.ToQString());
    const QStringList entries = MakePortableFilter(filter).split(";;");
    QString entry = entries.value(filterIndex ? *filterIndex : 0);
    for (bool agreed = false; !agreed;) {
        const QString typed =
            QFileDialog::getSaveFileName(parent, caption, path, entries.join(";;"), &entry, GetDialogOptions());
        if (typed.isEmpty())
            return {};
        path = AppendFilterExtension(typed, entry);
        // The dialog has asked about the name as it was typed, and no other.
        agreed = path == typed || !QFileInfo::exists(path) || ConfirmReplacing(parent, path);
    }
    if (filterIndex)
        *filterIndex = std::max(entries.indexOf(entry), 0);
    NoteFolderOf(path, lastFolder);
    return path;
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
