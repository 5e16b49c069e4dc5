/*
 * Exercises the scenes of a cross section: the defaults of stored values, the making of scenes by
 * kind, stream and file round trips, pasting, tree nodes and the file dialogs. Most cases create a
 * root object, fill it through AddScene, PrepareScene or CheckDefaultScenes, and then compare
 * property values or saved bytes. Equal bytes before and after serve as the proof that a refused
 * load or paste changed nothing. Two pieces of state outlive a single case, the stream string
 * encoding and the dialog callbacks of the UI bridge, so the cases that set them reset them at
 * their end.
 */
#include "core/EQuarvoError.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_Property.h"
#include "core/TY_Resources.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "graphics/basic/TYClass_GraphicSymbol.h"
#include "graphics/basic/TYClass_TextOut.h"
#include "graphics/document/GraphicDocumentTestFixture_test.h"
#include "graphics/logs/GraphicsLogsTestFixture_test.h"
#include "graphics/logs/TYClass_DataSeq.h"
#include "graphics/logs/TYClass_DepthScale.h"
#include "graphics/logs/TYClass_Log.h"
#include "graphics/logs/TYClass_SectionScenes.h"

#include <QTemporaryDir>
#include <thread>

namespace {

// An empty fixture gives these cases a suite name of their own while they inherit the setup and
// the helpers, such as Bytes.
class SectionScenes : public GraphicsLogsTest {};

// One expected default. The value is held as text because every property type is compared through
// its variant's ToString: an enum appears as its number and a true Boolean as 1.
struct TSceneDefault {
    const TY_ClassInfo* Class;
    // The stream ident from the class's ITEMS list, so 9 on TYClass_SectionScene means UserHeight.
    quint8 Ident;
    QString Expected;
};

// Each default is checked twice, since it can be supplied in two places: when an object is
// created, and when a stream is loaded that lacks the value.
TEST_F(SectionScenes, DefaultsOfNewObjectsAndOfStreamsWithoutTheIdent)
{
    // Width and height differ on purpose in what they expect: a new scene has UserWide (ident 4)
    // at -1, not at DefaultUserWide, while UserHeight (ident 9) starts at 400.
    const std::vector<TSceneDefault> rows = {
        {&TYClass_SectionScene::QClass, 1, QStringLiteral("0")},
        {&TYClass_SectionScene::QClass, 4, QStringLiteral("-1")},
        {&TYClass_SectionScene::QClass, 5, QStringLiteral("0")},
        {&TYClass_SectionScene::QClass, 7, QStringLiteral("1")},
        {&TYClass_SectionScene::QClass, 8, QString::number(ssot_user)},
        {&TYClass_SectionScene::QClass, 9, QStringLiteral("400")},
        {&TYClass_SectionScene::QClass, 10, QString::number(ssyp_bottom)},
        {&TYClass_SectionObjectInfoOptions::QClass, 1, GetResString(8838) + QLatin1Char(':')},
        {&TYClass_SectionObjectInfoOptions::QClass, 2, QStringLiteral("-200")},
        {&TYClass_SectionObjectInfoOptions::QClass, 3, QStringLiteral("200")},
        {&TYClass_SectionObjectInfoOptions::QClass, 4, QStringLiteral("$%Distance@.2$")},
        {&TYClass_SectionObjectInfoOptions::QClass, 6, QString::number(spoitp_BetweenObjects)},
        {&TYClass_SectionHorScalePosition::QClass, 2, QStringLiteral("-200")},
        {&TYClass_SectionHorScalePosition::QClass, 3, QStringLiteral("200")},
        {&TYClass_SectionHorScalePosition::QClass, 4, QStringLiteral("500")},
        {&TYClass_SectionHorScalePosition::QClass, 5, QStringLiteral("100")},
        {&TYClass_SectionHorScaleGraphic::QClass, 1, QStringLiteral("2")},
        {&TYClass_SectionHorScaleGraphic::QClass, 2, QStringLiteral("20")},
        {&TYClass_SectionHorScaleGraphic::QClass, 3, QString::number(shscales_rectangles)},
        {&TYClass_SectionHorScaleGraphic::QClass, 4, QStringLiteral("10")},
        {&TYClass_SectionHorScaleGraphic::QClass, 7, QStringLiteral("m")},
        {&TYClass_SectionGroundLevel::QClass, 1, QString::number(secglt_objectpoints)},
    };
    for (const TSceneDefault& row : rows) {
        SCOPED_TRACE(row.Class->ClassName().toStdString() + " ident " + std::to_string(row.Ident));
        QuarvoPtr<TY_Quarvo> fresh = TY_Quarvo::CreateRoot(*row.Class);
        EXPECT_EQ(fresh->GetPropertyValueVariant(row.Ident).ToString(), row.Expected);
        // Dropping the property before saving keeps its ident out of the bytes. Otherwise the load
        // would just read the stored value back and say nothing about the default.
        fresh->FreeObject(row.Ident);
        QuarvoPtr<TY_Quarvo> loaded = LoadedAs(*row.Class, Bytes(*fresh));
        EXPECT_EQ(loaded->GetPropertyValueVariant(row.Ident).ToString(), row.Expected);
    }
}

// Compares by position, so the order in which CheckDefaultScenes adds its scenes is part of what
// is fixed here, next to names, kinds and offsets.
TEST_F(SectionScenes, DefaultScenesComeInOrderAndOnlyIntoAnEmptySet)
{
    auto scenes = TY_Quarvo::CreateRoot<TYClass_SectionScenes>();
    scenes->CheckDefaultScenes();
    const std::vector<TYClass_SectionScene*> list = scenes->Scenes();
    ASSERT_EQ(list.size(), 4u);
    // The two depth scales share the text of resource 1214 and a blank, followed by 1017 for the
    // left one or 1019 for the right one. Reading the names from the resources keeps the case
    // independent of the language in use.
    const QString depth = GetResString(1214) + QLatin1Char(' ');
    struct TRow {
        QString Name;
        TYL_OType Kind;
        TSectionSceneObjectsType Objects;
        qint16 OffsetX, OffsetY;
    };
    // The offsets put the two depth scales on opposite sides: the left one at -400 and the right
    // one at 200. Both differ from the -300 that PrepareScene alone gives a depth scale for
    // ssot_user.
    const std::vector<TRow> expected = {
        {GetResString(1064), YLOT_DrawLog, ssot_user, 0, 0},
        {GetResString(1360), YLOT_DrawVarText, ssot_user, 0, -50},
        {depth + GetResString(1017), YLOT_DrawDepthScale, ssot_left, -400, 0},
        {depth + GetResString(1019), YLOT_DrawDepthScale, ssot_right, 200, 0},
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list[i]->SceneName(), expected[i].Name);
        EXPECT_EQ(list[i]->SceneObjectType(), expected[i].Kind);
        EXPECT_EQ(list[i]->SceneObjectsType(), expected[i].Objects);
        EXPECT_EQ(list[i]->OffsetX(), expected[i].OffsetX);
        EXPECT_EQ(list[i]->OffsetY(), expected[i].OffsetY);
        // Stops the case here when a scene has no element, because the next line dereferences it.
        ASSERT_TRUE(list[i]->SceneObject());
        EXPECT_EQ(list[i]->SceneObject()->SortID, 1);
    }

    // A set that holds a scene is the user's: nothing is added.
    auto one = TY_Quarvo::CreateRoot<TYClass_SectionScenes>();
    // One scene of any kind is enough to count as a filled set; it need not be one of the four
    // defaults.
    one->AddScene(QStringLiteral("mine"), YLOT_DrawWell, ssot_user);
    one->CheckDefaultScenes();
    ASSERT_EQ(one->Scenes().size(), 1u);
    EXPECT_EQ(one->Scenes()[0]->SceneName(), QStringLiteral("mine"));

    // The 3D view starts over with the log and the name.
    scenes->CheckDefaultScenesView3D();
    // The set held four scenes before the call. A count of 2 shows that they were removed first;
    // appending would have given 6.
    ASSERT_EQ(scenes->Scenes().size(), 2u);
    EXPECT_EQ(scenes->Scenes()[0]->SceneObjectType(), YLOT_DrawLog);
    EXPECT_EQ(scenes->Scenes()[1]->SceneObjectType(), YLOT_DrawVarText);
    EXPECT_EQ(scenes->Scenes()[1]->SceneName(), GetResString(1360));
}

// Scene IDs are searched from 1 upwards, so a gap is filled before a higher number is taken.
TEST_F(SectionScenes, FreeAndFoundSceneIDs)
{
    auto scenes = TY_Quarvo::CreateRoot<TYClass_SectionScenes>();
    EXPECT_EQ(scenes->GetFreeSceneID(), 1);
    // IDs 1, 2 and 4 leave 3 as the smallest free one, although 5 and above are free too.
    for (int id : {1, 2, 4})
        scenes->AddScene(QString::number(id), YLOT_DrawWell, ssot_user)->SetID(quint8(id));
    EXPECT_EQ(scenes->GetFreeSceneID(), 3);
    ASSERT_TRUE(scenes->FindSceneByID(4));
    EXPECT_EQ(scenes->FindSceneByID(4)->SceneName(), QStringLiteral("4"));
    EXPECT_EQ(scenes->FindSceneByID(3), nullptr);
    // Adds 3 and 5 to 50, which is 47 scenes, to the three already there, so all 50 IDs are taken.
    // These scenes have no element, which shows that the ID alone decides whether a number is in
    // use.
    for (int id = 3; id <= 50; ++id)
        if (id != 4) scenes->AddScene(QString(), YLOT_Null, ssot_user)->SetID(quint8(id));
    EXPECT_EQ(scenes->GetFreeSceneID(), -1);
}

// A new scene's objects type, size, offset and tree image all depend on its kind, and each row
// pins them together for one kind.
TEST_F(SectionScenes, PrepareSceneSetsEachKindsPlacement)
{
    // Given is what the caller passes and Objects is what the scene ends up with. The two differ
    // for kinds that fix their own place and ignore the caller's wish.
    struct TRow {
        TYL_OType Kind;
        TSectionSceneObjectsType Given, Objects;
        qint16 Wide, Height, OffsetX, OffsetY;
        qint32 Image;
    };
    // The ground level, the horizontal scale and the distance ruler become ssot_right whether
    // ssot_user or ssot_left was asked for. The symbol is the one kind here with a width of its
    // own, 20 by 20, raised or lowered by half its height through OffsetY -10.
    const std::vector<TRow> rows = {
        {YLOT_DrawLog, ssot_user, ssot_user, -1, 400, 0, 0, 23},
        {YLOT_DrawWell, ssot_left, ssot_left, -1, 400, 0, 0, 83},
        {YLOT_DrawDepthScale, ssot_user, ssot_user, -1, 400, -300, 0, 51},
        {YLOT_DrawVarText, ssot_user, ssot_user, -1, 400, 0, -50, 50},
        {YLOT_DrawPolyLine, ssot_user, ssot_right, -1, 400, 0, 0, 421},
        {YLOT_DrawSymbol, ssot_user, ssot_user, 20, 20, 0, -10, 19},
        {YLOT_DrawSectionHorScale, ssot_user, ssot_right, -1, 20, 0, 0, 6},
        {YLOT_DrawSectionObjectInfo, ssot_left, ssot_right, -1, 50, 0, 0, 407},
        {YLOT_DrawDataSequence, ssot_user, ssot_user, -1, 400, 0, 0, 57},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(int(row.Kind));
        auto scene = TY_Quarvo::CreateRoot<TYClass_SectionScene>();
        scene->PrepareScene(row.Kind, row.Given);
        EXPECT_EQ(scene->SceneObjectType(), row.Kind);
        EXPECT_EQ(scene->SceneObjectsType(), row.Objects);
        EXPECT_EQ(scene->UserWide(), row.Wide);
        EXPECT_EQ(scene->UserHeight(), row.Height);
        EXPECT_EQ(scene->OffsetX(), row.OffsetX);
        EXPECT_EQ(scene->OffsetY(), row.OffsetY);
        // The scene takes its image from the kind of its element, so this also fails when the kind
        // table and the prepared element do not match.
        EXPECT_EQ(scene->GetImageIndex(), row.Image);
    }
}

// Beyond the placement, PrepareScene also changes settings inside the element, which would
// otherwise keep the defaults of its own class.
TEST_F(SectionScenes, ElementSettingsOfNewScenes)
{
    // Only ssot_right turns the ticks to the right. ssot_user names no side and falls back to the
    // left orientation.
    for (auto [given, expected] : {std::pair{ssot_right, dsto_right}, std::pair{ssot_left, dsto_left},
                                   std::pair{ssot_user, dsto_left}}) {
        auto scene = TY_Quarvo::CreateRoot<TYClass_SectionScene>();
        scene->PrepareScene(YLOT_DrawDepthScale, given);
        auto* scale = QuarvoCast<TYClass_DepthScale>(scene->SceneObject());
        // The cast gives null when the scene holds an element of another class, so the case ends
        // here before the pointer is used.
        ASSERT_TRUE(scale);
        EXPECT_EQ(scale->Text()->TickOrientation(), expected);
        // The draw type and the three axis settings do not depend on the side, so they are
        // expected alike in each pass of the loop.
        EXPECT_EQ(scale->Graphic()->DrawType(), dsdt_rectangles);
        EXPECT_EQ(scale->Axis()->Direction(), dsc_absolute);
        EXPECT_TRUE(scale->Axis()->CrossSectionHeight());
        EXPECT_TRUE(scale->Axis()->UserRange());
    }

    auto symbol = TY_Quarvo::CreateRoot<TYClass_SectionScene>();
    symbol->PrepareScene(YLOT_DrawSymbol, ssot_user);
    auto* sym = QuarvoCast<TYClass_SectionSymbol>(symbol->SceneObject());
    ASSERT_TRUE(sym);
    EXPECT_EQ(sym->GraphicSymbol()->SymbolDefs()->Index(), 69);

    auto text = TY_Quarvo::CreateRoot<TYClass_SectionScene>();
    text->PrepareScene(YLOT_DrawVarText, ssot_user);
    auto* out = QuarvoCast<TYClass_TextOut>(text->SceneObject());
    ASSERT_TRUE(out);
    // The text is a macro and not a fixed name, so one scene can serve all the objects of the
    // section line.
    EXPECT_EQ(out->TextParams()->Text(), QStringLiteral("$LONGNAME$"));
    EXPECT_EQ(out->Font()->TextAlign(), 6);

    // A log prepared for a section starts without its depth texts, data texts and plasticity,
    // which a user can switch on again in the element's settings.
    auto log = TY_Quarvo::CreateRoot<TYClass_SectionScene>();
    log->PrepareScene(YLOT_DrawLog, ssot_user);
    auto* column = QuarvoCast<TYClass_Log>(log->SceneObject());
    ASSERT_TRUE(column);
    EXPECT_FALSE(column->LogText()->LogTextOptions()->DrawDepth());
    EXPECT_FALSE(column->LogText()->LogTextOptions()->DrawData());
    EXPECT_FALSE(column->LogGraphic()->LogSpecialElements()->LogPlasticity()->DrawPlasticity());
}

// An element that cannot be made is no error: the scene stays usable and simply holds none.
TEST_F(SectionScenes, UnknownOrUnregisteredKindLeavesTheSceneWithoutElement)
{
    // 99 is no kind; the report's class (45) is registered only by its own library.
    for (TYL_OType kind : {TYL_OType(99), YLOT_DrawReport}) {
        SCOPED_TRACE(int(kind));
        // If class 251 is in the registry, PrepareScene can build the report element and the
        // expectation below would not apply, so that row is passed over.
        if (kind == YLOT_DrawReport && QuarvoClassRegistry().GetQuarvoClass(251)) continue;
        auto scene = TY_Quarvo::CreateRoot<TYClass_SectionScene>();
        // The scene gets a log first, so the second call has to remove an existing element. With a
        // fresh scene the null check would hold even if PrepareScene did nothing.
        scene->PrepareScene(YLOT_DrawLog, ssot_user);
        scene->PrepareScene(kind, ssot_left);
        EXPECT_EQ(scene->SceneObject(), nullptr);
        EXPECT_EQ(scene->SceneObjectType(), YLOT_Null);
        EXPECT_EQ(scene->GetImageIndex(), 1);
        // The objects type is set before the element is made, and therefore it takes effect even
        // when no element results.
        EXPECT_EQ(scene->SceneObjectsType(), ssot_left);
    }
}

// Covers elements of several classes in one set, because each scene stores an element of any class
// and the loader has to pick the right one again.
TEST_F(SectionScenes, SceneSetComesBackEqualWithItsElements)
{
    auto scenes = TY_Quarvo::CreateRoot<TYClass_SectionScenes>();
    scenes->CheckDefaultScenes();
    // The ID is set away from the default 0, so the lookup after loading can only succeed if the
    // ID was really stored.
    scenes->AddScene(QStringLiteral("ruler"), YLOT_DrawSectionObjectInfo, ssot_user)->SetID(7);
    scenes->AddScene(QStringLiteral("scale"), YLOT_DrawSectionHorScale, ssot_user)->SetVisible(false);
    scenes->AddScene(QStringLiteral("ground"), YLOT_DrawPolyLine, ssot_user);
    auto loaded = Loaded<TYClass_SectionScenes>(Bytes(*scenes));
    EXPECT_TRUE(scenes->Compare_ClassIdenticalWith(loaded.get()));
    // Four default scenes and the three added ones.
    ASSERT_EQ(loaded->Scenes().size(), 7u);
    std::vector<TYL_OType> kinds;
    for (const TYClass_SectionScene* scene : loaded->Scenes())
        kinds.push_back(scene->SceneObjectType());
    EXPECT_EQ(kinds, (std::vector<TYL_OType>{YLOT_DrawLog, YLOT_DrawVarText, YLOT_DrawDepthScale,
                                             YLOT_DrawDepthScale, YLOT_DrawSectionObjectInfo,
                                             YLOT_DrawSectionHorScale, YLOT_DrawPolyLine}));
    EXPECT_EQ(loaded->FindSceneByID(7)->SceneName(), QStringLiteral("ruler"));
    // Index 5 is the horizontal scale: the defaults take 0 to 3 and the ruler 4. It is the one
    // scene saved as invisible.
    EXPECT_FALSE(loaded->Scenes()[5]->Visible());
    // Every scene has its objects node at run time, loaded or new.
    for (const TYClass_SectionScene* scene : loaded->Scenes())
        EXPECT_TRUE(scene->SectionSceneObjects());
}

TEST_F(SectionScenes, SectionSymbolNeverScalesRotatedSymbols)
{
    auto symbol = TY_Quarvo::CreateRoot<TYClass_SectionSymbol>();
    EXPECT_FALSE(symbol->GraphicSymbol()->SymbolDefs()->ScaleRotatedSymbol());
    // Puts true into the saved bytes. The load then has a stored value to override, which
    // AfterCreateOrLoad does once the object has been read.
    symbol->GraphicSymbol()->SymbolDefs()->SetScaleRotatedSymbol(true);
    auto loaded = Loaded<TYClass_SectionSymbol>(Bytes(*symbol));
    EXPECT_FALSE(loaded->GraphicSymbol()->SymbolDefs()->ScaleRotatedSymbol());
}

}  // namespace

namespace {

// A scene accepts a paste for its element and not for itself, so what may be pasted changes with
// the element it currently holds.
TEST_F(SectionScenes, OnlyTheElementsOwnClassPastesOntoAScene)
{
    auto scene = TY_Quarvo::CreateRoot<TYClass_SectionScene>();
    scene->PrepareScene(YLOT_DrawLog, ssot_user);
    const QByteArray before = GraphicsLogsTest::Bytes(*scene);

    // A font onto a log scene: not offered, and forced through it changes nothing.
    TY_Quarvo::TTY_ClipboardInfo info;
    scene->GetClipboardInfo(&TYClass_Font::QClass, info);
    EXPECT_FALSE(info.ClipboardInfo.Contains(TY_Quarvo::tclpo_PasteClass));
    auto font = TY_Quarvo::CreateRoot<TYClass_Font>();
    font->SetFontSize(77);
    // Calls the paste directly although it was not offered. The class must therefore be checked in
    // the paste itself, not only in GetClipboardInfo.
    scene->ExecutePasteFromClipboard(font.get(), TY_Quarvo::tclpo_PasteClass);
    EXPECT_EQ(GraphicsLogsTest::Bytes(*scene), before);

    // A log replaces the element's contents.
    auto log = TY_Quarvo::CreateRoot<TYClass_Log>();
    // A log prepared for a section has its depth texts off. Setting them on here makes the pasted
    // contents distinguishable from the old ones.
    log->LogText()->LogTextOptions()->SetDrawDepth(true);
    scene->GetClipboardInfo(&TYClass_Log::QClass, info);
    EXPECT_TRUE(info.ClipboardInfo.Contains(TY_Quarvo::tclpo_PasteClass));
    // The name offered is that of the scene's base, TQuarvoScene<2, 4314>, and not the name of the
    // log on the clipboard.
    EXPECT_EQ(info.ItemClassName, GetResString(4314));
    EXPECT_EQ(info.ClassChangeMsg, 203);
    scene->ExecutePasteFromClipboard(log.get(), TY_Quarvo::tclpo_PasteClass);
    EXPECT_TRUE(QuarvoCast<TYClass_Log>(scene->SceneObject())->LogText()->LogTextOptions()->DrawDepth());
    EXPECT_EQ(scene->SceneObjectType(), YLOT_DrawLog);

    // The set and the objects node are not copied.
    auto scenes = TY_Quarvo::CreateRoot<TYClass_SectionScenes>();
    scenes->GetClipboardInfo(nullptr, info);
    EXPECT_FALSE(info.ClipboardInfo.Contains(TY_Quarvo::tclpo_CopyClass));
    scene->SectionSceneObjects()->GetClipboardInfo(nullptr, info);
    EXPECT_FALSE(info.ClipboardInfo.Contains(TY_Quarvo::tclpo_CopyClass));
}

}  // namespace

// ---- Scenario files -------------------------------------------------------------------------

namespace {

// The offset of the version bytes: old class ID, identifier, then Hi and Lo.
qint64 VersionAt(const QByteArray& Bytes)
{
    // Reads past the fields before the version instead of using a fixed number, since the
    // identifier is a string of its own length. The returned offset is that of Hi, and Lo is the
    // byte after it.
    TQuarvoStream s(Bytes);
    TSReader r(s);
    r.ReadInt16();
    r.ReadAnsiString();
    return s.Position();
}

// The error of the load: its ID, and for a re-raised one (1631 with the
// cause below it) 1631 when that line is among its lines; 0 without error.
quint16 LoadError(TY_Quarvo& Target, const QByteArray& Bytes)
{
    // Only the program's own error is turned into a number. Any other exception leaves the
    // function and fails the calling case.
    try {
        TQuarvoStream stream(Bytes);
        Target.LoadQuarvoClassFromStream(stream);
    } catch (const EQuarvoError& e) {
        // This test has to come before the plain ID is returned, because a re-raised error may
        // carry the ID of its cause.
        if (e.Errors().contains(GetResString(1631))) return 1631;
        return e.GDError();
    }
    return 0;
}

// Checks the raw header fields as well as the round trip, since a writer and a reader that changed
// together would still agree with each other.
TEST_F(SectionScenes, ScenarioFileIsWrittenWithItsHeaderAndLoadsEqual)
{
    auto scenes = TY_Quarvo::CreateRoot<TYClass_SectionScenes>();
    scenes->CheckDefaultScenes();
    // The section sign lies outside ASCII, so a name that lost its wide characters on the way
    // would no longer compare equal.
    scenes->Scenes()[1]->SetSceneName(QStringLiteral("Name \u00a7 1"));
    const QByteArray bytes = Bytes(*scenes);
    {
        TQuarvoStream s(bytes);
        TSReader r(s);
        EXPECT_EQ(r.ReadInt16(), 3101);
        EXPECT_EQ(QString::fromLatin1(r.ReadAnsiString()), QStringLiteral("Quarvo20-SSCENE"));
        // The version is written as two bytes, Hi and then Lo, so 0 and 18 stand for version 0.18.
        EXPECT_EQ(r.ReadByte(), 0);
        EXPECT_EQ(r.ReadByte(), 18);
    }
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("scenes.YSZ"));
    scenes->SaveQuarvoClassToFile(file);
    auto loaded = TY_Quarvo::CreateRoot<TYClass_SectionScenes>();
    loaded->LoadQuarvoClassFromFile(file, true);
    EXPECT_TRUE(scenes->Compare_ClassIdenticalWith(loaded.get()));
}

// Files of version 0.16 hold single-byte texts, so the reader has to switch the stream string
// encoding while it loads and put it back afterwards.
TEST_F(SectionScenes, ScenarioFileOfVersion16ReadsAnsiTextsAndRestoresTheStringMode)
{
    auto scenes = TY_Quarvo::CreateRoot<TYClass_SectionScenes>();
    scenes->AddScene(QStringLiteral("\u00a7 Log"), YLOT_DrawLog, ssot_user);
    const QByteArray v16 = ToAnsiForm(Bytes(*scenes));
    // Makes sure the conversion took place: the section sign must be the single byte A7. Without
    // it the case could pass on bytes that still hold wide texts.
    ASSERT_TRUE(v16.contains(QByteArray("\xA7 Log")));
    // Two starting values are needed. With UTF-16 alone, a reader that always ended by setting
    // UTF-16 would look as if it restored the caller's setting.
    for (TStreamStringEncoding before : {sse_UTF16, sse_Cyrillic}) {
        SetStreamStringEncoding(before);
        auto loaded = TY_Quarvo::CreateRoot<TYClass_SectionScenes>();
        EXPECT_EQ(LoadError(*loaded, v16), 0);
        // Back to the usual encoding before the results are compared, so that the comparison does
        // not depend on the value under test.
        SetStreamStringEncoding(sse_UTF16);
        ASSERT_EQ(loaded->Scenes().size(), 1u);
        EXPECT_EQ(loaded->Scenes()[0]->SceneName(), QStringLiteral("\u00a7 Log"));
        EXPECT_TRUE(scenes->Compare_ClassIdenticalWith(loaded.get()));
        // The line that reset the encoding wiped out what the first load left behind, so the set
        // is loaded once more just to see whether the caller's value returns.
        SetStreamStringEncoding(before);
        LoadError(*loaded, v16);
        EXPECT_EQ(StreamStringEncoding(), before);
    }
    // The loop ends with the Cyrillic setting active, which would otherwise carry over into the
    // cases run after this one.
    SetStreamStringEncoding(sse_UTF16);
}

// A load either takes over the whole file or nothing, whichever stage it fails at: the identifier,
// the version, the older reader or the contents.
TEST_F(SectionScenes, RefusedScenarioFilesLeaveTheSetUnchanged)
{
    // The file holds one well scene while the target gets the four defaults, so even a partly
    // applied load would show in the target's bytes.
    auto source = TY_Quarvo::CreateRoot<TYClass_SectionScenes>();
    source->AddScene(QStringLiteral("other"), YLOT_DrawWell, ssot_user);
    const QByteArray good = Bytes(*source);
    const qint64 at = VersionAt(good);

    QByteArray otherID = good;
    // Both identifiers have 15 characters, so nothing else in the file moves and the load can fail
    // on the identifier alone.
    otherID.replace(QByteArray("Quarvo20-SSCENE"), QByteArray("Quarvo20-PSCENE"));
    QByteArray newer = good;
    // The byte at the offset is Hi and the next one is Lo, so only the 18 becomes 19.
    newer[at + 1] = char(19);
    QByteArray legacy = good;
    // Version 0.15 belongs to the older generation and is handed to the installed converter
    // instead of being read as a normal set.
    legacy[at + 1] = char(15);
    // The header stays intact and only the last three bytes are missing. The failure therefore
    // comes late, after most of the contents have been read.
    const QByteArray truncated = good.left(good.size() - 3);

    struct TRow {
        const char* Case;
        QByteArray Bytes;
        quint16 Error;
    };
    const std::vector<TRow> rows = {
        {"another identifier", otherID, 1633},
        {"version 0.19", newer, 1634},
        // No converter of the older generation is installed yet.
        {"version 0.15", legacy, 1631},
        {"truncated", truncated, 1631},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Case);
        auto target = TY_Quarvo::CreateRoot<TYClass_SectionScenes>();
        target->CheckDefaultScenes();
        const QByteArray before = Bytes(*target);
        EXPECT_EQ(LoadError(*target, row.Bytes), row.Error);
        EXPECT_EQ(Bytes(*target), before);
        // A load that fails must restore the encoding too, not only one that succeeds.
        EXPECT_EQ(StreamStringEncoding(), sse_UTF16);
    }
}

}  // namespace

// ---- Owners and libraries -----------------------------------------------------------------

class TYTest_SceneOwner : public TY_Quarvo, public IQuarvoSceneProducer {
    // A minimal owner of a scene set that records which scenes it is told about. It needs the
    // producer interface because that is how a scene reaches its owner.
    QUARVO_CLASS(TYTest_SceneOwner, TY_Quarvo)
public:
    void InitProperties() override
    {
        inherited::InitProperties();
        // The set is created as child 1; Scenes() fetches it under the same number, so the two
        // must be changed together.
        InitQuarvoClass<TYClass_SectionScenes>(1);
    }
    TYClass_SectionScenes* Scenes() const { return QuarvoCast<TYClass_SectionScenes>(GetChild(1)); }
    void SceneAdded(TY_Quarvo& Scene) override { Added.push_back(&Scene); }
    void BeforeDeleteScene(TY_Quarvo&, bool&) override {}
    // Plain pointers to scenes that belong to the set. They are valid only as long as the scene
    // stays in it.
    std::vector<TY_Quarvo*> Added;
};
QUARVO_CLASS_IMPL(TYTest_SceneOwner)

namespace {

TEST_F(SectionScenes, TheOwningProducerIsToldOfAUserAddedScene)
{
    auto owner = TY_Quarvo::CreateRoot<TYTest_SceneOwner>();
    TYClass_SectionScene* scene = owner->Scenes()->AddScene(QStringLiteral("s"), YLOT_DrawWell, ssot_user);
    // AddScene by itself reports nothing. The owner hears of a scene only through
    // AfterUserAddCollectionItem, so scenes added by the program stay silent.
    EXPECT_TRUE(owner->Added.empty());
    scene->AfterUserAddCollectionItem();
    ASSERT_EQ(owner->Added.size(), 1u);
    EXPECT_EQ(owner->Added[0], scene);
    // The producer is found although it is not the scene's direct owner: the set lies between the
    // two.
    EXPECT_EQ(FindSceneProducer(*scene), owner.get());
    auto alone = TY_Quarvo::CreateRoot<TYClass_SectionScene>();
    EXPECT_EQ(FindSceneProducer(*alone), nullptr);
    // Nothing is compared here. The call only has to return normally when there is no producer to
    // tell.
    alone->AfterUserAddCollectionItem();
}

// The answer depends on the contents of a diagram, not on its kind: an empty one needs no object.
TEST_F(SectionScenes, ObjectLinkOnlyForMeasurementSeriesReportsAndCharts)
{
    auto scenes = TY_Quarvo::CreateRoot<TYClass_SectionScenes>();
    scenes->CheckDefaultScenes();
    scenes->AddScene(QStringLiteral("d"), YLOT_DrawDataSequence, ssot_user);
    // Five scenes, among them a diagram without series, and none of them needs the object's data.
    EXPECT_FALSE(scenes->RequiresObjectLink());
    EXPECT_FALSE(scenes->Scenes().back()->RequiresObjectLink());

    // A series of measurement samples links the scene to the object's data.
    auto* diagram = QuarvoCast<TYClass_DataSeq>(scenes->Scenes().back()->SceneObject());
    ASSERT_TRUE(diagram);
    auto* serie = diagram->Series()->AddClassToCollection<TYClass_DataSeqSerie>();
    // The prefix of the parameter name is what marks the series as measurement data; the rest, PH,
    // is just the parameter's own name.
    serie->ParamDef()->SetParamName(QLatin1String(kDataSeqPrefixMESSamples) + QStringLiteral("PH"));
    EXPECT_TRUE(scenes->Scenes().back()->RequiresObjectLink());
    // One such scene is enough for the whole set to need the link.
    EXPECT_TRUE(scenes->RequiresObjectLink());
}

TEST_F(SectionScenes, LibrariesOfAScenesLoadedOffTheInterfaceThreadWaitForIt)
{
    auto scene = TY_Quarvo::CreateRoot<TYClass_SectionScene>();
    scene->PrepareScene(YLOT_DrawSymbol, ssot_user);
    std::thread worker([&] { scene->LoadSgnSymTabs(); });
    // Waiting for the thread before the flag is read keeps the two threads from touching the scene
    // at the same time.
    worker.join();
    EXPECT_TRUE(scene->SgnSymTabsPending());
    // Runs on the test's own thread, which here plays the interface thread, so the waiting load
    // can be carried out and the flag falls.
    scene->EnsureSgnSymTabs();
    EXPECT_FALSE(scene->SgnSymTabsPending());
}

TEST_F(SectionScenes, RulersScalesAndLegendsHaveFramesOfTheirOwn)
{
    struct TRow {
        TYL_OType Kind;
        const TY_ClassInfo* Frame;
    };
    // The log stands for the kinds without a frame of their own, for which the scene's own class
    // is returned. Addresses are compared because each class has one QClass object.
    for (const TRow& row : {TRow{YLOT_DrawSectionObjectInfo, &TYFrame_SectionSceneObjectInfo::QClass},
                            TRow{YLOT_DrawSectionHorScale, &TYFrame_SectionSceneHorScale::QClass},
                            TRow{YLOT_DrawLog, &TYClass_SectionScene::QClass}}) {
        SCOPED_TRACE(int(row.Kind));
        auto scene = TY_Quarvo::CreateRoot<TYClass_SectionScene>();
        scene->PrepareScene(row.Kind, ssot_user);
        EXPECT_EQ(&scene->GetFrameClass(nullptr), row.Frame);
    }
}

}  // namespace

// ---- Stored elements of later libraries, the tree and the scenario dialogs ----------

namespace {

// A scene holding an element of the chart (310) or report (251) parameters,
// which come with later libraries, as a loaded file holds it.
QByteArray SceneSetWithKeptElement(quint16 ClassID)
{
    auto scenes = TY_Quarvo::CreateRoot<TYClass_SectionScenes>();
    // YLOT_Null gives a scene without element, so the element made by hand below is the only one
    // it ever holds.
    TYClass_SectionScene* scene = scenes->AddScene(QStringLiteral("chart"), YLOT_Null, ssot_user);
    scene->SetID(7);
    // This class keeps an element whose real class is not registered: it holds the stored class ID
    // and the properties as they were read.
    QuarvoPtr<TY_Quarvo> p = TY_Quarvo::CreateRoot(TY_QuarvoLoaded::QClass);
    auto* node = static_cast<TY_QuarvoLoaded*>(p.get());
    // The ID under which the element is saved, so the bytes look as if the real chart or report
    // class had written them.
    node->LoadedQuarvoClassID = ClassID;
    auto value = TY_Property::CreateProperty(ptString, 1);
    value->SetVariantValue(TY_Variant(QStringLiteral("chart definition")));
    node->Insert(std::move(value));
    // Ownership passes to the scene here, so neither p nor the raw pointer node is used after this
    // line.
    scene->SetSceneObject(std::move(p));
    TQuarvoStream stream;
    scenes->SaveQuarvoClassToStream(stream);
    return stream.Bytes();
}

TEST_F(SectionScenes, AStoredChartOrReportElementIsKeptWholeAndWrittenBack)
{
    const std::pair<quint16, TYL_OType> kinds[] = {{310, YLOT_DrawYDChart}, {251, YLOT_DrawReport}};
    for (const auto& [classID, kind] : kinds) {
        SCOPED_TRACE(classID);
        const QByteArray stored = SceneSetWithKeptElement(classID);
        auto loaded = Loaded<TYClass_SectionScenes>(stored);
        ASSERT_EQ(loaded->Scenes().size(), 1u);
        TYClass_SectionScene* scene = loaded->Scenes()[0];
        ASSERT_NE(scene->SceneObject(), nullptr);
        EXPECT_EQ(scene->SceneObject()->GetPVString(1), QStringLiteral("chart definition"));
        // The kind is found through the stored class ID, 310 or 251, as the object itself is only
        // the general keeper class.
        EXPECT_EQ(scene->SceneObjectType(), kind);
        EXPECT_EQ(scene->GetImageIndex(), FindSectionSceneKind(kind)->Image);
        EXPECT_TRUE(scene->RequiresObjectLink());
        // Saved again byte for byte, and so is a copy.
        EXPECT_EQ(Bytes(*loaded), stored);
        // A copy has to carry the kept properties and the class ID along, or copying a section
        // would silently lose its chart.
        EXPECT_EQ(Bytes(*loaded->CreateRootClassCopy()), stored);
        // Nothing of it is offered for editing.
        EXPECT_EQ(scene->TreeChildren(), (TLogTreeChildren{{scene->SectionSceneObjects(), true}}));
    }
}

TEST_F(SectionScenes, TreeChildrenFollowTheElementKind)
{
    auto scenes = TY_Quarvo::CreateRoot<TYClass_SectionScenes>();
    const auto children = [&](TYL_OType Kind, TSectionSceneObjectsType Objects) {
        // Each call appends another scene to the same set. The set keeps them all alive, so the
        // child pointers returned remain valid while their names are read.
        return scenes->AddScene(QStringLiteral("s"), Kind, Objects)->TreeChildren();
    };
    // Turns the children into comparable texts. A star marks a leaf, so TYClass_Font* is a font
    // node that shows no children of its own.
    auto ids = [](const TLogTreeChildren& Children) {
        QStringList out;
        for (const TLogTreeChild& c : Children)
            out << c.Child->ClassType().ClassName() + (c.Leaf ? QStringLiteral("*") : QString());
        return out;
    };
    const struct {
        TYL_OType Kind;
        TSectionSceneObjectsType Objects;
        QStringList Expected;
    } rows[] = {
        {YLOT_DrawLog, ssot_left, {"TYClass_LogDataSource", "TYClass_LogGraphic", "TYClass_LogText"}},
        {YLOT_DrawDepthScale,
         ssot_user,
         {"TYClass_DepthScaleAxis", "TYClass_DepthScaleText", "TYClass_DepthScaleGraphic",
          "TYClass_SectionSceneObjects*"}},
        {YLOT_DrawVarText, ssot_left, {"TYClass_TextParams*", "TYClass_Font*", "TYClass_TextFrame*"}},
        {YLOT_DrawDataSequence,
         ssot_left,
         {"TYClass_DataSeqDrawSeries", "TYClass_ValueAxis", "TYClass_DepthAxis", "TYClass_DataSeqLayout"}},
        {YLOT_DrawWell,
         ssot_left,
         {"TYClass_WellHorScale", "TYClass_WellSourceOptions", "TYClass_WellGraphicOptions",
          "TYClass_WellText", "TYClass_Piezometers"}},
        {YLOT_DrawSymbol, ssot_left, {"TYClass_SingleSymbol*", "TYClass_SignOutLine*"}},
        // The ground level and the horizontal scale always stand at the right end.
        {YLOT_DrawPolyLine, ssot_user, {"TYClass_Line*", "TYClass_PolyCurve*"}},
        {YLOT_DrawSectionHorScale, ssot_user, {"TYClass_SectionHorScaleGraphic"}},
        {YLOT_DrawSectionObjectInfo,
         ssot_user,
         {"TYClass_SectionObjectInfoOptions*", "TYClass_Font*", "TYClass_SignOutLine*"}},
        {YLOT_Null, ssot_user, {"TYClass_SectionSceneObjects*"}},
        {YLOT_Null, ssot_left, {}},
    };
    // The objects node follows the type the scene ends up with. The ground level asked for with
    // ssot_user has become ssot_right and so has none, while YLOT_Null with ssot_user shows only
    // that node.
    for (const auto& row : rows)
        EXPECT_EQ(ids(children(row.Kind, row.Objects)), row.Expected) << int(row.Kind);
    // The horizontal scale's graphic shows its line and font.
    TYClass_SectionScene* scale = scenes->AddScene(QStringLiteral("h"), YLOT_DrawSectionHorScale, ssot_user);
    // The graphic is no leaf, so its own children are fetched from it in a second step. The
    // scale's position object does not appear among the scene's nodes at all.
    EXPECT_EQ(ids(SortedLogTreeChildren(*scale->TreeChildren()[0].Child)),
              (QStringList{"TYClass_Line", "TYClass_Font"}));
}

// The dialogs go through the program's file dialog (the UI bridge), which
// the test answers with the file it chose.
TEST_F(SectionScenes, ScenarioDialogsSaveAndLoadTheChosenFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("mine.YSZ"));
    TQuarvoUIBridge& bridge = QuarvoUIBridge();
    // Records filter and remembered folder name of each question, joined by #, to show what the
    // dialogs were asked with.
    QStringList asked;
    // The callbacks hold this variable by reference, so changing it later steers their next
    // answer. An empty text plays the user's cancel.
    QString chosen = file;
    bridge.UIOnGetSaveFileName = [&](const QString& Filter, QString& FileName, const QString& Key, bool) {
        asked << Filter + u'#' + Key;
        FileName = chosen;
        return !chosen.isEmpty();
    };
    bridge.UIOnGetOpenFileName = [&](const QString& Filters, QString& FileName, const QString& Key) {
        asked << Filters + u'#' + Key;
        FileName = chosen;
        return !chosen.isEmpty();
    };
    auto scenes = TY_Quarvo::CreateRoot<TYClass_SectionScenes>();
    scenes->CheckDefaultScenes();
    scenes->Scenes()[0]->SetSceneName(QStringLiteral("Kept"));
    EXPECT_TRUE(scenes->SaveToScenarioFile());
    ASSERT_TRUE(QFileInfo::exists(file));

    auto other = TY_Quarvo::CreateRoot<TYClass_SectionScenes>();
    // Gives the set contents of its own, so equality after the load also shows that the old scene
    // was replaced and not kept beside the new ones.
    other->AddScene(QStringLiteral("before"), YLOT_DrawWell, ssot_user);
    EXPECT_TRUE(other->LoadFromScenarioFile());
    EXPECT_TRUE(other->Compare_ClassIdenticalWith(scenes.get()));
    const QString expected = GetResString(1359) + QStringLiteral("#SectionScenes");
    EXPECT_EQ(asked, (QStringList{expected, expected}));

    // A site plan's set asks with its own filter.
    asked.clear();
    // The same set is saved with another filter: the filter comes from the parameter and not from
    // the set's class, while the folder name stays the same.
    EXPECT_TRUE(SaveSceneSetToScenarioFile(*scenes, kSitePlanScenarioFilterRes));
    EXPECT_EQ(asked, (QStringList{GetResString(1475) + QStringLiteral("#SectionScenes")}));

    // Cancelled: nothing written or read.
    chosen.clear();
    // The file on disk still says Kept. If the cancelled load read it after all, the name would
    // change back.
    scenes->Scenes()[0]->SetSceneName(QStringLiteral("Changed"));
    EXPECT_FALSE(scenes->SaveToScenarioFile());
    EXPECT_FALSE(scenes->LoadFromScenarioFile());
    EXPECT_EQ(scenes->Scenes()[0]->SceneName(), QStringLiteral("Changed"));

    // A file of another kind is refused and the set stays.
    QFile wrong(dir.filePath(QStringLiteral("wrong.YSZ")));
    ASSERT_TRUE(wrong.open(QIODevice::WriteOnly));
    // Forty equal bytes give 0x7878, or 30840, as the first 16-bit number, which is not the class
    // ID 3101 a scenario file starts with.
    wrong.write(QByteArray(40, 'x'));
    // Closing writes the buffered bytes to disk before the load opens the same file.
    wrong.close();
    chosen = wrong.fileName();
    EXPECT_THROW(scenes->LoadFromScenarioFile(), EQuarvoError);
    EXPECT_EQ(scenes->Scenes()[0]->SceneName(), QStringLiteral("Changed"));

    // Without the program's dialogs nothing happens.
    bridge.UIOnGetSaveFileName = nullptr;
    bridge.UIOnGetOpenFileName = nullptr;
    EXPECT_FALSE(scenes->SaveToScenarioFile());
    EXPECT_FALSE(scenes->LoadFromScenarioFile());
}

}  // namespace
