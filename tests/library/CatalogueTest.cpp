#include "foundation/system/StoredPath.h"
#include "library/IconStrip.h"
#include "library/UserLibrary.h"
#include "support/SourceTree.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

namespace {

class Catalogue : public testing::Test {
protected:
    void SetUp() override
    {
        RegisterPartPayloads();
        Library.LoadAllLibraries(SourcePath("data") + "/");
    }

    const CVxPart& Find(int id, EVxPartType type = EVxPartType::LibraryObject) const
    {
        const auto found = std::find_if(Library.Parts.begin(), Library.Parts.end(),
                                        [&](const CVxPart& part) { return part.LibObjID == id && part.Type == type; });
        if (found == Library.Parts.end())
            throw std::out_of_range("The catalogue lacks object " + std::to_string(id));
        return *found;
    }

    CVxUserLibrary Library;
};

} // namespace

TEST_F(Catalogue, FillsEveryBuiltInCategoryAndNoOther)
{
    ASSERT_EQ(Library.Categories.size(), CVxLibraryPage::kBuiltInCount);
    for (const CVxLibraryPage& category : Library.Categories) {
        EXPECT_EQ(Library.GetObjectsOfCategory(category).empty(), category.GetType() == EVxLibraryPageType::UserDefined)
            << category.GetUniqueName().ToQString().toStdString();
    }
}

TEST_F(Catalogue, ObjectsAreNamedOnceAndUseOnlyAFrontThatShows)
{
    QSet<int> ids;
    for (const CVxPart& part : Library.Parts) {
        SCOPED_TRACE(part.LibObjID);
        EXPECT_GT(std::min({part.Width, part.Height, part.ZHeight}), 0);
        EXPECT_TRUE(!part.FrontColorEnable || part.IsOfKind(EVxPartKind::HasFrontAppearance));
        if (part.LibObjID == LibObj::kNone)
            continue;
        EXPECT_FALSE(part.Caption.IsEmpty());
        EXPECT_FALSE(ids.contains(part.LibObjID)) << "The name table keeps one name for an id";
        ids.insert(part.LibObjID);
    }
}

TEST_F(Catalogue, SpecialObjectsArriveComplete)
{
    for (const int id : {LibObj::kStairs, LibObj::kBanister, LibObj::kWardrobe})
        EXPECT_TRUE(Find(id).Payload) << id;
    EXPECT_EQ(Find(LibObj::kStairs).AppearFront.Main.Color, 0x71A7CFu);
    EXPECT_TRUE(Find(LibObj::kDoubleDoor).SnapsToWall);
    EXPECT_EQ(Find(LibObj::kOpenWindowLeft, EVxPartType::Window).PosZ, 90);
    EXPECT_EQ(Find(LibObj::kNone, EVxPartType::Polygon).Polygon.GetVertexCount(), 6)
        << "the points that the plan shows";
    EXPECT_EQ(Find(LibObj::kNone, EVxPartType::Table).SubParts.size(), 9u);
    constexpr int kLabel = 289; // Which only names it in other languages.
    EXPECT_TRUE(IsColorOff(Find(kLabel, EVxPartType::Label).AppearFill.Main.Color));
}

TEST_F(Catalogue, PictureObjectsShowAPictureUntilTheUserChoosesOne)
{
    // The stored paths are read again against the textures that lie beside the program.
    const CVxString builtIn = GetBaseFolder();
    SetBaseFolder(SourcePath("data/textures"));
    Library.Clear();
    Library.LoadAllLibraries(SourcePath("data") + "/");
    SetBaseFolder(builtIn);
    for (const int id : {93, 171, 172, 276}) {
        const CVxString& picture = Find(id).AppearFill.Main.TexturePath;
        EXPECT_TRUE(QFile::exists(picture.ToQString())) << id << ": " << picture.ToQString().toStdString();
    }
}

TEST_F(Catalogue, EveryObjectHasAModelWithTheFieldsThatScenesDeclare)
{
    QFile file(QCoreApplication::applicationDirPath() + "/library.wrl");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray prototypes = file.readAll();
    for (const CVxPart& part : Library.Parts) {
        const bool hasFront = part.IsOfKind(EVxPartKind::HasFrontAppearance);
        const QByteArray head = "PROTO LibraryObject" + QByteArray::number(part.LibObjID) +
                                " [field SFNode appearance NULL" +
                                (hasFront ? " field SFNode appearanceFront NULL]" : "]");
        EXPECT_TRUE(part.LibObjID == LibObj::kNone || prototypes.contains(head)) << head.toStdString();
    }
}

TEST_F(Catalogue, TheIconStripAndItsDenseCompanionMatchIt)
{
    const CVxIconStrip strip = LoadIconStrip({}, SourcePath("data/library.png"));
    ASSERT_TRUE(strip.HasDenseCells());
    QSet<int> used;
    for (const CVxPart& part : Library.Parts)
        used.insert(part.Lib3DImgIdx);

    for (const int scale : {1, 2}) {
        const QImage picture(SourcePath(scale == 1 ? "data/library.png" : "data/library@2x.png"));
        QImage blank(CVxIconStrip::kCellSize * scale, CVxIconStrip::kCellSize * scale, picture.format());
        blank.fill(Qt::transparent);
        QSet<int> painted;
        for (int cell = 1; cell <= strip.GetCellCount(); ++cell) {
            const QRect place = strip.GetCellRect(cell);
            if (picture.copy({place.topLeft() * scale, place.size() * scale}) != blank)
                painted.insert(cell);
        }
        EXPECT_EQ(painted, used - QSet{-1}) << scale;
    }
}
