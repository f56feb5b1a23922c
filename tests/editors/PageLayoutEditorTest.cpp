#include "model/project/PrintSetup.h"
#include "support/DocumentTest.h"
#include "support/TestFiles.h"

namespace {

class PageLayoutEditorTest : public CVxDocumentTest {
protected:
    void Start(const CVxString& path, int resolution = 600)
    {
        CVxPrintSetup page;
        page.PaperWidth = 4760;
        page.PaperHeight = 6776;
        page.ResolutionX = resolution;
        page.UnprintableMargins = {100, 100, 100, 100};
        ASSERT_TRUE(doc.SetPageLayoutEditing(true, false, path, &page));
    }
    void ExpectSheet(const std::vector<double>& expected)
    {
        const CVxPart& area = PartAt(0);
        const double values[] = {doc.Project.Width, doc.Project.Height, area.PosX, area.PosY, area.Width, area.Height};
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(values[i], expected[i], 1e-6) << i;
    }

    CVxTestFolder folder;
};

TEST_F(PageLayoutEditorTest, TheLayoutGoesToItsFileAndTheProjectComesBack)
{
    UseProject(MakeFurnishedHouse());
    const QByteArray before = GetProjectText(doc.Project);
    Start(folder.Path("layout.vnp"));
    ExpectSheet({209.97, 295.32, 4.23, 40, 201.51, 215.32});
    doc.SetModified();
    AddPart(MakePart(EVxPartType::Label, {10, 10, 60, 20}, "Title"));
    doc.EndEditingMode(false);
    EXPECT_EQ(GetProjectText(doc.Project), before);
    EXPECT_FALSE(doc.Project.IsModified() || doc.CanUndo());

    Start(folder.Path("layout.vnp"), 0);
    ExpectSheet({209.97, 295.32, 4.23});
    EXPECT_EQ(doc.GetFloor().Parts.GetUsedCount(), 2);
    const CVxString workFolder = doc.Project.WorkFolder.GetPath();
    doc.EndEditingMode(true);
    EXPECT_FALSE(helper.FolderExists(workFolder));
}

TEST_F(PageLayoutEditorTest, AFailedWriteKeepsTheModeOpen)
{
    options.DefaultUnit = "ft";
    Start(folder.Write("file", "no folder") + "/layout.vnp");
    ExpectSheet({8.27, 11.63, 0.17, 1.57, 7.93, 8.49});
    EXPECT_FALSE(doc.EndEditingMode(false));
    EXPECT_EQ(helper.Messages.size(), 1u);
    EXPECT_TRUE(doc.IsModeActive(EVxEditingMode::PageLayout));
}

} // namespace
