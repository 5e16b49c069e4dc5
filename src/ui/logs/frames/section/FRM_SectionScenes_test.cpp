// The scene frames: the scenario files (replacing all scenes, refusing a
// wrong header), one scene's lengths in their 16 bits, the enabling by the
// scene kind, the horizontal scale's whole millimetres and the elevation
// options.
#include "ui/logs/frames/section/FRM_SectionScenes.h"

#include "ui/logs/frames/section/FRM_Section.h"

#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "graphics/basic/TYL_DrawOptions.h"
#include "graphics/logs/TYClass_SectionScenes.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoComboBox.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"
#include "ui/logs/testsupport/LogFramesTestFixture_test.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>

using namespace LogFramesTest;

namespace {

// Adds one helper to the shared section fixture, which supplies Section, Host, Dialogs and the
// list of posted codes. Reading that list also empties it: the tests call Codes after each step
// and expect the codes of that step alone.
class SceneFrames : public SectionFramesFixture {
protected:
    // Returns the names in the order of the collection, so comparing two results also notices a
    // changed order.
    QStringList SceneNames() const
    {
        QStringList names;
        for (int i = 0; i < Section->SectionScenes()->Count(); ++i)
            names << QuarvoCast<TYClass_SectionScene>(Section->SectionScenes()->At(i))->SceneName();
        return names;
    }
};

// Loads first a file without scenes, which has to leave the section alone, and then one with two
// scenes, which has to replace what was there.
TEST_F(SceneFrames, AScenarioFileReplacesEveryScene)
{
    // Both objects exist before the load, so the last loop can check that objects already in the
    // section learn the new scenes.
    TYClass_SectionObject* a = AddObject(1000, 1000, QStringLiteral("Demo 1"));
    TYClass_SectionObject* b = AddObject(2000, 1000, QStringLiteral("Demo 2"));
    // Two scenes of another section, saved through the frame.
    QuarvoPtr<TYClass_Section> other = TY_Quarvo::CreateRoot<TYClass_Section>();
    // Whatever scenes a new section brings are dropped first, so the file holds exactly the two
    // added below.
    other->SectionScenes()->FreeAll();
    other->SectionScenes()->AddScene(QStringLiteral("Log"), YLOT_DrawLog, ssot_user);
    other->SectionScenes()->AddScene(QStringLiteral("Name"), YLOT_DrawVarText, ssot_user);
    const QString file = File(QStringLiteral("two.ysz"));
    Bind<TYFRM_SectionScenes>(other->SectionScenes())->SaveScenesToFile(file);
    // An empty set in a file of its own.
    other->SectionScenes()->FreeAll();
    // Saving an empty set is allowed; it is the load further down that turns such a file away.
    const QString empty = File(QStringLiteral("empty.ysz"));
    Bind<TYFRM_SectionScenes>(other->SectionScenes())->SaveScenesToFile(empty);

    auto frame = Bind<TYFRM_SectionScenes>(Section->SectionScenes());
    EXPECT_EQ(Codes(true), CodeList{});
    const QStringList before = SceneNames();
    // With no scenes at the start, "unchanged" and "emptied" would look the same and the refusal
    // below would prove nothing.
    ASSERT_GT(before.size(), 0);
    // The file itself is well formed. It is refused only because it holds no scene, and neither
    // the names nor the posted codes may show a trace of the attempt.
    EXPECT_FALSE(frame->LoadScenesFromFile(empty));
    EXPECT_EQ(SceneNames(), before);
    EXPECT_EQ(Codes(true), CodeList{});
    ASSERT_TRUE(frame->LoadScenesFromFile(file));
    // The exact list in file order shows that the old scenes went, rather than the new ones being
    // appended to them.
    EXPECT_EQ(SceneNames(), (QStringList{QStringLiteral("Log"), QStringLiteral("Name")}));
    // Objects refer to scenes by ID. The replacing scenes have to be entered in each object's ID
    // list, here two objects times two scenes.
    for (const TYClass_SectionObject* o : {a, b})
        for (int i = 0; i < Section->SectionScenes()->Count(); ++i)
            EXPECT_TRUE(
                o->SceneIDs()->HasID(QuarvoCast<TYClass_SectionScene>(Section->SectionScenes()->At(i))->ID()))
                << o->LongName().toStdString() << i;
    // The whole load comes to one code, not one for each scene removed or added.
    EXPECT_EQ(Codes(true), CodeList{GrfSectionChange::ScenesLoaded});
}

// Builds three refused files and expects the same from each: false, the old scenes, one message
// and no code.
TEST_F(SceneFrames, AScenarioFileOfAnotherKindOrVersionIsRefused)
{
    const QString file = File(QStringLiteral("good.ysz"));
    auto frame = Bind<TYFRM_SectionScenes>(Section->SectionScenes());
    // A file the frame has just written is the base, so the first two variants differ from an
    // accepted file in one place only.
    frame->SaveScenesToFile(file);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray good = f.readAll();
    const QByteArray id("Quarvo20-SSCENE");
    // Points at the first byte behind the identifier. If the identifier were missing, indexOf
    // would give -1 and the sum would be 14, which the check against the identifier's 15
    // characters catches.
    const qsizetype at = good.indexOf(id) + id.size();
    ASSERT_GT(at, id.size());
    QByteArray otherID = good;
    // The replacement has the same length, so the bytes behind it keep their offsets and only the
    // identifier differs.
    otherID.replace(id, QByteArray("Quarvo20-PSCENE"));
    QByteArray newer = good;
    // Changes a single byte, the second one behind the identifier, and leaves the identifier
    // valid.
    newer[at + 1] = char(19);
    const struct {
        const char* Name;
        QByteArray Bytes;
    } cases[] = {{"another identifier", otherID}, {"version byte 19", newer}, {"not a stream", "hello"}};
    const QStringList before = SceneNames();
    for (const auto& c : cases) {
        const QString bad = File(QString::fromLatin1(c.Name) + QStringLiteral(".ysz"));
        QFile out(bad);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(c.Bytes);
        // Closing writes out the buffered bytes. Without it the frame might read a shorter file
        // and refuse it for the wrong reason.
        out.close();
        // Emptied for each case, so the count of one below belongs to this file alone.
        Dialogs.Shown.clear();
        EXPECT_FALSE(frame->LoadScenesFromFile(bad)) << c.Name;
        EXPECT_EQ(SceneNames(), before) << c.Name;
        EXPECT_EQ(Dialogs.Shown.size(), 1) << c.Name;
        EXPECT_EQ(Codes(true), CodeList{}) << c.Name;
    }
}

// Follows lengths in both directions, from typed text to the stored tenths of a millimetre and
// back, and then the switch from automatic to user-defined width.
TEST_F(SceneFrames, SceneLengthsStayWithinTheirSixteenBits)
{
    TYClass_SectionScene* scene =
        Section->SectionScenes()->AddScene(QStringLiteral("Text"), YLOT_DrawVarText, ssot_user);
    auto frame = Bind<TYFRM_SectionScene>(scene);
    EXPECT_EQ(Codes(true), CodeList{});
    const struct {
        TQuarvoSpinEdit* Edit;
        const char* Text;
        // A function and not a value, because the table is built before anything is typed and the
        // result has to be read afterwards.
        std::function<qint16()> Stored;
        // In tenths of a millimetre: 2.5 is stored as 25, while 5000 would be 50000 and stops at
        // 32767. The lower end used here is -32767, and a user height of 0 is raised to 1.
        qint16 Expected;
    } cases[] = {
        {frame->EdOX, "2.5", [scene] { return scene->OffsetX(); }, 25},
        // 5000 mm would wrap round to -1553.6 mm.
        {frame->EdOX, "5000", [scene] { return scene->OffsetX(); }, 32767},
        {frame->EdOY, "-5000", [scene] { return scene->OffsetY(); }, -32767},
        {frame->EDHeightUser, "5000", [scene] { return scene->UserHeight(); }, 32767},
        {frame->EDHeightUser, "0", [scene] { return scene->UserHeight(); }, 1},
    };
    for (const auto& c : cases) {
        Type(c.Edit, QString::fromLatin1(c.Text));
        EXPECT_EQ(c.Stored(), c.Expected) << c.Text;
        // An entry that was cut to the limit posts the same single code as one stored as typed.
        EXPECT_EQ(Codes(true), CodeList{GrfSectionChange::DimensionChanged}) << c.Text;
    }
    // The way back: the model is changed behind the frame's back, so the edit shows the new 25 as
    // 2.5 only after another set-up.
    scene->SetOffsetX(25);
    frame->SetupEdits();
    EXPECT_DOUBLE_EQ(frame->EdOX->Value(), 2.5);
    // From automatic to user-defined, the width starts at the automatic one.
    scene->SetUserWide(-1);
    // A user width of -1 stands for the automatic one. Set-up turns it into the checked radio
    // button and a closed width edit.
    frame->SetupEdits();
    EXPECT_TRUE(frame->RBWideAuto->isChecked());
    EXPECT_FALSE(frame->EDWideUser->isEnabled());
    frame->RBWideUser->click();
    // The click replaces the -1 by a real width at once, so the edit that opens has a usable value
    // to show.
    EXPECT_EQ(scene->UserWide(), TYClass_SectionScene::DefaultUserWide);
    EXPECT_TRUE(frame->EDWideUser->isEnabled());
    // Changing over a pair of radio buttons still counts as one edit with one code.
    EXPECT_EQ(Codes(true), CodeList{GrfSectionChange::DimensionChanged});
    frame->RBObjectsLeft->click();
    EXPECT_EQ(scene->SceneObjectsType(), ssot_left);
    EXPECT_EQ(Codes(true), CodeList{GrfSectionChange::SceneObjectsChanged});
}

// The enabling is a plain function of the scene kind and the automatic flag, so it is tested
// without a frame or a section.
TEST(SectionSceneEnabling, TheKindDecidesWidthHeightAndOffset)
{
    const struct {
        const char* Name;
        quint8 Kind;
        bool Auto;
        // Braces fill the members in the order of their declaration. Between "log" and "log,
        // automatic" only the third value differs, so the flag matters for that one alone.
        TSectionSceneEnabling Expected;
    } cases[] = {
        {"report", YLOT_DrawReport, false, {true, false, false, false, true}},
        {"symbol", YLOT_DrawSymbol, false, {false, true, true, true, true}},
        {"chart, automatic", YLOT_DrawYDChart, true, {false, true, false, true, true}},
        {"log", YLOT_DrawLog, false, {true, true, true, false, false}},
        {"log, automatic", YLOT_DrawLog, true, {true, true, false, false, false}},
        {"text", YLOT_DrawVarText, false, {true, true, true, false, true}},
        {"ruler", YLOT_DrawSectionObjectInfo, false, {true, true, true, true, false}},
    };
    for (const auto& c : cases) {
        const TSectionSceneEnabling e = SectionSceneEnabling(c.Kind, c.Auto);
        // Each member is compared by itself, so a failure tells both the member and the case.
        EXPECT_EQ(e.WideAuto, c.Expected.WideAuto) << c.Name;
        EXPECT_EQ(e.WideUser, c.Expected.WideUser) << c.Name;
        EXPECT_EQ(e.WideEdit, c.Expected.WideEdit) << c.Name;
        EXPECT_EQ(e.Height, c.Expected.Height) << c.Name;
        EXPECT_EQ(e.OffsetY, c.Expected.OffsetY) << c.Name;
    }
}

// The stored length is in tenths of a millimetre, but only whole millimetres from 0 to 5 are kept.
TEST(SectionHorScaleLength, WholeMillimetresUpToFive)
{
    const struct {
        double Shown;
        // Halves go to the even millimetre: 2.5 becomes 2 and is stored as 20, while 3.5 becomes 4
        // and is stored as 40. 2.6 rounds to 30, 7 is cut to 50 and -1 is raised to 0.
        qint16 Stored;
    } cases[] = {{2.5, 20}, {3.5, 40}, {2.6, 30}, {7, 50}, {-1, 0}, {0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(SectionHorScaleLengthStored(c.Shown), c.Stored) << c.Shown;
}

// With the automatic unit the frame names the coordinate system but lets nobody change the unit;
// the tick length and the divisions stay editable.
TEST_F(SceneFrames, TheHorizontalScaleShowsItsUnitOnly)
{
    TYClass_SectionScene* scene =
        Section->SectionScenes()->AddScene(QStringLiteral("Scale"), YLOT_DrawSectionHorScale, ssot_user);
    auto* scale = QuarvoCast<TYClass_SectionHorScale>(scene->SceneObject());
    // The scale is used without further checks from here on, so the test has to stop if the scene
    // kind did not bring such an object.
    ASSERT_NE(scale, nullptr);
    TYClass_SectionHorScaleGraphic* g = scale->SectionHorScaleGraphic();
    g->SetUnitType(shscalelu_auto);
    g->SectionEPSG = 25832;
    // Starts at 4, so the later click on the button for 2 is a real change.
    g->SetDivisions(4);
    auto frame = Bind<TYFRM_SectionHorScaleGraphic>(g);
    EXPECT_EQ(Codes(true), CodeList{});
    EXPECT_EQ(frame->LBAuto->text(), QStringLiteral("EPSG: 25832"));
    EXPECT_FALSE(frame->RBUnitAuto->isEnabled());
    EXPECT_FALSE(frame->EDUnit->isEnabled());
    Type(frame->EDTickL, QStringLiteral("2.5"));
    // The 2.5 typed is rounded to the even whole millimetre, 2, and stored as 20 tenths.
    EXPECT_EQ(g->TickLength(), 20);
    EXPECT_EQ(Codes(true), CodeList{234});
    frame->RBDiv2->click();
    EXPECT_EQ(g->Divisions(), 2);
    EXPECT_EQ(Codes(true), CodeList{234});
    // The scene's own frame edits the start through the scale's position.
    auto special = Bind<TYFRM_SectionSceneHorScale>(scene);
    EXPECT_EQ(Codes(true), CodeList{});
    Type(special->EdStart, QStringLiteral("-1.5"));
    // The value lands in the position object of the scale, not in the scene. A negative start is
    // kept, and the half survives: -1.5 becomes -15.
    EXPECT_EQ(scale->SectionHorScalePosition()->StartOffsetX(), -15);
    EXPECT_EQ(Codes(true), CodeList{234});
}

TEST_F(SceneFrames, TheElevationOptionsEditTheSectionsParameters)
{
    TYClass_SectionParams* p = Section->SectionParams();
    // Starts switched off, so the click below switches it on and opens the value edit.
    p->SetCutAbsolute(false);
    // The frame is bound to the options object, yet its edits are expected in the section's
    // parameters.
    auto frame = Bind<TYFRM_SectionElevationOptions>(p->SectionElevationOptions());
    EXPECT_EQ(Codes(true), CodeList{});
    EXPECT_EQ(frame->NNFields->count(), 1);
    EXPECT_FALSE(frame->EDCut->isEnabled());
    frame->CBCut->click();
    EXPECT_TRUE(p->CutAbsolute());
    EXPECT_TRUE(frame->EDCut->isEnabled());
    EXPECT_EQ(Codes(true), CodeList{GrfSectionChange::ScenesChanged});
    Type(frame->EDCut, QStringLiteral("-12.5"));
    EXPECT_EQ(p->CutAbsoluteValue(), -12.5);
    EXPECT_EQ(Codes(true), CodeList{GrfSectionChange::ScenesChanged});
    // Blanks at both ends are dropped before the name is stored.
    frame->CBAngle->setText(QStringLiteral("  NEIGUNG "));
    EXPECT_EQ(p->ScaleParams()->AngleField(), QStringLiteral("NEIGUNG"));
    EXPECT_EQ(Codes(true), CodeList{GrfSectionChange::ScenesChanged});
}

}  // namespace

namespace {

// Every frame of the library, bound to the object it edits and set up (and
// set up again, as a refresh does), posts nothing.
TEST_F(SceneFrames, NoFramesSetUpPostsACode)
{
    // One object and one node give the frames for objects and points something to show.
    AddObject(1000, 1000, QStringLiteral("Demo 1"));
    AddFreeNode(0, 0);
    // One scene for each frame in the table that edits a scene: a plain one and the three kinds
    // with frames of their own.
    TYClass_SectionScene* text =
        Section->SectionScenes()->AddScene(QStringLiteral("T"), YLOT_DrawVarText, ssot_user);
    TYClass_SectionScene* ruler =
        Section->SectionScenes()->AddScene(QStringLiteral("R"), YLOT_DrawSectionObjectInfo, ssot_user);
    TYClass_SectionScene* scale =
        Section->SectionScenes()->AddScene(QStringLiteral("S"), YLOT_DrawSectionHorScale, ssot_user);
    TYClass_SectionScene* legend =
        Section->SectionScenes()->AddScene(QStringLiteral("L"), YLOT_DrawGraphicLegend, ssot_user);
    auto* info = QuarvoCast<TYClass_SectionObjectInfo>(ruler->SceneObject());
    auto* horScale = QuarvoCast<TYClass_SectionHorScale>(scale->SceneObject());
    ASSERT_NE(info, nullptr);
    ASSERT_NE(horScale, nullptr);
    const struct {
        const char* Name;
        // Makes the frame only when its turn comes, so no other frame of the table is alive to
        // post into the shared list.
        std::function<std::unique_ptr<TY3PropertyFrame>()> Make;
        TY_Quarvo* Object;
    } cases[] = {
        {"section", [] { return std::make_unique<TYFRM_Section>(); }, Section.get()},
        {"objects", [] { return std::make_unique<TYFRM_SectionObjects>(); }, Section->SectionObjects()},
        {"points", [] { return std::make_unique<TYFRM_SectionPoints>(); }, Section->SectionPoints()},
        {"parameters", [] { return std::make_unique<TYFRM_SectionParams>(); }, Section->SectionParams()},
        {"elevation", [] { return std::make_unique<TYFRM_SectionElevationOptions>(); },
         Section->SectionParams()->SectionElevationOptions()},
        {"scenes", [] { return std::make_unique<TYFRM_SectionScenes>(); }, Section->SectionScenes()},
        {"scene", [] { return std::make_unique<TYFRM_SectionScene>(); }, text},
        {"ruler scene", [] { return std::make_unique<TYFRM_SectionSceneObjectInfo>(); }, ruler},
        {"scale scene", [] { return std::make_unique<TYFRM_SectionSceneHorScale>(); }, scale},
        {"legend scene", [] { return std::make_unique<TYFRM_SectionSceneLegend>(); }, legend},
        {"scene objects", [] { return std::make_unique<TYFRM_SectionSceneObjects>(); },
         text->SectionSceneObjects()},
        {"ruler options", [] { return std::make_unique<TYFRM_SectionObjectInfoOptions>(); },
         info->SectionObjectInfoOptions()},
        {"scale look", [] { return std::make_unique<TYFRM_SectionHorScaleGraphic>(); },
         horScale->SectionHorScaleGraphic()},
    };
    for (const auto& c : cases) {
        // Ends the test rather than the case, since the calls below would set up a frame on
        // nothing.
        ASSERT_NE(c.Object, nullptr) << c.Name;
        std::unique_ptr<TY3PropertyFrame> frame = c.Make();
        frame->SetPropertyClassObject(c.Object, &Host);
        frame->SetupEdits();
        frame->RefreshPropertyFrameData(0);
        frame->RefreshPropertyFrameData(8);
        // Read once after binding, set-up and both refreshes, so a code from any of these steps
        // shows up here.
        EXPECT_EQ(Codes(true), CodeList{}) << c.Name;
        // The help mode shows demonstration values, posting nothing either.
        frame->SetHelpCtrlClassMode(1);
        // The object is still bound at this point; a demonstration value taken for an edit would
        // be written to it and posted.
        EXPECT_EQ(Codes(true), CodeList{}) << c.Name;
    }
}

}  // namespace
