#include "support/MainWindowTest.h"

#include "foundation/system/Folders.h"
#include "foundation/text/Localize.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QSignalSpy>
#include <QTest>

CVxMainWindowTest::CVxMainWindowTest()
{
    options = {};
    options.Language = 1033;
    options.Country = "US";
    options.MainWndMax = false;
}

CVxMainWindowTest::~CVxMainWindowTest()
{
    Quit();
    QFile::remove((GetRoamingAppDataPath() + "config.ini").ToQString());
    options = m_optionsBefore;
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

void CVxMainWindowTest::Start(const QStringList& arguments, const QString& programFolder)
{
    doc = std::make_unique<CVxAppDoc>();
    window = std::make_unique<CVxMainWindow>(
        CVxCommandLine::Parse(QStringList("vintora") + arguments,
                              programFolder.isEmpty() ? QApplication::applicationDirPath() : programFolder));
    QSignalSpy started(window.get(), &CVxMainWindow::started);
    window->show();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(started.wait(60000));
}

void CVxMainWindowTest::StartWith(CVxProject project)
{
    ASSERT_TRUE(project.SaveToFile(projectPath));
    Start({projectPath.ToQString()});
}

void CVxMainWindowTest::StartAwayFromTheCorner()
{
    Start();
    options.Autosize = false;
    window->setGeometry(70, 50, 1100, 640);
    QApplication::processEvents();
}

void CVxMainWindowTest::Quit()
{
    window.reset();
    doc.reset();
    CVxLocalize::GetInstance().Clear();
}

int CVxMainWindowTest::AddBox(const CVxRect& place)
{
    doc->SetModified();
    return doc->GetFloor().AddPart(MakePart(EVxPartType::Rectangle, place));
}

CVxOptions ReadStoredOptions()
{
    CVxOptions stored;
    stored.Load();
    return stored;
}

bool IsStoredSoon(const std::function<bool(const CVxOptions&)>& kept)
{
    // The options are written once things are quiet.
    for (const QDeadlineTimer deadline(20000); !deadline.hasExpired(); QTest::qWait(50)) {
        if (kept(ReadStoredOptions()))
            return true;
    }
    return false;
}

CVxDialogAnswers::Answer AnswerMessage(const QString& text, QMessageBox::StandardButton button)
{
    return [=](QDialog& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        ASSERT_TRUE(box && box->button(button));
        EXPECT_THAT(box->text().toStdString(), testing::HasSubstr(text.toStdString()));
        box->button(button)->click();
    };
}

CVxDialogAnswers::Answer ChooseFile(const CVxString& path)
{
    return [=](QDialog& dialog) {
        ASSERT_TRUE(qobject_cast<QFileDialog*>(&dialog));
        Child<QLineEdit>(dialog, "fileNameEdit").setText(path.ToQString());
        dialog.accept();
    };
}
