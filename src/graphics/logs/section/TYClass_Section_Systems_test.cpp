// Locations added from a query result on every database system: SQLite in
// the plain run, each server in the server suites. The locations are the
// object frames' three boreholes, given coordinates in their register.
#include "graphics/document/frames/ObjectFramesTestFixture_test.h"

#include "core/TQuarvoInstaller.h"
#include "data/tables/TYClass_FieldDef.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "graphics/logs/Quarvo_GraphicsLogsClasses.h"
#include "graphics/logs/section/Quarvo_GraphicsLogsSectionClasses.h"
#include "graphics/logs/section/TYClass_Section.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/queries/object/TYClass_YQQuery.h"

namespace {

// Extends the frames fixture in two places: the section's element classes are registered beside
// the base's own, and the three boreholes get known coordinates and short names in LOCREG for the
// tests to compare with.
class SectionServerBase : public FramesBase {
protected:
    void RegisterClasses() override
    {
        AddQuarvoGraphicsStandardElementClassRegistration();
        AddQuarvoGraphicsLogsClassRegistration();
        AddQuarvoGraphicsLogsSectionClassRegistration();
        FramesBase::RegisterClasses();
    }
    void SetUp() override
    {
        FramesBase::SetUp();
        // A fatal assertion in the base's SetUp ends only that function, not this one. Without
        // this return the loop would go on to use Database and IDs although they may not be set
        // up.
        if (HasFatalFailure()) return;
        // The fractions are sums of powers of two (.25, .5, .125, .75), so a double holds them
        // exactly. The first test repeats these numbers in its own table, so a change here must be
        // made there too.
        const double coordinates[3][2] = {
            {3512000.25, 5612000.5}, {3512100.125, 5612050}, {3512210, 5611990.75}};
        // Row i belongs to IDs.at(i) and gets the short name S(i+1), so the first borehole becomes
        // S1. The elevation is not written here: the values the tests expect for it come from the
        // base fixture's data.
        for (int i = 0; i < 3; ++i)
            Database->YDODatabase()->ExecuteSQL(
                QStringLiteral(
                    "UPDATE %1 SET XCOORD = :X, YCOORD = :Y, SHORTNAME = :S WHERE PRJ_ID = :P AND LOCID = :L")
                    .arg(Database->SQL_GetTableName(QStringLiteral("LOCREG"))),
                {{QStringLiteral("X"), coordinates[i][0]},
                 {QStringLiteral("Y"), coordinates[i][1]},
                 {QStringLiteral("S"), QStringLiteral("S%1").arg(i + 1)},
                 {QStringLiteral("P"), kProject},
                 {QStringLiteral("L"), IDs.at(i)}});
    }
};

class SectionServer : public DatabaseTest::OnSystemUnderTest<SectionServerBase> {};

TEST_F(SectionServer, QueryResultsBecomeLocationsWithTheRegistersValues)
{
    QuarvoPtr<TYClass_Section> section = TY_Quarvo::CreateRoot<TYClass_Section>();
    QuarvoPtr<TYClass_YQQuery> query = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    // The result has to list the project as well as its objects. The ZZZ999 entry further down has
    // an object but no project, and adding it gives null.
    query->QueryResult()->Projects()->AddProjectParams(*ProjectParams);
    // The second entry carries no name. Its section object is expected to be called B2, whereas
    // entries one and three keep the names given here, Shown 1 and Shown 3.
    for (int n = 1; n <= 3; ++n)
        query->QueryResult()->Objects()->AddLocationObject(
            kProject, IDs.at(n - 1), n == 2 ? QString() : QStringLiteral("Shown %1").arg(n));

    struct Row {
        double X, Y, Elevation;
        const char* Name;
        const char* ShortName;
    };
    // Expected values by position: rows[n], IDs.at(n) and the query's ObjectAt(n) must all mean
    // the same borehole, so the order here follows the order in which the objects were added to
    // the result.
    const Row rows[3] = {{3512000.25, 5612000.5, 101.5, "Shown 1", "S1"},
                         {3512100.125, 5612050, 99.0, "B2", "S2"},
                         {3512210, 5611990.75, 103.25, "Shown 3", "S3"}};
    for (int n = 0; n < 3; ++n) {
        // Adds the borehole's number, counted from one, to any failure message from the loop body,
        // since the checks themselves are the same for all three.
        SCOPED_TRACE(n + 1);
        TYClass_SectionObject* o = section->AddQueryResult(*query, *query->ObjectAt(n));
        // Fatal on purpose: the checks below go through the pointer, and AddQueryResult answers
        // null for an entry it does not take.
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->ProjectID(), kProject);
        EXPECT_EQ(o->LocationID(), IDs.at(n));
        EXPECT_DOUBLE_EQ(o->XCalcCoord(), rows[n].X);
        EXPECT_DOUBLE_EQ(o->YCoord(), rows[n].Y);
        EXPECT_DOUBLE_EQ(o->ZCoordB(), rows[n].Elevation);
        EXPECT_EQ(o->LongName(), QString::fromLatin1(rows[n].Name));
        EXPECT_EQ(o->ShortName(), QString::fromLatin1(rows[n].ShortName));
    }
    // Once only; a project the result does not list adds nothing.
    EXPECT_EQ(section->AddQueryResult(*query, *query->ObjectAt(0)), nullptr);
    EXPECT_EQ(section->SectionObjects()->Count(), 3);
    // Three locations were added from one project, and the project is entered just once in the
    // section's list.
    EXPECT_EQ(section->ProjectList()->Count(), 1);
    // This becomes the fourth entry of the result, hence ObjectAt(3) below. The project ID decides
    // here: ZZZ999 is not among the result's projects.
    query->QueryResult()->Objects()->AddLocationObject(QStringLiteral("ZZZ999"), 1, QStringLiteral("other"));
    EXPECT_EQ(section->AddQueryResult(*query, *query->ObjectAt(3)), nullptr);

    // A project whose database is not configured raises the database
    // layer's error and adds nothing.
    QuarvoPtr<TYClass_ProjectParams> lost = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
    // Starts from the fixture's working parameters and then replaces the project ID and the
    // database name. The copy has to come first so that the two new values are the ones that
    // remain.
    lost->AssignClass(ProjectParams.get());
    lost->SetPrjID(QStringLiteral("LOST01"));
    lost->SetPrjDatabaseName(QStringLiteral("No such database"));
    query->QueryResult()->Projects()->AddProjectParams(*lost);
    // The entry lands at index 4, after the three boreholes and ZZZ999. Unlike ZZZ999 its project
    // is listed, so the call gets as far as the database and fails there.
    query->QueryResult()->Objects()->AddLocationObject(QStringLiteral("LOST01"), 1, QStringLiteral("lost"));
    try {
        section->AddQueryResult(*query, *query->ObjectAt(4));
        // Reached only when no error was raised. ADD_FAILURE does not end the test, so the object
        // count after the block is still checked.
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& e) {
        // The number tells this error from other errors of the same class. An exception of another
        // type is not caught here and would fail the test by itself.
        EXPECT_EQ(e.GDError(), 2465);
    }
    EXPECT_EQ(section->SectionObjects()->Count(), 3);

    // Coordinates read again: a changed register moves an unplaced object.
    Database->YDODatabase()->ExecuteSQL(
        QStringLiteral("UPDATE %1 SET XCOORD = 3512001 WHERE PRJ_ID = :P AND LOCID = :L")
            .arg(Database->SQL_GetTableName(QStringLiteral("LOCREG"))),
        {{QStringLiteral("P"), kProject}, {QStringLiteral("L"), IDs.at(0)}});
    // Gives the second object a position, so the refresh meets a placed object as well as unplaced
    // ones. The register was changed for the first object, which stays unplaced.
    section->SectionObjects()->ObjectAt(1)->SetPositionType(spt_direct);
    section->RefreshSectionObjects();
    // The section keeps its own copy of the coordinates, so the UPDATE alone changes nothing in
    // it: 3512000.25 becomes 3512001 through the refresh. A whole number of this size is exact in
    // a double, which allows the plain comparison.
    EXPECT_EQ(section->SectionObjects()->ObjectAt(0)->XCalcCoord(), 3512001);
}

// Documents copied to another project take the section's projects (as the
// destination database stores them), objects and linked points along;
// without projects only the database name changes.
TEST_F(SectionServer, DocumentLinksMoveProjectsObjectsAndLinkedPoints)
{
    QuarvoPtr<TYClass_Section> section = TY_Quarvo::CreateRoot<TYClass_Section>();
    QuarvoPtr<TYClass_ProjectParams> old = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
    old->SetPrjID(QStringLiteral("OLD001"));
    old->SetPrjDatabaseName(QStringLiteral("Elsewhere"));
    QuarvoPtr<TYClass_ProjectParams> other = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
    other->SetPrjID(QStringLiteral("OTH001"));
    other->SetPrjDatabaseName(QStringLiteral("Elsewhere"));
    TObjectLOCRegistry record;
    record.XCOORD = 1;
    // Both objects have location ID 1, so only the project ID can tell them apart. The two
    // pointers are used again after the change, which therefore has to alter the objects in place
    // and not replace them.
    TYClass_SectionObject* moved = section->AddSectionObject(*old, 1, QString(), record);
    TYClass_SectionObject* kept = section->AddSectionObject(*other, 1, QString(), record);
    // The point is linked to OLD001 and location 1, the same pair as the first object, so it has
    // to follow that object to the new project.
    section->SectionPoints()->AddPoint(0, 0, 1, QStringLiteral("OLD001"), 0, 1);

    QuarvoPtr<TYClass_DocumentLinksChangeInfo> info =
        TY_Quarvo::CreateRoot<TYClass_DocumentLinksChangeInfo>();
    info->SetDstDatabasename(Database->DatabaseName());
    info->SetSrcProjectID(QStringLiteral("OLD001"));
    info->SetDstProjectID(kProject);
    section->ChangeInternalDocumentLinks(*info);
    EXPECT_EQ(moved->ProjectID(), kProject);
    EXPECT_EQ(kept->ProjectID(), QStringLiteral("OTH001"));
    // The project part of the link changes while the location number stays 1.
    EXPECT_TRUE(section->SectionPoints()->PointAt(0)->IsLinkedTo(kProject, 1));
    const TYClass_ProjectParams* params = section->ProjectList()->FindProjectParams(kProject);
    ASSERT_NE(params, nullptr);
    // No name was ever set on the old parameters in this test, so Harbour has to come from the
    // destination database's own record of the project.
    EXPECT_EQ(params->PrjName(), QStringLiteral("Harbour"));
    EXPECT_EQ(params->PrjDatabaseName(), Database->DatabaseName());
    // OTH001 is not the source project, so it keeps its database even though the change names a
    // new one.
    EXPECT_EQ(section->ProjectList()->FindProjectParams(QStringLiteral("OTH001"))->PrjDatabaseName(),
              QStringLiteral("Elsewhere"));

    // An empty source ID switches off the move between projects, although the destination ID is
    // still set from before. Now the database name reaches OTH001 too, which the first change left
    // alone.
    info->SetSrcProjectID(QString());
    info->SetDstDatabasename(QStringLiteral("Other"));
    section->ChangeInternalDocumentLinks(*info);
    EXPECT_EQ(section->ProjectList()->FindProjectParams(QStringLiteral("OTH001"))->PrjDatabaseName(),
              QStringLiteral("Other"));
}

// A loaded location: its elevation, raised by a numeric general-data field
// when the parameters name one; its coordinates taken over when they moved.
TEST_F(SectionServer, LoadedLocationsGiveElevationAndCoordinates)
{
    QuarvoPtr<TYClass_Section> section = TY_Quarvo::CreateRoot<TYClass_Section>();
    section->ProjectList()->AddProjectParams(*ProjectParams);
    QStringList names;
    section->GetGenDataFieldNames(names);
    EXPECT_TRUE(names.contains(QStringLiteral("LONGNAME"))) << names.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(names.contains(QStringLiteral("ZCOORDB")));

    auto object = TYClass_QuarvoObject::Database_Create(Database);
    Access->OBJECT_LoadData(*Database, *object, kProject, quint32(IDs.at(0)));
    QuarvoPtr<TYClass_LoadedQuarvoObject> loaded = TY_Quarvo::CreateRoot<TYClass_LoadedQuarvoObject>();
    // The loaded object passes to the wrapper here and the local pointer must not be used
    // afterwards; the test reaches the object through LoadedObject() from now on.
    loaded->SetLoadedObject(std::move(object));
    EXPECT_DOUBLE_EQ(section->GetObjectElevation(*loaded), 101.5);
    // Naming the elevation field itself adds it to the elevation: 101.5 + 101.5 = 203.
    section->SectionParams()->SetCalculateAbsoluteVar(QStringLiteral("ZCOORDB"));
    EXPECT_DOUBLE_EQ(section->GetObjectElevation(*loaded), 203);
    // The field's content is text and not a number, so nothing is added and the result falls back
    // to 101.5.
    section->SectionParams()->SetCalculateAbsoluteVar(QStringLiteral("LONGNAME"));
    EXPECT_DOUBLE_EQ(section->GetObjectElevation(*loaded), 101.5);

    // A coded field: the number is its code's norm text in the dictionary.
    TYClass_QuarvoObject* data = loaded->LoadedObject();
    TYClass_FieldDef* field = data->GENDATA_FindField(QStringLiteral("LONGNAME"));
    ASSERT_NE(field, nullptr);
    ASSERT_EQ(field->Field_Type().trimmed(), QStringLiteral("C"));
    // Kept so that the field can be turned back into a plain one at the end, where the same
    // content has to give another result.
    const QString oldDictionary = field->Field_Dic();
    field->SetField_Dic(QStringLiteral("ELEVDIC"));
    auto setCode = [&](const char* Code) {
        data->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QString::fromLatin1(Code), false, true);
    };
    // The field now names a dictionary that is not registered yet. The code cannot be resolved, so
    // the elevation stays as it is.
    setCode("UP");
    EXPECT_DOUBLE_EQ(section->GetObjectElevation(*loaded), 101.5) << "dictionary not loaded";
    QuarvoPtr<TYClass_DictionaryRegistration> registration =
        TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
    QuarvoPtr<TYClass_Dictionary> dictionary = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
    dictionary->Description()->SetDescriptor(QStringLiteral("ELEVDIC"));
    // The texts cover the forms a number may take: surrounding blanks with a decimal comma, a sign
    // with a decimal point, and a word that is no number at all.
    for (const auto& [code, norm] : {std::pair{"UP", " 2,5 "}, {"DOT", "-1.25"}, {"TXT", "high"}}) {
        auto* c = dictionary->Codes()->AddClassToCollection<TYClass_DictionaryCode>();
        c->SetCode(QString::fromLatin1(code));
        c->SetDefaultNormText(QString::fromLatin1(norm));
    }
    // Runs once all codes are in and before the dictionary is handed over; after the move below
    // the local pointer must not be used.
    dictionary->REFRESH_CodesRuntimes();
    registration->AddLoadedDictionary(std::move(dictionary));
    {
        // The installer lives only to the end of this block, so the plain-field check after it
        // runs outside its scope. The registration was declared earlier and so outlives it.
        TQuarvoInstaller<const IQuarvoDictionaryRegistration*, const IQuarvoDictionaryRegistration*>
            installed{QuarvoDictionaryRegistration, SetQuarvoDictionaryRegistration, registration.get()};
        // From 101.5: UP adds 2.5 and gives 104, DOT adds -1.25 and gives 100.25. TXT has a text
        // that is no number, and NONE and 2 are not codes of the dictionary, so these three add
        // nothing. The code 2 is not read as the number 2 while the field has a dictionary.
        const struct {
            const char* Code;
            double Elevation;
        } cases[] = {{"UP", 104}, {"DOT", 100.25}, {"TXT", 101.5}, {"NONE", 101.5}, {"2", 101.5}};
        for (const auto& c : cases) {
            setCode(c.Code);
            EXPECT_DOUBLE_EQ(section->GetObjectElevation(*loaded), c.Elevation) << c.Code;
        }
    }
    field->SetField_Dic(oldDictionary);
    // The same content that added nothing as an unknown code is now read as a number: 101.5 + 2 =
    // 103.5.
    setCode("2");
    EXPECT_DOUBLE_EQ(section->GetObjectElevation(*loaded), 103.5) << "plain text field";

    TObjectLOCRegistry record;
    record.XCOORD = 7;
    record.YCOORD = 8;
    TYClass_SectionObject* o = section->AddSectionObject(*ProjectParams, IDs.at(0), QString(), record);
    // The last two arguments are y before x: 8 and 7 match the record's YCOORD 8 and XCOORD 7, and
    // the point is expected to report 7 as its x.
    section->SectionPoints()->AddPoint(0, 0, IDs.at(0), kProject, 8, 7);
    o->SetPositionType(spt_direct);
    // The test type has no coordinate fields: the section keeps its own.
    section->ObjectDataLoaded(*o, *loaded);
    EXPECT_EQ(o->XCoord(), 7);
    EXPECT_EQ(o->YCalcCoord(), 8);
    // The flag has to stay down because loading brought no new coordinates; object and linked
    // point both keep 7 and 8.
    EXPECT_FALSE(section->CoordinatesChanged);
    EXPECT_EQ(section->SectionPoints()->PointAt(0)->XCoord(), 7);
}

}  // namespace

namespace {

// Only a placed object whose frame holds a loaded location counts for
// construction; the location's object type decides about table class data.
TEST_F(SectionServer, ObjectsWithLoadedFramesCountForConstruction)
{
    // The conditions are added one at a time: a position type, then a frame, then a location
    // loaded into that frame. Each check before the last has to fail for the one thing still
    // absent.
    QuarvoPtr<TYClass_Section> section = TY_Quarvo::CreateRoot<TYClass_Section>();
    TObjectLOCRegistry record;
    record.XCOORD = 1;
    record.YCOORD = 2;
    TYClass_SectionObject* o = section->AddSectionObject(*ProjectParams, IDs.at(0), QString(), record);
    o->SetPositionType(spt_projection);
    EXPECT_FALSE(o->CanUsedForConstruction()) << "no frame";
    auto* frame = Graphic->AddElement<TYClass_SObjectFrame>();
    o->ObjectFrame = frame;
    EXPECT_FALSE(o->CanUsedForConstruction()) << "a frame without location";
    EXPECT_FALSE(section->SectionObjects()->HasProjectedObjects());
    auto result = Result({1}, ProjectParams.get());
    ASSERT_TRUE(frame->DATA_ConnectDataClass(result.get(), nullptr, 0));
    EXPECT_TRUE(o->CanUsedForConstruction());
    EXPECT_TRUE(section->SectionObjects()->HasProjectedObjects());
    // The frame and its location stay as they are. Only the position type changes, and a directly
    // placed object is not counted as projected.
    o->SetPositionType(spt_direct);
    EXPECT_FALSE(section->SectionObjects()->HasProjectedObjects());

    // The list leads to the structures the section itself looks at: setting the flag through it
    // below changes the section's answer at once, without loading anything again.
    TObjectTypeDataStructures structures =
        frame->DATA_GetFirstObject()->LoadedObject()->ObjectTypeCoreStructures();
    ASSERT_FALSE(structures.IsEmpty());
    TYClass_TableStructure* structure = structures.Items().front();
    // Remembered and put back in the last line, so that the object type's description leaves the
    // test as it was found.
    const bool wasClassData = structure->GetDescription()->IsClassData();
    structure->GetDescription()->SetIsClassData(false);
    // Clearing the first structure proves nothing if another one is class data as well. The loop
    // checks them all, since the false answers expected below depend on there being none.
    bool any = false;
    for (const TYClass_TableStructure* s : structures)
        any = any || s->GetDescription()->IsClassData();
    ASSERT_FALSE(any) << "the test type has no class-data tables";
    EXPECT_FALSE(section->SectionObjects()->HasObjectsWithTableClassData());
    // No scene is added in this test, so the link can be required only because of the table class
    // data.
    EXPECT_FALSE(section->RequiresObjectLink());
    structure->GetDescription()->SetIsClassData(true);
    EXPECT_TRUE(section->SectionObjects()->HasObjectsWithTableClassData());
    EXPECT_TRUE(section->RequiresObjectLink());
    // The frame, its location and the class-data flag are all still in place; taking the position
    // away is enough to turn each answer to false.
    o->SetPositionType(spt_none);
    EXPECT_FALSE(o->CanUsedForConstruction());
    EXPECT_FALSE(section->RequiresObjectLink()) << "an object left out of the section";
    structure->GetDescription()->SetIsClassData(wasClassData);
}

}  // namespace
