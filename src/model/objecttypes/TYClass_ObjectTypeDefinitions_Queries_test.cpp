/*
 * Checks the queries of TYClass_ObjectTypeDefinitions with GoogleTest against a small set of
 * object types that the fixture builds anew for each test. A structure is stored once in the
 * shared core list and a type refers to it by name, so a test that adds a table usually calls Core
 * and then adds the name to the type's CoreTableNames. System views and variables, by contrast,
 * hang on the type itself. Many expected lists depend on the order in which SetUp adds structures,
 * names and variables, and on one table being shared by two types. Tests that change options,
 * names or flags do so on their own copy of this data, so the effect ends with the test.
 */
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_QuarvoTree.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_CalcFormulas.h"
#include "data/tables/structures/TYClass_CodeScanConfig.h"
#include "data/tables/structures/TYClass_Plausibilities.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/units/TYClass_ParameterView.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/TYClass_DataSequenceTypes.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeInputCategories.h"
#include "model/objecttypes/TYClass_ObjectTypeInstall.h"
#include "model/objecttypes/TYClass_ObjectTypeVars.h"

#include <gtest/gtest.h>

namespace {

// Three types over shared core structures:
//  T1 "Borehole": creatable, needs a link; main table T1_LOC (type 1, inv
//     "BOH", language 7), layers T1_LAY (type 2), link T1_LNK (type 12, inv "LNK"),
//     a system view T1_VIEW (type 2); variables.
//  T2 "Well": main table T2_LOC (type 1, inv "WEL", "DEPTH"), geometry T2_GEO (34),
//     also the shared layers T1_LAY; translation types 9 and 3.
//  T3 "Sheet": link bit unset, a link table T3_LNK (type 13); a core name
//     without a structure.
class ObjectTypeQueries : public ::testing::Test {
protected:
    // Builds the definitions in the order the expectations rely on: structures first, then the
    // types that name them. A new table, type or variable added here shifts counts, positions and
    // lists in many tests, so data that one test needs is better added inside that test.
    void SetUp() override
    {
        // The registrations come before CreateRoot and before the first AddClassToCollection, so
        // that the classes are known by the time objects of them are made.
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        RegisterQuarvoCoreClasses();

        defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        // The core list starts T1_LOC, T1_LAY, T1_LNK, while T1 names them as T1_LAY, t1_loc,
        // T1_LNK. The two orders differ, so a test can tell whether a query walks the definitions
        // or the type, and the lower-case t1_loc shows that names are resolved without regard to
        // case and reported in the structure's own spelling.
        Core("T1_LOC", 1, {"ID", "DEPTH", "NAME"}, "BOH", 7, true);
        Core("T1_LAY", 2, {"TOP", "SOIL"});
        Core("T1_LNK", 12, {"LINK"}, "LNK");
        Core("T2_LOC", 1, {"WID", "DEPTH"}, "WEL", 0, true);
        Core("T2_GEO", 34, {"X"});
        Core("T3_LNK", 13, {"REF"});

        t1 = Type("T1", "Borehole", (1u << otob_CanCreate) | (1u << otob_NeedsLink),
                  {"T1_LAY", "t1_loc", "T1_LNK"});
        // The view is added to t1 and not to the core list, so it turns up in data structure
        // queries but not in core ones. It gets no display name, which is why its captions read
        // T1_VIEW [T1_VIEW] where core tables show "Table ...".
        auto* view = t1->SystemViewTableStructures()->AddClassToCollection<TYClass_TableStructure>();
        view->GetDescription()->SetTab_Desc(QStringLiteral("T1_VIEW"));
        view->GetDescription()->SetTab_Type(2);
        // DEFLAYER and OTHER share type 13 but differ in value, and DEFLAYER and ORDER share the
        // value 4 but differ in type, so a search for type 13 with value 4 must test both to
        // return just DEFLAYER. Their positions 0, 1 and 2 are used as indexes later.
        Var(*t1, "DEFLAYER", 13, "4");
        Var(*t1, "OTHER", 13, "5");
        Var(*t1, "ORDER", 27, "4");

        t2 = Type("T2", "Well", 1u << otob_IsDocumentDescription, {"T2_LOC", "T2_GEO", "T1_LAY"});
        // The larger ID goes in first, so a query that returns 9 has taken the first entry and not
        // the smallest.
        t2->TRCList()->AddID(9);
        t2->TRCList()->AddID(3);

        t3 = Type("T3", "", 1u << otob_CanCreate, {"T3_LNK", "MISSING"});
    }

    // Adds a structure to the shared core list and returns it for further changes. No type sees it
    // until its descriptor is in that type's CoreTableNames. Each field is a text field of length
    // 10 with the long name "Long " plus its name, and the display name is "Table " plus the
    // descriptor, so captions in the expectations can be worked out from the arguments.
    TYClass_TableStructure* Core(const char* desc, quint16 type, std::initializer_list<const char*> fields,
                                 const char* inv = "", quint16 language = 0, bool main = false)
    {
        auto* s = defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->GetDescription()->SetTab_Desc(QString::fromLatin1(desc));
        s->GetDescription()->SetTab_Type(type);
        s->GetDescription()->SetTab_InvestigationType(QString::fromLatin1(inv));
        s->GetDescription()->SetTab_Language(language);
        s->GetDescription()->SetIsMainTab(main);
        s->GetDescription()->SetDisplayNameCLDefault(QStringLiteral("Table ") + QString::fromLatin1(desc));
        for (const char* f : fields)
            s->GetFieldDefs()->AddTextFieldDef(QString::fromLatin1(f), 10,
                                               QStringLiteral("Long ") + QString::fromLatin1(f));
        return s;
    }
    // Takes options as a bit mask, so callers shift 1u by the otob_ enumerator and combine the
    // results with or. The table names are stored as given, without checking that a structure
    // exists, which is how T3 can carry the name MISSING.
    TYClass_ObjectType* Type(const char* desc, const char* name, quint32 options, const QStringList& tables)
    {
        auto* t = defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        t->SetDescriptor(QString::fromLatin1(desc));
        t->SetOptions(options);
        // A type made without a name gets no display string at all, so that the queries have to
        // fall back to the descriptor, as in the caption T3 [T3].
        if (*name) t->DisplayName_LocalizeStrings()->SetString(ystr_automatic, QString::fromLatin1(name));
        for (const QString& table : tables)
            t->CoreTableNames()->AddString(table);
        return t;
    }
    // Appends to the end of the type's variable list. Order matters to callers, because searches
    // by type return the first match and some tests address variables by index.
    static void Var(TYClass_ObjectType& t, const char* name, qint32 type, const char* value)
    {
        auto* v = t.ObjectTypeVars()->AddClassToCollection<TYClass_ObjectTypeVar>();
        v->SetName(QString::fromLatin1(name));
        v->SetVarType(type);
        v->SetObjectTypeVarValue(QString::fromLatin1(value));
    }
    // Turns a query result into descriptors so that a test compares content and order in one step.
    // The entries are dereferenced unchecked, so a null in the sequence would crash the test and
    // not just fail it.
    static QStringList Descriptors(const TQuarvoStructureSequence& Structures)
    {
        QStringList out;
        for (const TYClass_TableStructure* s : Structures)
            out << s->GetStructureDescriptor();
        return out;
    }

    // Members are destroyed in reverse order of declaration, so defs and its objects go before
    // texts and registry. Moving registry below defs would take the class registry away while the
    // definitions are still being destroyed.
    ScopedClassRegistry registry;
    TestResourceTable texts;
    QuarvoPtr<TYClass_ObjectTypeDefinitions> defs;
    // Plain pointers to objects held in the type collection of defs. They are valid as long as
    // defs lives and the types stay in that collection.
    TYClass_ObjectType* t1 = nullptr;
    TYClass_ObjectType* t2 = nullptr;
    TYClass_ObjectType* t3 = nullptr;
};

// T2 has only the document bit, so it is found by a plain search and rejected when only creatable
// types are asked for. The name queries are called repeatedly with the same list, which shows that
// they replace its content and do not append to it.
TEST_F(ObjectTypeQueries, TypesAreFoundByDescriptorIgnoringCaseAndCreatableOnlyWithBitTwo)
{
    const struct {
        QString desc;
        bool onlyCreatable;
        TYClass_ObjectType* expected;
    } cases[] = {
        {QStringLiteral("t1"), false, t1},
        {QStringLiteral("t1"), true, t1},
        {QStringLiteral("T2"), false, t2},
        {QStringLiteral("t2"), true, nullptr},
        {QStringLiteral("T4"), false, nullptr},
        {QString(), false, nullptr},
        // Only a-z ignore case: a dotless i is no "I".
        {QStringLiteral("T\u0131"), false, nullptr},
    };
    for (const auto& c : cases) {
        // Both calls get the same arguments, so HasObjectType has to agree with FindObjectType in
        // every case of the table, including the missing and the empty descriptor.
        EXPECT_EQ(defs->FindObjectType(c.desc, c.onlyCreatable), c.expected) << c.desc.toStdString();
        EXPECT_EQ(defs->HasObjectType(c.desc, c.onlyCreatable), c.expected != nullptr);
    }

    QStringList names;
    defs->GetObjectTypeNames(names);
    EXPECT_EQ(names, (QStringList{"Borehole [T1]", "Well [T2]", "T3 [T3]"}));
    defs->GetObjectTypeNames(names, {QStringLiteral("t3")});
    EXPECT_EQ(names, QStringList{"T3 [T3]"});
    // Only T2 names a table of type 34, namely T2_GEO, so it is the single type listed. The
    // previous content, T3 [T3], must be gone.
    defs->GetObjectTypesWithGeometryTable(names);
    EXPECT_EQ(names, QStringList{"Well [T2]"});

    std::vector<TYClass_ObjectType*> types;
    // The type named in the call moves to the front and the others follow in their stored order:
    // t3 first, then t1 and t2.
    defs->GetObjectTypes(types, QStringLiteral("t3"));
    EXPECT_EQ(types, (std::vector<TYClass_ObjectType*>{t3, t1, t2}));

    // T1_LAY belongs to T1 and T2, and the first type that names it wins, so the answer is T1.
    // T2_GEO is named by T2 alone.
    EXPECT_EQ(defs->FindObjectTypeDescByTable(QStringLiteral("t1_lay")), QStringLiteral("T1"));
    EXPECT_EQ(defs->FindObjectTypeDescByTable(QStringLiteral("T2_GEO")), QStringLiteral("T2"));
    EXPECT_EQ(defs->FindObjectTypeDescByTable(QStringLiteral("NONE")), QString());
    EXPECT_EQ(defs->CountObjectTypes(otob_CanCreate), 2);
    // With two options a type counts if it has either bit: T1 has NeedsLink and T2 has
    // IsDocumentDescription, which makes 2. No type has both, so a test for both bits would give
    // 0.
    EXPECT_EQ(defs->CountObjectTypes(otob_NeedsLink, otob_IsDocumentDescription), 2);
    EXPECT_EQ(defs->CountObjectTypes(otob_IsGraphicAttribute), 0);
}

// A link needs both the option bit and a table of type 12 or 13. The out parameters are reused
// through the whole test to show that a failing call resets them.
TEST_F(ObjectTypeQueries, LinkIsTheLinkKindStructureOnlyWithBitThree)
{
    TYClass_TableStructure* link = nullptr;
    QString inv = QStringLiteral("stale");
    EXPECT_TRUE(defs->ObjectTypeNeedLink(QStringLiteral("t1"), link, inv));
    EXPECT_EQ(link, defs->FindDefinitionsCoreStructure(QStringLiteral("T1_LNK")));
    EXPECT_EQ(inv, QStringLiteral("LNK"));
    // T3 has a link table (type 13) but not the bit; T2 neither.
    for (const char* desc : {"T3", "T2", "T9"}) {
        // On the first pass link still points to T1_LNK from the call above, so the null check
        // proves that the failing query cleared it. T9 does not exist and must behave like a type
        // without a link.
        EXPECT_FALSE(defs->ObjectTypeNeedLink(QString::fromLatin1(desc), link, inv)) << desc;
        EXPECT_EQ(link, nullptr);
        EXPECT_TRUE(inv.isEmpty());
    }
    // Setting the bit is the only change, and T3's table of type 13 is now accepted, so both link
    // types count here.
    t3->SetOptions(t3->Options() | (1u << otob_NeedsLink));
    EXPECT_TRUE(defs->ObjectTypeNeedLink(QStringLiteral("T3"), link, inv));
    EXPECT_EQ(link->GetStructureDescriptor(), QStringLiteral("T3_LNK"));
}

// Follows one type through the core and the data structure queries, which differ in the system
// views: for T1 and type 2 the core query gives T1_LAY, and the data query adds T1_VIEW after it.
// A type filter of -1 lets all table types through.
TEST_F(ObjectTypeQueries, StructuresComeInCoreTableOrderThenSystemViews)
{
    EXPECT_EQ(Descriptors(defs->ObjectTypeCoreStructures(QStringLiteral("T1"), -1)),
              (QStringList{"T1_LAY", "T1_LOC", "T1_LNK"}));
    EXPECT_EQ(Descriptors(defs->ObjectTypeCoreStructures(QStringLiteral("T1"), 2)), QStringList{"T1_LAY"});
    EXPECT_EQ(Descriptors(defs->ObjectTypeDataStructures(QStringLiteral("T1"), 2)),
              (QStringList{"T1_LAY", "T1_VIEW"}));
    // A core name without a structure is skipped; an unknown type has none.
    EXPECT_EQ(Descriptors(defs->ObjectTypeCoreStructures(QStringLiteral("T3"))), QStringList{"T3_LNK"});
    EXPECT_TRUE(defs->ObjectTypeCoreStructures(QStringLiteral("T9")).IsEmpty());
    EXPECT_EQ(defs->FindDefinitionsCoreStructure(QStringLiteral("NONE")), nullptr);
    EXPECT_FALSE(defs->HasDefinitionsCoreStructure(QStringLiteral("NONE")));

    // The named enumerator protocol walks the same snapshot.
    TObjectTypeDataStructures e = defs->ObjectTypeDataStructures(QStringLiteral("T1"));
    // The enumerator starts before the first element, so the current one is null until MoveNext
    // has returned true once. After the end MoveNext keeps returning false.
    EXPECT_EQ(e.GetCurrent(), nullptr);
    QStringList walked;
    while (e.MoveNext())
        walked << e.GetCurrent()->GetStructureDescriptor();
    EXPECT_EQ(walked, (QStringList{"T1_LAY", "T1_LOC", "T1_LNK", "T1_VIEW"}));
    EXPECT_FALSE(e.MoveNext());
    TDefinitionsDataStructures all = defs->DefinitionsDataStructures();
    QStringList every;
    while (all.MoveNext())
        every << all.Current()->GetStructureDescriptor();
    // Over all types the core structures come in stored order, not in the order the types name
    // them, and the views follow. T1_LAY appears once although two types use it.
    EXPECT_EQ(every, (QStringList{"T1_LOC", "T1_LAY", "T1_LNK", "T2_LOC", "T2_GEO", "T3_LNK", "T1_VIEW"}));

    EXPECT_EQ(defs->FindObjectTypeCoreStructureDescriptor(QStringLiteral("T2"), 34),
              QStringLiteral("T2_GEO"));
    EXPECT_EQ(defs->FindObjectTypeCoreStructure(QStringLiteral("T1"), 2, true), nullptr);
    EXPECT_EQ(defs->FindObjectTypeDataStructure(QStringLiteral("t1"), QStringLiteral("t1_view"))
                  ->GetStructureDescriptor(),
              QStringLiteral("T1_VIEW"));
    // T1_LNK exists in the definitions, but T2 does not name it, so a search through T2 must not
    // find it.
    EXPECT_EQ(defs->FindObjectTypeDataStructure(QStringLiteral("T2"), QStringLiteral("T1_LNK")), nullptr);
    // Hiding T1_LAY makes the search that skips hidden tables move on to the next one of type 2,
    // which is the view. The descriptor query below applies no such test and still answers T1_LAY.
    defs->FindDefinitionsCoreStructure(QStringLiteral("T1_LAY"))->GetDescription()->SetUnVisible(true);
    EXPECT_EQ(defs->FindObjectTypeDataStructure(QStringLiteral("T1"), 2, -1, true)->GetStructureDescriptor(),
              QStringLiteral("T1_VIEW"));
    QString desc;
    EXPECT_TRUE(defs->FindObjectTypeDataStructureDesc(QStringLiteral("T1"), 2, desc));
    EXPECT_EQ(desc, QStringLiteral("T1_LAY"));
    // T1 has no table of type 34, and the descriptor found by the previous call must be cleared.
    EXPECT_FALSE(defs->FindObjectTypeDataStructureDesc(QStringLiteral("T1"), 34, desc));
    EXPECT_TRUE(desc.isEmpty());
}

// Covers the way from an investigation type to its structure and back from types to their
// investigation types. The lists are replaced on each call, and the codes are compared without
// regard to case.
TEST_F(ObjectTypeQueries, InvestigationTypesOfTheDataStructures)
{
    EXPECT_EQ(defs->FindInvTypeStructure(QStringLiteral("boh")),
              defs->FindDefinitionsCoreStructure(QStringLiteral("T1_LOC")));
    EXPECT_EQ(defs->FindInvTypeStructure(QString()), nullptr);
    EXPECT_EQ(defs->FindInvTypeStructure(QStringLiteral("XYZ")), nullptr);
    // The structure's language first, else the type's first translation type.
    EXPECT_EQ(defs->FindInvTypeTranslationID(QStringLiteral("BOH")), 7);
    // T2_LOC has language 0, so the answer comes from T2's translation types, whose first is 9.
    // LNK also has language 0, but T1 has no translation types, which leaves 0, the same result as
    // for an unknown code.
    EXPECT_EQ(defs->FindInvTypeTranslationID(QStringLiteral("WEL")), 9);
    EXPECT_EQ(defs->FindInvTypeTranslationID(QStringLiteral("LNK")), 0);
    EXPECT_EQ(defs->FindInvTypeTranslationID(QStringLiteral("XYZ")), 0);

    QStringList list{QStringLiteral("stale")};
    defs->GetObjectTypeInvTypes(QStringLiteral("T1"), list);
    EXPECT_EQ(list, (QStringList{"BOH", "LNK"}));
    // The result follows the order of the requested types, so T2's WEL precedes BOH and LNK, and
    // the unknown T9 adds nothing. GetAllInvTypes uses the stored order instead and ends with WEL.
    defs->GetObjectInvTypes({QStringLiteral("T2"), QStringLiteral("T1"), QStringLiteral("T9")}, list);
    EXPECT_EQ(list, (QStringList{"WEL", "BOH", "LNK"}));
    defs->GetAllInvTypes(list);
    EXPECT_EQ(list, (QStringList{"BOH", "LNK", "WEL"}));
    EXPECT_TRUE(defs->ObjectTypeHasInvType(QStringLiteral("t2"), QStringLiteral("wel")));
    EXPECT_FALSE(defs->ObjectTypeHasInvType(QStringLiteral("T2"), QStringLiteral("BOH")));
    EXPECT_FALSE(defs->ObjectTypeHasInvType(QStringLiteral("T3"), QString()));
}

// Looks up variables by name, by type, and by type with value. A failing lookup by name sets the
// type to 0 and empties the value, so a caller cannot mistake old results for new ones.
TEST_F(ObjectTypeQueries, VariablesByNameTypeAndKind)
{
    qint32 type = -1;
    QString value;
    EXPECT_TRUE(defs->FindObjectTypeVarDefs(QStringLiteral("T1"), QStringLiteral("order"), type, value));
    EXPECT_EQ(type, 27);
    EXPECT_EQ(value, QStringLiteral("4"));
    EXPECT_FALSE(defs->FindObjectTypeVarDefs(QStringLiteral("T9"), QStringLiteral("ORDER"), type, value));
    EXPECT_EQ(type, 0);
    EXPECT_TRUE(value.isEmpty());
    // Two variables have type 13, and the first in the list is returned. T2 has no variables, so
    // the same search gives null there.
    EXPECT_EQ(defs->FindObjectTypeVarByType(QStringLiteral("T1"), 13)->Name(), QStringLiteral("DEFLAYER"));
    EXPECT_EQ(defs->FindObjectTypeVarByType(QStringLiteral("T2"), 13), nullptr);
    QStringList list;
    // OTHER fails on its value 5 and ORDER on its type 27, which leaves DEFLAYER. The percent sign
    // in front marks the entry as a variable name.
    defs->AddObjectTypeVarsToList(QStringLiteral("T1"), 13, 4, list);
    EXPECT_EQ(list, QStringList{"%DEFLAYER"});
    EXPECT_EQ(defs->FindObjectTypeTranslationID(QStringLiteral("T2")), 9);
    EXPECT_EQ(defs->FindObjectTypeTranslationID(QStringLiteral("T1")), 0);
}

// First the dictionaries of a type, compared without regard to case, then the renaming of a table
// in the name lists of the types.
TEST_F(ObjectTypeQueries, TypeDictionariesAndTableDescriptorChanges)
{
    const QString d = QStringLiteral("SOILS");
    EXPECT_TRUE(defs->DoObjectTypeDictionary(QStringLiteral("T1"), d, otd_Add));
    EXPECT_TRUE(defs->DoObjectTypeDictionary(QStringLiteral("T1"), QStringLiteral("colours"), otd_Add));
    // Adding a name that is there already in another case reports success but leaves no second
    // entry behind: after one delete only colours remains.
    EXPECT_TRUE(defs->DoObjectTypeDictionary(QStringLiteral("t1"), QStringLiteral("soils"), otd_Add));
    EXPECT_TRUE(defs->DoObjectTypeDictionary(QStringLiteral("T1"), QStringLiteral("Soils"), otd_Find));
    EXPECT_TRUE(defs->DoObjectTypeDictionary(QStringLiteral("T1"), QStringLiteral("soils"), otd_Delete));
    EXPECT_EQ(t1->ObjectTypeDictionaries()->Strings(), QStringList{"colours"});
    EXPECT_FALSE(defs->DoObjectTypeDictionary(QStringLiteral("T1"), d, otd_Find));
    EXPECT_FALSE(defs->DoObjectTypeDictionary(QStringLiteral("T9"), d, otd_Add));
    EXPECT_FALSE(defs->DoObjectTypeDictionary(QStringLiteral("T9"), d, otd_Find));

    // T1 and T2 share T1_LAY.
    defs->ObjectType_ChangeTableDescriptor(QStringLiteral("t1_lay"), QStringLiteral("NEW_LAY"), false);
    // Without the flag the new name takes the place of the old one, at the same position and in
    // each type that had it, here T1 and T2. The old name is matched regardless of case.
    EXPECT_EQ(t1->CoreTableNames()->Strings(), (QStringList{"NEW_LAY", "t1_loc", "T1_LNK"}));
    EXPECT_EQ(t2->CoreTableNames()->Strings(), (QStringList{"T2_LOC", "T2_GEO", "NEW_LAY"}));
    defs->ObjectType_ChangeTableDescriptor(QStringLiteral("T1_LOC"), QStringLiteral("T1_LOC2"), true);
    // With the flag the old name stays and the new one is appended at the end, so T1 now has both
    // t1_loc and T1_LOC2.
    EXPECT_EQ(t1->CoreTableNames()->Strings(), (QStringList{"NEW_LAY", "t1_loc", "T1_LNK", "T1_LOC2"}));
    EXPECT_EQ(t3->CoreTableNames()->Strings(), (QStringList{"T3_LNK", "MISSING"}));
}

// The two tables of type 1 have five fields, ID, DEPTH, NAME and WID, DEPTH. The doubled DEPTH is
// merged, which leaves four sorted names. An empty type descriptor means all types, and the number
// after the table types is the lowest field index taken.
TEST_F(ObjectTypeQueries, FieldNamesOverTypesAreSortedAndOncePerName)
{
    QuarvoPtr<TYClass_TreeNodeDatas> list = TY_Quarvo::CreateRoot<TYClass_TreeNodeDatas>();
    defs->GetFieldNamesExt(QString(), {1}, 0, BuildFieldListOption(lbtvo_FieldNames), list.get());
    QStringList names;
    for (int i = 0; i < list->Count(); ++i) {
        const auto* item = QuarvoCast<TYClass_TreeNodeData>(list->At(i));
        names << item->GetName();
        // ASSERT and not EXPECT, since the next line dereferences the field and a null must end
        // the test first.
        ASSERT_NE(item->FieldDef(), nullptr);
        EXPECT_EQ(static_cast<const TYClass_FieldDef*>(item->FieldDef())->Field_Name(), item->GetName());
    }
    EXPECT_EQ(names, (QStringList{"DEPTH", "ID", "NAME", "WID"}));
    // The DEPTH of the first type's structure is the one carried.
    const auto* depth = QuarvoCast<TYClass_TreeNodeData>(list->At(0));
    EXPECT_EQ(depth->FieldDef(),
              defs->FindDefinitionsCoreStructure(QStringLiteral("T1_LOC"))->GetFieldDefs()->Field(1));

    // A new list is made for each query, so the count checked comes from that query alone.
    list = TY_Quarvo::CreateRoot<TYClass_TreeNodeDatas>();
    defs->GetFieldNamesExt(QStringLiteral("T2"), {1, 34}, 1, BuildFieldListOption(lbtvo_FieldNames),
                           list.get());
    EXPECT_EQ(list->Count(), 1);  // DEPTH of T2_LOC only: X of T2_GEO is field 0
    list = TY_Quarvo::CreateRoot<TYClass_TreeNodeDatas>();
    defs->GetFieldNamesExt(QStringLiteral("T9"), {1}, 0, 0, list.get());
    EXPECT_EQ(list->Count(), 0);
}

// Covers the tree for a whole type, for one table below a given parent, and for an unknown type.
// Table captions are the display name, three blanks and the descriptor in brackets, and a variable
// shows its name with a percent sign in the brackets.
TEST_F(ObjectTypeQueries, ParameterTreeHasOneNodePerTableWithItsFieldsThenTheVariables)
{
    QuarvoPtr<TYClass_QuarvoTree> tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    defs->BuildObjectTypeParameters(tree.get(), nullptr, QStringLiteral("t1"), QString(), 13, 4,
                                    BuildFieldListOption(lbtvo_FieldNames));
    QStringList top;
    for (int i = 0; i < tree->GetItems()->Count(); ++i)
        top << tree->GetItems()->Node(i)->Text();
    EXPECT_EQ(top, (QStringList{"Table T1_LAY   [T1_LAY]", "Table T1_LOC   [T1_LOC]",
                                "Table T1_LNK   [T1_LNK]", "T1_VIEW   [T1_VIEW]", "DEFLAYER   [%DEFLAYER]"}));
    TYClass_QuarvoTreeNode* loc = tree->GetItems()->Node(1);
    // The node carries the structure itself and not a copy, so code that reads Data gets the
    // object held in the definitions.
    EXPECT_EQ(loc->Data(), defs->FindDefinitionsCoreStructure(QStringLiteral("T1_LOC")));
    QStringList fields;
    for (TYClass_QuarvoTreeNode* f = loc->GetFirstChild(); f; f = f->GetNextSibling()) {
        fields << f->Text();
        EXPECT_FALSE(f->HasChildren());
    }
    EXPECT_EQ(fields.size(), 3);
    EXPECT_TRUE(fields.join(QLatin1Char(' ')).contains(QStringLiteral("DEPTH")));

    // One table under a given parent, with the prefix; no variables.
    tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    TYClass_QuarvoTreeNode* parent = tree->AddNameNode(nullptr, QStringLiteral("root"), 0, nullptr);
    defs->BuildObjectTypeParameters(tree.get(), parent, QStringLiteral("T2"), QStringLiteral("t2_geo"), -1, 0,
                                    0, QStringLiteral("P:"));
    // The table goes below the given parent, so the tree still has just the root node at the top.
    // The prefix P: appears inside the brackets, before the descriptor.
    ASSERT_EQ(tree->GetItems()->Count(), 1);
    ASSERT_EQ(parent->GetItems()->Count(), 1);
    EXPECT_EQ(parent->GetFirstChild()->Text(), QStringLiteral("Table T2_GEO   [P:T2_GEO]"));
    EXPECT_EQ(parent->GetFirstChild()->GetItems()->Count(), 1);

    tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    defs->BuildObjectTypeParameters(tree.get(), 0, QStringLiteral("T9"));
    EXPECT_EQ(tree->GetItems()->Count(), 0);
}

// Head tables are those of type 1. T1 gets a second one that shares the field NAME with the first,
// so that merging and naming by table can both be seen.
TEST_F(ObjectTypeQueries, TheHeadTablesAndTheirSummaryForGeneralDataMacros)
{
    Core("T1_LOC2", 1, {"NAME", "COLOR"}, "BOH");
    t1->CoreTableNames()->AddString(QStringLiteral("T1_LOC2"));
    // Builds a tree for T1 with the given options and flattens it to one string per top node,
    // "caption: field field". Field names and table prefixes are always switched on, so the
    // callers vary only the head table and summary options.
    const auto build = [&](TLTO_BuildFieldListOptions Options) {
        QuarvoPtr<TYClass_QuarvoTree> tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
        defs->BuildObjectTypeParameters(tree.get(), nullptr, QStringLiteral("T1"), QString(), -1, 0,
                                        Options | BuildFieldListOption(lbtvo_FieldNames) |
                                            BuildFieldListOption(lbtvo_AppendTabDesc));
        QStringList nodes;
        for (int i = 0; i < tree->GetItems()->Count(); ++i) {
            const TYClass_QuarvoTreeNode* table = tree->GetItems()->Node(i);
            QStringList fields;
            for (TYClass_QuarvoTreeNode* f = table->GetFirstChild(); f; f = f->GetNextSibling())
                fields << f->Text();
            nodes << table->Text() + QStringLiteral(": ") + fields.join(QLatin1Char(' '));
        }
        return nodes;
    };
    // Only the head tables, each field named after its table; then the
    // summary, each field of both once and without a table.
    EXPECT_EQ(build(BuildFieldListOption(lbtvo_addallheadtables)),
              (QStringList{"Table T1_LOC   [T1_LOC]: T1_LOC:DEPTH T1_LOC:ID T1_LOC:NAME",
                           "Table T1_LOC2   [T1_LOC2]: T1_LOC2:COLOR T1_LOC2:NAME"}));
    const QStringList summary = build(lbtvo_addallheadtables | lbtvo_addsummaryheadtable);
    // Two head tables and the summary make three nodes. The summary merges ID, DEPTH, NAME with
    // NAME, COLOR into COLOR DEPTH ID NAME: sorted, NAME once, and without the table prefix the
    // other nodes show.
    ASSERT_EQ(summary.size(), 3);
    EXPECT_EQ(summary.at(2), GetResString(2142) + QStringLiteral(": COLOR DEPTH ID NAME"));
    // The summary alone follows every table of the type.
    const QStringList all = build(BuildFieldListOption(lbtvo_addsummaryheadtable));
    // Six nodes are T1_LAY, T1_LOC, T1_LNK and T1_LOC2, then T1_VIEW and the summary. It equals
    // the one built together with the head tables.
    ASSERT_EQ(all.size(), 6);
    EXPECT_EQ(all.back(), summary.at(2));
    // A type without head tables has no summary.
    QuarvoPtr<TYClass_QuarvoTree> none = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    defs->BuildObjectTypeParameters(none.get(), nullptr, QStringLiteral("T3"), QString(), -1, 0,
                                    lbtvo_addallheadtables | lbtvo_addsummaryheadtable);
    EXPECT_EQ(none->GetItems()->Count(), 0);
}

// The location variables: the calculated system parameters (types 3 and
// 26) in list order instead of the tables; a layer-query text adds the
// calculated layer parameters (type 1) but not the sign texts (type 2),
// which need a layer record.
TEST_F(ObjectTypeQueries, TheLocationVariablesReplaceTheTablesAndLayerQueriesAddTheLayerParameters)
{
    // The types are mixed on purpose: type 1 stands before type 3, and a type 2 lies between 3 and
    // 26. The expected TOPDEPTH, PAGE, HIDDEN therefore shows the order of the list and not a
    // grouping by type.
    Var(*t1, "TOPDEPTH", 1, "4");
    Var(*t1, "PAGE", 3, "7");
    Var(*t1, "SOILTEXT", 2, "1");
    Var(*t1, "HIDDEN", 26, "12");
    Var(*t1, "MACRO", 15, "$NAME");
    const auto build = [&](TLTO_BuildFieldListOptions Options) {
        QuarvoPtr<TYClass_QuarvoTree> tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
        defs->BuildObjectTypeParameters(tree.get(), Options, QStringLiteral("T1"));
        QStringList top;
        for (int i = 0; i < tree->GetItems()->Count(); ++i)
            top << tree->GetItems()->Node(i)->Text();
        return top;
    };
    const QStringList tables{"Table T1_LAY   [T1_LAY]", "Table T1_LOC   [T1_LOC]", "Table T1_LNK   [T1_LNK]",
                             "T1_VIEW   [T1_VIEW]"};
    struct Case {
        TLTO_BuildFieldListOptions Options;
        QStringList Expected;
    } cases[] = {
        // Without the option: the tables and no variable at all.
        {0, tables},
        // The layer-query option alone changes nothing.
        {BuildFieldListOption(lbtvo_glqlocvars), tables},
        {BuildFieldListOption(lbtvo_locvars), {"PAGE   [%PAGE]", "HIDDEN   [%HIDDEN]"}},
        {lbtvo_locvars | lbtvo_glqlocvars,
         {"TOPDEPTH   [%TOPDEPTH]", "PAGE   [%PAGE]", "HIDDEN   [%HIDDEN]"}},
        // With the head tables asked for too: those first.
        {lbtvo_locvars | lbtvo_addallheadtables,
         {"Table T1_LOC   [T1_LOC]", "PAGE   [%PAGE]", "HIDDEN   [%HIDDEN]"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(build(c.Options), c.Expected) << c.Options;

    // Under a parent node, and nothing for a type without such variables.
    QuarvoPtr<TYClass_QuarvoTree> tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    TYClass_QuarvoTreeNode* parent = tree->AddNameNode(nullptr, QStringLiteral("root"), 0, nullptr);
    defs->BuildObjectTypeParameters(tree.get(), parent, QStringLiteral("T1"), QString(), -1, 0,
                                    BuildFieldListOption(lbtvo_locvars));
    // The root stays the only top node and gets two children, PAGE and HIDDEN.
    EXPECT_EQ(tree->GetItems()->Count(), 1);
    EXPECT_EQ(parent->GetItems()->Count(), 2);
    tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    defs->BuildObjectTypeParameters(tree.get(), lbtvo_locvars | lbtvo_glqlocvars, QStringLiteral("T2"));
    // T2 has tables but no variables. With the location option the tables are replaced all the
    // same, so the tree is empty and does not fall back to them.
    EXPECT_EQ(tree->GetItems()->Count(), 0);
}

// The scope renames in its constructor and restores in its destructor, so the old name returns at
// the end of the block as well as when an exception leaves it. Renamed tells whether the
// constructor changed anything.
TEST_F(ObjectTypeQueries, AFieldRenamedForAScopeGetsItsNameBackOnEveryPath)
{
    TYClass_FieldDefs* fields = defs->FindDefinitionsCoreStructure(QStringLiteral("T1_LOC"))->GetFieldDefs();
    auto names = [fields] {
        QStringList out;
        for (int i = 0; i < fields->Count(); ++i)
            out << fields->Field(i)->Field_Name();
        return out;
    };
    const QStringList original = names();
    {
        TQuarvoFieldRenameScope scope(*defs, QStringLiteral("t1_loc"), QStringLiteral("depth"),
                                      QStringLiteral("PENTA"));
        EXPECT_TRUE(scope.Renamed());
        // The field keeps its position: index 1 was DEPTH and is now PENTA, so field indexes stay
        // valid during the scope. Table and field were given in lower case and still found.
        EXPECT_EQ(names(), (QStringList{"ID", "PENTA", "NAME"}));
    }
    EXPECT_EQ(names(), original);
    // A copy that raises half-way leaves the definitions as they were.
    EXPECT_THROW(
        {
            TQuarvoFieldRenameScope scope(*defs, QStringLiteral("T1_LOC"), QStringLiteral("NAME"),
                                          QStringLiteral("N2"));
            throw std::runtime_error("copy failed");
        },
        std::runtime_error);
    // The exception leaves the block above after the rename to N2, and unwinding destroys the
    // scope, so the names must be the original ones here.
    EXPECT_EQ(names(), original);
    // A rename onto a name in use, or of an unknown field, changes nothing,
    // and its scope restores nothing either.
    {
        // The new name differs from the existing NAME only in case and counts as taken. All three
        // scopes are alive together and end in reverse order, and none may put back a name it
        // never changed.
        TQuarvoFieldRenameScope taken(*defs, QStringLiteral("T1_LOC"), QStringLiteral("ID"),
                                      QStringLiteral("name"));
        TQuarvoFieldRenameScope unknown(*defs, QStringLiteral("T1_LOC"), QStringLiteral("NONE"),
                                        QStringLiteral("X"));
        TQuarvoFieldRenameScope noTable(*defs, QStringLiteral("NONE"), QStringLiteral("ID"),
                                        QStringLiteral("X"));
        EXPECT_FALSE(taken.Renamed() || unknown.Renamed() || noTable.Renamed());
    }
    EXPECT_EQ(names(), original);
    // System-view structures are structures of the definitions too.
    EXPECT_FALSE(defs->RenameField(QStringLiteral("T1_VIEW"), QStringLiteral("A"), QStringLiteral("B")));
}

// Plausibilities, formulas and the code scan configuration share a pattern: the query succeeds
// only when the structure holds something usable, and then hands out the structure's own object.
TEST_F(ObjectTypeQueries, RulesOfAStructure)
{
    TYClass_TableStructure* loc = defs->FindDefinitionsCoreStructure(QStringLiteral("T1_LOC"));
    // A pointer that is not null and is never dereferenced. It only serves to show that the
    // failing call sets it to null.
    TYClass_Plausibilities* rules = reinterpret_cast<TYClass_Plausibilities*>(1);
    EXPECT_FALSE(defs->GetObjectPlausibilities(QStringLiteral("T1_LOC"), rules));
    EXPECT_EQ(rules, nullptr);
    loc->GetPlausibilities()->AddClassToCollection<TYClass_Plausibility>()->SetFormula(
        QStringLiteral("DEPTH>0"));
    EXPECT_TRUE(defs->GetObjectPlausibilities(QStringLiteral("t1_loc"), rules));
    // The same address as in the structure, so a caller that edits the rules edits the
    // definitions.
    EXPECT_EQ(rules, loc->GetPlausibilities());
    EXPECT_FALSE(defs->GetObjectPlausibilities(QStringLiteral("NONE"), rules));

    std::vector<TYClass_CalcFormulas*> lists;
    EXPECT_FALSE(defs->GetObjectFormulas(loc, 0, lists));
    loc->GetCalcFormulas()->AddClassToCollection<TYClass_CalcFormula>()->SetDestination(
        QStringLiteral("NAME"));
    EXPECT_TRUE(defs->GetObjectFormulas(loc, 0, lists));
    // The result holds the formula collection of the structure as one entry, not the single
    // formulas. A null structure is accepted and gives false.
    EXPECT_EQ(lists, std::vector<TYClass_CalcFormulas*>{loc->GetCalcFormulas()});
    EXPECT_FALSE(defs->GetObjectFormulas(nullptr, 0, lists));

    // Support needs the new record switch and a code field that exists in the structure. With ID
    // the configuration is returned. With MISSING it is null again, although the switch is still
    // on.
    EXPECT_EQ(defs->GetCodeScanSupport(loc), nullptr);
    loc->GetCodeScanConfig()->SetNewRecord(true);
    loc->GetCodeScanConfig()->SetNewRecordCodeField(QStringLiteral("ID"));
    EXPECT_EQ(defs->GetCodeScanSupport(loc), loc->GetCodeScanConfig());
    loc->GetCodeScanConfig()->SetNewRecordCodeField(QStringLiteral("MISSING"));
    EXPECT_EQ(defs->GetCodeScanSupport(loc), nullptr);
}

}  // namespace

// A fourth type with one table of each kind a page or feature asks for.
TEST_F(ObjectTypeQueries, PagesAndFeaturesFollowTheTablesOfTheType)
{
    Core("T4_GEN", 1, {"ID"}, "", 0, true)->GetDescription()->SetIsClassData(true);
    Core("T4_TIT", 18, {"V"});
    Core("T4_VLAY", 19, {"TOP"})->GetDescription()->SetLayerHasComponents(true);
    Core("T4_PIPE", 6, {"D"});
    Core("T4_PIPEV", 29, {"D"});
    Core("T4_ONE", 16, {"A"});
    Core("GW_LEVEL", 16, {"W"});
    Core("T4_PRB", 9, {"P"})->GetDescription()->SetUnVisible(true);
    Core("T4_RES", 37, {"R"});
    // The version table T4_PIPEV is named before T4_PIPE, so that the order returned by
    // Well_PrepareVersions can be told from the core order.
    Type("T4", "Site", 0,
         {"T4_GEN", "T4_TIT", "T4_VLAY", "T4_PIPEV", "T4_PIPE", "T4_ONE", "GW_LEVEL", "T4_PRB", "T4_RES"});
    // An empty formula object is enough for the type to count as having formulas.
    defs->FindDefinitionsCoreStructure("T4_ONE")
        ->GetCalcFormulas()
        ->AddClassToCollection<TYClass_CalcFormula>();

    // One row per page with the expected answer for T1 and T4. T1 has tables of types 1, 2 and 12
    // only, so pages that need other tables are refused there.
    const struct {
        TObjectEditorType editor;
        bool t1, t4;
    } pages[] = {
        {NoEditor, false, false},
        {GenDataGrid_Editor, true, true},
        {GenData_Editor, true, true},
        // T1's layers are a plain layer table, T4's the versioned one (19).
        {Layer_Editor, true, true},
        // T4's sample table is hidden.
        {Sample_Editor, false, false},
        {Well_Editor, false, true},
        {DataSeq_Editor, false, false},
        {One2N_Editor, false, true},
        // Link of type 12 for T1; T3's type 13 is a filter link, no page.
        {ObjectLink_Editor, true, false},
        {DynMesData_Editor, false, true},
        {GWSingle_Editor, false, true},
    };
    for (const auto& p : pages) {
        EXPECT_EQ(defs->ObjectType_AllowEditor("T1", p.editor), p.t1) << int(p.editor);
        EXPECT_EQ(defs->ObjectType_AllowEditor("t4", p.editor), p.t4) << int(p.editor);
    }
    EXPECT_FALSE(defs->ObjectType_AllowEditor("T3", ObjectLink_Editor));
    EXPECT_FALSE(defs->ObjectType_AllowEditor("NONE", GenData_Editor));

    QString general;
    // The result says whether the general data table is marked as class data, while the descriptor
    // is filled in whenever there is such a table. T1 thus gives false with T1_LOC, and T3, which
    // has none, gives false and an empty string.
    EXPECT_TRUE(defs->ObjectType_GeneralDataQuarvoClass("T4", &general));
    EXPECT_EQ(general, "T4_GEN");
    EXPECT_FALSE(defs->ObjectType_GeneralDataQuarvoClass("T1", &general));
    EXPECT_EQ(general, "T1_LOC");
    EXPECT_FALSE(defs->ObjectType_GeneralDataQuarvoClass("T3", &general));
    EXPECT_TRUE(general.isEmpty());

    // T4's components come from the flag set on T4_VLAY, and its layer versions from that table
    // being of type 19. T1_LAY has type 2 and no flag, so both answers are false for T1.
    EXPECT_TRUE(defs->ObjectType_HasLayerComponents("T4"));
    EXPECT_FALSE(defs->ObjectType_HasLayerComponents("T1"));
    EXPECT_TRUE(defs->ObjectType_HasLayerVersions("T4"));
    EXPECT_FALSE(defs->ObjectType_HasLayerVersions("T1"));
    EXPECT_TRUE(defs->Well_HasVersions("T4"));
    EXPECT_FALSE(defs->Well_HasVersions("T2"));
    // The well tables first, then their versions, whatever the core order.
    EXPECT_EQ(Descriptors(defs->Well_PrepareVersions("T4", true)), (QStringList{"T4_PIPE", "T4_PIPEV"}));
    EXPECT_EQ(Descriptors(defs->Well_PrepareVersions("T4", false)), (QStringList{"T4_PIPE"}));

    // T4_ONE has the same type 16 and comes earlier in the type, yet GW_LEVEL is returned, so the
    // table type alone does not decide.
    EXPECT_EQ(defs->ObjectType_GetGWSingleTableDesc("T4"), "GW_LEVEL");
    EXPECT_TRUE(defs->ObjectType_GetGWSingleTableDesc("T1").isEmpty());
    EXPECT_TRUE(defs->ObjectType_HasFormulas("T4"));
    EXPECT_FALSE(defs->ObjectType_HasFormulas("T1"));
    EXPECT_FALSE(defs->ObjectType_HasFormulas("NONE"));
}

// A type keeping its well in versions only gets the working structures they
// are edited in: copies without INTV under the working descriptors, data
// structures but no core ones, made once; a working structure the type has
// already is kept, and without AWithVersions nothing is derived.
TEST_F(ObjectTypeQueries, WellVersionsGetTheirWorkingStructuresDerivedOnce)
{
    // T5 has both version tables, types 27 and 29, and its own pipes table T5_EL of type 6. T6
    // shares T5_BLV only. Deriving should therefore add a structure of type 4 to each type, but
    // none of type 6 to T5.
    Core("T5_BLV", 27, {"INTV", "BLBEG", "BLEND"});
    Core("T5_ELV", 29, {"INTV", "ELBEG", "ELCODE"})
        ->GetFieldDefs()
        ->FindFieldDef("ELCODE")
        ->SetField_Dic(QStringLiteral("ELC"));
    Core("T5_EL", 6, {"ELBEG", "ELCODE"});
    Type("T5", "Versioned", 0, {"T5_BLV", "T5_ELV", "T5_EL"});
    Type("T6", "Versioned too", 0, {"T5_BLV"});

    EXPECT_EQ(Descriptors(defs->Well_PrepareVersions("T6", false)), QStringList());
    EXPECT_EQ(defs->FindObjectTypeDataStructure("T6", 4, -1, false), nullptr);

    // The working structures come first, T5_EL and the derived one, then the version tables they
    // belong to.
    EXPECT_EQ(Descriptors(defs->Well_PrepareVersions("T5", true)),
              (QStringList{"T5_EL", "$%ABBL", "T5_BLV", "T5_ELV"}));
    const TYClass_TableStructure* borehole = defs->FindObjectTypeDataStructure("T5", 4, -1, false);
    ASSERT_NE(borehole, nullptr);
    EXPECT_EQ(borehole->GetStructureDescriptor(), "$%ABBL");
    QStringList fields;
    for (int i = 0; i < borehole->GetFieldDefs()->Count(); ++i)
        fields << borehole->GetFieldDefs()->GetFieldName(i);
    // The source has INTV, BLBEG and BLEND, and the derived copy lacks only INTV.
    EXPECT_EQ(fields, (QStringList{"BLBEG", "BLEND"}));
    // The version structure itself keeps its version field.
    EXPECT_GE(defs->FindDefinitionsCoreStructure(QStringLiteral("T5_BLV"))
                  ->GetFieldDefs()
                  ->FindFieldIndex(QStringLiteral("INTV")),
              0);
    // The type's own pipes structure stays the working one of the pipes.
    EXPECT_EQ(defs->FindObjectTypeDataStructure("T5", 6, -1, false)->GetStructureDescriptor(), "T5_EL");
    EXPECT_EQ(Descriptors(defs->ObjectTypeCoreStructures("T5", 4)), QStringList());

    (void)defs->Well_PrepareVersions("T5", true);
    // The second call finds the structure made by the first and adds no other, so there is still
    // one of type 4.
    EXPECT_EQ(Descriptors(defs->ObjectTypeDataStructures("T5", 4)), (QStringList{"$%ABBL"}));
    // Derived for the type it was asked for only.
    (void)defs->Well_PrepareVersions("T6", true);
    EXPECT_EQ(Descriptors(defs->ObjectTypeDataStructures("T6", 4)), (QStringList{"$%ABBL"}));
    // T5 and T6 use the same descriptor for structures derived from the same source, but each type
    // has its own object, so a change to one does not reach the other.
    EXPECT_NE(defs->FindObjectTypeDataStructure("T6", 4, -1, false), borehole);
}

TEST_F(ObjectTypeQueries, GeneralDataAndTablesOfAKind)
{
    // A second general-data table of T1 and a calculated history table.
    Core("T1_EXT", 1, {"NAME", "EXTRA"});
    auto* his = Core("T1_HIS", 16, {"WHEN"});
    his->GetDescription()->SetHasHistory(true);
    his->GetDescription()->SetIsCalculated(true);
    auto* doc = Core("T2_DOC", 33, {"TITLE"});
    // Without a display name the table is listed by its descriptor, which the prefixed entry
    // LOC_T2_DOC checks below.
    doc->GetDescription()->SetDisplayNameCLDefault(QString());
    t1->CoreTableNames()->AddString("T1_EXT");
    t1->CoreTableNames()->AddString("T1_HIS");
    t2->CoreTableNames()->AddString("T2_DOC");

    // The main table first, each field name once.
    QuarvoPtr<TYClass_TableStructure> combined = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
    // T1_LOC gives ID, DEPTH, NAME. T1_EXT then adds only EXTRA, since its NAME is there already.
    ASSERT_TRUE(defs->GeneralDataBuildTableStructure("T1", *combined));
    QStringList fields;
    for (int i = 0; i < combined->GetFieldDefs()->Count(); ++i)
        fields << combined->GetFieldDefs()->Field(i)->Field_Name();
    EXPECT_EQ(fields, (QStringList{"ID", "DEPTH", "NAME", "EXTRA"}));
    EXPECT_FALSE(defs->GeneralDataBuildTableStructure("T3", *combined));
    // The search goes on past the main table and returns the field held in T1_EXT. TOP exists in
    // T1's layer table, but that is no general data, so it is not found.
    EXPECT_EQ(defs->FindGeneralDataField("T1", "extra"),
              defs->FindDefinitionsCoreStructure("T1_EXT")->GetFieldDefs()->FindFieldDef("EXTRA"));
    EXPECT_EQ(defs->FindGeneralDataField("T1", "TOP"), nullptr);
    EXPECT_TRUE(defs->GeneralDataGridAllowed("T1"));
    EXPECT_FALSE(defs->GeneralDataGridAllowed("T3"));

    // The search methods share one signature, so a table of member function pointers runs them
    // through the same checks. An empty expected descriptor stands for a search that must fail and
    // clear the pointer.
    const struct {
        bool (TYClass_ObjectTypeDefinitions::*find)(const QString&, TYClass_TableStructure*&) const;
        const char* type;
        const char* expected;
    } finds[] = {
        {&TYClass_ObjectTypeDefinitions::FindQuarvoLOCTab, "T1", "T1_LOC"},
        {&TYClass_ObjectTypeDefinitions::FindQuarvoHISTab, "T1", "T1_HIS"},
        {&TYClass_ObjectTypeDefinitions::FindQuarvoYLQTab, "T1", "T1_LAY"},
        {&TYClass_ObjectTypeDefinitions::FindQuarvoADCTab, "T2", "T2_DOC"},
        {&TYClass_ObjectTypeDefinitions::FindQuarvoADCTab, "T1", ""},
        {&TYClass_ObjectTypeDefinitions::FindQuarvoLOCTab, "T3", ""},
        {&TYClass_ObjectTypeDefinitions::FindQuarvoYLQTab, "NONE", ""},
    };
    for (const auto& f : finds) {
        TYClass_TableStructure* s = doc;  // not null, to see it cleared
        // The raw pointer from get is needed because the member is called through a pointer to
        // member.
        const bool found = (defs.get()->*f.find)(QString::fromLatin1(f.type), s);
        EXPECT_EQ(found, *f.expected != 0) << f.type << " " << f.expected;
        EXPECT_EQ(s ? s->GetStructureDescriptor() : QString(), QString::fromLatin1(f.expected));
    }
    EXPECT_TRUE(defs->HasYLQTypes());
    EXPECT_EQ(defs->GetLayerQueryTableDescriptor("T2"), "T1_LAY");

    // T1_LOC and T1_EXT are of type 1 and T1_HIS is of type 16, which makes 3. The layer, link and
    // view tables are not of the requested types.
    EXPECT_EQ(defs->CountTables("T1", {1, 16}, false), 3);
    EXPECT_EQ(defs->CountTables("T1", {1, 16}, true), 1);
    // Every type, the shared layer table once.
    EXPECT_EQ(defs->CountTables("", {2}, false), 2);
    QStringList names{"kept"};
    // The names are appended, so the entry kept stays in front. The shared T1_LAY is listed once,
    // and the view is included.
    defs->AddTableNames("", names, false, {2});
    EXPECT_EQ(names, (QStringList{"kept", "Table T1_LAY [T1_LAY]", "T1_VIEW [T1_VIEW]"}));

    std::vector<std::pair<QString, TYClass_TableStructure*>> tables{{"old", nullptr}};
    // This call replaces the content, so the entry old disappears and two remain, of types 1 and
    // 33. The text is the prefix and the display name, without the descriptor in brackets.
    defs->AddQueryObjectTypeTables("T2", tables, {1, 33}, "LOC_");
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[0].first, "LOC_Table T2_LOC");
    EXPECT_EQ(tables[1].first, "LOC_T2_DOC");
    EXPECT_EQ(tables[1].second, doc);

    EXPECT_EQ(defs->GetTableDisplayName("t1_lay"), "Table T1_LAY");
    EXPECT_EQ(defs->GetTableDisplayName("UNKNOWN"), "UNKNOWN");
}

TEST_F(ObjectTypeQueries, VariablesByKindAndValue)
{
    // Index 2 is ORDER from SetUp. The two variables added below get the indexes 3 and 4, which
    // the checks at the end rely on.
    auto* order = t1->ObjectTypeVars()->Var(2);
    order->SetDescriptor("T1_LAY");
    order->SetObjectTypeVarValue("TOP DESC");
    Var(*t1, "STATUS_FIL", 20, "$NAME$");
    Var(*t1, "STATUS_LOC", 19, "$ID$");
    t1->ObjectTypeVars()->Var(4)->SetDescriptor("t1");

    EXPECT_EQ(defs->GetObjectTypeVarValueByType("T1", 13), "4");
    EXPECT_TRUE(defs->GetObjectTypeVarValueByType("T2", 13).isEmpty());
    QString name, description;
    // Blanks around the value are ignored, so " 5 " finds OTHER. That variable has no display
    // name, and its name serves as the description too.
    EXPECT_TRUE(defs->GetObjectTypeVarInfoByTypeAndValue("T1", 13, name, description, " 5 "));
    EXPECT_EQ(name, "OTHER");
    EXPECT_EQ(description, "OTHER");
    EXPECT_FALSE(defs->GetObjectTypeVarInfoByTypeAndValue("T1", 13, name, description, "6"));
    EXPECT_TRUE(name.isEmpty());

    // The variable belongs to a table through its descriptor, T1_LAY, compared without regard to
    // case. No such variable names T1_LOC, so that order is empty.
    EXPECT_EQ(defs->GetObjectTypeVarsSQLOrder("T1", "t1_lay"), "TOP DESC");
    EXPECT_TRUE(defs->GetObjectTypeVarsSQLOrder("T1", "T1_LOC").isEmpty());

    // Location: the variable that names the type; filter: none names it.
    EXPECT_EQ(defs->FindMesEditObjectNameVar("T1", 1), t1->ObjectTypeVars()->Var(4));
    // STATUS_FIL neither names the type nor has a display name yet, so nothing is found. Giving it
    // a display name in the next step is enough to make it the answer.
    EXPECT_EQ(defs->FindMesEditObjectNameVar("T1", 2), nullptr);
    t1->ObjectTypeVars()->Var(3)->DisplayName_LocalizeStrings()->SetString(ystr_automatic, "Default");
    EXPECT_EQ(defs->FindMesEditObjectNameVar("T1", 2), t1->ObjectTypeVars()->Var(3));
    EXPECT_EQ(defs->FindMesEditObjectNameVar("T1", 4), nullptr);
}

TEST_F(ObjectTypeQueries, ListViewsShowNameAndDescriptorAndCopyBoth)
{
    RecordingListHandler handler;
    // Only T1 and T3 have the create bit. The caption is the display name, or the descriptor when
    // there is none, and the descriptor goes into the second column.
    defs->ListViewUI_GetObjectTypeNames(handler, 1u << otob_CanCreate);
    EXPECT_EQ(handler.Captions(), (QStringList{"Borehole", "T3"}));
    ASSERT_EQ(handler.Items.size(), 2u);
    EXPECT_EQ(handler.Items[0]->SubItems, QStringList{"T1"});
    EXPECT_EQ(handler.Items[0]->Detail, "Borehole [T1]");
    EXPECT_EQ(handler.Items[0]->Object, t1);
    // No update of the view may be left open once the list is filled.
    EXPECT_EQ(handler.OpenUpdates, 0);

    RecordingListHandler only;
    defs->ListViewUI_GetObjectTypeNames(only, 1u << otob_CanCreate, QStringLiteral("t3, T2"));
    // The bit mask and the list of descriptors must both accept a type: T2 is named but not
    // creatable, and T1 is creatable but not named.
    EXPECT_EQ(only.Captions(), QStringList{"T3"});

    RecordingListHandler layers;
    // The text with the dollar sign is a keyword and not a descriptor. It selects T1 and T2, the
    // types that have the layer table. An unknown keyword lists nothing.
    defs->ListViewUI_GetObjectTypeNames(layers, QStringLiteral("$YLQTYPES"));
    EXPECT_EQ(layers.Captions(), (QStringList{"Borehole", "Well"}));
    RecordingListHandler unknown;
    defs->ListViewUI_GetObjectTypeNames(unknown, QStringLiteral("$OTHER"));
    EXPECT_TRUE(unknown.Items.empty());

    RecordingListHandler fields;
    // The last argument limits the list to WID, given in another case. The item shows the long
    // name first and the field name second, and carries the field definition itself.
    defs->ListViewUI_GetFieldNamesExt(fields, "T2", 1, BuildFieldListOption(lbtvo_FieldNames), {"wid"});
    ASSERT_EQ(fields.Items.size(), 1u);
    EXPECT_EQ(fields.Items[0]->Caption, "Long WID");
    EXPECT_EQ(fields.Items[0]->SubItems, QStringList{"WID"});
    EXPECT_EQ(fields.Items[0]->Object,
              defs->FindDefinitionsCoreStructure("T2_LOC")->GetFieldDefs()->FindFieldDef("WID"));
}

TEST_F(ObjectTypeQueries, InvestigationTypeAndDataSequenceParameterTrees)
{
    QuarvoPtr<TYClass_QuarvoTree> tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    QString dataType = QStringLiteral("stale");
    // The code lnk leads to T1_LNK, whose descriptor replaces the old text. For T2, which has no
    // such table, the call returns false, empties the text and adds nothing to the tree.
    EXPECT_TRUE(defs->BuildInvTypeParameters(tree.get(), "T1", dataType,
                                             BuildFieldListOption(lbtvo_FieldNames), "lnk"));
    EXPECT_EQ(dataType, "T1_LNK");
    ASSERT_EQ(tree->GetItems()->Count(), 1);
    EXPECT_EQ(tree->GetItems()->Node(0)->Text(), "Table T1_LNK   [T1_LNK]");
    EXPECT_FALSE(defs->BuildInvTypeParameters(tree.get(), "T2", dataType, 0, "LNK"));
    EXPECT_TRUE(dataType.isEmpty());
    EXPECT_EQ(tree->GetItems()->Count(), 1);
    // A sample table brings the head tables along when asked to.
    defs->FindDefinitionsCoreStructure("T1_LNK")->GetDescription()->SetTab_Type(9);
    QuarvoPtr<TYClass_QuarvoTree> withHeads = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    EXPECT_TRUE(defs->BuildInvTypeParameters(withHeads.get(), "T1", dataType,
                                             BuildFieldListOption(lbtvo_AddHeadTablesForPRBAndFil), "LNK"));
    QuarvoPtr<TYClass_QuarvoTree> heads = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    defs->BuildObjectTypeParameters(heads.get(), nullptr, "T1", QString(), -1, 0,
                                    BuildFieldListOption(lbtvo_addallheadtables));
    EXPECT_GT(heads->GetItems()->Count(), 0);
    // The table alone gives 1 node and T1's head tables give 1 more, T1_LOC. The expected count is
    // computed from two other trees, so it stays right if the fixture gains a head table.
    EXPECT_EQ(withHeads->GetItems()->Count(), tree->GetItems()->Count() + heads->GetItems()->Count());
    QuarvoPtr<TYClass_QuarvoTree> without = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    EXPECT_TRUE(defs->BuildInvTypeParameters(without.get(), "T1", dataType, 0, "LNK"));
    EXPECT_EQ(without->GetItems()->Count(), tree->GetItems()->Count());

    EXPECT_FALSE(defs->HasObjectTypeDataSequenceTypes("T1"));
    // The holder is filled while it stands alone and then moved into t1. After the move it must
    // not be used through this variable any more.
    auto holder = TY_Quarvo::CreateRoot<TYClass_DataSequenceTypesHolder>();
    auto* type = holder->GetList(TDataSequenceKind::dsk_DP)->AddClassToCollection<TYClass_DataSequenceType>();
    type->SetName("Profile");
    type->SetDSTypeGUID("{G}");
    auto* named = type->GetDataSequenceNameObjs()->AddClassToCollection<TYClass_DataSequenceNameObj>();
    named->SetSNDName("QC");
    named->SetDisplayName("Cone resistance");
    type->GetDataSequenceNameObjs()->AddClassToCollection<TYClass_DataSequenceNameObj>()->SetSNDName("FS");
    t1->SetDataSequenceTypes(std::move(holder));
    EXPECT_TRUE(defs->HasObjectTypeDataSequenceTypes("t1"));

    tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    // The type node shows its GUID in the brackets, and the prefix DS: goes to the names below it.
    // FS has no display name, so its short name appears in both places.
    defs->BuildDataSequenceParameters(tree.get(), nullptr, "T1", "DS:");
    ASSERT_EQ(tree->GetItems()->Count(), 1);
    TYClass_QuarvoTreeNode* node = tree->GetItems()->Node(0);
    EXPECT_EQ(node->Text(), "Profile   [{G}]");
    QStringList names;
    for (TYClass_QuarvoTreeNode* n = node->GetFirstChild(); n; n = n->GetNextSibling())
        names << n->Text();
    EXPECT_EQ(names, (QStringList{"Cone resistance   [DS:QC]", "FS   [DS:FS]"}));
}

TEST_F(ObjectTypeQueries, TablesByListPoolsAndOtherLookUps)
{
    std::vector<TYClass_ObjectType*> types;
    QString text;
    // A type is taken if it has any of the listed tables: T1 and T2 through T1_LAY, T3 through
    // T3_LNK. The text holds the descriptors joined by commas, and both results are emptied when
    // nothing matches.
    defs->GetObjectTypesByTabList({"t1_lay", "T3_LNK"}, types, text);
    EXPECT_EQ(types, (std::vector<TYClass_ObjectType*>{t1, t2, t3}));
    EXPECT_EQ(text, "T1,T2,T3");
    defs->GetObjectTypesByTabList({"T2_GEO"}, types, text);
    EXPECT_EQ(text, "T2");
    defs->GetObjectTypesByTabList({"NONE"}, types, text);
    EXPECT_TRUE(types.empty());
    EXPECT_TRUE(text.isEmpty());

    // Each row gives an input and the expected pool, table and field. The part after the dot
    // becomes the field. A leading YLQ in any case selects the pool YLQ_ and is cut off, and the
    // remaining EXEC becomes EXECUTE. Other names go to LOC_.
    const struct {
        const char* input;
        const char* pool;
        const char* table;
        const char* field;
    } pools[] = {
        {"T1_LAY", "LOC_", "T1_LAY", ""},
        {"ylqlayer", "YLQ_", "LAYER", ""},
        {"YLQEXEC.RUN", "YLQ_", "EXECUTE", "RUN"},
        {"T1_LOC.DEPTH", "LOC_", "T1_LOC", "DEPTH"},
        {"", "", "", ""},
    };
    for (const auto& p : pools) {
        QString pool, table, field;
        defs->GetPoolAndTabVar(QString::fromLatin1(p.input), pool, table, field);
        EXPECT_EQ(pool, p.pool) << p.input;
        EXPECT_EQ(table, p.table) << p.input;
        EXPECT_EQ(field, p.field) << p.input;
    }

    EXPECT_TRUE(defs->HasADCTypes());
    EXPECT_EQ(defs->ObjectTypeDisplayNameIPLocalized(*t1), "Borehole");
    EXPECT_EQ(defs->GetTableDisplayName("NOTHING"), "NOTHING");
    EXPECT_EQ(defs->ObjectTypes()->ObjectTypeByDescriptor("t2"), t2);
    EXPECT_EQ(defs->ObjectTypes()->ObjectTypeByDescriptor("T9"), nullptr);

    Core("T1_ONE", 16, {"A"});
    Core("T1_SUB", 22, {"B"});
    t1->CoreTableNames()->AddString("T1_ONE");
    t1->CoreTableNames()->AddString("T1_SUB");
    // The display names of the tables of types 16 and 22 are joined by a carriage return and line
    // feed. T1's other tables do not appear, and T2 has none to show.
    EXPECT_EQ(defs->GetHExtHint("T1"), "Table T1_ONE\r\nTable T1_SUB");
    EXPECT_TRUE(defs->GetHExtHint("T2").isEmpty());

    auto copies = TY_Quarvo::CreateRoot<TYClass_TableStructures>();
    // The caller's collection receives copies, so it may change them without touching the
    // definitions. The order is that of T2's table names.
    defs->FindObjectTypeCoreStructures("T2", *copies);
    ASSERT_EQ(copies->Count(), 3);
    EXPECT_EQ(copies->Structure(0)->GetStructureDescriptor(), "T2_LOC");
    EXPECT_NE(copies->Structure(0), defs->FindDefinitionsCoreStructure("T2_LOC"));

    auto* category = t1->InputCategories()->AddClassToCollection<TYClass_ObjectTypeInputCategory>();
    category->SetCategoryCode("GEO");
    category->SetCategoryName("Geology");
    QString code, name;
    // A category exists but none is current, so there is nothing to report. Once geo is current,
    // the category GEO is found regardless of case: the code comes back as the current one is
    // spelled, the name from the category.
    EXPECT_FALSE(defs->ObjectTypeInputCategoryInfo("T1", code, name));
    t1->CurrentInputCategory = "geo";
    EXPECT_TRUE(defs->ObjectTypeInputCategoryInfo("T1", code, name));
    EXPECT_EQ(code, "geo");
    EXPECT_EQ(name, "Geology");
}

TEST_F(ObjectTypeQueries, TablesWithFieldsThatConvertUnits)
{
    // T1's main table gets a depth in metres; its link table (12) cannot have units.
    defs->FindDefinitionsCoreStructure("T1_LOC")->GetFieldDefs()->AddDoubleFieldDef("LEN")->SetField_Unit(
        "m");
    defs->FindDefinitionsCoreStructure("T1_LNK")->GetFieldDefs()->AddDoubleFieldDef("DIST")->SetField_Unit(
        "m");
    EXPECT_TRUE(defs->CanHaveUnits("T1"));
    // T1_LNK also has a field in metres but is left out because of its type 12, and T1_LAY has no
    // field with a unit.
    EXPECT_EQ(Descriptors(defs->AddTableStructuresForUnits("T1")), QStringList{"T1_LOC"});
    EXPECT_TRUE(defs->ObjectTypeHasFieldsConvertUnits("T1"));
    EXPECT_FALSE(defs->ObjectTypeHasFieldsConvertUnits("T2"));
    EXPECT_FALSE(defs->CanHaveUnits("T3"));
    EXPECT_FALSE(defs->CanHaveUnits("NONE"));
}

// A macro is a name between two dollar signs. DEPTH is in T1_LOC only, which gives type 1. In the
// second case SOIL leads to type 2 and the qualified LINK to type 12. $NAME lacks the closing sign
// and gives nothing, although T1_LOC has such a field.
TEST_F(ObjectTypeQueries, AVariableNeedsTheTableTypesOfTheFieldsItsMacroNames)
{
    const struct {
        const char* value;
        QSet<int> expected;
    } cases[] = {
        {"$DEPTH$", {1}},
        {"$SOIL$ - $t1_lnk.LINK$", {2, 12}},
        // A qualified macro looks only at its table.
        {"$T1_LAY.DEPTH$", {}},
        {"$UNKNOWN$ and no macro", {}},
        {"$NAME", {}},
    };
    for (const auto& c : cases) {
        TYClass_ObjectTypeVar* v = t1->ObjectTypeVars()->AddClassToCollection<TYClass_ObjectTypeVar>();
        v->SetObjectTypeVarValue(QString::fromLatin1(c.value));
        EXPECT_EQ(defs->GetTabSetForObjectTypeVar("t1", v), c.expected) << c.value;
        // T4 does not exist in this test, so the set must be empty whatever the value names.
        EXPECT_TRUE(defs->GetTabSetForObjectTypeVar("T4", v).isEmpty());
    }
    EXPECT_TRUE(defs->GetTabSetForObjectTypeVar("T1", nullptr).isEmpty());
}

TEST_F(ObjectTypeQueries, GridFieldsDepthFieldsAndStructuresForGraphics)
{
    TYClass_FieldDefs* layers = defs->FindDefinitionsCoreStructure("T1_LAY")->GetFieldDefs();
    // The layer table now has TOP 0, SOIL 1, LOCID 2, INVZBEG 3 and prj_id 4. The grid leaves out
    // 2 and 4, the latter found in lower case, so the result is 0, 1, 3.
    layers->AddTextFieldDef("LOCID", 10);
    layers->AddTextFieldDef("INVZBEG", 10);
    layers->AddTextFieldDef("prj_id", 10);
    // The 99 is an old entry that the call has to drop.
    QList<int> grid{99};
    EXPECT_TRUE(defs->PrepareGridFldIndexes("T1", "t1_lay", grid));
    EXPECT_EQ(grid, (QList<int>{0, 1, 3}));  // TOP, SOIL, INVZBEG
    EXPECT_FALSE(defs->PrepareGridFldIndexes("T1", "T2_GEO", grid));
    EXPECT_TRUE(grid.isEmpty());

    EXPECT_EQ(defs->FindINVZInfoField("T1", 2), layers->FindFieldDef("INVZBEG"));
    // T2 reaches the same field because it shares T1_LAY. Table type 1 gives null for T1, since
    // T1_LOC has no such field.
    EXPECT_EQ(defs->FindINVZInfoField("T2", 2), layers->FindFieldDef("INVZBEG"));
    EXPECT_EQ(defs->FindINVZInfoField("T1", 1), nullptr);
    EXPECT_EQ(defs->FindINVZInfoField("T4", 2), nullptr);

    // The numbers are the table options 5, the language 7 and the table type 16. The new structure
    // is added to T1's system views, so it is found as a data structure of T1, and it starts with
    // the two fields LOCID and RECID.
    TYClass_TableStructure* graphic = defs->AddStructure_PrepareForGraphic("t1", "GR_1", "Graphic", 5, 7, 16);
    ASSERT_NE(graphic, nullptr);
    EXPECT_EQ(defs->FindObjectTypeDataStructure("T1", "gr_1"), graphic);
    EXPECT_EQ(graphic->GetDescription()->Tab_Type(), 16);
    EXPECT_EQ(graphic->GetDescription()->Tab_Opt(), 5u);
    EXPECT_EQ(graphic->GetDescription()->Tab_Language(), 7);
    EXPECT_EQ(graphic->GetDescription()->DisplayNameCLDefault(), "Graphic");
    ASSERT_EQ(graphic->GetFieldDefs()->Count(), 2);
    EXPECT_EQ(graphic->GetFieldDefs()->GetFieldName(0), "LOCID");
    EXPECT_EQ(graphic->GetFieldDefs()->GetFieldName(1), "RECID");
    EXPECT_EQ(graphic->GetFieldDefs()->Field(1)->FieldTypeType(), quarft_Int);
    // Nothing twice, nothing over a table the type has, nothing for an unknown type.
    EXPECT_EQ(defs->AddStructure_PrepareForGraphic("T1", "GR_1", "Again", 0, 0, 16), nullptr);
    EXPECT_EQ(defs->AddStructure_PrepareForGraphic("T1", "T1_LOC", "Main", 0, 0, 16), nullptr);
    EXPECT_EQ(defs->AddStructure_PrepareForGraphic("T4", "GR_2", "Graphic", 0, 0, 16), nullptr);
    EXPECT_EQ(defs->AddStructure_PrepareForGraphic("T1", " ", "Graphic", 0, 0, 16), nullptr);
    // T1_VIEW and GR_1 make two. The refused calls must not leave a half-made structure behind.
    EXPECT_EQ(t1->SystemViewTableStructures()->Count(), 2);
}

TEST_F(ObjectTypeQueries, RegisterDepthFieldsTakeTheUnitOfTheDepthField)
{
    // The fields stand alone and belong to no structure of defs, as the target of a unit copy need
    // not.
    auto field = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    TYClass_FieldDef* end = field->AddDoubleFieldDef("zcoorde");
    TYClass_FieldDef* other = field->AddDoubleFieldDef("SHORTNAME");
    EXPECT_FALSE(defs->ApplyDepthRegisterFieldUnits(end));  // no depth field with a unit yet

    TYClass_FieldDef* layerTop =
        defs->FindDefinitionsCoreStructure("T1_LAY")->GetFieldDefs()->AddDoubleFieldDef("INVZBEG");
    layerTop->SetField_Unit("cm");
    EXPECT_TRUE(defs->ApplyDepthRegisterFieldUnits(end));
    EXPECT_EQ(end->Field_Unit(), "cm");

    // The general data's elevation field comes first.
    TYClass_FieldDef* elevation =
        defs->FindDefinitionsCoreStructure("T2_LOC")->GetFieldDefs()->AddDoubleFieldDef("ZCOORDB");
    elevation->SetField_Unit("m");
    elevation->SetField_Fmt("0.00");
    elevation->Field_ParameterViews()->AddClassToCollection<TYClass_ParameterView>()->SetUnitSymbol("ft");
    // ZCOORDB was added later than INVZBEG but takes precedence, so the unit cm from the previous
    // call is overwritten by m. Format and parameter views are copied along with the unit.
    EXPECT_TRUE(defs->ApplyDepthRegisterFieldUnits(end));
    EXPECT_EQ(end->Field_Unit(), "m");
    EXPECT_EQ(end->Field_Fmt(), "0.00");
    ASSERT_EQ(end->Field_ParameterViews()->Count(), 1);
    EXPECT_EQ(end->Field_ParameterViews()->View(0)->UnitSymbol(), "ft");

    // A source with a unit exists by now, so SHORTNAME is refused for its name, and it must stay
    // without a unit. Null is accepted and gives false.
    EXPECT_FALSE(defs->ApplyDepthRegisterFieldUnits(other));
    EXPECT_TRUE(other->Field_Unit().isEmpty());
    EXPECT_FALSE(defs->ApplyDepthRegisterFieldUnits(nullptr));
}

TEST_F(ObjectTypeQueries, ADatabaseCopyTakesViewsDefaultsAndFieldsFromTheProgramsDefinitions)
{
    auto global = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    // The copy is taken before the changes below, so both sides start equal and differ only in
    // what the test sets.
    global->AssignClass(defs.get());
    TYClass_FieldDefs* ownLayers = defs->FindDefinitionsCoreStructure("T1_LAY")->GetFieldDefs();
    TYClass_FieldDefs* globalLayers = global->FindDefinitionsCoreStructure("T1_LAY")->GetFieldDefs();
    ownLayers->FindFieldDef("TOP")->SetField_Unit("m");
    ownLayers->FindFieldDef("TOP")->SetField_Def("keep");
    globalLayers->FindFieldDef("TOP")->SetField_Unit("m");
    globalLayers->FindFieldDef("TOP")->SetField_Def("changed");
    globalLayers->FindFieldDef("TOP")
        ->Field_ParameterViews()
        ->AddClassToCollection<TYClass_ParameterView>()
        ->SetUnitSymbol("cm");
    // A field without a unit has no views to take.
    globalLayers->FindFieldDef("SOIL")->Field_ParameterViews()->AddClassToCollection<TYClass_ParameterView>();

    defs->UpdateParameterViews(*global, "T1");
    ASSERT_EQ(ownLayers->FindFieldDef("TOP")->Field_ParameterViews()->Count(), 1);
    EXPECT_EQ(ownLayers->FindFieldDef("TOP")->Field_ParameterViews()->View(0)->UnitSymbol(), "cm");
    EXPECT_EQ(ownLayers->FindFieldDef("SOIL")->Field_ParameterViews()->Count(), 0);

    TYClass_FieldDefs* ownMain = defs->FindDefinitionsCoreStructure("T1_LOC")->GetFieldDefs();
    ownMain->FindFieldDef("NAME")->SetField_Def("old");
    ownMain->AddTextFieldDef("LOCAL", 5)->SetField_Def("mine");
    global->FindDefinitionsCoreStructure("T1_LOC")->GetFieldDefs()->FindFieldDef("NAME")->SetField_Def("new");
    // Defaults are matched by field name within the general data tables: NAME takes new from the
    // other side, and LOCAL, which exists only here, keeps its own.
    defs->ResetGeneralDataDefaults(*global);
    EXPECT_EQ(ownMain->FindFieldDef("NAME")->Field_Def(), "new");
    EXPECT_EQ(ownMain->FindFieldDef("LOCAL")->Field_Def(), "mine");
    EXPECT_EQ(ownLayers->FindFieldDef("TOP")->Field_Def(), "keep");  // not general data

    auto fields = TY_Quarvo::CreateRoot<TYClass_TableStructures>();
    auto* main = fields->AddClassToCollection<TYClass_TableStructure>();
    main->GetDescription()->SetTab_Desc("t1_loc");
    main->GetFieldDefs()->AddTextFieldDef("NAME", 42);
    main->GetFieldDefs()->AddTextFieldDef("EXTRA", 5);
    const int structures = defs->CoreStructures()->Count();
    // t1_loc matches the existing T1_LOC, and the length of NAME goes from 10 to 42. The unknown
    // field EXTRA is not added, and the number of structures stays the same.
    defs->InsertStructures(fields.get());
    EXPECT_EQ(ownMain->FindFieldDef("NAME")->Field_Len(), 42);
    EXPECT_EQ(ownMain->FindFieldDef("EXTRA"), nullptr);
    EXPECT_EQ(defs->CoreStructures()->Count(), structures);
}

TEST_F(ObjectTypeQueries, TheStandardTypeNeedsTheWellTableUpdateWhenAWellTableIsMissing)
{
    auto global = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    global->AssignClass(defs.get());
    EXPECT_FALSE(defs->NeedsENISO0002FILUpdate(*global));  // neither holds the standard type

    // Both helpers take the definitions as a parameter, so the test can build this type on either
    // side and let the two differ by single tables.
    auto addStandard = [](TYClass_ObjectTypeDefinitions& d, const QStringList& tables) {
        auto* t = d.ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        t->SetDescriptor("ENISO002");
        for (const QString& table : tables)
            t->CoreTableNames()->AddString(table);
    };
    auto addCore = [](TYClass_ObjectTypeDefinitions& d, const char* desc, quint16 type) {
        auto* s = d.CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->GetDescription()->SetTab_Desc(QString::fromLatin1(desc));
        s->GetDescription()->SetTab_Type(type);
    };
    addCore(*defs, "EN_LOC", 1);
    addCore(*defs, "EN_PIPE", 3);
    addStandard(*defs, {"EN_LOC", "EN_PIPE"});
    EXPECT_FALSE(defs->NeedsENISO0002FILUpdate(*global));  // the program lacks it

    addCore(*global, "EN_LOC", 1);
    // The lower-case name counts as the same table as EN_PIPE, so it is not reported as missing.
    addCore(*global, "en_pipe", 3);
    addCore(*global, "EN_EXTRA", 16);
    addStandard(*global, {"EN_LOC", "en_pipe", "EN_EXTRA"});
    EXPECT_FALSE(defs->NeedsENISO0002FILUpdate(*global));  // a missing 1:n table is no well table

    addCore(*global, "EN_FIL", 5);
    global->FindObjectType("ENISO002")->CoreTableNames()->AddString("EN_FIL");
    // EN_FIL of type 5 is named by the program's type but not by the one in defs, and that makes
    // the update necessary. Compared with itself, global has nothing missing.
    EXPECT_TRUE(defs->NeedsENISO0002FILUpdate(*global));
    EXPECT_FALSE(global->NeedsENISO0002FILUpdate(*global));
}

namespace {

class StructuresGroundConfigs : public IQuarvoGroundDescriptionConfigs {
public:
    void Clear() override {}
    void CheckLoadUGL(const QString&, const QString&) override {}
    void DeleteUGL(const QString&) override {}
    QStringList GetGLQVarNames(const QString&) const override { return {}; }
    QStringList GetDescriptionTypes(const QString& AStructureDesc) const override
    {
        return AStructureDesc == "T1_GD" ? QStringList{"A", "B"} : QStringList{};
    }
    const TGroundDescriptionSelection* FindSelection(const QString& AName) const override
    {
        return AName == "Sel" ? &Selection : nullptr;
    }
    TGroundDescriptionSelection Selection{"Sel", {}};
};

}  // namespace

TEST_F(ObjectTypeQueries, GroundDescriptionTypesAndSelectionsThroughTheConfigurations)
{
    TYClass_TableStructure* ground = Core("T1_GD", 2, {"GD"});
    ground->GetDescription()->SetIsClassData(true);
    t1->CoreTableNames()->AddString("T1_GD");
    const QStringList tables{"Table T1_LAY [T1_LAY]", "Table T1_GD [T1_GD]", "T1_VIEW [T1_VIEW]"};

    QStringList list;
    defs->AddTableNames("T1", list, false, {2}, true);
    EXPECT_EQ(list, tables);  // no service: no description types
    TGroundDescriptionSelection own{"X", {}};
    // A selection that names no table gets the ground description table T1_GD, even without the
    // service. A search by name needs the service, so the next check gives null.
    EXPECT_EQ(defs->GroundDescription_GetSelection(&own), "T1_GD");
    EXPECT_EQ(defs->GroundDescription_GetSelection(QStringLiteral("Sel")), nullptr);

    StructuresGroundConfigs configs;
    // The service is registered as a plain pointer to a local object and must be taken back before
    // the test ends. For that reason the checks from here on are EXPECT ones: a failing ASSERT
    // would return early and leave a dangling pointer behind.
    SetQuarvoGroundDescriptionConfigs(&configs);
    const struct {
        const char* type;
        bool add;
        QStringList expected;
    } cases[] = {
        {"T1", true, tables + QStringList{"A [T1_GD:A]", "B [T1_GD:B]"}},
        {"T1", false, tables},
        {"T2", true, {"Table T1_LAY [T1_LAY]"}},  // T2 has no ground description
        {"NONE", true, {}},
    };
    for (const auto& c : cases) {
        // AddTableNames appends, so the list is emptied before each case.
        list.clear();
        defs->AddTableNames(QString::fromLatin1(c.type), list, false, {2}, c.add);
        EXPECT_EQ(list, c.expected) << c.type << c.add;
    }
    list.clear();
    // Only tables of type 34 are asked for over all types, yet the description types of T1_GD
    // follow, although that table is of type 2 and not listed itself.
    defs->AddTableNames({}, list, false, {34}, true);
    EXPECT_EQ(list, (QStringList{"Table T2_GEO [T2_GEO]", "A [T1_GD:A]", "B [T1_GD:B]"}));

    // Blanks around the name are ignored, and the pointer is the service's own object.
    EXPECT_EQ(defs->GroundDescription_GetSelection(QStringLiteral(" Sel ")), &configs.Selection);
    EXPECT_EQ(defs->GroundDescription_GetSelection(QStringLiteral("Other")), nullptr);
    EXPECT_EQ(defs->GroundDescription_GetSelection(&configs.Selection), "T1_GD");
    // A selection may name its table. t1_lay is found and returned in the structure's spelling,
    // and a name without a structure gives an empty text instead of falling back to T1_GD.
    const TGroundDescriptionSelection named{"Y", "t1_lay"}, unknown{"Z", "NOPE"};
    EXPECT_EQ(defs->GroundDescription_GetSelection(&named), "T1_LAY");
    EXPECT_EQ(defs->GroundDescription_GetSelection(&unknown), "");
    // The cast picks the overload that takes a selection, not the one that takes a name.
    EXPECT_EQ(defs->GroundDescription_GetSelection(static_cast<const TGroundDescriptionSelection*>(nullptr)),
              "");
    // Unregisters configs before it goes out of scope, so that later tests again run without a
    // service.
    SetQuarvoGroundDescriptionConfigs(nullptr);
}
