#include "dialogs/project/ProjectBrowserDlg.h"

#include "dialogs/project/IconCache.h"
#include "dialogs/project/ProjectThumbnail.h"
#include "dialogs/project/ThumbFileSystemModel.h"
#include "foundation/system/Folders.h"
#include "model/parts/LibraryObjectIds.h"
#include "model/project/PrintSetup.h"
#include "support/DialogDriver.h"
#include "support/DocumentTest.h"
#include "support/FakeShell.h"
#include "support/TestCanvas.h"
#include "support/TestFiles.h"
#include "support/TiledPrintSetup.h"

#include <QDeadlineTimer>
#include <QInputDialog>
#include <QListView>
#include <QScrollBar>
#include <QThread>
#include <QTreeView>

#include <gmock/gmock.h>
#include <sys/stat.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Runs the event loop until the condition holds; false after a generous while.
template <typename Condition>
bool WaitFor(Condition condition)
{
    for (QDeadlineTimer deadline(60000); !condition();) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

class ProjectBrowser : public CVxDocumentTest {
protected:
    ProjectBrowser() { options.LastOpenFolder = folder.Path(); }

    void Open()
    {
        dialog = std::make_unique<CVxProjectBrowserDlg>();
        dialog->show();
        ASSERT_TRUE(GetIconCache());
    }
    QListView& List() const { return Child<QListView>(*dialog, "lstFiles"); }
    QFileSystemModel& Model() const { return *static_cast<QFileSystemModel*>(List().model()); }
    QModelIndex IndexOf(const QString& name) const { return Model().index(folder.Path(name).ToQString()); }

    QStringList ListedNames() const
    {
        QStringList names;
        const QModelIndex root = List().rootIndex();
        for (int row = 0; row < Model().rowCount(root); ++row)
            names << Model().index(row, 0, root).data(QFileSystemModel::FileNameRole).toString();
        names.sort();
        return names;
    }
    bool IsListed(const QStringList& names) const
    {
        return WaitFor([&] { return ListedNames() == names; });
    }
    bool HasThumbnail(const QString& name) const
    {
        return !GetIconCache()->FindThumbnail(folder.Path(name).ToQString()).isNull();
    }
    void Select(const QString& name) const
    {
        List().selectionModel()->select(IndexOf(name), QItemSelectionModel::ClearAndSelect);
    }
    void Run(const char* slot) const { QMetaObject::invokeMethod(dialog.get(), slot); }

    void WriteProject(const CVxString& name, CVxProject project = MakeFurnishedHouse()) const
    {
        ASSERT_TRUE(project.SaveToFile(folder.Path(name)));
    }

    const CVxTestFolder folder;
    CVxFakeShell shell;
    std::unique_ptr<CVxProjectBrowserDlg> dialog;
};

} // namespace

TEST(ProjectIconProvider, QueuesOnlyRegularProjectTemplateAndObjectFiles)
{
    const CVxTestFolder folder;
    for (const char* name : {"a.vnp", "b.MST", "c.vno", "film.mp4", "notes.txt", "lib.vnl"})
        folder.Write(name, "x");
    QDir(folder.Path().ToQString()).mkdir("folder.vnp");
    ASSERT_EQ(mkfifo(QFile::encodeName(folder.Path("pipe.vnp").ToQString()).constData(), 0600), 0);

    CVxIconCache cache;
    SetIconCache(&cache);
    const CVxProjectIconProvider provider;
    const struct {
        const char* Name;
        bool Queued;
    } files[] = {{"a.vnp", true},      {"b.MST", true},    {"c.vno", true},       {"film.mp4", false},
                 {"notes.txt", false}, {"lib.vnl", false}, {"folder.vnp", false}, {"pipe.vnp", false}};
    for (const auto& file : files) {
        const int before = cache.GetQueueLength();
        (void)provider.icon(QFileInfo(folder.Path(file.Name).ToQString()));
        EXPECT_EQ(cache.GetQueueLength() - before, file.Queued ? 1 : 0) << file.Name;
    }
    SetIconCache(nullptr);
    EXPECT_FALSE(provider.icon(QFileInfo(folder.Path("a.vnp").ToQString())).isNull());
}

TEST(ProjectBrowserNames, RenameKeepsEverythingAfterTheFirstDot)
{
    const struct {
        const char* FileName;
        const char* Title;
        const char* Expected;
    } cases[] = {
        {"my.house.vnp", "flat", "flat.house.vnp"},
        {"a.vno", "b c", "b c.vno"},
        {"a.vnp", "x/y", ""},
        {"a.vnp", "/etc/a", ""},
        {"a.vnp", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MakeRenamedFileName(c.FileName, c.Title), c.Expected) << c.FileName << " " << c.Title;
}

TEST_F(ProjectBrowser, ListsTheThreeKindsWithTwoLinesOfTextAndReplacesPlaceholdersByPlans)
{
    WriteProject("house.vnp");
    WriteProject("template.mst");
    WriteProject("chair.vno");
    folder.Write("notes.txt", "notes");
    Open();
    ASSERT_TRUE(IsListed({"chair.vno", "house.vnp", "template.mst"}));
    ASSERT_TRUE(WaitFor([&] { return HasThumbnail("house.vnp") && HasThumbnail("chair.vno"); }));

    const QString text = IndexOf("house.vnp").data().toString();
    ASSERT_EQ(text.count('\n'), 1);
    EXPECT_EQ(text.section('\n', 0, 0), "house.vnp");
    EXPECT_TRUE(text.section('\n', 1).contains("; "));
    const auto decoration = [&](const QString& name) {
        return IndexOf(name).data(Qt::DecorationRole).value<QIcon>().pixmap(kThumbnailSize).toImage();
    };
    ASSERT_TRUE(WaitFor([&] { return HasThumbnail("template.mst"); }));
    const QImage house = decoration("house.vnp");
    EXPECT_NE(house.convertToFormat(QImage::Format_ARGB32), MakePlaceholderIcon("house.vnp"));
    EXPECT_NE(qAlpha(house.pixel(64, 64)), 0);
    SaveScreenshot(*dialog, "project-browser");
}

TEST_F(ProjectBrowser, ACaptionLineThatIsCutIsWholeInTheToolTip)
{
    // Sizes of some hundred kilobytes, as furnished projects have, give the longest second line.
    const QString names[] = {"Wohnung im Erdgeschoss mit Garten und Garage, Entwurf vom Dezember.vnp", "a.vnp"};
    for (const QString& name : names)
        WriteProject(name);
    Open();
    ASSERT_TRUE(IsListed({names[0], names[1]}));
    const int room = GetBrowserCaptionWidth(List());
    int cut = 0;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QModelIndex item = IndexOf(name);
        const QStringList lines = item.data().toString().split('\n');
        const QStringList shown = ElideBrowserCaption(lines.join('\n'), List().fontMetrics(), room).split('\n');
        ASSERT_EQ(shown.size(), lines.size());
        const QStringList tip = item.data(Qt::ToolTipRole).toString().split('\n');
        for (int line = 0; line < lines.size(); ++line) {
            if (shown[line] != lines[line]) {
                ++cut;
                EXPECT_THAT(tip, testing::Contains(lines[line])) << "line " << line;
            }
        }
    }
    EXPECT_GT(cut, 1) << "Both lines of a caption can be cut";
}

TEST_F(ProjectBrowser, TheFolderTreeShowsTheNameOfADeepFolderWhole)
{
    // Each level indents the names further, until a narrow tree would have no room left for the last one.
    QString path = QDir::cleanPath(folder.Path().ToQString());
    for (int level = 0; level < 16; ++level)
        path += QString("/Entwurf %1").arg(level);
    path += "/Wohnung im Erdgeschoss";
    ASSERT_TRUE(QDir().mkpath(path));
    options.LastOpenFolder = path;
    Open();
    auto& tree = Child<QTreeView>(*dialog, "treeDirs");
    const QModelIndex current = tree.currentIndex();
    ASSERT_EQ(current.data(QFileSystemModel::FilePathRole).toString().toStdString(), path.toStdString());
    // Whole, and brought into view by the bar along the tree.
    const int needed = tree.iconSize().width() + tree.fontMetrics().horizontalAdvance("Wohnung im Erdgeschoss");
    EXPECT_TRUE(WaitFor([&] {
        tree.scrollTo(current);
        tree.horizontalScrollBar()->setValue(tree.horizontalScrollBar()->maximum());
        const QRect item = tree.visualRect(current);
        return item.width() >= needed && tree.viewport()->rect().contains(item.center());
    })) << tree.visualRect(current).width()
        << " of " << needed << " pixels";
}

TEST_F(ProjectBrowser, OpensTheChosenFileAndClosesOnlyWhenThatWorked)
{
    WriteProject("house.vnp");
    Open();
    ASSERT_TRUE(IsListed({"house.vnp"}));
    Run("on_fileItemOpen");
    EXPECT_TRUE(shell.OpenedProjects.empty());

    shell.CanOpenProjects = false;
    Select("house.vnp");
    Run("on_fileItemOpen");
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_TRUE(dialog->isVisible());

    shell.CanOpenProjects = true;
    Run("on_fileItemOpen");
    EXPECT_THAT(shell.OpenedProjects, ElementsAre(folder.Path("house.vnp"), folder.Path("house.vnp")));
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(ProjectBrowser, DeletesAfterAskingWithTheFileNameFirst)
{
    WriteProject("house.vnp");
    Open();
    ASSERT_TRUE(IsListed({"house.vnp"}));
    Run("on_fileItemDelete");
    EXPECT_TRUE(helper.Messages.empty());

    Select("house.vnp");
    helper.Answers = {EVxAnswer::No, EVxAnswer::Yes};
    Run("on_fileItemDelete");
    ASSERT_EQ(helper.Messages.size(), 1u);
    EXPECT_EQ(helper.Messages[0].Text, "house.vnp\n\nAre you sure to delete the file?");
    EXPECT_EQ(helper.Messages[0].Caption, "Warning");
    EXPECT_TRUE(QFileInfo::exists(folder.Path("house.vnp").ToQString()));
    Run("on_fileItemDelete");
    EXPECT_FALSE(QFileInfo::exists(folder.Path("house.vnp").ToQString()));
    EXPECT_TRUE(IsListed({}));
}

TEST_F(ProjectBrowser, RenamesWithinTheFolderAndNeverOverAnotherFile)
{
    WriteProject("my.house.vnp");
    WriteProject("taken.house.vnp");
    Open();
    ASSERT_TRUE(IsListed({"my.house.vnp", "taken.house.vnp"}));
    const auto renameTo = [&](const QString& title) {
        return [title](QDialog& box) {
            auto& input = dynamic_cast<QInputDialog&>(box);
            EXPECT_EQ(input.windowTitle(), "Rename");
            EXPECT_EQ(input.labelText(), "Enter new name");
            EXPECT_EQ(input.textValue(), "my");
            input.setTextValue(title);
            input.accept();
        };
    };

    Select("my.house.vnp");
    {
        const CVxDialogAnswers answers({renameTo("taken"), renameTo("../away"), renameTo("flat")});
        Run("on_fileItemRename");
        Run("on_fileItemRename");
        Run("on_fileItemRename");
    }
    ASSERT_EQ(helper.Messages.size(), 2u);
    EXPECT_THAT(helper.Messages[0].Text.ToQString().toStdString(), HasSubstr("exists already"));
    EXPECT_THAT(helper.Messages[1].Text.ToQString().toStdString(), HasSubstr("cannot hold"));
    EXPECT_TRUE(IsListed({"flat.house.vnp", "taken.house.vnp"}));
    EXPECT_FALSE(QFileInfo::exists(folder.Path("../away.house.vnp").ToQString()));
}

TEST_F(ProjectBrowser, DrawsTexturedProjectsWhileThePlanRepaints)
{
    // The readers and the plan share the pictures of files, the tinted tiles and the markers; the door symbols must
    // take the colours of the floor that they are drawn on.
    const QString texture = folder.Path("wood.png").ToQString();
    QImage wood(32, 32, QImage::Format_RGB32);
    wood.fill(QColor(140, 90, 40));
    ASSERT_TRUE(wood.save(texture));
    const auto makeTextured = [&](int variant) {
        CVxProject house = MakeFurnishedHouse();
        CVxFloor& floor = house.GetCurrentFloor();
        for (CVxRoomDef& room : floor.FloorPlanDef.Rooms) {
            room.FloorAppear.Main.TexturePath = texture;
            room.FloorAppear.Tiling = EVxTiling::On;
            room.FloorAppear.TileWidth = 20 + variant;
            room.FloorAppear.Pattern = variant % 2 ? EVxTilePattern::Bricks : EVxTilePattern::Checkered;
        }
        for (CVxPart& part : floor.Parts)
            part.AppearFill.Main.TexturePath = texture;
        floor.Parts[HousePart::kBox].FileLink = "https://vintora.example/";
        floor.AddPart(MakeLibraryPart(LibObj::kDoubleDoor, {220, -5, 300, 5}));
        return house;
    };
    // Plain files refer to the texture where it lies, as the open project does; compressed ones carry a copy.
    constexpr int kProjects = 12;
    const auto pathOf = [&](int project) { return folder.Path(QString("house%1.vnp").arg(project)); };
    for (int project = 0; project < kProjects; ++project)
        ASSERT_TRUE(makeTextured(project % 4).SaveToFile(pathOf(project), project % 3 == 0));
    // The readers' work folders must not meet the open project's, although they start from the same name.
    CVxProject open;
    ASSERT_TRUE(open.LoadFromFile(pathOf(0)));
    UseProject(open);
    const QString unpacked = doc.Project.WorkFolder.GetPath().ToQString();
    ASSERT_FALSE(QDir(unpacked).isEmpty());

    Open();
    CVxTestCanvas canvas(600, 400);
    int paintings = 0;
    const bool allDrawn = WaitFor([&] {
        // Edits of the open project, which a reader that looked at it would race with.
        CVxFloor& shown = doc.GetFloor();
        shown.FloorAppear.Main.Color ^= 0x010101;
        shown.WallsColor ^= 0x010101;
        doc.PaintPlan(canvas.DC(), 0, 0, {0, 0, 600, 400}, EVxDrawFlag::Textures | EVxDrawFlag::Markers);
        ++paintings;
        for (int project = 0; project < kProjects; ++project) {
            if (!HasThumbnail(QString("house%1.vnp").arg(project)))
                return false;
        }
        return true;
    });
    EXPECT_TRUE(allDrawn);
    EXPECT_GT(paintings, 1);
    EXPECT_FALSE(canvas.IsBlank());
    dialog.reset();
    EXPECT_EQ(GetIconCache(), nullptr);
    EXPECT_FALSE(QDir(unpacked).isEmpty());
    // The readers made theirs, for the compressed files, and removed them again.
    EXPECT_THAT(QDir(GetProjUnpackPath().ToQString()).entryList({"house*"}, QDir::Dirs), ElementsAre("house0.vnp"));
}

TEST_F(ProjectBrowser, ProjectOpenedFromItIsPaintedAndPrintedAsAPlainOpenDoes)
{
    // The project carries the floor's texture, which its thumbnail leaves packed and its opening unpacks.
    QImage wood(16, 16, QImage::Format_RGB32);
    wood.fill(QColor(140, 90, 40));
    const QString texture = folder.Path("wood.png").ToQString();
    ASSERT_TRUE(wood.save(texture));
    CVxProject house = MakeFurnishedHouse();
    for (CVxRoomDef& room : house.GetCurrentFloor().FloorPlanDef.Rooms) {
        room.FloorAppear.Main.TexturePath = texture;
        room.FloorAppear.Tiling = EVxTiling::On;
        room.FloorAppear.TileWidth = 40;
        room.FloorAppear.Pattern = EVxTilePattern::Bricks;
    }
    WriteProject("house.vnp", house);
    ASSERT_TRUE(QFile::remove(texture));

    const auto paintAndPrint = [&] {
        EXPECT_TRUE(doc.OpenProject(folder.Path("house.vnp")));
        CVxTestCanvas plan(600, 400);
        doc.PaintPlan(plan.DC(), 0, 0, {0, 0, 600, 400}, EVxDrawFlag::Textures);
        CVxTestCanvas printed(500, 400);
        doc.PrintPage(printed.DC(), 0, MakeTiledPrintSetup());
        doc.CloseProject();
        return std::pair(plan.Image, printed.Image);
    };
    const auto plain = paintAndPrint();
    const auto countWood = [](const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                count += image.pixel(x, y) == qRgb(140, 90, 40);
        }
        return count;
    };
    ASSERT_GT(countWood(plain.first), 1000);
    ASSERT_GT(countWood(plain.second), 1000);
    DeleteTintedTextureImages(); // As a new run of the program starts.

    Open();
    ASSERT_TRUE(IsListed({"house.vnp"}));
    ASSERT_TRUE(WaitFor([&] { return HasThumbnail("house.vnp"); }));
    const QImage thumbnail =
        GetIconCache()->FindThumbnail(folder.Path("house.vnp").ToQString()).pixmap(kThumbnailSize).toImage();
    EXPECT_EQ(countWood(thumbnail.convertToFormat(QImage::Format_ARGB32)), 0) << "plain colours";
    dialog.reset();
    EXPECT_TRUE(QDir(GetProjUnpackPath().ToQString()).entryList({"house*"}, QDir::Dirs).isEmpty());

    const auto browsed = paintAndPrint();
    EXPECT_TRUE(browsed.first == plain.first);
    EXPECT_TRUE(browsed.second == plain.second);
}

TEST_F(ProjectBrowser, ClosesAtOnceWhileManyFilesWait)
{
    for (int project = 0; project < 200; ++project)
        WriteProject(QString("house%1.vnp").arg(project));
    Open();
    ASSERT_TRUE(WaitFor([&] { return GetIconCache()->GetQueueLength() > 100; }));
    QPointer<CVxIconCache> cache = GetIconCache();
    dialog.reset();
    EXPECT_TRUE(cache.isNull());
    EXPECT_EQ(GetIconCache(), nullptr);
}
