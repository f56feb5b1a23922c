#include "app/AutoSaver.h"

#include "app/MainStatusBar.h"
#include "core/AppDoc.h"
#include "core/Messages.h"
#include "foundation/system/Instance.h"
#include "foundation/system/Options.h"
#include "foundation/text/Localize.h"

using namespace std::chrono_literals;

CVxAutoSaver::CVxAutoSaver(CVxMainStatusBar& statusBar) : m_statusBar(statusBar)
{
    m_timer.callOnTimeout([this] { OnAutoSaveTimer(); });
}

void CVxAutoSaver::Start()
{
    m_timer.start(20s);
}

void CVxAutoSaver::OnAutoSaveTimer()
{
    const CVxAppDoc& doc = CVxAppDoc::GetInstance();
    // The distance lines of a running drag lie among the objects, and would be saved with them.
    if (doc.Closing || doc.ActiveEditor || doc.Gesture.DistanceLinesShown || !doc.Project.IsModified())
        return;
    const std::chrono::minutes interval(CVxOptions::GetInstance()->AutoSaveInterval);
    const std::chrono::milliseconds elapsed(GetAppHelper().GetTickCount() - m_lastSaveTick);
    if (interval >= 0min && elapsed >= interval)
        Save();
}

void CVxAutoSaver::Save()
{
    const CVxString path = GetAutoSaveFileName();
    if (path.IsEmpty())
        return;
    CVxProject& project = CVxAppDoc::GetInstance().Project;
    const bool modified = project.Modified;
    const CVxString newPath = path + kAutoSaveNewSuffix;
    // A copy that could not take the old one's place is no save to announce.
    const bool saved = project.SaveToFile(newPath) && GetAppHelper().MoveFile(newPath, path);
    project.Modified = modified;
    // The last copy that opens stays; the user hears once of each bound that keeps the copy from following.
    const EVxReadFailure refusal = saved ? EVxReadFailure::None : project.GetSaveRefusal();
    if (refusal != EVxReadFailure::None && std::exchange(m_toldRefusal, refusal) != refusal) {
        GetAppHelper().MessageBox(Localize("PlanBounds", 12, "Autosave:") + " " + DescribeSaveRefusal(refusal),
                                  Localize("Messages", 33, "Warning"), EVxMsgBox::Warning);
    }
    if (saved)
        m_toldRefusal = EVxReadFailure::None;
    if (saved) {
        // The message stays only until the bar is next painted.
        const CVxString hint = m_statusBar.HintText;
        GetAppHelper().SetStatusText(Localize("Messages", 107, "Autosave: The project was saved."));
        m_statusBar.HintText = hint;
    }
    RestartInterval();
}

void CVxAutoSaver::RestartInterval()
{
    m_lastSaveTick = GetAppHelper().GetTickCount();
}

void CVxAutoSaver::DeleteCopy()
{
    GetAppHelper().DeleteFile(GetAutoSaveFileName());
    RestartInterval();
}

CVxString CVxAutoSaver::FindLeftCopy()
{
    return FindAutoSaveFile([](const CVxString& copy) {
        CVxProject project;
        const bool whole = project.LoadFromFile(copy, false, EVxLoadFlag::NoVersionWarning);
        project.ClearWorkFolder();
        return whole;
    });
}

bool CVxAutoSaver::AskToRecover(QWidget* parent) const
{
    GetAppHelper().PrepareForMessage();
    const EVxAnswer answer = GetAppHelper().MessageBox(
        Localize("Messages", 106, "Automatically saved project was found. Do you want to load it?"), "Vintora",
        EVxMsgBox::Warning | EVxMsgBox::YesNo, parent);
    return answer == EVxAnswer::Yes;
}
