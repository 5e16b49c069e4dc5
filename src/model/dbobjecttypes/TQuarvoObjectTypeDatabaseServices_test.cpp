// The object types of a database on SQLite: reading its definitions,
// registration, the tables of a type, the version check on open and the
// questions over the tables.
#include "model/dbobjecttypes/DBObjectTypesTestSupport.h"

#include "data/database/EYdoErrors.h"
#include "data/database/TYDOUnitOfWork.h"
#include "data/tables/structures/TYClass_CalcFormulas.h"
#include "foundation/helpers/Quarvo_MainMessages.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "model/dbobjecttypes/Quarvo_DatabaseObjectTypes.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"
#include "model/objecttypes/TYClass_ObjectTypeUpdates.h"
#include "model/objecttypes/TYClass_ObjectTypeVars.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

using DBObjectTypesTesting::AddStructure;
using DBObjectTypesTesting::DBObjectTypesTest;
using DBObjectTypesTesting::MakeSystemDefinitions;

// Joins the message and the list of single errors into one text, so that a test can look for a
// phrase without knowing which of the two carries it.
QString AllText(const EQuarvoError& E)
{
    return (QStringList{E.Message()} + E.Errors()).join(QLatin1Char('\n'));
}

TEST_F(DBObjectTypesTest, RegisterWritesTheRowsOnceAndReadsBackAsTheSystemType)
{
    db->OBJECTTYPE_Register(QStringLiteral("T1"));
    EXPECT_EQ(SystemRows(QStringLiteral("LOCTYPES")), 1);
    EXPECT_EQ(SystemRows(QStringLiteral("LOCTABS")), 3);
    EXPECT_EQ(SystemRows(QStringLiteral("LOCTABTY")), 3);
    // The sum is 12, the number the second registration at the end must leave unchanged.
    EXPECT_EQ(SystemRows(QStringLiteral("LOCSTRS")), 5 + 4 + 3);
    EXPECT_EQ(SystemRows(QStringLiteral("LOCVARS")), 0);

    // From here on the test looks at what was read back from the database, not at the system
    // definitions the type was registered from.
    const TYClass_ObjectTypeDefinitions& defs = DatabaseDefinitions();
    const TYClass_ObjectType* type = defs.FindObjectType(QStringLiteral("T1"));
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->DisplayNameCLDefault(), QStringLiteral("Test boring"));
    EXPECT_EQ(type->Options(), system->FindObjectType(QStringLiteral("T1"))->Options());
    EXPECT_EQ(type->VersionStr(), QStringLiteral("1.6"));
    EXPECT_TRUE(system->ObjectType_Identical(QStringLiteral("T1"), defs));
    // The structure is asked for by the number 2 and not by name. The same number is the bit
    // position 1u << 2 with which LocationDataByTableTypesBindsTheProject finds the rows of
    // T1LAYER.
    const TYClass_TableStructure* layer = defs.FindObjectTypeCoreStructure(QStringLiteral("T1"), 2);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->StructureDescriptor(), QStringLiteral("T1LAYER"));
    EXPECT_EQ(layer->Description()->DisplayNameCLDefault(), QStringLiteral("Layers"));

    // Field by field as the program holds them, once both are prepared for
    // the comparison with a database.
    auto expected = TY_Quarvo::CreateRoot<TYClass_TableStructures>();
    // Both sides are copied into collections of their own because PrepareForDBCompare works on the
    // collection it is called on. The system definitions and those held for the database stay as
    // they are.
    auto actual = TY_Quarvo::CreateRoot<TYClass_TableStructures>();
    expected->AddClassToCollection<TYClass_TableStructure>()->AssignClass(
        system->FindDefinitionsCoreStructure(QStringLiteral("T1HEAD")));
    actual->AddClassToCollection<TYClass_TableStructure>()->AssignClass(
        defs.FindDefinitionsCoreStructure(QStringLiteral("T1HEAD")));
    expected->PrepareForDBCompare();
    actual->PrepareForDBCompare();
    EXPECT_TRUE(
        expected->Structure(0)->FieldDefs()->Compare_ClassIdenticalWith(actual->Structure(0)->FieldDefs()));

    // A second registration finds every row and writes none.
    db->OBJECTTYPE_Register(QStringLiteral("T1"));
    EXPECT_EQ(SystemRows(QStringLiteral("LOCTABS")), 3);
    EXPECT_EQ(SystemRows(QStringLiteral("LOCSTRS")), 12);
}

// The database's structures take the formulas of the program's structure of
// their descriptor, the letters a-z compared as capitals and every other
// character exactly; of two program structures of a descriptor the first
// gives them; a program structure without formulas, or none at all, leaves
// the database's structure its own.
TEST_F(DBObjectTypesTest, DatabaseStructuresTakeTheProgramsFormulasOfTheirDescriptor)
{
    // Both sets are built by hand and handed to TakeProgramFormulas directly, so the test needs no
    // registration and no rows in the fixture's database.
    auto program = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    auto database = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    // A null AFormula adds a structure without any formula, which is a case of its own on both
    // sides.
    auto add = [](TYClass_ObjectTypeDefinitions& ADefs, const QString& ADesc, const char* AFormula) {
        auto* s = ADefs.CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->Description()->SetTab_Desc(ADesc);
        if (AFormula) {
            auto* f = s->GetCalcFormulas()->AddClassToCollection<TYClass_CalcFormula>();
            f->SetName(QString::fromLatin1(AFormula));
        }
    };
    add(*program, QStringLiteral("HEAD"), "program head");
    add(*program, QStringLiteral("lay"), "program first lay");
    add(*program, QStringLiteral("LAY"), "program second lay");
    add(*program, QStringLiteral("SMP"), nullptr);
    add(*program, QStringLiteral("\u00c4B"), "program umlaut");
    // Own is the formula the database's structure starts with, Expected what it has afterwards.
    // "head" finds HEAD, since a-z count as capitals. The small umlaut does not find the capital
    // one of the program, so that structure stays without a formula and the joined names are
    // empty.
    const struct {
        QString Desc;
        const char* Own;
        const char* Expected;
    } cases[] = {
        {QStringLiteral("head"), nullptr, "program head"},
        {QStringLiteral("LAY"), "database lay", "program first lay"},
        {QStringLiteral("SMP"), "database smp", "database smp"},
        {QStringLiteral("NOTE"), "database note", "database note"},
        {QStringLiteral("\u00e4B"), nullptr, ""},
    };
    for (const auto& c : cases)
        add(*database, c.Desc, c.Own);
    QuarvoDBObjectTypes::TakeProgramFormulas(*database, program.get());
    for (const auto& c : cases) {
        const TYClass_TableStructure* s = database->FindDefinitionsCoreStructure(c.Desc);
        ASSERT_NE(s, nullptr) << c.Desc.toStdString();
        // All names are joined, not just the first one compared, so a formula added beside the old
        // one would show: LAY would then give two names with a bar between them instead of
        // "program first lay" alone.
        QStringList names;
        for (int i = 0; i < s->GetCalcFormulas()->Count(); ++i)
            names << QuarvoCast<TYClass_CalcFormula>(s->GetCalcFormulas()->AtQuarvo(i))->Name();
        EXPECT_EQ(names.join(QLatin1Char('|')), QString::fromLatin1(c.Expected)) << c.Desc.toStdString();
    }
}

// The system tables keep no variables of a type: the database's type has
// the program's, on opening and after a refresh, and writes none.
TEST_F(DBObjectTypesTest, ATypeTheProgramKnowsHasTheProgramsVariables)
{
    // Adds a variable to the type in the program's definitions only; nothing here touches the
    // database. An empty Table makes a variable that belongs to no single table.
    const auto addVar = [&](const QString& Table, qint32 Kind, const QString& Value) {
        auto* v = system->FindObjectType(QStringLiteral("T1"))
                      ->ObjectTypeVars()
                      ->AddClassToCollection<TYClass_ObjectTypeVar>();
        v->SetDescriptor(Table);
        v->SetName(QStringLiteral("V") + QString::number(Kind));
        v->SetVarType(Kind);
        v->SetObjectTypeVarValue(Value);
    };
    addVar(QStringLiteral("T1LAYER"), 5, QStringLiteral("$SOIL$"));
    addVar(QString(), 13, QStringLiteral("$DEPTH$"));
    db->OBJECTTYPE_Register(QStringLiteral("T1"));
    EXPECT_EQ(SystemRows(QStringLiteral("LOCVARS")), 0);

    const auto macro = [&](const QString& Table, bool Main, qint32 Kind) {
        const TYClass_ObjectTypeVars* vars = DatabaseDefinitions().FindObjectTypeVars(QStringLiteral("T1"));
        QString value;
        if (!vars || !vars->FindDefaultMacro(Table, Main, Kind, 0, value)) return QStringLiteral("<none>");
        return value;
    };
    // The table is asked for in small letters although the variable was added for T1LAYER, so the
    // lookup must not depend on the case.
    EXPECT_EQ(macro(QStringLiteral("t1layer"), false, 5), QStringLiteral("$SOIL$"));
    EXPECT_EQ(macro(QString(), true, 13), QStringLiteral("$DEPTH$"));
    EXPECT_EQ(macro(QStringLiteral("T1SAMPLE"), false, 5), QStringLiteral("<none>"));

    // A refresh reads the tables again and takes the program's current ones.
    addVar(QStringLiteral("T1SAMPLE"), 5, QStringLiteral("$INVID$"));
    QuarvoDBObjectTypes::RefreshDatabaseDefinitions(*db);
    EXPECT_EQ(macro(QStringLiteral("T1SAMPLE"), false, 5), QStringLiteral("$INVID$"));
    // Two variables from the start and one added since make 3. Had the refresh put the program's
    // variables on top of those already there, the count would be 5.
    EXPECT_EQ(DatabaseDefinitions().FindObjectTypeVars(QStringLiteral("T1"))->Count(), 3);
    // Being the program's, the variables change no type into an update.
    EXPECT_TRUE(system->ObjectType_Identical(QStringLiteral("T1"), DatabaseDefinitions()));
}

TEST_F(DBObjectTypesTest, LocationTablesAreCreatedOnceWithTheirPools)
{
    db->OBJECTTYPE_Register(QStringLiteral("T1"));
    // Registration has only written the definitions of the type; this call creates the tables
    // themselves.
    db->OBJECTTYPE_CheckObjectTypeLOCTables(QStringLiteral("T1"));
    // Only the head table gets the DEF_ and HIS_ tables beside its LOC_ table. The layers and
    // samples have just LOC_, and the head has no ADC_ table, which belongs to document
    // descriptions.
    const struct {
        const char* Table;
        bool Exists;
    } cases[] = {{"LOC_T1HEAD", true},   {"DEF_T1HEAD", true},   {"HIS_T1HEAD", true},
                 {"LOC_T1LAYER", true},  {"DEF_T1LAYER", false}, {"HIS_T1LAYER", false},
                 {"LOC_T1SAMPLE", true}, {"ADC_T1HEAD", false}};
    for (const auto& c : cases)
        EXPECT_EQ(Link().TableInDBExists(Table(QString::fromLatin1(c.Table))), c.Exists) << c.Table;

    // Object tables hold every project: PRJ_ID first; the history its own
    // columns before the row's.
    auto head = Columns(Table(QStringLiteral("LOC_T1HEAD")));
    EXPECT_EQ(head->FieldDefs()->GetFieldName(0), QStringLiteral("PRJ_ID"));
    EXPECT_TRUE(head->FieldDefs()->HasField(QStringLiteral("QUARVOGUID")));
    auto history = Columns(Table(QStringLiteral("HIS_T1HEAD")));
    EXPECT_EQ(history->FieldDefs()->GetFieldName(0), QStringLiteral("HISID"));
    EXPECT_TRUE(history->FieldDefs()->HasField(QStringLiteral("PRJ_ID")));

    // A second check keeps the tables and their rows.
    Link().ExecuteSQL(
        QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, RECID, LOCNAME) VALUES ('P1', 1, 1, 'B1')")
            .arg(Table(QStringLiteral("LOC_T1HEAD"))));
    db->OBJECTTYPE_CheckObjectTypeLOCTables(QStringLiteral("T1"));
    EXPECT_EQ(Count(Table(QStringLiteral("LOC_T1HEAD"))), 1);
    // The column count is compared with the one taken before, so a second check that added columns
    // again would be noticed as well as one that dropped the row.
    EXPECT_EQ(Columns(Table(QStringLiteral("LOC_T1HEAD")))->FieldDefs()->Count(), head->FieldDefs()->Count());

    // Inside a data transaction (a run that loads and saves many objects in
    // one unit) the check leaves the checked tables alone instead of
    // refusing the DDL and with it every load; the unit stays usable.
    {
        // The unit of work opens a data transaction on the link for this block. Both calls inside
        // have to get by without creating or changing a table.
        TYDOUnitOfWork work(Link());
        EXPECT_NO_THROW(db->OBJECTTYPE_CheckObjectTypeLOCTables(QStringLiteral("T1")));
        EXPECT_NO_THROW(
            OBJECT_PrepareLinkedObjectTypes(*db, QStringLiteral("T1"), nullptr, 0, 0, 0, QString()));
        // A depth of 1 means that neither call left a transaction of its own open or ended the one
        // of this block, so the commit below still closes what the block began.
        EXPECT_EQ(Link().TransactionDepth(), 1);
        work.Commit();
    }
    EXPECT_EQ(Count(Table(QStringLiteral("LOC_T1HEAD"))), 1);
}

TEST_F(DBObjectTypesTest, DocumentDescriptionsGetTheirADCTableKeyedByTheDocument)
{
    auto* type = system->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
    type->SetDescriptor(QStringLiteral("D1"));
    // The table type 33 is what makes this a document description: its table is created with the
    // prefix ADC_ and not LOC_, as the checks below show.
    TYClass_TableStructure* doc =
        AddStructure(*system, *type, QStringLiteral("T1SND"), 33, QStringLiteral("Documents"));
    doc->FieldDefs()->AddField(QStringLiteral("AUTHOR"), QStringLiteral("C"), 40, 0,
                               QStringLiteral("Author"));
    // The linked types come along, each once, with their tables.
    type->LinkedObjectTypes()->AddString(QStringLiteral("T1"));
    // The same type once more in small letters. It must be taken as T1 and not as a third type.
    type->LinkedObjectTypes()->AddString(QStringLiteral("t1"));
    // T1 was not registered before, so this one call has to register D1 and its linked type and to
    // create the tables of both.
    OBJECT_PrepareLinkedObjectTypes(*db, QStringLiteral("D1"), nullptr, 0, 0, 0, QString());
    EXPECT_TRUE(DatabaseDefinitions().HasObjectType(QStringLiteral("D1")));
    EXPECT_TRUE(DatabaseDefinitions().HasObjectType(QStringLiteral("T1")));
    // D1 and T1 give two rows; a "t1" taken as a type of its own would give three.
    EXPECT_EQ(SystemRows(QStringLiteral("LOCTYPES")), 2);
    EXPECT_TRUE(Link().TableInDBExists(Table(QStringLiteral("LOC_T1LAYER"))));
    EXPECT_FALSE(Link().TableInDBExists(Table(QStringLiteral("LOC_T1SND"))));
    auto columns = Columns(Table(QStringLiteral("ADC_T1SND")));
    EXPECT_EQ(columns->FieldDefs()->GetFieldName(0), QStringLiteral("ADC_ID"));
    EXPECT_TRUE(columns->FieldDefs()->HasField(QStringLiteral("AUTHOR")));
}

// A caller that asks for no dictionaries (the option bit 1, as creating an
// object does) gets none loaded; any other option loads the type's.
TEST_F(DBObjectTypesTest, PreparingATypeLoadsItsDictionariesUnlessTheCallerSaysWithout)
{
    // Stands in for the dictionary services and keeps a list of the calls made to it, so the test
    // can count loads without any dictionary.
    DatabaseTest::FakeDictionaryServices dictionaries;
    struct Case {
        quint32 Options;
        int Loads;
    };
    // As options and loads: 0 gives none, 2 none, 3 none, 1 one and 4 one. Bit 1 therefore wins
    // over bit 0 when both are set, and a call with no option at all loads nothing either.
    for (const Case& c :
         {Case{0, 0}, Case{1u << 1, 0}, Case{1u | (1u << 1), 0}, Case{1u, 1}, Case{1u << 2, 1}}) {
        dictionaries.Calls.clear();
        OBJECT_PrepareLinkedObjectTypes(*db, QStringLiteral("T1"), nullptr, c.Options, 0, 0, QString());
        int loads = 0;
        // Only the loading call counts; other calls to the services are let through without
        // failing the test.
        for (const auto& call : dictionaries.Calls)
            if (call.Operation == QLatin1String("DICTIONARY_LoadObjectTypeDictionaries")) ++loads;
        EXPECT_EQ(loads, c.Loads) << "options " << c.Options;
    }
}

TEST_F(DBObjectTypesTest, StoredRowsThatAreNoDefinitionReadAsTheDatabaseLayerSays)
{
    db->OBJECTTYPE_Register(QStringLiteral("T1"));
    // A table listed for the type without its table-type row stays listed
    // and is skipped by the enumerators; options that are no number read 0.
    Link().ExecuteSQL(QStringLiteral("INSERT INTO %1 (GEN_DESC, TAB_DESC) VALUES ('T1', 'T1GONE')")
                          .arg(db->SQL_GetTableName(QStringLiteral("LOCTABS"))));
    Link().ExecuteSQL(
        QStringLiteral("UPDATE %1 SET GEN_OPT = NULL").arg(db->SQL_GetTableName(QStringLiteral("LOCTYPES"))));
    // The rows were changed by plain SQL behind the back of the database object, so the
    // definitions are read anew from the tables here.
    QuarvoPtr<TY_Quarvo> read =
        QuarvoDatabaseServices<IQuarvoObjectTypeServices>()->CreateObjectTypeDefinitions(*db);
    auto* defs = dynamic_cast<TYClass_ObjectTypeDefinitions*>(read.get());
    ASSERT_NE(defs, nullptr);
    const TYClass_ObjectType* type = defs->FindObjectType(QStringLiteral("T1"));
    ASSERT_NE(type, nullptr);
    EXPECT_TRUE(type->CoreTableNames()->HasString(QStringLiteral("T1GONE"), false));
    EXPECT_EQ(type->Options(), 0u);
    // The type now lists four tables, but T1GONE has no table type and is passed over, which
    // leaves the three that were registered.
    EXPECT_EQ(defs->ObjectTypeCoreStructures(QStringLiteral("T1")).Count(), 3);

    // A descriptor that is no identifier never reaches SQL: refused with
    // 1919 when read from the database ...
    Link().ExecuteSQL(QStringLiteral("INSERT INTO %1 (GEN_DESC, TAB_DESC) VALUES ('T1', 'X''; DROP')")
                          .arg(db->SQL_GetTableName(QStringLiteral("LOCTABS"))));
    // The doubled quote in the statement above is SQL's way of writing one, so the stored
    // descriptor is X'; DROP. FAIL returns from the test without throwing, so the handler below
    // can't swallow it.
    try {
        QuarvoDatabaseServices<IQuarvoObjectTypeServices>()->CreateObjectTypeDefinitions(*db);
        FAIL() << "a table descriptor with a quote was read";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 1919);
    }
    // ... and when a package brings it, before any row is written.
    auto* bad = system->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
    // T2 needs only a name in its table list and no structure: the blank in "T2 HEAD" alone has to
    // stop the registration.
    bad->SetDescriptor(QStringLiteral("T2"));
    bad->CoreTableNames()->AddString(QStringLiteral("T2 HEAD"));
    const int before = SystemRows(QStringLiteral("LOCTYPES"));
    try {
        db->OBJECTTYPE_Register(QStringLiteral("T2"));
        FAIL() << "a core table name with a blank was registered";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 1919);
    }
    // An unchanged count shows that the names were checked before the row of the type was written,
    // so a refused type leaves no half of itself behind.
    EXPECT_EQ(SystemRows(QStringLiteral("LOCTYPES")), before);

    // A missing system table raises the database layer's error naming it.
    Link().DropTableInDB(db->SQL_GetTableName(QStringLiteral("LOCTABTY")));
    // This part comes last because no definitions can be read any more once the table is dropped.
    try {
        QuarvoDatabaseServices<IQuarvoObjectTypeServices>()->CreateObjectTypeDefinitions(*db);
        FAIL() << "definitions were read without SYS_LOCTABTY";
    } catch (const EYdoDatabaseError& e) {
        EXPECT_TRUE(AllText(e).contains(QStringLiteral("QUARVO_SYS_LOCTABTY"))) << AllText(e).toStdString();
    }
}

TEST_F(DBObjectTypesTest, VersionEntriesDecideTheOpening)
{
    db->OBJECTTYPE_Register(QStringLiteral("T1"));
    QList<int> shown;
    TQuarvoUIBridge& bridge = QuarvoUIBridge();
    // The bridge is shared by the whole program, so the callback found here is kept and put back
    // at the end.
    const auto previous = bridge.UIOnShowObjectTypeVersion;
    // The stored version 1.4 is too old for the entry of the type and 1.6 is enough. An entry of
    // the kind error then refuses the opening, and one of the kind warning lets it through; in
    // both cases the one entry is shown. With 1.6 there is nothing to show, marked by -1.
    const struct {
        const char* Version;
        TErrorType Kind;
        bool Opens;
        int Shown;  // entries shown, -1: no call
    } cases[] = {{"1.4", TErrorType::et_Error, false, 1},
                 {"1.6", TErrorType::et_Error, true, -1},
                 {"1.4", TErrorType::et_Warning, true, 1}};
    // Each case runs without and with the callback, since showing the entries must not change
    // whether the database opens.
    for (bool withCallback : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.Version) + (withCallback ? " with callback" : ""));
            shown.clear();
            bridge.UIOnShowObjectTypeVersion = nullptr;
            if (withCallback)
                bridge.UIOnShowObjectTypeVersion = [&](TY_Quarvo* Entries) {
                    shown.append(Entries->Count());
                };
            // The kind is set in the system definitions and the version below in the database. The
            // next opening compares the two.
            system->FindObjectType(QStringLiteral("T1"))
                ->ObjectTypeVersionOptionSets()
                ->Entry(0)
                ->SetErrorType(c.Kind);
            // The version is written while the database is still open, and closing and opening
            // again then brings the check about.
            SetDatabaseVersion(QString::fromLatin1(c.Version));
            db->QuarvoClose();
            // Stays false when QuarvoOpen throws, so the comparison after the handler covers a
            // refused opening and a successful one alike.
            bool opened = false;
            try {
                opened = db->QuarvoOpen();
            } catch (const EQuarvoError& e) {
                EXPECT_EQ(e.ErrorCategorie(), EC_DBObjectTypeVersion);
                EXPECT_EQ(e.GDError(), 8797);
                EXPECT_TRUE(AllText(e).contains(QStringLiteral("'Geo'"))) << AllText(e).toStdString();
                EXPECT_TRUE(AllText(e).contains(QStringLiteral("The layers need 1.6")));
            }
            EXPECT_EQ(opened, c.Opens);
            EXPECT_EQ(db->IsOpen(), c.Opens);
            const bool called = withCallback && c.Shown >= 0;
            // ASSERT and not EXPECT, because shown[0] is read next and must exist.
            ASSERT_EQ(shown.size(), called ? 1 : 0);
            if (called) {
                EXPECT_EQ(shown[0], c.Shown);
            }
            // Only the refused case gets here. As a warning the entry lets the old version
            // through, and without the callback this helping opening calls nobody.
            if (!db->IsOpen()) {
                // The next case needs the database open to set its version.
                system->FindObjectType(QStringLiteral("T1"))
                    ->ObjectTypeVersionOptionSets()
                    ->Entry(0)
                    ->SetErrorType(TErrorType::et_Warning);
                bridge.UIOnShowObjectTypeVersion = nullptr;
                ASSERT_TRUE(db->QuarvoOpen());
            }
        }
    // The callback of the last cases refers to the local list shown, so it must not stay in the
    // bridge after the test has ended.
    bridge.UIOnShowObjectTypeVersion = previous;
}

TEST_F(DBObjectTypesTest, ARefusedOpeningAsksTheMainWindowForTheUpdate)
{
    // Posting needs the application's event loop. It stays to the end of
    // the run: the database drivers are plugins that go with it.
    if (!QCoreApplication::instance()) {
        // QCoreApplication keeps references to argc and argv for as long as it lives. Since the
        // object is never deleted, they have to be static too.
        static int argc = 1;
        static char name[] = "quarvo_dbobjecttypes_test";
        static char* argv[] = {name, nullptr};
        static QCoreApplication* app = new QCoreApplication(argc, argv);
        Q_UNUSED(app);
    }
    QList<std::pair<int, QString>> delivered;
    // The pointer form of any_cast gives null for a payload of another type instead of throwing.
    // Such a message is still recorded, with an empty name, and then fails the comparison below.
    SetQuarvoMainMessageReceiver([&](const TQuarvoMainMessage& M) {
        const QString* name = std::any_cast<QString>(&M.Payload);
        delivered.append({M.Code, name ? *name : QString()});
    });
    const auto requested = [] {
        return RegReadStringFixedRoot(QStringLiteral("System\\"), QString(),
                                      QStringLiteral("ObjectTypeUpdatesDB"), QStringLiteral("<none>"));
    };
    db->OBJECTTYPE_Register(QStringLiteral("T1"));
    // The entry is part of the system definitions, so setting its kind through this pointer is
    // enough to change the outcome of the next opening.
    TYClass_ObjectTypeVersionOptionSet* entry =
        system->FindObjectType(QStringLiteral("T1"))->ObjectTypeVersionOptionSets()->Entry(0);
    // An update is asked for only when the opening is refused. An old version with a warning
    // opens, and a sufficient version opens even with the kind error.
    const struct {
        const char* Version;
        TErrorType Kind;
        bool Requests;
    } cases[] = {{"1.4", TErrorType::et_Error, true},
                 {"1.4", TErrorType::et_Warning, false},
                 {"1.6", TErrorType::et_Error, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Version);
        delivered.clear();
        // Emptied for each case, or the name written by the first one would still be there and
        // look like a request of the next.
        RegWriteStringFixedRoot(QStringLiteral("System\\"), QString(), QStringLiteral("ObjectTypeUpdatesDB"),
                                QString());
        // After a refused opening the database is closed. It is opened once with a warning, since
        // the version can only be set while it is open.
        if (!db->IsOpen()) {
            entry->SetErrorType(TErrorType::et_Warning);
            ASSERT_TRUE(db->QuarvoOpen());
        }
        entry->SetErrorType(c.Kind);
        SetDatabaseVersion(QString::fromLatin1(c.Version));
        db->QuarvoClose();
        bool opened = false;
        try {
            opened = db->QuarvoOpen();
        } catch (const EQuarvoError& e) {
            EXPECT_EQ(e.ErrorCategorie(), EC_DBObjectTypeVersion);
        }
        EXPECT_EQ(opened, !c.Requests);
        // The database is closed before the main window gets the message.
        EXPECT_TRUE(delivered.isEmpty());
        // The message was posted and not sent, so the receiver gets it only here. The empty list
        // checked just before and the one entry checked after show exactly this delay.
        QCoreApplication::sendPostedEvents();
        if (c.Requests) {
            EXPECT_EQ(requested(), QStringLiteral("Geo"));
            ASSERT_EQ(delivered.size(), 1);
            EXPECT_EQ(delivered[0].first, 85);
            EXPECT_EQ(delivered[0].second, QStringLiteral("Geo"));
        } else {
            EXPECT_EQ(requested(), QString());
            EXPECT_TRUE(delivered.isEmpty());
        }
    }
    // The receiver writes to the local list delivered, so it is taken out before that list ends.
    SetQuarvoMainMessageReceiver(nullptr);
    // Events still waiting are used up now, with no receiver set, and can't turn up in a later
    // test.
    QCoreApplication::sendPostedEvents();
}

TEST_F(DBObjectTypesTest, LocationDataByTableTypesBindsTheProject)
{
    db->OBJECTTYPE_Register(QStringLiteral("T1"));
    db->OBJECTTYPE_CheckObjectTypeLOCTables(QStringLiteral("T1"));
    // The project name contains a quote, so a statement that pasted it in as text instead of
    // binding it would break or find nothing.
    Link().ExecuteSQL(QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, RECID, DEPTH) VALUES (:P, 1, 1, 2.5)")
                          .arg(Table(QStringLiteral("LOC_T1LAYER"))),
                      {{QStringLiteral("P"), QStringLiteral("P'1")}});
    // Types is a mask with one bit for each table type, and a single matching table with data is
    // enough: bits 9 and 2 together give true, bit 9 alone false. Pasted into the SQL as text, the
    // last project name would make the condition true for every row; bound, it is just the name of
    // a project that does not exist.
    const struct {
        const char* Project;
        quint32 Types;
        qint32 Location;
        bool Has;
    } cases[] = {
        {"P'1", 1u << 2, 1, true},  {"P'1", 1u << 9, 1, false}, {"P'1", (1u << 9) | (1u << 2), 1, true},
        {"P'1", 1u << 2, 2, false}, {"P1", 1u << 2, 1, false},  {"' OR '1'='1", 1u << 2, 1, false}};
    for (const auto& c : cases)
        EXPECT_EQ(db->INFO_LocationHasDataByTabTypes(QString::fromLatin1(c.Project), QStringLiteral("T1"),
                                                     c.Types, c.Location),
                  c.Has)
            << c.Project << " " << c.Types << " " << c.Location;
}

TEST_F(DBObjectTypesTest, WellFiltersOfTheStandardTypeListTheirINVIDs)
{
    auto* type = system->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
    type->SetDescriptor(QStringLiteral("ENISO002"));
    TYClass_TableStructure* filters =
        AddStructure(*system, *type, QStringLiteral("EN2FIL"), 8, QStringLiteral("Filters"));
    filters->FieldDefs()->AddField(QStringLiteral("INVID"), QStringLiteral("C"), 16, 0,
                                   QStringLiteral("Filter"));
    QStringList list;
    // The type is not registered yet and its table does not exist. The answer is an empty list and
    // no error.
    db->GetENISO0002FilData(list);
    EXPECT_TRUE(list.isEmpty());
    db->OBJECTTYPE_Register(QStringLiteral("ENISO002"));
    db->OBJECTTYPE_CheckObjectTypeLOCTables(QStringLiteral("ENISO002"));
    // Two rows of the same object, told apart by their RECID, bring P10001F1 and P10001F2.
    for (int i = 1; i <= 2; ++i)
        Link().ExecuteSQL(
            QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, RECID, INVID) VALUES ('P1', 1, :R, :I)")
                .arg(Table(QStringLiteral("LOC_EN2FIL"))),
            {{QStringLiteral("R"), i}, {QStringLiteral("I"), QStringLiteral("P10001F%1").arg(i)}});
    db->GetENISO0002FilData(list);
    EXPECT_EQ(list, QStringList({"P10001F1", "P10001F2"}));
    Link().DropTableInDB(Table(QStringLiteral("LOC_EN2FIL")));
}

TEST_F(DBObjectTypesTest, GuidsOfTheMainTables)
{
    db->OBJECTTYPE_Register(QStringLiteral("T1"));
    db->OBJECTTYPE_CheckObjectTypeLOCTables(QStringLiteral("T1"));
    // LOCID and RECID are always 1, so the rows differ only in the project and the GUID.
    const QString insert =
        QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, RECID, QUARVOGUID) VALUES (:P, 1, 1, :G)")
            .arg(Table(QStringLiteral("LOC_T1HEAD")));
    // The key of the main table is unique within a project, not across them.
    Link().ExecuteSQL(
        insert, {{QStringLiteral("P"), QStringLiteral("P1")}, {QStringLiteral("G"), QStringLiteral("{A}")}});
    Link().ExecuteSQL(
        insert, {{QStringLiteral("P"), QStringLiteral("P2")}, {QStringLiteral("G"), QStringLiteral("{B}")}});
    // P2 already has a row with LOCID 1 and RECID 1, so this is refused although the GUID is a new
    // one. {C} must then be missing from the list below.
    EXPECT_THROW(Link().ExecuteSQL(insert, {{QStringLiteral("P"), QStringLiteral("P2")},
                                            {QStringLiteral("G"), QStringLiteral("{C}")}}),
                 EYdoDatabaseError);
    QStringList guids;
    db->OBJECT_GetHeadTabGUIDs(guids);
    // Sorted because the comparison should not depend on the order in which the database returns
    // the rows.
    guids.sort();
    EXPECT_EQ(guids, QStringList({"{A}", "{B}"}));
}

TEST_F(DBObjectTypesTest, SharedObjectGuidsOfAProjectAreConflicts)
{
    // A second database with a file of its own in the same directory plays the source of a copy;
    // db is the destination.
    auto source = TY_Quarvo::CreateRoot<TYClass_Database>();
    source->SetDatabaseName(QStringLiteral("Source"));
    source->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("Source"));
    source->Settings()->SetConnectionString(
        CreateEmptyQuarvoDatabase(dir.filePath(QStringLiteral("source.db"))));
    ASSERT_TRUE(source->QuarvoOpen());
    for (TYClass_Database* d : {db.get(), source.get()}) {
        d->OBJECTTYPE_Register(QStringLiteral("T1"));
        d->OBJECTTYPE_CheckObjectTypeLOCTables(QStringLiteral("T1"));
    }
    // An object needs two rows that share PRJ_ID and LOCID: its name stands in the object register
    // and its GUID in the main table. The conflicts below report both.
    const auto add = [](TYClass_Database& D, const char* Project, int Object, const char* Name,
                        const char* Guid) {
        const QVariantMap values{{QStringLiteral("P"), QString::fromLatin1(Project)},
                                 {QStringLiteral("L"), Object},
                                 {QStringLiteral("N"), QString::fromLatin1(Name)},
                                 {QStringLiteral("G"), QString::fromLatin1(Guid)}};
        D.YDODatabase()->ExecuteSQL(
            QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, LONGNAME) VALUES (:P, :L, :N)")
                .arg(D.SQL_GetTableName(QStringLiteral("LOCREG"))),
            values);
        D.YDODatabase()->ExecuteSQL(
            QStringLiteral(
                "INSERT INTO QUARVO_LOC_T1HEAD (PRJ_ID, LOCID, RECID, QUARVOGUID) VALUES (:P, :L, 1, :G)"),
            values);
    };
    // {A} is in project P1 of both databases and makes the conflict. {B} is in P1 here but in P2
    // of the source, so a check of P1 must not report it.
    add(*db, "P1", 1, "Here", "{A}");
    add(*db, "P1", 2, "Other", "{B}");
    add(*source, "P1", 1, "There", "{A}");
    add(*source, "P2", 1, "Elsewhere", "{B}");

    auto conflicts = TY_Quarvo::CreateRoot<TYClass_CopyGUIDsDiffs>();
    // False means that there are conflicts; the collection passed in then tells which.
    EXPECT_FALSE(db->OBJECT_QuarvoGUIDSOK(*source, conflicts.get(), QStringLiteral("P1")));
    ASSERT_EQ(conflicts->Count(), 1);
    auto* diff = conflicts->At<TYClass_CopyGUIDsDiff>(0);
    EXPECT_EQ(diff->GetGUID(), QStringLiteral("{A}"));
    // The source is the database given as the argument and the destination the one the method is
    // called on, so mixing them up would exchange There and Here.
    EXPECT_EQ(diff->GetSourceName(), QStringLiteral("There"));
    EXPECT_EQ(diff->GetDestName(), QStringLiteral("Here"));
    // A new collection, so that the count of 0 below is not disturbed by the conflict found
    // before. Neither database has objects in P3.
    conflicts = TY_Quarvo::CreateRoot<TYClass_CopyGUIDsDiffs>();
    EXPECT_TRUE(db->OBJECT_QuarvoGUIDSOK(*source, conflicts.get(), QStringLiteral("P3")));
    EXPECT_EQ(conflicts->Count(), 0);
}

}  // namespace

namespace {

// Sets the stage for an update: the tables and rows come from the old definitions, the stored
// version is set back to 1.4, and the system definitions are then exchanged for newer ones that
// bring the column NOTE, among others to T1HEAD. Each test starts from this difference.
class DBObjectTypesUpdate : public DBObjectTypesTest {
protected:
    void SetUp() override
    {
        DBObjectTypesTest::SetUp();
        // Registration and table creation have to come before the exchange at the end of this
        // method. With the new definitions installed first, the tables would have the new column
        // from the start and there would be nothing to update.
        db->OBJECTTYPE_Register(QStringLiteral("T1"));
        db->OBJECTTYPE_CheckObjectTypeLOCTables(QStringLiteral("T1"));
        SetDatabaseVersion(QStringLiteral("1.4"));
        next = MakeSystemDefinitions(true);
        TQuarvoObjectTypeDatabaseServices::SetSystemDefinitions(next.get());
    }
    // Looks at the columns the table really has in the database and not at the definitions, so it
    // shows what the DDL has done even when the update was broken off.
    bool HasNote(const char* Name)
    {
        return Columns(Table(QString::fromLatin1(Name)))->FieldDefs()->HasField(QStringLiteral("NOTE"));
    }
    QString StoredVersion()
    {
        // No condition is needed, as T1 is the only type registered in these tests and so the only
        // row.
        return Link().YDO_FDC_ExecuteScalar(
            QStringLiteral("SELECT GEN_VERS FROM %1").arg(db->SQL_GetTableName(QStringLiteral("LOCTYPES"))));
    }
    // The services are given only the bare pointer; this member owns the new definitions and keeps
    // them alive during the test.
    QuarvoPtr<TYClass_ObjectTypeDefinitions> next;
};

TEST_F(DBObjectTypesUpdate, AFailedDDLUnitLeavesNothingAndSaysSo)
{
    // A view where the history table should be: adding its column fails.
    Link().DropTableInDB(Table(QStringLiteral("HIS_T1HEAD")));
    // SQLite can't add a column to a view, which makes the DDL fail in a way the update can't
    // foresee from the definitions.
    Link().ExecuteSQL(QStringLiteral("CREATE VIEW %1 AS SELECT * FROM %2")
                          .arg(Table(QStringLiteral("HIS_T1HEAD")), Table(QStringLiteral("LOC_T1HEAD"))));
    try {
        db->STRUCTURE_DoUpdate(QStringLiteral("T1"));
        FAIL() << "the update went through a view";
    } catch (const EStructureUpdateError& e) {
        // ChangesUndone tells the caller that the database is as it was before, and 10431 is the
        // error number that goes with it. The next test has the opposite on both counts.
        EXPECT_TRUE(e.ChangesUndone());
        EXPECT_EQ(e.GDError(), 10431);
    }
    // The main table belongs to the same unit as the history table, so the failure of one must
    // leave the other without the new column as well.
    EXPECT_FALSE(HasNote("LOC_T1HEAD"));
    EXPECT_EQ(StoredVersion(), QStringLiteral("1.4"));
}

TEST_F(DBObjectTypesUpdate, AFailureAfterTheDDLUnitKeepsOnlyColumnsWhichARepeatSkips)
{
    // The trigger refuses every new row in the table of types. The columns are added before that,
    // so the update fails only after its DDL unit is done.
    Link().ExecuteSQL(
        QStringLiteral(
            "CREATE TRIGGER T1_REFUSE BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
            .arg(db->SQL_GetTableName(QStringLiteral("LOCTYPES"))));
    try {
        db->STRUCTURE_DoUpdate(QStringLiteral("T1"));
        FAIL() << "the refused row was reported as written";
    } catch (const EStructureUpdateError& e) {
        EXPECT_FALSE(e.ChangesUndone());
        EXPECT_NE(e.GDError(), 10431);
    }
    // The column stays while the version is still the old one. This is a state in which a repeated
    // update still finds work, so nothing is lost by the failure.
    EXPECT_TRUE(HasNote("LOC_T1HEAD"));
    EXPECT_EQ(StoredVersion(), QStringLiteral("1.4"));
    // The definitions held for the database must not run ahead of what was stored, or the type
    // would look up to date after a failed update.
    EXPECT_FALSE(next->ObjectType_Identical(QStringLiteral("T1"), DatabaseDefinitions()));

    Link().ExecuteSQL(QStringLiteral("DROP TRIGGER T1_REFUSE"));
    // The repeat meets the column NOTE already in the table and must pass over it instead of
    // failing on a second ADD. It then writes the rows that were refused before.
    db->STRUCTURE_DoUpdate(QStringLiteral("T1"));
    EXPECT_EQ(StoredVersion(), QStringLiteral("1.6"));
    EXPECT_TRUE(next->ObjectType_Identical(QStringLiteral("T1"), DatabaseDefinitions()));
}

TEST_F(DBObjectTypesUpdate, EffortCountsChangedTablesAndAsksForDataSequenceConversion)
{
    // Starts with a value that no call here should return, so the 0 checked below must have been
    // written by the method.
    quint32 actions = 99;
    // With the old definitions installed again and the version at 1.6 the database matches the
    // program exactly, which is the case without any effort.
    TQuarvoObjectTypeDatabaseServices::SetSystemDefinitions(system.get());
    SetDatabaseVersion(QStringLiteral("1.6"));
    EXPECT_EQ(db->STRUCTURE_CheckEffort(QStringLiteral("T1"), true, actions), 0);
    EXPECT_EQ(actions, 0u);

    // From here the new definitions count again, and one object with a row in the main table gives
    // the update data to work on.
    TQuarvoObjectTypeDatabaseServices::SetSystemDefinitions(next.get());
    Link().ExecuteSQL(
        QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, LOCTYPE, INVID) VALUES ('P1', 1, 'T1', 'P10001')")
            .arg(db->SQL_GetTableName(QStringLiteral("LOCREG"))));
    Link().ExecuteSQL(QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, RECID) VALUES ('P1', 1, 1)")
                          .arg(Table(QStringLiteral("LOC_T1HEAD"))));
    // One table counts as changed, and the flag makes no difference to that: the same call with
    // true gives 1 too.
    EXPECT_EQ(db->STRUCTURE_CheckEffort(QStringLiteral("T1"), false, actions), 1);
    EXPECT_EQ(actions, 0u);
    EXPECT_EQ(db->STRUCTURE_CheckEffort(QStringLiteral("T1"), true, actions), 1);

    // A data sequence table, type 10, that the database does not know yet. It sets the first bit
    // of actions, which the calls before left at 0.
    AddStructure(*next, *next->FindObjectType(QStringLiteral("T1")), QStringLiteral("T1SND"), 10,
                 QStringLiteral("Data sequences"));
    db->STRUCTURE_CheckEffort(QStringLiteral("T1"), false, actions);
    EXPECT_EQ(actions, 1u);
}

TEST_F(DBObjectTypesUpdate, NewMeasuringPointTablesBringTheirInvestigationTypes)
{
    // Records the calls made to the measurement services, which are counted further down.
    DBObjectTypesTesting::EmptyMeasurementServices measurements;
    // The samples become a measuring-point register of the type "T1P".
    TYClass_TableStructure* samples = next->FindDefinitionsCoreStructure(QStringLiteral("T1SAMPLE"));
    samples->Description()->SetTab_InvestigationType(QStringLiteral("T1P"));
    // The description is asked for again at each use and no pointer is kept across the update, so
    // the checks hold whether the update changes the object or replaces it.
    const auto description = [&] {
        return dynamic_cast<TYClass_MeasurementDescription*>(db->MeasurementDescription());
    };
    // The description is already there before the update. Finding T1P in it afterwards therefore
    // shows that it follows the update and is not just read later for the first time.
    ASSERT_NE(description(), nullptr);
    const QString invTypes = db->SQL_GetTableName(QStringLiteral("INVTYPES"));

    db->STRUCTURE_DoUpdate(QStringLiteral("T1"));
    EXPECT_EQ(Count(invTypes, QStringLiteral("INV_TYPE = 'T1P' AND INV_OPT = %1").arg(int(mprt_PrbReg))), 1);
    ASSERT_NE(description()->InvTypes()->FindInvType(QStringLiteral("T1P")), nullptr);
    EXPECT_EQ(description()->InvTypes()->GetRegType(QStringLiteral("T1P")), mprt_PrbReg);
    int refreshed = 0;
    // Each comparison adds 1 or 0, so the sum is the number of times the services were told of the
    // change; exactly one is expected for the update.
    for (const auto& call : measurements.Calls)
        refreshed += call.Operation == QLatin1String("MEASUREMENTS_SystemMeasurementDescriptionChanged");
    EXPECT_EQ(refreshed, 1);

    // Known now: a repeated update writes no second row.
    db->STRUCTURE_DoUpdate(QStringLiteral("T1"));
    // Counted without a condition this time, so a second row of any kind would be noticed, not
    // only another T1P.
    EXPECT_EQ(Count(invTypes), 1);
    EXPECT_EQ(description()->InvTypes()->Count(), 1);
}

TEST_F(DBObjectTypesUpdate, AFailedUpdateLeavesTheInvestigationTypesAsTheyWere)
{
    DBObjectTypesTesting::EmptyMeasurementServices measurements;
    next->FindDefinitionsCoreStructure(QStringLiteral("T1SAMPLE"))
        ->Description()
        ->SetTab_InvestigationType(QStringLiteral("T1P"));
    // Has the description loaded before the update fails, so the check at the end looks at an
    // object that a broken update could have changed.
    ASSERT_NE(db->MeasurementDescription(), nullptr);
    // As the type's row is refused, the whole writing of rows fails. A new investigation type must
    // not be left behind by it, neither as a row nor in memory.
    Link().ExecuteSQL(
        QStringLiteral(
            "CREATE TRIGGER T1_REFUSE BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
            .arg(db->SQL_GetTableName(QStringLiteral("LOCTYPES"))));
    EXPECT_THROW(db->STRUCTURE_DoUpdate(QStringLiteral("T1")), EStructureUpdateError);
    EXPECT_EQ(Count(db->SQL_GetTableName(QStringLiteral("INVTYPES"))), 0);
    EXPECT_EQ(
        dynamic_cast<TYClass_MeasurementDescription*>(db->MeasurementDescription())->InvTypes()->Count(), 0);
    Link().ExecuteSQL(QStringLiteral("DROP TRIGGER T1_REFUSE"));
}

}  // namespace
