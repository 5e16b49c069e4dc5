#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_QuarvoTree.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "core/testsupport/CoreTestSupport.h"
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
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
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
    void SetUp() override
    {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        RegisterQuarvoCoreClasses();

        defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        Core("T1_LOC", 1, {"ID", "DEPTH", "NAME"}, "BOH", 7, true);
        Core("T1_LAY", 2, {"TOP", "SOIL"});
        Core("T1_LNK", 12, {"LINK"}, "LNK");
        Core("T2_LOC", 1, {"WID", "DEPTH"}, "WEL", 0, true);
        Core("T2_GEO", 34, {"X"});
        Core("T3_LNK", 13, {"REF"});

        t1 = Type("T1", "Borehole", (1u << otob_CanCreate) | (1u << otob_NeedsLink),
                  {"T1_LAY", "t1_loc", "T1_LNK"});
        auto* view = t1->SystemViewTableStructures()->AddClassToCollection<TYClass_TableStructure>();
        view->GetDescription()->SetTab_Desc(QStringLiteral("T1_VIEW"));
        view->GetDescription()->SetTab_Type(2);
        Var(*t1, "DEFLAYER", 13, "4");
        Var(*t1, "OTHER", 13, "5");
        Var(*t1, "ORDER", 27, "4");

        t2 = Type("T2", "Well", 1u << otob_IsDocumentDescription, {"T2_LOC", "T2_GEO", "T1_LAY"});
        t2->TRCList()->AddID(9);
        t2->TRCList()->AddID(3);

        t3 = Type("T3", "", 1u << otob_CanCreate, {"T3_LNK", "MISSING"});
    }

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
    TYClass_ObjectType* Type(const char* desc, const char* name, quint32 options, const QStringList& tables)
    {
        auto* t = defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        t->SetDescriptor(QString::fromLatin1(desc));
        t->SetOptions(options);
        if (*name) t->DisplayName_LocalizeStrings()->SetString(ystr_automatic, QString::fromLatin1(name));
        for (const QString& table : tables)
            t->CoreTableNames()->AddString(table);
        return t;
    }
    static void Var(TYClass_ObjectType& t, const char* name, qint32 type, const char* value)
    {
        auto* v = t.ObjectTypeVars()->AddClassToCollection<TYClass_ObjectTypeVar>();
        v->SetName(QString::fromLatin1(name));
        v->SetVarType(type);
        v->SetObjectTypeVarValue(QString::fromLatin1(value));
    }
    static QStringList Descriptors(const TQuarvoStructureSequence& Structures)
    {
        QStringList out;
        for (const TYClass_TableStructure* s : Structures)
            out << s->GetStructureDescriptor();
        return out;
    }

    ScopedClassRegistry registry;
    TestResourceTable texts;
    QuarvoPtr<TYClass_ObjectTypeDefinitions> defs;
    TYClass_ObjectType* t1 = nullptr;
    TYClass_ObjectType* t2 = nullptr;
    TYClass_ObjectType* t3 = nullptr;
};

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
        EXPECT_EQ(defs->FindObjectType(c.desc, c.onlyCreatable), c.expected) << c.desc.toStdString();
        EXPECT_EQ(defs->HasObjectType(c.desc, c.onlyCreatable), c.expected != nullptr);
    }

    QStringList names;
    defs->GetObjectTypeNames(names);
    EXPECT_EQ(names, (QStringList{"Borehole [T1]", "Well [T2]", "T3 [T3]"}));
    defs->GetObjectTypeNames(names, {QStringLiteral("t3")});
    EXPECT_EQ(names, QStringList{"T3 [T3]"});
    defs->GetObjectTypesWithGeometryTable(names);
    EXPECT_EQ(names, QStringList{"Well [T2]"});

    std::vector<TYClass_ObjectType*> types;
    defs->GetObjectTypes(types, QStringLiteral("t3"));
    EXPECT_EQ(types, (std::vector<TYClass_ObjectType*>{t3, t1, t2}));

    EXPECT_EQ(defs->FindObjectTypeDescByTable(QStringLiteral("t1_lay")), QStringLiteral("T1"));
    EXPECT_EQ(defs->FindObjectTypeDescByTable(QStringLiteral("T2_GEO")), QStringLiteral("T2"));
    EXPECT_EQ(defs->FindObjectTypeDescByTable(QStringLiteral("NONE")), QString());
    EXPECT_EQ(defs->CountObjectTypes(otob_CanCreate), 2);
    EXPECT_EQ(defs->CountObjectTypes(otob_NeedsLink, otob_IsDocumentDescription), 2);
    EXPECT_EQ(defs->CountObjectTypes(otob_IsGraphicAttribute), 0);
}

TEST_F(ObjectTypeQueries, LinkIsTheLinkKindStructureOnlyWithBitThree)
{
    TYClass_TableStructure* link = nullptr;
    QString inv = QStringLiteral("stale");
    EXPECT_TRUE(defs->ObjectTypeNeedLink(QStringLiteral("t1"), link, inv));
    EXPECT_EQ(link, defs->FindDefinitionsCoreStructure(QStringLiteral("T1_LNK")));
    EXPECT_EQ(inv, QStringLiteral("LNK"));
    // T3 has a link table (type 13) but not the bit; T2 neither.
    for (const char* desc : {"T3", "T2", "T9"}) {
        EXPECT_FALSE(defs->ObjectTypeNeedLink(QString::fromLatin1(desc), link, inv)) << desc;
        EXPECT_EQ(link, nullptr);
        EXPECT_TRUE(inv.isEmpty());
    }
    t3->SetOptions(t3->Options() | (1u << otob_NeedsLink));
    EXPECT_TRUE(defs->ObjectTypeNeedLink(QStringLiteral("T3"), link, inv));
    EXPECT_EQ(link->GetStructureDescriptor(), QStringLiteral("T3_LNK"));
}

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
    EXPECT_EQ(every, (QStringList{"T1_LOC", "T1_LAY", "T1_LNK", "T2_LOC", "T2_GEO", "T3_LNK", "T1_VIEW"}));

    EXPECT_EQ(defs->FindObjectTypeCoreStructureDescriptor(QStringLiteral("T2"), 34),
              QStringLiteral("T2_GEO"));
    EXPECT_EQ(defs->FindObjectTypeCoreStructure(QStringLiteral("T1"), 2, true), nullptr);
    EXPECT_EQ(defs->FindObjectTypeDataStructure(QStringLiteral("t1"), QStringLiteral("t1_view"))
                  ->GetStructureDescriptor(),
              QStringLiteral("T1_VIEW"));
    EXPECT_EQ(defs->FindObjectTypeDataStructure(QStringLiteral("T2"), QStringLiteral("T1_LNK")), nullptr);
    defs->FindDefinitionsCoreStructure(QStringLiteral("T1_LAY"))->GetDescription()->SetUnVisible(true);
    EXPECT_EQ(defs->FindObjectTypeDataStructure(QStringLiteral("T1"), 2, -1, true)->GetStructureDescriptor(),
              QStringLiteral("T1_VIEW"));
    QString desc;
    EXPECT_TRUE(defs->FindObjectTypeDataStructureDesc(QStringLiteral("T1"), 2, desc));
    EXPECT_EQ(desc, QStringLiteral("T1_LAY"));
    EXPECT_FALSE(defs->FindObjectTypeDataStructureDesc(QStringLiteral("T1"), 34, desc));
    EXPECT_TRUE(desc.isEmpty());
}

TEST_F(ObjectTypeQueries, InvestigationTypesOfTheDataStructures)
{
    EXPECT_EQ(defs->FindInvTypeStructure(QStringLiteral("boh")),
              defs->FindDefinitionsCoreStructure(QStringLiteral("T1_LOC")));
    EXPECT_EQ(defs->FindInvTypeStructure(QString()), nullptr);
    EXPECT_EQ(defs->FindInvTypeStructure(QStringLiteral("XYZ")), nullptr);
    // The structure's language first, else the type's first translation type.
    EXPECT_EQ(defs->FindInvTypeTranslationID(QStringLiteral("BOH")), 7);
    EXPECT_EQ(defs->FindInvTypeTranslationID(QStringLiteral("WEL")), 9);
    EXPECT_EQ(defs->FindInvTypeTranslationID(QStringLiteral("LNK")), 0);
    EXPECT_EQ(defs->FindInvTypeTranslationID(QStringLiteral("XYZ")), 0);

    QStringList list{QStringLiteral("stale")};
    defs->GetObjectTypeInvTypes(QStringLiteral("T1"), list);
    EXPECT_EQ(list, (QStringList{"BOH", "LNK"}));
    defs->GetObjectInvTypes({QStringLiteral("T2"), QStringLiteral("T1"), QStringLiteral("T9")}, list);
    EXPECT_EQ(list, (QStringList{"WEL", "BOH", "LNK"}));
    defs->GetAllInvTypes(list);
    EXPECT_EQ(list, (QStringList{"BOH", "LNK", "WEL"}));
    EXPECT_TRUE(defs->ObjectTypeHasInvType(QStringLiteral("t2"), QStringLiteral("wel")));
    EXPECT_FALSE(defs->ObjectTypeHasInvType(QStringLiteral("T2"), QStringLiteral("BOH")));
    EXPECT_FALSE(defs->ObjectTypeHasInvType(QStringLiteral("T3"), QString()));
}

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
    EXPECT_EQ(defs->FindObjectTypeVarByType(QStringLiteral("T1"), 13)->Name(), QStringLiteral("DEFLAYER"));
    EXPECT_EQ(defs->FindObjectTypeVarByType(QStringLiteral("T2"), 13), nullptr);
    QStringList list;
    defs->AddObjectTypeVarsToList(QStringLiteral("T1"), 13, 4, list);
    EXPECT_EQ(list, QStringList{"%DEFLAYER"});
    EXPECT_EQ(defs->FindObjectTypeTranslationID(QStringLiteral("T2")), 9);
    EXPECT_EQ(defs->FindObjectTypeTranslationID(QStringLiteral("T1")), 0);
}

TEST_F(ObjectTypeQueries, TypeDictionariesAndTableDescriptorChanges)
{
    const QString d = QStringLiteral("SOILS");
    EXPECT_TRUE(defs->DoObjectTypeDictionary(QStringLiteral("T1"), d, otd_Add));
    EXPECT_TRUE(defs->DoObjectTypeDictionary(QStringLiteral("T1"), QStringLiteral("colours"), otd_Add));
    EXPECT_TRUE(defs->DoObjectTypeDictionary(QStringLiteral("t1"), QStringLiteral("soils"), otd_Add));
    EXPECT_TRUE(defs->DoObjectTypeDictionary(QStringLiteral("T1"), QStringLiteral("Soils"), otd_Find));
    EXPECT_TRUE(defs->DoObjectTypeDictionary(QStringLiteral("T1"), QStringLiteral("soils"), otd_Delete));
    EXPECT_EQ(t1->ObjectTypeDictionaries()->Strings(), QStringList{"colours"});
    EXPECT_FALSE(defs->DoObjectTypeDictionary(QStringLiteral("T1"), d, otd_Find));
    EXPECT_FALSE(defs->DoObjectTypeDictionary(QStringLiteral("T9"), d, otd_Add));
    EXPECT_FALSE(defs->DoObjectTypeDictionary(QStringLiteral("T9"), d, otd_Find));

    // T1 and T2 share T1_LAY.
    defs->ObjectType_ChangeTableDescriptor(QStringLiteral("t1_lay"), QStringLiteral("NEW_LAY"), false);
    EXPECT_EQ(t1->CoreTableNames()->Strings(), (QStringList{"NEW_LAY", "t1_loc", "T1_LNK"}));
    EXPECT_EQ(t2->CoreTableNames()->Strings(), (QStringList{"T2_LOC", "T2_GEO", "NEW_LAY"}));
    defs->ObjectType_ChangeTableDescriptor(QStringLiteral("T1_LOC"), QStringLiteral("T1_LOC2"), true);
    EXPECT_EQ(t1->CoreTableNames()->Strings(), (QStringList{"NEW_LAY", "t1_loc", "T1_LNK", "T1_LOC2"}));
    EXPECT_EQ(t3->CoreTableNames()->Strings(), (QStringList{"T3_LNK", "MISSING"}));
}

TEST_F(ObjectTypeQueries, FieldNamesOverTypesAreSortedAndOncePerName)
{
    QuarvoPtr<TYClass_TreeNodeDatas> list = TY_Quarvo::CreateRoot<TYClass_TreeNodeDatas>();
    defs->GetFieldNamesExt(QString(), {1}, 0, BuildFieldListOption(lbtvo_FieldNames), list.get());
    QStringList names;
    for (int i = 0; i < list->Count(); ++i) {
        const auto* item = QuarvoCast<TYClass_TreeNodeData>(list->At(i));
        names << item->GetName();
        ASSERT_NE(item->FieldDef(), nullptr);
        EXPECT_EQ(static_cast<const TYClass_FieldDef*>(item->FieldDef())->Field_Name(), item->GetName());
    }
    EXPECT_EQ(names, (QStringList{"DEPTH", "ID", "NAME", "WID"}));
    // The DEPTH of the first type's structure is the one carried.
    const auto* depth = QuarvoCast<TYClass_TreeNodeData>(list->At(0));
    EXPECT_EQ(depth->FieldDef(),
              defs->FindDefinitionsCoreStructure(QStringLiteral("T1_LOC"))->GetFieldDefs()->Field(1));

    list = TY_Quarvo::CreateRoot<TYClass_TreeNodeDatas>();
    defs->GetFieldNamesExt(QStringLiteral("T2"), {1, 34}, 1, BuildFieldListOption(lbtvo_FieldNames),
                           list.get());
    EXPECT_EQ(list->Count(), 1);  // DEPTH of T2_LOC only: X of T2_GEO is field 0
    list = TY_Quarvo::CreateRoot<TYClass_TreeNodeDatas>();
    defs->GetFieldNamesExt(QStringLiteral("T9"), {1}, 0, 0, list.get());
    EXPECT_EQ(list->Count(), 0);
}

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
    ASSERT_EQ(tree->GetItems()->Count(), 1);
    ASSERT_EQ(parent->GetItems()->Count(), 1);
    EXPECT_EQ(parent->GetFirstChild()->Text(), QStringLiteral("Table T2_GEO   [P:T2_GEO]"));
    EXPECT_EQ(parent->GetFirstChild()->GetItems()->Count(), 1);

    tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    defs->BuildObjectTypeParameters(tree.get(), 0, QStringLiteral("T9"));
    EXPECT_EQ(tree->GetItems()->Count(), 0);
}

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
    EXPECT_EQ(names(), original);
    // A rename onto a name in use, or of an unknown field, changes nothing,
    // and its scope restores nothing either.
    {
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

TEST_F(ObjectTypeQueries, RulesOfAStructure)
{
    TYClass_TableStructure* loc = defs->FindDefinitionsCoreStructure(QStringLiteral("T1_LOC"));
    TYClass_Plausibilities* rules = reinterpret_cast<TYClass_Plausibilities*>(1);
    EXPECT_FALSE(defs->GetObjectPlausibilities(QStringLiteral("T1_LOC"), rules));
    EXPECT_EQ(rules, nullptr);
    loc->GetPlausibilities()->AddClassToCollection<TYClass_Plausibility>()->SetFormula(
        QStringLiteral("DEPTH>0"));
    EXPECT_TRUE(defs->GetObjectPlausibilities(QStringLiteral("t1_loc"), rules));
    EXPECT_EQ(rules, loc->GetPlausibilities());
    EXPECT_FALSE(defs->GetObjectPlausibilities(QStringLiteral("NONE"), rules));

    std::vector<TYClass_CalcFormulas*> lists;
    EXPECT_FALSE(defs->GetObjectFormulas(loc, 0, lists));
    loc->GetCalcFormulas()->AddClassToCollection<TYClass_CalcFormula>()->SetDestination(
        QStringLiteral("NAME"));
    EXPECT_TRUE(defs->GetObjectFormulas(loc, 0, lists));
    EXPECT_EQ(lists, std::vector<TYClass_CalcFormulas*>{loc->GetCalcFormulas()});
    EXPECT_FALSE(defs->GetObjectFormulas(nullptr, 0, lists));

    EXPECT_EQ(defs->GetCodeScanSupport(loc), nullptr);
    loc->GetCodeScanConfig()->SetNewRecord(true);
    loc->GetCodeScanConfig()->SetNewRecordCodeField(QStringLiteral("ID"));
    EXPECT_EQ(defs->GetCodeScanSupport(loc), loc->GetCodeScanConfig());
    loc->GetCodeScanConfig()->SetNewRecordCodeField(QStringLiteral("MISSING"));
    EXPECT_EQ(defs->GetCodeScanSupport(loc), nullptr);
}

}  // namespace
