#include "app/MainRenderArea.h"
#include "app/PlanImage.h"
#include "dialogs/output/ImportObjectsDlg.h"
#include "dialogs/project/MergeProjectDlg.h"
#include "foundation/graphics/ImageFile.h"
#include "model/floor/Annotation.h"
#include "model/floor/ViewLayers.h"
#include "support/HostileFiles.h"
#include "support/MainWindowTest.h"
#include "support/TestFiles.h"
#include "widgets/StandardDialogs.h"

#include <ctime>
#include <functional>

// A floor just within each bound on what it holds opens, paints and answers within seconds and a few hundred
// megabytes; one beyond is refused with a message that names the bound, before it can stall the window.

namespace {

using Box = QMessageBox;

/// What opening and painting one file may take, and hold. The time is the processor's, which other work on the
/// machine hardly changes.
constexpr qint64 kMostMilliseconds = 5000;
constexpr qint64 kMostMebibytes = 1536;

qint64 GetProcessorMilliseconds()
{
    return qint64(std::clock()) * 1000 / CLOCKS_PER_SEC;
}

QByteArray Repeated(int count, const std::function<QByteArray(int)>& line)
{
    QByteArray lines;
    for (int i = 0; i < count; ++i)
        lines += line(i);
    return lines;
}

/// A floor of a plain project whose text holds `floor` after the floor's header.
QByteArray ProjectWithFloor(const QByteArray& floor)
{
    return "[Room]\r\nFileVersion=956\r\nWidth=1000\r\nHeight=1000\r\nUnit=1\r\n\r\n[Floor]\r\n\r\n" + floor +
           "\r\n[EndFloor]\r\n";
}

/// Handwriting: strokes of eight points each, spread over the plan.
QByteArray Strokes(int count)
{
    return "[Annotations]\r\n" + Repeated(count, [](int i) {
               const QByteArray x = QByteArray::number(i % 97 * 10), y = QByteArray::number(i / 97 % 97 * 10);
               return "ItemPoly=8|0|" +
                      Repeated(8, [&](int k) { return x + "." + QByteArray::number(k) + ";" + y + ";0;|"; }) +
                      "\r\nItemProps=0x0000FF|255|3|0\r\n";
           });
}

QByteArray Layers(int count)
{
    return "[ViewLayers]\r\nCount=" + QByteArray::number(count) + "\r\nActive=0\r\nVisibility3D=1\r\n" +
           Repeated(count, [](int i) {
               return "Layer" + QByteArray::number(i) + "=1|Layer " + QByteArray::number(i) + "\r\n";
           });
}

/// A project whose floor-plan image, floor and one object each show a picture of `side` pixels a side, the object
/// written as `part`, which ends with the key of its fill.
QByteArray MakeProjectOfLargePictures(const CVxTestFolder& folder, int side, const QByteArray& part)
{
    CVxString pictures[3];
    for (int i = 0; i < 3; ++i)
        pictures[i] = folder.Write(CVxString::Formatted("large%d.png", i), MakeHugePng(side, side));
    const QByteArray appearance = "||0|1|0|0|-1|100|0|0|0|0|0|0xFFFFFF|0xFFFFFF|0xFFFFFF|0x000000|0xEFDEDEDE|1|0|0|";
    const auto utf8 = [](const CVxString& path) { return path.ToQString().toUtf8(); };
    return "[Room]\r\nFileVersion=956\r\nWidth=1000\r\nHeight=1000\r\nUnit=1\r\n\r\n[Floor]\r\nBkgScan=0|0|0|0|" +
           utf8(pictures[0]) + "\r\nFloorAppear=" + utf8(pictures[1]) + appearance + "\r\n\r\n[Part0]\r\n" + part +
           utf8(pictures[2]) + appearance + "\r\n\r\n[EndFloor]\r\n";
}

} // namespace

using PlanBounds = CVxMainWindowTest;

TEST_F(PlanBounds, AFloorWithinEachBoundOpensAndAnswersAndOneBeyondIsRefused)
{
    const int layers = CVxViewLayers::kMaxLayers;
    const int strokes = int(CVxAnnotation::kMaxStrokes);
    const int side = kLongestDecodedEdge * 2; // The most pixels that are decoded, as a square.
    const CVxString texture = folder.Write("texture.png", MakeHugePng(side, side));
    const CVxString tooLarge = folder.Write("too-large.png", MakeHugePng(side + 1, side));
    const auto openFloor = [this](const char* name, const QByteArray& floor) {
        return doc->OpenProject(folder.Write(name, ProjectWithFloor(floor)));
    };
    const struct {
        const char* What;
        std::function<bool()> Open;
        const char* Refusal; ///< Null for a file that opens.
    } cases[] = {
        {"layers", [&] { return openFloor("a.vnp", Layers(layers)) && doc->GetFloor().Layers.GetCount() == layers; },
         nullptr},
        {"one layer more", [&] { return openFloor("b.vnp", Layers(layers + 1)); }, "more than 1000 layers"},
        {"annotation strokes",
         [&] {
             return openFloor("c.vnp", Strokes(strokes)) &&
                    doc->GetFloor().Annotations.Strokes.size() == size_t(strokes);
         },
         nullptr},
        {"one stroke more", [&] { return openFloor("d.vnp", Strokes(strokes + 1)); },
         "more than 10000 annotation strokes"},
        {"a texture", [&] { return AcceptChosenPicture(window.get(), texture); }, nullptr},
        {"a texture a pixel wider", [&] { return AcceptChosenPicture(window.get(), tooLarge); },
         "pixels (8192 x 8192), more than any use"},
    };
    Start();
    for (const auto& file : cases) {
        SCOPED_TRACE(file.What);
        std::deque<CVxDialogAnswers::Answer> answers;
        if (file.Refusal)
            answers.push_back(AnswerMessage(file.Refusal, Box::Ok));
        const CVxDialogAnswers expected(std::move(answers));
        ResetPeakMemory();
        const qint64 start = GetProcessorMilliseconds();
        EXPECT_EQ(file.Open(), file.Refusal == nullptr);
        window->GetRenderArea()->repaint();
        EXPECT_LT(GetProcessorMilliseconds() - start, kMostMilliseconds);
        EXPECT_LT(GetPeakMemory(), kMostMebibytes);
    }
}

TEST_F(PlanBounds, PicturesBeyondTheirBoundThatAProjectNamesAreToldInOneMessageWithTheBound)
{
    const int side = kLongestDecodedEdge * 2;
    const CVxString within = folder.Write("within.png", MakeHugePng(side, side));
    const CVxString wider = folder.Write("wider.png", MakeHugePng(side + 1, side));
    const CVxString taller = folder.Write("taller.png", MakeHugePng(side, side + 1));
    const CVxString huge = folder.Write("huge.png", MakeHugePng(23000, 23000));
    const auto project = [this](const char* name, const CVxString& scan, const CVxString& floorTexture) {
        const QByteArray floor = "BkgScan=0|0|0|0|" + scan.ToQString().toUtf8() +
                                 "\r\nFloorAppear=" + floorTexture.ToQString().toUtf8() +
                                 "||0|1|0|0|-1|100|0|0|0|0|0|0xFFFFFF|0xFFFFFF|0xFFFFFF|0x000000|0xEFDEDEDE|1|0|0|\r\n";
        return folder.Write(name,
                            "[Room]\r\nFileVersion=956\r\nWidth=1000\r\nHeight=1000\r\nUnit=1\r\n\r\n[Floor]\r\n" +
                                floor + "\r\n[EndFloor]\r\n");
    };
    enum class How { Opened, Merged, Imported }; ///< Merged into the open project, or imported as a listing.
    const struct {
        const char* What;
        CVxString Path;
        std::vector<CVxString> Told; ///< In one message; none when empty.
        How Way = How::Opened;
    } cases[] = {
        {"pictures at the bound", project("a.vnp", within, within), {}},
        {"a floor-plan image a pixel wider", project("b.vnp", wider, within), {wider}},
        {"a floor texture a pixel taller and a floor-plan image of 23,000 pixels a side",
         project("c.vnp", huge, taller),
         {huge, taller}},
        {"the same picture twice", project("d.vnp", wider, wider), {wider}},
        {"a floor-plan image and a floor texture of a project merged in",
         project("e.vnp", huge, wider),
         {huge, wider},
         How::Merged},
        {"textures and a thumbnail named by an imported listing",
         folder.Write("list.csv", "Caption;Texture;Thumbnail\r\nbox;" + huge.ToQString().toUtf8() + ";" +
                                      within.ToQString().toUtf8() + "\r\nbig box;" + taller.ToQString().toUtf8() + ";" +
                                      huge.ToQString().toUtf8() + "\r\n"),
         {huge, taller},
         How::Imported},
    };
    Start();
    for (const auto& [what, path, told, way] : cases) {
        SCOPED_TRACE(what);
        std::vector<QString> texts;
        std::deque<CVxDialogAnswers::Answer> answers;
        if (way == How::Imported)
            answers = {ChooseFile(path), AnswerMessage("Number of imported objects: 2", Box::Ok)};
        if (!told.empty()) {
            answers.push_back([&texts](QDialog& dialog) {
                auto* box = qobject_cast<QMessageBox*>(&dialog);
                ASSERT_TRUE(box);
                texts.push_back(box->text());
                box->accept();
            });
        }
        {
            const CVxDialogAnswers expected(std::move(answers));
            const qint64 start = GetProcessorMilliseconds();
            if (way == How::Merged) {
                CVxMergeProjectDlg dialog;
                EXPECT_TRUE(dialog.LoadOtherProject(path));
                ClickButton(dialog, QDialogButtonBox::Ok);
            } else if (way == How::Imported) {
                CVxImportObjectsDlg dialog;
                ClickButton(dialog, "BtnOpenSource");
                ClickButton(dialog, "ChkHeading");
                ClickButton(dialog, QDialogButtonBox::Ok);
            } else {
                EXPECT_TRUE(doc->OpenProject(path));
            }
            window->GetRenderArea()->repaint();
            EXPECT_LT(GetProcessorMilliseconds() - start, kMostMilliseconds);
        }
        ASSERT_EQ(texts.size(), told.empty() ? 0u : 1u);
        if (told.empty())
            continue;
        EXPECT_TRUE(texts[0].contains("pixels (8192 x 8192), more than any use of them can show")) << texts[0];
        for (const CVxString& picture : told)
            EXPECT_EQ(texts[0].count(picture.ToQString()), 1) << texts[0];
    }
    WaitForPicturesDecodedAside();
}

TEST_F(PlanBounds, LargePicturesAreDecodedBesideTheWindowAndEveryUseHasThemOnceReady)
{
    const CVxString path = folder.Write(
        "large.vnp",
        MakeProjectOfLargePictures(folder, kLongestDecodedEdge * 2,
                                   "Type=Logo\r\nWidth=200\r\nHeight=200\r\nPosX=100\r\nPosY=100\r\nAppearFill="));
    Start();
    timespec before{}, after{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &before);
    ASSERT_TRUE(doc->OpenProject(path));
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &after);
    const qint64 guiMilliseconds = (after.tv_sec - before.tv_sec) * 1000 + (after.tv_nsec - before.tv_nsec) / 1000000;
    // Decoding one of them takes the window's thread about a second; opening the rest of the project takes a few
    // hundred milliseconds, more on a loaded machine.
    EXPECT_LT(guiMilliseconds, 1500) << "the window's thread decodes no picture";
    // Drawn without what is not decoded yet; a picture ready by then costs only its drawing.
    window->GetRenderArea()->repaint();

    const CVxBitmapRef scan = doc->FloorPlanImage.Picture;
    ASSERT_TRUE(scan);
    ASSERT_FALSE(doc->GetFloor().Parts.empty());
    const CVxBitmapRef logo = doc->GetFloor().Parts[0].Picture;
    ASSERT_TRUE(logo);
    EXPECT_EQ(scan->GetSize(), QSize(kLongestDecodedEdge, kLongestDecodedEdge)) << "known before it is decoded";
    EXPECT_EQ(logo->GetSize(), QSize(1024, 1024));

    // An image of the plan, as a print's pages, waits for the pictures.
    const QImage plan = RenderPlanImage(1, false);
    EXPECT_FALSE(plan.isNull());
    EXPECT_FALSE(logo->IsPending());
    // The plan draws the floor-plan image only in the wall editor; whoever asks for its pixels waits for them.
    EXPECT_FALSE(scan->IsEmpty());
    EXPECT_FALSE(scan->IsPending());
    EXPECT_FALSE(logo->IsEmpty());
    // A save started meanwhile keeps every picture.
    doc->FilePath = folder.Path("saved.vnp");
    ASSERT_TRUE(doc->SaveProject());
    const QByteArray saved = ReadFileBytes(doc->FilePath);
    for (const char* name : {"large0.png", "large1.png", "large2.png"})
        EXPECT_TRUE(saved.contains(name)) << name;
    WaitForPicturesDecodedAside();
    QCoreApplication::processEvents();

    // What was decoded aside stays with the project as its smaller copy, so that the next opening decodes that.
    ASSERT_TRUE(doc->SaveProject());
    EXPECT_TRUE(ReadFileBytes(doc->FilePath).contains("large1_r1024x1024rXrsz.png"));
    doc->CloseProject();
    doc->NewProject();
    QCoreApplication::processEvents();
    ASSERT_TRUE(doc->OpenProject(folder.Path("saved.vnp")));
    const CVxBitmapRef texture = LoadCachedBitmap(doc->GetFloor().FloorAppear.Main.TexturePath, EVxBitmapKind::Max1024);
    ASSERT_TRUE(texture);
    EXPECT_FALSE(texture->IsPending()) << "a copy of a million pixels is decoded at once";
    EXPECT_EQ(texture->GetSize(), QSize(1024, 1024));
    WaitForPicturesDecodedAside();
    QCoreApplication::processEvents();
}

TEST_F(PlanBounds, TheSceneMakesItsTexturesBesideTheWindowAndKeepsTheCopiesOfToday)
{
    const QByteArray project = MakeProjectOfLargePictures(
        folder, kLongestDecodedEdge * 2,
        "Type=Rectangle\r\nWidth=200\r\nHeight=200\r\nZHeight=100\r\nPosX=100\r\nPosY=100\r\nAppearFill=");
    Start();
    const struct {
        const char* What;
        bool IsDecoded; ///< The scene is written once the plan's pictures are decoded.
    } cases[] = {{"right after opening", false}, {"once the plan's pictures are decoded", true}};
    for (const auto& [what, isDecoded] : cases) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(doc->OpenProject(folder.Write(isDecoded ? "b.vnp" : "a.vnp", project)));
        window->GetRenderArea()->repaint();
        if (isDecoded) {
            WaitForPicturesDecodedAside();
            QCoreApplication::processEvents();
        }
        timespec before{}, after{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &before);
        const CVxString scene = folder.Path(isDecoded ? "b.wrl" : "a.wrl");
        ASSERT_TRUE(doc->ExportVrmlScene(scene, "", false, false, ""));
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &after);
        const qint64 guiMilliseconds =
            (after.tv_sec - before.tv_sec) * 1000 + (after.tv_nsec - before.tv_nsec) / 1000000;
        // Decoding one of them whole takes the window's thread about a second.
        EXPECT_LT(guiMilliseconds, 500) << "the window's thread decodes no texture";
        // The copies that the scene names are the project's, as they were when the scene decoded them itself.
        const QByteArray text = ReadFileBytes(scene);
        const QString copies[] = {"large1_r1024x1024rXrsz.png", "large2_r1024x1024rXrsz.png"};
        for (const QString& name : copies) {
            SCOPED_TRACE(name.toStdString());
            const QString copy = doc->Project.WorkFolder.GetPath().ToQString() + name;
            EXPECT_TRUE(text.contains(copy.toUtf8()));
            int width = 0, height = 0;
            EXPECT_TRUE(GetImageFileSize(copy, width, height));
            EXPECT_EQ(QSize(width, height), QSize(1024, 1024));
        }
        doc->FilePath = folder.Path(isDecoded ? "b-saved.vnp" : "a-saved.vnp");
        ASSERT_TRUE(doc->SaveProject());
        const QByteArray saved = ReadFileBytes(doc->FilePath);
        for (const QString& name : copies)
            EXPECT_TRUE(saved.contains(name.toUtf8())) << name.toStdString();
        WaitForPicturesDecodedAside();
        QCoreApplication::processEvents();
        doc->CloseProject();
        doc->NewProject();
    }
}
