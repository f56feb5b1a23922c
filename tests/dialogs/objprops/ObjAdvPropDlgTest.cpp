#include "dialogs/objprops/ObjAdvPropDlg.h"

#include "dialogs/objprops/ObjPropDialog.h"
#include "dialogs/objprops/ThumbSelectDlg.h"
#include "support/DialogDriver.h"
#include "support/DocumentTest.h"
#include "support/TestFiles.h"

#include <QLineEdit>
#include <QLocale>

namespace {

class ObjAdvPropDlgTest : public CVxDocumentTest {
protected:
    CVxPart part = MakePart(EVxPartType::Rectangle, {0, 0, 100, 100});
    CVxTestFolder folder;
};

TEST(VrmlPrototypesTest, FindsNamesAndAppearanceFields)
{
    const std::pair<QString, QString> cases[] = {
        {"PROTO Chair [ field  SFNode\nappearance NULL ] {}", "Chair+"},
        {"PROTO Chair[field SFNode appearance NULL]", "Chair+"},
        {"PROTO Chair [ exposedField SFNode appearance NULL ]", "Chair-"},
        {"EXTERNPROTO Lamp [] \"lamp.wrl\"", ""},
        {"PROTO A [] {}\n# PROTO B [ field SFNode appearance", "A-B+"},
        {"PROTOTYPE x PROTO", "TYPE-"},
        {WrapIntoPrototype("#VRML"), "Object-"},
    };
    for (const auto& [text, expected] : cases) {
        QString found;
        for (const CVxVrmlPrototype& prototype : FindVrmlPrototypes(text))
            found += prototype.Name + (prototype.HasAppearanceField ? '+' : '-');
        EXPECT_EQ(CVxString(found), CVxString(expected)) << CVxString(text);
    }
    EXPECT_EQ(FindVrmlPrototypes(QString("PROTO x [ ").repeated(200000)).size(), 200000u);
}

TEST_F(ObjAdvPropDlgTest, TheTiltIsGivenAsAnAngleOrAsRunAndRise)
{
    part.WrlProtoWidth = 0.004f;
    CVxObjAdvPropDlg dialog(false, &part, false, true, false);
    dialog.show();
    TypeInto(dialog, "EdRotation3D", "30");
    EXPECT_EQ(Child<QLineEdit>(dialog, "EdRot3DdXY").text(), "86.6");
    EXPECT_EQ(Child<QLineEdit>(dialog, "EdRot3DdZ").text(), "50");
    SaveScreenshot(dialog, "advanced");
    TypeInto(dialog, "EdRot3DdXY", "30");
    TypeInto(dialog, "EdRot3DdZ", "40");
    TypeInto(dialog, "EdEmission", "1e30");
    dialog.accept();
    EXPECT_EQ(std::tuple(part.Height, part.Rotation3D, part.WrlProtoWidth, part.EmissiveColor),
              std::tuple(50, 53.13, 0.004f, 0));
    EXPECT_TRUE(dialog.BillboardMixed);
}

TEST_F(ObjAdvPropDlgTest, OkStoresTheTiltWithinOneTurn)
{
    const struct {
        double Loaded;
        const char* Typed; ///< Null to press OK alone.
        int LibraryObject;
        double Stored;
    } cases[] = {
        {-30, nullptr, 0, 330}, {-30, "-30", 0, 330},   {0, "720", 0, 0},
        {45, nullptr, 0, 45},   {-30, nullptr, 1, -30}, // Library objects do not tilt.
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Loaded);
        CVxPart shape = part;
        shape.LibObjID = row.LibraryObject;
        shape.Rotation3D = row.Loaded;
        CVxObjAdvPropDlg dialog(false, &shape, false, false, false);
        if (row.Typed)
            TypeInto(dialog, "EdRotation3D", row.Typed);
        dialog.accept();
        EXPECT_DOUBLE_EQ(shape.Rotation3D, row.Stored);
    }
}

TEST_F(ObjAdvPropDlgTest, APlainSceneIsWrappedAndCopiedToWhereItsObjectLives)
{
    const CVxString scene = folder.Write("chair.old.wrl", "#VRML V2.0 utf8\r\nViewpoint {}");
    for (bool libraryMode : {false, true}) {
        CVxPart object = part;
        CVxObjAdvPropDlg dialog(libraryMode, &object, false, false, false);
        const CVxDialogAnswers answers({[&](QDialog& chooser) {
            TypeInto(chooser, "fileNameEdit", scene.ToQString());
            chooser.accept();
        }});
        helper.Answers = {EVxAnswer::Yes};
        ClickButton(dialog, "BtnWrlProtoOpen");
        dialog.accept();

        const CVxString home =
            libraryMode ? CVxUserLibrary::GetUserLibPath().GetFolder() : doc.Project.WorkFolder.GetPath();
        EXPECT_EQ(object.WrlProto, home + "chair_mod.wrl");
        EXPECT_EQ(object.WrlPrototype, "Object");
        EXPECT_EQ(ReadFileBytes(object.WrlProto), "#VRML V2.0 utf8\r\nPROTO Object[] { Group { children [\r\n"
                                                  "#VRML V2.0 utf8\r\nRemopoint {}\r\n]}}\r\n");
    }
}

TEST_F(ObjAdvPropDlgTest, AWrappedSceneStaysWithItsObjectThroughSaveAndReopen)
{
    const CVxString scene = folder.Write("chair.wrl", "#VRML V2.0 utf8\nShape { geometry Box {} }\n");
    const int index = doc.GetFloor().AddPart(part);
    QString wrapped;
    {
        CVxObjPropDialog dialog(&doc.GetFloor().Parts[index], false);
        const CVxDialogAnswers answers({[&](QDialog& advanced) {
                                            helper.Answers = {EVxAnswer::Yes};
                                            ClickButton(advanced, "BtnWrlProtoOpen");
                                            wrapped = Child<QLineEdit>(advanced, "EdWrlProto").text();
                                            advanced.accept();
                                        },
                                        [&](QDialog& chooser) {
                                            TypeInto(chooser, "fileNameEdit", scene.ToQString());
                                            chooser.accept();
                                        }});
        ClickButton(dialog, "BtnAdvanced");
        dialog.accept();
    }
    ASSERT_TRUE(wrapped.endsWith("chair_mod.wrl"));
    doc.FilePath = folder.Path("flat.vnp");
    ASSERT_TRUE(doc.SaveProject());

    // Neither the temporary folder nor the folder of the open project outlives the program.
    QFile::remove(wrapped);
    doc.Project.ClearWorkFolder();
    doc.Project.Reset();
    ASSERT_TRUE(doc.OpenProject(folder.Path("flat.vnp")));
    const CVxPart& object = PartAt(index);
    EXPECT_EQ(object.WrlPrototype, "Object");
    EXPECT_TRUE(doc.Project.WorkFolder.Contains(object.WrlProto)) << object.WrlProto;
    EXPECT_TRUE(ReadFileBytes(object.WrlProto).contains("PROTO Object")) << object.WrlProto;
}

TEST_F(ObjAdvPropDlgTest, DetectMeasuresThePrototypeWithItsUpAxisTurned)
{
    const CVxString box = folder.Write("box.wrl", "#VRML V2.0 utf8\nPROTO Box [] { Transform { translation 0 0.9 0 "
                                                  "children Shape { geometry Box { size 1 1.8 0.5 } } } }\nBox {}\n");
    const CVxString broken = folder.Write("broken.wrl", "#VRML V2.0 utf8\nPROTO Box [] { Transform { children [");
    CVxObjAdvPropDlg dialog(false, &part, false, false, false);
    const char* fields[] = {"EdWrlOffX", "EdWrlOffY", "EdWrlOffZ", "EdWrlWidth", "EdWrlHeight", "EdWrlZHeight"};
    const auto detect = [&](const CVxString& path, const QString& prototype) {
        TypeInto(dialog, "EdWrlProto", path.ToQString());
        TypeInto(dialog, "EdWrlProtoName", prototype);
        ClickButton(dialog, "BtnWrlProtoSizeDetect");
        QStringList shown;
        for (const char* field : fields)
            shown << Child<QLineEdit>(dialog, field).text();
        return shown.join(' ');
    };
    EXPECT_EQ(detect(box, "Box"), "-0.5 -0.25 0 1 0.5 1.8");
    for (const auto& [path, prototype] : {std::pair(broken, "Box"), std::pair(box, "Box\" ] {} Box {")})
        EXPECT_EQ(detect(path, prototype), "-0.5 -0.25 0 1 0.5 1.8") << prototype;
}

namespace {

/// A model of a grid of `side` by `side` points: two triangles for each square between them.
QByteArray GridModel(int side)
{
    QByteArray heights;
    for (int i = 0; i < side * side; ++i)
        heights += "0 ";
    const QByteArray dimension = QByteArray::number(side);
    return "#VRML V2.0 utf8\nPROTO Grid [] { Shape { geometry ElevationGrid { xDimension " + dimension +
           " zDimension " + dimension + " height [" + heights + "] } } }\nGrid {}\n";
}

} // namespace

TEST_F(ObjAdvPropDlgTest, AModelBeyondItsBoundIsRefusedWhereItIsChosenAndDetectNamesTheBound)
{
    // 2 x 273 x 273 triangles lie within the bound of 150,000, 2 x 274 x 274 beyond it.
    const CVxString within = folder.Write("within.wrl", GridModel(274));
    const CVxString beyond = folder.Write("beyond.wrl", GridModel(275));
    enum class How { Chosen, Detected, Accepted }; ///< Through the file chooser, else typed before Detect or OK.
    const struct {
        const char* What;
        CVxString Path;
        How Way;
        bool Refused;
    } cases[] = {
        {"a model within the bound, chosen", within, How::Chosen, false},
        {"a model beyond it, chosen", beyond, How::Chosen, true},
        {"a model within the bound, detected", within, How::Detected, false},
        {"a model beyond it, detected", beyond, How::Detected, true},
        {"a model within the bound, typed and kept with OK", within, How::Accepted, false},
        {"a model beyond it, typed and kept with OK", beyond, How::Accepted, true},
    };
    for (const auto& [what, path, way, refused] : cases) {
        SCOPED_TRACE(what);
        CVxPart object = part;
        CVxObjAdvPropDlg dialog(false, &object, false, false, false);
        helper.Messages.clear();
        const bool chosen = way == How::Chosen;
        if (chosen) {
            const CVxDialogAnswers answers({[&](QDialog& chooser) {
                TypeInto(chooser, "fileNameEdit", path.ToQString());
                chooser.accept();
            }});
            ClickButton(dialog, "BtnWrlProtoOpen");
        } else {
            TypeInto(dialog, "EdWrlProto", path.ToQString());
            TypeInto(dialog, "EdWrlProtoName", "Grid");
            if (way == How::Detected)
                ClickButton(dialog, "BtnWrlProtoSizeDetect");
            else
                ClickButton(dialog, QDialogButtonBox::Ok);
        }
        ASSERT_EQ(helper.Messages.size(), refused ? 1u : 0u);
        if (refused) {
            const QString text = helper.Messages[0].Text.ToQString();
            EXPECT_TRUE(text.contains(QLocale().toString(150000) + " triangles, the most that the model of one object "
                                                                   "may have"))
                << text;
            EXPECT_TRUE(text.contains(path.ToQString())) << text;
        }
        if (chosen) {
            EXPECT_EQ(Child<QLineEdit>(dialog, "EdWrlProto").text().isEmpty(), refused);
            EXPECT_EQ(Child<QLineEdit>(dialog, "EdWrlProtoName").text(), refused ? "" : "Grid");
        } else if (way == How::Accepted) {
            EXPECT_EQ(object.WrlProto.IsEmpty(), refused) << "kept";
            EXPECT_EQ(dialog.result() == QDialog::Accepted, !refused) << "closed";
        } else {
            EXPECT_EQ(Child<QLineEdit>(dialog, "EdWrlWidth").text() == "1", refused) << "detected";
        }
    }
}

TEST_F(ObjAdvPropDlgTest, AStripNeedsOneWholeCell)
{
    const auto load = [&](const char* name, int width) {
        QImage strip(width, 112, QImage::Format_RGB32);
        strip.fill(Qt::gray);
        strip.save(folder.Path(name).ToQString());
        CVxThumbSelectDlg dialog;
        return dialog.ShowIconStrip(folder.Path(name), 4) ? dialog.GetSelection() : -1;
    };
    EXPECT_EQ(load("narrow.png", 55), -1);
    EXPECT_EQ(load("one.png", 60), 0);
    EXPECT_EQ(load("two.png", 120), 4);
}

TEST_F(ObjAdvPropDlgTest, SeveralObjectsKeepWhatDiffersUntilItIsChanged)
{
    part.SoundClip = "?";
    part.WrlProto = "?";
    part.WrlPrototype = "?";
    part.Lib3DImgPng = "/somewhere/strip.png";
    part.Lib3DImgIdx = 3;
    CVxObjAdvPropDlg dialog(false, &part, true, true, true);
    dialog.show();
    EXPECT_EQ(Child<QLineEdit>(dialog, "EdSoundClip").text(), "?");
    TypeInto(dialog, "EdWrlProtoName", "Chair");
    TypeInto(dialog, "EdEmission", "300");
    TypeInto(dialog, "EdShininess", "12.9");
    ClickButton(dialog, "ChkBillboard");
    ClickButton(dialog, "BtnLib3DImgReset");
    dialog.accept();
    EXPECT_EQ(part.SoundClip, "?");
    EXPECT_EQ(part.WrlPrototype, "?");
    EXPECT_EQ(part.EmissiveColor, 300);
    EXPECT_EQ(part.MatShininess, 12);
    EXPECT_FALSE(dialog.BillboardMixed);
    EXPECT_TRUE(dialog.WrlProtoStdMixed);
    EXPECT_TRUE(part.Wrl3dAsBillboard);
    EXPECT_EQ(part.Lib3DImgPng, "");
    EXPECT_EQ(part.Lib3DImgIdx, -1);
}

TEST_F(ObjAdvPropDlgTest, TypedPathsAreTakenFromTheProjectsFolderAndAnEmptyOneStaysEmpty)
{
    part.SoundClip = "/nowhere/bell.wav";
    part.Lib3DImgPng = "/nowhere/strip.png";
    CVxObjAdvPropDlg dialog(false, &part, false, false, false);
    TypeInto(dialog, "EdSoundClip", "");
    TypeInto(dialog, "EdLib3DImg", "/nowhere/other.png");
    TypeInto(dialog, "EdWrlProto", "relative.wrl");
    dialog.accept();
    EXPECT_EQ(part.SoundClip, "");
    EXPECT_EQ(part.Lib3DImgPng, "/nowhere/other.png");
    EXPECT_EQ(part.WrlProto, doc.Project.WorkFolder.GetPath() + "relative.wrl");
}

} // namespace
