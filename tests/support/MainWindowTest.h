#pragma once

#include "app/MainWindow.h"
#include "core/AppDoc.h"
#include "foundation/system/Options.h"
#include "support/DialogDriver.h"
#include "support/HouseBuilder.h"
#include "support/TestFiles.h"

#include <QMessageBox>

#include <functional>

#include <gmock/gmock.h>

/// The real main window on a fresh document, with the program's data and the options of a user who has chosen English.
/// Dialogs are answered through CVxDialogAnswers.
class CVxMainWindowTest : public testing::Test {
protected:
    CVxMainWindowTest();
    ~CVxMainWindowTest() override;

    /// Constructs and shows the window, and waits for the end of its start-up. `arguments` are the command line's;
    /// the program's data lies in `programFolder`, by default beside the test.
    void Start(const QStringList& arguments = {}, const QString& programFolder = {});
    /// The same with that project in the file `projectPath`.
    void StartWith(CVxProject project);
    /// Starts without autosizing, in a window of 1100 x 640 away from the screen's corner, so that its place and size
    /// are the same on any screen.
    void StartAwayFromTheCorner();
    /// Destroys the window as the end of the program does; Start may follow.
    void Quit();

    QAction& ActionOf(EVxCommand command) const { return *window->GetAction(command); }
    /// Adds a rectangle as one undo step, and answers its slot.
    int AddBox(const CVxRect& place = {20, 20, 80, 60});

    CVxOptions& options = *CVxOptions::GetInstance();
    const CVxTestFolder folder;
    const CVxString projectPath = folder.Path("house.vnp");
    std::unique_ptr<CVxAppDoc> doc;
    std::unique_ptr<CVxMainWindow> window;

private:
    const CVxOptions m_optionsBefore = options;
};

/// The options as the next start would find them in the file.
CVxOptions ReadStoredOptions();
/// Whether the options file comes to meet `kept` soon, while this window or another copy of the program runs.
bool IsStoredSoon(const std::function<bool(const CVxOptions&)>& kept);

/// Expects a message box whose text contains `text`, and presses the button.
CVxDialogAnswers::Answer AnswerMessage(const QString& text, QMessageBox::StandardButton button);
/// Expects a file dialog, and chooses the path in it.
CVxDialogAnswers::Answer ChooseFile(const CVxString& path);
