#include "app/MainWindow.h"

#include "app/AppHelperQt.h"
#include "app/AutoSaver.h"
#include "app/LanguageMatch.h"
#include "app/MainScrollArea.h"
#include "app/MainToolbar.h"
#include "app/OptionsKeeper.h"
#include "core/AppDoc.h"
#include "foundation/ini/IniWriter.h"
#include "foundation/ini/ReadFailureTexts.h"
#include "foundation/system/DebugLog.h"
#include "foundation/system/Folders.h"
#include "foundation/system/Instance.h"
#include "foundation/system/Memory.h"
#include "foundation/system/Options.h"
#include "foundation/text/LanguageFile.h"
#include "foundation/text/Localize.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr int kNoLanguageChosen = 1;

[[nodiscard]] CVxString ChooseFirstProject(const CVxAppDoc& doc, const CVxCommandLine& commandLine, bool firstRun,
                                           const CVxString& refused)
{
    std::vector<CVxString> candidates;
    if (CVxOptions::GetInstance()->AutoOpenLastProject)
        candidates.push_back(doc.GetRecentFile(0));
    candidates.insert(commandLine.Installer ? candidates.end() : candidates.begin(), commandLine.File);
    if (firstRun)
        candidates.push_back(doc.GetSamplesFolder() + "/Sample.vnp");

    for (const CVxString& path : candidates) {
        if (!path.IsEmpty() && path != refused && GetAppHelper().FileExists(path))
            return path;
    }
    return {};
}

/// The files of the start that were set aside or left out because they were larger than any real one of their kind.
void ReportRefusedStartFiles(const CVxString& languageFolder)
{
    IVxAppHelperCallback& helper = GetAppHelper();
    const CVxString caption = Localize("Messages", 33, "Warning");
    if (const CVxString& aside = CVxOptions::GetInstance()->SetAsideFile; !aside.IsEmpty()) {
        const bool beyondCeiling = QFileInfo(aside.ToQString()).size() > CVxOptions::kFileCeiling;
        helper.MessageBox(Localize("FileBounds", 5,
                                   "The options could not be read: the file is larger than any real one, or there is "
                                   "not enough memory to read it. The program starts with its default options and "
                                   "keeps the file as:") +
                              "\n" + aside + "\n" +
                              (beyondCeiling ? DescribeFileCeiling(CVxOptions::kFileCeiling)
                                             : Localize("Messages", 343, "There is not enough memory to read it.")),
                          caption, EVxMsgBox::Warning);
    }
    for (const QFileInfo& file : QDir(languageFolder.ToQString()).entryInfoList({"*.lng"}, QDir::Files)) {
        if (file.size() > CVxLocFileInfo::kFileCeiling)
            helper.MessageBox(Localize("FileBounds", 6,
                                       "This language file is larger than any real one, or there is not enough "
                                       "memory to read it, and is left out:") +
                                  "\n" + CVxString(file.filePath()) + "\n" +
                                  DescribeFileCeiling(CVxLocFileInfo::kFileCeiling),
                              caption, EVxMsgBox::Warning);
    }
}

} // namespace

void CVxMainWindow::LoadOptionsAndLanguage()
{
    CVxLocalize& localize = CVxLocalize::GetInstance();
    localize.ScanLanguageFiles(m_doc.AppFolder + "Language");

    CVxOptions& options = *CVxOptions::GetInstance();
    options.Load();
    options.AntiAliasing = options.Autosize = options.OpenInBestFit = true;
    options.TouchInterface = GetAppHelper().IsSystemTabletMode();

    m_firstRun = options.Language == kNoLanguageChosen;
    if (!m_firstRun)
        localize.SelectLanguageByID(options.Language);
    ApplyLanguageToQt();
    LocalizeUnitNames();
    ReportRefusedStartFiles(m_doc.AppFolder + "Language");
}

void CVxMainWindow::OpenFirstProject()
{
    // Unsaved work is offered first: once another project is open, its copy would only be overwritten by the next
    // autosave. A project whose opening ended the last run is opened again only when the user says so.
    const CVxString interrupted = TakeInterruptedOpening();
    const CVxString autoSaveCopy = m_autoSaver->FindLeftCopy();
    const bool recovered = autoSaveCopy != interrupted && OfferAutoSaveRecovery(autoSaveCopy);
    if (!interrupted.IsEmpty() && OfferInterruptedProject(interrupted, autoSaveCopy))
        return;
    if (recovered)
        return;
    if (const CVxString path = ChooseFirstProject(m_doc, m_commandLine, m_firstRun, interrupted); !path.IsEmpty()) {
        DebugLog("Init - before opening recent file %s\n", path);
        OpenProjectFile(path, true);
    }
}

void CVxMainWindow::FinishConstruction()
{
    CVxOptions& options = *CVxOptions::GetInstance();
    if (options.LastOpenFolder.IsEmpty())
        options.LastOpenFolder = GetUserDocsPath();

    ApplyTouchMode();
    m_doc.UpdateZoomScale();
    DebugLog("Init - after rebuilding room\n");
    m_doc.Ready = true;

    IVxAppHelperCallback& helper = GetAppHelper();
    helper.RebuildLayerMenu(true);
    RefreshCommandStates();
    helper.UpdateAppearancePanel({}, {});
    helper.ShowProjectComments();
}

void CVxMainWindow::OnStartTimer()
{
    CVxOptions& options = *CVxOptions::GetInstance();
    setAcceptDrops(true);
    DebugLog("StartTimer - after subclassing\n");

    RestoreWindowGeometry();
    m_panels.Notify(&CVxPanel::OnWindowShown);
    if (options.OpenInBestFit)
        BestFit();
    else if (options.Autosize)
        FitWindowToPlan();
    GetAppHelper().RepaintPlan();
    m_scrollArea->setFocus();
    DebugLog("StartTimer - after redrawing\n");
    // The refused files of the start, told over the window that now stands, before any question of its own.
    m_appHelper->ShowHeldMessages();

    AskForLanguageAndCountry();
    m_optionsKeeper->Start();
    DebugLog("StartTimer - after localizing application\n");
    if (m_commandLine.File == m_doc.FilePath)
        OfferObjectImport(m_commandLine.File);

    if (options.LastVersion < kFileVersion)
        options.AutoCheckNewVersionLast = 0;
    m_autoSaver->RestartInterval();
    // The pictures, files and measurements of the start leave freed buffers behind.
    ReturnFreedMemory();
    emit started();
}

void CVxMainWindow::AskForLanguageAndCountry()
{
    CVxLocalize& localize = CVxLocalize::GetInstance();
    if (m_firstRun) {
        if (!localize.SelectLanguageByID(MatchLanguage(localize, QLocale::system().uiLanguages().value(0))))
            return;
        ApplyLanguage();
    } else if (!CVxOptions::GetInstance()->Country.IsEmpty()) {
        return;
    }
    GetAppHelper().PrepareForMessage();
    ShowLanguageDialog(!m_firstRun);
    // Else a crash would bring the question back, and lose the country.
    std::ignore = m_optionsKeeper->WriteIfChanged();
}
