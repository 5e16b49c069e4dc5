/*
 * Builds small sections in memory, calls one operation at a time and compares the resulting state.
 * Two fixtures split the work: one makes its own class registrations and runs checks over the
 * section classes as a group, the other works on the ready Section and the AddObject helper that
 * its base supplies. The later cases share two signals: WorkStarted decides what a section offers,
 * and RequestedRebuilds lists the rebuilds it asked for, in order. Cases about the surrounding
 * document use a graphic subclass that records its renumbering. The order of calls inside a case
 * matters, since many checks read what an earlier step left behind.
 */
#include "core/EQuarvoError.h"
#include "core/testsupport/QuarvoClassChecks.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "foundation/helpers/Quarvo_SystemUtils.h"
#include "graphics/basic/TYClass_PageParams.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/logs/section/SectionTestFixture_test.h"
#include "graphics/logs/section/TYClass_SectionLayerInfos.h"

// A graphic that notes the wait cursor while it renumbers, and can fail.
class TYTestSection_Graphic : public TYClass_Graphic {
    QUARVO_CLASS(TYTestSection_Graphic, TYClass_Graphic)

public:
    // The depth is noted before the possible throw, so a failing call leaves its entry too. A call
    // that does not fail goes on to the real renumbering of the base class.
    void RenumberElements() override
    {
        CursorDepths << WaitCursorDepth();
        if (Fail) throw EQuarvoError::CreateStr(QStringLiteral("renumbering failed"));
        TYClass_Graphic::RenumberElements();
    }
    // One entry per call, so the length of the list also tells how often the graphic was
    // renumbered.
    QList<int> CursorDepths;
    bool Fail = false;
};
QUARVO_CLASS_IMPL(TYTestSection_Graphic)

namespace {

// Adds nothing to SectionTest; it only gives the cases below a suite name of their own.
class SectionModel : public SectionTest {};

// The graphics libraries register in the graphics group, which the core's
// checks do not make again: here they go with the core group.
void RegisterSectionClassesForTheChecks()
{
    RegisterQuarvoGraphicsElementClasses();
    RegisterQuarvoGraphicsStandardElementClasses();
    RegisterQuarvoGraphicsDocumentClasses();
    RegisterQuarvoGraphicsLogsClasses();
    RegisterQuarvoGraphicsLogsSectionClasses();
}

// Stands apart from SectionTest because it chooses its own set of registrations, with the section
// classes placed in the core group.
class SectionClassChecks : public ::testing::Test {
protected:
    // Members are constructed before this body runs, so Registry and Texts are both in place when
    // the first registration is added.
    SectionClassChecks()
    {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoDatabaseClassRegistration();
        AddQuarvoGisClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        AddQuarvoDictionariesClassRegistration();
        AddQuarvoObjectsClassRegistration();
        AddQuarvoQueriesClassRegistration();
        AddQuarvoGraphicsBasicClassRegistration();
        // Has to be added before RegisterQuarvoCoreClasses is called below, so that the section
        // classes already belong to the core group by then.
        AddQuarvoClassRegistration(qcg_Core, &RegisterSectionClassesForTheChecks);
        RegisterQuarvoCoreClasses();
    }
    ScopedClassRegistry Registry;
    TestResourceTable Texts;
};

TEST_F(SectionClassChecks, EveryClassIsBoundDeclaredAndSurvivesEveryForm)
{
    // The helpers return the problems they find as a list. Comparing with an empty list makes a
    // failure print the offending entries instead of a bare false.
    EXPECT_EQ(QuarvoClassIDMismatches(), QStringList());
    const std::vector<TY_ClassInfo*> classes =
        ClassesOfRegistration(&RegisterQuarvoGraphicsLogsSectionClasses);
    // A lower bound lets new classes join without a change here. It also keeps the two checks
    // below from passing on an empty set of classes, where no failure could be found.
    EXPECT_GE(classes.size(), 12u);
    EXPECT_EQ(QuarvoItemListDisagreements(classes), QStringList());
    EXPECT_EQ(QuarvoRoundTripFailures(classes), QStringList());
}

// A section with objects, points, scenes and changed parameters comes back
// equal through the binary, XML and JSON forms.
TEST_F(SectionModel, AFilledSectionComesBackEqualThroughBinaryXMLAndJSON)
{
    Section->SetSectionName(QStringLiteral("A-A'"));
    // The fractions .25 and .5 are exact in binary, so the values have no rounding of their own
    // before they go through the text forms.
    TYClass_SectionObject* o = AddObject(3500000.25, 5600000.5);
    o->SetEPSG(31467);
    o->SetPositionType(spt_direct);
    // Only X is set; Y stays at 0, which is why the loaded position is expected to be (-40, 0).
    o->ScenePositions()->PositionNeed(2)->SetX(-40);
    o->SceneIDs()->AddID(2);
    // AddPoint takes Y before X, the reverse of AddObject. This point carries the location and
    // project of the object, while the next one has location -1 and stands for no object.
    Section->SectionPoints()->AddPoint(0, 0, o->LocationID(), o->ProjectID(), o->YCoord(), o->XCoord());
    Section->SectionPoints()->AddPoint(0, 0, -1, QString(), 5600100, 3500100);
    Section->SectionParams()->SetCoordinateHandlingMode(chm_Meridian9);
    Section->SectionParams()->SetGroundLevelScale(250);

    const QByteArray bytes = Bytes(*Section);
    QuarvoPtr<TYClass_Section> binary = Loaded<TYClass_Section>(bytes);
    EXPECT_TRUE(Section->Compare_ClassIdenticalWith(binary.get()));
    // Single values are read back as well, because a comparison of whole objects would not notice
    // a property that it leaves out itself.
    EXPECT_EQ(binary->SectionParams()->CoordinateHandlingMode(), chm_Meridian9);
    EXPECT_EQ(binary->SectionObjects()->ObjectAt(0)->ScenePositions()->GetPosition(2), QPoint(-40, 0));

    QuarvoPtr<TYClass_Section> xml = TY_Quarvo::CreateRoot<TYClass_Section>();
    xml->LoadFromClassXMLString(Section->SaveToClassXMLString());
    EXPECT_TRUE(Section->Compare_ClassIdenticalWith(xml.get()));
    QuarvoPtr<TYClass_Section> json = TY_Quarvo::CreateRoot<TYClass_Section>();
    json->LoadFromClassJSONString(Section->SaveToClassJSONString());
    EXPECT_TRUE(Section->Compare_ClassIdenticalWith(json.get()));
}

// One row per default of a new object.
TEST_F(SectionModel, DefaultsOfNewObjects)
{
    struct Row {
        const TY_ClassInfo* Class;
        // The number under which GetPropertyValueVariant finds the property. The value is compared
        // as text, so one table serves properties of different types.
        quint8 Ident;
        QString Expected;
    };
    const std::vector<Row> rows = {
        {&TYClass_SectionObject::QClass, 13, QStringLiteral("-1")},
        {&TYClass_SectionObject::QClass, 14, QStringLiteral("0")},
        {&TYClass_SectionObject::QClass, 16, QStringLiteral("0")},
        {&TYClass_SectionPoint::QClass, 4, QStringLiteral("-1")},
        {&TYClass_SectionParams::QClass, 2, QStringLiteral("1000")},
        {&TYClass_SectionParams::QClass, 3, QStringLiteral("0")},
        {&TYClass_SectionParams::QClass, 4, QStringLiteral("500")},
        {&TYClass_SectionParams::QClass, 5, QStringLiteral("500")},
        {&TYClass_SectionParams::QClass, 10, QStringLiteral("1")},
        {&TYClass_SectionParams::QClass, 11, QStringLiteral("1")},
        {&TYClass_SectionParams::QClass, 12, QStringLiteral("0")},
        {&TYClass_SectionParams::QClass, 13, QStringLiteral("1")},
        {&TYClass_SectionParams::QClass, 16, QStringLiteral("100")},
        {&TYClass_SectionParams::QClass, 19, QStringLiteral("0")},
        {&TYClass_SectionParams::QClass, 20, QStringLiteral("0")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Class->ClassName().toStdString() + " ident " + std::to_string(row.Ident));
        // Each row makes its own object, so what is read is the state right after creation and not
        // something left by an earlier row.
        QuarvoPtr<TY_Quarvo> fresh = TY_Quarvo::CreateRoot(*row.Class);
        EXPECT_EQ(fresh->GetPropertyValueVariant(row.Ident).ToString(), row.Expected);
    }
    // A new section gets the default scenes.
    EXPECT_EQ(Section->SectionScenes()->Scenes().size(), 4u);
    EXPECT_EQ(Section->GetUserClassName(), GetResString(2382));
}

// Streams written before the mode existed carry only the meridian.
TEST_F(SectionModel, ALegacyMeridianBecomesTheModeAndAnUnknownOneIsDropped)
{
    struct Row {
        double Meridian;
        TCoordinateHandlingMode Mode;
        double MeridianAfter;
    };
    // A meridian with a mode of its own is kept: 9 gives chm_Meridian9 and stays 9. One without,
    // such as 7, gives chm_None and is set back to 0, so mode and meridian agree after loading.
    const std::vector<Row> rows = {
        {9, chm_Meridian9, 9},    {6, chm_Meridian6, 6}, {12, chm_Meridian12, 12},
        {15, chm_Meridian15, 15}, {7, chm_None, 0},      {0, chm_None, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Meridian);
        QuarvoPtr<TYClass_SectionParams> old = TY_Quarvo::CreateRoot<TYClass_SectionParams>();
        old->SetMeridian(row.Meridian);
        // Properties 19 and 20 are freed after the meridian is set and before the bytes are
        // written; with them in the stream, the conversion from the bare meridian would not be
        // exercised.
        old->FreeObject(19);
        old->FreeObject(20);
        QuarvoPtr<TYClass_SectionParams> loaded = Loaded<TYClass_SectionParams>(Bytes(*old));
        EXPECT_EQ(loaded->CoordinateHandlingMode(), row.Mode);
        EXPECT_EQ(loaded->Meridian(), row.MeridianAfter);
    }
    // A stream with the mode keeps it as stored.
    QuarvoPtr<TYClass_SectionParams> current = TY_Quarvo::CreateRoot<TYClass_SectionParams>();
    // Setting the mode also sets the meridian: 0 for chm_UseEPSG, 12 for chm_Meridian12. The
    // stored mode must win on loading, since a meridian of 0 by itself would give chm_None, as the
    // last row above shows.
    current->SetCoordinateHandlingMode(chm_UseEPSG);
    EXPECT_EQ(current->Meridian(), 0);
    EXPECT_EQ(Loaded<TYClass_SectionParams>(Bytes(*current))->CoordinateHandlingMode(), chm_UseEPSG);
    current->SetCoordinateHandlingMode(chm_Meridian12);
    EXPECT_EQ(current->Meridian(), 12);
}

TEST_F(SectionModel, FirstOnPntFindsAnObjectStrictlyWithinNineThousandths)
{
    struct Row {
        double DX, DY;
        bool Found;
    };
    // The limit holds for each axis separately, not for the distance: (0.008, 0.008) is about
    // 0.0113 away and is still found. An offset of 0.009 on one axis is already outside.
    const std::vector<Row> rows = {
        {0.008, 0, true},  {0, -0.008, true}, {0.008, 0.008, true},
        {0.009, 0, false}, {0, 0.009, false}, {-0.0095, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.DX << " " << row.DY);
        // Without this, an object found in an earlier row would still lie near (100, 200) and be
        // returned in place of the new one.
        Section->SectionObjects()->FreeAll();
        TYClass_SectionObject* o = AddObject(100.0 + row.DX, 200.0 + row.DY);
        EXPECT_EQ(Section->SectionObjects()->FirstOnPnt(100, 200), row.Found ? o : nullptr);
    }
}

TEST_F(SectionModel, ObjectsStartEndTakesTheFirstAndLastPlacedObject)
{
    // Starting from -1 shows that both outputs are written even when no object is placed: they
    // become 0.
    qint32 start = -1, end = -1;
    // The object at index i lies at 100 * (i + 1) on the paper, so index 2 is at 300 and index 5
    // at 600.
    for (int i = 0; i < 7; ++i)
        AddObject(i * 10, 0)->PapX = 100 * (i + 1);
    Section->SectionObjects()->GetObjectsStartEnd(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 0);

    // Direct and projected objects both count as placed. The other five keep their paper positions
    // but are passed over, so the range runs from 300 to 600 and not from 100 to 700.
    Section->SectionObjects()->ObjectAt(2)->SetPositionType(spt_direct);
    Section->SectionObjects()->ObjectAt(5)->SetPositionType(spt_projection);
    Section->SectionObjects()->GetObjectsStartEnd(start, end);
    EXPECT_EQ(start, 300);
    EXPECT_EQ(end, 600);
    EXPECT_EQ(Section->SectionObjects()->SchnittBrgC(), 2);
    // The neighbour searches take an index and skip objects that are not placed: from 5 backwards
    // past 4 and 3 to 2. Past the last placed object the result is null.
    EXPECT_EQ(Section->SectionObjects()->FindPreviousObjectInSection(5),
              Section->SectionObjects()->ObjectAt(2));
    EXPECT_EQ(Section->SectionObjects()->FindNextObjectInSection(2), Section->SectionObjects()->ObjectAt(5));
    EXPECT_EQ(Section->SectionObjects()->FindNextObjectInSection(5), nullptr);
}

TEST_F(SectionModel, ProjectionParamsFollowTheSectionAndTheGroundLevelScale)
{
    QuarvoPtr<TYClass_ProjectionParams> projection = TY_Quarvo::CreateRoot<TYClass_ProjectionParams>();
    TYClass_SectionParams* params = Section->SectionParams();
    params->ScaleParams()->SetScale(500);
    params->SetHorizontalScale(2500);
    params->SetXPosition(700);
    params->SetYPosition(300);
    params->SetUseGroundLevelScale(true);
    params->SetGroundLevelScale(200);
    // Set to the opposite of the expected value, so that the check for false below proves that
    // PrepareProjectionParams writes the direction itself.
    projection->SetYDirectionDown(true);
    // The height is multiplied by 100 and the scales are divided by 100: 123.45 becomes 12345, the
    // horizontal 2500 becomes 25 and the ground level scale 200 becomes 2.
    params->PrepareProjectionParams(*projection, 123.45);
    EXPECT_EQ(projection->PaperPosX(), 700);
    EXPECT_EQ(projection->PaperPosY(), 300);
    EXPECT_EQ(projection->WorldPosX(), 0);
    EXPECT_DOUBLE_EQ(projection->WorldPosY(), 12345);
    EXPECT_EQ(projection->ScaleX(), 25);
    EXPECT_EQ(projection->ScaleY(), 2);
    EXPECT_TRUE(projection->XDirectionRight());
    EXPECT_FALSE(projection->YDirectionDown());
    EXPECT_TRUE(projection->UseProjection());
    // With the option off, the vertical scale comes from ScaleParams again: 500 / 100 = 5. The
    // ground level scale of 200 stays stored but has no effect.
    params->SetUseGroundLevelScale(false);
    params->PrepareProjectionParams(*projection, 0);
    EXPECT_EQ(projection->ScaleY(), 5);
}

// Scene IDs of the objects follow the scenes; the 51st scene is refused.
TEST_F(SectionModel, ScenesGiveTheirIDsToEveryObjectAndAFullSetRefusesMore)
{
    TYClass_SectionObject* a = AddObject(0, 0);
    TYClass_SectionObject* b = AddObject(10, 0);
    TYClass_SectionScenes* scenes = Section->SectionScenes();
    // The scenes present so far hold the IDs from 1 up to this count, so the next free one is the
    // count plus 1.
    const int before = int(scenes->Scenes().size());

    TYClass_SectionScene* added = scenes->AddScene(QStringLiteral("extra"), YLOT_DrawVarText, ssot_user);
    // AddScene is followed by InitNewScene throughout: the second call gives the scene its ID and
    // enters that ID in the objects of the section.
    Section->InitNewScene(*added);
    EXPECT_EQ(added->ID(), before + 1);
    EXPECT_TRUE(a->SceneIDs()->HasID(added->ID()));
    EXPECT_TRUE(b->SceneIDs()->HasID(added->ID()));

    // A stored position is needed here, so that the check after the deletion can show that
    // positions go together with the IDs.
    b->ScenePositions()->PositionNeed(added->ID())->SetY(30);
    bool removed = false;
    Section->BeforeDeleteScene(*added, removed);
    EXPECT_FALSE(b->SceneIDs()->HasID(added->ID()));
    EXPECT_EQ(b->ScenePositions()->FindPosition(added->ID()), nullptr);
    // A scene deleted from the scene list itself asks its section the same.
    TYClass_SectionScene* other = scenes->AddScene(QStringLiteral("other"), YLOT_DrawVarText, ssot_user);
    Section->InitNewScene(*other);
    ASSERT_TRUE(a->SceneIDs()->HasID(other->ID()));
    removed = false;
    scenes->BeforeDeleteCollectionItem(other, removed);
    EXPECT_FALSE(a->SceneIDs()->HasID(other->ID()));
    EXPECT_FALSE(b->SceneIDs()->HasID(other->ID()));

    // Gives the objects the IDs of all scenes in the list again, after the deletions above took
    // some away.
    Section->SetFullSceneUsing();
    EXPECT_EQ(a->SceneIDs()->Count(), int(scenes->Scenes().size()));
    // No scene has the ID 49 at this point, so the ID and its position are leftovers that
    // RemoveUnusedSceneIDs must drop together.
    a->SceneIDs()->AddID(49);
    a->ScenePositions()->PositionNeed(49);
    Section->RemoveUnusedSceneIDs();
    EXPECT_FALSE(a->SceneIDs()->HasID(49));
    EXPECT_EQ(a->ScenePositions()->FindPosition(49), nullptr);

    // A free ID of -1 means that the set is full. InitNewScene has to use up an ID in each pass,
    // or the loop would not end.
    while (scenes->GetFreeSceneID() != -1) {
        TYClass_SectionScene* s = scenes->AddScene(QStringLiteral("s"), YLOT_DrawVarText, ssot_user);
        Section->InitNewScene(*s);
    }
    EXPECT_EQ(scenes->Scenes().size(), 50u);
    const int idsBefore = a->SceneIDs()->Count();
    // The way through the user interface is refused before a scene is made. AddScene itself still
    // accepts a 51st one, and then InitNewScene is the call that throws.
    EXPECT_THROW(scenes->BeforeUserAddCollectionItem(), EQuarvoError);
    TYClass_SectionScene* extra = scenes->AddScene(QStringLiteral("51"), YLOT_DrawVarText, ssot_user);
    // Gives the ID a known value, so that the check for 0 after the exception shows that the
    // failed call left it alone. The ID count of the object is compared for the same reason.
    extra->SetID(0);
    // Caught by hand rather than with EXPECT_THROW, because the text of the error is checked too.
    try {
        Section->InitNewScene(*extra);
        ADD_FAILURE() << "the 51st scene got an ID";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), kSectionTooManyScenesText);
    }
    EXPECT_EQ(extra->ID(), 0);
    EXPECT_EQ(a->SceneIDs()->Count(), idsBefore);
}

// The list asks before a section with placed objects goes; no dialogs
// installed, or No, keep it.
TEST_F(SectionModel, DeletingAListedSectionWithPlacedObjectsAsksFirst)
{
    QuarvoPtr<TYClass_Sections> list = TY_Quarvo::CreateRoot<TYClass_Sections>();
    TYClass_Section* empty = list->AddClassToCollection<TYClass_Section>();
    TYClass_Section* placed = list->AddClassToCollection<TYClass_Section>();
    TYClass_SectionObject* o = placed->SectionObjects()->AddObject();
    o->SetPositionType(spt_direct);
    QString message;
    // A section on its own counts as a master section, one inside a list does not. The list allows
    // deletion only for the latter.
    EXPECT_TRUE(Section->IsMasterSection());
    EXPECT_FALSE(placed->IsMasterSection());
    EXPECT_TRUE(list->EnableDeleteCollectionItem(placed));
    EXPECT_FALSE(list->EnableDeleteCollectionItem(Section.get()));

    // An empty section goes without a question. The placed one is refused here because no dialogs
    // exist yet to ask with.
    EXPECT_TRUE(list->CanDeleteCollectionItem(empty, message));
    EXPECT_FALSE(list->CanDeleteCollectionItem(placed, message));
    {
        // Lives only to the end of this block, so the refusal above was decided without it.
        RecordingDialogs dialogs;
        dialogs.Answer = mrNo;
        EXPECT_FALSE(list->CanDeleteCollectionItem(placed, message));
        ASSERT_EQ(dialogs.Shown.size(), 1);
        EXPECT_EQ(dialogs.Shown[0], GetResString(1732) + QStringLiteral("|3|") + GetResString(4311) +
                                        QLatin1Char('\n') + GetResString(4312) + QStringLiteral("\n\n") +
                                        GetResString(4313));
        EXPECT_EQ(dialogs.LastButtons, MsgDlgButton(mbYes) | MsgDlgButton(mbNo));
        dialogs.Answer = mrYes;
        EXPECT_TRUE(list->CanDeleteCollectionItem(placed, message));
    }
    // CanDeleteCollectionItem only asks: even after Yes the object is still placed and both
    // sections are still in the list.
    EXPECT_EQ(o->PositionType(), spt_direct);
    EXPECT_EQ(list->Count(), 2);

    bool removed = false;
    placed->SectionPoints()->AddPoint(0, 0, -1, QString(), 0, 0);
    // This is the step that changes the section: its points go, its objects become unplaced and
    // one full recalculation is requested.
    list->BeforeDeleteCollectionItem(placed, removed);
    EXPECT_EQ(placed->SectionPoints()->Count(), 0);
    EXPECT_EQ(o->PositionType(), spt_none);
    EXPECT_EQ(placed->RequestedRebuilds, std::vector<TSectionObjectsChangeFlag>{socfl_RecalcAllObjects});
}

TEST_F(SectionModel, SmallOperationsOfObjectsPointsAndLayerInfos)
{
    TYClass_SectionObject* a = AddObject(0, 0);
    TYClass_SectionObject* b = AddObject(3, 4);
    // The objects lie at (0, 0) and (3, 4), so the distance is the 5 of a 3-4-5 triangle.
    EXPECT_EQ(a->CalcDistanceBetween(*b), 5);
    b->SetXIntersectCoord(3);
    b->SetYIntersectCoord(0);
    // The intersection (3, 0) is 4 away from the object at (3, 4), but the distance is reported as
    // 0 until the object is placed by projection.
    EXPECT_EQ(b->ProjectionDistance(), 0);
    b->SetPositionType(spt_projection);
    EXPECT_EQ(b->ProjectionDistance(), 4);
    b->SetGraphicLayerID(7);
    EXPECT_EQ(Section->SectionObjects()->FindSectionObjectByLayer(7), b);
    QString name;
    EXPECT_TRUE(Section->FindSectionSceneName(7, 1, name));
    EXPECT_EQ(name, Section->SectionScenes()->FindSceneByID(1)->SceneName());
    // The name still holds the text found above, so this also shows that a failed search empties
    // it.
    EXPECT_FALSE(Section->FindSectionSceneName(7, 49, name));
    EXPECT_TRUE(name.isEmpty());
    EXPECT_TRUE(Section->CanBreakoff());
    Section->WorkStarted = true;
    EXPECT_FALSE(Section->CanBreakoff());

    a->MapPapX = 10;
    a->MapPapY = 10;
    // The lower edge of the square belongs to it and the upper one does not: 12 - 2 = 10 finds the
    // object at 10, 8 + 2 = 10 misses it.
    EXPECT_EQ(Section->SectionObjects()->FirstInRect(QPoint(12, 12), 2), a);
    EXPECT_EQ(Section->SectionObjects()->FirstInRect(QPoint(8, 8), 2), nullptr);

    Section->SectionPoints()->AddPoint(0, 0, -1, QString(), 2.0, 1.0);
    // Coordinates match within a tiny tolerance rather than exactly: a difference of 1e-13 is
    // accepted, one of 1e-9 is not.
    EXPECT_NE(Section->SectionPoints()->FindSectionPoint(1.0 + 1e-13, 2.0), nullptr);
    EXPECT_EQ(Section->SectionPoints()->FindSectionPoint(1.0 + 1e-9, 2.0), nullptr);

    QuarvoPtr<TYClass_SectionLayerInfo> info = TY_Quarvo::CreateRoot<TYClass_SectionLayerInfo>();
    info->SetUserClassName(QString());
    EXPECT_EQ(info->SectionLayername(), GetResString(1042));
    EXPECT_EQ(info->SignOutLine()->SortID, 1);
}

// The tree shows the section's parts only while the work runs; the
// parameters show their elevation options.
TEST_F(SectionModel, TreeChildrenFollowTheWork)
{
    EXPECT_TRUE(Section->TreeChildren().empty());
    // The flag is set directly, so only its effect on the tree is seen, without the rest of a
    // section start.
    Section->WorkStarted = true;
    const TLogTreeChildren expected = {{Section->SectionObjects(), false},
                                       {Section->SectionPoints(), false},
                                       {Section->SectionParams(), false},
                                       {Section->SectionScenes(), false}};
    EXPECT_EQ(Section->TreeChildren(), expected);
    const TLogTreeChildren options = {{Section->SectionParams()->SectionElevationOptions(), true}};
    EXPECT_EQ(Section->SectionParams()->TreeChildren(), options);
    EXPECT_EQ(Section->GetLegendItems(), Section->LegendItems());
    // The scene finds its producer through its parents. The cast makes both sides pointers to the
    // same interface, whose address inside the section may differ from that of the section itself.
    EXPECT_EQ(Section->SectionScenes()->Scenes()[0]->ParentSupports<IQuarvoSceneProducer>(),
              static_cast<IQuarvoSceneProducer*>(Section.get()));
}

// The master section is the graphic's child, not the list's, yet the list's
// tree shows it first: there the user reaches its parts once its work runs.
// A listed section whose sort ID is 0 (as a stored list may hold) shows too.
TEST_F(SectionModel, TheListsTreeShowsTheMasterFirstAndItsPartsOnceTheWorkRuns)
{
    QuarvoPtr<TYTestSection_Graphic> graphic = TY_Quarvo::CreateRoot<TYTestSection_Graphic>();
    auto* master = QuarvoCast<TYClass_Section>(graphic->MasterCross());
    auto* list = QuarvoCast<TYClass_Sections>(graphic->SubSections());
    ASSERT_NE(master, nullptr);
    ASSERT_NE(list, nullptr);
    TYClass_Section* first = list->AddClassToCollection<TYClass_Section>();
    TYClass_Section* second = list->AddClassToCollection<TYClass_Section>();
    second->SortID = 0;
    RecordingTreeHandler tree;
    graphic->TreeViewUI_AddRootClassTree(&tree);
    // Returns the objects of the living child nodes in their order. The recording tree keeps
    // removed nodes marked as not alive, so they are skipped; an object with no connection has no
    // node to ask and gives an empty list.
    const auto shown = [&tree](TY_Quarvo* Object) {
        std::vector<TY_Quarvo*> objects;
        if (!Object->TreeViewUI_HasConnection()) return objects;
        for (RecordingTreeHandler::Node* n : tree.N(Object->TreeViewUI_TreeNode())->Children)
            if (n->Alive) objects.push_back(n->Object);
        return objects;
    };
    EXPECT_EQ(shown(list), (std::vector<TY_Quarvo*>{master, first, second}));
    EXPECT_TRUE(shown(master).empty()) << "no work runs yet";
    // The tree is already connected here, so the parts must appear through the start itself,
    // without the list being built again.
    master->SectionStart();
    const std::vector<TY_Quarvo*> parts{master->SectionObjects(), master->SectionPoints(),
                                        master->SectionParams(), master->SectionScenes()};
    EXPECT_EQ(shown(master), parts);
    EXPECT_EQ(shown(master->SectionScenes()).size(), master->SectionScenes()->Scenes().size());
    // Built again, the list forgets the master's old nodes and shows it anew.
    list->TreeViewUI_RefreshChildNodes(false);
    EXPECT_EQ(shown(list), (std::vector<TY_Quarvo*>{master, first, second}));
    EXPECT_EQ(shown(master), parts);
    // The tree is declared after the graphic and is destroyed before it, so the connection is
    // cleared while both still exist.
    graphic->TreeViewUI_ClearConnection();
    EXPECT_FALSE(master->TreeViewUI_HasConnection());
}

// A copy in the graphic's section list moves by 100 both ways and gets new
// layers; the work starts on it.
TEST_F(SectionModel, ADuplicatedSectionMovesAndLosesItsLayers)
{
    QuarvoPtr<TYTestSection_Graphic> graphic = TY_Quarvo::CreateRoot<TYTestSection_Graphic>();
    auto* list = QuarvoCast<TYClass_Sections>(graphic->SubSections());
    ASSERT_NE(list, nullptr);
    TYClass_Section* copy = list->AddClassToCollection<TYClass_Section>();
    copy->SectionObjects()->AddObject()->SetGraphicLayerID(12);
    // Moves from 650 to 750, while Y starts from its default of 500 and ends at 600. An X other
    // than the default shows that the move is relative to the copy's own position.
    copy->SectionParams()->SetXPosition(650);
    copy->AfterUserDuplicateCollectionItem(Section.get());
    EXPECT_EQ(copy->SectionParams()->XPosition(), 750);
    EXPECT_EQ(copy->SectionParams()->YPosition(), 600);
    EXPECT_EQ(copy->SectionObjects()->ObjectAt(0)->GraphicLayerID(), 0);
    // Comparing the whole list fixes the order as well: both recalculations come before the start
    // of the work.
    EXPECT_EQ(copy->RequestedRebuilds,
              (std::vector<TSectionObjectsChangeFlag>{socfl_RecalcAllObjects, socfl_RecalcAllObjects,
                                                      socfl_SectionStart}));
    EXPECT_FALSE(copy->IsMasterSection());
    // Read after the call has returned. The single recorded depth is one higher, so the graphic
    // was renumbered exactly once, with one more wait cursor set than now.
    const int depth = WaitCursorDepth();
    EXPECT_EQ(graphic->CursorDepths, QList<int>{depth + 1}) << "the wait cursor during the rebuild";
    graphic->Fail = true;
    TYClass_Section* failing = list->AddClassToCollection<TYClass_Section>();
    EXPECT_THROW(failing->AfterUserDuplicateCollectionItem(Section.get()), EQuarvoError);
    EXPECT_EQ(WaitCursorDepth(), depth) << "reset when an exception passes";

    // Without a graphic only the work starts.
    QuarvoPtr<TYClass_Sections> alone = TY_Quarvo::CreateRoot<TYClass_Sections>();
    TYClass_Section* loose = alone->AddClassToCollection<TYClass_Section>();
    loose->AfterUserDuplicateCollectionItem(Section.get());
    // X keeps its default of 500: neither the move nor a recalculation takes place here.
    EXPECT_EQ(loose->SectionParams()->XPosition(), 500);
    EXPECT_EQ(loose->RequestedRebuilds, std::vector<TSectionObjectsChangeFlag>{socfl_SectionStart});
}

// Without projects, or without a database of the first project's name,
// the general-data fields are none, and nothing is raised.
TEST_F(SectionModel, GeneralDataFieldsNeedTheFirstProjectsDatabase)
{
    QStringList names;
    Section->GetGenDataFieldNames(names);
    EXPECT_TRUE(names.isEmpty());
    QuarvoPtr<TYClass_ProjectParams> project = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
    project->SetPrjID(QStringLiteral("PRJ001"));
    // Names a database that is not open here, so the second call gets past the missing project and
    // ends at the missing database.
    project->SetPrjDatabaseName(QStringLiteral("Nowhere"));
    Section->ProjectList()->AddProjectParams(*project);
    Section->GetGenDataFieldNames(names);
    EXPECT_TRUE(names.isEmpty());
}

}  // namespace
