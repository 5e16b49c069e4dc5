// The name lists and parameter trees of data types and descriptions, the
// programme selector list and the editor's INVID field.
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
#include "data/tables/structures/TYClass_Plausibilities.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"
#include "model/measurements/model/TYClass_CompLists.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"
#include "model/measurements/model/TYClass_MesPrograms.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A null collection gives an empty list, as the loop condition tests the pointer before asking for
// the count.
QStringList NodeTexts(const TYClass_QuarvoTreeNodes* ANodes)
{
    QStringList texts;
    for (int i = 0; ANodes && i < ANodes->NodeCount(); ++i)
        texts << ANodes->Node(i)->Text();
    return texts;
}

// A missing node and a node without children both give an empty list. Tests that depend on the
// node being there have to check it separately.
QStringList ChildTexts(const TYClass_QuarvoTreeNode* ANode)
{
    return ANode ? NodeTexts(ANode->GetItems()) : QStringList();
}

// Returns the field entry a node carries, or null when the node is missing or carries something
// else. The tests dereference the result directly, so they must pass a field node and not a group
// or data type node.
const TYClass_TreeNodeData* NodeItem(const TYClass_QuarvoTreeNode* ANode)
{
    return ANode ? dynamic_cast<const TYClass_TreeNodeData*>(ANode->ExtData()) : nullptr;
}

// Builds one description that most expectations below count on: one root with two groups, one sub
// data type and one investigation type. Adding a parameter or a data type to SetUp changes sizes
// and node positions in nearly all the tests.
class MeasurementTrees : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The registrations of the modules are made before RegisterQuarvoCoreClasses and before
        // the first object is created. A further module belongs in this block.
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        AddQuarvoDictionariesClassRegistration();
        AddQuarvoMeasurementsModelClassRegistration();
        RegisterQuarvoCoreClasses();
        D = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
        // W01 "Water": group G1 "Field" with PH and COND, group G2 "Analysis"
        // with NOTE (text); a sub data type W02 "Depths" with DEPTH.
        Root = AddType(*D->DataTypes(), QStringLiteral("W01"), QStringLiteral("Water"));
        AddParam(*Root, QStringLiteral("G1"), QStringLiteral("Field"), QStringLiteral("PH"),
                 QStringLiteral("N"));
        AddParam(*Root, QStringLiteral("G1"), QStringLiteral("Field"), QStringLiteral("COND"),
                 QStringLiteral("N"));
        AddParam(*Root, QStringLiteral("G2"), QStringLiteral("Analysis"), QStringLiteral("NOTE"),
                 QStringLiteral("C"));
        // W02 is placed in a data type group of W01 and not in the description's own collection.
        // That makes it a sub data type, which the root lookup does not find.
        auto* group =
            Root->MeasurementDataTypeGroups()->AddClassToCollection<TYClass_MeasurementDataTypeGroup>();
        Sub = AddType(*group->MeasurementDataTypes(), QStringLiteral("W02"), QStringLiteral("Depths"));
        AddParam(*Sub, QStringLiteral("S1"), QStringLiteral("Levels"), QStringLiteral("DEPTH"),
                 QStringLiteral("N"));
        // The investigation type names both the root and its sub data type. The tree tests use
        // this to show that W02 adds no second top node.
        auto* gwm = D->InvTypes()->AddClassToCollection<TYClass_MeasurementInvType>();
        gwm->SetDescriptor(QStringLiteral("GWM"));
        gwm->SetOptions(3);
        gwm->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Monitoring well"));
        gwm->DataTypes()->AddString(QStringLiteral("W01"));
        gwm->DataTypes()->AddString(QStringLiteral("W02"));
    }

    // The collection owns the new data type; the returned pointer is good for as long as the
    // description it belongs to.
    static TYClass_MeasurementDataType* AddType(TYClass_MeasurementDataTypes& AList, const QString& ADesc,
                                                const QString& AName)
    {
        auto* dt = AList.AddClassToCollection<TYClass_MeasurementDataType>();
        dt->SetDescriptor(ADesc);
        dt->DisplayName_LocalizeStrings()->SetupNew(AName);
        return dt;
    }

    // Creates the group on its first use and finds it by descriptor afterwards, so AGroupName
    // matters in the first call for a group alone. The long name is the name in lower case, which
    // is why PH appears as "ph   [PH]" in the trees.
    static TYClass_FieldDef* AddParam(TYClass_MeasurementDataType& ADataType, const QString& AGroup,
                                      const QString& AGroupName, const QString& AName, const QString& AType)
    {
        TYClass_MeasurementParameterGroups* groups = ADataType.MeasurementParameterGroups();
        TYClass_MeasurementParameterGroup* g = groups->GROUPS_FindGroup(AGroup);
        if (!g) {
            g = groups->AddClassToCollection<TYClass_MeasurementParameterGroup>();
            g->SetDescriptor(AGroup);
            g->DisplayName_LocalizeStrings()->SetupNew(AGroupName);
        }
        TYClass_FieldDef* f =
            g->ParamDefs()->AddField(AName, AType, 10, AType == QLatin1String("N") ? 2 : 0, AName.toLower());
        f->SetField_Grp(AGroup);
        // The field went straight into the group's list, past the data type, so the data type is
        // told that its parameters have changed.
        ADataType.MESPARAM_Changed();
        return f;
    }

    // Declared before the description and therefore destroyed after it, so the texts are there for
    // the whole life of the objects under test.
    TestResourceTable Texts;
    QuarvoPtr<TYClass_MeasurementDescription> D;
    // Root and Sub point into the description and do not own anything; they are set anew in each
    // SetUp.
    TYClass_MeasurementDataType* Root = nullptr;
    TYClass_MeasurementDataType* Sub = nullptr;
};

TEST_F(MeasurementTrees, NameListsPutTheRecordHeaderFirstInTheFormTheOptionsAsk)
{
    // The stale entry proves that the list is cleared and not extended.
    TQuarvoTextList list{{QStringLiteral("stale"), nullptr}};
    Root->FIELDDEFS_GetFieldNames(list, BuildFieldListOption(lbtvo_FieldNames));
    QStringList texts;
    for (const TQuarvoTextItem& item : list)
        texts << item.Text;
    // Collection order, G1 before G2, although "Analysis" would sort before "Field". DEPTH is
    // missing because sub data types are not entered.
    EXPECT_EQ(texts, (QStringList{"PH", "COND", "NOTE"}));

    // The header as name, long name or "long [name]"; the parameters as the
    // field list gives them.
    enum THeaderForm { hfName, hfLong, hfLongAndName };
    struct TCase {
        TLTO_BuildFieldListOptions Options;
        THeaderForm Header;
        QString Parameter;
    };
    // The parameter column shows the field list's own wording: "ph[PH]" has no blank before the
    // bracket, while the header's long form has one.
    const TCase cases[] = {
        {lbtvo_AddMesswerteHeader | lbtvo_FieldNames, hfName, QStringLiteral("PH")},
        {lbtvo_AddMesswerteHeader | lbtvo_FieldLongOnly, hfLong, QStringLiteral("ph")},
        {BuildFieldListOption(lbtvo_AddMesswerteHeader), hfLongAndName, QStringLiteral("ph[PH]")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Header);
        Root->FIELDDEFS_GetFieldNames(list, c.Options);
        // Three header fields and PH, COND and NOTE make six, so index 3 is the first parameter.
        // The same list is reused for each case, which again depends on its being cleared.
        ASSERT_EQ(list.size(), 6);
        const auto* smpname = static_cast<const TYClass_FieldDef*>(list[0].Object);
        ASSERT_NE(smpname, nullptr);
        EXPECT_EQ(smpname->Field_Name(), QStringLiteral("SMPNAME"));
        EXPECT_EQ(static_cast<const TYClass_FieldDef*>(list[2].Object)->Field_Name(),
                  QStringLiteral("SMPTIME"));
        // The expected text is built from the field's own long name, so the test does not depend
        // on how SMPNAME is worded.
        const QString header = c.Header == hfName   ? QStringLiteral("SMPNAME")
                               : c.Header == hfLong ? smpname->Field_Long()
                                                    : smpname->Field_Long() + QStringLiteral(" [SMPNAME]");
        EXPECT_EQ(list[0].Text, header);
        EXPECT_EQ(list[3].Text, c.Parameter);
        EXPECT_EQ(list[3].Object, Root->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("PH")));
    }
    // Read-only parameters and the header's are left out as asked.
    Root->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("COND"))->SetIsReadOnly(true);
    Root->FIELDDEFS_GetFieldNames(list, lbtvo_AddMesswerteHeader | lbtvo_WithoutReadOnlyField);
    // COND drops out as read-only. SMPNAME, SMPDATE, SMPTIME, PH and NOTE remain, five entries.
    EXPECT_EQ(list.size(), 5);
}

TEST_F(MeasurementTrees, ADataTypeTreeHoldsItsGroupsByNameAndItsSubDataTypes)
{
    auto tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    TYClass_QuarvoTreeNode* node = Root->BuildParameters(tree.get(), nullptr, QString(), 0);
    ASSERT_NE(node, nullptr);
    // A node's text is the display name, three blanks and the descriptor in brackets. The
    // comparisons below rely on this form.
    EXPECT_EQ(NodeTexts(tree->GetItems()), QStringList{QStringLiteral("Water   [W01]")});
    EXPECT_EQ(node->Data(), Root);
    EXPECT_EQ(node->GetImageIndex(), 111);
    // Groups by name, then the sub data type's own tree.
    EXPECT_EQ(ChildTexts(node), (QStringList{"Analysis   [G2]", "Field   [G1]", "Depths   [W02]"}));
    // Index 1 is "Field", because "Analysis" sorts first although its group was created later.
    const TYClass_QuarvoTreeNode* field = node->GetItems()->Node(1);
    EXPECT_EQ(field->GetImageIndex(), 71);
    // Fields sorted; each carries its definition.
    EXPECT_EQ(ChildTexts(field), (QStringList{"cond   [COND]", "ph   [PH]"}));
    EXPECT_EQ(field->GetItems()->Node(1)->Data(), Root->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("PH")));
    EXPECT_EQ(field->GetItems()->Node(1)->GetImageIndex(), 110);
    // Node 2 is "Depths", reached after the two parameter groups, and its node 0 is the group
    // "Levels".
    EXPECT_EQ(ChildTexts(node->GetItems()->Node(2)->GetItems()->Node(0)),
              QStringList{QStringLiteral("depth   [DEPTH]")});

    // The prefix, then the data type's descriptor; the header fields in
    // every group; only numbers on request.
    auto prefixed = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    node = Root->BuildParameters(prefixed.get(), nullptr, QStringLiteral("Q."),
                                 lbtvo_AppendDatTypeDesc | lbtvo_AddMesswerteHeader);
    const TYClass_QuarvoTreeNode* analysis = node->GetItems()->Node(0);
    QStringList descriptors;
    for (int i = 0; i < analysis->GetItems()->NodeCount(); ++i)
        descriptors << NodeItem(analysis->GetItems()->Node(i))->GetDescriptor();
    // Sorted here because the order in the tree follows the visible long names, whereas this check
    // is about the descriptors.
    descriptors.sort();
    EXPECT_EQ(descriptors, (QStringList{"Q.W01:NOTE", "Q.W01:SMPDATE", "Q.W01:SMPNAME", "Q.W01:SMPTIME"}));
    const TYClass_QuarvoTreeNode* depths = node->GetItems()->Node(2);
    // The sub data type carries its own descriptor behind the same prefix: "Q.W02:DEPTH", not
    // "Q.W01:W02:DEPTH".
    EXPECT_TRUE(ChildTexts(depths->GetItems()->Node(0)).contains(QStringLiteral("depth   [Q.W02:DEPTH]")));

    auto numbers = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    node = Root->BuildParameters(numbers.get(), nullptr, QString(),
                                 lbtvo_AddMesswerteHeader | lbtvo_NumberFieldsOnly);
    // "Analysis" holds just the text field NOTE, and the header fields are filtered out as well,
    // so the group stays as an empty node. "Field" keeps its two number fields.
    EXPECT_TRUE(ChildTexts(node->GetItems()->Node(0)).isEmpty());
    EXPECT_EQ(ChildTexts(node->GetItems()->Node(1)).size(), 2);
}

TEST_F(MeasurementTrees, CASNumbersComeFromTheProgramsDataTypeOfTheDescriptor)
{
    // The program's W01 knows a CAS number for PH only; COND has none and
    // NOTE is no parameter there.
    auto catalogue = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
    TYClass_MeasurementDataType* system =
        AddType(*catalogue->DataTypes(), QStringLiteral("W01"), QStringLiteral("W"));
    // AddParam returns the new field, so the property can be set in the same statement.
    // BuildParameters reads it back under the key "CAS" and gets "7-1".
    AddParam(*system, QStringLiteral("G1"), QStringLiteral("Field"), QStringLiteral("PH"),
             QStringLiteral("N"))
        ->SetField_Prp(QStringLiteral("CAS=7-1"));
    AddParam(*system, QStringLiteral("G1"), QStringLiteral("Field"), QStringLiteral("COND"),
             QStringLiteral("N"));
    QTemporaryDir dir;
    catalogue->DESCRIPTION_SaveToFolder(dir.path() + QLatin1Char('/'));
    // The catalogue is saved and loaded again because the CAS lookup asks the program's global
    // description, not the objects built here. It has to be freed at the end of the test, or later
    // tests would find it.
    ASSERT_NE(CreateQuarvoMeasurementDescription(dir.path() + QLatin1Char('/')), nullptr);

    // The two answers differ, yet the tree is built with the root's choice. The sub data type's
    // fields are therefore looked up too and end with an empty number.
    EXPECT_TRUE(Root->ParameterTreeWithCAS());
    EXPECT_FALSE(Sub->ParameterTreeWithCAS());
    auto tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    // The old hint shows that BuildParameterTree clears it.
    QString hint = QStringLiteral("old");
    EXPECT_TRUE(Root->BuildParameterTree(nullptr, 0, hint, tree.get()));
    EXPECT_TRUE(hint.isEmpty());
    const TYClass_QuarvoTreeNode* node = tree->GetItems()->Node(0);
    const TYClass_QuarvoTreeNode* field = node->GetItems()->Node(1);
    ASSERT_EQ(ChildTexts(field), (QStringList{"cond   [COND]", "ph   [PH]"}));
    EXPECT_EQ(NodeItem(field->GetItems()->Node(0))->GetSymbolCAS(), QString());
    // COND is at index 0 and PH at index 1 after sorting by long name, so each number is checked
    // against the right field.
    EXPECT_EQ(NodeItem(field->GetItems()->Node(1))->GetSymbolCAS(), QStringLiteral("7-1"));
    EXPECT_EQ(NodeItem(node->GetItems()->Node(0)->GetItems()->Node(0))->GetSymbolCAS(), QString());
    // The sub data type has no counterpart there: empty numbers.
    const TYClass_QuarvoTreeNode* depth = node->GetItems()->Node(2)->GetItems()->Node(0)->GetItems()->Node(0);
    EXPECT_EQ(NodeItem(depth)->GetSymbolCAS(), QString());
    // Takes the global description away again, so that tests run later start without a catalogue.
    FreeQuarvoMeasurementDescription();
}

TEST_F(MeasurementTrees, InvestigationTypesSelectorsAndFormulasGetTheirTrees)
{
    // Air is added after Water and also named last by the investigation type. Its place before
    // Water in the results below therefore comes from sorting.
    AddType(*D->DataTypes(), QStringLiteral("A01"), QStringLiteral("Air"));
    D->InvTypes()->InvType(0)->DataTypes()->AddString(QStringLiteral("A01"));
    // A second investigation type that shares A01 with the first. The tree of Air must appear
    // below both.
    auto* bor = D->InvTypes()->AddClassToCollection<TYClass_MeasurementInvType>();
    bor->SetDescriptor(QStringLiteral("BOR"));
    bor->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Borehole"));
    bor->DataTypes()->AddString(QStringLiteral("A01"));

    // Per investigation type its roots by display name; one type by its
    // descriptor in any case.
    auto all = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    D->GUI_COMPLEX_BuildParameters(all.get(), nullptr, QString(), QString(), 0);
    // The investigation types themselves are not sorted: "Monitoring well" was added first and
    // stays ahead of "Borehole".
    EXPECT_EQ(NodeTexts(all->GetItems()), (QStringList{"Monitoring well   [GWM]", "Borehole   [BOR]"}));
    EXPECT_EQ(all->GetItems()->Node(0)->Data(), D.get());
    EXPECT_EQ(all->GetItems()->Node(0)->GetImageIndex(), 98);
    // The type names W01, W02 and A01, but W02 gives no node of its own here, since it is no root.
    EXPECT_EQ(ChildTexts(all->GetItems()->Node(0)), (QStringList{"Air   [A01]", "Water   [W01]"}));
    auto one = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    D->GUI_COMPLEX_BuildParameters(one.get(), nullptr, QStringLiteral("bor"), QString(), 0);
    EXPECT_EQ(NodeTexts(one->GetItems()), QStringList{QStringLiteral("Borehole   [BOR]")});

    // A selector without object offers every listed data type with the
    // header fields; with one only the named data type.
    auto selectors = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    // Blanks alone are trimmed to an empty selection and so count as no selection.
    D->GUI_BuildSelectorParameters(selectors.get(), nullptr, QStringLiteral("  "));
    // Depths stands at the top level here, as the selector lists sub data types as well.
    EXPECT_EQ(NodeTexts(selectors->GetItems()),
              (QStringList{"Air   [A01]", "Depths   [W02]", "Water   [W01]"}));
    auto named = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    D->GUI_BuildSelectorParameters(named.get(), nullptr, QStringLiteral(" W02 "));
    ASSERT_EQ(NodeTexts(named->GetItems()), QStringList{QStringLiteral("Depths   [W02]")});
    // Three header fields and DEPTH in the group "Levels".
    EXPECT_EQ(ChildTexts(named->GetItems()->Node(0)->GetItems()->Node(0)).size(), 4);

    // A formula of the sub data type gets its root's neighbours with
    // prefixes, then the measuring-point table of the object type.
    auto defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    // The measuring-point table is found through a chain of settings: the object type names T1MP
    // among its core tables, and the structure T1MP carries the investigation type and the table
    // type. With a link missing, the third top node would not appear.
    auto* type = defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
    type->SetDescriptor(QStringLiteral("T1"));
    auto* s = defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
    s->Description()->SetTab_Desc(QStringLiteral("T1MP"));
    s->Description()->SetTab_InvestigationType(QStringLiteral("GWM"));
    s->Description()->SetTab_Type(9);
    s->Description()->SetDisplayNameCLDefault(QStringLiteral("Wells"));
    s->GetFieldDefs()->AddField(QStringLiteral("MPNAME"), QStringLiteral("C"), 20, 0, QStringLiteral("Name"));
    type->CoreTableNames()->AddString(QStringLiteral("T1MP"));
    auto formulas = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    // The definitions are passed in, so the program's own definitions are not consulted here.
    D->BuildFormulaParameters(Root, formulas.get(), nullptr, defs.get());
    const QStringList top = NodeTexts(formulas->GetItems());
    // Two data type roots and one table. The roots come by descriptor, A01 before W01; W02 is
    // named by the investigation type but is no root. If the count is off, the message prints the
    // top nodes.
    ASSERT_EQ(top.size(), 3) << top.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(top[0], QStringLiteral("Air   [A01]"));
    EXPECT_EQ(top[1], QStringLiteral("Water   [W01]"));
    EXPECT_TRUE(top[2].startsWith(QStringLiteral("Wells"))) << top[2].toStdString();
    EXPECT_EQ(ChildTexts(formulas->GetItems()->Node(2)), QStringList{QStringLiteral("Name   [T1MP:MPNAME]")})
        << "the table's fields carry its name";
    // Node 1 is Water and its node 1 the group "Field", whose fields carry the data type in front
    // so that they stay distinct from those of Air.
    EXPECT_TRUE(ChildTexts(formulas->GetItems()->Node(1)->GetItems()->Node(1))
                    .contains(QStringLiteral("ph   [W01:PH]")));

    // The description's tree for a formula below the sub data type is the
    // one of its root; for a rule of the root the same; for the description
    // every root's own tree.
    auto* formula = Sub->CalcFormulas()->AddClassToCollection<TYClass_CalcFormula>();
    // The formula belongs to W02, so the method must climb from the formula to W02 and from there
    // to the root W01.
    auto viaFormula = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    QString hint;
    EXPECT_TRUE(D->BuildParameterTree(formula, 0, hint, viaFormula.get()));
    // Just the first two nodes are compared, since table nodes may follow them.
    EXPECT_EQ(NodeTexts(viaFormula->GetItems()).mid(0, 2), (QStringList{"Air   [A01]", "Water   [W01]"}));
    auto* rule = Root->Plausibilities()->AddClassToCollection<TYClass_Plausibility>();
    auto viaRule = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    EXPECT_TRUE(D->BuildParameterTree(rule, 0, hint, viaRule.get()));
    EXPECT_EQ(NodeTexts(viaRule->GetItems()).mid(0, 2), (QStringList{"Air   [A01]", "Water   [W01]"}));
    auto whole = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    EXPECT_TRUE(D->BuildParameterTree(D.get(), 0, hint, whole.get()));
    // Here the roots keep the order of the collection, Water before Air, in contrast to the
    // formula tree above.
    EXPECT_EQ(NodeTexts(whole->GetItems()), (QStringList{"Water   [W01]", "Air   [A01]"}));
    // The investigation types are neither a data type nor below one, so no tree is offered and the
    // result is false.
    EXPECT_FALSE(D->BuildParameterTree(D->InvTypes(), 0, hint, whole.get()));
}

TEST_F(MeasurementTrees, ComparisonListsAreOfferedByTheirValueNames)
{
    Root->SetOption(mdtob_ListCompare, true);
    auto* group = Root->CompareLists()->AddClassToCollection<TYClass_CompListGroup>();
    group->SetGroupName(QStringLiteral("Drinking water"));
    auto* list = group->CompLists()->AddClassToCollection<TYClass_CompList>();
    list->SetListName(QStringLiteral("2023"));
    // Air has no comparison groups. It is here so that the test can show it being left out.
    AddType(*D->DataTypes(), QStringLiteral("A01"), QStringLiteral("Air"));

    auto tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    TYClass_QuarvoTreeNode* root = D->DataTypes()->COMPLISTS_BuildParameters(tree.get());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Text(), QStringLiteral("Comparison lists"));
    // The data type and group nodes are created with an empty descriptor, so their text is the
    // bare name without brackets.
    ASSERT_EQ(ChildTexts(root), QStringList{QStringLiteral("Water")});  // only data types with groups
    const TYClass_QuarvoTreeNode* dtNode = root->GetItems()->Node(0);
    EXPECT_EQ(dtNode->Data(), Root);
    ASSERT_EQ(ChildTexts(dtNode), QStringList{QStringLiteral("Drinking water")});
    const TYClass_QuarvoTreeNode* groupNode = dtNode->GetItems()->Node(0);
    EXPECT_EQ(groupNode->Data(), group);
    // The list's node shows its value name, made of group and list name. A change to the form
    // "%LCVALUE:group#list" has to be repeated here.
    EXPECT_EQ(ChildTexts(groupNode), QStringList{QStringLiteral("2023   [%LCVALUE:Drinking water#2023]")});
    EXPECT_EQ(groupNode->GetItems()->Node(0)->Data(), list);
    EXPECT_EQ(groupNode->GetItems()->Node(0)->GetImageIndex(), 131);
}

TEST_F(MeasurementTrees, ProgrammeSelectorsListTheFixedEntriesThenTheProgrammes)
{
    auto* routine = Root->MesPrograms()->AddClassToCollection<TYClass_MesProgram>();
    routine->SetName(QStringLiteral("Routine"));
    struct TCase {
        QString DataType;
        bool Laboratory;
        QStringList Texts;
        QList<qint32> Numbers;
    };
    // The cases cover the laboratory entry on and off, and a data type that does not exist. With
    // X99 the two fixed entries still come, and nothing else.
    const TCase cases[] = {
        {QStringLiteral("W01"),
         true,
         {"<all parameters>", "<used parameters>", "<Laboratory contract>", "Routine"},
         {1, 2, 3, 0}},
        {QStringLiteral("W01"), false, {"<all parameters>", "<used parameters>", "Routine"}, {1, 2, 0}},
        {QStringLiteral("X99"), false, {"<all parameters>", "<used parameters>"}, {1, 2}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.DataType.toStdString() + (c.Laboratory ? " lab" : ""));
        // The entry already in the list must survive, since the method appends. It takes index 0,
        // so the expected entries are compared at i + 1.
        QList<TMesProgramSelectorItem> items{{QStringLiteral("kept"), 9, nullptr}};
        D->DATATYPE_COMPLEX_GetMesPrograms(c.DataType, c.Laboratory, items);
        ASSERT_EQ(items.size(), c.Texts.size() + 1);
        EXPECT_EQ(items[0].Text, QStringLiteral("kept"));
        for (int i = 0; i < c.Texts.size(); ++i) {
            EXPECT_EQ(items[i + 1].Text, c.Texts[i]);
            EXPECT_EQ(items[i + 1].Number, c.Numbers[i]);
            // The number 0 marks a real program, and just that entry points to one; the fixed
            // entries have a null program.
            EXPECT_EQ(items[i + 1].Program, c.Numbers[i] == 0 ? routine : nullptr);
        }
    }
}

TEST_F(MeasurementTrees, TreeOperationsOfTheEditorsAndTheCatalogue)
{
    // Copies in the walk order; the groups with their names.
    auto copies = TY_Quarvo::CreateRoot<TYClass_MeasurementDataTypes>();
    // The copy holds Root first and then Sub, two data types in one flat collection.
    Root->COMPLEX_GetCopy(copies.get());
    ASSERT_EQ(copies->Count(), 2);
    EXPECT_EQ(copies->DataType(1)->Descriptor(), QStringLiteral("W02"));
    QList<QPair<QString, TY_Quarvo*>> names{{QStringLiteral("stale"), nullptr}};
    Root->PARAMS_GetNames(names);
    // The stale entry is gone, and the two groups come in collection order with their display
    // names and objects.
    ASSERT_EQ(names.size(), 2);
    EXPECT_EQ(names[0].first, QStringLiteral("Field"));
    EXPECT_EQ(names[1].second, Root->MeasurementParameterGroups()->Group(1));

    // Field definitions go into the group their Field_Grp names, or nowhere.
    auto added = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    // CL names the existing group G2. ZN names G9, which does not exist, so ZN is dropped and no
    // group is created for it.
    added->AddField(QStringLiteral("CL"), QStringLiteral("N"), 10, 2, QStringLiteral("cl"))
        ->SetField_Grp(QStringLiteral("G2"));
    added->AddField(QStringLiteral("ZN"), QStringLiteral("N"), 10, 2, QStringLiteral("zn"))
        ->SetField_Grp(QStringLiteral("G9"));
    Root->MESPARAM_DATTYPE_AddFieldDefs(added.get());
    EXPECT_EQ(Root->MeasurementParameterGroups()->GROUPS_FindGroupByFieldName(QStringLiteral("CL")),
              Root->MeasurementParameterGroups()->GROUPS_FindGroup(QStringLiteral("G2")));
    EXPECT_FALSE(Root->MESPARAM_DATTYPE_HasField(QStringLiteral("ZN")));

    // Parameters without counted values, among all or among some.
    TYClass_MeasurementParameterGroups* groups = Root->MeasurementParameterGroups();
    // True means that at least one parameter examined has no counted values. Nothing has been
    // counted yet, so the first call gives true.
    EXPECT_TRUE(groups->MESPARAM_WithoutValueCount());
    groups->ForEachParam([](TYClass_MeasurementParameterGroup&, TYClass_FieldDef& f) { f.SetValueCount(3); });
    EXPECT_FALSE(groups->MESPARAM_WithoutValueCount());
    // A count of -1 is taken as not counted. With the list holding PH alone the answer stays
    // false, as PH has 3; without a list NOTE is examined too and the answer turns true.
    Root->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("NOTE"))->SetValueCount(-1);
    auto optional = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    optional->AddField(QStringLiteral("PH"), QStringLiteral("N"), 10, 2, QStringLiteral("ph"));
    EXPECT_FALSE(groups->MESPARAM_WithoutValueCount(optional.get()));
    EXPECT_TRUE(groups->MESPARAM_WithoutValueCount());

    // The checks of one tree, under the structure line.
    EXPECT_NO_THROW(Root->COMPLEX_CheckBasicDataTypeDefs());
    // Gives W02 the descriptor of its root, so that one tree holds W01 twice. It is set back
    // before the next check, which would otherwise report this error again.
    Sub->SetDescriptor(QStringLiteral("W01"));
    QStringList lines = QuarvoErrorLinesOf([&] { D->DataTypes()->COMPLEX_CheckBasicDataTypeDefs(); });
    EXPECT_EQ(lines, (QStringList{"The data type 'W01 exists several times already!",
                                  "Error in the structure definition!"}));
    Sub->SetDescriptor(QStringLiteral("W02"));
    // DEPTH and depth lie in different groups of the same data type and differ in case alone. The
    // check reports them, so parameter names count as equal regardless of case.
    AddParam(*Sub, QStringLiteral("S2"), QStringLiteral("More"), QStringLiteral("depth"),
             QStringLiteral("N"));
    lines = QuarvoErrorLinesOf([&] { Root->COMPLEX_CheckBasicDataTypeDefs(); });
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("The parameter [depth] has been defined twice")));

    // Unselected parameters go over the tree, and the groups left empty.
    Root->MESPARAM_COMPLEX_SetStateIndexes(0);
    Root->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("NOTE"))->StateIndex = -1;
    Root->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("CL"))->StateIndex = -1;
    Sub->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("DEPTH"))->StateIndex = -1;
    Root->MESPARAM_COMPLEX_RemoveUnselected();
    // G2 held NOTE and CL, both unselected, so the group goes with them.
    EXPECT_EQ(Root->MeasurementParameterGroups()->GROUPS_FindGroup(QStringLiteral("G2")), nullptr);
    EXPECT_EQ(Root->MESPARAM_DATATYPE_Count(), 2);
    // DEPTH is removed together with its group S1. The lower-case depth added to S2 above remains,
    // which gives one.
    EXPECT_EQ(Sub->MESPARAM_DATATYPE_Count(), 1);
    EXPECT_EQ(Sub->MeasurementParameterGroups()->GROUPS_FindGroup(QStringLiteral("S1")), nullptr);
}

TEST_F(MeasurementTrees, FormulasNeedTheDictionaryFilesOfTheFieldsTheyName)
{
    // Three fields with dictionaries: CND at COND, TXT at NOTE, and the same CND in lower case at
    // DEPTH. The last shows that a file is listed once whatever the case of its descriptor.
    Root->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("COND"))->SetField_Dic(QStringLiteral("CND"));
    Root->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("NOTE"))->SetField_Dic(QStringLiteral("TXT"));
    Sub->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("DEPTH"))->SetField_Dic(QStringLiteral("cnd"));
    auto* formula = Root->CalcFormulas()->AddClassToCollection<TYClass_CalcFormula>();
    formula->SetFormula(QStringLiteral("$COND$ * 2"));
    formula->SetDestination(QStringLiteral("PH"));
    auto* subFormula = Sub->CalcFormulas()->AddClassToCollection<TYClass_CalcFormula>();
    subFormula->SetFormula(QStringLiteral("$DEPTH$"));
    QStringList files;
    // Called on the root, the method also covers the formula of W02. Both formulas lead to
    // CND.YSD, so one name is expected.
    Root->CALCFORMULAS_COMPLEX_GetListInstall(files);
    EXPECT_EQ(files, QStringList{QStringLiteral("CND.YSD")});  // NOTE is named by no formula
    // A condition is searched for field names too, but within the formula's own data type. NOTE
    // exists in W01 and not in W02, so TXT.YSD is not asked for.
    subFormula->SetCondition(QStringLiteral("$NOTE$ <> ''"));
    files.clear();
    D->CALCFORMULAS_COMPLEX_GetRequiredFileNamesInstall(files);
    EXPECT_EQ(files, (QStringList{"CND.YSD"}));  // the sub data type has no NOTE
    // With a dictionary of its own, DEPTH now requires a second file next to the one for COND.
    Sub->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("DEPTH"))->SetField_Dic(QStringLiteral("DPT"));
    files.clear();
    D->CALCFORMULAS_COMPLEX_GetRequiredFileNamesInstall(files);
    EXPECT_EQ(files, (QStringList{"CND.YSD", "DPT.YSD"}));

    // A system update copies them from the newer definition's folder.
    QTemporaryDir source, destination;
    for (const char* name : {"CND.YSD", "DPT.YSD"}) {
        // The file object ends with each pass of the loop, which closes the file and writes its
        // content before the update copies it.
        QFile f(source.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("dictionary");
    }
    auto system = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
    // An empty description is updated from the one built here. The files to copy follow from the
    // formulas of the newer description, and both folder names are passed with a closing slash.
    system->DESCRIPTION_SYSTEM_Update(D.get(), nullptr, nullptr, source.path() + QLatin1Char('/'),
                                      destination.path() + QLatin1Char('/'), false);
    EXPECT_TRUE(QFile::exists(destination.filePath(QStringLiteral("CND.YSD"))));
    EXPECT_TRUE(QFile::exists(destination.filePath(QStringLiteral("DPT.YSD"))));
}

TEST_F(MeasurementTrees, WhatAnInvestigationTypeOffers)
{
    auto editor = TY_Quarvo::CreateRoot<TYClass_MESEditInvTypes>();
    // One known type in two spellings and one unknown. The unknown one adds nothing, and the
    // second spelling must not add W01 again.
    for (const char* desc : {"gwm", "XXX", "GWM"})
        editor->AddClassToCollection<TYClass_MESEditInvType>()->SetInvTypeDesc(QString::fromLatin1(desc));
    // An entry that is already in the list stays in front.
    QStringList roots{QStringLiteral("A01")};
    D->INVTYPES_AddPossibleDataTypes(editor.get(), roots);
    EXPECT_EQ(roots, (QStringList{"A01", "W01"}));  // roots only, each once
    QStringList all;
    // This overload takes a single descriptor and returns what the type lists, sub data types
    // included, so W02 appears here and not above.
    D->INVTYPES_AddPossibleDataTypes(QStringLiteral("gwm"), all);
    EXPECT_EQ(all, (QStringList{"W01", "W02"}));

    auto defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    auto* type = defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
    type->SetDescriptor(QStringLiteral("T1"));
    for (const char* table : {"T1MP", "T1LOC"}) {
        auto* s = defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->Description()->SetTab_Desc(QString::fromLatin1(table));
        s->Description()->SetTab_InvestigationType(QStringLiteral("GWM"));
        type->CoreTableNames()->AddString(QString::fromLatin1(table));
    }
    // Structure 1 is T1LOC. Its investigation type now differs from "GWM" in case alone, which is
    // enough to leave the table out.
    defs->CoreStructures()->Structure(1)->Description()->SetTab_InvestigationType(QStringLiteral("gwm"));
    QStringList tables;
    D->INVTYPES_AddPossibleTables(defs.get(), QStringLiteral("GWM"), tables);
    EXPECT_EQ(tables, QStringList{QStringLiteral("T1MP")});  // exact comparison

    // Descriptors that name no data type leave every investigation type.
    D->InvTypes()->InvType(0)->DataTypes()->AddString(QStringLiteral("X99"));
    D->INVTYPES_RemoveUselessDataTypes();
    // X99 is removed from the three entries. W02 stays, so a sub data type counts as existing
    // here.
    EXPECT_EQ(D->InvTypes()->InvType(0)->DataTypes()->Count(), 2);
}

// Adds a dictionary registration to the description above and installs it as the global one for
// the length of each test.
class MeasuringPointField : public MeasurementTrees {
protected:
    void SetUp() override
    {
        MeasurementTrees::SetUp();
        Registration = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
        SetQuarvoGlobalDictionaryRegistration(Registration.get());
    }
    // The global registration is cleared here, before the fixture's member is destroyed, so no
    // pointer to a destroyed object is left behind.
    void TearDown() override { SetQuarvoGlobalDictionaryRegistration(nullptr); }

    // The editor's structure: the complete field list of W01.
    QuarvoPtr<TYClass_TableStructure> Structure()
    {
        auto s = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
        Root->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(s->GetFieldDefs(), dtfltp_CompleteTable);
        return s;
    }
    // Returns the index of the field marked as last fixed column, or -1 if there is none. A second
    // marked field is reported as a failure, and the search goes on.
    static int LastFixed(const TYClass_TableStructure& S)
    {
        int found = -1;
        for (int i = 0; i < S.GetFieldDefs()->Count(); ++i)
            if (S.GetFieldDefs()->Field(i)->IsLastFixedCol()) {
                EXPECT_EQ(found, -1) << "two last fixed columns";
                found = i;
            }
        return found;
    }

    QuarvoPtr<TYClass_DictionaryRegistration> Registration;
};

TEST_F(MeasuringPointField, TheINVIDFieldTakesTheDictionaryAndFixesTheColumns)
{
    // Norm codes unique: a one-code field that recodes; the longest text
    // "Well two" (8) gives the format 11.
    const QStringList unique{QStringLiteral("B1\tWell one\tN1"), QStringLiteral("B2\tWell two\tN2")};
    // Each line holds code, text and norm code, separated by tabs. The unique norm codes N1 and N2
    // lead to the one-code settings checked below.
    Registration->CreateInMemDic(QStringLiteral("%MPD"), QStringLiteral("Measuring points"), 0, &unique);
    auto s = Structure();
    // The last argument says whether INVID is read-only; false here lets the fixed columns reach
    // further than INVID.
    Root->EDIT_PrepareINVIDField(s.get(), QStringLiteral("%MPD"), false);
    const TYClass_FieldDef* invid = s->GetFieldDefs()->Field(mrf_INVID);
    EXPECT_EQ(invid->Field_Dic(), QStringLiteral("%MPD"));
    EXPECT_EQ(invid->Field_Long(), QStringLiteral("Measuring points"));
    EXPECT_EQ(invid->Field_Fmt(), QStringLiteral("11"));
    EXPECT_TRUE(invid->IsRequired());
    EXPECT_TRUE(invid->DictionaryCodeToDB());
    EXPECT_FALSE(invid->DictionaryDropDown());
    EXPECT_TRUE(invid->DictionaryOneCodeOnly());
    EXPECT_TRUE(invid->DictionaryRecodeDefaultText());
    // With date and time the grid fixes up to SMPTIME.
    EXPECT_EQ(LastFixed(*s), mrf_SMPTIME);

    // Without norm codes: a drop-down without long-text editing.
    const QStringList plain{QStringLiteral("B1\tWell one"), QStringLiteral("B2\tWell two")};
    // The same descriptor is registered again, now without norm codes. The expectations below show
    // that these lines are used.
    Registration->CreateInMemDic(QStringLiteral("%MPD"), QStringLiteral("Points"), 0, &plain);
    // A new structure starts without the settings of the first call. It also replaces the one
    // invid points into, so invid must be fetched again before it is used.
    s = Structure();
    Root->EDIT_PrepareINVIDField(s.get(), QStringLiteral("%MPD"), true);
    invid = s->GetFieldDefs()->Field(mrf_INVID);
    EXPECT_TRUE(invid->DictionaryDropDown());
    EXPECT_FALSE(invid->DictionaryEditLongText());
    EXPECT_FALSE(invid->DictionaryRecodeDefaultText());
    EXPECT_EQ(LastFixed(*s), mrf_INVID);  // a read-only INVID is the last fixed column

    // A data type without name, date and time fixes INVID; a dictionary
    // that is not there leaves long name and format alone.
    Root->SetOption(mdtob_WithoutName, true);
    Root->SetOption(mdtob_WithoutDateTime, true);
    Root->SetOption(mdtob_WithoutTime, true);
    s = Structure();
    // A long name of its own makes visible whether the call changes it. The format is kept as a
    // copy for the same reason.
    s->GetFieldDefs()->Field(mrf_INVID)->SetField_Long(QStringLiteral("Point"));
    const QString format = s->GetFieldDefs()->Field(mrf_INVID)->Field_Fmt();
    // The unknown dictionary is still entered in the field, and the field becomes a drop-down;
    // long name and format stay as they were.
    Root->EDIT_PrepareINVIDField(s.get(), QStringLiteral("NOSUCH"), false);
    invid = s->GetFieldDefs()->Field(mrf_INVID);
    EXPECT_EQ(invid->Field_Dic(), QStringLiteral("NOSUCH"));
    EXPECT_EQ(invid->Field_Long(), QStringLiteral("Point"));
    EXPECT_EQ(invid->Field_Fmt(), format);
    EXPECT_TRUE(invid->DictionaryDropDown());
    EXPECT_EQ(LastFixed(*s), mrf_INVID);
    // A structure without INVID is left as it is.
    auto empty = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
    // These two calls have no expectations of their own: it is enough that a structure without
    // fields and a null structure are accepted.
    Root->EDIT_PrepareINVIDField(empty.get(), QStringLiteral("%MPD"), false);
    Root->EDIT_PrepareINVIDField(nullptr, QStringLiteral("%MPD"), false);
}

TEST_F(MeasuringPointField, TheStartUpLetsTheRegistrationAskTheSystemDescription)
{
    // The registration asks the system description of the moment before it
    // removes a dictionary: used by a parameter, or by nothing.
    Root->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("PH"))->SetField_Dic(QStringLiteral("PHD"));
    QTemporaryDir dir;
    D->DESCRIPTION_SaveToFolder(dir.path() + QLatin1Char('/'));
    // The registration has been the global one since SetUp. After the system description is
    // created, the registration's callback must be set, which the next line checks.
    ASSERT_NE(CreateQuarvoMeasurementDescription(dir.path() + QLatin1Char('/')), nullptr);
    ASSERT_TRUE(Registration->OnGLOBAL_MeasurementDescription_DictionaryUsed);
    // The items are created apart from the registration and carry a descriptor alone, as that is
    // what the question is about. PHD is used by PH in the saved description, XYZ by nothing.
    auto used = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistrationItem>();
    used->SetDescriptor(QStringLiteral("PHD"));
    auto unused = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistrationItem>();
    unused->SetDescriptor(QStringLiteral("XYZ"));
    EXPECT_TRUE(Registration->OnGLOBAL_MeasurementDescription_DictionaryUsed(*used));
    EXPECT_FALSE(Registration->OnGLOBAL_MeasurementDescription_DictionaryUsed(*unused));
    // Without a system description every dictionary counts as in use.
    FreeQuarvoMeasurementDescription();
    // The callback is still set after the description is gone. It now answers true for XYZ as
    // well, so a dictionary is not removed when there is no description to tell whether it is
    // used.
    EXPECT_TRUE(Registration->OnGLOBAL_MeasurementDescription_DictionaryUsed(*unused));
}

}  // namespace
