#include "core/AppDoc.h"

#include "core/Messages.h"
#include "foundation/system/DebugLog.h"
#include "foundation/system/Folders.h"
#include "foundation/system/Options.h"
#include "foundation/text/Localize.h"

namespace {

constexpr char kSamplesMarker[] = "$SAMPLE$";
constexpr char kDocumentsMarker[] = "$DOCS$/";

[[nodiscard]] bool IsRecentFileNumber(int number)
{
    return number >= 0 && number < CVxOptions::kRecentFileCount;
}

/// The recent files are what the next start opens, after a crash as well.
void StoreRecentFiles()
{
    if (!CVxOptions::GetInstance()->SaveRecentFiles())
        DebugLog("The recent files could not be stored\n");
}

[[nodiscard]] CVxString ReplacePrefix(const CVxString& text, const CVxString& prefix, const CVxString& replacement)
{
    return replacement + text.Mid(prefix.GetLength());
}

/// Asked as the reload question is, when another program or instance has written the file since it was read or written
/// here.
[[nodiscard]] bool ConfirmReplacingOutsideChange(const CVxString& path)
{
    const CVxString question = Localize("Files", 2,
                                        "The file has been changed on disk since it was opened or saved here. Do you "
                                        "want to replace it with this project?");
    return GetAppHelper().MessageBox(question + "\n\n" + path.GetFileName(), Localize("Messages", 33, "Warning"),
                                     EVxMsgBox::Question | EVxMsgBox::YesNo | EVxMsgBox::DefaultNo) == EVxAnswer::Yes;
}

} // namespace

bool CVxAppDoc::SaveProject()
{
    // The live project is then a mode's working copy, which may lack most of what the user has made.
    if (ActiveEditor)
        return false;
    FinishGesture();
    if (FileWatcher.IsChangedSinceKnown(FilePath) && !ConfirmReplacingOutsideChange(FilePath))
        return false;
    FileWatcher.Unwatch();
    const bool saved = Project.SaveToFile(FilePath);
    if (saved) {
        FileWatcher.NoteKnownFile(FilePath, MakeFileSumReady(Project.GetSavedFile()));
        UndoHistory.SetAllModified();
        CloseUndoStep();
        GetAppHelper().UpdateWindowTitle();
        GetAppHelper().UpdateUndoButtons();
        AddRecentFile(FilePath);
    } else if (const EVxReadFailure bound = Project.GetSaveRefusal(); bound != EVxReadFailure::None) {
        ReportSaveRefusal(FilePath, bound);
    } else {
        ReportSaveFailure(FilePath);
    }
    FileWatcher.Watch(FilePath);
    return saved;
}

void CVxAppDoc::AddRecentFile(const CVxString& path)
{
    if (path.IsEmpty())
        return;
    const CVxString stored = IsSample(path) ? ReplacePrefix(path, GetSamplesFolder(), kSamplesMarker) : path;
    auto& recent = CVxOptions::GetInstance()->Recent;
    // The last entry gives way, whether it is this file or the oldest one.
    const auto replaced = std::find_if(recent.begin(), recent.end() - 1,
                                       [&](const CVxString& entry) { return entry.EqualsNoCase(stored); });
    if (replaced != recent.begin()) {
        std::move_backward(recent.begin(), replaced, replaced + 1);
        recent.front() = stored;
        GetAppHelper().UpdateRecentFilesMenu();
    }
    StoreRecentFiles();
}

CVxString CVxAppDoc::GetRecentFile(int number) const
{
    return IsRecentFileNumber(number) ? ExpandPathMarkers(CVxOptions::GetInstance()->Recent[number]) : CVxString();
}

CVxString CVxAppDoc::ExpandPathMarkers(const CVxString& stored) const
{
    if (stored.StartsWith(kSamplesMarker))
        return ReplacePrefix(stored, kSamplesMarker, GetSamplesFolder());
    if (stored.StartsWith(kDocumentsMarker))
        return ReplacePrefix(stored, kDocumentsMarker, GetUserDocsPath());
    return stored;
}

void CVxAppDoc::RemoveRecentFile(int number)
{
    if (!IsRecentFileNumber(number))
        return;
    // The autosave copy stays: it holds the open project, which an entry that failed to open leaves as it was, or at
    // start work that the user only declined to open now.
    auto& recent = CVxOptions::GetInstance()->Recent;
    std::move(recent.begin() + number + 1, recent.end(), recent.begin() + number);
    recent.back().Empty();
    GetAppHelper().UpdateRecentFilesMenu();
    StoreRecentFiles();
}
