#include "app/MainWindow.h"

#include "app/AutoSaver.h"
#include "app/MainRenderArea.h"
#include "core/AppDoc.h"
#include "core/Messages.h"
#include "foundation/system/DebugLog.h"
#include "foundation/system/Instance.h"
#include "foundation/text/Localize.h"
#include "widgets/StandardDialogs.h"

#include <QApplication>
#include <QMimeData>
#include <QtEvents>

#include <utility>

namespace {

/// Our own save is announced as a change too.
constexpr uint32_t kQuietTimeMs = 5000;
constexpr std::chrono::milliseconds kReloadRetryDelay(250);
/// A writer that pauses between its pieces may stop where the text reads whole, at the end of a floor before the
/// next one or before the small copies of the pictures: nothing in the bytes tells such a stop from the end. So a
/// change is judged only once the file has stood still for longer than such a pause, which is below a second.
constexpr uint32_t kSettleTimeMs = 1500;
/// A writer may pause for longer than the rest that a change is judged after.
constexpr std::chrono::milliseconds kStandStillDelay(3000);
constexpr char kRefusedAutoSaveSuffix[] = ".refused";

[[nodiscard]] CVxString GetLowerCaseExtension(const CVxString& path)
{
    return path.GetFileName().GetExtension().ToLower();
}

[[nodiscard]] bool HasProjectExtension(const CVxString& path)
{
    return CVxStringArray{"", ".vnp", ".vno", ".mst"}.Contains(GetLowerCaseExtension(path));
}

[[nodiscard]] bool IsReadableFile(const CVxString& path)
{
    const QFileInfo file(path.ToQString());
    return file.isFile() && file.isReadable();
}

[[nodiscard]] QString GetProjectFilter()
{
    return LocalizeQ("Messages", 18, "Vintora projects") + " (*.vnp)";
}

/// A dialog, a menu or a drag points into the project, which therefore cannot be replaced.
[[nodiscard]] bool IsUserBusy(const CVxAppDoc& doc)
{
    return QApplication::activeModalWidget() || QApplication::activePopupWidget() ||
           QApplication::mouseButtons() != Qt::NoButton || doc.Gesture.Mode != EVxMouseMode::None;
}

} // namespace

bool CVxMainWindow::ConfirmClosingProject()
{
    if (!m_doc.Project.IsModified())
        return true;
    const EVxAnswer answer = GetAppHelper().MessageBox(
        Localize("Messages", 5, "The project was changed but it is not saved in the file.\nDo you want to save it?"),
        Localize("Messages", 33, "Warning"), EVxMsgBox::Question | EVxMsgBox::YesNoCancel, this);
    return answer == EVxAnswer::No || (answer == EVxAnswer::Yes && Save());
}

bool CVxMainWindow::OpenProjectFile(const CVxString& path, bool atStartUp)
{
    return TryOpenProjectFile(path, atStartUp) == EOpenResult::Opened;
}

CVxMainWindow::EOpenResult CVxMainWindow::TryOpenProjectFile(const CVxString& path, bool atStartUp)
{
    CVxString file = m_doc.ExpandPathMarkers(path);
    if (!HasProjectExtension(file))
        return EOpenResult::Failed;
    if (!ConfirmClosingProject())
        return EOpenResult::Cancelled;
    if (file.IsEmpty())
        file = SelectFileToOpen(this, LocalizeQ("Messages", 21, "Open saved project"), GetProjectFilter());
    if (file.IsEmpty())
        return EOpenResult::Cancelled;
    if (!IsReadableFile(file)) {
        ReportOpenFailure(file);
        return EOpenResult::Failed;
    }

    const bool painted = std::exchange(m_renderArea->PaintEnabled, false);
    if (!NoteOpening(file))
        DebugLog("The opening of %s could not be noted\n", file);
    const bool opened = m_doc.OpenProject(file, atStartUp);
    ClearOpeningNote();
    m_autoSaver->RestartInterval();
    if (!opened) {
        m_renderArea->PaintEnabled = painted; // The open project stays.
        return EOpenResult::Failed;
    }
    if (!atStartUp)
        OfferObjectImport(file);
    m_panels.ShowLayersIfNeeded();
    RefreshCommandStates();
    return EOpenResult::Opened;
}

void CVxMainWindow::OpenRecentFile(int number)
{
    const CVxString path = m_doc.GetRecentFile(number);
    if (path.IsEmpty() || TryOpenProjectFile(path, false) != EOpenResult::Failed)
        return;
    // Saving the previous project may have moved the entry.
    for (int entry = 0; !m_doc.GetRecentFile(entry).IsEmpty(); ++entry) {
        if (m_doc.GetRecentFile(entry) == path)
            return m_doc.RemoveRecentFile(entry);
    }
}

void CVxMainWindow::OfferObjectImport(const CVxString& path)
{
    if (GetLowerCaseExtension(path) != ".vno")
        return;
    IVxAppHelperCallback& helper = GetAppHelper();
    const EVxAnswer answer = helper.MessageBox(
        Localize("Messages", 141, "The file contains the object. Do you want to add it to your User library?"),
        Localize("Messages", 13, "Object"), EVxMsgBox::Question | EVxMsgBox::YesNo, this);
    if (answer != EVxAnswer::Yes)
        return;
    if (EVxReadFailure failure{}; !m_doc.Library.ImportObjectsFromFile(path, 0, &failure))
        ReportOpenFailure(path, failure);
    else if (!m_doc.Library.SaveUserLib())
        ReportUserLibrarySaveFailure(!m_doc.Library.MaySave(), CVxUserLibrary::GetUserLibPath());
    helper.RefreshLibraryPanel(false);
}

bool CVxMainWindow::Save()
{
    if (m_doc.FilePath.IsEmpty())
        return SaveAs();
    if (!m_doc.SaveProject())
        return false;
    m_autoSaver->DeleteCopy();
    return true;
}

bool CVxMainWindow::SaveAs()
{
    const CVxString previous = m_doc.FilePath;
    const CVxString name = previous.IsEmpty() ? Localize("MainMenu", 1, "Project") : previous.GetFileName();
    const CVxString path =
        SelectFileToSave(this, LocalizeQ("Messages", 22, "Save room into the file"), name, GetProjectFilter());
    if (path.IsEmpty())
        return false;

    m_doc.FilePath = path;
    if (Save())
        return true;
    m_doc.FilePath = previous;
    m_doc.FileWatcher.Watch(previous);
    GetAppHelper().UpdateWindowTitle();
    return false;
}

void CVxMainWindow::AutoSaveProject()
{
    m_autoSaver->Save();
}

bool CVxMainWindow::OfferInterruptedProject(const CVxString& path, const CVxString& autoSaveCopy)
{
    if (!GetAppHelper().FileExists(path))
        return false;
    GetAppHelper().PrepareForMessage();
    const EVxAnswer answer = GetAppHelper().MessageBox(
        Localize("Recovery", 1, "Vintora ended while it was opening this project:") + "\n\n" + path + "\n\n" +
            Localize("Recovery", 2, "It was not opened again. Do you want to open it now?"),
        Localize("Messages", 33, "Warning"), EVxMsgBox::Warning | EVxMsgBox::YesNo, this);
    if (answer == EVxAnswer::Yes)
        return path == autoSaveCopy ? OpenAutoSaveCopy(path) : OpenProjectFile(path, true);
    // Else the next start would open it by itself, as the last project.
    for (int entry = 0; !m_doc.GetRecentFile(entry).IsEmpty(); ++entry) {
        if (m_doc.GetRecentFile(entry) == path)
            m_doc.RemoveRecentFile(entry--);
    }
    return false;
}

bool CVxMainWindow::OfferAutoSaveRecovery(const CVxString& copy)
{
    return !copy.IsEmpty() && m_autoSaver->AskToRecover(this) && OpenAutoSaveCopy(copy);
}

bool CVxMainWindow::OpenAutoSaveCopy(const CVxString& copy)
{
    if (!OpenProjectFile(copy, true)) {
        // It would be offered again after every crash. It is only put aside, as a disk too full to unpack it makes a
        // whole copy read as damaged too.
        if (!GetAppHelper().MoveFile(copy, copy + kRefusedAutoSaveSuffix))
            m_autoSaver->DeleteCopy();
        return false;
    }
    m_doc.FilePath.Empty();
    m_doc.Project.Modified = true;
    return true;
}

void CVxMainWindow::OnOpenedFileChangedOnDisk()
{
    if (!IsReadableFile(m_doc.FilePath))
        return;
    // The system drops the watch of a file that is replaced by another.
    QFileSystemWatcher& watcher = *m_doc.FileWatcher.GetWatcher();
    if (watcher.files().isEmpty())
        watcher.addPath(m_doc.FilePath.ToQString());
    if (!m_reloadPending)
        OfferReload();
}

void CVxMainWindow::OfferReload()
{
    // This also withdraws a waiting question once the project has been saved or replaced.
    m_reloadPending = IsReadableFile(m_doc.FilePath) &&
                      GetAppHelper().GetTickCount() - m_doc.FileWatcher.GetStartTick() >= kQuietTimeMs;
    if (!m_reloadPending)
        return;
    if (IsUserBusy(m_doc))
        return QTimer::singleShot(kReloadRetryDelay, this, &CVxMainWindow::OfferReload);
    if (!m_doc.FileWatcher.HasSettled(m_doc.FilePath, kSettleTimeMs))
        return QTimer::singleShot(kReloadRetryDelay, this, &CVxMainWindow::OfferReload);
    if (m_doc.FileWatcher.IsSameAsKnown(m_doc.FilePath)) {
        m_reloadPending = false;
        return;
    }
    // Another program is still writing it: it is looked at again when it next changes, or once it has stood still.
    if (CVxProject::ProbeFile(m_doc.FilePath) == EVxReadFailure::CutShort) {
        m_reloadPending = false;
        const CVxFileStamp stamp = CVxFileStamp::Of(m_doc.FilePath);
        if (std::exchange(m_cutShortStamp, stamp) != stamp) {
            QTimer::singleShot(kStandStillDelay, this, [this] {
                if (!m_reloadPending)
                    OfferReload();
            });
        }
        return;
    }

    const CVxString path = m_doc.FilePath;
    const EVxAnswer answer = GetAppHelper().MessageBox(
        Localize("Messages", 186, "The file has been modified on disk. Do you want to reload it?") + "\n\n" +
            path.GetFileName(),
        Localize("Messages", 33, "Warning"), EVxMsgBox::Question | EVxMsgBox::YesNo, this);
    if (answer == EVxAnswer::Yes && m_doc.EndEditingMode(true, false)) {
        const bool modified = std::exchange(m_doc.Project.Modified, false);
        if (!OpenProjectFile(path) && m_doc.FilePath == path)
            m_doc.Project.Modified = modified;
    } else {
        m_doc.FileWatcher.Watch(path);
    }
    m_reloadPending = false;
}

void CVxMainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CVxMainWindow::dropEvent(QDropEvent* event)
{
    for (const QUrl& url : event->mimeData()->urls()) {
        const CVxString path = url.toLocalFile();
        if (path.IsEmpty() || !HasProjectExtension(path) || !GetAppHelper().FileExists(path))
            continue;
        if (!m_doc.EndEditingMode(true) || TryOpenProjectFile(path, false) != EOpenResult::Failed)
            return;
    }
}
