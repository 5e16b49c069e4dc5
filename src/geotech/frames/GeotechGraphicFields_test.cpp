// What an analysis shows on a graphic page, over a project on SQLite: the
// general-data fields of a result of a real kernel run, its ground-model and
// foundation tables, the sections of a foundation as fields, and what is
// left out when the named objects are missing; the services the program
// installs at start-up (the result selection, the template dialog, the
// deletion of a generator's results and the reader of the objects).
#include "geotech/frames/GeotechFramesDatabaseSupport.h"
#include "geotech/frames/Quarvo_GeotechFrames.h"
#include "geotech/kernel/TQuarvoAnalyseExecution.h"
#include "geotech/model/TYClass_InputProperty.h"
#include "geotech/model/TYClass_MorvelO_ExeResults.h"
#include "ui/main/TQuarvoUIHandler.h"

#include <QRegularExpression>

namespace {

using namespace GeotechFramesTest;

// Checks which fields and tables an analysis adds to its object when it is prepared for a graphic.
// The objects are saved to the database and read back through QuarvoMorvelObjectAccess, then
// GObjectClassData_PrepareForGraphic extends the general data and adds the ground and foundation
// tables, which the tests inspect. RunOnce supplies results of a real run, while PreparedGenerator
// covers cases that need no kernel. The last two tests register the start-up services and follow a
// deletion from the generator to its results; they clear those services again at their end.
class GeotechGraphicFieldsTest : public TGeotechDatabaseFixture {
protected:
    // The three results of one bearing run; the generator stays loaded.
    QStringList RunOnce()
    {
        TYClass_MorvelO_AnalyseExecute* e = MakeRun(QStringLiteral(QUARVO_GEOTECH_KERNEL_TEST));
        const TAnalyseExecutionResult r = ExecuteAnalyse(*db, *Access, *GeneratorObject, *e, {}, {});
        // An EXPECT, as ASSERT cannot be used in a function that returns a value. The callers
        // assert the number of results instead.
        EXPECT_TRUE(r.Completed) << r.Message.toStdString();
        // Kept because the returned list names the results and not the generator that made them.
        GeneratorGUID = e->GUID();
        return ResultGUIDs(*e);
    }
    // The object of the class data with the GUID, as a graphic loads it.
    QuarvoPtr<TYClass_QuarvoObject> Read(const char* Type, quint16 ClassID, const QString& GUID,
                                         TYClass_MorvelO_AnalyseExecute** Execution)
    {
        std::vector<TMorvelReadObject> found =
            QuarvoMorvelObjectAccess().ReadObjects(*db, Project, QString::fromLatin1(Type), ClassID, 0, GUID);
        // Nothing found gives null for both the object and the execution, so callers have to check
        // one of them before going on.
        if (found.empty()) {
            *Execution = nullptr;
            return nullptr;
        }
        TMorvelReadObject& read = found.front();
        *Execution = QuarvoCast<TYClass_MorvelO_AnalyseExecute>(read.ClassData);
        // Ownership passes to the caller. The execution set above is class data of this same
        // object, so the returned pointer must be kept for as long as the execution is used.
        return QuarvoPtr<TYClass_QuarvoObject>(static_cast<TYClass_QuarvoObject*>(read.Object.release()));
    }
    // A generator naming the ground mass and the foundation, prepared for a
    // graphic; its object.
    QuarvoPtr<TYClass_QuarvoObject> PreparedGenerator(const QString& Mass, const QString& Foundation)
    {
        const QString guid = SaveObject<TYClass_MorvelO_AnalyseExecute>(
            "Y1GRANLY", 1, [&](TYClass_QuarvoObject&, TYClass_MorvelO_AnalyseExecute& e) {
                e.SetName(QStringLiteral("Sections"));
                e.SetGroundMassGUIDs(Mass);
                e.SetActionGUIDs(Foundation);
            });
        // Read back from the database instead of using the object just saved, so the preparation
        // works on what was really stored.
        TYClass_MorvelO_AnalyseExecute* e = nullptr;
        QuarvoPtr<TYClass_QuarvoObject> object = Read("Y1GRANLY", 811, guid, &e);
        EXPECT_NE(e, nullptr);
        // The expectation above does not stop the function, so a failed read must be caught here;
        // the null object is then returned and the test asserts on it.
        if (e) e->GObjectClassData_PrepareForGraphic(db.get(), QString());
        return object;
    }
    // A result foundation of the strip type with Count sections, the width
    // of section n being n.
    QString FoundationWithSections(int Count)
    {
        return SaveObject<TYClass_MorvelO_Foundation>(
            "Y1GRACTN", 2, [&](TYClass_QuarvoObject&, TYClass_MorvelO_Foundation& f) {
                f.SetName(QStringLiteral("Piles"));
                f.SetFoundationTypeGUID(MorvelDefault::Strip);
                // Counts from 1 so that the width equals the section's number: with Count 12 the
                // widths run from 1 to 12, and a mix-up of sections shows in the value.
                for (int i = 1; i <= Count; ++i) {
                    TYClass_InputPropertiesValues* section = f.SubInputPropertyValues()->AddSection();
                    // Creates the section's values from the configured properties; SetValue below
                    // looks the width up by GUID and would find nothing without it.
                    section->PrepareFromConfig(Config->InputProperties(), nullptr, {}, QString());
                    // The temporary byte array lives until the end of this statement, so the
                    // pointer is good for the call.
                    SetValue(section, MorvelDefault::Width, QString::number(i).toLatin1().constData());
                }
            });
    }
    QString GeneratorGUID;
    static QStringList FieldNames(const TYClass_TableStructure* Structure)
    {
        QStringList names;
        // Without a structure the list stays empty, and the loop below tests defs before using it.
        const TYClass_FieldDefs* defs = Structure ? Structure->GetFieldDefs() : nullptr;
        for (int i = 0; defs && i < defs->Count(); ++i)
            names << defs->GetFieldName(i);
        return names;
    }
};

TEST_F(GeotechGraphicFieldsTest, AResultShowsItsNamesKernelGroundModelAndFoundation)
{
    const QStringList results = RunOnce();
    ASSERT_EQ(results.size(), 3);
    TYClass_MorvelO_AnalyseExecute* e = nullptr;
    // The second of three results, which the check of the friction angle further down relies on.
    QuarvoPtr<TYClass_QuarvoObject> object = Read("Y1GRANLY", 811, results[1], &e);
    ASSERT_NE(e, nullptr);
    // Has to come before the field names are read, as it is what adds them.
    e->GObjectClassData_PrepareForGraphic(db.get(), QString());
    const QStringList general = FieldNames(object->TABLES_FindGenDataStructure());

    // Most expected texts come from the execution itself, the others from the names and the norm
    // given in MakeRun.
    const struct {
        const char* Field;
        QString Expected;
    } fields[] = {
        {"%ANALYSIS_NAME", e->Name()},
        {"%ANALYSIS_VARIATION", e->VariationName()},
        {"%ANALYSIS_FULL_NAME", e->FullName()},
        {"%ANALYSIS_TREE_NAME", e->TreeName()},
        {"%ANALYSISTYPENAME", e->MorvelO_Analyses()->AnalyseAt(0)->GetUserClassName()},
        {"%Verification", QStringLiteral("DA2")},
        {"%GROUNDMODEL_NAME", QStringLiteral("Demo ground")},
        {"%FOUNDATION_NAME", QStringLiteral("Strip")},
        {"%FOUNDATIONTYPENAME", QStringLiteral("Strip")},
        {"%KERNELNAME", e->KernelName()},
        {"%KERNELVERSION", e->KernelVersion()},
        {"%EXECUTEMESSAGE", e->ExecuteMessage()},
    };
    for (const auto& f : fields) {
        const QString name = QString::fromLatin1(f.Field);
        // Checked apart from the content, so a missing field is reported as such, together with
        // the fields that do exist.
        EXPECT_TRUE(general.contains(name)) << f.Field << " in " << general.join(u' ').toStdString();
        EXPECT_EQ(object->GENDATA_GetFieldContent(name), f.Expected) << f.Field;
    }
    // The table above compares these fields with the execution's own values and would also pass if
    // both sides were empty.
    EXPECT_FALSE(e->Name().isEmpty());
    EXPECT_FALSE(e->KernelName().isEmpty());
    // The time of the run differs from run to run, so only its form is checked: day, month and
    // four-digit year with dots, then the time with three decimals of a second.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d\\.\\d{3}$"))
                    .match(object->GENDATA_GetFieldContent(QStringLiteral("%KERNELRUN")))
                    .hasMatch())
        << object->GENDATA_GetFieldContent(QStringLiteral("%KERNELRUN")).toStdString();

    const TYClass_Table* ground = object->TABLES_FindTable(QStringLiteral("%GROUNDMODEL"));
    ASSERT_NE(ground, nullptr);
    // One record for each ground unit, and the mass of MakeRun has one.
    ASSERT_EQ(ground->GetRecordCount(), 1);
    const QStringList groundFields = FieldNames(ground->GetTableStructure());
    for (const char* f : {"DEPTH", "DEPTH_UNIT", "GROUNDUNIT", "GROUNDBEHAV"})
        EXPECT_TRUE(groundFields.contains(QString::fromLatin1(f))) << f;
    EXPECT_EQ(ground->GetRecord(0)->GetValue(ground->FindFieldIndex(QStringLiteral("GROUNDUNIT"))),
              QStringLiteral("Sand"));
    EXPECT_EQ(ground->GetRecord(0)->GetValue(ground->FindFieldIndex(QStringLiteral("GROUNDBEHAV"))),
              QStringLiteral("f"));
    // The second of the three friction angles.
    EXPECT_EQ(ground->GetRecord(0)->GetValue(ground->FindFieldIndex(QStringLiteral("%GROUNDMODEL_PHI"))),
              QStringLiteral("30.0"));
    EXPECT_EQ(ground->GetRecord(0)->GetValue(ground->FindFieldIndex(QStringLiteral("DEPTH_UNIT"))),
              QStringLiteral("m"));
    // The strip's width as text, with the two decimals it was entered with; its unit stands in a
    // field of its own.
    EXPECT_EQ(object->GENDATA_GetFieldContent(QStringLiteral("%FOUNDATION_FDB")), QStringLiteral("2.00"));
    EXPECT_EQ(object->GENDATA_GetFieldContent(QStringLiteral("%FOUNDATION_FDB_UNIT")), QStringLiteral("m"));

    // The foundation itself for graphics that draw it.
    const TYClass_Table* own = object->TABLES_FindTable(QStringLiteral("Y1GRACTN"));
    ASSERT_NE(own, nullptr);
    // The table carries the foundation as class data, not just as field values, so a graphic can
    // work with the object.
    const auto* drawn = QuarvoCast<TYClass_MorvelO_Foundation>(own->GetTableClassData());
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->Name(), QStringLiteral("Strip"));

    // A second preparation of the same object adds no field twice.
    const int count = object->TABLES_FindGenDataStructure()->GetFieldDefs()->Count();
    e->GObjectClassData_PrepareForGraphic(db.get(), QString());
    EXPECT_EQ(object->TABLES_FindGenDataStructure()->GetFieldDefs()->Count(), count);
    // Still one record: the second preparation must not append the ground unit again.
    EXPECT_EQ(object->TABLES_FindTable(QStringLiteral("%GROUNDMODEL"))->GetRecordCount(), 1);
}

TEST_F(GeotechGraphicFieldsTest, SectionsUpToTenAndTheLastBecomeFieldsAndAMassWithoutUnitsAnEmptyTable)
{
    Prepare();
    // Given a name but no ground unit, which is the case of the empty table below.
    const QString mass = SaveObject<TYClass_MorvelO_GroundMass>(
        "Y1GRGRM", 1, [](TYClass_QuarvoObject&, TYClass_MorvelO_GroundMass& m) { m.SetName("Empty"); });
    // Twelve sections pass the limit of ten by two: section 11 then has no field of its own, and
    // section 12 appears just as the last one.
    QuarvoPtr<TYClass_QuarvoObject> object = PreparedGenerator(mass, FoundationWithSections(12));
    ASSERT_NE(object, nullptr);
    const QStringList general = FieldNames(object->TABLES_FindGenDataStructure());
    for (int i = 1; i <= 12; ++i) {
        // The number is padded to two digits, so section 3 gives %FOUNDATION_SEC03_FDB and section
        // 10 gives %FOUNDATION_SEC10_FDB.
        const QString field = QStringLiteral("%FOUNDATION_SEC%1_FDB").arg(i, 2, 10, QLatin1Char('0'));
        EXPECT_EQ(general.contains(field), i <= 10) << field.toStdString();
        // Compared as numbers, so the number of decimals in the text does not matter.
        if (i <= 10) EXPECT_EQ(object->GENDATA_GetFieldContent(field).toDouble(), i) << field.toStdString();
    }
    EXPECT_EQ(object->GENDATA_GetFieldContent(QStringLiteral("%FOUNDATION_SECLAST_FDB")).toDouble(), 12);
    const TYClass_Table* foundation = object->TABLES_FindTable(QStringLiteral("%FOUNDATION"));
    ASSERT_NE(foundation, nullptr);
    // The limit of ten applies to the general-data fields; the table keeps all the sections.
    ASSERT_EQ(foundation->GetRecordCount(), 12);
    const int width = foundation->FindFieldIndex(QStringLiteral("%FOUNDATION_FDB"));
    ASSERT_GE(width, 0);
    // Records count from 0, so record 11 is section 12 with the width 12.
    EXPECT_EQ(foundation->GetRecord(11)->GetValue(width).toDouble(), 12);

    EXPECT_EQ(object->GENDATA_GetFieldContent(QStringLiteral("%GROUNDMODEL_NAME")), QStringLiteral("Empty"));
    const TYClass_Table* ground = object->TABLES_FindTable(QStringLiteral("%GROUNDMODEL"));
    ASSERT_NE(ground, nullptr);
    // The name is still shown and the table still exists, so a graphic that refers to it finds its
    // columns but no rows.
    EXPECT_EQ(ground->GetRecordCount(), 0);
    const TYClass_FieldDef* depth =
        ground->GetTableStructure()->GetFieldDefs()->FindFieldDef(QStringLiteral("DEPTH"));
    ASSERT_NE(depth, nullptr);
    // Type and format of the column are defined even when there is no record to take them from.
    EXPECT_EQ(depth->Field_Type(), QStringLiteral("N"));
    EXPECT_EQ(depth->Field_Fmt(), QStringLiteral("20.2"));
}

TEST_F(GeotechGraphicFieldsTest, NamedObjectsThatAreMissingAddNothingOfThem)
{
    Prepare();
    // No object with this mass GUID has been saved, so the lookup during the preparation finds
    // nothing.
    QuarvoPtr<TYClass_QuarvoObject> object =
        PreparedGenerator(QStringLiteral("{00000000-0000-0000-0000-000000000001}"), QString());
    ASSERT_NE(object, nullptr);
    const QStringList general = FieldNames(object->TABLES_FindGenDataStructure());
    EXPECT_EQ(object->GENDATA_GetFieldContent(QStringLiteral("%ANALYSIS_NAME")), QStringLiteral("Sections"));
    EXPECT_TRUE(general.contains(QStringLiteral("%KERNELRUN")));
    // The field exists but is empty, because this generator has never been run.
    EXPECT_TRUE(object->GENDATA_GetFieldContent(QStringLiteral("%KERNELRUN")).isEmpty());
    // Goes through all the names by prefix, so a name, a value or a unit field left over from
    // either object would be caught.
    for (const QString& f : general)
        EXPECT_FALSE(f.startsWith(QLatin1String("%GROUNDMODEL")) ||
                     f.startsWith(QLatin1String("%FOUNDATION")))
            << f.toStdString();
    // A missing mass gives no table at all, whereas a mass without units gives an empty one.
    EXPECT_EQ(object->TABLES_FindTable(QStringLiteral("%GROUNDMODEL")), nullptr);
    EXPECT_EQ(object->TABLES_FindTable(QStringLiteral("%FOUNDATION")), nullptr);
}

TEST_F(GeotechGraphicFieldsTest, TheStartUpInstallsTheServicesAndAGeneratorsResultsGoWithIt)
{
    // The fixture has already installed this access, so it is taken away first; otherwise the
    // check below would pass even if the registration did not set it.
    SetMorvelObjectAccess(nullptr);
    registerGeotechServices();
    EXPECT_TRUE(bool(MorvelSelectAnalysisResults()));
    EXPECT_TRUE(bool(QuarvoUIHandler().SelectMorvelTemplateDialog));
    EXPECT_EQ(MorvelObjectAccess(), &QuarvoMorvelObjectAccess());

    const QStringList results = RunOnce();
    ASSERT_EQ(results.size(), 3);
    TYClass_MorvelO_AnalyseExecute* e = nullptr;
    // Read as an object of its own, whose class data e stays in memory and usable after the
    // database rows are gone.
    QuarvoPtr<TYClass_QuarvoObject> generator = Read("Y1GRANLY", 811, GeneratorGUID, &e);
    ASSERT_NE(e, nullptr);
    // A result deleted alone takes nothing with it.
    TYClass_MorvelO_AnalyseExecute* first = nullptr;
    QuarvoPtr<TYClass_QuarvoObject> result = Read("Y1GRANLY", 811, results[0], &first);
    ASSERT_NE(result, nullptr);
    Access->OBJECT_Delete(*db, Project, result->ObjectID(), 0);
    // Three results less the deleted one; the generator and the other two must remain.
    EXPECT_EQ(ResultGUIDs(*e).size(), 2);
    Access->OBJECT_Delete(*db, Project, generator->ObjectID(), 0);
    // Deleting the generator takes the two remaining results along, without their being named.
    EXPECT_TRUE(ResultGUIDs(*e).isEmpty());

    // These three were set by registerGeotechServices and are cleared so that later tests start
    // without them. The object access needs no line here, as RemoveService resets it.
    SetMorvelSelectAnalysisResults(nullptr);
    SetMorvelResultsDeleter(nullptr);
    QuarvoUIHandler().SelectMorvelTemplateDialog = nullptr;
}

// Deleted in one go with its results, the generator first: the results it
// took along are not looked for again.
TEST_F(GeotechGraphicFieldsTest, AGeneratorDeletedTogetherWithItsResultsDeletesEachOnce)
{
    // Installs the deleter that removes a generator's results with it, which this test depends on.
    registerGeotechServices();
    const QStringList results = RunOnce();
    ASSERT_EQ(results.size(), 3);
    TYClass_MorvelO_AnalyseExecute* e = nullptr;
    QuarvoPtr<TYClass_QuarvoObject> generator = Read("Y1GRANLY", 811, GeneratorGUID, &e);
    ASSERT_NE(generator, nullptr);
    // The generator's number has to stand first: its results are then already gone when their own
    // numbers come up.
    QList<qint32> ids{generator->ObjectID()};
    // Adds the three results, so the list holds four numbers.
    for (const TAnalysisResultRow& r : ReadAnalysisResultRows(*db, Project, GeneratorGUID))
        ids << r.LocID;
    // The deletion must pass over the three results that went with the generator instead of
    // failing on them.
    EXPECT_NO_THROW(Access->OBJECT_DeleteObjects(*db, Project, ids, 0));
    EXPECT_TRUE(ResultGUIDs(*e).isEmpty());
    SetMorvelSelectAnalysisResults(nullptr);
    SetMorvelResultsDeleter(nullptr);
    QuarvoUIHandler().SelectMorvelTemplateDialog = nullptr;
}

}  // namespace
